#include <gtest/gtest.h>

#include <vector>

#include "manager/gm/roster_count.h"
#include "manager/gm/roster_moves.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

constexpr int kSlot = 1;

PlayerRecord& Player(Program& p, int r) { return p.working->PlayerTable[kSlot][r]; }
void SetGamesAt(PlayerRecord& r, int pos, int games) {
  r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition =
      static_cast<std::uint8_t>(games);
}
void ClearFielding(PlayerRecord& r) {
  for (int pos = 1; pos <= 9; ++pos) SetGamesAt(r, pos, 0);
}

class RosterMovesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::LoadFixtureTeams(p());
    p().calendar->ActiveRosterLimit = 25;
    p().calendar->ActivePitcherLimit = 12;
    moves.slot = kSlot;
    moves.CatchersWanted = 2;
    moves.count = CountRosterByPositionGroup(p(), kSlot);
  }
  Program& p() { return tp.p(); }
  test::TestProgram tp;
  RosterMoves moves;
};

TEST_F(RosterMovesTest, ATeamWithNobodyActiveCountsNothing) {
  for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r) Player(p(), r).ActiveFlag = 1;
  RosterCount c = CountRosterByPositionGroup(p(), kSlot);
  EXPECT_EQ(c.TeamPlayerCount, test::kFixturePlayersPerTeam);
  EXPECT_EQ(c.ActivePlayerCount, 0);
  EXPECT_EQ(c.ActivePitcherCount + c.ActiveStarterCount + c.ActiveCatcherCount, 0);
  EXPECT_EQ(c.ActiveInfielderCount + c.ActiveOutfielderCount, 0);
  for (int pos = 2; pos <= 9; ++pos) {
    EXPECT_EQ(c.PositionCoverage[static_cast<std::size_t>(pos)], 0);
    EXPECT_EQ(c.PositionExperience[static_cast<std::size_t>(pos)], 1);
  }
}

TEST_F(RosterMovesTest, InfieldersByPositionsPlayedOrByPrimaryPosition) {
  for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r) Player(p(), r).ActiveFlag = 1;
  PlayerRecord& utility = Player(p(), 10);
  utility.ActiveFlag = 0;
  ClearFielding(utility);
  SetGamesAt(utility, 4, 3);
  SetGamesAt(utility, 6, 3);
  SetGamesAt(utility, 5, 1);
  EXPECT_EQ(PrimaryPositionOf(utility), 6);  // a tie goes to the higher number
  EXPECT_EQ(CountRosterByPositionGroup(p(), kSlot, false).ActiveInfielderCount, 3);
  EXPECT_EQ(CountRosterByPositionGroup(p(), kSlot, true).ActiveInfielderCount, 1);
}

TEST_F(RosterMovesTest, APitcherWithThirtyOutsCoversNoPosition) {
  for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r) Player(p(), r).ActiveFlag = 1;
  PlayerRecord& pitcher = Player(p(), 14);  // a starter with 600 real outs
  pitcher.ActiveFlag = 0;
  SetGamesAt(pitcher, 7, 20);  // fewer than his 32 on the mound
  RosterCount c = CountRosterByPositionGroup(p(), kSlot);
  EXPECT_EQ(c.ActivePitcherCount, 1);
  EXPECT_EQ(c.PositionCoverage[7], 0);
  EXPECT_EQ(c.PositionExperience[7], 1);
}

// Who is left to activate: a healthy inactive player for any activating move, a healthy
// inactive pitcher for a pitcher move; an injured player is left for nobody.
TEST_F(RosterMovesTest, NobodyToActivateOnceEveryHealthyPlayerIsActive) {
  for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r) Player(p(), r).ActiveFlag = 0;
  EXPECT_TRUE(NobodyToActivate(p(), moves));
  EXPECT_TRUE(NobodyToActivate(p(), moves, true));

  PlayerRecord& fielder = Player(p(), 10);
  ClearFielding(fielder);
  SetGamesAt(fielder, 6, 30);
  fielder.ActiveFlag = 1;
  EXPECT_FALSE(NobodyToActivate(p(), moves));
  EXPECT_TRUE(NobodyToActivate(p(), moves, true));
  fielder.InjuredUntilMonth = 6;
  EXPECT_TRUE(NobodyToActivate(p(), moves));

  PlayerRecord& pitcher = Player(p(), 15);
  ClearFielding(pitcher);
  SetGamesAt(pitcher, 1, 30);
  pitcher.ActiveFlag = 1;
  EXPECT_FALSE(NobodyToActivate(p(), moves, true));
  // And the pitcher move that finds him proves it.
  ActivateReliefPitcher(p(), moves);
  EXPECT_EQ(moves.BestRosterIndex, 15);
  EXPECT_TRUE(NobodyToActivate(p(), moves, true));
}

