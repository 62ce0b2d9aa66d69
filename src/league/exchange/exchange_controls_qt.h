// Controls the league file exchange's windows share: named buttons, a text grid
// without headers, and the folder tree opened at a folder.
#pragma once

#include <filesystem>
#include <functional>

#include "league/setup/folder_tree_qt.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QObject;
class QFileSystemModel;
class QListWidget;
class QPushButton;
class QString;
class QTableView;
class QTreeView;
class QWidget;

namespace bb {

struct Program;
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

// The team list of a frame (several lines selectable) with "Select All" and
// "Deselect All" under it.
struct ExchangeTeamList {
  QListWidget* list = nullptr;
  QPushButton* selectAll = nullptr;
  QPushButton* deselectAll = nullptr;
};
ExchangeTeamList AddExchangeTeamList(QWidget* frame);

// A date range's lists: the months "Jan" to "Dec" (the first three letters of the
// month names) and the days 1 to 31, from January 1 to December 31.
void FillDateRangeLists(const Program& p, QComboBox* startMonth, QComboBox* startDay, QComboBox* endMonth,
                        QComboBox* endDay);

// The four folder buttons (the data root, Downloads, the league folder, the program
// folder; captions `verb` & " Quorvant-Data\Baseball Folder" and so on) in two
// columns, then the drive list, the folder tree and the folder label, laid into
// `layout` of `frame`.
struct ExchangeFolderControls {
  QPushButton* dataRoot = nullptr;
  QPushButton* downloads = nullptr;
  QPushButton* league = nullptr;
  QPushButton* program = nullptr;
  FolderTree tree;
  QLabel* label = nullptr;
};
ExchangeFolderControls AddExchangeFolderControls(const Program& p, QWidget* frame, QGridLayout* layout, QWidget* owner,
                                                 const QString& verb, const char* labelName);
// Each button hands its folder to `chosen` when the folder can be reached (one that
// cannot leaves everything as it was).
void ConnectExchangeFolderButtons(QObject* context, const Program& p, const ExchangeFolderControls& c,
                                  const std::function<void(const std::filesystem::path&)>& chosen);

}  // namespace bb
