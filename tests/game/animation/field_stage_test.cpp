/*
 * Checks the stage on which a play is animated, using the hand-built screen from LayOutScreen.
 * Capture turns the label boxes into bases, zones and fielder tables; the sprite movers then read
 * SpriteTargetLeft and SpriteTargetTop, and PaceAnimationFrame appends a snapshot of the stage to
 * the frames. A target therefore has to be set before the move, and the move made before the frame
 * is paced. The longer movements, a run to the ball and a walk off the field, add many frames in
 * one call.
 */
#include "game/animation/field_stage.h"

#include <gtest/gtest.h>

#include "game/animation/stage_tools.h"
#include "game/animation/stage_test_tools.h"

namespace bb::test {
namespace {

class FieldStageTest : public ::testing::Test {
 protected:
  FieldStageTest() { LayOutScreen(m); }
  GameScreenModel m;
  RandomSource rng{42};
};

TEST_F(FieldStageTest, CaptureTakesBasesZonesAndFielderTablesFromTheLabelBoxes) {
  // Capture has already happened when MakeStage returns, which is why the checks can follow
  // directly.
  FieldStage s = MakeStage(m, rng);
  // Home beside the left-hander's box and above the catcher; bases at the runners' boxes.
  EXPECT_EQ(s.BaseScreenLeft[4], 7200);
  EXPECT_EQ(s.BaseScreenTop[4], 7290);
  EXPECT_EQ(s.BaseScreenLeft[1], 8800);
  EXPECT_EQ(s.BaseScreenTop[2], 4200);
  // Zone, expected top, expected left.
  struct Zone {
    int zone, top, left;
  };
  // Zones 78 and 89 share a top and lie 1750 to either side of zone 8.
  const Zone zones[] = {{8, 1500, 7000},  {70, 3300, 2700}, {90, 3300, 11600}, {78, 2000, 5250}, {89, 2000, 8750},
                        {50, 5450, 5350}, {56, 4900, 5750}, {64, 7000, 6800},  {43, 4900, 8250}, {30, 5450, 9050}};
  for (const Zone& z : zones) {
    EXPECT_EQ(s.ZoneTop[Ix(z.zone)], z.top) << "zone " << z.zone;
    EXPECT_EQ(s.ZoneLeft[Ix(z.zone)], z.left) << "zone " << z.zone;
  }
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(s.FielderHomeLeft[Ix(i)], s.fielder[Ix(i)].left);
    EXPECT_EQ(s.FielderCurrentTop[Ix(i)], s.fielder[Ix(i)].top);
  }
}

TEST_F(FieldStageTest, NothingIsCapturedOrDrawnWhileZoomed) {
  PlayFacts zoomed;
  zoomed.ZoomMode = 9;
  FieldStage s = MakeStage(m, rng, zoomed);
  // Home's left stays at 0, where an unzoomed capture gives 7200.
  EXPECT_EQ(s.BaseScreenLeft[4], 0);
  PaceAnimationFrame(s);
  EXPECT_TRUE(s.frames.empty());
}

TEST_F(FieldStageTest, FrameWaitFollowsTheSpeedAndRoundsHalvesToEven) {
  struct Case {
    int speed;
    bool sound;
    int mode;
    int ms;
  };
  // The plain waits fit a quarter of the speed plus one: speed 2 gives 1.5 and rounds to 2, 6
  // gives 2.5 and also rounds to 2, 10 gives 3.5 and rounds to 4. Icon modes 2 and 3 wait about a
  // tenth less, 19 instead of 21 at speed 80. Speed 0 waits only when sound is on.
  const Case cases[] = {{80, false, 0, 21}, {80, false, 2, 19}, {0, false, 0, 0},  {0, true, 0, 1},  {200, false, 1, 51},
                        {200, false, 3, 46}, {2, false, 0, 2},  {6, false, 0, 2},  {10, false, 0, 4}, {30, true, 3, 8}};
  for (const Case& c : cases) {
    FieldStage s;
    s.VideoSpeed = c.speed;
    s.SoundEffectsOn = c.sound;
    s.ChalkboardIconMode = c.mode;
    EXPECT_EQ(FrameDelayMs(s), c.ms) << c.speed << " " << c.sound << " " << c.mode;
  }
  FieldStage s;
  s.VideoSpeed = 0;
  EXPECT_DOUBLE_EQ(VideoStepFactor(s), 0.7);
  s.VideoSpeed = 200;
  EXPECT_DOUBLE_EQ(VideoStepFactor(s), 1.3);
}

TEST_F(FieldStageTest, AFrameRecordsTheSpritesTheBallAndItsSoundOnce) {
  FieldStage s = MakeStage(m, rng);
  s.pendingSoundCue = 7;
  s.ball.visible = true;
  s.ballRed = true;
  s.SpriteTargetLeft = 1234;
  s.SpriteTargetTop = 2345;
  MoveFielderSprite(s, 4);
  PaceAnimationFrame(s);
  // Nothing changes between the two frames, so the cue of 0 in the second shows that recording a
  // frame uses up the pending sound.
  PaceAnimationFrame(s);
  ASSERT_EQ(s.frames.size(), 2u);
  EXPECT_EQ(s.frames[0].fielders[4].left, 1234);
  EXPECT_EQ(s.frames[0].fielders[4].top, 2345);
  EXPECT_EQ(s.frames[0].fielders[5].left, 5400);
  EXPECT_TRUE(s.frames[0].ball.visible);
  EXPECT_TRUE(s.frames[0].ballRed);
  EXPECT_EQ(s.frames[0].soundCue, 7);
  EXPECT_EQ(s.frames[1].soundCue, 0);
  EXPECT_EQ(s.frames[1].delayMs, 21);
}

TEST_F(FieldStageTest, AFielderIsHeldOnThePictureAtTheBottom) {
  FieldStage s = MakeStage(m, rng);
  s.SpriteTargetLeft = 500;
  s.SpriteTargetTop = 7900;
  MoveFielderSprite(s, 2);
  // The requested top of 7900 lies below the limit of 7730 and is pulled up to it; 7000 is above
  // the limit and is kept.
  EXPECT_EQ(s.fielder[2].top, 8000 - 270);
  s.SpriteTargetTop = 7000;
  MoveFielderSprite(s, 2);
  EXPECT_EQ(s.fielder[2].top, 7000);
}

TEST_F(FieldStageTest, TheRunnerFromThirdNearHomeNeverTurnsBackUnlessABuntIsOn) {
  struct Case {
    double startTop, targetTop;
    bool bunt;
    double endTop;
  };
  // Four fifths of the way home is a marker top of 6972 (the marker 112.875 above the box).
  const Case cases[] = {{7150, 7000, false, 7150}, {7150, 7200, false, 7200}, {7150, 7000, true, 7000}, {6000, 5900, false, 5900}};
  for (const Case& c : cases) {
    PlayFacts f;
    f.BuntCalled = c.bunt;
    FieldStage s = MakeStage(m, rng, f);
    s.runner[3].top = c.startTop;
    s.SpriteTargetLeft = 6000;
    s.SpriteTargetTop = c.targetTop;
    MoveRunnerSprite(s, 3);
    EXPECT_EQ(s.runner[3].top, c.endTop) << c.startTop << " -> " << c.targetTop;
  }
}

TEST_F(FieldStageTest, AFielderRunsToTheBallInAtLeastSevenSteps) {
  struct Case {
    int chaser, ballFielder;
    double distance;
    std::size_t frames;
  };
  // Two frames a step; an infield chance pauses three frames first.
  const Case cases[] = {{8, 8, 200, 14}, {8, 8, 1000, 40}, {4, 4, 200, 17}, {0, 8, 200, 0}, {10, 8, 200, 0}};
  for (const Case& c : cases) {
    PlayFacts f;
    f.BallFielder = c.ballFielder;
    FieldStage s = MakeStage(m, rng, f);
    s.LineChaseFielder[1] = c.chaser;
    // With no ball size or marker inset, the fielder's left must end exactly on the ball's left.
    s.ball.width = s.ball.height = 0;
    s.MarkerInsetTop = 0;
    // Chasers outside 1 to 9 have no sprite to index, so fielder 8 stands in for placing the ball.
    int at = c.chaser >= 1 && c.chaser <= 9 ? c.chaser : 8;
    s.ball.left = s.fielder[Ix(at)].left + c.distance;
    s.ball.top = s.fielder[Ix(at)].top;
    s.ballRed = true;
    RunFielderToBall(s);
    ASSERT_EQ(s.frames.size(), c.frames) << c.chaser << " " << c.distance;
    if (c.frames == 0) continue;
    // The pause adds 200 ms to the usual 21 ms wait.
    if (c.ballFielder <= 6) { EXPECT_EQ(s.frames[0].delayMs, 21 + 200); }
    EXPECT_NEAR(s.fielder[Ix(at)].left, s.ball.left, 1e-6);
    EXPECT_FALSE(s.ballRed);
  }
}

TEST_F(FieldStageTest, AnEjectedPlayerBlinksAndWalksOffOnHisTeamsSide) {
  FieldStage s = MakeStage(m, rng);
  WalkPlayerOffField(s, 6, 2);  // the visitors field: he leaves on the third-base side
  ASSERT_GT(s.frames.size(), 10u);
  // The blink starts with the sprite hidden, and its 200 ms replaces the usual wait instead of
  // adding to it.
  EXPECT_FALSE(s.frames[0].fielders[6].visible);
  EXPECT_EQ(s.frames[0].delayMs, 200);
  EXPECT_TRUE(s.frames[1].fielders[6].visible);
  EXPECT_LT(s.frames.back().fielders[6].left, 0);
  // Walks append to the frames, so the first player's are cleared to keep them from satisfying the
  // checks on the second.
  s.frames.clear();
  // Number 100 selects the batter, whose movement shows in batter slot 2 instead of a fielder's
  // slot.
  WalkPlayerOffField(s, 100, 2);  // the home team's batter goes off to the right
  ASSERT_FALSE(s.frames.empty());
  EXPECT_GT(s.frames.back().batters[2].left, s.ParkWidth);
}

}  // namespace
}  // namespace bb::test
