#include "manager/gm/computer_gm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "manager/gm/roster_count.h"
#include "platform/numbers/random_source.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/team/team_io.h"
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

// ---- Targets -------------------------------------------------------------------

struct TargetCase {
  int year, active, limit, pitcherLimit, wishPitchers;
  int minPitchers, maxPitchers;  // over many draws
  int starters;
  double minShare, maxShare;
};

TEST(RosterTargets, PitcherShareCapAndStartersByEra) {
  const TargetCase cases[] = {
      // 23 or fewer places carry at most 10 pitchers; 24 at most 11.
      {1990, 23, 23, 101, 0, 10, 10, 5, 0.442, 0.513},
      {1990, 24, 24, 101, 0, 10, 11, 5, 0.442, 0.513},
      // 25 places: never above 12.
      {1990, 25, 25, 101, 0, 11, 12, 5, 0.442, 0.513},
      // 28 and more: no cap.
      {1990, 40, 40, 101, 0, 17, 21, 5, 0.442, 0.513},
      // A roster short of its limit is planned for the limit.
      {1990, 15, 40, 101, 0, 17, 21, 5, 0.442, 0.513},
      // A wish of 13 overrides the share, a pitcher limit of 11 brings it back.
      {1990, 25, 25, 11, 13, 11, 11, 5, 0.442, 0.513},
      {1990, 25, 25, 101, 13, 13, 13, 5, 0.442, 0.513},
      // Era cuts and starters wanted.
      {1925, 25, 25, 101, 0, 9, 12, 4, 0.362, 0.433},
      {1900, 25, 25, 101, 0, 9, 12, 3, 0.362, 0.433},
      {1901, 25, 25, 101, 0, 9, 12, 4, 0.362, 0.433},
      {1959, 25, 25, 101, 0, 9, 12, 4, 0.382, 0.453},
      {1976, 25, 25, 101, 0, 9, 12, 4, 0.392, 0.463},
      {1977, 25, 25, 101, 0, 9, 12, 5, 0.392, 0.463},
      {1980, 25, 25, 101, 0, 11, 12, 5, 0.442, 0.513},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << " limit " << c.limit << " active " << c.active);
    test::TestProgram tp(7);
    ManagerRecord wishes;
    wishes.RosterPrefPitchers = static_cast<std::uint8_t>(c.wishPitchers);
    int low = 99, high = 0;
    for (int i = 0; i < 400; ++i) {
      RosterTargets t = ChooseRosterTargets(tp.p(), c.year, c.active, c.limit, c.pitcherLimit, wishes);
      low = std::min(low, t.PitchersWanted);
      high = std::max(high, t.PitchersWanted);
      EXPECT_GE(t.PitcherShare, c.minShare - 1e-9);
      EXPECT_LT(t.PitcherShare, c.maxShare + 1e-9);
      EXPECT_EQ(t.StartersWanted, c.starters);
      EXPECT_EQ(t.CatchersWanted, 2);
      EXPECT_EQ(t.OutfieldersWanted, static_cast<int>(0.5 + (c.limit - t.PitchersWanted - 2) * 0.4));
      EXPECT_EQ(t.InfieldersWanted, std::max(1, c.limit - t.PitchersWanted - t.OutfieldersWanted - 2));
    }
    EXPECT_GE(low, c.minPitchers);
    EXPECT_LE(high, c.maxPitchers);
  }
}

TEST(RosterTargets, TwentyFivePlacesWantElevenAboutHalfTheTime) {
  test::TestProgram tp(99);
  ManagerRecord wishes;
  int eleven = 0, twelve = 0;
  for (int i = 0; i < 2000; ++i) {
    int n = ChooseRosterTargets(tp.p(), 1995, 25, 25, 101, wishes).PitchersWanted;
    eleven += n == 11;
    twelve += n == 12;
  }
  // The share gives 11 or 12 for every draw in 1995 (0.442..0.513 of 25 places).
  EXPECT_EQ(eleven + twelve, 2000);
  EXPECT_GT(eleven, 900);
  EXPECT_GT(twelve, 500);
}

TEST(RosterTargets, WishesReplaceTheDerivedNumbersAndGroupsKeepOne) {
  test::TestProgram tp;
  ManagerRecord wishes;
  wishes.RosterPrefStarters = 6;
  wishes.RosterPrefCatchers = 3;
  wishes.RosterPrefInfielders = 7;
  wishes.RosterPrefOutfielders = 5;
  RosterTargets t = ChooseRosterTargets(tp.p(), 1990, 25, 25, 101, wishes);
  EXPECT_EQ(t.StartersWanted, 6);
  EXPECT_EQ(t.CatchersWanted, 3);
  EXPECT_EQ(t.InfieldersWanted, 7);
  EXPECT_EQ(t.OutfieldersWanted, 5);
  // A limit too small for the pitchers leaves one of each group all the same.
  t = ChooseRosterTargets(tp.p(), 1990, 5, 5, 101, ManagerRecord{});
  EXPECT_GE(t.InfieldersWanted, 1);
  EXPECT_GE(t.OutfieldersWanted, 1);
}

// ---- Counting by group -----------------------------------------------------------

