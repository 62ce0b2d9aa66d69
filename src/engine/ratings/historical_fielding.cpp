/*
 * Applies the closing adjustments to one player's fielding ratings: floors under the outfield arm
 * first, then the override table. The table comes either from the program's shared correction set
 * or straight from a given file.
 */
#include "engine/ratings/historical_fielding.h"

#include <string>

#include "platform/files/text_file.h"
#include "records/player/player_record.h"
#include "store/corrections/correction_data.h"

namespace bb {
namespace {

// Works as a floor, so successive calls with rising values leave the highest one that applies.
void RaiseTo(std::uint8_t& field, int value) {
  if (field < value) field = static_cast<std::uint8_t>(value);
}

const FieldingLine& Real(const PlayerRecord& r, int position) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))];
}

}  // namespace

HistoricalCorrectionTable ReadFieldingOverrides(const std::filesystem::path& file) {
  std::string text;
  for (const std::string& line : ReadLines(file)) text.append(line).push_back('\n');
  CorrectionTableSet set = EmptyCorrectionTableSet();
  ReadCorrectionTableText(set, kFieldingOverridesFileName, text);
  return set.FieldingOverrides;
}

// Hands out a reference into the program's correction set, whereas ReadFieldingOverrides returns a
// table of its own.
const HistoricalCorrectionTable& LoadFieldingOverrides(Program& p) { return CorrectionTables(p).FieldingOverrides; }

void SetHistoricalFieldingRatings(PlayerRecord& r, const HistoricalCorrectionTable& overrides) {
  int rightField = Real(r, 9).GamesAtPosition;
  if (rightField > 20) RaiseTo(r.OutfieldArm, 3);
  if (rightField > 50) RaiseTo(r.OutfieldArm, 4);
  if (rightField > 100) RaiseTo(r.OutfieldArm, 5);

  // Assists from the three outfield positions count together: 4 + 5 + 2 = 11 reaches the top
  // floor.
  int assists = Real(r, 7).Assists + Real(r, 8).Assists + Real(r, 9).Assists;
  // Ten assists sit between the bands of 6..9 and 11 or more; they count with the lower.
  if (assists >= 11) RaiseTo(r.OutfieldArm, 4);
  else if (assists >= 6) RaiseTo(r.OutfieldArm, 3);
  else if (assists >= 3) RaiseTo(r.OutfieldArm, 2);

  // The floors above are already in place here, so a matching row that sets or lowers OutfieldArm
  // has the last word.
  if (overrides.rows.empty()) return;
  CorrectionSubject s(r, nullptr, nullptr, nullptr, false);
  ApplyCorrectionTable(overrides, s);
}

}  // namespace bb
