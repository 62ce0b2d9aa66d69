/*
 * Builds the read-only table a report grid is shown in, with Qt's own headers hidden. The view
 * becomes a child of the parent, which deletes it; the model is not owned by it and stays the
 * caller's to keep.
 */
#include "reports/game_log/log_grid_view_qt.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QTableView>

#include "platform/grid/text_grid_model_qt.h"

namespace bb {

QTableView* ReportGridView(QWidget* parent, TextGridModel* model, const char* objectName) {
  auto* view = new QTableView(parent);
  view->setObjectName(objectName);
  view->setModel(model);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->verticalHeader()->setDefaultSectionSize(18);
  view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  view->setTextElideMode(Qt::ElideNone);
  return view;
}

}  // namespace bb
