// The one table model every window shows a text grid through: the engine's cells
// (8-bit text shown as Unicode), the fixed rows' colours, each cell's own colours
// and the grid's default colours. A view shows thousands of rows this way without
// a widget or an item per cell. ShowTextGridLayout puts the grid's widths, heights
// and hidden rows and columns onto the view.
#pragma once

#include <QAbstractTableModel>

#include <cstdint>

#include "platform/grid/text_grid.h"

class QTableView;

namespace bb {

class TextGridModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  // Shows `grid` (the model keeps its own copy).
  void Set(TextGrid grid);
  const TextGrid& Grid() const { return grid_; }
  // The colours of cells below the fixed rows that have none of their own, red +
  // 256 green + 65536 blue; -1 leaves the view's own.
  void SetDefaultColours(std::int32_t fore, std::int32_t back);
  std::int32_t DefaultFore() const { return fore_; }
  std::int32_t DefaultBack() const { return back_; }

  // Row 0 of the grid as the view's column headings and the rows below it as the
  // view's rows (a grid whose headings the view's header shows).
  void SetHeadingRow(bool on);
  // Shows `grid` with one reset of the model: a list filled anew as a whole.
  void Reset(TextGrid grid);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  int Offset() const { return headingRow_ && grid_.Rows() > 0 ? 1 : 0; }

  TextGrid grid_;
  bool headingRow_ = false;
  std::int32_t fore_ = -1;
  std::int32_t back_ = -1;
};

// Column widths (twips, as the grid holds them), row heights (0 keeps the view's)
// and hidden rows and columns of the model's grid, put onto `view`.
void ShowTextGridLayout(QTableView* view, const TextGrid& grid);

}  // namespace bb
