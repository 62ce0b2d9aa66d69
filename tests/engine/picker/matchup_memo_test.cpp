#include "engine/picker/matchup_memo.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/picker/base_rates.h"
#include "engine/picker/rate_adjustments.h"
#include "engine/picker/usage_penalties.h"
#include "program/program.h"
#include "support/stat_lines.h"

namespace bb {
namespace {

using test::Line;
using test::Norms2005;

// A 2005 matchup told pitch by pitch, with everything the arithmetic reads set.
struct Pitch {
  PlayerRecord batter, pitcher;
  BaseRateInputs in;
  AdjustmentContext c;
  UsageResult usage;
  bool usageApplied = true;
  Pitch() {
    batter.Bats = 'R';
    batter.StatYear = 2005;
    batter.StatLeague = 1;
    batter.HitAndRunRating = 6;
    pitcher.Throws = 'R';
    pitcher.StatYear = 2005;
    pitcher.StatLeague = 1;
    pitcher.ClutchPitchingRating = 7;
    pitcher.PitchingTotals[0].GamesPitched = 30;
    BlockLine(batter.SplitBattingLines, 2, kRealKind) = Line(300, 90, 20, 2, 12, 35, 60, 4);
    BlockLine(batter.SplitBattingLines, 1, kRealKind) = Line(300, 80, 15, 1, 8, 35, 55, 3);
    BlockLine(batter.SplitBattingLines, 2, kReplayKind) = Line(200, 55, 10, 1, 6, 20, 40, 2);
    batter.CombinedBattingLine = Line(600, 170, 35, 3, 20, 70, 115, 7);
    BlockLine(pitcher.SplitPitchingLines, 2, kRealKind) = Line(500, 125, 25, 3, 15, 45, 110, 5);
    pitcher.CombinedPitchingLine = Line(900, 230, 45, 5, 25, 80, 200, 9);
    in.Batter = c.Batter = &batter;
    in.Pitcher = c.Pitcher = &pitcher;
    in.Bat = CountsOf(BlockLine(batter.SplitBattingLines, 2, kRealKind));
    in.Pit = CountsOf(BlockLine(pitcher.SplitPitchingLines, 2, kRealKind));
    in.MatchupBatterYear = in.MatchupPitcherYear = c.MatchupBatterYear = c.MatchupPitcherYear = 2005;
    in.BatterNorms = in.PitcherNorms = c.League1BatterSeason = Norms2005();
    in.AtBatMode = false;
    in.Outs = c.Outs = 1;
    in.BasesOccupied = c.BasesOccupied = Bases{1};
    c.PitchByPitch = true;
    c.Inning = 5;
    c.GamePitchCount = 50;
    c.PitchCountLimit = 100;
    c.RangeAtFieldPosition.fill(5);
    c.FieldDefence = c.RealSeasonDefence = 560;
    c.BatPA = PlateAppearancesOf(in.Bat);
    c.PitPA = PitcherSamplePA(in);
  }
  MatchupRateKey Key() const {
    MatchupRateKey k;
    MakeMatchupRateKey(in, c, usageApplied ? &usage : nullptr, k);
    return k;
  }
  // The arithmetic the memo stands for, with no draws made.
  OutcomeRates Arithmetic(Program& p) {
    BaseRateResult base = ComputeBaseRatesAfterDraws(in, kHitByPitchKept);
    AdjustmentContext cc = c;
    cc.BatPA = base.BatPA;
    cc.PitPA = base.PitPA;
    cc.PitSplitPA = base.PitSplitPA;
    OutcomeRates r = base.Rates;
    AdjustmentResult out;
    ApplyAdjustmentsBeforeUsage(p, cc, r, out);
    if (usageApplied) ApplyUsagePenalties(usage, r);
    ApplyAdjustmentsAfterUsageBeforeDrift(cc, AfterUsageDraws{}, r);
    return r;
  }
};

struct Change {
  std::string name;
  std::function<void(Pitch&)> apply;
};

TEST(MatchupRateMemo, EveryInputTheArithmeticReadsChangesTheKey) {
  Program p;
  const std::vector<Change> changes = {
      {"batter's replay line", [](Pitch& x) { BlockLine(x.batter.SplitBattingLines, 2, kReplayKind).AtBats += 1; }},
      {"pitcher's game line", [](Pitch& x) { BlockLine(x.pitcher.SplitPitchingLines, 2, kGameKind).BasesOnBalls += 1; }},
      {"pitcher's clutch rating", [](Pitch& x) { x.pitcher.ClutchPitchingRating = 3; }},
      {"batter's speed", [](Pitch& x) { x.batter.BaseRunningRating = 9; }},
      {"pitcher's real outs", [](Pitch& x) { x.pitcher.PitchingTotals[0].OutsPitched = 80; }},
      {"steal called", [](Pitch& x) { x.in.StealCalled = true; }},
      {"outs", [](Pitch& x) { x.in.Outs = x.c.Outs = 2; }},
      {"bases", [](Pitch& x) { x.in.BasesOccupied = x.c.BasesOccupied = Bases{1, 2}; }},
      {"wind", [](Pitch& x) { x.in.WindDirection = "Out to LF"; }},
      {"cold reliever", [](Pitch& x) { x.in.ColdRelieverPenalty = 1; }},
      {"pitch approach", [](Pitch& x) { x.c.PitchApproach = "AROUND"; }},
      {"hit and run", [](Pitch& x) { x.c.HitAndRunOn = true; }},
      {"over the pitch limit", [](Pitch& x) { x.c.GamePitchCount = 101; }},
      {"near the pitch limit", [](Pitch& x) { x.c.GamePitchCount = 92; }},
      {"inning", [](Pitch& x) { x.c.Inning = 6; }},
      {"runs", [](Pitch& x) { x.c.BattingRuns = 3; }},
      {"defence", [](Pitch& x) { x.c.FieldDefence = 500; }},
      {"an unrated fielder", [](Pitch& x) { x.c.RangeAtFieldPosition[6] = 0; }},
      {"team make-up", [](Pitch& x) { x.c.TeamMakeupPro = false; }},
      {"save pitcher", [](Pitch& x) { x.c.IsSavePitcher = true; }},
      {"pitchers used", [](Pitch& x) { x.c.PitchersUsed = 2; }},
      {"usage penalty", [](Pitch& x) { x.usage.BatterMultiplier = 0.9; }},
      {"usage not applied", [](Pitch& x) { x.usageApplied = false; }},
      {"chances only", [](Pitch& x) { x.in.FullCall = x.c.FullCall = false; }},
      {"league offence level", [](Pitch& x) { x.c.LeagueOffenseLevel = 4; }},
  };
  Pitch base;
  EXPECT_TRUE(SameMatchupRateKey(base.Key(), base.Key()));
  // The same figures on other records are other players.
  EXPECT_FALSE(SameMatchupRateKey(base.Key(), Pitch().Key()));
  for (const Change& ch : changes) {
    Pitch x;
    const MatchupRateKey key = x.Key();
    ch.apply(x);
    EXPECT_FALSE(SameMatchupRateKey(key, x.Key())) << ch.name;
  }
}

TEST(MatchupRateMemo, TheKeyTellsWhichFieldersAreUnrated) {
  // The unrated positions are read several at a time: every set of them, one
  // position or two, at either end of the field or in its middle, makes its own key,
  // and the slot before position 1 is no position at all.
  const std::vector<std::vector<int>> sets = {{}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {1, 9}, {4, 5}, {8, 9}};
  // One matchup throughout: keys of other records differ by their players alone.
  Pitch x;
  std::vector<MatchupRateKey> keys;
  for (const std::vector<int>& unrated : sets) {
    x.c.RangeAtFieldPosition.fill(5);
    for (int pos : unrated) x.c.RangeAtFieldPosition[static_cast<std::size_t>(pos)] = 0;
    keys.push_back(x.Key());
    x.c.RangeAtFieldPosition[0] = 0;
    EXPECT_TRUE(SameMatchupRateKey(keys.back(), x.Key())) << keys.size();
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    for (std::size_t j = i + 1; j < keys.size(); ++j) EXPECT_FALSE(SameMatchupRateKey(keys[i], keys[j])) << i << " " << j;
  }
}

TEST(MatchupRateMemo, WhatTheKeyLeavesOutLeavesTheArithmeticAlone) {
  // Pitch by pitch the count, a pitch more below the limit and the alignments (read
  // after the drift correction) do not enter the arithmetic: the same key, the same
  // chances to the bit.
  Program p;
  const std::vector<Change> same = {
      {"count",
       [](Pitch& x) {
         x.in.Balls = x.c.Balls = 2;
         x.in.Strikes = x.c.Strikes = 1;
       }},
      {"a pitch more", [](Pitch& x) { x.c.GamePitchCount = 51; }},
      {"infield in", [](Pitch& x) { x.c.InfieldDefense = "IN"; }},
      {"runner held", [](Pitch& x) { x.c.HoldRunnerState = RunnerHold::Behind; }},
  };
  for (const Change& ch : same) {
    Pitch x;
    const MatchupRateKey key = x.Key();
    const OutcomeRates rates = x.Arithmetic(p);
    ch.apply(x);
    EXPECT_TRUE(SameMatchupRateKey(key, x.Key())) << ch.name;
    EXPECT_EQ(x.Arithmetic(p), rates) << ch.name;
  }
  // At-bat mode reads the balls, so there the count is part of the key.
  Pitch atBat;
  atBat.in.AtBatMode = true;
  const MatchupRateKey noBalls = atBat.Key();
  const OutcomeRates noBallsRates = atBat.Arithmetic(p);
  atBat.in.Balls = 2;
  EXPECT_FALSE(SameMatchupRateKey(noBalls, atBat.Key()));
  EXPECT_NE(noBallsRates, atBat.Arithmetic(p));
}

TEST(MatchupRateMemo, AKeyMadeAgainOverAnOldOneHasTheBytesOfAFreshKey) {
  // The kept key is written over pitch after pitch: what one matchup left in it,
  // above all in the fields filled only in part, must not survive into the next.
  const std::vector<Change> changes = {
      {"as it was", [](Pitch&) {}},
      {"a longer wind", [](Pitch& x) { x.in.WindDirection = "Out to CF"; }},
      {"a wind too long for the key", [](Pitch& x) { x.in.WindDirection = "Blowing out to left field"; }},
      {"more bases", [](Pitch& x) { x.in.BasesOccupied = x.c.BasesOccupied = Bases{1, 2, 3}; }},
      {"both hands", [](Pitch& x) { x.c.MatchupHands = "LR"; }},
      {"unrated fielders", [](Pitch& x) { x.c.RangeAtFieldPosition.fill(0); }},
      {"usage not applied", [](Pitch& x) { x.usageApplied = false; }},
      {"usage penalty", [](Pitch& x) { x.usage.PitcherMultiplier = 0.8; }},
      {"other players", [](Pitch& x) { x.in.Batter = x.c.Batter = &x.pitcher; }},
  };
  for (const Change& older : changes) {
    for (const Change& newer : changes) {
      Pitch a, b;
      older.apply(a);
      newer.apply(b);
      MatchupRateKey kept = a.Key();
      RefreshMatchupRateKey(b.in, b.c, b.usageApplied ? &b.usage : nullptr, kept);
      EXPECT_TRUE(SameMatchupRateKey(kept, b.Key())) << older.name << " then " << newer.name;
      if (older.name != newer.name) {
        EXPECT_FALSE(SameMatchupRateKey(a.Key(), b.Key())) << older.name << " against " << newer.name;
      }
    }
  }
}

TEST(MatchupRateMemo, EachDrawOutcomeHasItsOwnEntryAndANewKeyEmptiesThem) {
  std::set<int> seen;
  for (int shift : {kHitByPitchKept, kHitByPitchHalved, kHitByPitchRaised}) {
    for (int bits = 0; bits < 8; ++bits) {
      AfterUsageDraws d;
      d.ChicagoLongHits = (bits & 4) != 0;
      d.DoublesWiped = (bits & 2) != 0;
      d.ThinPitcherCapped = (bits & 1) != 0;
      int o = MatchupDrawOutcome(shift, d);
      EXPECT_GE(o, 0);
      EXPECT_LT(o, kMatchupDrawOutcomes);
      seen.insert(o);
    }
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kMatchupDrawOutcomes));

