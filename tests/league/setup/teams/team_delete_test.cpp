// Deleting teams that have not played: who is listed and in what order, the
// deletion (players to team 0, games marked deleted, the number open), the two
// questions and a stop at any step of the commit.
#include "league/setup/teams/team_delete.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "store/league/team_directory.h"
#include "support/fixture_league.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

// Four teams, of which only team 2 has played, and four scheduled games. Records are written
// straight to the files, so the tests can compare file and table after a deletion.
class TeamDeletes : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeagueOf(p, {1, 2, 15, 41});
    // The names run against the numbers: sorting by number would put "zebras" first, so the list
    // test can tell the two orders apart.
    const std::vector<std::pair<int, std::string>> cities{{1, "zebras"}, {2, "Played"}, {15, "Aces"}, {41, "Bears"}};
    for (const auto& [n, city] : cities) {
      TeamRecord r = ReadTeamRecordFrom(p.LeagueFile(kTeamFileName), n);
      r.TeamCity = city;
      // A single win is what makes team 2 count as having played; wins and losses are set to zero
      // for the others.
      r.ReplayWins = n == 2 ? 1 : 0;
      r.ReplayLosses = 0;
      WriteRecord(p.LeagueFile(kTeamFileName), n, kTeamRecordLength, EncodeTeamRecord(r));
    }
    // Team 15 stands first in game 1 and second in game 3, so a deletion has to look at both
    // sides. Games 2 and 4 do without it and must stay.
    const std::vector<std::pair<int, int>> games{{15, 41}, {1, 2}, {2, 15}, {41, 1}};
    for (std::size_t i = 0; i < games.size(); ++i) {
      ScheduleGameRecord g = BlankScheduleGame();
      g.GameTeamNumbers[1] = static_cast<std::uint8_t>(games[i].first);
      g.GameTeamNumbers[2] = static_cast<std::uint8_t>(games[i].second);
      g.ScheduledGameStatus = 'U';
      // Record numbers start at 1, so games[0] becomes game 1.
      WriteRecord(p.LeagueFile(p.calendar->ScheduleFileName), static_cast<std::int64_t>(i + 1), kScheduleRecordLength,
                  EncodeScheduleGame(g));
    }
    // Comes last, because the table in memory knows nothing of the records written above until it
    // is loaded.
    LoadTeamDirectory(p);
  }
  // Reads the status from the schedule file itself, so the checks see what was really written.
  char Status(std::int64_t n) {
    Bytes b;
    ReadRecord(p.LeagueFile(p.calendar->ScheduleFileName), n, kScheduleRecordLength, b, ShortRecord::Clear);
    return DecodeScheduleGame(b).ScheduledGameStatus;
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(TeamDeletes, OnlyTeamsWithoutAPlayedGameAreListedInCodeOrder) {
  const std::vector<DeletableTeam> list = DeletableTeams(p);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].name, "Aces");
  EXPECT_EQ(list[0].team, 15);
  EXPECT_EQ(list[1].name, "Bears");
  EXPECT_EQ(list[2].name, "zebras");
}

TEST_F(TeamDeletes, ATeamIsDeletedWithItsPlayersAndGames) {
  // A copy, not a reference: the deletion changes this slot of the table, and the old roster is
  // needed afterwards.
  const TeamRecord before = p.directory->TeamTable[15];
  t.prompts().ExpectMessage("Teams to delete: 1?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Please confirm. Teams to delete: 1?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Teams Deleted: 1");
  EXPECT_EQ(DeleteTeams(p, {15}), 1);
  const TeamRecord after = ReadTeamRecordFrom(p.LeagueFile(kTeamFileName), 15);
  EXPECT_EQ(after.TeamInUse, 0);
  EXPECT_EQ(Trim(after.TeamCity), "");
  EXPECT_EQ(Trim(after.TeamAbbreviation), "");
  // The roster numbers stay in the deleted team's record; only the players' own records are cut
  // loose from the team.
  EXPECT_EQ(after.RosterPlayerNumbers, before.RosterPlayerNumbers);
  // Roster slots run from 1 to 100, and a number of 0 marks an empty slot with no player record to
  // read.
  for (std::size_t r = 1; r <= 100; ++r) {
    const int number = before.RosterPlayerNumbers[r];
    if (number > 0) { EXPECT_EQ(ReadPlayerRecordFrom(p.LeagueFile(kPlayerFileName), number).PlayerTeamNumber, 0) << number; }
  }
  // Team 41 loses its game against team 15 but must keep its players.
  const int other = p.directory->TeamTable[41].RosterPlayerNumbers[1];
  EXPECT_EQ(ReadPlayerRecordFrom(p.LeagueFile(kPlayerFileName), other).PlayerTeamNumber, 41);
  EXPECT_EQ(Status(1), 'D');
  EXPECT_EQ(Status(2), 'U');
  EXPECT_EQ(Status(3), 'D');
  EXPECT_EQ(Status(4), 'U');
  EXPECT_EQ(p.directory->TeamTable[15].TeamInUse, 0);
}

TEST_F(TeamDeletes, NoneOrANoChangesNothing) {
  const test::Folder before = test::Snapshot(p.folders.ActiveLeagueFolder);
  t.prompts().ExpectMessage("No teams selected!");
  // An empty selection ends before either question, so no answer is queued.
  EXPECT_EQ(DeleteTeams(p, {}), 0);
  t.prompts().ExpectMessage("Teams to delete: 2?", PromptAnswer::No);
  EXPECT_EQ(DeleteTeams(p, {15, 41}), 0);
  t.prompts().ExpectMessage("Teams to delete: 2?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Please confirm. Teams to delete: 2?", PromptAnswer::No);
  // A No to the second question cancels just as a No to the first does, and the result is 0 in
  // both cases.
  EXPECT_EQ(DeleteTeams(p, {15, 41}), 0);
  // A team that has played is never deleted.
  t.prompts().ExpectMessage("Teams to delete: 1?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Please confirm. Teams to delete: 1?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Teams that have already played games may not be deleted.");
  // The refusal comes only after both questions have been answered with Yes.
  EXPECT_EQ(DeleteTeams(p, {2}), 0);
  // One comparison at the end covers all four attempts, since none of them may write to the
  // folder.
  EXPECT_TRUE(test::Snapshot(p.folders.ActiveLeagueFolder) == before);
}

TEST_F(TeamDeletes, AStopDuringTheCommitLeavesTheLeagueBeforeOrAfter) {
  int steps = 0;
  // The answers are queued inside the callback, so each run of the deletion finds its own set.
  test::CheckEveryStop(p.folders.ActiveLeagueFolder, [&] {
    t.prompts().ExpectMessage("Teams to delete: 1?", PromptAnswer::Yes);
    t.prompts().ExpectMessage("Please confirm. Teams to delete: 1?", PromptAnswer::Yes);
    t.prompts().ExpectMessage("Teams Deleted: 1");
    DeleteTeams(p, {15});
  }, &steps);
  // Makes sure there were steps to stop at; with none, the check above would prove nothing.
  EXPECT_GT(steps, 2);
}

}  // namespace
}  // namespace bb
