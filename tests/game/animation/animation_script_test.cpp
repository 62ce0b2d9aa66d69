#include "game/animation/animation_script.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/game_fixture.h"
#include "engine/lines/play_lines.h"
#include "engine/session/scoring/play_line_display.h"
#include "engine/session/presentation_state.h"
#include "game/animation/field_stage.h"
#include "game/animation/stage_test_tools.h"
#include "game/animation/stage_tools.h"
#include "game/game_preferences.h"
#include "game/play_presentation.h"
#include "game/presentation/play_script_player.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"

namespace bb::test {
namespace {

class ScreenView : public RecordingView {
 public:
  GameScreenModel model;
  GameScreenModel* Screen() override { return &model; }
};

// A fly ball to centre: the pitch on line 1, the ball in play on line 2.
class AnimationScriptTest : public ::testing::Test {
 protected:
  AnimationScriptTest() {
    auto v = std::make_unique<ScreenView>();
    view = v.get();
    view->shown = true;
    LayOutScreen(view->model);
    f.p.SetView(std::move(v));
    g.QuickPlayMode = 0;
    g.ZoomMode = 0;
    f.Bat(1, 2);
    Prefs().Set(setting::PlayByPlaySpeed, 0);
    Prefs().Set(setting::VideoChalkboardOn, 1);
    Prefs().Set(setting::VideoSpeed, 80);
    g.PlayResult = "FO";
    g.BallLocation = 8;
    g.HitDepth = "M";
    g.play.FielderPosition = 8;
    g.PlayLineCount = 2;
    g.PlayLines[1] = "the pitch";
    g.PlayLines[2] = "fly ball to centre";
    g.LinePresentation[1] = PlayLinePresentation{};
    g.LinePresentation[2] = PlayLinePresentation{};
    g.LinePresentation[1].LineAnimationCode = 1;
    g.LinePresentation[2].LineAnimationCode = 2;
  }
  SettingsRecord& Prefs() { return f.p.settings->record; }
  std::vector<ScriptStep> Animations() const { return g.presentation.Script.Of(ScriptStepKind::Animate); }
  GameFixture f;
  GameState& g = f.g;
  ScreenView* view = nullptr;
};

TEST_F(AnimationScriptTest, AShownPlayGetsTheFramesOfItsPitchAndItsBallWithoutTheGamesDraws) {
  std::uint64_t draws = f.p.rng.DrawCount();
  PresentPlayResult(f.p);
  EXPECT_EQ(f.p.rng.DrawCount(), draws);
  std::vector<ScriptStep> steps = Animations();
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].code, 1);
  EXPECT_EQ(steps[1].code, 2);
  EXPECT_GT(steps[0].frameCount, 10);
  EXPECT_GT(steps[1].frameCount, 10);
  // The blocks follow each other in the script's frames.
  EXPECT_EQ(steps[0].firstFrame, 0);
  EXPECT_EQ(steps[1].firstFrame, steps[0].frameCount);
  const PlayScript& script = g.presentation.Script;
  ASSERT_EQ(script.frames.size(), static_cast<std::size_t>(steps[0].frameCount + steps[1].frameCount));
  // The fly comes down near the centre fielder's zone (a medium fly spreads up to
  // 450 twips on this picture), and he is under it.
  const StageFrame& last = script.frames.back();
  EXPECT_NEAR(last.ball.top, 1500, 450);
  EXPECT_NEAR(last.fielders[8].top, last.ball.top, 1);
  // The game's facts were read, never changed.
  EXPECT_EQ(g.PlayResult, "FO");
  EXPECT_EQ(g.BallLocation, 8);
}

