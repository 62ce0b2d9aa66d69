// A team managed by hand on screen: Organize > Rosters, a club's box, then the roster
// window's manager pages (a closer placed by a click, a daily starter by a double
// click, the calendar's month change), the "Manager" and "Box" pages of the main tab
// strip, and the player card's "Manager" tab opened by a double click on the grid.
//   DISPLAY=:73 QT_QPA_PLATFORM=xcb BB_SCREENSHOT_DIR=/tmp/h113_shots build-test/tests/roster_gui_tests
//     --gtest_filter='HandManagedWindow*'
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "engine/session/game_state.h"
#include "game/field_canvas_widget.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player_record.h"
#include "roster/daily_lineups.h"
#include "roster/player_card_window_qt.h"
#include "roster/roster_hub_window.h"
#include "roster/roster_window.h"
#include "store/league/league_rules.h"
#include "store/league/schedule.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"

namespace bb {
namespace {

void Grab(QWidget* w, const std::string& name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR"))
    w->grab().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name));
}

template <class T>
T* ShownTop(const char* name) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* w = qobject_cast<T*>(top); w && w->isVisible() && w->objectName() == name) return w;
  return nullptr;
}

ZTPLAYER* ShownPlayerCard() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* w = dynamic_cast<ZTPLAYER*>(top); w && w->isVisible() && w->objectName() == "ZTPLAYER") return w;
  return nullptr;
}

void Mouse(QWidget* w, QPoint at, QEvent::Type type, Qt::MouseButton button) {
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, button, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
  QMouseEvent up(QEvent::MouseButtonRelease, QPointF(at), w->mapToGlobal(QPointF(at)), button, Qt::NoButton,
                 Qt::NoModifier);
  QApplication::sendEvent(w, &up);
}

QPoint CellCentre(QTableView* view, int row, int column) {
  return view->visualRect(view->model()->index(row, column)).center();
}

int TabOf(QTabBar* tabs, const char* caption) {
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->tabText(i).trimmed() == caption) return i;
  return -1;
}

void AfterShown(std::function<void()> step) {
  QTimer::singleShot(0, [step = std::move(step)] { QTimer::singleShot(0, step); });
}

class HandManagedWindow : public ::testing::Test {
 protected:
  static constexpr int kClub = 1;
  // Two teams; the club plays twelve games in April and May (a doubleheader on
  // April 12), the league keeps daily lineups.
  void SetUp() override {
    Program& p = t.p();
    test::WriteFixtureLeagueOf(p, {1, 2});
    LoadTeamDirectory(p);
    t.SaveSettingsForThisLeague();
    p.rules->LeagueRules.UseDailyLineups = 1;
    p.rules->LeagueRules.AllowEpcEditing = 1;
    SaveLeagueRules(p);
    CalendarState& c = *p.calendar;
    c.ScheduleTable.assign(1, ScheduleGameRecord{});
    for (int g = 1; g <= 12; ++g) {
      ScheduleGameRecord e;
      e.GameTeamNumbers[1] = static_cast<std::uint8_t>(g % 2 == 0 ? kClub : 2);
      e.GameTeamNumbers[2] = static_cast<std::uint8_t>(g % 2 == 0 ? 2 : kClub);
      e.ScheduledMonth = static_cast<std::uint8_t>(g <= 8 ? 4 : 5);
      e.ScheduledDay = static_cast<std::uint8_t>(g <= 8 ? 5 + g - (g == 8 ? 1 : 0) : g);
      e.ScheduledSeasonYear = 1985;
      e.GameNumberOfDay = static_cast<std::uint8_t>(g == 8 ? 2 : 1);
      e.ScheduledGameStatus = 'U';
      e.GameLeagueKind = 1;
      c.ScheduleTable.push_back(e);
    }
    c.ScheduledGameCount = 12;
    SaveSchedule(p);
    WorkingSet& w = *p.working;
    w.TeamSlot = 1;
    w.CurrentTeam = kClub;
    w.SlotTeamNumber[1] = kClub;
    LoadTeam(p);
    for (int r = 1; r <= 9; ++r) {
      PlayerRecord& x = w.PlayerTable[1][static_cast<std::size_t>(r)];
      x.PresetLineupSpot[5] = static_cast<std::uint8_t>(r);
      x.PresetLineupPosition[5] = static_cast<std::uint8_t>(r == 9 ? 10 : r + 1);
    }
    w.PlayerTable[1][14].PermanentEpc = 12;
    w.PlayerTable[1][14].DontPitchInBlowouts = 1;
    SaveTeam(p);
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()) << ::testing::PrintToString(t.prompts().Failures()); }
  // Organize > Rosters, then the club's box: `step` runs on the club's roster window
  // while it is shown. False when the window never came.
  bool OpenClubRoster(MainWindow& main, const std::function<void(RosterWindow*)>& step) {
    bool ran = false;
    AfterShown([&] {
      RosterHubWindow* hub = ShownTop<RosterHubWindow>("ZTRosters2023");
      ASSERT_NE(hub, nullptr);
      int box = 0;
      for (int b : AllTeamNumbers())
        if (hub->View().Boxes[static_cast<std::size_t>(b)].visible && hub->View().Boxes[static_cast<std::size_t>(b)].team == kClub)
          box = b;
      ASSERT_NE(box, 0);
      QTimer::singleShot(0, [&] {
        RosterWindow* roster = ShownTop<RosterWindow>("ZTROSTER");
        ASSERT_NE(roster, nullptr);
        ran = true;
        step(roster);
      });
      Mouse(hub->Canvas(), hub->BoxCentre(box), QEvent::MouseButtonPress, Qt::LeftButton);
      hub->reject();
    });
    main.Action(MenuCommand::Rosters)->trigger();
    return ran;
  }
  test::TestProgram t;
};

