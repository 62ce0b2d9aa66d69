// The roster window's team pieces opened as a person opens them: Organize > Rosters,
// a club's box, the "Team" and "Team History" tabs, the CSV export and the club's
// roster analysis; and Reports > Teams > Roster Analysis from the main window.
//   DISPLAY=:62 QT_QPA_PLATFORM=xcb BB_SCREENSHOT_DIR=/tmp/shots build-test/tests/roster_gui_tests
//     --gtest_filter='RosterTeamWindow*'
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "game/field_canvas_widget.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "reports/csv_window.h"
#include "roster/analysis/roster_analysis_window.h"
#include "roster/roster_hub_window.h"
#include "roster/roster_window.h"
#include "roster/team/team_history.h"
#include "roster/team/team_tab_qt.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

void Save(QWidget* w, const char* name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR")) w->grab().save(QString::fromUtf8(dir) + "/" + name);
}

// Finds a visible top-level window by both class and object name, and gives null if there is none.
// Hidden windows of the same name are passed over.
template <class T>
T* Shown(const char* name) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* w = qobject_cast<T*>(top); w && w->isVisible() && w->objectName() == name) return w;
  return nullptr;
}

// The position is in the widget's own coordinates. sendEvent delivers at once, so if the click
// opens a modal window, this function returns only after that window has closed. The release names
// the left button as its cause but lists no button as still held.
void PressAt(QWidget* w, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

// The second timer is queued only when the first one fires, so the step runs at least one turn of
// the event loop later than with a single timer. That gives the window being opened time to appear
// before the step looks for it.
void Later(std::function<void()> step) {
  QTimer::singleShot(0, [step = std::move(step)] { QTimer::singleShot(0, step); });
}

// Brings text to a fixed width: "Classic" at 20 gets 13 blanks after it, and text longer than the
// width is cut.
std::string WindowPadded(const std::string& s, std::size_t width) {
  std::string out = s;
  out.resize(width, ' ');
  return out;
}

// Each test gets its own league of six clubs, written to files and then loaded. Club 1 is the one
// looked at closely: it has no replay games, a real record of 88-74 and four seasons in the
// encyclopedia.
class RosterTeamWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Program& p = t.p();
    test::WriteFixtureLeagueOf(p, {1, 2, 3, 4, 11, 12});
    for (int team : {1, 2, 3, 4, 11, 12}) {
      // The records are changed in the team file itself, before LoadTeamDirectory below, so that
      // the loaded table has these values.
      TeamRecord r = ReadTeamRecordFrom(p.LeagueFile(kTeamFileName), team);
      r.HomeBackColor = team == 1 ? 0x8B1A1A : 0x1E3A8A;
      r.HomeForeColor = 0xFFFFFF;
      // Club 1 has not played yet: its Team tab shows the real season.
      r.ReplayWins = static_cast<std::int16_t>(team == 1 ? 0 : 20 + team);
      // Each other club has 50 games with a record of its own: club 3 stands at 23-27, club 12 at
      // 32-18.
      r.ReplayLosses = static_cast<std::int16_t>(team == 1 ? 0 : 30 - team);
      r.RealWins = 88;
      r.RealLosses = 74;
      r.WinStreak = team == 1 ? 4 : 0;
      r.TeamManagerName = WindowPadded("Manager " + std::to_string(team), 20);
      WriteTeamRecordTo(p.LeagueFile(kTeamFileName), team, r);
    }
    LeagueRulesRecord& rules = p.rules->LeagueRules;
    rules.LeagueNames[0] = "Eastern League";
    rules.LeagueNames[1] = "Western League";
    for (int d = 0; d < 12; ++d) rules.DivisionNames[static_cast<std::size_t>(d)] = "Division " + std::to_string(d + 1);
    SaveLeagueRules(p);
    LoadTeamDirectory(p);
    t.SaveSettingsForThisLeague();
    // The club's seasons in the league's encyclopedia.
    p.settings->record.Set(setting::CurrentEncyclopedia, 1);
    p.settings->record.Set(setting::EncyclopediaNames, 0, WindowPadded("Classic", 20));
    // Four seasons go to records 1 to 4 of the encyclopedia's team file, as year - 1980 gives the
    // record number.
    for (int year = 1981; year <= 1984; ++year) {
      // Starts from club 1's loaded record, so the directory has to be loaded by now; what is not
      // set below stays as it is there.
      TeamRecord r = p.directory->TeamTable[1];
      r.TeamRunTotals[1].RunsScored = static_cast<std::int16_t>(700 + year % 40);
      r.TeamRunTotals[1].StolenBases = static_cast<std::int16_t>(90 + year % 15);
      r.TeamSeasonYear = static_cast<std::int16_t>(year);
      // The remainders make the seasons differ: 1981 gives 71-91 and 1984 gives 74-88, with 162
      // games in each.
      r.ReplayWins = static_cast<std::int16_t>(70 + year % 20);
      r.ReplayLosses = static_cast<std::int16_t>(162 - r.ReplayWins);
      // These run 2, 3, 4, 1 for 1981 to 1984, so they do not rise with the year as the replay
      // wins do.
      r.RealWins = static_cast<std::int16_t>(1 + year % 4);
      TeamStatLine& bat = r.TeamBattingLines[TeamLineIndex(1, kReplayKind)];
      bat.AtBats = 5500;
      bat.BaseHits = static_cast<std::int16_t>(1400 + year % 50);
      bat.HomeRuns = static_cast<std::int16_t>(120 + year % 30);
      r.TeamPitchingTotals[1].EarnedRuns = 650;
      r.TeamPitchingTotals[1].OutsPitched = 4350;
      WriteRecord(EncyclopediaTeamFile(p), year - 1980, kTeamRecordLength, EncodeTeamRecord(r));
    }
    // Comes last so that the encyclopedia settings made above are in the saved file too.
    SaveSetupFile(p);
  }
  // Runs after a test that left early on a failed ASSERT as well, so trouble with the prompts is
  // still reported.
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  test::TestProgram t;
};

