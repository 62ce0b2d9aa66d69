// The mod archive windows: "Create User Zip Files" (ZTModToolCreateZips) packs the
// selected teams' media per kind, "Install User Zip Files" (ZTModToolInstallZips)
// unpacks received archives into their media folders; the work is mod_archives.h's.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <QDialog>

// Declares two modal-style dialogs that each hold the shared Program and a folder of their own to
// work in. The create window gathers its input from six check boxes, a description field and a
// team list, and the install window from a list of archives. Both hand out raw pointers to their
// widgets, so code outside can read or drive the controls directly. The two free functions at the
// end take the same Program and a parent widget.
class QCheckBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;

namespace bb {

struct Program;

class ModCreateZipsWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ModCreateZipsWindow(Program& p, QWidget* parent = nullptr);
  void Activate();

  QPushButton* Button(const QString& name) const;
  // The caller must keep kind within 0 to 5, because operator[] on the array does no bounds check.
  QCheckBox* Include(int kind) const { return include_[static_cast<std::size_t>(kind)]; }
  QLineEdit* Description() const { return description_; }
  QListWidget* Teams() const { return teams_; }
  QLabel* FolderLabel() const { return folderLabel_; }
  const std::filesystem::path& Folder() const { return folder_; }
  void LookIn(const std::filesystem::path& folder);
  void CreateZips();

 private:
  // Held by reference, so the Program has to outlive the window.
  Program& p_;
  std::filesystem::path folder_;
  std::vector<int> teamListMap_;
  // The empty braces start all six pointers as null.
  std::array<QCheckBox*, 6> include_{};
  QLineEdit* description_ = nullptr;
  QListWidget* teams_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  QFileSystemModel* folders_ = nullptr;
  QTreeView* tree_ = nullptr;
};

class ModInstallZipsWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ModInstallZipsWindow(Program& p, QWidget* parent = nullptr);

  QPushButton* Button(const QString& name) const;
  QListWidget* Archives() const { return archives_; }
  QLabel* FolderLabel() const { return folderLabel_; }
  void UpdateModFolder(const std::filesystem::path& folder);
  void InstallZips();

 private:
  Program& p_;
  std::filesystem::path folder_;
  QListWidget* archives_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  QFileSystemModel* folders_ = nullptr;
  QTreeView* tree_ = nullptr;
};

void OpenModCreateZipsWindow(Program& p, QWidget* parent);
void OpenModInstallZipsWindow(Program& p, QWidget* parent);

}  // namespace bb
