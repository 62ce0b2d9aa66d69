/*
 * Works the draft order grid through its clicks and commands: filling, random order, clearing,
 * cancelling a pick and printing the results. League writes the teams and agents, stores rounds
 * and style in the log and activates the order state s; the tests then compare the log in memory,
 * and at times the files, with what a click should have done. Clicks and grid cells take the pick
 * as row and the round as column, whereas Team, Make and Picks.Pick take the round first.
 * Questions must be queued with their answers before the click that asks them.
 */
#include "roster/draft/draft_order.h"

#include <gtest/gtest.h>

#include "roster/draft/draft_flow.h"
#include "roster/draft/draft_run_fixture.h"
#include "roster/draft/draft_state.h"

namespace bb {
namespace {

class DraftOrderTest : public ::testing::Test, public test::DraftLeague {
 protected:
  void TearDown() override { EXPECT_TRUE(prompts().Failures().empty()) << ::testing::PrintToString(prompts().Failures()); }
  // Four teams (cities Town1..Town4 sort as 1, 2, 3, 4), rounds and style.
  void League(int rounds, int style, int teams = 4) {
    test::WriteFixtureLeagueOf(p(), test::Numbers(1, teams));
    firstAgent_ = test::AddFreeAgents(p(), 20);
    // The log keeps this in one byte, so 255 is the largest value a test can store.
    log().State.Rounds = static_cast<std::uint8_t>(rounds);
    log().State.DraftStyle = static_cast<std::uint8_t>(style);
    SaveDraftLog(p());
    LoadAgents(p());
    ActivateDraftOrder(p(), s);
  }
  // A reference to the live log: writing through it changes memory only, until something saves.
  DraftLogRecord& log() { return p().rules->DraftLog; }
  // Hides DraftLeague::Team, which sets up rosters; here the name looks up who owns a pick, 0 for
  // nobody.
  int Team(int round, int pick) { return DraftTeamAt(log().State, round, pick); }
  // Pick (round, pick) made for its team with free agent `n` through the draft's own placement.
  void Make(int round, int pick, int n) {
    // A flow of its own, set by hand, stands in for the search for the pick on the clock, so picks
    // can be made out of order.
    DraftFlow f;
    f.CurrentDraftRound = round;
    f.CurrentPickNumber = pick;
    // The order must already name a team for this pick, or the player would be placed for team 0.
    p().working->DraftPool.DraftingTeam = Team(round, pick);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(PutPlayerOnTeam(p(), f, n, true), PickPlacement::Placed);
  }
  // SelectedTeam holds a team number, but ChooseDraftOrderTeam takes a place in the list counted
  // from 0, so 1 chooses Town2.
  DraftOrderState s;
  int firstAgent_ = 0;
};

TEST_F(DraftOrderTest, FillingEveryRoundLoopsOrRepeatsAndKeepsPicksMade) {
  struct Case {
    int style;
    PromptAnswer answer;
    std::vector<int> picksOfTeam2;  // the pick team 2 owns in rounds 1..4 (0 none)
  };
  // Style 1 turns the order round in even rounds: with four teams, pick 1 becomes pick 5 - 1 = 4.
  // Style 2 keeps the same pick, and No fills round 1 alone.
  const Case cases[] = {{1, PromptAnswer::Yes, {1, 4, 1, 4}},
                        {2, PromptAnswer::Yes, {1, 1, 1, 1}},
                        {1, PromptAnswer::No, {1, 0, 0, 0}}};
  League(4, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    log().State.DraftOrder.fill(0);
    SetDraftStyle(p(), c.style);
    ChooseDraftOrderTeam(s, 1);  // Town2
    prompts().ExpectMessage("Fill this selection for every round?", c.answer);
    EXPECT_EQ(DraftOrderCellClicked(p(), s, 1, 1), DraftOrderClick::TeamEntered);
    for (int r = 1; r <= 4; ++r) {
      // Stays 0 when team 2 owns no pick in the round, which is what the No case expects from
      // round 2 on.
      int owned = 0;
      for (int k = 1; k <= 4; ++k)
        if (Team(r, k) == 2) owned = k;
      EXPECT_EQ(owned, c.picksOfTeam2[static_cast<std::size_t>(r - 1)]) << "round " << r;
    }
    // Stops here so that a question left over from one case cannot disturb the next.
    ASSERT_TRUE(prompts().Failures().empty());
  }
  // A pick already made keeps its team when round 1 is filled again.
  log().State.DraftOrder.fill(0);
  // With style 2 the fill for pick 3 lands on pick 3 in each round, which keeps the checks below
  // simple.
  SetDraftStyle(p(), 2);
  ChooseDraftOrderTeam(s, 2);  // Town3
  prompts().ExpectMessage("Fill this selection for every round?", PromptAnswer::Yes);
  DraftOrderCellClicked(p(), s, 3, 1);
  // Round 3's pick 3 is now made for Town3, so the second fill must step over it while changing
  // rounds 1, 2 and 4.
  Make(3, 3, firstAgent_);
  ChooseDraftOrderTeam(s, 0);  // Town1
  prompts().ExpectMessage("Fill this selection for every round?", PromptAnswer::Yes);
  DraftOrderCellClicked(p(), s, 3, 1);
  EXPECT_EQ(Team(1, 3), 1);
  EXPECT_EQ(Team(2, 3), 1);
  EXPECT_EQ(Team(3, 3), 3);
  EXPECT_EQ(Team(4, 3), 1);
  // A later round's click fills nothing else; no team chosen is refused.
  ChooseDraftOrderTeam(s, 3);
  // Row 2, column 4 is pick 2 of round 4. No question is queued, as only a click in round 1 offers
  // to fill.
  EXPECT_EQ(DraftOrderCellClicked(p(), s, 2, 4), DraftOrderClick::TeamEntered);
  EXPECT_EQ(Team(4, 2), 4);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(Team(r, 2), 0) << r;
  // A copy, so that s keeps its chosen team for the clicks after this one.
  DraftOrderState none = s;
  none.SelectedTeam = 0;
  prompts().ExpectMessage("You must select a team to enter.");
  EXPECT_EQ(DraftOrderCellClicked(p(), none, 4, 4), DraftOrderClick::Refused);
  // The header row and column do nothing.
  EXPECT_EQ(DraftOrderCellClicked(p(), s, 0, 2), DraftOrderClick::Nothing);
  // Column 0 holds the pick labels and row 0 the round labels.
  EXPECT_EQ(DraftOrderCellClicked(p(), s, 2, 0), DraftOrderClick::Nothing);
}

TEST_F(DraftOrderTest, TheGridNamesTeamsAndThePlayersTaken) {
  League(2, 2);
  ChooseDraftOrderTeam(s, 0);
  // One fill gives Town1 pick 1 in both rounds; the other picks stay without a team.
  prompts().ExpectMessage("Fill this selection for every round?", PromptAnswer::Yes);
  DraftOrderCellClicked(p(), s, 1, 1);
  Make(2, 1, firstAgent_ + 1);
  const TextGrid g = DraftOrderGrid(p(), s);
  // Four picks and a header row; below, two rounds and a header column.
  ASSERT_EQ(g.Rows(), 5);
  ASSERT_EQ(g.Columns(), 3);
  EXPECT_EQ(g.columnWidths, (std::vector<int>{1000, 1800, 1800}));
  EXPECT_EQ(g.Cell(1, 0), "Pick 1");
  EXPECT_EQ(g.Cell(0, 2), "Round 2");
  EXPECT_EQ(g.Cell(1, 1), "Town1");
  // A pick already made shows the team's abbreviation and the player, an open one only the city.
  EXPECT_EQ(g.Cell(1, 2), "T1 - " + TrimRight(InMemory(firstAgent_ + 1).ShortName));
  EXPECT_EQ(g.Cell(2, 1), "");
}

TEST_F(DraftOrderTest, ALogWithoutRoundsDrawsTheRoundItsListShows) {
  // The rounds list can show 1..40 only: the grid must draw as many rounds as it shows.
  for (const int stored : {0, 41, 255}) {
    SCOPED_TRACE(stored);
    // League may run again within a test; it writes the league anew with the next stored value.
    League(stored, 2);
    const int shown = log().State.Rounds;
    // 0 is raised to 1, while 41 and 255 are lowered to 40.
    EXPECT_EQ(shown, stored == 0 ? 1 : 40);
    const TextGrid g = DraftOrderGrid(p(), s);
    ASSERT_EQ(g.Columns(), shown + 1);
    EXPECT_EQ(g.Cell(0, 1), "Round 1");
    // The column just past the last round is outside the grid: 2 when one round shows, 41 when 40
    // do.
    EXPECT_EQ(DraftOrderCellClicked(p(), s, 1, shown + 1), DraftOrderClick::Nothing);
  }
}

TEST_F(DraftOrderTest, ARandomOrderPlacesEveryTeamOnceARoundUntilAPickIsMade) {
  League(3, 1);
  // A pick made in a round past the draft's rounds does not stop it.
  log().Picks.Pick(5, 1) = static_cast<std::int16_t>(firstAgent_);
  prompts().ExpectMessage("Create random draft order?", PromptAnswer::Yes);
  ASSERT_TRUE(RandomDraftOrder(p(), s));
  // The draft has three rounds, but the order is filled for all 40, so raising the rounds later
  // finds teams in place.
  for (int r = 1; r <= 40; ++r) {
    std::set<int> teams;
    for (int k = 1; k <= 4; ++k) teams.insert(Team(r, k));
    EXPECT_EQ(teams, (std::set<int>{1, 2, 3, 4})) << r;
    // Even rounds run backwards under style 1: pick 1 of round 2 goes to the team with pick 4 of
    // round 1.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Team(r, k), Team(1, r % 2 == 0 ? 5 - k : k)) << r << " " << k;
  }
  // The last team placed in round 1 is left as the chosen one.
  EXPECT_EQ(s.SelectedTeam, Team(1, 4));
  // Answering No changes nothing; a pick made within the rounds refuses it.
  const auto order = log().State.DraftOrder;
  prompts().ExpectMessage("Create random draft order?", PromptAnswer::No);
  EXPECT_FALSE(RandomDraftOrder(p(), s));
  // Round 3 is within the draft, unlike the round 5 pick above, so this one counts as a start.
  log().Picks.Pick(3, 4) = static_cast<std::int16_t>(firstAgent_ + 1);
  prompts().ExpectMessage("The draft has already begun!");
  EXPECT_FALSE(RandomDraftOrder(p(), s));
  // Compared after both refusals, so neither the No nor the begun draft may touch the order.
  EXPECT_EQ(log().State.DraftOrder, order);
  // A generator that keeps drawing placed teams still ends.
  log().Picks.Pick(3, 4) = 0;
  // Equal draws name the same team again and again, so the remaining places must be filled some
  // other way. The order then runs from Town1 to Town4.
  for (int k = 0; k < 2000; ++k) p().rng.Queue(0.0);
  prompts().ExpectMessage("Create random draft order?", PromptAnswer::Yes);
  ASSERT_TRUE(RandomDraftOrder(p(), s));
  EXPECT_EQ(Team(1, 1), 1);
  EXPECT_EQ(Team(1, 4), 4);
}

TEST_F(DraftOrderTest, ClearingEmptiesTheGridAndSavesButKeepsDraftedPlayers) {
  League(2, 2);
  ChooseDraftOrderTeam(s, 1);
  prompts().ExpectMessage("Fill this selection for every round?", PromptAnswer::Yes);
  // Row 2, column 1: Town2 gets pick 2 in both rounds.
  DraftOrderCellClicked(p(), s, 2, 1);
  Make(1, 2, firstAgent_);
  prompts().ExpectMessage("Clear Draft Grid?", PromptAnswer::No);
  EXPECT_FALSE(ClearDraftGrid(p()));
  prompts().ExpectMessage("Clear Draft Grid?", PromptAnswer::Yes);
  EXPECT_TRUE(ClearDraftGrid(p()));
  EXPECT_EQ(Team(1, 2), 0);
  EXPECT_EQ(log().Picks.Pick(1, 2), 0);
  // A wrong value put in memory only. Loading must replace it with 0, which shows that clearing
  // wrote the log to disk.
  log().Picks.Pick(1, 2) = 9;
  LoadDraftLog(p());
  EXPECT_EQ(log().Picks.Pick(1, 2), 0) << "saved";
  // Clearing empties the log but leaves the player on the team that drafted him.
  EXPECT_EQ(OnFile(firstAgent_).PlayerTeamNumber, 2);
}

TEST_F(DraftOrderTest, CancellingAPickFreesTheRosteredPlayerAndOnlyReopensOthers) {
  League(1, 2);
  // Writes the order directly, pick k to team k, which avoids the fill question.
  for (int k = 1; k <= 4; ++k) log().State.Order(1, k) = static_cast<std::uint8_t>(k);
  Make(1, 2, firstAgent_);
  // Taken after the pick, so team 2's roster includes the drafted player and must shrink by one
  // when he is freed.
  const auto before = test::RostersOnFile(p(), {1, 2, 3, 4});
  // A rostered player: back to the pool, off his team's roster, the pick open again.
  prompts().ExpectMessage("Cancel This Selection?", PromptAnswer::No);
  // Answering No leaves the pick and reports Nothing, as a click on a header does.
  EXPECT_EQ(DraftOrderCellClicked(p(), s, 2, 1), DraftOrderClick::Nothing);
  EXPECT_EQ(log().Picks.Pick(1, 2), firstAgent_);
  prompts().ExpectMessage("Cancel This Selection?", PromptAnswer::Yes);
  EXPECT_EQ(DraftOrderCellClicked(p(), s, 2, 1), DraftOrderClick::PickCancelled);
  const PlayerRecord freed = OnFile(firstAgent_);
  EXPECT_EQ(freed.PlayerTeamNumber, kFreeAgentTeam);
  EXPECT_EQ(freed.StatParkNumber, 0);
  EXPECT_EQ(test::RostersOnFile(p(), {2})[2].count(firstAgent_), 0u);
  EXPECT_EQ(test::RostersOnFile(p(), {2})[2].size(), before.at(2).size() - 1);
  // Only the player leaves the pick; team 2 still owns it and can pick again.
  EXPECT_EQ(Team(1, 2), 2);
  EXPECT_EQ(log().Picks.Pick(1, 2), 0);
  // The freed player becomes the selected one, ready to be drafted again.
  EXPECT_EQ(p().working->DraftPool.SelectedPlayerIndex, firstAgent_);
  EXPECT_EQ(InMemory(firstAgent_).PlayerTeamNumber, kFreeAgentTeam) << "the pool was rebuilt";
  EXPECT_EQ(test::CheckDraftAgrees(p(), {1, 2, 3, 4}, before), 0);

  // A pick holding a free agent, a deleted record and a number past the file's end.
  const int deleted = firstAgent_ + 2;
  PlayerRecord gone = OnFile(deleted);
  gone.PlayerTeamNumber = 0;
  // Written to the file first and then loaded, so the pool in memory also sees the deleted record.
  WritePlayerRecordTo(p().LeagueFile(kPlayerFileName), gone);
  LoadAgents(p());
  log().Picks.Pick(1, 1) = static_cast<std::int16_t>(firstAgent_ + 1);
  log().Picks.Pick(1, 3) = static_cast<std::int16_t>(deleted);
  // Far beyond the last record, so cancelling has no player to free and may only empty the pick.
  log().Picks.Pick(1, 4) = 30000;
  const auto rosters = test::RostersOnFile(p(), {1, 2, 3, 4});
  for (int pick : {1, 3, 4}) {
    SCOPED_TRACE(pick);
    prompts().ExpectMessage("Cancel This Selection?", PromptAnswer::Yes);
    EXPECT_EQ(DraftOrderCellClicked(p(), s, pick, 1), DraftOrderClick::PickCancelled);
    EXPECT_EQ(log().Picks.Pick(1, pick), 0);
  }
  // None of the three was on a roster, so no roster may change.
  EXPECT_EQ(test::RostersOnFile(p(), {1, 2, 3, 4}), rosters);
  EXPECT_EQ(OnFile(firstAgent_ + 1).PlayerTeamNumber, kFreeAgentTeam);
  // The deleted record is in the file, so cancelling turns it back into a free agent.
  EXPECT_EQ(OnFile(deleted).PlayerTeamNumber, kFreeAgentTeam);
  EXPECT_EQ(OnFile(deleted).StatParkNumber, 0);
  // Twenty agents from firstAgent_ on end at firstAgent_ + 19; a write for record 30000 would have
  // lengthened the file.
  EXPECT_EQ(PlayerRecordCount(p().LeagueFile(kPlayerFileName)), firstAgent_ + 19) << "no record written past the end";
  // Read back from disk, so the zeros below are the saved ones.
  LoadDraftLog(p());
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(log().Picks.Pick(1, k), 0);
}

TEST_F(DraftOrderTest, TheResultsPrintThreeRoundsAGroup) {
  League(40, 2);
  for (int r = 1; r <= 40; ++r)
    for (int k = 1; k <= 4; ++k) log().State.Order(r, k) = static_cast<std::uint8_t>(k);
  // Changed in memory only, which is enough because the printout takes names and positions from
  // that table.
  PlayerRecord& catcher = InMemory(firstAgent_ + 2);  // a batter of the fixture's pool
  catcher.FirstName = "Ned";
  catcher.LastName = "Ruiz";
  for (int pos = 1; pos <= 9; ++pos)
    catcher.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition = 0;
  // With the other positions at 0 games, these 40 games at position 2 make him print as C.
  catcher.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 2))].GamesAtPosition = 40;
  log().Picks.Pick(1, 2) = static_cast<std::int16_t>(firstAgent_ + 2);
  // The same player in rounds 1 and 3 leaves a gap at round 2, so the spacing of the third column
  // shows.
  log().Picks.Pick(3, 2) = static_cast<std::int16_t>(firstAgent_ + 2);
  PlayerRecord& few = InMemory(firstAgent_ + 3);
  for (auto& line : few.FieldingByPosition) line.GamesAtPosition = 0;
  few.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 6))].GamesAtPosition = 10;
  log().Picks.Pick(40, 4) = static_cast<std::int16_t>(firstAgent_ + 3);
  const std::vector<std::string> lines = DraftResultsLines(p(), s);
  // Two title lines, then 14 groups of an empty line, a header and four picks.
  ASSERT_EQ(lines.size(), 2u + 14u * 6u);
  EXPECT_EQ(lines[0], "Draft Grid");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "");
  // The first label ends at 11 and is padded to 34; the second ends at 45 and is padded to 68.
  EXPECT_EQ(lines[3], "    Round 1" + std::string(34 - 11, ' ') + "    Round 2" + std::string(68 - 45, ' ') + "     Round 3");
  EXPECT_EQ(lines[4], "");
  const std::string two = "  2 T2  Ned Ruiz C";
  // The entry is 18 characters long, so 51 spaces bring the round 3 entry to offset 69.
  EXPECT_EQ(lines[5], two + std::string(69 - two.size(), ' ') + two);
  // The last group names rounds 40 to 42; only round 40 has picks.
  const std::size_t last = 2 + 13 * 6;
  EXPECT_NE(lines[last + 1].find("Round 40"), std::string::npos);
  EXPECT_NE(lines[last + 1].find("Round 42"), std::string::npos);
  EXPECT_EQ(lines[last + 5].substr(0, 7), "  4 T4 ");
  // His only position has ten games, too few to be named, so the entry ends in DH.
  EXPECT_EQ(lines[last + 5].substr(lines[last + 5].size() - 3), " DH") << "ten games do not count";
}

}  // namespace
}  // namespace bb
