/*
 * Checks the grids built from the players' playoff records: who gets a row, which keys and rates
 * the cells hold, how player lines add up to team totals, and when the record file is read again.
 * Each test sets up a small league in memory, changes its players, managers and records, and calls
 * WriteRecords before FillPlayoffGrids, because the fill takes the playoff figures from the file.
 * Data rows start at 1, so a grid of one row holds no player or team.
 */
#include "page/playoff_grids.h"

#include <gtest/gtest.h>

#include "page/playoff_fixture.h"
#include "platform/numbers/numbers.h"

namespace bb {
namespace {

using namespace page_col;
using test::PlayoffFixture;

class PlayoffGridsTest : public PlayoffFixture {};

TEST_F(PlayoffGridsTest, ALeagueWithoutPlayoffGamesHasNoRows) {
  SetUpLeague(4, 4);
  WriteRecords();
  const PlayoffGrids& g = FillPlayoffGrids(program.p());
  EXPECT_EQ(g.PlayoffBatterGrid.Rows(), 1);
  EXPECT_EQ(g.PlayoffPitcherGrid.Rows(), 1);
  EXPECT_EQ(g.PlayoffTeamGrid.Rows(), 1);
  EXPECT_EQ(g.PlayoffBatterGrid.Columns(), kPlayerColumns);
  EXPECT_EQ(g.PlayoffTeamGrid.Columns(), kTeamColumns);
}

TEST_F(PlayoffGridsTest, WhoTakesPartByTeamLeagueAndYear) {
  // 1 team 3, 2 team 201, 3 free agent, 4 former player (team 150), 5 before 1876,
  // 6 in league 2's figures, 7 a combined entry held in memory only.
  SetUpLeague(7, 6);
  Player(2).PlayerTeamNumber = 201;
  Player(3).PlayerTeamNumber = 99;
  Player(4).PlayerTeamNumber = 150;
  Player(5).StatYear = 1870;
  Player(6).StatLeague = 2;
  Player(7).PlayerTeamNumber = 777;
  // Everyone gets at-bats, so a player missing from the grid is left out for his team, league or
  // year and not for an empty line.
  for (int r = 1; r <= 7; ++r) Bats(r).AtBats = 10;
  WriteRecords();
  // The combined entry's record lies past the file's players: it is read as on file.
  Program& p = program.p();
  using Ids = std::vector<std::string>;
  // Index 0 lets both leagues through, 1 drops player 6 and 2 keeps him alone. Players 3, 4 and 5
  // appear under none of them.
  const struct {
    int leagueIndex;
    Ids ids;
  } cases[] = {{0, {"1", "2", "6", "7"}}, {1, {"1", "2", "7"}}, {2, {"6"}}};
  for (const auto& c : cases) {
    p.page->LeagueListIndex = c.leagueIndex;
    EXPECT_EQ(Column(FillPlayoffGrids(p).PlayoffBatterGrid, kPlayerId), c.ids) << c.leagueIndex;
  }
}

TEST_F(PlayoffGridsTest, BatterRowsKeysRatesAndQualification) {
  SetUpLeague(3, 3);
  Program& p = program.p();
  p.page->PageStatSet = 2;
  Manager(3).PlayoffWins = 3;
  Manager(3).PlayoffLosses = 2;  // T = R = 5
  // 1: a walk-only batter. 2: 16 at-bats, 5 hits (two doubles, a homer) over both
  // splits; 15.5 are needed for the rates, 15.5 plate appearances to qualify.
  Bats(1).BasesOnBalls = 2;
  Bats(2, 1).AtBats = 6;
  Bats(2, 1).BaseHits = 2;
  Bats(2).AtBats = 10;
  Bats(2).BaseHits = 3;
  Bats(2).Doubles = 2;
  Bats(2).HomeRuns = 1;
  Bats(2).BasesOnBalls = 4;
  Bats(2).SacrificeFlies = 1;
  Record(2).PlayoffBattingExtras.StolenBases = 3;
  Bats(3).AtBats = 15;  // 15 plate appearances: not qualified, no rates
  WriteRecords();
  const TextGrid& g = FillPlayoffGrids(p).PlayoffBatterGrid;
  ASSERT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.Cell(1, kPlayerName), "Player1,Al");
  EXPECT_EQ(g.Cell(1, kTeamGames), "5");
  // Starts at a value no cell should give, so the zero compared below has to come from the cell.
  double v = -1;
  for (int c : {kBattingAverage, kOnBase, kSlugging, kOps}) {
    ASSERT_TRUE(PlainNumber(g.Cell(1, c), v)) << c;
    EXPECT_EQ(v, 0) << c;
  }
  // The count is 2 walks; the second argument is the player's number, as in the keys of player 2
  // below.
  EXPECT_EQ(g.Cell(1, kWalks), CountKey(2, 1));
  EXPECT_EQ(g.Cell(1, kQualified), "0");
  EXPECT_EQ(g.Cell(2, kBattingAverage), FormatNumber(5.0 / 16, "##.000"));
  EXPECT_EQ(g.Cell(2, kDoubles), CountKey(2, 2));
  EXPECT_EQ(g.Cell(2, kHomeRuns), CountKey(1, 2));
  EXPECT_EQ(g.Cell(2, kStolenBases), CountKey(3, 2));
  // 5 hits and 4 walks are 9 times on base, over 16 at-bats + 4 walks + 1 sacrifice fly = 21.
  EXPECT_EQ(g.Cell(2, kOnBase), FormatNumber(9.0 / 21, "##.000"));
  // Two singles, two doubles and a homer make 2 + 4 + 4 = 10 bases.
  EXPECT_EQ(g.Cell(2, kSlugging), FormatNumber(10.0 / 16, "##.000"));
  EXPECT_EQ(g.Cell(2, kHitByPitch), WideCountKey(0, 2));
  // The 21 plate appearances pass the 15.5 needed, which is 3.1 for each of the team's 5 games.
  EXPECT_EQ(g.Cell(2, kQualified), "1");
  for (int c : {kOnBase, kSlugging, kOps}) {
    ASSERT_TRUE(PlainNumber(g.Cell(3, c), v)) << c;
    EXPECT_EQ(v, 0) << c;
  }
  EXPECT_EQ(g.Cell(3, kQualified), "0");
}

TEST_F(PlayoffGridsTest, PitcherRowsAndTheRealSetsEraGames) {
  SetUpLeague(2, 2);
  Program& p = program.p();
  p.page->PageStatSet = 1;
  Manager(3).PlayoffWins = 1;
  Manager(3).PlayoffLosses = 1;  // T = 2; R from the era table (0 here: no era row)
  Record(1).PlayoffPitchingTotals.GamesPitched = 2;
  Record(1).PlayoffPitchingTotals.OutsPitched = 18;
  Record(1).PlayoffPitchingTotals.EarnedRuns = 3;
  Record(1).PlayoffPitchingTotals.Wins = 1;
  Record(1).PlayoffPitchingTotals.GamesStarted = 2;
  Faces(1).AtBats = 20;
  Faces(1).BaseHits = 5;
  Faces(1).BasesOnBalls = 1;
  Record(2).PlayoffPitchingTotals.GamesPitched = 1;  // earned runs without an out
  Record(2).PlayoffPitchingTotals.EarnedRuns = 2;
  WriteRecords();
  const TextGrid& g = FillPlayoffGrids(p).PlayoffPitcherGrid;
  ASSERT_EQ(g.Rows(), 3);
  // The key falls as earned runs per out rise: 3 / 18 takes about 1666667 off the top value, so a
  // lower average has the larger key.
  EXPECT_EQ(g.Cell(1, kEra), DecimalKey(999999999.0 - (3.0 / 18) * 10000000.0 + 1));
  EXPECT_EQ(g.Cell(1, kWins), CountKey(1, 1));
  EXPECT_EQ(g.Cell(1, kGamesStarted), "2");
  EXPECT_EQ(g.Cell(1, kQualified), "1");  // 18 outs >= 3 x 2
  // No out was recorded, so there is nothing to divide by and the cell is a plain 0 instead of a
  // key.
  EXPECT_EQ(g.Cell(2, kEra), "0");
  EXPECT_EQ(g.Cell(2, kQualified), "0");
  EXPECT_TRUE(g.Cell(1, kWinStreak).empty());
}

TEST_F(PlayoffGridsTest, TeamTotalsGamesAndOutOfRangeWins) {
  SetUpLeague(4, 4);
  Program& p = program.p();
  Player(3).PlayerTeamNumber = 201;
  Player(4).PlayerTeamNumber = 5;
  Manager(3).PlayoffWins = 4;
  Manager(3).PlayoffLosses = 1;
  Manager(201).PlayoffWins = 0;
  Manager(201).PlayoffLosses = 2;
  Manager(5).PlayoffWins = 120;  // not a count: no games, the record left as it is
  Manager(5).PlayoffLosses = 1;
  // All flags start set, so the zeros found for teams 5 and 45 below show that the fill cleared
  // them.
  p.reports->TeamSelectionFlags.fill(1);
  for (int r = 1; r <= 4; ++r) {
    Bats(r).AtBats = 10 * r;
    Bats(r).BaseHits = r;
  }
  WriteRecords();
  const PlayoffGrids& g = FillPlayoffGrids(p);
  EXPECT_EQ(Column(g.PlayoffTeamGrid, kTeamId), (std::vector<std::string>{"3", "201"}));
  EXPECT_EQ(g.PlayoffTeamGrid.Cell(1, kTeamName), "City3");
  // 4 wins in 5 games are 0.8, scaled to 80000; adding the team's number gives 80003.
  EXPECT_EQ(g.PlayoffTeamGrid.Cell(1, kPct), DecimalKey(0.8 * 100000 + 3));
  // Players 1 and 2 are the ones still on team 3: 1 + 2 hits in 10 + 20 at-bats are 0.1, so the
  // key is 100003.
  EXPECT_EQ(g.PlayoffTeamGrid.Cell(1, kTeamBattingAverage), DecimalKey((3.0 / 30) * 1000000 + 3));
  const TeamRecord& t3 = p.directory->PlayoffTeamTable[3];
  EXPECT_EQ(t3.TeamBattingLines[static_cast<std::size_t>(TeamLineIndex(2, 2))].AtBats, 30);
  EXPECT_EQ(t3.TeamRunTotals[1].GamesPlayed, 5);
  EXPECT_EQ(t3.TeamPitchingTotals[1].Games, 5);
  EXPECT_EQ(p.directory->PlayoffTeamTable[5].TeamRunTotals[1].GamesPlayed, 0);
  EXPECT_EQ(Manager(5).PlayoffWins, 120);
  EXPECT_EQ(p.reports->TeamSelectionFlags[5], 0);
  EXPECT_EQ(p.reports->TeamSelectionFlags[45], 0);  // in use, no playoff game
  EXPECT_EQ(p.reports->TeamSelectionFlags[3], 1);
  EXPECT_EQ(PlayoffGamesOf(p, 5), 0);
  // Here 120 is a team number, not team 5's win count; nothing was set for that team.
  EXPECT_EQ(PlayoffGamesOf(p, 120), 0);
}

TEST_F(PlayoffGridsTest, TheFileIsReadAgainOnlyWhenItChanges) {
  SetUpLeague(2, 2);
  Program& p = program.p();
  Bats(1).AtBats = 4;
  WriteRecords();
  const int before = PlayoffGridBuilds(p);
  FillPlayoffGrids(p);
  FillPlayoffGrids(p);
  p.page->LeagueListIndex = 1;  // a filter is worked out from memory
  EXPECT_EQ(FillPlayoffGrids(p).PlayoffBatterGrid.Rows(), 2);
  // Three fills cost one build: the first read the file, and neither the repeat nor the league
  // filter added another.
  EXPECT_EQ(PlayoffGridBuilds(p), before + 1);
  // A third record on file: the file's length changed.
  Bats(2).AtBats = 7;
  // The new at-bats alone would leave the file as long as it was; the extra record is what makes
  // it longer. The league still has two players, so the second data row is player 2's.
  records.push_back(PlayoffStatsRecord{});
  WriteRecords();
  EXPECT_EQ(FillPlayoffGrids(p).PlayoffBatterGrid.Rows(), 3);
  EXPECT_EQ(PlayoffGridBuilds(p), before + 2);
}

}  // namespace
}  // namespace bb
