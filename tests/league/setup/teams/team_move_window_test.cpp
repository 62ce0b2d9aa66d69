// The move window from the roster hub's Teams > "Move Teams": a team dragged from its
// row onto an available location moves there; a drop on a team is refused; the list
// scrolls through every number. With BB_SCREENSHOT_DIR set it is saved as a picture.
#include "league/setup/teams/team_move_window.h"

#include <vector>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "league/setup/modal_script.h"
#include "league/setup/teams/hub_steps.h"
#include "platform/bytes/bytes.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/team_record.h"
#include "store/league/team_directory.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Sends one mouse event to the centre of a row. The row is scrolled into view first, because an
// item out of sight has its rectangle outside the viewport.
void Mouse(QListWidget* list, int row, QEvent::Type type) {
  list->scrollToItem(list->item(row));
  const QPoint at = list->visualItemRect(list->item(row)).center();
  // Qt reports the buttons still held after the event, so a release of the left button carries
  // none.
  const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
  QMouseEvent e(type, QPointF(at), list->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
  // The event goes to the viewport, where item views receive the mouse, and sendEvent handles it
  // before returning. The caller can check the result on its next line.
  QApplication::sendEvent(list->viewport(), &e);
}

// Finds the row of a number either as a team or as an open location, and gives -1 if there is
// none. The same number changes from one kind to the other when its team moves.
int RowOf(const MoveTeamsWindow& w, int team, bool open) {
  const auto& rows = w.Rows();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if ((open ? rows[i].open : rows[i].team) == team) return static_cast<int>(i);
  return -1;
}

// One visit to the window covers a refused drop, a successful one and scrolling to the end. The
// last checks, made after the hub has closed, look at both the directory and the team file.
TEST(MoveTeamsWindowTest, ATeamIsDraggedToAnAvailableLocationFromTheRosterHub) {
  test::TestProgram t;
  Program& p = t.p();
  test::WriteFixtureLeagueOf(p, {1, 2, 12, 41});
  LoadTeamDirectory(p);
  t.SaveSettingsForThisLeague();
  MainWindow main(p);
  main.show();
  main.Activate();
  QApplication::processEvents();
  t.prompts().ExpectMessage("You can right-click a team or blank team slot");
  // This message belongs to the drop on team 41, the only refusal in the script.
  t.prompts().ExpectMessage("Please select an available location!");
  int rows = 0;
  bool scrolled = false;
  ModalScript script({
      HubItem("MoveTeamsMenu"),
      [&](QWidget* modal) {
        auto* w = qobject_cast<MoveTeamsWindow*>(modal);
        if (w == nullptr) return false;
        EXPECT_EQ(w->windowTitle(), "Move Teams");
        EXPECT_LE(w->width(), 1280);
        EXPECT_LE(w->height(), 800);
        QListWidget* list = w->TeamList();
        rows = list->count();
        EXPECT_TRUE(list->selectedItems().isEmpty());  // no team chosen beforehand
        Shot(w, "move_teams_window.png");
        // A drop on another team is refused.
        Mouse(list, RowOf(*w, 12, false), QEvent::MouseButtonPress);
        Mouse(list, RowOf(*w, 41, false), QEvent::MouseButtonRelease);
        EXPECT_EQ(p.directory->TeamTable[12].TeamInUse, 1);
        // The refused release ended the first drag, so a new press on team 12 is needed.
        Mouse(list, RowOf(*w, 12, false), QEvent::MouseButtonPress);
        Mouse(list, RowOf(*w, 203, true), QEvent::MouseButtonRelease);
        EXPECT_EQ(p.directory->TeamTable[203].TeamInUse, 1);
        // Number 12 is now looked up as an open location, which also shows that the window's rows
        // were rebuilt after the move. It reads 2 because 12 is the second place of division 2.
        EXPECT_EQ(w->TeamList()->item(RowOf(*w, 12, true))->text().toStdString(), "  2 *** Available Location ***");
        list->scrollToItem(list->item(list->count() - 1));
        QApplication::processEvents();
        // A maximum above 0 is required as well, since a list that needed no scrolling would have
        // value and maximum both 0 and pass without proving anything.
        scrolled = list->verticalScrollBar()->value() == list->verticalScrollBar()->maximum() &&
                   list->verticalScrollBar()->maximum() > 0;
        Shot(w, "move_teams_window_end.png");
        w->Button("ExitCommand")->click();
        return true;
      },
      CloseHub(),
  });
  main.Action(MenuCommand::Rosters)->trigger();
  EXPECT_EQ(script.Done(), 3u);
  EXPECT_EQ(rows, 132);
  EXPECT_TRUE(scrolled);
  EXPECT_EQ(p.directory->TeamTable[12].TeamInUse, 0);
  // Reading the record from the file shows that the move was saved and not only made in memory.
  EXPECT_EQ(ReadTeamRecordFrom(p.LeagueFile(kTeamFileName), 203).TeamInUse, 1);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
