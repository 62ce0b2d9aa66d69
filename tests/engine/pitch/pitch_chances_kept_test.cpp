/*
 * Plays one scripted run of pitches twice, once letting the matchup part of the pitch chances
 * survive from pitch to pitch and once forgetting it before each pitch, and demands identical
 * results. Each run builds its own game from the same seed and applies the same list of cumulative
 * changes, recording a snapshot after each pitch. The snapshots are then compared index by index,
 * so a changed input that the kept part fails to notice shows up as a difference at its step. A
 * last group of checks proves that selected steps really move the chances.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "program/program.h"
#include "engine/pitch/pitch_chances.h"
#include "engine/pitch/pitch_teams.h"
#include "engine/session/game_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/working_set.h"

namespace bb {
namespace {

// The pitch tests' two 2005 teams with replay lines and intentional walks, the eras
// of 1991 and 2004 as well; batters 3 and 4 differ in their real lines.
struct PitchGame : test::PitchTeams {
  PitchGame()
      : test::PitchTeams([](PlayerRecord& r) {
          BlockLine(r.SplitBattingLines, 2, kRealKind).IntentionalWalks = 6;
          BlockLine(r.SplitBattingLines, 2, kReplayKind) = StatLine{90, 2, 1, 5, 24, 9, 20};
          BlockLine(r.SplitPitchingLines, 2, kReplayKind) = StatLine{160, 5, 1, 9, 44, 16, 28};
          r.PitchingTotals[1].OutsPitched = 150;
        }) {
    // The same seed in both runs makes their draws comparable number for number.
    p.rng.Seed(2024);
    // These two rows need figures of their own because later steps adjust them: the strikeouts of
    // 1991 go from 162 to 169, the walks of 2004 from 86 to 91.
    p.era->EraTable(1, 1991).EraWalks = 84, p.era->EraTable(1, 1991).EraStrikeouts = 162;
    p.era->EraTable(1, 2004).EraWalks = 86, p.era->EraTable(1, 2004).EraStrikeouts = 175;
    // Runs after the base constructor has filled the players, so it replaces batter 4's whole real
    // line, intentional walks included. The thin-sample steps reach him by setting BatterIndex to
    // 4.
    BlockLine(p.working->PlayerTable[1][4].SplitBattingLines, 2, kRealKind) = StatLine{20, 0, 0, 1, 4, 1, 9};
    g.BatterSplit = g.PitcherSplit = 2;
  }
  // Follows the current BatterIndex, so a step that edits the batter touches whoever is up at that
  // point in the list.
  PlayerRecord& Batter() { return p.working->PlayerTable[1][static_cast<std::size_t>(g.BatterIndex)]; }
  PlayerRecord& Pitcher() { return p.working->PlayerTable[2][1]; }
};

// Everything a pitch's chances leave behind, with the draws they made.
struct PitchOutcome {
  PitchModelState chances;
  OutcomeRates rates;
  int normYear = 0, normLeague = 0, batterYear = 0, pitcherYear = 0;
  std::uint64_t draws = 0;
  // The in-play rate of the batter who was up; the copied model alone does not tell which batter
  // that was.
  double batterInPlay = 0;
};

// Before each pitch one input changes (or none, or only the count); the chances kept
// between pitches must come out to the bit as the chances worked out afresh.
const std::vector<std::pair<std::string, std::function<void(PitchGame&)>>>& Steps() {
  // Changes pile up, since nothing is undone between steps, and the closing checks address steps
  // by position: index 4 is the pitcher's real strikeouts. Inserting or moving a step means
  // renumbering those checks.
  static const std::vector<std::pair<std::string, std::function<void(PitchGame&)>>> steps = {
      {"first pitch", [](PitchGame&) {}},
      {"same again", [](PitchGame&) {}},
      {"count 2-1", [](PitchGame& x) { x.g.Balls = 2, x.g.Strikes = 1; }},
      {"pickoff throws", [](PitchGame& x) { x.g.PickoffAttempts = 3; }},
      {"pitcher's real strikeouts",
       [](PitchGame& x) { BlockLine(x.Pitcher().SplitPitchingLines, 2, kRealKind).Strikeouts += 9; }},
      {"pitcher's replay lines, other split",
       [](PitchGame& x) { BlockLine(x.Pitcher().SplitPitchingLines, 1, kReplayKind).Strikeouts = 30; }},
      {"pitcher's replay outs", [](PitchGame& x) { x.Pitcher().PitchingTotals[1].OutsPitched = 20; }},
      {"batter's real walks", [](PitchGame& x) { BlockLine(x.Batter().SplitBattingLines, 2, kRealKind).BasesOnBalls = 60; }},
      {"batter's pitches per plate appearance",
       [](PitchGame& x) { x.g.pitchModel.BatterPitchesPerPa[1][3][2] *= 1.2; }},
      {"batter's in-play rate", [](PitchGame& x) { x.g.pitchModel.BatterInPlayRate[1][3][2] *= 0.9; }},
      {"thin-sample batter", [](PitchGame& x) { x.g.BatterIndex = 4; }},
      {"thin-sample batter again", [](PitchGame& x) { x.g.Balls = 0, x.g.Strikes = 2; }},
      {"back to batter 3", [](PitchGame& x) { x.g.BatterIndex = 3; }},
      {"pitcher's season", [](PitchGame& x) { x.Pitcher().StatYear = 2004; }},
      {"era row of the pitcher's season", [](PitchGame& x) { x.p.era->EraTable(1, 2004).EraWalks += 5; }},
      {"splits", [](PitchGame& x) { x.g.BatterSplit = 1; }},
      {"game era 1", [](PitchGame& x) { x.g.GameEra = 1; }},
      {"era row of the game era", [](PitchGame& x) { x.p.era->EraTable(1, 1991).EraStrikeouts += 7; }},
      {"game era 2", [](PitchGame& x) { x.g.GameEra = 2, x.g.picker.NormYear = 2005; }},
      {"team season", [](PitchGame& x) { x.p.directory->TeamTable[7].TeamSeasonYear = 2004; }},
  };
  return steps;
}

std::vector<PitchOutcome> Play(bool kept) {
  PitchGame x;
  // Both runs begin with nothing kept, whatever was played before them.
  ForgetPitchMatchupPart(x.p);
  std::vector<PitchOutcome> out;
  for (const auto& step : Steps()) {
    step.second(x);
    // Comes after the change and before the chances are set, so the fresh run must work everything
    // out from the inputs as they now stand.
    if (!kept) ForgetPitchMatchupPart(x.p);
    // Reset for each pitch, so that no pitch starts from rates the previous call left behind.
    x.g.picker.Rates = OutcomeRates{200, 40, 5, 25, 80, 8, 170};
    SetPitchChances(x.p);
    PitchOutcome o;
    o.chances = x.g.pitchModel;
    o.rates = x.g.picker.Rates;
    o.normYear = x.g.picker.NormYear;
    o.normLeague = x.g.picker.NormLeague;
    o.batterYear = x.g.picker.MatchupBatterYear;
    o.pitcherYear = x.g.picker.MatchupPitcherYear;
    o.draws = x.p.rng.DrawCount();
    o.batterInPlay = x.g.pitchModel.BatterInPlayRate[1][static_cast<std::size_t>(x.g.BatterIndex)][2];
    out.push_back(o);
  }
  return out;
}

TEST(PitchChancesKept, KeptMatchupGivesTheFreshChancesPitchAfterPitch) {
  const std::vector<PitchOutcome> kept = Play(true), fresh = Play(false);
  ASSERT_EQ(kept.size(), fresh.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    SCOPED_TRACE(Steps()[i].first);
    const PitchModelState &a = kept[i].chances, &b = fresh[i].chances;
    // Exact equality is intended: a tolerance could hide a stale input with a small effect.
    EXPECT_EQ(a.InPlayChance, b.InPlayChance);
    EXPECT_EQ(a.StrikeChance, b.StrikeChance);
    EXPECT_EQ(a.PitchInPlay, b.PitchInPlay);
    EXPECT_EQ(a.BaseStrikeChance, b.BaseStrikeChance);
    EXPECT_EQ(a.MatchupPitchesPerPa, b.MatchupPitchesPerPa);
    EXPECT_EQ(a.GameNormPitchesPerPa, b.GameNormPitchesPerPa);
    EXPECT_EQ(a.BatterStrikeoutWalkRatio, b.BatterStrikeoutWalkRatio);
    EXPECT_EQ(a.PitcherStrikeoutWalkRatio, b.PitcherStrikeoutWalkRatio);
    EXPECT_EQ(a.BatterNormStrikeoutWalkRatio, b.BatterNormStrikeoutWalkRatio);
    EXPECT_EQ(a.PitcherNormStrikeoutWalkRatio, b.PitcherNormStrikeoutWalkRatio);
    EXPECT_EQ(kept[i].rates.HitRate, fresh[i].rates.HitRate);
    EXPECT_EQ(kept[i].rates.HomeRunRate, fresh[i].rates.HomeRunRate);
    EXPECT_EQ(kept[i].normYear, fresh[i].normYear);
    EXPECT_EQ(kept[i].normLeague, fresh[i].normLeague);
    EXPECT_EQ(kept[i].batterYear, fresh[i].batterYear);
    EXPECT_EQ(kept[i].pitcherYear, fresh[i].pitcherYear);
    EXPECT_EQ(kept[i].batterInPlay, fresh[i].batterInPlay);
    // Catches a kept path that spends more or fewer random numbers even where the chances agree.
    EXPECT_EQ(kept[i].draws, fresh[i].draws);
  }
  // The steps move what the matchup's part works out: a step that changed nothing of
  // it would prove nothing.
  EXPECT_NE(fresh[4].chances.PitcherStrikeoutWalkRatio, fresh[3].chances.PitcherStrikeoutWalkRatio);
  EXPECT_NE(fresh[7].chances.BatterStrikeoutWalkRatio, fresh[6].chances.BatterStrikeoutWalkRatio);
  EXPECT_NE(fresh[8].chances.MatchupPitchesPerPa, fresh[7].chances.MatchupPitchesPerPa);
  // Compares two batters: index 9 holds batter 3's rate, index 10 that of batter 4 with his thin
  // line.
  EXPECT_LT(fresh[10].batterInPlay, fresh[9].batterInPlay);
  EXPECT_NE(fresh[14].chances.MatchupPitchesPerPa, fresh[13].chances.MatchupPitchesPerPa);
  EXPECT_NE(fresh[17].chances.BaseStrikeChance, fresh[16].chances.BaseStrikeChance);
}

}  // namespace
}  // namespace bb
