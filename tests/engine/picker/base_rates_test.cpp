#include "engine/picker/base_rates.h"

#include <gtest/gtest.h>

#include <cmath>

#include "program/program.h"
#include "support/stat_lines.h"

namespace bb {
namespace {

using test::Line;
using test::Norms2005;

// A right-handed .300 hitter of 2005 against a right-handed pitcher of 2005.
struct Matchup {
  PlayerRecord batter, pitcher;
  BaseRateInputs in;
  Matchup() {
    batter.Bats = 'R';
    batter.StatYear = 2005;
    batter.StatLeague = 1;
    pitcher.Throws = 'R';
    pitcher.StatYear = 2005;
    pitcher.StatLeague = 1;
    StatLine batVsRight = Line(300, 90, 20, 2, 12, 35, 60, 4, 3);
    BlockLine(batter.SplitBattingLines, 2, kRealKind) = batVsRight;
    BlockLine(batter.SplitBattingLines, 1, kRealKind) = Line(300, 80, 15, 1, 8, 35, 55, 3, 2);
    batter.CombinedBattingLine = Line(600, 170, 35, 3, 20, 70, 115, 7, 5);
    StatLine pitVsRight = Line(500, 125, 25, 3, 15, 45, 110, 5, 4, 4, 3);
    BlockLine(pitcher.SplitPitchingLines, 2, kRealKind) = pitVsRight;
    in.Batter = &batter;
    in.Pitcher = &pitcher;
    in.BatterSplit = 2;
    in.PitcherSplit = 2;
    in.Bat = CountsOf(batVsRight);
    in.Pit = CountsOf(pitVsRight);
    in.MatchupBatterYear = in.MatchupPitcherYear = 2005;
    in.BatterNorms = in.PitcherNorms = Norms2005();
    in.FullCall = false;
    in.Outs = 1;
  }
};

TEST(BaseRates, FixtureMatchupEqualsTheHandComputation) {
  Program p;
  Matchup m;
  m.in.WindDirection = "Out to CF";
  m.in.WindSpeed = 10;
  m.in.ParkEffects = true;
  m.in.MatchupBatterPark = 5;
  m.in.MatchupPitcherPark = 6;
  m.in.ParkNumber = 7;
  m.in.ParkYear = 2005;
  m.in.ParkFactor = [](int park, int, int table, int hand) {
    EXPECT_EQ(hand, 2);
    if (park == 5) return 110;
    if (park == 6) return 90;
    const int home[] = {104, 96, 120, 108};  // hits, doubles, triples, home runs
    return home[table];
  };
  BaseRateResult r = ComputeBaseRates(p, m.in);
  // Worked out by hand from the norms and the two lines (walks: 95 / 1105 * 1000 times
  // (32 / 339) / .0874 times (41 / 550) / .0874; and so on for each chance).
  EXPECT_NEAR(r.Rates.WalkRate, 79.19721492939516, 1e-9);
  EXPECT_NEAR(r.Rates.HitByPitchRate, 11.787421061614609, 1e-9);
  EXPECT_NEAR(r.Rates.HitRate, 268.2298137521208, 1e-9);
  EXPECT_NEAR(r.Rates.StrikeoutRate, 215.0498823654419, 1e-9);
  EXPECT_NEAR(r.Rates.HomeRunRate, 44.603811930464595, 1e-9);
  EXPECT_NEAR(r.Rates.TripleRate, 8.748418540838403, 1e-9);
  EXPECT_NEAR(r.Rates.DoubleRate, 56.07960603101539, 1e-9);
  EXPECT_DOUBLE_EQ(r.BatPA, 339);
  EXPECT_DOUBLE_EQ(r.PitPA, 550);
}

TEST(BaseRates, PlayersAtTheirNormsGetTheNormChances) {
  Program p;
  Matchup m;
  // Both lines exactly at a league of .250 with norms given per 1000 at-bats.
  EraNorms e;
  e.Hits = 250;
  e.Doubles = 50;
  e.Triples = 5;
  e.HomeRuns = 25;
  e.Walks = 100;
  e.Strikeouts = 200;
  e.HitByPitch = 10;
  m.in.BatterNorms = m.in.PitcherNorms = e;
  BattingCounts c;
  c.AtBats = 1000;
  c.Hits = 250;
  c.Doubles = 50;
  c.Triples = 5;
  c.HomeRuns = 25;
  c.Walks = 100;
  c.HitByPitch = 10;
  c.Strikeouts = 200 * 1001.0 / 1000;  // strikeouts per (at-bats + 1) at the norm
  m.in.Bat = c;
  m.in.Pit = c;
  m.in.Pit.Strikeouts = c.Strikeouts;
  m.in.Outs = 1;
  BaseRateResult r = ComputeBaseRates(p, m.in);
  EXPECT_GT(r.Rates.HitRate, 0);
  double ab1000 = 1000 - r.Rates.WalkRate - r.Rates.HitByPitchRate;
  EXPECT_NEAR(r.Rates.HitRate, ab1000 * 0.25, 1e-9);
  EXPECT_NEAR(r.Rates.StrikeoutRate, ab1000 * 0.2, 1e-9);
  // Home runs are a share of hits; the bases-empty factor 1.03 is the only one here.
  EXPECT_NEAR(r.Rates.HomeRunRate, r.Rates.HitRate * 0.1 * 1.03, 1e-9);
  EXPECT_NEAR(r.Rates.DoubleRate, r.Rates.HitRate * 0.2, 1e-9);
  EXPECT_NEAR(r.Rates.TripleRate, r.Rates.HitRate * 0.02 * 1.1, 1e-9);  // one out
}

// A batter and a pitcher whose lines walk exactly at their league's rate, each with the
// intentional walks his season's lines hold: the batter the era's share, the pitcher of
// a season that counted none the correction chain's estimate (a tenth of his walks,
// 1954 and before), a later pitcher his counted ones. Each then reads as his league's
// average man on both sides: the chance is the norm's per plate appearance with the
// era's factors and the at-bats of those plate appearances over the norm's, squared.
TEST(BaseRates, WalkersAtTheirLeaguesRateReadAsItsAverageWhateverTheirIntentionalWalks) {
  struct Case {
    int year;
    int batterIntentional, pitcherIntentional;
    double eraFactor;
  };
  const Case cases[] = {
      {1890, 3, 10, 1.15 * 0.8 * 0.97},  // before counting: the pitcher's tenth estimated
      {1930, 5, 10, 1.15 * 0.97},
      {1954, 7, 10, 1.15 * 0.97},
      {1960, 7, 7, 1.15 * 0.97},  // counted: both at the era's share
      {2005, 8, 8, 1.0},
  };
  for (const Case& c : cases) {
    Program p;
    Matchup m;
    m.batter.StatYear = m.pitcher.StatYear = c.year;
    m.in.MatchupBatterYear = m.in.MatchupPitcherYear = c.year;
    EraNorms e = Norms2005();
    e.Walks = 100;
    e.HitByPitch = 10;
    m.in.BatterNorms = m.in.PitcherNorms = e;
    BattingCounts line;
    line.AtBats = 1000;
    line.Walks = 100;
    line.Hits = 250;
    m.in.Bat = m.in.Pit = line;
    m.in.Bat.IntentionalWalks = c.batterIntentional;
    m.in.Pit.IntentionalWalks = c.pitcherIntentional;
    const double norm = 100.0 / (1000 + 100 + 10) * 1000;
    const double atBatsOfAppearances = 1000.0 / 1100;
    EXPECT_NEAR(ComputeBaseRates(p, m.in).Rates.WalkRate,
                norm * c.eraFactor * atBatsOfAppearances * atBatsOfAppearances, 1e-9)
        << c.year;
  }
}

TEST(BaseRates, WindAndNeutralParks) {
  EXPECT_DOUBLE_EQ(WindHomeRunFactor("Out to CF", 10), 1.1);
  EXPECT_DOUBLE_EQ(WindHomeRunFactor("In from LF", 10), 0.9);
  EXPECT_DOUBLE_EQ(WindHomeRunFactor("Left to Right", 10), 1);
  EXPECT_DOUBLE_EQ(WindHomeRunFactor("Dome", 0), 1);

  Program p;
  Matchup m;
  BaseRateResult plain = ComputeBaseRates(p, m.in);
  // Factors of 100 everywhere, and parks or seasons that cannot be found, change nothing.
  m.in.ParkEffects = true;
  m.in.ParkYear = 2005;
  m.in.ParkFactor = [](int, int, int, int) { return 100; };
  EXPECT_EQ(ComputeBaseRates(p, m.in).Rates, plain.Rates);
  m.in.ParkFactor = [](int, int, int, int) { return 0; };
  EXPECT_EQ(ComputeBaseRates(p, m.in).Rates, plain.Rates);
  m.in.ParkFactor = nullptr;
  m.in.ParkYear = 0;
  EXPECT_EQ(ComputeBaseRates(p, m.in).Rates, plain.Rates);
}

// Kept park factors give the chances fresh ones give, whichever of the parks,
// seasons or hand changed since they were kept; they are looked up again only then,
// and those of the other hand are kept meanwhile.
TEST(BaseRates, KeptParkFactorsFollowTheirParksSeasonsAndHand) {
  Program p;
  int lookups = 0;
  const int source = 0;  // stands for the park table the lookup reads
  ParkFactorMemo memo;
  struct Step {
    const char* what;
    int batterPark, pitcherPark, park, parkYear, batterYear, pitcherSplit;
    bool looksUp;
  };
  const Step steps[] = {{"first matchup", 5, 6, 7, 2005, 2005, 2, true},
                        {"the same again", 5, 6, 7, 2005, 2005, 2, false},
                        {"another home park", 5, 6, 8, 2005, 2005, 2, true},
                        {"another batter's park", 9, 6, 8, 2005, 2005, 2, true},
                        {"another pitcher's park", 9, 5, 8, 2005, 2005, 2, true},
                        {"another home season", 9, 5, 8, 2004, 2005, 2, true},
                        {"another batter's season", 9, 5, 8, 2004, 2003, 2, true},
                        {"a left-handed batter", 9, 5, 8, 2004, 2003, 1, true},
                        {"the right-handed batter again", 9, 5, 8, 2004, 2003, 2, false},
                        {"back to the first", 5, 6, 7, 2005, 2005, 2, true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    Matchup m;
    m.in.ParkEffects = true;
    m.in.MatchupBatterPark = s.batterPark;
    m.in.MatchupPitcherPark = s.pitcherPark;
    m.in.ParkNumber = s.park;
    m.in.ParkYear = s.parkYear;
    m.in.MatchupBatterYear = s.batterYear;
    m.in.PitcherSplit = s.pitcherSplit;
    m.in.ParkFactor = [&lookups](int park, int year, int table, int hand) {
      ++lookups;
      return 80 + park * 3 + (year % 10) + table * 5 + hand * 7;
    };
    const BaseRateResult fresh = ComputeBaseRatesAfterDraws(m.in, kHitByPitchKept);
    m.in.KeptParkFactors = &memo;
    m.in.ParkSource = &source;
    lookups = 0;
    const BaseRateResult kept = ComputeBaseRatesAfterDraws(m.in, kHitByPitchKept);
    EXPECT_EQ(kept.Rates, fresh.Rates);
    EXPECT_EQ(lookups, s.looksUp ? 12 : 0);
  }
  // Another park table is looked up again, the numbers being those of the last step.
  Matchup m;
  m.in.ParkEffects = true;
  m.in.MatchupBatterPark = 5;
  m.in.MatchupPitcherPark = 6;
  m.in.ParkNumber = 7;
  m.in.ParkYear = 2005;
  m.in.ParkFactor = [&lookups](int, int, int, int) {
    ++lookups;
    return 120;
  };
  const int otherSource = 0;
  m.in.KeptParkFactors = &memo;
  m.in.ParkSource = &otherSource;
  lookups = 0;
  ComputeBaseRatesAfterDraws(m.in, kHitByPitchKept);
  ComputeBaseRatesAfterDraws(m.in, kHitByPitchKept);
  EXPECT_EQ(lookups, 12);
}

TEST(BaseRates, StealTakesAwayTheHitBatsman) {
  Program p;
  Matchup m;
  m.in.StealCalled = true;
  EXPECT_EQ(ComputeBaseRates(p, m.in).Rates.HitByPitchRate, 0);
}

TEST(BaseRates, ThinRealPitcherWithALongReplay) {
  Program p;
  Matchup m;
  StatLine thin = Line(5, 1, 0, 0, 0, 0, 1);
  BlockLine(m.pitcher.SplitPitchingLines, 2, kRealKind) = thin;
  BlockLine(m.pitcher.SplitPitchingLines, 2, kReplayKind) = Line(100, 25, 5, 1, 3, 15, 20, 5);
  m.in.Pit = CountsOf(thin);
  BaseRateResult thinResult = ComputeBaseRates(p, m.in);
  EXPECT_DOUBLE_EQ(thinResult.PitSplitPA, 120);
  EXPECT_GE(thinResult.Rates.HitRate, 300);

  // The same matchup without the replay record: the walk chance before the raise.
  BlockLine(m.pitcher.SplitPitchingLines, 2, kReplayKind) = StatLine{};
  BaseRateResult plain = ComputeBaseRates(p, m.in);
  EXPECT_NEAR(thinResult.Rates.WalkRate, (plain.Rates.WalkRate + 1) * 1.25, 1e-9);
}

TEST(BaseRates, EmptyNormsAndEmptyLinesStayFinite) {
  Program p;
  Matchup m;
  m.in.BatterNorms = m.in.PitcherNorms = m.in.GameNorms = EraNorms{};
  m.in.Bat = BattingCounts{};
  m.in.Pit = BattingCounts{};
  for (int era : {0, 1, 5}) {
    m.in.GameEra = era;
    OutcomeRates r = ComputeBaseRates(p, m.in).Rates;
    for (double v :
         {r.HitRate, r.DoubleRate, r.TripleRate, r.HomeRunRate, r.WalkRate, r.HitByPitchRate, r.StrikeoutRate}) {
      EXPECT_TRUE(std::isfinite(v)) << era;
      EXPECT_GE(v, 0) << era;
    }
  }
}

TEST(BaseRates, OneEraForEveryoneUsesTheGameNorms) {
  Program p;
  Matchup m;
  OutcomeRates own = ComputeBaseRates(p, m.in).Rates;
  m.in.GameEra = 1;
  m.in.GameNorms = Norms2005();
  m.in.GameNorms.Hits = 265 * 1.1;
  OutcomeRates lifted = ComputeBaseRates(p, m.in).Rates;
  EXPECT_NEAR(lifted.HitRate, own.HitRate * 1.1, 1e-9);
}

}  // namespace
}  // namespace bb
