// Tag-ups on a caught fly and what follows them: the hard fly with a runner on
// third, the throw that draws an appeal, the sacrifice rules by season, the cut-off,
// the tagging runner judged by his safe chance whatever the thrower's season, the
// league's throws in that chance (a person judged by the chance he was shown), and the
// outfielder who lost track of the outs.
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "program/report_state.h"
#include "engine/runners/outfield/outfield_support.h"
#include "engine/runners/outfield/outfield_tools.h"
#include "engine/runners/outfield/tag_up_throws.h"
#include "engine/runners/runner_advancement.h"
#include "engine/runners/sending_coach.h"
#include "engine/session/scoring/crediting.h"
#include "program/program.h"

namespace bb::test {
namespace {

class TagUps : public testing::Test, public OutfieldGame {
 public:
  // A fly out to center with the catch counted and the at-bat charged.
  void FlyOut(const std::string& depth, const std::string& bases, int outs) {
    Play("FO", 8, 8, bases, outs, "F8 ");
    g.HitDepth = depth;
    CreditAtBat(p);
  }
  const StatLine& BatterGameLine() { return BattingLine(1, 4, g.BatterSplit, kGameKind); }
  // The tag-up throw at the lead runner on `a`, as ResolveTagUps leaves it.
  void ThrowAt(int a, int chance) {
    RunnerAdvanceFlags& r = g.play.runners;
    r.BallFielder = 8;
    r.AdvancingRunnerSlot = a;
    r.TrailingRunnerSlot = 0;
    r.TrailingRunnerMayGo = false;
    r.SafeChance[static_cast<std::size_t>(a)] = chance;
    FielderNameOf(p) = "Tolliver";
  }
};

TEST_F(TagUps, AHardFlyScoresTheRunnerOnThirdWithoutAThrow) {
  FlyOut("L+", "3", 1);
  script.Calm(400);
  ResolveTagUps(p);
  EXPECT_EQ(g.RunsBySide[1], 1);
  EXPECT_EQ(Runner(3), 0);
  EXPECT_EQ(g.play.BaseCoachChoice, "Y");
  EXPECT_FALSE(g.play.runners.ThrowAtLeadRunner);
  EXPECT_TRUE(HasLine("there won't be a throw from Tolliver"));
  EXPECT_TRUE(HasLine("Ingram scores"));
  EXPECT_EQ(Cell(), "F8,3H/SF ");
  EXPECT_EQ(BatterGameLine().AtBats, 0);
  EXPECT_EQ(BatterGameLine().SacrificeFlies, 1);
  EXPECT_NE(Summary().find(", sacrifice"), std::string::npos);
  EXPECT_EQ(g.PlayContinuation, "N");
}

TEST_F(TagUps, ALoneRunnerOnThirdSentWithAChanceBelowCertainAlwaysDrawsAThrow) {
  int thrown = 0;
  for (int seed = 1; seed <= 300; ++seed) {
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    g.RunsBySide = {};
    FlyOut("M", "3", seed % 2);
    ResolveTagUps(p);
    if (g.play.BaseCoachChoice != "Y" || g.play.runners.SafeChance[3] >= 100) continue;
    EXPECT_TRUE(g.play.runners.ThrowAtLeadRunner) << seed;
    ++thrown;
  }
  EXPECT_GT(thrown, 0);
}

// In a league whose real outfielders threw out twice the game's own share of runners,
// the chances after a catch short of a deep fly are divided as the game builds them,
// before they are held to 100: a fast runner on third the game makes certain against a
// weak arm can now draw a throw, and the computer, weighing the game's own chance,
// sends about as many runners as before.
TEST_F(TagUps, TheLeaguesThrowsReachTheTaggingRunnersTheGameMakesCertain) {
  SetSeason(1885);
  Player(1, 9).BaseRunningRating = 9;
  Player(2, 8).OutfieldArm = 2;
  int certain[2] = {}, sent[2] = {}, thrown[2] = {}, outs[2] = {};
  for (int seed = 1; seed <= 300; ++seed) {
    for (int league = 0; league <= 1; ++league) {
      g.OutfieldAssistFactor = league == 1 ? 2 : 1;
      p.rng.Seed(static_cast<std::uint64_t>(seed));
      g.RunsBySide = {};
      FlyOut(seed % 3 == 0 ? "M" : "L", "3", seed % 2);
      ResolveTagUps(p);
      const RunnerAdvanceFlags& r = g.play.runners;
      const bool went = g.play.BaseCoachChoice == "Y";
      certain[league] += r.SafeChance[3] >= 100 ? 1 : 0;
      sent[league] += went ? 1 : 0;
      thrown[league] += went && r.ThrowAtLeadRunner ? 1 : 0;
      outs[league] += went && r.ThrowAtLeadRunner && g.play.RunnerSafe == "N" ? 1 : 0;
    }
  }
  g.OutfieldAssistFactor = 1;
  SCOPED_TRACE(testing::Message() << "certain " << certain[0] << "/" << certain[1] << " sent " << sent[0] << "/" << sent[1]
                                   << " thrown " << thrown[0] << "/" << thrown[1] << " out " << outs[0] << "/" << outs[1]);
  EXPECT_GT(certain[0], 100);
  EXPECT_LT(certain[1], certain[0] * 3 / 5);
  EXPECT_GT(thrown[1], thrown[0] + thrown[0] / 2 + 20);
  EXPECT_GT(outs[1], outs[0] + 10);
  EXPECT_NEAR(sent[1], sent[0], sent[0] / 10 + 5);
}

// A deep fly's runner on third starts past certain and stays certain in any league:
// the league's throws lean only a chance short of certain there, so he scores and no
// throw is made.
TEST_F(TagUps, ADeepFlysRunnerOnThirdStaysCertainUnderAnyLeaguesThrows) {
  for (double factor : {0.5, 1.0, 2.0}) {
    for (const char* depth : {"L+", "L++"}) {
      FlyOut(depth, "3", 1);
      g.RunsBySide = {};
      g.OutfieldAssistFactor = factor;
      script.Calm(400);
      ResolveTagUps(p);
      EXPECT_EQ(g.play.runners.SafeChance[3], 100) << factor << " " << depth;
      EXPECT_FALSE(g.play.runners.ThrowAtLeadRunner) << factor << " " << depth;
      EXPECT_EQ(g.RunsBySide[1], 1) << factor << " " << depth;
    }
  }
  g.OutfieldAssistFactor = 1;
}

// A person managing the batting side is shown the tagging runner's chance under the
// league's throws, and that chance judges him: of his runners sent and thrown at,
// about the shown share is out. The thrower's arm is the weakest, so that no
// correction for a strong arm moves the race off the chance shown.
TEST_F(TagUps, APersonShownTheChanceUnderTheLeaguesThrowsHasHisRunnerJudgedByIt) {
  p.rules->LeagueRules.ShowBaseRunnerSuccess = 1;
  Player(2, 8).OutfieldArm = 1;
  SendingCoach& coach = InstallSendingCoach(p);
  ShownChanceTally tally;
  for (int seed = 1; seed <= 400; ++seed) {
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    g.RunsBySide = {};
    FlyOut(seed % 3 == 0 ? "M" : "L", "3", seed % 2);
    Driver(p).BattingManagerKind = "H";
    g.SideManagerKind[1] = "H";
    g.OutfieldAssistFactor = 2;
    coach.questions.clear();
    ResolveTagUps(p);
    tally.Count(coach, g.play);
  }
  g.OutfieldAssistFactor = 1;
  tally.ExpectOutsAsShown();
}

TEST_F(TagUps, AHeldRunnerStaysAndNobodyElseMoves) {
  for (int seed = 1; seed <= 200; ++seed) {
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    FlyOut("S", "12", 1);
    ResolveTagUps(p);
    if (g.play.BaseCoachChoice == "Y") continue;
    EXPECT_EQ(Runner(2), 8) << seed;
    EXPECT_EQ(Runner(1), 7) << seed;
    EXPECT_EQ(Cell(), "F8 ") << seed;
    EXPECT_EQ(Lines().back(), "Holloway holds up at second") << seed;
  }
}

TEST_F(TagUps, TheComputerNeverThrowsWithTendencyZeroUnlessTheRunnerIsAlone) {
  p.directory->ManagerTable[2].ManagerTendencies[11] = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    FlyOut("M", "13", 0);
    ResolveTagUps(p);
    EXPECT_FALSE(g.play.runners.ThrowAtLeadRunner) << seed;
  }
}

TEST_F(TagUps, AnAppealAfterTheThrowHomeGetsTheRunnerAtThird) {
  FlyOut("M", "3", 1);
  ThrowAt(3, 80);
  script.Int(1, 10)      // "Tolliver's throw"
      .Int(100, 100)     // the runner beats nothing: out
      .Int(3, 3)         // no weak-arm rescue
      .Int(3, 3)         // no strong-arm check
      .Int(1, 3000)      // the appeal
      .Calm(400);
  ResolveThrowOnTaggingRunner(p);
  EXPECT_EQ(g.play.runners.TagUpAppeal, 1);
  EXPECT_EQ(g.Outs, 2);
  EXPECT_EQ(g.RunsBySide[1], 0);
  EXPECT_EQ(Runner(3), 0);
  EXPECT_EQ(Cell(), "F8/8215 ");
  EXPECT_NE(Summary().find("Ingram out at 3rd on appeal"), std::string::npos);
  EXPECT_TRUE(HasLine("they're saying Ingram left early"));
  EXPECT_EQ(HomeFielding(1).Assists, 1);
  EXPECT_EQ(HomeFielding(2).Assists, 1);
  EXPECT_EQ(HomeFielding(5).Putouts, 1);
  EXPECT_EQ(HomeFielding(2).DoublePlaysTurned, 2);
  EXPECT_EQ(HomeFielding(8).Assists, 1);
  EXPECT_EQ(g.SideDoublePlays[2], 1);
}

// The tagging runner's safe chance decides the throw, whatever the centre fielder's
// replay assists against his real ones (none, 5 or 10 in 20 replay games against 10 in
// 20 in life): safe at 99 in 100, he is out about once in 100.
TEST_F(TagUps, ATaggingRunnerSafeAt99In100IsSafeWhateverTheThrowersSeason) {
  for (int replayAssists : {0, 5, 10}) {
    int outs = 0;
    for (int seed = 1; seed <= 100; ++seed) {
      p.rng.Seed(static_cast<std::uint64_t>(seed));
      FlyOut("M", "3", 1);
      SetHomeAssists(8, 20, 10, 20, replayAssists);
      ThrowAt(3, 99);
      ResolveThrowOnTaggingRunner(p);
      outs += g.Outs - 1;
    }
    EXPECT_LT(outs, 6) << replayAssists;
  }
}

// The tagging runner thrown out after the catch makes a double play for the side as
// for the two fielders, on a caught liner as on a fly.
TEST_F(TagUps, ARunnerThrownOutAfterACaughtFlyOrLinerIsTheSidesDoublePlay) {
  for (const char* result : {"FO", "LO"}) {
    Play(result, 8, 8, "3", 1, std::string(result) == "FO" ? "F8 " : "L8 ");
    CreditAtBat(p);
    g.SideDoublePlays = {};
    ThrowAt(3, 0);  // the throw gets the runner
    const int fielder = HomeFielding(8).DoublePlaysTurned, catcher = HomeFielding(2).DoublePlaysTurned;
    ResolveThrowOnTaggingRunner(p);
    ASSERT_EQ(g.Outs, 2) << result;
    EXPECT_EQ(HomeFielding(8).DoublePlaysTurned, fielder + 1) << result;
    EXPECT_EQ(HomeFielding(2).DoublePlaysTurned, catcher + 1) << result;
    EXPECT_EQ(g.SideDoublePlays[2], 1) << result;
  }
}

TEST_F(TagUps, AFailedAppealCountsTheRun) {
  FlyOut("M", "3", 1);
  ThrowAt(3, 80);
  script.Int(1, 10)      // "Tolliver's throw"
      .Int(1, 100)       // safe
      .Int(35, 35)       // the strong-arm check: 80 <= 95 ...
      .Int(7, 7)         // ... but his arm of 5 is below 10
      .Int(3, 3)
      .Int(3, 3)
      .Int(1, 500)       // the appeal, which fails
      .Calm(400);
  ResolveThrowOnTaggingRunner(p);
  EXPECT_EQ(g.play.runners.TagUpAppeal, 1);
  EXPECT_EQ(g.RunsBySide[1], 1);
  EXPECT_EQ(g.Outs, 1);
  EXPECT_EQ(Cell(), "F8,3H/SF ");
}

TEST_F(TagUps, TheOutfielderWhoLostTrackOfTheOutsGivesEveryRunnerABase) {
  Play("FO", 8, 8, "13", 2, "F8 ");
  g.play.runners.BallFielder = 8;
  FielderNameOf(p) = "Tolliver";
  ResolveLostTrackOfOuts(p);
  std::vector<std::string> expected = {"Tolliver threw it into the stands!", "everybody gets a base", "Ingram scores",
                                       "Garrick to second", "Tolliver lost track of the outs!"};
  EXPECT_EQ(Lines(), expected);
  EXPECT_EQ(Cell(), "F8,E8,3H,12 ");
  EXPECT_EQ(g.RunsBySide[1], 1);
  EXPECT_EQ(Runner(2), 7);
  EXPECT_EQ(g.ErrorsBySide[2], 1);
  EXPECT_EQ(g.ErrorNotation, "8E");
  EXPECT_EQ(HomeFielding(8).FieldingErrors, 1);
  EXPECT_EQ(p.reports->ThrowingErrorCount, 1);
  EXPECT_EQ(p.reports->ThrowingErrorsByPosition[8], 1);
}

struct SacrificeCase {
  int year;
  int runnerBase;
  std::string token;
  int credit;
};

TEST_F(TagUps, TheSacrificeFollowsTheBattingTeamsSeason) {
  const SacrificeCase cases[] = {
      {1954, 4, "/SF ", 0}, {1953, 4, "", 0},      {1940, 4, "", 0},       {1939, 4, "/SH ", 1},
      {1939, 3, "", 0},     {1938, 4, "", 0},      {1930, 2, "/SH ", 1},   {1926, 4, "/SH ", 1},
      {1925, 4, "/SH ", 1}, {1925, 3, "", 0},      {1908, 4, "/SH ", 1},   {1907, 4, "", 0},
  };
  for (const SacrificeCase& c : cases) {
    SetSeason(c.year);
    FlyOut("M", "3", 1);
    AppendSacrificeNotation(p, c.runnerBase);
    EXPECT_EQ(Cell(), c.token.empty() ? std::string("F8 ") : "F8" + c.token) << c.year << " " << c.runnerBase;
    EXPECT_EQ(g.play.SacrificeCredit, c.credit) << c.year;
    EXPECT_EQ(BatterGameLine().SacrificeFlies, c.token == "/SF " ? 1 : 0) << c.year;
    // A second call in the same play changes nothing.
    std::string cell = Cell();
    AppendSacrificeNotation(p, c.runnerBase);
    EXPECT_EQ(Cell(), cell) << c.year;
    g.Runners.Clear();
    for (int kind : {kReplayKind, kGameKind}) {
      BlockLine(Player(1, 4).SplitBattingLines, g.BatterSplit, kind) = StatLine{};
      BlockLine(Player(2, 1).SplitPitchingLines, g.PitcherSplit, kind) = StatLine{};
    }
    g.AtBatChargedFor = 0;
  }
}

TEST_F(TagUps, TheCutoffPlaysSacrificeRuleHasNoOncePerPlayGuard) {
  SetSeason(1928);
  FlyOut("M", "3", 1);
  ScoreCutoffSacrifice(p, false);
  ScoreCutoffSacrifice(p, false);
  EXPECT_EQ(Cell(), "F8/SH/SH ");
  SetSeason(1945);
  FlyOut("M", "3", 1);
  ScoreCutoffSacrifice(p, true);
  EXPECT_EQ(Cell(), "F8 ");
}

TEST_F(TagUps, AfterACutoffTheRunFromThirdIsToldAfterThePlayOnTheTrailingRunner) {
  int cuts = 0;
  for (int seed = 1; seed <= 600 && cuts < 5; ++seed) {
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    g.RunsBySide = {};
    FlyOut("L", "23", 1);
    ResolveTagUps(p);
    std::vector<std::string> lines = Lines();
    std::size_t cut = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].find("cut") != std::string::npos) cut = i;
    }
    if (cut == lines.size() || g.play.runners.AdvancingRunnerSlot != 3) continue;
    ++cuts;
    EXPECT_EQ(lines.back(), "Ingram scores from third") << seed;
    EXPECT_EQ(g.RunsBySide[1], 1) << seed;
    EXPECT_NE(Cell().find(",3H "), std::string::npos) << seed;
    EXPECT_EQ(Runner(3) == 0 || Runner(3) == 8, true) << seed;
  }
  EXPECT_GT(cuts, 0);
}

}  // namespace
}  // namespace bb::test
