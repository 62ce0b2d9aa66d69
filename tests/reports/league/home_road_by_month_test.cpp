// One team's records by month from the played schedule entries: wins, losses and
// runs over all, home and road games, ties as losses, empty cells for counters never
// added to, hidden months without a game, the list of teams and the report text.
#include "reports/league/summaries/home_road_by_month.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/schedule_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

using Row = std::vector<std::string>;

// The constructor puts three teams straight into the directory: 7 (Riverton), whose record most
// checks read, with 3 and 205 as opponents. It adds no games, so each test states its own
// schedule.
class HomeRoadByMonthTest : public ::testing::Test {
 protected:
  HomeRoadByMonthTest() {
    auto& months = p.settings->tables.MonthFullNames;
    // The empty name at index 0 lets a month number from 1 to 12 pick its name directly.
    months = {"", "January", "February", "March", "April", "May", "June", "July", "August", "September",
              "October", "November", "December"};
    City(7, "Riverton");
    City(3, "Ashford");
    City(205, "Marlow");
    // These colours differ from the white on black expected when no team is chosen, so the colour
    // checks prove that they came from team 7.
    p.directory->TeamTable[7].HomeForeColor = 0x0000FF;
    p.directory->TeamTable[7].HomeBackColor = 0xFFFF00;
    p.calendar->ScheduleTable.assign(1, BlankScheduleGame());
  }
  void City(int team, const char* city) {
    TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(team)];
    r.TeamCity = city;
    // City names are padded to 15 characters, which is why the grid's heading cell is expected as
    // "Riverton" plus seven spaces.
    r.TeamCity.resize(15, ' ');
    r.TeamInUse = 1;
  }
  void Game(int month, int visitor, int home, int visitorRuns, int homeRuns, char status = 'P') {
    ScheduleGameRecord g = BlankScheduleGame();
    g.ScheduledMonth = static_cast<std::uint8_t>(month);
    g.ScheduledDay = 1;
    // Index 1 is the visitor and index 2 the home team, in the runs as well; index 0 is filled
    // with 0. The casts limit teams and runs to 0..255.
    g.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
    g.FinalRuns = {0, static_cast<std::uint8_t>(visitorRuns), static_cast<std::uint8_t>(homeRuns)};
    g.ScheduledGameStatus = status;
    p.calendar->ScheduleTable.push_back(g);
    // Entry 0 is the blank one from the constructor, so the count is one less than the table's
    // size and the last game's index equals the count.
    p.calendar->ScheduledGameCount = static_cast<int>(p.calendar->ScheduleTable.size()) - 1;
  }
  static Row RowOf(const TextGrid& g, int row) { return g.cells[static_cast<std::size_t>(row)]; }
  // t has to be declared before p: members are initialised in this order, and p refers to the
  // program that t owns.
  test::TestProgram t;
  Program& p = t.p();
};

// April for team 7 is the 4-4 home tie and the 1-3 road loss: 2 games, 2 losses, 5 runs for and 7
// against. The 9-0 game with status 'U' and the game between 205 and 3 must not add to it, or the
// row would show more games and runs.
TEST_F(HomeRoadByMonthTest, MonthsTotalsTiesAndEmptyCells) {
  Game(6, 7, 3, 5, 2);       // June: a road win
  Game(4, 3, 7, 4, 4);       // April: a home tie, a loss
  Game(4, 7, 205, 1, 3);     // April: a road loss
  Game(4, 7, 3, 9, 0, 'U');  // not played
  Game(5, 7, 205, 6, 1);     // May: road only
  Game(4, 205, 3, 8, 1);     // another pair
  const TextGrid g = MonthlyRecordGrid(p, 7, 18300);
  EXPECT_EQ(RowOf(g, 0), (Row{"Riverton       ", " Total Games", "      W", "      L", "Runs", "  Opp", "Home Games",
                              "      W", "      L", "Runs", "  Opp", "Road Games", "      W", "      L", "Runs", "  Opp"}));
  struct Case {
    int row;
    Row cells;
    bool hidden;
  };
  // Blank and "0" are different results here. A month's home wins stay blank without a home win,
  // while the road cells show "0", as in January. In the Total row road equals all minus home: 16
  // - 4 = 12 runs and 10 - 4 = 6 against.
  const std::vector<Case> cases{
      {1, {"January", "0", "", "", "0", "0", "0", "", "", "", "", "0", "0", "0", "0", "0"}, true},
      {4, {"April", "2", "", "2", "5", "7", "1", "", "1", "4", "4", "1", "0", "1", "1", "3"}, false},
      {5, {"May", "1", "1", "", "6", "1", "0", "", "", "", "", "1", "1", "0", "6", "1"}, false},
      {6, {"June", "1", "1", "", "5", "2", "0", "", "", "", "", "1", "1", "0", "5", "2"}, false},
      {12, {"December", "0", "", "", "0", "0", "0", "", "", "", "", "0", "0", "0", "0", "0"}, true},
      {13, {"Total", "4", "2", "2", "16", "10", "1", "0", "1", "4", "4", "3", "2", "1", "12", "6"}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RowOf(g, c.row), c.cells) << c.row;
    EXPECT_EQ(g.RowHidden(c.row), c.hidden) << c.row;
  }
  EXPECT_EQ(g.fixedForeColor, 0x0000FFu);
  EXPECT_EQ(g.fixedBackColor, 0xFFFF00u);
  // 0.12 of the width, then 18.3 units over the rest: 2196, 16104 / 18.3 = 880.
  EXPECT_EQ(g.columnWidths[0], 2196);
  // The three games columns (1, 6 and 11) are 2.1 units wide, 2.1 * 880 = 1848, and the other
  // twelve one unit: 3 * 2.1 + 12 = 18.3.
  EXPECT_EQ(g.columnWidths[1], 1848);
  EXPECT_EQ(g.columnWidths[2], 880);
  EXPECT_EQ(g.columnWidths[11], 1848);
}

