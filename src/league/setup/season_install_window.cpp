/*
 * Lets the person point at a folder, pick a season package in it and settle a league folder name,
 * then hands all three to InstallSeason. The drive list, the folder tree and the three "Look In"
 * buttons all end in LookIn, which remembers the folder, empties the name and lists the packages
 * again. Picking a package fills the name box from its file name, and typing there is settled as
 * it goes. Build runs once per window, while Activate runs at each showing and brings the controls
 * back to the saved setting and the program's folder.
 */
#include "league/setup/season_install_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeView>
#include <QVBoxLayout>

#include "league/setup/season_install.h"
#include "league/setup/folder_tree_qt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "store/settings/settings.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

QString Native(const fs::path& folder) { return QString::fromStdString(folder.string()); }

// The folder list gives its path without a closing separator.
fs::path WithoutSeparator(const fs::path& folder) {
  // Only forward slashes are cut, and one character is kept: "/a/Seasons/" becomes "/a/Seasons",
  // while "/" stays as it is.
  std::string s = folder.string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

}  // namespace

SeasonInstallWindow::SeasonInstallWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTINSTALLSEASON");
  setWindowTitle("Varnix! PC Baseball Season Installation");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());
  Build();
}

// Looks the button up by the object name given in Build ("Command1" is Install, "Command2"
// Cancel); a name no button bears gives null.
QPushButton* SeasonInstallWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }

