#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/session/game_state.h"
#include "manager/computer_lineups.h"
#include "manager/lineups/lineup_test_tools.h"
#include "manager/lineups/lineup_tools.h"
#include "platform/numbers/random_source.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::SetUpGame;

ManagerRecord& Manager(Program& p, int side) {
  return p.directory->ManagerTable[static_cast<std::size_t>(p.working->SlotTeamNumber[side])];
}

// Saved lineup n of the visitors: the regulars at their positions, batting in
// roster order, and the designated hitter in place 9 when `dh`.
void SaveRegulars(Program& p, int n, bool dh) {
  for (int r = 1; r <= 9; ++r) {
    PlayerRecord& rec = test::Player(p, 1, r);
    if (r == 9 && !dh) continue;
    rec.PresetLineupSpot[static_cast<std::size_t>(n - 1)] = static_cast<std::uint8_t>(r);
    rec.PresetLineupPosition[static_cast<std::size_t>(n - 1)] = static_cast<std::uint8_t>(r == 9 ? 10 : r + 1);
  }
}

void LenientManager(Program& p) {
  ManagerRecord& m = Manager(p, 1);
  m.MinimumPresetLineupPlayers = 7;
  m.SubForTiredPlayers = 1;
  m.SubForUsagePace = 1;
  m.AdvanceNextLineup = 1;
  m.NextLineupVsLeft = 1;
  m.NextLineupVsRight = 6;
}

bool Valid(Program& p, int n) {
  p.game->manager.PresetLineupNumber = n;
  CheckSavedLineup(p, 1);
  return p.game->manager.SavedLineupValid == 1;
}

TEST(CheckSavedLineup, DesignatedHitterLineupNeedsTheRule) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p, "N");
  LenientManager(p);
  SaveRegulars(p, 6, true);
  EXPECT_FALSE(Valid(p, 6));
  p.game->DhInUse = "Y";
  EXPECT_TRUE(Valid(p, 6));
}

struct RestCase {
  int minimum;
  bool neverAlter;
  bool valid;
};

class SavedLineupRestTest : public ::testing::TestWithParam<RestCase> {};

// The catcher needs a day off; with eight players left the lineup is refused when
// the manager wants all nine of it, unless he never alters a saved lineup.
TEST_P(SavedLineupRestTest, TiredCatcherIsDropped) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p, "Y");
  LenientManager(p);
  SaveRegulars(p, 6, true);
  Manager(p, 1).MinimumPresetLineupPlayers = static_cast<std::uint8_t>(GetParam().minimum);
  Manager(p, 1).NeverAlterPresetLineups = GetParam().neverAlter ? 1 : 0;
  p.working->NeedsRest[1][test::kCatcherPlace] = 1;
  EXPECT_EQ(Valid(p, 6), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Cases, SavedLineupRestTest,
                         ::testing::Values(RestCase{9, false, false}, RestCase{8, false, true},
                                           RestCase{9, true, true}));

TEST(CheckSavedLineup, RealisticRestMarkDropsThePlayer) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p, "Y");
  LenientManager(p);
  SaveRegulars(p, 6, true);
  Manager(p, 1).MinimumPresetLineupPlayers = 9;
  p.rules->LeagueRules.RequireRestDaysForPositionPlayers = 1;
  EXPECT_TRUE(Valid(p, 6));
  test::Player(p, 1, 4).InjuredUntilMonth = 99;
  EXPECT_FALSE(Valid(p, 6));
}

// Far past their real at-bats for the date: the pace checks drop players, so a
// manager who wants his whole saved lineup cannot have it.
TEST(CheckSavedLineup, OverusedLineupIsRefusedForUsage) {
  for (bool paceRule : {false, true}) {
    test::TestProgram t(99);
    Program& p = t.p();
    SetUpGame(p, "Y");
    LenientManager(p);
    SaveRegulars(p, 6, true);
    Manager(p, 1).MinimumPresetLineupPlayers = 9;
    Manager(p, 1).SubForUsagePace = paceRule ? 1 : 0;
    TeamRecord& team = p.directory->TeamTable[static_cast<std::size_t>(p.working->SlotTeamNumber[1])];
    team.ReplayWins = 30;
    team.ReplayLosses = 30;
    for (int r = 1; r <= 9; ++r) {
      PlayerRecord& rec = test::Player(p, 1, r);
      rec.UsageLimitAtBats = 300;
      BlockLine(rec.SplitBattingLines, 2, kReplayKind).AtBats = 300;
    }
    EXPECT_EQ(Valid(p, 6), !paceRule) << "pace rule " << paceRule;
  }
}

