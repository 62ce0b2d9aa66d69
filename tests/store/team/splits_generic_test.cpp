/*
 * Checks how combined batting and pitching counts are divided into a line against left-handers and
 * one against right-handers. It starts with the bare arithmetic on given shares, then runs the
 * league tool, whose results are read back from the player file, and last the tool that works on a
 * player held in the working tables. The rule common to these tests is that the two lines add up
 * exactly to the combined one, whatever the rounding.
 */
#include "store/team/generic_splits.h"

#include <gtest/gtest.h>

#include "program/era_state.h"
#include "records/player/player_record.h"
#include "store/team_load_fixture.h"
#include "program/working_set.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

// Every count but intentional walks, as the split tools share them out.
std::vector<int> Counts(const StatLine& s) {
  // The order is arbitrary but must be the same for the three lines compared; a failure message
  // prints the position in this list.
  return {s.AtBats, s.HomeRuns, s.Triples,    s.Doubles,       s.BaseHits,      s.BasesOnBalls,
          s.Strikeouts, s.RunsBattedIn, s.HitByPitch, s.SacrificeHits, s.SacrificeFlies};
}

// The exact sum holds only if one half is the remainder of the other. Rounding both halves on
// their own could gain or lose one.
void ExpectHalvesAddUp(const StatBlock& block, const StatLine& combined) {
  std::vector<int> left = Counts(BlockLine(block, 1, 1));
  std::vector<int> right = Counts(BlockLine(block, 2, 1));
  std::vector<int> whole = Counts(combined);
  for (std::size_t i = 0; i < whole.size(); ++i) EXPECT_EQ(left[i] + right[i], whole[i]) << i;
}

TEST(GenericSplits, TheTwoElementsAlwaysAddUpToTheCombinedCount) {
  StatLine combined{400, 21, 3, 17, 101, 33, 77, 50, 9, 4, 2, 5};
  struct Case {
    // The left-hand shares: s for at-bats, a for hits, b for home runs. The cases with 0.0 and 1.0
    // put everything on one side.
    double s, a, b;
    bool hbpWithS;
    int leftAtBats, leftHits, leftHomeRuns, leftHitByPitch;
  } cases[] = {
      {0.28, 0.255, 0.235, true, 112, 25, 4, 1},  // a left-handed pitcher: 112 of 400 against lefties
      {0.45, 0.46, 0.51, true, 180, 46, 10, 1},
      {0.26, 0.264, 0.264, false, 104, 26, 5, 1},
      {0.0, 0.0, 0.0, false, 0, 0, 0, 0},
      {1.0, 1.0, 1.0, true, 400, 101, 21, 4},
  };
  for (const auto& c : cases) {
    StatLine left, right;
    // Given different values beforehand so that any write to intentional walks by the split would
    // show.
    left.IntentionalWalks = 3;
    right.IntentionalWalks = 6;
    SplitByShares(combined, {c.s, c.a, c.b, c.hbpWithS}, left, right);
    // Shares are cut down, not rounded. In the first case 400 x 0.28 = 112 at-bats, 101 x 0.255 =
    // 25.755 gives 25 hits and 21 x 0.235 = 4.935 gives 4 home runs.
    EXPECT_EQ(left.AtBats, c.leftAtBats) << c.s;
    EXPECT_EQ(left.BaseHits, c.leftHits) << c.s;
    EXPECT_EQ(left.HomeRuns, c.leftHomeRuns) << c.s;
    EXPECT_EQ(left.HitByPitch, c.leftHitByPitch) << c.s;
    StatBlock block{};
    BlockLine(block, 1, 1) = left;
    BlockLine(block, 2, 1) = right;
    ExpectHalvesAddUp(block, combined);
    EXPECT_EQ(left.IntentionalWalks, 3);  // not shared out
    EXPECT_EQ(right.IntentionalWalks, 6);
  }
}

class LeagueSplitsTest : public ::testing::Test {
 protected:
  // Each test gets a new program and a freshly written league, so changes to players or teams do
  // not carry over.
  void SetUp() override { test::WriteFixtureLeague(t.p()); }
  test::TestProgram t;
};

