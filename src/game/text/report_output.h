// The report channel: every text report of the program is written as plain lines
// into the league folder's report file "VPC.txt" and presented the way the person
// chose, in the built-in report viewer, with the desktop's handler for text files,
// or as the web page "VPC.htm" opened with the desktop's handler for pages.
//
// A writer's protocol:
//   p.reports->ReportKind = "LEAGUE";          // the report's kind code (below)
//   ReportWriter out(p);                       // "VPC.txt" emptied (or Append)
//   out.Line(title); out.Line(...);            // 8-bit text, title first
//   if (out.Close()) PresentReport(p);         // Close tells the person of a failure
// or, for lines built in memory, PresentReport(p, lines, "LEAGUE").
//
// Kind codes (p.reports->ReportKind): "DATA" (the default; lines beginning "Total"
// are headings), "LEAGUE", "DATABASE", "RECORDS", "LEADERS", "STANDINGS",
// "ALLSTAR", "TEAM" (one team: the viewer shows the team's headline), "TEAM(S)",
// "ROSTER", "TEAM-VERSUS-GAME-LOGS", "DAILY" (drawn at 80 % of the font size),
// "HIGHLIGHTS" (lines beginning "." are shown), any code beginning "BOX" (box
// scores, presented by their own output choice), "SCHEDULE", "PLAY-BY-PLAY",
// "SCORESHEET", "QUICKLEAGUE", "NEWS", "MANAGER-OF-YEAR", "GAMEFILM", "DRAFT".
// A line beginning "." is a hidden line: the viewer leaves its row empty (except in
// "HIGHLIGHTS") and the web page leaves it out; printing and saving keep it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

struct Program;
class SettingsRecord;

inline constexpr const char* kReportFileName = "VPC.txt";
inline constexpr const char* kReportPageFileName = "VPC.htm";
// Readers keep at most this many lines of a report.
inline constexpr int kReportLineCap = 9999;

// Said once a run when the desktop could not show a report, which the program's own
// viewer then shows.
inline constexpr std::string_view kViewerFallbackText =
    "This computer has no program that could show the report, so it is shown in the program's own report viewer.\r\r"
    "Setup > \"Game Preferences\", tab \"Box and Reports\", frame \"Report Style\" chooses how reports are shown: "
    "\"Traditional\" always uses the report viewer.";

// How a report is presented: the stored values of the two output settings (any
// other value shows nothing).
enum class ReportMode : int { Viewer = 0, Document = 1, Page = 2 };

// Where presented reports go. The default shows nothing and reports success, so a
// program without windows (a tool, a test that does not look) presents silently;
// the application installs its windows (src/reports/report_viewer_window.h), tests a
// recorder (tests/support/recording_report_presenter.h).
class ReportPresenter {
 public:
  virtual ~ReportPresenter() = default;
  // Viewer: shows the built-in viewer modal and returns when the person has hidden
  // it. Document and Page: hands `file` to the desktop's handler for its type and
  // returns at once. False when nothing could be started to show it.
  virtual bool Present(Program& p, ReportMode mode, const std::filesystem::path& file);
};

// True for a box score's kind: its first three characters are "BOX".
bool IsBoxReportKind(const std::string& kind);
// The stored mode a report of `kind` is presented by: the box scores' own choice
// for a box score, else the reports' choice.
int ReportModeFor(const SettingsRecord& settings, const std::string& kind);

// The league folder's report file and web page.
std::filesystem::path ReportFilePath(Program& p);
std::filesystem::path ReportPagePath(Program& p);

// Writes a report text file: each line's bytes as they stand, ended by CR LF. Output
// empties the file first; Append adds to what it holds (a section of a report its
// caller began). The file is replaced whole when Close succeeds, so a failed
// write leaves the old one; the report file is then marked stale, and
// PresentReport does not show it as the new report.
class ReportWriter {
 public:
  enum class Open { Output, Append };
  // The league folder's "VPC.txt".
  explicit ReportWriter(Program& p, Open how = Open::Output);
  // Another file (a saved report, the web page): failures are told the same way.
  ReportWriter(Program& p, std::filesystem::path file, Open how);
  ReportWriter(const ReportWriter&) = delete;
  ReportWriter& operator=(const ReportWriter&) = delete;
  // Closes the file if Close was not called (a failure is still told).
  ~ReportWriter();

  ReportWriter& Line(std::string_view text);
  ReportWriter& Lines(const std::vector<std::string>& lines);
  // Writes the file. False when it could not be written: the person was told once.
  bool Close();
  const std::filesystem::path& File() const { return file_; }

 private:
  Program& p_;
  std::filesystem::path file_;
  Open how_;
  std::string text_;
  bool closed_ = false;
};

// Presents the report file by the output choice of p.reports->ReportKind (the
// program's StatReportXXX): the busy pointer and BusyFlag while it runs, the viewer's
// flags cleared, a running auto-play stopped (AutoPlayRunning "N"); afterwards
// ReportKind is "DATA". A stale report file is not presented. A handler that could
// not be started, or a web page that could not be written, is told in one message.
void PresentReport(Program& p);
// Writes `lines` as the report file and presents it. `kind`, when not empty, becomes
// ReportKind first; `headline` is a box score's headline for the viewer. Nothing is
// presented when the file could not be written (the person was told).
void PresentReport(Program& p, const std::vector<std::string>& lines, const std::string& kind = std::string(),
                   const std::string& headline = std::string());

// The report file read back as the viewer keeps it: element 0 empty, lines 1..n, at
// most kReportLineCap; each line past the cap takes the place of the last one, so
// a longer file shows its first 9,998 lines and its last line. A missing file
// reads as an empty report. Lines end at CR LF, CR or LF.
std::vector<std::string> ReadReportForViewer(const std::filesystem::path& file);
// As the web page reads it: element 0 empty, the first kReportLineCap lines.
std::vector<std::string> ReadReportForPage(const std::filesystem::path& file);

// The web page of a report (`lines` as the readers return them, element 0 empty),
// one string a line: the page's frame, the header line when it is not empty, every
// line not beginning "." with its trailing blanks removed, the first preceded by
// "<B>" and every later one by "</B>", then the footer. "&", "<" and ">" of the
// lines, header and footer are written as "&amp;", "&lt;" and "&gt;".
std::vector<std::string> HtmlStatReport(const std::vector<std::string>& lines, const std::string& header,
                                        const std::string& footer);
// Text with "&", "<" and ">" escaped for a page.
std::string HtmlEscaped(std::string_view text);

}  // namespace bb