TEST(CheckSavedLineup, HumanSideEscapesThePaceChecksUnlessAsked) {
  test::TestProgram t(99);
  Program& p = t.p();
  SetUpGame(p, "Y");
  LenientManager(p);
  SaveRegulars(p, 6, true);
  Manager(p, 1).MinimumPresetLineupPlayers = 9;
  TeamRecord& team = p.directory->TeamTable[static_cast<std::size_t>(p.working->SlotTeamNumber[1])];
  team.ReplayWins = team.ReplayLosses = 30;
  for (int r = 1; r <= 9; ++r) {
    test::Player(p, 1, r).UsageLimitAtBats = 300;
    BlockLine(test::Player(p, 1, r).SplitBattingLines, 2, kReplayKind).AtBats = 300;
  }
  p.game->SideManagerKind[1] = "H";
  EXPECT_TRUE(Valid(p, 6));
  p.game->manager.LineupUsageCheckRequested = 1;
  EXPECT_FALSE(Valid(p, 6));
}

TEST(ApplySavedLineup, TwoPlayersAtOnePositionLowerIndexKeepsIt) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p, "Y");
  LenientManager(p);
  SaveRegulars(p, 7, true);
  PlayerRecord& bench = test::Player(p, 1, test::kFirstBenchPlace);
  bench.PresetLineupSpot[6] = 4;
  bench.PresetLineupPosition[6] = 5;  // third base, where place 4 already stands
  p.game->manager.PresetLineupNumber = 7;
  ApplySavedLineup(p, 1);
  GameState& g = *p.game;
  EXPECT_EQ(g.manager.SavedLineupApplied, 1);
  EXPECT_EQ(g.PlayerAtPosition[1][5], 4);
  EXPECT_EQ(bench.PresetLineupSpot[6], 0);
  EXPECT_EQ(bench.PresetLineupPosition[6], 0);
  EXPECT_EQ(g.PresetLineupInUse[1], 7);
  for (int place = 1; place <= 9; ++place) EXPECT_EQ(g.BattingOrder[1][place], place);
  EXPECT_EQ(g.PlayerAtPosition[1][10], 9);
  EXPECT_EQ(g.DhBattingSlot[1], 9);
}

TEST(ApplySavedLineup, DesignatedHitterLineupWithoutTheRulePlacesNobody) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p, "N");
  LenientManager(p);
  SaveRegulars(p, 6, true);
  p.game->manager.PresetLineupNumber = 6;
  ApplySavedLineup(p, 1);
  EXPECT_EQ(p.game->manager.SavedLineupApplied, 0);
  for (int place = 1; place <= 9; ++place) EXPECT_EQ(p.game->BattingOrder[1][place], 0);
}

struct UnnamedCase {
  const char* shape;
  int unavailableMark;  // the mark of the one player the lineup names (-1: nobody named)
  bool placed;          // he takes his batting place
  bool drawsMade;       // the pace check draws for him
};

class UnnamedLineupTest : public ::testing::TestWithParam<UnnamedCase> {};

// A lineup that names nobody who may play is applied without placing anybody: the
// half-entries are repaired, the empty places emptied and the pitcher kept. A player
// marked unavailable by any mark but 1 is still looked at (and drawn for) by the
// application, so he counts as named.
TEST_P(UnnamedLineupTest, AppliedWithTheSameEffectsAndDraws) {
  const UnnamedCase& c = GetParam();
  test::TestProgram t(5);
  Program& p = t.p();
  SetUpGame(p, "Y");
  LenientManager(p);
  Manager(p, 1).MinimumPresetLineupPlayers = 0;
  GameState& g = *p.game;
  const int starter = test::kFirstStarterPlace;
  g.PlayerAtPosition[1][1] = starter;
  g.BattingOrder[1][10] = starter;
  g.BattingOrderPosition[1][10] = 1;
  g.BattingOrder[1][3] = 5;  // a place filled earlier, but not on the field
  g.BattingOrderPosition[1][3] = 4;
  g.PlayerAtPosition[1][6] = 6;  // a fielder without a batting place
  // Half entries of lineup 8: a position without a spot.
  PlayerRecord& half = test::Player(p, 1, 2);
  half.PresetLineupPosition[7] = 3;
  const int named = test::kFirstBenchPlace;
  if (c.unavailableMark >= 0) {
    PlayerRecord& rec = test::Player(p, 1, named);
    rec.PresetLineupSpot[7] = 2;
    rec.PresetLineupPosition[7] = 7;
    p.working->PlayerUnavailable[1][named] = c.unavailableMark;
  }
  g.manager.PresetLineupNumber = 8;
  const std::uint64_t before = p.rng.DrawCount();
  ApplySavedLineup(p, 1);
  EXPECT_EQ(g.manager.SavedLineupApplied, 1) << c.shape;
  EXPECT_EQ(g.PresetLineupInUse[1], 8) << c.shape;
  EXPECT_EQ(half.PresetLineupPosition[7], 0) << c.shape;
  EXPECT_EQ(p.rng.DrawCount() > before, c.drawsMade) << c.shape;
  EXPECT_EQ(g.BattingOrder[1][2], c.placed ? named : 0) << c.shape;
  EXPECT_EQ(g.PlayerAtPosition[1][7], c.placed ? named : 0) << c.shape;
  // The filled place stands and puts its player on the field; the fielder without a
  // place keeps his position; the pitcher stays.
  EXPECT_EQ(g.BattingOrder[1][3], 5) << c.shape;
  EXPECT_EQ(g.PlayerAtPosition[1][4], 5) << c.shape;
  EXPECT_EQ(g.PlayerAtPosition[1][6], 6) << c.shape;
  EXPECT_EQ(g.PlayerAtPosition[1][1], starter) << c.shape;
  for (int place : {1, 4, 5, 6, 7, 8, 9}) EXPECT_EQ(g.BattingOrder[1][place], 0) << c.shape << " place " << place;
}

