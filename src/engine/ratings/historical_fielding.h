// The last step of fielding-range generation for one player: outfield-arm floors for
// players who played much right field or threw many runners out from the outfield,
// then the name-keyed override table that patches the fielding ratings of particular
// historical players.
//
// The override table is one of the correction tables of the program folder,
// "Corrections-Fielding-Overrides.txt", read by the shared reader
// (store/corrections/correction_data.h): rows keyed FirstLast (first name followed at
// once by the last name, both trimmed, letter case kept), one Set, RaiseTo or LowerTo
// of FieldingRange(1), HoldRunnersRating, OutfieldArm, FieldingRange(3) or
// DoublePlayPivot to a value 0..10, and at most a season test "Season < year". The
// first row whose key equals a player's key ends the lookup, whether or not its
// season test holds. A missing file is an empty table.
#pragma once

#include <filesystem>

#include "store/corrections/correction_table.h"

namespace bb {

struct Program;
struct PlayerRecord;

inline constexpr const char* kFieldingOverridesFileName = "Corrections-Fielding-Overrides.txt";

// The table as the program folder holds it (empty when the file is missing).
const HistoricalCorrectionTable& LoadFieldingOverrides(Program& p);
HistoricalCorrectionTable ReadFieldingOverrides(const std::filesystem::path& file);

// Raises the outfield arm by right-field games and outfield assists, then applies the
// first override row whose key matches. Running it again changes nothing more.
void SetHistoricalFieldingRatings(PlayerRecord& r, const HistoricalCorrectionTable& overrides);

}  // namespace bb
