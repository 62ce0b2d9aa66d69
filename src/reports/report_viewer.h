// The report viewer: shows a finished report text file to the person.
#pragma once

#include <filesystem>

namespace bb {

struct Program;

// Shows the report file (the league folder's "VPC.txt") in the report viewer.
void ShowReportFile(Program& p, const std::filesystem::path& file);

}  // namespace bb
