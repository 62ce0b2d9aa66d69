// The players the database lists, copied into another league's player file as
// free agents. The copy skips a player the target already holds (his key equal to a
// record's there), writes only the target's player file, and lands in one commit,
// so a stop part-way leaves the target as it was.
#pragma once

#include <filesystem>
#include <string>

namespace bb {

struct Program;
struct PlayerRecord;

// The key that tells two records for the same player: both names as stored (15
// characters each, blanks included), the season, the age, the at-bats of the
// combined batting line and the real outs pitched, in decimal digits, joined.
std::string ExportKey(const PlayerRecord& r);

enum class ExportResult {
  Refused,   // the Seasons folder itself, or the active league's own folder
  Declined,  // No to the question
  Exported,
  Failed,    // the target could not be written (held by another copy, disk full); nothing changed
};

struct PlayerExportOutcome {
  ExportResult result = ExportResult::Refused;
  int copied = 0;
  int skipped = 0;
  std::int64_t firstNewRecord = 0;  // the record number the first copy took (0: none)
};

// "Export Players": the listed players (FoundPlayerList, as the grid shows them)
// into `folder`'s player file, after the question; every question and message
// goes through the prompt port.
PlayerExportOutcome ExportFoundPlayers(Program& p, const std::filesystem::path& folder);

}  // namespace bb
