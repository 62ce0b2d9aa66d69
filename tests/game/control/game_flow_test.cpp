#include "game/control/game_flow.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/conversions/forced_result.h"
#include "engine/driver/play_driver.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "engine/session/headless_game.h"
#include "engine/session/scoring/score_ticker.h"
#include "game/control/game_setup_confirm.h"
#include "game/control/play_call_controller.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "game/play_presentation.h"
#include "game/saved_game_names.h"
#include "game/control/link_display.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/computer_date.h"
#include "platform/media/media_port.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "store/settings/settings.h"
#include "platform/desktop/prompt.h"
#include "program/settings_state.h"
#include "store/league/game_results.h"
#include "records/game/game_result_record.h"
#include "records/schedule_record.h"
#include "support/fixture_league.h"
#include "support/one_game_schedule.h"
#include "support/recording_peer.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// A shown game: the engine writes its screen and saves the undo copy before each play.
class ShownView : public GameView {
 public:
  GameScreenModel model;
  bool Shown() const override { return true; }
  GameScreenModel* Screen() override { return &model; }
};

// Records what the window's players were told.
class RecordingMedia : public SilentMediaPort {
 public:
  std::vector<std::pair<int, std::string>> sources;
  void SetSource(int player, const std::string& file) override { sources.emplace_back(player, file); }
};

// The fixture teams with a one-game schedule (visitors at home on June 15).
struct FlowTest : ::testing::Test {
  FlowTest() : t(4242), p(t.p()), g(*p.game) {}
  void SetUp() override {
    FixComputerDate(CivilDate{2024, 6, 16});
    test::LoadFixtureTeams(p);
    test::LayOneGameSchedule(p);
    auto v = std::make_unique<ShownView>();
    view = v.get();
    p.SetView(std::move(v));
    // The once-an-edition tips have been read.
    const auto edition = static_cast<std::int16_t>(p.session.EditionYear);
    for (I16Field tip : {setting::OutcomeBoxTipEdition, setting::RightClickTipEdition, setting::StatBoxTipEdition}) {
      p.settings->record.Set(tip, edition);
    }
  }
  void TearDown() override { FixComputerDate(std::nullopt); }
  void NewGame(const char* kind = "L") {
    StartHeadlessGame(p, HeadlessGameSetup{6, 15, kind, "N", std::string(kind) == "L" ? 1 : 0});
    g.SideManagerKind[1] = g.SideManagerKind[2] = "H";
    p.session.GameUnderway = "Y";
  }
  // The undo copy the result picker writes before every play of a shown game.
  fs::path UndoCopy() { return p.LeagueFile(DatedSavedGameFileName(p, SavedGameFileName(p, SavedGameNameKind::PreviousPlay))); }

  test::TestProgram t;
  Program& p;
  GameState& g;
  ShownView* view = nullptr;
  GameControlState control;
  RecordingMedia media;
};

TEST(ZoomCodes, EachItemHasItsStopCode) {
  const std::pair<int, int> cases[] = {{1, 1},    {8, 8},    {9, 9},    {10, 301}, {11, 302},
                                               {12, 401}, {13, 402}, {14, 101}, {22, 109}, {23, 201},
                                               {31, 209}, {0, 0},    {32, 0}};
  for (const auto& [item, code] : cases) EXPECT_EQ(ZoomCodeForItem(item), code) << item;
}

TEST_F(FlowTest, EachZoomOptionTogglesItsOwnMarkAndIsSaved) {
  for (int item = 1; item <= 7; ++item) {
    SCOPED_TRACE(item);
    std::vector<bool> before;
    for (int k = 1; k <= 7; ++k) before.push_back(ZoomOptionOn(p, k));
    ToggleZoomOption(p, item);
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(ZoomOptionOn(p, k), k == item ? !before[k - 1] : before[k - 1]) << k;
  }
  // Saved with each click: a new reading of the settings keeps them.
  p.settings->record.Set(setting::ZoomPausePitchingChange, std::uint8_t{0});
  LoadSetupFile(p);
  EXPECT_TRUE(ZoomOptionOn(p, 7));
}

