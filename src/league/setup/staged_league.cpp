/*
 * Builds a league in a staging folder beside its target and moves it into place only once it is
 * complete. BuildAndActivate is the whole run: Begin, the caller's work, Place, then the
 * activation. Place renames the stage when the target is missing or empty, and otherwise puts its
 * files in through one journal commit. The flag placed_ records which side of that step the run is
 * on: until it is set, the destructor removes the stage.
 */
#include "league/setup/staged_league.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <system_error>

#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "league/setup/season_install.h"
#include "program/program.h"
#include "store/league/data_folders.h"
#include "store/league/league_switch.h"
#include "store/settings/settings.h"
#include "store/journal/journal.h"
#include "store/league/record_book.h"
#include "store/league/league_lock.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

// The journal's name is matched as a prefix and the lock's name in full, letter case aside. A
// journal carried into another league could be replayed there.
bool IsLeftOut(const std::string& name) {
  const std::string folded = FoldCase(name);
  return folded.rfind(FoldCase(kJournalFileName), 0) == 0 || folded == FoldCase(kLeagueLockFile);
}

// The folder without a closing separator, so its last part is its name.
fs::path WithoutClosingSeparator(const fs::path& folder) {
  // With a closing separator, filename() would be empty and parent_path() would be the folder
  // itself, which would put the stage inside its own target.
  std::string text = folder.string();
  while (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) text.pop_back();
  return fs::path(text);
}

}  // namespace

std::vector<fs::path> LeagueFilesOf(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file(ec) && !IsLeftOut(it->path().filename().string())) files.push_back(it->path());
  }
  // A directory is read in no fixed order; sorting by folded name makes the order the same on
  // every run.
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    return FoldCase(a.filename().string()) < FoldCase(b.filename().string());
  });
  return files;
}

// Unlike LeagueFilesOf, this counts a journal or a lock file too; a folder with nothing but
// sub-folders gives false.
bool FolderHoldsAFile(const fs::path& folder) {
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec)) return true;
  return false;
}

fs::path TypedFolderPath(const Program& p, const std::string& text) {
  const bool driveLetter = text.size() >= 2 && text[1] == ':' &&
                           ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
  return driveLetter ? p.paths.ToNative(text) : fs::path(text);
}

std::string LeagueTargetProblem(const Program& p, const fs::path& source, const fs::path& target) {
  // The checks work on the bare path. Only the parent has to exist; the target itself may be
  // missing.
  const fs::path bare = WithoutClosingSeparator(target);
  const std::string name = bare.filename().string();
  if (!IsTypedFolderName(name)) return "\"" + name + "\" cannot be the name of a league folder";
  if (!FolderExists(bare.parent_path())) return "the folder " + bare.parent_path().string() + " does not exist";
  switch (CheckTargetFolder(source, bare, p.folders.ActiveLeagueFolder)) {
    case TargetProblem::IsSource: return "it is the folder the league comes from";
    case TargetProblem::InsideSource: return "it lies inside the folder the league comes from";
    case TargetProblem::IsActiveLeague: return "it is the active league";
    case TargetProblem::None: break;
  }
  return {};
}

StagedLeague::StagedLeague(fs::path target, const std::string& purpose) : target_(WithoutClosingSeparator(target)) {
  // Sharing the target's parent lets Place use a plain rename: ".copying-" with "/L/Seasons/A"
  // gives "/L/Seasons/.copying-A".
  staging_ = target_.parent_path() / (purpose + target_.filename().string());
}

StagedLeague::~StagedLeague() {
  if (placed_) return;
  // The error code form does not throw on a failed removal, which matters when this runs while
  // another exception is under way.
  std::error_code ec;
  fs::remove_all(staging_, ec);
}

void StagedLeague::Begin() {
  std::error_code ec;
  fs::remove_all(staging_, ec);
  if (!MakeFolderNoted(staging_)) throw std::runtime_error("the folder " + staging_.string() + " cannot be made");
}

void StagedLeague::CopyIn(const fs::path& file) {
  std::error_code ec;
  // Only the file's own name is kept, so a second file of the same name from another folder
  // replaces the first.
  fs::copy_file(file, staging_ / file.filename(), fs::copy_options::overwrite_existing, ec);
  if (ec) throw std::runtime_error("the file " + file.string() + " cannot be copied (" + ec.message() + ")");
}

void StagedLeague::Place() {
  std::error_code ec;
  // is_empty counts sub-folders as well, so a target holding just a sub-folder takes the journal
  // path below.
  if (!FolderExists(target_) || fs::is_empty(target_, ec)) {
    // Synced before the rename, so that the target's name does not appear over files not yet on
    // the disk.
    SyncFolderFiles(staging_);
    if (RenameNoted(staging_, target_)) {
      placed_ = true;
      return;
    }
    // A refused rename onto an existing empty folder goes on to the commit; with no folder there,
    // nothing can take one.
    if (!FolderExists(target_)) throw std::runtime_error("the folder " + target_.string() + " cannot be put in place");
  }
  // A commit of the target cut short is finished first.
  ReplayJournal(target_);
  Journal j(target_);
  for (const fs::path& file : LeagueFilesOf(staging_)) {
    const std::string name = file.filename().string();
    const fs::path there = InFolder(target_, name);
    if (FileExists(there)) {
      j.ReplaceFile(there, ReadWholeFile(file));
    } else {
      j.AddNewFile(target_ / name, ReadWholeFile(file));
    }
  }
  j.Commit();
  // Set only after the commit. The destructor now leaves the stage alone, so it is removed here,
  // and a failure to do so is ignored because the league is already in place.
  placed_ = true;
  fs::remove_all(staging_, ec);
}

bool StagedLeague::BuildAndActivate(Program& p, const std::function<void()>& work, std::string& problem) {
  // A copy, because `work` may point the program at another folder; the catch below puts it back
  // before reading the league again.
  const fs::path before = p.folders.ActiveLeagueFolder;
  try {
    UnpublishedFolder unpublished(staging_);
    Begin();
    work();
    // A commit of the target cut short is finished with its all-time book writes,
    // which Place's own replay would leave out.
    ReplayLeagueJournal(p, target_);
    Place();
  } catch (const std::exception& e) {
    p.folders.ActiveLeagueFolder = before;
    ReloadLeague(p);
    problem = e.what();
    return false;
  }
  // The league is already in place here, so a refusal leaves the new folder standing and only its
  // activation undone.
  const bool opened = ActivateLeagueFolder(p, target_, [](Program& q) {
    SaveSetupFile(q);
    ReloadLeague(q);
  });
  p.session.BusyFlag = 0;
  if (!opened) problem = "the league is in use by another copy of the program";
  return opened;
}

}  // namespace bb
