// The schedule editor window shown offscreen: the day's grid, a series added from the
// team lists, the status and manager cells, the calendar, the Tools menu, Save and Cancel.
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "season/schedule/schedule_editor_window.h"
#include "store/league/league_rules.h"
#include "store/league/schedule.h"
#include "records/park/ballpark_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

void Render(QWidget& w, const char* name) {
  QCoreApplication::processEvents();
  if (const char* dir = std::getenv("BB_RENDER_DIR")) w.grab().save(QString::fromUtf8(dir) + "/" + name);
}

ScheduleGameRecord Game(int visitor, int home, int month, int day, char status, char flag) {
  ScheduleGameRecord e = BlankScheduleGame();
  e.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
  e.SideManagerKinds = {' ', 'C', 'C'};
  e.ScheduledMonth = static_cast<std::uint8_t>(month);
  e.ScheduledDay = static_cast<std::uint8_t>(day);
  e.ScheduledGameStatus = status;
  e.LoadedStatus = status;
  e.DayNightFlag = flag;
  e.GameNumberOfDay = 1;
  e.GameParkNumber = kHomeTeamPark;
  return e;
}

struct ScheduleEditorWindowTest : ::testing::Test {
  test::TestProgram t;
  Program& p = t.p();

  void SetUp() override {
    LoadLeagueRules(p);
    const char* cities[] = {"Ashford", "Brandon", "Corliss", "Dunmore"};
    int i = 0;
    for (int team : {1, 2, 3, 41}) {
      TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(team)];
      r.TeamInUse = 1;
      r.TeamCity = cities[i++];
      r.TeamCity.resize(15, ' ');
      r.TeamHomeParkNumber = static_cast<std::int16_t>(team);
    }
    p.catalog->BallparkTable.assign(1001, BallparkRecord{});
    for (int park : {1, 2, 3, 41}) p.catalog->BallparkTable[static_cast<std::size_t>(park)].ParkName = "Field " + std::to_string(park);
    p.calendar->LeagueSeasonYear = 2001;
    p.calendar->ScheduleTable.assign(kScheduleTableRoom + 1, BlankScheduleGame());
    ScheduleGameRecord played = Game(1, 2, 5, 3, 'P', 'D');
    played.FinalRuns = {0, 4, 2};
    played.RecordAfterGame = {"", "(1-0)", "(0-1)"};
    played.WinningPitcherText = "Haller";
    played.LosingPitcherText = "Ostrow";
    p.calendar->ScheduleTable[1] = played;
    p.calendar->ScheduleTable[2] = Game(3, 41, 5, 3, 'U', 'N');
    p.calendar->ScheduleTable[3] = Game(2, 1, 5, 4, 'U', 'N');
    p.calendar->ScheduledGameCount = 3;
  }

  static QString Cell(ScheduleEditorWindow& w, int row, int column) {
    auto* grid = w.findChild<QTableWidget*>("DISPLAYgrid");
    return grid->item(row, column) ? grid->item(row, column)->text() : QString();
  }
};

