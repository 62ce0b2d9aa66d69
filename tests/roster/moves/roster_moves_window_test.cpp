// The roster window opened from the hub as a person would: a press on a player row
// picks him (drag panel and player menu), the panel follows the mouse, a right-click
// pops the player menu up and leaves nobody picked, the player menu's moves run, the
// note editor of the "Notes" view types into the player's record, and a window of an
// area still to come says it is not available yet.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "game/field_canvas_widget.h"
#include "platform/desktop/prompt.h"
#include "platform/text/trimmed.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "roster/moves/multi_moves_window.h"
#include "roster/moves/projection_update_window.h"
#include "roster/moves/roster_moves_qt.h"
#include "roster/moves/trade_window.h"
#include "roster/roster_hub_window.h"
#include "roster/roster_screen_state.h"
#include "roster/roster_window.h"
#include "store/league/league_rules.h"
#include "program/rules_state.h"
#include "program/directory_state.h"
#include "store/league/team_directory.h"
#include "platform/files/record_file.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

void Save(QWidget* w, const std::string& name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR"))
    w->grab().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name));
}
// The whole screen, where a pop-up menu stands over the window (on a real display).
void SaveScreen(const std::string& name) {
  const char* dir = std::getenv("BB_SCREENSHOT_DIR");
  if (!dir || !QApplication::primaryScreen()) return;
  QApplication::primaryScreen()->grabWindow(0).save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name));
}

template <class T>
T* Shown(const char* name) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* w = qobject_cast<T*>(top); w && w->isVisible() && w->objectName() == name) return w;
  return nullptr;
}

void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button) {
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button,
                type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : button,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}
void PressAt(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  Mouse(w, QEvent::MouseButtonPress, at, button);
  Mouse(w, QEvent::MouseButtonRelease, at, button);
}
// A click on a grid cell as the view sees it (press, release and its clicked signal).
QPoint CellCentre(QTableView* grid, int row, int column) { return grid->visualRect(grid->model()->index(row, column)).center(); }

void AfterTheHubShows(std::function<void()> step) {
  QTimer::singleShot(0, [step = std::move(step)] { QTimer::singleShot(0, step); });
}

class RosterMovesWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeagueOf(t.p(), {1, 2});
    LoadTeamDirectory(t.p());
    t.SaveSettingsForThisLeague();
    t.p().rules->LeagueRules.LeagueFileWarningStamp = static_cast<std::int16_t>(t.p().session.EditionYear);
    SaveLeagueRules(t.p());
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  // Opens the hub from the main menu, the club's roster from its box, and runs `work`.
  // `registered` adds windows to the main window's registry first.
  void InRoster(std::function<void(RosterWindow*)> work, std::function<void(MenuTargets&)> registered = {}) {
    MainWindow main(t.p());
    if (registered) registered(main.Targets());
    main.show();
    main.Activate();
    QApplication::processEvents();
    t.prompts().ExpectMessage("You can right-click a team or blank team slot");
    t.prompts().ExpectMessage("Estimated Pitch Counts(EPC)");
    bool ran = false;
    AfterTheHubShows([&] {
      RosterHubWindow* hub = Shown<RosterHubWindow>("ZTRosters2023");
      ASSERT_NE(hub, nullptr);
      int box = 0;
      for (int b : AllTeamNumbers())
        if (hub->View().Boxes[static_cast<std::size_t>(b)].visible && hub->View().Boxes[static_cast<std::size_t>(b)].team == 1)
          box = b;
      ASSERT_NE(box, 0);
      QTimer::singleShot(0, [&] {
        RosterWindow* roster = Shown<RosterWindow>("ZTROSTER");
        ASSERT_NE(roster, nullptr);
        work(roster);
        ran = true;
        roster->reject();
      });
      PressAt(hub->Canvas(), hub->BoxCentre(box));
      hub->reject();
    });
    QAction* rosters = main.Action(MenuCommand::Rosters);
    ASSERT_NE(rosters, nullptr);
    rosters->trigger();
    EXPECT_TRUE(ran);
  }
  test::TestProgram t;
};

