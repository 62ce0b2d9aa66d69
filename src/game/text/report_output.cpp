#include "game/text/report_output.h"

#include "game/text/report_text.h"
#include "game/text/report_viewer.h"
#include "program/program.h"

namespace bb {

void PresentReport(Program& p, const std::vector<std::string>& lines, const std::string& kind,
                   const std::string& headline) {
  const auto file = p.folders.ActiveLeagueFolder / kReportFileName;
  WriteReportLines(file, lines);
  ShowReportFile(p, file, kind, headline);
}

}  // namespace bb