TEST_F(LeagueSplitsTest, EveryTeamInUseIsSplitByHandAndSaved) {
  // Player 5 bats left-handed and plays little.
  PlayerRecord lefty = ReadPlayerRecord(t.p(), 5);
  lefty.Bats = 'L';
  // 462 at-bats in 200 games is 2.31 a game, under the limit of 3 that lowers his share.
  lefty.BattingExtrasByKind[0].GamesPlayed = 200;
  BlockLine(lefty.SplitBattingLines, 1, 1).AtBats = 231;
  BlockLine(lefty.SplitBattingLines, 2, 1).AtBats = 231;
  // The combined line the splits add up to (a team load rescales splits that do not).
  lefty.CombinedBattingLine.AtBats = 462;
  // The change must be in the player file before the tool runs, because the tool works on the
  // saved league.
  WritePlayerRecord(t.p(), lefty);

  ToolSumLeagueSplits(t.p());

  for (int n = 1; n <= 8; ++n) {
    PlayerRecord r = ReadPlayerRecord(t.p(), n);
    ExpectHalvesAddUp(r.SplitBattingLines, r.CombinedBattingLine);
    ExpectHalvesAddUp(r.SplitPitchingLines, r.CombinedPitchingLine);
  }
  // A switch hitter: 0.26 of his 420 at-bats against left-handers.
  PlayerRecord one = ReadPlayerRecord(t.p(), 1);
  EXPECT_EQ(one.CombinedBattingLine.AtBats, 420);
  // 420 x 0.26 = 109.2, cut to 109.
  EXPECT_EQ(BlockLine(one.SplitBattingLines, 1, 1).AtBats, 109);
  // A left-handed batter with fewer than 3 at-bats a game: 0.24 - 0.01.
  PlayerRecord five = ReadPlayerRecord(t.p(), 5);
  EXPECT_EQ(five.CombinedBattingLine.AtBats, 462);
  // 462 x 0.23 = 106.26, cut to 106; the even 231 and 231 set above have been replaced.
  EXPECT_EQ(BlockLine(five.SplitBattingLines, 1, 1).AtBats, 106);
  // A right-handed pitcher: 0.45 of 700 at-bats against, 0.46 of 160 hits.
  PlayerRecord four = ReadPlayerRecord(t.p(), 4);
  EXPECT_EQ(four.CombinedPitchingLine.AtBats, 700);
  EXPECT_EQ(BlockLine(four.SplitPitchingLines, 1, 1).AtBats, 315);
  // 160 x 0.46 = 73.6, cut to 73.
  EXPECT_EQ(BlockLine(four.SplitPitchingLines, 1, 1).BaseHits, 73);
}

TEST_F(LeagueSplitsTest, ATeamNotInUseIsLeftAlone) {
  t.p().directory->TeamTable[2].TeamInUse = 0;
  Bytes before = ReadWholeFile(t.p().LeagueFile(kPlayerFileName));
  ToolSumLeagueSplits(t.p());
  Bytes after = ReadWholeFile(t.p().LeagueFile(kPlayerFileName));
  // Records 5..8 (team 2) are byte for byte as they were.
  ASSERT_EQ(before.size(), after.size());
  // Records lie end to end from player 1, so player 5 starts after four record lengths. The sizes
  // are compared first because this form of std::equal reads as far into the second range as the
  // first one is long.
  EXPECT_TRUE(std::equal(before.begin() + 4 * kPlayerRecordLength, before.end(), after.begin() + 4 * kPlayerRecordLength));
  // Player 1's team is in use and his record must change; otherwise a tool that did nothing would
  // pass.
  EXPECT_FALSE(std::equal(before.begin(), before.begin() + kPlayerRecordLength, after.begin()));
}

TEST(GenericSplits, OnePlayerIsSplitByHisSeasonYearAndRated) {
  test::TestProgram t;
  EraRecord& era = t.p().era->EraTable(1, 2003);
  // Per 1000 at-bats, total bases are 260 + 50 + 2 x 5 + 3 x 30 = 410, hence the .410.
  era.EraHits = 260;
  era.EraDoubles = 50;
  era.EraTriples = 5;
  era.EraHomeRuns = 30;  // league slugging .410
  // A reference into the working table, so the tool's changes show up in r without reading it
  // again.
  PlayerRecord& r = t.p().working->PlayerTable[1][1];
  r.StatYear = 2003;
  r.StatLeague = 1;
  r.Bats = 'L';
  r.Throws = 'R';
  r.BattingExtrasByKind[0].GamesPlayed = 150;
  r.CombinedBattingLine = {500, 20, 5, 30, 150, 60, 90, 70, 0, 5, 2, 4};
  r.PitchingTotals[0].OutsPitched = 300;
  // At-bats against start at 0 and must be worked out before the split, which needs them.
  r.CombinedPitchingLine = {0, 10, 2, 20, 100, 40, 80, 45, 0, 5, 3, 2};

  ToolMakeGenericSplits(t.p());

  // Batting: s = 0.37 - 0.03 = 0.34, a = 0.327.
  EXPECT_EQ(BlockLine(r.SplitBattingLines, 1, 1).AtBats, 170);
  EXPECT_EQ(BlockLine(r.SplitBattingLines, 1, 1).BaseHits, 49);
  ExpectHalvesAddUp(r.SplitBattingLines, r.CombinedBattingLine);
  // Batters faced 300 / 3 x 2.7 + 100 + 40 + 5 + 3 + 2 = 420; at-bats against 370.
  EXPECT_EQ(r.PitchingTotals[0].BattersFaced, 420);
  // 420 batters faced less 40 walks, 5 hit batters, 3 sacrifice hits and 2 sacrifice flies.
  EXPECT_EQ(r.CombinedPitchingLine.AtBats, 370);
  // Pitching: s = 0.33 + 0.01 = 0.34, a = 0.35.
  EXPECT_EQ(BlockLine(r.SplitPitchingLines, 1, 1).AtBats, 125);
  // 100 x 0.35 = 35, while the at-bats 370 x 0.34 = 125.8 are cut to 125.
  EXPECT_EQ(BlockLine(r.SplitPitchingLines, 1, 1).BaseHits, 35);
  ExpectHalvesAddUp(r.SplitPitchingLines, r.CombinedPitchingLine);
  // Power: 5 x (slugging / .410)^2; .459 against lefties, .521 against righties.
  EXPECT_EQ(r.PowerRating[0], 6);
  // Index 0 is against left-handers and 1 against right-handers: 5 x (.521 / .410)^2 = 8.07 gives
  // 8, and .459 gives 6.27, so 6.
  EXPECT_EQ(r.PowerRating[1], 8);
}

}  // namespace
}  // namespace bb
