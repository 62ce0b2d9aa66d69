// League-wide rest, healing and status restoring: every player of the active league
// rested a number of days, every injury of the teams in use healed, and every
// player's original status put back. Each commits once: a failure changes no file.
#pragma once

#include <functional>
#include <string>

namespace bb {

struct Program;

// Tells what a long league-wide job is doing ("Resting Pitchers.." and the like).
using LeagueJobProgress = std::function<void(const std::string&)>;

// `days` (0..5) days of rest for every player record: his pitches of the last game
// days move back a day each time (the latest day becomes 0) and his games caught in
// a row go to 0; the latest date with pitches thrown is taken out of the pitch-count
// file for every player, `days` times over (a file with fewer dates in use loses
// those it has). Throws std::runtime_error when the commit fails.
void RestPitchers(Program& p, int days, const LeagueJobProgress& progress = {});

// Every player on a team in use is healed (return date and injury type cleared);
// teams not in use keep theirs. Throws std::runtime_error when the commit fails.
void DeleteInjuries(Program& p);

// Every player record's original status becomes the one remembered in his own extra
// record when that is 0 or 99, and 0 otherwise. Throws std::runtime_error when the
// commit fails.
void SetAllPlayersOriginalActive(Program& p, const LeagueJobProgress& progress = {});

}  // namespace bb