// The relief scoring's count of active starters, which visits only a game side's team
// places, finds the starters the full count finds through every kind of change to them.
TEST_F(RosterMovesTest, ActiveStartersAsTheFullCountFindsThem) {
  p().session.GameInProgress = "Y";  // in a game the count leaves the unavailable marks alone
  int starters = 0;
  auto expectSame = [&](const char* after) {
    starters = CountRosterByPositionGroup(p(), kSlot).ActiveStarterCount;
    EXPECT_EQ(CountActiveStarters(p(), kSlot), starters) << after;
  };
  for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r) Player(p(), r).ActiveFlag = 0;
  expectSame("all active");
  const int all = starters;
  ASSERT_GT(all, 2);
  std::vector<int> found;
  for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r) {
    Player(p(), r).ActiveFlag = 1;
    if (CountRosterByPositionGroup(p(), kSlot).ActiveStarterCount < all) found.push_back(r);
    Player(p(), r).ActiveFlag = 0;
  }
  ASSERT_GE(found.size(), 3u);
  Player(p(), found[0]).ActiveFlag = 1;
  expectSame("a starter sent down");
  p().working->PlayerUnavailable[kSlot][found[1]] = 1;
  expectSame("a starter unavailable");
  Player(p(), found[2]).InjuredUntilMonth = 7;
  expectSame("a starter injured");
  Player(p(), found[2]).InjuredUntilMonth = 99;  // a rest day, not an injury
  expectSame("a starter resting");
  EXPECT_EQ(starters, all - 2);
  // A place given to another team's player by a roster load leaves the count.
  Player(p(), found[2]).PlayerTeamNumber += 1;
  ++p().working->RosterLoads;
  expectSame("a starter's place given to another team");
  EXPECT_EQ(starters, all - 3);
}

// Moves given the roster facts and told of every mark moved keep the team's reserve
// between moves. They must choose, draw and count as moves that look at every player
// each time, through moves that find somebody, moves that find nobody and marks moved
// by hand in between.
TEST(RosterMovesReserve, KeptReserveMovesAreTheMovesThatLookAtEveryone) {
  using Move = void (*)(Program&, RosterMoves&);
  const std::array<Move, 5> kMoves = {ActivateBestPlayer, ActivatePlayerForPosition, ActivateReliefPitcher,
                                      ActivateStartingPitcher, ActivateBestHitter};
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    test::TestProgram plainProgram, keptProgram;
    std::array<Program*, 2> programs = {&plainProgram.p(), &keptProgram.p()};
    std::array<RosterMoves, 2> moves;
    RosterFacts facts;
    for (int k = 0; k < 2; ++k) {
      Program& p = *programs[static_cast<std::size_t>(k)];
      test::LoadFixtureTeams(p);
      p.calendar->ActiveRosterLimit = 40;
      p.calendar->ActivePitcherLimit = 20;
      RandomSource shape(seed * 7919);
      for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r) {
        PlayerRecord& u = Player(p, r);
        u.ActiveFlag = shape.Uniform() < 0.5 ? 1 : 0;
        u.InjuredUntilMonth = shape.Uniform() < 0.15 ? 6 : 0;
        if (shape.Uniform() < 0.5) continue;  // keeps his fixture games
        ClearFielding(u);
        for (int pos = 1; pos <= 9; ++pos) SetGamesAt(u, pos, shape.Uniform() < 0.3 ? static_cast<int>(shape.Uniform() * 40) : 0);
      }
      RosterMoves& m = moves[static_cast<std::size_t>(k)];
      m.slot = kSlot;
      m.CatchersWanted = 2;
      m.InfieldersWanted = 7;
      m.PitchersWanted = 11;
      p.rng.Seed(seed);
      if (k == 1) {
        TakeRosterFacts(p, kSlot, facts);
        m.facts = &facts;
        m.coverage.marksTracked = true;
      }
      RecountRoster(p, m);
    }
    RandomSource steps(seed * 104729);
    for (int step = 0; step < 40; ++step) {
      const std::string label = std::to_string(seed) + " step " + std::to_string(step);
      const Move move = kMoves[static_cast<std::size_t>(steps.Uniform() * kMoves.size())];
      const int pos = static_cast<int>(steps.Uniform() * 10);  // 0 = the neediest
      const bool byHand = steps.Uniform() < 0.2;
      const int who = 1 + static_cast<int>(steps.Uniform() * test::kFixturePlayersPerTeam);
      for (int k = 0; k < 2; ++k) {
        Program& p = *programs[static_cast<std::size_t>(k)];
        RosterMoves& m = moves[static_cast<std::size_t>(k)];
        if (byHand) {
          Player(p, who).ActiveFlag ^= 1;
          ++m.coverage.marksMoved;
        }
        m.PositionNumber = pos;
        move(p, m);
      }
      const Program& plain = *programs[0];
      const Program& kept = *programs[1];
      EXPECT_EQ(moves[1].BestRosterIndex, moves[0].BestRosterIndex) << label;
      EXPECT_EQ(kept.rng.DrawCount(), plain.rng.DrawCount()) << label;
      EXPECT_EQ(moves[1].count.ActivePlayerCount, moves[0].count.ActivePlayerCount) << label;
      for (const bool pitchers : {false, true})
        EXPECT_EQ(NobodyToActivate(*programs[1], moves[1], pitchers), NobodyToActivate(*programs[0], moves[0], pitchers))
            << label << (pitchers ? " pitchers" : "");
    }
    // The team ends with the same players active either way.
    for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r)
      EXPECT_EQ(Player(*programs[1], r).ActiveFlag, Player(*programs[0], r).ActiveFlag) << seed << " player " << r;
  }
}

