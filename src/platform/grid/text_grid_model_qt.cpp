#include "platform/grid/text_grid_model_qt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QFontMetrics>

#include <QHeaderView>
#include <QTableView>

#include "platform/desktop/colour_qt.h"
#include "platform/text/text_encoding.h"

namespace bb {
namespace {

constexpr int kTwipsPerPixel = 15;

int Pixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// A cell's text has this much room less than its column, for the margins the view
// keeps at either side.
constexpr int kCellMargins = 10;
// The longest texts of a column by their count of characters, of which the widest
// drawn is taken: measuring every cell of a long grid at every redraw would cost more
// than it tells.
constexpr std::size_t kMeasuredPerColumn = 3;

// A cell's text as drawn: its leading blanks take room, its trailing ones do not.
// The characters of a cell's text up to its last that is not a blank.
std::size_t ShownLength(const std::string& text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string::npos ? 0 : last + 1;
}

QString RightTrimmed(const std::string& text) {
  QString shown = QString::fromStdString(Cp1252ToUtf8(text));
  while (!shown.isEmpty() && shown.back().isSpace()) shown.chop(1);
  return shown;
}

// The columns' widths (pixels) from the grid's own, each column given the room its
// widest text needs where that can be had: first from the columns wider than their
// own texts and from a column of free text that the view's edge cuts anyway (the
// grid's width kept), then from the view's room to the right of the last column. A column of width 0 stays unseen; headings that run on over their
// neighbours and rule lines are left out of the measure.
std::vector<int> FittedWidths(const QTableView* view, const TextGrid& grid, std::vector<int> widths) {
  const int columns = grid.Columns();
  const QFontMetrics metrics(view->font());
  std::vector<int> need(static_cast<std::size_t>(columns), 0);
  for (int c = 0; c < columns; ++c) {
    const auto at = static_cast<std::size_t>(c);
    if (widths[at] <= 0 || grid.ColumnHidden(c)) continue;
    std::vector<const std::string*> longest;
    for (int r = 0; r < grid.Rows(); ++r) {
      if (grid.RowHidden(r) || (r < grid.fixedRows && view->columnSpan(r, c) > 1)) continue;
      const std::string& text = grid.Cell(r, c);
      // A rule line (one character over and over, as between days) is meant to be cut
      // at the column's edge.
      if (text.empty() || text.find_first_not_of(text.front()) == std::string::npos) continue;
      longest.push_back(&text);
      // By the length shown: names kept padded to their field's size all look alike.
      std::sort(longest.begin(), longest.end(),
                [](const std::string* a, const std::string* b) { return ShownLength(*a) > ShownLength(*b); });
      if (longest.size() > kMeasuredPerColumn) longest.pop_back();
    }
    for (const std::string* text : longest)
      need[at] = std::max(need[at], metrics.horizontalAdvance(RightTrimmed(*text)) + kCellMargins);
  }
  // What each column lacks, and what it could spare of the width the view shows (a
  // grid whose last column reaches past the view's edge spares only what is seen of
  // it, and a column cut by that edge asks for nothing).
  const int viewWidth = view->viewport()->width();
  const bool fixedSideways = view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
  std::vector<int> lack(widths.size(), 0), spare(widths.size(), 0);
  int deficit = 0, slack = 0, total = 0;
  for (std::size_t c = 0; c < widths.size(); ++c) {
    if (widths[c] <= 0 || grid.ColumnHidden(static_cast<int>(c))) continue;
    const int seen = std::clamp(viewWidth - total, 0, widths[c]);
    total += widths[c];
    if (need[c] == 0) continue;
    // The column the view's edge cuts, with a text longer than the column itself or in
    // a view that cannot scroll sideways (free text such as a game's note), loses that
    // text's end whatever it is given: the values before it come first, and it keeps at
    // least half of what it shows.
    const bool cutAnyway = seen > 0 && total >= viewWidth && need[c] > seen && (need[c] > widths[c] || fixedSideways);
    if (cutAnyway) spare[c] = seen / 2;
    else if (seen == widths[c] && need[c] > widths[c]) lack[c] = need[c] - widths[c];
    else if (need[c] < seen) spare[c] = seen - need[c];
    deficit += lack[c];
    slack += spare[c];
  }
  if (deficit == 0) return widths;
  const int room = std::max(0, viewWidth - total);
  const int taken = std::min(deficit, slack), grown = std::min(deficit - taken, room);
  const double share = static_cast<double>(taken + grown) / deficit;
  int given = 0;
  for (std::size_t c = 0; c < widths.size(); ++c) {
    const int more = static_cast<int>(std::floor(lack[c] * share));
    widths[c] += more;
    given += more;
  }
  // What the short columns took comes from the others, each by its share of the slack.
  int owed = std::max(0, given - grown);
  for (std::size_t c = 0; c < widths.size() && owed > 0 && slack > 0; ++c) {
    if (spare[c] == 0) continue;
    const int less = std::min(owed, static_cast<int>(std::ceil(static_cast<double>(spare[c]) * taken / slack)));
    widths[c] -= less;
    owed -= less;
  }
  return widths;
}

}  // namespace

void TextGridModel::SetHeadingRow(bool on) {
  beginResetModel();
  headingRow_ = on;
  endResetModel();
}

void TextGridModel::Reset(TextGrid grid) {
  beginResetModel();
  grid_ = std::move(grid);
  endResetModel();
}

QVariant TextGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (!headingRow_ || orientation != Qt::Horizontal || role != Qt::DisplayRole || grid_.Rows() == 0)
    return QAbstractTableModel::headerData(section, orientation, role);
  const auto& headings = grid_.cells[0];
  const auto c = static_cast<std::size_t>(section);
  return c < headings.size() ? QString::fromStdString(Cp1252ToUtf8(headings[c])) : QString();
}