TEST_F(RosterTeamWindowTest, TeamTabsCsvAndTheClubsRosterAnalysis) {
  MainWindow main(t.p());
  main.show();
  main.Activate();
  QApplication::processEvents();
  // Both messages are announced before the menu action, because the hub and the roster open inside
  // that one call.
  t.prompts().ExpectMessage("You can right-click a team or blank team slot");
  t.prompts().ExpectMessage("Estimated Pitch Counts(EPC)");  // the tip of a club that has not played
  bool ran = false;
  // Each window holds up the call that opens it, so every step is queued before the call it
  // belongs to. The steps nest in the same way: the hub step presses a box, the roster step runs
  // during that press, and the CSV and analysis steps run during their menu actions.
  Later([&] {
    RosterHubWindow* hub = Shown<RosterHubWindow>("ZTRosters2023");
    ASSERT_NE(hub, nullptr);
    // Zero stands for no box found. The search looks for the box that shows club 1 rather than
    // counting on a fixed place.
    int box = 0;
    for (int b : AllTeamNumbers())
      if (hub->View().Boxes[static_cast<std::size_t>(b)].visible && hub->View().Boxes[static_cast<std::size_t>(b)].team == 1)
        box = b;
    // The hub is closed before leaving, or the menu action that opened it would not return.
    if (box == 0) {
      ADD_FAILURE() << "no box shows club 1";
      hub->reject();
      return;
    }
    QTimer::singleShot(0, [&] {
      RosterWindow* roster = Shown<RosterWindow>("ZTROSTER");
      ASSERT_NE(roster, nullptr);
      EXPECT_LE(roster->width(), 1280);
      EXPECT_LE(roster->height(), 800);
      EXPECT_EQ(roster->windowTitle(), "Town1 Roster       Manager: Manager 1");
      EXPECT_TRUE(roster->TeamLabel()->text().startsWith("1985 Town1 Nine1"));
      EXPECT_TRUE(roster->TeamLabel()->text().endsWith("    88-74"));  // no replay games: the real record

      roster->SelectTab(12);
      QApplication::processEvents();
      TeamTabPanel* team = roster->TeamPage();
      ASSERT_TRUE(team->isVisible());
      EXPECT_FALSE(roster->Grid()->isVisible());
      auto* leaders = dynamic_cast<TextGridModel*>(team->BattingLeaders()->model());
      EXPECT_EQ(leaders->Grid().Cell(0, 2), "Real Batting Leaders");
      EXPECT_FALSE(leaders->Grid().Cell(8, 2).empty());  // a home-run leader
      EXPECT_TRUE(team->PlayerLabel()->text().contains("25 players"));
      Save(roster, "roster_team_tab.png");

      roster->SelectTab(13);
      QApplication::processEvents();
      TeamHistoryPanel* history = roster->HistoryPage();
      ASSERT_TRUE(history->isVisible());
      // The four seasons written in SetUp and one row more.
      EXPECT_EQ(history->Shown().Rows(), 5);
      EXPECT_TRUE(history->AllTimeLabel()->isVisible());
      Save(roster, "roster_team_history.png");
      history->Views()->setCurrentIndex(1);  // "Batting"
      QApplication::processEvents();
      EXPECT_EQ(history->Shown().Columns(), 26);
      Save(roster, "roster_team_history_batting.png");

      roster->SelectTab(0);
      QApplication::processEvents();
      bool csvShown = false;
      QTimer::singleShot(0, [&] {
        auto* csv = Shown<ZTCsv>("ZTCsv");
        ASSERT_NE(csv, nullptr);
        csvShown = true;
        EXPECT_EQ(csv->windowTitle(), "Save CSV As File");
        EXPECT_EQ(csv->Folder().toStdString(), t.league().string());
        QApplication::processEvents();
        // The folder tree stands open at the league's folder, named as the program keeps
        // it (with a closing "/").
        csv->Folders()->collapseAll();
        // Closing the tree and clearing its current entry makes SetFolder do the opening itself;
        // otherwise what was left from the window's start could satisfy the checks below.
        csv->Folders()->setCurrentIndex(QModelIndex());
        csv->SetFolder(QString::fromStdString(t.league().string()) + "/");
        QApplication::processEvents();
        const QModelIndex current = csv->Folders()->currentIndex();
        ASSERT_TRUE(current.isValid());
        // An entry that is scrolled out of sight does not meet the viewport, so this proves that
        // the tree scrolled to the folder. The loop after it proves that each folder above is
        // open.
        EXPECT_TRUE(csv->Folders()->visualRect(current).intersects(csv->Folders()->viewport()->rect()));
        for (QModelIndex above = current.parent(); above.isValid(); above = above.parent())
          EXPECT_TRUE(csv->Folders()->isExpanded(above)) << above.data().toString().toStdString();
        // Every heading and value the preview shows in full is whole.
        QTableView* preview = csv->Preview();
        const QFontMetrics metrics(preview->font());
        // Cut texts are gathered instead of failing at the first one, so a failure lists them all.
        std::vector<std::string> cut;
        for (int c = 0; c < preview->model()->columnCount(); ++c) {
          if (preview->isColumnHidden(c) || preview->columnWidth(c) == 0) continue;
          // A column that runs past the right edge is cut by the window and not by its own width,
          // so the check ends there.
          if (preview->columnViewportPosition(c) + preview->columnWidth(c) > preview->viewport()->width()) break;
          for (int r = 0; r < std::min(preview->model()->rowCount(), 12); ++r) {
            const QString text = preview->model()->index(r, c).data().toString().trimmed();
            // Six pixels are kept for the cell's margins: a text 50 pixels wide needs a column of
            // at least 56.
            if (!text.isEmpty() && metrics.horizontalAdvance(text) + 6 > preview->columnWidth(c)) cut.push_back(text.toStdString());
          }
        }
        EXPECT_EQ(cut, std::vector<std::string>{});
        // Typed without an ending; the file looked for after saving is roster.csv.
        csv->FileName()->setText("roster");
        Save(csv, "csv_window.png");
        csv->SaveClicked();
        EXPECT_FALSE(csv->isVisible());
      });
      // Returns after the CSV window has closed, so the flag and the file can be checked straight
      // away.
      roster->findChild<QAction*>("ExportRosterCsvMenu")->trigger();
      EXPECT_TRUE(csvShown);
      EXPECT_GT(FileLength(t.league() / "roster.csv"), 100u);

      bool analysisShown = false;
      QTimer::singleShot(0, [&] {
        auto* club = Shown<ZtRosterAnalysisTEAM>("ZtRosterAnalysisTEAM");
        ASSERT_NE(club, nullptr);
        analysisShown = true;
        EXPECT_EQ(club->TeamLabel()->text(), "Town1");
        EXPECT_EQ(club->Grid().Cell(0, 1), "25");
        Save(club, "roster_analysis_team.png");
        // Closing the analysis lets the menu action below return.
        club->findChild<QPushButton*>("OkCommand")->click();
      });
      roster->findChild<QAction*>("RosterAnalysisMenu")->trigger();
      EXPECT_TRUE(analysisShown);
      // Ends the roster's event loop, which lets PressAt return to the hub step.
      roster->reject();
    });
    PressAt(hub->Canvas(), hub->BoxCentre(box));
    // Reached only after the roster has closed again, so a true value means the hub step found its
    // box and came back from the press.
    ran = true;
    hub->reject();
  });
  main.Action(MenuCommand::Rosters)->trigger();
  EXPECT_TRUE(ran);
}

