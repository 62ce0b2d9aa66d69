#include "reports/database/column_catalogue.h"

// Until the statistics columns of the player database are built, their names carry
// no rule and their cells stay empty.

namespace bb {

CellRule StatisticColumnRule(const std::string&) { return nullptr; }
void DisplayPlayerDataHomeRoad(const PlayerCell&, std::string&) {}
void RealVsReplayDisplays(const PlayerCell&, std::string&) {}
void DisplayRange(const PlayerCell&, std::string&) {}
void DisplayFieldingTotals(const PlayerCell&, std::string&) {}
void PlayoffColumns(const std::vector<ColumnPlan>&, const PlayerCell&, std::vector<std::string>&, int, int) {}

}  // namespace bb