// The groups a player counts in, and the draws the count makes for him: a loose
// count draws his coverage at positions 3..9, and at catcher only when he is a
// catcher first; a strict count draws nothing.
TEST(RosterCountGroups, LooseAndStrictCountsAndTheirDraws) {
  struct Case {
    int catcher, second, third, shortstop, left;
    bool strict;
    int catchers, infielders, outfielders;
    std::uint64_t draws;
  };
  const Case cases[] = {
      {0, 3, 1, 3, 0, false, 0, 3, 0, 7},  // every infield position played counts
      {0, 3, 1, 3, 0, true, 0, 1, 0, 0},   // only his primary (shortstop on the tie)
      {0, 3, 0, 0, 5, false, 0, 1, 1, 7},
      {0, 3, 0, 0, 5, true, 0, 0, 1, 0},   // primary left field
      {0, 0, 0, 0, 0, false, 0, 0, 0, 7},  // no games anywhere: no group
      {6, 0, 0, 0, 0, false, 1, 0, 0, 8},  // a catcher first draws at catcher too
      {6, 0, 0, 0, 0, true, 1, 0, 0, 0},
      {2, 3, 0, 0, 0, false, 0, 1, 0, 7},  // a few games caught: not a catcher before the game
  };
  for (const Case& c : cases) {
    test::TestProgram tp;
    test::LoadFixtureTeams(tp.p());
    for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r) Player(tp.p(), r).ActiveFlag = 1;
    PlayerRecord& u = Player(tp.p(), 12);
    for (int pos = 1; pos <= 9; ++pos) SetGamesAt(u, pos, 0);
    SetGamesAt(u, 2, c.catcher);
    SetGamesAt(u, 4, c.second);
    SetGamesAt(u, 5, c.third);
    SetGamesAt(u, 6, c.shortstop);
    SetGamesAt(u, 7, c.left);
    u.PitchingTotals[kRealKind - 1].OutsPitched = 0;
    u.ActiveFlag = 0;
    const std::uint64_t before = tp.p().rng.DrawCount();
    RosterCount n = CountRosterByPositionGroup(tp.p(), kSlot, c.strict);
    const std::string label = std::to_string(c.catcher) + std::to_string(c.second) + std::to_string(c.third) +
                              std::to_string(c.shortstop) + std::to_string(c.left) + (c.strict ? " strict" : " loose");
    EXPECT_EQ(n.ActivePlayerCount, 1) << label;
    EXPECT_EQ(n.ActiveCatcherCount, c.catchers) << label;
    EXPECT_EQ(n.ActiveInfielderCount, c.infielders) << label;
    EXPECT_EQ(n.ActiveOutfielderCount, c.outfielders) << label;
    EXPECT_EQ(tp.p().rng.DrawCount() - before, c.draws) << label;
    EXPECT_EQ(n.PrimaryPosition[12], PrimaryPositionOf(u)) << label;
  }
}

// What a count adds up for a player who pitched little: a strict count covers his
// primary position only; both counts add his games at every position 2..9 to its
// experience (which starts at 1), whether the coverage is drawn or left for later.
TEST(RosterCountGroups, CoverageAndExperienceOfAFielder) {
  struct Case {
    std::array<int, 10> games;  // positions 1..9
    int primary;                // 0 = none
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 3, 1, 3, 0, 0, 0}, 6},
      {{0, 0, 6, 0, 0, 0, 0, 0, 2, 0}, 2},
      {{0, 0, 0, 0, 0, 0, 0, 250, 0, 255}, 9},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {{0, 4, 0, 0, 0, 0, 0, 0, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    for (int kind = 0; kind < 3; ++kind) {  // strict, loose drawing at once, loose deferred
      test::TestProgram tp;
      test::LoadFixtureTeams(tp.p());
      for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r) Player(tp.p(), r).ActiveFlag = 1;
      PlayerRecord& u = Player(tp.p(), 12);
      for (int pos = 1; pos <= 9; ++pos) SetGamesAt(u, pos, c.games[static_cast<std::size_t>(pos)]);
      u.PitchingTotals[kRealKind - 1].OutsPitched = 0;
      u.ActiveFlag = 0;
      DeferredCoverage d;
      RosterCount n = kind == 2 ? CountRosterDeferringCoverage(tp.p(), kSlot, false, d)
                                : CountRosterByPositionGroup(tp.p(), kSlot, kind == 0);
      const std::string label = std::to_string(c.primary) + " kind " + std::to_string(kind);
      ASSERT_EQ(PrimaryPositionOf(u), c.primary) << label;
      for (int pos = 2; pos <= 9; ++pos) {
        EXPECT_EQ(n.PositionExperience[static_cast<std::size_t>(pos)], 1 + c.games[static_cast<std::size_t>(pos)])
            << label << " at " << pos;
        if (kind == 0) {
          EXPECT_EQ(n.PositionCoverage[static_cast<std::size_t>(pos)], pos == c.primary ? 1 : 0) << label << " at " << pos;
        }
      }
    }
  }
}

