// The statistics editors opened as a person would: the roster window of a fixture
// team, its "Edit" menu, the Real-or-Replay chooser, and each editor with its grid,
// the floating box typed into and moved by Enter, and its save button.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "game/field_canvas_widget.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "roster/grid_editors/grid_editor_window_qt.h"
#include "roster/roster_hub_window.h"
#include "roster/roster_window.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Writes a picture of the widget only when BB_SCREENSHOT_DIR is set, so an ordinary run skips
// every grab. The result of the write is not looked at and cannot fail a test.
void Save(QWidget* w, const std::string& name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR"))
    w->grab().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name));
}

// Finds a top-level window by its object name. A window that exists but is hidden does not count,
// which lets the tests use a null result to check that a window is closed or never opened.
QWidget* ShownTop(const char* name) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->objectName() == name) return top;
  return nullptr;
}

// Runs `step` once the window named `name` is up (a modal window's own loop runs it).
void WhenShown(const char* name, std::function<void(QWidget*)> step, int tries = 1500) {
  // Each miss sets a new 10 ms timer with one try fewer, so the event loop runs between looks and
  // can bring the window up. The 1500 tries give at least 15 seconds before the failure is
  // recorded. The name is held as a bare pointer and must outlive the wait, as the string literals
  // passed here do.
  QTimer::singleShot(10, [name, step = std::move(step), tries]() mutable {
    if (QWidget* w = ShownTop(name)) {
      step(w);
    } else if (tries > 0) {
      WhenShown(name, std::move(step), tries - 1);
    } else {
      ADD_FAILURE() << name << " never showed";
    }
  });
}

// Both events go through sendEvent, so their handlers have finished when this returns. If a press
// opens a modal window, the call lasts until that window closes.
void PressAt(QWidget* w, QPoint at) {
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // The buttons argument means those still held after the event: the left one on a press, none
    // on a release.
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
}
// Scrolling comes first because visualRect is in viewport coordinates, and a cell out of view
// would give a point outside the visible area. The viewport gets the click, since a table view
// takes its mouse input there.
void ClickCell(QTableView* view, int row, int column) {
  const QModelIndex i = view->model()->index(row, column);
  view->scrollTo(i);
  PressAt(view->viewport(), view->visualRect(i).center());
}
// Goes straight to the widget whatever has the focus. Only the press is sent, so the box must act
// on the press alone.
void PressEnter(QWidget* w) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(w, &press);
}

// Drives nested modal windows from one thread. Each helper sets its timers first and then makes
// the call that blocks, so the steps run inside the loop of the window just opened and the call
// returns once they close it. InRoster reaches the roster of team 1, and OpenEditor works inside
// it.
class GridEditorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeagueOf(t.p(), {1, 2});
    LoadTeamDirectory(t.p());
    t.SaveSettingsForThisLeague();
    // Set before SaveLeagueRules, so that the saved rules carry the stamp as well as those in
    // memory.
    t.p().rules->LeagueRules.LeagueFileWarningStamp = static_cast<std::int16_t>(t.p().session.EditionYear);
    SaveLeagueRules(t.p());
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  void InRoster(std::function<void(RosterWindow*)> work) {
    MainWindow main(t.p());
    main.show();
    main.Activate();
    QApplication::processEvents();
    t.prompts().ExpectMessage("You can right-click a team or blank team slot");
    t.prompts().ExpectMessage("Estimated Pitch Counts(EPC)");
    // A failed ASSERT inside a timer step leaves only that step. This flag makes the test fail
    // when the work was never reached.
    bool ran = false;
    QTimer::singleShot(0, [&] {
      // The second timer puts the search off by one more turn of the event loop, giving the hub
      // window time to show.
      QTimer::singleShot(0, [&] {
        auto* hub = qobject_cast<RosterHubWindow*>(ShownTop("ZTRosters2023"));
        ASSERT_NE(hub, nullptr);
        // Zero stands for no box found. A box counts only if it is visible and holds team 1.
        int box = 0;
        for (int b : AllTeamNumbers())
          if (hub->View().Boxes[static_cast<std::size_t>(b)].visible &&
              hub->View().Boxes[static_cast<std::size_t>(b)].team == 1)
            box = b;
        ASSERT_NE(box, 0);
        // Set before the click because the roster's own loop has to run it while the click is
        // still being handled. The roster's reject() ends that loop, the click returns, and only
        // then is the hub closed.
        QTimer::singleShot(0, [&] {
          auto* roster = qobject_cast<RosterWindow*>(ShownTop("ZTROSTER"));
          ASSERT_NE(roster, nullptr);
          work(roster);
          ran = true;
          roster->reject();
        });
        PressAt(hub->Canvas(), hub->BoxCentre(box));
        hub->reject();
      });
    });
    // The whole visit happens inside this call. The timer steps hold locals by reference, which
    // stay alive because the call does not return until the hub is closed.
    main.Action(MenuCommand::Rosters)->trigger();
    EXPECT_TRUE(ran);
  }
  // Opens an editor from the roster's "Edit" menu: the chooser first (answered by
  // `command`, 0 for its close box), then `work` on the editor.
  void OpenEditor(RosterWindow* roster, const char* action, int command, const char* editor,
                  std::function<void(GridEditorWindow*)> work) {
    bool opened = false;
    // Three cases: a command picks a button in the chooser; 0 with no editor closes the chooser; 0
    // with an editor name expects no chooser at all, as for general information.
    if (command != 0 || editor == nullptr)
      WhenShown("ZtEditZ", [&, command](QWidget* chooser) {
        Save(chooser, "grid_editor_chooser.png");
        if (command == 0) {
          chooser->close();
        } else {
          // The command number becomes part of the button's name: 1 presses EditCommand1 for real
          // statistics, 2 presses EditCommand2 for replay.
          chooser->findChild<QPushButton*>(QString("EditCommand%1").arg(command))->click();
        }
      });
    // This wait starts together with the chooser's, before the menu action is triggered, and keeps
    // polling while the chooser is up.
    if (editor)
      WhenShown(editor, [&](QWidget* w) {
        // Set before the work, so it tells only that the window showed, whatever the work then
        // finds.
        opened = true;
        work(qobject_cast<GridEditorWindow*>(w));
      });
    QAction* a = roster->findChild<QAction*>(action);
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
    QApplication::processEvents();
    if (editor) { EXPECT_TRUE(opened) << editor; }
  }
  // Turns a grid row into the live record in the working slot through the list of the last drawn
  // roster grid, so the roster must have been drawn first. The result is a reference: read again
  // after a save, it shows the saved values.
  PlayerRecord& Listed(RosterWindow* roster, int row) {
    return t.p().working->PlayerTable[static_cast<std::size_t>(t.p().working->TeamSlot)]
                                      [static_cast<std::size_t>(roster->LastGrid().ListPlayerIndex[static_cast<std::size_t>(row)])];
  }
  test::TestProgram t;
};

