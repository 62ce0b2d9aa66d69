// Stand-in until the league reports and the opening page are built: no standings
// lines, and leader tables the callers fill themselves.
#include "game/text/league_report_texts.h"

namespace bb {

std::vector<std::string> StandingsReportLines(Program&) { return {}; }

LeaderTables& OpeningPageLeaderTables(Program&) {
  static LeaderTables tables;
  return tables;
}

}  // namespace bb
