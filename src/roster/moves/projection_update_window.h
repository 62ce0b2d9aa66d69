// ZTProjectionUpdate ("Projection Update"): a folder list and the update files in
// it, the three "Look In" buttons and "Update Projection". The update itself is
// projection_update.h's.
#pragma once

#include <filesystem>

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace bb {

struct Program;

class ProjectionUpdateWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ProjectionUpdateWindow(Program& p, QWidget* parent = nullptr);
  // The folder the lists show, and a move to another (a folder that cannot be read
  // leaves the lists where they were).
  const std::filesystem::path& Folder() const { return folder_; }
  bool GoTo(const std::filesystem::path& folder);
  QListWidget* FileList() const { return files_; }
  QListWidget* FolderList() const { return folders_; }
  // Selects the file line named `name` (false when it is not listed).
  bool SelectFile(const std::string& name);
  void UpdateClicked();

 private:
  void Refresh();
  Program& p_;
  std::filesystem::path folder_;
  QComboBox* drives_ = nullptr;
  QLabel* path_ = nullptr;
  QListWidget* folders_ = nullptr;
  QListWidget* files_ = nullptr;
};

void OpenProjectionUpdateWindow(Program& p, QWidget* parent);

}  // namespace bb
