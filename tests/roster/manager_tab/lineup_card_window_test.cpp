// The lineup card of the roster window opened from a game's roster menu: the
// "Lineup" page with its two lists, its two buttons and its panel, before the game
// is under way and during it, with a player held (the grid's pick and its one
// panel); "Pinch Hit" from the player menu popped up on the grid; "Quit Game"
// closing the game. With BB_SCREENSHOT_DIR set, the main window,
// the game and each state of the card are saved there.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/menu_targets_qt.h"
#include "engine/driver/play_driver.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/game_window.h"
#include "platform/desktop/prompt.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/settings/settings_record.h"
#include "roster/manager_tab/card_rules.h"
#include "roster/manager_tab/lineup_card_qt.h"
#include "roster/moves/roster_moves_qt.h"
#include "roster/roster_screen_state.h"
#include "roster/roster_window.h"
#include "store/league/game_results.h"
#include "support/fixture_league.h"
#include "support/one_game_schedule.h"
#include "support/test_program.h"
#include "support/yes_prompter.h"

namespace bb {
namespace {

void Shot(QWidget* w, const std::string& name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR"))
    w->grab().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name) + ".png");
}

// The whole screen, where a pop-up menu stands over the window (on a real display).
void ShotScreen(const std::string& name) {
  const char* dir = std::getenv("BB_SCREENSHOT_DIR");
  if (!dir || !QApplication::primaryScreen()) return;
  QApplication::primaryScreen()->grabWindow(0).save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name) + ".png");
}

// The pictures of a picked player on the window: there is one.
int PicturesShown(RosterWindow& w) {
  int shown = 0;
  for (QWidget* c : w.findChildren<QWidget*>("DragLabel")) shown += c->isVisible() ? 1 : 0;
  return shown;
}

void PressOn(QWidget* w, QPoint at) {
  QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::LeftButton,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

using test::YesPrompter;

RosterWindow* ShownRoster() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* w = qobject_cast<RosterWindow*>(top); w && w->isVisible()) return w;
  for (QWidget* top : QApplication::allWidgets())
    if (auto* w = qobject_cast<RosterWindow*>(top); w && w->isVisible()) return w;
  return nullptr;
}

// Runs `step` on the roster window once the game's roster menu has opened it (it
// is modal), then leaves it by "Exit Roster" (during a game the close box only
// beeps).
void WhileRosterShown(std::function<void(RosterWindow&)> step, bool close = true) {
  QTimer::singleShot(50, [step = std::move(step), close] {
    RosterWindow* w = ShownRoster();
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    step(*w);
    if (!close || !w->isVisible()) return;
    w->findChild<QAction*>("ExitRosterMenu")->trigger();
    if (w->isVisible()) {
      ADD_FAILURE() << "the roster window stayed open";
      w->done(QDialog::Rejected);
    }
  });
}

// The row of the roster grid holding `player`.
int GridRowOf(RosterWindow& w, int player) {
  const auto& cells = w.LastGrid().grid.cells;
  for (std::size_t row = 1; row < cells.size(); ++row)
    if (!cells[row].empty() && std::atoi(cells[row][0].c_str()) == player) return static_cast<int>(row);
  return -1;
}

// A free player of the side: not in its lineup.
int BenchPlayer(Program& p, int side, RosterWindow& w) {
  for (int r = 1; r <= kRosterSize; ++r) {
    if (GridRowOf(w, r) < 0) continue;
    bool in = false;
    for (int place = 1; place <= 10; ++place) in = in || p.game->BattingOrder[side][static_cast<std::size_t>(place)] == r;
    if (!in && p.game->LineupSpotCode[side][static_cast<std::size_t>(r)] == 0) return r;
  }
  return 0;
}

