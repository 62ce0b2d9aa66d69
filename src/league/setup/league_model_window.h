// The model window: the original league, the folder whose players fill the new
// league and the new league's folder, each a drive, a folder list and a text box,
// and the Begin Model button (league_model.h does the work).
#pragma once

#include <array>
#include <string>

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace bb {

struct Program;

class ModelLeagueWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ModelLeagueWindow(Program& p, QWidget* parent = nullptr);

  enum Frame { Old = 0, From = 1, New = 2 };
  QLineEdit* FolderText(Frame f) const { return frames_[f].text; }
  QTreeView* FolderList(Frame f) const { return frames_[f].tree; }
  QPushButton* Button(const QString& name) const;
  // A folder list pointed at `folder`; its text box shows the folder.
  void PointAt(Frame f, const std::string& folder);
  void ModelCommand();
  bool Modelled() const { return modelled_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  struct FolderFrame {
    QComboBox* drives = nullptr;
    QFileSystemModel* folders = nullptr;
    QTreeView* tree = nullptr;
    QLineEdit* text = nullptr;
  };
  QWidget* MakeFrame(Frame f, const char* caption, const char* name, const char* dir, const char* drive,
                     const char* text);

  Program& p_;
  bool modelled_ = false;
  std::array<FolderFrame, 3> frames_;
};

bool OpenModelLeagueWindow(Program& p, QWidget* parent);

}  // namespace bb
