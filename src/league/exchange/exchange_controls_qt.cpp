#include "league/exchange/exchange_controls_qt.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTreeView>

#include "platform/grid/text_grid_model_qt.h"

namespace bb {

QPushButton* ExchangeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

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
  model->Set(grid);
  ShowTextGridLayout(view, grid);
}

bool OpenFolderTreeAt(QTreeView* tree, QFileSystemModel* folders, const std::filesystem::path& folder) {
  const QModelIndex index = folders->index(QString::fromStdString(folder.string()));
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

}  // namespace bb