// A count that leaves its coverage to be worked out when read makes exactly the
// draws of a count that works it out at once, and gives the same coverage, on
// rosters of every make-up: inactive players, catchers first, players of no games.
TEST(RosterCountGroups, DeferredCoverageIsTheCoverageOfTheSameDraws) {
  for (const bool strict : {false, true})
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
      test::TestProgram tp;
      Program& p = tp.p();
      test::LoadFixtureTeams(p);
      RandomSource shape(seed * 7919);
      for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r) {
        PlayerRecord& u = Player(p, r);
        u.ActiveFlag = shape.Uniform() < 0.2 ? 1 : 0;
        if (shape.Uniform() < 0.5) continue;  // keeps his fixture games
        for (int pos = 1; pos <= 9; ++pos)
          SetGamesAt(u, pos, shape.Uniform() < 0.4 ? static_cast<int>(shape.Uniform() * 12) : 0);
      }
      p.rng.Seed(seed);
      const RandomSource start = p.rng;
      const RosterCount direct = CountRosterByPositionGroup(p, kSlot, strict);
      RandomSource afterDirect = p.rng;
      p.rng = start;
      DeferredCoverage d;
      RosterCount deferred = CountRosterDeferringCoverage(p, kSlot, strict, d);
      const std::string label = std::to_string(seed) + (strict ? " strict" : " loose");
      ASSERT_EQ(p.rng.DrawCount(), afterDirect.DrawCount()) << label;
      const std::uint64_t draws = afterDirect.DrawCount() - start.DrawCount();
      if (strict) EXPECT_EQ(draws, 0u) << label;
      else EXPECT_GT(draws, 20u) << label;
      EXPECT_EQ(deferred.ActivePlayerCount, direct.ActivePlayerCount) << label;
      EXPECT_EQ(deferred.ActiveCatcherCount, direct.ActiveCatcherCount) << label;
      EXPECT_EQ(deferred.ActiveInfielderCount, direct.ActiveInfielderCount) << label;
      EXPECT_EQ(deferred.PositionExperience, direct.PositionExperience) << label;
      EXPECT_EQ(deferred.PrimaryPosition, direct.PrimaryPosition) << label;
      EXPECT_EQ(PositionCoverageOf(p, deferred, d), direct.PositionCoverage) << label;
      // Read again, the same; and the program's stream never moved for the reading.
      EXPECT_EQ(PositionCoverageOf(p, deferred, d), direct.PositionCoverage) << label;
      ASSERT_EQ(p.rng.DrawCount(), afterDirect.DrawCount()) << label;
      EXPECT_EQ(p.rng.Uniform(), afterDirect.Uniform()) << label;
    }
}

// Whether a deferred count's coverage at a position is below a number is answered
// as the worked-out coverage answers it, whether or not the draws had to decide, and
// asking leaves the program's stream where it was.
TEST(RosterCountGroups, CoverageBelowAnswersAsTheWorkedOutCoverage) {
  int decidedByDraws = 0, decidedWithout = 0;
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    test::TestProgram tp;
    Program& p = tp.p();
    test::LoadFixtureTeams(p);
    RandomSource shape(seed * 104729);
    for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r) {
      PlayerRecord& u = Player(p, r);
      u.ActiveFlag = shape.Uniform() < 0.2 ? 1 : 0;
      // Games of none, a few (decided by the draw) and many, at every position.
      for (int pos = 1; pos <= 9; ++pos) {
        const double x = shape.Uniform();
        SetGamesAt(u, pos, x < 0.4 ? 0 : x < 0.7 ? 1 + static_cast<int>(shape.Uniform() * 9) : 12);
      }
    }
    for (int pos = 2; pos <= 9; ++pos)
      for (int n = 0; n <= 4; ++n) {
        p.rng.Seed(seed);
        DeferredCoverage below;
        RosterCount asked = CountRosterDeferringCoverage(p, kSlot, false, below);
        const std::uint64_t drawsAfterCount = p.rng.DrawCount();
        const bool answer = PositionCoverageBelow(p, asked, below, pos, n);
        (below.pending ? decidedWithout : decidedByDraws) += 1;
        p.rng.Seed(seed);
        DeferredCoverage whole;
        RosterCount worked = CountRosterDeferringCoverage(p, kSlot, false, whole);
        const std::string label = std::to_string(seed) + " at " + std::to_string(pos) + " below " + std::to_string(n);
        EXPECT_EQ(answer, PositionCoverageOf(p, worked, whole)[static_cast<std::size_t>(pos)] < n) << label;
        EXPECT_EQ(p.rng.DrawCount(), drawsAfterCount) << label;
        // Read in full afterwards, the asked count's coverage is the same.
        EXPECT_EQ(PositionCoverageOf(p, asked, below), worked.PositionCoverage) << label;
      }
  }
  // Both ways of answering were taken.
  EXPECT_GT(decidedByDraws, 0);
  EXPECT_GT(decidedWithout, 0);
}

// Gives the fixture team's players random marks, pitching and fielding games (and,
// with `injuriesAndRest`, injuries and days off), drawn from `shape`.
void ShapeRoster(Program& p, RandomSource& shape, bool injuriesAndRest) {
  for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r) {
    PlayerRecord& u = Player(p, r);
    u.ActiveFlag = shape.Uniform() < 0.3 ? 1 : 0;
    if (injuriesAndRest) u.InjuredUntilMonth = shape.Uniform() < 0.1 ? 6 : 0;
    u.PitchingTotals[kRealKind - 1].OutsPitched = shape.Uniform() < 0.5 ? 12 : 300;
    p.working->EstimatedPitchCount[kSlot][r] = shape.Uniform() < 0.5 ? 95 : 20;
    if (injuriesAndRest) p.working->PlayerUnavailable[kSlot][r] = shape.Uniform() < 0.2 ? 1 : 0;
    if (shape.Uniform() < 0.5) continue;
    for (int pos = 1; pos <= 9; ++pos)
      SetGamesAt(u, pos, shape.Uniform() < 0.4 ? static_cast<int>(shape.Uniform() * 40) : 0);
  }
}

void ExpectSameCounts(const RosterCount& b, const RosterCount& a, const std::string& label) {
  EXPECT_EQ(b.ActivePlayerCount, a.ActivePlayerCount) << label;
  EXPECT_EQ(b.ActivePitcherCount, a.ActivePitcherCount) << label;
  EXPECT_EQ(b.ActiveStarterCount, a.ActiveStarterCount) << label;
  EXPECT_EQ(b.ActiveCatcherCount, a.ActiveCatcherCount) << label;
  EXPECT_EQ(b.ActiveInfielderCount, a.ActiveInfielderCount) << label;
  EXPECT_EQ(b.ActiveOutfielderCount, a.ActiveOutfielderCount) << label;
  EXPECT_EQ(b.PositionExperience, a.PositionExperience) << label;
  EXPECT_EQ(b.PrimaryPosition, a.PrimaryPosition) << label;
}

