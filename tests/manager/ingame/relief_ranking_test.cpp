#include <gtest/gtest.h>

#include "engine/driver/driver_tools.h"
#include "manager/computer_lineups.h"
#include "manager/ingame/relief.h"
#include "program/directory_state.h"
#include "relief_test_tools.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::kHome;
using test::kVisitors;

struct RoleCase {
  const char* name;
  int inning;
  int homeRuns, visitorRuns;
  int outs;
  ReliefRole expected;
};

TEST(RankRelieversByRole, RoleWantedBySituation) {
  const RoleCase cases[] = {
      {"early innings want the long man", 3, 0, 0, 0, ReliefRole::Long},
      {"fifth inning, one run down", 5, 1, 2, 0, ReliefRole::Long},
      {"three down in the fourth", 4, 0, 3, 0, ReliefRole::Mopup},
      {"blowout in the seventh", 7, 8, 0, 0, ReliefRole::Mopup},
      {"home side tied in the ninth", 9, 2, 2, 1, ReliefRole::Closer},
      {"one-run lead in the ninth", 9, 2, 1, 0, ReliefRole::Closer},
      {"tied in the eighth", 8, 3, 3, 0, ReliefRole::Setup},
      {"one down in the eighth", 8, 2, 3, 1, ReliefRole::Setup},
  };
  for (const RoleCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    Program& p = t.p();
    GameState& g = test::SetUpReliefGameAt(p, c.inning, c.homeRuns, c.visitorRuns);
    g.Outs = c.outs;
    const ReliefSituation& s = RankRelieversByRole(p, kHome);
    EXPECT_EQ(static_cast<int>(s.RoleWanted), static_cast<int>(c.expected));
    EXPECT_EQ(s.Side, kHome);
    if (c.inning < 7) { EXPECT_EQ(s.FinishingCloser, 0); }
  }
}

TEST(RankRelieversByRole, IneligiblePitchersAreNeverCandidates) {
  test::TestProgram t;
  Program& p = t.p();
  test::SetUpReliefGame(p);
  GameState& g = *p.game;
  g.Inning = 9;
  g.RunsBySide[kHome] = 3;
  g.RunsBySide[kVisitors] = 2;
  // Every reliever is a first-choice closer and setup man, each barred one way.
  const int first = test::kFirstRelieverPlace;
  for (int r = first; r <= 25; ++r) {
    PlayerRecord& rec = test::HomePlayer(p, r);
    rec.CloserChoice = rec.SetupChoice = {5, 5};
    rec.DontPitchUntilInning = 0;
    rec.OneInningMax = 0;
    p.working->EstimatedPitchCount[kHome][r] = 40;
  }
  p.working->EstimatedPitchCount[kHome][first] = 10;
  g.GamePitchCount[kHome][first + 1] = 5;
  p.working->PlayerUnavailable[kHome][first + 2] = 1;
  p.working->UsageLimitReached[kHome][first + 3] = 1;
  p.working->ShortRestFlag[kHome][first + 4] = 1;
  g.LineupSpotCode[kHome][first + 5] = 45;
  const ReliefSituation& s = RankRelieversByRole(p, kHome);
  // Only the last reliever is left to be chosen.
  EXPECT_EQ(s.FinishingCloser, 25);
  EXPECT_EQ(s.BestCloser, 25);
  EXPECT_EQ(s.BestSetupMan, 25);
}

TEST(RankRelieversByRole, CurrentPitcherKeepsTheBestPlacesUnlessBeaten) {
  test::TestProgram t;
  Program& p = t.p();
  test::SetUpReliefGame(p);
  for (int r = 1; r <= 25; ++r) {
    PlayerRecord& rec = test::HomePlayer(p, r);
    rec.CloserChoice = rec.SetupChoice = {0, 0};
  }
  int starter = test::HomePitcher(p);
  test::HomePlayer(p, starter).CloserChoice = {1, 1};
  const ReliefSituation& s = RankRelieversByRole(p, kHome);
  EXPECT_EQ(s.BestCloser, starter);
  EXPECT_EQ(s.BestSetupMan, starter);
  EXPECT_EQ(s.PrimarySetupMan, 0);
}

