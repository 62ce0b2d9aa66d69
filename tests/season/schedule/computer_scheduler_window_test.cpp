// The Computer Scheduler and Schedule Analysis windows shown offscreen over a
// thirty-team league: the defaults in the lists, a warning that blocks the creation,
// and a plan approved in the analysis window that becomes the schedule.
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "season/schedule/computer_scheduler.h"
#include "season/schedule/computer_scheduler_windows.h"
#include "records/team_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Pending events run whether or not BB_RENDER_DIR is set, so the checks that follow a call see the
// same widget state in both cases. The result of save() is dropped, so an image that can't be
// written doesn't fail a test.
void Save(QWidget& w, const char* name) {
  QCoreApplication::processEvents();  // lay out what the last changes showed
  if (const char* dir = std::getenv("BB_RENDER_DIR")) w.grab().save(QString::fromUtf8(dir) + "/" + name);
}

// Teams are 1-5, 11-15, 21-25, 41-45, 51-55 and 61-65: six groups of five. p refers into t, so t
// must stay declared first.
struct SchedulerWindowTest : ::testing::Test {
  test::TestProgram t{4};
  Program& p = t.p();
  void SetUp() override {
    for (int first : {1, 11, 21, 41, 51, 61}) {
      for (int team = first; team < first + 5; ++team) {
        TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(team)];
        r.TeamInUse = 1;
        const std::string n = std::to_string(team);
        // Cities are padded to 15 characters: "Town1" gets ten spaces and "Town11" nine, which is
        // why the row header is trimmed before it is compared.
        r.TeamCity = "Town" + n + std::string(15 - 4 - n.size(), ' ');
        r.TeamAbbreviation = ("T" + n + "  ").substr(0, 3);
      }
    }
  }
};

TEST_F(SchedulerWindowTest, DefaultsWarningsAndAnApprovedPlan) {
  ComputerScheduler& s = SchedulerStateOf(p);
  s.ApplyScheduleDefaults = 1;
  ComputerSchedulerWindow w(p, s, nullptr);
  w.show();
  auto* total3 = w.findChild<QComboBox*>("TotHomeList(3)");
  auto* division3 = w.findChild<QComboBox*>("DivHomeList(3)");
  auto* totalLabel = w.findChild<QLabel*>("TotalLabel");
  auto* warning = w.findChild<QLabel*>("WarningLabel");
  // findChild gives null for an unknown object name, so the test stops here rather than use a null
  // pointer below.
  ASSERT_TRUE(total3 && division3 && totalLabel && warning);
  EXPECT_EQ(total3->currentIndex(), 27);
  EXPECT_EQ(division3->currentIndex(), 12);
  EXPECT_EQ(w.findChild<QComboBox*>("InterHomeList(3)")->currentIndex(), 3);
  EXPECT_EQ(totalLabel->text(), "162");
  EXPECT_TRUE(warning->isHidden());
  EXPECT_TRUE(w.findChild<QLabel*>("InterleagueAvailableLabel")->isHidden());
  Save(w, "computer_scheduler_window.png");

  // Too many games: the warning shows and "Create Schedule" plans nothing.
  w.findChild<QComboBox*>("TotHomeList(2)")->setCurrentIndex(20);
  // The change takes the total from 162 to 242, which is 42 over the limit.
  EXPECT_EQ(totalLabel->text(), "242");
  EXPECT_FALSE(warning->isHidden());
  EXPECT_EQ(warning->text(), "A maximum 200 games may be scheduled.");
  Save(w, "computer_scheduler_window_warning.png");
  t.prompts().ExpectMessage("A maximum 200 games may be scheduled.");
  // The callback would approve any plan, so a false result comes from the limit and not from a
  // refusal.
  EXPECT_FALSE(w.CreateSchedule([](ComputerScheduler&) { return true; }));
  w.findChild<QComboBox*>("TotHomeList(2)")->setCurrentIndex(0);

  // The analysis window over the plan; approved, the plan becomes the schedule.
  std::string counted;
  // The callback runs inside CreateSchedule and its analysis window dies with it, so the label
  // text is copied out to counted.
  const bool built = w.CreateSchedule([&](ComputerScheduler& plan) {
    ScheduleAnalysisWindow analysis(p, plan, 162, &w);
    analysis.show();
    counted = analysis.findChild<QLabel*>("GameCtLabel")->text().toStdString();
    // Row 0 and column 0 of the grid hold the headings, so cells[1][1] is the model's index (0,
    // 0).
    EXPECT_EQ(analysis.Model().Grid().cells[1][1], "162");
    EXPECT_EQ(analysis.Model().data(analysis.Model().index(0, 0), Qt::DisplayRole).toString(), "162");
    EXPECT_EQ(analysis.Model().headerData(0, Qt::Vertical, Qt::DisplayRole).toString().trimmed(), "Town1");
    Save(analysis, "schedule_analysis_window.png");
    auto* view = analysis.findChild<QComboBox*>("RoadHomeList");
    view->setCurrentIndex(1);
    analysis.DISPLAYgrid();
    EXPECT_NE(analysis.Model().Grid().cells[1][2 + 4].find('-'), std::string::npos);
    Save(analysis, "schedule_analysis_window_road_home.png");
    // The click has to come before the return, which reads the approval it sets.
    analysis.findChild<QPushButton*>("SaveCommand")->click();
    return plan.ScheduleApproved == 1;
  });
  // 30 teams times 162 games, halved because each game has two teams, makes 2430.
  if (counted == " 2430 of 2430 Scheduled ") {
    EXPECT_TRUE(built);
    EXPECT_EQ(p.calendar->ScheduledGameCount, 2430);
  }
  EXPECT_FALSE(counted.empty());
  EXPECT_TRUE(built);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
