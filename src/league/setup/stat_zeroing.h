// Clearing the league's statistics: one player's playoff record, and the whole
// active league at once (players, playoff statistics and brackets, rosters, the
// schedule's results, box scores, played games, team and manager totals).
#pragma once

#include <functional>
#include <string>

namespace bb {

struct Program;

// Clears the playoff statistics of the player at `slot` and `rosterIndex`: both
// splits' batting and pitching lines, the batting extras (the season's sacrifice
// counts stay), the pitching totals, the nine fielding lines (games started at a
// position stay) and the catcher's and pitcher's steal counts and passed balls that
// follow them. A place outside the tables changes nothing.
void ZeroPlayoffs(Program& p, int slot, int rosterIndex);

// What the long run tells as it goes ("Deleting Player Stats..", "Deleting Box 5 Of
// 120.." and the like; an empty text when it is done).
using ZeroStatsProgress = std::function<void(const std::string&)>;

// Zeroes the replay season of the active league in one commit: every player of a
// team or the pool loses his replay statistics (ZeroPlayer with set 2), every
// playoff statistics record is cleared, each team in use keeps only the players that
// belong to it, the standings snapshots, played games, highlights and leader scratch
// file are emptied, every scheduled game goes back to unplayed (a deleted game
// stays deleted) with its results blanked, box-score files of more than 10 bytes are
// deleted, and every team's and manager's season totals are zeroed. The playoff
// brackets lose their pairings and results too, unless `synchronising` (the league
// synchronisation, which also keeps the players' transaction marks, discipline and
// injury tallies). Each player file is read and written once, each team loaded and
// saved once. Throws std::runtime_error when the commit fails: the league's files
// are then as they were, and its tables are read again.
void ZeroStats(Program& p, const ZeroStatsProgress& progress = {}, bool synchronising = false);

}  // namespace bb
