// "View All Daily Lineups": every scheduled game of the team shown with the daily
// lineup stored for it, one line a game.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

std::vector<std::string> DailyLineupsReportLines(const Program& p);
void ShowDailyLineupsReport(Program& p);  // kind "DAILY"

}  // namespace bb
