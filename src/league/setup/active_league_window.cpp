/*
 * Runs the modal chooser that changes the active league. Build creates the controls once, and
 * Activate refills them from the program state when the dialog is shown, so a hidden window can be
 * used again. Tree clicks and drive changes meet in the chosen-folder label, whose text
 * SaveCommand hands on; the recent list passes its own entry instead. A successful switch sets
 * switched_ before the dialog closes, and OpenActiveLeagueWindow reads that flag once exec() has
 * returned.
 */
#include "league/setup/active_league_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeView>
#include <QVBoxLayout>

#include "league/setup/active_league.h"
#include "league/setup/season_install_window.h"
#include "league/setup/folder_tree_qt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "store/league/data_folders.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

QString Native(const fs::path& folder) { return QString::fromStdString(folder.string()); }

// Cuts closing '/' characters but leaves a lone one, so "/a/b//" gives "/a/b" while "/" stays the
// root. A closing backslash is not cut.
QString WithoutSeparator(QString folder) {
  while (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
  return folder;
}

QLabel* Caption(const QString& text, const char* name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

// Builds the controls without any league data; that arrives with the first show event.
ActiveLeagueWindow::ActiveLeagueWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTSETUPFORM");
  setWindowTitle("Varnix! PC Baseball Active Season Setup");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());
  Build();
}

// Looks a button up by the object name given in Build, such as "SAVECommand", and gives null when
// no button has that name.
QPushButton* ActiveLeagueWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }

void ActiveLeagueWindow::Build() {
  // The folders are shown whole, over more lines when they lie far down the tree,
  // rather than widening the window past the screen.
  playerDirLabel2_ = new FolderLabel(this);
  playerDirLabel2_->setObjectName("PlayerDirLabel2");
  playerDirLabel2_->setFrameShape(QFrame::Panel);
  playerDirLabel2_->setFrameShadow(QFrame::Sunken);
  // The window is both the parent of the two controls and the owner of the folder model, so all
  // three go when it is destroyed.
  const FolderTree folderTree = MakeFolderTree(p_, this, this);
  drive1_ = folderTree.drives;
  folders_ = folderTree.folders;
  dir1_ = folderTree.tree;
  playerDirLabel_ = new FolderLabel(this);
  playerDirLabel_->setObjectName("PlayerDirLabel");
  playerDirLabel_->setFrameShape(QFrame::Panel);
  playerDirLabel_->setFrameShadow(QFrame::Sunken);
  recentList_ = new QListWidget(this);
  recentList_->setObjectName("RecentList");
  openingCheck_ = new QCheckBox("Opening Screen", this);
  openingCheck_->setObjectName("OpeningCheck");
  auto* install = new QPushButton("Install New Season", this);
  install->setObjectName("InstallSeasonCommand");
  auto* save = new QPushButton("&Save", this);
  save->setObjectName("SAVECommand");
  // Enter presses Save unless another button has the focus.
  save->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");

  auto* layout = new QGridLayout(this);
  layout->addWidget(Caption(" Current Season Folder: ", "Label1", this), 0, 0);
  layout->addWidget(playerDirLabel2_, 0, 1, 1, 2);
  layout->addWidget(Caption(" QUORVANT data drive: ", "Label2", this), 1, 0);
  layout->addWidget(drive1_, 1, 1, 1, 2);
  auto* change = new QVBoxLayout;
  change->addWidget(Caption(" Change Current League Folder - Select folder and press save. ", "Label4", this));
  change->addWidget(dir1_, 1);
  change->addWidget(playerDirLabel_);
  auto* recent = new QVBoxLayout;
  recent->addWidget(Caption(" Recent League Folders - Double-click to select. ", "Label3", this));
  recent->addWidget(recentList_, 1);
  layout->addLayout(change, 2, 0, 1, 2);
  layout->addLayout(recent, 2, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(openingCheck_);
  buttons->addStretch();
  buttons->addWidget(install);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  layout->addLayout(buttons, 3, 0, 1, 3);
  // The recent folders are whole paths: their column is the wider.
  layout->setColumnStretch(1, 2);
  layout->setColumnStretch(2, 5);
  layout->setRowStretch(2, 1);
  resize(1100, 620);

  // activated comes from the person's choice and not from setCurrentIndex, so Activate can select
  // a drive without setting off this handler and calls DriveChanged itself.
  connect(drive1_, qOverload<int>(&QComboBox::activated), this, [this](int index) { DriveChanged(index); });
  connect(dir1_, &QTreeView::clicked, this, [this](const QModelIndex& index) {
    playerDirLabel_->setText(WithoutSeparator(folders_->filePath(index)));
  });
  connect(recentList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { RecentDoubleClicked(recentList_->row(item)); });
  // clicked is not emitted by setChecked, so ticking the box in Activate does not write the
  // setting back.
  connect(openingCheck_, &QCheckBox::clicked, this, [this](bool on) { SetOpeningScreen(p_, on); });
  connect(install, &QPushButton::clicked, this, [this] { InstallSeasonCommand(); });
  connect(save, &QPushButton::clicked, this, [this] { SaveCommand(); });
  // reject() hides the dialog without a close event, so the busy flag is cleared here as well as
  // in closeEvent.
  connect(cancel, &QPushButton::clicked, this, [this] {
    p_.session.BusyFlag = 0;
    reject();
  });
}

void ActiveLeagueWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Activate();
}

