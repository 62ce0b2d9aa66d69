// The league's reports from the main window's Reports menu: each entry, through its
// pop-up choices where it has them, produces its report in the built-in viewer.
// With BB_SCREENSHOT_DIR set the choices and each report are saved there as PNGs.
#include "reports/league/main_reports_qt.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/game/posting_records.h"
#include "records/settings/settings_record.h"
#include "reports/report_viewer_window.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"
#include "store/league/record_book.h"
#include "store/league/ranked_tables.h"
#include "store/settings/settings.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Does nothing unless the folder is set in the environment, so an ordinary run writes no pictures.
void Save(QWidget* w, const std::string& name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR"))
    w->grab().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name));
}

// sendEvent delivers the key at once and does not take ownership, so the event can live on the
// stack. The menu has dealt with the key by the time this returns.
void Press(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// Compares the whole text, including an "&" if there is one, and gives null when no entry matches.
QAction* ActionOf(QMenu* menu, const QString& text) {
  for (QAction* a : menu->actions())
    if (a->text() == text) return a;
  return nullptr;
}

// Picks `path` (a submenu's caption first, where there is one) from the pop-up menu
// once it is up, as the keyboard does: the entry made current and Return pressed.
void PickWhenShown(std::vector<QString> path, std::string screenshot, int step = 0) {
  // The pop-up holds up the code that opened it until it closes, so the choice has to be waiting
  // as a timer beforehand. The timer then fires from within the menu's own event loop.
  QTimer::singleShot(20, [path, screenshot, step]() mutable {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
      // Looks again every 20 ms, up to step 100, which is about two seconds before the test fails.
      if (step < 100) PickWhenShown(path, screenshot, step + 1);
      else ADD_FAILURE() << "no pop-up menu";
      return;
    }
    QAction* a = ActionOf(menu, path.front());
    if (a == nullptr) {
      ADD_FAILURE() << "no entry " << path.front().toStdString();
      // Closing the menu lets the waiting trigger return, so a wrong caption ends in a failure and
      // not in a hang.
      menu->close();
      return;
    }
    if (!screenshot.empty()) Save(menu, screenshot);
    menu->setActiveAction(a);
    if (a->menu() != nullptr && path.size() > 1) {
      // The Right key opens the submenu. The first caption is dropped from the path, and a second
      // timer gives the submenu time to appear before its entry is picked.
      Press(menu, Qt::Key_Right);
      path.erase(path.begin());
      QTimer::singleShot(20, [sub = a->menu(), path] {
        QAction* inner = ActionOf(sub, path.front());
        ASSERT_NE(inner, nullptr) << path.front().toStdString();
        sub->setActiveAction(inner);
        Press(sub, Qt::Key_Return);
      });
      return;
    }
    Press(menu, Qt::Key_Return);
  });
}

