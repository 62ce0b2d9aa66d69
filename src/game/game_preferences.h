// The game preferences other areas read while a game is played.
#pragma once

namespace bb {

struct Program;

// "Limit Video Extras (foul balls, mound trips, fights, etc.)".
bool LimitVideoExtrasOn(Program& p);
// "Computer Base Coach": the computer answers every base-coach question, also those
// of a side a person manages.
bool ComputerBaseCoachOn(Program& p);
// The home-run distance: "HR Distance" (told and in the summary), "Score Sheet" and
// "Box Score"; and "Home Run Fireworks".
bool ShowHomeRunDistanceOn(Program& p);
bool HomeRunDistanceOnScoreSheetOn(Program& p);
bool HomeRunDistanceInBoxScoreOn(Program& p);
bool HomeRunFireworksOn(Program& p);

}  // namespace bb
