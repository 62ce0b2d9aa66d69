// The league folder deletion window: the seasons folder's tree and the delete
// button (league_folder_delete.h does the work).
#pragma once

#include <filesystem>

#include <QDialog>

class QFileSystemModel;
class QPushButton;
class QTreeView;

namespace bb {

struct Program;

class DeleteLeagueFoldersWindow : public QDialog {
  Q_OBJECT
 public:
  explicit DeleteLeagueFoldersWindow(Program& p, QWidget* parent = nullptr);

  QTreeView* FolderList() const { return dir1_; }
  QPushButton* Button(const QString& name) const;
  // The folder list opened at `folder` (as a double-click opens it).
  void OpenFolder(const std::filesystem::path& folder);
  const std::filesystem::path& OpenedFolder() const { return opened_; }
  void DeleteCommand();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Program& p_;
  std::filesystem::path opened_;
  QFileSystemModel* folders_ = nullptr;
  QTreeView* dir1_ = nullptr;
};

void OpenDeleteLeagueFoldersWindow(Program& p, QWidget* parent);

}  // namespace bb
