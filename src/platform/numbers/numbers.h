// Number conventions shared by every area: rounding, the up-to-5 rule, colours,
// the game calendar (no leap years), saturating counters and number texts by
// format pattern.
#pragma once

#include <cstdint>
#include <string>

namespace bb {

// A whole real that may lie outside the integer range (a damaged file's value):
// it saturates at the ends of the range, and a NaN counts as 0.
long long SaturatedWhole(double whole);

// Whole number from a real: nearest, halves to the even one (2.5 -> 2, 3.5 -> 4).
// Both conversions saturate at the ends of the integer range; a NaN gives 0.
// In line: a game rounds tens of thousands of times, and the call cost as much as
// the rounding.
inline long long RoundHalfEven(double x) {
  // Below 2^52 in size, adding 2^52 leaves no fraction bits: the sum is rounded to a
  // whole number by the rounding mode (to nearest, ties to even, which the program
  // never changes), exactly as nearbyint rounds, and taking 2^52 away again is exact.
  constexpr double kNoFraction = 4503599627370496.0;  // 2^52
  const double size = __builtin_fabs(x);
  if (size < kNoFraction) {
    const double whole = (size + kNoFraction) - kNoFraction;
    return static_cast<long long>(x < 0 ? -whole : whole);
  }
  // Already whole, infinite or NaN.
  return SaturatedWhole(x);
}
// Int(): the largest whole number not above x. In line like the rounding.
inline long long IntFloor(double x) {
  // Inside the integer range the conversion cuts toward zero, which is the floor
  // unless a negative fraction was cut off; the range's ends, infinities and NaN
  // take the saturating path.
  constexpr double kTop = 9223372036854775807.0;  // 2^63
  if (x > -kTop && x < kTop) {
    const long long cut = static_cast<long long>(x);
    return static_cast<double>(cut) > x ? cut - 1 : cut;
  }
  return SaturatedWhole(x);
}
// Rounded up to a multiple of 5 as the league does it: 5 * floor(x / 5 + 0.99).
long long RoundUpTo5(double x);

// Colours are red + 256 * green + 65536 * blue.
constexpr std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr int RedOf(std::int32_t c) { return c & 0xFF; }
constexpr int GreenOf(std::int32_t c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(std::int32_t c) { return (c >> 16) & 0xFF; }

// The game calendar: months 1..12 with February always 28 days.
int DaysInMonth(int month);
// Sort key of a date: month * 100 + day.
constexpr int DateKey(int month, int day) { return month * 100 + day; }
// One day back (1 March -> 28 February, 1 January -> 31 December).
void StepBackOneDay(int& month, int& day);
// One day forward (28 February -> 1 March, 31 December -> 1 January).
void StepForwardOneDay(int& month, int& day);
// Day of the year 1..365 on the no-leap calendar.
int DayOfYear(int month, int day);

inline std::uint8_t ClampToByte(long long v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }
inline std::int16_t ClampToInt16(long long v) {
  return static_cast<std::int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}

// Saturating stores for counters kept in a byte or a 16-bit field: they stop at
// the field's limits instead of wrapping. In line: posting a game makes thousands.
inline void AddSaturating(std::uint8_t& field, long long delta) { field = ClampToByte(field + delta); }
inline void AddSaturating(std::int16_t& field, long long delta) { field = ClampToInt16(field + delta); }
void AddSaturating(std::int32_t& field, long long delta);
// A count changed by `delta`: saturating like AddSaturating, and a count taken
// back stops at 0 instead of going below it.
void AddToCount(std::uint8_t& field, long long delta);
void AddToCount(std::int16_t& field, long long delta);
void AddToCount(std::int32_t& field, long long delta);

// A number as text by a format pattern of '#', '0', ',' and '.', with an optional
// literal prefix or suffix: "#.###" (.350), "0.000", "##0.0", "#,##0", "0.00".
// Rounds half away from zero at the pattern's last digit, locale-free.
// '#' prints no leading zero and drops trailing zeros after the point, '0' always
// prints its digit: "#.000" gives ".350", "0.000" gives "0.350", "#.###" gives ".35"
// and "1." for 1.
std::string FormatNumber(double value, const std::string& pattern);
// The text right-aligned in a field of `width` (never cut).
std::string PadLeft(const std::string& s, std::size_t width);
std::string PadRight(const std::string& s, std::size_t width);

}  // namespace bb
