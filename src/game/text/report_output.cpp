/*
 * Carries a finished report from lines in memory to the league folder's file and then to the
 * screen. ReportWriter collects the text and writes it only at Close, PresentReport picks the
 * output from ReportKind, and HandOver passes the file to the installed presenter. The web page is
 * made from the report file read back, so that file must be written first. ReportFileStale links
 * the two halves: a failed write of the report file sets it, a later successful Output write
 * clears it, and PresentReport shows nothing while it is set.
 */
#include "game/text/report_output.h"

#include <exception>
#include <fstream>

#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"

namespace bb {
namespace {

// A run-time message repeats its text as its title.
void Tell(Program& p, const std::string& text) { p.Prompt().Message(text, text, PromptButtons::Ok, PromptIcon::Warning); }

// Reads the file line by line, handing each line to `take`; false from `take` stops.
template <class Take>
void ReadLinesOf(const std::filesystem::path& file, Take take) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened hands over no lines, so the readers return just their empty
  // element 0.
  if (!in) return;
  std::string line;
  bool open = false;
  char c;
  while (in.get(c)) {
    if (c == '\r' || c == '\n') {
      // Takes the LF of a CR LF pair together with its CR, otherwise every such line would be
      // followed by an empty one.
      if (c == '\r' && in.peek() == '\n') in.get(c);
      if (!take(line)) return;
      line.clear();
      open = false;
      continue;
    }
    line.push_back(c);
    open = true;
  }
  // A last line without a line end still counts, but a file that ends in a line end gains no extra
  // empty line.
  if (open) take(line);
}

std::string TrimmedEnd(const std::string& s) {
  std::size_t end = s.size();
  while (end > 0 && s[end - 1] == ' ') --end;
  return s.substr(0, end);
}

// The viewer's flags before a report is presented.
void ResetViewerFlags(ReportState& r) {
  r.ViewerLoadingFlag = 0;
  r.BoxModeFlag = 0;
  r.BoxLabelsUsed = 0;
  r.ViewerOpenFlag = 0;
  r.RedrawLinesOnly = 0;
}

// A failed viewer returns here at once, as there is nothing further to fall back on. A failed
// document or page falls back to the viewer.
bool HandOver(Program& p, ReportMode mode, const std::filesystem::path& file) {
  if (p.ReportOutput().Present(p, mode, file)) return true;
  if (mode == ReportMode::Viewer) {
    Tell(p, "No program could be started to show the report " + file.string() + ".");
    return false;
  }
  // The desktop has no program for the file, or the one it has failed: the report is
  // read in the program's own viewer, and the person learns once where to choose.
  ReportState& r = *p.reports;
  if (!r.ViewerFallbackTold) {
    r.ViewerFallbackTold = true;
    p.Prompt().Message(std::string(kViewerFallbackText), "Report Viewer", PromptButtons::Ok, PromptIcon::Information);
  }
  // Uses the text report rather than `file`, which in page mode is the HTML file and would show
  // its tags in the viewer.
  return p.ReportOutput().Present(p, ReportMode::Viewer, ReportFilePath(p));
}

void PresentAsPage(Program& p) {
  const std::vector<std::string> lines = ReadReportForPage(ReportFilePath(p));
  const ReportState& r = *p.reports;
  // Only the report file's own path affects ReportFileStale, so a failure to write the page leaves
  // the text report presentable.
  ReportWriter page(p, ReportPagePath(p), ReportWriter::Open::Output);
  page.Lines(HtmlStatReport(lines, r.ReportHeaderText, r.ReportFooterText));
  // An old page is never shown for this report.
  if (page.Close()) HandOver(p, ReportMode::Page, ReportPagePath(p));
}

}  // namespace

bool ReportPresenter::Present(Program&, ReportMode, const std::filesystem::path&) { return true; }

// A kind shorter than three characters, even an empty one, simply compares unequal.
bool IsBoxReportKind(const std::string& kind) { return kind.compare(0, 3, "BOX") == 0; }

int ReportModeFor(const SettingsRecord& settings, const std::string& kind) {
  return IsBoxReportKind(kind) ? settings.Get(setting::BoxReportOutputMode) : settings.Get(setting::ReportOutputMode);
}

std::filesystem::path ReportFilePath(Program& p) { return p.LeagueFile(kReportFileName); }

std::filesystem::path ReportPagePath(Program& p) { return p.LeagueFile(kReportPageFileName); }

ReportWriter::ReportWriter(Program& p, Open how) : ReportWriter(p, ReportFilePath(p), how) {}

ReportWriter::ReportWriter(Program& p, std::filesystem::path file, Open how)
    : p_(p), file_(std::move(file)), how_(how) {}

ReportWriter::~ReportWriter() {
  if (!closed_) Close();
}

ReportWriter& ReportWriter::Line(std::string_view text) {
  text_.append(text);
  text_.append("\r\n");
  return *this;
}