TEST_F(ScheduleEditorWindowTest, TheDaysGridAndASeriesAddedFromTheLists) {
  ScheduleEditorWindow w(p, nullptr);
  w.show();
  Render(w, "schedule_editor_window.png");
  // The first day with an unplayed game, its day game first.
  EXPECT_EQ(w.Day().ScheduleMonth, 5);
  EXPECT_EQ(w.Day().ScheduleDay, 3);
  auto* grid = w.findChild<QTableWidget*>("DISPLAYgrid");
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->rowCount(), 2);
  EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "May 3");
  EXPECT_EQ(grid->horizontalHeaderItem(10)->text(), "Location (click to mod)");
  EXPECT_EQ(Cell(w, 0, 0), "Played");
  EXPECT_EQ(Cell(w, 0, 2), "Ashford (1-0)");
  EXPECT_EQ(Cell(w, 0, 6), " 4-2");
  EXPECT_EQ(Cell(w, 0, 10), "Field 2");
  EXPECT_EQ(Cell(w, 1, 0), "Unplayed");
  EXPECT_EQ(Cell(w, 1, 1), "Night");
  EXPECT_EQ(w.findChild<QPushButton*>("ADDGAMECommand")->text(), "Add Series May 3");
  auto* visitors = w.findChild<QListWidget*>("TEAMList1");
  auto* homes = w.findChild<QListWidget*>("TEAMList2");
  ASSERT_EQ(visitors->count(), 4);
  EXPECT_EQ(homes->item(3)->text(), "Dunmore        ");  // the 15-character city

  // No home team chosen: refused, nothing added.
  visitors->setCurrentRow(0);
  t.prompts().ExpectMessage("You must select both a Visiting and Home team");
  w.findChild<QPushButton*>("ADDGAMECommand")->click();
  EXPECT_EQ(p.calendar->ScheduledGameCount, 3);
  // Ashford at Dunmore, two games from the shown day: a game between the leagues.
  homes->setCurrentRow(3);
  w.findChild<QComboBox*>("SERIESlist")->setCurrentIndex(1);
  w.findChild<QPushButton*>("ADDGAMECommand")->click();
  ASSERT_EQ(p.calendar->ScheduledGameCount, 5);
  const ScheduleGameRecord& second = p.calendar->ScheduleTable[5];
  EXPECT_EQ(second.ScheduledDay, 4);
  EXPECT_EQ(second.GameLeagueKind, 3);
  EXPECT_EQ(second.LoadedStatus, 'X');
  EXPECT_EQ(grid->rowCount(), 3);

  // The season has begun: a game loaded unplayed asks twice; one added since does not.
  t.prompts().ExpectMessage("The season has already begun! Delete this game?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Please Confirm!", PromptAnswer::No);
  grid->cellClicked(1, 0);
  EXPECT_EQ(Cell(w, 1, 0), "Unplayed");
  grid->cellClicked(2, 0);
  EXPECT_EQ(Cell(w, 2, 0), "Deleted");
  // The home manager cell switches; a played game refuses.
  grid->cellClicked(1, 5);
  EXPECT_EQ(Cell(w, 1, 5), "H");
  t.prompts().ExpectMessage("This game has been played");
  grid->cellClicked(0, 5);
  EXPECT_EQ(Cell(w, 0, 5), "C");
  EXPECT_TRUE(t.prompts().Failures().empty()) << t.prompts().Failures().front();
}

