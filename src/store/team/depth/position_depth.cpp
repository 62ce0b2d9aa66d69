#include "store/team/depth/position_depth.h"

#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"

namespace bb {

PositionDepth CountPositionDepth(Program& p, int slot) {
  PositionDepth d;
  // Only the two game slots hold a team whose lineups are listed; any other slot
  // counts the first one.
  if (slot < 1 || slot > 2) slot = 1;
  const WorkingSet& w = *p.working;
  const auto s = static_cast<std::size_t>(slot);
  const int team = w.SlotTeamNumber[s];
  // [lineup][place]: some player of the team fills it.
  std::array<std::array<bool, 11>, 11> filled{};
  for (int r = 1; r <= kRosterPlaces; ++r) {
    const PlayerRecord& rec = w.PlayerTable[s][static_cast<std::size_t>(r)];
    if (rec.PlayerTeamNumber != team) continue;
    for (std::size_t n = 0; n < 10; ++n) {
      const int place = rec.PresetLineupSpot[n];
      if (place >= 1 && place <= 10) filled[n + 1][static_cast<std::size_t>(place)] = true;
    }
  }
  for (std::size_t n = 1; n <= 10; ++n)
    for (std::size_t place = 1; place <= 10; ++place) d.LineupSpotsFilled[n] += filled[n][place] ? 1 : 0;
  return d;
}

}  // namespace bb
