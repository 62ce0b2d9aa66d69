// The automatic dates of a bracket and the checks before a series' game.
#include "season/playoffs/playoff_dates.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_formats.h"
#include "records/game/game_result_record.h"
#include "records/playoff_record.h"
#include "records/team_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Pairs seeds in bracket 1 and compares the game dates that result with hand-worked calendars,
// then feeds hand-set dates to the check made before a game. The tests share one program: finished
// games go into its result table, seeds and options into the bracket record, and dates are read
// back from that same record. Pairing also dates the games, so results, wins needed, days off and
// park format have to be in place before the seeds are paired. Tests that loop over cases run the
// setup again so that one case's results don't reach the next.
struct PlayoffDates : ::testing::Test {
  test::TestProgram t{9};
  // Both references point into the program owned by t, so t has to be declared before them.
  Program& p = t.p();
  PlayoffStateRecord& r = p.calendar->PlayoffTable[1];

  void SetUp() override {
    for (int team = 1; team <= 40; ++team) p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse = 1;
    // Entry 0 is a placeholder because results count from 1; the count of 0 means no game has been
    // played.
    p.calendar->GameResultTable.assign(1, GameResultRecord{});
    p.calendar->GameResultCount = 0;
    r.TravelDaysOff = 1;
    r.DaysOffBetweenRounds = 2;
  }
  // Teams 1..perHalf go to places 1 and up, teams 21..20+perHalf to places 9 and up. Old seeds are
  // wiped first, so a smaller field leaves none behind.
  void Seed(int perHalf) {
    r.SeedTeams = {};
    for (int s = 1; s <= perHalf; ++s) {
      r.SeedTeams[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(s);
      r.SeedTeams[static_cast<std::size_t>(8 + s)] = static_cast<std::uint8_t>(20 + s);
    }
    ASSERT_EQ(SetPairings(p, 1), PairingResult::Paired);
  }
  // The visitor is stored at index 1 and the home team at index 2. The kind defaults to 'L'; the
  // date check below takes notice of 'P' games.
  void Played(int visitor, int home, int month, int day, char kind = 'L') {
    GameResultRecord g;
    g.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
    g.ScheduledMonth = static_cast<std::uint8_t>(month);
    g.ScheduledDay = static_cast<std::uint8_t>(day);
    g.ResultGameKind = kind;
    p.calendar->GameResultTable.push_back(g);
    // The placeholder at index 0 is not counted.
    p.calendar->GameResultCount = static_cast<std::int32_t>(p.calendar->GameResultTable.size() - 1);
  }
  // Dates lie in one flat array at series + 16 * game: series 9, game 1 is entry 25, and series
  // 15, game 7 is entry 127.
  std::string Date(int series, int game) const {
    const auto i = static_cast<std::size_t>(series + 16 * game);
    return std::to_string(r.PlayoffGameMonth[i]) + "/" + std::to_string(r.PlayoffGameDay[i]);
  }
  // The first pair is game 1. Games past the end of the list keep the dates they had.
  void SetDates(int series, const std::vector<std::pair<int, int>>& dates) {
    for (std::size_t g = 0; g < dates.size(); ++g) {
      const auto i = static_cast<std::size_t>(series + 16 * static_cast<int>(g + 1));
      r.PlayoffGameMonth[i] = static_cast<std::uint8_t>(dates[g].first);
      r.PlayoffGameDay[i] = static_cast<std::uint8_t>(dates[g].second);
    }
  }
};

// Round 2 is the first (four seeds a half): best of 5, then best of 7 twice, in the
// first format of each length (park changes before game 3; before games 3 and 6).
TEST_F(PlayoffDates, EveryRoundIsDatedAsIfItWentTheFullLength) {
  struct Case {
    int lastMonth, lastDay;
    std::vector<std::pair<std::pair<int, int>, std::string>> expected;  // (series, game) -> date
  };
  // The first round starts three days after September 28, on October 1. With a travel day before
  // game 3, game 5 falls on October 6; two days later round 3 opens on October 8. Its travel days
  // before games 3 and 6 put game 7 on October 16, and the final runs from October 18 to 26.
  const std::vector<Case> cases = {
      {9, 28, {{{9, 1}, "10/1"}, {{12, 3}, "10/4"}, {{12, 5}, "10/6"}, {{13, 1}, "10/8"}, {{14, 7}, "10/16"},
               {{15, 1}, "10/18"}, {{15, 7}, "10/26"}}},
      // Past December 31 the dates roll into January.
      {12, 20, {{{9, 1}, "12/23"}, {{14, 7}, "1/7"}, {{15, 7}, "1/17"}}},
  };
  for (const Case& c : cases) {
    SetUp();
    Played(1, 30, c.lastMonth, c.lastDay);
    // A later date than either case's last game, so counting it would shift every expected date.
    Played(30, 31, 12, 30);  // neither team seeded
    r.RoundWinsNeeded = {0, 4, 3, 4, 4, 0};
    Seed(4);
    SetAllPlayoffDates2022(p, 1);
    for (const auto& [at, date] : c.expected) EXPECT_EQ(Date(at.first, at.second), date) << at.first << "/" << at.second;
  }
}

TEST_F(PlayoffDates, NoDaysOffPutsTheNextRoundOnTheLastPossibleDay) {
  Played(1, 2, 9, 28);
  r.RoundWinsNeeded = {0, 3, 3, 3, 3, 0};
  r.DaysOffBetweenRounds = 0;
  Seed(8);
  SetAllPlayoffDates2022(p, 1);
  // Round 1 is played October 1, 2, 4, 5 and 6, so with zero days off round 2 also opens on
  // October 6. The gap before the first round stays three days, whatever this option says.
  EXPECT_EQ(Date(9, 1), Date(1, 5));
  EXPECT_EQ(Date(1, 1), "10/1");
}

TEST_F(PlayoffDates, ChecksBeforeAGame) {
  Seed(1);  // series 15: 1 v 21
  // Two wins make a best of 3, which matches the three dates in each case.
  r.RoundWinsNeeded = {0, 2, 2, 2, 2, 0};
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> dates;
    std::vector<const char*> messages;
    bool ok;
  };
  const std::vector<Case> cases = {
      {"in order across the new year", {{12, 31}, {1, 1}, {1, 2}}, {}, true},
      {"February 29 passes", {{2, 28}, {2, 29}, {3, 1}}, {}, true},
      {"April 31 does not", {{4, 30}, {4, 31}, {5, 2}}, {"Invalid Game 2 Date!"}, false},
      {"out of order", {{10, 5}, {10, 4}, {10, 6}}, {"Game Dates Must Be In Chronologic Order!"}, false},
  };
  for (const Case& c : cases) {
    SetDates(15, c.dates);
    for (const char* m : c.messages) t.prompts().ExpectMessage(m);
    // Game 1 is the one asked about, yet a bad date for game 2 still fails: the whole series'
    // dates are checked. February 29 passes without a year being considered.
    EXPECT_EQ(VerifyPlayoffDate(p, 1, 15, 1), c.ok) << c.what;
  }
  // A playoff game of a team already on or after the game's date: asked.
  SetDates(15, {{12, 31}, {1, 1}, {1, 2}});
  Played(5, 6, 1, 1, 'P');    // other teams
  // Compared by month number alone, October would come after January 1 and raise the question; the
  // season's order puts it before.
  Played(21, 7, 10, 20, 'P');  // October: before the new year's game
  EXPECT_TRUE(VerifyPlayoffDate(p, 1, 15, 2));
  Played(21, 7, 1, 1, 'L');  // not a playoff game
  EXPECT_TRUE(VerifyPlayoffDate(p, 1, 15, 2));
  // Team 1 now has a playoff game on January 1, the very day of game 2. An equal date is enough to
  // raise the question, and the answer decides the result.
  Played(7, 1, 1, 1, 'P');
  t.prompts().ExpectMessage("Game 2 must be played later than this date.", PromptAnswer::No);
  EXPECT_FALSE(VerifyPlayoffDate(p, 1, 15, 2));
  t.prompts().ExpectMessage("Game 2 must be played later than this date.", PromptAnswer::Yes);
  EXPECT_TRUE(VerifyPlayoffDate(p, 1, 15, 2));
  // Game 3 is on January 2, after that result, so no prompt is expected.
  EXPECT_TRUE(VerifyPlayoffDate(p, 1, 15, 3));
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// The travel days fall where the chosen format changes parks.
TEST_F(PlayoffDates, TravelDaysFollowTheChosenFormat) {
  struct Case {
    const char* what;
    int length, format, lastMonth, lastDay;
    std::vector<int> wins;  // rounds 1..4
    std::vector<std::string> firstRound;  // games 1.. of series 1
  };
  const std::vector<Case> cases = {
      // October has 31 days: the third day after October 29 is November 1.
      {"2-2-1 after October 29", 5, 1, 10, 29, {3, 3, 3, 3}, {"11/1", "11/2", "11/4", "11/5", "11/7"}},
      {"2-3", 5, 0, 10, 29, {3, 3, 3, 3}, {"11/1", "11/2", "11/4", "11/5", "11/6"}},
      {"1-2 changes parks before game 2 only", 3, 1, 9, 20, {2, 2, 2, 2}, {"9/23", "9/25", "9/26"}},
      {"3-4-2: before games 4 and 8", 9, 1, 9, 20, {5, 5, 5, 5},
       {"9/23", "9/24", "9/25", "9/27", "9/28", "9/29", "9/30", "10/2", "10/3"}},
  };
  for (const Case& c : cases) {
    // Clears the previous case's results; the October 29 game would otherwise still be there for
    // the cases that start from September 20.
    SetUp();
    Played(1, 2, c.lastMonth, c.lastDay);
    // Has to come before the seeding, which lays out the dates using the format chosen for that
    // series length.
    SetSeriesHomeRoadFormat(p, c.length, c.format);
    for (int round = 1; round <= 4; ++round)
      r.RoundWinsNeeded[static_cast<std::size_t>(round)] = static_cast<std::uint8_t>(c.wins[static_cast<std::size_t>(round - 1)]);
    // Eight seeds a half give series 1 a pair, so the first round's dates can be read there.
    Seed(8);
    std::vector<std::string> dates;
    for (int g = 1; g <= static_cast<int>(c.firstRound.size()); ++g) dates.push_back(Date(1, g));
    EXPECT_EQ(dates, c.firstRound) << c.what;
  }
}

// Days off changed after the pairings leave the dates alone until they are set again.
TEST_F(PlayoffDates, ChangedDaysOffWaitForTheNextPairing) {
  Played(1, 2, 9, 28);
  r.RoundWinsNeeded = {0, 1, 1, 1, 1, 0};
  Seed(8);
  const std::string round2 = Date(9, 1);
  // Single-game rounds put round 1 on October 1 and round 2 on October 3. The new value takes
  // effect at the second pairing, moving round 2 to October 6; pairing again is allowed because no
  // series has a win yet.
  r.DaysOffBetweenRounds = 5;
  EXPECT_EQ(Date(9, 1), round2);
  Seed(8);
  EXPECT_NE(Date(9, 1), round2);
}

}  // namespace
}  // namespace bb
