// Whether a text can be read on what lies under it: the contrast of two colours as
// the records keep them (&HBBGGRR), by their relative luminance, and the one rule
// every window follows when a text's own colour does not read on its background.
#pragma once

#include <cstdint>

namespace bb {

// The least contrast a text needs against its background (1:1 .. 21:1).
inline constexpr double kReadableContrast = 4.5;

// 0 (black) .. 1 (white), each channel taken out of its sRGB curve.
double RelativeLuminance(std::int32_t bgr);
// (lighter + 0.05) / (darker + 0.05).
double ContrastRatio(std::int32_t a, std::int32_t b);
// `fore` where it reads on `back`; otherwise black or white, whichever reads better
// there (one of the two always reaches the least contrast).
std::int32_t ReadableTextColour(std::int32_t fore, std::int32_t back);

}  // namespace bb
