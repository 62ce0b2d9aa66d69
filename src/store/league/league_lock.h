// One writer to a league: the program that opens a league holds an exclusive lock
// on a file in the league folder itself, so two copies of the program (on the same
// data root or on two different ones that name the same folder) never post into one
// league together. The kernel drops the lock when its holder ends, so a copy that
// was killed leaves nothing behind to clear.
#pragma once

#include <filesystem>
#include <string>

namespace bb {

struct Program;

inline constexpr const char* kLeagueLockFile = "League-Writer.lock";

// How a league came to be opened: chosen by the person just now (a league another
// copy holds is refused with a message each time), or remembered (the recent list
// read again, the start-up, a fallback): the person is told once per run about each
// league another copy holds.
enum class LeagueAsk : unsigned char { Chosen, Remembered };

// The one way to a league this program may write: takes the lock of the league in
// `folder` for `p`, keeping the one held when it is the same folder, and lets go of
// the lock of the league held before. When another program holds it the person is
// told who, and nothing changes: the league held before stays held. A folder nobody
// can write needs no lock (it cannot be written to by this copy either) and is taken
// as it is. Every path that makes a league the active one calls it first.
bool LockLeagueFolder(Program& p, const std::filesystem::path& folder, LeagueAsk ask = LeagueAsk::Chosen);

// The folder of the league whose lock `p` holds (empty when it holds none).
std::filesystem::path HeldLeagueFolder(const Program& p);

// Makes `folder` the active league when its lock can be had (LockLeagueFolder, as
// remembered); otherwise the league this program holds stays active, or when it holds
// none, the data root's Seasons folder. Returns the folder made active.
std::filesystem::path ActivateRememberedLeague(Program& p, const std::filesystem::path& folder);

// At start-up, once the active league is known: locks it, or when another copy holds
// it tells the person and uses the starter league folder for this run instead.
void LockActiveLeagueOrFallBack(Program& p);

// The message a write into `folder` is refused with when another copy of the program
// holds that league; empty when no other copy does (journals ask it before they write).
std::string LeagueHeldElsewhere(const std::filesystem::path& folder);

}  // namespace bb
