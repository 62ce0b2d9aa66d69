/*
 * A modal dialog shows the seasons folder's tree and hands the highlighted folder to
 * DeleteLeagueFolder, which does the checks, the questions and the deletion. A double-click and
 * showing the window both go through OpenFolder, which records the folder in opened_ and moves the
 * highlight to it. DeleteCommand prefers the highlight and falls back on opened_.
 */
#include "league/setup/league_folder_delete_window.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "league/setup/folder_tree_qt.h"
#include "league/setup/league_folder_delete.h"
#include "program/program.h"

namespace bb {
namespace fs = std::filesystem;

DeleteLeagueFoldersWindow::DeleteLeagueFoldersWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTDeleteLeagueFolders");
  setWindowTitle("Delete League Folders");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());
  const FolderTree tree = MakeFolderTree(p_, this, this);
  tree.drives->hide();  // this window shows the folder list alone
  folders_ = tree.folders;
  dir1_ = tree.tree;
  dir1_->setMinimumSize(460, 420);
  auto* remove = new QPushButton("Delete Highlighted Folder", this);
  remove->setObjectName("DeleteCommand");
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("ExitCommand");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(remove);
  buttons->addStretch(1);
  buttons->addWidget(exit);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(dir1_);
  layout->addLayout(buttons);
  connect(dir1_, &QTreeView::doubleClicked, this,
          [this](const QModelIndex& index) { OpenFolder(folders_->filePath(index).toStdString()); });
  connect(remove, &QPushButton::clicked, this, [this] { DeleteCommand(); });
  // Hiding the dialog ends the exec loop in OpenDeleteLeagueFoldersWindow.
  connect(exit, &QPushButton::clicked, this, &QDialog::hide);
}

QPushButton* DeleteLeagueFoldersWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }

void DeleteLeagueFoldersWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  OpenFolder(DeleteFolderListStart(p_));
}

void DeleteLeagueFoldersWindow::OpenFolder(const fs::path& folder) {
  // Trailing slashes go, so "/seasons/" becomes "/seasons"; the size test keeps a bare "/" from
  // becoming empty.
  std::string text = folder.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  // Set before the index is looked up, so DeleteCommand has this folder to work on even when the
  // model has no entry for it.
  opened_ = text;
  const QModelIndex index = folders_->index(QString::fromStdString(text));
  if (!index.isValid()) return;
  dir1_->setCurrentIndex(index);
  dir1_->expand(index);
  dir1_->scrollTo(index);
}

void DeleteLeagueFoldersWindow::DeleteCommand() {
  // The highlighted folder, or the one opened last.
  const QModelIndex current = dir1_->currentIndex();
  if (current.isValid()) opened_ = folders_->filePath(current).toStdString();
  // A refusal, a No or a failure leaves the tree and opened_ alone, so the person can try again
  // from the same place.
  if (DeleteLeagueFolder(p_, opened_) != FolderDeleteOutcome::Deleted) return;
  // The list shows the folder gone.
  OpenFolder(DeleteFolderListStart(p_));
}

void OpenDeleteLeagueFoldersWindow(Program& p, QWidget* parent) {
  DeleteLeagueFoldersWindow window(p, parent);
  window.exec();
}

}  // namespace bb
