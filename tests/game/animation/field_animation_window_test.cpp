// A seeded game shown on the game window with the video chalkboard on plays as it
// does with it off, every ball in play is animated, and frames of a few plays are
// rendered to be looked at.
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

#include "engine/lines/play_lines.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/animation/animation_script.h"
#include "game/animation/field_animations.h"
#include "game/animation/field_stage.h"
#include "game/animation/line_glides.h"
#include "game/animation/replay_dressing.h"
#include "game/animation/replay_store.h"
#include "game/field_canvas_widget.h"
#include "game/game_preferences.h"
#include "game/game_screen_panels.h"
#include "game/game_window.h"
#include "game/play_presentation.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/working_set.h"
#include "program/settings_state.h"
#include "store/league/data_folders.h"
#include "records/settings/settings_record.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb::test {
namespace {

// The seed of the game shown (one with a pitch drawn, a fly out, a fly to the fence
// and a double play among its plays) and its pitching changes, each told in a message.
constexpr std::uint64_t kShownGameSeed = 2;
constexpr int kPitchingChanges = 3;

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
  int replayPhotos = 0;   // players' own photos showing on the grabbed replay frame
  bool refusedBeforeFirstPlay = false;
};

// Renders frame `k` of the script's frames on the window's canvas (a replay's frame
// shows each sprite's parts as they were recorded).
void Grab(GameWindow& window, const PlayScript& script, std::size_t k, const std::string& name, bool replay = false) {
  if (k >= script.frames.size()) return;
  if (replay) ApplyReplayFrame(window.Model(), script.frames[k]);
  else ApplyStageFrame(window.Model(), script.frames[k]);
  QImage image = window.Canvas()->Render();
  image.save(QString::fromStdString((RenderFolder() / (name + ".png")).string()));
}

// Every player of both sides gets a small photo file of his own in the league's
// photo folder (below the test's own drive): a card in his side's colour with a
// band that differs by roster place.
void GiveEveryPlayerAPhoto(Program& p) {
  EnsurePhotoFolders(p);
  const std::filesystem::path folder = p.settings->PlayerPhotoFolder;
  std::filesystem::create_directories(folder);
  for (int side = 1; side <= 2; ++side) {
    int index = 0;
    for (auto& r : p.working->PlayerTable[static_cast<std::size_t>(side)]) {
      ++index;
      const std::string name = "s" + std::to_string(side) + "p" + std::to_string(index) + ".bmp";
      QImage card(48, 64, QImage::Format_RGB32);
      card.fill(side == 1 ? QColor(40, 70, 160) : QColor(160, 40, 40));
      QPainter paint(&card);
      paint.fillRect(4, 40, 40, 20, QColor::fromHsv((index * 37) % 360, 200, 230));
      paint.fillRect(14, 8, 20, 24, QColor(235, 200, 160));  // the face
      paint.end();
      ASSERT_TRUE(card.save(QString::fromStdString((folder / name).string()), "BMP"));
      r.PhotoFile = name;
    }
  }
}

// Players' photo files showing on the screen's sprites.
int PhotosShown(const GameScreenModel& m) {
  int shown = 0;
  const std::pair<const char*, int> kinds[] = {{"FielderImage", 9}, {"BaseRunnerImage", 3}, {"BatterImage", 2}};
  for (const auto& [name, count] : kinds) {
    for (int i = 1; i <= count; ++i) {
      const DisplayItem* item = m.Find(name, i);
      if (item != nullptr && item->visible && item->picture.kind == PictureSource::Kind::File &&
          std::filesystem::exists(item->picture.file))
        ++shown;
    }
  }
  return shown;
}

// The window shown offscreen at the size the renders are looked at.
void ShowAtTestSize(GameWindow& window) {
  window.resize(1200, 900);
  window.show();
  window.Canvas()->resize(1200, 860);
  window.ArrangeScreen();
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
  } else if (g.BuntOn && AnimationOf(script, 2) != nullptr) {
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
  if (out.replays == 0) {
    Grab(window, script, script.frames.size() / 2, "replay" + suffix, true);
    out.replayPhotos = PhotosShown(window.Model());
  }
  ++out.replays;
  window.FinishScript();
  EXPECT_FALSE(window.PlayPending());
  // The store is kept: the play can be watched again until the next one.
  EXPECT_EQ(ReplayFrameCount(window.Model()), kept);
}

