/*
 * Plays drafts against a league written to disk and checks where each run stops, how many picks it
 * made, and what the player file, rosters and draft log hold afterwards. The tests begin with
 * League, which writes teams and free agents, sets up the draft and keeps a copy of the rosters;
 * Made later hands that copy to CheckDraftAgrees. The member f carries the place in the draft from
 * one ContinueDraft call to the next. An expected message must be queued before the call that
 * shows it, because TearDown fails a test whose prompter has recorded a failure.
 */
#include "roster/draft/draft_flow.h"

#include <gtest/gtest.h>

#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "roster/draft/computer_draft.h"
#include "roster/draft/draft_run_fixture.h"
#include "roster/draft/draft_state.h"
#include "roster/draft/draft_teams.h"
#include "roster/draft/general_managers.h"
#include "store/team/team_io.h"

namespace bb {
namespace {

using test::CheckDraftAgrees;
using test::Numbers;
using test::SetUpDraft;

class DraftFlowTest : public ::testing::Test, public test::DraftLeague {
 protected:
  // Read after the test body, so a prompt mismatch in any call fails the test even when its own
  // expectations held.
  void TearDown() override { EXPECT_TRUE(prompts().Failures().empty()) << ::testing::PrintToString(prompts().Failures()); }

  // The league of `teams` with `agents` free agents and a draft over `rounds`.
  void League(const std::vector<int>& teams, int agents, int rounds, int pause, int kind = kComputerGeneralManager) {
    // The order given here is also the order of the picks: with {3, 1, 4, 2}, team 3 owns pick 1
    // and team 2 owns pick 4.
    teams_ = teams;
    test::WriteFixtureLeagueOf(p(), teams);
    // The agents take consecutive record numbers from here on, so a test can name one as
    // firstAgent_ + k without searching.
    firstAgent_ = test::AddFreeAgents(p(), agents);
    SetUpDraft(p(), teams, rounds, pause, kind);
    LoadAgents(p());
    // Taken before any pick, so that later roster changes come from the draft. A test that edits a
    // roster itself must take the copy again, as the full-team test does.
    before_ = test::RostersOnFile(p(), teams);
  }
  // Counts the picks of the whole draft so far, while DraftRun::PicksMade covers a single run.
  int Made() { return CheckDraftAgrees(p(), teams_, before_); }
  // Counts from the player file and not from the table in memory, so a pick that was never saved
  // would still show as a free agent.
  int FreeAgentsOnFile() {
    int n = 0;
    const auto count = PlayerRecordCount(p().LeagueFile(kPlayerFileName));
    for (int k = firstAgent_; k <= count; ++k) n += OnFile(k).PlayerTeamNumber == kFreeAgentTeam;
    return n;
  }

  // The four-team draft paused by rule `pause`: each "&Continue Draft" makes `picks`.
  void PausedRuns(int pause, int picks) {
    // Four teams over three rounds make 12 picks. `picks` must divide 12, since the loop expects
    // full runs: 1 gives twelve runs, 4 gives three.
    League({3, 1, 4, 2}, 40, 3, pause);
    for (int made = 0; made < 12; made += picks) {
      const DraftRun run = ContinueDraft(p(), f);
      ASSERT_EQ(run.Stop, DraftStop::Paused) << made;
      ASSERT_EQ(run.PicksMade, picks) << made;
      EXPECT_EQ(Made(), made + picks);
      // The next team is on the clock (none after the last pick).
      if (made + picks < 12) {
        EXPECT_NE(p().working->DraftPool.DraftingTeam, 0);
        // Under rule 2 the run stops at a round's end, with the clock already on pick 1 of the
        // next round.
        if (pause == 2) { EXPECT_EQ(f.CurrentPickNumber, 1); }
      }
    }
    // The twelfth pick still ends in a pause. Only one further call finds the draft complete, so
    // the message is queued here and not before the loop.
    prompts().ExpectMessage("Round-By-Round Draft Is Complete (3 Rounds)!");
    EXPECT_EQ(ContinueDraft(p(), f).Stop, DraftStop::Complete);
  }

