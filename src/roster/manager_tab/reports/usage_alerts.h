// "Usage Alerts": for each player of the team shown, the day-off marks, the catching
// streak and his real and replay usage compared, as text lines of a report.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

// The report's lines for CurrentTeam in TeamSlot.
std::vector<std::string> UsageAlertLines(const Program& p);
// Writes them as the report file and presents it with an empty report kind.
void ShowUsageAlerts(Program& p);

}  // namespace bb
