#include <gtest/gtest.h>

#include "manager/computer_lineups.h"
#include "manager/lineups/lineup_test_tools.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "store/records/manager_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::SetUpGame;

struct BlowoutCase {
  int runs1, runs2, inning;
  bool inGame;
  int blowout;
};

class BlowoutTest : public ::testing::TestWithParam<BlowoutCase> {};

TEST_P(BlowoutTest, MarginAndInning) {
  const BlowoutCase& c = GetParam();
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  GameState& g = *p.game;
  g.RunsBySide[1] = c.runs1;
  g.RunsBySide[2] = c.runs2;
  g.Inning = c.inning;
  p.session.GameInProgress = c.inGame ? "Y" : "N";
  RateAvailableSubstitutes(p, 1);
  EXPECT_EQ(g.manager.BlowoutGame, c.blowout);
}

INSTANTIATE_TEST_SUITE_P(Cases, BlowoutTest,
                         ::testing::Values(BlowoutCase{7, 0, 1, true, 1}, BlowoutCase{0, 6, 6, true, 0},
                                           BlowoutCase{6, 0, 7, true, 1}, BlowoutCase{5, 0, 7, true, 0},
                                           BlowoutCase{0, 5, 8, true, 1}, BlowoutCase{4, 0, 9, true, 0},
                                           BlowoutCase{9, 0, 9, false, 0}));

TEST(RateAvailableSubstitutes, SidesBeyondTwoLeaveEverythingAsItWas) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  GameState& g = *p.game;
  g.manager.Substitutes[1].AvailableRelievers = 77;
  g.manager.BlowoutGame = 1;
  g.BattingSide = 3;
  EXPECT_EQ(RateAvailableSubstitutes(p, 1).AvailableRelievers, 77);
  EXPECT_EQ(g.manager.BlowoutGame, 1);
}

// Only one reliever (roster place 19) may pitch; the rest of the staff is out today.
void OneRelieverLeft(Program& p, int side) {
  for (int r = test::kFirstStarterPlace; r <= 25; ++r)
    if (r != test::kFirstRelieverPlace) p.working->PlayerUnavailable[side][r] = 1;
}

struct ShortRestCase {
  int inning;
  int relievers;
};

class ShortRestTest : public ::testing::TestWithParam<ShortRestCase> {};

TEST_P(ShortRestTest, StarterOnShortRestRelievesOnlyLate) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  p.session.GameUnderway = "Y";
  GameState& g = *p.game;
  OneRelieverLeft(p, 2);
  p.working->ShortRestFlag[2][test::kFirstRelieverPlace] = 1;
  g.Inning = GetParam().inning;
  g.RunsBySide[2] = 1;  // the home side leads by one: only the last inning's override applies
  const SubstituteCounts& c = RateAvailableSubstitutes(p, 2);
  EXPECT_EQ(c.AvailableRelievers, GetParam().relievers);
  EXPECT_EQ(c.NoRelieverAvailable, GetParam().relievers == 0 ? 1 : 0);
  EXPECT_EQ(c.RestedStarterInBullpen, GetParam().relievers);
}

INSTANTIATE_TEST_SUITE_P(Innings, ShortRestTest,
                         ::testing::Values(ShortRestCase{3, 0}, ShortRestCase{8, 0}, ShortRestCase{9, 1},
                                           ShortRestCase{11, 1}));

struct LookAheadCase {
  int starts;
  int month, day;          // the game date
  int listedMonth, listedDay;  // listed as game 1's starting pitcher
  int relievers;
};

class LookAheadTest : public ::testing::TestWithParam<LookAheadCase> {};

