// The single pitch: in pitch-by-pitch mode, and for a hit-and-run, a run-and-hit or a
// take sign, the pitch is drawn first (a ball, a strike, a foul, a walk, a strikeout,
// or a ball put in play), with the shortcuts that send a computer batter's pitch
// straight to that draw.
#pragma once

#include <string>

#include "engine/pitch/pitch_model_state.h"

namespace bb {

struct Program;

// The shortcuts before the matchup is worked out (full calls only). True when one
// fires: the pitch is drawn with the chances the previous call left.
bool TryPitchShortcuts(Program& p);
// Draws one pitch. True when it is put in play (the plate-appearance draw decides
// what happens to it); otherwise the pitch's result is in PlayResult.
bool DrawPitch(Program& p);

// ---- The rules behind them, on plain facts.

struct PitchShortcutFacts {
  bool BattingComputer = false, FieldingHuman = false;
  bool PitchByPitch = false;
  int Balls = 0, Strikes = 0;
  int BattingRuns = 0, FieldingRuns = 0;
  bool StealCalled = false, RunnerOnFirst = false, SqueezeOn = false;
  int StealHeldThisPa = 0;
};
// A computer batter on three balls and no strikes: the pitch is drawn at once.
bool ThreeBallShortcut(Program& p, const PitchShortcutFacts& f);
// A human defence facing a computer steal call on the first pitch: the steal may be
// held while the batter takes.
bool HeldStealCandidate(Program& p, const PitchShortcutFacts& f);
// A computer batter takes on three balls and no strikes (shown games only).
bool TakesOnThreeBalls(Program& p, const PitchShortcutFacts& f);

struct PitchDrawFacts {
  int Balls = 0, Strikes = 0, BallsForWalk = 4, StrikesForStrikeout = 3;
  int PaPitchCount = 0;  // pitches of this plate appearance so far
  int TakeSign = 0;
};
// The foul percentage of a two-strike pitch swung at, before the long-at-bat fouls.
double TwoStrikeFoulPercent(Program& p, int balls, const PitchModelState& chances);
// The result of a pitch not put in play: "BALL", "W", "STRIKE", "FOUL" or "K".
std::string DrawPitchNotInPlay(Program& p, const PitchDrawFacts& f, const PitchModelState& chances);

}  // namespace bb
