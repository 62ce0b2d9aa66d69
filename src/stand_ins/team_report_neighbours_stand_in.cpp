// Stand-in until the fielding report and the real-versus-replay comparisons of the
// team reports are built: they write no lines.
#include "reports/team/team_report_neighbours.h"

namespace bb {

std::vector<std::string> DisplayFielding(Program&, TeamReportsState&) { return {}; }
std::vector<std::string> DisplayBattingRealVsComp(Program&, TeamReportsState&) { return {}; }
std::vector<std::string> DisplayPitchingRealVsComp(Program&, TeamReportsState&) { return {}; }

}  // namespace bb