TEST_F(RosterMovesWindowTest, PickDragPanelAndPlayerMenu) {
  InRoster([&](RosterWindow* roster) {
    roster->SelectTab(0);
    QApplication::processEvents();
    QTableView* grid = roster->Grid();
    RosterMovesControls* moves = roster->Moves();
    ASSERT_NE(moves, nullptr);
    EXPECT_FALSE(moves->PlayerMenu()->menuAction()->isVisible());
    // A press on the third player's row picks him.
    const int row = 3;
    const int index = std::stoi(grid->model()->index(row, 0).data().toString().toStdString());
    const PlayerRecord& r = t.p().working->PlayerTable[1][static_cast<std::size_t>(index)];
    const std::string name = std::string(TrimmedView(r.FirstName)) + " " + std::string(TrimmedView(r.LastName));
    PressAt(grid->viewport(), CellCentre(grid, row, 3));
    EXPECT_EQ(roster->Screen().SelectedPlayerIndex, index);
    EXPECT_EQ(t.p().working->RosterIndex, index);
    EXPECT_TRUE(moves->PlayerMenu()->menuAction()->isVisible());
    EXPECT_EQ(moves->PlayerMenu()->title().toStdString(), name);
    ASSERT_TRUE(moves->DragPanelFrame()->isVisible());
    EXPECT_NE(moves->DragLabel()->text().toStdString().find(name), std::string::npos);
    // The panel follows the mouse, inside the window.
    const QPoint before = moves->DragPanelFrame()->pos();
    Mouse(grid->viewport(), QEvent::MouseMove, CellCentre(grid, row + 4, 6), Qt::NoButton);
    EXPECT_NE(moves->DragPanelFrame()->pos(), before);
    EXPECT_TRUE(roster->rect().contains(moves->DragPanelFrame()->geometry()));
    Save(roster, "roster_drag_panel.png");
    // A click on the drag label drops the pick.
    PressAt(moves->DragLabel(), QPoint(5, 5));
    EXPECT_EQ(roster->Screen().SelectedPlayerIndex, 0);
    EXPECT_FALSE(moves->DragPanelFrame()->isVisible());
    EXPECT_FALSE(moves->PlayerMenu()->menuAction()->isVisible());

    // The right button pops the player menu up; closed without a command, nobody stays picked.
    bool popped = false;
    QTimer::singleShot(50, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      popped = true;
      QStringList entries;
      for (QAction* a : menu->actions()) entries << a->text();
      EXPECT_EQ(entries, (QStringList{"Usage", "Delete Player", "Release Player", "Trade Player", "Copy Player",
                                      "Modify Player Information", "Edit Player Statistics", "Active/Inactive",
                                      "Edit Today's Epc", "Pinch Hit", "Pitch"}));
      Save(menu, "roster_player_popup_menu.png");
      SaveScreen("roster_player_popup_screen.png");
      menu->close();
    });
    PressAt(grid->viewport(), CellCentre(grid, row, 3), Qt::RightButton);
    EXPECT_TRUE(popped);
    EXPECT_EQ(roster->Screen().SelectedPlayerIndex, 0);
    EXPECT_EQ(t.p().working->RosterIndex, 0);

    // A command from the player menu: Active/Inactive on the picked player.
    PressAt(grid->viewport(), CellCentre(grid, row, 3));
    t.prompts().ExpectMessage("Deactivate " + name + "?", PromptAnswer::Yes);
    if (r.AlwaysActiveIfAvailable == 1) t.prompts().ExpectMessage("Uncheck Always Active setting?", PromptAnswer::No);
    moves->PlayerMenu()->findChild<QAction*>("QUICKMANAGEMENT")->trigger();
    EXPECT_EQ(t.p().working->PlayerTable[1][static_cast<std::size_t>(index)].ActiveFlag, 1);
    EXPECT_EQ(roster->Screen().SelectedPlayerIndex, 0);
    EXPECT_FALSE(moves->DragPanelFrame()->isVisible());

    // A manager-tab command ends with the charts' redraw, which lets the pick go: the
    // panel, the menu entry and the row's highlight go with it, so Delete Player's
    // refusal matches what the window shows.
    PressAt(grid->viewport(), CellCentre(grid, row, 3));
    // (the grid was drawn again by the command: the row may hold another player now)
    ASSERT_EQ(roster->Screen().SelectedPlayerIndex, std::stoi(grid->model()->index(row, 0).data().toString().toStdString()));
    ASSERT_TRUE(moves->DragPanelFrame()->isVisible());
    roster->RedrawLineupCard();
    EXPECT_EQ(roster->Screen().SelectedPlayerIndex, 0);
    EXPECT_FALSE(moves->DragPanelFrame()->isVisible());
    EXPECT_FALSE(moves->PlayerMenu()->menuAction()->isVisible());
    EXPECT_FALSE(grid->selectionModel()->isRowSelected(row, QModelIndex()));
    EXPECT_NE(grid->currentIndex().row(), row);

    // Wherever the pointer is, the panel stands beside it, not under it.
    PressAt(grid->viewport(), CellCentre(grid, row, 3));
    for (const QPoint at : {QPoint(10, 10), QPoint(roster->width() - 5, roster->height() - 5),
                            QPoint(roster->width() - 5, 10), QPoint(10, roster->height() - 5)}) {
      moves->PanelNear(at);
      EXPECT_FALSE(moves->DragPanelFrame()->geometry().contains(at)) << at.x() << "," << at.y();
    }
    PressAt(moves->DragLabel(), QPoint(5, 5));

    // The draft screen, reached from the roster's players menu.
    QAction* draft = roster->findChild<QAction*>("DraftPlayer2010");
    ASSERT_NE(draft, nullptr);
    bool drafted = false;
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      if (w == nullptr || w->objectName() != "ZTDRAFT") return;
      drafted = true;
      w->findChild<QPushButton*>("ExitCommand")->click();
    });
    draft->trigger();
    EXPECT_TRUE(drafted);
  });
}

