#include "roster/manager_tab/saved_lineups.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "platform/numbers/index_cast.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "roster/manager_tab/card_rules.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// The fixture teams loaded in slots 1 and 2, no game set up; place k of the card
// holds roster index k at position k + 1 (index 9, the designated hitter, bats ninth
// with position 10), the pitcher is roster index 14.
class SavedLineups : public ::testing::Test {
 protected:
  void SetUp() override {
    test::LoadFixtureTeams(p);
    w.TeamSlot = 1;
    w.CurrentTeam = test::kFixtureVisitors;
    p.session.GameInProgress = "N";
    p.session.GameUnderway = "N";
    for (int place = 1; place <= 9; ++place) Put(place, place, place == 9 ? 10 : place + 1);
    g.PlayerAtPosition[1][1] = 14;
    g.BattingOrder[1][10] = 14;
    g.BattingOrderPosition[1][10] = 1;
  }
  void Put(int place, int r, int position) {
    g.BattingOrder[1][U(place)] = r;
    g.BattingOrderPosition[1][U(place)] = position;
    if (position >= 1) g.PlayerAtPosition[1][U(position)] = r;
  }
  PlayerRecord& Player(int r) { return w.PlayerTable[1][U(r)]; }
  // The lineup of the card is sound: distinct players of the team in the batting
  // places, every position 2..9 held once, the tables agreeing; without a designated
  // hitter one place is left to the pitcher still to be chosen.
  void ExpectSoundLineup() {
    std::set<int> players, positions;
    int empty = 0;
    for (int place = 1; place <= 9; ++place) {
      const int r = g.BattingOrder[1][U(place)];
      if (r == 0) {
        ++empty;
        continue;
      }
      EXPECT_EQ(Player(r).PlayerTeamNumber, test::kFixtureVisitors);
      players.insert(r);
      positions.insert(g.BattingOrderPosition[1][U(place)]);
    }
    EXPECT_LE(empty, 1);
    EXPECT_EQ(players.size(), static_cast<std::size_t>(9 - empty));
    for (int position = 2; position <= 9; ++position) EXPECT_TRUE(positions.count(position)) << position;
    EXPECT_EQ(LineupTablesFault(p, 1), "");
  }
  test::TestProgram t;
  Program& p = t.p();
  WorkingSet& w = *p.working;
  GameState& g = *p.game;
};

