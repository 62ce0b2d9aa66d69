// Stand-in until the play presentation keeps the plate appearance's pitches: no
// pitch has been shown, so the ball-strike-foul label stays hidden.
#include "game/play_presentation.h"

namespace bb {

std::string ShownPitchSequence(const Program&) { return std::string(); }

}  // namespace bb
