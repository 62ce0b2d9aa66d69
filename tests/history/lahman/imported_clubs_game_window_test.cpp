// A game between two clubs of an imported season on the game screen: the home club's
// park named in the caption, both clubs' colours readable. The renders are left in
// imported_clubs_renders/ to be looked at. Skipped without the public data sets.
#include <filesystem>
#include <iostream>
#include <string>

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/field_canvas_widget.h"
#include "game/screen/screen_panels.h"
#include "game/game_window.h"
#include "game/play_presentation.h"
#include "history/lahman/season_import.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "game/game_preferences.h"
#include "program/working_set.h"
#include "records/park/ballpark_record.h"
#include "records/team_record.h"
#include "store/catalog/ballparks.h"
#include "store/catalog/era_table.h"
#include "store/settings/settings.h"
#include "platform/desktop/colour_contrast.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_paths.h"
#include "support/public_seasons.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

fs::path RenderFolder() {
  auto folder = fs::current_path() / "imported_clubs_renders";
  fs::create_directories(folder);
  return folder;
}

TEST(ImportedClubsGameWindow, ShowsTheHomeParkAndBothClubsReadably) {
  if (!test::PublicDataSetsPresent()) GTEST_SKIP() << "the public data sets are not in " << test::SharedData();
  test::TestProgram t;
  Program& p = t.p();
  SeasonImportResult built = test::ImportPublicSeason(p, {"AmericanAssociation", "American Association", "AA", 3, 1883});
  ASSERT_TRUE(built.ok) << built.problem;

  // The first club of the season at the Athletics of Philadelphia.
  int home = 0;
  for (int team = 1; team <= built.seasons[0].teams; ++team)
    if (built.seasons[0].clubIds.at(static_cast<std::size_t>(team - 1)) == "PH4") home = team;
  ASSERT_GT(home, 0);
  const int visitors = home == 1 ? 2 : 1;
  WorkingSet& w = *p.working;
  // Loaded for the game's day (June 12), as a scheduled game loads them.
  p.game->ScheduleMonth = 6;
  p.game->ScheduleDay = 12;
  for (int slot = 1; slot <= 2; ++slot) {
    w.TeamSlot = slot;
    w.CurrentTeam = slot == 1 ? visitors : home;
    w.SlotTeamNumber[static_cast<std::size_t>(slot)] = w.CurrentTeam;
    LoadTeam(p);
  }
  const TeamRecord& homeTeam = p.directory->TeamTable[static_cast<std::size_t>(home)];
  ASSERT_GT(homeTeam.TeamHomeParkNumber, 1);
  const std::string park = Trim(p.catalog->BallparkTable[static_cast<std::size_t>(homeTeam.TeamHomeParkNumber)].ParkName);
  EXPECT_EQ(park, "Jefferson Street Grounds");
  EXPECT_EQ(Trim(homeTeam.TeamCity), "Philadelphia");
  for (int team : {visitors, home}) {
    const TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(team)];
    EXPECT_GE(ColourContrast(r.HomeBackColor, r.HomeForeColor), kReadableContrast) << team;
    EXPECT_GE(ColourContrast(r.RoadBackColor, r.RoadForeColor), kReadableContrast) << team;
    std::cout << Trim(r.TeamCity) << " colours: home " << std::hex << r.HomeForeColor << " on " << r.HomeBackColor
              << ", road " << r.RoadForeColor << " on " << r.RoadBackColor << std::dec << "\n";
  }

  SetGameParkNumber(p, homeTeam.TeamHomeParkNumber);
  StartHeadlessGame(p, HeadlessGameSetup{6, 12, "L", "D"});
  GameState& g = *p.game;
  g.QuickPlayMode = 0;
  g.SideManagerKind[1] = g.SideManagerKind[2] = "C";
  p.settings->record.Set(setting::PlayByPlaySpeed, 0);
  // Watched at a speed a person follows, not played at once.
  p.settings->record.Set(setting::ComputerGameSpeed, std::uint8_t{2});
  // The outcome box's tip has been seen in this edition: the plays' redraws show no message.
  p.settings->record.Set(setting::OutcomeBoxTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
  // Three innings or so played before the screen opens on the game in progress.
  HeadlessGameResult played;
  while (played.plays < 40 && PlayHeadlessPlay(p, played)) {
  }
  ASSERT_FALSE(played.finished);
  ASSERT_GT(g.Inning, 1);
  GameWindow window(p);
  window.resize(1280, 800);
  window.show();
  window.ArrangeScreen();
  RefreshPlayBox(p);
  // The whole screen drawn over its layout, as after every play.
  RefreshGameScreen(p, window.Model());
  window.ShowModel();
  QApplication::processEvents();
  const std::string title = window.windowTitle().toStdString();
  ::testing::Test::RecordProperty("caption", title);
  std::cout << "caption: " << title << "\n";
  EXPECT_NE(title.find(park), std::string::npos) << title;
  EXPECT_NE(title.find("Philadelphia"), std::string::npos) << title;
  ASSERT_TRUE(window.grab().toImage().save(QString::fromStdString((RenderFolder() / "imported_clubs_game.png").string())));
  // And with the visitors in the field, in their road colours.
  while (g.BattingSide != 2 && played.plays < 200 && PlayHeadlessPlay(p, played)) {
  }
  ASSERT_EQ(g.BattingSide, 2);
  RefreshGameScreen(p, window.Model());
  window.ShowModel();
  QApplication::processEvents();
  ASSERT_TRUE(window.grab().toImage().save(
      QString::fromStdString((RenderFolder() / "imported_clubs_visitors_fielding.png").string())));
}

}  // namespace
}  // namespace bb
