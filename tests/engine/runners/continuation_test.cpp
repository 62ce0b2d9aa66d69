// The continuation frame: the dispatch by code, the winning-run check, the relay man,
// one notation token per runner and the out on the bases.
#include <string>

#include <gtest/gtest.h>

#include "engine/runners/runner_advancement.h"
#include "engine/runners/runner_support.h"
#include "records/player/player_satellites.h"

namespace bb::test {
namespace {

// Each test lays out a half-finished play, calls one function of the runner code with p and reads
// the changed state back from g. The first four tests go through ResolvePlayContinuation, which
// picks a resolver by the code in PlayContinuation and leaves "N" there. The others call the
// helpers directly: the winning-run check, the choice of relay man, the token rewriting and the
// out on the bases. A test's own field settings come after SingleWith or Bat where they must
// replace what the set-up left.
class Frame : public testing::Test, public RunnerGame {};

TEST_F(Frame, EveryCodeReachesItsResolverAndLeavesNoCode) {
  const char* const codes[] = {"STEAL-13",    "CONTINUE-BALL-WP", "CONTINUE-BALL-PB", "FO-CONTINUE",
                               "D-CONTINUE",  "STRETCH-S",        "STRETCH-D",        "STRETCH-T"};
  for (const char* code : codes) {
    SingleWith("1", 0);
    g.PlayContinuation = code;
    ResolvePlayContinuation(p);
    // The code moves to ResolvingContinuation while PlayContinuation goes back to "N", so the play
    // can still be told by its code after it is resolved.
    EXPECT_EQ(g.play.ResolvingContinuation, code);
    EXPECT_EQ(g.PlayContinuation, "N") << code;
    EXPECT_EQ(Runner(1), 7) << code;
  }
}

TEST_F(Frame, TheOutfieldChanceCodeRunsTheLineDriveResolver) {
  SingleWith("", 1);
  g.PlayResult = "OF-CHANCE";
  g.PlayContinuation = "OF-CHANCE-CONTINUE";
  ResolvePlayContinuation(p);
  EXPECT_EQ(g.PlayContinuation, "N");
  // No draw is scripted here, so the test accepts five results instead of naming one.
  EXPECT_TRUE(g.PlayResult == "LO" || g.PlayResult == "S" || g.PlayResult == "D" || g.PlayResult == "T" ||
              g.PlayResult == "HR")
      << g.PlayResult;
}

TEST_F(Frame, TheSingleCodeRunsTheSingleResolver) {
  SingleWith("2", 1);
  BatterOnFirst();
  g.PlayContinuation = "S-CONTINUE";
  g.RunsBySide[1] = 4;
  g.RunsBySide[2] = 1;
  ResolvePlayContinuation(p);
  EXPECT_EQ(g.play.runners.SingleContinuationRan, 1);
  EXPECT_EQ(g.play.runners.ContinuationResolved, 1);
  // Slot 2 is the runner on second, the only one besides the batter.
  EXPECT_EQ(g.play.runners.AdvancingRunnerSlot, 2);
  EXPECT_EQ(g.PlayContinuation, "N");
}

TEST_F(Frame, AnUnknownCodeResolvesNothingAndTheClientResolvesNoCode) {
  SingleWith("1", 0);
  g.PlayContinuation = "XYZ";
  ResolvePlayContinuation(p);
  // An unknown code is still used up: it becomes "N" and adds no line, so it cannot come round
  // again.
  EXPECT_EQ(g.PlayContinuation, "N");
  EXPECT_EQ(g.PlayLineCount, 0);

  SingleWith("2", 0);
  BatterOnFirst();
  p.session.InternetClientFlag = "Y";
  g.PlayContinuation = "S-CONTINUE";
  ResolvePlayContinuation(p);
  // The same "S-CONTINUE" that ran the single's resolver in the test above leaves its counter at 0
  // when InternetClientFlag is "Y".
  EXPECT_EQ(g.play.runners.SingleContinuationRan, 0);
  EXPECT_EQ(g.PlayLineCount, 0);
}

TEST_F(Frame, TheWinningRunEndsTheGameOnlyInTheLastInningOrLater) {
  // Side 2 leads 3 to 2 in both halves of the test and only the inning changes: the 8th leaves
  // GameOver at "N", the 9th sets it to "Y".
  Bat(2, 4, 8);
  g.RunsBySide[1] = 2;
  g.RunsBySide[2] = 3;
  CheckWinningRunScored(p);
  EXPECT_EQ(p.session.GameOver, "N");
  Bat(2, 4, 9);
  g.Outs = 1;
  CheckWinningRunScored(p);
  EXPECT_EQ(p.session.GameOver, "Y");
  EXPECT_EQ(g.WinningRunNote, "1 out when winning run scored");
}

struct RelayCase {
  int fielder, zone;
  const char* bases;  // runners on base
  // The slot of the runner trying to advance, or 0 when nobody is.
  int advancing;
  const char* result;
  int receiver;
};

TEST_F(Frame, RelayManByFielderAndZone) {
  // Neighbouring rows often differ in one field. A ball to 8 in zone 78 gives receiver 6 with the
  // bases empty and 5 with a runner on third; one to 7 there, with the runner from second
  // advancing, gives 6 on a single and 5 on a double.
  const RelayCase cases[] = {
      {9, 90, "", 0, "S", 4},   {8, 43, "", 0, "S", 4},   {8, 89, "", 0, "S", 4},  {8, 4, "", 0, "S", 4},
      {8, 8, "2", 0, "S", 6},   {8, 78, "", 0, "S", 6},   {8, 78, "3", 0, "S", 5}, {7, 70, "", 0, "D", 6},
      {7, 70, "2", 0, "D", 5},  {7, 78, "2", 2, "S", 6},  {7, 78, "2", 2, "D", 5}, {8, 56, "3", 3, "S", 5},
      {6, 56, "3", 0, "S", 6},  {1, 1, "23", 2, "S", 6},
  };
  for (const RelayCase& c : cases) {
    SingleWith(c.bases, 0);
    g.PlayResult = c.result;
    g.play.runners.BallFielder = c.fielder;
    g.BallLocation = c.zone;
    g.play.runners.AdvancingRunnerSlot = c.advancing;
    PickRelayFielder(p);
    EXPECT_EQ(g.play.ReceivingFielder, c.receiver) << c.fielder << " at " << c.zone << " with " << c.bases;
  }
}

TEST_F(Frame, EachRunnerKeepsOneTokenRewrittenByHisOwnFromPart) {
  SingleWith("23", 0);
  StartedOn(1, 8);
  StartedOn(2, 9);
  AppendBatterNotation(p, "S ,2H ,12");
  // The runner from first now on third scores: his own ",12" becomes ",1H".
  RewriteRunnerToken(p, NotationFromPart(p, 8), 'H');
  EXPECT_EQ(Cell(), "S ,2H ,1H");
  // The batter has no token yet, so this call adds ",B2"; the next finds it by 'B' and changes it
  // to "B3" instead of adding a second one.
  RewriteRunnerToken(p, NotationFromPart(p, g.BatterIndex), '2');
  EXPECT_EQ(Cell(), "S ,2H ,1H,B2 ");
  RewriteRunnerToken(p, 'B', '3');
  EXPECT_EQ(Cell(), "S ,2H ,1H,B3 ");
}

TEST_F(Frame, AnOutOnTheBasesCountsCreditsAndNotes) {
  SingleWith("3", 0);
  g.ScoringSummaryText = "Dalton singled";
  g.play.runners.BallFielder = 8;
  g.play.runners.RelayFielder = 6;
  g.play.ReceivingFielder = 2;
  AppendBatterNotation(p, "S ,23");
  // Slot 3 is out at base 4, home. The cell gains "/862" from BallFielder, RelayFielder and
  // ReceivingFielder in that order: the first two get assists, the last the putout.
  RecordOutOnBases(p, 3, 4);
  EXPECT_EQ(g.Outs, 1);
  EXPECT_EQ(g.ErrorAdjustedOuts, 1);
  EXPECT_EQ(Runner(3), 0);
  EXPECT_EQ(g.ScoringSummaryText, "Dalton singled, Ingram out at home");
  EXPECT_EQ(Cell(), "S ,23/862 ");
  EXPECT_EQ(HomeFielding(8).Assists, 1);
  EXPECT_EQ(HomeFielding(6).Assists, 1);
  EXPECT_EQ(HomeFielding(2).Putouts, 1);
  EXPECT_EQ(HomeFielding(2, kReplayKind).Putouts, 1);
  EXPECT_EQ(HomePitcherOuts(), 1);
}

TEST_F(Frame, AnOutOnTheBasesOfAPlayoffGameCreditsThePlayoffLines) {
  g.PlayoffGameFlag = "Y";
  SingleWith("2", 0);
  PutRunner(2, 8, false);
  g.play.runners.BallFielder = 9;
  g.play.ReceivingFielder = 5;
  RecordOutOnBases(p, 2, 3);
  EXPECT_EQ(g.ErrorAdjustedOuts, 0);
  // The playoff lines count positions from 0, so right field, 9, is at index 8 and third base, 5,
  // at index 4.
  EXPECT_EQ(Playoff(2, 9).PlayoffFieldingLines[8].Assists, 1);
  EXPECT_EQ(Playoff(2, 5).PlayoffFieldingLines[4].Putouts, 1);
  EXPECT_EQ(HomeFielding(5, kReplayKind).Putouts, 0);
  EXPECT_EQ(Cell(), "/95 ");
}

}  // namespace
}  // namespace bb::test
