// The pinch-hit decision's search for the batting side's best closer: its draws
// come in the same order and number whatever seasons the team and its pitchers are
// of (and so do they when the search only passes over the bullpen for a call that
// will not read its answer), and the old-time rule still takes away the value of a
// closer it catches.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "program/random_draws.h"
#include "manager/ingame/pinch_hit.h"
#include "relief_test_tools.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::kVisitors;

// The visitors batting in the eighth, every bullpen arm of theirs of `pitcherYear`
// and the team of `teamYear`.
pinch::PinchHitCall EighthInning(Program& p, int teamYear, int pitcherYear) {
  test::SetUpReliefGame(p);
  GameState& g = *p.game;
  g.Inning = 8;
  g.Outs = 0;
  for (int r = 1; r <= kRosterSize; ++r) {
    PlayerRecord& rec = p.working->PlayerTable[kVisitors][r];
    rec.StatYear = static_cast<std::int16_t>(pitcherYear);
    rec.PitchingTotals[kRealKind - 1].Saves = 0;
  }
  pinch::PinchHitCall c;
  c.p = &p;
  c.g = &g;
  c.side = kVisitors;
  c.opp = 3 - kVisitors;
  c.batter = 0;
  c.rec = &p.working->PlayerTable[kVisitors][0];
  c.year = teamYear;
  return c;
}

// The places the search weighs, by the bullpen rules it applies.
std::vector<int> Candidates(Program& p) {
  const GameState& g = *p.game;
  const WorkingSet& w = *p.working;
  const int team = w.SlotTeamNumber[kVisitors];
  std::vector<int> out;
  for (int r = 1; r <= kRosterSize; ++r) {
    if (w.EstimatedPitchCount[kVisitors][r] > 10 && g.GamePitchCount[kVisitors][r] == 0 &&
        g.LineupSpotCode[kVisitors][r] == 0 && w.PlayerUnavailable[kVisitors][r] == 0 &&
        w.ShortRestFlag[kVisitors][r] != 1 && w.UsageLimitReached[kVisitors][r] == 0 &&
        w.PlayerTable[kVisitors][r].PlayerTeamNumber == team)
      out.push_back(r);
  }
  return out;
}

// Every candidate draws 1..2 and 1..6, a 1..3 when the first is 1 and the team's
// season is before the second + 1970, then 1..2, 1..30 and 1..20.
void DrawAsTheSearchDoes(Program& p, int candidates, int teamYear) {
  for (int k = 0; k < candidates; ++k) {
    const int a = RandomInt(p, 2), b = RandomInt(p, 6);
    if (a == 1 && teamYear < b + 1970) (void)RandomInt(p, 3);
    (void)RandomInt(p, 2);
    (void)RandomInt(p, 30);
    (void)RandomInt(p, 20);
  }
}

TEST(CloserSearch, DrawsInTurnWhateverTheSeasons) {
  struct Case {
    int teamYear, pitcherYear;
  };
  const Case cases[] = {{2001, 2001}, {1965, 2001}, {2001, 1921}, {1952, 1921}, {1975, 1939}, {1976, 1940}};
  for (const Case& k : cases) {
    for (std::uint64_t seed : {1u, 7u, 42u, 99u}) {
      SCOPED_TRACE(::testing::Message() << "team " << k.teamYear << " pitchers " << k.pitcherYear << " seed " << seed);
      test::TestProgram ta, tb, tc;
      Program& a = ta.p();
      Program& b = tb.p();
      Program& passing = tc.p();
      pinch::PinchHitCall c = EighthInning(a, k.teamYear, k.pitcherYear);
      EighthInning(b, k.teamYear, k.pitcherYear);
      pinch::PinchHitCall passed = EighthInning(passing, k.teamYear, k.pitcherYear);
      const int candidates = static_cast<int>(Candidates(a).size());
      ASSERT_GE(candidates, 3);
      a.rng.Seed(seed);
      b.rng.Seed(seed);
      passing.rng.Seed(seed);
      const std::uint64_t before = a.rng.DrawCount();
      pinch::CloserSearch(c);
      DrawAsTheSearchDoes(b, candidates, k.teamYear);
      // The pass that weighs nobody makes the same draws and leaves the closer alone.
      passed.bestCloser = -7;
      pinch::PassCloserSearch(passed);
      EXPECT_EQ(passed.bestCloser, -7);
      EXPECT_GE(a.rng.DrawCount() - before, static_cast<std::uint64_t>(5 * candidates));
      EXPECT_EQ(a.rng.DrawCount(), b.rng.DrawCount());
      EXPECT_EQ(passing.rng.DrawCount(), a.rng.DrawCount());
      // The generators stand at the same place in the same stream.
      const double next = a.rng.Uniform();
      EXPECT_EQ(next, b.rng.Uniform());
      EXPECT_EQ(next, passing.rng.Uniform());
    }
  }
}

// Queued values: each candidate's 1..2 and 1..6 draws, then the old-time 1..2,
// 1..30 and 1..20 draws, the 1..2 set to `first`.
void QueueOldTimeDraws(Program& p, int candidates, double first) {
  for (int k = 0; k < candidates; ++k) {
    p.rng.Queue(0.9);   // 1..2 -> 2: the threshold stays
    p.rng.Queue(0.0);   // 1..6 -> 1
    p.rng.Queue(first);
    p.rng.Queue(0.99);  // 1..30 -> 30: a season of 1939 is before 1940
    p.rng.Queue(0.99);  // 1..20 -> 20: more saves than any of them has
  }
}

TEST(CloserSearch, TheOldTimeRuleTakesAwayACloserItCatches) {
  for (const double first : {0.0, 0.9}) {
    SCOPED_TRACE(first);
    test::TestProgram t;
    Program& p = t.p();
    pinch::PinchHitCall c = EighthInning(p, 1950, 1939);
    const int candidates = static_cast<int>(Candidates(p).size());
    // Good closer ranks everywhere, so that somebody has a value to lose.
    for (int r : Candidates(p)) {
      PlayerRecord& rec = p.working->PlayerTable[kVisitors][r];
      rec.CloserChoice = {5, 5};
      rec.DontPitchUntilInning = 0;
      rec.OneInningMax = 0;
      rec.PitchingTotals[kRealKind - 1].OutsPitched = 600;
      rec.PitchingTotals[kRealKind - 1].GamesPitched = 100;
      p.working->EstimatedPitchCount[kVisitors][r] = 60;
    }
    QueueOldTimeDraws(p, candidates, first);
    const std::uint64_t before = p.rng.DrawCount();
    pinch::CloserSearch(c);
    EXPECT_EQ(p.rng.DrawCount() - before, static_cast<std::uint64_t>(5 * candidates));
    EXPECT_EQ(p.rng.QueuedCount(), 0u);
    if (first < 0.5) {
      EXPECT_EQ(c.bestCloser, 0);  // every one of them caught by the rule
    } else {
      EXPECT_EQ(c.bestCloser, Candidates(p).front());
    }
  }
}

}  // namespace
}  // namespace bb
