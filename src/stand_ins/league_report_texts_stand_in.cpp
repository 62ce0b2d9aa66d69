// Stand-in until the league reports and the opening page are built: no injury
// lines, and leader tables the callers fill themselves.
#include "game/text/league_report_texts.h"

#include "program/program.h"

namespace bb {

std::vector<std::string> LeagueInjuryReportLines(Program&) { return {}; }

LeaderTables& OpeningPageLeaderTables(Program& p) {
  return p.caches.Of<LeaderTables>(ProgramCache::kOpeningPageLeaders);
}

}  // namespace bb
