#include <cstdint>
#include <initializer_list>

#include <gtest/gtest.h>

#include "manager/computer_lineups.h"
#include "manager/lineups/lineup_test_tools.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "records/manager_record.h"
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

namespace bb {
namespace {

// Only `keep` of side 1's roster places may be used; the rest are out today.
void OnlyThesePlaces(Program& p, std::initializer_list<int> keep) {
  for (int r = 1; r <= kRosterPlaces; ++r) p.working->PlayerUnavailable[1][r] = 1;
  for (int r : keep) p.working->PlayerUnavailable[1][r] = 0;
}

// A bench player who has fielded only at third base: `games` there, `played` real
// games in all, depth-chart ranks `left` and `right` there, range 3.
void ThirdBaseman(Program& p, int r, int games, int played, int left, int right) {
  PlayerRecord& rec = test::Player(p, 1, r);
  for (int pos = 1; pos <= 9; ++pos) test::SetRealGamesAt(p, 1, r, pos, 0);
  test::SetRealGamesAt(p, 1, r, 5, games);
  rec.BattingExtrasByKind[kRealKind - 1].GamesPlayed = static_cast<std::int16_t>(played);
  rec.DepthChartChoice.fill(0);
  rec.DepthChartChoice[5 - 2] = static_cast<std::uint8_t>(left);
  rec.DepthChartChoice[9 + 5 - 2] = static_cast<std::uint8_t>(right);
  rec.FieldingRange[4] = 3;
  rec.PitchingTotals[kRealKind - 1].GamesPitched = 0;
}

struct PositionDrawCase {
  int games, played, left, right;
  double first, second;  // the 1..4 and the 1..3 draw at third base
  int counted;
};

class PositionDrawTest : public ::testing::TestWithParam<PositionDrawCase> {};

// Two draws at his position and one for the thin-bench test are made whatever
// decides; the values decide only where the rule reads them.
TEST_P(PositionDrawTest, DrawsDecideOnlyWhereTheRuleReadsThem) {
  const PositionDrawCase& c = GetParam();
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  const int r = test::kFirstBenchPlace;
  OnlyThesePlaces(p, {r});
  ThirdBaseman(p, r, c.games, c.played, c.left, c.right);
  const std::uint64_t before = p.rng.DrawCount();
  p.rng.Queue(c.first);
  p.rng.Queue(c.second);
  p.rng.Queue(0.5);
  const SubstituteCounts& counts = RateAvailableSubstitutes(p, 1);
  EXPECT_EQ(counts.AvailableSubsByPosition[5], c.counted);
  EXPECT_EQ(p.rng.DrawCount() - before, 3u);
  EXPECT_EQ(p.rng.QueuedCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PositionDrawTest,
    ::testing::Values(PositionDrawCase{3, 50, 4, 4, 0.3, 0.9, 1},   // frequent: 3 games reach a draw of 2 + 1
                      PositionDrawCase{3, 50, 4, 4, 0.6, 0.0, 0},   // but not a draw of 3 + 1
                      PositionDrawCase{3, 50, 0, 0, 0.0, 0.9, 0},   // shallow: 3 games do not pass a draw of 3
                      PositionDrawCase{3, 50, 0, 0, 0.0, 0.5, 1},   // but pass a draw of 2
                      PositionDrawCase{3, 50, 0, 0, 0.9, 0.0, 0},   // shallow, not reaching the first draw
                      PositionDrawCase{3, 200, 5, 0, 0.9, 0.9, 1},  // deep: counted whatever the draws
                      PositionDrawCase{10, 50, 0, 0, 0.9, 0.9, 1},  // too many games for either draw
                      PositionDrawCase{2, 200, 4, 4, 0.0, 0.0, 0}));  // neither frequent nor deep

struct ThinDrawCase {
  double draw;  // the 1..10 draw of the regular at third
  int thin;
};

class ThinDrawTest : public ::testing::TestWithParam<ThinDrawCase> {};

// Two backups with four games each at third behind the regular there, the only
// places of side 1 in use; returns the regular's place.
int ThinThirdBase(Program& p) {
  SetUpGame(p);
  const int a = test::kFirstBenchPlace, b = a + 1, regular = a + 2;
  OnlyThesePlaces(p, {a, b, regular});
  ThirdBaseman(p, a, 4, 200, 5, 5);
  ThirdBaseman(p, b, 4, 200, 5, 5);
  ThirdBaseman(p, regular, 30, 200, 7, 7);
  p.game->PlayerAtPosition[1][5] = regular;
  return regular;
}

// 8 games of the two backups must reach the regular's draw + 5 for him to rest.
TEST_P(ThinDrawTest, BenchGamesAgainstTheDraw) {
  test::TestProgram t;
  Program& p = t.p();
  const int regular = ThinThirdBase(p);
  // The two backups' position draws, then the thin-bench draws of a, b and the regular.
  for (int k = 0; k < 6; ++k) p.rng.Queue(0.0);
  p.rng.Queue(GetParam().draw);
  const std::uint64_t before = p.rng.DrawCount();
  RateAvailableSubstitutes(p, 1);
  EXPECT_EQ(p.game->manager.Substitutes[1].AvailableSubsByPosition[5], 2);
  EXPECT_EQ(p.game->manager.ThinBackupFlag[1][regular], GetParam().thin);
  EXPECT_EQ(p.rng.DrawCount() - before, 7u);
  EXPECT_EQ(p.rng.QueuedCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Draws, ThinDrawTest,
                         ::testing::Values(ThinDrawCase{0.1, 0}, ThinDrawCase{0.25, 1}, ThinDrawCase{0.95, 1}));

// The same bench, with the regular also a second baseman with nobody behind him
// there: marked at second, he stays marked, and his draw at third goes unread
// whatever its value (8 draws made, the queue used up).
TEST(ThinDrawMarked, ALaterPositionsDrawIsMadeUnread) {
  for (double third : {0.1, 0.95}) {
    SCOPED_TRACE(third);
    test::TestProgram t;
    Program& p = t.p();
    const int regular = ThinThirdBase(p);
    test::SetRealGamesAt(p, 1, regular, 4, 20);
    for (int k = 0; k < 6; ++k) p.rng.Queue(0.0);
    p.rng.Queue(0.1);    // his draw at second
    p.rng.Queue(third);  // his draw at third
    const std::uint64_t before = p.rng.DrawCount();
    RateAvailableSubstitutes(p, 1);
    EXPECT_EQ(p.game->manager.Substitutes[1].AvailableSubsByPosition[4], 0);
    EXPECT_EQ(p.game->manager.ThinBackupFlag[1][regular], 1);
    EXPECT_EQ(p.rng.DrawCount() - before, 8u);
    EXPECT_EQ(p.rng.QueuedCount(), 0u);
  }
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

struct FieldingNowCase {
  bool fielding;  // side 1 in the field in a game under way, else at bat
  double first;   // the 1..4 draw at third base
  int counted;
};

class FieldingNowTest : public ::testing::TestWithParam<FieldingNowCase> {};

// Four games at third, a frequent but shallow spot: at bat the 1..4 draw decides,
// in the field he is counted whatever it says. Three draws are made either way.
TEST_P(FieldingNowTest, TheSideInTheFieldCountsEveryPositionHePlayed) {
  const FieldingNowCase& c = GetParam();
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  GameState& g = *p.game;
  p.session.GameUnderway = "Y";
  g.FieldingSide = c.fielding ? 1 : 2;
  g.BattingSide = c.fielding ? 2 : 1;
  const int r = test::kFirstBenchPlace;
  OnlyThesePlaces(p, {r});
  ThirdBaseman(p, r, 4, 50, 0, 0);
  // Rated twice: the second rating reads the profile the first one kept.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    p.rng.Queue(c.first);
    p.rng.Queue(0.0);
    p.rng.Queue(0.0);
    const std::uint64_t before = p.rng.DrawCount();
    EXPECT_EQ(RateAvailableSubstitutes(p, 1).AvailableSubsByPosition[5], c.counted);
    EXPECT_EQ(p.game->manager.Substitutes[1].AvailableSubsByPosition[3], 0);
    EXPECT_EQ(p.rng.DrawCount() - before, 3u);
    EXPECT_EQ(p.rng.QueuedCount(), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldingNowTest,
                         ::testing::Values(FieldingNowCase{false, 0.3, 1},  // 4 games reach a draw of 2 + 1
                                           FieldingNowCase{false, 0.9, 0},  // not a draw of 4 + 1
                                           FieldingNowCase{true, 0.9, 1}, FieldingNowCase{true, 0.0, 1}));

// One hitting third baseman alone on side 1's bench, side 1 at bat in a game under way.
PlayerRecord& LoneBenchHitter(Program& p, int inning) {
  SetUpGame(p);
  GameState& g = *p.game;
  p.session.GameUnderway = "Y";
  g.FieldingSide = 2;
  g.BattingSide = 1;
  g.Inning = inning;
  OnlyThesePlaces(p, {test::kFirstBenchPlace});
  ThirdBaseman(p, test::kFirstBenchPlace, 30, 200, 0, 0);
  PlayerRecord& rec = test::Player(p, 1, test::kFirstBenchPlace);
  rec.CombinedBattingLine.AtBats = 100;
  rec.CombinedBattingLine.BaseHits = 30;
  return rec;
}

struct CatcherHitterCase {
  int catcherGames;  // real games behind the plate, beside 30 at third
  int inning;
  int counted;   // pinch hitters counted
  int catching;  // bench players counted at catcher: his profile is made anew for the new load
};

class CatcherHitterTest : public ::testing::TestWithParam<CatcherHitterCase> {};

// A bench hitter who catches is kept for the plate: more than two games there keep
// him from pinch-hitting before the last inning, most of his games there until the
// extra innings. His fielding games change with a new roster load in between.
TEST_P(CatcherHitterTest, CatchingGamesKeepHimOnTheBench) {
  const CatcherHitterCase& c = GetParam();
  test::TestProgram t;
  Program& p = t.p();
  PlayerRecord& rec = LoneBenchHitter(p, c.inning);
  const int r = test::kFirstBenchPlace;
  rec.NeverHitVsLefty = rec.NeverHitVsRighty = 0;
  ASSERT_EQ(RateAvailableSubstitutes(p, 1).AvailablePinchHitterCount, 1);
  test::SetRealGamesAt(p, 1, r, 2, c.catcherGames);
  ++p.working->RosterLoads;
  EXPECT_EQ(RateAvailableSubstitutes(p, 1).AvailablePinchHitterCount, c.counted);
  EXPECT_EQ(p.game->manager.Substitutes[1].NoBenchAvailable, c.counted > 0 ? 0 : 1);
  EXPECT_EQ(p.game->manager.Substitutes[1].AvailableSubsByPosition[2], c.catching);
}

INSTANTIATE_TEST_SUITE_P(Cases, CatcherHitterTest,
                         ::testing::Values(CatcherHitterCase{40, 1, 0, 1}, CatcherHitterCase{40, 9, 0, 1},
                                           CatcherHitterCase{40, 10, 1, 1}, CatcherHitterCase{3, 8, 0, 0},
                                           CatcherHitterCase{3, 9, 1, 0}, CatcherHitterCase{2, 1, 1, 0},
                                           // as many games at catcher as at third: the tie goes to catcher
                                           CatcherHitterCase{30, 9, 0, 1}, CatcherHitterCase{29, 9, 1, 1}));

struct NeverHitCase {
  char throws;      // the opposing pitcher's hand
  bool emptyMound;  // no pitcher on the mound: the opposing probable starter's hand counts
  bool vsLefty;     // the bench hitter's never-hit marks
  bool vsRighty;
  int inning;
  int counted;  // counted as a pinch hitter and at third base
};

class NeverHitTest : public ::testing::TestWithParam<NeverHitCase> {};

// A bench hitter marked never to hit against a hand is neither a pinch hitter nor a
// fielder after the first inning when his side faces that hand, whether the hand is
// the opposing pitcher's or, with nobody on the mound, the opposing probable starter's.
TEST_P(NeverHitTest, TheHandFacedDecides) {
  const NeverHitCase& c = GetParam();
  test::TestProgram t;
  Program& p = t.p();
  PlayerRecord& rec = LoneBenchHitter(p, c.inning);
  rec.NeverHitVsLefty = c.vsLefty ? 1 : 0;
  rec.NeverHitVsRighty = c.vsRighty ? 1 : 0;
  const int other = c.throws == 'L' ? 'R' : 'L';
  for (int k = 1; k <= kRosterPlaces; ++k) test::Player(p, 2, k).Throws = static_cast<char>(other);
  p.game->PlayerAtPosition[2][1] = c.emptyMound ? 0 : test::kFirstStarterPlace;
  const int pitcher = c.emptyMound ? ProbableStartingPitcher(p, 2) : test::kFirstStarterPlace;
  ASSERT_GT(pitcher, 0);
  test::Player(p, 2, pitcher).Throws = c.throws;
  const SubstituteCounts& subs = RateAvailableSubstitutes(p, 1);
  EXPECT_EQ(subs.AvailablePinchHitterCount, c.counted);
  EXPECT_EQ(subs.AvailableSubsByPosition[5], c.counted);
}

INSTANTIATE_TEST_SUITE_P(Cases, NeverHitTest,
                         ::testing::Values(NeverHitCase{'L', false, true, false, 5, 0},
                                           NeverHitCase{'R', false, true, false, 5, 1},
                                           NeverHitCase{'R', false, false, true, 5, 0},
                                           NeverHitCase{'L', false, false, true, 5, 1},
                                           NeverHitCase{'L', true, true, false, 5, 0},
                                           NeverHitCase{'R', true, true, false, 5, 1},
                                           NeverHitCase{'R', true, false, true, 5, 0},
                                           NeverHitCase{'L', false, true, true, 1, 1},
                                           NeverHitCase{'L', false, false, false, 5, 1}));

// Strong-backup marks are made only while the game is set up; the first rating
// once it is under way, of either side, leaves none, and setting up marks again.
TEST(RateAvailableSubstitutes, StrongBackupMarksLastOnlyWhileTheGameIsSetUp) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  ManagerScratch& s = p.game->manager;
  const int r = test::kFirstBenchPlace;
  ThirdBaseman(p, r, 60, 100, 1, 1);  // sixty games at third: a strong backup there
  p.session.GameInProgress = "Y";
  struct Step {
    bool underway;
    int side;
    bool marked;
  };
  const Step steps[] = {{false, 1, true}, {true, 1, false}, {false, 1, true},
                        {true, 2, false}, {true, 1, false}, {false, 1, true}};
  int k = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "step " << k++);
    p.session.GameUnderway = step.underway ? "Y" : "N";
    RateAvailableSubstitutes(p, step.side);
    EXPECT_EQ((s.StrongSubstituteFlag[1][static_cast<std::size_t>(r)] >> 5) & 1u, step.marked ? 1u : 0u);
    if (!step.marked) {
      for (const auto& side : s.StrongSubstituteFlag)
        for (std::uint16_t mark : side) ASSERT_EQ(mark, 0);
    }
  }
}

}  // namespace
}  // namespace bb
