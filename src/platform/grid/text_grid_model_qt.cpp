#include "platform/grid/text_grid_model_qt.h"

#include <algorithm>

#include <QHeaderView>
#include <QTableView>

#include "platform/colour_qt.h"
#include "platform/text_encoding.h"

namespace bb {
namespace {

constexpr int kTwipsPerPixel = 15;

int Pixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

}  // namespace

void TextGridModel::Set(TextGrid grid) {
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

int TextGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.Rows(); }

int TextGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.Columns(); }

QVariant TextGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= grid_.Rows()) return {};
  const int row = index.row(), column = index.column();
  if (role == Qt::DisplayRole) {
    const auto& cells = grid_.cells[static_cast<std::size_t>(row)];
    const auto c = static_cast<std::size_t>(column);
    return c < cells.size() ? QString::fromStdString(Cp1252ToUtf8(cells[c])) : QString();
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
  for (int c = 0; c < grid.Columns(); ++c) {
    if (sized) columns->resizeSection(c, Pixels(grid.columnWidths[static_cast<std::size_t>(c)]));
    view->setColumnHidden(c, grid.ColumnHidden(c));
  }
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
  for (int r = 0; r < grid.Rows(); ++r) {
    const int height = static_cast<std::size_t>(r) < grid.rowHeights.size() ? grid.rowHeights[static_cast<std::size_t>(r)] : 0;
    if (height > 0) rows->resizeSection(r, std::max(1, Pixels(height)));
    view->setRowHidden(r, grid.RowHidden(r));
  }
}

}  // namespace bb