// One step's two counts: from the records with `fromRecords`, then, from the same
// stream, marks and fresh starters, from `facts` with `fromFacts`. With `readCoverage`
// each count's coverage is read from its keeper straight after the count (reading
// draws nothing). Checks that the count from the facts left the stream, the marks and
// the fresh starters as the count from the records did; the program is left as the
// counts left it.
struct CountsBothWays {
  RosterCount fromRecords, fromFacts;
  std::array<int, 10> coverageFromRecords{}, coverageFromFacts{};
};
CountsBothWays CountBothWays(Program& p, bool strict, const RosterFacts& facts, DeferredCoverage& fromRecords,
                             DeferredCoverage& fromFacts, bool readCoverage, const std::string& label) {
  CountsBothWays out;
  const RandomSource start = p.rng;
  const auto unavailableBefore = p.working->PlayerUnavailable;
  const auto freshBefore = p.game->manager.FreshStarterCount;
  out.fromRecords = CountRosterDeferringCoverage(p, kSlot, strict, fromRecords);
  out.coverageFromRecords =
      readCoverage ? PositionCoverageOf(p, out.fromRecords, fromRecords) : out.fromRecords.PositionCoverage;
  const RandomSource afterRecords = p.rng;
  const auto unavailableAfter = p.working->PlayerUnavailable;
  const auto freshAfter = p.game->manager.FreshStarterCount;

  p.rng = start;
  p.working->PlayerUnavailable = unavailableBefore;
  p.game->manager.FreshStarterCount = freshBefore;
  out.fromFacts = CountRosterDeferringCoverage(p, kSlot, strict, fromFacts, &facts);
  out.coverageFromFacts = readCoverage ? PositionCoverageOf(p, out.fromFacts, fromFacts) : out.fromFacts.PositionCoverage;
  EXPECT_EQ(p.rng.DrawCount(), afterRecords.DrawCount()) << label;
  EXPECT_EQ(p.rng.Uniform(), RandomSource(afterRecords).Uniform()) << label;
  p.rng = afterRecords;
  EXPECT_EQ(p.working->PlayerUnavailable, unavailableAfter) << label;
  EXPECT_EQ(p.game->manager.FreshStarterCount, freshAfter) << label;
  return out;
}

// Facts taken once stand in for the records through any number of moves on and off
// the active roster: every count made with them is the count made from the records,
// with the same draws, the same coverage and the same marks left in the game.
TEST(RosterCountGroups, CountsFromTakenFactsAreTheCountsFromTheRecords) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    test::TestProgram tp;
    Program& p = tp.p();
    test::LoadFixtureTeams(p);
    p.session.GameInProgress = seed % 2 == 0 ? "Y" : "N";
    RandomSource shape(seed * 104729);
    ShapeRoster(p, shape, true);
    RosterFacts facts;
    TakeRosterFacts(p, kSlot, facts);
    ASSERT_EQ(facts.players, test::kFixturePlayersPerTeam) << seed;
    p.rng.Seed(seed);
    for (int step = 0; step < 16; ++step) {
      const std::string label = std::to_string(seed) + " step " + std::to_string(step);
      // A move between counts: one player on or off the active roster.
      const int moved = 1 + static_cast<int>(shape.Uniform() * test::kFixturePlayersPerTeam);
      const std::uint8_t flag = shape.Uniform() < 0.5 ? 1 : 0;
      Player(p, moved).ActiveFlag = flag;
      p.working->PlayerUnavailable[kSlot][moved] = flag;
      const bool strict = step % 3 == 2;

      DeferredCoverage fromRecords, fromFacts;
      const CountsBothWays c = CountBothWays(p, strict, facts, fromRecords, fromFacts, true, label);
      EXPECT_EQ(c.fromFacts.TeamPlayerCount, c.fromRecords.TeamPlayerCount) << label;
      ExpectSameCounts(c.fromFacts, c.fromRecords, label);
      EXPECT_EQ(c.coverageFromFacts, c.coverageFromRecords) << label;
    }
  }
}

// Facts taken for another team are not read: the count goes to the records.
TEST(RosterCountGroups, FactsOfAnotherTeamAreLeftUnread) {
  test::TestProgram tp;
  Program& p = tp.p();
  test::LoadFixtureTeams(p);
  RosterFacts facts;
  TakeRosterFacts(p, kSlot, facts);
  facts.team += 1;
  facts.player[0].primary = 7;  // would miscount a catcher or a pitcher if read
  facts.players = 1;
  p.rng.Seed(5);
  DeferredCoverage d1, d2;
  const RosterCount direct = CountRosterDeferringCoverage(p, kSlot, false, d1);
  p.rng.Seed(5);
  const RosterCount withStale = CountRosterDeferringCoverage(p, kSlot, false, d2, &facts);
  EXPECT_EQ(withStale.TeamPlayerCount, direct.TeamPlayerCount);
  EXPECT_EQ(withStale.ActiveOutfielderCount, direct.ActiveOutfielderCount);
  EXPECT_EQ(withStale.PrimaryPosition, direct.PrimaryPosition);
}

