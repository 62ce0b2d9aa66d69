// The shown date's tiles, the day's table and the status counts.
#include "season/scheduled/day_games.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "season/scheduled/scheduled_state.h"
#include "store/league/league_rules.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "store/settings/text_tables.h"
#include "support/test_program.h"
#include "season/scheduled/scheduled_fixture.h"

namespace bb {
namespace {

using test::SkedGame;

// Runs DisplaySked against a small test league and checks the view it returns: tiles, day table,
// captions and status counts. A test writes the schedule with SetSked, then calls Show, which puts
// the date in the game state and passes in the fixture's own ScheduledGamesState. That state
// outlives the call, so a second Show in one test meets the paint cache the first one left, and
// unchanged tiles come back as empty optionals. ClearPaintCache has to come between two calls when
// a test reads every tile again. Schedule entries are numbered from 1.
struct DayGames : ::testing::Test {
  test::TestProgram t{5};
  Program& p = t.p();
  ScheduledGamesState s;
  void SetUp() override {
    BuildStatLabels(p);
    for (int team = 1; team <= 30; ++team) test::UseTeam(p, team);
    test::UseTeam(p, 45);
    p.rules->LeagueTitle = "Test League ";
  }
  DayGamesView Show(int month, int day, int choice = 0) {
    p.game->ScheduleMonth = month;
    p.game->ScheduleDay = day;
    return DisplaySked(p, s, choice, false);
  }
  ScheduleGameRecord& E(int i) { return p.calendar->ScheduleTable[static_cast<std::size_t>(i)]; }
};

// Start slots 1, 1, 4 and 7 put entries 3 and 2 first, the later entry leading within slot 1, then
// 5 and 1. Entry 4 is on another day and entry 6 has status 'X', so neither gets a tile.
TEST_F(DayGames, TilesByStartSlotThenLastEntryFirst) {
  test::SetSked(p, {{1, 2, 6, 15, 'U', 7}, {3, 4, 6, 15, 'U', 1}, {5, 6, 6, 15, 'P', 1}, {7, 8, 6, 16}, {9, 10, 6, 15, 'N', 4},
                    {11, 12, 6, 15, 'X', 1}});
  const DayGamesView v = Show(6, 15);
  EXPECT_EQ(s.ShownGames, (std::vector<int>{3, 2, 5, 1}));
  ASSERT_EQ(v.tiles.size(), 4u);
  EXPECT_EQ(s.GameOfTile[1], 2);
  // Row 0 is the heading with the date, so the game of tile n sits in row n + 1.
  EXPECT_EQ(v.grid.rows.size(), 5u);
  EXPECT_EQ(v.grid.rows[0][0], "Jun 15");
  EXPECT_EQ(v.grid.rows[1][0], "Played");
  EXPECT_EQ(v.grid.rows[3][0], "Play Now");
  EXPECT_EQ(v.dateLabel, "June 15");
  EXPECT_EQ(v.dayButtons[0], "Play Jun 15");
  EXPECT_EQ(v.leagueLabel, "Test League");
  EXPECT_EQ(v.extraLabel, "June 15\rTest League");
  // The counts cover the whole schedule, not just the shown day: of six entries one is 'P' and one
  // 'N', and the other four, the 'X' and the next day's game among them, count as unplayed.
  EXPECT_EQ(v.statusText, "Played: 1\rTo Play: 1\rUnplayed: 4");
  EXPECT_FALSE(v.seasonComplete);
}

TEST_F(DayGames, TileCountsSetTheScrollAndTheDateCaption) {
  struct Case { int games; bool extraShown; int scrollMax; };
  // Twelve tiles need no scrolling. 13 to 15 give one step and 16 gives two, in line with a step
  // for each started group of three. The date caption goes away from 14 tiles on.
  for (const Case& c : std::vector<Case>{{0, true, 0}, {12, true, 0}, {13, true, 1}, {14, false, 1}, {15, false, 1}, {16, false, 2}}) {
    std::vector<SkedGame> games;
    for (int k = 0; k < c.games; ++k) games.push_back({2 * (k % 15) + 1, 2 * (k % 15) + 2, 5, 1});
    // A game on the next day keeps the schedule from being empty in the zero case and must not be
    // counted on May 1.
    games.push_back({1, 2, 5, 2});
    test::SetSked(p, games);
    const DayGamesView v = Show(5, 1);
    EXPECT_EQ(static_cast<int>(v.tiles.size()), c.games);
    EXPECT_EQ(v.extraLabelShown, c.extraShown) << c.games;
    EXPECT_EQ(v.scrollMaximum, c.scrollMax) << c.games;
    EXPECT_EQ(v.grid.rows.size(), static_cast<std::size_t>(c.games + 1));
  }
}

TEST_F(DayGames, ADoubleheaderNumbersBothTiles) {
  test::SetSked(p, {{1, 2, 5, 1, 'U', 6, 2}, {1, 2, 5, 1, 'U', 3, 1}});
  // Element 0 is a filler, so entries 1 and 2 are both flagged. Entry 2 has the earlier slot, 3
  // against 6, and therefore comes first as game (1).
  p.calendar->DoubleHeaderFlag = {0, 1, 1};
  const DayGamesView v = Show(5, 1);
  EXPECT_EQ(s.ShownGames, (std::vector<int>{2, 1}));
  EXPECT_EQ(v.tiles[0]->dayNight, " Night(1) ");
  EXPECT_EQ(v.tiles[1]->dayNight, " Night(2) ");
  EXPECT_EQ(v.grid.rows[1][0], "Unplayed (1)");
  EXPECT_EQ(v.grid.rows[2][0], "Unplayed (2)");
}

TEST_F(DayGames, PlayedAndUnplayedTiles) {
  test::SetSked(p, {{1, 2, 5, 1, 'P', 3}, {3, 4, 5, 1, 'U', 2, 1, 'D', "HC"}});
  ScheduleGameRecord& g = E(1);
  // Element 1 is the visitor's value and element 2 the home side's, here and in RecordAfterGame;
  // element 0 is not used.
  g.FinalRuns = {0, 5, 3};
  g.RecordAfterGame = {"", "10-5   ", "8-7    "};
  g.WinningPitcherText = "Smith";
  g.LosingPitcherText = "Jones";
  g.SavePitcherText = "Brown";
  g.InningsPlayed = 11;
  // An unplayed game has no stored record, so its tile shows the team's current replay wins and
  // losses, 4-2, while the played one shows the record saved with the game.
  p.directory->TeamTable[3].ReplayWins = 4;
  p.directory->TeamTable[3].ReplayLosses = 2;
  const DayGamesView v = Show(5, 1);
  const TileModel& played = *v.tiles[1];
  EXPECT_TRUE(played.played);
  EXPECT_EQ(played.side[1].label, "City1 5");
  EXPECT_EQ(played.side[1].record, "10-5");
  EXPECT_EQ(played.gameLabel, "W: Smith  L: Jones\rSv: Brown");
  EXPECT_EQ(v.grid.rows[2][6], "5-3  (11)");
  EXPECT_EQ(v.grid.rows[2][9], "S: Brown");
  const TileModel& open = *v.tiles[0];
  EXPECT_EQ(open.side[1].label, "City3");
  EXPECT_EQ(open.side[1].record, "4-2");
  EXPECT_EQ(open.side[1].kind, 'H');
  EXPECT_EQ(open.gameLabel, "T3 TBD\rT4 TBD");
  EXPECT_EQ(open.dayNight, " Day ");
  EXPECT_EQ(v.grid.rows[1][1], "D");
  EXPECT_EQ(v.grid.rows[1][3], "H");

  // The ticker hides results, records and the game label.
  p.rules->LeagueRules.TenMinuteTicker = 1;
  // Without this a tile that matches the cache would come back empty, and the checks below
  // dereference both.
  ClearPaintCache(s);
  const DayGamesView hidden = Show(5, 1);
  EXPECT_EQ(hidden.tiles[1]->side[1].label, "City1 *********");
  EXPECT_EQ(hidden.tiles[1]->side[1].record, "");
  EXPECT_EQ(hidden.tiles[1]->gameLabel, "");
  EXPECT_EQ(hidden.tiles[0]->gameLabel, "");
  EXPECT_EQ(hidden.grid.rows[2][2], "City1 *****");
  EXPECT_EQ(hidden.grid.rows[2][6], "**********************");
}

TEST_F(DayGames, ATileShowsALogoThatIsAPictureLongerThanTenBytes) {
  namespace fs = std::filesystem;
  const fs::path folder = t.root() / "logos";
  fs::create_directories(folder);
  p.settings->TeamLogoFolder = folder;
  // The files hold only the letter x, so the name's extension and the size decide, not the
  // content: 11 bytes pass and 10 do not.
  auto write = [&](const std::string& name, std::size_t bytes) { std::ofstream(folder / name, std::ios::binary) << std::string(bytes, 'x'); };
  write("Cubs.jpg", 11);
  write("Sox.JPEG", 200);
  write("Reds.gif", 10);
  write("Mets.wmf", 200);
  write("Expos.png", 200);
  fs::create_directories(t.root() / "elsewhere");
  std::ofstream(t.root() / "elsewhere" / "Out.jpg", std::ios::binary) << std::string(200, 'x');
  struct Case { const char* file; bool shown; };
  // Trailing blanks are trimmed and the extension's case is ignored. The last name leads to an
  // existing file of 200 bytes, but it lies outside the logo folder and is refused.
  const Case cases[] = {{"Cubs.jpg  ", true},  {"Sox.JPEG", true},          {"Reds.gif", false},  {"Mets.wmf", false},
                        {"Expos.png", false}, {"Gone.bmp", false},         {"", false},          {"../elsewhere/Out.jpg", false}};
  for (const Case& c : cases) {
    p.directory->TeamTable[3].TeamLogoFile = c.file;
    const std::string logo = TileLogoFile(p, 3);
    EXPECT_EQ(!logo.empty(), c.shown) << c.file;
    if (c.shown) { EXPECT_EQ(fs::path(logo).parent_path(), folder) << c.file; }
  }
  // The tile's visitor row carries it.
  p.directory->TeamTable[3].TeamLogoFile = "Sox.JPEG";
  test::SetSked(p, {{3, 4, 6, 15}});
  const DayGamesView v = Show(6, 15);
  ASSERT_EQ(v.tiles.size(), 1u);
  ASSERT_TRUE(v.tiles[0].has_value());
  EXPECT_EQ(v.tiles[0]->side[1].logo, (folder / "Sox.JPEG").string());
  EXPECT_TRUE(v.tiles[0]->side[2].logo.empty());
}

TEST_F(DayGames, ThePaintCacheRepaintsOnlyChangedTiles) {
  test::SetSked(p, {{1, 2, 5, 1}, {3, 4, 5, 1}});
  EXPECT_TRUE(Show(5, 1).tiles[0].has_value());
  DayGamesView again = Show(5, 1);
  EXPECT_FALSE(again.tiles[0].has_value());
  E(2).ScheduledGameStatus = 'N';
  again = Show(5, 1);
  // Only entry 2 changed, so exactly one of the two tiles is filled again.
  EXPECT_EQ(again.tiles[0].has_value() + again.tiles[1].has_value(), 1);
  ClearPaintCache(s);
  again = Show(5, 1);
  EXPECT_TRUE(again.tiles[0].has_value() && again.tiles[1].has_value());
}

TEST_F(DayGames, LeagueDisplayTestsOnlyTheVisitor) {
  test::SetSked(p, {{45, 12, 5, 1, 'N'}, {12, 45, 5, 1}});
  const DayGamesView v = Show(5, 1, 1);
  EXPECT_EQ(s.ShownGames, (std::vector<int>{2}));
  // Displaying also writes to the schedule: entry 1, left out because of its visitor, loses its
  // 'N' and is 'U' again.
  EXPECT_EQ(test::StatusOf(p, 1), 'U');
}

TEST_F(DayGames, AMonthOutsideTheYearShowsDecemberFirst) {
  test::SetSked(p, {{1, 2, 12, 1}});
  const DayGamesView v = Show(13, 20);
  EXPECT_EQ(v.month, 12);
  EXPECT_EQ(v.day, 1);
  EXPECT_EQ(v.dateLabel, "December 1");
  EXPECT_EQ(v.tiles.size(), 1u);
  // A day past the month's end is brought back to its last day.
  EXPECT_EQ(Show(2, 30).day, 28);
}

TEST_F(DayGames, SeasonCompleteWhenNothingIsLeft) {
  test::SetSked(p, {{1, 2, 5, 1, 'P'}});
  EXPECT_TRUE(Show(5, 1).seasonComplete);
}

TEST_F(DayGames, BorderColoursKeepTheirLimits) {
  test::SetSked(p, {{1, 2, 5, 1}});
  p.directory->TeamTable[1].HomeBackColor = 7;
  p.directory->TeamTable[1].HomeForeColor = 9;
  p.directory->ManagerTable[1].ThirdColor = 7;
  p.directory->ManagerTable[2].ThirdColor = 20000000;
  const DayGamesView v = Show(5, 1);
  EXPECT_EQ(v.tiles[0]->side[1].borderColor, 9);  // same as the fill: the label colour
  // The display corrects the manager record itself: the home side's 20000000 lies above the
  // largest 24-bit colour, 16777215, and is set to 0.
  EXPECT_EQ(p.directory->ManagerTable[2].ThirdColor, 0);
  p.directory->ManagerTable[1].ThirdColor = 25000000;
  ClearPaintCache(s);
  EXPECT_EQ(Show(5, 1).tiles[0]->side[1].borderColor, 25000000);
}

}  // namespace
}  // namespace bb
