/*
 * Checks the league maintenance tools, which clear orphaned player records, wipe old team
 * references and decide whether certain windows may open. Every test starts from a small league
 * written to disk, with four additional players who fit its rosters badly or not at all. Expected
 * prompts and their answers are queued before the tool is called, in the order in which it asks.
 * Results are then mostly read back from the files, and each test ends by confirming that no
 * prompt failed to match.
 */
#include "league/league_utilities.h"

#include <gtest/gtest.h>

#include "program/calendar_state.h"
#include "records/game/game_result_record.h"
#include "store/league/game_results.h"
#include "store/league/playoffs.h"
#include "store/team_load_fixture.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

class UtilitiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(t.p());
    // Record 3 (on team 1's roster) has a statistics league outside 1..5.
    Change(3, [](PlayerRecord& r) { r.StatLeague = 6; });
    // 9: a free agent of no valid league; 10: on a team not in use; 11: claims team 1
    // but is not on its roster; 12: a free agent of league 3.
    Add(9, 99, 0);
    Add(10, 5, 1);
    Add(11, 1, 1);
    Add(12, 99, 3);
  }
  // Reads the whole record, lets the caller alter it and writes it back, so fields the caller
  // leaves alone keep their values.
  template <class F>
  void Change(int n, F change) {
    PlayerRecord r = ReadPlayerRecord(t.p(), n);
    change(r);
    WritePlayerRecord(t.p(), r);
  }
  // Adds a player to the file without putting him on any roster, so his team number is only a
  // claim. The old-team fields get non-empty values to give the clearing tests something to
  // remove.
  void Add(int n, int team, int league) {
    PlayerRecord r = test::FixturePlayer(n, 1, "Extra", "Player" + std::to_string(n), false);
    r.PlayerTeamNumber = static_cast<std::int16_t>(team);
    r.StatLeague = static_cast<std::int16_t>(league);
    r.OriginalTeam = "Old";
    r.OriginalTeamMarker = 99;
    r.DraftRound = 4;
    r.AcquiredFromTeam = "Acq";
    r.StatsIncludeOtherTeam = 1;
    WritePlayerRecord(t.p(), r);
  }
  // A cleared record still exists under its number, so an empty last name is what shows that it
  // was cleaned.
  bool Blank(int n) { return Trim(ReadPlayerRecord(t.p(), n).LastName).empty(); }
  test::TestProgram t;
};

TEST_F(UtilitiesTest, CleaningClearsOnlyPlayersOfNoRosterAndNotInThePool) {
  // Player 9 is kept despite his invalid league, because team number 99 puts him in the free agent
  // pool. Players 10 and 11 are in neither the pool nor a roster.
  EXPECT_EQ(PlayersToClean(t.p()), (std::vector<std::int64_t>{10, 11}));
  t.prompts().ExpectMessage("Clean folder by removing duplicate or damaged player data?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("2 player records belong to no team", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Clean Complete!");
  EXPECT_EQ(CleanLeagueFolder(t.p()), 2);
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12}) EXPECT_FALSE(Blank(n)) << n;
  for (int n : {10, 11}) {
    EXPECT_TRUE(Blank(n)) << n;
    PlayerRecord r = ReadPlayerRecord(t.p(), n);
    EXPECT_EQ(r.PlayerTeamNumber, 0);
    EXPECT_EQ(r.BattingExtrasByKind[0].GamesPlayed, 0);
    EXPECT_EQ(r.PitchingTotals[0].GamesPitched, 0);
  }
  // Cleaning empties records in place and does not remove them, so later players keep their
  // numbers. The table in memory has 13 entries: the 12 players and the unused entry 0.
  EXPECT_EQ(PlayerRecordCount(t.p()), 12);
  EXPECT_EQ(t.p().working->LeaguePlayerTable.size(), 13u);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// Declining the first question ends the run, so the second is not asked. Both paths must return 0
