/*
 * Checks how a lineup stored for a calendar day reaches the game, through ApplyDailyLineup or the
 * choice of a starting pitcher. ScheduledDailyGame prepares the game, the league rule and the
 * schedule entry; Store then writes lines into the visitors' manager record, which it finds by
 * their team number, so it has to come second. The results are read from GameState: the batting
 * order, the fielders, and LineupReady, which is expected to be 1 only when the lineup could be
 * used in full.
 */
#include <gtest/gtest.h>

#include "manager/computer_lineups.h"
#include "manager/lineups/lineup_test_tools.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "records/manager_record.h"
#include "records/schedule_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::SetUpGame;

// A scheduled league game on 15 June in a league that plays by daily lineups; the
// schedule's entry says which game of the day it is.
void ScheduledDailyGame(Program& p, const std::string& dh, int gameOfDay = 1) {
  SetUpGame(p, dh);
  p.rules->LeagueRules.UseDailyLineups = 1;
  GameState& g = *p.game;
  g.ScheduledGameFlag = "Y";
  g.CurrentScheduleGame = 1;
  // Two entries are needed because the current game is number 1 and the table is indexed from 0;
  // entry 0 stays unused.
  p.calendar->ScheduleTable.resize(2);
  p.calendar->ScheduleTable[1].GameNumberOfDay = static_cast<std::uint8_t>(gameOfDay);
}

// Stores line `line` of the visitors' lineup for 15 June, game `game`.
void Store(Program& p, int game, int line, int roster, int pos) {
  ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(p.working->SlotTeamNumber[1])];
  // Player and position lie in parallel arrays under one index, so both are written for the same
  // date, line and game.
  m.DailyLineupPlayers[DailyLineupIndex(6, 15, line, game)] = static_cast<std::uint8_t>(roster);
  m.DailyLineupPositions[DailyLineupIndex(6, 15, line, game)] = static_cast<std::uint8_t>(pos);
}

// The regulars in lines 1..8 and, in line 9, the pitcher or the designated hitter.
void StoreRegulars(Program& p, int game, bool dh, int starter) {
  for (int line = 1; line <= 8; ++line) Store(p, game, line, line, line + 1);
  if (dh) {
    Store(p, game, 9, test::kDesignatedHitterPlace, 10);
    Store(p, game, 10, starter, 1);
  } else {
    Store(p, game, 9, starter, 1);
  }
}

TEST(ApplyDailyLineup, StoredStarterPitchesAndTheComputerChoosesNoOther) {
  test::TestProgram t;
  Program& p = t.p();
  ScheduledDailyGame(p, "N");
  // A starter other than the first, so that simply taking the first one would not pass.
  int starter = test::kFirstStarterPlace + 3;
  StoreRegulars(p, 1, false, starter);
  ChooseComputerStartingPitcher(p, 1);
  GameState& g = *p.game;
  EXPECT_EQ(g.PlayerAtPosition[1][1], starter);
  EXPECT_EQ(g.BattingOrder[1][9], starter);
  // The pitcher is also held in entry 10, though he bats ninth here.
  EXPECT_EQ(g.BattingOrder[1][10], starter);
  EXPECT_EQ(g.PitcherBattingSlot[1], 9);
  EXPECT_EQ(g.PitchersUsedList[1][1], starter);
  EXPECT_EQ(g.manager.LineupReady[1], 1);
  test::ExpectCompleteLineup(p, 1, false);
  for (int pos = 2; pos <= 9; ++pos) EXPECT_EQ(g.manager.PresetPositionPlayer[1][static_cast<std::size_t>(pos)], pos - 1);
}

TEST(ApplyDailyLineup, DesignatedHitterLineupIsIgnoredWithoutTheRule) {
  test::TestProgram t;
  Program& p = t.p();
  ScheduledDailyGame(p, "N");
  StoreRegulars(p, 1, true, test::kFirstStarterPlace);
  ApplyDailyLineup(p, 1);
  GameState& g = *p.game;
  // Entry 10 is included, so not even the pitcher may be left behind from a refused lineup.
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(g.BattingOrder[1][k], 0);
  EXPECT_EQ(g.manager.LineupReady[1], 0);
}