// The roster window opened from the hub opens the windows of the main window's
// registry; one still missing says so.
TEST_F(RosterMovesWindowTest, CommandsOpenTheRegisteredWindows) {
  QWidget* openedOver = nullptr;
  int opened = 0;
  InRoster(
      [&](RosterWindow* roster) {
        EXPECT_TRUE(roster->Targets().Has(MenuTarget::Draft));
        roster->findChild<QAction*>("DraftPlayer2010")->trigger();
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(openedOver, roster);
        EXPECT_FALSE(roster->Targets().Has(MenuTarget::ImportPlayers));
        t.prompts().ExpectMessage("The player import window is not available yet.");
        roster->findChild<QAction*>("ImportPlayer2010")->trigger();
        EXPECT_EQ(opened, 1);
      },
      [&](MenuTargets& targets) {
        targets.Register(MenuTarget::Draft, [&](Program&, QWidget* parent, MenuCommand) {
          ++opened;
          openedOver = parent;
        });
        // A window still missing: the import window taken out of the registry.
        targets.Remove(MenuTarget::ImportPlayers);
      });
}

// The roster window's "Import Players" opens the import window for its team, with
// the free places it counted.
TEST_F(RosterMovesWindowTest, ImportPlayersOpensTheImportWindow) {
  InRoster([&](RosterWindow* roster) {
    EXPECT_TRUE(roster->Targets().Has(MenuTarget::ImportPlayers));
    bool shown = false;
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->objectName().toStdString(), "ZTImportPlayer");
      const std::string city(TrimmedView(t.p().directory->TeamTable[1].TeamCity));
      EXPECT_EQ(w->windowTitle().toStdString(), "Import a player to " + city);
      EXPECT_EQ(w->findChild<QLabel*>("RosterSlotsLabel")->text().toStdString().rfind("Roster spots available: ", 0), 0u);
      shown = true;
      w->findChild<QPushButton*>("ExitCommand")->click();
    });
    roster->findChild<QAction*>("ImportPlayer2010")->trigger();
    EXPECT_TRUE(shown);
  });
}