// The base class handles the event first, which ends exec() as a rejection. The deletion is
// deferred because the window is still inside its own event handler; a window without a parent is
// deleted by OpenActiveLeagueWindow instead.
void ActiveLeagueWindow::closeEvent(QCloseEvent* e) {
  p_.session.BusyFlag = 0;
  QDialog::closeEvent(e);
  // Let go at the close box: the next opening sets the controls up afresh.
  if (parent() != nullptr) deleteLater();
}

// Brings a new or reused window up to date. Clearing switched_ first keeps a switch made during an
// earlier showing from being reported again, and clearing the recent list keeps its entries from
// doubling.
void ActiveLeagueWindow::Activate() {
  switched_ = false;
  p_.session.BusyFlag = 0;
  if (p_.settings->record.Get(setting::StartUpScreen) == kChooserStartUpScreen) openingCheck_->setChecked(true);
  const QString active = Native(p_.folders.ActiveLeagueFolder);
  playerDirLabel_->setText(active);
  PointFolderList(Native(SeasonsFolder(p_)));
  playerDirLabel2_->setText(" " + active + " ");
  recentList_->clear();
  for (const std::string& entry : RecentListEntries(p_)) {
    recentList_->addItem(QString::fromStdString(entry));
    recentList_->item(recentList_->count() - 1)->setToolTip(QString::fromStdString(entry));
  }
  // findData gives -1 for a drive that is not listed, and the selection then stays as it is. When
  // the drive differs from the one shown, DriveChanged has to be called by hand, and it points the
  // tree at the seasons folder it gets back.
  const int drive = drive1_->findData(QString::fromStdString(p_.folders.DataDrive));
  if (drive >= 0 && drive != drive1_->currentIndex()) {
    drive1_->setCurrentIndex(drive);
    DriveChanged(drive);
  }
}

// A path the model cannot find leaves the tree's selection alone, yet the label still takes the
// path. Since SaveCommand reads the label, the label and not the tree decides which folder is
// chosen.
void ActiveLeagueWindow::PointFolderList(const QString& folder) {
  const QString path = WithoutSeparator(folder);
  const QModelIndex index = folders_->index(path);
  if (index.isValid()) {
    dir1_->setCurrentIndex(index);
    dir1_->expand(index);
    dir1_->scrollTo(index);
  }
  playerDirLabel_->setText(path);
}

// A combo box without a selection has index -1, which is ignored. Otherwise the item data holds
// the plain drive name, whereas the visible text also carries its folder.
void ActiveLeagueWindow::DriveChanged(int index) {
  if (index < 0) return;
  const fs::path seasons = ChangeDataDrive(p_, drive1_->itemData(index).toString().toStdString());
  PointFolderList(Native(seasons));
}

// Override cursors stack, so the wait cursor is taken off before either way out. On failure the
// window stays open for another choice; on success switched_ must be set before accept() lets the
// caller go on.
void ActiveLeagueWindow::SaveCommand() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool done = ChooseLeagueBySave(p_, playerDirLabel_->text().toStdString());
  QApplication::restoreOverrideCursor();
  if (!done) return;
  switched_ = true;
  accept();
}

// item() gives null for a row outside the list, such as -1, so such a call does nothing. From
// there it follows SaveCommand, with the entry's text in place of the label's.
void ActiveLeagueWindow::RecentDoubleClicked(int row) {
  QListWidgetItem* item = recentList_->item(row);
  if (item == nullptr) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool done = ChooseLeagueFromRecent(p_, item->text().toStdString());
  QApplication::restoreOverrideCursor();
  if (!done) return;
  switched_ = true;
  accept();
}

// The chooser closes whatever the installation window returns, but a switch is reported only when
// it returns true.
void ActiveLeagueWindow::InstallSeasonCommand() {
  if (OpenSeasonInstallWindow(p_, this)) switched_ = true;
  accept();
}

// Reuses a chooser already living under the parent, which a cancel or a switch merely hid. The
// QPointer turns null if the window is destroyed in the meantime, so the flag is never read from a
// deleted object. Without a parent nothing else owns the window, and it is deleted here.
bool OpenActiveLeagueWindow(Program& p, QWidget* parent) {
  auto* window = parent != nullptr ? parent->findChild<ActiveLeagueWindow*>() : nullptr;
  if (window == nullptr) window = new ActiveLeagueWindow(p, parent);
  QPointer<ActiveLeagueWindow> kept(window);
  window->exec();
  const bool switched = kept && kept->Switched();
  if (parent == nullptr) delete window;
  return switched;
}

}  // namespace bb
