// The computer's intentional walk in a low-scoring season: the raise that season gives
// the batter's runs created lifts the next batter's too, so the call weighs two equal
// hitters as equal.
#include <gtest/gtest.h>

#include "engine/driver/driver_tools.h"
#include "manager/in_game_decisions.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "records/manager_record.h"
#include "relief_test_tools.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::kHome;
using test::kVisitors;

// A batter's real line against both hands: 400 at-bats and the hits and walks given.
void SetRealLines(PlayerRecord& r, int hits, int extraBases, int walks) {
  for (int hand = 1; hand <= 2; ++hand) {
    StatLine& l = BlockLine(r.SplitBattingLines, hand, kRealKind);
    l = StatLine{};
    l.AtBats = 400;
    l.BaseHits = static_cast<std::int16_t>(hits);
    l.Doubles = static_cast<std::uint8_t>(extraBases);
    l.Triples = static_cast<std::uint8_t>(extraBases / 3);
    l.HomeRuns = static_cast<std::uint8_t>(extraBases / 3);
    l.BasesOnBalls = static_cast<std::int16_t>(walks);
  }
  r.CombinedBattingLine = CombinedLine(r.SplitBattingLines, kRealKind);
  r.BattingExtrasByKind[kRealKind - 1] = BattingExtraLine{};
  r.Bats = 'L';
  r.StatYear = 1967;  // a low-scoring season, and one the call raises by a run more
  r.StatLeague = 1;
}

// Two outs in the fifth of a tied game, a runner on second, the defence's manager
// willing to walk a man in any inning: of 300 calls, how many walk the batter when
// the one after him hits `nextHits` in 400 at-bats (the batter hits 130).
int WalksAgainst(int nextHits, int nextExtraBases) {
  test::TestProgram t;
  Program& p = t.p();
  test::SetUpReliefGame(p);
  GameState& g = *p.game;
  g.Inning = 5;
  g.Outs = 2;
  g.Balls = g.Strikes = 0;
  g.PitchByPitchMode = 0;
  EraRecord& era = p.era->EraTable(1, 1967);
  era.EraHits = 240;
  era.EraHomeRuns = 10;
  const int team = p.working->SlotTeamNumber[kHome];
  p.directory->ManagerTable[static_cast<std::size_t>(team)].ManagerTendencies[18] = 10;
  SidePlayer(p, kHome, g.PlayerAtPosition[kHome][1]).Throws = 'R';
  const int batter = g.BattingOrder[kVisitors][1];
  const int next = g.BattingOrder[kVisitors][2];
  SetRealLines(SidePlayer(p, kVisitors, batter), 130, 30, 40);
  SetRealLines(SidePlayer(p, kVisitors, next), nextHits, nextExtraBases, 40);
  g.Runners.slot[2].RunnerOnBase = g.BattingOrder[kVisitors][9];
  int walks = 0;
  for (int call = 0; call < 300; ++call) {
    DecideIntentionalWalk(p);
    if (g.IntentionalWalkOn) ++walks;
  }
  return walks;
}

TEST(IntentionalWalk, EqualHittersInALowScoringSeasonAreNotWalkedAheadOfEachOther) {
  // Raising the batter alone put him 2.2 runs ahead of his equal and walked him about
  // two calls in three.
  EXPECT_EQ(WalksAgainst(130, 30), 0);
  // A weak hitter behind him still draws the walk.
  EXPECT_GT(WalksAgainst(60, 0), 30);
}

// A tied-down call in the fifth with one out: two equal, good hitters due up in a
// season with no era raise, the batter with `ibb` real intentional walks, the runners
// on `bases` (2 and 3 at most) and the score given. Of 300 calls, how many walk him.
struct ScoreCase {
  int battingRuns, fieldingRuns;
  bool runnerOnThird;
  int ibb;
};

int WalksWithScore(const ScoreCase& c) {
  test::TestProgram t;
  Program& p = t.p();
  test::SetUpReliefGame(p);
  GameState& g = *p.game;
  g.Inning = 5;
  g.Outs = 1;
  g.Balls = g.Strikes = 0;
  g.PitchByPitchMode = 0;
  g.RunsBySide[kVisitors] = c.battingRuns;
  g.RunsBySide[kHome] = c.fieldingRuns;
  EraRecord& era = p.era->EraTable(1, 1885);
  era.EraHits = 270;
  era.EraHomeRuns = 25;
  const int team = p.working->SlotTeamNumber[kHome];
  p.directory->ManagerTable[static_cast<std::size_t>(team)].ManagerTendencies[18] = 10;
  SidePlayer(p, kHome, g.PlayerAtPosition[kHome][1]).Throws = 'R';
  for (int place = 1; place <= 2; ++place) {
    PlayerRecord& r = SidePlayer(p, kVisitors, g.BattingOrder[kVisitors][place]);
    SetRealLines(r, 130, 30, 40);
    r.StatYear = 1885;
    for (int hand = 1; hand <= 2; ++hand)
      BlockLine(r.SplitBattingLines, hand, kRealKind).IntentionalWalks = static_cast<std::uint8_t>(c.ibb / 2);
    r.CombinedBattingLine = CombinedLine(r.SplitBattingLines, kRealKind);
  }
  g.Runners.slot[2].RunnerOnBase = g.BattingOrder[kVisitors][9];
  if (c.runnerOnThird) g.Runners.slot[3].RunnerOnBase = g.BattingOrder[kVisitors][8];
  int walks = 0;
  for (int call = 0; call < 300; ++call) {
    DecideIntentionalWalk(p);
    if (g.IntentionalWalkOn) ++walks;
  }
  return walks;
}

TEST(IntentionalWalk, ATwoRunMarginWalksForTheSideThatLeadsItNotTheSideThatTrails) {
  // Two runs behind, the defence walked a fair hitter ahead of his equal in nearly
  // every call (an extra runner for the side already ahead).
  EXPECT_EQ(WalksWithScore({4, 2, false, 0}), 0);
  EXPECT_EQ(WalksWithScore({4, 2, true, 24}), WalksWithScore({3, 2, true, 24}));
  // Two runs ahead with second and third taken, a hitter with a record of being
  // walked is walked more often than with a one-run lead.
  EXPECT_GT(WalksWithScore({2, 4, true, 24}), WalksWithScore({2, 3, true, 24}) + 30);
}

}  // namespace
}  // namespace bb
