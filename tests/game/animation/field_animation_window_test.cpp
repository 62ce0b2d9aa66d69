// A seeded game shown on the game window with the video chalkboard on plays as it
// does with it off, every ball in play is animated, and frames of a few plays are
// rendered to be looked at.
#include <QAbstractButton>
#include <QApplication>
#include <QImage>

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/animation/animation_script.h"
#include "game/animation/replay_store.h"
#include "game/field_canvas_widget.h"
#include "game/game_preferences.h"
#include "game/game_window.h"
#include "game/play_presentation.h"
#include "platform/prompt.h"
#include "program/program.h"
#include "program/working_set.h"
#include "program/settings_state.h"
#include "store/records/settings_record.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb::test {
namespace {

// The pitching changes of the seeded game, each told in a message.
constexpr int kPitchingChanges = 5;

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
  int replays = 0;        // replays played through the "V" button
  bool refusedBeforeFirstPlay = false;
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

void GrabPlay(GameWindow& window, const GameState& g, ShownGame& out, const std::string& suffix) {
  const PlayScript& script = window.Script().script;
  std::string result = g.PlayResult.Text();
  std::string name;
  int code = 2;
  const bool deep = g.HitDepth.rfind("L", 0) == 0;
  if (out.grabbed.count("pitch") == 0 && AnimationOf(script, 1) != nullptr) {
    name = "pitch";
    code = 1;
  } else if (result == "HR" && AnimationOf(script, 199) != nullptr) {
    name = "home_run_trot";
    code = 199;
  } else if (g.BuntOn == "Y" && AnimationOf(script, 2) != nullptr) {
    name = "bunt";
  } else if ((result == "FO" || result == "D" || result == "T") && deep) {
    name = "fly_to_the_fence";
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
  Grab(window, script, first + count / 2, name + suffix + "_1");
  Grab(window, script, script.frames.size() - 1, name + suffix + "_2");
}

// The last play replayed through "V": its frames are the ones kept, the
// ball carried to the field picture as it stands; a middle frame is grabbed.
void ReplayLastPlay(GameWindow& window, ShownGame& out, const std::string& suffix) {
  const std::size_t kept = ReplayFrameCount(window.Model());
  if (kept < 20) return;
  // The first replay through the button, the next through the key V.
  EXPECT_TRUE(window.Model().Item("VideoReplayCommand", 0, ItemKind::Control).enabled);
  if (out.replays == 0) window.Control("VideoReplayCommand")->click();
  else window.BoxKey('V');
  const PlayScript& script = window.Script().script;
  EXPECT_EQ(script.frames.size(), kept);
  if (out.replays == 0) Grab(window, script, script.frames.size() / 2, "replay" + suffix);
  ++out.replays;
  window.FinishScript();
  EXPECT_FALSE(window.PlayPending());
  // The store is kept: the play can be watched again until the next one.
  EXPECT_EQ(ReplayFrameCount(window.Model()), kept);
}

ShownGame PlayShownGame(bool chalkboard, int iconMode = 0) {
  TestProgram tp;
  Program& p = tp.p();
  LoadFixtureTeams(p);
  // The fixture's pitchers throw a specialty pitch, as a team load gives every
  // pitcher one, so that the pitch delivery is told (and drawn).
  for (int slot = 1; slot <= 2; ++slot)
    for (auto& r : p.working->PlayerTable[slot]) r.SpecialtyPitch = 100;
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
  p.settings->record.Set(setting::ChalkboardIconStyle, static_cast<std::uint8_t>(iconMode));
  if (chalkboard) tp.prompts().ExpectMessage("Video Replay Not Available!");
  for (int change = 0; change < kPitchingChanges; ++change) tp.prompts().ExpectMessage(" is now ");
  tp.prompts().ExpectMessage("Game Over!");
  GameWindow window(p);
  window.resize(1200, 900);
  window.show();
  window.Canvas()->resize(1200, 860);
  window.ArrangeScreen();
  for (int n = 1; n <= 8; ++n) window.Model().Item("Command2", n, ItemKind::Control).rect = {12000, 600 * n, 1800, 450};
  RefreshPlayBox(p);
  window.ShowModel();
  ShownGame out;
  const std::string suffix = iconMode == 0 ? "" : "_mode" + std::to_string(iconMode);
  if (chalkboard) {
    // Nothing to replay before the first play: refused, and recording still works.
    window.Control("VideoReplayCommand")->click();
    // (The message itself is the first the prompter expects.)
    out.refusedBeforeFirstPlay = ReplayFrameCount(window.Model()) == 0 && !window.PlayPending();
  }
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
    if (chalkboard && !window.Script().script.steps.empty()) GrabPlay(window, g, out, suffix);
    window.FinishScript();
    // A replay between plays, while the person has the call.
    if (chalkboard && out.replays < 2 && !window.PlayPending()) ReplayLastPlay(window, out, suffix);
  }
  EXPECT_TRUE(tp.prompts().Failures().empty()) << tp.prompts().Failures().front();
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
  EXPECT_GT(on.deliveryLines, 0);
  EXPECT_TRUE(on.grabbed.count("pitch") > 0);
  EXPECT_TRUE(on.grabbed.count("fly_out") > 0);
  EXPECT_TRUE(on.refusedBeforeFirstPlay);
  EXPECT_EQ(on.replays, 2);
}

TEST(FieldAnimationWindowTest, EachIconModeShowsTheSameGame) {
  ShownGame off = PlayShownGame(false);
  for (int mode = 1; mode <= 3; ++mode) {
    ShownGame on = PlayShownGame(true, mode);
    EXPECT_EQ(on.runs, off.runs) << mode;
    EXPECT_EQ(on.plays, off.plays) << mode;
    EXPECT_GE(on.ballsAnimated, on.ballsInPlay - 3) << mode;
  }
}

}  // namespace
}  // namespace bb::test
