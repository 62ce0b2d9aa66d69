// Stand-in until the league reports are built: no injury lines.
#include "game/text/league_report_texts.h"

namespace bb {

std::vector<std::string> LeagueInjuryReportLines(Program&) { return {}; }

}  // namespace bb
