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

// Whether a calendar event on `calendar` (a click, or `selectionChange`: the date
// selected by any means) changes the date shown. Not while the player card, the
// report viewer or the game window is on screen (`anotherWindowShown`); not for the
// date already shown outside a game; a selection change not while the roster window
// is hidden, nor during a game when the calendar already shows the game's date.
bool CalendarEventTaken(const Program& p, CalendarDate calendar, bool selectionChange, bool rosterShown,
                        bool anotherWindowShown);

}  // namespace bb
