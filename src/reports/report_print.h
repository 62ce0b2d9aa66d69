// Printing the report the viewer holds: which lines go to the printer and how each
// is marked (bold, underlined), with the person's header and footer lines, and for
// a box score the sections (box, score sheet, play-by-play, recap) the game
// preferences choose. The printing itself goes
// through a ReportPrinter: the desktop's default printer in the application, a
// recorder in tests, a PDF file for looking at a page.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;
struct ReportState;

struct PrintLine {
  std::string text;  // without its trailing blanks
  bool bold = false;
  bool underline = false;
  friend bool operator==(const PrintLine&, const PrintLine&) = default;
};

// The "Box Printouts" choices of the game preferences.
struct BoxPrintChoices {
  bool mainBox = true;
  bool scoreSheet = false;
  bool playByPlay = false;
  bool recap = false;
};
BoxPrintChoices BoxPrintChoicesFromSettings(const Program& p);

struct PrintPlan {
  std::string fontName = "Courier New";
  int fontSize = 9;
  std::vector<PrintLine> lines;
  // A report line beginning "Recap" was printed.
  bool recapPrinted = false;
  // Where the recap of a box score goes in `lines` (the index before the footer),
  // or -1 when it is not printed: not a box score, not asked for, or already there.
  int recapAt = -1;
};

// The lines of a report (element 0 empty) as printed: the header (bold, then an
// empty line), the report's lines from the first one printed, and the footer.
PrintPlan PlanPrint(const std::vector<std::string>& lines, const std::string& kind, const BoxPrintChoices& choices,
                    const std::string& header, const std::string& footer, int fontSize);

// The printer: one job per plan. Returns false with a message when the job could
// not be printed (no default printer, a printer error).
class ReportPrinter {
 public:
  virtual ~ReportPrinter() = default;
  virtual bool Print(const PrintPlan& plan, std::string& error) = 0;
};

// A printer that keeps every plan it was given.
class RecordingReportPrinter : public ReportPrinter {
 public:
  bool Print(const PrintPlan& plan, std::string& error) override {
    jobs.push_back(plan);
    if (!fail.empty()) error = fail;
    return fail.empty();
  }
  std::vector<PrintPlan> jobs;
  std::string fail;  // the error every job ends with (none when empty)
};

// The message shown once when a job fails.
inline constexpr const char* kPrintFailedTitle = "Print Report";
std::string PrintFailedText(const std::string& error);

// The header window's two buttons: "&Ok" keeps the boxes' texts without their
// trailing blanks, "&Cancel" clears both.
void ConfirmReportHeader(ReportState& r, const std::string& header, const std::string& footer);
void CancelReportHeader(ReportState& r);

}  // namespace bb