ShownGame PlayShownGame(bool chalkboard, int iconMode = 0, bool photos = false) {
  TestProgram tp(kShownGameSeed);
  Program& p = tp.p();
  LoadFixtureTeams(p);
  if (photos) GiveEveryPlayerAPhoto(p);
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
  // The person is told of the computer's changes (the notification preference is on).
  p.settings->record.Set(setting::NotifyComputerLineupChanges, std::uint8_t{1});
  for (int change = 0; change < kPitchingChanges; ++change) tp.prompts().ExpectMessage(" is now ");
  GameWindow window(p);
  // The final score box and the window after the game are the end's own; here the
  // game only has to reach them.
  int endWindows = 0;
  window.showGameOver = [&endWindows] { ++endWindows; };
  window.showGameDone = [&endWindows] { ++endWindows; };
  ShowAtTestSize(window);
  for (int n = 1; n <= 8; ++n) window.Model().Item("Command2", n, ItemKind::Control).rect = {12000, 600 * n, 1800, 450};
  RefreshPlayBox(p);
  // The whole screen drawn once, as the game screen opens: the sprites' photos
  // are loaded with the fielders' labels.
  if (photos) RefreshGameScreen(p);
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
  EXPECT_GT(on.deliveryLines, 0);
  EXPECT_TRUE(on.grabbed.count("pitch") > 0);
  EXPECT_TRUE(on.grabbed.count("fly_out") > 0);
  EXPECT_TRUE(on.grabbed.count("double_play") > 0);
  EXPECT_TRUE(on.grabbed.count("fly_to_the_fence") > 0);
  EXPECT_TRUE(on.refusedBeforeFirstPlay);
  EXPECT_EQ(on.replays, 2);
}

// The two photo modes are shown with every player's own photo, and their replay
// puts those photos back on the sprites.
TEST(FieldAnimationWindowTest, EachIconModeShowsTheSameGame) {
  ShownGame off = PlayShownGame(false);
  for (int mode = 1; mode <= 3; ++mode) {
    const bool photos = mode >= 2;
    ShownGame on = PlayShownGame(true, mode, photos);
    EXPECT_EQ(on.runs, off.runs) << mode;
    EXPECT_EQ(on.plays, off.plays) << mode;
    EXPECT_GE(on.ballsAnimated, on.ballsInPlay - 3) << mode;
    EXPECT_EQ(on.replays, 2) << mode;
    if (photos) EXPECT_GE(on.replayPhotos, 9) << mode;  // at least the nine fielders
    else EXPECT_EQ(on.replayPhotos, 0) << mode;
  }
}

