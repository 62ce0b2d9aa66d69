// Stand-in until the report output and viewer are built: the report file is
// written by the caller and nothing shows it.
#include "game/text/report_viewer.h"

namespace bb {

void ShowReportFile(Program&, const std::filesystem::path&, const std::string&, const std::string&) {}

bool ReportViewerAvailable() { return false; }

}  // namespace bb
