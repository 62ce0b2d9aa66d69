// One-time repairs of shipped season data, run as the opening page is prepared. Each
// works on the player table the preparation read, writes the records it changes
// into the player file's image (records past the file's own count, the combined
// entries held in memory, are never written), saves the image, and only then
// stores its guard in the league rules, so a repair cut short runs again in full
// and a finished one is not repeated. Every repair leaves a record it already
// repaired as it is.
#pragma once

#include <cstdint>

namespace bb {

struct Program;
struct PlayerFileImage;
struct PlayerExtraImage;
struct PlayerRecord;

// The second 1972 record without a team of the player named `surname` (the shipped
// name table is empty: nothing matches) gets its team back; `seen` counts the records
// of that name met so far in the scan. True when the record was changed.
bool FixNamed1972Record(PlayerRecord& r, const char* surname, int& seen);
inline constexpr const char* kNamed1972Surname = "";

// The role ratings of a pitcher from his real games, starts and saves.
void RateRoles(PlayerRecord& r);

// The repairs, each with its own trigger and guard; true when it ran. `image` is the
// player file as the preparation read it.
bool CorrectRoleRatings(Program& p, PlayerFileImage& image);       // once
bool CorrectCombinedLines(Program& p, PlayerFileImage& image);     // once, seasons before 1960
bool CorrectParks2019(Program& p, PlayerFileImage& image);         // once
bool EstimateDoublePlays(Program& p, PlayerFileImage& image);      // again on a new record count
bool RemoveDuplicateFreeAgents(Program& p, PlayerFileImage& image);  // again on a new record count
// The free agents' parks from their namesakes on teams (seasons up to 2008); the
// caller stores its guard whether or not it ran.
bool CorrectFreeAgentParks(Program& p, PlayerFileImage& image);

// Repairs that work on the second records as well (`extras` is the second file as
// the preparation read it into LeaguePlayerExtraTable). The steps served by a
// routine that is not built yet write nothing and store no guard.
bool EstimateMissingPitcherSplits(Program& p, PlayerFileImage& image);  // every preparation
bool SetSalaries2022(Program& p, PlayerExtraImage& extras);               // once
bool RateSeason2020(Program& p, PlayerFileImage& image, PlayerExtraImage& extras);  // again on a new count
bool MergeOldFreeAgentFielding(Program& p, PlayerFileImage& image, PlayerExtraImage& extras);  // again on a new count
bool CorrectRange2018(Program& p, PlayerFileImage& image, PlayerExtraImage& extras);  // every preparation, once a player

// The range rating a 2018 regular earns at position 4..9 from his range factor
// against the position's norm; 0 when the factor earns none (above 1.1 of the norm
// the rating he has stands).
int RangeRating2018(int position, double putoutsAndAssists, double innings);

// Grounded-into-double-play estimate of a player without one.
std::uint8_t EstimatedDoublePlays(const PlayerRecord& r);

}  // namespace bb