TEST(ApplyDailyLineup, PitcherStoredInLineTenBatsNinth) {
  test::TestProgram t;
  Program& p = t.p();
  ScheduledDailyGame(p, "N");
  for (int line = 1; line <= 8; ++line) Store(p, 1, line, line, line + 1);
  Store(p, 1, 10, test::kFirstStarterPlace, 1);
  ApplyDailyLineup(p, 1);
  GameState& g = *p.game;
  EXPECT_EQ(g.BattingOrder[1][9], test::kFirstStarterPlace);
  EXPECT_EQ(g.BattingOrderPosition[1][9], 1);
  EXPECT_EQ(g.manager.LineupReady[1], 1);
}

// One state of the shortstop and whether the stored lineup may still use him. A zero month and day
// mean no injury.
struct SkipCase {
  int injuredUntilMonth, injuredUntilDay;
  // Copied to ActiveFlag, where 0 lets him play and 1 keeps him out.
  int active;
  int team;  // 0 = his own
  bool placed;
};

class DailySkipTest : public ::testing::TestWithParam<SkipCase> {};

TEST_P(DailySkipTest, InjuredInactiveOrTradedPlayersAreSkipped) {
  const SkipCase& c = GetParam();
  test::TestProgram t;
  Program& p = t.p();
  ScheduledDailyGame(p, "N");
  StoreRegulars(p, 1, false, test::kFirstStarterPlace);
  PlayerRecord& shortstop = test::Player(p, 1, 5);
  shortstop.InjuredUntilMonth = static_cast<std::uint8_t>(c.injuredUntilMonth);
  shortstop.InjuredUntilDay = static_cast<std::uint8_t>(c.injuredUntilDay);
  shortstop.ActiveFlag = static_cast<std::uint8_t>(c.active);
  if (c.team != 0) shortstop.PlayerTeamNumber = static_cast<std::int16_t>(c.team);
  ApplyDailyLineup(p, 1);
  GameState& g = *p.game;
  EXPECT_EQ(g.BattingOrder[1][5], c.placed ? 5 : 0);
  EXPECT_EQ(g.PlayerAtPosition[1][6], c.placed ? 5 : 0);
  // A single skipped man is enough to keep the lineup from being ready.
  EXPECT_EQ(g.manager.LineupReady[1], c.placed ? 1 : 0);
}

// For a game on 15 June, an injury until 16 June keeps him out, but one until 15 June does not. 1
// July and 30 May show that the month counts before the day: 1 is below 15 yet he is out, 30 is
// above it yet he plays.
INSTANTIATE_TEST_SUITE_P(Cases, DailySkipTest,
                         ::testing::Values(SkipCase{0, 0, 0, 0, true}, SkipCase{6, 16, 0, 0, false},
                                           SkipCase{7, 1, 0, 0, false}, SkipCase{6, 15, 0, 0, true},
                                           SkipCase{5, 30, 0, 0, true}, SkipCase{0, 0, 1, 0, false},
                                           SkipCase{0, 0, 0, 77, false}));

TEST(ApplyDailyLineup, SecondGameOfADoubleheaderReadsItsOwnLineup) {
  test::TestProgram t;
  Program& p = t.p();
  ScheduledDailyGame(p, "N", 2);
  StoreRegulars(p, 1, false, test::kFirstStarterPlace);
  // The two stored lineups differ only in the starter, so the man on the mound shows which one was
  // read.
  StoreRegulars(p, 2, false, test::kFirstStarterPlace + 1);
  ApplyDailyLineup(p, 1);
  EXPECT_EQ(p.game->PlayerAtPosition[1][1], test::kFirstStarterPlace + 1);
}

}  // namespace
}  // namespace bb