TEST_F(RosterMovesTest, ActivationNeedsAScoreAboveZero) {
  Player(p(), 15).ActiveFlag = 1;
  Player(p(), 15).RotationSlot = 0;
  Player(p(), 15).OnlyActivateInEmergency = 1;
  Player(p(), 15).PitchingTotals[kRealKind - 1] = PitchingTotalsLine{};
  SetGamesAt(Player(p(), 15), 1, 5);
  ActivateStartingPitcher(p(), moves);
  EXPECT_EQ(moves.BestRosterIndex, 0);
  EXPECT_EQ(Player(p(), 15).ActiveFlag, 1);
  Player(p(), 15).OnlyActivateInEmergency = 0;
  ActivateStartingPitcher(p(), moves);
  EXPECT_EQ(moves.BestRosterIndex, 15);
  EXPECT_EQ(Player(p(), 15).ActiveFlag, 0);
  EXPECT_EQ(p().working->PlayerUnavailable[kSlot][15], 0);
}

TEST_F(RosterMovesTest, EqualLowestScoresRemoveTheLowerRosterIndex) {
  // Out of the bullpen grids, the five starters score alike and lowest (fewest
  // relief games): the first of them goes.
  for (int r = 14; r <= 25; ++r) {
    PlayerRecord& rec = Player(p(), r);
    rec.CloserChoice = rec.SetupChoice = {0, 0};
    rec.LongReliefChoice = 0;
  }
  DeactivateReliefPitcher(p(), moves);
  EXPECT_EQ(moves.BestRosterIndex, 14);
  EXPECT_EQ(Player(p(), 14).ActiveFlag, 1);
  EXPECT_EQ(p().working->PlayerUnavailable[kSlot][14], 1);
}

TEST_F(RosterMovesTest, LimitFlagsStopTheirMoves) {
  moves.UnderLimitFlag = 1;
  DeactivateWeakestPlayer(p(), moves);
  DeactivateLeastUsedPitcher(p(), moves);
  EXPECT_EQ(moves.BestRosterIndex, 0);
  moves.UnderLimitFlag = 0;
  moves.OverLimitFlag = 1;
  Player(p(), 12).ActiveFlag = 1;
  ActivateBestPlayer(p(), moves);
  ActivateBestHitter(p(), moves);
  EXPECT_EQ(moves.BestRosterIndex, 0);
  EXPECT_EQ(Player(p(), 12).ActiveFlag, 1);
}

TEST_F(RosterMovesTest, TheCatcherWithFewerGamesCaughtLeaves) {
  PlayerRecord& backup = Player(p(), 11);
  ClearFielding(backup);
  SetGamesAt(backup, 2, 30);
  PlayerRecord& regular = Player(p(), 1);
  ClearFielding(regular);
  SetGamesAt(regular, 2, 140);
  for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r) {
    if (r != 1 && r != 11) SetGamesAt(Player(p(), r), 2, 0);
  }
  moves.PositionNumber = 2;
  DeactivatePlayerAtPosition(p(), moves);
  EXPECT_EQ(moves.BestRosterIndex, 11);
}

}  // namespace
}  // namespace bb
