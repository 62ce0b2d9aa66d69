#include "page/panels/panel_playoffs.h"

#include <map>

#include <gtest/gtest.h>

#include "page/playoff_fixture.h"
#include "platform/numbers/numbers.h"
#include "program/random_draws.h"

namespace bb {
namespace {

using namespace page_col;
using test::PlayoffFixture;

class PlayoffsPanelTest : public PlayoffFixture {
 protected:
  PanelFrame Paint() {
    page.LeaderPicture().rect = {0, 0, 8000, 9000};
    program.p().page->PageTopMargin = 300;
    PanelFrame f(program.p(), page, metrics);
    f.Reset();
    DisplaySnapShotPlayoffs(f);
    f.Finish();
    return f;
  }
  const DisplayItem& L(int i) { return *page.Find(kPanelLabel, i); }
  int Index(const PanelFrame& f, const std::string& caption, int from = 1) {
    for (int i = from; i <= f.LeaderLabelIndex; ++i)
      if (L(i).caption == caption) return i;
    return 0;
  }
  // The names listed under the heading at `heading`, up to the next heading.
  std::vector<std::string> Names(const PanelFrame& f, int heading) {
    std::vector<std::string> out;
    for (int i = heading + 1; i <= f.LeaderLabelIndex && !L(i).font.bold; i += 4) out.push_back(Trim(L(i + 1).caption));
    return out;
  }
  // Players 1..6 batting and pitching for team 3 (5 playoff games), 7 a combined entry.
  void SetUpPlayoffs() {
    SetUpLeague(7, 6);
    metrics.newsWidth = metrics.leaderWidth = 8000;
    Player(7).PlayerTeamNumber = 777;
    program.p().reports->ComboTeamsText.assign(8, "");
    program.p().directory->TeamTable[3].TeamAbbreviation = "BOS";
    Manager(3).PlayoffWins = 3;
    Manager(3).PlayoffLosses = 2;
    program.p().page->PageStatSet = 2;
    for (int r = 1; r <= 7; ++r) {
      Bats(r).AtBats = 20;
      Bats(r).BaseHits = r;
      Bats(r).HomeRuns = r == 7 ? 9 : 0;
      Record(r).PlayoffPitchingTotals.GamesPitched = 1;
      Record(r).PlayoffPitchingTotals.OutsPitched = 30;
      Record(r).PlayoffPitchingTotals.EarnedRuns = r;
    }
  }