TEST_F(RosterMovesWindowTest, NoteEditorOfTheNotesView) {
  InRoster([&](RosterWindow* roster) {
    int notes = -1;
    for (int k = 0; k < roster->Tabs()->count(); ++k)
      if (roster->Tabs()->tabText(k) == "Notes") notes = k;
    ASSERT_GE(notes, 0);
    roster->SelectTab(notes);
    QApplication::processEvents();
    QTableView* grid = roster->Grid();
    RosterMovesControls* moves = roster->Moves();
    const int row = 2;
    const int index = std::stoi(grid->model()->index(row, 0).data().toString().toStdString());
    const QPoint cell = CellCentre(grid, row, 4);
    PressAt(grid->viewport(), cell);
    emit grid->clicked(grid->model()->index(row, 4));
    QFrame* frame = moves->NoteFrame();
    ASSERT_TRUE(frame->isVisible());
    EXPECT_TRUE(roster->rect().contains(frame->geometry()));
    auto* text = frame->findChild<QPlainTextEdit*>("PlayerNoteText");
    const std::string typed = "Hits lefties well; " + std::string(100, 'x');
    text->setPlainText(QString::fromStdString(typed));
    EXPECT_EQ(t.p().working->PlayerExtraTable[1][static_cast<std::size_t>(index)].PlayerNotes, typed.substr(0, 100));
    EXPECT_EQ(grid->model()->index(row, 4).data().toString().toStdString(), typed);
    Save(roster, "roster_note_editor.png");
    frame->findChild<QPushButton*>("SavePlayerNotesCommand")->click();
    EXPECT_FALSE(frame->isVisible());
    // A click outside the notes column leaves the editor closed.
    emit grid->clicked(grid->model()->index(row, 2));
    EXPECT_FALSE(frame->isVisible());
  });
}

// The roster window's "Trade Player" opens the trade window on the picked player;
// a trade to another team of the list reaches the league files. "Move Multiple
// Players" opens the multi-player window on the team's players; its "Trade Players"
// leads to the trade window for the selection, and "Set Inactive" works on the
// selected players.
TEST_F(RosterMovesWindowTest, TradeAndMultiPlayerWindowsFromTheRoster) {
  InRoster([&](RosterWindow* roster) {
    roster->SelectTab(0);
    QApplication::processEvents();
    QTableView* grid = roster->Grid();
    const int row = 3;
    const int index = std::stoi(grid->model()->index(row, 0).data().toString().toStdString());
    const PlayerRecord picked = t.p().working->PlayerTable[1][static_cast<std::size_t>(index)];
    PressAt(grid->viewport(), CellCentre(grid, row, 3));
    ASSERT_EQ(roster->Screen().SelectedPlayerIndex, index);
    bool traded = false;
    QTimer::singleShot(0, [&] {
      auto* w = Shown<TradePlayerWindow>("ZTTRADEPLAYER");
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->windowTitle(), "Trade Player");
      EXPECT_EQ(w->Label()->text().toStdString(), "Trade " + std::string(TrimmedView(picked.ShortName)) + " to what team?");
      EXPECT_EQ(w->TeamList()->count(), 2);
      Save(w, "trade_window.png");
      ASSERT_TRUE(w->SelectTeam(2));
      t.prompts().ExpectMessage("Trade " + std::string(TrimmedView(picked.LastName)) + " to Town2?", PromptAnswer::Yes);
      t.prompts().ExpectMessage("Would you like to set statistics with the new team to zero?", PromptAnswer::No);
      w->TradeClicked();
      traded = !w->isVisible();
    });
    roster->Moves()->PlayerMenu()->findChild<QAction*>("TRADEPLAYER")->trigger();
    EXPECT_TRUE(traded);
    const PlayerRecord old = ReadPlayerRecordFrom(t.p().LeagueFile(kPlayerFileName), picked.PlayerRecordNumber);
    EXPECT_EQ(old.PlayerTeamNumber, 101);

    // Several players at once.
    bool listed = false;
    QTimer::singleShot(0, [&] {
      auto* w = Shown<MoveMultiplePlayersWindow>("ZTMoveMultiplePlayers");
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->windowTitle(), "Delete\\Release Multiple Players");
      listed = w->PlayerList()->count() > 10;
      Save(w, "multi_moves_window.png");
      w->PlayerList()->item(0)->setSelected(true);
      w->PlayerList()->item(2)->setSelected(true);
      bool tradeShown = false;
      QTimer::singleShot(0, [&] {
        auto* trade = Shown<TradePlayerWindow>("ZTTRADEPLAYER");
        ASSERT_NE(trade, nullptr);
        EXPECT_EQ(trade->TradeButton()->text().toStdString(), "Trade 2 Players");
        Save(trade, "trade_window_two_players.png");
        tradeShown = true;
        trade->reject();
      });
      t.prompts().ExpectMessage("Trade 2 players?", PromptAnswer::Yes);
      w->Button(MultiMoveCommand::Trade)->click();
      EXPECT_TRUE(tradeShown);
    });
    roster->findChild<QAction*>("DeleteReleaseMultiplePlayersMenu")->trigger();
    EXPECT_TRUE(listed);
    std::vector<int> chosen;
    QTimer::singleShot(0, [&] {
      auto* w = Shown<MoveMultiplePlayersWindow>("ZTMoveMultiplePlayers");
      ASSERT_NE(w, nullptr);
      w->PlayerList()->item(1)->setSelected(true);
      w->PlayerList()->item(4)->setSelected(true);
      chosen = {w->View().PlayerIndex[1], w->View().PlayerIndex[4]};
      t.prompts().ExpectMessage("Make 2 Players Inactive?", PromptAnswer::Yes);
      w->Button(MultiMoveCommand::SetInactive)->click();
    });
    roster->findChild<QAction*>("DeleteReleaseMultiplePlayersMenu")->trigger();
    ASSERT_EQ(chosen.size(), 2u);
    for (int k : chosen) EXPECT_EQ(t.p().working->PlayerTable[1][static_cast<std::size_t>(k)].ActiveFlag, 1);
  });
}

