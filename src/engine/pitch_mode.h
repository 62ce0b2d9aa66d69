// Pitch-by-pitch or at-bat mode for the coming plate appearance.
#pragma once

namespace bb {

struct Program;

// Rebuilds BasesOccupied and chooses pitch-by-pitch or at-bat mode for the batter
// now coming up, from the game preferences and the league rules.
void TogglePitchByPitchMode(Program& p);

}  // namespace bb
