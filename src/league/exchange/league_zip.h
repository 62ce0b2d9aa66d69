// Packing the league's files into one archive for the other members of the league:
// the kinds of files ticked, the box-score files and films of the games marked, the
// archive's name (the league folder's, with or without today's date) and the folder
// it is saved in.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;

// The "Files To Include" boxes.
struct LeagueZipChoice {
  bool players = false;      // "Player and Team Files"
  bool schedule = false;     // "Schedule"
  bool managers = false;     // "Managers"
  bool rules = false;        // "League Rules"
  bool records = false;      // "League Records"
  bool addressBook = false;  // "Address Book"
  bool boxScores = false;    // "Boxscores (listed at left)"
  bool teamLogos = false;    // "Team Logos": counts as a choice, adds no file
  bool Any() const { return players || schedule || managers || rules || records || addressBook || boxScores || teamLogos; }
};

// The played games, the newest first: row r (1..GameResultCount) holds the game of
// record GameResultCount + 1 - r. Columns: the record number (hidden), "Y/N",
// "Game Score", "Game Date", "Played". Every record is listed, team 0 included.
TextGrid LeagueZipGameList(Program& p, const std::vector<int>& rowMarks);
// The record number of grid row `row` (1-based); 0 outside the games.
int LeagueZipRecordOfRow(Program& p, int row);
// Whether the game of grid row `row` lies in the range (list positions + 1).
bool InLeagueZipRange(Program& p, int row, int startMonth, int startDay, int endMonth, int endDay);
// The "Most Recent:" counts: 25, 50, ... up to the games played (at most 100000).
std::vector<int> MostRecentCounts(int gameCount);

// The folder of a stored choice (1 data root, 2 league folder, 3 program folder,
// 4 Downloads); empty for any other value, which leaves the folder list as it was.
std::filesystem::path LeagueZipFolderOf(const Program& p, int choice);

// The league folder's own name, which names the archive.
std::string LeagueFolderName(const Program& p);
// The name box's text: the league folder's name, with a blank and today's date
// (mm-dd-yyyy) when `withDate`.
std::string LeagueZipDefaultName(const Program& p, bool withDate);

// The names the archive takes, in the order they are added: the ticked groups, the
// manager files of the league folder, the two files always packed, and for each
// marked row (by `rowMarks[row]`, 1..GameResultCount) its box-score file and film.
// Names only; whether the files are there is the packing's business.
struct LeagueZipEntry {
  std::string name;
  bool gameFile = false;  // a box-score file or film: listed when missing
};
std::vector<LeagueZipEntry> LeagueZipEntries(Program& p, const LeagueZipChoice& choice, const std::vector<int>& rowMarks);

struct LeagueZipOutcome {
  bool ok = false;
  std::filesystem::path archive;
  int filesAdded = 0;
  std::vector<std::string> missingGameFiles;  // marked games' box-score files and films not found
  std::string error;                           // why no archive was written
  std::string Message() const;                 // the closing message, success or failure
};

// Writes `folder` / (`name` trimmed + ".zip") with every named file of the league
// folder that is there, in entry order, replacing an older archive only once the new
// one is complete. A name that is no bare file name, an archive that would hold
// nothing or a write that fails is a failure and leaves any older archive as it was.
// `progress(done, 100)` tells how far the packing has come (percent). On success the
// league-file warning stamp is cleared and the league rules saved, so the next
// roster change warns again.
LeagueZipOutcome ZipLeagueFiles(Program& p, const std::filesystem::path& folder, const std::string& name,
                                const LeagueZipChoice& choice, const std::vector<int>& rowMarks,
                                const std::function<void(int, int)>& progress = {});

}  // namespace bb
