/*
 * Compares two colours by the light they give and falls back to white or black when a pair is too
 * close.
 */
#include "platform/desktop/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace bb {
namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kBlack = 0;

// The share of light one byte of a colour gives, its gamma undone.
double Linear(int byte) {
  const double c = byte / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(std::int32_t colour) {
  // Made unsigned and cut to three bytes, so a set top byte or a negative value does not alter the
  // result.
  const auto c = static_cast<std::uint32_t>(colour) & 0xFFFFFFu;
  const int red = static_cast<int>(c & 0xFF), green = static_cast<int>(c >> 8 & 0xFF), blue = static_cast<int>(c >> 16 & 0xFF);
  return 0.2126 * Linear(red) + 0.7152 * Linear(green) + 0.0722 * Linear(blue);
}

}  // namespace

double ColourContrast(std::int32_t a, std::int32_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The 0.05 keeps the divisor above zero for black.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::int32_t ReadableForeColour(std::int32_t back, std::int32_t fore) {
  if (ColourContrast(back, fore) >= kReadableContrast) return fore;
  // A tie goes to white.
  return ColourContrast(back, kWhite) >= ColourContrast(back, kBlack) ? kWhite : kBlack;
}

}  // namespace bb
