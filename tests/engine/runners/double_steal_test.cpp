// The first-and-third double steal and the records of its runners: the notes'
// format, the byte counts' guards, the strike-out-throw-out, the delayed steal of
// home behind the throw, the cut throw asked of a person, and the lone steal of home.
#include <string>

#include <gtest/gtest.h>

#include "engine/runners/runner_advancement.h"
#include "engine/runners/runner_support.h"
#include "engine/runners/steal_plays.h"
#include "program/program.h"
#include "records/player/player_record.h"

namespace bb::test {
namespace {

// The recorders RecordRunnerAtSecond and RecordRunnerAtHome are tested first on their own, with
// RunnerSafe set by hand; the remaining tests run ResolveFirstAndThirdDoubleSteal from the throw
// to the final notes. Those tests queue their draws as a value and its upper bound, and the queue
// must follow the order in which the code draws. The results are read from the play lines, the
// batter's cell, the scoring summary, the bases and the box score notes. Arrays by kind start at 0
// while kReplayKind counts from 1, hence the subtraction.
constexpr std::size_t kReplay = kReplayKind - 1;

class DoubleSteal : public testing::Test, public RunnerGame {
 public:
  // Garrick (7) on first and Ingram (9) on third, Dalton batting, in the 3rd.
  void FirstAndThird(int s1, int s3, bool firstGoes, bool thirdGoes, bool delayed, int outs = 0) {
    // The bases are emptied first because some tests call this once per case, and a runner moved
    // by one case must not stand in the next.
    g.Runners.Clear();
    PutRunner(1, 7);
    PutRunner(3, 9);
    g.Outs = outs;
    NewPlay("STEAL");
    // The cell and the line count are emptied after NewPlay, so the exact comparisons in the tests
    // see only what the steal itself wrote.
    BatterCell(p).clear();
    g.PlayLineCount = 0;
    g.StealSuccessChance[1] = s1;
    g.StealSuccessChance[3] = s3;
    // Indexed by base, with 0 unused: entry 1 is the runner on first and entry 3 the one on third.
    g.RunnerGoing = {0, firstGoes ? 1 : 0, 0, thirdGoes ? 1 : 0};
    Driver(p).DelayedDoubleSteal = delayed ? 1 : 0;
    Driver(p).InningLabel = "3rd";
    PlayedRunnerBaseOf(p) = 1;
  }
  // Side 2 is in the field while side 1 bats, so its players 2 and 1 are the catcher and the
  // pitcher.
  PlayerRecord& Catcher() { return Player(2, 2); }
  PlayerRecord& Pitcher() { return Player(2, 1); }
};

TEST_F(DoubleSteal, AFourthStealOfSecondWritesItsNoteAndGuardsTheByteCounts) {
  FirstAndThird(60, 20, true, false, false);
  // Three steals before this one make the note say Garrick(4), while StealsOfSecond, a count of
  // its own, goes from nothing to 1.
  Player(1, 7).BattingExtrasByKind[kReplay].StolenBases = 3;
  // 255 is the most a byte can hold. Adding one must not wrap round to 0: the pitcher's count
  // comes back as 251 and the catcher's stays at 255, and the note prints both figures.
  Pitcher().PitcherStolenBasesAllowed[kReplay] = 255;
  Catcher().CatcherStolenBasesAllowed[kReplay] = 255;
  g.play.RunnerSafe = "Y";
  RecordRunnerAtSecond(p);
  EXPECT_EQ(Cell(), "SB2 ");
  EXPECT_EQ(g.ScoringSummaryText, "Garrick stole 2nd");
  EXPECT_EQ(Pitcher().PitcherStolenBasesAllowed[kReplay], 251);
  EXPECT_EQ(Catcher().CatcherStolenBasesAllowed[kReplay], 255);
  EXPECT_EQ(Player(1, 7).StealsOfSecond, 1);
  // The note is the box score's, beside every other steal's.
  ASSERT_EQ(g.BoxNotes.StolenBaseNotes[1].size(), 1u);
  EXPECT_EQ(g.BoxNotes.StolenBaseNotes[1][0], "Garrick(4) off Mercer(251) + Nolan(255), 3rd");
  EXPECT_EQ(g.steals.GameStealsOfSecond[1][7], 1);
  EXPECT_EQ(g.steals.MilestoneStealer, 7);
  EXPECT_EQ(g.steals.MilestoneStealCount, 1);
  EXPECT_EQ(g.play.steals.StolenBaseMarkerRunner, 7);
  EXPECT_EQ(Runner(1), 7) << "the caller moves the runner";
}

TEST_F(DoubleSteal, CaughtStealingOnStrikeThreeIsADoublePlay) {
  // One man is out beforehand. The recorder adds a single out for the runner, so Outs ends at 2.
  FirstAndThird(30, 20, true, false, false, 1);
  g.play.ReceivingFielder = 6;
  g.play.RunnerSafe = "N";
  g.play.steals.StrikeThreeOnSteal = "Y";
  Player(1, 7).BattingExtrasByKind[kReplay].CaughtStealing = 2;
  script.Int(2, 10);
  RecordRunnerAtSecond(p);
  EXPECT_FALSE(script.Unused());
  EXPECT_EQ(g.Outs, 2);
  // An out takes the runner off first inside the recorder, unlike the safe steal above, where
  // moving him is left to the caller.
  EXPECT_EQ(Runner(1), 0);
  // The digits are the catcher, 2, and the ReceivingFielder set above, 6; the same two share the
  // assist, the putout and the double play.
  EXPECT_EQ(Cell(), "CS2(26) ");
  EXPECT_EQ(g.ScoringSummaryText, "Garrick caught stealing 2nd");
  ASSERT_EQ(g.PlayLineCount, 1);
  EXPECT_EQ(Lines()[0], "double play!");
  EXPECT_EQ(g.SideDoublePlays[2], 1);
  EXPECT_EQ(HomeFielding(2).Assists, 1);
  EXPECT_EQ(HomeFielding(2).DoublePlaysTurned, 1);
  EXPECT_EQ(HomeFielding(6).Putouts, 1);
  EXPECT_EQ(HomeFielding(6).DoublePlaysTurned, 1);
  EXPECT_EQ(Player(1, 7).CaughtStealingSecond, 1);
  ASSERT_EQ(g.BoxNotes.CaughtStealingNotes[1].size(), 1u);
  EXPECT_EQ(g.BoxNotes.CaughtStealingNotes[1][0], "Garrick(3) by Mercer(1) and Nolan(1), 3rd");
}

TEST_F(DoubleSteal, CaughtStealingHomeIsTheCatchersPutoutAndTheCuttersAssist) {
  FirstAndThird(30, 20, true, true, true);
  // The infielder who cut the throw becomes ReceivingFielder and earns an assist, though the cell
  // names only the catcher. The catcher has an assist for his throw as well as the putout.
  g.play.steals.CoveringInfielder = 4;
  g.play.runners.RunnerName = "Ingram";
  g.play.RunnerSafe = "N";
  RecordRunnerAtHome(p);
  EXPECT_EQ(g.Outs, 1);
  EXPECT_EQ(Runner(3), 0);
  EXPECT_EQ(Cell(), "CSh(2u) ");
  EXPECT_EQ(g.play.ReceivingFielder, 4);
  EXPECT_EQ(g.ScoringSummaryText, "Ingram caught stealing home");
  EXPECT_EQ(HomeFielding(2).Putouts, 1);
  EXPECT_EQ(HomeFielding(2).Assists, 1);
  EXPECT_EQ(HomeFielding(4).Assists, 1);
  EXPECT_EQ(Player(1, 9).CaughtStealingHome, 1);
  EXPECT_EQ(g.steals.GameCaughtStealingHome[1][9], 1);
  ASSERT_EQ(g.BoxNotes.CaughtStealingNotes[1].size(), 1u);
  EXPECT_EQ(g.BoxNotes.CaughtStealingNotes[1][0], "Ingram(1) by Mercer(1) and Nolan(1), 3rd");
}

TEST_F(DoubleSteal, TheDelayedStealScoresTheRunnerFromThirdBehindTheThrow) {
  FirstAndThird(50, 50, true, true, true);
  script.Int(1, 3).Int(5, 5);                  // the chance at home if cut
  script.Int(5, 5).Int(10, 10);                // the computer throws to second
  script.Int(3, 10).Int(4, 10);                // "throws to 2nd", "is going for home"
  script.Int(2, 2).Int(10, 10).Int(2, 2).Int(10, 10);  // no cut
  // A roll of 10 in 100 against a chance of 50 is safe.
  script.Int(10, 100);                         // safe at second
  script.Int(1, 50);                           // not a close play
  script.Int(20, 20).Int(15, 15).Int(4, 4);    // the tag line not skipped ...
  script.Int(5, 5);                            // ... but not told
  script.Int(10, 10).Int(3, 3);                // no "he is.."
  ResolveFirstAndThirdDoubleSteal(p);
  EXPECT_FALSE(script.Unused());
  std::vector<std::string> want = {"Nolan throws to 2nd", "Ingram is going for home", "..", "safe!", "Ingram stole home"};
  EXPECT_EQ(Lines(), want);
  // The tokens follow the order of the plays: second base comes first because the throw went
  // through. When the throw is cut, as in the person's test below, the cell reads "SBh SB2 "
  // instead.
  EXPECT_EQ(Cell(), "SB2 SBh ");
  EXPECT_EQ(g.ScoringSummaryText, "Garrick stole 2nd, Ingram stole home, Ingram scored");
  EXPECT_EQ(Runner(2), 7);
  EXPECT_EQ(Runner(3), 0);
  EXPECT_EQ(g.RunsBySide[1], 1);
  ASSERT_GE(g.GameNoteCount, 1);  // the scoring play's note follows
  EXPECT_EQ(g.GameNotes[1].GameNoteText, "stole home");
  EXPECT_EQ(g.GameNotes[1].GameNotePlayer, 9);
  EXPECT_EQ(g.play.steals.ThrowToSecondDecision, "Y");
  EXPECT_EQ(g.play.steals.CutThrowDecision, "N");
}

TEST_F(DoubleSteal, WithTwoOutsTheComputerCutsOnlyForAFastRunnerFromFirst) {
  struct Case {
    int s1;
    bool cut;
  };
  // The cases differ only in the chance of the runner from first. At 89 the throw is not cut
  // although both cut draws say yes; at 90 it is.
  for (Case c : {Case{89, false}, Case{90, true}}) {
    FirstAndThird(c.s1, 95, true, true, true, 2);
    script.Int(1, 3).Int(5, 5).Int(1, 10);       // the chance at home: 90 + 1
    script.Int(5, 5).Int(10, 10);                // the throw
    script.Int(3, 10).Int(4, 10);                // its lines
    script.Int(1, 2).Int(1, 10).Int(1, 2).Int(1, 10);  // both cut rules say yes
    // Filler for whatever the rest of the play draws. How much is used depends on the case, so
    // Unused is not checked here.
    script.Calm(60);
    ResolveFirstAndThirdDoubleSteal(p);
    EXPECT_EQ(g.play.steals.CutThrowDecision == "Y", c.cut) << c.s1;
    EXPECT_EQ(g.play.steals.HomeStealChance, 91);
    // Leftover filler would be drawn by the next case ahead of its own script.
    p.rng.ClearQueue();
  }
}

TEST_F(DoubleSteal, APersonIsAskedToThrowAndToCutWithTheChancesShown) {
  ScriptedCoach& coach = InstallCoach();
  // "H" hands the fielding side's decisions to the scripted coach. The computer's two draws for
  // the throw, queued in the tests above, are therefore missing from this script.
  Driver(p).FieldingManagerKind = "H";
  p.rules->LeagueRules.ShowBaseStealingSuccess = 1;
  FirstAndThird(50, 60, true, true, true);
  coach.Expect("Throw to 2nd? Safe chance 50%.", true);
  // The chance of 60 gains 1 from the draw, and 0.5 + 1.1 * 61 = 67.6, cut to 67 in the question.
  coach.Expect("Cut throw? Safe chance 67% if cut and runner stealing home.", true);
  script.Int(1, 3).Int(5, 5);  // 0.5 + 1.1 * 61 = 67
  script.Int(3, 10).Int(4, 10);
  script.Int(1, 100);          // safe at home
  script.Int(3, 10);           // "fires home"
  script.Int(8, 10);           // no tag line
  ResolveFirstAndThirdDoubleSteal(p);
  EXPECT_TRUE(coach.AllAsked());
  EXPECT_FALSE(script.Unused());
  std::vector<std::string> want = {"Nolan throws to 2nd", "Ingram is going for home", "Pruitt cuts the throw",
                                   "fires home", "safe!", "Garrick steals 2nd"};
  EXPECT_EQ(Lines(), want);
  EXPECT_EQ(Cell(), "SBh SB2 ");
  // No roll is queued for the runner from first: once the throw is cut he takes second unopposed.
  EXPECT_EQ(Runner(2), 7);
  EXPECT_EQ(g.RunsBySide[1], 1);
}

TEST_F(DoubleSteal, ALoneStealOfHomeIsRolledAgainstTheRunnersChance) {
  struct Case {
    int roll;
    const char* call;
    const char* cell;
    int runs;
    int outs;
    const char* note;
  };
  // The two rolls sit on either side of the chance of 60: a roll equal to it is safe, one above it
  // is out.
  for (Case c : {Case{60, "safe!", "SBh ", 1, 0, "stole home"}, Case{61, "out!", "CSh(2u) ", 0, 1, "out stealing home"}}) {
    // Runs and notes are set back for each case, so the run of the safe case does not count in the
    // out case.
    g.RunsBySide[1] = 0;
    g.GameNoteCount = 0;
    FirstAndThird(40, 60, false, true, false);
    // These draws are made even though no throw is there to be cut, so they must stay ahead of the
    // roll.
    script.Int(1, 3).Int(5, 5);  // the chance at home if cut (not used)
    script.Int(c.roll, 100);
    script.Int(8, 10);           // no tag line
    ResolveFirstAndThirdDoubleSteal(p);
    EXPECT_FALSE(script.Unused());
    EXPECT_EQ(Lines(), std::vector<std::string>{c.call});
    EXPECT_EQ(Cell(), c.cell);
    EXPECT_EQ(g.RunsBySide[1], c.runs);
    EXPECT_EQ(g.Outs, c.outs);
    EXPECT_EQ(Runner(3), 0);
    EXPECT_EQ(Runner(1), 7) << "the runner on first did not go";
    // A safe steal leaves two notes, its own and the run's; an out leaves one.
    ASSERT_EQ(g.GameNoteCount, c.runs + 1) << "the run's own scoring note follows";
    EXPECT_EQ(g.GameNotes[1].GameNoteText, c.note);
  }
}

}  // namespace
}  // namespace bb::test
