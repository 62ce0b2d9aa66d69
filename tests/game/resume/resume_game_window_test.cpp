#include "game/resume/resume_game_window.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/game_start.h"
#include "app/main_menu.h"
#include "app/menu_targets_qt.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/box_score.h"
#include "game/game_preferences.h"
#include "game/game_window.h"
#include "game/start/game_preferences_dialog.h"
#include "game/start/start_gate.h"
#include "platform/desktop/computer_date.h"
#include "platform/media/media_port.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/settings/settings.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

void Write(const std::filesystem::path& f, std::size_t bytes) { WriteWholeFile(f, Bytes(bytes, 1)); }

// Answers every message with OK or Yes (the game's notices), keeping their texts.
class AnsweringPrompter : public ScriptedPrompter {
 public:
  PromptAnswer Message(const std::string& text, const std::string& title, PromptButtons buttons, PromptIcon) override {
    shown.push_back(title + ": " + text);
    return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Yes;
  }
  std::vector<std::string> shown;
};

TEST(ResumeGameWindow, ListsPicksAndDeletesSavedGames) {
  test::TestProgram t;
  Program& p = t.p();
  const auto league = t.league();
  Write(league / "06-05-2024 Jul-4 Riverton at Lakeport  Current Play.hal", 30000);
  Write(league / "06-05-2024 Jul-5 Riverton at Lakeport  Current Play.hal", 500);
  Write(league / "Previous Play.hal", 2000);
  Write(league / "OLD.HA2", 10);
  p.session.GameInProgress = "Y";
  ResumeGameWindow w(p);
  w.show();
  QApplication::processEvents();
  // The unnamed undo copy is removed, never made; the list holds the named games.
  EXPECT_FALSE(std::filesystem::exists(league / "Previous Play.hal"));
  ASSERT_EQ(w.List()->count(), 2);
  EXPECT_EQ(w.windowTitle(), "Resume Game");
  if (const char* dir = std::getenv("BB_RENDER_DIR")) w.grab().save(QString::fromUtf8(dir) + "/resume_game_window.png");

  // A file too short for a saved game is unavailable and the window stays.
  t.prompts().ExpectMessage("Game unavailable!");
  w.PickRow(1);
  EXPECT_EQ(p.session.GameInProgress, "N");
  EXPECT_TRUE(w.isVisible());
  p.session.GameInProgress = "Y";
  w.PickRow(0);
  EXPECT_EQ(p.session.BoxFileName, "06-05-2024 Jul-4 Riverton at Lakeport  Current Play.hal");
  EXPECT_FALSE(w.isVisible());

  w.show();
  QApplication::processEvents();
  w.List()->item(1)->setSelected(true);
  t.prompts().ExpectMessage("Delete Selected Saved Games?", PromptAnswer::No);
  w.DeleteSelectedCommand();
  EXPECT_EQ(w.List()->count(), 2);
  t.prompts().ExpectMessage("Delete Selected Saved Games?", PromptAnswer::Yes);
  w.DeleteSelectedCommand();
  EXPECT_EQ(w.List()->count(), 1);
  t.prompts().ExpectMessage("Clear All Saved Games?", PromptAnswer::Yes);
  w.ClearCommand();
  EXPECT_EQ(w.List()->count(), 0);
  EXPECT_FALSE(std::filesystem::exists(league / "OLD.HA2"));
  EXPECT_EQ(p.session.GameInProgress, "N");
  EXPECT_EQ(p.session.BoxFileName, "");
}

TEST(ResumeGameWindow, ExitResumesNothing) {
  test::TestProgram t;
  Program& p = t.p();
  p.session.GameInProgress = "Y";
  ResumeGameWindow w(p);
  w.show();
  QApplication::processEvents();
  w.ExitCommand();
  EXPECT_EQ(p.session.GameInProgress, "N");
  EXPECT_EQ(p.session.BoxFileName, "");
  EXPECT_FALSE(w.isVisible());
}

