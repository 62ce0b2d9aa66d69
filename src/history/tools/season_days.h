// Days of a season without a year, as the transaction tools step them: the day
// before and the day after a date (month 1..12, day 1..31). Each tool that steps a
// date names the month lengths it steps with, since they do not all agree: one
// gives February 30 days, and a step back from January 1 lands in month 0.
#pragma once

#include <array>

namespace bb {

// Days of each month, [0] the month before January (a step back from January 1
// lands there) and [1..12] January to December.
using MonthLengths = std::array<int, 13>;

// February 28; April, June, September and November 30; every other month 31, the
// month before January too.
inline constexpr MonthLengths kCalendarMonthLengths{31, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// The same with 30 days for the month before January.
inline constexpr MonthLengths kCalendarMonthLengthsDecember30{30, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// January, March, May, July, August and October 31; every other month 30, February
// and the month before January included.
inline constexpr MonthLengths kThirtyOneOrThirtyMonthLengths{30, 31, 30, 31, 30, 31, 30, 31, 31, 30, 31, 30, 30};

struct SeasonDay {
  int month = 0;
  int day = 0;
  bool operator==(const SeasonDay&) const = default;
};

// (m, d - 1); for the 1st, the last day of month m - 1 by `lengths` (January 1 gives
// month 0 and lengths[0]). A month outside 1..12 steps back within itself.
SeasonDay DayBefore(SeasonDay date, const MonthLengths& lengths);

// (m, d + 1); when that passes the month's last day by `lengths`, the 1st of month
// m + 1 (December 31 gives month 13, day 1).
SeasonDay DayAfter(SeasonDay date, const MonthLengths& lengths);

// The key month x 100 + day by which two dates compare.
constexpr int DateKeyOf(SeasonDay d) { return d.month * 100 + d.day; }

}  // namespace bb
