// The windows of the game exchange: the export of played games (ZTEXPORTGAMES), the
// import of export files (ZTIMPORTGAMES) and the league synchronisation
// (ZTSYNCHRONIZE). The work is done by game_export.h, game_import.h and
// league_sync.h; the windows hold the marks and the folder.
#pragma once

#include <filesystem>
#include <vector>

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QFileSystemModel;
class QTreeView;

namespace bb {

struct Program;
class TextGridModel;

// The folder buttons the exchange windows share (choice 1 data root, 2 league
// folder, 3 program folder, 4 Downloads).
std::filesystem::path ExchangeFolderOf(const Program& p, int choice);

class ExportGamesWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ExportGamesWindow(Program& p, QWidget* parent = nullptr);
  // The showing's set-up: settings and played games read again, marks cleared, the
  // default name and the stored folder. False when no game can be exported.
  bool Activate();

  QPushButton* Button(const QString& name) const;
  QTableView* Grid() const { return grid_; }
  QLineEdit* NameBox() const { return name_; }
  QLabel* FolderLabel() const { return folderLabel_; }
  const std::vector<int>& Marks() const { return marks_; }
  // A click on the status cell of a row.
  void ToggleRow(int row);
  void ChooseFolder(int choice);
  void BeginExport();

 private:
  void Display();
  void MarkAll(int mark);
  void MarkRange(bool select);
  void ShowFolder(const std::filesystem::path& folder);

  Program& p_;
  std::vector<int> marks_;
  std::filesystem::path folder_;
  TextGridModel* model_ = nullptr;
  QTableView* grid_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  QLabel* wait_ = nullptr;
  QComboBox* startMonth_ = nullptr;
  QComboBox* startDay_ = nullptr;
  QComboBox* endMonth_ = nullptr;
  QComboBox* endDay_ = nullptr;
  QFileSystemModel* folders_ = nullptr;
  QTreeView* tree_ = nullptr;
};

class ImportGamesWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ImportGamesWindow(Program& p, QWidget* parent = nullptr);
  void Activate();

  QPushButton* Button(const QString& name) const;
  QTableView* Grid() const { return grid_; }
  QLabel* FolderLabel() const { return folderLabel_; }
  // The folder shown; the marks stay on their row numbers.
  void ShowFolder(const std::filesystem::path& folder);
  void ToggleRow(int row);
  void BeginImport();

 private:
  void Display();

  Program& p_;
  std::filesystem::path folder_;
  std::vector<std::filesystem::path> files_;
  std::vector<int> marks_;
  TextGridModel* model_ = nullptr;
  QTableView* grid_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  QLabel* wait_ = nullptr;
  QFileSystemModel* folders_ = nullptr;
  QTreeView* tree_ = nullptr;
};

class SynchronizeWindow : public QDialog {
  Q_OBJECT
 public:
  explicit SynchronizeWindow(Program& p, QWidget* parent = nullptr);
  QPushButton* Button(const QString& name) const;
  QLabel* Progress() const { return progress_; }
  void Begin();

 private:
  Program& p_;
  QLabel* progress_ = nullptr;
};

void OpenExportGamesWindow(Program& p, QWidget* parent);
void OpenImportGamesWindow(Program& p, QWidget* parent);
void OpenSynchronizeWindow(Program& p, QWidget* parent);

}  // namespace bb
