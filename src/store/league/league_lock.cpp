#include "store/league/league_lock.h"

#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <system_error>

#include "platform/locks/file_lock.h"
#include "platform/paths.h"
#include "platform/prompt.h"
#include "program/program.h"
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

}  // namespace

bool LockLeagueFolder(Program& p, const fs::path& folder) {
  if (p.leagueLock && p.leagueLock->Held() && SameFolder(p.leagueLock->File().parent_path(), folder)) return true;
  // A league folder chosen but not yet there is made for it, as the switch would.
  if (!FolderExists(folder)) MakeFolder(folder);
  const fs::path file = InFolder(folder, kLeagueLockFile);
  auto lock = std::make_unique<FileLock>();
  switch (lock->Acquire(file, HolderLine(p))) {
    case FileLock::Result::Held:
      p.leagueLock = std::move(lock);
      return true;
    case FileLock::Result::Busy: {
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
  p.Prompt().Message("The lock file " + file.string() + " cannot be opened, so the program cannot make sure no " +
                         "other copy is writing to " + NormaliseFolderText(folder.string()) +
                         ".\rRemove whatever stands in its place and open the league again.",
                     "League In Use", PromptButtons::Ok, PromptIcon::Critical);
  return false;
}

void LockActiveLeagueOrFallBack(Program& p) {
  if (LockLeagueFolder(p, p.folders.ActiveLeagueFolder)) return;
  UseStarterLeagueFolder(p);
  LockLeagueFolder(p, p.folders.ActiveLeagueFolder);
}

}  // namespace bb
