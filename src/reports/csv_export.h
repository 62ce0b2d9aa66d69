// The export of a grid as a comma-separated file ("Save CSV As File"): the shown
// columns of every row, the headings first, cells unquoted as the grids hold them,
// optionally without the bats and throws marks ("*", "#") at the end of a name.
// The window (csv_window.h) gathers the folder and the name; the rules are here.
#pragma once

#include <filesystem>
#include <string>

namespace bb {

struct Program;
struct TextGrid;

// The file's text for `grid` (lines ended by CR LF). Columns 0 wide or hidden are
// left out. In data rows a column headed "VAL..." or "SAL..." takes its value as a
// whole number without separators, in the grid as well.
std::string CsvText(TextGrid& grid, bool removeMarks);

enum class CsvSaveOutcome {
  Written,
  NoName,       // "Please select a valid file name!"; the window stays open
  Declined,     // the file exists and the person kept it
  WriteFailed,  // told once; the old file is left as it was
};

// "Save": the marks choice kept in the settings, then the grid written as
// `typedName` + ".csv" inside `folder`. A name that is not a bare file name counts
// as no name.
CsvSaveOutcome SaveCsvFile(Program& p, TextGrid& grid, const std::filesystem::path& folder,
                           const std::string& typedName, bool removeMarks);

}  // namespace bb
