// The last step of fielding-range generation for one player: outfield-arm floors for
// players who played much right field or threw many runners out from the outfield,
// then the name-keyed override table that patches the fielding ratings of particular
// historical players.
//
// The override table is a text file in the program folder, "Historical-Fielding-
// Overrides.txt", one row a line, fields separated by '|'; blank lines and lines
// starting with '#' are skipped, as is a row that does not parse:
//   Key|Target|Action|Value[|BeforeYear]
// Key is the first name followed at once by the last name, both trimmed, letter case
// kept. Target is one of PitcherRange, HoldRunners, OutfieldArm, FirstBaseRange,
// DoublePlayPivot; Action one of Set, RaiseTo, LowerTo; Value 0..10; BeforeYear, when
// given, limits the row to seasons before that year. The first row whose key equals a
// player's key ends the lookup, whether or not its season test holds. A missing file
// is an empty table.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct PlayerRecord;

// A row of the table: the player's key, the rating it patches, how, the value, and the
// season test (the row applies only to seasons before BeforeYear; 0 = every season).
enum class FieldingOverrideTarget { PitcherRange, HoldRunners, OutfieldArm, FirstBaseRange, DoublePlayPivot };
enum class FieldingOverrideAction { Set, RaiseTo, LowerTo };
struct FieldingOverrideRow {
  std::string Key;
  FieldingOverrideTarget Target = FieldingOverrideTarget::OutfieldArm;
  FieldingOverrideAction Action = FieldingOverrideAction::Set;
  int Value = 0;
  int BeforeYear = 0;
};

inline constexpr const char* kFieldingOverridesFileName = "Historical-Fielding-Overrides.txt";

// The table as the program folder holds it (empty when the file is missing).
std::vector<FieldingOverrideRow> LoadFieldingOverrides(Program& p);
std::vector<FieldingOverrideRow> ReadFieldingOverrides(const std::filesystem::path& file);

// Raises the outfield arm by right-field games and outfield assists, then applies the
// first override row whose key matches. Running it again changes nothing more.
void SetHistoricalFieldingRatings(PlayerRecord& r, const std::vector<FieldingOverrideRow>& overrides);

}  // namespace bb
