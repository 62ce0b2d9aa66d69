/*
 * Checks how saved lineups are entered, given positions, listed, cleared and printed. A saved
 * lineup has no list of its own here: each player record holds a spot and a position per lineup,
 * and a lineup is whoever has a spot in it. The fixture empties those fields and the real fielding
 * games, and each test then fills in what it needs through the helpers. An expected prompt is
 * queued before the call that raises it, and the failure list is checked afterwards.
 */
#include "roster/manager_tab/preset_lineups.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/numbers/index_cast.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "roster/daily_lineups.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"

namespace bb {
namespace {

// The fixture team in slot 1 with every saved lineup empty and no fielding games;
// each test gives the players it uses their names and games.
class PresetLineups : public ::testing::Test {
 protected:
  void SetUp() override {
    t.SaveSettingsForThisLeague();
    BuildStatLabels(p);
    test::LoadFixtureTeams(p);
    w.TeamSlot = 1;
    w.CurrentTeam = test::kFixtureVisitors;
    for (int r = 1; r <= kRosterPlaces; ++r) {
      PlayerRecord& rec = Player(r);
      rec.PresetLineupSpot.fill(0);
      rec.PresetLineupPosition.fill(0);
      for (int pos = 1; pos <= 9; ++pos) Games(r, pos, 0);
    }
  }
  PlayerRecord& Player(int r) { return w.PlayerTable[1][U(r)]; }
  // Sets games of the real kind only, the ones that decide which position an entered player is
  // given. The count is stored in one byte, so it must stay within 255.
  void Games(int r, int position, int games) {
    Player(r).FieldingByPosition[U(FieldingIndex(kRealKind, position))].GamesAtPosition =
        static_cast<std::uint8_t>(games);
  }
  // Writes the record directly and removes nobody already at that spot, unlike EnterPresetPlayer,
  // so a test can put two players in one place. Lineups are numbered from 1 and stored from index
  // 0.
  void Place(int r, int lineup, int spot, int position) {
    Player(r).PlayerTeamNumber = test::kFixtureVisitors;
    Player(r).PresetLineupSpot[U(lineup - 1)] = static_cast<std::uint8_t>(spot);
    Player(r).PresetLineupPosition[U(lineup - 1)] = static_cast<std::uint8_t>(position);
  }
  int Spot(int r, int lineup) { return Player(r).PresetLineupSpot[U(lineup - 1)]; }
  int Position(int r, int lineup) { return Player(r).PresetLineupPosition[U(lineup - 1)]; }
  void Named(int r, const char* last) {
    Player(r).PlayerTeamNumber = test::kFixtureVisitors;
    Player(r).LastName = last;
  }
  // The order of these members matters: p refers into t, and w into p, so each must be initialized
  // after the one it comes from.
  test::TestProgram t;
  Program& p = t.p();
  WorkingSet& w = *p.working;
};

TEST_F(PresetLineups, EnteringAPlayerTakesHisPlaceAndMostPlayedPosition) {
  Place(7, 2, 3, 4);  // the third hitter of lineup 2 before
  Place(8, 2, 1, 2);  // the leadoff man, untouched throughout
  Place(7, 5, 3, 4);  // another lineup's third hitter stays
  Named(3, "Ames");
  Games(3, 4, 2);
  Games(3, 6, 5);
  // The arguments are lineup, place and roster index. Player 3 has 2 games at position 4 and 5 at
  // position 6, so he is entered at 6, and player 7 loses both his spot and his position in this
  // lineup.
  ASSERT_TRUE(EnterPresetPlayer(p, 2, 3, 3));
  EXPECT_EQ(Spot(3, 2), 3);
  EXPECT_EQ(Position(3, 2), 6);
  EXPECT_EQ(Spot(7, 2), 0);
  EXPECT_EQ(Position(7, 2), 0);
  EXPECT_EQ(Spot(7, 5), 3);
  EXPECT_EQ(Spot(8, 2), 1);

  // Entered at another place he leaves the third.
  ASSERT_TRUE(EnterPresetPlayer(p, 2, 5, 3));
  EXPECT_EQ(Spot(3, 2), 5);
  // A pitcher row removes nobody.
  Named(9, "Bell");
  ASSERT_TRUE(EnterPresetPlayer(p, 2, 11, 9));
  EXPECT_EQ(Spot(8, 2), 1);
  EXPECT_EQ(Spot(3, 2), 5);
  EXPECT_EQ(Spot(9, 2), 11);
  EXPECT_EQ(Position(9, 2), 0);  // no real games anywhere

  // Equal games: the lower position.
  Named(10, "Cole");
  // The higher position is given its games first, so the result of 3 can't come from the order in
  // which the games were set.
  Games(10, 8, 4);
  Games(10, 3, 4);
  ASSERT_TRUE(EnterPresetPlayer(p, 2, 2, 10));
  EXPECT_EQ(Position(10, 2), 3);

  // Nobody held: a bare beep.
  const int beeps = t.prompts().Beeps();
  EXPECT_FALSE(EnterPresetPlayer(p, 2, 1, 0));
  EXPECT_EQ(t.prompts().Beeps(), beeps + 1);
  // Place 1 was the target of the refused call, so its holder must not have been removed before
  // the refusal.
  EXPECT_EQ(Spot(8, 2), 1);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(PresetLineups, APitcherBatsAtHisPlaceAndIsListedAsPitcher) {
  Named(4, "Dunn");
  Player(4).ShortName = "D.Dunn";
  Games(4, 1, 30);
  Games(4, 7, 2);
  // With 30 games at position 1 against 2 at position 7 he is entered as the pitcher. He then
  // appears twice in the ten lines: at index 8 for batting place 9, and at index 9 on the
  // pitcher's line.
  ASSERT_TRUE(EnterPresetPlayer(p, 1, 9, 4));
  EXPECT_EQ(Position(4, 1), 1);
  const std::vector<std::string> lines = ListPresetLineup(p, 1);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_NE(lines[8].find("D.Dunn"), std::string::npos);
  EXPECT_EQ(lines[9].substr(0, 8), "P D.Dunn");
}

TEST_F(PresetLineups, GivingAPositionAsksAboutPlayingOutOfPosition) {
  Place(3, 4, 2, 4);
  Player(3).LastName = "Ames";
  Games(3, 4, 9);
  Place(5, 4, 6, 8);
  Player(5).LastName = "Fox";
  Games(5, 8, 9);

  struct Case {
    int place, position;
    bool asked;
    PromptAnswer answer;
    int player, expected;
  };
  const Case cases[] = {
      {2, 6, true, PromptAnswer::No, 3, 4},    // never at shortstop, No: unchanged
      {2, 6, true, PromptAnswer::Yes, 3, 6},   // Yes: he plays there
      {2, 4, false, PromptAnswer::Ok, 3, 4},   // his own position: no question
      {6, 10, false, PromptAnswer::Ok, 5, 10}, // designated hitter: no question
  };
  // The cases share their state and must run in this order. The second leaves player 3 at position
  // 6, and the third moves him back to 4, which is the value checked after the loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.place) + " -> " + std::to_string(c.position));
    if (c.asked) t.prompts().ExpectMessage("Play " + Player(c.player).LastName + " out of position?", c.answer);
    // Only a No makes the call return false. The Ok in the cases without a question is never given
    // to a prompt; it just makes the expected result true.
    EXPECT_EQ(SetPresetPosition(p, 4, c.place, c.position), c.answer != PromptAnswer::No);
    EXPECT_EQ(Position(c.player, 4), c.expected);
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
  EXPECT_EQ(Position(5, 4), 10);  // the other place kept its own
  EXPECT_EQ(Position(3, 4), 4);

  // No row chosen.
  t.prompts().ExpectMessage("Highlight a lineup slot and then a position!");
  EXPECT_FALSE(SetPresetPosition(p, 4, 0, 3));
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(PresetLineups, ClearingEmptiesOnlyTheShownLineup) {
  Place(3, 4, 2, 4);
  Place(3, 5, 2, 4);
  Place(6, 4, 1, 2);
  Player(12).PlayerTeamNumber = 77;  // not of the team: still cleared
  // Index 3 is lineup 4. The field is set directly because Place would also put the player back on
  // the fixture team.
  Player(12).PresetLineupSpot[3] = 7;
  ClearPresetLineup(p, 4);
  EXPECT_EQ(Spot(3, 4), 0);
  EXPECT_EQ(Position(3, 4), 0);
  EXPECT_EQ(Spot(6, 4), 0);
  EXPECT_EQ(Spot(12, 4), 0);
  EXPECT_EQ(Spot(3, 5), 2);
  EXPECT_EQ(Position(3, 5), 4);
}

TEST_F(PresetLineups, TheReportSetsTheLineupsSideBySide) {
  p.directory->TeamTable[U(test::kFixtureVisitors)].TeamCity = "Harbor ";
  Named(1, "Ames");
  Named(2, "Bell");
  Named(3, "Cole");
  Named(4, "Dunn");
  Place(1, 1, 1, 6);
  Place(2, 1, 1, 10);  // two in one place: one after the other
  Place(3, 3, 9, 0);   // no position
  Place(4, 5, 2, 8);
  Place(1, 6, 4, 3);
  Place(4, 10, 9, 1);
  Player(20).PlayerTeamNumber = 77;  // another team's entry is left out
  Player(20).LastName = "Zed";
  // This is place 3 of lineup 1. The expected row for place 3 has nothing but its number in the
  // first group, so a leaked entry would show there.
  Player(20).PresetLineupSpot[0] = 3;

  auto* shown = test::RecordReports(p);
  PrintPresetLineups(p);
  ASSERT_EQ(shown->presented.size(), 1u);
  EXPECT_EQ(shown->presented[0].kind, "LEAGUE");
  EXPECT_EQ(shown->presented[0].file.filename(), "VPC.txt");

  auto pad = [](std::string s) {
    s.resize(99, ' ');
    return s;
  };
  // Groups at columns 1, 20, 40, 60 and 80, every line carried on to column 100.
  auto row = [&](const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                 const std::string& e) {
    std::string s = a;
    s.resize(19, ' ');
    s += b;
    s.resize(39, ' ');
    s += c;
    s.resize(59, ' ');
    s += d;
    s.resize(79, ' ');
    s += e;
    return pad(s);
  };
  // The title and the blank line after it are not padded, while every row is.
  std::vector<std::string> expected = {"Harbor Saved Lineups", "",
                                       row("1vs Left ", "2vs Left ", "3vs Left ", "4vs Left ", "5vs Left ")};
  // Lineups 1 to 5 fill this half and 6 to 10 the next, so lineup 6 is the first group there and
  // lineup 10 the last. Position 10 prints as DH, and a position of 0 leaves the name alone.
  for (int place = 1; place <= 9; ++place) {
    const std::string n = std::to_string(place) + " ";
    expected.push_back(row(n + (place == 1 ? "Ames SS Bell DH" : ""), n, n + (place == 9 ? "Cole " : ""), n,
                           n + (place == 2 ? "Dunn CF" : "")));
  }
  expected.emplace_back();
  expected.push_back(row("1vs Right ", "2vs Right ", "3vs Right ", "4vs Right ", "5vs Right "));
  for (int place = 1; place <= 9; ++place) {
    const std::string n = std::to_string(place) + " ";
    expected.push_back(row(n + (place == 4 ? "Ames 1B" : ""), n, n, n, n + (place == 9 ? "Dunn P" : "")));
  }
  std::string text;
  for (const std::string& line : expected) text += line + "\r\n";
  EXPECT_EQ(shown->presented[0].text, text);
}

}  // namespace
}  // namespace bb
