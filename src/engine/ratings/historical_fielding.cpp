#include "engine/ratings/historical_fielding.h"

#include <algorithm>
#include <charconv>

#include "platform/bytes.h"
#include "platform/text_file.h"
#include "program/program.h"
#include "records/player_record.h"

namespace bb {
namespace {

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t bar = line.find('|', start);
    fields.push_back(Trim(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
    if (bar == std::string::npos) return fields;
    start = bar + 1;
  }
}

bool ParseNumber(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

bool ParseTarget(const std::string& text, FieldingOverrideTarget& target) {
  static const std::pair<const char*, FieldingOverrideTarget> kTargets[] = {
      {"PitcherRange", FieldingOverrideTarget::PitcherRange},
      {"HoldRunners", FieldingOverrideTarget::HoldRunners},
      {"OutfieldArm", FieldingOverrideTarget::OutfieldArm},
      {"FirstBaseRange", FieldingOverrideTarget::FirstBaseRange},
      {"DoublePlayPivot", FieldingOverrideTarget::DoublePlayPivot},
  };
  for (const auto& [name, value] : kTargets)
    if (text == name) {
      target = value;
      return true;
    }
  return false;
}

bool ParseAction(const std::string& text, FieldingOverrideAction& action) {
  if (text == "Set") action = FieldingOverrideAction::Set;
  else if (text == "RaiseTo") action = FieldingOverrideAction::RaiseTo;
  else if (text == "LowerTo") action = FieldingOverrideAction::LowerTo;
  else return false;
  return true;
}

bool ParseRow(const std::string& line, FieldingOverrideRow& row) {
  std::vector<std::string> f = SplitFields(line);
  if (f.size() < 4 || f.size() > 5 || f[0].empty()) return false;
  row.Key = f[0];
  if (!ParseTarget(f[1], row.Target) || !ParseAction(f[2], row.Action)) return false;
  if (!ParseNumber(f[3], row.Value) || row.Value < 0 || row.Value > 10) return false;
  row.BeforeYear = 0;
  return f.size() == 4 || ParseNumber(f[4], row.BeforeYear);
}

std::uint8_t& TargetField(PlayerRecord& r, FieldingOverrideTarget target) {
  switch (target) {
    case FieldingOverrideTarget::PitcherRange: return r.FieldingRange[0];
    case FieldingOverrideTarget::HoldRunners: return r.HoldRunnersRating;
    case FieldingOverrideTarget::OutfieldArm: return r.OutfieldArm;
    case FieldingOverrideTarget::FirstBaseRange: return r.FieldingRange[2];
    case FieldingOverrideTarget::DoublePlayPivot: return r.DoublePlayPivot;
  }
  return r.OutfieldArm;
}

void RaiseTo(std::uint8_t& field, int value) {
  if (field < value) field = static_cast<std::uint8_t>(value);
}

const FieldingLine& Real(const PlayerRecord& r, int position) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))];
}

}  // namespace

std::vector<FieldingOverrideRow> ReadFieldingOverrides(const std::filesystem::path& file) {
  std::vector<FieldingOverrideRow> rows;
  for (const std::string& raw : ReadLines(file)) {
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    FieldingOverrideRow row;
    if (ParseRow(line, row)) rows.push_back(row);
  }
  return rows;
}

std::vector<FieldingOverrideRow> LoadFieldingOverrides(Program& p) {
  return ReadFieldingOverrides(p.ProgramFile(kFieldingOverridesFileName));
}

void SetHistoricalFieldingRatings(PlayerRecord& r, const std::vector<FieldingOverrideRow>& overrides) {
  int rightField = Real(r, 9).GamesAtPosition;
  if (rightField > 20) RaiseTo(r.OutfieldArm, 3);
  if (rightField > 50) RaiseTo(r.OutfieldArm, 4);
  if (rightField > 100) RaiseTo(r.OutfieldArm, 5);

  int assists = Real(r, 7).Assists + Real(r, 8).Assists + Real(r, 9).Assists;
  // Ten assists sit between the bands of 6..9 and 11 or more; they count with the lower.
  if (assists >= 11) RaiseTo(r.OutfieldArm, 4);
  else if (assists >= 6) RaiseTo(r.OutfieldArm, 3);
  else if (assists >= 3) RaiseTo(r.OutfieldArm, 2);

  if (overrides.empty()) return;
  const std::string key = Trim(r.FirstName) + Trim(r.LastName);
  for (const FieldingOverrideRow& row : overrides) {
    if (row.Key != key) continue;
    if (row.BeforeYear != 0 && r.StatYear >= row.BeforeYear) return;
    std::uint8_t& field = TargetField(r, row.Target);
    switch (row.Action) {
      case FieldingOverrideAction::Set: field = static_cast<std::uint8_t>(row.Value); break;
      case FieldingOverrideAction::RaiseTo: RaiseTo(field, row.Value); break;
      case FieldingOverrideAction::LowerTo:
        if (field > row.Value) field = static_cast<std::uint8_t>(row.Value);
        break;
    }
    return;
  }
}

}  // namespace bb
