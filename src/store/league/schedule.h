// The schedule file of the active league (one ScheduleGameRecord of 200 bytes per
// game) and its loader and writer. The loader repairs and upgrades what it finds,
// marks games that were played but not yet marked, gives games without a day or night
// flag one from the day-game conversion table, and works out the start slots and
// doubleheader flags of the auto-play order. It is safe to call at any time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bb {

struct Program;
class Journal;

inline constexpr const char* kScheduleConvertFile = "ZT-Schedule-Convert";

// Reads the schedule into ScheduleTable and sets ScheduledGameCount, LeagueSeasonYear,
// ScheduleFileName, GameStartSlot, DoubleHeaderFlag and DayGameShare. Loads the played
// games and the playoff state on the way.
void LoadSchedule(Program& p);
// Writes ScheduleTable 1..ScheduledGameCount, leaving out empty and deleted games
// (a game marked "X" becomes "D"); the file holds exactly the games written.
void SaveSchedule(Program& p);
// The same file queued in a journal, to be written with the rest of a commit.
void QueueSchedule(Program& p, Journal& j);

// Two games of one pair (same date, visitor and home) with the same number of the
// day: taking the games in schedule order and each against every later one, a game 1
// makes the later 1 a game 2, and of two games 2 the earlier becomes game 1. The
// numbers are those of the pair's games in schedule order; done in one pass.
void SeparateGameNumbersOfPair(std::vector<std::uint8_t>& numbers);

// The code a team abbreviation stands for in the day-game table of past seasons,
// or "-----" when there is none. `alsoAbbreviation` tells whether the team's own
// abbreviation becomes that code too.
std::string HistoricalTeamCode(const std::string& abbreviation, int season, int team, bool& alsoAbbreviation);

}  // namespace bb
