#include "engine/picker/matchup_lines.h"

#include <gtest/gtest.h>
#include "support/stat_lines.h"

namespace bb {
namespace {

using test::Line;

// The inputs hold pointers to this fixture's own two records, so a copy would still read the
// original's players. Change the records in place.
struct Fixture {
  PlayerRecord batter, pitcher;
  MatchupLineInputs in;
  Fixture() {
    batter.Bats = 'L';
    pitcher.Throws = 'L';
    // Both pitcher lines are filled with different figures, so a result shows whether one split or
    // their sum was used: 200 at bats against 200 + 400.
    BlockLine(pitcher.SplitPitchingLines, 1, kRealKind) = Line(200, 50, 10, 1, 5, 20, 40, 2, 1, 3, 2);
    BlockLine(pitcher.SplitPitchingLines, 2, kRealKind) = Line(400, 110, 20, 3, 12, 35, 70, 4, 2, 5, 4);
    in.Batter = &batter;
    in.Pitcher = &pitcher;
    in.BatterSplit = 1;
    in.PitcherSplit = 1;
  }
  // The batter's real lines sized to `pa` plate appearances in all.
  void BatterWith(int paVsLeft, int paVsRight) {
    // The subtractions leave room for 2 walks here, and for 2 walks and a hit batsman below, so at
    // bats, walks and hit batsmen add up to the arguments: 10 gives 8 + 2, 20 gives 17 + 2 + 1.
    BlockLine(batter.SplitBattingLines, 1, kRealKind) = Line(paVsLeft - 2, 6, 1, 0, 1, 2, 5);
    BlockLine(batter.SplitBattingLines, 2, kRealKind) = Line(paVsRight - 3, 10, 2, 1, 2, 2, 8, 1);
  }
};

TEST(MatchupLines, GenericLineForAThinSample) {
  Fixture f;
  f.BatterWith(10, 20);  // 30 real plate appearances
  // At threshold 1 a sample of 30 is short of the 50 that the threshold cases below find
  // sufficient.
  f.in.GenericSplitThreshold = 1;
  MatchupLines m = ComputeMatchupStatLines(f.in);
  EXPECT_EQ(m.MatchupSampleSize, 30);
  EXPECT_TRUE(m.GenericSplits);
  EXPECT_DOUBLE_EQ(m.Batter.AtBats, 8 + 17);
  // Hits are 6 + 10 from the two lines, scaled by the factor for a left-handed batter on split 1.
  // At bats stay unscaled, so the factor changes the rate.
  EXPECT_DOUBLE_EQ(m.Batter.Hits, 16 * 0.86);
  EXPECT_DOUBLE_EQ(m.Batter.HomeRuns, 3 * 0.86);
  // Strikeouts are divided by the factor: a platoon disadvantage lowers hits and raises
  // strikeouts.
  EXPECT_DOUBLE_EQ(m.Batter.Strikeouts, 13 / 0.86);
  // The pitcher's whole real line, whatever his own sample.
  EXPECT_DOUBLE_EQ(m.Pitcher.AtBats, 600);
  EXPECT_DOUBLE_EQ(m.Pitcher.Hits, 160);
  // Only the sum is checked, (3 + 2) + (5 + 4), so the test doesn't fix how sacrifices are shared
  // between the two fields.
  EXPECT_DOUBLE_EQ(m.Pitcher.SacrificeHits + m.Pitcher.SacrificeFlies, 14);
}

TEST(MatchupLines, SampleThresholdsDecideTheLine) {
  struct Case {
    int threshold, left, right;
    bool generic;
  };
  // Each pair straddles a limit: 20 is thin and 21 enough at threshold 0, 49 and 50 at threshold
  // 1, 999 and 1000 at threshold 20. Zero therefore still demands a minimum sample.
  const Case cases[] = {{0, 10, 10, true},  {0, 10, 11, false},   {1, 20, 29, true},
                        {1, 20, 30, false}, {20, 500, 499, true}, {20, 500, 500, false}};
  for (const Case& c : cases) {
    Fixture f;
    f.BatterWith(c.left, c.right);
    f.in.GenericSplitThreshold = c.threshold;
    MatchupLines m = ComputeMatchupStatLines(f.in);
    EXPECT_EQ(m.GenericSplits, c.generic) << c.threshold << " " << c.left + c.right;
    if (!c.generic) {
      // The split line as stored: the batter's against left-handers, the pitcher's against left-handed batters.
      EXPECT_DOUBLE_EQ(m.Batter.Hits, 6);
      EXPECT_DOUBLE_EQ(m.Pitcher.AtBats, 200);
    }
  }
}

TEST(MatchupLines, EmptySplitLinesCountOneAtBat) {
  Fixture f;
  f.BatterWith(30, 30);
  BlockLine(f.batter.SplitBattingLines, 1, kRealKind) = StatLine{};
  // With split 1 emptied, the other line must carry the sample past the limit, or the generic line
  // would be chosen and the empty split never reached.
  BlockLine(f.batter.SplitBattingLines, 2, kRealKind).AtBats = 100;
  BlockLine(f.pitcher.SplitPitchingLines, 1, kRealKind) = StatLine{};
  MatchupLines m = ComputeMatchupStatLines(f.in);
  ASSERT_FALSE(m.GenericSplits);
  // One at bat in place of zero keeps rates per at bat defined for a player with no record on this
  // split.
  EXPECT_DOUBLE_EQ(m.Batter.AtBats, 1);
  EXPECT_DOUBLE_EQ(m.Pitcher.AtBats, 1);
}

TEST(MatchupLines, PlatoonFactors) {
  EXPECT_DOUBLE_EQ(GenericPlatoonFactor('L', 1), 0.86);
  EXPECT_DOUBLE_EQ(GenericPlatoonFactor('L', 2), 1.05);
  EXPECT_DOUBLE_EQ(GenericPlatoonFactor('R', 1), 1.04);
  EXPECT_DOUBLE_EQ(GenericPlatoonFactor('R', 2), 0.98);
  EXPECT_DOUBLE_EQ(GenericPlatoonFactor('S', 2), 1.04);
  EXPECT_DOUBLE_EQ(GenericPlatoonFactor('B', 1), 0.96);
  // An unknown hand, or a split other than 1 or 2, gives the neutral factor 1.
  EXPECT_DOUBLE_EQ(GenericPlatoonFactor('X', 1), 1);
  EXPECT_DOUBLE_EQ(GenericPlatoonFactor('L', 3), 1);
}

TEST(MatchupLines, AlternateRealityUsesLeagueRatesAndRatings) {
  Fixture f;
  f.BatterWith(300, 300);
  // This season falls back to 2011, league 1, while the pitcher's 1990, league 2, is used as it
  // stands.
  f.batter.StatYear = 1870;
  f.batter.StatLeague = 3;
  f.pitcher.StatYear = 1990;
  f.pitcher.StatLeague = 2;
  f.in.AlternateReality = true;
  // Ratings are percentages of the league rate; the checks below tie the first to hits, the fourth
  // to home runs, the fifth to walks and the sixth to strikeouts.
  f.in.BatterAltRatings = {120, 100, 100, 150, 80, 90};
  f.in.PitcherAltRatings = {90, 100, 100, 100, 110, 130};
  f.in.BatterAltEra.Hits = 260;
  f.in.BatterAltEra.HomeRuns = 30;
  f.in.BatterAltEra.Walks = 95;
  f.in.BatterAltEra.Strikeouts = 190;
  f.in.PitcherAltEra.Hits = 250;
  f.in.PitcherAltEra.Strikeouts = 160;
  int year = 0, league = 0;
  AltSeason(f.batter, year, league);
  EXPECT_EQ(year, 2011);
  EXPECT_EQ(league, 1);
  MatchupLines m = ComputeMatchupStatLines(f.in);
  EXPECT_EQ(m.AltBatterYear, 2011);
  EXPECT_EQ(m.AltBatterLeague, 1);
  EXPECT_EQ(m.AltPitcherYear, 1990);
  EXPECT_EQ(m.AltPitcherLeague, 2);
  EXPECT_DOUBLE_EQ(m.Batter.AtBats, 1000);
  // League rate, rating and platoon factor are multiplied with a further factor that differs by
  // outcome: 1.04 for hits, 1.07 for home runs, 0.95 for walks. Strikeouts take no such factor.
  EXPECT_DOUBLE_EQ(m.Batter.Hits, 260 * 1.2 * 0.86 * 1.04);
  EXPECT_DOUBLE_EQ(m.Batter.HomeRuns, 30 * 1.5 * 0.86 * 1.07);
  EXPECT_DOUBLE_EQ(m.Batter.Walks, 95 * 0.8 * 0.86 * 0.95);
  EXPECT_DOUBLE_EQ(m.Batter.Strikeouts, 190 * 0.9 / 0.86);
  EXPECT_DOUBLE_EQ(m.Batter.HitByPitch, 0);
  EXPECT_DOUBLE_EQ(m.Pitcher.AtBats, 1000);
  // The pitcher's side takes only the rating, 250 * 0.9 = 225, with no platoon factor.
  EXPECT_DOUBLE_EQ(m.Pitcher.Hits, 250 * 0.9);
  EXPECT_DOUBLE_EQ(m.Pitcher.Strikeouts, 160 * 1.3);
  EXPECT_DOUBLE_EQ(m.Pitcher.SacrificeHits, 0);
}

// Exact equality is intended, since both sides come from the same arithmetic on the same inputs. A
// count added to BattingCounts must be added here too, or a stale value would go unnoticed.
bool SameCounts(const BattingCounts& a, const BattingCounts& b) {
  return a.AtBats == b.AtBats && a.Hits == b.Hits && a.Doubles == b.Doubles && a.Triples == b.Triples &&
         a.HomeRuns == b.HomeRuns && a.Walks == b.Walks && a.IntentionalWalks == b.IntentionalWalks &&
         a.HitByPitch == b.HitByPitch && a.Strikeouts == b.Strikeouts && a.SacrificeHits == b.SacrificeHits &&
         a.SacrificeFlies == b.SacrificeFlies;
}

bool SameLines(const MatchupLines& a, const MatchupLines& b) {
  return a.MatchupSampleSize == b.MatchupSampleSize && a.GenericSplits == b.GenericSplits &&
         SameCounts(a.Batter, b.Batter) && SameCounts(a.Pitcher, b.Pitcher) && a.AltBatterYear == b.AltBatterYear &&
         a.AltBatterLeague == b.AltBatterLeague && a.AltPitcherYear == b.AltPitcherYear &&
         a.AltPitcherLeague == b.AltPitcherLeague;
}

TEST(MatchupLines, KeptLinesStandUntilWhatTheyReadChanges) {
  struct Change {
    const char* name;
    void (*apply)(Fixture&);
  };
  const Change changes[] = {
      {"batter's real line against left", [](Fixture& f) { BlockLine(f.batter.SplitBattingLines, 1, kRealKind).Doubles += 1; }},
      {"batter's real line against right", [](Fixture& f) { BlockLine(f.batter.SplitBattingLines, 2, kRealKind).AtBats += 40; }},
      {"pitcher's real line against left", [](Fixture& f) { BlockLine(f.pitcher.SplitPitchingLines, 1, kRealKind).Strikeouts += 1; }},
      {"pitcher's real line against right", [](Fixture& f) { BlockLine(f.pitcher.SplitPitchingLines, 2, kRealKind).HitByPitch += 1; }},
      {"batter's hand", [](Fixture& f) { f.batter.Bats = 'S'; }},
      {"batter's split", [](Fixture& f) { f.in.BatterSplit = 2; }},
      {"pitcher's split", [](Fixture& f) { f.in.PitcherSplit = 2; }},
      {"generic-split rule", [](Fixture& f) { f.in.GenericSplitThreshold = 0; }},
      {"alternate reality", [](Fixture& f) { f.in.AlternateReality = true; }},
  };
  // Each change is tried on a sample of 500, which uses the split lines, and on one of 30, which
  // uses the generic line, because the two paths read different figures.
  for (int thin = 0; thin < 2; ++thin) {
    for (const Change& c : changes) {
      Fixture f;
      f.BatterWith(thin == 1 ? 10 : 200, thin == 1 ? 20 : 300);
      f.in.GenericSplitThreshold = 1;
      MatchupLinesMemo memo;
      EXPECT_TRUE(SameLines(KeptMatchupStatLines(memo, f.in), ComputeMatchupStatLines(f.in))) << c.name;
      // Unchanged, the kept lines are handed back as they are kept.
      memo.Lines.MatchupSampleSize = -7;
      // The impossible size -7 marks the kept copy: a recomputation would overwrite it, so seeing
      // it again proves the memo was reused.
      EXPECT_EQ(KeptMatchupStatLines(memo, f.in).MatchupSampleSize, -7) << c.name;
      // What the game's and the replay's lines hold is not read.
      BlockLine(f.batter.SplitBattingLines, 1, kGameKind).AtBats += 3;
      BlockLine(f.pitcher.SplitPitchingLines, 2, kReplayKind).BaseHits += 2;
      EXPECT_EQ(KeptMatchupStatLines(memo, f.in).MatchupSampleSize, -7) << c.name;
      c.apply(f);
      EXPECT_TRUE(SameLines(KeptMatchupStatLines(memo, f.in), ComputeMatchupStatLines(f.in))) << c.name;
      // The mark must go even when a change leaves the answer as it was, such as the pitcher's
      // other split on the large sample.
      EXPECT_NE(memo.Lines.MatchupSampleSize, -7) << c.name;
    }
  }
}

TEST(DeriveSplitLines, RightHandersAreTheTotalLessTheLefties) {
  PlayerRecord p;
  p.CombinedBattingLine = Line(500, 150, 30, 5, 20, 60, 90);
  BlockLine(p.SplitBattingLines, 1, kRealKind) = Line(150, 40, 8, 1, 5, 20, 30);
  DeriveSplitStatLines(p);
  const StatLine& r = BlockLine(p.SplitBattingLines, 2, kRealKind);
  EXPECT_EQ(r.AtBats, 350);
  EXPECT_EQ(r.BaseHits, 110);
  EXPECT_EQ(r.HomeRuns, 15);
  EXPECT_EQ(r.Doubles, 22);
  EXPECT_EQ(r.BasesOnBalls, 40);
  EXPECT_EQ(r.Strikeouts, 60);
}

TEST(DeriveSplitLines, SacrificesAndShortTotals) {
  PlayerRecord p;
  p.CombinedBattingLine = Line(100, 20, 0, 0, 5, 0, 0, 0, 0, 3, 8);
  BlockLine(p.SplitBattingLines, 1, kRealKind) = Line(50, 25, 0, 0, 7, 0, 0, 0, 0, 2, 2);
  BlockLine(p.SplitBattingLines, 2, kRealKind) = Line(0, 9, 0, 0, 4, 0, 0, 0, 0, 4, 4);
  DeriveSplitStatLines(p);
  const StatLine& r = BlockLine(p.SplitBattingLines, 2, kRealKind);
  // The total is raised before the subtraction, since 3 is less than 2 + 4; the right-hand line
  // then gets 6 - 2 = 4.
  EXPECT_EQ(p.CombinedBattingLine.SacrificeHits, 6);  // grown to 2 + 4
  EXPECT_EQ(r.SacrificeHits, 4);
  EXPECT_EQ(r.SacrificeFlies, 6);  // 8 - 2
  EXPECT_EQ(r.HomeRuns, 4);        // 5 - 7 would be negative: kept
  EXPECT_EQ(r.BaseHits, 9);        // 20 - 25 would be negative: kept
  EXPECT_EQ(r.AtBats, 50);

  PlayerRecord q;
  q.CombinedPitchingLine = Line(300, 80, 10, 2, 0, 30, 60);
  BlockLine(q.SplitPitchingLines, 1, kRealKind) = Line(100, 30, 3, 1, 2, 10, 20);
  BlockLine(q.SplitPitchingLines, 2, kRealKind).HomeRuns = 3;
  DeriveSplitStatLines(q);
  // The rule holds field by field for pitchers too: home runs would be 0 - 2, so the stored 3
  // stays, while at bats become 300 - 100.
  EXPECT_EQ(BlockLine(q.SplitPitchingLines, 2, kRealKind).HomeRuns, 3);
  EXPECT_EQ(BlockLine(q.SplitPitchingLines, 2, kRealKind).AtBats, 200);
}

}  // namespace
}  // namespace bb
