// LOCAL ONLY: neutral answers until the rules, settings, team table and per-game
// pitcher values land. Never committed.
#include "engine/game_inputs.h"

#include "app/program.h"
#include "store/directory_state.h"

namespace bb {
namespace {
int g_limit[3][101];
int g_epc[3][101];
}
// The pointer leads into the table itself, so what a caller writes through it stays for later
// calls. A side or roster index out of range gives null, which callers must test.
int* PitchCountLimitOf(Program&, int side, int i) { return (side >= 1 && side <= 2 && i >= 1 && i <= 100) ? &g_limit[side][i] : nullptr; }
int* EstimatedPitchCountOf(Program&, int side, int i) { return (side >= 1 && side <= 2 && i >= 1 && i <= 100) ? &g_epc[side][i] : nullptr; }
int NeedsRestOf(Program&, int, int) { return 0; }
// Only Number is sure to be set: for team 0, a negative number or one past the end of
// ManagerTable, the other facts stay as TeamFacts makes them.
TeamFacts TeamFactsOf(Program& p, int team) {
  TeamFacts f;
  f.Number = team;
  if (team >= 1 && team < static_cast<int>(p.directory->ManagerTable.size())) {
    f.TimeZone = p.directory->ManagerTable[team].TeamTimeZone;
    f.DhRule = p.directory->ManagerTable[team].TeamDhRule;
    f.StealTendency = p.directory->ManagerTable[team].ManagerTendencies[2];
  }
  return f;
}
std::string TeamCityOf(Program&, int team) { return "City" + std::to_string(team); }
// Does nothing, so a preset lineup stays at the same place in its rotation however often a play
// asks for it to move on.
void AdvancePresetRotation(Program&, int, int) {}
GameRuleFacts GameRulesOf(Program&) { return {}; }
bool TenMinuteTickerOn(Program&) { return false; }
void SetSoundCompatibilityMode(Program&, int) {}
void SetSoundCompatibilityMarker(Program&, int) {}
int SoundCompatibilityMarkerOf(Program&) { return 0; }
int NarratorBiasSettingOf(Program&) { return 0; }
void SetRosterLimitForDate(Program&) {}
}  // namespace bb
