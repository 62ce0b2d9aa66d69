/*
 * Conversions that take a whole Program are run here against a small hand-filled game, and the
 * tests read back what they leave in its GameState. Game supplies the two lineups, the sides and
 * the fielding percentages; a test then sets the play result, bases, count or records it needs
 * before the call. PlayResult is both input and output, so the loops that count outcomes set it
 * again on each pass. Rare outcomes are counted over many draws, and one exact case is forced by
 * queueing a value in the random generator.
 */
#include <gtest/gtest.h>

#include "program/program.h"
#include "engine/pitch/chances_only.h"
#include "engine/pitch/count_and_pitch_count.h"
#include "engine/conversions/error_conversions.h"
#include "engine/session/game_state.h"
#include "engine/conversions/pitch_rare_conversions.h"
#include "engine/conversions/play_rare_conversions.h"
#include "engine/pitch/run_chances.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/working_set.h"

namespace bb {
namespace {

// Two teams in slots 1 and 2: batter 3 of the visitors against pitcher 1 of the home
// side, with a catcher (2) and a shortstop (6) behind him.
struct Game {
  Program p;
  // Bound to p's own game, so p has to be declared, and so built, before it.
  GameState& g = *p.game;
  Game() {
    p.working->SlotTeamNumber = {0, 7, 8, 0};
    p.directory->TeamTable[7].TeamSeasonYear = 2005;
    p.directory->TeamTable[8].TeamSeasonYear = 2005;
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 9; ++k) {
        PlayerRecord& r = p.working->PlayerTable[side][k];
        r.PlayerTeamNumber = static_cast<std::int16_t>(p.working->SlotTeamNumber[side]);
        r.StatYear = 2005;
        r.StatLeague = 1;
        // Player index and position number are the same here, so FieldingPct[2][6][6] is the home
        // shortstop at his own position.
        g.PlayerAtPosition[side][k] = k;
        for (int pos = 1; pos <= 9; ++pos) p.working->FieldingPct[side][k][pos] = 0.98;
      }
    g.BattingSide = 1, g.FieldingSide = 2, g.BatterIndex = 3, g.PitcherIndex = 1;
  }
};

TEST(ConversionsGameState, ErrorsUseTheLoadedPercentagesAndLeaveTheFactorsAlone) {
  Game game;
  game.g.PositionErrorFactor[6] = 1.2;
  game.p.working->PlayerTable[1][3].StatYear = 1885;  // an old batter: the biggest power
  game.p.working->FieldingPct[2][6][6] = 0.0;
  int errors = 0;
  for (int i = 0; i < 400; ++i) {
    game.g.PlayResult = "GB";
    game.g.play.FielderPosition = 6;
    ConvertFieldingErrors(game.p);
    errors += game.g.PlayResult == "GBE";
  }
  EXPECT_DOUBLE_EQ(game.g.PositionErrorFactor[6], 1.2);
  // 400 grounders at 2000 in 10000 give 80 expected; the standard deviation is 8, so 35 leaves
  // more than four of them.
  EXPECT_NEAR(errors, 80, 35);  // capped at 2000 in 10000
  EXPECT_EQ(game.g.BallLocation, 6);
}

TEST(ConversionsGameState, BatteryMiscuesAndClock) {
  Game game;
  game.g.PlayResult = "S";
  game.g.BasesOccupied = Bases{};
  DrawBatteryMiscues(game.p);
  EXPECT_EQ(game.g.PlayResult, "S");
  game.g.BasesOccupied = Bases{1};
  game.g.Runners.RunnerOnBase(1) = 5;
  game.p.working->PlayerTable[2][2].PassedBallRate = 0;
  int miscues = 0;
  for (int i = 0; i < 2000; ++i) {
    game.g.PlayResult = "S";
    DrawBatteryMiscues(game.p);
    miscues += game.g.PlayResult != "S";
  }
  EXPECT_GT(miscues, 0);  // a catcher with no games caught lets some by
  EXPECT_EQ(game.g.picker.BallMiscueFlag, 1);  // a quiet inning
  game.g.PlayResult = "S";
  // The middle of the first of 5000 equal slices, so a one-in-5000 roll comes up 1.
  game.p.rng.Queue(0.5 / 5000);
  DrawClockViolation(game.p);
  EXPECT_EQ(game.g.PlayResult, "STRIKE");
  EXPECT_EQ(game.g.picker.BatterClockViolation, 1);
}

TEST(ConversionsGameState, InterferenceNeedsAnEarlierTurnAtBat) {
  Game game;
  game.p.working->PlayerTable[2][2].FieldingRange[1] = 0;  // 1 in 200 after the 40 in 100
  int interference = 0;
  for (int i = 0; i < 5000; ++i) {
    game.g.PlayResult = "K";
    DrawTimeHitRunnerInterference(game.p);
    interference += game.g.PlayResult == "CATCHERINT";
  }
  EXPECT_EQ(interference, 0);
  // One at-bat in this block is enough for the draw to treat him as having been up before; the
  // counter is still 0 from the first loop.
  BlockLine(game.p.working->PlayerTable[1][3].SplitBattingLines, 2, kGameKind).AtBats = 1;
  for (int i = 0; i < 5000; ++i) {
    game.g.PlayResult = "K";
    DrawTimeHitRunnerInterference(game.p);
    interference += game.g.PlayResult == "CATCHERINT";
  }
  EXPECT_GT(interference, 0);
}

TEST(ConversionsGameState, ChancesOnlyTailDrawsNothing) {
  Game game;
  game.g.picker.Rates = {300, 50, 10, 30, 90, 10, 150};
  game.g.Balls = 3, game.g.Strikes = 0;
  game.g.BasesOccupied = Bases{3};
  game.g.Runners.RunnerOnBase(3) = 5;
  game.p.working->PlayerTable[1][5].BaseRunningRating = 11;
  game.g.Outs = 1;
  game.p.session.GameInProgress = "Y";
  // A new Program starts the same random stream, so an equal next number after the call shows that
  // the call drew nothing.
  Program fresh;
  FinishChancesOnlyCall(game.p);
  EXPECT_EQ(game.p.rng.Uniform(), fresh.rng.Uniform());
  EXPECT_DOUBLE_EQ(game.g.picker.Rates.WalkRate, 90 * 1.3 * 1.4);
  // 375 + 0.094 + 77.6334 is 452.7274, a tenth of which is 45.27274.
  EXPECT_NEAR(game.g.pitchModel.RbiChance[1], (300 * 1.25 + 0.2 * 0.47 + 99.53 * 0.78) / 10, 1e-9);

  Game outside;
  outside.g.pitchModel.RbiChance[1] = 12;
  outside.g.picker.Rates = {300, 50, 10, 30, 90, 10, 150};
  FinishChancesOnlyCall(outside.p);
  EXPECT_DOUBLE_EQ(outside.g.pitchModel.RbiChance[1], 12);  // no game: the run chances keep their values
}

TEST(ConversionsGameState, GameDurationFromBothTeamsPitchCounts) {
  Game game;
  for (int k = 1; k <= 9; ++k) game.g.GamePitchCount[1][k] = game.g.GamePitchCount[2][k] = 10;
  // Counted, these would bring 480 pitches and 321.6 minutes, more than five hours instead of two.
  game.g.GamePitchCount[2][10] = 300;  // a player of another team in the slot: not counted
  game.p.working->PlayerTable[2][10].PlayerTeamNumber = 99;
  ComputeGameDuration(game.p);
  EXPECT_EQ(game.g.GameDurationHours, 2);
  EXPECT_EQ(game.g.pitchModel.GameDurationMinutes, 0);  // 180 x 0.67 = 120.6
  EXPECT_EQ(game.g.pitchModel.GameDurationMinutesText, "00");
  EXPECT_EQ(game.g.pitchModel.GameSeasonYear, 2005);
  game.g.ChancesOnly = "Y";
  // A marker value: with ChancesOnly set the call must leave the hours as they are.
  game.g.GameDurationHours = 9;
  ComputeGameDuration(game.p);
  EXPECT_EQ(game.g.GameDurationHours, 9);
}

}  // namespace
}  // namespace bb