// The frames of one play computed on the window's own stage and drawn on its
// canvas: a home run with the batter's trot, a bunt and a fly caught at the fence.
TEST(FieldAnimationWindowTest, ATrotABuntAndAFlyToTheFenceAreDrawnOnTheField) {
  TestProgram tp;
  Program& p = tp.p();
  LoadFixtureTeams(p);
  StartHeadlessGame(p);
  p.game->QuickPlayMode = 0;
  p.settings->record.Set(setting::VideoChalkboardOn, 1);
  tp.prompts().ExpectMessage("Outcome Analysis Box Toggle!");
  GameWindow window(p);
  ShowAtTestSize(window);
  RefreshGameScreen(p);
  window.ShowModel();
  GameScreenModel& m = window.Model();
  RandomSource rng(5);
  auto stageFor = [&](PlayFacts f) {
    f.FielderRange.fill(6);
    for (auto& row : f.RangeAtPosition) row.fill(6);
    FieldStage s;
    s.facts = f;
    s.rng = &rng;
    TakeParkTables(s, m, p.game->screenField);
    CaptureFieldPositions(s, m);
    s.FieldScaleX = s.ParkWidth / kParkReferenceWidth;
    s.FieldScaleY = s.ParkHeight / kParkReferenceHeight;
    s.CatcherSpotLeft = s.fielder[2].left;
    s.CatcherSpotTop = s.fielder[2].top - 200;
    s.ball.left = s.shadow.left = s.fielder[1].left;
    s.ball.top = s.shadow.top = s.fielder[1].top;
    s.AnimatedLine = 1;
    return s;
  };
  auto inPark = [&](const SpritePlace& at, const FieldStage& s) {
    return at.left >= s.ParkLeft - 1 && at.left <= s.ParkLeft + s.ParkWidth && at.top >= s.ParkTop - 1 &&
           at.top <= s.ParkTop + s.ParkHeight;
  };
  PlayScript shown;
  auto grab = [&](const FieldStage& s, std::size_t k, const std::string& name) {
    shown.frames = s.frames;
    Grab(window, shown, k, name);
  };

  // A home run to centre, then the batter's trot from first to second.
  PlayFacts hr;
  hr.PlayResult = "HR";
  hr.BallLocation = hr.BallFielder = 8;
  hr.HomeRunDistance = 430;
  FieldStage s = stageFor(hr);
  AnimateBallAndFielders(s);
  ASSERT_FALSE(s.frames.empty());
  EXPECT_LT(s.frames.back().ball.top, s.FenceTopTop[8]);  // over the fence
  grab(s, s.frames.size() / 2, "home_run_ball");
  s.frames.clear();
  s.AnimatedLine = 2;
  s.LineBatterLeft[2] = s.BaseScreenLeft[2];
  s.LineBatterTop[2] = s.BaseScreenTop[2];
  const StageSprite batterAtFirst = s.batter[2];
  GlideToLinePositions(s);
  EXPECT_EQ(static_cast<int>(s.frames.size()), GlideStepCount(s));
  EXPECT_NEAR(s.batter[2].left, s.BaseScreenLeft[2], 1);
  EXPECT_NE(s.batter[2].left, batterAtFirst.left);
  grab(s, s.frames.size() / 2, "home_run_trot");

  // A grand slam to centre as the home-run handler lays it out: the call on line 2,
  // the batter's bases on lines 3..5. Everyone trots home; a frame of the second
  // trot line (runners from third and second scoring, the one from first going to
  // third, the batter to second) and the last are grabbed.
  PlayFacts slam = hr;
  slam.HomeRunLine = 2;
  slam.LineCount = 5;
  for (int r = 1; r <= 3; ++r) slam.RunnerAtPlayStart[static_cast<std::size_t>(r)] = 10 + r;
  for (int line = 2; line <= 5; ++line) slam.LineAnimationCode[static_cast<std::size_t>(line)] = 199;
  for (int k = 1; k <= 3; ++k) {
    slam.LineBatterLeft[static_cast<std::size_t>(2 + k)] = BaseScreenLeft(k + 1);
    slam.LineBatterTop[static_cast<std::size_t>(2 + k)] = BaseScreenTop(k + 1);
  }
  // The bases are full: the runners' label boxes are shown.
  for (int r = 1; r <= 3; ++r)
    for (const char* part : {"RunnerLabelPicture", "RunnerLabelShape"}) m.Item(part, r, ItemKind::Shape).visible = true;
  FieldStage gs = stageFor(slam);
  const double plateLeft = gs.BaseScreenLeft[4], plateTop = gs.BaseScreenTop[4];
  for (int line = 1; line <= 5; ++line) TakeLinePoints(gs, line);
  LayHomeRunTrot(gs);
  AnimateBallAndFielders(gs);
  gs.frames.clear();
  for (int line = 2; line <= 5; ++line) {
    gs.AnimatedLine = line;
    GlideToLinePositions(gs);
  }
  const std::size_t trotSteps = static_cast<std::size_t>(GlideStepCount(gs));
  ASSERT_EQ(gs.frames.size(), 4 * trotSteps);
  grab(gs, trotSteps + trotSteps / 2, "grand_slam_trot");
  grab(gs, gs.frames.size() - 1, "grand_slam_home");
  const StageFrame& home = gs.frames.back();
  EXPECT_NEAR(home.batters[2].left, plateLeft, 1);
  EXPECT_NEAR(home.batters[2].top, plateTop, 1);
  const double shift[] = {0, 50, 200, 450};  // each runner's place beside the plate
  for (int r = 1; r <= 3; ++r) {
    EXPECT_TRUE(home.runners[static_cast<std::size_t>(r)].visible) << r;
    EXPECT_NEAR(home.runners[static_cast<std::size_t>(r)].left, plateLeft + shift[r], 11) << r;
    EXPECT_NEAR(home.runners[static_cast<std::size_t>(r)].top, plateTop + shift[r], 11) << r;
  }

  // A good bunt fielded by the pitcher.
  PlayFacts bunt;
  bunt.PlayResult = "GOODBUNT";
  bunt.BuntCalled = true;
  bunt.BallLocation = bunt.BallFielder = 1;
  FieldStage b = stageFor(bunt);
  AnimateBallAndFielders(b);
  ASSERT_FALSE(b.frames.empty());
  const StageFrame& stopped = b.frames.back();
  EXPECT_LT(stopped.ball.top, b.BaseScreenTop[4]);  // out in front of the plate
  EXPECT_GT(stopped.ball.top, b.ZoneTop[1]);        // short of the mound
  grab(b, b.frames.size() - 1, "bunt");

  // A deep fly caught at the foot of the centre-field fence.
  PlayFacts fly;
  fly.PlayResult = "FO";
  fly.HitDepth = "L+";
  fly.BallLocation = fly.BallFielder = 8;
  FieldStage f = stageFor(fly);
  AnimateBallAndFielders(f);
  ASSERT_FALSE(f.frames.empty());
  EXPECT_NEAR(f.frames.back().ball.top, f.FenceBottomTop[8] + 100 * f.FieldScaleY, 1);
  for (const StageFrame& fr : f.frames) EXPECT_TRUE(inPark(fr.fielders[8], f));
  grab(f, f.frames.size() - 1, "fly_to_the_fence_caught");
}

}  // namespace
}  // namespace bb::test
