// The text-grid model with an alignment for each column: a grid whose view's result
// table says where its texts sit (numbers at the right, a code column at the left)
// is shown through it; what the alignments do not cover is drawn as the plain model
// draws it.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/grid/column_alignment.h"
#include "platform/grid/text_grid.h"
#include "platform/grid/text_grid_model_qt.h"

namespace bb {

class AlignedTextGridModel : public TextGridModel {
 public:
  using TextGridModel::TextGridModel;
  // [column]; the grid's columns past its end are Unset.
  void SetAlignments(std::vector<ColumnAlignment> alignments) {
    alignments_ = std::move(alignments);
    if (Grid().Rows() > 0 && Grid().Columns() > 0)
      emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::TextAlignmentRole});
  }
  ColumnAlignment Alignment(int column) const {
    const auto c = static_cast<std::size_t>(column);
    return column >= 0 && c < alignments_.size() ? alignments_[c] : ColumnAlignment::Unset;
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::TextAlignmentRole || !index.isValid()) return TextGridModel::data(index, role);
    const ColumnAlignment a = Alignment(index.column());
    if (a == ColumnAlignment::Unset) return {};
    Qt::Alignment side = Qt::AlignLeft;
    double number = 0;
    if (a == ColumnAlignment::Right ||
        (a == ColumnAlignment::General && PlainNumber(TextGridModel::data(index, Qt::DisplayRole).toString().toStdString(), number)))
      side = Qt::AlignRight;
    else if (a == ColumnAlignment::Centre)
      side = Qt::AlignHCenter;
    return QVariant::fromValue(side | Qt::AlignVCenter);
  }

 private:
  std::vector<ColumnAlignment> alignments_;
};

}  // namespace bb
