// One writer to a league: the program that opens a league holds an exclusive lock
// on a file in the league folder itself, so two copies of the program (on the same
// data root or on two different ones that name the same folder) never post into one
// league together. The kernel drops the lock when its holder ends, so a copy that
// was killed leaves nothing behind to clear.
#pragma once

#include <filesystem>

namespace bb {

struct Program;

inline constexpr const char* kLeagueLockFile = "League-Writer.lock";

// Takes the lock of the league in `folder` for `p`, keeping the one held when it is
// the same folder, and lets go of the lock of the league held before. When another
// program holds it the person is told who, and nothing changes: the league held
// before stays held. A folder nobody can write needs no lock (it cannot be written
// to by this copy either) and is taken as it is.
bool LockLeagueFolder(Program& p, const std::filesystem::path& folder);

// At start-up, once the active league is known: locks it, or when another copy holds
// it tells the person and uses the starter league folder for this run instead.
void LockActiveLeagueOrFallBack(Program& p);

}  // namespace bb
