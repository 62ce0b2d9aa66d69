/*
 * Checks the award value of pitchers and batters, the replay fielding runs that enter it, and the
 * runs-created split texts. Small builders fill a player and, for the pitcher, the era and team
 * rows that the calculation looks up in the Program. The Value helper packs these into one input
 * and calls CalcPitcherValue, which serves batters too, with the position number choosing the
 * kind. Expected values are whole numbers, so fractions are cut off before comparing.
 */
#include <gtest/gtest.h>

#include "program/program.h"
#include "engine/stats/award_values.h"
#include "program/directory_state.h"
#include "program/era_state.h"

namespace bb {
namespace {

TeamRecord& Team(Program& p, int n) { return p.directory->TeamTable[static_cast<std::size_t>(n)]; }

// The pitcher of the worked example: a 20-8 season in 200 innings.
PlayerRecord AcePitcher(Program& p, int outs, int earnedRuns) {
  PlayerRecord r;
  r.StatYear = 1985;
  r.StatLeague = 1;
  r.PlayerTeamNumber = 3;
  PitchingTotalsLine& t = r.PitchingTotals[0];
  t.Wins = 20;
  t.Losses = 8;
  t.Shutouts = 3;
  t.CompleteGames = 5;
  t.OutsPitched = static_cast<std::int16_t>(outs);
  t.EarnedRuns = static_cast<std::int16_t>(earnedRuns);
  BlockLine(r.SplitPitchingLines, 1, kRealKind).Strikeouts = 80;
  BlockLine(r.SplitPitchingLines, 2, kRealKind).Strikeouts = 120;
  // The builder also writes to the Program, under the same league, year and team as the record.
  // The record therefore has to be valued with that same Program.
  p.era->EraTable(1, 1985).EraSeasonGames = 162;
  Team(p, 3).RealWins = 81;
  Team(p, 3).RealLosses = 81;
  return r;
}

// Position 1 is the pitcher and 10 the designated hitter. The extra record is optional and may
// stay null when a test has no replay fielding to supply.
int Value(Program& p, const PlayerRecord& r, int statSet, int position, const PlayerExtraRecord* x = nullptr) {
  AwardValueInputs in;
  in.Player = &r;
  in.Extra = x;
  in.StatSet = statSet;
  in.PositionNumber = position;
  return CalcPitcherValue(p, in);
}

// Both seasons have the same earned run average, 60 * 27 / 600 = 18 * 27 / 180 = 2.70, so the rate
// itself does not explain the gap.
TEST(AwardValues, PitcherOfTheWorkedExample) {
  Program p;
  EXPECT_EQ(Value(p, AcePitcher(p, 600, 60), 1, 1), 101);
  // Sixty innings in a 162-game season: 0.37 innings a game, the mildest cut (0.9).
  EXPECT_EQ(Value(p, AcePitcher(p, 180, 18), 1, 1), 88);
}

TEST(AwardValues, EarnedRunTermVanishesWithoutEarnedRuns) {
  Program p;
  PlayerRecord none = AcePitcher(p, 600, 0);
  PlayerRecord one = AcePitcher(p, 600, 1);
  // One earned run in 200 innings is worth about 238 before the quarter.
  EXPECT_EQ(Value(p, one, 1, 1) - Value(p, none, 1, 1), 59);
}

PlayerRecord Shortstop() {
  PlayerRecord r;
  r.PlayerTeamNumber = 5;
  StatLine& s = BlockLine(r.SplitBattingLines, 2, kRealKind);
  s.AtBats = 500, s.BaseHits = 150, s.Doubles = 30, s.Triples = 5, s.HomeRuns = 20;
  s.BasesOnBalls = 50, s.Strikeouts = 100, s.HitByPitch = 5, s.SacrificeHits = 2, s.SacrificeFlies = 4;
  r.BattingExtrasByKind[0].StolenBases = 10;
  r.BattingExtrasByKind[0].CaughtStealing = 5;
  r.BattingExtrasByKind[0].GroundedIntoDoublePlays = 10;
  // The range table counts from zero, so position 6 sits at index 5.
  r.FieldingRange[5] = 8;  // shortstop
  return r;
}

TEST(AwardValues, BatterByPositionRangeAndWinningFactor) {
  Program p;
  Team(p, 5).RealWins = 90;
  // The factor is the winning share over one half: 90 / 162 = .556, and .556 / .5 = 1.11.
  Team(p, 5).RealLosses = 72;  // 1.11 held to 1.05
  PlayerRecord r = Shortstop();
  EXPECT_EQ(Value(p, r, 1, 6), 1253);  // x 1.03 for the position, x 1.1 for range 8
  EXPECT_EQ(Value(p, r, 1, 10), 995);  // designated hitter: x 0.9, no fielding term
}

// 60-40 would be 1.2 and 20-80 would be 0.4, so both hit a bound. The 39-game record 20-19 counts
// as level although its 1.026 lies within the bounds.
TEST(AwardValues, WinningFactorBounds) {
  struct Case {
    int wins, losses;
    double factor;
  } cases[] = {{60, 40, 1.05}, {20, 80, 0.95}, {20, 19, 1.0}, {50, 50, 1.0}};
  for (const Case& c : cases) {
    Program p;
    PlayerRecord r = Shortstop();
    Team(p, 5).RealWins = static_cast<std::int16_t>(c.wins);
    Team(p, 5).RealLosses = static_cast<std::int16_t>(c.losses);
    // The long number is the designated hitter's value at factor 1. The cast truncates: times 1.05
    // it is 995.94, giving 995.
    EXPECT_EQ(Value(p, r, 1, 10), static_cast<int>(948.5175959270383 * c.factor)) << c.wins << "-" << c.losses;
  }
}

TEST(AwardValues, ReplayFieldingRunsNeverDriveTheValueBelowZero) {
  Program p;
  PlayerRecord r;
  r.PlayerTeamNumber = 5;
  PlayerExtraRecord x;
  // Outs are indexed from zero while FieldingIndex takes the position number itself, so centre
  // field is 7 here and 8 there.
  x.OutsAtPosition[7] = 300;  // replay outs in centre field
  r.FieldingByPosition[FieldingIndex(kReplayKind, 8)].FieldingErrors = 20;
  EXPECT_LT(ReplayFieldingRuns(r, x, 8, 0.1), 0);
  EXPECT_EQ(Value(p, r, 2, 8, &x), 0);
}

TEST(AwardValues, ReplayFieldingRunsWeighTheCounts) {
  PlayerRecord r;
  PlayerExtraRecord x;
  x.OutsAtPosition[1] = 100;  // catcher
  FieldingLine& f = r.FieldingByPosition[FieldingIndex(kReplayKind, 2)];
  f.Putouts = 500;  // not counted for a catcher
  f.DoublePlaysTurned = 10;
  x.CatcherPlays[0] = 10;
  r.CatcherCaughtStealing[1] = 10;
  r.CatcherStolenBasesAllowed[1] = 10;
  // 1 + 2 + 6 - 3 = 6 over 100 outs against a league rate of 0.02: 100 * 0.04 = 4.
  EXPECT_EQ(ReplayFieldingRuns(r, x, 2, 0.02), 4);

  PlayerExtraRecord o;
  o.OutsAtPosition[8] = 200;  // right field
  PlayerRecord rf;
  FieldingLine& g = rf.FieldingByPosition[FieldingIndex(kReplayKind, 9)];
  g.Putouts = 100, g.Assists = 4;
  // The outfield arrays start at left field, which puts right field at index 2.
  o.HomeRunsRobbed[2] = 1;
  o.OutfieldArmPlays[2] = 5;
  // 5 + 0.2 + 2 + 1 - 1 = 7.2 over 200 outs, league 0.03: 200 * 0.006 = 1.2 -> 1.
  EXPECT_EQ(ReplayFieldingRuns(rf, o, 9, 0.03), 1);
}

TEST(ListRunsCreated, SplitsShareTheSeasonCountsByAtBats) {
  PlayerRecord r;
  StatLine& left = BlockLine(r.SplitBattingLines, 1, kReplayKind);
  StatLine& right = BlockLine(r.SplitBattingLines, 2, kReplayKind);
  left.AtBats = 100, left.BaseHits = 30, left.HomeRuns = 5, left.BasesOnBalls = 10;
  right.AtBats = 300, right.BaseHits = 80, right.Doubles = 20, right.BasesOnBalls = 30;
  r.BattingExtrasByKind[1].StolenBases = 20;
  // The 400 is the at-bat total of both splits, so the 20 steals divide as 100 / 400 and 300 /
  // 400, or 5 and 15.
  ListRunsCreated rc = CalcListBatterRunsCreated(r, 2, 400);
  EXPECT_EQ(rc.SplitRcText[1], " 7");    // a quarter of the steals
  EXPECT_EQ(rc.SplitRcText[2], " 4.6");  // three quarters
  EXPECT_EQ(rc.SplitRcText[3], " 5.2");  // all of them
  EXPECT_DOUBLE_EQ(rc.FormulaResult, 5.2);
  // Nothing at all: zero runs.
  ListRunsCreated none = CalcListBatterRunsCreated(PlayerRecord{}, 1, 0);
  // An at-bat total of 0 leaves no share to compute, yet the result must be zero and not NaN.
  EXPECT_EQ(none.SplitRcText[3], " 0.0");
  EXPECT_DOUBLE_EQ(none.FormulaResult, 0);
}

}  // namespace
}  // namespace bb
