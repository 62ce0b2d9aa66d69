// Regenerating chosen parts of manager profiles with their defaults, for the team in
// the working slot or for every team of the league.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "manager/settings/manager_settings.h"

namespace bb {

struct Program;

// The categories, applied in this order, and the values the window itself sets.
struct DefaultManagerChoices {
  bool PlayerUsage = false;        // per-player usage rules
  bool Preferences = false;        // tendencies
  bool PitchingChart = false;
  bool PositionDepth = false;
  bool Usage100 = false;
  bool Usage110 = false;
  bool PinchHitting = false;
  bool EraseLineups = false;
  bool CreateLineups = false;
  bool GlobalPitcherSettings = false;
  bool OffenseSettings = false;
  bool DefenseSettings = false;
  bool RosterSettings = false;
  std::array<int, 21> Tendencies{};  // 1..20: list positions 0..6
  std::array<int, 6> RosterPrefs{};  // 1..5: pitchers, starters, catchers, infielders, outfielders
  PitcherSettings Pitchers;
};

// The tendency presets of a league-wide generation (list positions).
std::array<int, 21> PresetTendencies();

// The checked categories for `team`, loaded in `slot` (CurrentTeam and TeamSlot are
// set to them); nothing is loaded or saved.
void ApplyDefaultManagerCategories(Program& p, int team, int slot, const DefaultManagerChoices& c);

struct DefaultManagersResult {
  int teamsDone = 0;
  std::vector<int> failedTeams;  // teams that could not be loaded or saved
};
// "ONE": the team of the working slot, in memory. "ALL": every team in use, each
// loaded into slot 1, changed and saved; a team that fails is skipped and listed.
DefaultManagersResult GenerateDefaultManagers(Program& p, const std::string& scope, const DefaultManagerChoices& c);

// The list of failed teams for the closing message ("" when none failed).
std::string DefaultManagersFailureText(Program& p, const DefaultManagersResult& r);

}  // namespace bb