// and leave the player file identical byte for byte.
TEST_F(UtilitiesTest, CleaningCanBeDeclinedAtEitherQuestion) {
  Bytes before = ReadWholeFile(t.p().LeagueFile(kPlayerFileName));
  t.prompts().ExpectMessage("Clean folder", PromptAnswer::No);
  EXPECT_EQ(CleanLeagueFolder(t.p()), 0);
  t.prompts().ExpectMessage("Clean folder", PromptAnswer::Yes);
  t.prompts().ExpectMessage("2 player records", PromptAnswer::No);
  EXPECT_EQ(CleanLeagueFolder(t.p()), 0);
  EXPECT_EQ(ReadWholeFile(t.p().LeagueFile(kPlayerFileName)), before);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(UtilitiesTest, WithNoTeamInUseOnlyFreeAgentsStay) {
  // The rosters stay filled and only the in-use flag is cleared, which shows that the roster of an
  // unused team protects nobody.
  for (int team : {1, 2}) {
    TeamRecord r = ReadTeamRecord(t.p(), team);
    r.TeamInUse = 0;
    WriteTeamRecord(t.p(), team, r);
  }
  t.prompts().ExpectMessage("Clean folder", PromptAnswer::Yes);
  t.prompts().ExpectMessage("10 player records", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Clean Complete!");
  EXPECT_EQ(CleanLeagueFolder(t.p()), 10);
  // Of the twelve players only 9 and 12 are free agents, which leaves the ten that the prompt
  // announces.
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(Blank(n), n != 9 && n != 12) << n;
}

// All twelve records are covered, those on rosters as well as the additional ones. The closing
// part checks that a No makes the tool return false.
TEST_F(UtilitiesTest, PreviousTeamReferencesAreClearedForEveryPlayer) {
  t.prompts().ExpectMessage("Clear Player Form References To Previous Team And Draft Round?", PromptAnswer::Yes);
  EXPECT_TRUE(DeletePlayerFormReferences(t.p()));
  for (int n = 1; n <= 12; ++n) {
    PlayerRecord r = ReadPlayerRecord(t.p(), n);
    EXPECT_EQ(Trim(r.OriginalTeam), "") << n;
    // The marker of 99 survives although the abbreviation beside it is cleared.
    EXPECT_EQ(r.OriginalTeamMarker, 99);
    EXPECT_EQ(r.DraftRound, 0);
    EXPECT_EQ(Trim(r.AcquiredFromTeam), "");
    EXPECT_EQ(r.StatsIncludeOtherTeam, 0);
  }
  EXPECT_EQ(Trim(ReadPlayerRecord(t.p(), 12).LastName), "Player12");  // nothing else moves
  t.prompts().ExpectMessage("Clear Player Form References", PromptAnswer::No);
  EXPECT_FALSE(DeletePlayerFormReferences(t.p()));
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// This tool is narrower than the one that clears previous team references: it empties the
// abbreviation but leaves the draft round and the team acquired from.
TEST_F(UtilitiesTest, OriginalTeamsAreClearedAndTheirMarkerKept) {
  t.prompts().ExpectMessage("Clear Original Team Abbreviations?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Done!");
  EXPECT_TRUE(ClearPlayerOriginalTeams(t.p()));
  PlayerRecord cleared = ReadPlayerRecord(t.p(), 12);
  EXPECT_EQ(Trim(cleared.OriginalTeam), "");
  EXPECT_EQ(cleared.OriginalTeamMarker, 99);  // the marker stays
  EXPECT_EQ(cleared.DraftRound, 4);
  EXPECT_EQ(Trim(cleared.AcquiredFromTeam), "Acq");
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(UtilitiesTest, WindowEntryChecksRefuseWithTheirMessages) {
  t.prompts().ExpectMessage("This Tool Is Only Available For Blank Leagues.");
  EXPECT_FALSE(CheckCreateNewBlankTeams(t.p()));
  // Only the directory in memory is changed here, and the check accepts the league at once, so it
  // goes by that table and not by the team file.
  t.p().directory->TeamTable[1].TeamInUse = 0;
  t.p().directory->TeamTable[2].TeamInUse = 0;
  EXPECT_TRUE(CheckCreateNewBlankTeams(t.p()));
  // A successful check also marks the session busy, so calling it has an effect beyond its answer.
  EXPECT_EQ(t.p().session.BusyFlag, 1);

  t.prompts().ExpectMessage("The playoff brackets are empty!");
  EXPECT_FALSE(CheckCreatePlayoffDatabase(t.p()));
  t.p().calendar->PlayoffTable[3].SeriesOtherTeam[7] = 2;
  SavePlayoffs(t.p());
  // The entry is saved and then wiped from memory. The check can pass only by reading the brackets
  // from disk again.
  t.p().calendar->PlayoffTable[3] = PlayoffStateRecord{};
  EXPECT_TRUE(CheckCreatePlayoffDatabase(t.p()));
  EXPECT_EQ(t.p().session.CopyDatabaseMode, "PLAYOFF");

  // Exactly one played game is refused; two open the window.
  GameResultRecord game;
  // Entry 0 is left at 0, and the two teams stand in entries 1 and 2.
  game.GameTeamNumbers = {0, 1, 2};
  game.ScheduledMonth = 4;
  game.ScheduledDay = 9;
  AppendGameResult(t.p(), game);
  t.prompts().ExpectMessage("There must be more than one played game to use this function!");
  EXPECT_FALSE(CheckSynchronizeLeagueFiles(t.p()));
  // The same game is appended a second time. The check goes by the number of results, so a repeat
  // counts as another played game.
  AppendGameResult(t.p(), game);
  EXPECT_TRUE(CheckSynchronizeLeagueFiles(t.p()));
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
