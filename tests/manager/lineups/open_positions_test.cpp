#include <algorithm>

#include <gtest/gtest.h>

#include "manager/computer_lineups.h"
#include "manager/lineups/lineup_test_tools.h"
#include "program/rules_state.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::SetUpGame;

// The visitors' regulars in the field and in places 1..9 (place k at position k + 1,
// the designated hitter's place 9 taken by the pitcher at position 1).
void FieldVisitors(Program& p) {
  GameState& g = *p.game;
  for (int place = 1; place <= 8; ++place) {
    g.BattingOrder[1][place] = place;
    g.BattingOrderPosition[1][place] = place + 1;
    g.PlayerAtPosition[1][place + 1] = place;
    g.picker.HalfInningStartPositions[1][static_cast<std::size_t>(place)] = place + 1;
  }
  g.BattingOrder[1][9] = test::kFirstStarterPlace;
  g.BattingOrderPosition[1][9] = 1;
  g.PlayerAtPosition[1][1] = test::kFirstStarterPlace;
  p.session.GameUnderway = "Y";
}

// A game set up for play with the visitors fielded as above.
GameState& VisitorsInTheField(Program& p) {
  SetUpGame(p);
  FieldVisitors(p);
  return *p.game;
}

// A bench player pinch-hit in `place` for the fielder at `pos`, who left the game.
int PinchHitFor(Program& p, int place, int pos, int bench) {
  GameState& g = *p.game;
  int old = g.BattingOrder[1][place];
  g.LineupSpotCode[1][old] = place * 20 + 1;
  g.PlayerAtPosition[1][pos] = 0;
  g.BattingOrder[1][place] = bench;
  g.BattingOrderPosition[1][place] = 11;
  g.LineupSpotCode[1][bench] = place * 20 + 2;
  return bench;
}

TEST(FillOpenFieldingPositions, PinchHitterForTheShortstopTakesOverEarly) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  FieldVisitors(p);
  GameState& g = *p.game;
  g.Inning = 4;
  int ph = PinchHitFor(p, 5, 6, test::kFirstBenchPlace);
  FillOpenFieldingPositions(p, 1);
  EXPECT_EQ(g.BattingOrderPosition[1][5], 6);
  EXPECT_EQ(g.PlayerAtPosition[1][6], ph);
}

struct LateCase {
  int inning;
  int lead;
  int rangeEverywhere;  // the pinch hitter's range at every position
  int position;         // where he ends, 0 = his place is emptied
};

class LateGameFillTest : public ::testing::TestWithParam<LateCase> {};

TEST_P(LateGameFillTest, CloseLateGamesKeepPinchHittersOutOfTheField) {
  const LateCase& c = GetParam();
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  FieldVisitors(p);
  GameState& g = *p.game;
  g.Inning = c.inning;
  g.RunsBySide[1] = std::max(c.lead, 0);
  g.RunsBySide[2] = std::max(-c.lead, 0);
  // Every bench player has played shortstop, so two or more can replace him.
  for (int r = test::kFirstBenchPlace; r < test::kFirstStarterPlace; ++r) test::SetRealGamesAt(p, 1, r, 6, 60);
  int ph = PinchHitFor(p, 5, 6, test::kFirstBenchPlace);
  test::Player(p, 1, ph).FieldingRange.fill(static_cast<std::uint8_t>(c.rangeEverywhere));
  FillOpenFieldingPositions(p, 1);
  if (c.position == 0) {
    EXPECT_EQ(g.BattingOrder[1][5], 0);
    EXPECT_EQ(g.PlayerAtPosition[1][6], 0);
  } else {
    EXPECT_EQ(g.BattingOrder[1][5], ph);
    EXPECT_EQ(g.PlayerAtPosition[1][c.position], ph);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LateGameFillTest,
                         ::testing::Values(LateCase{4, 1, 0, 6},    // early: back to his old position
                                           LateCase{9, 1, 0, 0},    // close and late, no range: out
                                           LateCase{9, 1, 5, 6},    // close and late, ranged: second pass
                                           LateCase{9, 5, 0, 6},    // not close
                                           LateCase{9, -1, 0, 6})); // behind: not the close rule

TEST(FillOpenFieldingPositions, PinchHitterForTheCatcherAlwaysCatches) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  FieldVisitors(p);
  GameState& g = *p.game;
  g.Inning = 9;
  g.RunsBySide[1] = 1;
  for (int r = test::kFirstBenchPlace; r < test::kFirstStarterPlace; ++r) test::SetRealGamesAt(p, 1, r, 2, 60);
  int ph = PinchHitFor(p, 1, 2, test::kFirstBenchPlace);
  test::Player(p, 1, ph).FieldingRange.fill(0);
  FillOpenFieldingPositions(p, 1);
  EXPECT_EQ(g.PlayerAtPosition[1][2], ph);
}

