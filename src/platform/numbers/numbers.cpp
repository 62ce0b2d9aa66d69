/*
 * Clamps and rounds numbers, steps through a calendar and turns numbers into text. Sums that would
 * leave their field's range are held at its ends, and counters are also kept from being taken
 * below zero. The calendar is a fixed 365-day year: February has 28 days and no year is kept, so
 * the steps wrap between December and January. The functions share nothing but the constant month
 * table.
 */
#include "platform/numbers/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bb {

long long SaturatedWhole(double whole) {
  constexpr double kTop = 9223372036854775807.0;  // 2^63, the first real past the range
  if (std::isnan(whole)) return 0;
  if (whole >= kTop) return std::numeric_limits<long long>::max();
  // -2^63 itself fits a long long, so only values below it are clamped.
  if (whole < -kTop) return std::numeric_limits<long long>::min();
  return static_cast<long long>(whole);
}

// Adding 0.99 before the floor keeps 10 at 10 (2.99 gives 2) and takes 11 to 15 (3.19 gives 3).
long long RoundUpTo5(double x) { return 5 * IntFloor(x / 5.0 + 0.99); }

namespace {
constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}

int DaysInMonth(int month) { return month >= 1 && month <= 12 ? kMonthDays[month - 1] : 31; }

void StepBackOneDay(int& month, int& day) {
  --day;
  if (day < 1) {
    --month;
    if (month < 1) month = 12;
    // Looks up the month already stepped back to: 1 March becomes 28 February, 1 January becomes
    // 31 December.
    day = DaysInMonth(month);
  }
}

void StepForwardOneDay(int& month, int& day) {
  ++day;
  if (day > DaysInMonth(month)) {
    day = 1;
    ++month;
    if (month > 12) month = 1;
  }
}

int DayOfYear(int month, int day) {
  int n = day;
  // For 1 March this adds 31 and 28 to the day, giving 60.
  for (int m = 1; m < month && m <= 12; ++m) n += kMonthDays[m - 1];
  return n;
}


void AddSaturating(std::int32_t& field, long long delta) {
  // Summed in the wider type, so that 2147483647 + 1 is seen as too large and held instead of
  // wrapping.
  long long v = static_cast<long long>(field) + delta;
  if (v > std::numeric_limits<std::int32_t>::max()) v = std::numeric_limits<std::int32_t>::max();
  if (v < std::numeric_limits<std::int32_t>::min()) v = std::numeric_limits<std::int32_t>::min();
  field = static_cast<std::int32_t>(v);
}

namespace {
template <class T>
void AddCount(T& field, long long delta) {
  // 3 - 5 gives 0, while a field already at -2 stays at -2 instead of being raised to 0.
  if (delta < 0 && static_cast<long long>(field) + delta < 0) {
    if (field > 0) field = 0;
    return;
  }
  AddSaturating(field, delta);
}
}  // namespace

void AddToCount(std::uint8_t& field, long long delta) { AddCount(field, delta); }
void AddToCount(std::int16_t& field, long long delta) { AddCount(field, delta); }
void AddToCount(std::int32_t& field, long long delta) { AddCount(field, delta); }

std::string FormatNumber(double value, const std::string& pattern) {
  // Split the pattern into prefix, numeric part and suffix.
  std::size_t first = pattern.find_first_of("#0.,");
  if (first == std::string::npos) return pattern;
  std::size_t last = pattern.find_last_of("#0.,");
  std::string prefix = pattern.substr(0, first);
  std::string suffix = pattern.substr(last + 1);
  std::string num = pattern.substr(first, last - first + 1);

  std::size_t point = num.find('.');
  std::string intPat = point == std::string::npos ? num : num.substr(0, point);
  std::string fracPat = point == std::string::npos ? "" : num.substr(point + 1);
  bool grouping = intPat.find(',') != std::string::npos;
  int minInt = 0;
  for (char c : intPat) minInt += c == '0';
  int decimals = static_cast<int>(fracPat.size());
  // The last '0' after the point sets how many decimals must stay; zeros beyond it are trimmed. By
  // "0.0#", 2.5 gives "2.5" and 2 gives "2.0".
  int minFrac = 0;
  for (int i = 0; i < decimals; ++i) {
    if (fracPat[static_cast<std::size_t>(i)] == '0') minFrac = i + 1;
  }

  bool negative = value < 0;
  double a = std::fabs(value);
  double scale = std::pow(10.0, decimals);
  // Half away from zero, with a nudge relative to the value's size against binary
  // representation error (0.0285 * 1000 is 28.4999...); a fixed nudge would show up
  // as a stray last digit when many decimals are asked for.
  double product = a * scale;
  double scaled = std::floor(product + 0.5 + 1e-12 * std::max(1.0, product));
  long long whole = static_cast<long long>(scaled / scale);
  long long frac = static_cast<long long>(scaled - static_cast<double>(whole) * scale + 0.5);
  // Rounding in the division and subtraction above can leave a full unit in frac; it is carried
  // into whole.
  if (frac >= static_cast<long long>(scale)) {
    ++whole;
    frac -= static_cast<long long>(scale);
  }

  // A zero whole part brings no digit of its own; only '0' places in the pattern add one, so 0.5
  // by "#.00" gives ".50".
  std::string intText = whole == 0 ? "" : std::to_string(whole);
  while (static_cast<int>(intText.size()) < minInt) intText = "0" + intText;
  if (grouping && intText.size() > 3) {
    std::string g;
    int count = 0;
    // Grouped from the right after padding, so the added zeros count too: 5 by "0,000" gives
    // "0,005".
    for (auto it = intText.rbegin(); it != intText.rend(); ++it) {
      if (count > 0 && count % 3 == 0) g.insert(g.begin(), ',');
      g.insert(g.begin(), *it);
      ++count;
    }
    intText = g;
  }
  std::string fracText;
  if (decimals > 0) {
    fracText = std::to_string(frac);
    while (static_cast<int>(fracText.size()) < decimals) fracText = "0" + fracText;
    while (static_cast<int>(fracText.size()) > minFrac && fracText.back() == '0') fracText.pop_back();
  }
  std::string body = intText;
  if (point != std::string::npos) body += "." + fracText;
  // Judged after rounding: -0.001 by "0.00" gives "0.00" without a sign.
  bool isZero = whole == 0 && frac == 0;
  return prefix + (negative && !isZero ? "-" : "") + body + suffix;
}

std::string PadLeft(const std::string& s, std::size_t width) {
  return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

std::string PadRight(const std::string& s, std::size_t width) {
  return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
}

}  // namespace bb
