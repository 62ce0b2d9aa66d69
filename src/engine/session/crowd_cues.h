// The crowd's reaction to a play, as cue data on the current narration line
// (LineSoundCue and LineSoundVolume); the play presentation plays it. Cues: 60
// cheer, 61 loud cheer, 70 groan. The home crowd cheers the home side's outs and
// groans at its hits and safe calls.
#pragma once

namespace bb {

struct Program;
class RandomSource;

// The crowd's reaction to an out on the current line, by the game situation.
// Nothing when the line already has a cue or the play is a sacrifice bunt
// ("GOODBUNT"). Its one loudness draw (a strikeout that strands runners) is the
// presentation generator's: only shown games cue it.
void CueCrowdForOut(Program& p);
// The crowd's reaction to a hit or a safe call on the current line, at a random
// volume. Where the handlers cue it in every game, shown or not, the volume is a
// draw of the game's generator (so every game makes it); a reaction cued only in a
// shown game draws from the presentation's, handed over as `draws`.
void CueCrowdNoiseForLine(Program& p);
void CueCrowdNoiseForLine(Program& p, RandomSource& draws);

}  // namespace bb
