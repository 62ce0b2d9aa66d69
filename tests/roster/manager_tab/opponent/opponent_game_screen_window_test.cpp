// A scheduled league game started from the main window's menus, the visitors
// coached by hand: once the first play is past, the game screen's "Visitor" menu
// opens the visitors' roster window over the game screen, and there the opposing
// lineup's panel and "View &Opponent" work with the game screen's own state.
//   DISPLAY=:92 QT_QPA_PLATFORM=xcb BB_SCREENSHOT_DIR=/tmp/h116_shots build-test/tests/roster_gui_tests
//     --gtest_filter='OpponentOverTheGameScreen*'
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "engine/session/game_state.h"
#include "game/game_preferences.h"
#include "game/game_window.h"
#include "game/menus/game_menu_commands.h"
#include "game/start/game_preferences_dialog.h"
#include "platform/media/media_port.h"
#include "platform/desktop/prompt.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "roster/manager_tab/opponent/opponent_panel_qt.h"
#include "roster/roster_window.h"
#include "season/scheduled/scheduled_fixture.h"
#include "season/scheduled/scheduled_games_window.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/lineup_entry_person.h"
#include "support/test_program.h"

namespace bb {
namespace {

void Grab(QWidget* w, const std::string& name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR"))
    w->grab().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name));
}

// Answers every question with its first choice (OK or Yes) and keeps what it was shown.
class AnsweringPrompter : public ScriptedPrompter {
 public:
  PromptAnswer Message(const std::string& text, const std::string& title, PromptButtons buttons, PromptIcon) override {
    shown.push_back(title + ": " + text);
    return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Yes;
  }
  std::vector<std::string> shown;
};

void PressKey(QWidget& w, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(&w, &press);
  QApplication::sendEvent(&w, &release);
}

GameWindow* ShownGameWindow() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* game = qobject_cast<GameWindow*>(top); game != nullptr && game->isVisible()) return game;
  return nullptr;
}

// The person at the modal windows: the scheduled games (the visitors of the first
// game coached, the game played) and the game preferences (as they stand). Any
// other modal window is named on the log and closed, so the test fails on it
// instead of waiting.
struct Person {
  QPointer<QWidget> last;
  std::vector<std::string> others;
  const Program* program = nullptr;
  // The roster screen the game opens for the lineup before the first pitch; when not
  // set, "Computer Lineup" and "&Ok".
  std::function<void(RosterWindow&)> atLineupEntry;
  void Act() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || modal == last) return;
    last = modal;
    if (program != nullptr && test::IsLineupEntry(*program, modal)) {
      if (atLineupEntry) atLineupEntry(*qobject_cast<RosterWindow*>(modal));
      else test::SetLineupAtEntry(*program, modal);
    } else if (auto* games = qobject_cast<ScheduledGamesWindow*>(modal)) {
      QFrame* tile = games->Tile(0);
      if (tile == nullptr) return;
      for (QPushButton* b : tile->findChildren<QPushButton*>())
        if (b->text() == "C") {
          b->click();
          break;
        }
      games->TilePlay(0);
    } else if (auto* preferences = qobject_cast<GamePreferencesDialog*>(modal)) {
      preferences->Confirm();
    } else if (qobject_cast<RosterWindow*>(modal) == nullptr) {
      others.push_back(std::string(modal->metaObject()->className()) + " " + modal->objectName().toStdString());
      std::cerr << "modal window on top: " << others.back() << "\n";
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      else modal->close();
    }
  }
};

class OpponentOverTheGameScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildStatLabels(p);
    test::WriteFixtureLeague(p, 2);
    LeagueRulesRecord& r = p.rules->LeagueRules;
    r.SaveComputerGameFilms = 0;
    r.SeasonLength = 3;
    SaveLeagueRules(p);
    test::SetSked(p, {{1, 2, 5, 1}, {2, 1, 5, 2}, {1, 2, 5, 3}});
    LoadGameScores(p);
    t.SaveSettingsForThisLeague();
    // The plays are shown without their waits.
    p.settings->record.Set(setting::PlayByPlaySpeed, 0);
    SaveSetupFile(p);
    auto prompter = std::make_unique<AnsweringPrompter>();
    prompts = prompter.get();
    t.SetPrompter(std::move(prompter));
  }
  test::TestProgram t{1985};
  Program& p = t.p();
  AnsweringPrompter* prompts = nullptr;
};