TEST_F(FlowTest, AZoomIsRefusedToTheJoiningComputer) {
  NewGame();
  p.session.InternetClientFlag = "Y";
  t.prompts().ExpectMessage("Zoom is not available as remote player!");
  EXPECT_EQ(RunZoom(p, control, 3).outcome, ZoomOutcome::Refused);
  EXPECT_EQ(g.ZoomMode, 0);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(FlowTest, AZoomWithRunnersOnBaseStopsAtTheFirstRunner) {
  NewGame();
  p.settings->record.Set(setting::ZoomPauseRunnersOn, std::uint8_t{1});
  t.prompts().ExpectMessage("Zoom Complete!");
  ZoomResult r = RunZoom(p, control, 8);
  EXPECT_EQ(r.outcome, ZoomOutcome::Stopped);
  EXPECT_FALSE(g.BasesOccupied.Empty());
  EXPECT_EQ(g.ZoomMode, 0);
  EXPECT_EQ(g.SideManagerKind[1], "H");
  EXPECT_EQ(g.SideManagerKind[2], "H");
  EXPECT_EQ(g.ZoomStopped, 1);
}

TEST_F(FlowTest, AZoomOnAPitchingChangeStopsWhenANewPitcherComesIn) {
  NewGame();
  p.settings->record.Set(setting::ZoomPausePitchingChange, std::uint8_t{1});
  const int before = g.PitchersUsedCount[1] + g.PitchersUsedCount[2];
  t.prompts().ExpectMessage("Zoom Complete!");
  ZoomResult r = RunZoom(p, control, 8);
  // The zoom either met a pitching change or ran to its own end.
  if (g.Inning <= 8) {
    EXPECT_GT(g.PitchersUsedCount[1] + g.PitchersUsedCount[2], before);
  }
  EXPECT_EQ(r.outcome, ZoomOutcome::Stopped);
}

// Zooms played with every result forced: the stop falls on a known play, so a stop
// one play early or late shows in the count of plays.
TEST_F(FlowTest, EachZoomCodeAndScoreOptionStopsOnItsOwnPlay) {
  struct Case {
    const char* note;
    int item;          // the zoom menu's item
    int within;        // "Pause When Score Within" 1..3 on (0: no option)
    const char* lead;  // results played before the zoom, one letter code per play
    const char* kept;  // the result of every play of the zoom
    int plays, inning, side, place, outs;  // place 0: any
    const char* bases;  // nullptr: a runner on second or third
  };
  const Case cases[] = {
      // Three out in each half: the visitors' 5th batter comes up at the 7th play.
      {"visitors' 5th batter", 18, 0, "", "K", 7, 2, 1, 5, 1, ""},
      {"home 5th batter", 27, 0, "", "K", 10, 2, 2, 5, 1, ""},
      // The third out of the half the visitors field is the sixth; of the home
      // side's, the third.
      {"third out before the visitors bat", 10, 0, "", "K", 6, 2, 1, 4, 0, ""},
      {"third out before the home side bats", 11, 0, "", "K", 3, 1, 2, 1, 0, ""},
      // The first walk puts a runner on first only; the next play brings him to
      // second, by a walk or a steal the computer calls (place and bases: any).
      {"visitors' scoring chance", 12, 0, "", "W", 2, 1, 1, 0, 0, nullptr},
      {"home scoring chance", 13, 0, "KKK", "W", 2, 1, 2, 0, 0, nullptr},
      // The visitors' chance does not stop a zoom to the home side's: it runs on to
      // the zoom's own end at the 9th.
      {"home chance, visitors on second", 13, 0, "WW", "K", 48, 9, 1, 9, 0, ""},
      // The visitors lead by k + 2; the home side's first homer leaves k + 1.
      {"score within 1", 8, 1, "HHHKKK", "HR", 2, 1, 2, 3, 0, ""},
      {"score within 2", 8, 2, "HHHHKKK", "HR", 2, 1, 2, 3, 0, ""},
      {"score within 3", 8, 3, "HHHHHKKK", "HR", 2, 1, 2, 3, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    NewGame();
    SettingsRecord& r = p.settings->record;
    r.Set(setting::ZoomPauseRunnersOn, std::uint8_t{0});
    r.Set(setting::ZoomPauseScoringPosition, std::uint8_t{0});
    r.Set(setting::ZoomPausePitchingChange, std::uint8_t{0});
    for (std::size_t k = 0; k < 3; ++k) Set(r, setting::ZoomPauseScoreWithin, k, 0);
    if (c.within > 0) ToggleZoomOption(p, 2 + c.within);
    for (const char* code = c.lead; *code != '\0'; ++code) {
      SetForcedResult(p, *code == 'H' ? "HR" : std::string(1, *code));
      PlayNextPlay(p);
    }
    SetForcedResult(p, c.kept, 0, 0, "", true);
    t.prompts().ExpectMessage("Zoom Complete!");
    const ZoomResult zoom = RunZoom(p, control, c.item);
    ClearForcedResult(p);
    EXPECT_EQ(zoom.outcome, ZoomOutcome::Stopped);
    EXPECT_EQ(zoom.plays, c.plays);
    EXPECT_EQ(g.Inning, c.inning);
    EXPECT_EQ(g.BattingSide, c.side);
    if (c.place > 0) { EXPECT_EQ(g.CurrentBattingPlace[c.side], c.place); }
    EXPECT_EQ(g.Outs, c.outs);
    if (c.bases != nullptr) {
      EXPECT_EQ(g.BasesOccupied, Bases::FromText(c.bases));
    } else {
      EXPECT_TRUE(g.BasesOccupied.Has(2) || g.BasesOccupied.Has(3)) << g.BasesOccupied;
    }
    if (c.within > 0) { EXPECT_EQ(std::abs(g.RunsBySide[1] - g.RunsBySide[2]), c.within); }
    EXPECT_EQ(g.ZoomMode, 0);
    EXPECT_EQ(g.SideManagerKind[1], "H");
    EXPECT_EQ(g.SideManagerKind[2], "H");
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
}

TEST_F(FlowTest, DeleteLastPlayRefusesWithoutAnUndoCopyInAPlayoffGameAndWhenLocked) {
  NewGame();
  t.prompts().ExpectMessage("Unable to delete last play!");
  EXPECT_EQ(DeleteLastPlay(p, control, false), UndoOutcome::Unable);
  // A copy long enough, but in a playoff game.
  fs::create_directories(UndoCopy().parent_path());
  std::ofstream(UndoCopy(), std::ios::binary) << std::string(20000, 'x');
  g.PlayoffGameFlag = "Y";
  t.prompts().ExpectMessage("Unable to delete last play!");
  EXPECT_EQ(DeleteLastPlay(p, control, false), UndoOutcome::Unable);
  g.PlayoffGameFlag = "N";
  EXPECT_EQ(DeleteLastPlay(p, control, true), UndoOutcome::Beeped);
  EXPECT_EQ(t.prompts().Beeps(), 1);
  t.prompts().ExpectMessage("Delete last play?", PromptAnswer::No);
  EXPECT_EQ(DeleteLastPlay(p, control, false), UndoOutcome::Declined);
  EXPECT_TRUE(fs::exists(UndoCopy()));
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(FlowTest, LeavingAGame) {
  NewGame();
  // A watched computer game cannot be closed from its window.
  g.SideManagerKind[1] = g.SideManagerKind[2] = "C";
  EXPECT_EQ(LeaveGame(p, control, media), LeaveOutcome::Beeped);
  g.SideManagerKind[1] = g.SideManagerKind[2] = "H";
  // The main window shows the host's link of an internet game.
  p.session.InternetHostFlag = "Y";
  LinkDisplay link;
  link.label = " * Internet Host * ";
  link.labelShown = link.connectedMenu = true;
  t.prompts().ExpectMessage("This game may be resumed", PromptAnswer::No);
  EXPECT_EQ(LeaveGame(p, control, media, &link), LeaveOutcome::Stayed);
  EXPECT_EQ(p.session.GameInProgress, "Y");
  EXPECT_EQ(p.session.GameUnderway, "N");
  EXPECT_TRUE(link.labelShown);
  // Yes: the game ends on the window; the schedule entry is open again, the ticker
  // comes back from its copy, the players fall silent.
  p.calendar->ScheduleTable[1].ScheduledGameStatus = 'N';
  p.rules->LeagueRules.TenMinuteTicker = 1;
  std::ofstream(p.LeagueFile(kTickerPreviousDayFileName), std::ios::binary) << std::string(200, 'a');
  std::ofstream(p.LeagueFile(kTickerFileName), std::ios::binary) << "now";
  std::vector<std::string> sent;
  p.SetPeerPort(std::make_unique<test::RecordingPeer>([&](const std::string& m) { sent.push_back(m); }));
  t.prompts().ExpectMessage("Are you sure?", PromptAnswer::Yes);
  EXPECT_EQ(LeaveGame(p, control, media, &link), LeaveOutcome::Left);
  p.SetPeerPort(nullptr);
  EXPECT_EQ(p.session.GameInProgress, "N");
  EXPECT_EQ(control.GameAbandoned, "Y");
  // The opponent is told, the link's label goes, the roles end.
  EXPECT_EQ(sent, std::vector<std::string>{"CHAT Your opponent has exited the program!"});
  EXPECT_FALSE(link.labelShown);
  EXPECT_TRUE(link.label.empty());
  EXPECT_EQ(p.session.InternetHostFlag, "N");
  EXPECT_EQ(p.calendar->ScheduleTable[1].ScheduledGameStatus, 'U');
  EXPECT_EQ(fs::file_size(p.LeagueFile(kTickerFileName)), 200u);
  EXPECT_FALSE(media.sources.empty());
  EXPECT_TRUE(t.prompts().Failures().empty());
  // An exhibition between two league folders cannot be resumed and says nothing of it.
  NewGame("E");
  control.CrossLeagueExhibition = 1;
  t.prompts().ExpectMessage("Are you sure?", PromptAnswer::No);
  LeaveGame(p, control, media);
  EXPECT_EQ(t.prompts().Shown().back().find("resumed"), std::string::npos);
}

TEST_F(FlowTest, TheSpectatorClockStepsOnlyAnUnpausedWatchedGameAndNeverDuringAPlay) {
  NewGame();
  p.settings->record.Set(setting::ComputerGameSpeed, std::uint8_t{1});
  std::string caption = "Pause";
  // A person manages a side: nothing.
  EXPECT_EQ(SpectatorTick(p, caption, true, false, false), SpectatorStep::Idle);
  g.SideManagerKind[1] = g.SideManagerKind[2] = "C";
  EXPECT_EQ(SpectatorTick(p, caption, true, false, true), SpectatorStep::Idle);   // a play is running
  EXPECT_EQ(SpectatorTick(p, caption, false, false, false), SpectatorStep::Idle);  // window hidden
  EXPECT_EQ(SpectatorTick(p, caption, true, true, false), SpectatorStep::Idle);   // base coach up
  EXPECT_EQ(SpectatorTick(p, caption, true, false, false), SpectatorStep::PlayRuns);
  // Paused: both sides go to the person, and the clock waits.
  caption = SpectatorPauseClicked(p, caption);
  EXPECT_EQ(caption, "Continue");
  EXPECT_EQ(g.SpectatorPaused, "Y");
  EXPECT_EQ(g.SideManagerKind[1], "H");
  EXPECT_EQ(SpectatorTick(p, caption, true, false, false), SpectatorStep::Idle);
  caption = SpectatorPauseClicked(p, caption);
  EXPECT_EQ(caption, "Pause");
  EXPECT_EQ(g.SideManagerKind[2], "C");
  // Instant speed is not watched.
  p.settings->record.Set(setting::ComputerGameSpeed, std::uint8_t{0});
  EXPECT_EQ(SpectatorTick(p, caption, true, false, false), SpectatorStep::Idle);
}

TEST_F(FlowTest, PlateMusicStopsAfterItsSeconds) {
  NewGame();
  p.settings->record.Set(setting::PlateMusicSeconds, std::int16_t{3});
  EXPECT_FALSE(PlateMusicTick(p, media, true, false));
  EXPECT_FALSE(PlateMusicTick(p, media, false, false));  // hidden: not counted
  EXPECT_FALSE(PlateMusicTick(p, media, true, false));
  EXPECT_TRUE(PlateMusicTick(p, media, true, false));
  ASSERT_FALSE(media.sources.empty());
  EXPECT_EQ(media.sources.back(), std::make_pair(kPlateMusicPlayer, std::string()));
  EXPECT_EQ(p.game->sound.PlateMusicTicks, 0);
  p.settings->record.Set(setting::PlateMusicSeconds, std::int16_t{0});
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(PlateMusicTick(p, media, true, false));
}

TEST_F(FlowTest, PlayBallAfterTheFirstPitchOnlyHidesTheFrame) {
  NewGame();
  view->model.Item("PregameFrame", 0, ItemKind::Shape).visible = true;
  g.Outs = 1;
  PlayBallResult r = PlayBall(p, view->model, media);
  EXPECT_FALSE(r.atStart);
  EXPECT_FALSE(view->model.Find("PregameFrame")->visible);
  g.Outs = 0;
  r = PlayBall(p, view->model, media);
  EXPECT_TRUE(r.atStart);
  EXPECT_NE(g.SavedGameName.find(" at "), std::string::npos);
}

// A whole game through the window's controllers: set-up, a person's calls, a zoom
// to an inning's end, an undo, a zoom to the end, and the game posted once.
TEST_F(FlowTest, AGameDrivenThroughTheControllers) {
  NewGame();
  p.session.GameUnderway = "N";
  p.session.GameSetupConfirmed = "N";
  GameSetupChoices choices;  // two persons
  GameSetupResult setup = ConfirmGameSetup(p, choices, {});
  ASSERT_EQ(setup.outcome, SetupOutcome::Hidden);
  EXPECT_EQ(p.session.GameSetupConfirmed, "Y");
  EXPECT_FALSE(setup.rosterMovesRun);
  PlayCallController box(p, view->model, control);
  // Ten calls of a person's: the pitch, then the swing, each play run.
  int plays = 0;
  RefreshPlayBox(p);
  for (int call = 0; call < 20 && plays < 10; ++call) {
    BoxResult r = box.CallButton(1);
    ASSERT_EQ(r.action, BoxAction::Called) << call;
    if (r.outcome != PlayCallOutcome::RunPitch) continue;
    PlayNextPlay(p);
    box.AfterPlay();
    RefreshPlayBox(p);
    ++plays;
  }
  EXPECT_EQ(plays, 10);
  EXPECT_EQ(p.session.GameUnderway, "Y");
  // A zoom to the end of the third inning stops as the fourth begins.
  ASSERT_LE(g.Inning, 3);
  t.prompts().ExpectMessage("Zoom Complete!");
  ZoomResult zoom = RunZoom(p, control, 3);
  EXPECT_EQ(zoom.outcome, ZoomOutcome::Stopped);
  EXPECT_EQ(g.Inning, 4);
  EXPECT_NE(zoom.bookmark.find("4th"), std::string::npos) << zoom.bookmark;
  EXPECT_EQ(g.SideManagerKind[1], "H");
  // Plays until one marks the score sheet, then that play is taken back.
  int logBefore = 0;
  ScoresheetTable sheetBefore;
  bool sheetMarked = false;
  RefreshPlayBox(p);
  for (int call = 0; call < 40 && !sheetMarked; ++call) {
    BoxResult r = box.CallButton(1);
    if (r.outcome != PlayCallOutcome::RunPitch) continue;
    logBefore = g.PlayLogCount;
    sheetBefore = g.ScoresheetNotation;
    PlayNextPlay(p);
    box.AfterPlay();
    RefreshPlayBox(p);
    sheetMarked = !(g.ScoresheetNotation == sheetBefore);
  }
  const ScoresheetTable sheetAfter = g.ScoresheetNotation;
  ASSERT_TRUE(sheetMarked);
  ASSERT_TRUE(fs::exists(UndoCopy()));
  const std::string summary = g.ScoringSummaryText;
  t.prompts().ExpectMessage("Delete last play?", PromptAnswer::Yes);
  EXPECT_EQ(DeleteLastPlay(p, control, false), UndoOutcome::Deleted);
  EXPECT_EQ(p.session.LastPlayDeleted, "Y");
  EXPECT_FALSE(fs::exists(UndoCopy()));
  EXPECT_EQ(TrimRight(CurrentPlayLogEntry(g).LogText), summary + " *DELETED*");
  EXPECT_LE(g.PlayLogCount, logBefore + 1);
  EXPECT_EQ(g.SideManagerKind[1], "H");
  // The score sheet is back where the copy was taken (cells without trailing
  // blanks): the play's marks are gone; a cell the play marked keeps only what its
  // plate appearance had opened with before the draws.
  int cellsWrong = 0;
  for (int cycle = 1; cycle <= 14; ++cycle) {
    for (int side = 1; side <= 2; ++side) {
      for (int k = 1; k <= 100; ++k) {
        const std::string& now = g.ScoresheetNotation.At(cycle, side, k);
        const std::string before = TrimRight(sheetBefore.At(cycle, side, k));
        const std::string played = TrimRight(sheetAfter.At(cycle, side, k));
        const bool ok = played == before ? now == before : now != played && now.rfind(before, 0) == 0;
        if (!ok) ++cellsWrong;
      }
    }
  }
  EXPECT_EQ(cellsWrong, 0);
  // Once only: the copy is gone.
  t.prompts().ExpectMessage("Unable to delete last play!");
  EXPECT_EQ(DeleteLastPlay(p, control, false), UndoOutcome::Unable);
  // To the end: the computer finishes it, and the game is posted once.
  ZoomResult end = RunZoom(p, control, 9);
  EXPECT_EQ(end.outcome, ZoomOutcome::GameOver);
  EXPECT_EQ(p.session.GameOver, "Y");
  EXPECT_EQ(g.SideManagerKind[1], "C");
  EXPECT_EQ(g.GamePosted, "Y");
  EXPECT_EQ(RecordCount(p.LeagueFile(kScoresFileName), kGameResultRecordLength, 0.99), 1);
}

}  // namespace
}  // namespace bb