ReportWriter& ReportWriter::Lines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) Line(line);
  return *this;
}

bool ReportWriter::Close() {
  if (closed_) return true;
  // Set before the write, so that after a failure the destructor does not try again and tell the
  // person twice.
  closed_ = true;
  const bool reportFile = file_ == ReportFilePath(p_);
  try {
    Bytes content;
    // Append reads the old content and writes it back with the new text behind it, because the
    // write replaces the whole file.
    if (how_ == Open::Append) content = ReadWholeFile(file_);
    content.insert(content.end(), text_.begin(), text_.end());
    WriteWholeFile(file_, content);
  } catch (const std::exception& e) {
    if (reportFile) p_.reports->ReportFileStale = true;
    Tell(p_, "The report could not be written to " + file_.string() + " (" + e.what() + ").");
    return false;
  }
  // An append to a file whose output failed continues an old report: still stale.
  if (reportFile && how_ == Open::Output) p_.reports->ReportFileStale = false;
  return true;
}

void PresentReport(Program& p) {
  ReportState& r = *p.reports;
  p.Prompt().SetBusy(true);
  p.session.BusyFlag = 1;
  ResetViewerFlags(r);
  p.session.AutoPlayRunning = "N";
  // A stale file skips only the showing. The resets below still run, so the busy state and the
  // kind do not linger.
  if (!r.ReportFileStale) {
    switch (ReportModeFor(p.settings->record, r.ReportKind)) {
      case static_cast<int>(ReportMode::Viewer):
        HandOver(p, ReportMode::Viewer, ReportFilePath(p));
        break;
      case static_cast<int>(ReportMode::Document):
        HandOver(p, ReportMode::Document, ReportFilePath(p));
        break;
      case static_cast<int>(ReportMode::Page):
        PresentAsPage(p);
        break;
      default:
        break;  // any other choice shows nothing
    }
  }
  p.session.BusyFlag = 0;
  // Reset only after the output has been chosen, since ReportModeFor needs the kind. The next
  // report that sets none then does not inherit a box score's output choice.
  r.ReportKind = "DATA";
  r.ReportHeadline.clear();
  p.Prompt().SetBusy(false);
}

// An empty `kind` keeps the ReportKind the caller has set. The headline is replaced every time, so
// an old one cannot show above a new report.
void PresentReport(Program& p, const std::vector<std::string>& lines, const std::string& kind,
                   const std::string& headline) {
  if (!kind.empty()) p.reports->ReportKind = kind;
  p.reports->ReportHeadline = headline;
  ReportWriter out(p);
  out.Lines(lines);
  // Close must come before presenting, because until then the lines exist only in the writer's
  // memory.
  if (!out.Close()) {
    // The person was told; the kind goes back to its resting value all the same.
    p.reports->ReportKind = "DATA";
    p.reports->ReportHeadline.clear();
    return;
  }
  PresentReport(p);
}

std::vector<std::string> ReadReportForViewer(const std::filesystem::path& file) {
  std::vector<std::string> lines(1);
  ReadLinesOf(file, [&lines](const std::string& line) {
    // Element 0 is a placeholder, so the vector grows to 10,000 elements for 9,999 lines. From
    // then on each further line overwrites the last element.
    if (static_cast<int>(lines.size()) <= kReportLineCap) {
      lines.push_back(line);
    } else {
      lines.back() = line;
    }
    return true;
  });
  return lines;
}

std::vector<std::string> ReadReportForPage(const std::filesystem::path& file) {
  std::vector<std::string> lines(1);
  ReadLinesOf(file, [&lines](const std::string& line) {
    lines.push_back(line);
    return static_cast<int>(lines.size()) <= kReportLineCap;
  });
  return lines;
}

std::string HtmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // A single pass over the source means the "&" of an entity just written is never escaped again.
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

std::vector<std::string> HtmlStatReport(const std::vector<std::string>& lines, const std::string& header,
                                        const std::string& footer) {
  std::vector<std::string> page = {"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>"};
  if (!header.empty()) page.push_back(HtmlEscaped(header));
  page.insert(page.end(), {"</HEAD>", "<BODY>", "<PRE>"});
  // Starts at 1 to pass over the empty element 0 that the readers put in front.
  for (std::size_t n = 1; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    if (!line.empty() && line[0] == '.') continue;
    // The tag is added after escaping, so it stays markup while the text does not: a first line "A
    // & B" with trailing blanks becomes "<B>A &amp; B". The "</B>" of the next line ends the bold
    // title.
    page.push_back((n == 1 ? "<B>" : "</B>") + HtmlEscaped(TrimmedEnd(line)));
  }
  page.push_back("</PRE>");
  if (!footer.empty()) page.push_back(HtmlEscaped(footer));
  page.insert(page.end(), {"</BODY>", "</HTML>"});
  return page;
}

}  // namespace bb
