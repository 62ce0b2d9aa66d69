// Numbers as the reports and grids write them, in one place: format masks of digit
// placeholders, the number-to-text conversion with its leading blank, right-aligned
// fixed-width columns, the whole numbers that layouts round to and innings pitched.
//
// Masks: "0" always prints a digit, "#" only a significant one, "," groups thousands,
// "." is the point; a value of 0 under a mask of "#" placeholders only prints as an
// empty text, and a negative value takes a "-" in front ("-.350"). A mask rounds
// half away from zero at its last digit (FormatNumber, platform/numbers/numbers.h); a layout
// value or a statistic taken to a whole number rounds half to even (RoundHalfEven).
#pragma once

#include <cstddef>
#include <string>

namespace bb {

// The masks the reports and grids use.
namespace mask {
inline constexpr const char* Average = "#.000";         // .350, 1.000
inline constexpr const char* AverageWithZero = "#0.000"; // 0.350
inline constexpr const char* ZeroAverage = "0.000";      // 0.350
inline constexpr const char* Rate = "##0.00";            // ERA 3.45, 0.00
inline constexpr const char* ShortRate = "#0.00";        // 3.45
inline constexpr const char* TwoDecimals = "0.00";       // 0.45
inline constexpr const char* Tenths = "##0.0";           // 12.5, 0.0
inline constexpr const char* ShortTenths = "#0.0";       // 4.5
inline constexpr const char* ThreeAfter = ".##0";        // .350 (always three decimals)
inline constexpr const char* Money = "#######0.00";      // 12.50
inline constexpr const char* Grouped = "###,###,###,###,###";  // 1,234,567; 0 prints empty
inline constexpr const char* Votes = "##,###,##0";       // 1,234; 0
inline constexpr const char* Whole = "#";                // 7; 0 prints empty
}  // namespace mask

// The value by a mask (any pattern FormatNumber reads).
std::string MaskText(double value, const std::string& maskText);
// The value by a mask, right-aligned in `width` characters (the last `width` kept).
std::string MaskRightIn(double value, const std::string& maskText, std::size_t width);

// A whole number with a blank in front when it is not negative: " 7", "-3" (the
// number-to-text conversion of messages, captions and report lines).
std::string SignedText(long long n);
// A whole number without the blank: "7", "-3" (as placed in grid cells).
std::string BareText(long long n);
// Blanks in front, then only the last `width` characters are kept.
std::string RightIn(const std::string& s, std::size_t width);
// Blanks after, then only the first `width` characters are kept.
std::string LeftIn(const std::string& s, std::size_t width);

// A layout value in twips (or any measure) taken to a whole number: halves go to
// the even neighbour (5.5 -> 6, 6.5 -> 6).
long long LayoutWhole(double value);

// Outs as whole innings, a point and the outs of the unfinished one: "0.2", "7.1";
// negative outs count as none.
std::string InningsText(int outs);
// The same as a number, whole innings + outs / 10: 20 outs give 6.2.
double InningsValue(int outs);
// Outs from innings written as f + r / 10 (6.2 -> 20); the tenths digit is taken as
// the outs, so 6.3 and 6.9 read as 6 innings and 3 or 9 outs, as such a value was meant.
int OutsOfInnings(double innings);

}  // namespace bb
