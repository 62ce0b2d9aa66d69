// The history player file: one blank player record for every person of the public
// people table, holding his names and hands and fixed placeholders for season,
// league, park and team, in the history root's "ZTHistory" folder.
//
// The batting, pitching and fielding tables are read too, checked and counted, so a
// run that reports success has read a whole, consistent set of tables. The file is
// built in memory and lands in one journal commit after every table has been read:
// a run stopped anywhere leaves the old file or the new one.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace bb {

struct Program;
class ToolProgress;

inline constexpr const char* kHistoryPlayerFile = "ZTPlayer";
inline constexpr const char* kHistoryProgressLabel = "BaseballHistorProgressLabel";

// Rows as the progress texts count them: people after the header, the three stat
// tables with their header record counted as a row.
struct HistoryFileCounts {
  std::size_t people = 0;
  std::size_t batting = 0;
  std::size_t pitching = 0;
  std::size_t fielding = 0;
};

// Builds "<historyFolder>/ZTPlayer" from the tables of `lahman`. False (with
// `problem`, and the file as it was) when a table is missing or not in its layout,
// or the file cannot be written. `progress` may be null.
bool BuildHistoryPlayerFile(const std::filesystem::path& lahman, const std::filesystem::path& historyFolder,
                            ToolProgress* progress, HistoryFileCounts& counts, std::string* problem);

// The History Collection's second button: asks, builds, "Finished!".
void RunBaseballHistory(Program& p);

}  // namespace bb