TEST(FillOpenFieldingPositions, LateDefenceReplacementCandidateIsNotPlaced) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  FieldVisitors(p);
  GameState& g = *p.game;
  g.Inning = 8;
  for (int r = test::kFirstBenchPlace; r < test::kFirstStarterPlace; ++r) test::SetRealGamesAt(p, 1, r, 6, 60);
  // His old position is taken, so only the second pass could place him.
  g.picker.HalfInningStartPositions[1][5] = 0;
  int ph = PinchHitFor(p, 5, 6, test::kFirstBenchPlace);
  test::Player(p, 1, ph).PullForLateInningDefense = 1;
  FillOpenFieldingPositions(p, 1);
  EXPECT_EQ(g.PlayerAtPosition[1][6], 0);
  EXPECT_EQ(g.BattingOrder[1][5], 0);
}

// The right fielder (place 8) went to the mound after a pinch hitter with no rating
// anywhere batted for the pitcher (place 9): right field is open. With somebody left
// to come in the pinch hitter's place is emptied for him; with nobody left the pinch
// hitter stays and plays right field, or the side would have no batter there.
TEST(FillOpenFieldingPositions, WithNobodyLeftToComeInThePinchHitterStaysInTheField) {
  for (const bool oneLeft : {true, false}) {
    SCOPED_TRACE(oneLeft ? "one player left" : "nobody left");
    test::TestProgram t;
    Program& p = t.p();
    GameState& g = VisitorsInTheField(p);
    g.Inning = 8;
    const int ph = PinchHitFor(p, 9, 1, test::kFirstBenchPlace);
    test::Player(p, 1, ph).FieldingRange.fill(0);
    test::Player(p, 1, ph).FieldingByPosition.fill({});
    test::Player(p, 1, ph).DepthChartChoice.fill(0);
    const int rightFielder = g.BattingOrder[1][8];
    g.PlayerAtPosition[1][9] = 0;
    g.PlayerAtPosition[1][1] = rightFielder;
    g.BattingOrderPosition[1][8] = 1;
    // Everybody else has played today: the relievers pitched, the bench batted.
    const int fresh = test::kFirstBenchPlace + 1;
    for (int r = 1; r <= kRosterPlaces; ++r) {
      const bool inLineup = std::find(g.BattingOrder[1].begin() + 1, g.BattingOrder[1].begin() + 10, r) !=
                            g.BattingOrder[1].begin() + 10;
      if (inLineup || (oneLeft && r == fresh) || g.LineupSpotCode[1][r] != 0) continue;
      if (r < test::kFirstStarterPlace) g.LineupSpotCode[1][r] = 1;
      else g.GamePitchCount[1][r] = 20;
    }
    FillOpenFieldingPositions(p, 1);
    if (oneLeft) {
      EXPECT_EQ(g.BattingOrder[1][9], 0);
      EXPECT_EQ(g.PlayerAtPosition[1][9], 0);
    } else {
      EXPECT_EQ(g.BattingOrder[1][9], ph);
      EXPECT_EQ(g.BattingOrderPosition[1][9], 9);
      EXPECT_EQ(g.PlayerAtPosition[1][9], ph);
    }
  }
}

