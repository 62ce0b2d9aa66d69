/*
 * Runs the pitch, shortcut, count, beanball, bunt and rain routines against a live game state
 * built by the two-team fixture. Each test sets the few fields that steer one routine, calls it,
 * and reads the outcome back from the same state, mostly from PlayResult. Because the routines
 * write into the fields they also read, loops restore those fields before each call. Frequencies
 * are checked within wide margins, and exact branches with queued draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "program/program.h"
#include "engine/plays/bunt_outcome.h"
#include "engine/pitch/count_and_pitch_count.h"
#include "engine/session/game_state.h"
#include "engine/pitch/pitch_data.h"
#include "engine/pitch/pitch_draw.h"
#include "engine/conversions/pitch_rare_conversions.h"
#include "engine/conversions/play_rare_conversions.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "engine/pitch/pitch_teams.h"

namespace bb {
namespace {

using Game = test::PitchTeams;

TEST(PitchGameState, HitAndRunPitchesAreNeverBalls) {
  Game game;
  game.g.driver.HitAndRunOn = true;
  game.p.working->PlayerTable[1][3].HitAndRunRating = 1;  // misses 35 times in 100
  std::map<std::string, int> results;
  int inPlay = 0;
  for (int i = 0; i < 500; ++i) {
    // Cleared so that a pitch put in play cannot leave the previous result behind to be mistaken
    // for its own.
    game.g.PlayResult = "";
    if (DrawPitch(game.p)) {
      ++inPlay;
    } else {
      ++results[game.g.PlayResult];
    }
  }
  EXPECT_EQ(results["BALL"] + results["W"], 0);
  EXPECT_GT(results["STRIKE"] + results["FOUL"], 0);
  // 0.65 to the power 1.2 is about 0.596, so roughly 298 of the 500 swings should put the ball in
  // play.
  EXPECT_NEAR(inPlay, 500 * std::pow(0.65, 1.2), 60);
  // The hit-and-run raises the strike chance beyond any draw, which is why no ball or walk can
  // appear in the tally.
  EXPECT_DOUBLE_EQ(game.g.pitchModel.StrikeChance, 999);
  EXPECT_EQ(game.g.picker.MatchupBatterYear, 2005);
}

TEST(PitchGameState, PitchesOfAPlainAtBatMixBallsStrikesAndBallsInPlay) {
  Game game;
  std::map<std::string, int> results;
  for (int i = 0; i < 2000; ++i) {
    // Put back before each pitch: from one ball and one strike a single pitch cannot complete a
    // walk or a strikeout, so W and K must stay at zero.
    game.g.Balls = 1, game.g.Strikes = 1;
    if (DrawPitch(game.p)) {
      ++results["in play"];
    } else {
      ++results[game.g.PlayResult];
    }
  }
  for (const char* r : {"in play", "BALL", "STRIKE", "FOUL"}) EXPECT_GT(results[r], 100) << r;
  EXPECT_EQ(results["W"] + results["K"], 0);
}

TEST(PitchGameState, ThreeBallShortcutAndTakeSign) {
  Game game;
  game.g.PitchByPitchMode = 1;
  game.g.Balls = 3, game.g.Strikes = 0;
  int shortcuts = 0, takes = 0;
  for (int i = 0; i < 600; ++i) {
    // The sign is summed below, so one left from an earlier pass would be counted again.
    game.g.TakeSign = 0;
    if (TryPitchShortcuts(game.p)) {
      ++shortcuts;
    } else {
      takes += game.g.TakeSign;
    }
  }
  EXPECT_NEAR(shortcuts, 200, 60);  // one in three when level
  // About 400 passes get beyond the shortcut, and a take on 7 of 10 gives some 280.
  EXPECT_GT(takes, 250);
  // Quick play suppresses the computer's take sign; the return value is ignored because only the
  // sign matters here.
  game.g.QuickPlayMode = 1;
  game.g.TakeSign = 0;
  for (int i = 0; i < 50; ++i) {
    TryPitchShortcuts(game.p);
    EXPECT_EQ(game.g.TakeSign, 0);
  }
}

TEST(PitchGameState, TheComputersTakeSignLastsOnePitch) {
  Game game;
  game.g.PitchByPitchMode = 1;
  game.g.Balls = 3, game.g.Strikes = 0;
  // Not the three-ball shortcut (2 of 3, level score, 5 of 5), then a take on 7 of 10.
  game.p.rng.Queue(0.5), game.p.rng.Queue(0.9), game.p.rng.Queue(0.99);
  // Scaled to their ranges, the five draws read 2 of 3, 2 of 2, 5 of 5, 7 of 10 and 10 of 10.
  game.p.rng.Queue(0.65), game.p.rng.Queue(0.95);
  EXPECT_FALSE(TryPitchShortcuts(game.p));
  EXPECT_EQ(game.g.TakeSign, 1);
  game.g.Balls = 3, game.g.Strikes = 1;  // the next pitch: no shortcut, no new take
  EXPECT_FALSE(TryPitchShortcuts(game.p));
  EXPECT_EQ(game.g.TakeSign, 0);
  // A take the manager called himself stays for the caller to lift.
  game.g.TakeSign = 1;
  // The same call that lifted the computer's sign must keep this one, so clearing TakeSign
  // unconditionally on entry would fail here.
  EXPECT_FALSE(TryPitchShortcuts(game.p));
  EXPECT_EQ(game.g.TakeSign, 1);
}

TEST(PitchGameState, CountAndPitchCountOfAnAtBatModeWalk) {
  Game game;
  game.p.working->OverallPitchesPerBatter[2][1] = 3.9;
  game.g.PlayResult = "W";
  game.g.GamePitchCount[2][1] = 30;
  SetCountAndPitchCount(game.p);
  // The count stops at three because ball four ends the plate appearance, while the pitcher's own
  // tally below includes all four.
  EXPECT_EQ(game.g.Balls, 3);
  // The 3.9 set above is less than the four pitches a walk needs, so the total must still rise by
  // at least 4.
  EXPECT_GE(game.g.GamePitchCount[2][1], 30 + 4);
  EXPECT_EQ(game.g.PitcherBallCount[2][1], 4);
  Game hitAndRun;
  hitAndRun.g.driver.HitAndRunOn = true;
  for (int i = 0; i < 200; ++i) {
    // The call writes the count it works out into these fields, so each pass starts again from
    // nothing.
    hitAndRun.g.Balls = hitAndRun.g.Strikes = 0;
    hitAndRun.g.PlayResult = "S";
    SetCountAndPitchCount(hitAndRun.p);
    ASSERT_LT(hitAndRun.g.Strikes, 2);
  }
}

TEST(PitchGameState, BeanballFlagSpeaksForOnePlateAppearance) {
  Game game;
  // Sides are numbered from 1 and entry 0 is unused, so the fielding side leads 6 to 0.
  game.g.RunsBySide = {0, 0, 6};
  game.g.CurrentBattingPlace[1] = 4;
  game.g.Inning = 5;
  game.g.HalfInningHitBatsmen = 1;
  game.g.picker.Rates.HitByPitchRate = 10;
  RaiseBeanballChance(game.p);
  EXPECT_EQ(game.g.pitchModel.BeanballFlag, 1);
  // The raised rate is 440 and replaces the 10 instead of adding to it.
  EXPECT_DOUBLE_EQ(game.g.picker.Rates.HitByPitchRate, 200 + 2 * 120);
  game.g.HalfInningHitBatsmen = 0;
  // The first call left 440 here; restoring 10 shows that the second call clears the old flag and
  // leaves the rate alone.
  game.g.picker.Rates.HitByPitchRate = 10;
  RaiseBeanballChance(game.p);
  EXPECT_EQ(game.g.pitchModel.BeanballFlag, 0);
  EXPECT_DOUBLE_EQ(game.g.picker.Rates.HitByPitchRate, 10);
}

TEST(PitchGameState, HeldStealClearsTheOffencesCalls) {
  Game game;
  game.g.Runners.RunnerOnBase(1) = 5;
  game.p.working->PlayerTable[1][5].BattingExtrasByKind[0].StolenBases = 90;
  game.g.StealCalled = true;
  game.g.driver.HitAndRunOn = true;
  game.g.RunnerGoing = {0, 1, 0, 0};
  HoldStealOnTakenPitch(game.p);
  EXPECT_EQ(game.g.TakeSign, 1);
  EXPECT_FALSE(game.g.StealCalled);
  EXPECT_FALSE(game.g.driver.HitAndRunOn);
  EXPECT_EQ(game.g.RunnerGoing[1], 0);
  // The batter is taking, so a foul or a ball in play would be wrong.
  EXPECT_TRUE(game.g.PlayResult == "BALL" || game.g.PlayResult == "STRIKE");
}

TEST(PitchGameState, BuntOutcomeLeavesItsKind) {
  Game game;
  game.g.BasesOccupied = Bases{};
  game.p.working->PlayerTable[1][3].BuntSacRating = 105;
  game.p.working->PlayerTable[1][3].BuntHitRating = 105;
  game.g.driver.BuntCall = "";
  ResolveBuntAttempt(game.p);
  EXPECT_EQ(game.g.pitchModel.BuntHitCall, "BUNT-HIT");
  // The draws are not scripted, so whichever of the three outcomes comes up is accepted.
  EXPECT_TRUE(game.g.PlayResult == "GOODBUNT" || game.g.PlayResult == "BADBUNT" || game.g.PlayResult == "FOUL");
}

TEST(PitchGameState, NoRainInTheFirstGameOfADoubleheader) {
  Game game;
  game.p.rules->LeagueRules.RainDelays = 1;
  game.g.Weather.Precipitation = "Light Rain";
  game.g.Inning = 5;
  game.g.PitchersUsedCount[2] = 1;
  game.g.PitchersUsedList[2][1] = 1;
  game.p.working->PlayerTable[2][1].PitchingTotals[2].BattersFaced = 18;
  int delays = 0;
  for (int i = 0; i < 20000; ++i) {
    game.g.PlayResult = "S";
    DrawRainInterruption(game.p);
    delays += game.g.PlayResult == "RAINDELAY";
  }
  // Proves that this setup can produce a delay; without it the doubleheader loop below could pass
  // for the wrong reason.
  EXPECT_GT(delays, 0);
  game.g.driver.DoubleheaderGame = 1;
  for (int i = 0; i < 20000; ++i) {
    game.g.PlayResult = "S";
    DrawRainInterruption(game.p);
    ASSERT_EQ(game.g.PlayResult, "S");
  }
}

}  // namespace
}  // namespace bb
