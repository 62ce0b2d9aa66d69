/*
 * Decides what a printed report contains and how each line looks, without printing anything
 * itself. PlanPrint walks the report's lines, leaves out the box score parts that were not chosen,
 * marks bold and underlined lines and puts the header and footer around them. The remaining
 * functions supply its choices and keep the header and footer texts.
 */
#include "reports/report_print.h"

#include <cstdlib>

#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "reports/report_view_model.h"

namespace bb {
namespace {

std::string RightTrimmed(const std::string& s) {
  const auto end = s.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}
std::string LeftTrimmed(const std::string& s) {
  const auto at = s.find_first_not_of(' ');
  return at == std::string::npos ? std::string() : s.substr(at);
}
std::string Trimmed(const std::string& s) { return RightTrimmed(LeftTrimmed(s)); }
// Changes only a to z; other bytes, accented letters included, stay as they are.
std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}
bool Begins(const std::string& s, const std::string& with) { return s.compare(0, with.size(), with) == 0; }

// A line without a leading number (its leading value is 0).
bool NoLeadingNumber(const std::string& s) {
  const std::string t = LeftTrimmed(s);
  return std::strtol(t.c_str(), nullptr, 10) == 0;
}

}  // namespace

BoxPrintChoices BoxPrintChoicesFromSettings(const Program& p) {
  const SettingsRecord& s = p.settings->record;
  BoxPrintChoices c;
  // Only a stored 1 switches a part on; any other value counts as off.
  c.mainBox = s.Get(setting::BoxPrintMain) == 1;
  c.scoreSheet = s.Get(setting::BoxPrintScoresheet) == 1;
  c.playByPlay = s.Get(setting::BoxPrintPlayByPlay) == 1;
  c.recap = s.Get(setting::BoxPrintRecap) == 1;
  return c;
}

PrintPlan PlanPrint(const std::vector<std::string>& lines, const std::string& kind, const BoxPrintChoices& choices,
                    const std::string& header, const std::string& footer, int fontSize) {
  PrintPlan plan;
  plan.fontSize = fontSize;
  // An empty header adds nothing; otherwise it takes two lines, the text and a blank one.
  if (!header.empty()) {
    plan.lines.push_back({header, true, false});
    plan.lines.push_back({"", true, false});
  }
  const int count = lines.empty() ? 0 : static_cast<int>(lines.size()) - 1;
  auto line = [&](int n) -> const std::string& { return lines[static_cast<std::size_t>(n)]; };
  const bool box = kind.compare(0, 3, "BOX") == 0;
  int first = 1;
  if (box && !choices.mainBox) {
    // Printing starts after the main box.
    for (int n = 1; n <= count; ++n)
      if (Begins(Trimmed(line(n)), "Game MVP")) first = n + 1;
  }
  const std::string firstTen = count >= 1 ? line(1).substr(0, 10) : std::string();
  for (int i = first; i <= count; ++i) {
    // The limit of 15 keeps the line score at the top from matching itself, and the length test
    // keeps out blank and very short lines.
    if (box && !choices.scoreSheet && i > 15 && line(i).size() > 5 && line(i).substr(0, 10) == firstTen) {
      // A score sheet repeats the line score's first line: go on at the next
      // play-by-play heading, if there is one.
      for (int j = i; j <= count; ++j)
        if (Begins(Upper(Trimmed(line(j))), "INN")) {
          // Moving i on makes the heading the next line handled. With no heading left, i stays and
          // the score sheet is printed.
          i = j;
          break;
        }
    }
    const std::string& text = line(i);
    // Ends the body here, so whatever follows the heading is dropped too, a recap included.
    if (box && !choices.playByPlay && Begins(Trimmed(text), "Inn Out")) break;
    PrintLine out;
    out.text = RightTrimmed(text);
    if (i == 1 || IsHeadingLine(kind, i, text, HeadingRules::Printer)) out.bold = out.underline = true;
    if (kind == "LEADERS" && NoLeadingNumber(text)) out.bold = true;
    if (IsViewerBoxKind(kind)) {
      const std::string lead = LeftTrimmed(text);
      if (Begins(lead, "AB  H") || Begins(lead, "1 2 3") || Begins(lead, "IP  H")) out.underline = true;
    }
    if (Begins(text, "Recap")) plan.recapPrinted = true;
    plan.lines.push_back(std::move(out));
  }
  // Taken before the footer is added, so the place lies between body and footer: a header's 2
  // lines and 40 body lines give 42.
  if (box && !plan.recapPrinted && choices.recap) plan.recapAt = static_cast<int>(plan.lines.size());
  if (!footer.empty()) {
    plan.lines.push_back({footer, true, false});
    plan.lines.push_back({"", true, false});
  }
  return plan;
}

std::string PrintFailedText(const std::string& error) { return "The report could not be printed: " + error; }

void ConfirmReportHeader(ReportState& r, const std::string& header, const std::string& footer) {
  r.ReportHeaderText = RightTrimmed(header);
  r.ReportFooterText = RightTrimmed(footer);
}

void CancelReportHeader(ReportState& r) {
  r.ReportHeaderText.clear();
  r.ReportFooterText.clear();
}

}  // namespace bb