// The whole resume from the main menu: the saved game is picked, its preferences
// confirmed, and the game screen opens on the restored game with the call ready.
TEST(ResumeGameWindow, APickedGameOpensThePreferencesThenTheGameScreen) {
  FixComputerDate(CivilDate{2024, 6, 5});
  test::TestProgram t(4321);
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  for (int slot = 1; slot <= 2; ++slot) {
    p.working->TeamSlot = slot;
    p.working->CurrentTeam = slot;
    SaveTeam(p);
  }
  StartHeadlessGame(p, HeadlessGameSetup{7, 4, "E", "D"});
  p.game->SideManagerKind[1] = p.game->SideManagerKind[2] = "H";
  ASSERT_FALSE(PlayHeadlessGame(p, 40).finished);
  const int inning = p.game->Inning;
  const auto runs = p.game->RunsBySide;
  WriteBoxScore(p, "06-05-2024 Jul-4 Riverton at Lakeport  Current Play.hal");
  p.session.GameInProgress = "N";

  // The settings the resume reads again: this league, and the tips of this edition seen.
  t.SaveSettingsForThisLeague();
  for (auto tip : {setting::StatBoxTipEdition, setting::OutcomeBoxTipEdition, setting::RightClickTipEdition})
    p.settings->record.Set(tip, static_cast<std::int16_t>(p.session.EditionYear));
  SaveSetupFile(p);
  const auto league = t.league();

  QWidget main;
  MenuTargets targets = DefaultMenuTargets();
  std::vector<std::string> modals;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* w = qobject_cast<ResumeGameWindow*>(modal)) {
      modals.push_back("resume");
      w->PickRow(0);
    } else if (auto* d = qobject_cast<GamePreferencesDialog*>(modal)) {
      modals.push_back("preferences");
      d->Confirm();
    }
  });
  answer.start(10);
  PrepareResumeGame(p);
  targets.Open(MenuTarget::ResumeGame, p, &main, MenuCommand::ResumeGame);
  AfterMenuTarget(p, MenuCommand::ResumeGame);
  answer.stop();
  EXPECT_EQ(modals, (std::vector<std::string>{"resume", "preferences"}));

  auto windows = main.findChildren<GameWindow*>();
  ASSERT_EQ(windows.size(), 1);
  EXPECT_TRUE(windows[0]->isVisible());
  EXPECT_EQ(p.game->Inning, inning);
  EXPECT_EQ(p.game->RunsBySide, runs);
  EXPECT_EQ(p.session.GameSetupConfirmed, "Y");
  EXPECT_EQ(p.session.ResumedGameFlag, 1);
  EXPECT_EQ(p.folders.ActiveLeagueFolder, league);
  // Its activation finds a confirmed game under way and offers the next call.
  windows[0]->SetMedia(std::make_unique<SilentMediaPort>());
  EXPECT_EQ(windows[0]->Activate().step, GateStep::PlayCallReady);
  EXPECT_TRUE(t.prompts().Failures().empty());
  delete windows[0];
  FixComputerDate(std::nullopt);
}

