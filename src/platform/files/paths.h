// The path layer: league data names Windows-style paths ("C:\quorvant-data\baseball\x",
// "\quorvant-data\Baseball-status.txt", bare names); these map onto folders of this
// machine. A drive letter maps to a folder (by default the user's home folder),
// backslashes become separators, and names resolve whatever their letter case.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bb {

class PathMap {
 public:
  PathMap();

  // Maps a drive letter ("C", "c:" or 'C') to a folder of this machine. The folder
  // is kept canonical (absolute, no "." or "..", links followed), as is the default.
  void MapDrive(std::string_view drive, const std::filesystem::path& folder);
  // The folder a drive letter stands for; unmapped letters use the default folder
  // (the home folder unless set).
  std::filesystem::path DriveFolder(std::string_view drive) const;
  void SetDefaultDriveFolder(const std::filesystem::path& folder);
  const std::filesystem::path& DefaultDriveFolder() const { return defaultFolder_; }

  // The drive that rooted paths without a letter ("\quorvant-data\...") use.
  void SetCurrentDrive(std::string_view drive);
  const std::string& CurrentDrive() const { return currentDrive_; }

  // The drives of this machine as the program offers them ("C:", "D:" ...): every
  // mapped letter and the current drive, in letter order.
  std::vector<std::string> Drives() const;

  // Turns a Windows-style path into a path of this machine. Absolute paths with a
  // drive letter go under that drive's folder; rooted paths without a letter go
  // under the current drive; relative paths are taken relative to `relativeTo`.
  // The result is resolved case-insensitively against what exists on disk.
  std::filesystem::path ToNative(std::string_view windowsPath,
                                 const std::filesystem::path& relativeTo = {}) const;

 private:
  std::map<char, std::filesystem::path> drives_;
  std::filesystem::path defaultFolder_;
  std::string currentDrive_ = "C:";
};

// The user's home folder ($HOME, or the current folder when unset).
std::filesystem::path HomeFolder();

// Resolves a path whose components may differ in letter case from what is on disk.
// The name is tried as given first; only a miss consults a case-folded index of the
// folder. The index follows the program's own changes (see NoteAdded below) and the
// folder is listed again only when something else changed it, so a lookup costs the
// same in a folder of ten files or of fifty thousand. Components that do not exist
// are kept as given, so the result can be used to create a new file.
std::filesystem::path ResolveCase(const std::filesystem::path& p);

// The modification time of a folder (the epoch when it cannot be read). Code that
// creates, replaces, renames or deletes a file takes it of the file's folder before
// the change and hands it to NoteAdded or NoteRemoved after, so the folder's index
// takes in the change instead of listing the folder again. When the folder had
// changed in between by another hand, the index is dropped and rebuilt on next use.
using FolderTime = std::filesystem::file_time_type;
FolderTime FolderTimeOf(const std::filesystem::path& folder);
FolderTime FolderTimeOfFile(const std::filesystem::path& file);  // of the file's folder
void NoteAdded(const std::filesystem::path& file, FolderTime before);
void NoteRemoved(const std::filesystem::path& file, FolderTime before);

// Held from the look at a folder's time before a change to the change's note (the
// noted changes below hold it themselves), and by the index's own checks of a
// folder's time: a check that fell between another thread's change and its note
// would take the change for another hand's and list the folder again. Code that
// makes a noted change off the thread that looks files up holds it likewise. The
// lock is that of `folder` (spelt as the change's path spells it), so changes in
// other folders go on meanwhile; hold one folder's at a time.
std::unique_lock<std::mutex> HoldFolderChanges(const std::filesystem::path& folder);

// The program's own renames, deletes and folder creations, done and noted in one
// step. Each returns true when it did what it says.
bool RenameNoted(const std::filesystem::path& from, const std::filesystem::path& to);
// Renames within one folder, `names[i].first` to `names[i].second` in turn, noted as
// one change of the folder: its time is looked at before the first and after the
// last, not around each (a date's commit puts dozens of new files in place at once).
// `beforeEach(i)` runs before the i-th rename and may throw, which stops the run.
// Stops at the first rename that fails; returns how many were done, every one of
// them noted, however the run ends.
std::size_t RenameAllNoted(const std::filesystem::path& folder,
                           const std::vector<std::pair<std::string, std::string>>& names,
                           const std::function<void(std::size_t)>& beforeEach);
bool RemoveNoted(const std::filesystem::path& file);
bool MakeFolderNoted(const std::filesystem::path& folder);  // one level; false when it was there

// How many times a folder has been listed for the index since the program started
// (a measure for tests and benchmarks).
long long FolderListings();

// `name` inside `folder`, resolved case-insensitively.
std::filesystem::path InFolder(const std::filesystem::path& folder, std::string_view name);

// True for a bare file or folder name that stays inside its own folder: not empty,
// no separator of either kind, no drive letter, not "." or "..". Names that come
// from league files, mods, peers or the user pass this check before use.
bool IsBareName(std::string_view name);

// True for a folder name the person typed that can become one new folder: a bare
// name (above) of at most 255 bytes with no control character, neither beginning
// nor ending with a blank, and not ending with a dot (such a name is written one
// way and shown another on the systems league folders are shared with).
bool IsTypedFolderName(std::string_view name);

// Why a folder may not receive a copy of another, or of a package: it is the source
// itself, lies inside the source (a copy would copy itself), or is the active league
// (whose files are in use). Folders are compared as they resolve on disk, whatever
// their letter case, separators or links on the way.
enum class TargetProblem { None, IsSource, InsideSource, IsActiveLeague };
TargetProblem CheckTargetFolder(const std::filesystem::path& source, const std::filesystem::path& target,
                                const std::filesystem::path& activeLeague);
// The folder as it resolves on disk: links followed, "." and ".." gone, letter case
// as the disk has it where the folder exists, no closing separator.
std::filesystem::path CanonicalFolder(const std::filesystem::path& folder);

// Probes without creating anything; FileExists within a stamp check scope is LookAtFile's.
bool FileExists(const std::filesystem::path& p);    // a regular file
bool FolderExists(const std::filesystem::path& p);  // a folder

// Lower-cases ASCII letters (file names are compared this way).
std::string FoldCase(std::string_view s);

}  // namespace bb
