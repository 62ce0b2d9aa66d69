// The date a roster window shows and the calendar's clicks: which date a click
// stands for (a new month opens on its first day) lives here, not in the calendar,
// which only shows it and reports clicks. PickDisplayDate and UpdateCalendarDates
// are declared in roster/manager_tab.h.
#pragma once

#include "roster/manager_tab.h"

namespace bb {

// The date a calendar click gives: `clicked` in a month other than `shownMonth`
// (the month shown at the last refresh) opens that month on day 1.
CalendarDate CalendarClickDate(int shownMonth, CalendarDate clicked);

}  // namespace bb
