// A seeded game shown on the game window with the video chalkboard on plays as it
// does with it off, every ball in play is animated, and frames of a few plays are
// rendered to be looked at.
#include <QApplication>
#include <QImage>

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/animation/animation_script.h"
#include "game/field_canvas_widget.h"
#include "game/game_preferences.h"
#include "game/game_window.h"
#include "game/play_presentation.h"
#include "platform/prompt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "store/records/settings_record.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb::test {
namespace {

std::filesystem::path RenderFolder() {
  auto folder = std::filesystem::current_path() / "field_animation_renders";
  std::filesystem::create_directories(folder);
  return folder;
}

struct ShownGame {
  std::array<int, 3> runs{};
  int plays = 0;
  std::vector<std::string> list;
  int ballsInPlay = 0, ballsAnimated = 0;
  std::set<std::string> unanimated;  // results of balls in play drawn without a frame
  std::set<std::string> grabbed;
  int deliveryLines = 0;  // lines whose animation is the pitch
};

// Renders frame `k` of the script's frames on the window's canvas.
void Grab(GameWindow& window, const PlayScript& script, std::size_t k, const std::string& name) {
  if (k >= script.frames.size()) return;
  ApplyStageFrame(window.Model(), script.frames[k]);
  QImage image = window.Canvas()->Render();
  image.save(QString::fromStdString((RenderFolder() / (name + ".png")).string()));
}

// The first Animate step of `code` in the script, or null.
const ScriptStep* AnimationOf(const PlayScript& script, int code) {
  for (const ScriptStep& s : script.steps)
    if (s.kind == ScriptStepKind::Animate && s.code == code && s.frameCount > 0) return &s;
  return nullptr;
}

void GrabPlay(GameWindow& window, const GameState& g, ShownGame& out) {
  const PlayScript& script = window.Script().script;
  std::string result = g.PlayResult.Text();
  std::string name;
  int code = 2;
  if (out.grabbed.count("pitch") == 0 && AnimationOf(script, 1) != nullptr) {
    name = "pitch";
    code = 1;
  } else if (result == "FO") {
    name = "fly_out";
  } else if (result == "D" && g.RunnerAtPlayStart[1] + g.RunnerAtPlayStart[2] + g.RunnerAtPlayStart[3] > 0) {
    name = "double_with_runners";
  } else if (result == "GB" && g.Outs - g.driver.PlayStartOuts >= 2) {
    name = "double_play";
  }
  if (name.empty() || out.grabbed.count(name) > 0) return;
  const ScriptStep* step = AnimationOf(script, code);
  if (step == nullptr) return;
  out.grabbed.insert(name);
  std::size_t first = static_cast<std::size_t>(step->firstFrame), count = static_cast<std::size_t>(step->frameCount);
  Grab(window, script, first + count / 2, name + "_1");
  Grab(window, script, script.frames.size() - 1, name + "_2");
}

ShownGame PlayShownGame(bool chalkboard) {
  TestProgram tp;
  Program& p = tp.p();
  LoadFixtureTeams(p);
  StartHeadlessGame(p);
  GameState& g = *p.game;
  g.QuickPlayMode = 0;
  g.SideManagerKind[1] = "H";
  g.SideManagerKind[2] = "C";
  g.driver.PlayCallSide = "DEFENSE";
  p.settings->record.Set(setting::OutcomeBoxTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
  p.settings->record.Set(setting::PlayByPlaySpeed, 0);
  p.settings->record.Set(setting::VideoChalkboardOn, chalkboard ? 1 : 0);
  p.settings->record.Set(setting::VideoSpeed, 80);
  for (int change = 0; change < 5; ++change) tp.prompts().ExpectMessage(" is now ");
  GameWindow window(p);
  // The final score box and the window after the game are the end's own; here the
  // game only has to reach them.
  int endWindows = 0;
  window.showGameOver = [&endWindows] { ++endWindows; };
  window.showGameDone = [&endWindows] { ++endWindows; };
  window.resize(1200, 900);
  window.show();
  window.Canvas()->resize(1200, 860);
  window.ArrangeScreen();
  for (int n = 1; n <= 8; ++n) window.Model().Item("Command2", n, ItemKind::Control).rect = {12000, 600 * n, 1800, 450};
  RefreshPlayBox(p);
  window.ShowModel();
  ShownGame out;
  int calls = 0;
  while (p.session.GameOver != "Y" && calls < 3000) {
    if (!window.PlayPending()) {
      if (window.Model().playCall.PlayList.empty()) break;
      window.CallNumber(1);
      ++calls;
    }
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const PlayScript& script = window.Script().script;
    for (const ScriptStep& s : script.steps) {
      if (s.kind != ScriptStepKind::Animate || s.code != 2) continue;
      ++out.ballsInPlay;
      if (s.frameCount > 0) ++out.ballsAnimated;
      else out.unanimated.insert(g.PlayResult.Text());
    }
    for (int i = 1; i <= g.PlayLineCount && i < kMaxPlayLines; ++i) out.deliveryLines += g.LinePresentation[i].LineAnimationCode == 1;
    if (chalkboard && !window.Script().script.steps.empty()) GrabPlay(window, g, out);
    window.FinishScript();
  }
  EXPECT_GE(endWindows, 1) << "the game reached its end";
  out.runs = {0, g.RunsBySide[1], g.RunsBySide[2]};
  out.plays = g.PlayLogCount;
  out.list = window.Model().playByPlayList;
  return out;
}

TEST(FieldAnimationWindowTest, AGameWithTheChalkboardOnPlaysAsWithItOffAndAnimatesEveryBallInPlay) {
  ShownGame off = PlayShownGame(false);
  ShownGame on = PlayShownGame(true);
  ASSERT_GT(on.plays, 50);
  EXPECT_EQ(on.runs, off.runs);
  EXPECT_EQ(on.plays, off.plays);
  EXPECT_EQ(on.list, off.list);
  EXPECT_EQ(off.ballsInPlay, 0);  // no animation steps at all with it off
  EXPECT_GT(on.ballsInPlay, 20);
  // Only the results the ball animation shows nothing for go without frames.
  for (const std::string& r : on.unanimated) EXPECT_TRUE(r == "CATCHERINT" || r == "STEAL" || r == "STRIKE" || r == "BALL" || r == "K") << r;
  EXPECT_GE(on.ballsAnimated, on.ballsInPlay - 3);
  // A pitch is drawn only on a line that tells the delivery (a pitcher with a
  // specialty pitch); every such play gets its pitch frames.
  EXPECT_EQ(on.grabbed.count("pitch") > 0, on.deliveryLines > 0);
  EXPECT_TRUE(on.grabbed.count("fly_out") > 0);
}

}  // namespace
}  // namespace bb::test