TEST(FillOpenFieldingPositions, NothingUnplacedChangesNothing) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  FieldVisitors(p);
  GameState before = *p.game;
  FillOpenFieldingPositions(p, 1);
  EXPECT_EQ(p.game->BattingOrder, before.BattingOrder);
  EXPECT_EQ(p.game->BattingOrderPosition, before.BattingOrderPosition);
  EXPECT_EQ(p.game->PlayerAtPosition, before.PlayerAtPosition);
}

// Shortstop (place 5) has range 6 at short and 9 at second; the second baseman
// (place 3) has 8 at second and 7 at short: they are better off exchanged.
void MakeSwappablePair(Program& p) {
  test::Player(p, 1, 5).FieldingRange[5] = 6;
  test::Player(p, 1, 5).FieldingRange[3] = 9;
  test::Player(p, 1, 3).FieldingRange[3] = 8;
  test::Player(p, 1, 3).FieldingRange[5] = 7;
}

struct SwapCase {
  std::string manager;
  bool presetShort, presetSecond;
  bool openPosition;
  bool swapped;
};

class SwapTest : public ::testing::TestWithParam<SwapCase> {};

TEST_P(SwapTest, FieldersExchangeWhenBothGain) {
  const SwapCase& c = GetParam();
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  FieldVisitors(p);
  MakeSwappablePair(p);
  GameState& g = *p.game;
  g.SideManagerKind[1] = c.manager;
  auto& preset = g.manager.PresetPositionPlayer[1];
  if (c.presetShort) preset[6] = 5;
  if (c.presetSecond) preset[4] = 3;
  if (c.openPosition) g.PlayerAtPosition[1][8] = 0;
  SwapFieldersToBetterPositions(p, 1);
  EXPECT_EQ(g.PlayerAtPosition[1][4], c.swapped ? 5 : 3);
  EXPECT_EQ(g.PlayerAtPosition[1][6], c.swapped ? 3 : 5);
  EXPECT_EQ(g.BattingOrderPosition[1][5], c.swapped ? 4 : 6);
  EXPECT_EQ(g.BattingOrderPosition[1][3], c.swapped ? 6 : 4);
}

INSTANTIATE_TEST_SUITE_P(Cases, SwapTest,
                         ::testing::Values(SwapCase{"C", false, false, false, true},
                                           SwapCase{"H", false, false, false, false},
                                           SwapCase{"C", false, false, true, false},
                                           SwapCase{"C", true, false, false, true},
                                           SwapCase{"C", true, true, false, false}));

TEST(SwapFieldersToBetterPositions, DefenceIdenticalToThePresetStays) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  FieldVisitors(p);
  MakeSwappablePair(p);
  GameState& g = *p.game;
  for (int pos = 2; pos <= 9; ++pos) g.manager.PresetPositionPlayer[1][static_cast<std::size_t>(pos)] = pos - 1;
  SwapFieldersToBetterPositions(p, 1);
  EXPECT_EQ(g.PlayerAtPosition[1][6], 5);
}

TEST(SwapFieldersToBetterPositions, OutfieldRuleSwapsCornersByDerivedRating) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  FieldVisitors(p);
  GameState& g = *p.game;
  p.rules->LeagueRules.LeagueRuleFlags[rule_flag::kOutfieldersOutOfPosition] = 1;
  auto& range = p.working->PositionRange[1];
  // Right fielder (place 8) rates 3 in right, 8 in left; left fielder (place 6) 7 in left, 6 in right.
  range[8][9] = 3;
  range[8][7] = 8;
  range[6][7] = 7;
  range[6][9] = 6;
  range[7][9] = 1;  // the centre fielder stays where he is
  SwapFieldersToBetterPositions(p, 1);
  EXPECT_EQ(g.PlayerAtPosition[1][9], 6);
  EXPECT_EQ(g.PlayerAtPosition[1][7], 8);
}

}  // namespace
}  // namespace bb
