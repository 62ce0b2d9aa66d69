// Edit Display Selections opened from the roster window's Edit menu: the players of
// the grid's last view, a player's batting choice turned off with a click, and the
// grid without him once the window closes. With BB_SCREENSHOT_DIR set the window and
// the menu are saved there.
#include "roster/edit_display_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/text/text_encoding.h"
#include "program/calendar_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/roster_window.h"
#include "store/league/team_directory.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

void Save(QWidget* w, const std::string& name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR"))
    w->grab().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name));
}

// Matches the exact text, so a title carrying a mnemonic "&" would not be found under its plain
// name. The result is null for an unknown title and also for an action that has no menu.
QMenu* MenuOf(QMenuBar* bar, const QString& title) {
  for (QAction* a : bar->actions())
    if (a->text() == title) return a->menu();
  return nullptr;
}

TEST(EditDisplayWindowTest, FromTheEditMenuABattersChoiceTakesHimOutOfTheBattersView) {
  test::TestProgram t;
  Program& p = t.p();
  t.SaveSettingsForThisLeague();
  BuildStatLabels(p);
  test::WriteFixtureLeagueOf(p, {3, 4});
  LoadTeamDirectory(p);
  WorkingSet& w = *p.working;
  w.TeamSlot = 1;
  w.CurrentTeam = 3;
  w.SlotTeamNumber[1] = 3;
  LoadTeam(p);
  p.calendar->DisplayMonth = 6;
  p.calendar->DisplayDay = 15;

  t.prompts().ExpectMessage("Estimated Pitch Counts(EPC)");  // the grid's tip early in the season
  // An ASSERT inside a lambda leaves only that lambda, and a timer might never fire. These flags
  // let the outer code tell that the steps really began.
  bool ran = false, edited = false;
  int hitter = 0;
  // OpenRosterWindow does not return until the window closes, so the steps are queued beforehand
  // and run from the window's own event loop.
  QTimer::singleShot(0, [&] {
    auto* roster = qobject_cast<RosterWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(roster, nullptr);
    ran = true;
    roster->SelectTab(0);
    QApplication::processEvents();
    // A copy, because the grid is built again later and the old list is still needed for
    // comparison.
    const std::vector<int> listed = roster->LastGrid().ListPlayerIndex;
    // Four elements mean the unused element 0 and three players; the third one is edited.
    ASSERT_GE(listed.size(), 4u);
    hitter = listed[3];
    ASSERT_EQ(w.PlayerTable[1][static_cast<std::size_t>(hitter)].ListWithBatters, 1);

    QMenu* edit = MenuOf(roster->findChild<QMenuBar*>(), "Edit");
    ASSERT_NE(edit, nullptr);
    // popup returns at once, unlike exec, and the events are processed so that the menu is drawn
    // before its picture is taken.
    edit->popup(roster->mapToGlobal(QPoint(60, 30)));
    QApplication::processEvents();
    Save(edit, "edit_display_menu.png");
    edit->close();
    QAction* open = roster->findChild<QAction*>("EDITBATTERPITCHERDISPLAY");
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(open->isEnabled());

    // Queued before the trigger below for the same reason: the trigger returns only after the
    // dialog has closed.
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<ZTEDITDISPLAY*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      edited = true;
      EXPECT_EQ(d->windowTitle(), "Edit Display Selections");
      // The frame is measured along with the contents, so the whole window has to fit a 1280 by
      // 800 screen.
      EXPECT_LE(d->frameGeometry().width(), 1280);
      EXPECT_LE(d->frameGeometry().height(), 800);
      // The grid's players, in roster order, the first one current.
      ASSERT_EQ(d->PlayerList()->count(), static_cast<int>(listed.size()) - 1);
      const PlayerRecord& first = w.PlayerTable[1][static_cast<std::size_t>(listed[1])];
      // The record's text is converted from code page 1252 because toStdString gives UTF-8.
      EXPECT_EQ(d->PlayerList()->item(0)->text().toStdString(),
                Cp1252ToUtf8(TrimRight(first.LastName) + "," + TrimRight(first.FirstName)));
      EXPECT_EQ(d->BatterCheck()->isChecked(), first.ListWithBatters == 1);
      EXPECT_EQ(d->BatterCheck()->text(), "Display With &Batters");
      EXPECT_EQ(d->PitcherCheck()->text(), "Display With &Pitchers");
      Save(d, "edit_display_window.png");
      // The third player picked, his batting choice released off.
      QListWidget* list = d->PlayerList();
      // Item rectangles are in viewport coordinates, so the click goes to the viewport. Row 2 is
      // the third player, the one kept in hitter.
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
      EXPECT_EQ(d->Selections().RosterIndex(), hitter);
      EXPECT_TRUE(d->BatterCheck()->isChecked());
      // Aims at the box near the left edge, since the middle of a wide check box can lie outside
      // the part that reacts to clicks.
      QTest::mouseClick(d->BatterCheck(), Qt::LeftButton, {}, QPoint(6, d->BatterCheck()->height() / 2));
      // The record changes when the box is released, before OK is pressed.
      EXPECT_EQ(w.PlayerTable[1][static_cast<std::size_t>(hitter)].ListWithBatters, 0);
      Save(d, "edit_display_unchecked.png");
      QTest::mouseClick(d->OkButton(), Qt::LeftButton);
    });
    open->trigger();
    EXPECT_TRUE(edited);
    // Closed: the grid is built again without him.
    const std::vector<int>& after = roster->LastGrid().ListPlayerIndex;
    EXPECT_EQ(std::find(after.begin() + 1, after.end(), hitter), after.end());
    // Exactly one fewer, so nobody else left the view along with him.
    EXPECT_EQ(after.size(), listed.size() - 1);
    Save(roster, "edit_display_roster_after.png");
    // Ends the roster window's loop, which lets OpenRosterWindow return.
    roster->reject();
  });
  OpenRosterWindow(p, nullptr);
  EXPECT_TRUE(ran);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(t.prompts().Failures().empty()) << t.prompts().Failures().front();
}

}  // namespace
}  // namespace bb