TEST_P(LookAheadTest, ListedStarterIsKeptOutOfTheBullpen) {
  const LookAheadCase& c = GetParam();
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  p.session.GameUnderway = "Y";
  p.rules->LeagueRules.UseDailyLineups = 1;
  GameState& g = *p.game;
  g.ScheduleMonth = c.month;
  g.ScheduleDay = c.day;
  g.Inning = 4;
  OneRelieverLeft(p, 2);
  test::Player(p, 2, test::kFirstRelieverPlace).PitchingTotals[kRealKind - 1].GamesStarted =
      static_cast<std::uint8_t>(c.starts);
  int team = p.working->SlotTeamNumber[2];
  ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(team)];
  ManagerLineupRecord& l = p.directory->ManagerPlanTable[static_cast<std::size_t>(team)];
  auto put = [&](int month, int day, std::uint8_t roster, std::uint8_t pos) {
    if (month >= 3 && month <= 10) {
      m.DailyLineupPlayers[DailyLineupIndex(month, day, 4, 1)] = roster;
      m.DailyLineupPositions[DailyLineupIndex(month, day, 4, 1)] = pos;
    } else if (month <= 2) {
      l.DailyLineupPlayersJanFeb[OffSeasonLineupIndex(month, day, 4, 1)] = roster;
      l.DailyLineupPositionsJanFeb[OffSeasonLineupIndex(month, day, 4, 1)] = pos;
    } else {
      l.DailyLineupPlayersNovDec[OffSeasonLineupIndex(month, day, 4, 1)] = roster;
      l.DailyLineupPositionsNovDec[OffSeasonLineupIndex(month, day, 4, 1)] = pos;
    }
  };
  put(c.listedMonth, c.listedDay, test::kFirstRelieverPlace, 1);
  EXPECT_EQ(RateAvailableSubstitutes(p, 2).AvailableRelievers, c.relievers);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, LookAheadTest,
    ::testing::Values(LookAheadCase{0, 6, 15, 6, 19, 0}, LookAheadCase{0, 6, 15, 6, 20, 1},
                      LookAheadCase{40, 6, 15, 6, 18, 0}, LookAheadCase{40, 6, 15, 6, 19, 1},
                      LookAheadCase{50, 6, 15, 6, 17, 0}, LookAheadCase{50, 6, 15, 6, 18, 1},
                      LookAheadCase{0, 6, 29, 7, 2, 0},     // June has 30 days
                      LookAheadCase{0, 12, 30, 1, 1, 0},    // the look-ahead rolls into January
                      LookAheadCase{0, 6, 15, 6, 15, 1}));  // today's own listing is not ahead

struct ThinCase {
  int backupCatchers;
  int thin;
};

class ThinBackupTest : public ::testing::TestWithParam<ThinCase> {};

TEST_P(ThinBackupTest, RegularCatcherCannotRestBehindAThinBench) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  GameState& g = *p.game;
  g.PlayerAtPosition[1][2] = test::kCatcherPlace;
  // The designated hitter and bench places 10..13: only the first `backupCatchers`
  // of the bench have caught.
  test::SetRealGamesAt(p, 1, test::kDesignatedHitterPlace, 2, 0);
  for (int k = 0; k < 4; ++k) {
    int r = test::kFirstBenchPlace + k;
    test::SetRealGamesAt(p, 1, r, 2, k < GetParam().backupCatchers ? 40 : 0);
  }
  RateAvailableSubstitutes(p, 1);
  EXPECT_EQ(g.manager.Substitutes[1].AvailableSubsByPosition[2], GetParam().backupCatchers);
  EXPECT_EQ(g.manager.ThinBackupFlag[1][test::kCatcherPlace], GetParam().thin);
}

INSTANTIATE_TEST_SUITE_P(Bench, ThinBackupTest,
                         ::testing::Values(ThinCase{0, 1}, ThinCase{1, 1}, ThinCase{2, 0}, ThinCase{3, 0}));

TEST(RateAvailableSubstitutes, PlayersInTheLineupOrOnBaseAreNotCounted) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  GameState& g = *p.game;
  int before = RateAvailableSubstitutes(p, 1).AvailablePinchHitterCount;
  ASSERT_GT(before, 0);
  // A bench hitter put into the batting order is no longer on the bench.
  int hitter = 0;
  for (int r = test::kFirstBenchPlace; r < test::kFirstStarterPlace && hitter == 0; ++r) {
    g.BattingOrder[1][1] = r;
    if (RateAvailableSubstitutes(p, 1).AvailablePinchHitterCount == before - 1) hitter = r;
  }
  ASSERT_GT(hitter, 0);
  g.BattingOrder[1][1] = 0;
  g.Runners.slot[2].RunnerOnBase = hitter;
  EXPECT_EQ(RateAvailableSubstitutes(p, 1).AvailablePinchHitterCount, before - 1);
  EXPECT_EQ(g.manager.Substitutes[1].NoBenchAvailable, before - 1 > 0 ? 0 : 1);
}

}  // namespace
}  // namespace bb
