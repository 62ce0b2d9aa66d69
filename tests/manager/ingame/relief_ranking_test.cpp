#include <gtest/gtest.h>

#include "manager/ingame/relief.h"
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
    test::SetUpReliefGame(p);
    GameState& g = *p.game;
    g.Inning = c.inning;
    g.Outs = c.outs;
    g.RunsBySide[kHome] = c.homeRuns;
    g.RunsBySide[kVisitors] = c.visitorRuns;
    const ReliefSituation& s = RankRelieversByRole(p, kHome);
    EXPECT_EQ(static_cast<int>(s.RoleWanted), static_cast<int>(c.expected));
    EXPECT_EQ(s.Side, kHome);
    if (c.inning < 7) EXPECT_EQ(s.FinishingCloser, 0);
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

}  // namespace
}  // namespace bb
