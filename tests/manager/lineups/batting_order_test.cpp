/*
 * Checks how SetComputerBattingOrder fills the visitors' batting order from the men already
 * standing in the field. The tests prepare a game with SetUpGame, place the regulars through
 * FieldRegulars, alter what the case needs, make the call and read the result back from the shared
 * GameState. FieldRegulars must follow SetUpGame, because it writes into the game prepared there.
 * Index 1 is the visitors' side; places and positions count from 1, and 0 marks an empty place.
 */
#include <gtest/gtest.h>

#include "manager/computer_lineups.h"
#include "manager/lineups/lineup_test_tools.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::SetUpGame;

// The visitors' regulars in the field (place k of the roster at position k + 1),
// the starter at position 1 and, without a designated hitter, in place 9.
void FieldRegulars(Program& p, bool dh) {
  GameState& g = *p.game;
  for (int r = 1; r <= 8; ++r) g.PlayerAtPosition[1][r + 1] = r;
  g.PlayerAtPosition[1][1] = test::kFirstStarterPlace;
  if (dh) {
    g.PlayerAtPosition[1][10] = test::kDesignatedHitterPlace;
    // No batting place is written in this branch, so finding one for the hitter is left to the
    // call; the pitcher's slot 10 lies outside the nine.
    g.PitcherBattingSlot[1] = 10;
  } else {
    g.BattingOrder[1][9] = test::kFirstStarterPlace;
    g.BattingOrderPosition[1][9] = 1;
  }
  g.manager.LineupHand = 2;
}

// Returns the first of places 1 to 9 that holds roster place r, or 0 if he does not bat. Place 10
// is not searched.
int PlaceOf(const GameState& g, int r) {
  for (int place = 1; place <= 9; ++place)
    if (g.BattingOrder[1][place] == r) return place;
  return 0;
}

class BattingOrderTest : public ::testing::TestWithParam<bool> {};

TEST_P(BattingOrderTest, EveryFielderBatsOnceAndThePitcherKeepsHisPlace) {
  bool dh = GetParam();
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p, dh ? "Y" : "N");
  FieldRegulars(p, dh);
  SetComputerBattingOrder(p, 1);
  test::ExpectCompleteLineup(p, 1, dh);
  const GameState& g = *p.game;
  if (dh) {
    EXPECT_EQ(PlaceOf(g, test::kFirstStarterPlace), 0);
    // The hitter's place is the computer's choice, so the recorded slot is compared with where he
    // really landed.
    EXPECT_EQ(g.DhBattingSlot[1], PlaceOf(g, test::kDesignatedHitterPlace));
  } else {
    EXPECT_EQ(g.BattingOrder[1][9], test::kFirstStarterPlace);
  }
}

INSTANTIATE_TEST_SUITE_P(DesignatedHitter, BattingOrderTest, ::testing::Bool());

TEST(SetComputerBattingOrder, FullOrderIsLeftAlone) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  FieldRegulars(p, false);
  GameState& g = *p.game;
  for (int place = 1; place <= 8; ++place) {
    g.BattingOrder[1][place] = 9 - place;  // in reverse, not as the computer would
    // Player 9 - place fields the position one above his number: place 1 gets player 8 at position
    // 9.
    g.BattingOrderPosition[1][place] = 10 - place;
  }
  // The order still names player 2, who no longer fields, so an order rebuilt from the field would
  // differ from the one kept.
  g.PlayerAtPosition[1][3] = test::kFirstBenchPlace;  // a player left the field
  auto before = g.BattingOrder[1];
  SetComputerBattingOrder(p, 1);
  EXPECT_EQ(g.BattingOrder[1], before);
}

TEST(SetComputerBattingOrder, BattingSpotRuleNamesTheEmptyPlace) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  FieldRegulars(p, false);
  test::Player(p, 1, 7).BattingSpotRule[1] = 1;  // leads off against right-handers
  // The two entries differ so that the result tells which was read: 1 for right-handers, 6 for the
  // other hand.
  test::Player(p, 1, 7).BattingSpotRule[0] = 6;
  SetComputerBattingOrder(p, 1);
  EXPECT_EQ(p.game->BattingOrder[1][1], 7);
  EXPECT_EQ(p.game->BattingOrderPosition[1][1], 8);
}

TEST(SetComputerBattingOrder, HomeRunLeaderBatsBelowTheTopTwo) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
    test::TestProgram t(seed);
    Program& p = t.p();
    SetUpGame(p);
    FieldRegulars(p, false);
    // The left fielder is the team's slugger, and also its fastest, best-hitting man.
    PlayerRecord& slugger = test::Player(p, 1, 6);
    slugger.CombinedBattingLine.HomeRuns = 45;
    slugger.CombinedBattingLine.BaseHits = 190;
    slugger.BattingExtrasByKind[kRealKind - 1].StolenBases = 40;
    // The splits add up to the combined line, 15 + 30 = 45 home runs and 63 + 127 = 190 hits, so
    // both sources agree about him.
    for (int split = 1; split <= 2; ++split) {
      StatLine& s = BlockLine(slugger.SplitBattingLines, split, kRealKind);
      s.HomeRuns = static_cast<std::uint8_t>(split == 1 ? 15 : 30);
      s.BaseHits = static_cast<std::int16_t>(split == 1 ? 63 : 127);
    }
    SetComputerBattingOrder(p, 1);
    // PlaceOf gives 0 for a man left out, so this bound also fails if he does not bat at all.
    EXPECT_GE(PlaceOf(*p.game, 6), 3) << "seed " << seed;
  }
}

TEST(SetComputerBattingOrder, DuringTheGameEmptyPlacesFillFromAfterTheBatter) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  FieldRegulars(p, false);
  GameState& g = *p.game;
  p.session.GameUnderway = "Y";
  for (int place = 1; place <= 8; ++place) {
    g.BattingOrder[1][place] = place;
    g.BattingOrderPosition[1][place] = place + 1;
  }
  // Places 8 and 2 lost their players; the fielders at 9 (right) and 3 (first) are new.
  g.BattingOrder[1][8] = 0;
  g.BattingOrderPosition[1][8] = 0;
  g.BattingOrder[1][2] = 0;
  g.BattingOrderPosition[1][2] = 0;
  // Positions 9 and 3 belonged to players 8 and 2, the two taken out of the order, so the holes in
  // the order match the new fielders.
  g.PlayerAtPosition[1][9] = test::kFirstBenchPlace;
  g.PlayerAtPosition[1][3] = test::kFirstBenchPlace + 1;
  // Going round from place 7, place 8 is reached before place 2.
  g.CurrentBattingPlace[1] = 7;
  SetComputerBattingOrder(p, 1);
  test::ExpectCompleteLineup(p, 1, false);
  EXPECT_EQ(g.BattingSlotPlayerCount[1][8], 1);
  EXPECT_EQ(g.BattingSlotPlayerCount[1][2], 1);
  int eighth = g.BattingOrder[1][8], second = g.BattingOrder[1][2];
  // Which newcomer gets which place is left open; each man's code must fit his own place, 161 for
  // the eighth and 41 for the second.
  EXPECT_EQ(g.LineupSpotCode[1][eighth], 8 * 20 + 1);
  EXPECT_EQ(g.LineupSpotCode[1][second], 2 * 20 + 1);
}

}  // namespace
}  // namespace bb