// A run counts again and again with the same coverage keeper, often with nothing
// moved in between. Counting with facts and a kept keeper must give what counting
// from the records every time gives: the figures, the coverage, the draws, the
// marks and the fresh starters, whatever changed (or did not) between two counts.
// A keeper told of every change to the marks (as a run's moves tell it) skips
// reading them when nothing was told, and must still give the same.
TEST(RosterCountGroups, RepeatedCountsWithOneKeeperAreTheCountsFromTheRecords) {
  for (std::uint64_t run = 1; run <= 20; ++run) {
    const std::uint64_t seed = (run + 1) / 2;
    const bool tracked = run % 2 == 0;
    test::TestProgram tp;
    Program& p = tp.p();
    test::LoadFixtureTeams(p);
    RandomSource shape(seed * 7919);
    const int players = test::kFixturePlayersPerTeam;
    auto anyPlayer = [&] { return 1 + static_cast<int>(shape.Uniform() * players); };
    ShapeRoster(p, shape, false);
    RosterFacts facts;
    TakeRosterFacts(p, kSlot, facts);
    p.rng.Seed(seed);
    DeferredCoverage fromRecords, fromFacts;  // each kept for the whole run
    fromFacts.marksTracked = tracked;
    for (int step = 0; step < 60; ++step) {
      const std::string label =
          std::to_string(seed) + (tracked ? " tracked" : "") + " step " + std::to_string(step);
      // Most steps move nothing; the others change one thing a count reads, or move
      // several players.
      const int change = static_cast<int>(shape.Uniform() * 16);
      const int who = anyPlayer();
      switch (change) {
        case 0: Player(p, who).ActiveFlag ^= 1; break;
        case 1: p.working->PlayerUnavailable[kSlot][who] ^= 1; break;
        case 2: Player(p, who).InjuredUntilMonth = Player(p, who).InjuredUntilMonth == 0 ? 6 : 0; break;
        case 3: p.working->EstimatedPitchCount[kSlot][who] = shape.Uniform() < 0.5 ? 95 : 70; break;
        case 4: p.session.GameInProgress = p.session.GameInProgress == "Y" ? "N" : "Y"; break;
        case 5: p.session.GameUnderway = p.session.GameUnderway == "Y" ? "N" : "Y"; break;
        case 6: p.game->Inning = 1 + static_cast<int>(shape.Uniform() * 3); break;
        case 7:  // several players at once, as a reshuffle moves them between two counts
          for (int k = 0; k < 4; ++k) {
            const int r = anyPlayer();
            Player(p, r).ActiveFlag ^= 1;
            p.working->PlayerUnavailable[kSlot][r] = Player(p, r).ActiveFlag;
          }
          break;
        default: break;
      }
      if (tracked && (change <= 3 || change == 7)) ++fromFacts.marksMoved;
      const bool strict = shape.Uniform() < 0.3;
      const bool readCoverage = shape.Uniform() < 0.5;

      const CountsBothWays c = CountBothWays(p, strict, facts, fromRecords, fromFacts, readCoverage, label);
      EXPECT_EQ(c.coverageFromFacts, c.coverageFromRecords) << label;
      ExpectSameCounts(c.fromFacts, c.fromRecords, label);
      EXPECT_EQ(fromFacts.pending, fromRecords.pending) << label;
    }
  }
}

// Counts of an untouched roster given again at once are the same counts made one by
// one: the stream, the fresh starters, the figures and the coverage left for the last
// count all agree. Once a mark has moved since the kept count read the players, none is
// given at once and nothing is drawn.
TEST(RosterCountGroups, CountsGivenAgainAtOnceAreTheCountsMadeOneByOne) {
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    for (const bool strict : {false, true}) {
      for (const int times : {1, 2, 5}) {
        const std::string label = std::to_string(seed) + (strict ? " strict" : " loose") + " x" + std::to_string(times);
        test::TestProgram tp;
        Program& p = tp.p();
        test::LoadFixtureTeams(p);
        RandomSource shape(seed * 104729);
        ShapeRoster(p, shape, false);
        p.session.GameInProgress = seed % 2 == 0 ? "Y" : "N";
        RosterFacts facts;
        TakeRosterFacts(p, kSlot, facts);
        p.rng.Seed(seed);
        DeferredCoverage oneByOne, atOnce;
        oneByOne.marksTracked = atOnce.marksTracked = true;
        const RandomSource start = p.rng;
        const auto freshBefore = p.game->manager.FreshStarterCount;

        CountRosterDeferringCoverage(p, kSlot, strict, oneByOne, &facts);
        RosterCount last;
        for (int i = 0; i < times; ++i) last = CountRosterDeferringCoverage(p, kSlot, strict, oneByOne, &facts);
        const std::array<int, 10> coverage = PositionCoverageOf(p, last, oneByOne);
        const RandomSource after = p.rng;
        const auto freshAfter = p.game->manager.FreshStarterCount;

        p.rng = start;
        p.game->manager.FreshStarterCount = freshBefore;
        CountRosterDeferringCoverage(p, kSlot, strict, atOnce, &facts);
        RosterCount given;
        ASSERT_TRUE(RepeatUnmovedCount(p, kSlot, strict, atOnce, &facts, times, given)) << label;
        EXPECT_EQ(PositionCoverageOf(p, given, atOnce), coverage) << label;
        ExpectSameCounts(given, last, label);
        EXPECT_EQ(p.rng.DrawCount(), after.DrawCount()) << label;
        EXPECT_EQ(p.rng.Uniform(), RandomSource(after).Uniform()) << label;
        EXPECT_EQ(p.game->manager.FreshStarterCount, freshAfter) << label;

        // A moved mark (as a move tells it) makes the next count read the players.
        Player(p, 1).ActiveFlag ^= 1;
        ++atOnce.marksMoved;
        const std::uint64_t drawsBefore = p.rng.DrawCount();
        EXPECT_FALSE(RepeatUnmovedCount(p, kSlot, strict, atOnce, &facts, times, given)) << label;
        EXPECT_EQ(p.rng.DrawCount(), drawsBefore) << label;
      }
    }
  }
}

