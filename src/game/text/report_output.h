// Handing a finished report to the report output: the lines become the league
// folder's report file "VPC.txt", which the report viewer then shows.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

inline constexpr const char* kReportFileName = "VPC.txt";

// Writes the lines (CR LF, bytes as they stand) and shows the file. `kind` is the
// report kind the viewer chooses its setting by ("BOX" for box scores); `headline`
// the game headline shown with it (may be empty).
void PresentReport(Program& p, const std::vector<std::string>& lines, const std::string& kind = std::string(),
                   const std::string& headline = std::string());

}  // namespace bb
