// Keeping a report outside the league: the viewer's "&Disk" saves the lines it holds
// as a text file, "&Html" as a web page, each to a file the person names, replacing
// a file that is there or adding to its end. Both put the header and footer lines
// the person set for printing around the report.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/prompt.h"

namespace bb {

struct Program;

enum class SavedReportFormat { Text, Page };

// A file this long or longer is worth asking about; a shorter one is replaced.
inline constexpr std::uintmax_t kReportFileWorthAsking = 20;

// The file a save goes to: the chosen folder through the path layer (its letter case
// as it is on disk), and in it the typed name without its blanks, in capitals, with
// ".TXT" or ".HTM" added unless it ends so already. An existing file of that name in
// another letter case is the same file. Nothing when the name is not a bare file name.
std::optional<std::filesystem::path> SavedReportPath(Program& p, const SaveTarget& target, SavedReportFormat format);

// The lines a text save writes: two empty lines first when it adds to a file, the
// header when set, every report line (hidden ones too) without its trailing blanks,
// the footer when set. `lines` as the viewer holds them (element 0 empty).
std::vector<std::string> SavedReportLines(const std::vector<std::string>& lines, const std::string& header,
                                          const std::string& footer, bool appending);

enum class ReportSaveOutcome { Cancelled, Replaced, Appended, Failed };

struct ReportSaveResult {
  ReportSaveOutcome outcome = ReportSaveOutcome::Cancelled;
  std::filesystem::path file;
};

// "&Disk": asks where through the save chooser, and over an existing file of 20 bytes
// or more (after a beep) whether to overwrite it, add to it or leave it; then writes.
// A name that is not a bare file name, or a failed write, is told once and nothing
// changes.
ReportSaveResult SaveReportAsText(Program& p, const std::vector<std::string>& lines);
// "&Html": the same for the report's web page (no beep before the question).
ReportSaveResult HtmlStatReportChoice(Program& p, const std::vector<std::string>& lines);

}  // namespace bb