// ---- Runs ------------------------------------------------------------------------

class ComputerGmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::LoadFixtureTeams(p());
    p().calendar->ActiveRosterLimit = 25;
    p().calendar->ActivePitcherLimit = 101;
    p().directory->ManagerTable[1].ComputerGMAllowed = 0;
    p().rules->LeagueRules.ComputerGmRosterChanges = 0;
  }
  Program& p() { return tp.p(); }
  TeamRecord& Team() { return p().directory->TeamTable[1]; }
  void BeforeFirstPitch() {
    p().session.GameInProgress = "Y";
    p().session.GameUnderway = "N";
    p().session.GameKind = "L";
    p().game->SideManagerKind[1] = p().game->SideManagerKind[2] = "C";
  }
  std::vector<int> ActiveFlags() {
    std::vector<int> v;
    for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r) v.push_back(Player(p(), r).ActiveFlag);
    return v;
  }
  test::TestProgram tp;
};

TEST_F(ComputerGmTest, NothingChangesInAnExhibitionOrAfterTheFirstPitch) {
  struct Case {
    const char* kind;
    const char* underway;
    int inning, outs, balls;
  };
  const Case cases[] = {{"E", "N", 1, 0, 0}, {"L", "Y", 1, 0, 0}, {"L", "N", 2, 0, 0}, {"L", "N", 1, 1, 0},
                        {"L", "N", 1, 0, 1}};
  p().calendar->ActiveRosterLimit = 20;  // over the limit: a run would act
  const auto before = ActiveFlags();
  for (const Case& c : cases) {
    p().session.GameInProgress = "Y";
    p().session.GameKind = c.kind;
    p().session.GameUnderway = c.underway;
    p().game->Inning = c.inning;
    p().game->Outs = c.outs;
    p().game->Balls = c.balls;
    ComputerGmRun run = RunComputerRosterMoves(p(), kSlot, true);
    EXPECT_EQ(run.passes, 0) << c.kind << c.underway << c.inning << c.outs << c.balls;
    EXPECT_EQ(ActiveFlags(), before);
  }
}

TEST_F(ComputerGmTest, ARosterWithinItsLimitsStaysWhenTheGmIsOff) {
  BeforeFirstPitch();
  const auto before = ActiveFlags();
  ComputerGmRun run = RunComputerRosterMoves(p(), kSlot);
  EXPECT_EQ(run.passes, 1);
  EXPECT_TRUE(run.stoppedAtLimitsCheck);
  EXPECT_EQ(ActiveFlags(), before);
  // The league rule alone, or the manager's setting alone, changes nothing either.
  p().rules->LeagueRules.ComputerGmRosterChanges = 1;
  EXPECT_TRUE(RunComputerRosterMoves(p(), kSlot).stoppedAtLimitsCheck);
  p().rules->LeagueRules.ComputerGmRosterChanges = 0;
  p().directory->ManagerTable[1].ComputerGMAllowed = 1;
  RunComputerRosterMoves(p(), kSlot);
  EXPECT_EQ(ActiveFlags(), before);
}

TEST_F(ComputerGmTest, BothSettingsOnRunTheWholeReshuffleWithinTheLimits) {
  BeforeFirstPitch();
  p().rules->LeagueRules.ComputerGmRosterChanges = 1;
  p().directory->ManagerTable[1].ComputerGMAllowed = 1;
  ComputerGmRun run = RunComputerRosterMoves(p(), kSlot);
  EXPECT_FALSE(run.stoppedAtLimitsCheck && run.passes == 1);
  EXPECT_GE(run.passes, 1);
  EXPECT_LE(run.passes, 20);
  EXPECT_LE(run.ActivePlayerCount, 25);
}

TEST_F(ComputerGmTest, ATeamOverItsLimitsEndsWithinThemAndStaysSo) {
  const int limits[][2] = {{22, 101}, {23, 11}, {20, 9}};
  for (const auto& l : limits) {
    test::TestProgram fresh(static_cast<std::uint64_t>(l[0] * 31 + l[1]));
    Program& q = fresh.p();
    test::LoadFixtureTeams(q);
    q.directory->ManagerTable[1].ComputerGMAllowed = 0;
    q.calendar->ActiveRosterLimit = l[0];
    q.calendar->ActivePitcherLimit = l[1];
    q.session.GameInProgress = "Y";
    q.session.GameKind = "L";
    q.game->SideManagerKind[1] = "C";
    ComputerGmRun first = RunComputerRosterMoves(q, kSlot);
    SCOPED_TRACE(testing::Message() << "limit " << l[0] << " pitchers " << l[1]);
    RosterCount c = CountRosterByPositionGroup(q, kSlot);
    EXPECT_LE(c.ActivePlayerCount, l[0]);
    EXPECT_LE(c.ActivePitcherCount, l[1]);
    EXPECT_GE(c.ActiveCatcherCount, 1);
    EXPECT_EQ(first.ActivePlayerCount, c.ActivePlayerCount);
    std::vector<int> after;
    for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r) after.push_back(q.working->PlayerTable[kSlot][r].ActiveFlag);
    ComputerGmRun second = RunComputerRosterMoves(q, kSlot);
    EXPECT_TRUE(second.stoppedAtLimitsCheck);
    EXPECT_EQ(second.passes, 1);
    for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r)
      EXPECT_EQ(q.working->PlayerTable[kSlot][r].ActiveFlag, after[static_cast<std::size_t>(r - 1)]) << r;
  }
}