TEST_F(AnimationScriptTest, NothingIsComputedZoomedInQuickPlayOrWithTheChalkboardOff) {
  for (int c = 0; c < 2; ++c) {
    if (c == 0) Prefs().Set(setting::VideoChalkboardOn, 0);
    if (c == 1) g.QuickPlayMode = 1;
    PresentPlayResult(f.p);
    EXPECT_TRUE(g.presentation.Script.frames.empty()) << c;
    for (const ScriptStep& s : Animations()) EXPECT_EQ(s.frameCount, 0) << c;
    g.QuickPlayMode = 0;
    Prefs().Set(setting::VideoChalkboardOn, 1);
  }
  g.ZoomMode = 9;
  PresentPlayResult(f.p);
  EXPECT_TRUE(g.presentation.Script.frames.empty());
}

TEST_F(AnimationScriptTest, ALaterRunnersLineIsAnimatedWhenItIsShown) {
  g.PlayResult = "S";
  PresentPlayResult(f.p);
  std::size_t before = g.presentation.Script.frames.size();
  ++g.PlayLineCount;
  g.PlayLines[g.PlayLineCount] = "the throw goes to second base";
  g.LinePresentation[g.PlayLineCount] = PlayLinePresentation{};
  g.LinePresentation[g.PlayLineCount].LineAnimationCode = 102;
  ShowPlayByPlayLine(f.p);
  std::vector<ScriptStep> steps = Animations();
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.back().code, 102);
  EXPECT_GT(steps.back().frameCount, 15);
  EXPECT_EQ(steps.back().firstFrame, static_cast<int>(before));
}

TEST_F(AnimationScriptTest, TheScriptPlayerDrawsOneFrameACallAndWaitsItsDelay) {
  PresentPlayResult(f.p);
  ScriptPlayer player;
  player.script = g.presentation.Script;
  GameScreenModel& m = view->model;
  int animations = 0, frameCalls = 0;
  int wait = 0;
  while ((wait = PlayScriptSteps(m, player, [&](const ScriptStep& s) { animations += s.kind == ScriptStepKind::Animate; })) >= 0) {
    if (wait == 21) ++frameCalls;
  }
  EXPECT_EQ(animations, 2);
  EXPECT_GE(frameCalls, static_cast<int>(player.script.frames.size()) - 2);
  // The last frame is on the screen: the ball where it came down, the centre
  // fielder's parts moved together.
  const DisplayItem* ball = m.Find("Ball");
  ASSERT_NE(ball, nullptr);
  EXPECT_NEAR(ball->rect.top, player.script.frames.back().ball.top, 1);
  const DisplayItem* box = m.Find("DlabPicture", 8);
  const DisplayItem* marker = m.Find("DlabShape", 8);
  ASSERT_TRUE(box != nullptr && marker != nullptr);
  EXPECT_EQ(marker->rect.left - box->rect.left, -50);
  EXPECT_NEAR(box->rect.top, player.script.frames.back().fielders[8].top, 1);
}

}  // namespace
}  // namespace bb::test

