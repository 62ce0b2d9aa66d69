/*
 * Saves the viewer's lines as a text file or a web page. Both saves run the same course: PlanSave
 * asks for the target, builds its path and settles between replacing and appending, the lines are
 * then put together for that choice, and Write puts them on disk. The ReportSaveResult is passed
 * along and filled in on the way, so a save that ends early returns whatever had been set by then.
 */
#include "reports/sharing/report_save.h"

#include <cctype>
#include <system_error>

#include "game/text/report_output.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/report_state.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// Changes only a to z, whatever the locale; accented 8-bit letters keep their bytes.
std::string UpperAscii(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

// Compares letter case exactly, so SavedReportPath passes a name already in capitals.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A folder the chooser gave as a path of this machine is taken as it is; one typed
// the old way (a drive letter, backslashes) goes through the drive mapping. Either
// way its letter case is matched against the disk.
fs::path SaveFolderPath(Program& p, const std::string& folder) {
  // A backslash anywhere, or a letter followed by a colon, marks the old style. The cast is needed
  // because isalpha is undefined for negative char values.
  const bool windowsStyle = folder.find('\\') != std::string::npos ||
                            (folder.size() >= 2 && folder[1] == ':' && std::isalpha(static_cast<unsigned char>(folder[0])));
  if (!windowsStyle && !folder.empty() && folder[0] == '/') return ResolveCase(fs::path(folder));
  // An empty folder, or one that does not start with a slash, also ends up here.
  return p.paths.ToNative(folder, p.folders.ProgramFolder);
}

// A file that is missing or cannot be measured counts as 0 bytes, so PlanSave treats it like an
// empty one.
std::uintmax_t LengthOf(const fs::path& file) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  return ec ? 0 : size;
}

void Tell(Program& p, const std::string& text) { p.Prompt().Message(text, text, PromptButtons::Ok, PromptIcon::Warning); }

// The shared steps of both saves: the chooser, the path, the question over a file
// worth asking about. Nothing when the save ends before anything is written.
struct SavePlan {
  fs::path file;
  bool appending = false;
};

// An empty return means that nothing is to be written. Only an unusable name sets the outcome to
// Failed here; leaving the chooser or cancelling the question keeps the outcome the caller passed
// in.
std::optional<SavePlan> PlanSave(Program& p, SavedReportFormat format, ReportSaveResult& result) {
  const char* extension = format == SavedReportFormat::Text ? ".txt" : ".htm";
  std::optional<SaveTarget> target =
      p.Prompt().ChooseSaveFile(p.folders.ActiveLeagueFolder.string(), extension);
  if (!target || target->folder.empty() || target->fileName.empty()) return std::nullopt;
  std::optional<fs::path> file = SavedReportPath(p, *target, format);
  if (!file) {
    result.outcome = ReportSaveOutcome::Failed;
    Tell(p, "\"" + Trim(target->fileName) + "\" is not a file name: a report is saved under a plain name in the chosen folder.");
    return std::nullopt;
  }
  // Set before the question, so a cancelled save still carries the path that was chosen.
  result.file = *file;
  SavePlan plan{*file, false};
  // A file shorter than the limit is replaced without a question, since appending stays false.
  if (LengthOf(*file) >= kReportFileWorthAsking) {
    if (format == SavedReportFormat::Text) p.Prompt().Beep();
    switch (p.Prompt().AskExistingFile(file->string())) {
      case ExistingFileAnswer::Overwrite: break;
      case ExistingFileAnswer::Append: plan.appending = true; break;
      case ExistingFileAnswer::Cancel: return std::nullopt;
    }
  }
  return plan;
}

ReportSaveResult Write(Program& p, const SavePlan& plan, const std::vector<std::string>& text, ReportSaveResult result) {
  ReportWriter out(p, plan.file, plan.appending ? ReportWriter::Open::Append : ReportWriter::Open::Output);
  out.Lines(text);
  // The outcome rests on Close, so success is not reported until the writer has finished with the
  // file.
  if (!out.Close()) {
    result.outcome = ReportSaveOutcome::Failed;
    return result;
  }
  result.outcome = plan.appending ? ReportSaveOutcome::Appended : ReportSaveOutcome::Replaced;
  return result;
}

}  // namespace

std::optional<fs::path> SavedReportPath(Program& p, const SaveTarget& target, SavedReportFormat format) {
  const std::string name = UpperAscii(Trim(target.fileName));
  if (!IsBareName(name)) return std::nullopt;
  const std::string extension = format == SavedReportFormat::Text ? ".TXT" : ".HTM";
  // For a text save, "box" and "box.txt" both become BOX.TXT, while "box.htm" becomes BOX.HTM.TXT
  // because only the format's own extension is recognized.
  return InFolder(SaveFolderPath(p, Trim(target.folder)), EndsWith(name, extension) ? name : name + extension);
}

std::vector<std::string> SavedReportLines(const std::vector<std::string>& lines, const std::string& header,
                                          const std::string& footer, bool appending) {
  std::vector<std::string> out;
  // Two empty lines set the added report apart from what the file already holds.
  if (appending) out = {"", ""};
  if (!header.empty()) out.push_back(header);
  // Element 0 of the viewer's lines is a placeholder, not a row. Trailing blanks are dropped, so a
  // blank row is saved as an empty line.
  for (std::size_t n = 1; n < lines.size(); ++n) out.push_back(TrimRight(lines[n]));
  if (!footer.empty()) out.push_back(footer);
  return out;
}

ReportSaveResult SaveReportAsText(Program& p, const std::vector<std::string>& lines) {
  ReportSaveResult result;
  std::optional<SavePlan> plan = PlanSave(p, SavedReportFormat::Text, result);
  if (!plan) return result;
  const ReportState& r = *p.reports;
  // The plan has to be made first, because its appending flag decides whether the lines begin with
  // the gap.
  return Write(p, *plan, SavedReportLines(lines, r.ReportHeaderText, r.ReportFooterText, plan->appending), result);
}

ReportSaveResult HtmlStatReportChoice(Program& p, const std::vector<std::string>& lines) {
  ReportSaveResult result;
  std::optional<SavePlan> plan = PlanSave(p, SavedReportFormat::Page, result);
  if (!plan) return result;
  const ReportState& r = *p.reports;
  std::vector<std::string> page;
  if (plan->appending) page = {"", ""};
  // Header and footer go into HtmlStatReport here rather than around its result, and the finished
  // lines are moved out of the temporary vector, which lives until the loop ends.
  for (std::string& line : HtmlStatReport(lines, r.ReportHeaderText, r.ReportFooterText)) page.push_back(std::move(line));
  return Write(p, *plan, page, result);
}

}  // namespace bb
