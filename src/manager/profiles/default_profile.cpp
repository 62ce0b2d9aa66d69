// The default manager profile: tendencies and era class from the team's season,
// the season usage limits from the players' real lines, and the one entry that
// runs a chosen set of the default routines for a loaded team.
#include "manager/default_manager.h"

#include "manager/profiles/profile_tools.h"
#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/team_record.h"

namespace bb {

using namespace profile;

namespace {

ManagerRecord* ManagerOf(Program& p, int team) {
  auto& table = p.directory->ManagerTable;
  if (team < 1 || team >= static_cast<int>(table.size())) return nullptr;
  return &table[static_cast<std::size_t>(team)];
}

int SeasonYearOf(Program& p, int team) {
  auto& table = p.directory->TeamTable;
  if (team < 1 || team >= static_cast<int>(table.size())) return 0;
  return table[static_cast<std::size_t>(team)].TeamSeasonYear;
}

// Every player of the slot, whatever his team, gets limits at `factor` of his real season.
void SetUsageLimits(Program& p, int slot, double factor) {
  if (slot < 1 || slot > kSlotCount) return;
  for (int r = 1; r <= kRosterPlaces; ++r) {
    PlayerRecord& rec = p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(r)];
    const PitchingTotalsLine& t = RealPitching(rec);
    rec.UsageLimitAtBats = ClampToInt16(RoundHalfEven(rec.CombinedBattingLine.AtBats * factor));
    rec.UsageLimitInnings = ClampToInt16(RoundHalfEven(static_cast<double>(IntFloor(t.OutsPitched / 3.0)) * factor));
    rec.UsageLimitGames = ClampToByte(RoundHalfEven(t.GamesPitched * factor));
    rec.UsageLimitStarts = ClampToByte(RoundHalfEven(t.GamesStarted * factor));
  }
}

}  // namespace

void SetDefaultManagerTendencies(Program& p, int team) {
  ManagerRecord* m = ManagerOf(p, team);
  if (m == nullptr) return;
  auto& t = m->ManagerTendencies;
  for (int i = 1; i <= 100; ++i) t[static_cast<std::size_t>(i)] = 3;
  t[13] = 2;  // guard the lines
  t[7] = 4;   // pinch-hit for pitchers
  t[8] = 4;   // pinch-hit for batters
  t[9] = 2;   // pinch-run
  t[17] = 2;  // late defensive changes
  if (SeasonYearOf(p, team) < 1930) {
    // Benches were short and changes rare before the thirties.
    t[7] = 3;
    t[8] = 2;
    t[9] = 1;
    t[17] = 1;
  }
}

int DefaultEraClassOf(int seasonYear) {
  if (seasonYear < 1920) return 0;
  if (seasonYear < 1960) return 1;
  if (seasonYear < 1980) return 2;
  return 3;
}

void SetDefaultManagerEra(Program& p, int team) {
  ManagerRecord* m = ManagerOf(p, team);
  if (m == nullptr) return;
  m->DefaultEraClass = static_cast<std::uint8_t>(DefaultEraClassOf(SeasonYearOf(p, team)));
  m->DefaultEraClassCopy = m->DefaultEraClass;
}

void CopyRealUsageLimits(Program& p, int slot) { SetUsageLimits(p, slot, 1.0); }

void SetUsageLimitsAt110(Program& p, int slot) { SetUsageLimits(p, slot, 1.1); }

void RunDefaultProfile(Program& p, int slot, int team, const DefaultProfileSteps& steps) {
  if (slot < 1 || slot > kSlotCount || ManagerOf(p, team) == nullptr) return;
  WorkingSet& w = *p.working;
  w.CurrentTeam = team;
  w.TeamSlot = slot;
  if (steps.usageLimitsAt110) SetUsageLimitsAt110(p, slot);
  if (steps.realUsageLimits) CopyRealUsageLimits(p, slot);
  if (steps.tendencies) SetDefaultManagerTendencies(p, team);
  if (steps.eraClass) SetDefaultManagerEra(p, team);
  if (steps.playerSettings) {
    for (int r = 1; r <= kRosterPlaces; ++r) SetDefaultPlayerManagerSettings(p, slot, r);
  }
  if (steps.depthChart) SetDefaultDepthChart(p, slot);
  if (steps.pitcherRoles) SetDefaultPitcherRoles(p, slot);
  if (steps.pinchHitterOrder) SetDefaultPinchHitterOrder(p, slot);
  if (steps.lineups) CreateDefaultLineups(p, slot);
}

}  // namespace bb
