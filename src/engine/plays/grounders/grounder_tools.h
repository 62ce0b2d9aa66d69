// What the plays of a grounder with runners on share: the bases, the bunt, the
// summary's opening, the runner who scores from the home slot, the hard slide at
// second and the double-play credits. Internal to the grounder plays.
#pragma once

#include <string>

#include "engine/plays/ground_ball_tools.h"

namespace bb {

struct Program;

bool HasRunner(Program& p, int base);
// A bunt is on (the driver's bunt call).
bool BuntIsOn(Program& p);
// A bunt is on or the result is a good or bad bunt.
bool AnyBuntPlay(Program& p);
// " bunted to " with a bunt on, else " grounded to ".
const char* GroundedWords(Program& p);
// The batter's summary text, the grounded words and the fielder's place.
std::string GroundedToSummary(Program& p);
// The runner's trimmed last name in slot 0..4.
std::string SlotRunnerName(Program& p, int slot);

// A new line: the runner on third's name and `words`, the runner shown running home
// (animation 199 when none yet), ",3H ", and his run scored from the home slot.
void ScoreRunnerFromThird(Program& p, const std::string& words);
// The same for a runner already moved to the home slot.
void ScoreRunnerFromHomeSlot(Program& p, const std::string& words);
// The runner on second (or first) moves up one base when the base ahead is free;
// ",23 " or ",12 " and an optional line. Returns true when he moved.
bool MoveRunnerUp(Program& p, int base, const std::string& words);

// The pitcher (1) or second baseman (4) covering first takes the throw: "he flips
// to Smith covering", or "he throws to" after a throw from the catcher, third
// baseman or shortstop, a bunt or a dive; he is shown moving to first.
void TellCoveringAtFirst(Program& p, int receiver);

// A runner from first sliding hard into the pivot man at second: the line by
// RandomInt(10) ("slides hard at 2nd", "rolls into Smith", ...).
void TellHardSlide(Program& p, const std::string& runner, const std::string& pivot);

// A double play turned: the fielder's count at his position (above 250 first set
// back to 250), for the Replay and current-game lines or his playoff line.
void CreditDoublePlayTurned(Program& p, int position);
// The batter grounded into it and the pitcher induced it.
void CreditGroundedIntoDoublePlay(Program& p);

}  // namespace bb
