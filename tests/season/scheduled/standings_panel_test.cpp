// The standings panel: order, games behind, grid forms by the number of divisions,
// the ticker and the upcoming games.
#include "season/scheduled/standings_panel.h"

#include <gtest/gtest.h>

#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "records/settings/settings_record.h"
#include "store/settings/text_tables.h"
#include "support/test_program.h"
#include "season/scheduled/scheduled_fixture.h"

namespace bb {
namespace {

using test::SkedGame;

// Builds the standings panel from the team directory, league rules and schedule, and checks its
// rows, texts and measurements. A test sets up teams, rules and games first and calls Show last,
// since Show saves the directory and returns a finished panel that later changes don't reach. The
// fixed window width of 15000 makes the expected positions computable. Grids count from 1 by
// division, while the division names in the rules count from 0.
struct Standings : ::testing::Test {
  test::TestProgram t{5};
  Program& p = t.p();
  void SetUp() override {
    BuildStatLabels(p);
    for (int d = 0; d < 12; ++d) p.rules->LeagueRules.DivisionNames[static_cast<std::size_t>(d)] = "Div" + std::to_string(d + 1);
  }
  StandingsPanel Show() {
    SaveTeamDirectory(p);
    StandingsLayoutIn in;
    in.windowWidth = 15000;
    return DisplayStandings(p, in);
  }
};

TEST(StandingsRules, DivisionsKeysAndGamesBehind) {
  struct Div { int team, division; };
  // Teams 1 to 80 fill divisions 1 to 8 in tens, so 10 is still in the first and 11 opens the
  // second. Numbers 201 to 240 go on with divisions 9 to 12.
  for (const Div& c : std::vector<Div>{{1, 1}, {10, 1}, {11, 2}, {80, 8}, {201, 9}, {240, 12}})
    EXPECT_EQ(DivisionOfTeam(c.team), c.division) << c.team;
  EXPECT_DOUBLE_EQ(StandingsSortKey(0, 0), 0);
  // 20-10 gives 666.67 plus 10, about 676.67. The added part separates equal percentages, so 20-10
  // ranks above 10-5, and a team without games gets 0 with no division by zero.
  EXPECT_DOUBLE_EQ(StandingsSortKey(20, 10), 1000.0 * 20 / 30 + 10);
  EXPECT_GT(StandingsSortKey(20, 10), StandingsSortKey(10, 5));
  EXPECT_EQ(GamesBehindText(0), "      - ");
  EXPECT_EQ(GamesBehindText(2.5), "2.5 ");
  EXPECT_EQ(GamesBehindText(0.5), ".5 ");
  EXPECT_EQ(GamesBehindText(-1.5), "-1.5 ");
  std::vector<int> teams{1, 2, 3, 4};
  std::vector<double> keys{5, 9, 5, 7};
  // Keys sort from high to low and the teams move with them. First 9 changes places with the
  // leading 5, giving teams 2, 1, 3, 4; then 7 changes places with team 1's 5, which carries team
  // 1 past team 3.
  ExchangeSortByKey(teams, keys);
  // Not a stable sort: team 1 ends behind team 3 after the swaps.
  EXPECT_EQ(teams, (std::vector<int>{2, 4, 3, 1}));
}

TEST_F(Standings, FourDivisionsWideWithUpcomingGames) {
  test::UseTeam(p, 1, "Small", 10, 5);
  test::UseTeam(p, 2, "Big", 20, 10);
  test::UseTeam(p, 3, "Idle", 0, 0);
  test::UseTeam(p, 11);
  test::UseTeam(p, 21);
  test::UseTeam(p, 31);
  // Three games are still to play, one of them already marked 'N'; the fourth is 'P' and must stay
  // out of the upcoming list.
  test::SetSked(p, {{1, 2, 6, 15}, {3, 1, 6, 15, 'N'}, {2, 3, 6, 16}, {1, 3, 6, 14, 'P'}});
  const StandingsPanel s = Show();
  EXPECT_EQ(s.divisionsInUse, 4);
  EXPECT_EQ(s.font, "Arial");
  EXPECT_TRUE(s.grids[1].leaderBold);
  EXPECT_EQ(s.grids[1].header, (std::array<std::string, 4>{"Div1", "    W", "    L", " GB"}));
  ASSERT_EQ(s.grids[1].rows.size(), 3u);
  EXPECT_EQ(s.grids[1].rows[0], (std::array<std::string, 4>{"Big", " 20", " 10", "      - "}));
  // Games behind is half the sum of the differences in wins and losses: (20 - 10 + 5 - 10) / 2 =
  // 2.5. For Idle it is (20 - 0 + 0 - 10) / 2 = 5.0.
  EXPECT_EQ(s.grids[1].rows[1], (std::array<std::string, 4>{"Small", " 10", " 5", "2.5 "}));
  EXPECT_EQ(s.grids[1].rows[2], (std::array<std::string, 4>{"Idle", " 0", " 0", "5.0 "}));
  EXPECT_FALSE(s.grids[5].visible);
  EXPECT_DOUBLE_EQ(s.gap, 15000 * 0.002 * 2.5);
  EXPECT_DOUBLE_EQ(s.gridWidth, 2.0 / 15.0 * 15000 + 1);
  // The gap is 75 and a grid is 2001 wide, so the fourth grid starts at 75 + 3 * 2076 = 6303.
  EXPECT_DOUBLE_EQ(s.grids[4].left, s.gap + 3 * (s.gridWidth + s.gap));
  EXPECT_TRUE(s.upcomingShown);
  ASSERT_EQ(s.upcoming.size(), 3u);
  EXPECT_EQ(s.upcoming[0], (std::pair<std::string, std::string>{"Jun 15", "Small @ Big"}));
  // A date is shown once, at its first game. The second game of June 15 has an empty date, and
  // June 16 starts a new one.
  EXPECT_EQ(s.upcoming[1].first, "");
  EXPECT_EQ(s.upcoming[2].first, "Jun 16");
  EXPECT_FALSE(s.seasonComplete);
}

TEST_F(Standings, NineDivisionsNarrowWithAbbreviations) {
  // One team in each of divisions 1 to 9, which is enough to bring the narrow form.
  for (int team : {1, 11, 21, 31, 41, 51, 61, 71, 201}) test::UseTeam(p, team);
  p.directory->TeamTable[201].TeamAbbreviation = "XYZ";
  test::SetSked(p, {{1, 11, 6, 15, 'P'}});
  const StandingsPanel s = Show();
  EXPECT_EQ(s.divisionsInUse, 9);
  EXPECT_EQ(s.font, "Arial Narrow");
  EXPECT_FALSE(s.grids[9].leaderBold);
  EXPECT_EQ(s.grids[9].header[3], "   GB");
  EXPECT_EQ(s.grids[9].rows[0][0], "XYZ");
  EXPECT_EQ(s.columnShares, (std::array<double, 4>{0.25, 0.25, 0.25, 0.25}));
  // The wide form's 2001 is scaled by both factors, to about 1197.6.
  EXPECT_DOUBLE_EQ(s.gridWidth, (2.0 / 15.0 * 15000 + 1) * 0.9 * 0.665);
  EXPECT_FALSE(s.upcomingShown);
  EXPECT_TRUE(s.seasonComplete);
}

TEST_F(Standings, TickerKeepsTeamOrderAndMasksNumbers) {
  test::UseTeam(p, 1, "First", 1, 9);
  test::UseTeam(p, 2, "Second", 9, 1);
  p.rules->LeagueRules.TenMinuteTicker = 1;
  test::SetSked(p, {});
  const StandingsPanel s = Show();
  // First is 1-9 and Second 9-1, so sorting by record would turn the rows round. With the ticker
  // on, the team order stays and the figures are masked.
  EXPECT_EQ(s.grids[1].rows[0][0], "First");
  EXPECT_EQ(s.grids[1].rows[0][1], "*******************");
  EXPECT_EQ(s.grids[1].rows[1][3], "*******************");
}

TEST_F(Standings, NicknamesAndTheUpcomingLimit) {
  test::UseTeam(p, 1);
  test::UseTeam(p, 2);
  p.settings->record.Set(setting::StandingsTeamNameDisplay, 2);
  p.settings->record.Set(setting::FavoriteTeamsUpperCase, 1);
  // The index is the team number minus one.
  p.rules->LeagueRules.FavouriteTeams[1] = 1;  // team 2
  std::vector<SkedGame> games(120, SkedGame{1, 2, 7, 1});
  test::SetSked(p, games);
  const StandingsPanel s = Show();
  EXPECT_EQ(s.grids[1].rows[0][0], "City1");
  EXPECT_EQ(s.grids[1].rows[1][0], "NICK2");
  // All 120 games are unplayed, so the length shows where the list stops: at 101 entries.
  EXPECT_EQ(s.upcoming.size(), 101u);
}

}  // namespace
}  // namespace bb
