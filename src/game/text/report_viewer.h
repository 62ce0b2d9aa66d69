// The report viewer: shows a finished report text file to the person. It is declared
// with the game's report output, which hands it every report the game writes.
#pragma once

#include <filesystem>
#include <string>

namespace bb {

struct Program;

// Shows the report file (the league folder's "VPC.txt") in the report viewer.
// `kind` names the report family whose viewer setting applies ("BOX" for box
// scores, empty for the general one); `headline` is the game headline shown with a
// box score.
void ShowReportFile(Program& p, const std::filesystem::path& file, const std::string& kind = std::string(),
                    const std::string& headline = std::string());

// The viewer can show reports; while it cannot, the commands that would open it
// say so where the person looks for them (their tool tips).
bool ReportViewerAvailable();

}  // namespace bb
