// Whether a text stands out on what lies under it: the two colours of a pair (as the
// team record keeps them, 0x00BBGGRR) compared by the contrast of their luminances.
#pragma once

#include <cstdint>

namespace bb {

// The least contrast a fore colour needs on its back colour to be read easily.
inline constexpr double kReadableContrast = 4.5;

// (lighter + 0.05) / (darker + 0.05) of the two colours' relative luminances: 1 for
// equal colours, 21 for black on white. Only the colour's three bytes count.
double ColourContrast(std::int32_t a, std::int32_t b);

// `fore` when it stands out on `back`, else white or black, whichever stands out more.
std::int32_t ReadableForeColour(std::int32_t back, std::int32_t fore);

}  // namespace bb