TEST_F(ComputerGmTest, DemotionsCountOnlyOnceTheTeamHasPlayedAndStopAtTheTop) {
  struct Case {
    int teamGames, before;
    bool someDemoted;
  };
  // 23 places: two pitchers and more leave the fixture's 25 on the first pass.
  const Case cases[] = {{40, 0, true}, {0, 0, false}, {40, 254, true}, {40, 255, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.teamGames << " games, " << c.before << " demotions");
    test::TestProgram fresh(3);
    Program& q = fresh.p();
    test::LoadFixtureTeams(q);
    q.calendar->ActiveRosterLimit = 23;
    q.calendar->ActivePitcherLimit = 101;
    q.directory->TeamTable[1].ReplayWins = static_cast<std::int16_t>(c.teamGames / 2);
    q.directory->TeamTable[1].ReplayLosses = static_cast<std::int16_t>(c.teamGames - c.teamGames / 2);
    auto& players = q.working->PlayerTable[kSlot];
    for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r) players[r].DemotionCount = static_cast<std::uint8_t>(c.before);
    // A reliever used far beyond his real season is overused.
    players[25].AlwaysActiveIfAvailable = 0;
    players[25].PitchingTotals[kReplayKind - 1].GamesPitched = 45;
    RunComputerRosterMoves(q, kSlot, true);
    bool some = false;
    for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r) {
      const int d = players[r].DemotionCount;
      EXPECT_GE(d, c.before) << r;
      if (c.teamGames == 0) { EXPECT_EQ(d, c.before) << r; }
      // A player the run left unavailable was counted when he went.
      if (c.teamGames > 0 && q.working->PlayerUnavailable[kSlot][r] == 1) { EXPECT_GT(d, std::min(c.before, 254)) << r; }
      some = some || d > c.before;
    }
    EXPECT_EQ(some, c.someDemoted);
  }
}

TEST_F(ComputerGmTest, TodaysDailyLineupPlayerComesBackFirst) {
  BeforeFirstPitch();
  p().rules->LeagueRules.UseDailyLineups = 1;
  p().game->ScheduleMonth = 6;
  p().game->ScheduleDay = 15;
  Player(p(), 12).ActiveFlag = 1;  // a bench player sent down
  ManagerRecord& m = p().directory->ManagerTable[1];
  m.DailyLineupPlayers[DailyLineupIndex(6, 15, 4, 1)] = 12;
  RunComputerRosterMoves(p(), kSlot);
  EXPECT_EQ(Player(p(), 12).ActiveFlag, 0);
  // Without daily lineups he stays down.
  Player(p(), 12).ActiveFlag = 1;
  p().rules->LeagueRules.UseDailyLineups = 0;
  RunComputerRosterMoves(p(), kSlot);
  EXPECT_EQ(Player(p(), 12).ActiveFlag, 1);
}

// The players a run brings up by their own rules (always active when available, or
// high on the depth chart) are those fit to play: an injured one stays down.
TEST_F(ComputerGmTest, APlayerBroughtUpByHisRuleIsFitToPlay) {
  struct Case {
    const char* what;
    int injuredUntilMonth;
    int depth;
    int always;
    int activeFlag;  // after the run
  } cases[] = {
      {"high on the depth chart", 0, 6, 0, 0},
      {"high on the depth chart, injured", 7, 6, 0, 1},
      {"always active", 0, 0, 1, 0},
      {"always active, injured", 7, 0, 1, 1},
      {"high on the depth chart, resting (no injury)", 99, 6, 0, 0},
  };
  for (const Case& c : cases) {
    test::TestProgram fresh(5);
    Program& q = fresh.p();
    test::LoadFixtureTeams(q);
    q.calendar->ActiveRosterLimit = 25;
    q.calendar->ActivePitcherLimit = 101;
    q.session.GameInProgress = "Y";
    q.session.GameKind = "L";
    q.game->SideManagerKind[1] = "C";
    PlayerRecord& bench = Player(q, 11);
    bench.ActiveFlag = 1;
    bench.DepthChartChoice.fill(0);
    bench.DepthChartChoice[3] = static_cast<std::uint8_t>(c.depth);
    bench.AlwaysActiveIfAvailable = static_cast<std::uint8_t>(c.always);
    bench.OnlyActivateInEmergency = 0;
    bench.InjuredUntilMonth = static_cast<std::uint8_t>(c.injuredUntilMonth);
    bench.InjuredUntilDay = c.injuredUntilMonth > 0 ? 1 : 0;
    RunComputerRosterMoves(q, kSlot, true);
    EXPECT_EQ(bench.ActiveFlag, c.activeFlag) << c.what;
  }
}