TEST(RankRelieversByRole, PitchesLeftCountFromTwentyFiveForATinyEstimate) {
  struct Case {
    int estimate, thrown, left;
  };
  for (Case c : {Case{95, 40, 55}, Case{20, 5, 20}, Case{25, 30, -5}}) {
    test::TestProgram t;
    Program& p = t.p();
    test::SetUpReliefGame(p);
    int starter = test::HomePitcher(p);
    p.working->EstimatedPitchCount[kHome][starter] = c.estimate;
    p.game->GamePitchCount[kHome][starter] = static_cast<std::int16_t>(c.thrown);
    p.game->Inning = 8;  // past the starter's draws, no pinch hitter
    EXPECT_EQ(RankRelieversByRole(p, kHome).PitchesLeft, c.left) << c.estimate << " " << c.thrown;
  }
}

// Rankings that read draws or none: a home side one run up, of a team of its year.
struct DrawsCase {
  const char* name;
  int teamYear;
  int inning;
  bool pinchHitterLeft;  // a left-handed pinch hitter at bat
  bool readsNone;
};
const DrawsCase kDrawsCases[] = {
    {"a modern team reads no draw", 2001, 8, false, true},
    {"an older team reads its closer-bar draws", 1950, 8, false, false},
    {"a pinch hitter reads the platoon draw", 2001, 8, true, false},
    {"early innings of a modern team", 2001, 3, false, true},
};

GameState& SetUpDrawsCase(Program& p, const DrawsCase& c, std::uint64_t seed) {
  test::SetUpReliefGame(p);
  GameState& g = *p.game;
  g.Inning = c.inning;
  g.RunsBySide[kHome] = 2;
  g.RunsBySide[kVisitors] = 1;
  p.directory->TeamTable[static_cast<std::size_t>(SideTeamNumber(p, kHome))].TeamSeasonYear =
      static_cast<std::int16_t>(c.teamYear);
  if (c.pinchHitterLeft) {
    g.PinchHitterBatting = 1;
    p.working->PlayerTable[kVisitors][test::CurrentVisitorBatter(p)].Bats = 'L';
  }
  p.rng.Seed(seed);
  return g;
}

// A ranking kept for the decision that made it stands in for ranking again in the
// unchanged game only when it read no draw; either way ranking again leaves the
// situation, the draw count and the generator exactly as ranking anew.
TEST(RankRelieversByRole, RankingAgainIsRankingAnew) {
  for (const DrawsCase& c : kDrawsCases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    Program& p = t.p();
    GameState& g = SetUpDrawsCase(p, c, 20240601);
    KeptRanking kept;
    RankRelieversByRole(p, kHome, &kept);
    EXPECT_EQ(kept.valid, c.readsNone);
    EXPECT_EQ(kept.situation.Side, kHome);

    const RandomSource before = p.rng;
    const ReliefSituation anew = RankRelieversByRole(p, kHome);
    const int anewBlowout = g.manager.BlowoutGame;
    const std::uint64_t anewDraws = p.rng.DrawCount();
    const double anewNext[2] = {p.rng.Uniform(), p.rng.Uniform()};
    if (c.readsNone) {
      EXPECT_EQ(kept.draws, anewDraws - before.DrawCount());
    }

    p.rng = before;
    g.manager.Relief = ReliefSituation{};
    g.manager.BlowoutGame = -1;
    const ReliefSituation again = RankRelieversAgain(p, kHome, &kept);
    EXPECT_EQ(static_cast<int>(again.RoleWanted), static_cast<int>(anew.RoleWanted));
    EXPECT_EQ(again.FinishingCloser, anew.FinishingCloser);
    EXPECT_EQ(again.BestCloser, anew.BestCloser);
    EXPECT_EQ(again.BestSetupMan, anew.BestSetupMan);
    EXPECT_EQ(again.PrimarySetupMan, anew.PrimarySetupMan);
    EXPECT_EQ(again.PitchesLeft, anew.PitchesLeft);
    EXPECT_EQ(again.OutsRemaining, anew.OutsRemaining);
    EXPECT_EQ(again.CurrentBatterHand, anew.CurrentBatterHand);
    EXPECT_EQ(again.HandSplit, anew.HandSplit);
    EXPECT_EQ(again.BlowoutGame, anew.BlowoutGame);
    EXPECT_EQ(g.manager.BlowoutGame, anewBlowout);
    EXPECT_EQ(g.manager.Relief.BestCloser, anew.BestCloser);
    EXPECT_EQ(p.rng.DrawCount(), anewDraws);
    EXPECT_EQ(p.rng.Uniform(), anewNext[0]);
    EXPECT_EQ(p.rng.Uniform(), anewNext[1]);
  }
}