TEST_F(ScheduleEditorWindowTest, CalendarTickerToolsAndSaving) {
  ScheduleEditorWindow w(p, nullptr);
  w.show();
  // A day in another month shows that month's first day.
  w.CalendarClicked(6, 10);
  EXPECT_EQ(w.Day().ScheduleMonth, 6);
  EXPECT_EQ(w.Day().ScheduleDay, 1);
  EXPECT_EQ(w.findChild<QCalendarWidget*>("MonthView")->selectedDate(), QDate(2001, 6, 1));
  w.CalendarClicked(6, 10);
  EXPECT_EQ(w.Day().ScheduleDay, 10);
  w.CalendarClicked(5, 3);  // back in May: its first day
  EXPECT_EQ(w.Day().ScheduleDay, 1);
  w.CalendarClicked(5, 3);

  // With the ticker on, the played game's score is hidden and the setting is saved.
  w.findChild<QCheckBox*>("TenMinuteTickerCheck")->click();
  EXPECT_EQ(p.rules->LeagueRules.TenMinuteTicker, 1);
  EXPECT_EQ(Cell(w, 0, 6), "************");
  EXPECT_EQ(Cell(w, 0, 2), "Ashford *****");
  w.findChild<QCheckBox*>("TenMinuteTickerCheck")->click();
  EXPECT_EQ(p.rules->LeagueRules.TenMinuteTicker, 0);
  // The played game's score cell shows its box score through the report file, and the
  // "League" button the league schedule.
  p.session.AutoPlayRunning = "Y";
  w.findChild<QTableWidget*>("DISPLAYgrid")->cellClicked(0, 6);
  EXPECT_EQ(p.session.AutoPlayRunning, "N");
  EXPECT_TRUE(std::filesystem::exists(t.league() / "VPC.txt"));
  w.findChild<QPushButton*>("Command1")->click();
  const Bytes report = ReadWholeFile(t.league() / "VPC.txt");
  EXPECT_EQ(std::string(report.begin(), report.end()).rfind("League Schedule", 0), 0u);

  // The item without a writer of its own says which one writes the schedule as text.
  ASSERT_TRUE(w.Tool("Txt File"));
  ASSERT_TRUE(w.Tool("Txt File")->isEnabled());
  t.prompts().ExpectMessage("The schedule is written as a text file by Tools > \"Export CSV Schedule\"");
  w.Tool("Txt File")->trigger();
  ASSERT_TRUE(w.Tool("Set All Managers Human"));
  w.Tool("Set All Managers Human")->trigger();
  for (int g = 1; g <= 3; ++g) EXPECT_EQ(p.calendar->ScheduleTable[static_cast<std::size_t>(g)].SideManagerKinds[1], 'H');
  w.Tool("Set All Managers Computer")->trigger();
  t.prompts().ExpectMessage("Set all games to day games?", PromptAnswer::No);
  w.Tool("Day Games")->trigger();
  EXPECT_EQ(p.calendar->ScheduleTable[2].DayNightFlag, 'N');
  // The favourite team is human-managed in all its games, played ones included.
  w.findChild<QListWidget*>("FavoriteList")->setCurrentRow(1);
  emit w.findChild<QListWidget*>("FavoriteList")->itemClicked(w.findChild<QListWidget*>("FavoriteList")->item(1));
  EXPECT_EQ(p.calendar->ScheduleTable[1].SideManagerKinds[2], 'H');
  EXPECT_EQ(p.calendar->ScheduleTable[3].SideManagerKinds[1], 'H');
  EXPECT_EQ(p.calendar->ScheduleTable[2].SideManagerKinds[1], 'C');

  // The computer scheduler opens over a file that holds the table as it stands.
  QString opened;
  w.execChild = [&](QDialog& d) {
    opened = d.objectName();
    EXPECT_EQ(ReadWholeFile(t.league() / p.calendar->ScheduleFileName).size(), 3 * kScheduleRecordLength);
    return 0;
  };
  w.Tool("Computer &Generate Schedule")->trigger();
  EXPECT_EQ(opened, "ZTScheduler2019");

  // Cancel asks; No keeps the window.
  t.prompts().ExpectMessage("Exit without saving changes?", PromptAnswer::No);
  w.findChild<QPushButton*>("CancelCommand")->click();
  EXPECT_TRUE(w.isVisible());
  // Save writes the games by date and hides the window.
  p.calendar->ScheduleTable[3].ScheduledMonth = 4;
  w.findChild<QPushButton*>("SaveCommand")->click();
  EXPECT_FALSE(w.isVisible());
  const Bytes file = ReadWholeFile(t.league() / p.calendar->ScheduleFileName);
  ASSERT_EQ(file.size(), 3 * kScheduleRecordLength);
  EXPECT_EQ(DecodeScheduleGame(Bytes(file.begin(), file.begin() + kScheduleRecordLength)).ScheduledMonth, 4);
  EXPECT_TRUE(t.prompts().Failures().empty()) << t.prompts().Failures().front();
}

TEST_F(ScheduleEditorWindowTest, NewScheduleFromTheToolsMenu) {
  SaveSchedule(p);
  ScheduleEditorWindow w(p, nullptr);
  w.show();
  w.execChild = [](QDialog& d) {
    EXPECT_EQ(d.objectName(), "ZTNEWSCHEDULE");
    auto* name = d.findChild<QLineEdit*>("Text1");
    EXPECT_EQ(name->text(), "NewSchedule");
    name->setText(" Fresh ");
    for (QPushButton* b : d.findChildren<QPushButton*>())
      if (b->text() == "&Ok") b->click();
    return 1;
  };
  w.Tool("Create New Blank Schedule")->trigger();
  EXPECT_EQ(p.calendar->ScheduleFileName, "Fresh.skd");
  EXPECT_EQ(p.calendar->ScheduledGameCount, 0);
  EXPECT_EQ(w.findChild<QTableWidget*>("DISPLAYgrid")->rowCount(), 0);
  auto* files = w.findChild<QListWidget*>("File1");
  ASSERT_EQ(files->count(), 2);
  EXPECT_EQ(files->item(0)->text(), "Fresh.skd");
  // The old schedule is one click away.
  emit files->itemClicked(files->item(1));
  EXPECT_EQ(p.calendar->ScheduledGameCount, 3);
  EXPECT_EQ(p.rules->LeagueRules.RuleScheduleFileName, files->item(1)->text().toStdString());
  Render(w, "schedule_editor_window_files.png");
}

}  // namespace
}  // namespace bb
