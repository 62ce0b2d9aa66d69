/*
 * Checks the grids that break a player's season down by opponent, one for batting and one for
 * pitching. The helpers write counts into the player's versus-team record, DisplayVsTeam() turns
 * them into rows sorted by city, and the sort functions then reorder a returned grid in place.
 * At-bats decide whether an opponent gets a row, and a game in progress is added to the stored
 * games.
 */
#include "roster/player_card/vs_team_grids.h"

#include <gtest/gtest.h>

#include "records/player/player_satellites.h"
#include "roster/player_card/card_fixture.h"

namespace bb {
namespace {

class VsTeamGridsTest : public test::CardFixture {
 protected:
  // Fargo is in the directory but not in use, so a test can give it figures and still expect no
  // row.
  void SetUp() override {
    CardFixture::SetUp();
    Team(20, "Camden", "Cobblers", "CAM");
    Team(210, "Erie", "Lakers", "ERI");
    Team(30, "Fargo", "Frost", "FAR");
    Team(30).TeamInUse = 0;
  }
  PlayerVsTeamRecord& VsTeam() { return w().PlayerRecord3Table[1][1]; }
  void Batting(int team, int games, int atBats, int hits, int homeRuns) {
    // The arrays are indexed by VsTeamSlot(), not by the team number itself. Games, hits and home
    // runs are cast to bytes, so arguments above 255 would wrap.
    const auto e = static_cast<std::size_t>(VsTeamSlot(team));
    VsTeam().VsTeamGames[e] = static_cast<std::uint8_t>(games);
    VsTeam().VsTeamAtBats[e] = static_cast<std::int16_t>(atBats);
    VsTeam().VsTeamHits[e] = static_cast<std::uint8_t>(hits);
    VsTeam().VsTeamHomeRuns[e] = static_cast<std::uint8_t>(homeRuns);
  }
  void Pitching(int team, int outs, int atBats, int hits, int earnedRuns) {
    const auto e = static_cast<std::size_t>(VsTeamSlot(team));
    // Two games are entered whatever the other figures are, so a club without at-bats against
    // still has games pitched and the missing row can only come from the at-bats.
    VsTeam().VsTeamGamesPitched[e] = 2;
    VsTeam().VsTeamOutsPitched[e] = static_cast<std::int16_t>(outs);
    VsTeam().VsTeamAtBatsAgainst[e] = static_cast<std::int16_t>(atBats);
    VsTeam().VsTeamHitsAllowed[e] = static_cast<std::uint8_t>(hits);
    VsTeam().VsTeamEarnedRuns[e] = static_cast<std::uint8_t>(earnedRuns);
  }
  // Leaves out the header row and trims the padding that stored city names and numbers carry.
  static std::vector<std::string> Column(const TextGrid& g, int column) {
    std::vector<std::string> v;
    for (int row = 1; row < g.Rows(); ++row) v.push_back(Trim(g.Cell(row, column)));
    return v;
  }
};

TEST_F(VsTeamGridsTest, RowsForOpponentsWithAtBatsSortedByName) {
  Batting(kOtherTeam, 3, 12, 4, 1);
  Batting(20, 2, 8, 1, 0);
  Batting(210, 1, 4, 3, 2);
  Batting(12, 4, 0, 0, 0);       // games but no at-bats: no row
  Batting(kTeam, 5, 20, 10, 0);  // his own team: no row
  Batting(30, 5, 20, 10, 0);     // a team not in use: no row
  const VsTeamGrids v = DisplayVsTeam(p(), 1, 1);
  EXPECT_EQ(Column(v.vsTeamBatGrid, 1), (std::vector<std::string>{"Camden", "Denver", "Erie"}));
  EXPECT_EQ(Column(v.vsTeamBatGrid, 0), (std::vector<std::string>{"20", "45", "210"}));
  EXPECT_EQ(v.vsTeamBatGrid.Cell(2, 13), ".333");
  // 3 hits with 2 home runs make 1 + 2 * 4 = 9 bases in 4 at-bats, hence 2.250.
  EXPECT_EQ(v.vsTeamBatGrid.Cell(3, 15), "2.250");
  EXPECT_EQ(v.vsTeamBatGrid.Cell(1, 1).size(), 15u);  // the city as stored
  // The header grid carries the headers; the data grid's own row stays hidden.
  EXPECT_EQ(v.HeaderVsTeamBatGrid.Rows(), 1);
  EXPECT_EQ(v.HeaderVsTeamBatGrid.Cell(0, 13), "     Ave");
  EXPECT_EQ(v.HeaderVsTeamBatGrid.columnWidths, v.vsTeamBatGrid.columnWidths);
  EXPECT_TRUE(v.vsTeamBatGrid.RowHidden(0));
  EXPECT_TRUE(v.vsTeamBatGrid.ColumnHidden(0));
}

TEST_F(VsTeamGridsTest, PitchingRowsNeedAtBatsAgainstAndShowInningsWithThirds) {
  Pitching(kOtherTeam, 37, 40, 10, 4);
  Pitching(20, 2, 3, 1, 1);
  Pitching(210, 0, 0, 0, 0);
  const VsTeamGrids v = DisplayVsTeam(p(), 1, 1);
  ASSERT_EQ(v.vsTeamPitchGrid.Rows(), 3);
  // The digit after the point counts outs, not tenths: 37 outs are 12 innings and 1 out.
  EXPECT_EQ(Column(v.vsTeamPitchGrid, 4), (std::vector<std::string>{"0.2", "12.1"}));
  // Earned runs * 27 / outs: 1 * 27 / 2 = 13.50 and 4 * 27 / 37 = 2.92.
  EXPECT_EQ(Column(v.vsTeamPitchGrid, 14), (std::vector<std::string>{"13.50", "2.92"}));
  EXPECT_EQ(v.vsTeamPitchGrid.Cell(2, 13), ".250");
}

TEST_F(VsTeamGridsTest, HeaderClicksSortNumbersAgainstText) {
  Batting(kOtherTeam, 3, 12, 4, 1);
  Batting(20, 2, 8, 11, 0);
  Batting(210, 1, 4, 3, 2);
  // 27 outs are nine innings, so each ERA equals the earned runs entered.
  Pitching(kOtherTeam, 27, 40, 10, 4);  // ERA 4.00
  Pitching(20, 27, 30, 5, 1);           // ERA 1.00
  Pitching(210, 27, 30, 8, 9);          // ERA 9.00
  VsTeamGrids v = DisplayVsTeam(p(), 1, 1);
  SortVsTeamBatting(v.vsTeamBatGrid, 4);  // hits: most first, 11 before 4 and 3
  EXPECT_EQ(Column(v.vsTeamBatGrid, 4), (std::vector<std::string>{"11", "4", "3"}));
  SortVsTeamBatting(v.vsTeamBatGrid, 1);
  EXPECT_EQ(Column(v.vsTeamBatGrid, 1), (std::vector<std::string>{"Camden", "Denver", "Erie"}));
  SortVsTeamPitching(v.vsTeamPitchGrid, 14);  // ERA: lowest first
  EXPECT_EQ(Column(v.vsTeamPitchGrid, 14), (std::vector<std::string>{"1.00", "4.00", "9.00"}));
  SortVsTeamPitching(v.vsTeamPitchGrid, 5);  // hits allowed: most first
  // Compared as text, "10" would land behind "8" and "5", so this order needs a comparison by
  // number.
  EXPECT_EQ(Column(v.vsTeamPitchGrid, 5), (std::vector<std::string>{"10", "8", "5"}));
}

TEST_F(VsTeamGridsTest, TheGameInProgressCountsAgainstItsOpponent) {
  Batting(kOtherTeam, 3, 12, 4, 1);
  Batting(20, 2, 8, 1, 0);
  // Entry 2 carries the game in progress: Denver's 3 stored games show as 4, while Camden keeps
  // its 2.
  Player().BattingExtrasByKind[2].GamesPlayed = 1;
  p().session.GameInProgress = "Y";
  const VsTeamGrids v = DisplayVsTeam(p(), 1, 1);
  EXPECT_EQ(Column(v.vsTeamBatGrid, 2), (std::vector<std::string>{"2", "4"}));  // Camden, Denver (slot 2)
}

}  // namespace
}  // namespace bb