TEST_F(GridEditorWindowTest, EditMenuOpensEveryEditor) {
  InRoster([&](RosterWindow* roster) {
    roster->SelectTab(0);
    QApplication::processEvents();
    // Later steps edit rows 1 and 2, so two listed players are needed.
    ASSERT_GE(roster->LastGrid().RosterRowCount, 2);
    auto* edit = roster->findChild<QMenu*>("EDITROSTER");
    ASSERT_NE(edit, nullptr);
    QStringList entries;
    for (QAction* a : edit->actions()) entries << a->text();
    EXPECT_EQ(entries, (QStringList{"Edit General", "Edit Batting", "Edit Batting Versus", "Edit Pitching",
                                    "Edit Pitching Versus", "Edit Fielding"}));
    // popup() returns at once, unlike exec(), so the test can go on to draw the menu and close it.
    edit->popup(roster->mapToGlobal(QPoint(60, 40)));
    QApplication::processEvents();
    Save(edit, "grid_editor_edit_menu.png");
    edit->close();
    // The chooser closed by its close box before any choice opens nothing.
    OpenEditor(roster, "EditBattingMenu", 0, nullptr, nullptr);
    EXPECT_EQ(ShownTop("ZTEDITBATTING"), nullptr);

    // Batting, real: the first row's games typed, Enter moves the box, Ok saves.
    const PlayerRecord before = Listed(roster, 1);
    OpenEditor(roster, "EditBattingMenu", 1, "ZTEDITBATTING", [&](GridEditorWindow* w) {
      ASSERT_NE(w, nullptr);
      QApplication::processEvents();
      EXPECT_EQ(w->windowTitle(), "Edit Batting Statistics");
      QTableView* view = w->GridView();
      // The extra row is the captions in row 0, so player rows start at 1 and match the row
      // numbers given to Listed.
      EXPECT_EQ(view->model()->rowCount(), roster->LastGrid().RosterRowCount + 1);
      EXPECT_EQ(view->model()->index(0, 2).data().toString(), "AB");
      ClickCell(view, 1, 1);
      ASSERT_TRUE(w->Box()->isVisible());
      w->Box()->setText("77");
      // The cell follows the box as the text changes, before Enter is pressed.
      EXPECT_EQ(view->model()->index(1, 1).data().toString(), "77");
      PressEnter(w->Box());
      EXPECT_EQ(w->Frame().Column(), 2);
      EXPECT_EQ(w->Box()->text().toStdString(), w->Frame().Grid().Cell(1, 2));
      // The box's geometry is relative to the viewport, so it is shifted by the viewport's place
      // in the window before the check that it lies inside.
      EXPECT_TRUE(w->rect().contains(w->Box()->geometry().translated(view->viewport()->mapTo(w, QPoint()))));
      EXPECT_LE(w->width(), 1280);
      Save(w, "grid_editor_batting.png");
      w->findChild<QPushButton*>("OKCommand")->click();
    });
    // Element 0 holds the real games and element 1 the replay games.
    EXPECT_EQ(Listed(roster, 1).BattingExtrasByKind[0].GamesPlayed, 77);
    // Only the games were typed, so saving the row must give back the same batting line. The
    // earlier record is a copy, since a reference would have changed with the save.
    EXPECT_EQ(Listed(roster, 1).CombinedBattingLine, before.CombinedBattingLine);

    // Pitching, replay (confirmed); its estimates refuse replay statistics.
    t.prompts().ExpectMessage("Confirm, edit REPLAY statistics?", PromptAnswer::Yes);
    OpenEditor(roster, "EditPitchingMenu", 2, "ZTEDITPITCHING", [&](GridEditorWindow* w) {
      QApplication::processEvents();
      EXPECT_EQ(w->findChild<QLabel*>("Label1")->text(), "Edit Pitching");
      EXPECT_EQ(w->GridView()->model()->columnCount(), 26);
      Save(w, "grid_editor_pitching.png");
      // Expected before the trigger, because the refusal is asked for while the action is being
      // handled.
      t.prompts().ExpectMessage("This function is only available for real statistics!");
      w->findChild<QAction*>("ESTIMATEBATTERSFACED")->trigger();
      w->findChild<QPushButton*>("SAVECommand")->click();
    });
    EXPECT_EQ(ShownTop("ZTEDITPITCHING"), nullptr);

    // The versus-hand windows take the split from the menu entry.
    OpenEditor(roster, "EditBattingVersusRightMenu", 1, "ZTEDITLEFTYBATTING", [&](GridEditorWindow* w) {
      QApplication::processEvents();
      EXPECT_EQ(w->windowTitle(), "Batting Versus Right Handers");
      ClickCell(w->GridView(), 1, 22);
      PressEnter(w->Box());
      // From column 22 the box goes to the next row at column 12, not column 1, so the wrap stays
      // with the split the menu entry chose.
      EXPECT_EQ(w->Frame().Row(), 2);
      EXPECT_EQ(w->Frame().Column(), 12);
      Save(w, "grid_editor_batting_versus.png");
      w->findChild<QPushButton*>("SAVECommand")->click();
    });
    OpenEditor(roster, "EditPitchingVersusLeftMenu", 1, "ZTEDITLEFTPITCHING", [&](GridEditorWindow* w) {
      QApplication::processEvents();
      EXPECT_EQ(w->windowTitle(), "Pitching Versus Left Handers");
      Save(w, "grid_editor_pitching_versus.png");
      w->close();  // the close box: nothing saved
    });

    // Fielding: opens at the pitcher's grid; the catcher's option redraws it.
    OpenEditor(roster, "EditFieldingMenu", 1, "ZTEDITFIELDING", [&](GridEditorWindow* w) {
      QApplication::processEvents();
      EXPECT_EQ(w->GridView()->model()->columnCount(), 8);
      EXPECT_TRUE(w->findChild<QRadioButton*>("Option1")->isChecked());
      w->findChild<QRadioButton*>("Option2")->click();
      // The option rebuilds the grid with 10 columns in place of 8. Events are run here and again
      // below so the layout has settled before the scroll bar is checked.
      QApplication::processEvents();
      EXPECT_EQ(w->GridView()->model()->columnCount(), 10);
      EXPECT_EQ(w->findChild<QLabel*>("Label1")->text(), "Catcher");
      QApplication::processEvents();
      EXPECT_FALSE(w->GridView()->horizontalScrollBar()->isVisible());  // the wider grid fits
      Save(w, "grid_editor_fielding.png");
      w->findChild<QPushButton*>("SAVECommand")->click();
    });

    // General information: no chooser.
    OpenEditor(roster, "EditGeneralMenu", 0, "ZTEDITGENERAL", [&](GridEditorWindow* w) {
      QApplication::processEvents();
      EXPECT_EQ(w->GridView()->model()->index(0, 0).data().toString(), "First Name");
      ClickCell(w->GridView(), 2, 4);
      w->Box()->setText("s");
      Save(w, "grid_editor_general.png");
      w->findChild<QPushButton*>("SAVECHANGES")->click();
    });
    // The small "s" typed in row 2 is stored as a capital.
    EXPECT_EQ(Listed(roster, 2).Bats, 'S');
  });
}

}  // namespace
}  // namespace bb
