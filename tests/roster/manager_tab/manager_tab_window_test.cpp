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
#include <QMenuBar>
#include <QMenu>
#include <QAction>

#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "engine/session/game_state.h"
#include "game/field_canvas_widget.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/daily_lineups.h"
#include "roster/player_card_window_qt.h"
#include "roster/roster_hub_window.h"
#include "roster/roster_window.h"
#include "store/league/league_rules.h"
#include "store/league/schedule.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "store/league/address_book.h"
#include "platform/files/record_file.h"
#include "records/manager_record.h"
#include "reports/csv_export.h"
#include "reports/csv_window.h"
#include "roster/manager_tab/opponent/opponent_panel_qt.h"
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
  // The main window shown, with the hints its first roster window gives.
  void ShowMain(MainWindow& main) {
    main.show();
    main.Activate();
    QApplication::processEvents();
    t.prompts().ExpectMessage("You can right-click a team or blank team slot");
    t.prompts().ExpectMessage("Estimated Pitch Counts(EPC)");
  }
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
  ShowMain(main);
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
  ShowMain(main);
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


QAction* MenuItem(QWidget* window, const char* menu, const char* caption) {
  auto* bar = window->findChild<QMenuBar*>();
  if (bar == nullptr) return nullptr;
  for (QAction* top : bar->actions()) {
    if (top->menu() == nullptr || top->text() != menu) continue;
    for (QAction* a : top->menu()->actions())
      if (a->text() == caption) return a;
  }
  return nullptr;
}

// Runs `step` on the top-level window `name` once it is shown by what runs next,
// then hides it (which ends its modal loop). `seen` tells whether it came.
void WhenShown(const char* name, bool& seen, std::function<void(QWidget*)> step = {}) {
  AfterShown([name, &seen, step] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!top->isVisible() || top->objectName() != name) continue;
      seen = true;
      if (step) step(top);
      top->hide();
      return;
    }
  });
}

