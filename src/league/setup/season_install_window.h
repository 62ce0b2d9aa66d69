// The season installation window: a drive, a folder and the season packages in it,
// the league folder to install into, and the Install button (season_install.h does
// the work).
#pragma once

#include <filesystem>
#include <string>

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;

namespace bb {

struct Program;

class SeasonInstallWindow : public QDialog {
  Q_OBJECT
 public:
  explicit SeasonInstallWindow(Program& p, QWidget* parent = nullptr);

  // The controls, for tests.
  QListWidget* ZipFileList() const { return zipFileList_; }
  QLineEdit* NewFolderText() const { return newFolderText_; }
  QCheckBox* DisplayAllCheck() const { return displayAll_; }
  QCheckBox* RemoveDateCheck() const { return removeDate_; }
  QComboBox* DriveList() const { return drive1_; }
  QPushButton* Button(const QString& name) const;
  const std::filesystem::path& LookingIn() const { return lookIn_; }

  // The folder list pointed at `folder`: the package list is built again and the
  // folder name emptied.
  void LookIn(const std::filesystem::path& folder);
  void BuildZipFileList();
  void InstallCommand();
  // True once a season was installed through this window.
  bool Installed() const { return installed_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Build();
  void Activate();
  void DriveChanged(int index);
  void FolderNameEdited(const QString& text);
  void PackageClicked();
  bool RemoveDateSetting() const;

  Program& p_;
  std::string installFromDrive_;  // the drive chosen in the drive list, empty until then
  std::filesystem::path lookIn_;
  bool installed_ = false;

  QComboBox* drive1_ = nullptr;
  QTreeView* dir1_ = nullptr;
  QFileSystemModel* folders_ = nullptr;
  QListWidget* zipFileList_ = nullptr;
  QCheckBox* displayAll_ = nullptr;
  QLineEdit* newFolderText_ = nullptr;
  QLabel* gameDirLabel_ = nullptr;
  QCheckBox* removeDate_ = nullptr;
};

// Shows the window modally over `parent`. A completed install only hides it, so the
// chosen drive and the "Display All Zip Files" check stay for its next showing;
// Cancel and the close box let it go, and it starts afresh next time. Returns true
// when a season was installed.
bool OpenSeasonInstallWindow(Program& p, QWidget* parent);

}  // namespace bb