INSTANTIATE_TEST_SUITE_P(Cases, UnnamedLineupTest,
                         ::testing::Values(UnnamedCase{"nobody named", -1, false, false},
                                           UnnamedCase{"named and available", 0, true, true},
                                           UnnamedCase{"named, marked 1", 1, false, false},
                                           UnnamedCase{"named, marked 2", 2, false, true}));

struct NextCase {
  int next;
  std::vector<int> usable;
  int chosen;
};

class NextLineupTest : public ::testing::TestWithParam<NextCase> {};

// Against a right-hander from lineup `next`, stepping 6..10 and wrapping.
TEST_P(NextLineupTest, AdvancesToTheFirstUsable) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p, "Y");
  LenientManager(p);
  for (int n : GetParam().usable) SaveRegulars(p, n, true);
  Manager(p, 1).NextLineupVsRight = static_cast<std::uint8_t>(GetParam().next);
  p.game->PlayerAtPosition[2][1] = test::kFirstStarterPlace;
  test::Player(p, 2, test::kFirstStarterPlace).Throws = 'R';
  EXPECT_EQ(ChooseSavedLineupNumber(p, 1, 6, false), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(Cases, NextLineupTest,
                         ::testing::Values(NextCase{9, {7}, 7}, NextCase{9, {10, 7}, 10}, NextCase{9, {9, 7}, 9},
                                           NextCase{6, {}, 6}, NextCase{8, {2}, 6}));

TEST(ChooseSavedLineupNumber, OpposingPitcherPreferenceWins) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p, "Y");
  LenientManager(p);
  SaveRegulars(p, 6, true);
  SaveRegulars(p, 8, true);
  p.game->PlayerAtPosition[2][1] = test::kFirstStarterPlace;
  int id = test::Player(p, 2, test::kFirstStarterPlace).PlayerRecordNumber;
  ManagerLineupRecord& plan = p.directory->ManagerPlanTable[static_cast<std::size_t>(p.working->SlotTeamNumber[1])];
  plan.OpposingPitcherIds[5] = static_cast<std::int16_t>(id);
  plan.OpposingPitcherLineups[5] = 3;  // not usable: the scan goes on
  plan.OpposingPitcherIds[9] = static_cast<std::int16_t>(id);
  plan.OpposingPitcherLineups[9] = 8;
  EXPECT_EQ(ChooseSavedLineupNumber(p, 1, 6, false), 8);
}

