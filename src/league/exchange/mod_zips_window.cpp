/*
 * Holds two separate modal dialogs: one packs the media files of selected teams into archives, one
 * per ticked kind, and the other unpacks chosen archives. In the first, the captions of the tick
 * boxes are the archive names themselves: typing a description rewrites them, and the creation
 * reads them back. In the second, picking a folder fills the list of archives, and the selected
 * ones are installed one after another. Both keep the current folder in folder_, collect the
 * selection when the main button is pressed, and report the result through the program's prompt.
 * The creating window needs Activate for its team list; the installing window needs no such call.
 */
#include "league/exchange/mod_zips_window.h"

#include <QCheckBox>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "league/exchange/exchange_controls_qt.h"
#include "league/exchange/mod_archives.h"
#include "league/exchange/team_mod.h"
#include "league/setup/folder_tree_qt.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/team_record.h"
#include "store/league/data_folders.h"

namespace bb {
namespace fs = std::filesystem;


// ---- Creating.

ModCreateZipsWindow::ModCreateZipsWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  // The widgets come first, the connections next and LookIn last, since LookIn writes to the label
  // and the tree.
  setObjectName("ZTModToolCreateZips");
  setWindowTitle("Create User Zip Files");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());

  auto* files = new QGroupBox("Files To Create", this);
  files->setObjectName("Frame3");
  auto* filesLayout = new QVBoxLayout(files);
  // The index of a box is the number of its kind, and CreateZips passes it on as such. The boxes
  // must stay in the order of ModArchiveKind.
  for (int k = 0; k < kModArchiveKinds; ++k) {
    auto* box = new QCheckBox(QString::fromStdString(ModArchiveName(k, {}, false)), files);
    box->setObjectName(QString("IncludeCheck%1").arg(k));
    include_[static_cast<std::size_t>(k)] = box;
    filesLayout->addWidget(box);
  }
  filesLayout->addWidget(new QLabel("Description(Recommended)", files));
  description_ = new QLineEdit(files);
  description_->setObjectName("DescriptionText");
  filesLayout->addWidget(description_);
  filesLayout->addStretch(1);

  auto* teamFrame = new QGroupBox("Teams To Include", this);
  teamFrame->setObjectName("Frame2");
  const ExchangeTeamList teamList = AddExchangeTeamList(teamFrame);
  teams_ = teamList.list;
  teams_->setMinimumHeight(260);
  QPushButton* selectAll = teamList.selectAll;
  QPushButton* deselectAll = teamList.deselectAll;

  auto* folderFrame = new QGroupBox("Save Zips To:", this);
  folderFrame->setObjectName("Frame1");
  auto* folderLayout = new QGridLayout(folderFrame);
  // The struct is also needed for connecting the folder buttons below; the members keep the parts
  // LookIn uses later.
  const ExchangeFolderControls b = AddExchangeFolderControls(p_, folderFrame, folderLayout, this, "Save To", "ModFolderLabel");
  folders_ = b.tree.folders;
  tree_ = b.tree.tree;
  tree_->setMinimumHeight(150);
  folderLabel_ = b.label;

  auto* create = ExchangeButton(this, "CreateZipsCommand", "Create Zips");
  auto* exit = ExchangeButton(this, "ExitCommand", "Cancel");
  auto* columns = new QHBoxLayout;
  columns->addWidget(files, 2);
  columns->addWidget(teamFrame, 2);
  columns->addWidget(folderFrame, 3);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(create);
  buttons->addWidget(exit);
  layout->addLayout(buttons);
  resize(1100, 560);

  // textEdited is sent for typing but not for clear() or setText(), so Activate can empty the box
  // without renaming the archives. Typing "2024" turns "Baseball-Logos.zip" into
  // "Baseball-Logos-2024.zip". Erasing it again gives "Baseball-Logos-.zip", because the name
  // still counts as described.
  connect(description_, &QLineEdit::textEdited, this, [this](const QString& text) {
    for (int k = 0; k < kModArchiveKinds; ++k)
      include_[static_cast<std::size_t>(k)]->setText(QString::fromStdString(ModArchiveName(k, text.toStdString(), true)));
  });
  // No signal is blocked here, unlike in the mod tools window: nothing in this window follows the
  // team selection, which is read when Create Zips is pressed.
  connect(selectAll, &QPushButton::clicked, teams_, &QListWidget::selectAll);
  connect(deselectAll, &QPushButton::clicked, teams_, &QListWidget::clearSelection);
  ConnectExchangeFolderButtons(this, p_, b, [this](const fs::path& folder) { LookIn(folder); });
  // A folder chosen in the tree is used; the label keeps the last button's folder.
  connect(tree_, &QTreeView::clicked, this, [this](const QModelIndex& index) { folder_ = folders_->filePath(index).toStdString(); });
  connect(create, &QPushButton::clicked, this, [this] { CreateZips(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::hide);
  // Sets the start folder, so that archives can be created without choosing one first.
  LookIn(p_.folders.ActiveLeagueFolder);
}

QPushButton* ModCreateZipsWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }

