// The roster window opened from the hub on a fixture team with a planned season:
// every grid view and every page of the manager tab, each drawn and laid out inside
// the window.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "game/field_canvas_widget.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/desktop/prompt.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/daily_lineups.h"
#include "roster/roster_hub_window.h"
#include "roster/roster_window.h"
#include "roster/roster_window_model.h"
#include "store/league/schedule.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Writes a picture of the widget when BB_SCREENSHOT_DIR is set and does nothing otherwise, so an
// ordinary run leaves no images behind.
void Save(QWidget* w, const std::string& name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR"))
    w->grab().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name));
}

// Finds a visible top-level window by both type and object name, or returns nullptr. Child widgets
// are not searched; the tests reach those with findChild.
template <class T>
T* Shown(const char* name) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* w = qobject_cast<T*>(top); w && w->isVisible() && w->objectName() == name) return w;
  return nullptr;
}

// Delivers a left click at a point in the widget's own coordinates. sendEvent handles each event
// before it returns, so a window that the click opens and waits on holds this call until that
// window closes.
void PressAt(QWidget* w, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

// Turns a tab caption into part of a file name. A slash left in place would be read as a folder
// separator.
std::string FileName(const QString& caption) {
  std::string s = caption.toStdString();
  for (char& c : s)
    if (c == ' ' || c == '/') c = '_';
  return s;
}

// The hub asks its one-time tip by a call queued when it is shown; a step queued the same
// way before the hub opened would run ahead of it, so it is queued once more.
void AfterTheHubShows(std::function<void()> step) {
  QTimer::singleShot(0, [step = std::move(step)] { QTimer::singleShot(0, step); });
}

class RosterChartsWindowTest : public ::testing::Test {
 protected:
  static constexpr int kClub = 1;
  // Four teams; the club plays the others in turn, both sides planning starters,
  // and the club's players carry roles on every chart.
  void SetUp() override {
    Program& p = t.p();
    test::WriteFixtureLeagueOf(p, {1, 2, 3, 4});
    LoadTeamDirectory(p);
    t.SaveSettingsForThisLeague();
    CalendarState& c = *p.calendar;
    // Entry 0 is a blank filler, so the games are numbered from 1.
    c.ScheduleTable.assign(1, ScheduleGameRecord{});
    int month = 4, day = 2;
    for (int g = 1; g <= 30; ++g) {
      // Runs through teams 3, 4, 2 and round again; the club takes side 1 in even games and side 2
      // in odd ones.
      const int opponent = 2 + g % 3;
      ScheduleGameRecord e;
      e.GameTeamNumbers[1] = static_cast<std::uint8_t>(g % 2 == 0 ? kClub : opponent);
      e.GameTeamNumbers[2] = static_cast<std::uint8_t>(g % 2 == 0 ? opponent : kClub);
      e.ScheduledMonth = static_cast<std::uint8_t>(month);
      e.ScheduledDay = static_cast<std::uint8_t>(day);
      e.ScheduledSeasonYear = 1985;
      e.GameNumberOfDay = 1;
      e.ScheduledGameStatus = 'U';
      e.GameLeagueKind = 1;
      c.ScheduleTable.push_back(e);
      // Both sides get a planned starter from roster places 14 to 18: game 1 names place 15, game
      // 4 place 18 and game 5 place 14.
      for (int team : {kClub, opponent}) {
        ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(team)];
        ManagerLineupRecord& l = p.directory->ManagerPlanTable[static_cast<std::size_t>(team)];
        *DailyLineupPlayerByte(m, l, month, day, 1, 10) = static_cast<std::uint8_t>(14 + g % 5);
        *DailyLineupPositionByte(m, l, month, day, 1, 10) = 1;
      }
      // One game a day from April 2: game 29 falls on April 30 and game 30 on May 1.
      if (++day > 30) {
        day = 1;
        ++month;
      }
    }
    // The count leaves out the blank entry 0, so it is one less than the table's size.
    c.ScheduledGameCount = 30;
    SaveSchedule(p);
    for (int team = 1; team <= 4; ++team) WriteManagerRecords(p, team);
    // The club's roles, written to its players' records.
    WorkingSet& w = *p.working;
    // LoadTeam takes no team argument, so the slot and its team have to be set before the call.
    w.TeamSlot = 1;
    w.CurrentTeam = kClub;
    w.SlotTeamNumber[1] = kClub;
    LoadTeam(p);
    // Roles that came with the fixture are wiped first, so the charts hold just the ones assigned
    // below.
    for (int r = 1; r <= kRosterPlaces; ++r) {
      PlayerRecord& x = w.PlayerTable[1][static_cast<std::size_t>(r)];
      x.RotationSlot = x.LongReliefChoice = x.BlowoutReliefChoice = 0;
      x.CloserChoice.fill(0);
      x.SetupChoice.fill(0);
      x.PinchHitterChoice.fill(0);
      x.DepthChartChoice.fill(0);
      x.PresetLineupSpot.fill(0);
      x.PresetLineupPosition.fill(0);
    }
    // Place 14 gets 14 and place 18 gets 10. The chart must then list place 14 first, as the
    // RotationOrder check expects.
    for (int r = 14; r <= 18; ++r) w.PlayerTable[1][static_cast<std::size_t>(r)].RotationSlot = static_cast<std::uint8_t>(28 - r);
    // The two formulas run in opposite directions: place 19 gets 5 from one and 1 from the other,
    // place 23 the reverse. A mix-up between two charts would therefore show in their order.
    for (int r = 19; r <= 23; ++r) {
      PlayerRecord& x = w.PlayerTable[1][static_cast<std::size_t>(r)];
      x.LongReliefChoice = static_cast<std::uint8_t>(24 - r);
      x.BlowoutReliefChoice = static_cast<std::uint8_t>(r - 18);
      x.CloserChoice = {static_cast<std::uint8_t>(24 - r), static_cast<std::uint8_t>(r - 18)};
      x.SetupChoice = {static_cast<std::uint8_t>(r - 18), static_cast<std::uint8_t>(24 - r)};
    }
    for (int r = 10; r <= 13; ++r)
      w.PlayerTable[1][static_cast<std::size_t>(r)].PinchHitterChoice = {static_cast<std::uint8_t>(r + 2),
                                                                        static_cast<std::uint8_t>(28 - r)};
    for (int r = 1; r <= 9; ++r) {
      PlayerRecord& x = w.PlayerTable[1][static_cast<std::size_t>(r)];
      x.DepthChartChoice[0] = static_cast<std::uint8_t>(r == 1 ? 7 : 0);
      x.DepthChartChoice[9] = static_cast<std::uint8_t>(r == 1 ? 7 : 0);
      x.PresetLineupSpot[0] = static_cast<std::uint8_t>(r);
      // Places 1 to 8 take positions 2 to 9 and place 9 takes 10, so nobody in this lineup has
      // position 1.
      x.PresetLineupPosition[0] = static_cast<std::uint8_t>(r + 1 > 9 ? 10 : r + 1);
    }
    // Gives the first depth chart a second candidate. Place 1 holds 7 there against this 6, and
    // place 1 is the one expected as starter.
    w.PlayerTable[1][10].DepthChartChoice[0] = 6;
    SaveTeam(p);
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  test::TestProgram t;
};

TEST_F(RosterChartsWindowTest, EveryGridViewAndTheManagerTabFromTheHub) {
  MainWindow main(t.p());
  main.show();
  main.Activate();
  QApplication::processEvents();
  // The expected messages are registered before anything opens, because they come up while the
  // trigger call below is still running.
  t.prompts().ExpectMessage("You can right-click a team or blank team slot");
  t.prompts().ExpectMessage("Estimated Pitch Counts(EPC)");
  t.prompts().ExpectMessage("Career totals include stats from your Career Encyclopedia");
  // A failed ASSERT inside a lambda leaves only that lambda, and a queued step might not run at
  // all. This flag lets the test notice either case in the hub step.
  bool ran = false;
  // Queued before the menu action is triggered, since that call does not return until the hub
  // closes. That is also why the step may capture the test's locals by reference.
  AfterTheHubShows([&] {
    RosterHubWindow* hub = Shown<RosterHubWindow>("ZTRosters2023");
    ASSERT_NE(hub, nullptr);
    // 0 means that no visible box shows the club; if several did, the last one would be used.
    int box = 0;
    for (int b : AllTeamNumbers())
      if (hub->View().Boxes[static_cast<std::size_t>(b)].visible && hub->View().Boxes[static_cast<std::size_t>(b)].team == kClub)
        box = b;
    ASSERT_NE(box, 0);
    // The roster checks are queued before the click for the same reason: the click opens the
    // roster window, and the code after it waits until these checks close that window.
    QTimer::singleShot(0, [&] {
      RosterWindow* roster = Shown<RosterWindow>("ZTROSTER");
      ASSERT_NE(roster, nullptr);
      EXPECT_LE(roster->width(), 1280);
      EXPECT_LE(roster->height(), 800);
      // While the screen is up, its team is the one the other windows see.
      EXPECT_EQ(t.p().calendar->RosterScreenTeam, kClub);
      {
        // With its redraws held back the grid is not drawn; the next activation draws it.
        int drawn = 0;
        // A redraw may either change cells or reset the model, so both signals count as drawing.
        QAbstractItemModel* model = roster->Grid()->model();
        const QMetaObject::Connection changed = QObject::connect(model, &QAbstractItemModel::dataChanged, [&] { ++drawn; });
        const QMetaObject::Connection reset = QObject::connect(model, &QAbstractItemModel::modelReset, [&] { ++drawn; });
        t.p().calendar->RosterRedrawSuppressed = 1;
        roster->ShowRosterGrid();
        EXPECT_EQ(drawn, 0);
        roster->Activate();
        EXPECT_EQ(t.p().calendar->RosterRedrawSuppressed, 0);
        EXPECT_GT(drawn, 0);
        // Both connections write to drawn, which ends with this block, while the model goes on
        // sending signals during the tab checks below.
        QObject::disconnect(changed);
        QObject::disconnect(reset);
      }
      // Every view with a grid.
      for (int tab : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15}) {
        roster->SelectTab(tab);
        // Lets pending layout and paint events run, so the visibility and geometry checks see the
        // finished view.
        QApplication::processEvents();
        const QString caption = roster->Tabs()->tabText(tab);
        SCOPED_TRACE(caption.toStdString());
        EXPECT_TRUE(roster->Grid()->isVisible());
        EXPECT_TRUE(roster->rect().contains(roster->Grid()->geometry()));
        Save(roster, "roster_view_" + std::to_string(tab) + "_" + FileName(caption) + ".png");
      }
      // A redraw of the same view updates the grid's model in place; another view's
      // columns make it afresh.
      roster->SelectTab(0);
      int resets = 0, changes = 0;
      QObject::connect(roster->Grid()->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
      QObject::connect(roster->Grid()->model(), &QAbstractItemModel::dataChanged, [&] { ++changes; });
      roster->Grid()->verticalScrollBar()->setValue(3);
      // The scroll bar clamps values to its range, so the position actually reached is read back
      // instead of assuming 3.
      const int scrolled = roster->Grid()->verticalScrollBar()->value();
      roster->ShowRosterGrid();
      EXPECT_EQ(resets, 0);
      EXPECT_EQ(roster->Grid()->verticalScrollBar()->value(), scrolled);
      EXPECT_GT(changes, 0);
      // The model has one row more than the players listed, for the heading row.
      EXPECT_EQ(roster->Grid()->model()->rowCount(), roster->LastGrid().RosterRowCount + 1);
      roster->SelectTab(1);
      EXPECT_EQ(resets, 1);
      auto* usageFrame = roster->findChild<QWidget*>("UsageDetailsFrame");
      // The usage frame belongs to tab 7: it must appear there and be hidden again on the return
      // to tab 0.
      roster->SelectTab(7);
      EXPECT_TRUE(usageFrame->isVisible());
      EXPECT_TRUE(roster->findChild<QLabel*>("BattingUsagePenaltiesStartLabel")->text().size() > 0);
      roster->SelectTab(0);
      EXPECT_FALSE(usageFrame->isVisible());

      // The manager tab's pages.
      QTabWidget* manager = roster->ManagerTabs();
      for (int page = 0; page < manager->count(); ++page) {
        manager->setCurrentIndex(page);
        roster->ShowRosterGrid();
        QApplication::processEvents();
        Save(roster, "roster_manager_" + std::to_string(page) + "_" + FileName(manager->tabText(page)) + ".png");
      }
      const DepthChartsDisplay& d = roster->Charted();
      EXPECT_TRUE(d.drawn);
      EXPECT_EQ(d.RotationOrder[1], 14);
      EXPECT_EQ(d.DepthChartStarter[1], 1);
      auto* starts = roster->findChild<QTableView*>("DailyStartGrid");
      ASSERT_NE(starts, nullptr);
      // Thirty games and a heading row; row 1, checked next, is the first game.
      EXPECT_EQ(starts->model()->rowCount(), 31);
      EXPECT_FALSE(starts->model()->index(1, 3).data().toString().isEmpty());
      EXPECT_EQ(roster->findChild<QListWidget*>("DailyLineupGameList")->count(), 30);
      EXPECT_EQ(roster->findChild<QListWidget*>("LINEUPList")->count(), 10);
      EXPECT_EQ(roster->findChild<QListWidget*>("PresetLineupList")->count(), 9);
      EXPECT_TRUE(roster->findChild<QLabel*>("StarterImage1")->pixmap().isNull() == false);
      EXPECT_EQ(roster->Card().lines.size(), 10u);
      // Closing the roster window lets the waiting click return, after which the outer step closes
      // the hub.
      roster->reject();
    });
    PressAt(hub->Canvas(), hub->BoxCentre(box));
    ran = true;
    hub->reject();
  });
  QAction* rosters = main.Action(MenuCommand::Rosters);
  ASSERT_NE(rosters, nullptr);
  // Zero before the hub opens and again after it closes: the team number is set just while the
  // roster screen is up.
  EXPECT_EQ(t.p().calendar->RosterScreenTeam, 0);
  rosters->trigger();
  EXPECT_TRUE(ran);
  // The roster screen is gone.
  EXPECT_EQ(t.p().calendar->RosterScreenTeam, 0);
}

}  // namespace
}  // namespace bb
