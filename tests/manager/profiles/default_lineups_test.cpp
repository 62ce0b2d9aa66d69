/*
 * CreateDefaultLineups is run on a fixture team and the result is read back from the player
 * records, where each man carries a batting place and a position for each of ten saved lineups.
 * SavedLineup gathers one lineup from those records, so the first two tests can check it as a
 * whole, with and without the designated hitter. The last test sets up a game first, takes a
 * GameTables snapshot, makes the default lineups and compares a second snapshot with the first.
 * The snapshot has to come after all the test's own changes, or they would count as differences.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "manager/computer_lineups.h"
#include "manager/default_manager.h"
#include "manager/lineups/lineup_test_tools.h"
#include "manager/profiles/profile_test_tools.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"

namespace bb {
namespace {

using test::ProfileTeam;

// Places and positions of saved lineup `l` (1..10) over the slot's players.
struct Saved {
  // Sets drop duplicates, so two men sharing a place or a position show up as a set smaller than
  // the player count.
  std::set<int> places, positions;
  int players = 0;
};
Saved SavedLineup(ProfileTeam& t, int l) {
  Saved s;
  for (int r = 1; r <= 100; ++r) {
    const PlayerRecord& rec = t.Player(r);
    // Lineups count from 1 but the arrays from 0. A zero place means he is not in this lineup, and
    // his position is then not looked at.
    int place = rec.PresetLineupSpot[static_cast<std::size_t>(l - 1)];
    if (place == 0) continue;
    ++s.players;
    s.places.insert(place);
    s.positions.insert(rec.PresetLineupPosition[static_cast<std::size_t>(l - 1)]);
  }
  return s;
}

TEST(DefaultLineups, OnlyLineupsOneAndSixWithADesignatedHitter) {
  ProfileTeam t;
  t.p().rules->LeagueRules.UseDhLeague1 = 1;
  // Every record starts with leftover entries in all ten lineups, so zeros afterwards show that
  // the call cleared them.
  for (int r = 1; r <= 100; ++r) {
    t.Player(r).PresetLineupSpot.fill(3);
    t.Player(r).PresetLineupPosition.fill(4);
  }
  CreateDefaultLineups(t.p(), 1);
  for (int l : {1, 6}) {
    Saved s = SavedLineup(t, l);
    EXPECT_EQ(s.players, 9) << l;
    // Nine men with nine distinct places leave no room for a shared one; the positions run from 2,
    // as the pitcher does not bat, to 10, the designated hitter.
    EXPECT_EQ(s.places, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << l;
    EXPECT_EQ(s.positions, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10})) << l;
  }
  for (int l : {2, 3, 4, 5, 7, 8, 9, 10}) EXPECT_EQ(SavedLineup(t, l).players, 0) << l;
  // SavedLineup skips men without a place, so a position left behind would go unnoticed without
  // this loop.
  for (int r = 1; r <= 100; ++r)
    for (int l : {2, 3, 4, 5, 7, 8, 9, 10})
      EXPECT_EQ(t.Player(r).PresetLineupPosition[static_cast<std::size_t>(l - 1)], 0) << r << " " << l;
  // No game is marked in progress afterwards.
  EXPECT_EQ(t.p().session.GameInProgress, "N");
}

TEST(DefaultLineups, WithoutADesignatedHitterTheEightFieldersTheBuildersPlaced) {
  ProfileTeam t;
  t.p().rules->LeagueRules.UseDhLeague1 = 0;
  CreateDefaultLineups(t.p(), 1);
  for (int l : {1, 6}) {
    Saved s = SavedLineup(t, l);
    // The pitcher's place stays open: no starter is chosen for a saved lineup.
    EXPECT_EQ(s.players, 8) << l;
    for (int pos = 2; pos <= 9; ++pos) EXPECT_EQ(s.positions.count(pos), 1u) << l << " " << pos;
    EXPECT_EQ(s.positions.count(10), 0u) << l;
    // The eight places must differ, but which of the nine stays open is not checked.
    EXPECT_EQ(static_cast<int>(s.places.size()), s.players) << l;
  }
}

// The tables a game being set up holds, to compare before and after.
struct GameTables {
  explicit GameTables(Program& p)
      : order(p.game->BattingOrder),
        orderPositions(p.game->BattingOrderPosition),
        atPosition(p.game->PlayerAtPosition),
        marks(p.game->SubstitutionMark),
        spots(p.game->LineupSpotCode),
        kinds(p.game->SideManagerKind),
        dh(p.game->DhInUse),
        hand(p.game->manager.LineupHand),
        inProgress(p.session.GameInProgress),
        underway(p.session.GameUnderway),
        unavailable(p.working->PlayerUnavailable),
        outByDate(p.working->PlayerOutByDate),
        pitchCount(p.working->EstimatedPitchCount),
        slotTeams(p.working->SlotTeamNumber),
        teamSlot(p.working->TeamSlot) {
    for (int side = 1; side <= 2; ++side)
      for (int r = 1; r <= 100; ++r) {
        // Only the two game counters are copied, not the whole record, because the call writes its
        // lineups into these same records.
        const PlayerRecord& rec = p.working->PlayerTable[side][r];
        gamesToday.push_back(rec.BattingExtrasByKind[kGameKind - 1].GamesPlayed);
        gamesToday.push_back(rec.PitchingTotals[kGameKind - 1].GamesPitched);
      }
  }
  // The defaulted comparison takes in every member, so a table added here is compared as soon as
  // the constructor copies it.
  bool operator==(const GameTables&) const = default;

  decltype(GameState::BattingOrder) order;
  decltype(GameState::BattingOrderPosition) orderPositions;
  decltype(GameState::PlayerAtPosition) atPosition;
  decltype(GameState::SubstitutionMark) marks;
  decltype(GameState::LineupSpotCode) spots;
  decltype(GameState::SideManagerKind) kinds;
  std::string dh;
  int hand;
  std::string inProgress, underway;
  SlotTable<int> unavailable, outByDate, pitchCount;
  std::array<int, kSlotCount + 1> slotTeams;
  int teamSlot;
  std::vector<int> gamesToday;
};

TEST(DefaultLineups, ADefaultLineupWhileAGameIsSetUpLeavesTheGameAsItWas) {
  test::TestProgram tp;
  Program& p = tp.p();
  test::SetUpGame(p, "Y");
  SetBothComputerLineups(p);
  GameState& g = *p.game;
  // These entries are set after the computer lineups are made, so that step cannot overwrite them,
  // and they give a reset something to wipe out.
  g.SideManagerKind[1] = "H";
  g.SubstitutionMark[1][4] = "x";
  g.LineupSpotCode[2][3] = 31;
  p.working->PlayerUnavailable[1][2] = 1;
  p.working->PlayerOutByDate[2][5] = 1;
  p.working->PlayerTable[1][4].BattingExtrasByKind[kGameKind - 1].GamesPlayed = 1;
  p.working->PlayerTable[2][14].PitchingTotals[kGameKind - 1].GamesPitched = 1;
  p.working->CurrentTeam = 1;
  // Emptying the places first means that the men counted at the end come from this call alone.
  for (int r = 1; r <= 100; ++r) p.working->PlayerTable[1][r].PresetLineupSpot.fill(0);
  const GameTables before(p);

  CreateDefaultLineups(p, 1);

  EXPECT_TRUE(GameTables(p) == before);
  EXPECT_EQ(p.session.GameInProgress, "Y");
  // Already part of the comparison above, but that reports only true or false; here a failure
  // prints both values.
  EXPECT_EQ(p.working->EstimatedPitchCount[1][14], before.pitchCount[1][14]);
  int saved = 0;
  // Index 0 is lineup 1. Eight is the count without a designated hitter and nine with one, so the
  // bound holds under either rule.
  for (int r = 1; r <= 100; ++r) saved += p.working->PlayerTable[1][r].PresetLineupSpot[0] > 0;
  EXPECT_GE(saved, 8);
}

}  // namespace
}  // namespace bb