TEST_F(HandManagedWindow, TheManagerMenuItsWindowsAndTheReports) {
  Program& p = t.p();
  auto* reports = test::RecordReports(p);
  MainWindow main(p);
  ShowMain(main);
  const bool ran = OpenClubRoster(main, [&](RosterWindow* roster) {
    WorkingSet& w = *p.working;
    // The computer GM's permission, twice round.
    QAction* gm = MenuItem(roster, "Manager", "Allow Computer GM To Make Roster Changes(Subject to league rules)");
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->isEnabled());
    const std::uint8_t before = p.directory->ManagerTable[kClub].ComputerGMAllowed;
    gm->trigger();
    EXPECT_EQ(gm->isChecked(), before == 0);
    EXPECT_EQ(p.directory->ManagerTable[kClub].ComputerGMAllowed, before == 0 ? 1 : 0);
    gm->trigger();
    EXPECT_EQ(p.directory->ManagerTable[kClub].ComputerGMAllowed, before);

    // Export: the folder asked, the file written under the league's and city's name.
    t.prompts().ExpectFile("Export Manager", t.root().string());
    t.prompts().ExpectMessage("has been saved in the folder:");
    MenuItem(roster, "Manager", "Export Manager")->trigger();
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(t.root()))
      if (e.path().extension() == ".man") {
        ++files;
        EXPECT_EQ(FileLength(e.path()), 38817u);
      }
    EXPECT_EQ(files, 1);

    // Mail: an empty book refuses, a usable member opens the window.
    t.prompts().ExpectMessage("Your Address Book Is Empty!");
    MenuItem(roster, "Manager", "Email Manager")->trigger();
    AddressBookHeaderRecord book;
    book.LegacyMemberInUse[1] = 1;
    book.LegacyMemberName[1] = "Ann Member";
    book.LegacyMemberEmail[1] = "ann@example.org";
    WriteWholeFile(p.LeagueFile(kAddressBookFileName), EncodeAddressBookHeader(book));
    bool mail = false;
    WhenShown("ZTEMAILGAMEPLAN", mail, [](QWidget* w) { Grab(w, "email_manager.png"); });
    MenuItem(roster, "Manager", "Email Manager")->trigger();
    EXPECT_TRUE(mail);

    // The default manager for this team alone.
    bool defaults = false;
    WhenShown("ZTDEFAULTMANAGERS", defaults, [](QWidget* w) { Grab(w, "default_manager.png"); });
    MenuItem(roster, "Manager", "Generate Default Manager")->trigger();
    EXPECT_TRUE(defaults);
    EXPECT_EQ(p.session.DefaultsScope, "ONE");

    // Preferences: the records go to the file before the editor and come back after.
    const int slot = w.TeamSlot;
    bool editor = false;
    WhenShown("ZTMANAGERform", editor, [&](QWidget* w) {
      Grab(w, "manager_preferences.png");
      // An unsaved change of the editor's team is dropped on the way back.
      p.directory->ManagerTable[kClub].NeverAlterPresetLineups = 77;
    });
    MenuItem(roster, "Manager", "Manager Preferences")->trigger();
    EXPECT_TRUE(editor);
    EXPECT_NE(p.directory->ManagerTable[kClub].NeverAlterPresetLineups, 77);
    EXPECT_EQ(w.TeamSlot, slot);
    // The "Manager" button does not read back.
    auto* button = roster->findChild<QPushButton*>("ManagerCommand");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    editor = false;
    WhenShown("ZTMANAGERform", editor, [&](QWidget*) { p.directory->ManagerTable[kClub].NeverAlterPresetLineups = 77; });
    button->click();
    EXPECT_TRUE(editor);
    EXPECT_EQ(p.directory->ManagerTable[kClub].NeverAlterPresetLineups, 77);
    // "View All Manager Settings" on the main strip's "Manager" page.
    roster->SelectTab(TabOf(roster->Tabs(), "Manager"));
    QApplication::processEvents();
    auto* viewAll = roster->findChild<QPushButton*>("ViewAllManagerSettingsCommand");
    ASSERT_NE(viewAll, nullptr);
    EXPECT_TRUE(viewAll->isVisible());
    Grab(roster, "manager_page_view_all.png");
    editor = false;
    WhenShown("ZTMANAGERform", editor);
    viewAll->click();
    EXPECT_TRUE(editor);
    EXPECT_EQ(w.CurrentTeam, kClub);
    roster->SelectTab(0);

    // The reports: usage alerts, replay starts, and the two of the Daily Lineups page.
    MenuItem(roster, "Manager", "Usage Alerts")->trigger();
    MenuItem(roster, "Reports", "Replay Starts By Position")->trigger();
    QTabWidget* manager = roster->ManagerTabs();
    for (int i = 0; i < manager->count(); ++i)
      if (manager->tabText(i) == "Daily Lineups") manager->setCurrentIndex(i);
    roster->ShowRosterGrid();
    QApplication::processEvents();
    auto* starts = roster->findChild<QPushButton*>("ViewStartsByPositionCommand");
    auto* daily = roster->findChild<QPushButton*>("DailyReportCommand");
    ASSERT_TRUE(starts != nullptr && daily != nullptr);
    EXPECT_TRUE(starts->isVisible());
    EXPECT_TRUE(daily->isVisible());
    Grab(roster, "daily_lineups_buttons.png");
    starts->click();
    daily->click();
    ASSERT_EQ(reports->presented.size(), 4u);
    const std::string city(TrimmedView(p.directory->TeamTable[kClub].TeamCity));
    const char* kinds[] = {"", "LEAGUE", "DATA", "DAILY"};
    const std::string firsts[] = {city + " Usage Report", city + " Starts By Position",
                                  city + " Scheduled Daily Starts By Position", city + " Daily Lineups"};
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(reports->presented[i].kind, kinds[i]);
      EXPECT_EQ(reports->presented[i].text.rfind(firsts[i], 0), 0u) << reports->presented[i].text.substr(0, 60);
    }
    // Twelve scheduled games: a line each after the title.
    const std::string& all = reports->presented[3].text;
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 13);
    EXPECT_EQ(roster->Screen().SuppressDailyGameList, 0);

    // The starter grid into the CSV window: the visible columns of every row.
    bool csv = false;
    WhenShown("ZTCsv", csv, [&](QWidget* top) {
      auto* window = qobject_cast<ZTCsv*>(top);
      ASSERT_NE(window, nullptr);
      TextGrid grid = window->Grid();
      ASSERT_GE(grid.Rows(), 13);
      const std::string text = CsvText(grid, false);
      EXPECT_EQ(text.substr(0, text.find("\r\n")), "Date,Starter,Opp,Opp Starter");
      EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), grid.Rows());
      Grab(top, "export_starting_pitchers.png");
    });
    MenuItem(roster, "Reports", "Export Starting Pitchers")->trigger();
    EXPECT_TRUE(csv);

    // Today's pitch count: nobody held, then no game.
    t.prompts().ExpectMessage("You must highlight a player!");
    w.RosterIndex = 0;
    auto* epc = roster->findChild<QAction*>("EditTodaysEPC");
    ASSERT_NE(epc, nullptr);
    epc->trigger();
    t.prompts().ExpectMessage("This function is only available when playing a game!");
    w.RosterIndex = 14;
    epc->trigger();
    Grab(roster, "manager_menu_roster.png");
    roster->reject();
  });
  EXPECT_TRUE(ran);
}

