// A real cut toward zero to an int, as a cast cuts it, but held to int's range at its
// ends (a NaN gives 0): for a number read from a text of any length, which a cast
// outside the range would leave undefined.
#pragma once

namespace bb {

inline int CutToInt(double x) {
  if (!(x == x)) return 0;
  if (x >= 2147483647.0) return 2147483647;
  if (x <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(x);
}

}  // namespace bb