TEST(LineupCardWindow, TheGamesRosterMenuShowsTheCardBeforeAndDuringTheGame) {
  test::TestProgram t;
  Program& p = t.p();
  auto owned = std::make_unique<YesPrompter>();
  YesPrompter& prompts = *owned;
  t.SetPrompter(std::move(owned));
  test::LoadFixtureTeams(p);
  test::LayOneGameSchedule(p);
  LoadGameScores(p);
  t.SaveSettingsForThisLeague();
  MainWindow main(p);
  main.resize(1280, 800);
  main.show();
  main.Activate();
  QApplication::processEvents();
  Shot(&main, "1_main_window");

  // Before the game: the home team's roster window, its lineup card with the buttons.
  for (auto& r : p.working->PlayerTable[2]) r.ListWithBatters = 1;
  p.working->TeamSlot = 2;
  p.working->SlotTeamNumber[2] = 2;
  p.working->CurrentTeam = 2;
  bool seen = false;
  WhileRosterShown([&](RosterWindow& w) {
    seen = true;
    EXPECT_LE(w.width(), 1280);
    EXPECT_LE(w.height(), 800);
    auto* card = w.findChild<QListWidget*>("LINEUPList");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->count(), 10);
    EXPECT_TRUE(w.findChild<QPushButton*>("CLEARCommand")->isVisible());
    EXPECT_TRUE(w.findChild<QPushButton*>("CancelChangesCommand")->isVisible());
    EXPECT_FALSE(w.findChild<QPushButton*>("CancelChangesCommand")->isEnabled()) << "no game, no copy";
    EXPECT_EQ(w.findChild<QListWidget*>("POSITIONList")->count(), 10);
    EXPECT_FALSE(w.findChild<QAction*>("QuitGameMenu")->isEnabled());
    EXPECT_EQ(w.ManagerTabs()->tabText(w.ManagerTabs()->currentIndex()), "Lineup");
    Shot(&w, "3_lineup_before_the_game");
    // A player picked in the grid (the press a person makes) is the card's held
    // player, shown once by the grid's drag panel; double-clicked into the first place.
    auto* controls = w.findChild<LineupCardControls*>();
    ASSERT_NE(controls, nullptr);
    RosterMovesControls* moves = w.Moves();
    ASSERT_NE(moves, nullptr);
    const int row = GridRowOf(w, 5);
    ASSERT_GT(row, 0);
    moves->PickRow(row, false);
    EXPECT_EQ(controls->Held(), 5);
    EXPECT_TRUE(moves->DragPanelFrame()->isVisible());
    EXPECT_EQ(PicturesShown(w), 1);
    const std::string last = Trim(p.working->PlayerTable[2][5].LastName);
    EXPECT_NE(moves->DragLabel()->text().toStdString().find(last), std::string::npos);
    Shot(&w, "3a_lineup_before_the_game_player_picked");
    emit card->itemDoubleClicked(card->item(0));
    EXPECT_EQ(p.game->BattingOrder[2][1], 5);
    EXPECT_EQ(controls->Held(), 0);
    EXPECT_FALSE(moves->DragPanelFrame()->isVisible());
    EXPECT_NE(card->item(0)->text().toStdString().find(Trim(p.working->PlayerTable[2][5].ShortName)), std::string::npos);
    Shot(&w, "3b_lineup_before_the_game_entered");
    // A press on his place lifts him from the card: the same pick and panel; a click
    // on the panel's label drops him.
    PressOn(card->viewport(), card->visualItemRect(card->item(0)).center());
    EXPECT_EQ(controls->Held(), 5);
    EXPECT_EQ(p.working->RosterIndex, 5);
    EXPECT_TRUE(moves->DragPanelFrame()->isVisible());
    EXPECT_EQ(PicturesShown(w), 1);
    PressOn(moves->DragLabel(), QPoint(5, 5));
    EXPECT_EQ(controls->Held(), 0);
    EXPECT_FALSE(moves->DragPanelFrame()->isVisible());
  });
  OpenRosterWindow(p, &main);
  EXPECT_TRUE(seen);

  // Leaving the roster window outside a game saves the team and empties the slots;
  // the game loads its two teams again, as setting up a game does.
  EXPECT_TRUE(Trim(p.working->PlayerTable[2][5].LastName).empty());
  test::LoadFixtureTeams(p);
  StartHeadlessGame(p, HeadlessGameSetup{6, 15, "L", "N", 1});
  p.game->SideManagerKind[1] = p.game->SideManagerKind[2] = "H";
  p.game->QuickPlayMode = 0;
  p.session.GameSetupConfirmed = "Y";
  // Every player of the home side is listed on the batting tabs.
  for (auto& r : p.working->PlayerTable[2]) r.ListWithBatters = 1;
  MenuTargets targets = DefaultMenuTargets();
  targets.Open(MenuTarget::GameScreen, p, &main, MenuCommand::ResumeGame);
  GameWindow* game = main.findChild<GameWindow*>();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(game->menuWindows.count("roster"));
  game->RebuildMenus();
  QApplication::processEvents();
  Shot(game, "2_game");
  QAction* home = game->findChild<QAction*>("HOMELINEUP");
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(home->isEnabled());

  // A few plays in: the card during the game, a bench player held, sent up to hit
  // from the player menu when the home side bats.
  // The computer manages both sides for these plays, so that no question waits for
  // a person on a real display.
  p.session.GameUnderway = "Y";
  p.game->QuickPlayMode = 1;
  p.game->SideManagerKind[1] = p.game->SideManagerKind[2] = "C";
  for (int i = 0; i < 400 && !(p.game->BattingSide == 2 && p.game->Balls == 0 && p.game->Strikes == 0 && p.game->Inning >= 2); ++i)
    PlayNextPlay(p);
  p.game->SideManagerKind[1] = p.game->SideManagerKind[2] = "H";
  p.game->QuickPlayMode = 0;
  ASSERT_EQ(p.game->BattingSide, 2) << "DIAG inning " << p.game->Inning << " outs " << p.game->Outs << " over " << p.session.GameOver << " inprog " << p.session.GameInProgress << " b1 " << p.game->BattingOrder[2][1] << " pos " << p.game->BattingOrderPosition[2][1];
  seen = false;
  WhileRosterShown([&](RosterWindow& w) {
    seen = true;
    auto* controls = w.findChild<LineupCardControls*>();
    ASSERT_NE(controls, nullptr);
    RosterMovesControls* moves = w.Moves();
    const int bench = BenchPlayer(p, 2, w);
    ASSERT_GT(bench, 0) << "grid rows " << w.LastGrid().grid.cells.size() << " slot " << p.working->TeamSlot
                        << " tab " << w.Tabs()->tabText(w.Tabs()->currentIndex()).toStdString();
    QCursor::setPos(w.mapToGlobal(QPoint(500, 300)));
    moves->PickRow(GridRowOf(w, bench), false);
    EXPECT_EQ(controls->Held(), bench);
    EXPECT_TRUE(moves->DragPanelFrame()->isVisible());
    EXPECT_EQ(PicturesShown(w), 1);
    Shot(&w, "4_lineup_during_the_game_player_held");
    // A right-click on his row pops up the one player menu, "Pinch Hit" enabled for
    // the side at bat, "Pitch" not; chosen there, he bats.
    const int place = p.game->CurrentBattingPlace[2];
    EXPECT_EQ(w.findChildren<QAction*>("PINCHHITMENU").size(), 1);
    bool popped = false;
    QTimer::singleShot(50, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      popped = true;
      EXPECT_EQ(menu, moves->PlayerMenu());
      QAction* pinch = menu->findChild<QAction*>("PINCHHITMENU");
      ASSERT_NE(pinch, nullptr);
      EXPECT_TRUE(pinch->isEnabled());
      EXPECT_FALSE(menu->findChild<QAction*>("PITCHMENU")->isEnabled());
      Shot(menu, "4b_player_menu_during_the_game");
      ShotScreen("4c_player_menu_during_the_game_screen");
      pinch->trigger();
      menu->close();
    });
    moves->PickRow(GridRowOf(w, bench), true);
    EXPECT_TRUE(popped);
    EXPECT_EQ(p.game->BattingOrder[2][static_cast<std::size_t>(place)], bench);
    EXPECT_EQ(LineupTablesFault(p, 2), "");
    EXPECT_EQ(controls->Held(), 0);
    EXPECT_FALSE(moves->DragPanelFrame()->isVisible());
    QApplication::processEvents();
    Shot(&w, "5_lineup_after_pinch_hit");
    // "Cancel Changes" puts the batter back.
    w.findChild<QPushButton*>("CancelChangesCommand")->click();
    EXPECT_NE(p.game->BattingOrder[2][static_cast<std::size_t>(place)], bench);
  });
  game->findChild<QAction*>("HOMELINEUP")->trigger();
  EXPECT_TRUE(seen);

  // "Quit Game": the game ends and its screen closes.
  WhileRosterShown([&](RosterWindow& w) { w.findChild<QAction*>("QuitGameMenu")->trigger(); }, false);
  game->findChild<QAction*>("HOMELINEUP")->trigger();
  EXPECT_EQ(p.session.GameInProgress, "N");
  EXPECT_FALSE(game->isVisible());
  bool asked = false;
  for (const std::string& s : prompts.shown) asked = asked || s.find("Are you sure, quit game?") != std::string::npos;
  EXPECT_TRUE(asked);
}

}  // namespace
}  // namespace bb
