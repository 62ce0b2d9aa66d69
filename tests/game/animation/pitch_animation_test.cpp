/*
 * Checks how a pitch is drawn: how many steps it takes, where the runners lead to, where the ball
 * ends and how many frames are stored. The fixture lays out the screen model once per test, so the
 * expected positions are fixed numbers of that layout. Each test turns play facts into a stage,
 * may then override stage fields such as the ball's start, and calls AnimatePitch or
 * PitchStepCount, which read the stage as it stands at that moment.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/animation/field_animations.h"
#include "game/animation/field_stage.h"
#include "game/animation/stage_test_tools.h"
#include "game/animation/stage_tools.h"

namespace bb::test {
namespace {

class PitchAnimationTest : public ::testing::Test {
 protected:
  PitchAnimationTest() { LayOutScreen(m); }
  FieldStage Stage(const PlayFacts& f) { return MakeStage(m, rng, f); }
  static PlayFacts Facts(const char* result) {
    PlayFacts f;
    f.PlayResult = result;
    return f;
  }
  GameScreenModel m;
  RandomSource rng{7};
};

TEST_F(PitchAnimationTest, StepCountsScaleByPitchSpeedAndSettingsWithAFloorOfTen) {
  struct Case {
    int speed;
    double distance;
    int diamond;
    bool compat, sound;
    double steps;
  };
  // The base count is distance / 75, so 1500 gives 20 steps. A speed of 85 leaves it alone, 95
  // cuts it to about 17.9 and 51 raises it to about 33.3, while 50 and 120 count as no speed
  // given. A distance of 300 would give 4 and is lifted to 10. Compatibility mode shortens the
  // pitch only with sound effects on.
  const Case cases[] = {{0, 1500, 0, false, false, 20},      {85, 1500, 0, false, false, 20},
                        {95, 1500, 0, false, false, 20 * 85.0 / 95}, {51, 1500, 0, false, false, 20 * 85.0 / 51},
                        {50, 1500, 0, false, false, 20},     {120, 1500, 0, false, false, 20},
                        {0, 300, 0, false, false, 10},       {0, 1500, 1, true, true, 20 * 0.512},
                        {0, 1500, 0, true, true, 16},        {0, 1500, 0, true, false, 20}};
  for (const Case& c : cases) {
    PlayFacts f;
    f.PitchSpeed = c.speed;
    FieldStage s = Stage(f);
    s.DiamondDisplayMode = c.diamond;
    s.CompatibilityModeOn = c.compat;
    s.SoundEffectsOn = c.sound;
    EXPECT_NEAR(PitchStepCount(s, c.distance), c.steps, 1e-9) << c.speed << " " << c.distance;
  }
}

TEST_F(PitchAnimationTest, RunnersLeadByOutsGoingAndSqueeze) {
  struct Case {
    int outs;
    int going;  // the base of a runner going on the pitch (0 none)
    bool squeeze, pickoff;
    int runner;
    double left, top;
  };
  // Base 1 is reset to its runner's box + 100 (8900, 5700); base 2 (7000, 4200),
  // base 3 (5200, 5700), home (7200, 7290).
  const Case cases[] = {
      {0, 0, false, false, 1, 8600, 5680},  // beside the bag
      {0, 0, false, false, 2, 6800, 4200},
      {0, 0, false, false, 3, 5300, 5750},
      {2, 0, false, false, 1, (3 * 8900 + 7000) / 4.0, (3 * 5700 + 4200) / 4.0},  // a quarter of the way
      {2, 1, false, false, 1, 7950, 4950},                                         // going: halfway
      {0, 1, false, true, 1, 8600, 5680},                                          // a throw over first
      {0, 0, true, false, 3, (2 * 5200 + 7200) / 3.0, (2 * 5700 + 7290) / 3.0},  // squeeze: a third
      {0, 3, true, false, 3, 6200, 6495},                                          // squeeze, going: halfway
  };
  // Two outs move the runner on first to (8425, 5325), a quarter of the way to second. Going takes
  // him halfway, to (7950, 4950), but a pickoff throw keeps him beside the bag even when he is
  // going.
  for (const Case& c : cases) {
    PlayFacts f = Facts("K");
    // The array is indexed by base, so first, second and third are occupied in each case and a
    // case can look at whichever runner it names.
    f.RunnerAtPlayStart = {0, 11, 12, 13, 0};
    f.OutsAtPlayStart = c.outs;
    if (c.going > 0) f.RunnerGoing[Ix(c.going)] = 1;
    f.SqueezeOn = c.squeeze;
    f.PickoffThrowFlag = c.pickoff;
    FieldStage s = Stage(f);
    AnimatePitch(s);
    EXPECT_NEAR(s.LineRunnerLeft[1][Ix(c.runner)], c.left, 1e-9) << "case runner " << c.runner << " outs " << c.outs;
    EXPECT_NEAR(s.LineRunnerTop[1][Ix(c.runner)], c.top, 1e-9) << "case runner " << c.runner << " outs " << c.outs;
  }
}

TEST_F(PitchAnimationTest, TheBallTravelsToTheCatchersGloveInWholeSteps) {
  FieldStage s = Stage(Facts("K"));
  AnimatePitch(s);
  // From the pitcher's hand (7200, 5600) to (catcher centre - 90, catcher top) = (7110, 7300).
  double n = std::hypot(-90.0, 1700.0) / 75;
  // The distance is about 1702.4, so n is about 22.7: one opening frame, 22 whole steps and a
  // closing frame make 24. The last step therefore stops near top 7248, short of the glove at
  // 7300.
  ASSERT_EQ(s.frames.size(), 1 + static_cast<std::size_t>(n) + 1);
  EXPECT_EQ(s.frames[0].delayMs, 250);
  const StageFrame& last = s.frames.back();
  EXPECT_NEAR(last.ball.top, 5600 + 1700 * std::floor(n) / n, 0.01);
  EXPECT_EQ(last.shadow.left, last.ball.left);
  EXPECT_EQ(s.CatcherSpotTop, 7300 - 400);
  EXPECT_EQ(s.AnimationShown, 1);
}

TEST_F(PitchAnimationTest, WithPlaySoundsAWholeStepCountEndsUndrawnAndAStealHasNoClosingFrame) {
  struct Case {
    const char* result;
    int volume;
    std::size_t frames;
  };
  // A 1500-twip pitch straight down: 20 whole steps.
  const Case cases[] = {{"K", 0, 22}, {"K", 50, 20}, {"STEAL", 0, 21}};
  // 22 frames are the opening one, 20 steps and the closing one. A steal drops the closing frame,
  // and play sounds leave two frames fewer.
  for (const Case& c : cases) {
    FieldStage s = Stage(Facts(c.result));
    s.PlaySoundVolume = c.volume;
    // Straight above the glove at (7110, 7300), so the distance is exactly 1500 and the step count
    // has no fraction.
    s.ball.left = 7110;
    s.ball.top = 5800;
    AnimatePitch(s);
    EXPECT_EQ(s.frames.size(), c.frames) << c.result << " " << c.volume;
  }
}

TEST_F(PitchAnimationTest, APickoffCallIsNotAPitchAndAnIntentionalWalkEndsThePlaysAnimation) {
  PlayFacts pickoff = Facts("PICKOFF");
  pickoff.DefencePickoff = true;
  FieldStage s = Stage(pickoff);
  AnimatePitch(s);
  EXPECT_TRUE(s.frames.empty());
  // The defence's pickoff flag is still set, yet this result draws frames, so the flag alone does
  // not suppress the pitch.
  pickoff.PlayResult = "CATCHERPICKOFF";
  FieldStage c = Stage(pickoff);
  AnimatePitch(c);
  EXPECT_FALSE(c.frames.empty());

  FieldStage ibb = Stage(Facts("IBB"));
  ibb.LineAnimationCode[2] = 101;
  AnimatePitch(ibb);
  EXPECT_TRUE(ibb.codesCleared);
  EXPECT_EQ(ibb.LineAnimationCode[2], 0);
}

TEST_F(PitchAnimationTest, PitchesEndWhereTheirResultsTakeThem) {
  // A hit batsman: box 1 for a left-handed batter, box 2 for a right-hander, a
  // switch hitter in box 2 against a left-hander.
  struct Case {
    char bats, throws;
    double left;
  };
  const double inset = (1.25 * 375 - 375) / 2;
  const Case cases[] = {{'L', 'R', 7400 - inset}, {'R', 'R', 6500 - inset + 500 - 150}, {'S', 'L', 6500 - inset + 500 - 150},
                        {'S', 'R', 7400 - inset}};
  for (const Case& c : cases) {
    PlayFacts f = Facts("HBP");
    f.Bats = c.bats;
    f.Throws = c.throws;
    FieldStage s = Stage(f);
    s.ball.left = 7000;
    s.ball.top = 5000;
    AnimatePitch(s);
    double dx = c.left - 7000;
    // Taking off the opening and closing frames leaves the steps, which the floor keeps at ten or
    // more.
    double n = s.frames.size() - 2;
    EXPECT_GT(n, 9);
    // The ball heads for the box: it ends on the right side of the plate.
    EXPECT_GT(dx * (s.ball.left - 7000), 0) << c.bats << c.throws;
  }
  // A wild pitch gets past the catcher, below his marker.
  FieldStage wp = Stage(Facts("WP"));
  AnimatePitch(wp);
  EXPECT_GT(wp.ball.top, 7300);
}

}  // namespace
}  // namespace bb::test