// Saving keeps places 1..9 but never the pitcher; a card with a hole asks first.
TEST_F(SavedLineups, SaveKeepsTheBattersNotThePitcher) {
  Player(20).PresetLineupSpot[2] = 4;  // an old entry of lineup 3 goes
  t.prompts().ExpectMessage("Save displayed lineup?", PromptAnswer::Yes);
  ASSERT_TRUE(SaveCardAsLineup(p, 1, 2));
  for (int place = 1; place <= 9; ++place) {
    EXPECT_EQ(Player(place).PresetLineupSpot[2], place);
    EXPECT_EQ(Player(place).PresetLineupPosition[2], place == 9 ? 10 : place + 1);
  }
  EXPECT_EQ(Player(14).PresetLineupSpot[2], 0);
  EXPECT_EQ(Player(20).PresetLineupSpot[2], 0);

  // The pitcher batting ninth: places 1..8 only, and no completeness question (place
  // 9 is filled, and place 1 needs no position).
  Put(9, 14, 1);
  g.BattingOrderPosition[1][1] = 0;
  t.prompts().ExpectMessage("Save displayed lineup?", PromptAnswer::Yes);
  ASSERT_TRUE(SaveCardAsLineup(p, 1, 6));
  EXPECT_EQ(Player(14).PresetLineupSpot[6], 0);
  EXPECT_EQ(Player(8).PresetLineupSpot[6], 8);
  EXPECT_EQ(Player(9).PresetLineupSpot[6], 0);

  // A hole asks; No keeps the saved lineup as it was.
  g.BattingOrderPosition[1][5] = 0;
  t.prompts().ExpectMessage("Save displayed lineup?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("This lineup is not complete. Save anyway?", PromptAnswer::No);
  EXPECT_FALSE(SaveCardAsLineup(p, 1, 6));
  EXPECT_EQ(Player(5).PresetLineupSpot[6], 5);
  // Rows outside the ten lineups beep.
  EXPECT_FALSE(SaveCardAsLineup(p, 1, 10));
  EXPECT_EQ(t.prompts().Beeps(), 1);
  EXPECT_TRUE(t.prompts().Failures().empty()) << ::testing::PrintToString(t.prompts().Failures());
}

// Loading puts the saved lineup on the card and keeps the pitcher; in a game without
// a designated hitter a lineup with one is refused and the card stays.
TEST_F(SavedLineups, LoadKeepsThePitcherAndRefusesADhInAGameWithout) {
  for (int r = 1; r <= 9; ++r) {
    Player(r).PresetLineupSpot[0] = static_cast<std::uint8_t>(10 - r);  // the order reversed
    Player(r).PresetLineupPosition[0] = static_cast<std::uint8_t>(r == 9 ? 10 : r + 1);
  }
  p.session.GameInProgress = "Y";
  g.DhInUse = "N";
  const auto before = g.BattingOrder[1];
  t.prompts().ExpectMessage("This lineup contains a DH!");
  EXPECT_FALSE(LoadSavedLineup(p, 1, 1).changed);
  EXPECT_EQ(g.BattingOrder[1], before);
  // A DH who is unavailable for the game does not count.
  w.PlayerUnavailable[1][9] = 1;
  g.BattingOrder[1] = {};
  g.BattingOrderPosition[1] = {};
  g.PlayerAtPosition[1] = {};
  Put(9, 14, 1);
  EXPECT_TRUE(LoadSavedLineup(p, 1, 1).changed);
  EXPECT_EQ(g.PlayerAtPosition[1][1], 14);
  EXPECT_EQ(g.BattingOrder[1][9], 14);
  // Under way every lineup change is refused.
  p.session.GameUnderway = "Y";
  t.prompts().ExpectMessage("You can't change lineups after the game has started!");
  EXPECT_FALSE(LoadSavedLineup(p, 1, 1).changed);
  // Outside a game the lineup goes on the card as saved.
  p.session.GameInProgress = "N";
  p.session.GameUnderway = "N";
  w.PlayerUnavailable[1][9] = 0;
  EXPECT_TRUE(LoadSavedLineup(p, 1, 1).changed);
  EXPECT_EQ(g.BattingOrder[1][1], 9);
  EXPECT_EQ(g.BattingOrderPosition[1][1], 10);
  EXPECT_EQ(g.BattingOrder[1][9], 1);
  EXPECT_EQ(g.PlayerAtPosition[1][1], 14);
  EXPECT_TRUE(t.prompts().Failures().empty()) << ::testing::PrintToString(t.prompts().Failures());
}

// The computer builds a sound lineup against each hand, from the saved lineup of that
// hand when there is one.
TEST_F(SavedLineups, ComputerLineupAgainstEachHand) {
  for (int hand = 1; hand <= 2; ++hand) {
    SCOPED_TRACE(hand);
    EXPECT_TRUE(ComputerLineupVsHand(p, 1, hand).changed);
    ExpectSoundLineup();
    EXPECT_EQ(g.PresetLineupInUse[1], hand == 1 ? 1 : 6);
  }
  EXPECT_TRUE(ComputerLineup(p, 1).changed);
  ExpectSoundLineup();
  EXPECT_EQ(g.PresetLineupInUse[1], 0);
}

// At a game's lineup entry the card is completed from the team's next saved lineup
// against the opposing starter's hand; with both sides a person's, the side set first
// has no opposing starter yet and gets the lineup against a right-hander, not its
// starter alone.
TEST_F(SavedLineups, ComputerLineupAtTheEntryIsWholeWithOrWithoutTheOpposingStarter) {
  p.session.GameInProgress = "Y";
  g.SideManagerKind[1] = "H";
  g.SideManagerKind[2] = "H";
  g.DhInUse = "N";
  ManagerRecord& m = p.directory->ManagerTable[U(test::kFixtureVisitors)];
  m.NextLineupVsLeft = 3;
  m.NextLineupVsRight = 8;
  int opposing = 0;
  for (int r = 1; r <= kRosterPlaces && opposing == 0; ++r)
    if (w.PlayerTable[2][U(r)].PlayerTeamNumber == test::kFixtureHome) opposing = r;
  ASSERT_NE(opposing, 0);
  struct Case {
    int starter;
    char throws;
    int lineup;
  };
  for (const Case& c : {Case{0, 'R', 8}, Case{opposing, 'R', 8}, Case{opposing, 'L', 3}}) {
    SCOPED_TRACE(std::string("opposing starter ") + std::to_string(c.starter) + c.throws);
    g.PlayerAtPosition[2] = {};
    g.PlayerAtPosition[2][1] = c.starter;
    w.PlayerTable[2][U(opposing)].Throws = c.throws;
    EXPECT_TRUE(ComputerLineup(p, 1).changed);
    const int starter = g.PlayerAtPosition[1][1];
    ASSERT_NE(starter, 0);
    ExpectSoundLineup();
    int pitcherPlaces = 0;
    for (int place = 1; place <= 9; ++place) {
      EXPECT_NE(g.BattingOrder[1][U(place)], 0) << place;
      if (g.BattingOrder[1][U(place)] == starter) ++pitcherPlaces;
    }
    EXPECT_EQ(pitcherPlaces, 1) << "the starter bats without a designated hitter";
    EXPECT_EQ(g.PresetLineupInUse[1], c.lineup);
  }
}

// The starter's warnings: short rest whatever his count, else a count below 80.
TEST_F(SavedLineups, StartingPitcherWarnings) {
  struct Case {
    int count, shortRest;
    const char* warning;
  };
  const std::string name = std::string(TrimmedView(Player(14).FirstName)) + " " + std::string(TrimmedView(Player(14).LastName));
  const Case cases[] = {{79, 0, " may not last long!"}, {80, 0, ""}, {120, 1, " is pitching on short rest!"},
                        {40, 1, " is pitching on short rest!"}};
  for (const Case& c : cases) {
    w.EstimatedPitchCount[1][14] = c.count;
    w.ShortRestFlag[1][14] = static_cast<std::uint8_t>(c.shortRest);
    EXPECT_EQ(StartingPitcherWarning(p, 1), *c.warning ? name + c.warning : "") << c.count;
  }
  p.session.GameUnderway = "Y";
  EXPECT_EQ(StartingPitcherWarning(p, 1), "");
}

// Generating the saved lineups is refused while a game is in progress (it would throw
// the game's lineups away) and changes nothing then.
TEST_F(SavedLineups, GenerateIsRefusedInAGame) {
  Player(3).PresetLineupSpot[4] = 2;
  p.session.GameInProgress = "Y";
  t.prompts().ExpectMessage("while a game is in progress");
  EXPECT_FALSE(GenerateSavedLineups(p, 1));
  EXPECT_EQ(Player(3).PresetLineupSpot[4], 2);
  EXPECT_EQ(g.BattingOrder[1][3], 3);
  p.session.GameInProgress = "N";
  t.prompts().ExpectMessage("Computer Generate Saved Lineups?", PromptAnswer::No);
  EXPECT_FALSE(GenerateSavedLineups(p, 1));
  EXPECT_EQ(Player(3).PresetLineupSpot[4], 2);
  t.prompts().ExpectMessage("Computer Generate Saved Lineups?", PromptAnswer::Yes);
  EXPECT_TRUE(GenerateSavedLineups(p, 1));
  EXPECT_EQ(Player(3).PresetLineupSpot[4], 0);  // lineups 2..5 and 7..10 stay empty
  int inOne = 0, inSix = 0;
  for (int r = 1; r <= 25; ++r) {
    inOne += Player(r).PresetLineupSpot[0] >= 1 && Player(r).PresetLineupSpot[0] <= 9;
    inSix += Player(r).PresetLineupSpot[5] >= 1 && Player(r).PresetLineupSpot[5] <= 9;
  }
  EXPECT_GE(inOne, 8);
  EXPECT_GE(inSix, 8);
  EXPECT_TRUE(t.prompts().Failures().empty()) << ::testing::PrintToString(t.prompts().Failures());
}

}  // namespace
}  // namespace bb