  MatchupRateMemo memo;
  Pitch a, b;
  b.in.Outs = b.c.Outs = 0;
  MatchupRateEntry& first = MatchupRateEntryFor(memo, &a, a.Key(), 3);
  EXPECT_FALSE(first.Valid);
  first.Valid = true;
  first.Rates.HitRate = 123;
  EXPECT_TRUE(MatchupRateEntryFor(memo, &a, a.Key(), 3).Valid);
  EXPECT_FALSE(MatchupRateEntryFor(memo, &a, a.Key(), 4).Valid);
  EXPECT_FALSE(MatchupRateEntryFor(memo, &a, b.Key(), 3).Valid);
  EXPECT_FALSE(MatchupRateEntryFor(memo, &a, a.Key(), 3).Valid);
  MatchupRateEntryFor(memo, &a, a.Key(), 3).Valid = true;
  EXPECT_FALSE(MatchupRateEntryFor(memo, &b, a.Key(), 3).Valid);  // another game's
}

TEST(MatchupRateMemo, TheEntryOfTheInputsIsTheEntryOfTheirKey) {
  // Asked with the inputs, the memo keeps its entries while they make the key it
  // holds and empties them when they do not; either way it then holds their key, so
  // the lookup by key agrees with it, and a lookup by key hands its spare back.
  MatchupRateMemo memo;
  Pitch a, b;
  b.in.Outs = b.c.Outs = 0;
  auto entry = [&memo](Pitch& x, const void* owner, int outcome) -> MatchupRateEntry& {
    return MatchupRateEntryForInputs(memo, owner, x.in, x.c, x.usageApplied ? &x.usage : nullptr, outcome);
  };
  MatchupRateEntry& first = entry(a, &a, 3);
  EXPECT_FALSE(first.Valid);
  first.Valid = true;
  for (int round = 0; round < 3; ++round) EXPECT_TRUE(entry(a, &a, 3).Valid) << round;
  EXPECT_TRUE(MatchupRateEntryFor(memo, &a, a.Key(), 3).Valid);
  EXPECT_FALSE(entry(a, &a, 4).Valid);
  EXPECT_FALSE(entry(b, &a, 3).Valid);
  EXPECT_FALSE(MatchupRateEntryFor(memo, &a, a.Key(), 3).Valid);
  entry(b, &a, 3).Valid = true;
  EXPECT_TRUE(MatchupRateEntryFor(memo, &a, b.Key(), 3).Valid);
  EXPECT_TRUE(entry(b, &a, 3).Valid);
  MatchupRateEntryFor(memo, &a, a.Key(), 5).Valid = true;
  EXPECT_TRUE(entry(a, &a, 5).Valid);
  EXPECT_FALSE(entry(b, &a, 5).Valid);
  // Inputs that change back and forth from pitch to pitch empty the entries each time.
  for (int round = 0; round < 4; ++round) {
    Pitch& x = round % 2 == 0 ? a : b;
    MatchupRateEntry& e = entry(x, &a, 2);
    EXPECT_FALSE(e.Valid) << round;
    e.Valid = true;
    EXPECT_TRUE(entry(x, &a, 2).Valid) << round;
  }
  EXPECT_FALSE(entry(b, &b, 2).Valid);  // another game's
  memo.Valid = false;                   // forgotten
  EXPECT_FALSE(entry(b, &b, 2).Valid);
}

TEST(MatchupRateMemo, TheHitBatsmanDrawsSplitOffMakeTheSameDrawsAndChances) {
  // Each case queues the draws of one outcome: a replay rate above, below and at the
  // real one (the batter's real rate is 7 in 600), and a case that stops early.
  struct Case {
    const char* name;
    int replayAtBats, replayHitByPitch;
    std::vector<double> queue;
    int shift;
    std::uint64_t draws;
  };
  const Case cases[] = {
      {"halved", 200, 10, {0.1, 0.0, 0.5}, kHitByPitchHalved, 3},
      {"raised", 200, 0, {0.1, 0.0, 0.5, 0.5}, kHitByPitchRaised, 4},
      {"kept", 600, 7, {0.1, 0.0, 0.5, 0.5}, kHitByPitchKept, 4},
      {"short replay", 30, 5, {0.1, 0.9}, kHitByPitchKept, 2},
      {"few hit batsmen", 200, 10, {0.9, 0.99}, kHitByPitchKept, 2},
  };
  for (const Case& cs : cases) {
    Pitch x;
    x.in.FullCall = true;
    BlockLine(x.batter.SplitBattingLines, 1, kReplayKind) = Line(cs.replayAtBats, 0, 0, 0, 0, 0, 0, cs.replayHitByPitch);
    BlockLine(x.batter.SplitBattingLines, 2, kReplayKind) = StatLine{};
    Program whole, split;
    for (double u : cs.queue) {
      whole.rng.Queue(u);
      split.rng.Queue(u);
    }
    BaseRateResult a = ComputeBaseRates(whole, x.in);
    int shift = DrawHitByPitchShift(split, x.in);
    BaseRateResult b = ComputeBaseRatesAfterDraws(x.in, shift);
    EXPECT_EQ(shift, cs.shift) << cs.name;
    EXPECT_EQ(a.Rates, b.Rates) << cs.name;
    EXPECT_EQ(whole.rng.DrawCount(), cs.draws) << cs.name;
    EXPECT_EQ(split.rng.DrawCount(), cs.draws) << cs.name;
    EXPECT_EQ(split.rng.QueuedCount(), 0u) << cs.name;
  }
  // The outcome moves the hit-batsman chance by half either way.
  Pitch x;
  double kept = ComputeBaseRatesAfterDraws(x.in, kHitByPitchKept).Rates.HitByPitchRate;
  EXPECT_DOUBLE_EQ(ComputeBaseRatesAfterDraws(x.in, kHitByPitchHalved).Rates.HitByPitchRate, std::max(kept * 0.5, 1.0));
  EXPECT_DOUBLE_EQ(ComputeBaseRatesAfterDraws(x.in, kHitByPitchRaised).Rates.HitByPitchRate, std::min(kept * 1.5, 100.0));
}

}  // namespace
}  // namespace bb
