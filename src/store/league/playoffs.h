// The playoff state file ZTPLAYOFFS of the active league: five brackets, records 1..5,
// held in PlayoffTable. The loader fills defaults, repairs brackets that lost a step
// and re-seeds where the bracket asks for it.
#pragma once

#include <array>

namespace bb {

struct Program;
struct PlayoffStateRecord;

inline constexpr const char* kPlayoffFileName = "ZTPLAYOFFS";

// Reads records 1..5 into PlayoffTable, repairs them and writes back what changed.
// Does nothing while PlayoffReloadBlocked is 1.
void LoadPlayoffs(Program& p);
// Writes PlayoffTable 1..5 as records 1..5.
void SavePlayoffs(Program& p);

// The winner of series s of a bracket (0 when none): the other team when its wins
// reach the round's wins needed, the home team when its wins do (checked last).
int SeriesWinner(const PlayoffStateRecord& r, int series);
bool SeriesHasWins(const PlayoffStateRecord& r, int series);
// The loader's repairs of one bracket in memory (defaults, winners moved on, the
// calendar, the re-seeding), for a save that writes the brackets as a load would
// leave them.
void RepairPlayoffBracket(Program& p, PlayoffStateRecord& r);

// Days after the first playoff date on which games 1..9 of every series are laid.
inline constexpr std::array<int, 10> kPlayoffGameDayOffsets = {0, 0, 1, 3, 4, 6, 7, 9, 10, 12};

}  // namespace bb
