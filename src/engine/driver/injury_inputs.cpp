/*
 * Answers the injury stage's questions about one player or one side from the working set, the
 * league options and the era and directory tables. The durability and outlook readers clamp a side
 * or roster place that is out of range, so a bad index reads another entry. SetCurrentInjuryType,
 * the one function here that writes, drops such a call.
 */
#include "engine/driver/injury_inputs.h"

#include <algorithm>

#include "program/program.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "records/player/player_record.h"
#include "program/working_set.h"

namespace bb {

int DurabilityInForce(Program& p, int side, int rosterIndex) {
  const DriverOptions& o = Driver(p).options;
  if (o.UniversalDurabilityRule != 0) return o.UniversalDurabilityRule;
  int slot = std::clamp(side, 0, kSlotCount);
  int idx = std::clamp(rosterIndex, 0, kRosterPlaces);
  if (o.LeagueRuleFlags[39] == 1) return p.working->PlayerExtraTable[slot][idx].AltDurability;
  return p.working->PlayerTable[slot][idx].Durability;
}

void SetCurrentInjuryType(Program& p, int side, int rosterIndex, int type, int) {
  // Refused, not clamped, so that a bad index cannot put the type on another player's card.
  if (rosterIndex < 1 || rosterIndex > kRosterPlaces || side < 1 || side > 2) return;
  p.working->PlayerExtraTable[side][rosterIndex].InjuryType = static_cast<std::uint8_t>(std::clamp(type, 0, 255));
}

InjuryOutlook InjuryOutlookOf(Program& p, int side, int rosterIndex) {
  int slot = std::clamp(side, 0, kSlotCount);
  int idx = std::clamp(rosterIndex, 0, kRosterPlaces);
  InjuryOutlook o;
  o.InjuryAllowed = p.working->InjuryEligible[slot][idx];
  o.InjuryLengthBase = static_cast<int>(p.working->InjuryLengthDays[slot][idx]);
  return o;
}

double RealSeasonGamesOf(Program& p, int side, int rosterIndex) {
  const PlayerRecord& r = SidePlayer(p, side, rosterIndex);
  // Without an era record the answer is 0, so a caller must test it before dividing by it.
  if (!EraRecordTable::Contains(r.StatLeague, r.StatYear)) return 0;
  double games = p.era->EraTable(r.StatLeague, r.StatYear).EraSeasonGames;
  int team = SideTeamNumber(p, side);
  const auto& factors = p.directory->SeasonLengthFactor;
  // A team number outside the table leaves the era's games unscaled.
  if (team >= 1 && team < static_cast<int>(factors.size())) games *= factors[static_cast<std::size_t>(team)];
  return games;
}

int ActiveRosterCountOf(Program& p, int side) {
  int team = SideTeamNumber(p, side);
  int count = 0;
  for (int idx = 1; idx <= kRosterPlaces; ++idx) {
    const PlayerRecord& r = SidePlayer(p, side, idx);
    // Walks the whole roster on each call; ActiveFlag 0 is the value that counts as active.
    if (r.PlayerRecordNumber > 0 && r.PlayerTeamNumber == team && r.ActiveFlag == 0) ++count;
  }
  return count;
}

}  // namespace bb
