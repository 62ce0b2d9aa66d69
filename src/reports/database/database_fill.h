// DisplayData: the player database grid filled from the tables in memory for the
// window's layout, filters and statistics set. One row per listed player: row
// number, name with its hand mark, team, the ticked optional columns (position,
// year, age, rating, value), the layout's columns and, hidden, the record number.
// At most 5000 players are listed: past that, the players with the least playing
// time drop out, by hundreds of outs pitched or at-bats plus walks.
#pragma once

#include <string>

#include "reports/database/database_query.h"

namespace bb {

struct Program;
struct PlayerRecord;
struct PlayoffStatsRecord;

// False when the fill does not run (the lists are being set up, or a combined search
// waits for "&Refresh"); the result and the found list are then as they were.
// The query's statistics list follows a road layout's switch to Replay.
bool DisplayData(Program& p, DatabaseView& v, DatabaseQuery& q);

// The year boxes fill at a change only for a typed year 1880..2100 (a fill at another
// time still takes any year 1870..2100 as a bound).
bool TypedYearFills(const std::string& typed);
// An optional column's box fills only a grid that lists a player.
bool OptionalBoxFills(const DatabaseView& v);

// "&Refresh": the next fill runs even during a combined search.
void RequestDatabaseRefresh(Program& p);

// Listed player r as the database reads and puts right in memory: a combined entry,
// the table's record as the lists show it.
PlayerRecord& DatabaseRecord(Program& p, std::int64_t r);
// His playoff statistics (zeros when the table holds none for him).
const PlayoffStatsRecord& DatabasePlayoff(const Program& p, std::int64_t r);

// The left-hand cells of a row.
std::string DatabaseName(const PlayerRecord& x, bool throwingMark);
std::string DatabaseTeamText(const Program& p, std::int64_t r, const PlayerRecord& x, int statSet);
std::string DatabasePositionText(const Program& p, const PlayerRecord& x);
// Whether a layout's names carry the throwing hand ("*" for a left-handed thrower)
// instead of the batting hand.
bool ThrowingMarkLayout(int layout, const std::string& trimmedName);

// The smallest floor (a multiple of 100) that leaves at most `limit` of the players'
// activities at or above it; 0 when they all fit.
int ActivityFloor(std::vector<int> activities, int limit);

}  // namespace bb