TEST_F(HandManagedWindow, ManagerPagesCalendarAndTheCardsManagerTab) {
  Program& p = t.p();
  MainWindow main(p);
  main.show();
  main.Activate();
  QApplication::processEvents();
  t.prompts().ExpectMessage("You can right-click a team or blank team slot");
  t.prompts().ExpectMessage("Estimated Pitch Counts(EPC)");
  t.prompts().ExpectMessage("Career totals include stats from your Career Encyclopedia");
  const bool ran = OpenClubRoster(main, [&](RosterWindow* roster) {
    WorkingSet& w = *p.working;
    QTabWidget* manager = roster->ManagerTabs();
    const auto page = [&](const char* caption) {
      for (int i = 0; i < manager->count(); ++i)
        if (manager->tabText(i) == caption) manager->setCurrentIndex(i);
      roster->ShowRosterGrid();
      QApplication::processEvents();
    };
    // The bullpen: the held player placed as first closer against left-handers by a
    // click, and kept held for the next place.
    page("Bullpen");
    auto* closers = roster->findChild<QTableView*>("CloserGrid");
    ASSERT_NE(closers, nullptr);
    roster->Screen().SelectedPlayerIndex = 20;
    Mouse(closers->viewport(), CellCentre(closers, 1, 1), QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(w.PlayerTable[1][20].CloserChoice[0], 5);
    EXPECT_EQ(roster->Screen().SelectedPlayerIndex, 20);
    EXPECT_NE(closers->model()->index(1, 1).data().toString().indexOf(
                  QString::fromStdString(std::string(TrimmedView(w.PlayerTable[1][20].ShortName)))),
              -1);
    // The drag picture follows the pointer over the chart while he is held, and goes
    // once nobody is.
    auto* picture = roster->findChild<QFrame*>("DragPicture");
    ASSERT_NE(picture, nullptr);
    const QPoint over = CellCentre(closers, 2, 1);
    QMouseEvent move(QEvent::MouseMove, QPointF(over), closers->viewport()->mapToGlobal(QPointF(over)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(closers->viewport(), &move);
    EXPECT_TRUE(picture->isVisible());
    const QPoint inWindow = closers->viewport()->mapTo(roster, over);
    EXPECT_NEAR(picture->x(), inWindow.x() + 13, 2);
    EXPECT_GT(picture->y(), inWindow.y());
    w.RosterIndex = 0;
    QApplication::sendEvent(closers->viewport(), &move);
    EXPECT_FALSE(picture->isVisible());
    w.RosterIndex = 20;
    Grab(roster, "manager_1_bullpen.png");
    Mouse(closers->viewport(), CellCentre(closers, 1, 1), QEvent::MouseButtonPress, Qt::RightButton);
    EXPECT_EQ(w.PlayerTable[1][20].CloserChoice[0], 0);
    // As a person does it: the pitcher picked on the grid, then carried over the chart.
    {
      roster->SelectTab(1);
      QApplication::processEvents();
      auto* model = dynamic_cast<TextGridModel*>(roster->Grid()->model());
      ASSERT_NE(model, nullptr);
      int row = -1;
      for (int r = model->Grid().fixedRows; r < model->rowCount(); ++r)
        if (std::atoi(model->Grid().Cell(r, 0).c_str()) == 19) row = r;
      ASSERT_GE(row, 0);
      Mouse(roster->Grid()->viewport(), CellCentre(roster->Grid(), row, 2), QEvent::MouseButtonPress, Qt::LeftButton);
      EXPECT_EQ(w.RosterIndex, 19);
      QApplication::sendEvent(closers->viewport(), &move);
      EXPECT_TRUE(picture->isVisible());
      Grab(roster, "manager_1b_drag_picture.png");
      Mouse(closers->viewport(), over, QEvent::MouseButtonPress, Qt::LeftButton);
      EXPECT_EQ(w.PlayerTable[1][19].CloserChoice[0], 4);
      w.RosterIndex = 0;  // let go of him: the picture goes with the next move
      QApplication::sendEvent(closers->viewport(), &move);
      roster->SelectTab(0);
      QApplication::processEvents();
    }
    page("Rotation");
    Grab(roster, "manager_2_rotation.png");
    page("Pos Depth");
    Grab(roster, "manager_3_depth.png");

    // A daily starter by a double click on the grid's starter column.
    page("Daily Starters");
    auto* starts = roster->findChild<QTableView*>("DailyStartGrid");
    ASSERT_NE(starts, nullptr);
    ASSERT_GE(starts->model()->rowCount(), 13);
    roster->Screen().SelectedPlayerIndex = 15;
    Mouse(starts->viewport(), CellCentre(starts, 1, 1), QEvent::MouseButtonDblClick, Qt::LeftButton);
    const ManagerRecord& m = p.directory->ManagerTable[kClub];
    const ManagerLineupRecord& l = p.directory->ManagerPlanTable[kClub];
    EXPECT_EQ(DailyLineupCell(m, l, 4, 6, 1, 9).roster, 15);
    EXPECT_FALSE(starts->model()->index(1, 1).data().toString().isEmpty());
    Grab(roster, "manager_4_daily_starters.png");
    // A daily lineup cell: the game picked, the held player entered by a double click
    // on the second place, then his position from the list.
    page("Daily Lineups");
    auto* dailyGames = roster->findChild<QListWidget*>("DailyLineupGameList");
    auto* dailyCells = roster->findChild<QListWidget*>("DailyLineupList");
    auto* dailyPositions = roster->findChild<QListWidget*>("DailyPositionList");
    ASSERT_TRUE(dailyGames != nullptr && dailyCells != nullptr && dailyPositions != nullptr);
    ASSERT_GE(dailyGames->count(), 12);
    const auto itemAt = [](QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); };
    Mouse(dailyGames->viewport(), itemAt(dailyGames, 2), QEvent::MouseButtonPress, Qt::LeftButton);
    auto* assign = roster->findChild<QLabel*>("LoadLineupForDateLabel");
    ASSERT_NE(assign, nullptr);
    EXPECT_EQ(assign->text(), "Assign Saved Lineup For Apr 8");
    auto* assignList = roster->findChild<QListWidget*>("LoadLineupForDateList");
    auto* loadList = roster->findChild<QListWidget*>("LOADLINEUPList");
    ASSERT_TRUE(assignList != nullptr && loadList != nullptr);
    ASSERT_EQ(assignList->count(), 10);
    ASSERT_EQ(loadList->count(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(assignList->item(i)->text(), loadList->item(i)->text()) << i;
    ASSERT_GE(dailyCells->count(), 2);
    roster->Screen().SelectedPlayerIndex = 3;
    // A list takes a double click as the second click on the row pressed.
    Mouse(dailyCells->viewport(), itemAt(dailyCells, 1), QEvent::MouseButtonPress, Qt::LeftButton);
    Mouse(dailyCells->viewport(), itemAt(dailyCells, 1), QEvent::MouseButtonDblClick, Qt::LeftButton);
    EXPECT_EQ(DailyLineupCell(m, l, 4, 8, 1, 2).roster, 3);
    ASSERT_GE(dailyPositions->count(), 4);
    Mouse(dailyPositions->viewport(), itemAt(dailyPositions, 3), QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(DailyLineupCell(m, l, 4, 8, 1, 2).position, 4);
    EXPECT_NE(dailyCells->item(1)->text().indexOf("2B"), -1) << dailyCells->item(1)->text().toStdString();
    Grab(roster, "manager_5_daily_lineups.png");

    // The lineup page with its computer and saved-lineup buttons and the calendar:
    // a date of another month opens on its first day.
    page("Lineup");
    auto* calendar = roster->findChild<QCalendarWidget*>("MonthView");
    ASSERT_NE(calendar, nullptr);
    w.RosterIndex = 19;  // a held player is let go with the new date
    picture->show();
    roster->DateChosen(5, 17);
    EXPECT_EQ(w.RosterIndex, 0);
    EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(p.calendar->DisplayMonth, 5);
    EXPECT_EQ(p.calendar->DisplayDay, 1);
    EXPECT_EQ(calendar->selectedDate().day(), 1);
    // A date selected by the keys counts as a click.
    calendar->setSelectedDate(QDate(calendar->selectedDate().year(), 5, 9));
    EXPECT_EQ(p.calendar->DisplayMonth * 100 + p.calendar->DisplayDay, 509);
    EXPECT_EQ(p.directory->ManagerTable[kClub].DisplayDateDay, 9);
    calendar->setSelectedDate(QDate(calendar->selectedDate().year(), 5, 1));
    EXPECT_EQ(p.calendar->DisplayDay, 1);
    auto* vsRight = roster->findChild<QPushButton*>("CompVsCommand2");
    ASSERT_NE(vsRight, nullptr);
    EXPECT_TRUE(vsRight->isVisible());
    vsRight->click();
    EXPECT_NE(p.game->BattingOrder[1][1], 0);
    EXPECT_EQ(p.game->PresetLineupInUse[1], 6);
    Grab(roster, "manager_6_lineup_calendar.png");

    // The main tab strip's "Manager" and "Box" pages.
    roster->SelectTab(TabOf(roster->Tabs(), "Manager"));
    QApplication::processEvents();
    auto* rules = roster->findChild<QFrame*>("ManagerTabPage");
    ASSERT_NE(rules, nullptr);
    EXPECT_TRUE(rules->isVisible());
    auto* strict = roster->findChild<QCheckBox*>("StrictLineupCheck");
    ASSERT_NE(strict, nullptr);
    strict->click();
    EXPECT_EQ(p.directory->ManagerTable[kClub].NeverAlterPresetLineups, 1);
    EXPECT_FALSE(roster->findChild<QCheckBox*>("SubForTiredCatchersCheck")->isEnabled());
    Grab(roster, "manager_7_rules_tab.png");
    strict->click();
    roster->SelectTab(TabOf(roster->Tabs(), "Box"));
    QApplication::processEvents();
    EXPECT_FALSE(rules->isVisible());
    auto* header = roster->findChild<QLabel*>("HeaderLabel");
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->isVisible());
    EXPECT_TRUE(header->text().startsWith("  Date    Opponent"));
    EXPECT_GE(roster->findChild<QListWidget*>("BoxList")->count(), 13);
    Grab(roster, "manager_8_box_tab.png");

    // The player card's "Manager" tab, from a double click on the grid.
    roster->SelectTab(1);
    QApplication::processEvents();
    QTableView* grid = roster->Grid();
    auto* model = dynamic_cast<TextGridModel*>(grid->model());
    ASSERT_NE(model, nullptr);
    int row = -1;
    for (int r = model->Grid().fixedRows; r < model->rowCount(); ++r)
      if (std::atoi(model->Grid().Cell(r, 0).c_str()) == 14) row = r;
    ASSERT_GE(row, 0);
    bool cardShown = false;
    QTimer::singleShot(0, [&] {
      ZTPLAYER* card = ShownPlayerCard();
      ASSERT_NE(card, nullptr);
      cardShown = true;
      card->Tabs()->setCurrentIndex(5);
      QApplication::processEvents();
      auto* epc = card->findChild<QLineEdit*>("PermanentEPCText");
      ASSERT_NE(epc, nullptr);
      EXPECT_EQ(epc->text(), "10");
      auto* blowouts = card->findChild<QCheckBox*>("DontPitchInBlowOutGamesCheck");
      ASSERT_NE(blowouts, nullptr);
      EXPECT_TRUE(blowouts->isChecked());
      blowouts->click();
      EXPECT_EQ(w.PlayerTable[1][14].DontPitchInBlowouts, 0);
      auto* until = card->findChild<QComboBox*>("DontPitchUntil");
      ASSERT_NE(until, nullptr);
      EXPECT_EQ(until->count(), 12);
      epc->setText("12");
      EXPECT_EQ(w.PlayerTable[1][14].PermanentEpc, 12);
      EXPECT_EQ(w.EstimatedPitchCount[1][14], 15);
      EXPECT_LE(card->width(), 1280);
      EXPECT_LE(card->height(), 800);
      Grab(card, "manager_9_card_manager_tab.png");
      card->findChild<QPushButton*>("Command1")->click();
    });
    grid->setCurrentIndex(model->index(row, 2));
    emit grid->doubleClicked(model->index(row, 2));
    EXPECT_TRUE(cardShown);
    EXPECT_LE(roster->width(), 1280);
    EXPECT_LE(roster->height(), 800);
    roster->reject();
  });
  EXPECT_TRUE(ran);
}

// The "Saved Lineups" page: a lineup chosen from the list, a held player entered at
// a place by a double click, a position given from the list, the report printed and
// the lineup cleared.
TEST_F(HandManagedWindow, SavedLineupsPage) {
  Program& p = t.p();
  auto* reports = test::RecordReports(p);
  MainWindow main(p);
  main.show();
  main.Activate();
  QApplication::processEvents();
  t.prompts().ExpectMessage("You can right-click a team or blank team slot");
  t.prompts().ExpectMessage("Estimated Pitch Counts(EPC)");
  const bool ran = OpenClubRoster(main, [&](RosterWindow* roster) {
    WorkingSet& w = *p.working;
    QTabWidget* manager = roster->ManagerTabs();
    int savedPage = -1;
    for (int i = 0; i < manager->count(); ++i)
      if (manager->tabText(i) == "Saved Lineups") savedPage = i;
    ASSERT_GE(savedPage, 0);
    manager->setCurrentIndex(savedPage);
    QApplication::processEvents();
    auto* lineups = roster->findChild<QListWidget*>("ViewPreSetLineupList");
    auto* lineup = roster->findChild<QListWidget*>("PresetLineupList");
    auto* positions = roster->findChild<QListWidget*>("PreSetPositionList");
    ASSERT_TRUE(lineups != nullptr && lineup != nullptr && positions != nullptr);
    EXPECT_TRUE(lineup->isVisible());
    EXPECT_TRUE(positions->isVisible());
    ASSERT_EQ(lineups->count(), 10);
    ASSERT_EQ(positions->count(), 10);
    const auto itemAt = [](QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); };
    Mouse(lineups->viewport(), itemAt(lineups, 5), QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(roster->Screen().PresetLineupNumber, 6);
    ASSERT_GE(lineup->count(), 9);
    const std::string second(TrimmedView(w.PlayerTable[1][2].ShortName));
    EXPECT_NE(lineup->item(1)->text().indexOf(QString::fromStdString(second)), -1);
    auto* team = roster->findChild<QLabel*>("PresetLineupsTeamLabel");
    ASSERT_NE(team, nullptr);
    EXPECT_TRUE(team->isVisible());
    EXPECT_TRUE(team->text().endsWith(" Lineups"));

    // Player 12 held, entered second: player 2 leaves lineup 6.
    w.RosterIndex = 12;
    emit lineup->itemDoubleClicked(lineup->item(1));
    EXPECT_EQ(w.PlayerTable[1][12].PresetLineupSpot[5], 2);
    EXPECT_EQ(w.PlayerTable[1][2].PresetLineupSpot[5], 0);
    const std::string held(TrimmedView(w.PlayerTable[1][12].ShortName));
    EXPECT_NE(lineup->item(1)->text().indexOf(QString::fromStdString(held)), -1);
    // The designated hitter's row of the position list: no question.
    lineup->setCurrentRow(1);
    emit positions->itemClicked(positions->item(9));
    EXPECT_EQ(w.PlayerTable[1][12].PresetLineupPosition[5], 10);
    Grab(roster, "saved_lineups_page.png");
    EXPECT_LE(roster->width(), 1280);
    EXPECT_LE(roster->height(), 800);

    auto* print = roster->findChild<QPushButton*>("ViewPrintPreSetCommand");
    auto* clear = roster->findChild<QPushButton*>("ClearViewPresetCommand");
    ASSERT_TRUE(print != nullptr && clear != nullptr);
    EXPECT_TRUE(roster->findChild<QPushButton*>("ComputerGenerateSavedLineupsCommand")->isVisible());
    print->click();
    ASSERT_EQ(reports->presented.size(), 1u);
    EXPECT_EQ(reports->presented[0].kind, "LEAGUE");
    EXPECT_NE(reports->presented[0].text.find("1vs Right "), std::string::npos);
    clear->click();
    EXPECT_EQ(w.PlayerTable[1][12].PresetLineupSpot[5], 0);
    EXPECT_EQ(w.PlayerTable[1][3].PresetLineupSpot[5], 0);
    roster->reject();
  });
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace bb
