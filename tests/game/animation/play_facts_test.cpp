/*
 * Checks that CapturePlayFacts turns the game state into the facts the animation reads. The table
 * test captures twice for each incident, before and after the state is changed, so a fact that is
 * stuck at its value fails one of the two checks. The later tests cover the opposite side: flags
 * that are set in the state but must not show up in the facts, because the play's result or a
 * companion flag does not fit.
 */
#include "game/animation/play_facts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/game_fixture.h"

namespace bb::test {
namespace {

// One incident the handlers or the narration record, and the fact the animation
// must read from it.
struct IncidentCase {
  const char* name;
  // Changes the state as the incident would; it may set several fields where the fact depends on a
  // combination.
  std::function<void(GameState&)> set;
  // Must be false on the cleared state and true once set has run.
  std::function<bool(const PlayFacts&)> read;
};

TEST(PlayFactsTest, TheIncidentsTheHandlersRecordReachTheAnimationsFacts) {
  const IncidentCase cases[] = {
      {"smash to third set up as a triple play", [](GameState& g) { g.play.TriplePlaySetUp = 1; },
       [](const PlayFacts& f) { return f.TriplePlayAtThird == 1; }},
      {"bad bunt popped up", [](GameState& g) { g.play.PoppedBuntCaught = 1; },
       [](const PlayFacts& f) { return f.BuntPoppedUp == 1; }},
      {"grounder bobbled", [](GameState& g) { g.play.ErrorWording = "BOBBLE"; },
       [](const PlayFacts& f) { return f.GroundErrorKind == "BOBBLE"; }},
      {"two bases on the error", [](GameState& g) { g.play.ErrorBases = 2; },
       [](const PlayFacts& f) { return f.ErrorBasesAdvanced == 2; }},
      {"misplayed grounder thrown away",
       [](GameState& g) {
         // The wild throw flag counts only together with this result; the same flag on a single
         // gives no throwing error.
         g.PlayResult = "GBE";
         g.play.grounder.WildThrowErrorFlag = 1;
       },
       [](const PlayFacts& f) { return f.ThrowingError; }},
      {"runner on second hit by the ball", [](GameState& g) { g.play.grounder.HitRunnerBase = 2; },
       [](const PlayFacts& f) { return f.RunnerHitBase == 2; }},
      {"first baseman tags the bunter", [](GameState& g) { g.play.FirstBasemanTag = 1; },
       [](const PlayFacts& f) { return f.FirstBasemanTagPlay; }},
      {"runner on second looked back", [](GameState& g) { g.play.grounder.RunnerOnSecondStep = 1; },
       [](const PlayFacts& f) { return f.RunnerOnSecondHolds; }},
      {"race to the bag", [](GameState& g) { g.play.grounder.RaceToBag = 1; },
       [](const PlayFacts& f) { return f.FirstBasemanTakesIt == 1; }},
      {"bang-bang play taken alone",
       [](GameState& g) {
         g.play.BangBangFlag = "Y";
         g.play.UnassistedPlayFlag = 1;
       },
       [](const PlayFacts& f) { return f.FielderTakesItHimself; }},
      {"double-play ball", [](GameState& g) { g.play.DoublePlayAttempt = "Y"; },
       [](const PlayFacts& f) { return f.DoublePlayGrounder; }},
      {"runner from third goes", [](GameState& g) { g.picker.ThirdRunnerGoes = "Y"; },
       [](const PlayFacts& f) { return f.RunnerFromThirdGoes && f.RunnerOnThirdBreaks; }},
      {"outfield error lets the ball past",
       [](GameState& g) {
         // Two facts are read at once here, so both flags have to be set for the case to pass.
         g.play.hits.OutfieldErrorFlag = true;
         g.play.hits.BallGotPastFlag = 1;
       },
       [](const PlayFacts& f) { return f.OutfieldError && f.BallGetsAway; }},
      {"pop-up deflected to right", [](GameState& g) { g.play.hits.DeflectingFielder = 9; },
       [](const PlayFacts& f) { return f.PopUpSecondFielder == 9; }},
      {"two fielders converge", [](GameState& g) { g.play.narration.TwoFieldersConverge = 1; },
       [](const PlayFacts& f) { return f.FieldersConverge; }},
      {"triple on a line", [](GameState& g) { g.play.narration.TripleFlightKind = "LINEDRIVE"; },
       [](const PlayFacts& f) { return f.TripleFlightKind == "LINEDRIVE"; }},
      {"bunt down the third-base side",
       [](GameState& g) {
         g.BuntOn = true;
         g.play.narration.BuntSide = 1;
       },
       [](const PlayFacts& f) { return f.BuntTowardThird == 1; }},
      {"leap at the wall",
       [](GameState& g) {
         // A leap alone is not a wall catch, so the wall flag is set too. A robbed home run, in
         // the next case, reaches the same fact without either.
         g.play.LeapingPlayFlag = 1;
         g.play.narration.AtTheWall = 1;
       },
       [](const PlayFacts& f) { return f.WallCatchFlag == 1; }},
      {"home run taken away", [](GameState& g) { g.play.hits.HomeRunRobbedFlag = 1; },
       [](const PlayFacts& f) { return f.WallCatchFlag == 1; }},
      {"dead out at third",
       [](GameState& g) {
         // The state names the base the runner is heading for, the fact the base he came from:
         // target 3 gives runner 2. The closeness value becomes the text DEAD.
         g.play.runners.TargetBase = 3;
         g.play.runners.PlayCloseness = Closeness::Dead;
       },
       [](const PlayFacts& f) { return f.ClosePlayRunner == 2 && f.ClosePlayMargin == "DEAD"; }},
      {"two-strike bunt missed", [](GameState& g) { g.play.pitch.MissedBuntFlag = 1; },
       [](const PlayFacts& f) { return f.StrikeoutWording; }},
      {"line out with the hit-and-run on",
       [](GameState& g) {
         g.PlayResult = "LO";
         g.driver.HitAndRunOn = true;
       },
       [](const PlayFacts& f) { return f.RunnersGoingOnLineOut; }},
      {"line out with the run-and-hit on",
       [](GameState& g) {
         // Either kind of running play is enough on a line out; the case above sets only the other
         // one.
         g.PlayResult = "LO";
         g.driver.RunAndHitOn = true;
       },
       [](const PlayFacts& f) { return f.RunnersGoingOnLineOut; }},
      {"reach cut for a poor-range fielder", [](GameState& g) { g.play.hits.FielderReachValue = 3; },
       [](const PlayFacts& f) { return f.FielderReach == 3; }},
      {"home run called on line 4",
       [](GameState& g) {
         // The line number is passed on only for a home run, so the result has to be set with it.
         g.PlayResult = "HR";
         g.play.hits.HomeRunLineNumber = 4;
       },
       [](const PlayFacts& f) { return f.HomeRunLine == 4; }},
  };
  for (const IncidentCase& c : cases) {
    // A fresh fixture for each case keeps one incident's flags from leaking into the next.
    GameFixture fx;
    fx.g.play = PlayFlags{};
    // This flag lives in the picker, outside the play flags, so clearing those does not reset it
    // and the quiet check for the runner from third could fail.
    fx.g.picker.ThirdRunnerGoes = Flag();
    // Without the incident the fact keeps its quiet value.
    EXPECT_FALSE(c.read(CapturePlayFacts(fx.p))) << c.name;
    // The facts are captured again after the change, since the earlier capture reflects the state
    // before it.
    c.set(fx.g);
    EXPECT_TRUE(c.read(CapturePlayFacts(fx.p))) << c.name;
  }
}

TEST(PlayFactsTest, ALeapShortOfTheWallAndAThrowAwayOfAnotherKindAreNotWallCatchesOrThrowingErrors) {
  GameFixture fx;
  fx.g.play = PlayFlags{};
  fx.g.play.LeapingPlayFlag = 1;  // a leap at an infield liner
  fx.g.PlayResult = "S";
  fx.g.play.grounder.WildThrowErrorFlag = 1;  // set up, but the play is no misplayed grounder
  PlayFacts f = CapturePlayFacts(fx.p);
  EXPECT_EQ(f.WallCatchFlag, 0);
  EXPECT_FALSE(f.ThrowingError);
}

TEST(PlayFactsTest, RunnersGoingAndTheTrotLineBelongToTheirOwnPlaysOnly) {
  GameFixture fx;
  fx.g.play = PlayFlags{};
  fx.g.driver.HitAndRunOn = true;
  fx.g.play.hits.HomeRunLineNumber = 4;
  fx.g.play.pitch.FoulStrikeFlag = 1;  // a two-strike bunt fouled off is drawn
  for (const char* result : {"S", "FO", "K"}) {
    fx.g.PlayResult = result;
    PlayFacts f = CapturePlayFacts(fx.p);
    EXPECT_FALSE(f.RunnersGoingOnLineOut) << result;
    EXPECT_EQ(f.HomeRunLine, 0) << result;
    EXPECT_FALSE(f.StrikeoutWording) << result;
  }
}

TEST(PlayFactsTest, OnlyAThrowInErrorMakesItsPauseLineALooseBall) {
  GameFixture fx;
  fx.g.PlayLineCount = 1;
  fx.g.LinePresentation[1] = PlayLinePresentation{};
  fx.g.LinePresentation[1].LineThrowBase = 4;
  fx.g.LinePresentation[1].LineThrowFielder = 2;
  // The flag is text, so "N" has to be read as no error even though it is not empty.
  for (const char* error : {"N", "Y"}) {
    fx.g.play.FieldingErrorFlag = error;
    PlayFacts f = CapturePlayFacts(fx.p);
    // Converting to std::string compares the characters; comparing the two pointers would not.
    const bool away = std::string(error) == "Y";
    // In error, the throw's base 4 becomes the loose ball's base and its fielder 2 the one who
    // chases it. Otherwise both stay 0, although the line still carries the throw.
    EXPECT_EQ(f.LineLooseBallBase[1], away ? 4 : 0) << error;
    EXPECT_EQ(f.LineChaseFielder[1], away ? 2 : 0) << error;
  }
}

}  // namespace
}  // namespace bb::test
