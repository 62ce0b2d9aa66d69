// The daily form of a team's pitchers: no pitcher is the same two days running.
// Each team pitcher gets a form of the day from -2 (a very bad day) to +2 (a very
// good day) and a pitch limit for this game drawn around his estimated pitch count.
#pragma once

namespace bb {

struct Program;

// Rolls DailyPitcherForm, PitcherExtraSpeed and PitchCountLimit of every team pitcher in `slot` (team
// pitchers: players of the slot's team with real games pitched); every other entry
// gets form 0, no extra speed and a limit equal to his estimated pitch count. A pitcher with a
// permanent count keeps exactly that count and limit.
void RollDailyPitcherForm(Program& p, int slot);
// The same with the team given (the slot's team when called from the rest computation).
void RollDailyPitcherForm(Program& p, int slot, int team);

}  // namespace bb