TEST_F(OpponentOverTheGameScreen, TheVisitorsRosterShowsTheHomeLineupAndSwitchesToIt) {
  MainWindow main(p);
  main.show();
  main.Activate();
  QApplication::processEvents();
  Person person;
  person.program = &p;
  QTimer acting;
  QObject::connect(&acting, &QTimer::timeout, [&person] { person.Act(); });
  acting.start(20);

  ASSERT_TRUE(main.Action(MenuCommand::ScheduledGame)->isEnabled());
  main.Action(MenuCommand::ScheduledGame)->trigger();
  GameWindow* game = ShownGameWindow();
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(p.session.GameInProgress, "Y");
  ASSERT_EQ(p.session.GameKind, "L");
  game->SetMedia(std::make_unique<SilentMediaPort>());
  for (int i = 0; i < 20 && game->Model().playCall.PlayList.empty(); ++i) {
    game->Activate();
    QApplication::processEvents();
  }
  ASSERT_FALSE(game->Model().playCall.PlayList.empty());
  // The roster menu beeps at the first pitch: the visitors bat until the first play
  // is in and shown (the menus wait for the play's end).
  for (int k = 0; k < 200 && (GameAtFirstPitch(p) || game->PlayPending()); ++k) {
    if (!game->PlayPending()) PressKey(*game, Qt::Key_1, "1");
    else game->FinishScript();
    QApplication::processEvents();
  }
  ASSERT_FALSE(GameAtFirstPitch(p));
  ASSERT_FALSE(game->PlayPending());
  ASSERT_EQ(p.session.GameInProgress, "Y");
  ASSERT_EQ(game->Control().GameAbandoned, "N");

  const int visitors = p.working->SlotTeamNumber[1], home = p.working->SlotTeamNumber[2];
  ASSERT_EQ(visitors, 1);
  ASSERT_EQ(home, 2);
  const std::string homeCity(TrimmedView(p.directory->TeamTable[2].TeamCity));
  const std::string homeNickname(TrimmedView(p.directory->TeamTable[2].TeamNickname));
  const std::string visitorsNickname(TrimmedView(p.directory->TeamTable[1].TeamNickname));

  bool ran = false;
  QTimer::singleShot(0, [&] {
    QTimer::singleShot(0, [&] {
      RosterWindow* roster = nullptr;
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<RosterWindow*>(top); w && w->isVisible()) roster = w;
      ASSERT_NE(roster, nullptr);
      ran = true;
      EXPECT_EQ(roster->parentWidget(), game);
      EXPECT_EQ(p.working->TeamSlot, 1);
      EXPECT_EQ(p.working->CurrentTeam, visitors);
      auto* panel = roster->findChild<OpponentPanel*>();
      auto* view = roster->findChild<QPushButton*>("OPPONENTCommand");
      ASSERT_TRUE(panel != nullptr && view != nullptr);
      EXPECT_TRUE(view->isEnabled());

      // The pointer over the opposing pitcher's label: the home side's nine places.
      QLabel* opp = roster->OppPitcherLabel();
      QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), opp->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(opp, &move);
      EXPECT_TRUE(panel->Frame()->isVisible());
      auto* list = roster->findChild<QListWidget*>("OpponentLineupList");
      auto* caption = roster->findChild<QLabel*>("OpponentLineupLabel");
      ASSERT_TRUE(list != nullptr && caption != nullptr);
      EXPECT_EQ(caption->text().toStdString(), homeCity + " Lineup");
      ASSERT_EQ(list->count(), 9);
      const GameState& g = *p.game;
      for (int place = 1; place <= 9; ++place) {
        SCOPED_TRACE(place);
        const std::string row = list->item(place - 1)->text().toStdString();
        EXPECT_EQ(row.substr(0, 3), (place < 10 ? " " : "") + std::to_string(place) + " ");
        const int player = g.BattingOrder[2][static_cast<std::size_t>(place)];
        ASSERT_GE(player, 1);
        const PlayerRecord& x = p.working->PlayerTable[2][static_cast<std::size_t>(player)];
        EXPECT_NE(row.find(std::string(TrimmedView(x.ShortName))), std::string::npos) << row;
      }
      Grab(roster, "opponent_panel_over_game_screen.png");

      // "View &Opponent", the game going on: the window takes the home team, and back.
      view->click();
      EXPECT_EQ(p.working->TeamSlot, 2);
      EXPECT_EQ(p.working->CurrentTeam, home);
      EXPECT_NE(roster->TeamLabel()->text().indexOf(QString::fromStdString(homeNickname)), -1)
          << roster->TeamLabel()->text().toStdString();
      Grab(roster, "opponent_switched_over_game_screen.png");
      view->click();
      EXPECT_EQ(p.working->TeamSlot, 1);
      EXPECT_EQ(p.working->CurrentTeam, visitors);

      // The game screen's abandoned game: the side's slot changes, the team shown does not.
      game->Control().GameAbandoned = "Y";
      view->click();
      EXPECT_EQ(p.working->TeamSlot, 2);
      EXPECT_EQ(p.working->CurrentTeam, visitors);
      EXPECT_NE(roster->TeamLabel()->text().indexOf(QString::fromStdString(visitorsNickname)), -1)
          << roster->TeamLabel()->text().toStdString();
      game->Control().GameAbandoned = "N";
      view->click();
      EXPECT_EQ(p.working->TeamSlot, 1);
      EXPECT_EQ(p.working->CurrentTeam, visitors);
      roster->hide();
    });
  });
  QAction* visitorMenu = nullptr;
  for (QAction* a : game->menuBar()->actions())
    if (a->objectName() == "VISITORLINEUP") visitorMenu = a;
  ASSERT_NE(visitorMenu, nullptr);
  ASSERT_TRUE(visitorMenu->isEnabled());
  visitorMenu->trigger();
  EXPECT_TRUE(ran);
  acting.stop();
  EXPECT_TRUE(person.others.empty());
  for (const std::string& s : prompts->shown) std::cout << "  shown: " << s.substr(0, 120) << "\n";
  for (const std::string& s : prompts->shown) EXPECT_EQ(s.find("rror"), std::string::npos) << s;
  delete game;
}

