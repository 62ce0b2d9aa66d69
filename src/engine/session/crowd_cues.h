// The crowd's reaction to a play, as cue data on the current narration line
// (LineSoundCue and LineSoundVolume); the play presentation plays it. Cues: 60
// cheer, 61 loud cheer, 70 groan. The home crowd cheers the home side's outs and
// groans at its hits and safe calls.
#pragma once

namespace bb {

struct Program;

// The crowd's reaction to an out on the current line, by the game situation.
// Nothing when the line already has a cue or the play is a sacrifice bunt
// ("GOODBUNT").
void CueCrowdForOut(Program& p);
// The crowd's reaction to a hit or a safe call on the current line, at a random
// volume.
void CueCrowdNoiseForLine(Program& p);

}  // namespace bb