// Drives the Reports menu of a real main window over a filled league of three clubs. FromMenu
// triggers an entry, the presenter's callback notes the kind and length of the report in seen, and
// the test reads the last note. The callback hides the viewer itself, so no report waits for a
// person.
class MainReportsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeagueOf(p, {1, 2, 3});
    t.SaveSettingsForThisLeague();
    p.settings->record.Set(setting::ReportOutputMode, std::uint8_t{0});
    SaveSetupFile(p);
    FillLeague();
    // The first function accepts a link without opening it. The second stands in for the person at
    // the viewer: show, note, save, hide.
    p.SetReportOutput(std::make_unique<WindowReportPresenter>(
        nullptr, [](const QUrl&) { return true; },
        [this](ZTSTATREPORT& v) {
          v.show();
          // Lets the viewer finish its layout and painting before its size and picture are taken.
          QApplication::processEvents();
          // Noted before the picture is saved, so the file numbers start at 1. The kind is copied
          // because the next report replaces it.
          seen.push_back({p.reports->ReportKind, v.LineCount()});
          EXPECT_LE(v.width(), 1280);
          EXPECT_LE(v.height(), 800);
          Save(&v, "report_" + std::to_string(seen.size()) + "_" + shot + ".png");
          v.HideStatReport();
        }));
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }

  // A few marks, streaks, salaries, top games and played games to show.
  void FillLeague() {
    // Set before the record book is loaded and saved, since both calls take nothing but the
    // program.
    p.rules->RecordsFolder = p.folders.ActiveLeagueFolder;
    LoadRecordBook(p);
    // Fills the first place of a category. Half 1 holds season marks dated by year alone, half 2
    // game marks with a full date.
    auto mark = [&](int half, int c, int value, const std::string& who) {
      RecordBookRecord& r = p.rules->RecordBookTable.At(half, c);
      r.RecordValues[0] = static_cast<std::int16_t>(value);
      r.RecordHolders[0] = who;
      r.RecordTeams[0] = "T1 ";
      r.RecordOpponents[0] = "T2 ";
      r.RecordDates[0] = half == 1 ? "1985" : "05-12-1985";
    };
    for (int c = 1; c <= 30; ++c) {
      mark(1, c, 100 + c, "Season Holder");
      mark(2, c, 2 + c % 4, "Game Holder");
    }
    SaveRecordBook(p);
    // Three clubs of 25 players. The remainders spread the figures: salaries run from 250,000 to
    // 19 x 250,000 = 4,750,000.
    for (int n = 1; n <= 75; ++n) {
      PlayerRecord r = ReadPlayerRecord(p, n);
      r.BattingExtrasByKind[1].CurrentHitStreak = static_cast<std::uint8_t>(n % 17);
      r.BattingExtrasByKind[1].LongestHitStreak = static_cast<std::uint8_t>(n % 23 + 3);
      WritePlayerRecord(p, r);
      PlayerExtraRecord x = ReadPlayerExtraRecord(p, n);
      x.Salary = 250000 * (n % 19 + 1);
      x.BodyDataStamp = 88;
      WritePlayerExtraRecord(p, n, x);
    }
    p.rules->LeagueRules.SalaryValueRule = 1;
    for (int team = 1; team <= 3; ++team) {
      TeamRecord t = ReadTeamRecord(p, team);
      // Each club gets 20 decisions: 8-12, 10-10 and 12-8 for clubs 1 to 3, with runs that improve
      // in the same order.
      t.ReplayWins = static_cast<std::int16_t>(6 + 2 * team);
      t.ReplayLosses = static_cast<std::int16_t>(14 - 2 * team);
      t.TeamRunTotals[1].RunsScored = static_cast<std::int16_t>(70 + 9 * team);
      t.TeamPitchingTotals[1].RunsAllowed = static_cast<std::int16_t>(100 - 6 * team);
      t.TeamManagerName = "Manager " + std::to_string(team);
      WriteTeamRecord(p, team, t);
    }
    for (int d = 1; d <= 20; ++d) {
      GameResultRecord g;
      // Element 0 is left unused. The two remainders are always one apart, so a club never meets
      // itself: day 1 gives clubs 2 and 3, day 2 gives 3 and 1.
      g.GameTeamNumbers = {0, static_cast<std::uint8_t>(1 + d % 3), static_cast<std::uint8_t>(1 + (d + 1) % 3)};
      g.ScheduledMonth = 5;
      g.ScheduledDay = static_cast<std::uint8_t>(d);
      g.FinalRuns = {0, static_cast<std::uint8_t>(d % 11), static_cast<std::uint8_t>((d * 3) % 8)};
      g.FinalHits = {0, static_cast<std::uint8_t>(d % 11 + 4), static_cast<std::uint8_t>((d * 3) % 8 + 5)};
      // Days 7 and 14 go to extra innings.
      g.InningsPlayed = static_cast<std::uint8_t>(d % 7 == 0 ? 11 : 9);
      g.ResultGameKind = 'L';
      AppendGameResult(p, g);
    }
    TopPerformancesRecord& top = TopPerformancesInMemory(p);
    top.TopMarker = kTopMarkerValue;
    for (int rank = 1; rank <= 4; ++rank)
      for (int c : {3, 6, 25}) {
        // The top games lie in parallel arrays, and TopElement turns a category and rank into the
        // shared index. The values fall from 5 to 2, so they are already in rank order.
        const auto e = static_cast<std::size_t>(TopElement(c, rank));
        top.TopValue[e] = static_cast<std::uint8_t>(6 - rank);
        top.TopPlayerName[e] = "Player " + std::to_string(rank);
        top.TopTeamNumber[e] = static_cast<std::uint8_t>(1 + rank % 3);
        top.TopOpponentNumber[e] = static_cast<std::uint8_t>(1 + (rank + 1) % 3);
        top.TopMonth[e] = 6;
        top.TopDay[e] = static_cast<std::uint8_t>(rank * 3);
        top.TopGameNumber[e] = static_cast<std::int16_t>(rank);
      }
    // Each line has two commas and so makes three entries, six in all.
    const std::string injuries = "Able Ames, knee, 15 days\r\nBaker Burns, hand, 10 days\r\n";
    WriteWholeFile(p.LeagueFile("ZTInjuryHistory.txt"), Bytes(injuries.begin(), injuries.end()));
  }

  // Runs a Reports menu entry from the main window, picking `path` from its pop-up
  // choices when it has them.
  void FromMenu(MainWindow& main, MenuCommand command, std::vector<QString> path, const std::string& name) {
    // Set before the trigger, because the presenter's callback uses it in the picture's file name.
    shot = name;
    QAction* action = main.Action(command);
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled()) << name;
    const std::size_t before = seen.size();
    // Has to come before the trigger, which does not return while the choices are up.
    if (!path.empty()) PickWhenShown(path, path.size() > 1 || name == "top_performances_player" ? "choices_" + name + ".png" : "");
    action->trigger();
    EXPECT_EQ(seen.size(), before + 1) << name;
  }

  test::TestProgram t;
  // Refers into t, so t has to be declared first: members are initialised in the order of
  // declaration.
  Program& p = t.p();
  struct Seen {
    std::string kind;
    int lines = 0;
  };
  std::vector<Seen> seen;
  std::string shot;
};

