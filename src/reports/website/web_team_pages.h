// The team pages of the league web site: the team report's standard batting and
// pitching grids of the replay season written as fixed-width text, framed with the
// team's name and manager.
#pragma once

#include <string>
#include <vector>

#include "platform/grid/text_grid.h"
#include "records/team_record.h"

namespace bb {

struct Program;
struct TeamReportsState;

// The width of a grid column by its header (trimmed, upper-cased).
std::size_t WebTeamColumnWidth(const std::string& header);
// A team-report grid as text: every row, every column but the last; column 0 cut
// to 18 and padded to column 20, the others right-aligned in their width after
// seven blanks; "HIDDEN" columns left out.
std::vector<std::string> WebTeamGridText(const TextGrid& grid);
// The team's title: the city, with the nickname after it when they differ.
std::string WebTeamTitle(const TeamRecord& t);
// The report text of a team's page: the standard batting grid, an empty line, the
// standard pitching grid and two empty lines. The team-report state is left in
// those views with the replay statistics.
std::vector<std::string> WebTeamReport(Program& p, TeamReportsState& s, int team);
// The whole page.
std::vector<std::string> WebTeamPage(const TeamRecord& t, const std::vector<std::string>& report,
                                     const std::string& footer);

}  // namespace bb
