// Importing whole teams from another league folder into open numbers of the active
// league: each team's record, its players (appended to the player file under new
// record numbers, with empty second, third, pitch-count and playoff records there)
// and its manager records, all in one commit.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;

// One row of the import list: a team in use of the source league.
struct ImportListRow {
  std::string text;  // the stored city, led by the season year unless it starts with a digit
  int team = 0;      // its number in the source league
};
// The teams in use of `sourceFolder`'s team file, in number order (none without one).
std::vector<ImportListRow> ImportListRows(const std::filesystem::path& sourceFolder);
// "Select Teams To Import", a line break and "Maximum " with the open numbers left
// (one team only with a chosen number).
std::string ImportLabel(const Program& p, int singleTarget);

// "Import Teams": refuses a selection the league cannot take (more than one team for
// a chosen number, more than the open numbers, none), asks, then imports the source
// teams in order, each to the lowest open number of 1..80, then of 201..240, or to
// `singleTarget` when that is above 0. Returns the numbers the teams got (empty
// when refused, declined or the commit failed; nothing changes then).
std::vector<int> ImportTeams(Program& p, const std::filesystem::path& sourceFolder, const std::vector<int>& sourceTeams,
                             int singleTarget);

}  // namespace bb
