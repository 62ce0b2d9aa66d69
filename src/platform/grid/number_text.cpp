/*
 * Turns numbers and outs into the texts that reports and grids show, and innings back into outs,
 * with masks and rounding left to the numbers layer.
 */
#include "platform/grid/number_text.h"

#include "platform/numbers/numbers.h"

namespace bb {

std::string MaskText(double value, const std::string& maskText) { return FormatNumber(value, maskText); }

std::string MaskRightIn(double value, const std::string& maskText, std::size_t width) {
  return RightIn(FormatNumber(value, maskText), width);
}

std::string BareText(long long n) { return std::to_string(n); }

std::string SignedText(long long n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

std::string RightIn(const std::string& s, std::size_t width) {
  // Keeps the end, so a text that is too long loses its leading characters: "12345" in 3 gives
  // "345".
  if (s.size() >= width) return s.substr(s.size() - width);
  return std::string(width - s.size(), ' ') + s;
}

std::string LeftIn(const std::string& s, std::size_t width) {
  if (s.size() >= width) return s.substr(0, width);
  return s + std::string(width - s.size(), ' ');
}

long long LayoutWhole(double value) { return RoundHalfEven(value); }

std::string InningsText(int outs) {
  if (outs < 0) outs = 0;
  return std::to_string(outs / 3) + "." + std::to_string(outs % 3);
}

double InningsValue(int outs) {
  if (outs < 0) outs = 0;
  return outs / 3 + (outs % 3) / 10.0;
}

int OutsOfInnings(double innings) {
  const bool negative = innings < 0;
  // Rounding to whole tenths first absorbs binary error: 6.2 gives 62, then 62 / 10 * 3 + 62 % 10
  // = 20 outs.
  const long long tenths = RoundHalfEven((negative ? -innings : innings) * 10);
  const long long outs = tenths / 10 * 3 + tenths % 10;
  return static_cast<int>(negative ? -outs : outs);
}

}  // namespace bb
