// The "Play By Play Descriptions" window: the user picks a phrase entry, rewrites its
// ten wordings, searches every wording, saves the table (also under a new name),
// switches to another phrase file or deletes one. The work is the editor's
// (narration/phrase_editor.h); the window reads its controls and shows the results.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace bb {

struct Program;

class PlayByPlayDescriptionsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit PlayByPlayDescriptionsDialog(Program& p, QWidget* parent = nullptr);

  // The window's events, as its controls call them.
  void Activate();
  void ChooseEntry(int entry);
  void EditBox(int variant, const QString& text);
  void SearchCommand();
  void SaveCommand();
  void CancelCommand();
  void SaveAsCommand();
  void HideSaveAsFrame();
  void SmallSaveAsCommand();
  void SwitchFile(const QString& fileName);
  void DeleteCommand();

  int SelectedEntry() const { return selectedEntry_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  void DisplayPBP();
  void FillEntryList();
  // Lists the phrase files and selects the current one (none when it is not listed).
  void RefreshFileList();
  QString SelectedFileName() const;

  Program& p_;
  int selectedEntry_ = 1;
  QListWidget* entryList_ = nullptr;
  QGroupBox* frame_ = nullptr;
  QLineEdit* boxes_[10] = {};
  QLineEdit* searchText_ = nullptr;
  QListWidget* searchList_ = nullptr;
  QGroupBox* saveAsFrame_ = nullptr;
  QLineEdit* saveAsText_ = nullptr;
  QLabel* closeSaveAs_ = nullptr;
  QListWidget* fileList_ = nullptr;
  QLabel* location_ = nullptr;
};

// Shows the window modally over `parent`.
void OpenPlayByPlayDescriptionsDialog(Program& p, QWidget* parent);

}  // namespace bb
