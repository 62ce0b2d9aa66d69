/*
 * Deletes one league folder below a seasons folder, along with the recent-list entries that name
 * it. DeleteLeagueFolder checks the place, the active league and the contents, then asks twice,
 * and only then removes anything. Paths are compared in canonical form, so different spellings of
 * one folder match. The recent list is changed last, once the folder itself is gone.
 */
#include "league/setup/league_folder_delete.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "store/league/data_folders.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

constexpr const char* kInvalid = "Invalid Selection!";
constexpr const char* kDeleteTitle = "Delete Season Folder?";
// The recent-list entries the deletion looks at.
constexpr std::size_t kRecentEntriesChecked = 10;

// The seasons folder of every drive the program offers.
std::vector<fs::path> SeasonsFolders(const Program& p) {
  // Starts with the current seasons folder and adds one for each drive; a repeated folder does no
  // harm, as one match is enough.
  std::vector<fs::path> folders{CanonicalFolder(SeasonsFolder(p))};
  for (const std::string& drive : p.paths.Drives())
    folders.push_back(CanonicalFolder(p.paths.ToNative(drive + "\\quorvant-data\\baseball\\seasons")));
  return folders;
}

// `inner` lies strictly below `outer` (both canonical).
bool StrictlyBelow(const fs::path& inner, const fs::path& outer) {
  // Compares whole path parts, so "/d/seasons/A" lies below "/d/seasons" but "/d/seasons2" does
  // not. When all of outer has matched, inner must have a part left, which rules out the seasons
  // folder itself.
  auto i = inner.begin(), o = outer.begin();
  for (; o != outer.end(); ++o, ++i) {
    if (i == inner.end() || *i != *o) return false;
  }
  return i != inner.end();
}

bool Ask(Program& p, const std::string& text) {
  return p.Prompt().Message(text, kDeleteTitle, PromptButtons::YesNo, PromptIcon::Critical) == PromptAnswer::Yes;
}

void Report(Program& p, const std::string& why) {
  p.Prompt().Message("The folder was not deleted:\r" + why + ".", "Folder Not Deleted", PromptButtons::Ok,
                     PromptIcon::Critical);
}

}  // namespace

fs::path DeleteFolderListStart(const Program& p) { return SeasonsFolder(p); }

// Refused and Declined leave everything untouched. Failed can also come after some files have been
// removed, and those are not brought back.
FolderDeleteOutcome DeleteLeagueFolder(Program& p, const fs::path& folder, const FileRemover& removeFile) {
  const fs::path target = CanonicalFolder(folder);
  bool below = false;
  for (const fs::path& seasons : SeasonsFolders(p)) below = below || StrictlyBelow(target, seasons);
  if (folder.empty() || !below || !FolderExists(target)) {
    p.Prompt().Message("Double-Click A Valid Season Folder!", kInvalid);
    return FolderDeleteOutcome::Refused;
  }
  if (target == CanonicalFolder(p.folders.ActiveLeagueFolder)) {
    p.Prompt().Message("You Can't Delete The Active League Folder!", kInvalid);
    return FolderDeleteOutcome::Refused;
  }
  std::vector<fs::path> files;
  std::error_code ec;
  // The whole folder is listed before anything is removed. An error ends the loop and is told
  // apart from a normal end by the test of ec below.
  for (auto it = fs::directory_iterator(target, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    // A real sub-folder refuses the deletion, while a link to a folder is listed like a file, so
    // the link is what gets removed and not the folder behind it.
    if (it->is_directory(ec) && !it->is_symlink(ec)) {
      Report(p, target.string() + " holds the folder " + it->path().filename().string());
      return FolderDeleteOutcome::Refused;
    }
    files.push_back(it->path());
  }
  if (ec) {
    Report(p, target.string() + " cannot be read (" + ec.message() + ")");
    return FolderDeleteOutcome::Failed;
  }
  // Directory order is unspecified; sorting gives the removals, and thus the first failure
  // reported, a fixed order.
  std::sort(files.begin(), files.end());
  const std::string question = "Delete?\r" + target.string();
  // The second question is asked only after a Yes to the first.
  if (!Ask(p, question) || !Ask(p, "Please Confirm!\r" + question)) return FolderDeleteOutcome::Declined;

  // The recent-list entries that name the folder, found while it is still there.
  auto& recent = p.settings->RecentLeagueFolders;
  std::vector<std::size_t> naming;
  for (std::size_t i = 0; i < recent.size() && i < kRecentEntriesChecked; ++i) {
    if (!recent[i].empty() && CanonicalFolder(NativeFolderText(p, recent[i])) == target) naming.push_back(i);
  }
  for (const fs::path& file : files) {
    // An empty removeFile falls back to RemoveNoted. The first file that cannot be removed ends
    // the work, with the folder and the recent list still in place.
    const bool removed = removeFile ? removeFile(file) : RemoveNoted(file);
    if (!removed) {
      Report(p, file.string() + " cannot be removed");
      return FolderDeleteOutcome::Failed;
    }
  }
  // remove() takes away only an empty directory, so a file added since the listing makes it fail.
  // It returns false without an error when the folder is already gone, hence both tests and the
  // optional reason.
  if (!fs::remove(target, ec) || ec) {
    Report(p, target.string() + " cannot be removed" + (ec ? " (" + ec.message() + ")" : std::string()));
    return FolderDeleteOutcome::Failed;
  }
  // The folder is gone: so are the entries of the recent list that named it.
  for (std::size_t i : naming) recent[i].clear();
  // Clearing the entries first keeps the noted indices valid; erasing then closes the gaps and
  // also drops entries that were blank before.
  if (!naming.empty()) {
    std::erase_if(recent, [](const std::string& entry) { return entry.empty(); });
    SaveRecentFolders(p, false);
  }
  return FolderDeleteOutcome::Deleted;
}

}  // namespace bb
