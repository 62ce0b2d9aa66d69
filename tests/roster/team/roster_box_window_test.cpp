// The roster window of a club that has played: its menus with the commands that
// open other windows, and a double click on the game list opening the box score in
// the viewer; the club is back in its slot afterwards.
//   DISPLAY=:68 QT_QPA_PLATFORM=xcb BB_SCREENSHOT_DIR=/tmp/shots build-test/tests/roster_gui_tests
//     --gtest_filter='RosterBoxWindow*'
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QTabWidget>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTimer>

#include <cstdlib>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "game/text/text_fixture.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/report_state.h"
#include "records/game/game_result_record.h"
#include "reports/box_score_view_widget.h"
#include "reports/report_viewer_window.h"
#include "roster/roster_window.h"
#include "store/league/game_results.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/team/team_io.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Without BB_SCREENSHOT_DIR this does nothing, so the test runs the same with or without pictures.
// The result of save() is dropped, so a picture that cannot be written does not fail the test.
void Save(QWidget* w, const std::string& name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR"))
    w->grab().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name));
}

// The title is compared whole, so it has to be the action's exact text. Entries of the bar that
// have no menu are passed over, and null means no menu matched.
QMenu* MenuOf(QMenuBar* bar, const QString& title) {
  for (QAction* top : bar->actions())
    if (top->menu() && top->text() == title) return top->menu();
  return nullptr;
}

