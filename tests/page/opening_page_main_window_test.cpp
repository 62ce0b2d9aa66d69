// The opening page in the main window, on a league a season was played in (the
// folder BB_SEASON_LEAGUE names, as `season_bench keep` leaves one) or, without it,
// on a small fixture league; and on a league without teams.
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QTableView>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "page/opening_page_widget.h"
#include "page/page_bottom_grid.h"
#include "page/page_model.h"
#include "platform/files/text_file.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "store/league/data_folders.h"
#include "support/fixture_league.h"
#include "support/readable_texts.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

class OpeningPageMainWindowTest : public ::testing::Test {
 protected:
  fs::path Seasons() { return t.root() / "drive" / "quorvant-data" / "baseball" / "Seasons"; }
  // The league the window opens with: named first in the recent-league list.
  void Remember(const fs::path& league) {
    std::vector<TextField> lines{TextField::Quoted(NormaliseFolderText(league.string()))};
    WriteFieldLines(t.root() / "drive" / "quorvant-data" / "baseball" / "Baseball-Recent", lines);
  }
  std::unique_ptr<MainWindow> Open() {
    auto w = std::make_unique<MainWindow>(t.p());
    w->show();
    w->Activate();
    QApplication::processEvents();
    return w;
  }
  void Shot(QWidget& w, const char* name) {
    QApplication::processEvents();
    if (const char* dir = std::getenv("BB_SCREENSHOT_DIR")) w.grab().save(QString::fromUtf8(dir) + "/" + name);
  }
  test::TestProgram t;
};

TEST_F(OpeningPageMainWindowTest, ASeasonLeagueWithEachBottomViewAndTheSecondPage) {
  const fs::path league = Seasons() / "Season2024";
  fs::create_directories(league);
  if (const char* kept = std::getenv("BB_SEASON_LEAGUE")) {
    fs::copy(kept, league, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  } else {
    t.p().folders.ActiveLeagueFolder = league;
    test::WriteFixtureLeague(t.p(), 8);
  }
  Remember(league);
  auto w = Open();
  OpeningPageWidget& page = *w->OpeningPage();
  ASSERT_TRUE(page.Model().PagePainted);
  EXPECT_FALSE(page.Model().StandingsLabelTeam.empty());
  EXPECT_FALSE(page.Model().Find("NoTeamsLabel")->visible);
  const char* shots[] = {"main_window_recent_games.png", "main_window_headlines.png", "main_window_upcoming.png"};
  for (int view : {kRecentGamesView, kHeadlinesView, kUpcomingView}) {
    emit page.ViewList()->activated(view);
    EXPECT_EQ(page.ViewList()->currentIndex(), view);
    EXPECT_TRUE(page.Grid()->isVisible()) << view;
    Shot(*w, shots[view]);
  }
  if (page.StandingsScroll()->isVisible()) {
    page.StandingsScroll()->setValue(2);
    EXPECT_EQ(page.Model().StandingsScrollValue, 2);
    Shot(*w, "main_window_standings_second_page.png");
  }
  // The single-game highs panel, chosen in the panel list, in a window as big as
  // the screen.
  w->resize(1280, 770);
  QApplication::processEvents();
  const int highTeam = page.PanelList()->findText(QStringLiteral("High - Team"));
  ASSERT_GE(highTeam, 0);
  emit page.PanelList()->activated(highTeam);
  const DisplayItem* first = page.Model().Find(kPanelLabel, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->visible);
  EXPECT_TRUE(first->caption == "Runs - One Team" || first->caption == "No Games Played") << first->caption;
  Shot(*w, "main_window_high_team.png");
  // The league at a glance: leaders, best teams and the award races.
  const int snapshot = page.PanelList()->findText(QStringLiteral("Snapshot"));
  ASSERT_GE(snapshot, 0);
  emit page.PanelList()->activated(snapshot);
  first = page.Model().Find(kPanelLabel, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->caption, "Batting Leaders");
  bool teams = false;
  for (int i = 1; i <= kPanelLabelLast && !teams; ++i)
    if (const DisplayItem* label = page.Model().Find(kPanelLabel, i)) teams = label->visible && label->caption == "Team Batting";
  EXPECT_TRUE(teams);
  Shot(*w, "main_window_snapshot.png");
  // The pitching panel, measured with the screen's font: no two texts of a row run
  // into each other and none leaves the panel.
  const int pitching = page.PanelList()->findText(QStringLiteral("Pitching"));
  ASSERT_GE(pitching, 0);
  emit page.PanelList()->activated(pitching);
  first = page.Model().Find(kPanelLabel, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->caption, "Pitching Leaders");
  std::vector<const DisplayItem*> labels;
  for (int i = 1; i <= kPanelLabelLast; ++i)
    if (const DisplayItem* label = page.Model().Find(kPanelLabel, i)) labels.push_back(label);
  EXPECT_EQ(test::RunTogetherTexts(page.Model(), labels, page.Model().LeaderPicture().rect.width),
            std::vector<std::string>{});
  Shot(*w, "main_window_pitching.png");
}

TEST_F(OpeningPageMainWindowTest, ABigLeaguesSecondStandingsPage) {
  const fs::path league = Seasons() / "Big";
  fs::create_directories(league);
  t.p().folders.ActiveLeagueFolder = league;
  test::WriteFixtureLeague(t.p(), 48);  // teams 41..48 are league 2's
  Remember(league);
  auto w = Open();
  OpeningPageWidget& page = *w->OpeningPage();
  ASSERT_TRUE(page.StandingsScroll()->isVisible());
  page.StandingsScroll()->setValue(2);
  EXPECT_EQ(page.Model().StandingsScrollValue, 2);
  ASSERT_FALSE(page.Model().StandingsLabelTeam.empty());
  for (const auto& [label, team] : page.Model().StandingsLabelTeam) EXPECT_GE(team, 41) << label;
  Shot(*w, "main_window_standings_second_page.png");
  page.StandingsScroll()->setValue(1);
  EXPECT_EQ(page.Model().StandingsLabelTeam.begin()->second <= 40, true);
}

TEST_F(OpeningPageMainWindowTest, ALeagueWithoutTeams) {
  const fs::path league = Seasons() / "Empty";
  fs::create_directories(league);
  Remember(league);
  auto w = Open();
  OpeningPageWidget& page = *w->OpeningPage();
  EXPECT_TRUE(page.Model().Find("NoTeamsLabel")->visible);
  EXPECT_FALSE(page.Grid()->isVisible());
  Shot(*w, "main_window_no_teams.png");
}

}  // namespace
}  // namespace bb
