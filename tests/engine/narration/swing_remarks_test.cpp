// The batter's swing or bunt line, the contact line and its codes, the infield fly,
// and the batter's amazement at a fielder's play.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/narration/narration_support.h"
#include "engine/narration/fielding_narration.h"
#include "engine/narration/play_narration.h"

namespace bb::test {
namespace {

class Swing : public testing::Test, public NarrationGame {
 public:
  Swing() {
    NewPlay("GB");
    g.PlayLineCount = 0;
    g.play.FielderPosition = 6;
    g.BallLocation = 6;
  }
};

TEST_F(Swing, BatterNamedAtTheEndOfTheLineBeforeSwingsAsHe) {
  AppendTextLine(p, "now batting, Dalton   ");
  // "he swings..", no heels, no rip, the ball is an infielder's so the sound stays a swing.
  script.Int(1, 10).Int(2, 100).Int(2, 1000).Int(2, 2);
  DescribeSwingOrBunt(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"now batting, Dalton   ", "he swings.."}));
  EXPECT_EQ(n().BatterNamed, 1);
  EXPECT_EQ(n().ContactLine, 3);
  EXPECT_EQ(LineData(p, 2).LineFieldSound, 1);
  EXPECT_EQ(LineData(p, 3).LineAnimationCode, 2);
  EXPECT_FALSE(script.Unused());
}

TEST_F(Swing, SwingWordsByDraw) {
  struct Case {
    int v;
    std::string line;
  } cases[] = {{2, "Dalton swings.."}, {4, "Dalton cuts.."}, {5, "Dalton swings.."}};
  for (const Case& c : cases) {
    NewPlay("GB");
    g.PlayLineCount = 0;
    script.Int(c.v, 10);
    // A draw of 5 takes a phrase draw as well and still ends in "swings..".
    if (c.v >= 5) script.Phrase();
    script.Int(2, 100).Int(2, 1000).Int(2, 2);
    DescribeSwingOrBunt(p);
    EXPECT_EQ(Lines(), (std::vector<std::string>{c.line})) << c.v;
    EXPECT_FALSE(script.Unused());
  }
}

TEST_F(Swing, HardHitBallsSoundAsHardContact) {
  // The result alone does not settle the sound: "FO" gives 2 at depth "L+" to fielder 8 but 1 at
  // "M" to fielder 4, and "GB" at one depth gives 2 for hardness "L" and 1 for "M".
  struct Case {
    std::string result, depth, hardness;
    int fielder;
    int sound;
  } cases[] = {{"HR", "L+", "M", 8, 2}, {"D", "L", "M", 7, 2},  {"FO", "L+", "M", 8, 2},
               {"FO", "M", "M", 4, 1},  {"GB", "M", "L", 6, 2}, {"GB", "M", "M", 6, 1}};
  for (const Case& c : cases) {
    NewPlay(c.result);
    g.PlayLineCount = 0;
    g.HitDepth = c.depth;
    g.BallHardness = c.hardness;
    g.play.FielderPosition = c.fielder;
    script.Calm(6);
    DescribeSwingOrBunt(p);
    EXPECT_EQ(CurrentLineData(p).LineFieldSound, c.sound) << c.result << c.depth << c.hardness;
  }
}

TEST_F(Swing, LeftHandedBuntForAHitTowardTheCatcherIsOneDragBuntLine) {
  g.BuntOn = true;
  g.driver.BuntCall = "HIT";
  Player(1, 4).Bats = 'L';
  NewPlay("GOODBUNT");
  g.PlayLineCount = 0;
  g.BallLocation = 2;
  // "squares to bunt" words, then the hit bunt's words, then no "drag bunt by".
  script.Int(1, 10).Int(4, 10).Int(2, 3);
  DescribeSwingOrBunt(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Dalton with the drag bunt"}));
  EXPECT_EQ(CurrentLineData(p).LineFieldSound, 40);
  script.Int(1, 10).Int(4, 10).Int(1, 3);
  g.PlayLineCount = 0;
  DescribeSwingOrBunt(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"drag bunt by Dalton"}));
}

TEST_F(Swing, SacrificeWithRunnersOnSquaresUnlessTheNamingDrawComesUp) {
  g.BuntOn = true;
  g.driver.BuntCall = "SAC";
  PutRunner(1, 7);
  NewPlay("GOODBUNT");
  g.PlayLineCount = 0;
  // This line ends with the batter's name, so the bunt line can say "he"; the second play has no
  // line before it and must name him.
  AppendTextLine(p, "up comes Dalton");
  script.Int(2, 10).Int(2, 3);
  DescribeSwingOrBunt(p);
  EXPECT_EQ(Lines().back(), "he squares");
  NewPlay("GOODBUNT");
  g.PlayLineCount = 0;
  script.Int(2, 10).Int(1, 3).Int(1, 10);
  DescribeSwingOrBunt(p);
  EXPECT_EQ(Lines().back(), "Dalton tries to bunt");
}

