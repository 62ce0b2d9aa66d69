// The engine half of showing a play: the bookkeeping every presented play does
// (also zoomed), the short play-by-play, and the script of the shown play for the
// game screen's player. Nothing here waits or draws; see presentation_state.h.
#pragma once

#include <string>

namespace bb {

struct Program;
struct GameState;

// The banner of the scoreboard home-run picture for the batter's home run:
// "HOME RUN #n", "GRAND SLAM" or "WALK OFF HR", a carriage return and his name.
std::string HomeRunBanner(Program& p);
// The last fielding highlight of the play's lines: HighlightCode and
// HighlightFielder (the fielding side's player at that position); 0 when none.
void ScanFieldingHighlights(Program& p);
// The play's lines rewritten to the short play-by-play (one line per part of the
// scoring summary, "ball", "strike", the out count, the jump, "pitch out").
void RewriteShortPlayByPlay(Program& p);
// True when the inning, outs and score (or GameOver) end the game on this play.
bool PlayEndsGame(Program& p);
// The end-of-game cue of the play's newest line: 199, or 70 with the visitors ahead.
void SetEndOfGameCue(Program& p);
// The caption of the pitch icon by the "Pitch Speed" and "Pitch Type" options
// ("95-Fastball", "95", "Fastball"); empty when neither is on.
std::string PitchIconCaption(const std::string& pitchType, int speed, bool showSpeed, bool showType);
// The letter(s) a result adds to the pitch sequence of the plate appearance.
void ExtendPitchSequence(GameState& g, bool internetClient);
// The ball marker a pitch-level result puts up, after the marker options; empty
// when none.
std::string PitchLevelMarker(Program& p);
// The outcome icon the result puts up after the play, by the outcome options;
// empty when none.
std::string OutcomeIconText(Program& p);

}  // namespace bb
