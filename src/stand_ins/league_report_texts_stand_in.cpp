// Stand-in until the league reports are built: no injury or all-star lines.
#include "game/text/league_report_texts.h"

namespace bb {

std::vector<std::string> LeagueInjuryReportLines(Program&) { return {}; }

std::vector<std::string> AllStarVotingLines(Program&) { return {}; }

}  // namespace bb
