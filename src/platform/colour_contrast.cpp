/*
 * Measures how far two colours differ in brightness and replaces a text colour that falls short.
 */
#include "platform/colour_contrast.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace bb {
namespace {

double Channel(int value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

constexpr std::int32_t kBlack = 0;
constexpr std::int32_t kWhite = 0xFFFFFF;

}  // namespace

double RelativeLuminance(std::int32_t bgr) {
  // The weights add up to 1, so white gives 1.
  return 0.2126 * Channel(RedOf(bgr)) + 0.7152 * Channel(GreenOf(bgr)) + 0.0722 * Channel(BlueOf(bgr));
}

double ContrastRatio(std::int32_t a, std::int32_t b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::int32_t ReadableTextColour(std::int32_t fore, std::int32_t back) {
  if (ContrastRatio(fore, back) >= kReadableContrast) return fore;
  // On a grey of 119 per channel, black reaches about 4.69 and white 4.48, so black is taken; a
  // tie also goes to black.
  return ContrastRatio(kBlack, back) >= ContrastRatio(kWhite, back) ? kBlack : kWhite;
}

}  // namespace bb
