// An internet game set up between two test programs: the host holds the fixture
// teams with a lineup on each side, the joining computer a league of its own; the
// host's set-up is sent in the order of the game's own sequence, and what the
// joining computer holds afterwards is compared field by field with the host.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bb {
struct Program;
}

namespace bb::test {

// The host's game: the fixture teams in slots 1 and 2, each side's lineup (places
// 1..9, the pitcher at place 9), the opponent managing side `clientSide`, a park of
// the catalogue, a date and weather. Both programs get the same small catalogue of
// parks (the set-up carries a park number, which must be in the client's).
void PrepareHostGame(Program& host, int clientSide = 1);
// A league of its own for the joining computer (teams 1..4 named "Town1" ...), its
// teams in slots 1 and 2.
void PrepareClientLeague(Program& client);
// Every message of the host's set-up, RULES to UPDATE, in the game's order; `stopAfter`
// ends it after that many messages (for a link lost in the middle).
void SendSetUp(Program& host, int stopAfter = -1);
// The fields the set-up, the lineups and the state carry that differ between the
// two programs, by name ("BattingOrder[2][3]"); empty when every one is equal.
std::vector<std::string> CarriedDifferences(Program& host, Program& client);
// Every file below `folder`, by its path relative to it, with its bytes.
std::map<std::string, std::string> FolderBytes(const std::filesystem::path& folder);
// The files of `folder` that are new, gone or hold other bytes than in `before`.
std::vector<std::string> ChangedFiles(const std::map<std::string, std::string>& before,
                                      const std::filesystem::path& folder);

}  // namespace bb::test
