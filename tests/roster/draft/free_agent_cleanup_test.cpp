/*
 * Checks the ways of deleting free agents: the chosen one, all of them, partial records, by
 * playing time and by years. A deletion sets a record's team number from 99 to 0 and leaves the
 * record in its place, so the other players keep their numbers. Each test writes a small league,
 * reloads it into memory, queues the expected questions with their answers, and then compares the
 * team numbers on file. The last tests cover the reload itself, a full disk and a run stopped
 * partway.
 */
#include "roster/draft/free_agent_cleanup.h"

#include <gtest/gtest.h>

#include "roster/draft/bulk_deletion.h"
#include "roster/draft/draft_fixture.h"
#include "roster/draft/free_agent_pool.h"
#include "support/full_disk.h"
#include "support/stop_points.h"

namespace bb {
namespace {

using test::DraftPlayer;
using test::MakeBatter;
using test::MakePitcher;

class FreeAgentCleanupTest : public ::testing::Test, public test::DraftLeague {
 protected:
  void TearDown() override { EXPECT_TRUE(prompts().Failures().empty()); }
  // The league's file and the pool read from it.
  void League(const std::vector<PlayerRecord>& players) {
    Write(players);
    // Deletion changes both the file and the table in memory, so the two must agree before a test
    // starts.
    ReloadPlayersForDeletion(p());
  }
  // Gives the team number of records 1 to `count` in file order: 99 is a free agent and 0 a
  // deleted player.
  std::vector<int> TeamsOnFile(int count) {
    std::vector<int> out;
    for (int n = 1; n <= count; ++n) out.push_back(OnFile(n).PlayerTeamNumber);
    return out;
  }
};

// Two free agents (1 and 3), a team's player (2) and a record already deleted (4), so a deletion
// that reaches too far shows up.
std::vector<PlayerRecord> SmallLeague() {
  std::vector<PlayerRecord> v = {DraftPlayer(1, 99, "Agent"), DraftPlayer(2, 3, "Member"), DraftPlayer(3, 99, "Other"),
                                 DraftPlayer(4, 0, "Gone")};
  MakeBatter(v[0], 6, 10, 30, 5);
  MakeBatter(v[1], 6, 100, 300, 80);
  MakePitcher(v[2], 20, 0, 60, 10, 70);
  return v;
}

TEST_F(FreeAgentCleanupTest, DeletingTheChosenPlayerAsksFirst) {
  League(SmallLeague());
  prompts().ExpectMessage("You must specify a player!");
  // Number 0 means that no player is chosen; it is refused with a message and no question.
  EXPECT_FALSE(DeleteChosenFreeAgent(p(), 0));
  prompts().ExpectMessage("Delete J. Agent?", PromptAnswer::No);
  EXPECT_FALSE(DeleteChosenFreeAgent(p(), 1));
  EXPECT_EQ(OnFile(1).PlayerTeamNumber, 99);
  prompts().ExpectMessage("Delete J. Agent?", PromptAnswer::Yes);
  EXPECT_TRUE(DeleteChosenFreeAgent(p(), 1));
  EXPECT_EQ(TeamsOnFile(4), (std::vector<int>{0, 3, 99, 0}));
  // The table in memory must follow the file, or the screens would still offer the deleted player.
  EXPECT_EQ(InMemory(1).PlayerTeamNumber, 0);
}

TEST_F(FreeAgentCleanupTest, DeletingAllFreeAgentsNeedsTwoYesesAndLeavesTeamsAlone) {
  League(SmallLeague());
  prompts().ExpectMessage("Delete ALL Free Agents?", PromptAnswer::Yes);
  prompts().ExpectMessage("Please confirm! Delete ALL Free Agents?", PromptAnswer::No);
  EXPECT_FALSE(DeleteAllFreeAgents(p()));
  EXPECT_EQ(TeamsOnFile(4), (std::vector<int>{99, 3, 99, 0}));
  // A No to the first question ends it, so no second question is queued.
  prompts().ExpectMessage("Delete ALL Free Agents?", PromptAnswer::No);
  EXPECT_FALSE(DeleteAllFreeAgents(p()));
  prompts().ExpectMessage("Delete ALL Free Agents?", PromptAnswer::Yes);
  prompts().ExpectMessage("Please confirm! Delete ALL Free Agents?", PromptAnswer::Yes);
  EXPECT_TRUE(DeleteAllFreeAgents(p()));
  EXPECT_EQ(TeamsOnFile(4), (std::vector<int>{0, 3, 0, 0}));
}

TEST_F(FreeAgentCleanupTest, PartialRecordsGiveWayToTheHeaviestOfTheirPlayer) {
  // Keys: names, hands, age. 1..3 one player (weights 300, 300, 100); 4 his namesake
  // of another age; 5 a lighter record on a roster; 6 a lighter one whose team number
  // no roster backs; 7 the heaviest of that player, on no team.
  std::vector<PlayerRecord> v;
  for (int n = 1; n <= 3; ++n) v.push_back(DraftPlayer(n, 99, "Same"));
  MakeBatter(v[0], 6, 100, 300, 80);
  MakeBatter(v[1], 6, 100, 300, 80);
  MakeBatter(v[2], 6, 30, 100, 20);
  v.push_back(DraftPlayer(4, 99, "Same"));
  // Age is part of the key, so this light record has no heavier one to give way to.
  v[3].Age = 31;
  MakeBatter(v[3], 6, 5, 10, 1);
  // Records 5 and 6 both name team 3, but the roster written below lists only 5.
  for (int n = 5; n <= 7; ++n) v.push_back(DraftPlayer(n, n == 7 ? 0 : 3, "Twin"));
  MakeBatter(v[4], 6, 10, 20, 5);
  MakeBatter(v[5], 6, 10, 20, 5);
  MakeBatter(v[6], 6, 100, 300, 80);
  // A split beyond 1500 at-bats counts as none.
  BlockLine(v[6].SplitPitchingLines, 1, kRealKind).AtBats = 3000;
  Write(v);
  Team(3, true, {5});
  ReloadPlayersForDeletion(p());
  prompts().ExpectMessage("Delete all partial player data?", PromptAnswer::No);
  EXPECT_FALSE(DeletePartialPlayers(p()));
  prompts().ExpectMessage("Delete all partial player data?", PromptAnswer::Yes);
  EXPECT_TRUE(DeletePartialPlayers(p()));
  // 1 and 2 tie at 300 and both stay, while 3 gives way to them. 4 stands alone by age. 5 is
  // lighter than 7 but is kept by its roster; 6 has no roster behind it and goes. 7 was on no team
  // already.
  EXPECT_EQ(TeamsOnFile(7), (std::vector<int>{99, 99, 0, 99, 3, 0, 0}));
  // The 3000 at-bats were over the limit of 1500, so the split is cleared.
  EXPECT_EQ(InMemory(7).SplitPitchingLines[StatLineIndex(1, kRealKind)].AtBats, 0);
  EXPECT_FALSE(prompts().Busy());
}

TEST_F(FreeAgentCleanupTest, DeletionByPlayingTimeNeedsAllThreeMinimumsAndBelowEach) {
  std::vector<PlayerRecord> v;
  // The record number is taken from the list's size before the push, so the order of these calls
  // gives numbers 1 to 8.
  auto add = [&](int team, int pa, int outs, int games) {
    PlayerRecord r = DraftPlayer(static_cast<int>(v.size()) + 1, team, "P" + std::to_string(v.size()));
    r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(pa);
    r.PitchingTotals[0].OutsPitched = static_cast<std::int16_t>(outs);
    r.PitchingTotals[0].GamesPitched = static_cast<std::uint8_t>(games);
    v.push_back(r);
  };
  add(99, 0, 0, 0);    // 1: nothing at all
  add(99, 0, 2, 0);    // 2: two outs
  add(99, 0, 3, 0);    // 3: a whole inning
  add(99, 1, 0, 0);    // 4: one plate appearance
  add(99, 0, 0, 1);    // 5: a game pitched
  add(3, 0, 0, 0);     // 6: on a team
  add(0, 0, 0, 0);     // 7: deleted
  add(99, 50, 0, 0);   // 8: exactly 50
  League(v);
  // A minimum of zero, an empty one and a negative one all count as missing, and the message names
  // which.
  for (auto [pa, ip, gp, message] : {std::tuple{"0", "1", "1", "Missing PA Minimum!"}, {"1", "", "1", "Missing IP Minimum!"},
                                      {"1", "1", "-2", "Missing GP Minimum!"}}) {
    prompts().ExpectMessage(message);
    EXPECT_EQ(DeleteByPlayingTime(p(), pa, ip, gp), 0);
  }
  // Only 1 and 2 are below all three minimums: two outs are less than an inning. 3 has a full
  // inning, 4 a plate appearance and 5 a game, and reaching one minimum is enough to stay.
  prompts().ExpectMessage("Delete 2 Found Free Agents?", PromptAnswer::Yes);
  prompts().ExpectMessage("Confirm: Delete 2 Found Free Agents?", PromptAnswer::No);
  // A No to the second question returns 0, with nothing deleted.
  EXPECT_EQ(DeleteByPlayingTime(p(), "1", "1", "1"), 0);
  prompts().ExpectMessage("Delete 2 Found Free Agents?", PromptAnswer::Yes);
  prompts().ExpectMessage("Confirm: Delete 2 Found Free Agents?", PromptAnswer::Yes);
  prompts().ExpectMessage("2 Free Agents Deleted!");
  EXPECT_EQ(DeleteByPlayingTime(p(), "1", "1", "1"), 2);
  EXPECT_EQ(TeamsOnFile(8), (std::vector<int>{0, 0, 99, 99, 99, 3, 0, 99}));
  // With higher minimums 3, 4 and 5 fall below all three. 1 and 2 are already deleted and are not
  // counted again.
  prompts().ExpectMessage("Delete 3 Found Free Agents?", PromptAnswer::Yes);
  prompts().ExpectMessage("Confirm: Delete 3 Found Free Agents?", PromptAnswer::Yes);
  prompts().ExpectMessage("3 Free Agents Deleted!");
  EXPECT_EQ(DeleteByPlayingTime(p(), "50", "9", "9"), 3);  // 8 stays at exactly 50
  EXPECT_EQ(OnFile(8).PlayerTeamNumber, 99);
  // Of the free agents only 8 is left, with 50 plate appearances, so the notice replaces the
  // questions.
  prompts().ExpectMessage("No Free Agents Found!");
  EXPECT_EQ(DeleteByPlayingTime(p(), "1", "1", "1"), 0);
}

TEST_F(FreeAgentCleanupTest, DeletionByYearsTakesBothEndsAndRefusesABadRange) {
  std::vector<PlayerRecord> v;
  for (int year : {1950, 1960, 1970, 1980}) {
    v.push_back(DraftPlayer(static_cast<int>(v.size()) + 1, 99, "Y" + std::to_string(year)));
    v.back().StatYear = static_cast<std::int16_t>(year);
  }
  // His year falls inside the first range, but he is on a team and must be left alone.
  v.push_back(DraftPlayer(5, 4, "OnTeam"));
  v.back().StatYear = 1960;
  League(v);
  // Refused are a range with no years, one that runs backwards, and a negative start with an empty
  // end.
  for (auto [first, last] : {std::pair{"0", "0"}, {"1970", "1960"}, {"-5", ""}}) {
    prompts().ExpectMessage("Please select a valid year range!");
    EXPECT_EQ(DeleteByYears(p(), first, last), 0);
  }
  prompts().ExpectMessage("Delete 2 Found Free Agents?", PromptAnswer::Yes);
  prompts().ExpectMessage("Confirm: Delete 2 Found Free Agents?", PromptAnswer::Yes);
  prompts().ExpectMessage("2 Free Agents Deleted!");
  // A first year of 0 is accepted when the last year is given. The fraction in 1960.4 does no
  // harm: 1950 and 1960 go, 1970 stays.
  EXPECT_EQ(DeleteByYears(p(), "0", "1960.4"), 2);
  prompts().ExpectMessage("Delete 2 Found Free Agents?", PromptAnswer::Yes);
  prompts().ExpectMessage("Confirm: Delete 2 Found Free Agents?", PromptAnswer::Yes);
  prompts().ExpectMessage("2 Free Agents Deleted!");
  // Both 1970 and 1980 go, so the ends of the range belong to it.
  EXPECT_EQ(DeleteByYears(p(), "1970", "1980"), 2);
  EXPECT_EQ(TeamsOnFile(5), (std::vector<int>{0, 0, 0, 0, 4}));
}

TEST_F(FreeAgentCleanupTest, TheToolReloadsThePlayersAndAsksForANewPool) {
  League(SmallLeague());
  // Set after the first reload, so that the "N" below must come from the second one.
  p().working->DraftPool.FreeAgentsLoaded = "Y";
  Write({DraftPlayer(1, 99, "A"), DraftPlayer(2, 99, "B"), DraftPlayer(3, 99, "C"), DraftPlayer(4, 99, "D"),
         DraftPlayer(5, 99, "E")});
  ReloadPlayersForDeletion(p());
  EXPECT_EQ(p().working->DraftPool.FreeAgentsLoaded, "N");
  EXPECT_EQ(p().working->DraftPool.LeaguePlayerCount, 5);
  // Five players plus the unused slot 0, as the table is indexed by record number.
  EXPECT_EQ(p().working->LeaguePlayerTable.size(), 6u);
}

TEST_F(FreeAgentCleanupTest, AFailedDeletionIsToldOnceAndChangesNothing) {
  League(SmallLeague());
  prompts().ExpectMessage("Delete ALL Free Agents?", PromptAnswer::Yes);
  prompts().ExpectMessage("Please confirm! Delete ALL Free Agents?", PromptAnswer::Yes);
  // One notice is expected for the whole failed deletion, not one for each player.
  prompts().ExpectMessage("could not be saved");
  {
    // The full disk lasts for this block alone, so the checks after it run under normal
    // conditions.
    test::FullDisk full;
    EXPECT_FALSE(DeleteAllFreeAgents(p()));
  }
  EXPECT_EQ(TeamsOnFile(4), (std::vector<int>{99, 3, 99, 0}));
  // Memory must also stay as it was; otherwise it would show players as deleted who are still free
  // agents on file.
  EXPECT_EQ(InMemory(1).PlayerTeamNumber, 99);
  EXPECT_EQ(InMemory(3).PlayerTeamNumber, 99);
}

TEST_F(FreeAgentCleanupTest, DeleteAllStoppedAtEveryWriteLeavesTheLeagueWhole) {
  std::vector<PlayerRecord> v = SmallLeague();
  // Of the 36 added records the 12 with a number divisible by 3 are on team 3, which leaves 24
  // more free agents to delete.
  for (int n = 5; n <= 40; ++n) v.push_back(DraftPlayer(n, n % 3 == 0 ? 3 : 99, "Z" + std::to_string(n)));
  League(v);
  // The deletion may run many times below, so its questions are answered with a standing yes
  // instead of a queue.
  t.SetPrompter(std::make_unique<test::YesPrompter>());
  int steps = 0;
  test::CheckEveryStop(p().folders.ActiveLeagueFolder, [&] { DeleteAllFreeAgents(p()); }, &steps, 5);
  // Guards against a check that passes because there were hardly any points to stop at.
  EXPECT_GT(steps, 2);
}

}  // namespace
}  // namespace bb