// A season whose players come and go on their dates: the general manager works with
// the men the day allows. Twenty places for a team of 25: two men join on August 1;
// on July 15 six of the active men are gone (their windows closed on June 30), which
// leaves the roster more than five short, and the men who sat come up; a man out by
// his dates is neither counted nor brought up, and a catcher stays on.
TEST_F(ComputerGmTest, MenWhoseWindowsCloseLeaveTheirPlacesToTheMenOfTheDay) {
  test::WriteFixtureLeague(p(), 2);
  p().rules->LeagueRules.UseTransactionDates = 1;
  WorkingSet& w = *p().working;
  w.TeamSlot = kSlot;
  w.CurrentTeam = w.SlotTeamNumber[kSlot] = 1;
  LoadTeam(p());
  int catchers = 0;
  std::vector<int> joining;
  for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r) {
    PlayerRecord& rec = Player(p(), r);
    rec.InactivePeriodsMarker = 99;
    const bool catcher = rec.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 2))].GamesAtPosition > 0;
    catchers += catcher;
    if (!catcher && joining.size() < 2 && rec.PitchingTotals[kRealKind - 1].GamesPitched == 0) {
      rec.AvailableFromMonth = 8;
      rec.AvailableFromDay = 1;
      rec.AvailableToMonth = 12;
      rec.AvailableToDay = 31;
      joining.push_back(r);
    }
  }
  ASSERT_GE(catchers, 2);
  ASSERT_EQ(joining.size(), 2u);
  SaveTeam(p());
  auto playDay = [&](int month, int day) {
    BeforeFirstPitch();
    p().game->ScheduleMonth = month;
    p().game->ScheduleDay = day;
    w.TeamSlot = kSlot;
    w.CurrentTeam = w.SlotTeamNumber[kSlot] = 1;
    LoadTeam(p());
    p().calendar->ActiveRosterLimit = 20;
    p().calendar->ActivePitcherLimit = 101;
    ComputerGmRun run = RunComputerRosterMoves(p(), kSlot);
    RosterCount c = CountRosterByPositionGroup(p(), kSlot);
    EXPECT_EQ(run.ActivePlayerCount, c.ActivePlayerCount);
    EXPECT_GE(c.ActiveCatcherCount, 1) << month << "/" << day;
    int outByDate = 0, available = 0;
    for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r) {
      const bool out = w.PlayerOutByDate[kSlot][r] == 1;
      outByDate += out;
      available += !out;
      // Nobody out by his dates plays today.
      if (out) {
        EXPECT_EQ(w.PlayerUnavailable[kSlot][r], 1) << r << " on " << month << "/" << day;
      }
    }
    SaveTeam(p());
    return std::array<int, 3>{c.ActivePlayerCount, outByDate, available};
  };

  // June 15: 23 men of the day for 20 places.
  auto june = playDay(6, 15);
  EXPECT_EQ(june[1], 2);
  EXPECT_EQ(june[0], 20);
  std::vector<int> leaving, sat;
  for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r) {
    const PlayerRecord& rec = Player(p(), r);
    if (std::find(joining.begin(), joining.end(), r) != joining.end()) continue;
    const bool catcher = rec.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 2))].GamesAtPosition > 0;
    if (rec.ActiveFlag == 1) sat.push_back(r);
    else if (!catcher && leaving.size() < 6) leaving.push_back(r);
  }
  ASSERT_EQ(sat.size(), 3u);
  ASSERT_EQ(leaving.size(), 6u);
  for (int r : leaving) {
    Player(p(), r).AvailableToMonth = 6;
    Player(p(), r).AvailableToDay = 30;
  }
  SaveTeam(p());

  // July 15: fourteen of the twenty are left, more than five short: the men who sat
  // come up (a pitcher only while the staff is short of the pitchers wanted), and the
  // men gone or not yet come stay out.
  auto july = playDay(7, 15);
  EXPECT_EQ(july[1], 8);
  EXPECT_EQ(july[2], 17);
  EXPECT_GT(july[0], 14);
  EXPECT_LE(july[0], 17);
  const RosterCount c = CountRosterByPositionGroup(p(), kSlot);
  int satPitchers = 0;
  for (int r : sat) {
    if (c.PrimaryPosition[static_cast<std::size_t>(r)] == 1) {
      ++satPitchers;
      continue;
    }
    EXPECT_EQ(w.PlayerUnavailable[kSlot][r], 0) << r;
  }
  EXPECT_LT(satPitchers, 3);
  for (int r : leaving) EXPECT_EQ(w.PlayerUnavailable[kSlot][r], 1) << r;
  for (int r : joining) EXPECT_EQ(w.PlayerUnavailable[kSlot][r], 1) << r;

  // August 15: the two who joined are on, within the twenty places.
  auto august = playDay(8, 15);
  EXPECT_EQ(august[1], 6);
  EXPECT_EQ(august[0], july[0] + 2);
  EXPECT_LE(august[0], 20);
  for (int r : joining) EXPECT_EQ(w.PlayerUnavailable[kSlot][r], 0) << r;
}

TEST_F(ComputerGmTest, ASlotWithoutATeamIsLeftAlone) {
  p().working->SlotTeamNumber[3] = 0;
  EXPECT_EQ(RunComputerRosterMoves(p(), 3, true).passes, 0);
  EXPECT_EQ(RunComputerRosterMoves(p(), 0, true).passes, 0);
}

TEST_F(ComputerGmTest, AHeadlessLeagueGameFitsBothRostersBeforeTheLineups) {
  // A limit of 23 takes two players off each fixture team before the first pitch.
  p().rules->LeagueRules.ActiveRosterLimitRule = 9;
  StartHeadlessGame(p());
  for (int slot = 1; slot <= 2; ++slot) {
    int active = 0;
    for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r) active += p().working->PlayerTable[slot][r].ActiveFlag == 0;
    EXPECT_EQ(active, 23) << slot;
  }
  EXPECT_EQ(p().calendar->ActiveRosterLimit, 23);
  PlayHeadlessGame(p());
  EXPECT_EQ(p().session.GameOver, "Y");
}

}  // namespace
}  // namespace bb