void SeasonInstallWindow::Build() {
  auto* frame = new QGroupBox("Install From:", this);
  frame->setObjectName("Frame1");
  auto* driveLabel = new QLabel("Drive:", frame);
  driveLabel->setObjectName("Label3");
  // The drive list, the tree and its model come as a set; LookIn and Activate use all three, so
  // they must be in place before the window is first shown.
  const FolderTree folderTree = MakeFolderTree(p_, frame, this);
  drive1_ = folderTree.drives;
  folders_ = folderTree.folders;
  dir1_ = folderTree.tree;
  auto* game = new QPushButton("Look In Game Folder", frame);
  game->setObjectName("LookInGameCommand");
  auto* downloads = new QPushButton("Look In Downloads Folder", frame);
  downloads->setObjectName("LookInDownloadsFolderCommand");
  auto* seasons = new QPushButton("Look In Seasons Folder", frame);
  seasons->setObjectName("LookInSeasonFolderCommand");

  auto* frameLayout = new QGridLayout(frame);
  frameLayout->addWidget(driveLabel, 0, 0);
  frameLayout->addWidget(drive1_, 0, 1);
  frameLayout->addWidget(dir1_, 1, 0, 1, 2);
  // Made without a parent: addLayout below hands it to the frame's layout, which then owns it.
  auto* lookIns = new QHBoxLayout;
  lookIns->addWidget(game);
  lookIns->addWidget(downloads);
  lookIns->addWidget(seasons);
  frameLayout->addLayout(lookIns, 2, 0, 1, 2);
  frameLayout->setColumnStretch(1, 1);

  auto* listLabel = new QLabel("Highlight Season To Install:", this);
  listLabel->setObjectName("Label2");
  zipFileList_ = new QListWidget(this);
  zipFileList_->setObjectName("ZipFileList");
  displayAll_ = new QCheckBox("Display All Zip Files", this);
  displayAll_->setObjectName("ZipDisplayAllZipFilesCheck");
  auto* toLabel = new QLabel("Install To:", this);
  toLabel->setObjectName("Label1");
  newFolderText_ = new QLineEdit(this);
  newFolderText_->setObjectName("NewFolderText");
  gameDirLabel_ = new FolderLabel(this);
  gameDirLabel_->setObjectName("GameDirLabel");
  removeDate_ = new QCheckBox("Remove Date Suffix (if any) When Installing", this);
  removeDate_->setObjectName("RemoveDateSuffixWhenInstallingCheck");
  auto* install = new QPushButton("Install", this);
  install->setObjectName("Command1");
  install->setDefault(true);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("Command2");

  auto* right = new QVBoxLayout;
  right->addWidget(listLabel);
  right->addWidget(zipFileList_, 1);
  right->addWidget(displayAll_);
  right->addSpacing(8);
  right->addWidget(toLabel);
  right->addWidget(newFolderText_);
  right->addWidget(removeDate_);
  auto* columns = new QHBoxLayout;
  columns->addWidget(frame, 1);
  columns->addLayout(right, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(gameDirLabel_, 1);
  buttons->addWidget(install);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addLayout(buttons);
  resize(900, 560);

  // The activated signal comes from the person's choice, not from setCurrentIndex, and it also
  // comes when the same drive is chosen again, which leads back to that drive's folder.
  connect(drive1_, qOverload<int>(&QComboBox::activated), this, [this](int index) { DriveChanged(index); });
  connect(dir1_, &QTreeView::clicked, this,
          [this](const QModelIndex& index) { LookIn(folders_->filePath(index).toStdString()); });
  connect(game, &QPushButton::clicked, this,
          [this] { LookIn(PackageFolderPath(p_, PackageFolder::Game, installFromDrive_)); });
  connect(seasons, &QPushButton::clicked, this,
          [this] { LookIn(PackageFolderPath(p_, PackageFolder::Seasons, installFromDrive_)); });
  connect(downloads, &QPushButton::clicked, this,
          [this] { LookIn(PackageFolderPath(p_, PackageFolder::Downloads, installFromDrive_)); });
  // Goes to the list alone rather than through LookIn, so a folder name already typed survives the
  // change of filter.
  connect(displayAll_, &QCheckBox::clicked, this, [this] { BuildZipFileList(); });
  // Both signals are needed: a click on the row that is already current changes no row but should
  // offer its name again, and moving with the arrow keys is no click. A click on another row runs
  // the slot twice, with the same outcome.
  connect(zipFileList_, &QListWidget::itemClicked, this, [this] { PackageClicked(); });
  connect(zipFileList_, &QListWidget::currentRowChanged, this, [this] { PackageClicked(); });
  // textEdited is sent for typing only, so the setText calls in PackageClicked and
  // FolderNameEdited do not come back here.
  connect(newFolderText_, &QLineEdit::textEdited, this, [this](const QString& t) { FolderNameEdited(t); });
  // The check box is the setting: what it shows is what the next name gets.
  connect(removeDate_, &QCheckBox::clicked, this, [this](bool on) {
    // Stored before the name is settled, because FolderNameEdited reads the setting and not the
    // box. Switching it off does not bring back a suffix already cut; clicking the package again
    // does.
    p_.settings->record.Set(setting::RemoveDateSuffixSetting, on ? 1 : 0);
    SaveSetupFile(p_);
    FolderNameEdited(newFolderText_->text());
  });
  connect(install, &QPushButton::clicked, this, [this] { InstallCommand(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SeasonInstallWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Activate();
}

void SeasonInstallWindow::Activate() {
  // A window kept from an earlier install is shown again, and that install must not be reported a
  // second time.
  installed_ = false;
  removeDate_->setChecked(RemoveDateSetting());
  const int drive = drive1_->findData(QString::fromStdString(
      installFromDrive_.empty() ? p_.paths.CurrentDrive() : installFromDrive_));
  if (drive >= 0) {
    // Shows the drive without it counting as a choice: installFromDrive_ stays empty until the
    // person picks one.
    QSignalBlocker block(drive1_);
    drive1_->setCurrentIndex(drive);
  }
  // The seasons folder is where the list is pointed first; the packages that come
  // with the program are then shown, from the program folder.
  gameDirLabel_->setText(Native(PackageFolderPath(p_, PackageFolder::Seasons, installFromDrive_)));
  LookIn(PackageFolderPath(p_, PackageFolder::Game, installFromDrive_));
}

bool SeasonInstallWindow::RemoveDateSetting() const {
  return p_.settings->record.Get(setting::RemoveDateSuffixSetting) == 1;
}

void SeasonInstallWindow::LookIn(const fs::path& folder) {
  // Set first, since BuildZipFileList below reads it. When the tree has no entry for the folder,
  // the tree stays where it was and the label and the list still follow lookIn_.
  lookIn_ = WithoutSeparator(folder);
  const QModelIndex index = folders_->index(Native(lookIn_));
  if (index.isValid()) {
    dir1_->setCurrentIndex(index);
    dir1_->expand(index);
    dir1_->scrollTo(index);
  }
  gameDirLabel_->setText(Native(lookIn_));
  // The name was made from a package of the folder left behind.
  newFolderText_->clear();
  BuildZipFileList();
}

void SeasonInstallWindow::BuildZipFileList() {
  // Clearing the list can change its current row, and the signal for that would run PackageClicked
  // in the middle of the rebuild and write over the name box.
  QSignalBlocker block(zipFileList_);
  zipFileList_->clear();
  for (const std::string& name : SeasonPackageList(lookIn_, displayAll_->isChecked()))
    zipFileList_->addItem(QString::fromStdString(name));
}

void SeasonInstallWindow::DriveChanged(int index) {
  if (index < 0) return;
  // Kept before looking there: from now on the "Look In" buttons pass this drive to
  // PackageFolderPath, and the next Activate selects it again.
  installFromDrive_ = drive1_->itemData(index).toString().toStdString();
  LookIn(p_.paths.DriveFolder(installFromDrive_));
}

void SeasonInstallWindow::PackageClicked() {
  QListWidgetItem* item = zipFileList_->currentItem();
  if (item == nullptr) return;
  // Replaces whatever was typed. With the suffix setting on, "ZTSample (2).zip" loses its last
  // four characters and then the copy number, giving "ZTSample"; with it off, "ZTSample (2)" is
  // offered.
  newFolderText_->setText(
      QString::fromStdString(FolderNameOfPackage(item->text().toStdString(), RemoveDateSetting())));
}

void SeasonInstallWindow::FolderNameEdited(const QString& text) {
  const QString settled = QString::fromStdString(SettleFolderName(text.toStdString(), RemoveDateSetting()));
  // setText moves the cursor to the end, so it is called only when settling changed something;
  // otherwise typing in the middle of a name would be disturbed. A typed "-Test" becomes "Test".
  if (settled != text) newFolderText_->setText(settled);
}

void SeasonInstallWindow::InstallCommand() {
  SeasonInstallRequest request;
  request.packageFolder = lookIn_;
  // A row can be current without being highlighted. Only a highlighted one is taken; otherwise the
  // package stays empty and InstallSeason says that none was chosen.
  if (QListWidgetItem* item = zipFileList_->currentItem(); item != nullptr && item->isSelected())
    request.package = item->text().toStdString();
  request.folderName = newFolderText_->text().toStdString();
  // The busy pointer while the package is unpacked and the league refreshed, not over
  // the question before or the outcome after.
  request.busy = [](bool on) {
    // Qt stacks override cursors, so every true must be matched by one false, or the busy pointer
    // stays on.
    if (on)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QApplication::restoreOverrideCursor();
  };
  SeasonInstallResult result = InstallSeason(p_, request);
  // InstallSeason has already told the person why, or was answered No; the window stays open with
  // its choices for another try.
  if (!result.installed) return;
  installed_ = true;
  newFolderText_->clear();
  accept();
}

bool OpenSeasonInstallWindow(Program& p, QWidget* parent) {
  // Kept over its parent after an install, so the drive and the check stay.
  auto* window = parent != nullptr ? parent->findChild<SeasonInstallWindow*>() : nullptr;
  if (window == nullptr) window = new SeasonInstallWindow(p, parent);
  const bool accepted = window->exec() == QDialog::Accepted;
  // Read before the window may be deleted below.
  const bool installed = accepted && window->Installed();
  // Cancel and the close box let the window go: its next opening starts afresh.
  if (!accepted || parent == nullptr) delete window;
  return installed;
}

}  // namespace bb
