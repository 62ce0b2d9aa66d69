// The pitching of the built Negro-league seasons 1920..1922 reloaded from the
// 1920-1922 pitching file, matched to the players by name: two pitcher ratings made
// again, duplicate entries taken off the teams and every player's batting splits
// estimated. No button starts it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;

struct PitchingFixRun {
  int rowsApplied = 0;      // source rows that reached a record
  int duplicatesOff = 0;    // roster entries taken off their teams
  std::vector<std::string> notes;
};

// `sourceFolder` holds "2.1_Master_1920_1922.csv" and "2.2.5_NeLgPitching_1920_1922.csv";
// the seasons are "ZT<year>NegroLeague" of `seasonsFolder`. Both files and the three
// season folders are checked first: false (told, nothing written) when one is missing
// or unusable. Ends with "Done!".
bool CorrectPitching(Program& p, const std::filesystem::path& sourceFolder, const std::filesystem::path& seasonsFolder,
                     PitchingFixRun& run);

}  // namespace bb
