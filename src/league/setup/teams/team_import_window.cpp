/*
 * Lets the user pick a source folder in a tree and teams from that folder's list, then imports
 * them and opens the move window. A change of the tree's current folder drives FillTeamList(),
 * which stores the folder and its rows for ImportCommand() to use later. List rows and rows_ share
 * one order, so a selected position leads to a source team number. The label with the room left is
 * refreshed on show, on each folder change and after an import.
 */
#include "league/setup/teams/team_import_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFileSystemModel>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeView>
#include <QVBoxLayout>

#include "league/setup/folder_tree_qt.h"
#include "league/setup/teams/team_move_window.h"
#include "program/program.h"
#include "store/league/data_folders.h"
#include "store/league/team_directory.h"

namespace bb {
namespace fs = std::filesystem;

// `singleTeam` above 0 is the one number the import has to fill; 0 lets each team go to the lowest
// open number.
ImportTeamsWindow::ImportTeamsWindow(Program& p, int singleTeam, QWidget* parent)
    : QDialog(parent), p_(p), singleTeam_(singleTeam) {
  setObjectName("ZtImportTeams2021");
  setWindowTitle("Import Teams");
  setModal(true);
  setSizeGripEnabled(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());
  auto* folderLabel = new QLabel("Import Folder", this);
  folderLabel->setObjectName("Label1");
  const FolderTree tree = MakeFolderTree(p_, this, this);
  // The tree comes with a drive list that this window does not show.
  tree.drives->hide();
  folders_ = tree.folders;
  dir1_ = tree.tree;
  dir1_->setObjectName("Dir1");
  dir1_->setMinimumSize(380, 420);
  label_ = new QLabel("Select Teams To Import", this);
  label_->setObjectName("SelectTeamsToImportLabel");
  list_ = new QListWidget(this);
  list_->setObjectName("ImportTeamList");
  list_->setSelectionMode(QAbstractItemView::MultiSelection);
  // The rows are padded with spaces to a fixed width, which lines up only in a fixed-pitch font.
  // The style hint steers Qt to a similar font where Courier New is not installed.
  QFont fixed("Courier New");
  fixed.setStyleHint(QFont::TypeWriter);
  list_->setFont(fixed);
  list_->setMinimumSize(300, 420);
  auto* all = new QPushButton("Select All", this);
  all->setObjectName("SelectAllCommand");
  auto* clear = new QPushButton("Clear", this);
  clear->setObjectName("ClearCommand");
  auto* import = new QPushButton("Import Teams", this);
  import->setObjectName("IMPORTCommand");
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("CANCEL");

  auto* left = new QVBoxLayout;
  left->addWidget(folderLabel);
  left->addWidget(dir1_);
  auto* right = new QVBoxLayout;
  right->addWidget(label_);
  right->addWidget(list_);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left, 1);
  columns->addLayout(right, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(all);
  buttons->addWidget(clear);
  buttons->addStretch(1);
  buttons->addWidget(import);
  buttons->addWidget(exit);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addLayout(buttons);

  // The selection model belongs to the model the tree has now. MakeFolderTree must therefore have
  // set it already, and a later setModel() would bring a new selection model without this
  // connection.
  connect(dir1_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& index) { FillTeamList(folders_->filePath(index).toStdString()); });
  connect(all, &QPushButton::clicked, list_, &QListWidget::selectAll);
  connect(clear, &QPushButton::clicked, list_, &QListWidget::clearSelection);
  connect(import, &QPushButton::clicked, this, [this] { ImportCommand(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::hide);
}

QPushButton* ImportTeamsWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }

void ImportTeamsWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Set here as well as in FillTeamList(), because that method does not run when the seasons
  // folder has no valid index.
  label_->setText(QString::fromStdString(ImportLabel(p_, singleTeam_)));
  const QModelIndex seasons = folders_->index(QString::fromStdString(SeasonsFolder(p_).string()));
  if (seasons.isValid()) {
    // Making the folder current fires currentChanged, which fills the team list; no separate call
    // is needed. This works only because the constructor has already made the connection.
    dir1_->setCurrentIndex(seasons);
    dir1_->expand(seasons);
  }
}

// Folder, rows and list change together, so an import reads from the same folder whose teams are
// on screen. A folder without a team file gives an empty list.
void ImportTeamsWindow::FillTeamList(const fs::path& folder) {
  folder_ = folder;
  rows_ = ImportListRows(folder);
  list_->clear();
  for (const ImportListRow& r : rows_) list_->addItem(QString::fromStdString(r.text));
  label_->setText(QString::fromStdString(ImportLabel(p_, singleTeam_)));
}

// Before a folder has been chosen the list is empty, so ImportTeams receives no teams and refuses
// before it uses folder_.
void ImportTeamsWindow::ImportCommand() {
  std::vector<int> chosen;
  for (int i = 0; i < list_->count(); ++i)
    if (list_->item(i)->isSelected()) chosen.push_back(rows_[static_cast<std::size_t>(i)].team);
  // Pushed and popped around the call; the restore has to come before the early return below, or
  // the wait cursor would stay.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  placed_ = ImportTeams(p_, folder_, chosen, singleTeam_);
  QApplication::restoreOverrideCursor();
  // Empty means refused, declined or failed. The window stays as it was, with the selection intact
  // for another try.
  if (placed_.empty()) return;
  // The directory was reloaded by the import, so the maximum shown falls by the number of teams
  // placed.
  label_->setText(QString::fromStdString(ImportLabel(p_, singleTeam_)));
  // The imported teams are placed where they belong next.
  OpenMoveTeamsWindow(p_, this, 0);
}

// exec() returns once the window is hidden, and the window is destroyed when this function ends.
void OpenImportTeamsWindow(Program& p, QWidget* parent, int singleTeam) {
  ImportTeamsWindow window(p, singleTeam, parent);
  window.exec();
}

}  // namespace bb
