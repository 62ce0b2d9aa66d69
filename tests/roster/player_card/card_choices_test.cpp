// The player card's surroundings: the game-log check boxes kept in the settings,
// the opponent list, the marks a league-wide opener sets and the card's closing
// clears, and the Batting and Pitching tabs carrying their further grids.
#include <gtest/gtest.h>

#include <filesystem>

#include "program/report_state.h"
#include "records/player/player_satellites.h"
#include "records/settings/settings_record.h"
#include "roster/player_card/batting_season_grid.h"
#include "roster/player_card/card_fixture.h"
#include "roster/player_card/card_open.h"
#include "roster/player_card/game_logs/game_log_choices.h"
#include "roster/player_card/pitching_season_grids.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

// Card fixture with the path of the settings file added, so tests can see whether a choice was
// written to disk.
class CardChoicesTest : public test::CardFixture {
 protected:
  std::filesystem::path SettingsFile() { return SettingsFilePath(p()); }
};

TEST_F(CardChoicesTest, CheckBoxesReachTheSettingsFileOnlyWhenTheyChange) {
  ASSERT_TRUE(SaveSetupFile(p()));
  SettingsRecord& s = p().settings->record;
  // The starting state the cases below count on: regular games shown, playoffs and Dnp off.
  s.Set(setting::GameLogShowRegular, 1);
  s.Set(setting::GameLogShowPlayoffs, 0);
  s.Set(setting::GameLogShowDnp, 0);
  ASSERT_TRUE(SaveSetupFile(p()));
  struct Case {
    GameLogCheck which;
    bool on;
    bool written;
  };
  // The order matters, since each case starts from the state the one before left. Regular off is
  // written the first time and not the second, because by then it is already off.
  const Case cases[] = {
      {GameLogCheck::Regular, true, false}, {GameLogCheck::Playoffs, false, false}, {GameLogCheck::Dnp, false, false},
      {GameLogCheck::Playoffs, true, true}, {GameLogCheck::Dnp, true, true},       {GameLogCheck::Regular, false, true},
      {GameLogCheck::Regular, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.which) * 10 + c.on);
    // With the file removed before each call, its existence afterwards proves that this very call
    // wrote it.
    std::filesystem::remove(SettingsFile());
    EXPECT_EQ(SetGameLogCheck(p(), c.which, c.on), c.written);
    EXPECT_EQ(std::filesystem::exists(SettingsFile()), c.written);
  }
  // What the cases add up to: regular ended off, the other two on. The opponent is not a stored
  // setting but is passed through from the argument.
  const GameLogChoice choice = GameLogChoiceOf(p(), 45);
  EXPECT_FALSE(choice.regular);
  EXPECT_TRUE(choice.playoffs);
  EXPECT_TRUE(choice.dnp);
  EXPECT_EQ(choice.opponent, 45);
  // The sort order: 1 oldest first, any other value newest first.
  for (const auto& [stored, order] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 0}, std::pair{255, 0}}) {
    // The setting is one byte, so 255 is the largest value it can hold.
    s.Set(setting::GameLogSortOrder, static_cast<std::uint8_t>(stored));
    EXPECT_EQ(GameLogChoiceOf(p(), 0).sortOrder, order) << stored;
  }
}

TEST_F(CardChoicesTest, OpponentListHoldsTheTeamsInUseByCity) {
  Team(20, "Albany", "Second", "AL2");  // the same city as team 12 keeps the lower number first
  // A team not in use must drop out of the list, which leaves the two Albany teams and Boston.
  Team(kOtherTeam).TeamInUse = 0;
  const std::vector<GameLogOpponent> listed = GameLogOpponents(p());
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[0].name, "Albany");
  EXPECT_EQ(listed[0].team, 12);
  EXPECT_EQ(listed[1].team, 20);
  EXPECT_EQ(listed[2].name, "Boston");
}

