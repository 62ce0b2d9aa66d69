/*
 * Builds a read-only grid view together with its model, and works out a window size from the
 * primary screen's height.
 */
#include "platform/widgets/grid_view_qt.h"

#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>

#include "platform/grid/text_grid_model_qt.h"

namespace bb {

QTableView* NewReportGridView(QWidget* parent, TextGridModel*& model, const char* name, int rowHeight) {
  auto* view = new QTableView(parent);
  view->setObjectName(name);
  model = new TextGridModel(view);
  view->setModel(model);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->verticalHeader()->setDefaultSectionSize(rowHeight);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setFont(QFont("Arial", 8));
  view->setTextElideMode(Qt::ElideNone);
  view->setWordWrap(false);
  return view;
}

QSize ScreenShareSize(QSize design, double heightShare) {
  QScreen* screen = QGuiApplication::primaryScreen();
  // A design height of zero would divide by zero below.
  if (screen == nullptr || design.height() <= 0) return design;
  const QRect area = screen->availableGeometry();
  const int h = static_cast<int>(area.height() * heightShare);
  // Multiplying first keeps the proportion in whole numbers: a 400x300 design at share 0.5 of a
  // 1000 high area gives h = 500 and w = 200000 / 300 = 666.
  const int w = h * design.width() / design.height();
  if (h <= area.height() && w <= area.width()) return QSize(w, h);
  return design;
}

}  // namespace bb
