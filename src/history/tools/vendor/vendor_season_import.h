// "SIS Stats - Batting, Pitching, Splits, Fielding": the active league's players
// replaced by one season of the first vendor's files. Every player line of a team
// (and every combined line of a player who changed teams) becomes one record, with
// its statistics, biography and ratings; every team in use gets the season's year, a
// zero real won-lost record and a roster of the lines carrying its abbreviation.
//
// Everything is read and checked before anything is written: every file there and
// whole, every team line's abbreviation a team in use, no roster over 100 players.
// The player files and the teams then change in one journal commit, so a refused or
// stopped run leaves the league as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;
class Journal;

struct VendorSeasonImportResult {
  bool imported = false;
  std::int64_t records = 0;
  // One line for each count that did not fit its field (kept at the field's limit)
  // and each row skipped for having no name.
  std::vector<std::string> notes;
};

// Reads the six files of `importYear` from `folder` and rebuilds the league. The
// person is asked first; refusals are told and change nothing.
VendorSeasonImportResult ImportVendorSeason(Program& p, const std::filesystem::path& folder, int importYear);

// The button: the folder of the first vendor's files and the edition year minus one
// from the tool folders; ends with "DataCt:" and the number of records (the notes
// shown as a report first).
void RunVendorSeasonImport(Program& p);

// LeaguePlayerTable records 1..LeaguePlayerCount (and, when `extras`, the paired
// LeaguePlayerExtraTable records) queued in `j` as the league's new player files.
void QueueLeaguePlayerFiles(Program& p, Journal& j, bool extras);

// The given records of LeaguePlayerExtraTable laid over the league's second player
// file (grown with zeros to hold them) and queued in `j` as its new bytes; the other
// records keep their bytes.
void QueueExtraRecords(Program& p, Journal& j, const std::vector<std::int64_t>& records);
// LeaguePlayerExtraTable read for records 1..LeaguePlayerCount (records past the
// file's end blank).
void ReadPairedExtraTable(Program& p);

}  // namespace bb
