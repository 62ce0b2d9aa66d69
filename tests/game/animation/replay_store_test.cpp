#include "game/animation/replay_store.h"

#include <gtest/gtest.h>

#include "engine/session/presentation_state.h"
#include "game/animation/animation_families.h"
#include "game/animation/animation_script.h"
#include "game/animation/family_test_tools.h"

namespace bb::test {
namespace {

class ReplayStoreTest : public ::testing::Test, public FamilyStage {
 protected:
  // The screen's own stage, laid out like the fixture's, with `n` frames drawn.
  FieldStage& StageWithFrames(int n) {
    FieldStage& s = StageOf(m);
    s = Make(FamilyFacts("S", 8, 8));
    s.ParkLeft = 0;
    s.ParkTop = 0;
    for (int k = 0; k < n; ++k) {
      s.ball.left = 1000 + k;
      s.ball.top = 2000;
      s.ball.visible = true;
      s.pendingSoundCue = k == 0 || k == 5 ? 40 + k : 0;
      PaceAnimationFrame(s);
    }
    return s;
  }
  static int Frames(const PlayScript& script) {
    int n = 0;
    for (const ScriptStep& st : script.Of(ScriptStepKind::Animate)) n += st.frameCount;
    return n;
  }
};

TEST_F(ReplayStoreTest, TheReplayPlaysEveryStoredFrameWithItsSoundsFromTheSecondFrameOn) {
  StageWithFrames(12);
  EXPECT_EQ(ReplayFrameCount(m), 12u);
  // The sounds were recorded on the first and the sixth frame.
  PlayScript script = VideoReplayScript(m, {0, 5});
  ASSERT_GE(script.steps.size(), 4u);
  EXPECT_EQ(script.steps.front().kind, ScriptStepKind::Wait);
  EXPECT_EQ(script.steps.front().ms, 500);
  EXPECT_EQ(script.steps.back().ms, 1000);
  EXPECT_EQ(Frames(script), 12);
  const auto sounds = script.Of(ScriptStepKind::ReplaySound);
  ASSERT_EQ(sounds.size(), 1u);  // frame 1's sounds are not repeated
  EXPECT_EQ(sounds[0].number, 5);
  // The sound step comes just before the sixth frame.
  const auto runs = script.Of(ScriptStepKind::Animate);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].frameCount, 5);
  // The replay can be watched again: the store is unchanged.
  EXPECT_EQ(Frames(VideoReplayScript(m, {0, 5})), 12);
}

TEST_F(ReplayStoreTest, ALongPlayKeepsItsFirstFramesAndTheReplayEndsNormally) {
  FieldStage& s = StageWithFrames(1200);
  EXPECT_EQ(s.frames.size(), 1200u);  // the play itself is drawn whole
  EXPECT_EQ(ReplayFrameCount(m), kReplayFrameRoom);
  PlayScript script = VideoReplayScript(m);
  EXPECT_EQ(Frames(script), 999);
  EXPECT_EQ(script.steps.back().kind, ScriptStepKind::Wait);
  EXPECT_FLOAT_EQ(script.frames.back().ball.left, 1000 + 998);
}

TEST_F(ReplayStoreTest, AReplayAfterAResizeLandsTheBallOnTheField) {
  FieldStage& s = StageWithFrames(3);
  // The field picture is now twice as wide, half as high and moved.
  m.Item("ParkImage", 0, ItemKind::Picture).rect = {500, 300, 28800, 4000};
  PlayScript script = VideoReplayScript(m);
  const StageFrame& f = script.frames[2];
  EXPECT_FLOAT_EQ(f.ball.left, 500 + 1002 * 2);
  EXPECT_FLOAT_EQ(f.ball.top, 300 + 2000 * 0.5);
  // Sprites are drawn where they were recorded.
  EXPECT_EQ(f.fielders[8], s.replayFrames[2].fielders[8]);
}

TEST_F(ReplayStoreTest, NothingStoredGivesNoReplayAndTheNextPlayStillRecords) {
  FieldStage& s = StageWithFrames(4);
  ClearReplay(s);
  EXPECT_EQ(ReplayFrameCount(m), 0u);
  EXPECT_TRUE(VideoReplayScript(m).steps.empty());
  PaceAnimationFrame(s);
  EXPECT_EQ(ReplayFrameCount(m), 1u);
  GameScreenModel bare;
  EXPECT_EQ(ReplayFrameCount(bare), 0u);
}

}  // namespace
}  // namespace bb::test
