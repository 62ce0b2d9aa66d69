/*
 * Keeps the display date in step between the calendar state and the team's manager record: one
 * function reads the stored date, the other stores a new one and has the roster reset for it.
 */
#include "roster/manager_tab.h"

#include <algorithm>

#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "roster/roster_screen_state.h"
#include "roster/roster_window_model.h"

namespace bb {

int DaysInCalendarMonth(int month) {
  if (month == 2) return 28;
  if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
  return 31;
}

CalendarDate PickDisplayDate(Program& p, int team, CalendarDate today) {
  CalendarDate d = today;
  if (IsTeamNumber(team)) {
    const ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(team)];
    // Month and day are taken together or not at all, so half a stored date never mixes with
    // today's.
    if (m.DisplayDateMonth >= 1 && m.DisplayDateMonth <= 12 && m.DisplayDateDay >= 1) {
      d.month = m.DisplayDateMonth;
      d.day = m.DisplayDateDay;
    }
  }
  if (d.month < 1 || d.month > 12) d.month = 4;
  // A stored February 30 becomes February 28, and a day of 0 becomes 1.
  d.day = std::clamp(d.day, 1, DaysInCalendarMonth(d.month));
  p.calendar->DisplayMonth = d.month;
  p.calendar->DisplayDay = d.day;
  return d;
}

bool UpdateCalendarDates(Program& p, RosterScreenState& s, int team, CalendarDate calendar) {
  p.calendar->DisplayMonth = calendar.month;
  p.calendar->DisplayDay = calendar.day;
  if (IsTeamNumber(team)) {
    ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(team)];
    m.DisplayDateMonth = static_cast<std::uint8_t>(calendar.month);
    m.DisplayDateDay = static_cast<std::uint8_t>(calendar.day);
  }
  ResetDate(p, s);
  // The loading flag is read after ResetDate has run.
  return s.RosterScreenLoading != 1;
}

}  // namespace bb