namespace bb::test {
namespace {

// A throw after the single: the ".." line names the base thrown to (third) and
// the third baseman who takes it; only a throw in error gets away there.
TEST_F(AnimationScriptTest, AThrowThatGotAwayRollsLooseAndItsFielderRunsAfterIt) {
  for (const char* error : {"Y", "N"}) {
    g.PlayResult = "S";
    g.play.FieldingErrorFlag = "N";
    g.PlayLineCount = 2;
    PresentPlayResult(f.p);
    g.play.FieldingErrorFlag = error;
    ++g.PlayLineCount;
    g.PlayLines[g.PlayLineCount] = "..";
    g.LinePresentation[g.PlayLineCount] = PlayLinePresentation{};
    g.LinePresentation[g.PlayLineCount].LineThrowBase = 3;
    g.LinePresentation[g.PlayLineCount].LineThrowFielder = 5;
    std::size_t before = g.presentation.Script.frames.size();
    ShowPlayByPlayLine(f.p);
    std::vector<ScriptStep> steps = Animations();
    ASSERT_FALSE(steps.empty());
    if (std::string(error) == "N") {
      EXPECT_NE(steps.back().code, kLooseBallCode);
      EXPECT_EQ(g.presentation.Script.frames.size(), before);
      continue;
    }
    const ScriptStep& loose = steps.back();
    EXPECT_EQ(loose.code, kLooseBallCode);
    EXPECT_EQ(loose.line, g.PlayLineCount);
    // 11 to 15 rolling steps of two frames each, then the chaser's run.
    ASSERT_GE(loose.frameCount, 22);
    const auto& frames = g.presentation.Script.frames;
    const StageFrame& start = frames[before];
    const StageFrame& rolled = frames[before + 21];
    // Toward third the ball drifts left as it rolls down; the shadow follows it across.
    EXPECT_LT(rolled.ball.left, start.ball.left);
    EXPECT_GT(rolled.ball.top, start.ball.top);
    EXPECT_NEAR(rolled.shadow.left - start.shadow.left, rolled.ball.left - start.ball.left, 1);
    // The third baseman ends at the ball.
    const StageFrame& last = frames.back();
    EXPECT_NEAR(last.fielders[5].left, last.ball.left, 400);
    EXPECT_NEAR(last.fielders[5].top, last.ball.top, 400);
  }
}

// A grand slam as the home-run handler leaves it: the ball on line 1, the call on
// line 2 and the batter's bases as the ball targets of lines 3..5, all four trot
// lines glides. Shown, the trot takes the three runners and the batter home.
TEST_F(AnimationScriptTest, AShownGrandSlamTrotsEveryRunnerAndTheBatterHome) {
  g.PlayResult = "HR";
  g.HitDepth = "L+";
  g.play.HomeRunDistance = 420;
  g.play.hits.HomeRunLineNumber = 2;
  for (int b = 1; b <= 3; ++b) g.RunnerAtPlayStart[Ix(b)] = 10 + b;
  g.PlayLineCount = 5;
  g.LinePresentation[1].LineAnimationCode = 2;
  for (int line = 2; line <= 5; ++line) {
    g.PlayLines[line] = "and around the bases";
    g.LinePresentation[line] = PlayLinePresentation{};
    g.LinePresentation[line].LineAnimationCode = 199;
  }
  for (int k = 1; k <= 3; ++k) {
    g.LinePresentation[2 + k].LineBallTargetLeft = BaseScreenLeft(k + 1);
    g.LinePresentation[2 + k].LineBallTargetTop = BaseScreenTop(k + 1);
  }
  PresentPlayResult(f.p);
  std::vector<ScriptStep> steps = Animations();
  ASSERT_EQ(steps.size(), 5u);
  for (std::size_t k = 1; k < 5; ++k) {
    EXPECT_EQ(steps[k].code, 199);
    EXPECT_GT(steps[k].frameCount, 0) << "trot line " << k;
  }
  const auto& frames = g.presentation.Script.frames;
  const StageFrame& afterBall = frames[static_cast<std::size_t>(steps[1].firstFrame) - 1];
  const StageFrame& last = frames.back();
  const int box = g.PitcherSplit == 1 ? 1 : 2;
  const SpritePlace at[] = {last.runners[1], last.runners[2], last.runners[3], last.batters[Ix(box)]};
  const SpritePlace before[] = {afterBall.runners[1], afterBall.runners[2], afterBall.runners[3], afterBall.batters[Ix(box)]};
  // Everyone has moved, stands at the plate (the batter on it, each runner within
  // 450 twips each way of him) and on a spot of his own.
  for (int a = 0; a < 4; ++a) {
    EXPECT_TRUE(at[a].visible) << a;
    EXPECT_TRUE(at[a].left != before[a].left || at[a].top != before[a].top) << a;
    EXPECT_LE(std::abs(at[a].left - at[3].left), 451) << a;
    EXPECT_LE(std::abs(at[a].top - at[3].top), 451) << a;
    for (int b = a + 1; b < 4; ++b) EXPECT_TRUE(at[a].left != at[b].left || at[a].top != at[b].top) << a << b;
  }
}

}  // namespace
}  // namespace bb::test
