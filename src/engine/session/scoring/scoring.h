// The runner slots of the current play and the scoring of runs: moving a runner one
// base, emptying a base slot, and posting a run with everything that hangs on it
// (score and line score, the runner's run, the batter's RBI, the responsible
// pitcher's run and earned run, the scoring note and summary text, lead changes and
// the pitchers of record, blown saves, and the walk-off end of the game).
#pragma once

#include <string>

namespace bb {

struct Program;

// Empties base slot 1..4 (slot 0 and anything else is left alone).
void ClearRunnerSlot(Program& p, int runnerBase);
// Moves the runner of slot `runnerBase` (0..4) one slot ahead; a runner moved past
// home plate (from slot 4) joins the runners past the plate.
void AdvanceRunnerOneBase(Program& p, int runnerBase);
// Posts the run of the runner in slot `runnerBase` (0..4).
void ScoreRunner(Program& p, int runnerBase);

// The earned-run review of a half-inning: runs that scored only through the
// fielding side's misplays are taken back from their pitchers as unearned (at most
// as many as the inning's runs, and never the same run twice).
void TakeBackUnearnedRuns(Program& p);

// A run batted in taken back from the batter (a run the error brought in) everywhere
// his RBI was credited but his own split lines, which the caller lowers: the
// pitcher's line, the inning's count, the situational, pinch, clutch, home, day or
// night and per-opponent counts.
void WithdrawRbiBesideSplitLines(Program& p);

// The scoring-play summary for the runner in `runnerBase` as this run's note reads
// (the run not yet counted).
std::string ScoringSummaryFor(Program& p, int runnerBase);

}  // namespace bb
