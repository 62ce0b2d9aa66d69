// The team versus team chart: rows and columns by division with separators only
// between divisions in use, the cells from the manager plans' wins (empty for pairs
// that never met on screen, 0-0 in the text), and the four text blocks.
#include "reports/league/team_vs_team_chart.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program/directory_state.h"
#include "program/program.h"
#include "records/manager_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

using Row = std::vector<std::string>;

class TeamVsTeamChartTest : public ::testing::Test {
 protected:
  TeamVsTeamChartTest() {
    struct T {
      int team;
      const char* city;
      const char* abbreviation;
    };
    for (const T& t : {T{1, "Riverton", "AAA"}, T{2, "Ashford", "BBB"}, T{11, "Marlow", "CCC"}, T{41, "Dunmore", "DDD"}}) {
      TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(t.team)];
      r.TeamInUse = 1;
      r.TeamCity = Pad(t.city, 15);
      r.TeamAbbreviation = t.abbreviation;
    }
    Wins(1, 2) = 3;
    Wins(2, 1) = 1;
    Wins(1, 41) = 2;  // Dunmore never beat Riverton; Marlow met nobody
  }
  static std::string Pad(std::string s, std::size_t w) {
    s.resize(w, ' ');
    return s;
  }
  std::uint8_t& Wins(int team, int against) {
    return p.directory->ManagerPlanTable[static_cast<std::size_t>(team)].WinsVsTeam[static_cast<std::size_t>(against)];
  }
  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(TeamVsTeamChartTest, TheGridByDivisionWithSeparators) {
  const TeamVsTeamChart c = BuildTeamVsTeamChart(p);
  // Divisions 1, 2 and 5 in use: separators after teams 10 and 20; the last one (after 50) removed.
  EXPECT_EQ(c.TeamAtLine, (std::vector<int>{0, 1, 2, 0, 11, 0, 41}));
  const std::string riv = Pad("Riverton", 15), ash = Pad("Ashford", 15), mar = Pad("Marlow", 15),
                    dun = Pad("Dunmore", 15);
  const std::vector<Row> cells{
      {"", "   AAA", "   BBB", "", "   CCC", "", "   DDD"},
      {riv, "-", "3-1", "", "", "", "2-0"},
      {ash, "1-3", "-", "", "", "", ""},
      {"", "", "", "", "", "", ""},
      {mar, "", "", "", "-", "", ""},
      {"", "", "", "", "", "", ""},
      {dun, "0-2", "", "", "", "", "-"},
  };
  EXPECT_EQ(c.Grid.cells, cells);
  EXPECT_EQ(c.Grid.columnWidths, (std::vector<int>{1800, 650, 650, 350, 650, 350, 650}));
}

TEST_F(TeamVsTeamChartTest, OnlyTheFurtherTeams) {
  for (int team : {1, 2, 11, 41}) p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse = 0;
  for (int team : {205, 215, 238}) p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse = 1;
  EXPECT_EQ(BuildTeamVsTeamChart(p).TeamAtLine, (std::vector<int>{0, 205, 0, 215, 0, 238}));
}

TEST_F(TeamVsTeamChartTest, TheFourTextBlocks) {
  const std::vector<std::string> lines = TeamVsTeamChartLines(p);
  const std::string riv = Pad("Riverton", 15), ash = Pad("Ashford", 15), mar = Pad("Marlow", 15),
                    dun = Pad("Dunmore", 15);
  // League 1 columns: 1, 2 | 11 |, then the ends 30, 40, 210 and 220 add a blank each.
  const std::string tail1(4, ' ');
  const std::string heading1 = std::string(17, ' ') + " AAA   BBB  " + " " + " CCC  " + " " + tail1;
  std::vector<std::string> expected{"Team Vs Team Report"};
  // League 1 against league 1.
  expected.push_back(heading1);
  expected.push_back(riv + "  " + "  -   " + " 3-1  " + " " + " 0-0  " + " " + tail1);
  expected.push_back(ash + "  " + " 1-3  " + "  -   " + " " + " 0-0  " + " " + tail1);
  expected.push_back("  ");
  expected.push_back(mar + "  " + " 0-0  " + " 0-0  " + " " + "  -   " + " " + tail1);
  for (int i = 0; i < 5; ++i) expected.push_back("  ");
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 11), expected);
  // League 1 against league 2: the ends 50, 60, 70, 80, 230 after Dunmore's 41.
  const std::string heading12 = std::string(17, ' ') + " DDD  " + std::string(5, ' ');
  EXPECT_EQ(lines[11], heading12);
  EXPECT_EQ(lines[12], riv + "  " + " 2-0  " + std::string(5, ' '));
  // League 2 against league 1: Dunmore's row, then the two-blank lines.
  const std::size_t last = lines.size();
  EXPECT_EQ(lines[last - 6], dun + "  " + " 0-2  " + " 0-0  " + " " + " 0-0  " + " " + tail1);
}

}  // namespace
}  // namespace bb
