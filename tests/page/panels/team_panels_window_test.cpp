// The four team panels chosen from the opening page's panel list in the main window,
// on a league a season was played in (the folder BB_SEASON_LEAGUE names, as
// `season_bench keep` leaves one) or, without it, on a small fixture league.
#include <QApplication>
#include <QComboBox>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "page/opening_page_widget.h"
#include "platform/files/text_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/team_record.h"
#include "store/league/data_folders.h"
#include "page/panels/count_down.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

TEST(TeamPanelsWindow, EachTeamPanelFromThePanelList) {
  test::TestProgram t;
  const fs::path league = t.root() / "drive" / "quorvant-data" / "baseball" / "Seasons" / "Season2024";
  fs::create_directories(league);
  const char* kept = std::getenv("BB_SEASON_LEAGUE");
  if (kept) {
    fs::copy(kept, league, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  } else {
    t.p().folders.ActiveLeagueFolder = league;
    test::WriteFixtureLeague(t.p(), 8);
  }
  std::vector<TextField> lines{TextField::Quoted(NormaliseFolderText(league.string()))};
  WriteFieldLines(t.root() / "drive" / "quorvant-data" / "baseball" / "Baseball-Recent", lines);
  MainWindow w(t.p());
  w.show();
  w.Activate();
  QApplication::processEvents();
  OpeningPageWidget& page = *w.OpeningPage();
  QComboBox& list = *page.PanelList();
  struct Choice {
    const char* entry;
    const char* title;
    const char* shot;
  };
  const Choice choices[] = {{"Team Statistics", "Batting", "team_statistics_panel.png"},
                            {"Team Batting", "  Team Batting", "team_batting_panel.png"},
                            {"Team Pitching", "   Team Pitching", "team_pitching_panel.png"},
                            {"Team Fielding", "   Team Fielding", "team_fielding_panel.png"}};
  for (const Choice& c : choices) {
    const int index = list.findText(c.entry);
    ASSERT_GE(index, 0) << c.entry;
    list.setCurrentIndex(index);
    emit list.activated(index);
    QApplication::processEvents();
    const DisplayItem* title = page.Model().Find(kPanelLabel, 1);
    ASSERT_NE(title, nullptr) << c.entry;
    EXPECT_TRUE(title->visible);
    EXPECT_EQ(title->caption, c.title);
    // A played league lists its teams, each row opening its team.
    if (kept) {
      EXPECT_FALSE(page.Model().PanelTargets.empty()) << c.entry;
      for (const auto& [label, target] : page.Model().PanelTargets) EXPECT_EQ(target.kind, PanelTargetKind::Team);
    }
    if (const char* dir = std::getenv("BB_SCREENSHOT_DIR")) w.grab().save(QString::fromUtf8(dir) + "/" + c.shot);
  }
  if (!kept) return;
  // The counting lists' one sort gives the rows a count-down over every value gives,
  // on the season's own teams.
  for (const TeamCategorySpec& spec : test::CountingSpecs()) {
    const std::vector<int> sorted = CountingListTeams(t.p(), 2, spec);
    EXPECT_EQ(sorted, test::CountDown(t.p(), 2, spec));
    EXPECT_FALSE(sorted.empty());
  }
  // With fewer than 30 teams listed the category lists follow the tables: teams past
  // the 20th are taken as not having played (in memory only).
  for (int team = 21; team <= 240; ++team) {
    TeamRecord& r = t.p().directory->TeamTable[static_cast<std::size_t>(team)];
    r.ReplayWins = r.ReplayLosses = 0;
  }
  struct WithLists {
    const char* entry;
    const char* firstTrio;  // the first list's heading of either trio
    const char* secondTrio;
    const char* shot;
  };
  const WithLists withLists[] = {{"Team Batting", "Home Runs", "On Base%", "team_batting_panel_lists.png"},
                                 {"Team Pitching", "Strikeouts", "Opponent Average", "team_pitching_panel_lists.png"},
                                 {"Team Fielding", "Great Plays", "Great Plays", "team_fielding_panel_lists.png"}};
  for (const WithLists& c : withLists) {
    emit list.activated(list.findText(c.entry));
    QApplication::processEvents();
    int headed = 0;
    for (int i = 1; i <= kPanelLabelLast; ++i) {
      const DisplayItem* l = page.Model().Find(kPanelLabel, i);
      if (l && l->visible && (l->caption == c.firstTrio || l->caption == c.secondTrio)) ++headed;
    }
    EXPECT_EQ(headed, 1) << c.entry;
    if (const char* dir = std::getenv("BB_SCREENSHOT_DIR")) w.grab().save(QString::fromUtf8(dir) + "/" + c.shot);
  }
}

}  // namespace
}  // namespace bb
