#include "store/league/league_lock.h"

#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <system_error>

#include "platform/locks/file_lock.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "store/league/data_folders.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  const bool same = fs::equivalent(a, b, ec);
  return !ec && same;
}

std::string HolderLine(const Program& p) {
  return ThisProcessText() + ", program folder " + p.folders.ProgramFolder.string() + ", data in " +
         p.DataRoot().string();
}

// The folder takes no new file at all: read-only, or not this person's to write.
bool FolderRefusesWrites(const fs::path& folder) {
  return ::access(folder.c_str(), W_OK) != 0 && (errno == EROFS || errno == EACCES || errno == EPERM);
}

// The person hears of a league another copy holds each time they choose it, and
// once per run when the program only remembered it (the recent list is read again at
// every activation of the main window).
bool TellOnce(Program& p, LeagueAsk ask, const fs::path& folder) {
  if (ask == LeagueAsk::Chosen) return true;
  return p.settings->reportedProblems.insert("league-in-use:" + NormaliseFolderText(folder.string())).second;
}

}  // namespace

bool LockLeagueFolder(Program& p, const fs::path& folder, LeagueAsk ask) {
  if (p.leagueLock && p.leagueLock->Held() && SameFolder(p.leagueLock->File().parent_path(), folder)) return true;
  if (!FolderExists(folder)) {
    // A remembered league that is gone is not made again here: the check of the
    // league folder that follows tells the person and falls back.
    if (ask == LeagueAsk::Remembered) return true;
    // A league folder chosen but not yet there is made for it, as the switch would.
    MakeFolder(folder);
  }
  const fs::path file = fs::path(folder) / kLeagueLockFile;
  auto lock = std::make_unique<FileLock>();
  switch (lock->Acquire(file, HolderLine(p))) {
    case FileLock::Result::Held:
      p.leagueLock = std::move(lock);
      return true;
    case FileLock::Result::Busy: {
      if (!TellOnce(p, ask, folder)) return false;
      std::string holder = LockHolderText(file);
      if (holder.empty()) holder = "a program that does not say which";
      p.Prompt().Message(NormaliseFolderText(folder.string()) + " is in use by another copy of the program (" +
                             holder + ").\rOnly one copy at a time can write to a league: close the other copy, "
                             "or choose another league.",
                         "League In Use", PromptButtons::Ok, PromptIcon::Critical);
      return false;
    }
    case FileLock::Result::Unavailable:
      break;
  }
  if (!FolderExists(folder) || FolderRefusesWrites(folder)) {
    // Nothing of this league can be written by anyone who cannot make the lock; what
    // the program tries to write there is refused, and the person told, at the time.
    p.leagueLock.reset();
    return true;
  }
  if (!TellOnce(p, ask, folder)) return false;
  p.Prompt().Message("The lock file " + file.string() + " cannot be opened, so the program cannot make sure no " +
                         "other copy is writing to " + NormaliseFolderText(folder.string()) +
                         ".\rRemove whatever stands in its place and open the league again.",
                     "League In Use", PromptButtons::Ok, PromptIcon::Critical);
  return false;
}

fs::path HeldLeagueFolder(const Program& p) {
  if (!p.leagueLock || !p.leagueLock->Held()) return {};
  return fs::path(NormaliseFolderText(p.leagueLock->File().parent_path().string()));
}

fs::path ActivateRememberedLeague(Program& p, const fs::path& folder) {
  fs::path active = folder;
  if (folder.empty() || !LockLeagueFolder(p, folder, LeagueAsk::Remembered)) {
    active = HeldLeagueFolder(p);
    if (active.empty()) {
      active = StarterLeagueFolder(p);
      MakeFolder(active);
      // Should another copy hold even this one, nothing is written to it: every
      // journal of this copy refuses a league another copy holds.
      LockLeagueFolder(p, active, LeagueAsk::Remembered);
    }
  }
  p.folders.ActiveLeagueFolder = NormaliseFolderText(active.string());
  return p.folders.ActiveLeagueFolder;
}

void LockActiveLeagueOrFallBack(Program& p) {
  if (LockLeagueFolder(p, p.folders.ActiveLeagueFolder, LeagueAsk::Remembered)) return;
  // Should another copy hold even the starter, its journals refuse every write to it.
  UseStarterLeagueFolder(p);
}

std::string LeagueHeldElsewhere(const fs::path& folder) {
  std::string holder;
  if (!LockHeldByAnother(folder / kLeagueLockFile, &holder)) return {};
  if (holder.empty()) holder = "a program that does not say which";
  return NormaliseFolderText(folder.string()) + " is in use by another copy of the program (" + holder +
         "): only one copy at a time can write to a league";
}

}  // namespace bb
