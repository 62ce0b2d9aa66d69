// A pitch that got away: the lead runner holds, goes and is thrown at (safe with
// the throw kept, safe with the throw away, out), or goes with no throw; the wild
// pitch and passed ball counts and their guard.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runners/runner_advancement.h"
#include "engine/runners/runner_support.h"
#include "program/program.h"
#include "records/player/player_record.h"

namespace bb::test {
namespace {

constexpr std::size_t kReplay = kReplayKind - 1;

class BallAway : public testing::Test, public RunnerGame {
 public:
  // Dalton batting, Garrick (7) on first and, with `second`, Holloway (8) on second.
  void LooseBall(const std::string& code, bool second) {
    g.Runners.Clear();
    PutRunner(1, 7);
    if (second) PutRunner(2, 8);
    NewPlay(code);
    BatterCell(p).clear();
    g.PlayLineCount = 0;
  }
  // The lead runner's chance and a computer offence that sends him (fielding
  // managers' tendencies as the test leaves them).
  void ScriptSend(int sc) {
    script.Int(sc, 99);
    script.Int(1, 5).Int(1, 4);  // no automatic send (the advance is always offered)
    script.Int(5, 5).Int(4, 4).Int(3, 3).Int(10, 10).Int(10, 10).Int(4, 4).Int(9, 9);
    script.Phrase();             // "is going for ..."
  }
};

struct ThrowCase {
  const char* name;
  int safeRoll;    // against the chance of 80
  bool away;       // the catcher's throw gets away
  std::vector<std::string> lines;
  const char* cell;
  const char* summary;
  int runs, outs, onFirst, onSecond, onThird;
};

TEST_F(BallAway, TheCatcherThrowsAtTheRunnerFromSecond) {
  const std::vector<ThrowCase> cases = {
      {"kept", 50, false,
       {"Holloway is going for third", "Nolan fires to 3rd", "safe!", "Mercer will be charged with a wild pitch"},
       "WP,23,12 ", "Wild pitch", 0, 0, 0, 7, 8},
      {"away", 50, true,
       {"Holloway is going for third", "Nolan fires to 3rd", "safe", "Mercer will be charged with a wild pitch",
        "and the throw goes into left field!", "Holloway scores!", "Garrick to third"},
       "WP,13,2h,E2 ", "Wild pitch, Holloway scored, Holloway scores", 1, 0, 0, 0, 7},
      {"out", 90, false, {"Holloway is going for third", "Nolan fires to 3rd", "out!"}, "CS3(25),12 ",
       "Wild pitch, Holloway out going for 3rd, Holloway out at 3rd", 0, 1, 0, 7, 0},
  };
  for (const ThrowCase& c : cases) {
    SCOPED_TRACE(c.name);
    g.RunsBySide = {};
    g.Outs = 0;
    Player(2, 1).PitchingTotals[kReplay].WildPitches = 0;
    LooseBall("BALL-WP", true);
    ScriptSend(80);
    script.Int(1, 5);                  // the catcher throws
    script.Int(5, 10);                 // "fires to"
    script.Int(c.safeRoll, 100);
    if (c.safeRoll > 80) script.Int(1, 100);  // how far short of the base
    script.Int(20, 20).Int(25, 25);    // a close play
    script.Int(2, 2).Int(2, 2);        // no closeness line, no slide or tag
    if (c.safeRoll <= 80) script.Int(c.away ? 1 : 7, 7).Int(c.away ? 1 : 50, 50).Int(10, 10);
    AdvanceOnBallNotInPlay(p);
    EXPECT_FALSE(script.Unused());
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(Cell(), c.cell);
    EXPECT_EQ(g.ScoringSummaryText, c.summary);
    EXPECT_EQ(g.RunsBySide[1], c.runs);
    EXPECT_EQ(g.Outs, c.outs);
    EXPECT_EQ(Runner(1), c.onFirst);
    EXPECT_EQ(Runner(2), c.onSecond);
    EXPECT_EQ(Runner(3), c.onThird);
    EXPECT_EQ(g.PlayResult, "WP");
    EXPECT_EQ(Player(2, 1).PitchingTotals[kReplay].WildPitches, c.outs == 0 ? 1 : 0);
    EXPECT_EQ(g.ErrorsBySide[2], c.away ? 1 : 0);
    g.ErrorsBySide[2] = 0;
  }
  // The out's credits: the catcher's assist and the receiver's putout, each with a
  // double play turned.
  EXPECT_EQ(HomeFielding(2).Assists, 1);
  EXPECT_EQ(HomeFielding(2).DoublePlaysTurned, 1);
  EXPECT_EQ(HomeFielding(5).Putouts, 1);
  EXPECT_EQ(HomeFielding(5).DoublePlaysTurned, 1);
  EXPECT_EQ(HomeFielding(2).FieldingErrors, 1);
}

TEST_F(BallAway, ALoneRunnerOnFirstWhoHoldsLeavesABall) {
  LooseBall("BALL-PB", false);
  script.Int(10, 99).Calm(9).Phrase();
  AdvanceOnBallNotInPlay(p);
  EXPECT_FALSE(script.Unused());
  EXPECT_EQ(Lines(), std::vector<std::string>{"Garrick holds up at first"});
  EXPECT_EQ(g.PlayResult, "BALL");
  EXPECT_EQ(Runner(1), 7);
  EXPECT_EQ(Cell(), "");
}

TEST_F(BallAway, WithNoThrowEveryRunnerWithAFreeBaseMovesUp) {
  p.directory->ManagerTable[2].ManagerTendencies[11] = 0;
  LooseBall("BALL-PB", true);
  Player(2, 2).PassedBalls[kReplay] = 255;
  ScriptSend(80);
  script.Int(1, 5);            // the rule that would throw, overruled by the tendency
  script.Int(1, 10).Phrase();  // "won't even make a throw"
  script.Phrase().Phrase();    // "goes to third", "goes to second"
  AdvanceOnBallNotInPlay(p);
  EXPECT_FALSE(script.Unused());
  std::vector<std::string> want = {"Holloway is going for third", "Nolan won't even make a throw", "passed ball",
                                   "Holloway goes to third", "Garrick goes to second"};
  EXPECT_EQ(Lines(), want);
  EXPECT_EQ(Cell(), "PB,23,12 ");
  EXPECT_EQ(Runner(3), 8);
  EXPECT_EQ(Runner(2), 7);
  EXPECT_EQ(g.ErrorNotation, "PB");
  EXPECT_EQ(Player(2, 2).PassedBalls[kReplay], 251) << "set back to 250, then one more";
  EXPECT_EQ(g.InningPassedBalls[2][1], 1);
}

TEST_F(BallAway, TheAdvanceOfferHoldsASlowChanceWithoutAQuestion) {
  ScriptedCoach& coach = InstallCoach();
  Driver(p).BattingManagerKind = "H";
  p.rules->LeagueRules.LeagueRuleFlags[51] = 5;
  LooseBall("BALL-WP", false);
  script.Int(30, 99).Int(1, 5).Int(1, 4);  // no automatic send
  script.Int(8, 15).Int(8, 15);            // the offer's bar stays at 50
  script.Phrase();
  AdvanceOnBallNotInPlay(p);
  EXPECT_FALSE(script.Unused());
  EXPECT_TRUE(coach.asked.empty());
  EXPECT_EQ(g.PlayResult, "BALL");
}

}  // namespace
}  // namespace bb::test
