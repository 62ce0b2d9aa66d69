// The pairings of a bracket's seeds, half by half, and the checks before them.
#include "season/playoffs/playoff_bracket.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/desktop/prompt.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "store/league/playoffs.h"
#include "records/playoff_record.h"
#include "records/team_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

struct PlayoffPairings : ::testing::Test {
  test::TestProgram t{5};
  Program& p = t.p();
  PlayoffStateRecord& r = p.calendar->PlayoffTable[1];

  void SetUp() override {
    for (int team = 1; team <= 40; ++team) {
      p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse = 1;
      p.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity = "Town" + std::to_string(team);
    }
  }
  // Seeds 1..n of the upper half are teams 1..n, seeds of the lower half 21..20+m.
  void Seed(int n, int m) {
    r.SeedTeams = {};
    for (int s = 1; s <= n; ++s) r.SeedTeams[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(s);
    for (int s = 1; s <= m; ++s) r.SeedTeams[static_cast<std::size_t>(8 + s)] = static_cast<std::uint8_t>(20 + s);
  }
  // "home-visitor" of every series that has a team, as "series:home-visitor".
  std::string Bracket() const {
    std::string out;
    for (int s = 1; s <= 15; ++s) {
      const int h = r.SeriesHomeTeam[static_cast<std::size_t>(s)], v = r.SeriesOtherTeam[static_cast<std::size_t>(s)];
      if (h == 0 && v == 0) continue;
      out += (out.empty() ? "" : " ") + std::to_string(s) + ":" + std::to_string(h) + "-" + std::to_string(v);
    }
    return out;
  }
};

TEST_F(PlayoffPairings, SeedsOfEachHalfArePlacedByTheirNumber) {
  struct Case {
    int upper, lower;
    std::string bracket;
  };
  const std::vector<Case> cases = {
      {1, 1, "15:1-21"},
      {2, 2, "13:1-2 14:21-22"},
      {3, 3, "9:2-3 11:22-23 13:1-0 14:21-0"},
      {4, 4, "9:1-4 10:2-3 11:21-24 12:22-23"},
      {5, 5, "2:4-5 6:24-25 9:1-0 10:2-3 11:21-0 12:22-23"},
      {6, 6, "2:3-6 3:4-5 6:23-26 7:24-25 9:1-0 10:2-0 11:21-0 12:22-0"},
      {7, 7, "2:2-7 3:4-5 4:3-6 6:22-27 7:24-25 8:23-26 9:1-0 11:21-0"},
      {8, 8, "1:1-8 2:4-5 3:2-7 4:3-6 5:21-28 6:24-25 7:22-27 8:23-26"},
      {8, 1, "1:1-8 2:4-5 3:2-7 4:3-6 15:0-21"},
      {2, 4, "11:21-24 12:22-23 13:1-2"},
  };
  for (const Case& c : cases) {
    Seed(c.upper, c.lower);
    r.SeriesHomeTeam[15] = 99;  // an old pairing is cleared first
    EXPECT_EQ(SetPairings(p, 1), PairingResult::Paired);
    EXPECT_EQ(Bracket(), c.bracket) << c.upper << " v " << c.lower;
  }
  EXPECT_TRUE(t.prompts().Failures().empty());
  // The games are dated with the pairing: no game played yet, so the first round
  // (round 2 of the last case) begins on January 4.
  r.RoundWinsNeeded = {0, 4, 4, 4, 4, 0};
  ASSERT_EQ(SetPairings(p, 1), PairingResult::Paired);
  EXPECT_EQ(r.PlayoffGameMonth[11 + 16], 1);
  EXPECT_EQ(r.PlayoffGameDay[11 + 16], 4);
}

TEST_F(PlayoffPairings, TheChecksComeFirst) {
  Seed(4, 0);
  t.prompts().ExpectMessage("Top and bottom brackets must have at least one team!");
  EXPECT_EQ(SetPairings(p, 1), PairingResult::EmptyHalf);

  Seed(4, 4);
  p.calendar->PlayoffTable[3].SeedTeams[5] = 3;  // team 3 also in bracket 3
  t.prompts().ExpectMessage("Town3 is seeded more than once or in more than one bracket!");
  EXPECT_EQ(SetPairings(p, 1), PairingResult::SeededTwice);
  EXPECT_EQ(Bracket(), "");
  // The finals bracket is not counted.
  p.calendar->PlayoffTable[3].SeedTeams[5] = 0;
  p.calendar->PlayoffTable[5].SeedTeams[1] = 3;
  EXPECT_EQ(SetPairings(p, 1), PairingResult::Paired);

  r.SeriesOtherWins[10] = 1;
  t.prompts().ExpectMessage("The playoffs have already started!");
  EXPECT_EQ(SetPairings(p, 1), PairingResult::AlreadyStarted);
  EXPECT_EQ(Bracket(), "9:1-4 10:2-3 11:21-24 12:22-23");
  EXPECT_TRUE(t.prompts().Failures().empty());
}


struct Ordering {
  const char* what;
  int series, home, visitor;
  int winsNeeded, swapped;
  int expectedHome, expectedVisitor;
};

// Seeds: upper half teams 1..8 at places 1..8, lower half 21..28 at places 9..16.
TEST_F(PlayoffPairings, TheBetterSeedHasHomeAdvantage) {
  Seed(8, 8);
  const std::vector<Ordering> cases = {
      {"final: upper seed 4 over lower seed 1", 15, 21, 4, 4, 0, 4, 21},
      {"swapped final: the lower half's team", 15, 4, 21, 4, 1, 21, 4},
      {"round 2: seed 2 over seed 3", 10, 3, 2, 4, 0, 2, 3},
      {"best of 5 in 2-3: the slots stay", 10, 3, 2, 3, 0, 3, 2},
      {"swapped best-of-5 final orders by best seed", 15, 21, 4, 3, 1, 4, 21},
      {"an unseeded team: the slots stay", 13, 40, 2, 4, 0, 40, 2},
  };
  for (const Ordering& c : cases) {
    for (int s = 9; s <= 15; ++s) r.SeriesHomeTeam[static_cast<std::size_t>(s)] = r.SeriesOtherTeam[static_cast<std::size_t>(s)] = 0;
    const auto wins = static_cast<std::uint8_t>(c.winsNeeded);
    r.RoundWinsNeeded = {0, 4, wins, wins, wins, 0};
    r.FinalHomeSwapped = static_cast<std::uint8_t>(c.swapped);
    r.SeriesHomeTeam[static_cast<std::size_t>(c.series)] = static_cast<std::int16_t>(c.home);
    r.SeriesOtherTeam[static_cast<std::size_t>(c.series)] = static_cast<std::int16_t>(c.visitor);
    OrderLaterSeries(p, r);
    EXPECT_EQ(r.SeriesHomeTeam[static_cast<std::size_t>(c.series)], c.expectedHome) << c.what;
    EXPECT_EQ(r.SeriesOtherTeam[static_cast<std::size_t>(c.series)], c.expectedVisitor) << c.what;
  }
}

// A seed waiting out a bye keeps home advantage while the other slot is empty, even
// when his half has empty seed places before his own.
TEST_F(PlayoffPairings, AByeKeepsItsHomeSlot) {
  Seed(6, 6);
  ASSERT_EQ(SetPairings(p, 1), PairingResult::Paired);
  OrderLaterSeries(p, r);
  EXPECT_EQ(Bracket(), "2:3-6 3:4-5 6:23-26 7:24-25 9:1-0 10:2-0 11:21-0 12:22-0");
}

// A series holding one team twice takes the feeding winner that is not yet placed.
TEST_F(PlayoffPairings, ASeriesWithOneTeamTwiceIsRepaired) {
  Seed(8, 8);
  ASSERT_EQ(SetPairings(p, 1), PairingResult::Paired);
  r.RoundWinsNeeded = {0, 2, 2, 2, 2, 0};
  r.SeriesHomeWins[1] = 2;   // team 1 beat 8
  r.SeriesOtherWins[2] = 2;  // team 5 beat 4
  r.SeriesHomeWins[3] = 2;   // team 2 beat 7
  EXPECT_EQ(SeriesWinner(r, 1), 1);
  EXPECT_EQ(SeriesWinner(r, 2), 5);
  EXPECT_EQ(SeriesWinner(r, 4), 0);
  r.SeriesHomeTeam[9] = 1;
  r.SeriesOtherTeam[9] = 1;
  r.SeriesHomeTeam[10] = 2;
  OrderLaterSeries(p, r);
  // 5 is the last winner of series 1..4 in neither slot of 9 and 10; seed 1 is home.
  EXPECT_EQ(r.SeriesHomeTeam[9], 1);
  EXPECT_EQ(r.SeriesOtherTeam[9], 5);
}

// "Clear Seedings": refused once a series has a win, asked otherwise; the pairings stay.
TEST_F(PlayoffPairings, ClearSeedings) {
  Seed(2, 2);
  ASSERT_EQ(SetPairings(p, 1), PairingResult::Paired);
  const std::string paired = Bracket();
  t.prompts().ExpectMessage("Clear all seedings?", PromptAnswer::No);
  EXPECT_FALSE(ClearSeedings(p));
  EXPECT_EQ(r.SeedTeams[9], 21);
  t.prompts().ExpectMessage("Clear all seedings?", PromptAnswer::Yes);
  EXPECT_TRUE(ClearSeedings(p));
  for (int s = 1; s <= 16; ++s) EXPECT_EQ(r.SeedTeams[static_cast<std::size_t>(s)], 0) << s;
  EXPECT_EQ(Bracket(), paired);

  Seed(2, 2);
  r.SeriesHomeWins[13] = 1;
  t.prompts().ExpectMessage("You may not clear seedings after playoffs have begun!");
  EXPECT_FALSE(ClearSeedings(p));
  EXPECT_EQ(r.SeedTeams[1], 1);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
