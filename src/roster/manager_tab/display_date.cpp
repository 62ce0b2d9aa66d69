/*
 * Settles which month and day a roster window shows and what a calendar click does to them.
 * PickDisplayDate and UpdateCalendarDates both leave the date in the shared calendar state, and
 * CalendarEventTaken compares new events with it. UpdateCalendarDates also stores the date in the
 * team's manager record, where PickDisplayDate finds it again outside a game.
 */
#include "roster/manager_tab/display_date.h"

#include <algorithm>
#include <cstdint>

#include "engine/session/game_state.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/team_record.h"
#include "roster/roster_screen_state.h"
#include "roster/roster_window_model.h"

namespace bb {

// No year is known here, so February has 28 days. A month outside 1..12 would get 31, so the
// callers check the month first.
int DaysInCalendarMonth(int month) {
  if (month == 2) return 28;
  if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
  return 31;
}

CalendarDate PickDisplayDate(Program& p, int team, CalendarDate today) {
  CalendarDate d = today;
  if (p.session.GameInProgress == "Y" && p.game->ScheduleMonth >= 1 && p.game->ScheduleMonth <= 12) {
    // During a game the roster shows the game's date.
    d = {p.game->ScheduleMonth, std::clamp(p.game->ScheduleDay, 1, DaysInCalendarMonth(p.game->ScheduleMonth))};
  } else {
    // The number is tested before it serves as an index; for other teams `m` stays null and
    // today's date is used.
    ManagerRecord* m = IsTeamNumber(team) ? &p.directory->ManagerTable[static_cast<std::size_t>(team)] : nullptr;
    if (m != nullptr && m->DisplayDateMonth >= 1 && m->DisplayDateMonth <= 12 && m->DisplayDateDay >= 1 &&
        m->DisplayDateDay <= 31) {
      d = {m->DisplayDateMonth, m->DisplayDateDay};
    }
    // A stored date was range-checked above, so only an unusable `today` gets here. April 1 then
    // goes into the record too.
    if (d.month < 1 || d.month > 12) {
      d = {4, 1};
      if (m != nullptr) {
        m->DisplayDateMonth = 4;
        m->DisplayDateDay = 1;
      }
    } else if (d.day < 1) {
      d = {4, 1};
    }
    // A stored day the month lacks (February 30) is the month's last.
    d.day = std::min(d.day, DaysInCalendarMonth(d.month));
  }
  p.calendar->DisplayMonth = d.month;
  p.calendar->DisplayDay = d.day;
  return d;
}

bool UpdateCalendarDates(Program& p, RosterScreenState& s, int team, CalendarDate calendar) {
  // Only the league's own teams (1..80) keep a date shown.
  if (team < 1 || team > 80) return false;
  p.calendar->DisplayMonth = calendar.month;
  p.calendar->DisplayDay = calendar.day;
  ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(team)];
  m.DisplayDateMonth = static_cast<std::uint8_t>(calendar.month);
  m.DisplayDateDay = static_cast<std::uint8_t>(calendar.day);
  if (p.session.GameInProgress != "Y") ResetDate(p, s);
  // A player held for another date is let go (the window hides his drag picture).
  p.working->RosterIndex = 0;
  return s.RosterScreenLoading != 1;
}

CalendarDate CalendarClickDate(int shownMonth, CalendarDate clicked) {
  CalendarDate d = clicked;
  if (d.month < 1 || d.month > 12) return {4, 1};
  d.day = std::clamp(d.day, 1, DaysInCalendarMonth(d.month));
  // With April shown, a click on May 17 gives May 1, while April 17 stays April 17.
  if (d.month != shownMonth) d.day = 1;
  return d;
}

bool CalendarEventTaken(const Program& p, CalendarDate calendar, bool selectionChange, bool rosterShown,
                        bool anotherWindowShown) {
  const bool inGame = p.session.GameInProgress == "Y";
  if (selectionChange) {
    if (!rosterShown) return false;
    if (inGame && calendar.month == p.game->ScheduleMonth && calendar.day == p.game->ScheduleDay) return false;
  }
  // During a game this test is skipped, so a click on the date already shown still counts.
  if (!inGame && calendar.month == p.calendar->DisplayMonth && calendar.day == p.calendar->DisplayDay) return false;
  return !anotherWindowShown;
}

}  // namespace bb
