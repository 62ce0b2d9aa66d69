/*
 * Lists the manager files of one folder in a modal dialog and imports one of them on a
 * double-click. The buttons and the drive box change the folder through LookIn, which also moves
 * the tree; a click in the tree sets it directly. Both ways store it in folder_, from which
 * ListFiles fills the list and to which ImportRow joins the clicked name, so folder and list have
 * to change together. The constructor leaves the list empty, so Activate has to run before exec,
 * as both open functions do.
 */
#include "league/exchange/import_coaches_window.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "league/exchange/exchange_controls_qt.h"
#include "league/exchange/manager_import.h"
#include "league/setup/folder_tree_qt.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/working_set.h"
#include "store/league/data_folders.h"

namespace bb {
namespace fs = std::filesystem;

ImportCoachesWindow::ImportCoachesWindow(Program& p, int importTeam, QWidget* parent)
    : QDialog(parent), p_(p), importTeam_(importTeam) {
  // Button looks children up by object name, so these names serve as keys and not only as labels;
  // renaming one makes a lookup by the old name return null.
  setObjectName("ZTIMPORTCOACHES");
  setWindowTitle("Import Managers");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());

  auto* available = new QGroupBox("Available Manager Files", this);
  available->setObjectName("Frame1");
  auto* availableLayout = new QVBoxLayout(available);
  label1_ = new QLabel("The following .man files are available:", available);
  label1_->setObjectName("Label1");
  label1_->setWordWrap(true);
  files_ = new QListWidget(available);
  files_->setObjectName("File1");
  files_->setMinimumSize(420, 300);
  auto* label2 = new QLabel("Double-click the file to assign it to it's proper team.", available);
  label2->setObjectName("Label2");
  availableLayout->addWidget(label1_);
  availableLayout->addWidget(files_, 1);
  availableLayout->addWidget(label2);

  auto* from = new QGroupBox("Import From:", this);
  from->setObjectName("Frame2");
  auto* fromLayout = new QVBoxLayout(from);
  auto* dataRoot = ExchangeButton(from, "LookInQuorvantDataCommand", "Look In Quorvant-Data\\Baseball Folder");
  auto* downloads = ExchangeButton(from, "LookInDownloadsFolderCommand", "Look In Downloads Folder");
  auto* league = ExchangeButton(from, "LookInLeagueFolderFolderCommand", "Look In League Folder");
  auto* program = ExchangeButton(from, "LookInGameCommand", "Look In Game Folder");
  for (QPushButton* b : {dataRoot, downloads, league, program}) fromLayout->addWidget(b);
  const FolderTree tree = MakeFolderTree(p_, from, this);
  folders_ = tree.folders;
  tree_ = tree.tree;
  tree_->setMinimumHeight(160);
  fromLayout->addWidget(tree.drives);
  fromLayout->addWidget(tree_, 1);

  auto* ok = ExchangeButton(this, "Command1", "&Ok");
  // The two row layouts are created without a parent; addLayout hands them to the dialog's own
  // layout, which then owns them.
  auto* top = new QHBoxLayout;
  top->addWidget(available, 1);
  top->addWidget(from, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  layout->addLayout(buttons);
  resize(900, 560);

  connect(dataRoot, &QPushButton::clicked, this, [this] {
    const fs::path f = ExchangeFolderPath(p_, ExchangeFolder::DataRoot);
    LookIn(f, "Manager files: " + QString::fromStdString(f.string()));
  });
  connect(downloads, &QPushButton::clicked, this,
          [this] { LookIn(ExchangeFolderPath(p_, ExchangeFolder::Downloads), "Manager files: Downloads"); });
  connect(league, &QPushButton::clicked, this, [this] { LookIn(p_.folders.ActiveLeagueFolder, "Manager files: League Folder"); });
  connect(program, &QPushButton::clicked, this, [this] { LookIn(p_.folders.ProgramFolder, "Manager files: Game Folder"); });
  // The local tree struct ends with the constructor, so the lambda copies the pointer to the box
  // and not a reference into the struct.
  QComboBox* drives = tree.drives;
  connect(drives, &QComboBox::activated, this, [this, drives](int index) {
    const fs::path folder = p_.paths.DriveFolder(drives->itemData(index).toString().toStdString());
    // With an error_code, is_directory reports a missing device as false instead of throwing. The
    // test is made here as well as in LookIn because LookIn returns silently, and the user should
    // be told.
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) {
      p_.Prompt().Message("Device unavailable!", "Device unavailable!");
      return;
    }
    LookIn(folder, "Manager files: " + QString::fromStdString(folder.string()));
  });
  // The tree already stands at the clicked folder, so this sets folder and label itself and does
  // not call LookIn, which would move the tree again.
  connect(tree_, &QTreeView::clicked, this, [this](const QModelIndex& index) {
    const fs::path folder = folders_->filePath(index).toStdString();
    folder_ = folder;
    label1_->setText("Manager files: " + QString::fromStdString(folder.string()));
    ListFiles();
  });
  connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { ImportRow(files_->row(item)); });
  // Hiding a dialog ends its exec loop, so control returns to the function that opened it.
  // ImportTeam() reads 0 from then on.
  connect(ok, &QPushButton::clicked, this, [this] {
    importTeam_ = 0;
    hide();
  });
}

QPushButton* ImportCoachesWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }

void ImportCoachesWindow::Activate() { LookIn(p_.folders.ActiveLeagueFolder, "Manager files: League Folder"); }

void ImportCoachesWindow::LookIn(const fs::path& folder, const QString& label) {
  std::error_code ec;
  // A folder that cannot be reached leaves the lists where they were.
  if (folder.empty() || !fs::is_directory(folder, ec)) return;
  // folder_ has to be set before ListFiles, which takes no argument and reads the folder from
  // there.
  folder_ = folder;
  OpenFolderTreeAt(tree_, folders_, folder);
  label1_->setText(label);
  ListFiles();
}

void ImportCoachesWindow::ListFiles() {
  files_->clear();
  for (const std::string& name : ManagerFilesIn(folder_)) files_->addItem(QString::fromStdString(name));
}

void ImportCoachesWindow::ImportRow(int row) {
  // item() gives null for a row outside the list, so the range is checked before the text is read.
  // Row 0 of an empty list is refused too, since 0 >= count.
  if (row < 0 || row >= files_->count()) return;
  const std::string name = files_->item(row)->text().toStdString();
  // Joining an absolute path to folder_ would replace the folder altogether, so only a bare file
  // name goes on to the import.
  if (!IsBareName(name)) return;
  const ManagerImportOutcome out = ImportManagerFile(p_, folder_ / name, importTeam_);
  if (out.ok) {
    // After an import the window returns to the league folder, whichever folder the file came
    // from. After a refusal it stays where it is and only reads the folder again, so another file
    // can be tried.
    LookIn(p_.folders.ActiveLeagueFolder, "Manager files: League Folder");
    p_.Prompt().Message(out.message, out.message);
  } else {
    ListFiles();
    p_.Prompt().Message(out.message, "Import Managers", PromptButtons::Ok, PromptIcon::Warning);
  }
}

void OpenImportManagersWindow(Program& p, QWidget* parent) {
  ImportCoachesWindow window(p, 0, parent);
  window.Activate();
  window.exec();
}

void ShowImportCoachesWindow(Program& p, QWidget* parent) {
  ImportCoachesWindow window(p, p.working->CurrentTeam, parent);
  window.Activate();
  window.exec();
}

}  // namespace bb
