#include "game/posting/decisions.h"

#include <gtest/gtest.h>

#include "game/posting/posting_unit.h"

namespace bb {
namespace {

using test::PostingUnit;

// The home side won 5-3; its starter (1) and relievers (2, 3) as given.
struct DecisionCase {
  const char* what;
  int starterOuts, starterEr;
  int r2Outs, r2Er;
  int r3Outs, r3Er;
  int save;  // save pitcher before the rules (0 none)
  int expectWin, expectSave;
};

class Decisions : public PostingUnit, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(Decisions, FiveInningRuleAndSaves) {
  const DecisionCase& c = GetParam();
  GameState& g = *p.game;
  Score(3, 5);
  p.working->TeamSlot = 2;
  Pitched(2, 1, c.starterOuts, c.starterEr, 4);
  Pitched(2, 2, c.r2Outs, c.r2Er, 1);
  if (c.r3Outs > 0) {
    Pitched(2, 3, c.r3Outs, c.r3Er, 1);
    PitchersUsed(2, {1, 2, 3});
  } else {
    PitchersUsed(2, {1, 2});
  }
  g.WinningPitcher = 1;
  g.SavePitcher = c.save;
  g.picker.CloseSaveEntry = 1;
  SettleDecisions(p);
  EXPECT_EQ(g.WinningPitcher, c.expectWin) << c.what;
  EXPECT_EQ(g.SavePitcher, c.expectSave) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Decisions,
    ::testing::Values(
        DecisionCase{"starter through five keeps the win", 15, 2, 6, 1, 6, 0, 3, 1, 3},
        DecisionCase{"4 2/3 innings: the better reliever wins", 14, 1, 7, 0, 6, 1, 0, 2, 0},
        DecisionCase{"a tie goes to the later reliever", 14, 1, 7, 1, 7, 1, 0, 3, 0},
        DecisionCase{"the save pitcher is skipped; the other reliever wins", 14, 1, 7, 3, 6, 0, 3, 2, 3},
        DecisionCase{"two pitchers, the second had the save: win and no save", 14, 1, 13, 0, 0, 0, 2, 2, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// A shortened game with one pitcher: he keeps the win.
TEST_F(PostingUnit, OnePitcherInAShortenedGameKeepsTheWin) {
  GameState& g = *p.game;
  Score(0, 2);
  g.Inning = 5;
  p.working->TeamSlot = 2;
  Pitched(2, 1, 12, 0, 2);
  PitchersUsed(2, {1});
  SettleDecisions(p);
  EXPECT_EQ(g.WinningPitcher, 1);
}

// A reliever who finished a 10-2 game: with no earned run he keeps the save; with
// two earned runs and long relief the save is taken back (scripted draws).
TEST_F(PostingUnit, ABlowoutSaveIsRevokedOnlyWhenEarned) {
  GameState& g = *p.game;
  for (int earned : {0, 2}) {
    Score(2, 10);
    p.working->TeamSlot = 2;
    g.picker.CloseSaveEntry = 0;
    Pitched(2, 1, 18, 2, 5);
    Pitched(2, 4, 9, earned, 3);
    Pitching(2, 4).Saves = 1;
    Pitching(2, 4).SaveOpportunities = 1;
    Player(2, 4).PitchingTotals[kReplayKind - 1].Saves = 5;
    PitchersUsed(2, {1, 4});
    g.SavePitcher = 4;
    // o = 9 <= 1 + 7 + ... : 9 <= RandomInt(3) + 7 needs a 2 or 3.
    Draw(3, 3);
    Draw(2, 1);
    Draw(3, 1);
    Draw(2, 1);
    const bool revoked = RevokeBlowoutSave(p);
    EXPECT_EQ(revoked, earned == 2);
    EXPECT_EQ(g.SavePitcher, earned == 2 ? 0 : 4);
    EXPECT_EQ(Player(2, 4).PitchingTotals[kReplayKind - 1].Saves, earned == 2 ? 4 : 5);
    p.rng.ClearQueue();
  }
}

// The save is never revoked in a close game, by the losing slot or in the playoffs.
TEST_F(PostingUnit, NoBlowoutCheckOutsideItsCase) {
  GameState& g = *p.game;
  Score(2, 10);
  Pitched(2, 4, 9, 3, 3);
  g.SavePitcher = 4;
  const std::uint64_t before = p.rng.DrawCount();
  p.working->TeamSlot = 1;
  EXPECT_FALSE(RevokeBlowoutSave(p));
  p.working->TeamSlot = 2;
  g.picker.CloseSaveEntry = 1;
  EXPECT_FALSE(RevokeBlowoutSave(p));
  g.picker.CloseSaveEntry = 0;
  g.PlayoffGameFlag = "Y";
  EXPECT_FALSE(RevokeBlowoutSave(p));
  EXPECT_EQ(p.rng.DrawCount(), before);
  EXPECT_EQ(g.SavePitcher, 4);
}

// Two hitters with equal scores: the lower roster index; a nine-inning no-hitter
// scores 32000.
TEST_F(PostingUnit, MvpTiesGoToTheLowerIndexAndANoHitterScoresTheCap) {
  GameState& g = *p.game;
  Score(0, 3);
  for (int k : {5, 3}) {
    InLineup(2, k);
    Bat(2, k).AtBats = 4;
    Bat(2, k).BaseHits = 2;
    Bat(2, k).RunsBattedIn = 1;
  }
  EXPECT_EQ(ChooseGameMvp(p), 3);
  EXPECT_EQ(g.GameMvpName, "First Last2_3");
  // (3 x 2 + 4 x 1) x 1.5 = 15
  EXPECT_DOUBLE_EQ(g.GameMvpScore, 15.0);
  InLineup(2, 7);
  Pitched(2, 7, 27, 0, 0, 2, 9);
  EXPECT_EQ(ChooseGameMvp(p), 7);
  EXPECT_DOUBLE_EQ(g.GameMvpScore, 32000.0);
}

// The MVP comes from side 1 when the sides are level; nobody above 0 means none.
TEST_F(PostingUnit, NoMvpWithoutAPositiveScore) {
  GameState& g = *p.game;
  Score(0, 0);
  InLineup(1, 2);
  Bat(1, 2).AtBats = 4;
  InLineup(2, 2);
  Bat(2, 2).AtBats = 3;
  Bat(2, 2).BaseHits = 3;
  EXPECT_EQ(ChooseGameMvp(p), 0);
  EXPECT_EQ(g.GameMvpIndex, 0);
  EXPECT_TRUE(g.GameMvpName.empty());
}

}  // namespace
}  // namespace bb