TEST_F(HomeRoadByMonthTest, NoTeamAndATeamWithoutGames) {
  Game(4, 3, 205, 2, 1);
  const TextGrid none = MonthlyRecordGrid(p, 0, 9000);
  EXPECT_EQ(none.Cell(0, 0), "Team");
  EXPECT_EQ(none.Cell(7, 0), "July");
  EXPECT_EQ(none.Cell(13, 0), "Total");
  EXPECT_EQ(none.Cell(13, 1), "");
  EXPECT_EQ(none.fixedForeColor, 0xFFFFFFu);
  EXPECT_EQ(none.fixedBackColor, 0u);

  const TextGrid idle = MonthlyRecordGrid(p, 7, 9000);
  // Without a game every month row is hidden, but the Total row stays, with blanks only for the
  // home runs.
  for (int m = 1; m <= 12; ++m) EXPECT_TRUE(idle.RowHidden(m)) << m;
  EXPECT_EQ(RowOf(idle, 13), (Row{"Total", "0", "0", "0", "0", "0", "0", "0", "0", "", "", "0", "0", "0", "0", "0"}));
  const std::vector<std::string> lines = MonthlyRecordLines(idle);
  // Hidden rows are not printed, which leaves the heading, the Total and the closing empty line.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Riverton           Total Games    W    L Runs  Opp    Home Games    W    L Runs  Opp"
                      "    Road Games    W    L Runs  Opp");
  EXPECT_EQ(lines[1], "Total                        0    0    0    0    0             0    0    0          "
                      "             0    0    0    0    0");
  EXPECT_EQ(lines[2], "");
}

// September is added before April, so the order of the printed rows can only come from the month,
// not from the schedule.
TEST_F(HomeRoadByMonthTest, TheReportRowsInMonthOrderAndEveryTeam) {
  Game(9, 7, 3, 2, 1);
  Game(4, 3, 7, 3, 5);
  const std::vector<std::string> lines = MonthlyRecordLines(MonthlyRecordGrid(p, 7, 9000));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1].substr(0, 16), "April           ");
  EXPECT_EQ(lines[2].substr(0, 16), "September       ");
  // A 16-character label is followed by three groups of one 14-character and four 5-character
  // fields: 16 + 3 * 34 = 118.
  EXPECT_EQ(lines[1].size(), 118u);
  // Fields at text columns 17..30, 31..35, ..., 114..118.
  EXPECT_EQ(lines[1].substr(16, 14), std::string(13, ' ') + "1");
  EXPECT_EQ(lines[1].substr(50, 14), std::string(13, ' ') + "1");
  // The home group after its games count: one win, a blank for no losses, then 5 runs to 3 from
  // the April game.
  EXPECT_EQ(lines[1].substr(64, 20), "    1         5    3");

  // The list: cities ordered, only teams in use, trimmed.
  p.directory->TeamTable[205].TeamInUse = 2;
  // Marlow was just set to 2 in TeamInUse and drops out, so the list takes teams with 1 only.
  // Dunmore sorts between the others by city although its number, 44, is the highest of the three.
  City(44, "Dunmore");
  const std::vector<int> teams = MonthlyRecordTeams(p);
  EXPECT_EQ(teams, (std::vector<int>{3, 44, 7}));
  EXPECT_EQ(MonthlyRecordTeamNames(p, teams), (std::vector<std::string>{"Ashford", "Dunmore", "Riverton"}));
  const std::vector<std::string> all = MonthlyRecordAllLines(p, teams, 9000);
  // Ashford (2 months and the total), Dunmore (no game), Riverton: each closed by its empty line.
  ASSERT_EQ(all.size(), 5u + 3u + 5u);
  EXPECT_EQ(all[0].substr(0, 7), "Ashford");
  EXPECT_EQ(all[4], "");
  EXPECT_EQ(all[5].substr(0, 7), "Dunmore");
  EXPECT_EQ(all[7], "");
  EXPECT_EQ(all[8].substr(0, 8), "Riverton");
  EXPECT_EQ(all.back(), "");
}

}  // namespace
}  // namespace bb