// A saved game resumed from the main menu, its window maximised and the game played
// to its end on the screen: the resumed screen offers the next call, its fielders'
// labels carry their ranges as before the save, and the end of the game closes the
// window and posts the game. (The window reopened maximised once ended the game with
// a corrupted heap.)
TEST(ResumeGameWindow, AResumedGameGoesOnInAMaximisedWindowToItsEnd) {
  FixComputerDate(CivilDate{2024, 6, 5});
  test::TestProgram t(4321);
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  for (int slot = 1; slot <= 2; ++slot) {
    p.working->TeamSlot = slot;
    p.working->CurrentTeam = slot;
    SaveTeam(p);
  }
  StartHeadlessGame(p, HeadlessGameSetup{7, 4, "L", "D"});
  p.game->SideManagerKind[1] = "H";
  p.game->SideManagerKind[2] = "C";
  ASSERT_FALSE(PlayHeadlessGame(p, 40).finished);
  const int fielding = p.game->FieldingSide;
  std::vector<int> ranges;
  for (int pos = 2; pos <= 9; ++pos) {
    const int player = p.game->PlayerAtPosition[fielding][pos];
    ranges.push_back(p.working->PositionRange[fielding][static_cast<std::size_t>(player)][pos]);
  }
  WriteBoxScore(p, "06-05-2024 Jul-4 Riverton at Lakeport  Current Play.hal");
  p.session.GameInProgress = "N";
  // As in a program started afresh, no game's ratings are in memory before the resume.
  for (auto& side : p.working->PositionRange)
    for (auto& player : side) player.fill(0);
  t.SaveSettingsForThisLeague();
  for (auto tip : {setting::StatBoxTipEdition, setting::OutcomeBoxTipEdition, setting::RightClickTipEdition})
    p.settings->record.Set(tip, static_cast<std::int16_t>(p.session.EditionYear));
  p.settings->record.Set(setting::PlayByPlaySpeed, 0);
  // The fielders' labels: name and range.
  p.settings->record.Set(setting::FielderLabelPosition, std::uint8_t{0});
  for (I16Field label : {setting::FielderLabelFieldingPct, setting::FielderLabelArm, setting::FielderLabelUniformNumber})
    p.settings->record.Set(label, std::int16_t{0});
  p.settings->record.Set(setting::FielderLabelLastName, std::int16_t{1});
  p.settings->record.Set(setting::FielderLabelRange, std::int16_t{1});
  SaveSetupFile(p);

  QWidget main;
  MenuTargets targets = DefaultMenuTargets();
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* w = qobject_cast<ResumeGameWindow*>(modal)) w->PickRow(0);
    else if (auto* d = qobject_cast<GamePreferencesDialog*>(modal)) d->Confirm();
  });
  answer.start(10);
  PrepareResumeGame(p);
  targets.Open(MenuTarget::ResumeGame, p, &main, MenuCommand::ResumeGame);
  AfterMenuTarget(p, MenuCommand::ResumeGame);
  answer.stop();
  ASSERT_TRUE(t.prompts().Failures().empty());
  auto windows = main.findChildren<GameWindow*>();
  ASSERT_EQ(windows.size(), 1);
  GameWindow& window = *windows[0];
  auto answering = std::make_unique<AnsweringPrompter>();
  t.SetPrompter(std::move(answering));
  window.SetMedia(std::make_unique<SilentMediaPort>());
  window.scriptWait = [](int) {};
  int overShown = 0, doneShown = 0;
  window.showGameOver = [&overShown] { ++overShown; };
  window.showGameDone = [&doneShown] { ++doneShown; };
  window.showMaximized();
  QApplication::processEvents();
  window.Activate();
  // The call is the person's or the computer's, and the fielders' ranges are back.
  EXPECT_TRUE(!window.Model().playCall.PlayList.empty() || window.PlayPending() ||
              p.game->SideManagerKind[p.game->driver.PlayCallSide == "OFFENSE" ? p.game->BattingSide : p.game->FieldingSide] == "C");
  ASSERT_EQ(p.game->FieldingSide, fielding);
  {
    for (int pos = 2; pos <= 9; ++pos) {
      const int player = p.game->PlayerAtPosition[fielding][pos];
      EXPECT_EQ(p.working->PositionRange[fielding][static_cast<std::size_t>(player)][pos], ranges[static_cast<std::size_t>(pos - 2)]);
      const std::string label = window.Model().Item("Dlab2", pos).caption;
      const std::string range = " " + std::to_string(ranges[static_cast<std::size_t>(pos - 2)]);
      EXPECT_EQ(label.substr(label.size() >= range.size() ? label.size() - range.size() : 0), range) << label;
    }
  }
  int calls = 0;
  while (p.session.GameOver != "Y" && calls < 3000) {
    if (!window.PlayPending()) {
      ASSERT_FALSE(window.Model().playCall.PlayList.empty()) << "call " << calls;
      window.CallNumber(1);
      ++calls;
    }
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    window.FinishScript();
  }
  ASSERT_EQ(p.session.GameOver, "Y");
  EXPECT_EQ(overShown, 1);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(p.game->GamePosted, "Y");
  delete &window;
  FixComputerDate(std::nullopt);
}

}  // namespace
}  // namespace bb