TEST(RosterBoxWindow, MenusAndTheGameListsBoxScore) {
  test::TestProgram t{2468};
  Program& p = t.p();
  t.SaveSettingsForThisLeague();
  test::PlayFinishedTextGame(p, false);
  p.session.GameInProgress = "N";
  // SaveTeam gets just the program, so the slot and the club number are set before each call. The
  // loop ends with club 2 current, which is why club 1 is chosen again before LoadTeam below.
  for (int slot = 1; slot <= 2; ++slot) {
    TeamRecord& club = p.directory->TeamTable[static_cast<std::size_t>(slot)];
    club.HomeForeColor = 0xFFFFFF;
    // The colour has blue in its high byte and red in its low one: 0x6B2A00 is red 0x00, green
    // 0x2A, blue 0x6B, the QColor(0x00, 0x2A, 0x6B) the lineup label is checked for.
    club.HomeBackColor = slot == 1 ? 0x6B2A00 : 0x00006B;
    p.working->TeamSlot = slot;
    p.working->CurrentTeam = slot;
    SaveTeam(p);
  }
  GameResultRecord r;
  InitResultExtension(r);
  // Place 0 is a filler in both arrays: club 1 stands at place 1 with 3 runs, club 2 at place 2
  // with 1 run.
  r.GameTeamNumbers = {0, 1, 2};
  r.ScheduledMonth = 5;
  r.ScheduledDay = 1;
  r.BoxScoreName = "GAME";
  r.BoxFormatCode = 2004;
  r.FinalRuns = {0, 3, 1};
  AppendGameResult(p, r);
  p.settings->record.Set(setting::ReportOutputMode, std::uint8_t{0});
  p.settings->record.Set(setting::BoxScoreStyle, std::uint8_t{1});
  p.settings->record.Set(setting::RosterPhotosSetting, std::uint8_t{1});
  SaveSetupFile(p);
  p.working->TeamSlot = 1;
  p.working->CurrentTeam = p.working->SlotTeamNumber[1] = 1;
  LoadTeam(p);

  int shows = 0;
  // The callback plays the user: it shows the viewer, checks it and hides it again, all within the
  // double click further down. It holds shows by reference and counts how often a viewer was
  // handed over.
  p.SetReportOutput(std::make_unique<WindowReportPresenter>(nullptr, [](const QUrl&) { return true; },
                                                            [&](ZTSTATREPORT& v) {
    v.show();
    // The show and layout events are handled here, so the visibility, the size and the picture are
    // those of a laid-out window.
    QApplication::processEvents();
    ++shows;
    EXPECT_TRUE(v.BoxView()->isVisible());
    EXPECT_LE(v.width(), 1280);
    EXPECT_LE(v.height(), 800);
    Save(&v, "roster_game_list_box_view.png");
    v.HideStatReport();
  }));

  t.prompts().ExpectMessage("Estimated Pitch Counts(EPC)");  // the window's tip early in the season
  bool ran = false;
  // OpenRosterWindow does not return until the window closes, so the whole script is queued first
  // and runs from the window's own event loop. A failed ASSERT leaves just this lambda.
  QTimer::singleShot(0, [&] {
    auto* roster = qobject_cast<RosterWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(roster, nullptr);
    ran = true;
    QMenuBar* bar = roster->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // The menus with the entries that open other windows, enabled.
    for (auto [name, file] : {std::pair{"Roster Tools", "tools"}, std::pair{"Manager", "manager"},
                              std::pair{"Reports", "reports"}, std::pair{"Modify Team", "team"}}) {
      QMenu* menu = MenuOf(bar, name);
      ASSERT_NE(menu, nullptr) << name;
      // popup() returns at once, where exec() would wait for a choice; the menu is painted by
      // processEvents() before its picture is taken.
      menu->popup(roster->mapToGlobal(QPoint(40, 30)));
      QApplication::processEvents();
      Save(menu, std::string("roster_menu_") + file + ".png");
      menu->close();
    }
    for (const char* name : {"PlayerUsageAvailabilityMenu", "PlayerPhotosMenu", "PrintPlayerCardsMenu", "ModifyTeamMenu"}) {
      QAction* a = roster->findChild<QAction*>(name);
      ASSERT_NE(a, nullptr) << name;
      EXPECT_TRUE(a->isEnabled()) << name;
    }
    // A registered team editor opens with the club's scope; the photo window's mark
    // lasts until the window is left.
    MenuTargets targets;
    std::string scope;
    // The handler copies the scope at the moment it is called, so the check below shows that the
    // roster window had set it before opening the editor.
    targets.Register(MenuTarget::TeamInformation,
                     [&](Program& pp, QWidget*, MenuCommand) { scope = pp.session.TeamInfoScope; });
    roster->SetTargets(targets);
    roster->findChild<QAction*>("ModifyTeamMenu")->trigger();
    EXPECT_EQ(scope, "TEAM");
    // The targets hold an entry for the team editor but none for photos, so the message is
    // announced before the action is triggered.
    t.prompts().ExpectMessage("The photo window is not available yet.");
    roster->findChild<QAction*>("PlayerPhotosMenu")->trigger();
    EXPECT_EQ(p.session.PhotosOpenedFromRoster, 1);

    // The daily and pre-set lineup labels carry the nickname in the team's colours.
    roster->ManagerTabs()->setCurrentIndex(5);
    QApplication::processEvents();
    EXPECT_EQ(roster->DailyLineupsTeamLabel()->text(), "Otters Daily Lineups");
    EXPECT_EQ(roster->PresetLineupsTeamLabel()->text(), "Otters Lineups");
    EXPECT_EQ(roster->PresetLineupsTeamLabel()->palette().color(QPalette::Window), QColor(0x00, 0x2A, 0x6B));
    Save(roster, "roster_daily_lineups.png");
    roster->ManagerTabs()->setCurrentIndex(0);

    // The photo strip is on, and its box says so; the game list's page has no strip.
    roster->SelectTab(0);
    QApplication::processEvents();
    auto* photos = roster->findChild<QCheckBox*>("PhotosCheck");
    auto* strip = roster->findChild<QFrame*>("PlayerPhotoBox");
    ASSERT_NE(photos, nullptr);
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_TRUE(photos->isChecked());
    roster->SelectTab(16);
    QApplication::processEvents();
    auto* list = roster->findChild<QListWidget*>("BoxList");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    EXPECT_FALSE(strip->isVisible());
    EXPECT_TRUE(photos->isChecked());
    Save(roster, "roster_game_list.png");
    QListWidgetItem* game = nullptr;
    // Stops at the first line that stands for a game: at least 75 characters and no leading
    // "-----". A line of 74 characters is passed over.
    for (int k = 0; k < list->count() && !game; ++k)
      if (list->item(k)->text().size() > 74 && !list->item(k)->text().startsWith("-----")) game = list->item(k);
    EXPECT_NE(game, nullptr);
    // An ASSERT would leave with the roster window still open and OpenRosterWindow waiting on it,
    // so the window is closed by hand before returning.
    if (game == nullptr) {
      roster->reject();
      return;
    }
    // June 3 differs from the game's own date, May 1, so the manager record checked below can have
    // got its values from the calendar and not from the game.
    p.calendar->DisplayMonth = 6;
    p.calendar->DisplayDay = 3;
    // The signal is emitted directly, so no mouse position is needed. The viewer callback has run
    // by the time this returns, and shows can be checked on the next line.
    emit list->itemDoubleClicked(game);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(p.directory->ManagerTable[1].DisplayDateMonth, 6);
    EXPECT_EQ(p.directory->ManagerTable[1].DisplayDateDay, 3);
    // Checked while the roster is still open, so it is the double click that put the club back and
    // not the closing of the window.
    EXPECT_EQ(p.working->CurrentTeam, 1);
    EXPECT_EQ(p.working->SlotTeamNumber[1], 1);
    roster->reject();
  });
  OpenRosterWindow(p, nullptr);
  // Stays false if the script never ran or did not find the roster window as the active modal one.
  EXPECT_TRUE(ran);
  EXPECT_EQ(p.session.PhotosOpenedFromRoster, 0);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
