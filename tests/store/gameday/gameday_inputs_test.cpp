#include "store/gameday/game_day_inputs.h"

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "program/calendar_state.h"
#include "store/gameday_fixtures.h"
#include "support/test_program.h"

namespace bb {
namespace {

TEST(GamedayInputs, GatheredFromTheProgramsState) {
  test::TestProgram t;
  Program& p = t.p();
  p.session.GameInProgress = "Y";
  p.session.GameKind = "L";
  p.game->ScheduledGameFlag = "Y";
  p.game->ScheduleMonth = 6;
  p.game->ScheduleDay = 10;
  p.game->CurrentScheduleGame = 3;
  p.calendar->ScheduleTable.resize(4);
  p.calendar->ScheduleTable[3].GameNumberOfDay = 2;
  p.working->SlotTeamNumber[2] = 7;
  p.working->CurrentTeam = 7;
  p.directory->TeamTable[7].ReplayWins = 30;
  p.directory->TeamTable[7].ReplayLosses = 25;
  p.directory->TeamTable[7].RealWins = 90;
  p.directory->TeamTable[7].RealLosses = 72;
  p.rules->LeagueRules.UseDailyLineups = 1;
  p.rules->LeagueRules.LeagueRuleFlags[rule_flag::kAlternateRealityRatings] = 1;
  p.rules->LeagueRules.MaximumInjuryDays = 15;

  // Team 7 already played game 1 on 10 June (as the home side).
  p.calendar->GameResultTable.resize(2);
  p.calendar->GameResultCount = 1;
  p.calendar->GameResultTable[1].ScheduledMonth = 6;
  p.calendar->GameResultTable[1].ScheduledDay = 10;
  p.calendar->GameResultTable[1].GameTeamNumbers = {0, 4, 7};

  // The stored daily lineup names roster place 12 to pitch the second game of 10 June.
  ManagerRecord& m = p.directory->ManagerTable[7];
  m.DailyLineupPlayers[DailyLineupIndex(6, 10, 10, 2)] = 12;
  m.DailyLineupPositions[DailyLineupIndex(6, 10, 10, 2)] = 1;
  m.DailyLineupPlayers[DailyLineupIndex(6, 10, 1, 1)] = 13;  // first game: not today's
  m.DailyLineupPositions[DailyLineupIndex(6, 10, 1, 1)] = 1;

  p.game->pitchModel.PitcherPitchesPerPa[2][12][3] = 3.6;

  GameDayInputs in = GatherGameDayInputs(p, 2);
  EXPECT_TRUE(in.GameInProgress);
  EXPECT_TRUE(in.ScheduledGame);
  EXPECT_EQ(in.ScheduleMonth, 6);
  EXPECT_EQ(in.GameNumberOfDay, 2);
  EXPECT_TRUE(in.PlayedToday);
  EXPECT_EQ(in.SlotTeamReplayGames, 55);
  EXPECT_EQ(in.CurrentTeamReplayGames, 55);
  EXPECT_EQ(in.SlotTeamRealGames, 162);
  EXPECT_TRUE(in.AlternateReality);
  EXPECT_EQ(in.MaximumInjuryDays, 15);
  EXPECT_TRUE(in.PlannedStarter[12]);
  EXPECT_FALSE(in.PlannedStarter[13]);
  EXPECT_DOUBLE_EQ(in.PitchesPerBatter[12], 3.6);
  EXPECT_DOUBLE_EQ(in.PitchesPerBatter[11], kTypicalPitchesPerBatter);

  // The visitors of that game have played today too; the internet client never counts it,
  // nor does the work slot.
  p.working->SlotTeamNumber[1] = 4;
  EXPECT_TRUE(GatherGameDayInputs(p, 1).PlayedToday);
  p.session.InternetClientFlag = "Y";
  EXPECT_FALSE(GatherGameDayInputs(p, 1).PlayedToday);
  EXPECT_FALSE(GatherGameDayInputs(p, 3).PlayedToday);
}

// A team's played dates kept from a walk over the played games answer for it only
// while the table looks as it did when they were marked; any change to it, another
// team or a date the marks cannot hold takes the walk again.
TEST(GamedayInputs, KeptPlayedDatesAnswerOnlyForTheTableTheyCameFrom) {
  test::TestProgram t;
  Program& p = t.p();
  CalendarState& c = *p.calendar;
  p.session.GameInProgress = "Y";
  p.game->ScheduleMonth = 6;
  p.game->ScheduleDay = 11;
  c.GameResultTable.resize(2);
  c.GameResultCount = 1;
  c.GameResultTable[1].ScheduledMonth = 6;
  c.GameResultTable[1].ScheduledDay = 10;
  c.GameResultTable[1].GameTeamNumbers = {0, 4, 7};
  c.GameResultStamp.known = true;
  c.GameResultStamp.path = "ZTSCORES";
  c.GameResultStamp.length = 1;
  p.working->SlotTeamNumber[1] = 4;
  p.working->SlotTeamNumber[2] = 7;
  EXPECT_FALSE(GatherGameDayInputs(p, 1).PlayedToday);

  // Marks that differ from the table tell which answer came from them.
  TeamPlayedOnDateTable marks{};
  marks[11][6] = 1;
  KeepPlayedDates(p, 4, ResultsTableLook::Of(c), marks);
  EXPECT_TRUE(GatherGameDayInputs(p, 1).PlayedToday);
  EXPECT_FALSE(GatherGameDayInputs(p, 2).PlayedToday);  // team 7: not kept

  // Two teams are kept; a third gives up the older of them.
  KeepPlayedDates(p, 7, ResultsTableLook::Of(c), marks);
  EXPECT_TRUE(GatherGameDayInputs(p, 1).PlayedToday);
  EXPECT_TRUE(GatherGameDayInputs(p, 2).PlayedToday);
  KeepPlayedDates(p, 9, ResultsTableLook::Of(c), marks);
  EXPECT_FALSE(GatherGameDayInputs(p, 1).PlayedToday);
  EXPECT_TRUE(GatherGameDayInputs(p, 2).PlayedToday);

  // A date outside the marks' calendar is looked up in the table.
  p.game->ScheduleMonth = 13;
  EXPECT_FALSE(GatherGameDayInputs(p, 2).PlayedToday);
  p.game->ScheduleMonth = 6;

  // An appended game changes the table: the walk finds today's game of team 7 and
  // the marks no longer answer for team 9.
  KeepPlayedDates(p, 7, ResultsTableLook::Of(c), TeamPlayedOnDateTable{});
  c.GameResultTable.resize(3);
  c.GameResultCount = 2;
  c.GameResultTable[2].ScheduledMonth = 6;
  c.GameResultTable[2].ScheduledDay = 11;
  c.GameResultTable[2].GameTeamNumbers = {0, 7, 3};
  EXPECT_TRUE(GatherGameDayInputs(p, 2).PlayedToday);
  p.working->SlotTeamNumber[1] = 9;
  EXPECT_FALSE(GatherGameDayInputs(p, 1).PlayedToday);

  // A table read again from its file takes a new stamp; one whose file was never
  // seen is never taken for the table marked.
  KeepPlayedDates(p, 7, ResultsTableLook::Of(c), TeamPlayedOnDateTable{});
  EXPECT_FALSE(GatherGameDayInputs(p, 2).PlayedToday);
  c.GameResultStamp.length = 2;
  EXPECT_TRUE(GatherGameDayInputs(p, 2).PlayedToday);
  c.GameResultStamp.known = false;
  KeepPlayedDates(p, 7, ResultsTableLook::Of(c), TeamPlayedOnDateTable{});
  EXPECT_TRUE(GatherGameDayInputs(p, 2).PlayedToday);
  KeepPlayedDates(p, 9, ResultsTableLook::Of(c), TeamPlayedOnDateTable{});
}

TEST(GamedayInputs, EmptyEraRowsGiveTheStandardSeason) {
  test::TestProgram t;
  test::SetEraRow(t.p(), 1, 1950, 154);
  EXPECT_EQ(EraSeasonGamesOf(t.p().era->EraTable, 1, 1950), 154);
  EXPECT_EQ(EraSeasonGamesOf(t.p().era->EraTable, 1, 1951), 0);
  EXPECT_EQ(EraSeasonGamesOf(t.p().era->EraTable, 25, 1950), 0);
  EXPECT_EQ(EraSeasonGamesOf(t.p().era->EraTable, 1, 1700), 0);
  EXPECT_EQ(SeasonGamesOrStandard(t.p().era->EraTable, 1, 1951), 162);
  EXPECT_EQ(SeasonGamesOrStandard(t.p().era->EraTable, 1, 1950), 154);
}

}  // namespace
}  // namespace bb
