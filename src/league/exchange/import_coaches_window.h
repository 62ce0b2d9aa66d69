// The manager file import window (ZTIMPORTCOACHES): the manager files of a chosen
// folder; a double-click imports one (manager_import.h). Opened for one team (the
// roster screen, the manager window) it takes only that team's files; from the main
// window any file goes to the team it names.
#pragma once

#include <filesystem>

#include <QDialog>

class QFileSystemModel;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeView;

namespace bb {

struct Program;

class ImportCoachesWindow : public QDialog {
  Q_OBJECT
 public:
  ImportCoachesWindow(Program& p, int importTeam, QWidget* parent = nullptr);
  // Every showing: the league folder and its files.
  void Activate();

  QPushButton* Button(const QString& name) const;
  QListWidget* Files() const { return files_; }
  QLabel* FolderLabel() const { return label1_; }
  const std::filesystem::path& Folder() const { return folder_; }
  int ImportTeam() const { return importTeam_; }
  // The folder list moved to `folder`, the file list following, the label's text.
  void LookIn(const std::filesystem::path& folder, const QString& label);
  void ImportRow(int row);

 private:
  void ListFiles();

  Program& p_;
  int importTeam_ = 0;
  std::filesystem::path folder_;
  QListWidget* files_ = nullptr;
  QLabel* label1_ = nullptr;
  QFileSystemModel* folders_ = nullptr;
  QTreeView* tree_ = nullptr;
};

// From the main window: any manager file, into the team it names.
void OpenImportManagersWindow(Program& p, QWidget* parent);
// For CurrentTeam (the roster screen and the manager window).
void ShowImportCoachesWindow(Program& p, QWidget* parent);

}  // namespace bb