TEST_F(RosterTeamWindowTest, TheLeaguesRosterAnalysisFromTheReportsMenu) {
  MainWindow main(t.p());
  main.show();
  main.Activate();
  QApplication::processEvents();
  bool shown = false;
  Later([&] {
    auto* w = Shown<ZtRosterAnalysis>("ZtRosterAnalysis");
    ASSERT_NE(w, nullptr);
    shown = true;
    EXPECT_EQ(w->windowTitle(), "Roster Analysis");
    EXPECT_LE(w->width(), 1280);
    EXPECT_LE(w->height(), 800);
    // One heading row and one row for each of the six clubs.
    ASSERT_EQ(w->Grid().Rows(), 7);
    EXPECT_EQ(w->Grid().Cell(1, 1), "25");
    Save(w, "roster_analysis_league.png");
    // Two clicks on the first heading leave the names in falling order. They compare as text, so
    // Town12 comes before Town2 going up, and Town4, not Town12, is on top going down.
    w->GridClicked(0, 0);
    w->GridClicked(0, 0);
    EXPECT_EQ(w->Grid().Cell(1, 0).substr(0, 6), "Town4 ");
    w->findChild<QPushButton*>("Command1")->click();
  });
  QAction* analysis = main.Action(MenuCommand::RosterAnalysis);
  ASSERT_NE(analysis, nullptr);
  EXPECT_TRUE(analysis->isEnabled());
  // Waits until the queued step presses the window's button, so shown is settled when it is
  // checked.
  analysis->trigger();
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace bb