  OpeningPageModel page;
  PanelMetrics metrics;
};

TEST_F(PlayoffsPanelTest, OneBatterShowsNoPlayoffGames) {
  SetUpLeague(2, 2);
  Bats(1).AtBats = 3;
  WriteRecords();
  PanelFrame f = Paint();
  EXPECT_EQ(f.LeaderLabelIndex, 1);
  EXPECT_EQ(L(1).caption, "No Playoff Games");
  EXPECT_EQ(L(1).rect.left, 169);
  EXPECT_EQ(L(1).rect.top, 169);
  EXPECT_EQ(L(1).backColor, 0);
  EXPECT_EQ(L(1).foreColor, 0xFFFFFF);
}

TEST_F(PlayoffsPanelTest, ListsShortListsDrawnZerosAndCombinedEntries) {
  SetUpPlayoffs();
  WriteRecords();
  PanelFrame f = Paint();
  const int average = Index(f, "Playoff Batting Leaders");
  ASSERT_EQ(average, 1);
  EXPECT_EQ(L(1).rect.top, 300);
  EXPECT_EQ(L(1).rect.width, RoundTwips(0.315 * 8000 - 21));
  // Qualified by 5 x 3.1 plate appearances: all, best average first; the combined
  // entry never leads the averages.
  EXPECT_EQ(Names(f, average), (std::vector<std::string>{"Player6", "Player5", "Player4", "Player3",
                                                         "Player2", "Player1"}));
  EXPECT_EQ(L(average + 4).caption, FormatNumber(6.0 / 20, "#.000") + " ");
  // Home runs: the combined entry alone; the list is short and the next heading
  // stands 2.3 label heights under its last label.
  const int homeRuns = Index(f, "Home Runs");
  EXPECT_EQ(Names(f, homeRuns), (std::vector<std::string>{"Player7"}));
  EXPECT_EQ(L(homeRuns + 4).caption, " 9 ");
  const int rbi = Index(f, "Runs Batted In");
  EXPECT_EQ(rbi, homeRuns + 5);
  EXPECT_EQ(L(rbi).rect.top, RoundTwips(f.PlaceOf(homeRuns + 4).top + 2.3 * kPageLabelHeight));
  EXPECT_TRUE(Names(f, rbi).empty());
  // The drawn batting category lists three players though every figure is 0
  // (unless it is one of the rates, where the qualified rank first).
  const int drawn = Index(f, "Stolen Bases") + 1;
  EXPECT_EQ(Names(f, drawn).size(), 3u);
  // Pitching: ERA best first at 0.345 of the width; wins, saves, strikeouts empty.
  const int era = Index(f, "Playoff ERA");
  EXPECT_EQ(L(era).rect.left, RoundTwips(0.345 * 8000));
  EXPECT_EQ(L(era).rect.top, 300);
  EXPECT_EQ(Names(f, era).front(), "Player1");
  EXPECT_EQ(L(era + 4).caption, "0.90 ");
  // Teams: team 3 under each team heading at 0.68 of the width.
  const int batting = Index(f, "Playoff Team Batting");
  EXPECT_EQ(L(batting).rect.left, RoundTwips(0.68 * 8000));
  EXPECT_EQ(L(batting + 2).caption, "   City3          ");
  EXPECT_EQ(L(batting + 3).caption, FormatNumber(21.0 / 120, "#.000") + " ");
  EXPECT_EQ(page.PanelTargets[batting + 2], (PanelTarget{PanelTargetKind::Team, 3, {}}));
  EXPECT_EQ(page.PanelTargets[average + 2], (PanelTarget{PanelTargetKind::Player, 6, {}}));
  EXPECT_EQ(L(Index(f, "Playoff Team Pitching") + 3).caption, FormatNumber(21.0 * 9 / 60, "##0.00") + " ");
  EXPECT_EQ(f.LeaderImageIndex, 13);
}

TEST_F(PlayoffsPanelTest, HighlightedFirstTeamAndWinsOutOfRange) {
  SetUpPlayoffs();
  for (int r = 1; r <= 3; ++r) Player(r).PlayerTeamNumber = 5;
  TeamRecord& t5 = program.p().directory->TeamTable[5];
  Manager(5).PlayoffWins = 2;
  t5.HomeBackColor = 0x0000FF;
  t5.HomeForeColor = 0xFFFF00;
  program.p().directory->TeamTable[3].HomeBackColor = 0x00FF00;
  WriteRecords();
  program.p().settings->record.Set(setting::HighlightLeagueLeaders, 1);
  PanelFrame f = Paint();
  const int batting = Index(f, "Playoff Team Batting");
  // Team 5 hit 6 in 60, team 3 15 in 60: team 3 first, in its colours; team 5 not.
  EXPECT_EQ(Trim(L(batting + 2).caption), "City3");
  EXPECT_EQ(L(batting + 2).backColor, 0x00FF00);
  EXPECT_EQ(Trim(L(batting + 5).caption), "City5");
  EXPECT_EQ(L(batting + 5).backColor, 0xFFFFFF);
  // Stored playoff wins of 120: no games, left out of every team list.
  Manager(5).PlayoffWins = 120;
  PanelFrame again = Paint();
  const int b2 = Index(again, "Playoff Team Batting");
  EXPECT_EQ(Index(again, "   City5          ", b2), 0);
  EXPECT_EQ(Manager(5).PlayoffWins, 120);
}

TEST(PlayoffFigureText, RatesCapsAndCounts) {
  PlayoffStatsRecord s;
  s.PlayoffPitchingTotals.EarnedRuns = 4;  // no outs
  EXPECT_EQ(PlayoffFigureText(s, false, kEra), "0.00");
  EXPECT_EQ(PlayoffFigureText(s, false, kWhip), FormatNumber(0.0, "###.000"));
  s.PlayoffPitchingTotals.OutsPitched = 1;
  s.PlayoffPitchingTotals.EarnedRuns = 40;  // 1080.00
  s.PlayoffPitchingLines[0].BaseHits = 400;  // 1200 a third of an inning
  EXPECT_EQ(PlayoffFigureText(s, false, kEra), "999.00");
  EXPECT_EQ(PlayoffFigureText(s, false, kWhip), "999.000");
  s.PlayoffPitchingTotals.Wins = 3;
  EXPECT_EQ(PlayoffFigureText(s, false, kWins), " 3");
  s.PlayoffBattingLines[0].AtBats = 3;
  s.PlayoffBattingLines[1].AtBats = 1;
  s.PlayoffBattingLines[1].BaseHits = 1;
  EXPECT_EQ(PlayoffFigureText(s, true, kBattingAverage), ".250");
  EXPECT_EQ(PlayoffFigureText(s, true, kGidp), " 0");
}

TEST(PlayoffDraws, BattingCategoriesAndTheirShares) {
  RandomSource rng(7);
  std::map<int, int> seen;
  for (int i = 0; i < 20000; ++i) ++seen[DrawPlayoffBattingCategory([&](int n) { return RandomInt(rng, n); })];
  for (const auto& [n, count] : seen) EXPECT_TRUE(n == 7 || n == 8 || n == 11 || (n >= 13 && n <= 20)) << n;
  // Categories 17..20 survive one draw in ten: about 4/11 x 20000 / 10 between them.
  const int rare = seen[17] + seen[18] + seen[19] + seen[20];
  EXPECT_GT(rare, 450);
  EXPECT_LT(rare, 1000);
  EXPECT_GT(seen[7], 0);
}

}  // namespace
}  // namespace bb