void TextGridModel::Set(TextGrid grid) {
  if (headingRow_) {
    Reset(std::move(grid));
    return;
  }
  // A grid of the same columns is taken over in place (rows added or taken away at
  // the end, the rest told as changed), so a redraw keeps the view's scroll and pick.
  const int oldRows = grid_.Rows(), rows = grid.Rows(), columns = grid.Columns();
  if (columns != grid_.Columns()) {
    beginResetModel();
    grid_ = std::move(grid);
    endResetModel();
    return;
  }
  if (rows > oldRows) {
    beginInsertRows({}, oldRows, rows - 1);
    grid_ = std::move(grid);
    endInsertRows();
  } else if (rows < oldRows) {
    beginRemoveRows({}, rows, oldRows - 1);
    grid_ = std::move(grid);
    endRemoveRows();
  } else {
    grid_ = std::move(grid);
  }
  const int kept = std::min(rows, oldRows);
  if (kept > 0 && columns > 0) emit dataChanged(index(0, 0), index(kept - 1, columns - 1));
}

void TextGridModel::SetDefaultColours(std::int32_t fore, std::int32_t back) {
  fore_ = fore;
  back_ = back;
  if (grid_.Rows() > 0 && grid_.Columns() > 0)
    emit dataChanged(index(0, 0), index(grid_.Rows() - 1, grid_.Columns() - 1));
}

int TextGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.Rows() - Offset(); }

int TextGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.Columns(); }

QVariant TextGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() + Offset() >= grid_.Rows()) return {};
  const int row = index.row() + Offset(), column = index.column();
  if (role == Qt::DisplayRole) {
    const auto& cells = grid_.cells[static_cast<std::size_t>(row)];
    const auto c = static_cast<std::size_t>(column);
    return c < cells.size() ? QString::fromStdString(Cp1252ToUtf8(cells[c])) : QString();
  }
  if (role == Qt::TextAlignmentRole) {
    if (row < grid_.fixedRows || !grid_.ColumnRightAligned(column)) return {};
    return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
  }
  if (role != Qt::BackgroundRole && role != Qt::ForegroundRole) return {};
  const bool back = role == Qt::BackgroundRole;
  const CellColours own = grid_.Colours(row, column);
  if ((back ? own.back : own.fore) >= 0) return ToQColor(back ? own.back : own.fore);
  if (row < grid_.fixedRows)
    return ToQColor(static_cast<std::int32_t>(back ? grid_.fixedBackColor : grid_.fixedForeColor));
  const std::int32_t fallback = back ? back_ : fore_;
  if (fallback >= 0) return ToQColor(fallback);
  return {};
}

void ShowTextGridLayout(QTableView* view, const TextGrid& grid) {
  QHeaderView* columns = view->horizontalHeader();
  QHeaderView* rows = view->verticalHeader();
  columns->setMinimumSectionSize(0);
  // A grid without any width leaves its columns to the view; in a grid with widths a
  // column of width 0 is not seen.
  bool sized = false;
  for (int w : grid.columnWidths) sized = sized || w > 0;
  // A heading runs on over the empty cells to its right, as a grid draws a fixed
  // row's text, rather than being cut at its own cell's edge.
  view->clearSpans();
  for (int r = 0; r < std::min(grid.fixedRows, grid.Rows()); ++r) {
    for (int c = 0; c < grid.Columns();) {
      int end = c + 1;
      if (!grid.Cell(r, c).empty())
        while (end < grid.Columns() && (grid.Cell(r, end).empty() || grid.ColumnHidden(end))) ++end;
      while (end - 1 > c && grid.ColumnHidden(end - 1)) --end;
      if (end - c > 1) view->setSpan(r, c, 1, end - c);
      c = end;
    }
  }
  std::vector<int> widths;
  for (int c = 0; c < grid.Columns(); ++c)
    widths.push_back(static_cast<std::size_t>(c) < grid.columnWidths.size() ? Pixels(grid.columnWidths[static_cast<std::size_t>(c)]) : 0);
  if (sized) widths = FittedWidths(view, grid, std::move(widths));
  for (int c = 0; c < grid.Columns(); ++c) {
    if (sized) columns->resizeSection(c, widths[static_cast<std::size_t>(c)]);
    view->setColumnHidden(c, grid.ColumnHidden(c));
  }
  for (int r = 0; r < grid.Rows(); ++r) {
    const int height = static_cast<std::size_t>(r) < grid.rowHeights.size() ? grid.rowHeights[static_cast<std::size_t>(r)] : 0;
    if (height > 0) rows->resizeSection(r, std::max(1, Pixels(height)));
    view->setRowHidden(r, grid.RowHidden(r));
  }
}

}  // namespace bb