TEST_F(CardChoicesTest, LeagueWideOpenersMarkTheCardAndItsClosingClearsEveryMark) {
  struct Case {
    LeagueCardOpener opener;
    int leaderBoard, search;
    bool mainList;
  };
  // The leader board and the player search each keep the record number in a field of their own,
  // the main list only sets a flag on the request, and the database leaves no mark beyond the
  // common ones.
  const Case cases[] = {
      {LeagueCardOpener::LeaderBoard, 11, 0, false},
      {LeagueCardOpener::PlayerSearch, 0, 11, false},
      {LeagueCardOpener::Database, 0, 0, false},
      {LeagueCardOpener::MainList, 0, 0, true},
  };
  // Twelve elements make 11 the last valid index, so the record number can serve directly as the
  // index into the table.
  w().LeaguePlayerTable.assign(12, PlayerRecord{});
  w().LeaguePlayerTable[11].PlayerRecordNumber = 11;
  w().LeaguePlayerTable[11].PlayerTeamNumber = kOtherTeam;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.opener));
    const PlayerCardRequest request = OpenLeagueWideCard(p(), 11, c.opener);
    // A reference, not a copy: the checks after LeagueWideCardClosed read the same state again and
    // see the cleared marks.
    const ReportState& r = *p().reports;
    EXPECT_EQ(r.CardFromLeagueList, 1);
    EXPECT_EQ(r.CardPlayerRecordNumber, 11);
    EXPECT_EQ(r.LeaderboardPlayerNumber, c.leaderBoard);
    EXPECT_EQ(r.SearchPlayerRecordNumber, c.search);
    EXPECT_EQ(request.fromMainList, c.mainList);
    EXPECT_EQ(request.cardPlayerRecordNumber, 11);
    // Closing takes no opener, so it has to clear the marks of all of them, whichever one was
    // used.
    LeagueWideCardClosed(p());
    EXPECT_EQ(r.CardFromLeagueList, 0);
    EXPECT_EQ(r.CardPlayerRecordNumber, 0);
    EXPECT_EQ(r.LeaderboardPlayerNumber, 0);
    EXPECT_EQ(r.SearchPlayerRecordNumber, 0);
  }
}

TEST_F(CardChoicesTest, BattingTabCarriesItsSituationsFromItsOwnRateRuns) {
  PlayerRecord& r = Player();
  // These 20 at-bats come back in row 2 of BATLR[1]. The pinch and clutch lines have different
  // averages, so a mix-up of the two rows would show.
  Replay(r.SplitBattingLines, 2).AtBats = 20;
  Replay(r.SplitBattingLines, 2).BaseHits = 5;
  r.PinchBattingLine.AtBats = 4;
  r.PinchBattingLine.BaseHits = 1;
  r.ClutchBattingLine.AtBats = 8;
  r.ClutchBattingLine.BaseHits = 4;
  // The fifth argument, 33, is the figure expected in the high-game grid below.
  Extra().TopGames[0] = TopGameEntry(5, 6, 5, 12, 33, "");
  // The season grid, splits, detail and high games all come from this one call, so the player's
  // lines must be filled in before it.
  const BattingTab tab = DisplayBatting(p(), 1, 1, 0);
  const TextGrid& m = tab.splits.BATMISCgrid;
  EXPECT_EQ(m.Cell(1, 9), ".250");  // pinch 1 for 4
  EXPECT_EQ(m.Cell(2, 9), ".500");  // clutch 4 for 8
  EXPECT_EQ(tab.splits.BATLR[1].Cell(2, 2), "20");
  EXPECT_EQ(tab.BattingPlusGrid.Cell(0, 0), "Batting+");
  EXPECT_EQ(tab.detail.SpecialGrid.Columns(), 2);
  EXPECT_EQ(tab.BatterHighGameGrid.Cell(2, 3), "33");
  // Nobody shown: only the season grid's layout.
  EXPECT_EQ(DisplayBatting(p(), 1, 0, 0).splits.BATMISCgrid.Rows(), 0);
}

TEST_F(CardChoicesTest, PitchingTabCarriesItsSituationsAndHighGames) {
  PlayerRecord& r = Player();
  // Pitching totals are filled along with the split line, so the tab is built for a pitcher who
  // has appeared in games.
  r.PitchingTotals[1].GamesPitched = 3;
  r.PitchingTotals[1].BattersFaced = 40;
  r.PitchingTotals[1].OutsPitched = 30;
  Replay(r.SplitPitchingLines, 1).AtBats = 36;
  Replay(r.SplitPitchingLines, 1).BaseHits = 9;
  Extra().TopGames[19] = TopGameEntry(101, 5, 2, 12, 8, "");  // entry 20: pitches
  const PitchingTab tab = DisplayPitching(p(), 1, 1, 0, 4800);
  // The 8 is the fifth argument of the entry above, placed in the same cell as the batter's figure
  // in the batting test.
  EXPECT_EQ(tab.extras.PitcherHighGameGrid.Cell(2, 3), "8");
  EXPECT_GT(tab.extras.MiscPitchGrid.Rows(), 20);
  EXPECT_EQ(tab.extras.PitchMiscGrid.Columns(), 12);
}

}  // namespace
}  // namespace bb
