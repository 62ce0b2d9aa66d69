// A series' next game: where it is played and the refusals before it.
#include "season/playoffs/playoff_games.h"

#include <string>

#include <gtest/gtest.h>

#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/game/game_result_record.h"
#include "records/playoff_record.h"
#include "records/team_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Each format's games at the visitor's park; "2-3" opens at the visitor's park.
TEST(PlayoffGamePark, EachFormatPlaysItsGamesAtTheVisitorsPark) {
  // The length of parks also sets how many games are asked: a series of w wins can run to 2w - 1
  // games, so 2 wins has three letters and 5 wins has nine.
  struct Case {
    int wins, format;
    std::string parks;  // games 1.. : H at the home team's park, V at the visitor's
  };
  const Case cases[] = {
      {1, 0, "H"},         {2, 0, "HVH"},       {2, 1, "HVV"},     {2, 2, "HHH"},
      {3, 0, "VVHHH"},     {3, 1, "HHVVH"},     {3, 2, "HVVHH"},   {4, 0, "HHVVVHH"},
      {4, 1, "HHVVHVH"},   {5, 0, "HHVVHHVVH"}, {5, 1, "HHHVVVVHH"},
      {3, 3, "HHHHH"},  // a position outside the length's list
  };
  for (const Case& c : cases) {
    std::string parks;
    for (int game = 1; game <= static_cast<int>(c.parks.size()); ++game)
      parks += PlayoffGameAtVisitorPark(c.wins, c.format, game) ? 'V' : 'H';
    EXPECT_EQ(parks, c.parks) << c.wins << " wins, format " << c.format;
  }
}

// Members are built in the order they are declared, so p must follow t and r must follow p. Since
// r refers into the program's own calendar, what a test writes through it is what the checks read,
// with no save or load between.
struct PlayoffGameChecks : ::testing::Test {
  test::TestProgram t{12};
  Program& p = t.p();
  PlayoffStateRecord& r = p.calendar->PlayoffTable[1];

  void SetUp() override {
    for (int team = 1; team <= 40; ++team) p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse = 1;
    // The table keeps one blank entry at index 0 and the count is 0, so the program holds no game
    // result.
    p.calendar->GameResultTable.assign(1, GameResultRecord{});
    p.calendar->GameResultCount = 0;
    // Series 13 (round 3) between teams 5 (home) and 7, games dated Oct 1..9.
    r.SeriesHomeTeam[13] = 5;
    r.SeriesOtherTeam[13] = 7;
    r.RoundWinsNeeded[3] = 3;
    for (int g = 1; g <= 9; ++g) {
      r.PlayoffGameMonth[static_cast<std::size_t>(PlayoffGameEntry(13, g))] = 10;
      r.PlayoffGameDay[static_cast<std::size_t>(PlayoffGameEntry(13, g))] = static_cast<std::uint8_t>(g);
    }
  }
};

TEST_F(PlayoffGameChecks, RefusalsAndSides) {
  struct Case {
    int needed, home, other, homeWins, otherWins;
    PlayoffGameCheck check;
    const char* message;
    int visitor, atHome;
  };
  const Case cases[] = {
      {0, 5, 7, 0, 0, PlayoffGameCheck::NoLength, "You have not specifed the number of games per series for this round!", 0, 0},
      {3, 5, 0, 0, 0, PlayoffGameCheck::OneTeam, "Only one team is listed for this game!", 0, 0},
      {3, 5, 7, 3, 1, PlayoffGameCheck::SeriesPlayed, "This series has been played!", 0, 0},
      // "2-3": games 1 and 2 at the visitor's park (team 7 bats last), 3 to 5 at home.
      {3, 5, 7, 0, 0, PlayoffGameCheck::Ready, nullptr, 5, 7},
      {3, 5, 7, 1, 1, PlayoffGameCheck::Ready, nullptr, 7, 5},
      {3, 5, 7, 2, 2, PlayoffGameCheck::Ready, nullptr, 7, 5},
  };
  for (const Case& c : cases) {
    // Each row writes all five inputs again, so no row depends on what the one before it left in
    // the series.
    r.RoundWinsNeeded[3] = static_cast<std::uint8_t>(c.needed);
    r.SeriesHomeTeam[13] = static_cast<std::int16_t>(c.home);
    r.SeriesOtherTeam[13] = static_cast<std::int16_t>(c.other);
    r.SeriesHomeWins[13] = static_cast<std::uint8_t>(c.homeWins);
    r.SeriesOtherWins[13] = static_cast<std::uint8_t>(c.otherWins);
    if (c.message != nullptr) t.prompts().ExpectMessage(c.message);
    const PlayoffGameSides s = CheckPlayoffGame(p, 1, 13);
    EXPECT_EQ(s.check, c.check) << c.homeWins << "-" << c.otherWins;
    // The next game's number is filled in for the refused rows too: a finished 3-1 series still
    // gives game 5, and a round without a length gives game 1.
    EXPECT_EQ(s.game, c.homeWins + c.otherWins + 1);
    EXPECT_EQ(s.visitor, c.visitor);
    // atHome is the team whose park is used, not the series' home team: at 0-0 it is 7 while 5
    // visits, and by game 3, at 1-1, the two have changed sides.
    EXPECT_EQ(s.home, c.atHome);
  }
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(PlayoffGameChecks, TheChampionIsTheFinalsWinner) {
  // Series 15 is the final and round 4 sets its length. At 3-3 neither side has the 4 wins needed,
  // so the answer is 0; the other team's fourth win makes it 7.
  r.RoundWinsNeeded[4] = 4;
  r.SeriesHomeTeam[15] = 5;
  r.SeriesOtherTeam[15] = 7;
  r.SeriesHomeWins[15] = 3;
  r.SeriesOtherWins[15] = 3;
  EXPECT_EQ(PlayoffChampion(r), 0);
  r.SeriesOtherWins[15] = 4;
  EXPECT_EQ(PlayoffChampion(r), 7);
}

}  // namespace
}  // namespace bb
