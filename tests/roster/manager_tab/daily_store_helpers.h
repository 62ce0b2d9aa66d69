// What the daily-store tests share: a scheduled game added to the calendar and a
// daily lineup cell written straight into the team's manager records.
#pragma once

#include <cstdint>

#include "program/calendar_state.h"
#include "records/manager_record.h"
#include "records/schedule_record.h"
#include "roster/daily_lineups.h"

namespace bb::test {

// Appends a game (unplayed unless `status` says otherwise) and returns its number.
inline int AddScheduledGame(CalendarState& c, int month, int day, int visitor, int home, int gameOfDay = 1,
                            char status = 'U') {
  ScheduleGameRecord s;
  s.ScheduledMonth = static_cast<std::uint8_t>(month);
  s.ScheduledDay = static_cast<std::uint8_t>(day);
  s.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
  s.GameNumberOfDay = static_cast<std::uint8_t>(gameOfDay);
  s.ScheduledGameStatus = status;
  c.ScheduleTable.push_back(s);
  c.ScheduledGameCount = static_cast<int>(c.ScheduleTable.size()) - 1;
  return c.ScheduledGameCount;
}

inline void StoreDailyCell(ManagerRecord& m, ManagerLineupRecord& l, int month, int day, int game, int cell, int roster,
                           int position) {
  *DailyLineupPlayerByte(m, l, month, day, game, cell) = static_cast<std::uint8_t>(roster);
  *DailyLineupPositionByte(m, l, month, day, game, cell) = static_cast<std::uint8_t>(position);
}

}  // namespace bb::test