// Empties the description and lists the teams; the ticks and the folder stay as they are.
void ModCreateZipsWindow::Activate() {
  description_->clear();
  teams_->clear();
  // Row r of the list is team teamListMap_[r], so the items are added in this order and must not
  // be sorted.
  teamListMap_ = ModTeamList(p_);
  for (int team : teamListMap_)
    teams_->addItem(QString::fromStdString(Cp1252ToUtf8(TrimRight(p_.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity))));
}

// Takes over a folder only if it exists; an empty path, a missing folder or a file leaves folder,
// label and tree as they were. The form with an error code is used so that an unreadable path
// counts as no folder instead of throwing.
void ModCreateZipsWindow::LookIn(const fs::path& folder) {
  std::error_code ec;
  if (folder.empty() || !fs::is_directory(folder, ec)) return;
  folder_ = folder;
  folderLabel_->setText(QString::fromStdString(folder.string()));
  OpenFolderTreeAt(tree_, folders_, folder);
}

// Collects the selected teams and ticked kinds, and complains before any work if either is empty.
// The window stays open afterwards for another creation.
void ModCreateZipsWindow::CreateZips() {
  std::vector<int> teams;
  for (int row = 0; row < teams_->count(); ++row)
    if (teams_->item(row)->isSelected() && static_cast<std::size_t>(row) < teamListMap_.size())
      teams.push_back(teamListMap_[static_cast<std::size_t>(row)]);
  if (teams.empty()) {
    p_.Prompt().Message("Please select one or more teams!", "Please select one or more teams!");
    return;
  }
  // The two lists run side by side: names[i] is the archive name for kinds[i], so both must be
  // added to together.
  std::vector<int> kinds;
  std::vector<std::string> names;
  for (int k = 0; k < kModArchiveKinds; ++k) {
    if (!include_[static_cast<std::size_t>(k)]->isChecked()) continue;
    kinds.push_back(k);
    // The name is taken from the box's caption, which already contains the description as typed.
    names.push_back(include_[static_cast<std::size_t>(k)]->text().toStdString());
  }
  if (kinds.empty()) {
    p_.Prompt().Message("Please select zip files to create!", "Please select zip files to create!");
    return;
  }
  p_.Prompt().SetBusy(true);
  const ModArchiveCreation made = CreateModArchives(p_, folder_, kinds, names, teams);
  p_.Prompt().SetBusy(false);
  // One failure is enough for the warning sign, even when other archives were written; the message
  // is built from the whole result.
  p_.Prompt().Message(ModArchiveCreationMessage(made, static_cast<int>(teams.size()), folder_), "Zip Files Created!",
                      PromptButtons::Ok, made.failures.empty() ? PromptIcon::Information : PromptIcon::Warning);
}

// ---- Installing.