// A ranking that leaves the best closer and setup man for later comes out, once
// they are asked for, exactly as the ranking that scores them in place: the same
// situation, the same draws and the same generator after it, also when restored
// from a kept ranking. A pitcher of a season before 1940 reads his closer draws, so
// he and everybody after him are scored in place.
TEST(RankRelieversByRole, ScoresLeftForLaterComeOutAsScoredInPlace) {
  struct Case {
    const char* name;
    int inning;
    int homeRuns, visitorRuns;
    int oldTimer;  // a reliever's offset from the first reliever place, -1: none
    int leftPending;  // the scores wait after ranking: 1 yes, 0 no, -1 either
  };
  const Case cases[] = {
      {"early innings", 3, 0, 0, -1, 1},
      {"one-run lead in the eighth", 8, 2, 1, -1, -1},
      {"one-run lead in the ninth", 9, 2, 1, -1, -1},
      {"tied in the seventh", 7, 1, 1, -1, 1},
      {"an old-timer halfway down the bullpen", 9, 2, 1, 3, 0},
      {"an old-timer first in the bullpen", 8, 2, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    Program& p = t.p();
    GameState& g = test::SetUpReliefGameAt(p, c.inning, c.homeRuns, c.visitorRuns);
    if (c.oldTimer >= 0) {
      PlayerRecord& old = test::HomePlayer(p, test::kFirstRelieverPlace + c.oldTimer);
      old.StatYear = 1925;
      old.CloserChoice = {5, 5};
      p.working->EstimatedPitchCount[kHome][test::kFirstRelieverPlace + c.oldTimer] = 60;
    }
    p.rng.Seed(20240612);
    const RandomSource before = p.rng;
    const ReliefSituation inPlace = RankRelieversByRole(p, kHome);
    ASSERT_NE(inPlace.BestCloser, kScoresPending);
    const std::uint64_t inPlaceDraws = p.rng.DrawCount();
    const double inPlaceNext = p.rng.Uniform();

    auto expectSame = [&](const ReliefSituation& s) {
      EXPECT_EQ(s.BestCloser, inPlace.BestCloser);
      EXPECT_EQ(s.BestSetupMan, inPlace.BestSetupMan);
      EXPECT_EQ(s.FinishingCloser, inPlace.FinishingCloser);
      EXPECT_EQ(s.PrimarySetupMan, inPlace.PrimarySetupMan);
      EXPECT_EQ(static_cast<int>(s.RoleWanted), static_cast<int>(inPlace.RoleWanted));
      EXPECT_EQ(s.EarlyCloserCall, inPlace.EarlyCloserCall);
      EXPECT_EQ(s.PitchesLeft, inPlace.PitchesLeft);
    };
    p.rng = before;
    KeptRanking kept;
    RankRelieversByRole(p, kHome, &kept, true);
    EXPECT_EQ(p.rng.DrawCount(), inPlaceDraws);
    if (c.leftPending >= 0) {
      EXPECT_EQ(g.manager.Relief.BestCloser == kScoresPending, c.leftPending == 1);
    }
    expectSame(ScoredRelief(p, &kept));
    EXPECT_EQ(p.rng.DrawCount(), inPlaceDraws);
    EXPECT_EQ(p.rng.Uniform(), inPlaceNext);

    // Restored from the kept ranking, and only then scored.
    g.manager.Relief = ReliefSituation{};
    if (kept.valid) {
      p.rng = before;
      RankRelieversAgain(p, kHome, &kept);
      expectSame(ScoredRelief(p, &kept));
      EXPECT_EQ(p.rng.Uniform(), inPlaceNext);
    }
  }
}

// A ranking may leave its unread draws for the bench rating after it to skip with
// its own. Ranking and rating so, twice over (the second rating is the kept one),
// leave the ranking, the rating, the draw count and the generator exactly as
// ranking and rating each skipping its own.
TEST(RankRelieversByRole, DrawsLeftForTheRatingComeOutAsSkippedInPlace) {
  for (const DrawsCase& c : kDrawsCases) {
    SCOPED_TRACE(c.name);
    test::TestProgram ta, tb;
    Program& a = ta.p();  // each skips its own
    Program& b = tb.p();  // the ranking's draws left for the rating
    for (Program* p : {&a, &b}) SetUpDrawsCase(*p, c, 20240617);
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      KeptRanking keptA, keptB;
      const ReliefSituation rankedA = RankRelieversByRole(a, kHome, &keptA, true);
      const int relieversA = RateAvailableSubstitutes(a, kHome).AvailableRelievers;
      std::uint64_t unread = 0;
      const ReliefSituation rankedB = RankRelieversByRole(b, kHome, &keptB, true, &unread);
      const int relieversB = RateAvailableSubstitutes(b, kHome, unread).AvailableRelievers;
      EXPECT_EQ(relieversB, relieversA);
      EXPECT_EQ(rankedB.PitchesLeft, rankedA.PitchesLeft);
      EXPECT_EQ(static_cast<int>(rankedB.RoleWanted), static_cast<int>(rankedA.RoleWanted));
      EXPECT_EQ(rankedB.FinishingCloser, rankedA.FinishingCloser);
      EXPECT_EQ(keptB.valid, keptA.valid);
      EXPECT_EQ(keptB.draws, keptA.draws);
      EXPECT_EQ(b.game->manager.Substitutes[kHome].RelieversByHand, a.game->manager.Substitutes[kHome].RelieversByHand);
      ASSERT_EQ(b.rng.DrawCount(), a.rng.DrawCount());
      ASSERT_EQ(b.rng.Uniform(), a.rng.Uniform());
    }
  }
}

// A ranking kept for the other side, or none, is ranked anew.
TEST(RankRelieversByRole, RankingAgainForAnotherSideRanksAnew) {
  test::TestProgram t;
  Program& p = t.p();
  test::SetUpReliefGame(p);
  p.game->Inning = 8;
  KeptRanking kept;
  RankRelieversByRole(p, kVisitors, &kept);
  ASSERT_EQ(kept.situation.Side, kVisitors);
  const KeptRanking* keptOrNone[] = {&kept, nullptr};
  for (const KeptRanking* k : keptOrNone) {
    p.rng.Seed(7);
    const ReliefSituation anew = RankRelieversByRole(p, kHome);
    const std::uint64_t anewDraws = p.rng.DrawCount();
    p.rng.Seed(7);
    const ReliefSituation again = RankRelieversAgain(p, kHome, k);
    EXPECT_EQ(again.Side, kHome);
    EXPECT_EQ(again.BestCloser, anew.BestCloser);
    EXPECT_EQ(again.PitchesLeft, anew.PitchesLeft);
    EXPECT_EQ(p.rng.DrawCount(), anewDraws);
  }
}

}  // namespace
}  // namespace bb
