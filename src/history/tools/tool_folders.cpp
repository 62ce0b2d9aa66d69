/*
 * Works out where the tools find their inputs and put their output, in layers. DefaultToolFolders
 * gives the start values, LoadToolFolders lays the older setting files and then the current one
 * over them, and SaveToolFolders writes the whole set back. Nothing is cached here: each load
 * reads the files again, so a saved change is seen by the next load.
 */
#include "history/tools/tool_folders.h"

#include <stdexcept>
#include <system_error>

#include "history/era_import.h"
#include "history/lahman/season_import.h"
#include "platform/files/csv_items.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "program/build_paths.h"
#include "program/program.h"
#include "store/league/data_folders.h"

namespace bb {

namespace fs = std::filesystem;

namespace {

// Inputs that have no public data set beside the checkout start in a folder of the
// data root of their own, where the author puts the files.
constexpr std::string_view kInputsFolder = "Tool-Inputs";

std::string_view DefaultInputName(ToolFolder f) {
  switch (f) {
    case ToolFolder::SeamheadsParks: return "Park Files";
    case ToolFolder::SeamheadsSplits: return "Splits";
    case ToolFolder::SeamheadsLineups: return "Lineups";
    case ToolFolder::NegroLeagues: return "Negro Leagues";
    case ToolFolder::SisVendor: return "Vendor 1";
    case ToolFolder::StatsVendor: return "Vendor 2";
    case ToolFolder::OldLineups: return "Old Daily Lineups";
    case ToolFolder::TransactionLists: return "Transaction Lists";
    case ToolFolder::ProjectionLists: return "Spring Training";
    // An empty name leaves the folder to the explicit assignments in DefaultToolFolders.
    default: return "";
  }
}

// The line of an older setting file: the folder it names, or empty.
fs::path OlderSetting(const Program& p, const char* file, std::size_t line) {
  const std::vector<std::string> lines = ReadLines(InFolder(p.DataRoot(), file));
  // A file with too few lines gives an empty path, which LoadToolFolders takes as no setting and
  // keeps the default.
  if (line >= lines.size()) return {};
  return fs::path(UnquoteField(lines[line]));
}

}  // namespace

// The enum value is the index, so kToolFolderInfo must list its rows in the enum's order.
const ToolFolderInfo& InfoOf(ToolFolder folder) { return kToolFolderInfo[static_cast<std::size_t>(folder)]; }

ToolFolders DefaultToolFolders(const Program& p) {
  ToolFolders f;
  const fs::path shared = DefaultSharedDataFolder();
  f[ToolFolder::Lahman] = shared / "lahman";
  f[ToolFolder::Schedules] = shared / "retrosheet" / "schedules";
  f[ToolFolder::EraTables] = shared / "era";
  for (const ToolFolderInfo& info : kToolFolderInfo) {
    const std::string_view name = DefaultInputName(info.folder);
    if (!name.empty()) f[info.folder] = p.DataRoot() / kInputsFolder / name;
  }
  // The season packages the program ships lie in its own folder (read only).
  f[ToolFolder::SeasonPackages] = p.folders.ProgramFolder;
  f[ToolFolder::HistoryRoot] = SeasonsFolder(p);
  f[ToolFolder::ToolOutput] = p.DataRoot() / "Tool-Output";
  f.EditionYear = p.session.EditionYear;
  return f;
}

ToolFolders LoadToolFolders(const Program& p) {
  ToolFolders f = DefaultToolFolders(p);
  // What the older setting files kept, under the new file's entries.
  if (fs::path era = OlderSetting(p, kEraDataFolderFile, 0); !era.empty()) f[ToolFolder::EraTables] = era;
  if (fs::path lahman = OlderSetting(p, kSeasonImportFoldersFile, 0); !lahman.empty()) f[ToolFolder::Lahman] = lahman;
  if (fs::path sked = OlderSetting(p, kSeasonImportFoldersFile, 1); !sked.empty()) f[ToolFolder::Schedules] = sked;

  std::optional<CsvItemReader> in = CsvItemReader::OpenFile(InFolder(p.DataRoot(), kToolFoldersFile));
  if (!in) return f;
  CsvRecord entry;
  while (in->ReadRecord(2, entry)) {
    const std::string_view key = entry.Text(1);
    const std::string_view value = entry.Text(2);
    if (key == "EditionYear") {
      const double year = LeadingNumber(value);
      // A year outside 1871 to 2100 is dropped and the session's year stays; the cast comes after
      // the test, so it only sees a value that fits an int.
      if (year >= 1871 && year <= 2100) f.EditionYear = static_cast<int>(year);
      continue;
    }
    // An empty value keeps the folder found so far. A key given twice ends with its last value
    // that is not empty, and an unknown key matches no row and is ignored.
    if (value.empty()) continue;
    for (const ToolFolderInfo& info : kToolFolderInfo)
      if (info.key == key) f[info.folder] = fs::path(std::string(value));
  }
  return f;
}

// Every folder is written, also those never set by hand, so after a save the defaults of that
// moment stand as entries and win over later changes to the defaults or the older files. The text
// is built in memory first, so a refused name leaves the existing file as it was.
bool SaveToolFolders(const Program& p, const ToolFolders& folders) {
  Bytes text;
  auto add = [&](std::string_view s) { text.insert(text.end(), s.begin(), s.end()); };
  for (const ToolFolderInfo& info : kToolFolderInfo) {
    // A quote cannot stand inside a quoted item of the stream; folder names with one
    // are not kept.
    const std::string folder = folders[info.folder].string();
    if (folder.find('"') != std::string::npos) return false;
    add(info.key);
    add(",\"");
    add(folder);
    add("\"\r\n");
  }
  add("EditionYear," + std::to_string(folders.EditionYear) + "\r\n");
  try {
    WriteWholeFile(InFolder(p.DataRoot(), kToolFoldersFile), text);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool SetToolFolder(const Program& p, ToolFolder folder, const fs::path& path) {
  // Loading first keeps the other folders' entries, since the save replaces the whole file.
  ToolFolders f = LoadToolFolders(p);
  f[folder] = path;
  return SaveToolFolders(p, f);
}

fs::path ToolFile(const ToolFolders& folders, ToolFolder folder, std::string_view name) {
  return InFolder(folders[folder], name);
}

fs::path ToolOutputFolder(const ToolFolders& folders) {
  const fs::path out = folders[ToolFolder::ToolOutput];
  std::error_code ec;
  // The error code is not looked at because the directory test after it decides: a folder that
  // already exists passes, while a failed creation or a plain file of that name throws.
  fs::create_directories(out, ec);
  if (!fs::is_directory(out)) throw std::runtime_error("The tools output folder " + out.string() + " cannot be made.");
  return out;
}

}  // namespace bb
