// "SeamHeads Splits L/R": the real batting and pitching lines of every league player
// against left- and right-handers divided as the outside split files divide his
// season, his season totals rebuilt from them, and every copy of a player outside the
// league teams given the sum of his league records.
//
// The files are "Batting LH RH Splits VarnixPC Sports.csv" and "Pitching LH RH Splits
// VarnixPC Sports.csv" of the split files' folder: records of 31 items (season, team
// code, one ignored, first name, last name, 13 values against left-handers, 13
// against right-handers); records of other seasons, the header among them, are
// passed over. Both are read and checked before anything is written.
//
// Name corrections of the records are data: the program folder's
// "Split-Name-Corrections.txt", rows `batting|First Last|New first|New last` or
// `pitching|...`, an empty new name keeping the old one. It ships without rows.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;

inline constexpr const char* kBattingSplitsFile = "Batting LH RH Splits VarnixPC Sports.csv";
inline constexpr const char* kPitchingSplitsFile = "Pitching LH RH Splits VarnixPC Sports.csv";
inline constexpr const char* kSplitNameCorrectionsFile = "Split-Name-Corrections.txt";

struct SplitImportRun {
  bool written = false;           // the statistics went to the player file
  int battersMatched = 0;
  int pitchersMatched = 0;
  int copiesSummed = 0;           // records outside the league teams rebuilt
  std::vector<std::string> saturated;  // counts held at their field's limit
};

// The import of the active league's season from `folder`. False when it stopped
// (the person said No, a season needs correcting, or a file is unusable: told).
bool ImportSeamheadsSplits(Program& p, const std::filesystem::path& folder, SplitImportRun& run);

// The button: the split files' folder.
void RunImportSeamheadsSplits(Program& p);

}  // namespace bb
