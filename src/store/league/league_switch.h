// Switching the active league: the league's files are read again after its folder
// has become the front of the recent-league list.
#pragma once

namespace bb {

struct Program;

// Reads the team directory (and writes back its repairs), the rules, the playoff
// state, the schedule and the record book of the active league folder.
void ReloadLeague(Program& p);

// True when the active league's rules keep its player photos in a folder of its own.
bool LeagueKeepsOwnPhotos(const Program& p);

}  // namespace bb
