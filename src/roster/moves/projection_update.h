// The projection update: a file of player records prepared outside the league (each
// player's current ratings, real-season figures and team) applied to the active
// league. Players found in the file get its ratings and real figures, players the
// file puts on other teams move there, players the league lacks are added, free-agent
// duplicates of rostered players are deleted and, on request, every team's depth
// charts, pitching roles and pinch-hitter order are rebuilt.
//
// The data passes are worked out in memory over one read of the player file and go
// out in one commit; the rebuild of the charts is a second commit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "records/player/player_record.h"

namespace bb {

struct Program;

// Most records an update file may hold.
inline constexpr std::int64_t kProjectionRecordLimit = 5000;

// The folders the window's buttons go to: the data root's seasons folder, the
// desktop's download folder (the seasons folder when there is none) and the program
// folder.
std::filesystem::path ProjectionSeasonsFolder(const Program& p);
std::filesystem::path ProjectionDownloadsFolder(const Program& p);
std::filesystem::path ProjectionGameFolder(const Program& p);
// The update files of `folder`: names holding "UPDATE.txt" (any case), sorted.
std::vector<std::string> ProjectionFilesIn(const std::filesystem::path& folder);

// Whether two records are the same player: the same first and last names (the whole
// 15-character fields, upper-cased) and ages at most one year apart.
bool SamePlayer(const PlayerRecord& a, const PlayerRecord& b);

// What the data passes did.
struct ProjectionCounts {
  int refreshed = 0;   // league records given the file's ratings and real figures
  int moved = 0;       // players moved to the team the file names
  int added = 0;       // players the league lacked
  int released = 0;    // rostered-nowhere players of a team made free agents
  int duplicates = 0;  // free-agent duplicates of rostered players deleted
  int skipped = 0;     // records of the file that failed their checks
};

// The update button with `file` selected in the list (empty: none). Asks, applies,
// tells; returns true when the window hides.
bool RunProjectionUpdate(Program& p, const std::filesystem::path& file);

// The data passes alone, without the questions (the benchmark's and the tests'
// entry): the league's files updated from `file` in one commit. False, with the
// reason in `refusal`, when the file is refused or the player file would pass its
// largest record number; nothing is written then.
bool ApplyProjectionFile(Program& p, const std::filesystem::path& file, ProjectionCounts& counts,
                         std::string& refusal);

// The rebuild of every team's depth chart, pitching roles and pinch-hitter order, in
// one commit.
bool ResetAllDepthCharts(Program& p);

}  // namespace bb
