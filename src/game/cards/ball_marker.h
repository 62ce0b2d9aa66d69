// The ball marker on the park picture: a small label over a shape where the ball
// went or the play was made, naming the result with its running count ("HR #12"
// and the distance, "2B #3", "K #7", "ERROR #2", " SB #9 "), in the colours of its
// kind, filtered by the "Post-Play Outcome Icons" preferences. One per play.
#pragma once

#include <string>

namespace bb {

struct Program;
class GameScreenModel;

// The marker word's caption before placing (the count texts, "DP", "Bunt", ...), as
// The marker works it out; empty when the word puts up no marker
std::string BallMarkerCaption(Program& p, const std::string& word);

// Puts the marker for `word` (a result code or "BANG", "SAFE", "OUT", "PICKOFF",
// "FOUL", "WP", "PB") on the screen, once per play; the place's random terms come
// from the screen's own generator. Returns the milliseconds the screen holds after
// it: 750 after the third out, else 0.
// `placed` is the play's MarkerPlaced: set here, and nothing is done while it is 1.
int PlaceBallMarker(Program& p, GameScreenModel& m, const std::string& word, int& placed);

}  // namespace bb
