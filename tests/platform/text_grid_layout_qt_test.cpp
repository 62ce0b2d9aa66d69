// The columns a grid's view shows: a value wider than its column's share is given the
// room it needs, taken from the columns wider than their own values, so the grid keeps
// its width; a heading runs on over the empty cells beside it.
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/grid/text_grid.h"
#include "platform/grid/text_grid_model_qt.h"

namespace bb {
namespace {

constexpr int kTwips = 15;

struct Shown {
  std::vector<int> widths;
  std::vector<std::string> cut;  // texts wider than their cell
  int total = 0;
};

Shown Lay(QTableView& view, TextGridModel& model, const TextGrid& grid) {
  model.Set(grid);
  ShowTextGridLayout(&view, grid);
  Shown out;
  const QFontMetrics metrics(view.font());
  for (int c = 0; c < grid.Columns(); ++c) {
    out.widths.push_back(view.columnWidth(c));
    if (!view.isColumnHidden(c)) out.total += view.columnWidth(c);
    for (int r = 0; r < grid.Rows(); ++r) {
      const QString text = QString::fromStdString(grid.Cell(r, c)).trimmed();
      if (text.isEmpty() || view.isColumnHidden(c) || view.columnWidth(c) == 0) continue;
      if (metrics.horizontalAdvance(text) + 6 > view.visualRect(model.index(r, c)).width()) out.cut.push_back(grid.Cell(r, c));
    }
  }
  return out;
}

TEST(TextGridLayout, AValueWiderThanItsColumnTakesRoomFromTheOthers) {
  QTableView view;
  view.resize(400, 200);
  TextGridModel model;
  view.setModel(&model);
  view.show();
  QApplication::processEvents();
  TextGrid grid;
  grid.Reset(4, 4);
  grid.columnWidths = {120 * kTwips, 22 * kTwips, 0, 120 * kTwips};
  grid.fixedRows = 1;
  grid.Cell(0, 0) = "Batters";
  grid.Cell(0, 1) = "OPS";
  grid.Cell(0, 3) = "Note";
  grid.Cell(1, 0) = "Glasscock, Jack";
  grid.Cell(1, 1) = "1.008";
  grid.Cell(1, 2) = "hidden";
  grid.Cell(2, 0) = "Kelly, John";
  grid.Cell(2, 1) = ".663";
  grid.Cell(2, 3) = "W: Sweeney, B 3-0";
  // A rule line between days is cut at every column's edge, and asks for no room.
  for (int c = 0; c < 4; ++c) grid.Cell(3, c) = std::string(99, '-');
  const Shown shown = Lay(view, model, grid);
  std::vector<std::string> cut;
  for (const std::string& text : shown.cut)
    if (text != std::string(99, '-')) cut.push_back(text);
  EXPECT_EQ(cut, std::vector<std::string>{});
  // The grid takes no more than the view's room; the unseen column stays unseen.
  EXPECT_GE(shown.total, 262);
  EXPECT_LE(shown.total, view.viewport()->width());
  EXPECT_EQ(shown.widths[2], 0);
  EXPECT_GT(shown.widths[1], 22);

  // Without room in the other columns the view's own room to the right is used, and
  // past that the value stays cut rather than the grid overflowing the view.
  grid.columnWidths = {60 * kTwips, 22 * kTwips, 0, 300 * kTwips};
  grid.Cell(2, 3) = std::string(60, 'M');
  for (int c = 0; c < 4; ++c) grid.Cell(3, c).clear();
  const Shown tight = Lay(view, model, grid);
  EXPECT_LE(tight.total, view.viewport()->width());
  EXPECT_GE(tight.widths[1], 22);

  // In a view that does not scroll sideways, a free text that the view's edge cuts
  // anyway gives up room to the values before it, which the other columns could not
  // spare, and keeps half of what it showed.
  view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QApplication::processEvents();
  grid.columnWidths = {90 * kTwips, 40 * kTwips, 0, 600 * kTwips};
  grid.Cell(1, 0) = "Glasscock";
  grid.Cell(1, 1) = "W: Sweeney, B 3-0";
  grid.Cell(2, 0) = "Kelly";
  grid.Cell(2, 1) = "L: McCormick 1-1";
  grid.Cell(2, 3) = "Glasscock 3-4 HR(1) 2B " + std::string(40, 'M');
  const Shown edge = Lay(view, model, grid);
  cut.clear();
  for (const std::string& text : edge.cut)
    if (text != grid.Cell(2, 3)) cut.push_back(text);
  EXPECT_EQ(cut, std::vector<std::string>{});
  const int noteShown = view.viewport()->width() - edge.widths[0] - edge.widths[1];
  EXPECT_GE(noteShown, (view.viewport()->width() - 130) / 2);
  EXPECT_LE(edge.total, 730);
}

}  // namespace
}  // namespace bb