ModInstallZipsWindow::ModInstallZipsWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTModToolInstallZips");
  setWindowTitle("Install User Zip Files");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());

  auto* select = new QGroupBox("Select Files To Install", this);
  select->setObjectName("Frame2");
  auto* selectLayout = new QVBoxLayout(select);
  archives_ = new QListWidget(select);
  archives_->setObjectName("ZipFileList");
  // In this mode a click adds or removes one row without the Ctrl key and leaves the other rows
  // selected.
  archives_->setSelectionMode(QAbstractItemView::MultiSelection);
  archives_->setMinimumSize(380, 300);
  selectLayout->addWidget(archives_);

  auto* folderFrame = new QGroupBox("Look In Folder", this);
  folderFrame->setObjectName("Frame1");
  auto* folderLayout = new QGridLayout(folderFrame);
  const ExchangeFolderControls b = AddExchangeFolderControls(p_, folderFrame, folderLayout, this, "Look In", "ModFolderLabel");
  folders_ = b.tree.folders;
  tree_ = b.tree.tree;
  tree_->setMinimumHeight(150);
  folderLabel_ = b.label;

  auto* install = ExchangeButton(this, "InstallZipsCommand", "Install Zips");
  auto* exit = ExchangeButton(this, "ExitCommand", "Cancel");
  auto* columns = new QHBoxLayout;
  columns->addWidget(select, 1);
  columns->addWidget(folderFrame, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(install);
  buttons->addWidget(exit);
  layout->addLayout(buttons);
  resize(960, 540);

  // The folder buttons and the tree both lead to UpdateModFolder, so either one fills the list of
  // archives.
  ConnectExchangeFolderButtons(this, p_, b, [this](const fs::path& folder) { UpdateModFolder(folder); });
  connect(tree_, &QTreeView::clicked, this,
          [this](const QModelIndex& index) { UpdateModFolder(folders_->filePath(index).toStdString()); });
  connect(install, &QPushButton::clicked, this, [this] { InstallZips(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::hide);
  // The list stays empty until a folder is chosen.
  folder_ = p_.folders.ProgramFolder;
  folderLabel_->setText(QString::fromStdString(folder_.string()));
  // Label and tree are set directly because UpdateModFolder would also fill the list.
  OpenFolderTreeAt(tree_, folders_, folder_);
}

QPushButton* ModInstallZipsWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }

// Makes a folder the current one and lists its archives. The list is rebuilt each time, so an
// earlier selection is lost even when the same folder is chosen again.
void ModInstallZipsWindow::UpdateModFolder(const fs::path& folder) {
  folder_ = folder;
  folderLabel_->setText(QString::fromStdString(folder.string()));
  OpenFolderTreeAt(tree_, folders_, folder);
  archives_->clear();
  for (const std::string& name : ModArchivesIn(folder)) archives_->addItem(QString::fromStdString(name));
}

// Installs the selected archives in list order. A refused one does not stop those after it; its
// error is collected and reported at the end.
void ModInstallZipsWindow::InstallZips() {
  std::vector<std::string> chosen;
  for (int row = 0; row < archives_->count(); ++row)
    if (archives_->item(row)->isSelected()) chosen.push_back(archives_->item(row)->text().toStdString());
  if (chosen.empty()) {
    p_.Prompt().Message("You must select at least one file to install!", "You must select at least one file to install!");
    return;
  }
  p_.Prompt().SetBusy(true);
  std::string refused;
  for (const std::string& name : chosen) {
    // The name is joined to folder_ below, so it must be bare: one with a path in it could lead to
    // another folder.
    if (!IsBareName(name)) continue;
    const ModInstallOutcome r = InstallModArchive(p_, folder_ / name);
    // Each error starts with a line break, so the finished text puts every one on its own line
    // below "Not installed:".
    if (!r.ok) refused += "\r\n" + r.error;
  }
  p_.Prompt().SetBusy(false);
  // The plain message appears when no error was collected. Otherwise only the refusals are listed,
  // and the archives installed in the same run are not named.
  if (refused.empty()) p_.Prompt().Message("Zips Installed!", "Zips Installed!");
  else
    p_.Prompt().Message("Not installed:" + refused, "Install User Zip Files", PromptButtons::Ok, PromptIcon::Warning);
}

// Activate has to run before exec(), or the list of teams would be empty. exec() returns once the
// dialog is hidden, and the window is then destroyed with this scope.
void OpenModCreateZipsWindow(Program& p, QWidget* parent) {
  ModCreateZipsWindow window(p, parent);
  window.Activate();
  window.exec();
}

// Needs no Activate: the constructor sets up all there is to show, and the list waits for a
// folder.
void OpenModInstallZipsWindow(Program& p, QWidget* parent) {
  ModInstallZipsWindow window(p, parent);
  window.exec();
}

}  // namespace bb
