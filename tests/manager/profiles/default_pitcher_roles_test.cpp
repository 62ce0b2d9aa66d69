#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "manager/default_manager.h"
#include "manager/profiles/default_weights.h"
#include "manager/profiles/profile_test_tools.h"

namespace bb {
namespace {

using test::ProfileTeam;

constexpr int kReliever = 19;

struct CloserCase {
  const char* name;
  int year;
  char hand;
  int g, outs;
  bool quality;
  int left, right;  // closer weights against left- and right-handed batters
};

TEST(DefaultPitcherRoles, CloserWeightsBySavesEraAndHand) {
  // Thirty saves and three earned runs in ten innings (a bounded earned-run figure of 2.70).
  const CloserCase cases[] = {
      {"1965 left-hander", 1965, 'L', 9, 30, false, 8, 13},
      {"1965 right-hander", 1965, 'R', 9, 30, false, 6, 15},
      {"unknown hand takes the right-hander's share", 1965, 'B', 9, 30, false, 6, 15},
      {"from 1970 saves count in full", 1975, 'L', 9, 30, false, 12, 18},
      {"the forties count half", 1945, 'L', 9, 30, false, 6, 9},
      // 30 x 0.4 = 12 is below half the saves: (3 / 2.70)^3 = 1.38 splits below 2.
      {"the thirties: a left-hander gets 2 and 1", 1935, 'L', 9, 30, false, 2, 1},
      {"the thirties: a right-hander gets 1 and 2", 1935, 'R', 9, 30, false, 1, 2},
      {"twenty relief games add 2", 1965, 'L', 25, 30, false, 10, 15},
      {"long outings halve the saves", 1975, 'L', 9, 90, false, 6, 9},
      {"player quality: (10 - 2.70) x 2", 1965, 'L', 9, 30, true, 6, 9},
  };
  for (const CloserCase& c : cases) {
    ProfileTeam t;
    t.SetSeason(c.year);
    t.SetQualityUsage(c.quality);
    t.Player(kReliever).Throws = c.hand;
    t.SetPitching(kReliever, c.g, 0, 30, c.outs, c.outs / 10);
    PitcherRoleWeights w = PitcherRoleWeightsOf(t.p(), 1, kReliever);
    EXPECT_EQ(w.closer[0], c.left) << c.name;
    EXPECT_EQ(w.closer[1], c.right) << c.name;
  }
}

TEST(DefaultPitcherRoles, MoreStartsThanGamesAreHeldToTheGames) {
  ProfileTeam t;
  t.SetPitching(kReliever, 9, 12, 0, 150, 20);
  PitcherRoleWeightsOf(t.p(), 1, kReliever);
  EXPECT_EQ(t.Player(kReliever).PitchingTotals[0].GamesStarted, 9);
  // Another team's pitcher in the slot is repaired too but weighs nothing.
  t.Player(kReliever).PlayerTeamNumber = 7;
  t.SetPitching(kReliever, 9, 12, 0, 150, 20);
  PitcherRoleWeights w = PitcherRoleWeightsOf(t.p(), 1, kReliever);
  EXPECT_EQ(t.Player(kReliever).PitchingTotals[0].GamesStarted, 9);
  EXPECT_EQ(w.rotation, 0);
}

TEST(DefaultPitcherRoles, ASwingMansLongReliefIsHeldToAByte) {
  ProfileTeam t;
  t.SetQualityUsage(true);
  // 10 starts in 60 games and 260 innings: long relief 45, times 6 for the swing man.
  t.SetPitching(kReliever, 60, 10, 0, 780, 100);
  EXPECT_EQ(PitcherRoleWeightsOf(t.p(), 1, kReliever).longRelief, 255);
  // With real-life usage every chart value is first held to 80.
  t.SetQualityUsage(false);
  t.SetPitching(kReliever, 60, 10, 0, 780, 100);
  EXPECT_EQ(PitcherRoleWeightsOf(t.p(), 1, kReliever).longRelief, 80);
}

TEST(DefaultPitcherRoles, ShortSeasonsScaleTheChartUpToThreeTimes) {
  ProfileTeam t;
  t.SetSeason(1975);
  t.Player(kReliever).Throws = 'L';
  t.SetPitching(kReliever, 9, 0, 30, 30, 3);
  PitcherRoleWeights full = PitcherRoleWeightsOf(t.p(), 1, kReliever);
  t.p().working->PlayerSeasonGames[1][kReliever] = 40;  // 162 / 40 is above 3
  PitcherRoleWeights short_ = PitcherRoleWeightsOf(t.p(), 1, kReliever);
  EXPECT_EQ(full.closer[0], 12);
  EXPECT_EQ(short_.closer[0], 36);
  EXPECT_EQ(short_.closer[1], 54);
}

TEST(DefaultPitcherRoles, ClosersOnlyWhereThereAreSaves) {
  for (bool closer : {false, true}) {
    ProfileTeam t;
    if (closer) t.SetPitching(kReliever, 60, 0, 30, 200, 20);
    SetDefaultPitcherRoles(t.p(), 1);
    for (int r = 1; r <= 100; ++r) {
      const PlayerRecord& p = t.Player(r);
      int expected = closer && r == kReliever ? 5 : 0;
      EXPECT_EQ(p.CloserChoice[0], expected) << closer << " " << r;
      EXPECT_EQ(p.CloserChoice[1], expected) << closer << " " << r;
    }
  }
}

TEST(DefaultPitcherRoles, FiveStartersThenSevenSpotStarters) {
  ProfileTeam t;
  // The fixture's five starters are alike (32 starts, 200 innings); the relievers
  // get 2, 4, .. 14 starts in 60 games.
  for (int k = 0; k < 7; ++k) t.SetPitching(kReliever + k, 60, 2 + 2 * k, 0, 210, 31);
  SetDefaultPitcherRoles(t.p(), 1);
  // Equal starters: the later roster place goes first.
  const int expected[] = {10, 11, 12, 13, 14, 1, 2, 3, 4, 5, 6, 7};
  for (int r = 14; r <= 25; ++r) EXPECT_EQ(t.Player(r).RotationSlot, expected[r - 14]) << r;
  for (int r = 1; r <= 13; ++r) EXPECT_EQ(t.Player(r).RotationSlot, 0) << r;
}

TEST(DefaultPitcherRoles, ReliefChartsHoldFivePlacesAtMost) {
  ProfileTeam t;
  for (int k = 0; k < 7; ++k) t.SetPitching(kReliever + k, 60 - 5 * k, 0, 0, 3 * (60 - 5 * k), 25);
  SetDefaultPitcherRoles(t.p(), 1);
  for (int hand = 0; hand < 2; ++hand) {
    std::vector<int> places;
    for (int r = 1; r <= 100; ++r)
      if (t.Player(r).SetupChoice[static_cast<std::size_t>(hand)] > 0) places.push_back(t.Player(r).SetupChoice[static_cast<std::size_t>(hand)]);
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<int>{1, 2, 3, 4, 5})) << hand;
  }
  // Most relief games first: the busiest reliever leads the setup chart.
  EXPECT_EQ(t.Player(kReliever).SetupChoice[1], 5);
}

}  // namespace
}  // namespace bb
