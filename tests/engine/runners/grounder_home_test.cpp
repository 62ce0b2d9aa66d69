// The runner on third of a grounder: the squeeze with the bases loaded and the
// infield in, the home-to-first double play, the runner safe at home on a tag play,
// and a computer offence that reaches no decision.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/plays/ground_ball_tools.h"
#include "engine/runners/runner_advancement.h"
#include "engine/runners/runner_support.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb::test {
namespace {

constexpr std::size_t kReplay = kReplayKind - 1;

class GrounderHome : public testing::Test, public RunnerGame {
 public:
  GrounderHome() {
    for (int team : {1, 2}) p.directory->TeamTable[static_cast<std::size_t>(team)].TeamSeasonYear = 1990;
  }
  // A grounder to `fielder` with the runners of `bases` (Garrick 7, Holloway 8,
  // Ingram 9), the batter's cell and summary as the ground-ball handler left them.
  void GroundBall(const std::string& bases, int fielder, const std::string& hardness, const std::string& infield,
                  const std::string& cell) {
    g.Runners.Clear();
    Grounder("GB", fielder, fielder, bases, 0);
    g.BallHardness = hardness;
    g.InfieldDefense = infield;
    for (int b = 1; b <= 3; ++b) g.EarnedPitcherAtPlayStart[static_cast<std::size_t>(b)] = g.Runners.slot[static_cast<std::size_t>(b)].RunnerEarnedPitcher;
    BatterCell(p) = cell;
    g.ScoringSummaryText = "Dalton grounded";
    g.PlayLineCount = 0;
    g.PlayContinuation = "GB-CONTINUE";
  }
  // The computer's throw rules of a loaded base with the infield in: all of them
  // drawn, none able to keep the ball from going home.
  void ScriptThrowRulesWithInfieldIn() { script.Calm(11); }
};

TEST_F(GrounderHome, TheSqueezeWithTheBasesLoadedAndTheInfieldIn) {
  GroundBall("123", 1, "S", "IN", "B1");
  g.BuntOn = true;
  SqueezeOnFlag(p) = true;
  Driver(p).SqueezeCall = "SAFETY";
  script.Int(3, 5).Int(3, 5);  // squeeze base 100, to 95 with the infield in
  script.Int(10, 20);          // the chance 50, 60 soft, 48 to the pitcher
  script.Int(1, 10);           // no sacrifice-bunt bonus
  script.Int(2, 4);            // (48 + 285) / 4 = 83, below 95: 97
  script.Int(1, 4);            // above 95: 96
  ScriptThrowRulesWithInfieldIn();
  script.Int(1, 10);           // "Mercer fires home"
  script.Int(99, 100);         // out at the plate
  script.Int(1, 10);           // reworded: "Mercer throws home for one"
  script.Int(50, 100).Int(45, 45);  // no double play: no throw to first
  script.Int(3, 10);           // "Dalton is safe at first"
  ResolveRunnerHomeOnGrounder(p);
  EXPECT_FALSE(script.Unused());
  EXPECT_EQ(g.play.runners.SafeChance[3], 96);
  std::vector<std::string> want = {"Mercer throws home for one", "out", "Dalton is safe at first"};
  EXPECT_EQ(Lines(), want);
  EXPECT_EQ(Cell(), "B12");
  EXPECT_EQ(g.ScoringSummaryText, "Dalton grounded, Ingram out at home");
  EXPECT_EQ(g.Outs, 1);
  EXPECT_EQ(Runner(3), 8);
  EXPECT_EQ(Runner(2), 7);
  EXPECT_EQ(Runner(1), 4);
  EXPECT_EQ(g.play.RunnerSafe, "T");
  EXPECT_EQ(g.play.SacrificeCredit, 0);
  EXPECT_EQ(HomeFielding(1).Assists, 1);
  EXPECT_EQ(HomeFielding(2).Putouts, 1);
  EXPECT_EQ(g.PlayContinuation, "N");
}

TEST_F(GrounderHome, TheHomeToFirstDoublePlay) {
  GroundBall("123", 6, "L", "IN", "G6");
  script.Int(3, 5).Int(3, 5);  // 70, then 10 with the infield in
  ScriptThrowRulesWithInfieldIn();
  script.Int(1, 10);           // "Radley fires home"
  script.Int(99, 100);         // out at the plate
  script.Int(1, 10);           // "Radley throws home for one"
  script.Int(50, 100).Int(45, 45);  // the double-play chance 128
  script.Int(1, 10).Int(3, 3);      // "to first"
  script.Phrase();                  // "double play"
  ResolveRunnerHomeOnGrounder(p);
  EXPECT_FALSE(script.Unused());
  std::vector<std::string> want = {"Radley throws home for one", "out", "to first", "double play"};
  EXPECT_EQ(Lines(), want);
  EXPECT_EQ(Cell(), "G623/dp ");
  EXPECT_EQ(g.ScoringSummaryText, "Dalton grounded, Ingram out at home, home to first double play");
  // The inning's recall tells his trip by these words.
  EXPECT_EQ(g.play.BattedOutRemark, "grounded into a double play");
  EXPECT_EQ(g.Outs, 2);
  EXPECT_EQ(Runner(3), 8);
  EXPECT_EQ(Runner(2), 7);
  EXPECT_EQ(Runner(1), 0);
  EXPECT_EQ(g.SideDoublePlays[2], 1);
  for (int position : {6, 2, 3}) EXPECT_EQ(HomeFielding(position).DoublePlaysTurned, 1) << position;
  EXPECT_EQ(HomeFielding(4).DoublePlaysTurned, 0);
  EXPECT_EQ(Player(1, 4).BattingExtrasByKind[kReplay].GroundedIntoDoublePlays, 1);
  EXPECT_EQ(Player(2, 1).PitchingTotals[kReplay].PitcherGidpInduced, 1);
  EXPECT_EQ(HomePitcherOuts(), 2);
}

TEST_F(GrounderHome, SafeAtHomeLeavesNoTrailingBlankAndTheBatterReachesFirst) {
  ScriptedCoach& coach = InstallCoach();
  Driver(p).FieldingManagerKind = "H";
  p.rules->LeagueRules.ShowBaseRunnerSuccess = 0;
  coach.Expect("Throw home?", true);
  GroundBall("3", 4, "M", "NORMAL", "G4");
  script.Int(3, 5).Int(3, 5);  // 80
  script.Calm(10);             // the offence sends him
  script.Phrase();             // "is going for home"
  script.Int(3, 10);           // "Pruitt pegs it home"
  script.Int(1, 100);          // safe
  script.Int(1, 15);           // "Nolan tags him"
  script.U(0.5);               // the crowd
  script.Int(100, 100).Int(45, 45);
  script.Int(1, 10);           // "Dalton will be safe at first"
  ResolveRunnerHomeOnGrounder(p);
  EXPECT_FALSE(script.Unused());
  EXPECT_TRUE(coach.AllAsked());
  std::vector<std::string> want = {"Ingram is going for home", "Pruitt pegs it home", "Nolan tags him", "safe",
                                   "Dalton will be safe at first"};
  EXPECT_EQ(Lines(), want);
  EXPECT_EQ(Cell(), "G4,3H");
  EXPECT_EQ(g.RunsBySide[1], 1);
  EXPECT_EQ(Runner(1), 4);
  EXPECT_EQ(Runner(3), 0);
  EXPECT_EQ(g.Outs, 0);
}

TEST_F(GrounderHome, AWalkOffRunAtThePlateEndsThePlay) {
  ScriptedCoach& coach = InstallCoach();
  Driver(p).FieldingManagerKind = "H";
  p.rules->LeagueRules.ShowBaseRunnerSuccess = 0;
  coach.Expect("Throw home?", true);
  Bat(2, 4, 9);
  g.RunsBySide[1] = 2;
  g.RunsBySide[2] = 2;
  GroundBall("3", 4, "M", "NORMAL", "G4");
  script.Int(3, 5).Int(3, 5).Calm(10).Phrase();
  script.Int(3, 10).Int(1, 100).Int(1, 15).U(0.5);
  ResolveRunnerHomeOnGrounder(p);
  EXPECT_FALSE(script.Unused());
  EXPECT_EQ(p.session.GameOver, "Y");
  EXPECT_EQ(Lines().back(), "safe");
  EXPECT_EQ(Runner(1), 0) << "the batter is not placed after the winning run";
}

TEST_F(GrounderHome, AComputerOffenceWithNoDecisionScoresWhileTheDefencePlaysElsewhere) {
  GroundBall("3", 4, "M", "HALFWAY", "G4");
  Player(1, 9).BaseRunningRating = 0;
  script.Int(5, 5).Int(1, 5);          // 80 - 15 + 4 = 69, then 55 at halfway
  script.Int(1, 10).Int(5, 10);        // rules 1 and 2 do not fire
  script.Calm(8);                      // nor any other
  script.Calm(60);                     // the grounder's own play
  ResolveRunnerHomeOnGrounder(p);
  EXPECT_EQ(g.play.runners.SafeChance[3], 55);
  EXPECT_EQ(g.play.runners.SendDecision, "Y");
  EXPECT_EQ(g.play.runners.ThrowDecision, "N");
  EXPECT_EQ(g.play.steals.NoThrowHome, 1);
  EXPECT_EQ(ThirdRunnerGoesOf(p), "Y");
  for (const std::string& line : Lines()) EXPECT_EQ(line.find("is going for home"), std::string::npos) << line;
  EXPECT_EQ(g.PlayContinuation, "N");
}

TEST_F(GrounderHome, AHeldRunnerStaysForTheGroundersOwnPlay) {
  ScriptedCoach& coach = InstallCoach();
  Driver(p).BattingManagerKind = "H";
  p.rules->LeagueRules.ShowBaseRunnerSuccess = 1;
  coach.Expect("Send Ingram home? Safe chance 80%.", false);
  GroundBall("3", 4, "M", "NORMAL", "G4");
  script.Int(3, 5).Int(3, 5).Calm(60);
  ResolveRunnerHomeOnGrounder(p);
  EXPECT_TRUE(coach.AllAsked());
  EXPECT_EQ(g.play.runners.SendDecision, "N");
  EXPECT_EQ(ThirdRunnerGoesOf(p), "N");
  EXPECT_EQ(g.RunsBySide[1], 0);
}

}  // namespace
}  // namespace bb::test
