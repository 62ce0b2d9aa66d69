// Quick questions asked of a side's batting places or fielders several times a
// play: is any of them empty, does any position lie outside the field's. Each is a
// short row of whole numbers; every entry is looked at and the answer read once at
// the end.
#pragma once

#include <cstddef>

namespace bb {

// Whether any of the n numbers from `v` is zero.
inline bool AnyZero(const int* v, std::size_t n) {
  int found = 0;
  for (std::size_t k = 0; k < n; ++k) found |= v[k] == 0 ? 1 : 0;
  return found != 0;
}

// Whether any of the n numbers from `v` is below `low` or above `high`.
inline bool AnyOutside(const int* v, std::size_t n, int low, int high) {
  int found = 0;
  for (std::size_t k = 0; k < n; ++k) found |= v[k] < low || v[k] > high ? 1 : 0;
  return found != 0;
}

}  // namespace bb