TEST_F(Swing, SqueezeCallsFollowTheBuntLine) {
  g.BuntOn = true;
  g.driver.SqueezeCall = "SUICIDE";
  PutRunner(3, 9);
  NewPlay("GOODBUNT");
  SqueezeOnFlag(p) = true;
  g.PlayLineCount = 0;
  // The first two draws are the ones that gave "squares" for the sacrifice; the third goes to the
  // squeeze call, which takes a line of its own.
  script.Int(2, 10).Int(2, 3).Int(1, 10);
  DescribeSwingOrBunt(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Dalton squares", "suicide squeeze!"}));
}

TEST_F(Swing, CalledFromTheSwingAndMissTheContactLineIsNone) {
  NewPlay("STRIKE");
  g.PlayLineCount = 0;
  AppendTextLine(p, "the pitch");
  script.Calm(4);
  DescribeSwingOrBunt(p);
  EXPECT_EQ(g.PlayLineCount, 2);
  EXPECT_EQ(n().ContactLine, 0);
  EXPECT_EQ(LineData(p, 2).LineFieldSound, 0);
  EXPECT_EQ(LineData(p, 3).LineAnimationCode, 2);
}

TEST_F(Swing, StrikeoutsSetNoAnimationMarker) {
  NewPlay("K");
  g.PlayLineCount = 0;
  script.Calm(3);
  DescribeSwingOrBunt(p);
  EXPECT_EQ(LineData(p, 2).LineAnimationCode, 0);
  EXPECT_EQ(LineData(p, 1).LineFieldSound, 0);
  EXPECT_EQ(n().ContactLine, 2);
}

TEST_F(Swing, InfieldFlyOnlyOnAFairPopUpWithFirstAndSecondTakenAndFewerThanTwoOut) {
  // Each row with called at 0 breaks one condition: a foul, two out, second base empty, or a
  // result other than a pop-up. "POE" is called just as "PO" is.
  struct Case {
    std::string bases, result;
    int outs, foul, called;
  } cases[] = {{"12", "PO", 1, 0, 1},  {"123", "POE", 0, 0, 1}, {"12", "PO", 1, 1, 0},
               {"12", "PO", 2, 0, 0},  {"13", "PO", 0, 0, 0},   {"12", "FO", 0, 0, 0}};
  for (const Case& c : cases) {
    // Without this the runner on second from a "12" row would still be there for "13", and the fly
    // would be called.
    for (int b = 1; b <= 3; ++b) g.Runners.slot[static_cast<std::size_t>(b)] = RunnerValues{};
    for (char b : c.bases) PutRunner(b - '0', 6 + (b - '0'));
    NewPlay(c.result);
    g.Outs = c.outs;
    g.play.FielderPosition = 4;
    n().FoulPopUp = c.foul;
    script.Calm(6);
    DescribeSwingOrBunt(p);
    EXPECT_EQ(n().InfieldFlyCalled, c.called) << c.bases << " " << c.result << " " << c.outs << " " << c.foul;
  }
}

TEST_F(Swing, PitchoutAndIntentionalWalkLeaveEverythingAsItWas) {
  n().ContactLine = 9;
  g.PitchApproach = "PITCHOUT";
  DescribeSwingOrBunt(p);
  // The approach goes back to "NORMAL" so that the intentional walk alone has to stop the second
  // call.
  g.PitchApproach = "NORMAL";
  g.IntentionalWalkOn = true;
  DescribeSwingOrBunt(p);
  EXPECT_EQ(g.PlayLineCount, 0);
  EXPECT_EQ(n().ContactLine, 9);
  EXPECT_EQ(n().BatterNamed, 0);
  EXPECT_EQ(LineData(p, 1).LineAnimationCode, 0);
}

TEST_F(Swing, AmazementNamesTheBatterAndTheFielder) {
  g.play.FielderPosition = 6;
  struct Case {
    int v;
    std::string line;
  } cases[] = {{1, "Dalton can't believe the play by Radley"},
               {2, "Radley has Dalton shaking his head"},
               {3, "Dalton can't believe Radley made that play"},
               {9, "Dalton can't believe Radley caught that"}};
  for (const Case& c : cases) {
    script.Int(c.v, 10);
    DescribeFielderAmazement(p);
    EXPECT_EQ(Lines().back(), c.line);
  }
}

}  // namespace
}  // namespace bb::test