// The game's start: before the first pitch the game screen opens the visitors'
// roster screen over itself for their lineup; leaving it without one is refused and
// it stays; with the lineup set there the game goes on with that lineup, the home
// side's set by its computer manager.
TEST_F(OpponentOverTheGameScreen, TheGamesStartOpensTheVisitorsRosterAndPlaysWithTheLineupSetThere) {
  MainWindow main(p);
  main.show();
  main.Activate();
  QApplication::processEvents();
  Person person;
  person.program = &p;
  std::array<int, 11> set{};
  int entries = 0;
  GameWindow* over = nullptr;
  person.atLineupEntry = [&](RosterWindow& roster) {
    ++entries;
    for (QWidget* w = roster.parentWidget(); w != nullptr; w = w->parentWidget())
      if (auto* game = qobject_cast<GameWindow*>(w)) over = game;
    EXPECT_EQ(p.working->TeamSlot, 1);
    EXPECT_EQ(p.working->CurrentTeam, p.working->SlotTeamNumber[1]);
    EXPECT_TRUE(roster.OkButton()->isVisible());
    Grab(&roster, "lineup_entry_at_game_start.png");
    // "&Ok" with no lineup yet: refused, the window stays.
    roster.OkClicked();
    EXPECT_TRUE(roster.isVisible());
    EXPECT_EQ(p.session.GameUnderway, "N");
    auto* computer = roster.findChild<QPushButton*>("COMPUTERCommand");
    ASSERT_NE(computer, nullptr);
    ASSERT_TRUE(computer->isEnabled());
    computer->click();
    set = p.game->BattingOrder[1];
    Grab(&roster, "lineup_entry_lineup_set.png");
    roster.OkClicked();
    EXPECT_FALSE(roster.isVisible());
  };
  QTimer acting;
  QObject::connect(&acting, &QTimer::timeout, [&person] { person.Act(); });
  acting.start(20);

  main.Action(MenuCommand::ScheduledGame)->trigger();
  GameWindow* game = ShownGameWindow();
  ASSERT_NE(game, nullptr);
  game->SetMedia(std::make_unique<SilentMediaPort>());
  for (int i = 0; i < 20 && game->Model().playCall.PlayList.empty(); ++i) {
    game->Activate();
    QApplication::processEvents();
  }
  acting.stop();
  ASSERT_FALSE(game->Model().playCall.PlayList.empty());
  EXPECT_EQ(entries, 1);
  EXPECT_EQ(over, game);
  EXPECT_EQ(p.session.GameUnderway, "Y");
  const GameState& g = *p.game;
  for (int place = 1; place <= 9; ++place) {
    SCOPED_TRACE(place);
    EXPECT_NE(set[static_cast<std::size_t>(place)], 0);
    EXPECT_EQ(g.BattingOrder[1][static_cast<std::size_t>(place)], set[static_cast<std::size_t>(place)]);
    EXPECT_NE(g.BattingOrder[2][static_cast<std::size_t>(place)], 0) << "the home manager's lineup";
    EXPECT_NE(g.PlayerAtPosition[2][static_cast<std::size_t>(place)], 0);
  }
  bool refused = false;
  for (const std::string& s : prompts->shown) {
    EXPECT_EQ(s.find("not available"), std::string::npos) << s;
    if (s.find("Your lineup is not complete!") != std::string::npos) refused = true;
  }
  EXPECT_TRUE(refused);
  EXPECT_TRUE(person.others.empty());
  Grab(game, "game_after_lineup_entry.png");
  delete game;
}

}  // namespace
}  // namespace bb
