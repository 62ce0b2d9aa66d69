// The report printer on the desktop: the default printer without a dialog, or a PDF
// file (for looking at a printed page). Pages break where a line no longer fits.
#pragma once

#include <string>

#include "reports/report_print.h"

namespace bb {

class QtReportPrinter : public ReportPrinter {
 public:
  // With `pdfFile` the job is written there instead of to the default printer.
  explicit QtReportPrinter(std::string pdfFile = std::string()) : pdfFile_(std::move(pdfFile)) {}
  bool Print(const PrintPlan& plan, std::string& error) override;

 private:
  std::string pdfFile_;
};

}  // namespace bb
