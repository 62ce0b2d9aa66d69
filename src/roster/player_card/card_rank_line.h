// The player card's league-rank line: where the shown player stands among the
// league's leaders of ten categories, read from the opening page's leader tables.
// Each category's order is worked out once per change of the tables (a sorted array
// with running counts by league) and the player is found in it by binary search, so
// showing a card never sorts a table.
#pragma once

#include <string>

namespace bb {

struct Program;

// The line's text ("HR-1st   Rbi-..."; empty when he ranks in none), for the player
// of record number `playerRecordNumber` shown for team `currentTeam`.
// `leagueOnly` counts only players of `currentTeam`'s league.
std::string LeagueRankText(Program& p, int playerRecordNumber, int currentTeam, bool leagueOnly);

// The league of a team number: 1 for teams 1..40 and 201..220, 2 for 41..80 and
// 221..240, else 0.
int RankLeagueOfTeam(int team);

}  // namespace bb
