// The CSV window ("Save CSV As File"): shows a grid its caller filled and saves the
// grid's shown columns as a comma-separated file the user names inside a folder he
// picks (csv_export.h holds the rules).
#pragma once

#include <QDialog>

#include "platform/grid/text_grid.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;
class QTreeView;
class QFileSystemModel;

namespace bb {

struct Program;
class TextGridModel;

class ZTCsv : public QDialog {
  Q_OBJECT
 public:
  ZTCsv(Program& p, const TextGrid& grid, QWidget* parent = nullptr);
  // The folder the file goes into, and its file list.
  void SetFolder(const QString& folder);
  QString Folder() const { return folder_; }
  QLineEdit* FileName() const { return name_; }
  QCheckBox* RemoveMarks() const { return removeMarks_; }
  QListWidget* Files() const { return files_; }
  QPushButton* SaveButton() const { return save_; }
  const TextGrid& Grid() const { return grid_; }
  QTreeView* Folders() const;
  QTableView* Preview() const;
  void SaveClicked();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void FillFiles();
  Program& p_;
  TextGrid grid_;
  QString folder_;
  QTreeView* folders_ = nullptr;  // Dir1
  QFileSystemModel* folderModel_ = nullptr;
  QListWidget* files_ = nullptr;  // File1
  QLineEdit* name_ = nullptr;     // FileNameText
  QCheckBox* removeMarks_ = nullptr;  // RemoveLeftRightCheck
  QPushButton* save_ = nullptr;
  QTableView* preview_ = nullptr;
  TextGridModel* model_ = nullptr;
};

// Modal over `parent`.
void ShowCsvWindow(Program& p, QWidget* parent, const TextGrid& grid);

}  // namespace bb
