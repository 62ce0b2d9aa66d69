/*
 * Stores the kind and headline in the report state before presenting, because the viewer reads
 * both while drawing.
 */
#include "reports/report_viewer.h"

#include "game/text/report_output.h"
#include "program/program.h"
#include "program/report_state.h"

namespace bb {

void ShowReportFile(Program& p, const std::string& kind, const std::string& headline) {
  p.reports->ReportKind = kind;
  p.reports->ReportHeadline = headline;
  PresentReport(p);
}

}  // namespace bb
