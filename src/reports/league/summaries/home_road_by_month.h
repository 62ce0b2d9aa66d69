// One team's won-lost record and runs month by month, over all games, home games and
// road games, with a total row, counted from the played entries of the schedule in
// memory; and the same table as report text, for one team or for a list of teams.
#pragma once

#include <string>
#include <vector>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;

inline constexpr int kMonthlyRecordColumns = 16;
inline constexpr int kMonthlyRecordTotalRow = 13;

// The teams the window lists, in list order: teams 1..80 and 201..240 with a city,
// ordered by trimmed city, of which those in use.
std::vector<int> MonthlyRecordTeams(const Program& p);
// The trimmed city of each of those teams, in the same order.
std::vector<std::string> MonthlyRecordTeamNames(const Program& p, const std::vector<int>& teams);

// The grid for `team` (0: headings, month names and "Total" only), its columns laid
// over `gridWidth` twips. A month without a game is a hidden row.
TextGrid MonthlyRecordGrid(const Program& p, int team, int gridWidth);
// The shown rows of the grid as report lines, closed by an empty line.
std::vector<std::string> MonthlyRecordLines(const TextGrid& grid);
// The tables of `teams` one after another, each closed by its empty line.
std::vector<std::string> MonthlyRecordAllLines(const Program& p, const std::vector<int>& teams, int gridWidth);

}  // namespace bb