// A league game set up and not begun, the club visiting: the roster window as the
// game screen's roster entry opens it.
TEST_F(HandManagedWindow, TheOpponentPanelDuringAGame) {
  Program& p = t.p();
  BuildStatLabels(p);
  WorkingSet& w = *p.working;
  w.SlotTeamNumber[2] = 2;
  w.TeamSlot = 2;
  w.CurrentTeam = 2;
  LoadTeam(p);
  w.TeamSlot = 1;
  w.CurrentTeam = kClub;
  GameState& g = *p.game;
  for (int side = 1; side <= 2; ++side) {
    for (int place = 1; place <= 9; ++place) {
      g.BattingOrder[static_cast<std::size_t>(side)][static_cast<std::size_t>(place)] = place;
      g.BattingOrderPosition[static_cast<std::size_t>(side)][static_cast<std::size_t>(place)] = place == 9 ? 1 : place + 1;
      g.PlayerAtPosition[static_cast<std::size_t>(side)][static_cast<std::size_t>(place == 9 ? 1 : place + 1)] = place;
    }
  }
  g.BattingOrder[2][4] = 0;  // an empty place: its number alone
  p.session.GameInProgress = "Y";
  p.session.GameKind = "L";
  g.Inning = 1;
  g.Outs = 1;  // past the first out: no roster question
  p.calendar->DisplayMonth = 4;
  p.calendar->DisplayDay = 6;
  t.prompts().ExpectMessage("Estimated Pitch Counts(EPC)");
  t.prompts().ExpectMessage("Career totals include stats from your Career Encyclopedia");
  bool ran = false;
  AfterShown([&] {
    RosterWindow* roster = ShownTop<RosterWindow>("ZTROSTER");
    ASSERT_NE(roster, nullptr);
    ran = true;
    auto* panel = roster->findChild<OpponentPanel*>();
    ASSERT_NE(panel, nullptr);
    auto* view = roster->findChild<QPushButton*>("OPPONENTCommand");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isEnabled());
    // The pointer over the opposing pitcher's label brings the panel.
    QLabel* opp = roster->OppPitcherLabel();
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), opp->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(opp, &move);
    QFrame* frame = panel->Frame();
    EXPECT_TRUE(frame->isVisible());
    auto* list = roster->findChild<QListWidget*>("OpponentLineupList");
    auto* caption = roster->findChild<QLabel*>("OpponentLineupLabel");
    ASSERT_TRUE(list != nullptr && caption != nullptr);
    ASSERT_EQ(list->count(), 9);
    EXPECT_EQ(list->item(3)->text(), " 4 ");
    const PlayerRecord& first = w.PlayerTable[2][1];
    EXPECT_EQ(list->item(0)->text().toStdString(),
              " 1 " + std::string(1, first.Bats) + " " + std::string(TrimmedView(first.ShortName)) + " C");
    const std::string city2(TrimmedView(p.directory->TeamTable[2].TeamCity));
    EXPECT_EQ(caption->text().toStdString(), city2 + " Lineup");
    Grab(roster, "opponent_panel.png");
    // The opposing pitcher's card (the ninth place, position 1) opens on the pitching tab.
    bool card = false;
    WhenShown("ZTPLAYER", card, [&](QWidget* top) {
      EXPECT_EQ(w.TeamSlot, 2);
      Grab(top, "opponent_pitcher_card.png");
    });
    panel->PlaceDoubleClicked(8);
    EXPECT_TRUE(card);
    EXPECT_EQ(w.TeamSlot, 1);
    // "X" hides the panel.
    auto* x = roster->findChild<QLabel*>("OpponentLineupX");
    Mouse(x, QPoint(3, 3), QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_FALSE(frame->isVisible());
    // "View &Opponent": the window shows the home team, and back again.
    view->click();
    EXPECT_EQ(w.TeamSlot, 2);
    EXPECT_EQ(w.CurrentTeam, 2);
    auto* load = roster->findChild<QListWidget*>("LOADLINEUPList");
    ASSERT_NE(load, nullptr);
    ASSERT_EQ(load->count(), 10);
    EXPECT_EQ(load->item(0)->text().indexOf('*'), -1);
    EXPECT_NE(roster->TeamLabel()->text().indexOf(QString::fromStdString(std::string(TrimmedView(p.directory->TeamTable[2].TeamNickname)))), -1);
    Grab(roster, "opponent_switched.png");
    // The day's label and the date buttons read the calendar's date; the club plays
    // no game of the day being played (none is numbered), so the date stands alone.
    EXPECT_EQ(roster->DateLabel()->text(), " April 6 ");
    EXPECT_EQ(roster->findChild<QPushButton*>("LoadDateCommand")->text(), "Load Lineup For April 6");
    view->click();
    EXPECT_EQ(w.TeamSlot, 1);
    EXPECT_EQ(w.CurrentTeam, kClub);
    roster->hide();
  });
  OpenRosterWindow(p, nullptr);
  EXPECT_TRUE(ran);
  p.session.GameInProgress = "N";
}

}  // namespace
}  // namespace bb
