#pragma once

class QComboBox;
class QFileSystemModel;
class QTreeView;
class QWidget;

namespace bb {

struct Program;

// The drive list and the folder tree the league folder windows share: the drives the
// program maps, each with the folder it stands for, and a tree of folders only.
struct FolderTree {
  QComboBox* drives = nullptr;
  QFileSystemModel* folders = nullptr;
  QTreeView* tree = nullptr;
};

// Made as children of `parent`; the model belongs to `owner`.
FolderTree MakeFolderTree(const Program& p, QWidget* parent, QWidget* owner);

// The busy pointer over the application while a league folder is being built.
void ShowBusyPointer(bool busy);

}  // namespace bb
