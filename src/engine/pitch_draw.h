// The single pitch: in pitch-by-pitch mode, and for a hit-and-run, a run-and-hit or a
// take sign, the pitch is drawn first (a ball, a strike, a foul, a walk, a strikeout,
// or a ball put in play), with the shortcuts that send a computer batter's pitch
// straight to that draw.
#pragma once

namespace bb {

struct Program;

// The shortcuts before the matchup is worked out (full calls only). True when one
// fires: the pitch is drawn with the chances the previous call left.
bool TryPitchShortcuts(Program& p);
// Draws one pitch. True when it is put in play (the plate-appearance draw decides
// what happens to it); otherwise the pitch's result is in PlayResult.
bool DrawPitch(Program& p);

}  // namespace bb
