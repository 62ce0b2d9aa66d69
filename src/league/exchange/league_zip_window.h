// The league file zip window (ZTZIPLEAGUEFILES): the kinds of files, the games whose
// box scores and films go along, the archive's name and folder. The packing is
// league_zip.h's; the window holds the marks and the choices.
#pragma once

#include <filesystem>
#include <vector>

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTreeView;

namespace bb {

struct Program;
class TextGridModel;
struct LeagueZipChoice;

class LeagueZipWindow : public QDialog {
  Q_OBJECT
 public:
  explicit LeagueZipWindow(Program& p, QWidget* parent = nullptr);
  // Every showing: the rules' choices, the played games read again, all marked.
  void Activate();

  QPushButton* Button(const QString& name) const;
  QCheckBox* Check(const QString& name) const;
  QTableView* Grid() const { return grid_; }
  QLineEdit* NameBox() const { return name_; }
  QLabel* FolderLabel() const { return folderLabel_; }
  QComboBox* MostRecent() const { return mostRecent_; }
  const std::vector<int>& Marks() const { return marks_; }
  const std::filesystem::path& Folder() const { return folder_; }

  void ToggleRow(int row);
  void LookInSelected(int choice);
  void SetRange(int startMonth, int startDay, int endMonth, int endDay);
  void MarkRange(bool select);
  void BeginZip();

 private:
  void Display();
  void MarkAll(int mark);
  void MarkNewest(int count);
  void ShowFolder(const std::filesystem::path& folder);
  void IncludeDateClicked();
  LeagueZipChoice Choice() const;

  Program& p_;
  std::vector<int> marks_;  // by grid row
  std::filesystem::path folder_;
  TextGridModel* model_ = nullptr;
  QTableView* grid_ = nullptr;
  QLineEdit* name_ = nullptr;
  QCheckBox* includeDate_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  QComboBox* mostRecent_ = nullptr;
  QComboBox* startMonth_ = nullptr;
  QComboBox* startDay_ = nullptr;
  QComboBox* endMonth_ = nullptr;
  QComboBox* endDay_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QFileSystemModel* folders_ = nullptr;
  QTreeView* tree_ = nullptr;
};

void OpenLeagueZipWindow(Program& p, QWidget* parent);

}  // namespace bb
