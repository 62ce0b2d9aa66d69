// The remarks of a home run, in the order ResolveHomeRun makes them; each looks at
// the game as the home run left it.
#pragma once

#include <string>

namespace bb {

struct Program;

// The batter's home runs of the season (Replay), or of the playoffs in a playoff game.
int BatterHomeRunCount(Program& p);
// "what a way to lead it off!" for the first batter of the game.
void RemarkOnLeadOff(Program& p);
// The batter's second or later home run of the game; may rename him for later
// lines (`name`).
void RemarkOnMultiHomerGame(Program& p, std::string& name);
// The runners who were on base told scoring.
void TellRunnersHome(Program& p);
// The pitch he hit (a hard fastball, a hanging curve, a knuckler).
void RemarkOnPitch(Program& p, bool walkOff);
// A ball that barely got out, or got out with the wind's help.
void RemarkOnWind(Program& p, bool justOut);
// His home runs of the season; renames him for later lines (`name`).
void RemarkOnSeasonCount(Program& p, std::string& name);
// His home runs against this opponent and in this month.
void RemarkOnOpponent(Program& p);
void RemarkOnMonth(Program& p);
// The park's sights after a home run, and the distance told.
void RemarkOnParkSights(Program& p);
void TellDistance(Program& p);
// The tying home run, the home crowd's first cheer, out of reach, the first pitch.
void RemarkOnGameSituation(Program& p);

}  // namespace bb
