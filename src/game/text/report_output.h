// Handing a finished report to the report output: the lines become the league
// folder's report file "VPC.txt", which the report viewer then shows.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

inline constexpr const char* kReportFileName = "VPC.txt";

// Writes the lines (CR LF, bytes as they stand) and shows the file.
void PresentReport(Program& p, const std::vector<std::string>& lines);

}  // namespace bb
