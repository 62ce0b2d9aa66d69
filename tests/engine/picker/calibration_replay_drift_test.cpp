/*
 * Checks how CorrectReplayDriftOn moves a matchup's chances when replay results stray from the
 * real ones, by league-wide factors and by the batter's and pitcher's own lines. Each test builds
 * a Drift, which corrects nothing as it stands, changes what is under test and compares the
 * chances that Run returns with worked numbers. The year is filled in when the correction goes
 * ahead and stays 0 when a gate stops it. The last test goes through the game state instead, where
 * CorrectReplayDrift finds the players, factors and settings itself.
 */
#include <gtest/gtest.h>

#include <functional>

#include "program/program.h"
#include "engine/session/game_state.h"
#include "engine/picker/replay_drift.h"
#include "program/working_set.h"
#include "support/stat_lines.h"

namespace bb {
namespace {

using test::Line;

struct Drift {
  Program p;
  PlayerRecord batter, pitcher;
  ReplayDriftFacts f;
  OutcomeRates rates{250, 45, 5, 25, 90, 10, 170};
  int year = 0, league = 0;
  Drift() {
    batter.StatYear = pitcher.StatYear = 1995;
    batter.StatLeague = pitcher.StatLeague = 2;
    f.Batter = &batter;
    f.Pitcher = &pitcher;
    for (auto& t : f.Factors) t.fill(1.0);
    // A thin real season: the personal drift never applies (20 at-bats at most).
    BlockLine(batter.SplitBattingLines, 2, kRealKind) = Line(20, 6, 0, 0, 0, 2, 4);
    BlockLine(batter.SplitBattingLines, 2, kReplayKind) = Line(15, 3, 0, 0, 0, 1, 3);
  }
  // Corrects the rates in place, so a second call on the same Drift would start from chances
  // already corrected.
  OutcomeRates Run() {
    CorrectReplayDriftOn(p, f, rates, year, league);
    return rates;
  }
};

TEST(ReplayDrift, LeagueHitFactorOnlyRaisesALaggingBatter) {
  Drift behind;
  behind.f.Factors[kReplayHitMeasure][ReplayFactorIndex(2, 2)] = 1.05;
  EXPECT_DOUBLE_EQ(behind.Run().HitRate, 250 * 1.05);  // .200 against a real .286
  EXPECT_EQ(behind.year, 1995);
  EXPECT_EQ(behind.league, 2);

  Drift none;
  none.f.Factors[kReplayHitMeasure][ReplayFactorIndex(2, 2)] = 1.05;
  // With no replay hits at all the factor is left out, although the batter lags furthest here.
  BlockLine(none.batter.SplitBattingLines, 2, kReplayKind).BaseHits = 0;
  EXPECT_DOUBLE_EQ(none.Run().HitRate, 250);

  Drift ahead;
  ahead.f.Factors[kReplayHitMeasure][ReplayFactorIndex(2, 2)] = 1.05;
  BlockLine(ahead.batter.SplitBattingLines, 2, kReplayKind).BaseHits = 8;
  EXPECT_DOUBLE_EQ(ahead.Run().HitRate, 250);
}

TEST(ReplayDrift, HitBatsmenAndStrikeoutsAlwaysTakeTheirFactor) {
  Drift d;
  d.f.Factors[kReplayHitByPitchMeasure][ReplayFactorIndex(2, 2)] = 0.9;
  d.f.Factors[kReplayStrikeoutMeasure][ReplayFactorIndex(2, 2)] = 1.1;
  OutcomeRates r = d.Run();
  EXPECT_DOUBLE_EQ(r.HitByPitchRate, 9);
  EXPECT_DOUBLE_EQ(r.StrikeoutRate, 170 * 1.1);
  Drift early;  // league 2 before 1913: no strikeout factor
  early.batter.StatYear = early.pitcher.StatYear = 1912;
  early.f.Factors[kReplayStrikeoutMeasure][ReplayFactorIndex(2, 2)] = 1.1;
  EXPECT_DOUBLE_EQ(early.Run().StrikeoutRate, 170);
}

TEST(ReplayDrift, GateLeavesTheChancesExactlyAsComputed) {
  // Tells whether a change leaves every chance untouched and the year unset. With factors of 1.2 a
  // matchup let through is sure to show it, since hit batsmen and strikeouts take theirs whatever
  // the hitting says.
  auto gated = [](const std::function<void(Drift&)>& set) {
    Drift d;
    for (auto& t : d.f.Factors) t.fill(1.2);
    set(d);
    OutcomeRates before = d.rates;
    return d.Run() == before && d.year == 0;
  };
  EXPECT_TRUE(gated([](Drift& d) { d.f.ProjectionLeague = true; }));
  EXPECT_TRUE(gated([](Drift& d) { d.f.GenericSplits = true; }));
  EXPECT_TRUE(gated([](Drift& d) { d.f.ChancesOnly = true; }));
  EXPECT_TRUE(gated([](Drift& d) { d.f.GameEra = 1; }));
  // Era setting 2 goes by the norm year: 1990 differs from the players' 1995 and closes the gate,
  // while 1995 in the last check leaves it open.
  EXPECT_TRUE(gated([](Drift& d) { d.f.GameEra = 2, d.f.NormYear = 1990; }));
  EXPECT_TRUE(gated([](Drift& d) { d.f.TeamMakeup = "DRAFT"; }));
  EXPECT_TRUE(gated([](Drift& d) { d.pitcher.StatYear = 1994; }));
  EXPECT_TRUE(gated([](Drift& d) { d.f.PitcherUsagePenalised = true; }));
  EXPECT_TRUE(gated([](Drift& d) { BlockLine(d.batter.SplitBattingLines, 2, kReplayKind).AtBats = 9; }));
  // Unchanged, the same matchup must be corrected, or the checks above would prove nothing.
  EXPECT_FALSE(gated([](Drift&) {}));
  EXPECT_FALSE(gated([](Drift& d) { d.f.GameEra = 2, d.f.NormYear = 1995; }));
}

TEST(ReplayDrift, BattersOwnDriftByTheStep) {
  // 200 real at-bats: always enough. Replay hitting .350 against a real .250.
  Drift d;
  BlockLine(d.batter.SplitBattingLines, 2, kRealKind) = Line(200, 50, 12, 1, 5, 20, 40);
  // Walks and strikeouts run at .100 and .200 in both lines, so they stay put while the hits, 100
  // points too high, come down by 25.
  BlockLine(d.batter.SplitBattingLines, 2, kReplayKind) = Line(100, 35, 6, 0, 3, 10, 20);
  OutcomeRates r = d.Run();
  EXPECT_DOUBLE_EQ(r.HitRate, 225);
  EXPECT_DOUBLE_EQ(r.WalkRate, 90);  // walks .100 in both
  EXPECT_DOUBLE_EQ(r.DoubleRate, 55);   // doubles per hit .171 against .240: raised by 10
  EXPECT_DOUBLE_EQ(r.TripleRate, 5);    // too few triples to compare
  EXPECT_DOUBLE_EQ(r.HomeRunRate, 25);  // too few replay home runs
  EXPECT_DOUBLE_EQ(r.StrikeoutRate, 170);
}

TEST(ReplayDrift, ExtraBaseDriftNeedsTenHitsInBothLines) {
  Drift d;
  BlockLine(d.batter.SplitBattingLines, 2, kRealKind) = Line(300, 75, 20, 5, 30, 30, 60);
  // Five home runs in ten hits is .500 against a real .400, a wider gap than the one that counts
  // below, so only the number of hits holds it back. Both replay lines bat .250 like the real one,
  // which leaves the hit chance out of it.
  BlockLine(d.batter.SplitBattingLines, 2, kReplayKind) = Line(40, 10, 5, 5, 5, 4, 8);
  OutcomeRates r = d.Run();
  EXPECT_DOUBLE_EQ(r.HomeRunRate, 25);  // ten replay hits: not more than ten
  Drift more;
  BlockLine(more.batter.SplitBattingLines, 2, kRealKind) = Line(300, 75, 20, 5, 30, 30, 60);
  BlockLine(more.batter.SplitBattingLines, 2, kReplayKind) = Line(44, 11, 5, 5, 5, 4, 8);
  EXPECT_DOUBLE_EQ(more.Run().HomeRunRate, 15);  // .455 against .400: lowered by 10
}

TEST(ReplayDrift, PitchersOwnDriftBothWays) {
  Drift d;
  BlockLine(d.pitcher.SplitPitchingLines, 2, kRealKind) = Line(600, 150, 0, 0, 0, 60, 0);
  BlockLine(d.pitcher.SplitPitchingLines, 2, kReplayKind) = Line(100, 35, 0, 0, 0, 5, 0);
  OutcomeRates r = d.Run();
  EXPECT_DOUBLE_EQ(r.HitRate, 200);  // allowed .350 against .250: lowered by 50
  EXPECT_DOUBLE_EQ(r.WalkRate, 115);  // walked .050 against .100: raised by 25
}

TEST(ReplayDrift, GameStateHook) {
  Program p;
  GameState& g = *p.game;
  p.working->SlotTeamNumber = {0, 1, 2, 0};
  g.BattingSide = 1, g.FieldingSide = 2, g.BatterIndex = 3, g.PitcherIndex = 4;
  PlayerRecord& b = p.working->PlayerTable[1][3];
  PlayerRecord& q = p.working->PlayerTable[2][4];
  b.StatYear = q.StatYear = 2001;
  b.StatLeague = 1;
  BlockLine(b.SplitBattingLines, 2, kRealKind) = Line(20, 6, 0, 0, 0, 2, 4);
  BlockLine(b.SplitBattingLines, 2, kReplayKind) = Line(15, 3, 0, 0, 0, 1, 3);
  g.picker.Lines.MatchupSampleSize = 500;
  // The correction is written back here, so each call that passes the gate multiplies again: 10
  // becomes 12, stays there through the two gated calls and ends at 14.4.
  g.picker.Rates = {250, 45, 5, 25, 90, 10, 170};
  g.ReplayFactors[kReplayHitByPitchMeasure][ReplayFactorIndex(2, 2)] = 1.2;
  CorrectReplayDrift(p);
  EXPECT_DOUBLE_EQ(g.picker.Rates.HitByPitchRate, 12);
  EXPECT_EQ(g.picker.MatchupBatterYear, 2001);
  g.ChancesOnly = "Y";
  CorrectReplayDrift(p);
  EXPECT_DOUBLE_EQ(g.picker.Rates.HitByPitchRate, 12);
  // A projection league's folder gates a matchup every other test lets through.
  g.ChancesOnly = "N";
  p.folders.ActiveLeagueFolder = "leagues/2026 Projection/";
  CorrectReplayDrift(p);
  EXPECT_DOUBLE_EQ(g.picker.Rates.HitByPitchRate, 12);
  p.folders.ActiveLeagueFolder = "leagues/2026 Replay/";
  CorrectReplayDrift(p);
  EXPECT_DOUBLE_EQ(g.picker.Rates.HitByPitchRate, 12 * 1.2);
}

}  // namespace
}  // namespace bb
