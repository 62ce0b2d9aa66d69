/*
 * Builds and drives the controls that several exchange windows have in common. The Add and
 * Exchange functions create widgets under a parent given by the caller, which then owns them, and
 * give many of them object names so that they can be found later. The other functions work on
 * widgets that already exist: they fill lists, move a folder tree or connect buttons. No state is
 * kept here between calls.
 */
#include "league/exchange/exchange_controls_qt.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

#include "platform/grid/text_grid_model_qt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "store/league/data_folders.h"
#include "store/settings/text_tables.h"

namespace bb {

QPushButton* ExchangeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

// Returns the view and hands its model back through the reference. The model is a child of the
// view, so it must not be used after the view is gone.
QTableView* ExchangeGrid(QWidget* parent, TextGridModel*& model) {
  auto* view = new QTableView(parent);
  model = new TextGridModel(view);
  view->setModel(model);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->setSelectionMode(QAbstractItemView::NoSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return view;
}

void ShowExchangeGrid(QTableView* view, TextGridModel* model, const TextGrid& grid) {
  // The model gets the new cells first, because the layout step then works on a view that already
  // holds them.
  model->Set(grid);
  ShowTextGridLayout(view, grid);
}

bool OpenFolderTreeAt(QTreeView* tree, QFileSystemModel* folders, const std::filesystem::path& folder) {
  const QModelIndex index = folders->index(QString::fromStdString(folder.string()));
  // The model gives an invalid index for a path it cannot find. Returning here leaves the tree's
  // current entry and scroll position as they were.
  if (!index.isValid()) return false;
  tree->setCurrentIndex(index);
  tree->expand(index);
  tree->scrollTo(index);
  return true;
}

std::filesystem::path FolderTreePath(QTreeView* tree, QFileSystemModel* folders) {
  const QModelIndex index = tree->currentIndex();
  if (!index.isValid()) return {};
  return folders->filePath(index).toStdString();
}

ExchangeTeamList AddExchangeTeamList(QWidget* frame) {
  ExchangeTeamList t;
  auto* layout = new QVBoxLayout(frame);
  t.list = new QListWidget(frame);
  t.list->setObjectName("TeamList");
  // In this mode a click turns one entry on or off without clearing the others, so no modifier key
  // is needed.
  t.list->setSelectionMode(QAbstractItemView::MultiSelection);
  layout->addWidget(t.list, 1);
  auto* buttons = new QHBoxLayout;
  t.selectAll = ExchangeButton(frame, "SelectAllCommand", "Select All");
  t.deselectAll = ExchangeButton(frame, "DeSelectAllTeamsCommand", "Deselect All");
  buttons->addWidget(t.selectAll);
  buttons->addWidget(t.deselectAll);
  layout->addLayout(buttons);
  return t;
}

// Appends to the four lists, so they should be empty when passed in; a second call would add every
// month and day again.
void FillDateRangeLists(const Program& p, QComboBox* startMonth, QComboBox* startDay, QComboBox* endMonth,
                        QComboBox* endDay) {
  static const char* kShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int m = 1; m <= 12; ++m) {
    const std::string name = TableText(p.settings->tables.MonthNames, m);
    // The table counts months from 1 and kShort from 0. For m = 9 a name "September" is cut to
    // "Sep", and an empty one is replaced by kShort[8], also "Sep".
    const QString text = QString::fromStdString(name.empty() ? kShort[m - 1] : name.substr(0, 3));
    startMonth->addItem(text);
    endMonth->addItem(text);
  }
  // Every month offers 31 days; the day lists do not follow the chosen month.
  for (int d = 1; d <= 31; ++d) {
    startDay->addItem(QString::number(d));
    endDay->addItem(QString::number(d));
  }
  // Indexes count from 0, so 11 is December and 30 is the 31st. The start lists need no such step:
  // a combo box filled from empty stands on its first entry, January 1.
  endMonth->setCurrentIndex(11);
  endDay->setCurrentIndex(30);
}

ExchangeFolderControls AddExchangeFolderControls(const Program& p, QWidget* frame, QGridLayout* layout, QWidget* owner,
                                                 const QString& verb, const char* labelName) {
  // The space belongs to the verb, so an empty verb gives "League Folder" without a leading blank,
  // while "Look In" gives "Look In League Folder".
  const QString v = verb.isEmpty() ? QString() : verb + " ";
  ExchangeFolderControls c;
  c.dataRoot = ExchangeButton(frame, "LookInQuorvantDataCommand", v + "Quorvant-Data\\Baseball Folder");
  c.downloads = ExchangeButton(frame, "LookInDownloadsFolderCommand", v + "Downloads Folder");
  c.league = ExchangeButton(frame, "LookInLeagueFolderFolderCommand", v + "League Folder");
  c.program = ExchangeButton(frame, "LookInGameCommand", v + "Game Folder");
  // Rows are counted before anything is added, so the controls go below what the layout already
  // holds. They take five rows, row to row + 4.
  const int row = layout->rowCount();
  layout->addWidget(c.dataRoot, row, 0);
  layout->addWidget(c.downloads, row, 1);
  layout->addWidget(c.league, row + 1, 0);
  layout->addWidget(c.program, row + 1, 1);
  c.tree = MakeFolderTree(p, frame, owner);
  c.tree.tree->setMinimumHeight(110);
  layout->addWidget(c.tree.drives, row + 2, 0, 1, 2);
  layout->addWidget(c.tree.tree, row + 3, 0, 1, 2);
  c.label = new FolderLabel(frame);
  c.label->setObjectName(labelName);
  layout->addWidget(c.label, row + 4, 0, 1, 2);
  return c;
}

// The connections end when `context` is destroyed. `p` is captured by reference and must live as
// long as they do, while `chosen` is copied and may be a temporary.
void ConnectExchangeFolderButtons(QObject* context, const Program& p, const ExchangeFolderControls& c,
                                  const std::function<void(const std::filesystem::path&)>& chosen) {
  auto to = [&p, chosen](ExchangeFolder which) {
    return [&p, chosen, which] {
      // The path is worked out at each click, not when connecting, so a league folder changed in
      // the meantime is followed.
      const std::filesystem::path folder = ExchangeFolderPath(p, which);
      std::error_code ec;
      // With an error code given, is_directory answers false for an unreachable path instead of
      // throwing out of the click handler.
      if (!folder.empty() && std::filesystem::is_directory(folder, ec)) chosen(folder);
    };
  };
  QObject::connect(c.dataRoot, &QPushButton::clicked, context, to(ExchangeFolder::DataRoot));
  QObject::connect(c.downloads, &QPushButton::clicked, context, to(ExchangeFolder::Downloads));
  QObject::connect(c.league, &QPushButton::clicked, context, to(ExchangeFolder::League));
  QObject::connect(c.program, &QPushButton::clicked, context, to(ExchangeFolder::Program));
}

}  // namespace bb