// Marking all ten lineups gives, lineup by lineup, what checking each one gives, with
// the same draws, whichever lineups name players and however the manager, the game
// and the players stand.
TEST(MarkUsableSavedLineups, AgreesWithCheckingEachLineup) {
  for (int shape = 0; shape < 48; ++shape) {
    test::TestProgram t;
    Program& p = t.p();
    SetUpGame(p, shape % 2 == 0 ? "Y" : "N");
    LenientManager(p);
    ManagerRecord& m = Manager(p, 1);
    m.MinimumPresetLineupPlayers = (shape / 2) % 3 == 0 ? 0 : 7;
    m.SubForUsagePace = (shape / 6) % 2;
    p.session.GameInProgress = (shape / 12) % 2 == 0 ? "Y" : "N";
    p.game->SideManagerKind[1] = (shape / 24) % 2 == 0 ? "C" : "H";
    if (shape % 3 != 0) SaveRegulars(p, 1, false);
    if (shape % 4 != 0) SaveRegulars(p, 6, shape % 2 == 0);
    if (shape % 5 == 0) SaveRegulars(p, 9, false);
    // The last of the ten, in some shapes the only one naming anybody; a bench player
    // named in it alone, as its designated hitter.
    if (shape % 8 == 4) SaveRegulars(p, 10, false);
    if (shape % 4 == 1) {
      PlayerRecord& extra = test::Player(p, 1, 12);
      extra.PresetLineupSpot[9] = 9;
      extra.PresetLineupPosition[9] = 10;
    }
    // A saved player who is unavailable today names nobody.
    if (shape % 7 == 0) p.working->PlayerUnavailable[1][3] = 1;
    p.rng.Seed(static_cast<std::uint64_t>(shape) + 1);

    const RandomSource start = p.rng;
    std::array<int, 11> checked{};
    for (int n = 1; n <= 10; ++n) checked[static_cast<std::size_t>(n)] = Valid(p, n) ? 1 : 0;
    const ManagerScratch afterChecks = p.game->manager;
    const RandomSource afterDraws = p.rng;

    p.rng = start;
    MarkUsableSavedLineups(p, 1);
    const ManagerScratch& s = p.game->manager;
    EXPECT_EQ(p.rng.DrawCount(), afterDraws.DrawCount()) << shape;
    EXPECT_EQ(p.rng.Uniform(), RandomSource(afterDraws).Uniform()) << shape;
    EXPECT_EQ(s.SavedLineupUsable, checked) << shape;
    EXPECT_EQ(s.SavedLineupValid, afterChecks.SavedLineupValid) << shape;
    EXPECT_EQ(s.PresetLineupNumber, 10) << shape;
    EXPECT_EQ(s.LineupHand, afterChecks.LineupHand) << shape;
  }
}


// The entry search gives every entry naming the pitcher, in order, as a plain scan
// does: at the table's ends, on each side of a block's edge, for ids the table's
// entries cannot hold, and in tables of random ids.
TEST(OpposingPitcherEntries, FoundInOrderAsAPlainScanFindsThem) {
  auto plainScan = [](const ManagerLineupRecord& plan, int id) {
    std::vector<std::size_t> found;
    for (std::size_t k = 1; k < plan.OpposingPitcherIds.size(); ++k)
      if (plan.OpposingPitcherIds[k] == id) found.push_back(k);
    return found;
  };
  auto search = [](const ManagerLineupRecord& plan, int id) {
    std::vector<std::size_t> found;
    const std::size_t n = plan.OpposingPitcherIds.size();
    for (std::size_t k = lineup::NextOpposingPitcherEntry(plan, id, 1); k < n;
         k = lineup::NextOpposingPitcherEntry(plan, id, k + 1))
      found.push_back(k);
    return found;
  };
  const std::size_t places[] = {1,   2,   15,  16,  17,  31,  32,  33,  63,  64,  65,  128, 129,
                                500, 960, 961, 962, 984, 985, 986, 999, 1000};
  for (const std::size_t at : places) {
    ManagerLineupRecord plan;
    plan.OpposingPitcherIds[at] = 4321;
    EXPECT_EQ(search(plan, 4321), std::vector<std::size_t>{at}) << at;
    EXPECT_TRUE(search(plan, 4322).empty()) << at;
    // An id past the entries' range is never named, though its low bits are.
    EXPECT_TRUE(search(plan, 4321 + 65536).empty()) << at;
    plan.OpposingPitcherIds[at] = -7;
    EXPECT_EQ(search(plan, -7), std::vector<std::size_t>{at}) << at;
  }
  RandomSource gen(31);
  for (int trial = 0; trial < 300; ++trial) {
    ManagerLineupRecord plan;
    const int named = static_cast<int>(gen.Uniform() * 60);
    for (int n = 0; n < named; ++n) {
      const auto k = 1 + static_cast<std::size_t>(gen.Uniform() * 1000);
      plan.OpposingPitcherIds[k] = static_cast<std::int16_t>(1 + gen.Uniform() * 12);
    }
    for (int id = 0; id <= 13; ++id) EXPECT_EQ(search(plan, id), plainScan(plan, id)) << trial << " id " << id;
  }
}

}  // namespace
}  // namespace bb
