/*
 * Steps a month-and-day pair by one day, using the caller's month lengths and no year.
 */
#include "history/tools/season_days.h"

namespace bb {

SeasonDay DayBefore(SeasonDay date, const MonthLengths& lengths) {
  if (date.day > 1 || date.month < 1 || date.month > 12) return {date.month, date.day - 1};
  const int month = date.month - 1;
  return {month, lengths[static_cast<std::size_t>(month)]};
}

SeasonDay DayAfter(SeasonDay date, const MonthLengths& lengths) {
  const int next = date.day + 1;
  // The month is tested first because it indexes the table; month 13 simply counts on.
  if (date.month >= 1 && date.month <= 12 && next > lengths[static_cast<std::size_t>(date.month)])
    return {date.month + 1, 1};
  return {date.month, next};
}

}  // namespace bb
