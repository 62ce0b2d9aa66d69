// Controls the league file exchange's windows share: named buttons, a text grid
// without headers, and the folder tree opened at a folder.
#pragma once

#include <filesystem>

class QFileSystemModel;
class QListWidget;
class QPushButton;
class QString;
class QTableView;
class QTreeView;
class QWidget;

namespace bb {

class TextGridModel;
struct TextGrid;

QPushButton* ExchangeButton(QWidget* parent, const char* name, const QString& caption);
// A read-only grid with no headers and no selection.
QTableView* ExchangeGrid(QWidget* parent, TextGridModel*& model);
void ShowExchangeGrid(QTableView* view, TextGridModel* model, const TextGrid& grid);
// The tree shows `folder` (expanded, in view); false when the tree has no such folder.
bool OpenFolderTreeAt(QTreeView* tree, QFileSystemModel* folders, const std::filesystem::path& folder);
// The folder of the tree's current entry (empty when none).
std::filesystem::path FolderTreePath(QTreeView* tree, QFileSystemModel* folders);

}  // namespace bb
