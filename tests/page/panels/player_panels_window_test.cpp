// The player panels of the opening page chosen from the panel list of the main
// window, on a league a season was played in (the folder BB_SEASON_LEAGUE names, as
// `season_bench keep` leaves one) or, without it, on a small fixture league.
#include <QApplication>
#include <QComboBox>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "page/opening_page_widget.h"
#include "page/page_model.h"
#include "platform/files/text_file.h"
#include "program/program.h"
#include "store/league/data_folders.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

bool HasLabel(const OpeningPageModel& page, const std::string& caption) {
  for (int i = 1; i <= kPanelLabelLast; ++i) {
    const DisplayItem* label = page.Find(kPanelLabel, i);
    if (label != nullptr && label->visible && label->caption == caption) return true;
  }
  return false;
}

TEST(PlayerPanelsWindow, EachPlayerPanelFromThePanelListAndTheDefaultPage) {
  test::TestProgram t;
  const fs::path league = t.root() / "drive" / "quorvant-data" / "baseball" / "Seasons" / "Season2024";
  fs::create_directories(league);
  if (const char* kept = std::getenv("BB_SEASON_LEAGUE")) {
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
  auto shot = [&](const std::string& name) {
    QApplication::processEvents();
    if (const char* dir = std::getenv("BB_SCREENSHOT_DIR")) w.grab().save(QString::fromUtf8(dir) + "/" + name.c_str());
  };
  OpeningPageWidget& page = *w.OpeningPage();
  ASSERT_TRUE(page.Model().PagePainted);
  // The default entry (the snapshot, shown by the leaders panel for now).
  EXPECT_TRUE(HasLabel(page.Model(), "Batting Leaders"));
  shot("player_panels_default.png");
  struct Choice {
    const char* entry;
    const char* shows;
    const char* file;
  } choices[] = {{"Leaders", "OPS", "player_panels_leaders.png"},
                 {"Batting", "Stolen Bases", "player_panels_batting.png"},
                 {"Pitching", "No Hitters", "player_panels_pitching.png"},
                 {"Home Runs", "HRs Allowed - Park", "player_panels_home_runs.png"},
                 {"High - Player", "Batting Game Score", "player_panels_high_player.png"}};
  for (const Choice& c : choices) {
    QComboBox& list = *page.PanelList();
    const int index = list.findText(c.entry);
    ASSERT_GE(index, 0) << c.entry;
    list.setCurrentIndex(index);
    emit list.activated(index);
    // A league without a played game shows the highs panel's note alone.
    EXPECT_TRUE(HasLabel(page.Model(), c.shows) ||
                (std::string(c.entry) == "High - Player" && HasLabel(page.Model(), "No Games Played")))
        << c.entry;
    shot(c.file);
  }
}

}  // namespace
}  // namespace bb
