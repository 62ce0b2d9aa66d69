// The league's season added to the current encyclopedia: every record of the player
// file, stamped with his team's abbreviation, appended to the encyclopedia's player
// file in the data root (1200-byte records in the player record's layout).
#pragma once

#include "platform/bytes/bytes.h"

namespace bb {

struct Program;

// Every record of the active league's player file as the encyclopedia keeps it: its
// season team abbreviation blank, then that of his team for a player of team 1..80
// (by the team table in memory). Deleted players and free agents are included.
Bytes LeagueSeasonForEncyclopedia(const Program& p);

}  // namespace bb
