// Fielding and arm ratings carried over from an earlier season, and the range caps
// of an old season.
#pragma once

#include <filesystem>

namespace bb {

struct Program;
struct PlayerRecord;

// Copies into every rostered player of the active league (teams in use, one commit)
// each non-zero range, outfield arm, catcher arm, hold and pivot rating of the
// source league's players of his trimmed first and last name (the last non-zero
// value of each wins). False, with nothing written, when the source has no player
// file.
bool ImportRatingsFromSeason(Program& p, const std::filesystem::path& sourceLeague);
// "Import Ratings From Previous Season": the source league picked by the person, the
// question, the import.
void RunImportRatingsFromPreviousSeason(Program& p);

// One player's range caps: no games at a position gives range 0, fewer than 40 a cap
// by the games, and a secondary position stays below his main position's range.
void CapOldSeasonRange(PlayerRecord& r);
// "Correct Old Season Range Ratings": the caps over the whole player file.
void RunCorrectOldSeasonRanges(Program& p);

}  // namespace bb
