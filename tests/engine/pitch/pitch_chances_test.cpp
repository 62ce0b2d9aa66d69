/*
 * Runs ComputePitchChances on one neutral batter and pitcher and checks how each rule moves the
 * strike chance, the in-play chance and the result rates. Fixture owns the inputs and outputs; a
 * test alters a few fields, calls Run() and reads out, rates, keys or the norm season, or uses
 * RunWith when the model state alone matters. Many expected values are ratios or differences
 * between two runs, so that the shared base chance cancels out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "program/program.h"
#include "engine/pitch/pitch_chances.h"
#include "program/era_state.h"

namespace bb {
namespace {

// A batter and a pitcher of the 2000 season of league 1, each exactly at the league's
// contact rate, so only the rule under test moves the chances.
struct Fixture {
  Program p;
  PlayerRecord batter, pitcher;
  BySplit batterInPlay{}, pitcherInPlay{}, batterPitches{}, pitcherPitches{};
  PitchChanceInputs in;
  PitchModelState out;
  PitchMatchupKeys keys;
  OutcomeRates rates{200, 40, 5, 25, 80, 8, 170};
  int normYear = 0, normLeague = 1;

  Fixture() {
    p.rng.Seed(99);
    for (int league = 1; league <= 2; ++league)
      for (int year : {1991, 2000}) {
        p.era->EraTable(league, year).EraWalks = 90 + 10 * league;
        // League 1 gets 190 strikeouts in 2000 and 205 in 1991, league 2 gets 210 and 225; as no
        // two rows agree, a test can tell which season and league the norm came from.
        p.era->EraTable(league, year).EraStrikeouts = 170 + 20 * league + (year == 1991 ? 15 : 0);
      }
    for (PlayerRecord* r : {&batter, &pitcher}) {
      r->StatYear = 2000;
      r->StatLeague = 1;
    }
    StatLine& b = BlockLine(batter.SplitBattingLines, 2, kRealKind);
    b.AtBats = 400, b.BasesOnBalls = 40, b.Strikeouts = 70;
    StatLine& q = BlockLine(pitcher.SplitPitchingLines, 2, kRealKind);
    q.AtBats = 600, q.BasesOnBalls = 50, q.Strikeouts = 110;
    // The norm is derived from the era rows, so it can be read only after the loop above has
    // filled them.
    double nb = PitchSeasonNormOf(p, 1, 2000).BallsInPlay;
    batterInPlay = {0, nb, nb, nb};
    pitcherInPlay = {0, nb, nb, nb};
    double ppa = PitchSeasonNormOf(p, 1, 2000).PitchesPerPa;
    batterPitches = {0, ppa, ppa, ppa};
    pitcherPitches = {0, ppa * 1.03, ppa * 1.03, ppa * 1.03};
    // in keeps pointers to this fixture's own members, so a copied Fixture would still read and
    // write the original's arrays.
    in.Batter = &batter;
    in.Pitcher = &pitcher;
    in.BatterTeamYear = in.PitcherTeamYear = 2000;
    in.BatterInPlayRate = &batterInPlay;
    in.PitcherInPlayRate = &pitcherInPlay;
    in.BatterPitchesPerPa = &batterPitches;
    in.PitcherPitchesPerPa = &pitcherPitches;
  }
  // The reference points into the fixture, and rates is rescaled in place, so a second Run() on
  // one fixture would start from changed rates.
  PitchModelState& Run() {
    ComputePitchChances(p, in, out, keys, rates, normYear, normLeague);
    return out;
  }
};

PitchModelState RunWith(const std::function<void(Fixture&)>& set) {
  Fixture f;
  set(f);
  return f.Run();
}

TEST(PitchChances, CountTableAtThreeAndOh) {
  Fixture neutral;
  neutral.in.Balls = 2, neutral.in.Strikes = 1;  // factors 1.04, 1 and +0.05
  neutral.in.BuntOn = false;
  PitchModelState n = neutral.Run();
  Fixture three;
  three.in.Balls = 3, three.in.Strikes = 0;
  PitchModelState t = three.Run();
  // The in-play factor is 0.15 at 3-0 against 1 at 2-1, and the hit factor 1.25 against 1.04, so a
  // HitRate of 200 becomes 250 and 208.
  EXPECT_NEAR(t.InPlayChance / n.InPlayChance, 0.15, 1e-12);
  EXPECT_NEAR(three.rates.HitRate / neutral.rates.HitRate, 1.25 / 1.04, 1e-12);
  EXPECT_NEAR(three.rates.HomeRunRate, 25 * 1.25, 1e-12);
  EXPECT_NEAR(three.rates.WalkRate, 80, 0);  // walks are not the count's business here
  CountFactors c = CountFactorsOf(3, 0);
  EXPECT_DOUBLE_EQ(c.Hits, 1.25);
  EXPECT_DOUBLE_EQ(c.InPlay, 0.15);
  EXPECT_DOUBLE_EQ(c.StrikeAdd, 0.18);
  // Four balls is no count in the table, which answers with neutral factors: multiply by 1, add 0.
  CountFactors other = CountFactorsOf(4, 0);
  EXPECT_DOUBLE_EQ(other.Hits, 1);
  EXPECT_DOUBLE_EQ(other.StrikeAdd, 0);
}

TEST(PitchChances, TakeSignOnThreeAndOh) {
  auto strike = [](int balls, int strikes, int take) {
    return RunWith([&](Fixture& f) {
             f.in.Balls = balls, f.in.Strikes = strikes, f.in.TakeSign = take;
             f.in.BuntOn = take == 0;  // keeps the pitch out of play without the sign
           })
        .StrikeChance;
  };
  PitchModelState taken = RunWith([](Fixture& f) { f.in.Balls = 3, f.in.TakeSign = 1; });
  EXPECT_EQ(taken.PitchInPlay, 0);
  double plain = strike(3, 0, 0);
  // The two take factors make 1.6675 together, so a plain chance above about 0.54 ends at the 0.9
  // cap.
  EXPECT_NEAR(strike(3, 0, 1), std::min(plain * 1.45 * 1.15, 0.9), 1e-12);
  // One ball, two strikes: the ball factor only, no extra for fewer strikes.
  EXPECT_NEAR(strike(1, 2, 1), strike(1, 2, 0) * 1.15, 1e-12);
}

TEST(PitchChances, ThinSampleCapsTheBattersContactForGood) {
  Fixture f;
  BlockLine(f.batter.SplitBattingLines, 2, kRealKind) = StatLine{};
  BlockLine(f.batter.SplitBattingLines, 2, kRealKind).AtBats = 7;
  BlockLine(f.batter.SplitBattingLines, 2, kRealKind).BasesOnBalls = 2;
  double nb = PitchSeasonNormOf(f.p, 1, 2000).BallsInPlay;
  f.Run();
  // The cap is written through the input pointer into the caller's array, so it is still there
  // after the call.
  EXPECT_DOUBLE_EQ(f.batterInPlay[2], 0.3 * nb);
  EXPECT_DOUBLE_EQ(f.batterInPlay[1], nb);  // the other split is left alone
}

TEST(PitchChances, HitAndRunSwingsAtEverything) {
  Fixture f;
  f.batter.HitAndRunRating = 10;
  f.in.HitAndRunOn = true;
  f.in.TakeSign = 1;  // keeps the draw from ending the call early
  PitchModelState& o = f.Run();
  EXPECT_EQ(o.HitAndRunMissPercent, 1);
  // A 1 percent miss chance leaves contact at 0.99, and the power of 1.2 lowers that to about
  // 0.988.
  EXPECT_NEAR(o.InPlayChance, std::pow(0.99, 1.2), 1e-12);
  EXPECT_DOUBLE_EQ(o.StrikeChance, 999);
  EXPECT_EQ(HitAndRunMissPercentOf(1), 35);
  // Ratings just outside the scale, here 0 and 11, get a 90 percent miss.
  EXPECT_EQ(HitAndRunMissPercentOf(0), 90);
  EXPECT_EQ(HitAndRunMissPercentOf(11), 90);
}

TEST(PitchChances, AggressiveOnThreeAndOhIsHeldAtTheTop) {
  PitchModelState o = RunWith([](Fixture& f) {
    f.in.Balls = 3;
    f.in.PitchApproach = "AGGRESSIVE";
    f.in.BuntOn = true;
    BlockLine(f.pitcher.SplitPitchingLines, 2, kRealKind).Strikeouts = 400;  // a strikeout pitcher
  });
  EXPECT_DOUBLE_EQ(o.StrikeChance, 0.9);
  EXPECT_DOUBLE_EQ(o.InPlayChance, 0);
}

TEST(PitchChances, PitchesPastTheLimitAndTheFloor) {
  auto strike = [](int over, int cold) {
    return RunWith([&](Fixture& f) {
             f.in.BuntOn = true;
             f.in.PitchCountLimit = 100;
             f.in.GamePitchCount = 100 + over;
             f.in.ColdRelieverPenalty = cold;
             f.in.Balls = 2, f.in.Strikes = 1;
           })
        .StrikeChance;
  };
  // Only the pitch total and the cold penalty vary, so each difference is the loss alone: the 0.05
  // for the 2-1 count is in both terms.
  double fresh = strike(0, 0);
  EXPECT_NEAR(fresh - strike(3, 0), 0.02, 1e-12);
  EXPECT_NEAR(fresh - strike(12, 0), 0.08, 1e-12);
  EXPECT_NEAR(fresh - strike(25, 0), 0.16, 1e-12);
  // A cold reliever far past his limit stops at the 0.2 floor before the count's addition.
  EXPECT_NEAR(strike(25, 2), 0.2 + 0.05, 1e-12);
}

TEST(PitchChances, GameEraPicksTheNormSeason) {
  Fixture one;
  one.in.GameEra = 1;
  one.in.BuntOn = true;
  one.Run();
  EXPECT_EQ(one.normYear, 1991);
  EXPECT_EQ(one.normLeague, 1);
  EXPECT_DOUBLE_EQ(one.out.BatterNormStrikeoutWalkRatio, PitchSeasonNormOf(one.p, 1, 1991).StrikeoutsPerWalk);

  Fixture three;
  three.in.GameEra = 3;
  // With GameEra 3 the season and league passed in serve as the norm, unlike GameEra 1, which sets
  // normYear to 1991 itself.
  three.normYear = 2000, three.normLeague = 2;
  three.in.BuntOn = true;
  three.Run();
  PitchSeasonNorm l2 = PitchSeasonNormOf(three.p, 2, 2000);
  EXPECT_DOUBLE_EQ(three.out.BatterNormStrikeoutWalkRatio, l2.StrikeoutsPerWalk);
  EXPECT_DOUBLE_EQ(three.out.PitcherNormStrikeoutWalkRatio, l2.StrikeoutsPerWalk);
  // A norm of 210 strikeouts would give 0.5 + 0.0007 * 60 = 0.542, inside the clamp.
  EXPECT_DOUBLE_EQ(three.out.BaseStrikeChance, std::clamp(0.5 + 0.0007 * (l2.Strikeouts - 150), 0.49, 0.6));
  EXPECT_NEAR(three.out.GameNormPitchesPerPa, l2.PitchesPerPa * 1.03, 1e-12);
}

TEST(PitchChances, MatchupKeysFallBackToTheTeamSeason) {
  Fixture f;
  f.batter.StatYear = 0;
  f.in.BatterTeamYear = 2000;
  f.pitcher.StatLeague = 0;
  f.batter.StatParkNumber = 12;
  f.in.BuntOn = true;
  f.Run();
  EXPECT_EQ(f.keys.MatchupBatterYear, 2000);
  EXPECT_EQ(f.keys.MatchupPitcherLeague, 1);
  EXPECT_EQ(f.keys.MatchupBatterPark, 12);
  EXPECT_TRUE(std::isfinite(f.out.InPlayChance));
}

TEST(PitchChances, EmptyEraTableStaysFinite) {
  Fixture f;
  f.batter.StatYear = f.pitcher.StatYear = 1700;  // no era row
  f.in.BatterTeamYear = f.in.PitcherTeamYear = 1700;
  f.in.TakeSign = 1;
  PitchModelState& o = f.Run();
  EXPECT_TRUE(std::isfinite(o.InPlayChance));
  EXPECT_TRUE(std::isfinite(o.StrikeChance));
  EXPECT_GE(o.StrikeChance, 0.1);
  EXPECT_LE(o.StrikeChance, 0.9);
}

TEST(PitchChances, PlayersWithoutPitchDataCountAsTheirLeague) {
  Fixture f;
  // All zeros stand for no data; the matchup must then equal the game norm rather than average in
  // a zero.
  f.batterPitches = {};
  f.pitcherPitches = {};
  f.in.BuntOn = true;
  PitchModelState& o = f.Run();
  EXPECT_DOUBLE_EQ(o.MatchupPitchesPerPa, o.GameNormPitchesPerPa);
  EXPECT_GE(o.InPlayChance, 0);
  Fixture slow;  // twice the league's pitches: half the chance a pitch is put in play
  Fixture fast;
  slow.batterPitches[2] *= 2;
  slow.Run();
  fast.Run();
  EXPECT_NEAR(slow.out.MatchupPitchesPerPa, 2 * fast.out.MatchupPitchesPerPa, 1e-9);
  // The in-play chance goes with 1 / (pitches - 1), so this product is the same for both: 8
  // pitches against 4 gives 3/7 of the chance.
  EXPECT_NEAR(slow.out.InPlayChance * (slow.out.MatchupPitchesPerPa - 1),
              fast.out.InPlayChance * (fast.out.MatchupPitchesPerPa - 1), 1e-9);
}

TEST(PitchChances, LeftHandedBatterSeesAFewMoreStrikes) {
  auto strike = [](int pitcherSplit) {
    return RunWith([&](Fixture& f) {
             f.in.BuntOn = true;
             f.in.PitcherSplit = pitcherSplit;
             // Split 1 gets a copy of split 2's line, so the split itself is the only thing that
             // differs between the two runs.
             BlockLine(f.pitcher.SplitPitchingLines, 1, kRealKind) = BlockLine(f.pitcher.SplitPitchingLines, 2, kRealKind);
           })
        .StrikeChance;
  };
  EXPECT_NEAR(strike(1) - strike(2), 0.005, 1e-12);
}

}  // namespace
}  // namespace bb
