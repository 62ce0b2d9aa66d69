/*
 * Fills the calendar in memory first and then writes the same entry to the schedule file, so the
 * two agree.
 */
#include "support/one_game_schedule.h"

#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "records/schedule_record.h"
#include "support/fixture_league.h"

namespace bb::test {

void LayOneGameSchedule(Program& p) {
  CalendarState& c = *p.calendar;
  // Two elements for one game: entry 0 stays blank, and the game is entry 1 in the table and
  // record 1 in the file.
  c.ScheduleTable.assign(2, BlankScheduleGame());
  ScheduleGameRecord& e = c.ScheduleTable[1];
  e.GameTeamNumbers = {0, kFixtureVisitors, kFixtureHome};
  e.ScheduledMonth = 6;
  e.ScheduledDay = 15;
  e.ScheduledSeasonYear = 1985;
  e.ScheduledGameStatus = 'U';
  e.GameNumberOfDay = 1;
  c.ScheduledGameCount = 1;
  WriteRecord(p.LeagueFile(c.ScheduleFileName), 1, kScheduleRecordLength, EncodeScheduleGame(e));
}

}  // namespace bb::test