TEST_F(MainReportsWindowTest, EachReportsMenuEntryShowsItsReportInTheViewer) {
  MainWindow main(p);
  main.show();
  main.Activate();
  QApplication::processEvents();
  // Repeated now that the window has been activated, so that the salary reports use the salaries
  // FillLeague wrote.
  p.rules->LeagueRules.SalaryValueRule = 1;

  FromMenu(main, MenuCommand::Records, {"League Records", "All Records - Top 5"}, "league_records_top5");
  EXPECT_EQ(seen.back().kind, "RECORDS");
  EXPECT_GT(seen.back().lines, 60);
  FromMenu(main, MenuCommand::Records, {"League Records", "All Records - Top 1"}, "league_records_top1");
  EXPECT_EQ(seen.back().kind, "RECORDS");
  FromMenu(main, MenuCommand::Records, {"All-Time Records", "Individual Batting"}, "all_time_batting");
  FromMenu(main, MenuCommand::TopPerformances, {"Player"}, "top_performances_player");
  EXPECT_EQ(seen.back().kind, "LEAGUE");
  FromMenu(main, MenuCommand::TopPerformances, {"Team"}, "top_performances_team");
  EXPECT_GT(seen.back().lines, 40);
  FromMenu(main, MenuCommand::HittingStreaks, {}, "hitting_streaks");
  EXPECT_EQ(seen.back().lines, 53);
  FromMenu(main, MenuCommand::Salaries, {"Team Salaries"}, "team_salaries");
  // The title, three clubs, an empty line and the average.
  EXPECT_EQ(seen.back().lines, 6);
  FromMenu(main, MenuCommand::Salaries, {"Top Player Salaries"}, "top_player_salaries");
  FromMenu(main, MenuCommand::ManagerOfTheYear, {}, "manager_of_the_year");
  EXPECT_EQ(seen.back().kind, "MANAGER-OF-YEAR");
  FromMenu(main, MenuCommand::Injuries, {"Injury History"}, "injury_history");
  // Four heading lines and the six entries of the history file.
  EXPECT_EQ(seen.back().lines, 4 + 6);
  FromMenu(main, MenuCommand::Injuries, {"Current Injuries"}, "current_injuries");
  FromMenu(main, MenuCommand::AllStars, {"League 2"}, "all_stars_league2");
  EXPECT_EQ(seen.back().kind, "ALLSTAR");
  EXPECT_EQ(p.reports->TeamSelectionFlags[221], 1);
  EXPECT_EQ(p.reports->TeamSelectionFlags[201], 0);

  // The command bar's standings.
  shot = "standings";
  main.RunCommand(MenuCommand::BarStandings);
  EXPECT_EQ(seen.back().kind, "STANDINGS");
  // And the Reports menu's three, each for its set of records.
  const std::tuple<MenuCommand, const char*, const char*> standings[] = {
      {MenuCommand::StandingsReplay, "Replay", "standings_replay"},
      {MenuCommand::StandingsReal, "Real", "standings_real"},
      {MenuCommand::StandingsReplayReal, "Replay/Real", "standings_replay_real"}};
  for (const auto& [command, statSet, name] : standings) {
    // Cleared so that the set left by the previous entry cannot satisfy the check.
    p.session.StandingsStatSet.clear();
    FromMenu(main, command, {}, name);
    EXPECT_EQ(seen.back().kind, "STANDINGS") << statSet;
    EXPECT_EQ(p.session.StandingsStatSet, statSet);
  }

  // The all-time leaders are refused while the league's rules hide career figures.
  p.rules->LeagueRules.DisplayCareerStats = 0;
  t.prompts().ExpectMessage("A career stat displays are not selected in your league rules.");
  const std::size_t before = seen.size();
  // Triggered directly, because FromMenu expects one new report and here there must be none.
  main.Action(MenuCommand::PlayerReport11)->trigger();
  EXPECT_EQ(seen.size(), before);
}

TEST_F(MainReportsWindowTest, LeavingTheChoicesRunsNothing) {
  MainWindow main(p);
  main.show();
  main.Activate();
  QApplication::processEvents();
  // Queued before the trigger for the same reason as a pick: Escape closes the choices from within
  // their event loop, and the trigger can return.
  QTimer::singleShot(50, [] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) Press(menu, Qt::Key_Escape);
  });
  main.Action(MenuCommand::Salaries)->trigger();
  EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace bb
