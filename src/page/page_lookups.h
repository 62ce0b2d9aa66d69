// Checked lookups the opening page reads while it prepares and paints: every
// table it indexes is looked at through one of these, so a team, month, park or
// encyclopedia number from a stored record that is out of range reads as league 0,
// no record or an empty text instead of reaching past a table.
#pragma once

#include <string>

namespace bb {

struct Program;
struct TeamRecord;
struct EraRecord;
struct BallparkRecord;

// The league (1 or 2) of a team number the page shows: 1 for teams 1..40 and
// 201..220, 2 for 41..80 and 221..240; the combined entries' 701 is league 1 and
// 702 league 2. Any other number: 0.
int PageLeagueOfTeam(int team);

// The team record of team 1..80 or 201..240 in the team directory; null otherwise.
const TeamRecord* PageTeamRecord(const Program& p, int team);

// True when the league rules mark team 1..240 a favourite; false for any other
// number.
bool IsFavoriteTeam(const Program& p, int team);

// The short month name ("Jan".."Dec") of month 1..12; empty otherwise.
std::string PageMonthName(const Program& p, int month);

// The park record of park 1 .. the catalogue's last park; null otherwise.
const BallparkRecord* PageBallpark(const Program& p, int park);
// That park's name without its padding; empty when there is no such park.
std::string PageParkName(const Program& p, int park);

// The era row of league 1..20 and a season year; a year before the table's first
// reads its first year and a year past its last its last. Null for any other league.
const EraRecord* PageEraRow(const Program& p, int league, int year);

// The name of encyclopedia 1..50 without its padding; empty otherwise.
std::string PageEncyclopediaName(const Program& p, int number);

}  // namespace bb
