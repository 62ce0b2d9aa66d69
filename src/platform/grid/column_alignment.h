// How a column's texts sit in their cells, as a view's result table gives it beside
// its headings and widths. Unset: as the view draws them (at the left). General: a
// text that reads as a plain number at the right, any other at the left, as a grid
// control lays out a column it was given no alignment for.
#pragma once

#include <cstdint>

namespace bb {

enum class ColumnAlignment : std::uint8_t { Unset = 0, General, Left, Right, Centre };

}  // namespace bb
