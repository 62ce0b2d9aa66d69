// Presenting a report file a window has just written: the windows that write the
// league folder's "VPC.txt" themselves (the schedule editor, the scheduled-games
// window's box scores) hand it to the report channel here.
#pragma once

#include <string>

namespace bb {

struct Program;

// Presents the report file as a report of `kind` (ReportKind; "BOX" for a box
// score) through the report channel (game/text/report_output.h). `headline` is a
// box score's headline; when it is empty the viewer takes the box score read last.
void ShowReportFile(Program& p, const std::string& kind, const std::string& headline = std::string());

}  // namespace bb
