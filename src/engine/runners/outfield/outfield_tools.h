// Small tools the resolvers of outfield plays share: tag-ups, the outfield line
// drive, the runner home on a double and the stretched hit. Draws, rounding, lines
// shown at once, the fielders' arms, the score and the sacrifice rules.
#pragma once

#include <cstddef>
#include <string>

#include "program/random_draws.h"
#include "platform/numbers/index_cast.h"
#include "platform/numbers/numbers.h"

namespace bb {

struct Program;
struct GameState;

namespace outfield {

inline int R(Program& p, int n) { return RandomInt(p, n); }
inline double Rnd(Program& p) { return UniformDraw(p); }
// A chance times a factor, or plus a fraction: the nearest whole number, a half to
// the even one.
inline int Round(double x) { return static_cast<int>(RoundHalfEven(x)); }

}  // namespace outfield

// A new line holding `text`, shown at once.
void AddShownLine(Program& p, const std::string& text);
// The game has ended on this play.
bool GameEnded(Program& p);
// The outfield arm of the fielding side's player at `position` (0 when none).
int OutfieldArmAt(Program& p, int position);
// Runs of the batting side less runs of the fielding side.
int BattingLead(const GameState& g);
// The home side bats in the last scheduled inning or later with the score tied.
bool HomeBatsTiedLate(const GameState& g);
// The runners now on bases 1..3.
int RunnersOn(const GameState& g);
// True when the runner on `base` is not the one who stood there at the play's start.
bool RunnerMovedUpTo(const GameState& g, int base);

// ---- Sacrifices.
// The season whose rules score this play's sacrifice: the batting team's, or 1954
// under the league's modern rule.
int SacrificeYear(Program& p);
// The sacrifice of a cut-off play on the tag-ups (scored even when the play's
// sacrifice was already scored): a fly from 1954 when the lead runner scored, a hit
// in the seasons that counted one.
void ScoreCutoffSacrifice(Program& p, bool leadScored);

}  // namespace bb