  std::vector<int> teams_;
  // Team number to the player record numbers on its roster before the draft.
  std::map<int, std::set<int>> before_;
  int firstAgent_ = 0;
  DraftFlow f;
};

// Four teams, three rounds, every general manager a computer.
TEST_F(DraftFlowTest, AfterDraftRunsToTheEndInOneContinue) {
  League({3, 1, 4, 2}, 40, 3, 3);
  prompts().ExpectMessage("Round-By-Round Draft Is Complete (3 Rounds)!");
  const DraftRun run = ContinueDraft(p(), f);
  EXPECT_EQ(run.Stop, DraftStop::Complete);
  EXPECT_EQ(run.PicksMade, 12);
  EXPECT_EQ(Made(), 12);
  // Twelve picks out of 40 agents leave 28 on file.
  EXPECT_EQ(FreeAgentsOnFile(), 40 - 12);
  // The picks go in the order's order: pick 1 of round 1 to the team listed first.
  const PlayerRecord first = OnFile(p().rules->DraftLog.Picks.Pick(1, 1));
  EXPECT_EQ(first.PlayerTeamNumber, 3);
  EXPECT_EQ(first.DraftRound, 1);
  const PlayerRecord last = OnFile(p().rules->DraftLog.Picks.Pick(3, 4));
  // Pick 4 of round 3 falls to the last team of {3, 1, 4, 2}.
  EXPECT_EQ(last.PlayerTeamNumber, 2);
  EXPECT_EQ(last.DraftRound, 3);
}

TEST_F(DraftFlowTest, AfterEachPickStopsAfterEveryPick) { PausedRuns(1, 1); }
TEST_F(DraftFlowTest, AfterEachRoundStopsAfterTheLastOpenPickOfEachRound) { PausedRuns(2, 4); }

TEST_F(DraftFlowTest, AHumanGeneralManagerStopsTheComputerEvenAfterTheDraft) {
  League({1, 2, 3}, 30, 2, 3);
  // Set after League, which made every manager a computer; teams 1 and 3 stay that way.
  p().rules->DraftLog.State.ManagerKind(2) = kHumanGeneralManager;
  const DraftRun run = ContinueDraft(p(), f);
  EXPECT_EQ(run.Stop, DraftStop::HumanOnTheClock);
  // Team 1 picks, then pick 2 belongs to the human, so the run stops although the pause rule is 3.
  EXPECT_EQ(run.PicksMade, 1);
  EXPECT_EQ(p().working->DraftPool.DraftingTeam, 2);
  EXPECT_EQ(f.CurrentDraftRound, 1);
  EXPECT_EQ(f.CurrentPickNumber, 2);
  // The person picks; the computer goes on until the human is on the clock again.
  const int chosen = firstAgent_ + 7;
  // The computer has already made one pick; this makes sure it did not take the player the test is
  // about to choose.
  ASSERT_EQ(InMemory(chosen).PlayerTeamNumber, kFreeAgentTeam);
  p().working->DraftPool.SelectedPlayerIndex = chosen;
  const DraftPlayerResult r = DraftPlayerCommand(p(), f, false);
  EXPECT_TRUE(r.Placed);
  EXPECT_EQ(r.Run.Stop, DraftStop::HumanOnTheClock);
  // The computers make picks 1-3 and 2-1, then 2-2 is team 2's again. The person's own pick is not
  // in this count.
  EXPECT_EQ(r.Run.PicksMade, 2);
  EXPECT_EQ(OnFile(chosen).PlayerTeamNumber, 2);
  EXPECT_EQ(p().rules->DraftLog.Picks.Pick(1, 2), chosen);
  EXPECT_EQ(f.CurrentDraftRound, 2);
  // One computer pick, the person's pick and two more computer picks.
  EXPECT_EQ(Made(), 4);
}

TEST_F(DraftFlowTest, ThirtyTeamsDraftFortyRoundsUnderEachPauseRule) {
  const std::vector<int> teams = Numbers(1, 30);
  // 30 teams over 40 rounds need 1200 players, so 1300 agents keep the pool from running dry.
  League(teams, 1300, 40, 3);
  // After the draft: all of it in one "&Continue Draft".
  prompts().ExpectMessage("Round-By-Round Draft Is Complete (40 Rounds)!");
  DraftRun run = ContinueDraft(p(), f);
  EXPECT_EQ(run.Stop, DraftStop::Complete);
  EXPECT_EQ(run.PicksMade, 1200);
  EXPECT_EQ(Made(), 1200);
  // The fixture gives each team 25 players, and the draft adds one a round.
  for (int t : teams) EXPECT_EQ(test::RostersOnFile(p(), {t})[t].size(), 25u + 40u) << t;
  // Each team took some pitchers and some position players.
  int pitchers = 0;
  // Looks at the fifth pick of each round, 40 players in all, and adds 1 for each who has pitched.
  for (int r = 1; r <= 40; ++r) pitchers += AgentTotals(InMemory(p().rules->DraftLog.Picks.Pick(r, 5))).GamesPitched > 0;
  EXPECT_GT(pitchers, 3);
  // The bounds are loose on purpose of the mix alone: 4 to 36 pitchers pass, whichever players
  // were chosen.
  EXPECT_LT(pitchers, 37);
}

TEST_F(DraftFlowTest, ThirtyTeamsPauseAfterEachRound) {
  const std::vector<int> teams = Numbers(1, 30);
  League(teams, 1300, 40, 2);
  for (int round = 1; round <= 40; ++round) {
    const DraftRun run = ContinueDraft(p(), f);
    ASSERT_EQ(run.Stop, DraftStop::Paused) << round;
    ASSERT_EQ(run.PicksMade, 30) << round;
    // After round 40 there is no next round to stand on, so the last pass skips this.
    if (round < 40) { EXPECT_EQ(f.CurrentDraftRound, round + 1); }
  }
  EXPECT_EQ(Made(), 1200);
  prompts().ExpectMessage("Round-By-Round Draft Is Complete (40 Rounds)!");
  // Nothing is left to pick, so this call only reports the end.
  EXPECT_EQ(ContinueDraft(p(), f).PicksMade, 0);
}

TEST_F(DraftFlowTest, ThirtyTeamsPauseAfterEachPick) {
  const std::vector<int> teams = Numbers(1, 30);
  League(teams, 1300, 40, 1);
  for (int pick = 1; pick <= 1200; ++pick) {
    const DraftRun run = ContinueDraft(p(), f);
    // ASSERT ends the test at the first wrong stop; later picks would only repeat the failure up
    // to 1200 times.
    ASSERT_EQ(run.Stop, DraftStop::Paused) << pick;
    ASSERT_EQ(run.PicksMade, 1) << pick;
  }
  EXPECT_EQ(Made(), 1200);
  prompts().ExpectMessage("Round-By-Round Draft Is Complete (40 Rounds)!");
  EXPECT_EQ(ContinueDraft(p(), f).Stop, DraftStop::Complete);
}

TEST_F(DraftFlowTest, MoreThanEightyTeamsPickPastTheEightiethAndRoundsCountThem) {
  std::vector<int> teams = Numbers(1, 80);
  // Teams 1 to 80 and 201 to 205 make 85, so pick 85 of a round belongs to team 205.
  for (int t = 201; t <= 205; ++t) teams.push_back(t);
  League(teams, 200, 2, 2);
  // Teams 201..240 are listed with the others.
  const std::vector<int> listed = DraftTeamList(p());
  EXPECT_EQ(listed.size(), 85u);
  EXPECT_NE(std::find(listed.begin(), listed.end(), 205), listed.end());
  DraftRun run = ContinueDraft(p(), f);
  EXPECT_EQ(run.Stop, DraftStop::Paused);
  EXPECT_EQ(run.PicksMade, 85);
  EXPECT_NE(p().rules->DraftLog.Picks.Pick(1, 85), 0);
  EXPECT_EQ(OnFile(p().rules->DraftLog.Picks.Pick(1, 85)).PlayerTeamNumber, 205);
  // Round 2 up to pick 84 is made by hand, so the next stop is after pick 85 alone.
  p().rules->DraftLog.State.DraftPause = 1;
  // Under rule 1 each call makes one pick, so 84 calls leave only pick 85 of round 2 open.
  for (int k = 1; k <= 84; ++k) ASSERT_EQ(ContinueDraft(p(), f).PicksMade, 1);
  EXPECT_EQ(f.CurrentPickNumber, 85);
  EXPECT_EQ(p().working->DraftPool.DraftingTeam, 205);
  p().rules->DraftLog.State.DraftPause = 2;
  run = ContinueDraft(p(), f);
  // Back under rule 2, the round's end is one pick away. A round taken to end at pick 80 would not
  // give this count.
  EXPECT_EQ(run.PicksMade, 1);
  // 85 picks in round 1, then 84 and 1 in round 2.
  EXPECT_EQ(Made(), 170);
  // "View Picks>" lists the picks past the eightieth.
  const std::vector<std::string> lines = DraftPicksLines(p(), 205);
  // A title, an empty line and one line for each of the two rounds.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Town205 Draft choices");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2].substr(0, 7), " 1-85  ");
  const PlayerRecord who = InMemory(p().rules->DraftLog.Picks.Pick(2, 85));
  EXPECT_NE(lines[3].find(Trim(who.FirstName) + " " + Trim(who.LastName)), std::string::npos);
}

TEST_F(DraftFlowTest, AFullTeamPassesItsPickOnceAndTheClockMovesOn) {
  League({1, 2, 3}, 20, 2, 3);
  // Team 2's roster is full.
  TeamRecord full = ReadTeamRecord(p(), 2);
  // Roster slots run from 1 to 100. Record 1 fills the empty ones, as only an occupied slot
  // matters here.
  for (int k = 1; k <= 100; ++k)
    if (full.RosterPlayerNumbers[static_cast<std::size_t>(k)] == 0) full.RosterPlayerNumbers[static_cast<std::size_t>(k)] = 1;
  WriteTeamRecord(p(), 2, full);
  // Team 2's roster was just changed on file, so the earlier copy would count the filler as a
  // difference.
  before_ = test::RostersOnFile(p(), teams_);
  // Team 2 comes up once in each of the two rounds, so the message is expected twice and no more.
  prompts().ExpectMessage("This team is full!");
  prompts().ExpectMessage("This team is full!");
  prompts().ExpectMessage("Round-By-Round Draft Is Complete (2 Rounds)!");
  const DraftRun run = ContinueDraft(p(), f);
  EXPECT_EQ(run.Stop, DraftStop::Complete);
  // Three teams over two rounds have six picks, less the two passed.
  EXPECT_EQ(run.PicksMade, 4);
  EXPECT_EQ(f.PassedPicks, (std::set<std::pair<int, int>>{{1, 2}, {2, 2}}));
  // Nobody was taken with the passed picks, and the free agents are 4 fewer.
  EXPECT_EQ(p().rules->DraftLog.Picks.Pick(1, 2), 0);
  EXPECT_EQ(p().rules->DraftLog.Picks.Pick(2, 2), 0);
  EXPECT_EQ(FreeAgentsOnFile(), 16);
  EXPECT_EQ(Made(), 4);
}

TEST_F(DraftFlowTest, RefusalsNameWhatIsMissing) {
  League({1, 2}, 10, 1, 3);
  // No team.
  prompts().ExpectMessage("You must specify a team!");
  // League puts no team on the clock, so the team is asked for before the player.
  EXPECT_FALSE(DraftPlayerCommand(p(), f, true).Placed);
  prompts().ExpectMessage("You must specify a team!");
  EXPECT_EQ(ComputerSuggestCommand(p()), 0);
  // A team, no player; then a player already on a team.
  ChooseManualDraftTeam(p(), 2);
  prompts().ExpectMessage("You must specify a player!");
  EXPECT_FALSE(DraftPlayerCommand(p(), f, true).Placed);
  // Record 1 is on a roster, so choosing it is refused just like choosing nobody.
  p().working->DraftPool.SelectedPlayerIndex = 1;
  prompts().ExpectMessage("You must specify a player!");
  EXPECT_FALSE(DraftPlayerCommand(p(), f, true).Placed);
  // An empty pool: the computer finds nobody.
  for (int k = firstAgent_; k < firstAgent_ + 10; ++k) InMemory(k).PlayerTeamNumber = 0;
  prompts().ExpectMessage("There are no more available free agents!");
  // The agents were taken out of the pool in memory only; the search goes by that table, not by
  // the file.
  EXPECT_EQ(ContinueDraft(p(), f).Stop, DraftStop::NoFreeAgents);
  EXPECT_EQ(Made(), 0);
}

TEST_F(DraftFlowTest, AManualPickKeepsNoRoundAndLoadingTheTeamChangesNoLeagueRecord) {
  League({1, 2}, 10, 1, 3);
  // A copy by value, so that changes made while loading the team cannot reach it.
  const std::vector<PlayerRecord> league(p().working->LeaguePlayerTable.begin(), p().working->LeaguePlayerTable.end());
  ChooseManualDraftTeam(p(), 2);
  EXPECT_EQ(p().working->DraftPool.DraftingTeam, 2);
  // Record numbers start at 1. Comparing encoded bytes covers whatever the record stores, without
  // naming fields.
  for (std::size_t n = 1; n < league.size(); ++n)
    ASSERT_EQ(EncodePlayerRecord(p().working->LeaguePlayerTable[n]), EncodePlayerRecord(league[n])) << n;
  f.CurrentDraftRound = 1;  // left by an earlier search: a manual pick still keeps none
  const int chosen = firstAgent_ + 3;
  p().working->DraftPool.SelectedPlayerIndex = chosen;
  const DraftPlayerResult r = DraftPlayerCommand(p(), f, true);
  EXPECT_TRUE(r.Placed);
  // A manual pick does not set the computer drafting again.
  EXPECT_FALSE(r.Continued);
  const PlayerRecord placed = OnFile(chosen);
  EXPECT_EQ(placed.PlayerTeamNumber, 2);
  EXPECT_EQ(placed.DraftRound, 0);
  EXPECT_EQ(placed.UsageLimitAtBats, placed.CombinedBattingLine.AtBats);
  EXPECT_TRUE(test::RostersOnFile(p(), {2})[2].count(chosen));
  // Team 2's own pick in the draft order stays open, since a manual pick uses none.
  EXPECT_EQ(p().rules->DraftLog.Picks.Pick(1, 2), 0);
  // The choice is cleared once the player is placed, so a second command does not find him still
  // selected.
  EXPECT_EQ(p().working->DraftPool.SelectedPlayerIndex, 0);
}

TEST_F(DraftFlowTest, TheSnapshotListsPitchersThenPositionsAndTheOpeningScreenSavesOnChange) {
  League({1, 2}, 10, 1, 3);
  const int savedTeam = p().working->CurrentTeam;
  const std::vector<std::string> lines = TeamSnapshotLines(p(), 1);
  // The snapshot is for team 1, yet the program's current team must be as it was before the call.
  EXPECT_EQ(p().working->CurrentTeam, savedTeam);
  const auto dashes = std::find(lines.begin(), lines.end(), std::string(75, '-'));
  // Guards the iterator arithmetic below, which would be invalid without the divider line.
  ASSERT_NE(dashes, lines.end());
  // The fixture's five starters first, then its seven relievers.
  ASSERT_GE(dashes - lines.begin(), 12);
  for (auto it = lines.begin(); it != dashes; ++it) EXPECT_EQ(it->substr(0, 3), " P ");
  EXPECT_NE(lines[0].find(" GS-"), std::string::npos);
  EXPECT_EQ(lines[11].find(" GS-"), std::string::npos);
  // Position blocks in order C, 1B, ... RF.
  ASSERT_GT(lines.end() - dashes, 8);
  EXPECT_EQ(dashes[1].substr(0, 2), " C");
  EXPECT_NE(dashes[1].find(" C-"), std::string::npos);

  SettingsRecord& s = p().settings->record;
  s.Set(setting::StartUpScreen, 2);
  SetDraftOpeningScreen(p(), false);
  // Unchecking clears the setting only when it holds the draft's value: 2 stays, while 5 becomes 0
  // below.
  EXPECT_EQ(s.Get(setting::StartUpScreen), 2);
  SetDraftOpeningScreen(p(), true);
  EXPECT_EQ(s.Get(setting::StartUpScreen), 5);
  EXPECT_TRUE(DraftOpeningScreenChecked(p()));
  SetDraftOpeningScreen(p(), false);
  EXPECT_EQ(s.Get(setting::StartUpScreen), 0);
}

}  // namespace
}  // namespace bb
