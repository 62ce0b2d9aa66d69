// Forcing the outcome of a play. Tests, tools and the game screen's forced-result
// entry all go through SetForcedResult; the result picker calls ApplyForcedResult
// right after its draw (in shown and headless games alike), so the forced code,
// fielder, location and depth replace what was drawn, and the play goes on to the
// result handlers as if it had been drawn that way.
#pragma once

#include <string>

namespace bb {

struct Program;

// Arms the forced result. `resultCode` (trimmed, upper-cased) replaces PlayResult
// when not empty; `fielder` 1..9 sets FielderPosition and BallLocation; a
// `location` above 0 sets BallLocation; `depth` "S", "M", "L", "L+" or "L++" sets
// the depth and hardness (and for a double "H", "L", "G" or "F" its flight).
// With `keepAfterUse` false the entry applies to the next play only.
void SetForcedResult(Program& p, const std::string& resultCode, int fielder = 0, int location = 0,
                     const std::string& depth = "", bool keepAfterUse = false);
void ClearForcedResult(Program& p);
// Ticks or clears the armed entry's "+E": with it every outfield throw of the play
// is a throwing error; without it an armed entry makes none.
void SetForcedThrowError(Program& p, bool throwError);
// Applies an armed entry to the play being drawn; false when none is armed. With
// `again`, a handler that has drawn its own fielder, location or depth puts back
// those of the entry this play used (false when the play used none).
bool ApplyForcedResult(Program& p, bool again = false);

}  // namespace bb
