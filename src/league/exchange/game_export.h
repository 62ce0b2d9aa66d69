// Writing the league's played games to an export file for the other members of the
// league: the games chosen by their marks, in the order of their box-score dates.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;

// A game's mark, indexed by its record number in the played-games table (entry 0 is
// not used).
enum ExportMark : int { kExportNotSelected = 0, kExportSelected = 1, kExportDone = 2 };

struct ExportOutcome {
  bool anySelected = false;    // at least one game was marked
  int written = 0;             // games written to the file
  std::string missingBoxList;  // one line per marked game without a box-score file
  std::filesystem::path path;  // the export file
  // Empty when the file was written (or nothing was there to write); otherwise what
  // failed. A failed write leaves the marks as they were and no file behind.
  std::string error;
  bool Failed() const { return !error.empty() || written == 0; }
};

// The name of the export file (without its extension) a member is offered: the
// league folder's name, the screen name and today's date, with blanks between.
std::string DefaultExportName(Program& p);

// The file `folder` / `name` + ".ZTX" for a typed name (trimmed); empty when the
// name is empty or is not a bare file name (no separators, drive or "..").
std::filesystem::path ExportPathFor(const std::filesystem::path& folder, const std::string& name);

// Writes every game marked kExportSelected that has a box-score file to `path`,
// replacing any file of that name, ordered by the date in its box-score header and
// then by record number; the games written get kExportDone. Games whose box-score
// header has no real month and day are never written and keep their mark. The
// file is written whole under a temporary name and then put in place, so a failed
// write leaves no part of a file behind. `marks` has one entry per played game.
ExportOutcome ExportGames(Program& p, std::vector<int>& marks, const std::filesystem::path& path);

// The screen-name tip of the export window: true (once, the marker is then set and
// the settings saved) when the screen name is still the placeholder "MyName".
bool ScreenNameTipDue(Program& p);

// The export window's list of played games, the last first: a hidden column with
// the record number, the status ("Done", "Export Now" or empty), the score, the
// scheduled date and the date played. Records with a team number 0 are not listed.
TextGrid ExportGameList(Program& p, const std::vector<int>& marks);
// Whether the played game of `record` lies in the date range (start month and day,
// end month and day); a range whose end lies before its start holds no game.
bool InExportRange(Program& p, int record, int startMonth, int startDay, int endMonth, int endDay);

}  // namespace bb
