// "Seamheads Dailys": every team's daily lineup calendar of a season before 1941
// filled with the real starting lineups of the outside site's game lineup file, and
// the league switched to daily lineups. A few team abbreviations are first brought to
// the file's codes. Every code is checked before anything is written; a stop at the
// missing-player question leaves the league as it was.
#pragma once

#include <filesystem>
#include <string>

namespace bb {

struct Program;

// The lineup file of a season.
std::string LineupSiteFileName(int year);

struct LineupSiteResult {
  bool done = false;
  int records = 0;  // the season's game records read
};
LineupSiteResult ImportLineupSiteDailys(Program& p, const std::filesystem::path& folder);
// The button, on the lineup folder of the tool setting; "DONE!".
void RunImportSeamheadsDailys(Program& p);

}  // namespace bb
