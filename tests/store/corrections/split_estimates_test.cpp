// The split estimates: a loaded player's batting and pitching lines against left- and
// right-handers divided from his own totals, and the league-wide pitcher estimate,
// at their thresholds and at the limits of the fields.
#include <gtest/gtest.h>

#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/team/stat_corrections.h"
#include "support/test_program.h"

namespace bb {
namespace {

StatLine& VsLeft(StatBlock& b) { return BlockLine(b, 1, kRealKind); }
StatLine& VsRight(StatBlock& b) { return BlockLine(b, 2, kRealKind); }

class BatterSplitEstimate : public ::testing::Test {
 protected:
  PlayerRecord& R() { return p.working->PlayerTable[2][7]; }
  void Estimate() {
    p.working->TeamSlot = 1;
    p.working->RosterIndex = 3;
    EstimateBatterSplits(p, 2, 7);
    EXPECT_EQ(p.working->TeamSlot, 1);
    EXPECT_EQ(p.working->RosterIndex, 3);
  }
  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(BatterSplitEstimate, BattingSharesFollowTheHandAndAtBatsPerGame) {
  const struct {
    char bats;
    int atBats, games;  // combined at-bats and real games (per game: at-bats / (games + 1))
    int left, leftHits;  // of 1000 at-bats and 1000 hits
  } cases[] = {
      {'L', 400, 99, 245, 232},  // 4.0
      {'L', 350, 99, 245, 232},  // 3.5
      {'L', 340, 99, 240, 227},  // 3.4
      {'L', 300, 99, 240, 227},  // 3.0
      {'L', 299, 99, 230, 212},  // 2.99
      {'L', 200, 99, 230, 212},  // 2.0
      {'L', 199, 99, 220, 202},  // 1.99
      {'L', 0, 0, 220, 202},     // no games, no at-bats
      {'R', 400, 99, 315, 328},  {'R', 340, 99, 310, 323}, {'R', 250, 99, 320, 338}, {'R', 100, 99, 330, 348},
      {'S', 100, 99, 260, 264},  {'S', 400, 99, 260, 264}, {' ', 250, 99, 260, 264},
  };
  for (const auto& c : cases) {
    R() = {};
    R().Bats = c.bats;
    R().CombinedBattingLine.AtBats = static_cast<std::int16_t>(c.atBats);
    R().BattingExtrasByKind[0].GamesPlayed = static_cast<std::int16_t>(c.games);
    VsLeft(R().SplitBattingLines).AtBats = 600;
    VsRight(R().SplitBattingLines).AtBats = 400;
    VsLeft(R().SplitBattingLines).BaseHits = 1000;
    Estimate();
    EXPECT_EQ(VsLeft(R().SplitBattingLines).AtBats, c.left) << c.bats << c.atBats;
    EXPECT_EQ(VsRight(R().SplitBattingLines).AtBats, 1000 - c.left) << c.bats << c.atBats;
    EXPECT_EQ(VsLeft(R().SplitBattingLines).BaseHits, c.leftHits) << c.bats << c.atBats;
    EXPECT_EQ(VsRight(R().SplitBattingLines).BaseHits, 1000 - c.leftHits) << c.bats << c.atBats;
  }
}

TEST_F(BatterSplitEstimate, EveryBattingFieldIsDividedFromItsSumByItsShare) {
  R().Bats = 'R';
  R().CombinedBattingLine.AtBats = 400;
  R().BattingExtrasByKind[0].GamesPlayed = 99;  // 4 a game: .315 / .328
  StatLine& l = VsLeft(R().SplitBattingLines);
  StatLine& r = VsRight(R().SplitBattingLines);
  l.AtBats = 100;  // 100 in all: 31 (31.5) and 69
  l.BaseHits = 50;
  r.BaseHits = 50;  // 100: 32 (32.8) and 68
  l.Strikeouts = -5;  // a broken record's sign: s = -5 at .315 gives -2 (-1.575) and -3
  l.IntentionalWalks = 10;  // the batting lines' intentional walks are divided: 3 and 7
  l.Doubles = 200;
  r.Doubles = 100;  // 300 does not fit a byte: 98 (98.4) fits, the rest (202) too
  l.HomeRuns = 250;
  r.HomeRuns = 250;  // 500: 164 fits, the rest (336) does not and stays as it was
  Estimate();
  EXPECT_EQ(l.AtBats, 31);
  EXPECT_EQ(r.AtBats, 69);
  EXPECT_EQ(l.BaseHits, 32);
  EXPECT_EQ(r.BaseHits, 68);
  EXPECT_EQ(l.Strikeouts, -2);
  EXPECT_EQ(r.Strikeouts, -3);
  EXPECT_EQ(l.IntentionalWalks, 3);
  EXPECT_EQ(r.IntentionalWalks, 7);
  EXPECT_EQ(l.Doubles, 98);
  EXPECT_EQ(r.Doubles, 202);
  EXPECT_EQ(l.HomeRuns, 164);
  EXPECT_EQ(r.HomeRuns, 250);
  // The replay lines are never touched.
  EXPECT_EQ(BlockLine(R().SplitBattingLines, 1, kReplayKind).AtBats, 0);
}

TEST_F(BatterSplitEstimate, ThePitchersAtBatsAgainstAndImplausibleBattersFaced) {
  const struct {
    const char* what;
    int outs, hits, walks, battersFaced;
    int battersFacedAfter, atBatsAfter;
  } cases[] = {
      {"0 batters faced below hits and walks", 30, 12, 3, 0, 42, 39},
      {"nine outs, nothing else: not implausible", 9, 0, 0, 0, 0, 8},  // 8.31
      {"more than 50 outs and fewer faced than outs and hits", 60, 20, 0, 70, 74, 74},
      {"plausible: his own batters faced decide", 60, 20, 5, 100, 100, 95},
      {"no pitching at all", 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    R() = {};
    R().Throws = 'R';
    R().PitchingTotals[0].OutsPitched = static_cast<std::int16_t>(c.outs);
    R().PitchingTotals[0].BattersFaced = static_cast<std::int16_t>(c.battersFaced);
    R().CombinedPitchingLine.BaseHits = static_cast<std::int16_t>(c.hits);
    R().CombinedPitchingLine.BasesOnBalls = static_cast<std::int16_t>(c.walks);
    Estimate();
    EXPECT_EQ(R().PitchingTotals[0].BattersFaced, c.battersFacedAfter) << c.what;
    EXPECT_EQ(R().CombinedPitchingLine.AtBats, c.atBatsAfter) << c.what;
  }
  // A split line with fewer at-bats than hits makes them implausible too.
  R() = {};
  R().PitchingTotals[0].OutsPitched = 30;
  R().PitchingTotals[0].BattersFaced = 50;
  R().CombinedPitchingLine.BaseHits = 10;
  VsRight(R().SplitPitchingLines).BaseHits = 4;
  Estimate();
  EXPECT_EQ(R().PitchingTotals[0].BattersFaced, 37);  // 27 + 10
}

TEST_F(BatterSplitEstimate, PitchingLinesAreDividedByTheThrowingHand) {
  const struct {
    char throws, bats;
    int left, leftHits;  // of 1000 at-bats and 1000 hits against
  } cases[] = {{'L', 'R', 280, 255}, {'R', 'L', 450, 460}, {' ', 'S', 300, 264}, {'X', 'L', 300, 202}};
  for (const auto& c : cases) {
    R() = {};
    R().Throws = c.throws;
    R().Bats = c.bats;  // a left-handed batter with no at-bats: .22 / .202
    R().PitchingTotals[0].BattersFaced = 1000;
    R().CombinedPitchingLine.BaseHits = 1000;
    VsLeft(R().SplitPitchingLines).AtBats = 2000;  // not fewer at-bats than hits
    VsLeft(R().SplitPitchingLines).IntentionalWalks = 9;
    R().CombinedPitchingLine.IntentionalWalks = 40;
    Estimate();
    EXPECT_EQ(R().CombinedPitchingLine.AtBats, 1000) << c.throws;
    EXPECT_EQ(VsLeft(R().SplitPitchingLines).AtBats, c.left) << c.throws;
    EXPECT_EQ(VsRight(R().SplitPitchingLines).AtBats, 1000 - c.left) << c.throws;
    EXPECT_EQ(VsLeft(R().SplitPitchingLines).BaseHits, c.leftHits) << c.throws;
    // The pitching lines' intentional walks keep their values.
    EXPECT_EQ(VsLeft(R().SplitPitchingLines).IntentionalWalks, 9) << c.throws;
    EXPECT_EQ(VsRight(R().SplitPitchingLines).IntentionalWalks, 0) << c.throws;
  }
}

PlayerRecord Pitcher(char throws, int season, int outs, int hits, int walks, int battersFaced) {
  PlayerRecord r;
  r.Throws = throws;
  r.StatYear = static_cast<std::int16_t>(season);
  r.PitchingTotals[0].GamesPitched = 30;
  r.PitchingTotals[0].OutsPitched = static_cast<std::int16_t>(outs);
  r.PitchingTotals[0].BattersFaced = static_cast<std::int16_t>(battersFaced);
  r.CombinedPitchingLine.BaseHits = static_cast<std::int16_t>(hits);
  r.CombinedPitchingLine.BasesOnBalls = static_cast<std::int16_t>(walks);
  return r;
}

TEST(PitcherSplitEstimate, SharesFollowTheSeasonAndTheThrowingHand) {
  const struct {
    char throws;
    int season;
    int left, leftHits;  // of 600 at-bats and 150 hits
  } cases[] = {
      {'R', 2003, 204, 52},  // .34 / .35
      {'L', 2003, 186, 42},  // .31 / .285
      {'S', 2003, 198, 0},   // .33 / 0: every hit against right-handers
      {'R', 1903, 234, 60},  // .39 / .40
      {'R', 2023, 198, 51},  // .33 / .34
  };
  for (const auto& c : cases) {
    // 600 at-bats against from 650 batters faced and 50 walks.
    PlayerRecord r = Pitcher(c.throws, c.season, 300, 150, 50, 650);
    BlockLine(r.SplitPitchingLines, 1, kRealKind).IntentionalWalks = 4;
    r.CombinedPitchingLine.IntentionalWalks = 10;
    EstimatePitcherSplits(r);
    EXPECT_EQ(r.CombinedPitchingLine.AtBats, 600) << c.throws << c.season;
    EXPECT_EQ(BlockLine(r.SplitPitchingLines, 1, kRealKind).AtBats, c.left) << c.throws << c.season;
    EXPECT_EQ(BlockLine(r.SplitPitchingLines, 2, kRealKind).AtBats, 600 - c.left) << c.throws << c.season;
    EXPECT_EQ(BlockLine(r.SplitPitchingLines, 1, kRealKind).BaseHits, c.leftHits) << c.throws << c.season;
    EXPECT_EQ(BlockLine(r.SplitPitchingLines, 2, kRealKind).BaseHits, 150 - c.leftHits) << c.throws << c.season;
    EXPECT_EQ(BlockLine(r.SplitPitchingLines, 1, kRealKind).IntentionalWalks, 4);
    EXPECT_EQ(BlockLine(r.SplitPitchingLines, 2, kRealKind).IntentionalWalks, 0);
    // The replay and current-game lines are never touched.
    for (int kind : {kReplayKind, 3}) EXPECT_EQ(BlockLine(r.SplitPitchingLines, 1, kind), StatLine{});
  }
}

TEST(PitcherSplitEstimate, BattersFacedAreEstimatedOnlyWhenMissing) {
  const struct {
    const char* what;
    PlayerRecord r;
    int battersFaced, atBats;
  } cases[] = {
      {"kept: at-bats still from them", Pitcher('R', 2003, 60, 20, 5, 100), 100, 95},
      {"fewer than hits and walks", Pitcher('R', 2003, 30, 12, 3, 0), 42, 39},
      {"over 50 outs, fewer than outs and hits", Pitcher('R', 2003, 60, 20, 0, 70), 74, 74},
      {"nothing at all", Pitcher('R', 2003, 0, 0, 0, 0), 0, 0},
      {"30 outs and nothing else: not missing", Pitcher('R', 2003, 30, 0, 0, 0), 0, 28},  // 27.7
  };
  for (auto c : cases) {
    EstimatePitcherSplits(c.r);
    EXPECT_EQ(c.r.PitchingTotals[0].BattersFaced, c.battersFaced) << c.what;
    EXPECT_EQ(c.r.CombinedPitchingLine.AtBats, c.atBats) << c.what;
  }
  // 200 innings with 150 hits, 50 walks, 5 hit batsmen, 6 sacrifice hits and 4 flies.
  PlayerRecord full = Pitcher('R', 2003, 600, 150, 50, 0);
  full.CombinedPitchingLine.HitByPitch = 5;
  full.CombinedPitchingLine.SacrificeHits = 6;
  full.CombinedPitchingLine.SacrificeFlies = 4;
  EstimatePitcherSplits(full);
  EXPECT_EQ(full.PitchingTotals[0].BattersFaced, 755);
  EXPECT_EQ(full.CombinedPitchingLine.AtBats, 690);
  EXPECT_EQ(BlockLine(full.SplitPitchingLines, 1, kRealKind).HitByPitch, 1);  // 5 x .34
  EXPECT_EQ(BlockLine(full.SplitPitchingLines, 2, kRealKind).HitByPitch, 4);
}

TEST(PitcherSplitEstimate, EarnedRunsFromRunsAndValuesThatDoNotFitAreNotStored) {
  const struct {
    int runs, earned, after;
  } cases[] = {{20, 0, 19}, {3, 0, 2}, {2, 0, 0}, {7, 1, 1}};
  for (const auto& c : cases) {
    PlayerRecord r = Pitcher('R', 2003, 300, 150, 50, 650);
    r.PitchingTotals[0].PitcherRunsAllowed = static_cast<std::int16_t>(c.runs);
    r.PitchingTotals[0].EarnedRuns = static_cast<std::int16_t>(c.earned);
    EstimatePitcherSplits(r);
    EXPECT_EQ(r.PitchingTotals[0].EarnedRuns, c.after) << c.runs;
  }
  // A batters-faced estimate above 32767 leaves them as they were; the at-bats then
  // come from the estimate, which does not fit either.
  PlayerRecord big = Pitcher('R', 2003, 32000, 20000, 0, 0);
  EstimatePitcherSplits(big);
  EXPECT_EQ(big.PitchingTotals[0].BattersFaced, 0);
  EXPECT_EQ(big.CombinedPitchingLine.AtBats, 0);
  // Inconsistent totals that drive a byte field past 255 leave it as it was.
  PlayerRecord odd = Pitcher('R', 2003, 300, 150, 50, 650);
  odd.StatYear = 0;  // the hit share against left-handers comes to 1.3515
  odd.CombinedPitchingLine.Doubles = 200;
  BlockLine(odd.SplitPitchingLines, 1, kRealKind).Doubles = 7;
  BlockLine(odd.SplitPitchingLines, 2, kRealKind).Doubles = 8;
  EstimatePitcherSplits(odd);
  EXPECT_EQ(BlockLine(odd.SplitPitchingLines, 1, kRealKind).Doubles, 7);  // 270 does not fit
  EXPECT_EQ(BlockLine(odd.SplitPitchingLines, 2, kRealKind).Doubles, 8);  // -70 does not either
}

}  // namespace
}  // namespace bb