// Utilities > Update Projection Data opens the projection window; its folder list
// goes where the buttons say and lists the update files there.
TEST_F(RosterMovesWindowTest, ProjectionUpdateWindowFromTheMainMenu) {
  const std::filesystem::path downloads = t.root() / "Downloads";
  std::filesystem::create_directories(downloads / "older");
  t.p().folders.DownloadsFolder = downloads;
  const PlayerRecord someone = t.p().working->PlayerTable[1][5];
  PlayerRecord projected = someone;
  projected.Durability = 3;
  WriteWholeFile(downloads / "2025UPDATE.txt", EncodePlayerRecord(projected));
  WriteWholeFile(downloads / "readme.txt", Bytes(5, 'x'));
  MainWindow main(t.p());
  main.show();
  main.Activate();
  QApplication::processEvents();
  bool updated = false;
  QTimer::singleShot(0, [&] {
    auto* w = Shown<ProjectionUpdateWindow>("ZTProjectionUpdate");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Projection Update");
    w->findChild<QPushButton*>("LookInDownloadsFolderCommand")->click();
    EXPECT_EQ(w->Folder(), std::filesystem::weakly_canonical(downloads));
    ASSERT_EQ(w->FileList()->count(), 1);
    EXPECT_EQ(w->FolderList()->count(), 2);  // ".." and "older"
    ASSERT_TRUE(w->SelectFile("2025UPDATE.txt"));
    Save(w, "projection_update_window.png");
    t.prompts().ExpectMessage("with data from 2025UPDATE.txt?", PromptAnswer::Yes);
    t.prompts().ExpectMessage("Reset Depth Charts, Bullpens, and Rotations?", PromptAnswer::No);
    t.prompts().ExpectMessage("Update Complete!");
    w->findChild<QPushButton*>("UpdateCommand")->click();
    updated = !w->isVisible();
  });
  QAction* item = main.Action(MenuCommand::UpdateProjectionData);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  item->trigger();
  EXPECT_TRUE(updated);
  EXPECT_EQ(ReadPlayerRecordFrom(t.p().LeagueFile(kPlayerFileName), someone.PlayerRecordNumber).Durability, 3);
}

}  // namespace
}  // namespace bb
