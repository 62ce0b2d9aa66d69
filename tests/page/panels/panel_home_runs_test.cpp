/*
 * Checks the home run panel and the two helpers behind its team and park lists. One helper ranks
 * team numbers by a figure; the other adds up home runs hit and allowed at home under each
 * player's present team. The panel tests set the statistics set first, because the real set
 * replaces the team and park lists by a note while the replay set ranks them. Labels are numbered
 * in painting order, a heading followed by four per row, so positions can be worked out from row
 * counts.
 */
#include "page/panels/panel_home_runs.h"

#include <gtest/gtest.h>

#include "game/game_preferences.h"
#include "page/panels/leader_panel_fixture.h"
#include "program/catalog_state.h"
#include "records/park/ballpark_record.h"
#include "records/team_record.h"

namespace bb {
namespace {

using test::Bat;
using test::LeaderPanelTest;
using test::Pitch;

TEST_F(LeaderPanelTest, RankedTeamsByFigureThenTeamOrderWithinBounds) {
  Program& p = program.p();
  // Indexed by team number, 0 to 240.
  std::vector<long long> figure(241, 0);
  figure[7] = 180;
  // Teams 3, 7, 50 and 220 all stand at 180 and must come out in team number order, whatever order
  // they were set in.
  figure[3] = 180;
  figure[210] = 200;
  figure[60] = 501;  // above the bound: never listed
  figure[50] = 180;
  figure[220] = 180;
  // A team with zero is never listed, however much room is left.
  figure[4] = 0;
  struct Case {
    std::array<int, 2> shown;
    // The bound is inclusive: with 180 the teams on 180 stay and team 210 with 200 goes, while 600
    // lets team 60 in at the top.
    long long highest;
    int rows;
    std::vector<int> want;
  } cases[] = {
      {{1, 1}, 500, 10, {210, 3, 7, 50, 220}},
      {{1, 1}, 500, 3, {210, 3, 7}},
      {{1, 0}, 500, 10, {210, 3, 7, 220}},
      {{0, 1}, 500, 10, {50}},
      {{1, 1}, 180, 10, {3, 7, 50, 220}},
      {{1, 1}, 600, 10, {60, 210, 3, 7, 50, 220}},
  };
  for (const Case& c : cases) {
    p.page->ShownLeagueFlags = c.shown;
    EXPECT_EQ(RankedTeams(p, figure, c.highest, c.rows), c.want) << c.highest << " " << c.rows;
  }
}

TEST_F(LeaderPanelTest, ParkTotalsCountPresentPlayersOfShownLeagues) {
  Program& p = program.p();
  // Adams (team 3) hit 4 at home and gave up none; Clark (team 3, traded in) brings
  // 2 hit in his old team's home games; Baker (team 5) 1 + 3 allowed; Dunn (team 45)
  // 6; Evans (701) and Ford (702) count nowhere.
  Player(1).HomeBattingLine.HomeRuns = 4;
  // Counted for team 3, the team he plays for now: 4 + 2 = 6.
  Player(3).HomeBattingLine.HomeRuns = 2;
  Player(2).HomeBattingLine.HomeRuns = 1;
  Player(2).HomePitchingLine.HomeRuns = 3;
  Player(4).HomeBattingLine.HomeRuns = 6;
  Player(5).HomeBattingLine.HomeRuns = 9;
  Player(6).HomeBattingLine.HomeRuns = 9;
  std::vector<long long> totals = ParkHomeRunTotals(p);
  EXPECT_EQ(totals[3], 6);
  EXPECT_EQ(totals[5], 4);
  EXPECT_EQ(totals[45], 6);
  long long all = 0;
  for (long long v : totals) all += v;
  // 6 + 4 + 6 = 16, so the nines of Evans and Ford have not slipped in under some other team
  // number.
  EXPECT_EQ(all, 16);
  p.page->ShownLeagueFlags = {1, 0};
  // The league choice is applied while adding up, so the totals have to be computed again after
  // changing it.
  totals = ParkHomeRunTotals(p);
  EXPECT_EQ(totals[45], 0);
  EXPECT_EQ(totals[3], 6);
}

class HomeRunPanelTest : public LeaderPanelTest {
 protected:
  PanelFrame Paint() {
    PanelFrame f(program.p(), page, metrics);
    f.Reset();
    // Top margin and current top get the same value, so that the first heading of each column can
    // be expected at 300.
    program.p().page->PageTopMargin = 300;
    f.CurrentTop = 300;
    DisplaySnapShotHomeRuns(f);
    f.Finish();
    return f;
  }
};

TEST_F(HomeRunPanelTest, RealSetShowsNoTeamListsAndPlayerListsSkipCombinedAcrossLeagues) {
  Program& p = program.p();
  p.page->PageStatSet = 1;
  Bat(Player(1), 1).HomeRuns = 9;
  Bat(Player(4), 1).HomeRuns = 12;
  // Dunn has the most home runs, yet as a player combined across leagues he is left out and Adams
  // leads the list.
  Player(4).PlayerTeamNumber = 777;
  Bat(Player(5), 2).HomeRuns = 3;  // 701, league 1 shown
  Row(Batters(), 4, true, page_col::kHomeRuns, CountKey(12, 4));
  Row(Batters(), 1, true, page_col::kHomeRuns, CountKey(9, 1));
  Row(Batters(), 5, true, page_col::kHomeRuns, CountKey(3, 5));
  Bat(Player(5), 1).HomeRuns = 3;
  // A picture an earlier panel left where the park list's would be.
  page.Item(kPanelImage, 3, ItemKind::Picture).visible = true;
  PanelFrame f = Paint();
  // The list without rows still has to hide a picture left at its number.
  EXPECT_FALSE(page.Find(kPanelImage, 3)->visible);
  EXPECT_EQ(L(1).caption, "Home Run Leaders");
  EXPECT_EQ(L(1).rect.width, RoundTwips(0.315 * 8000 - 14));
  EXPECT_EQ(L(3).caption, "   Adams");
  EXPECT_EQ(L(5).caption, " 9 ");
  EXPECT_EQ(L(7).caption, "   Evans");
  // Two player rows of four labels follow the heading, so the next column starts at label 10.
  EXPECT_EQ(L(10).caption, "Home Runs - Team");
  EXPECT_EQ(L(10).rect.left, RoundTwips(0.345 * 8000));
  EXPECT_EQ(L(10).rect.top, 300);
  int noGames = 0;
  for (int i = 1; i <= f.LeaderLabelIndex; ++i) noGames += L(i).caption == " No Games Played";
  EXPECT_EQ(noGames, 4);
  EXPECT_EQ(L(11).caption, " No Games Played");
  EXPECT_EQ(L(12).caption, "HRs Allowed - Park");
  EXPECT_EQ(L(12).rect.top, RoundTwips(f.PlaceOf(11).top + 2.2 * kPageLabelHeight));
  // Image numbers advance for lists without rows too, which keeps each list's picture and border
  // at a fixed number.
  EXPECT_EQ(f.LeaderImageIndex, 7);
  EXPECT_GT(Index(f, "Grand Slams - Team"), 0);
}

TEST_F(HomeRunPanelTest, ReplaySetRanksTeamsAndParksWithColoursAndLinks) {
  Program& p = program.p();
  p.page->PageStatSet = 2;
  p.settings->record.Set(setting::HighlightLeagueLeaders, 1);
  auto& teams = p.directory->TeamTable;
  teams[3].TeamCity = "Boston";
  teams[5].TeamCity = "New York";
  teams[3].TeamBattingLines[1].HomeRuns = 100;
  // Elements 1 and 3 are added for the replay set: 100 + 80 = 180, level with team 5.
  teams[3].TeamBattingLines[3].HomeRuns = 80;  // 180
  teams[5].TeamBattingLines[3].HomeRuns = 180;
  teams[5].TeamBattingLines[0].HomeRuns = 90;  // real set: not read
  teams[3].TeamHomeParkNumber = 2;
  teams[5].TeamHomeParkNumber = 2;  // a shared park
  teams[45].TeamHomeParkNumber = 999;  // no such park: the neutral one
  teams[45].TeamCity = "Chicago";
  teams[3].TeamRunTotals[1].GrandSlams = 101;
  teams[5].TeamRunTotals[1].GrandSlams = 4;
  // Three elements make 2 the highest park number, so 999 lies outside the table and falls back to
  // element 1.
  p.catalog->BallparkTable.resize(3);
  p.catalog->BallparkTable[1].ParkName = "Neutral";
  // The trailing blanks must not reach the caption.
  p.catalog->BallparkTable[2].ParkName = "Old Yard   ";
  Player(4).HomeBattingLine.HomeRuns = 5;
  Player(1).HomeBattingLine.HomeRuns = 7;
  Player(2).HomePitchingLine.HomeRuns = 9;
  PanelFrame f = Paint();
  const int team = Index(f, "Home Runs - Team");
  ASSERT_GT(team, 0);
  // Level on 180: team 3 first; its row in its colours, the second row not.
  EXPECT_EQ(L(team + 2).caption, " Boston");
  EXPECT_EQ(L(team + 4).caption, " 180 ");
  EXPECT_EQ(L(team + 1).backColor, 0x0000FF);
  EXPECT_EQ(L(team + 6).caption, " New York");
  EXPECT_EQ(L(team + 6).backColor, 0xFFFFFF);
  // The link sits on the first label of the second row, 1 + 4 after the heading.
  EXPECT_EQ(page.PanelTargets[team + 5], (PanelTarget{PanelTargetKind::Team, 5, {}}));
  const DisplayItem* logo = page.Find(kPanelImage, 2);
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->rect.left, RoundTwips(0.345 * 8000) - 80);
  // Parks: the shared park once per team, each with its own team's total.
  const int park = Index(f, "HRs Allowed - Park");
  // Two team rows give 1 + 2 * 4 = 9. Team 45 has no home runs in its batting lines and takes no
  // row.
  EXPECT_EQ(park, team + 9);
  EXPECT_EQ(L(park + 2).caption, "   Old Yard");
  EXPECT_EQ(L(park + 4).caption, " 9 ");
  EXPECT_EQ(L(park + 6).caption, "   Old Yard");
  EXPECT_EQ(L(park + 8).caption, " 7 ");
  EXPECT_EQ(L(park + 10).caption, "   Neutral");
  EXPECT_EQ(L(park + 12).caption, " 5 ");
  EXPECT_EQ(L(park + 2).rect.width, RoundTwips(0.234 * 8000));
  // Unlike team rows, park names carry no link.
  EXPECT_EQ(page.PanelTargets.count(park + 2), 0u);
  // Grand slams by team: 101 is past the bound.
  const int slams = Index(f, "Grand Slams - Team");
  EXPECT_EQ(L(slams + 2).caption, " New York");
  EXPECT_EQ(L(slams + 4).caption, " 4 ");
  // Team 5 is the one row under the last heading, so the panel ends with its four labels.
  EXPECT_EQ(f.LeaderLabelIndex, slams + 4);
}

TEST_F(HomeRunPanelTest, HomeRunLeadersStopAtThirtyFiveRows) {
  Bat(Player(1), 1).HomeRuns = 2;
  // Forty rows of the same player are enough to reach the limit, as repeats are not merged.
  for (int i = 0; i < 40; ++i) Row(Batters(), 1, true, page_col::kHomeRuns, CountKey(2, 1));
  Paint();
  // The heading and 35 rows of four labels take 141 labels, so the next list begins at 142.
  EXPECT_EQ(L(1 + 35 * 4 + 1).caption, "Home Runs - Team");
}

}  // namespace
}  // namespace bb
