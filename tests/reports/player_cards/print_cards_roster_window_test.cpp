// The roster window's "Print Player Cards" opens the card printing window over the
// players its grid lists, through the registered menu target.
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "app/menu_targets_qt.h"
#include "program/working_set.h"
#include "reports/player_cards/print_cards_window.h"
#include "roster/moves/roster_moves_qt.h"
#include "roster/roster_window.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/modal_window_steps.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Opens the roster window, triggers its print item from inside it, and compares the players in the
// cards window with the rows of the roster grid. Both windows are modal, so their steps are queued
// before the call that opens them: the timer callback waits for OpenRosterWindow, and the inner
// steps wait for the menu action. Each window is rejected at the end of its steps so that control
// returns to the caller, and the opened flag then shows that the inner steps really ran.
TEST(PrintCardsRosterWindowTest, TheToolsItemOpensTheCardsWindowOverTheGridsPlayers) {
  test::TestProgram t;
  Program& p = t.p();
  t.SaveSettingsForThisLeague();
  test::LoadFixtureTeams(p);
  BuildStatLabels(p);
  p.working->TeamSlot = 1;
  p.working->CurrentTeam = 1;
  SaveTeam(p);
  LoadTeam(p);
  bool opened = false;
  std::vector<int> gridRows;
  QTimer::singleShot(0, [&] {
    auto* roster = qobject_cast<RosterWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(roster, nullptr);
    test::WhenModalShown<PrintCardsWindow>([&](PrintCardsWindow& cards) {
      opened = true;
      if (auto* moves = roster->findChild<RosterMovesControls*>()) gridRows = moves->Handoff().ListPlayerIndex;
      const PrintCardsView& v = cards.View();
      auto* list = cards.findChild<QListWidget*>("PlayerList");
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(list->count(), static_cast<int>(v.playerIndex.size()));
      // The handed-over list starts with an unused entry, so {0, 5, 1, 3} is compared as {1, 3,
      // 5}. An empty list must not be advanced past its end.
      std::vector<int> shown(gridRows.begin() + (gridRows.empty() ? 0 : 1), gridRows.end());
      std::sort(shown.begin(), shown.end());
      EXPECT_FALSE(shown.empty());
      EXPECT_EQ(v.playerIndex, shown);
      test::SaveShot(&cards, "print-cards-from-roster.png");
      cards.reject();
    });
    QAction* item = roster->findChild<QAction*>("PrintPlayerCardsMenu");
    ASSERT_NE(item, nullptr);
    item->trigger();
    roster->reject();
  });
  t.prompts().ExpectMessage("");  // the window's tip, whichever it is
  OpenRosterWindow(p, nullptr, DefaultMenuTargets());
  EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace bb
