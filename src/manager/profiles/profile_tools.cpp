/*
 * Gives the chart routines their rounding, share spreading and lookups of the current team. The
 * lookups start from CurrentTeam in the working set, so it must be set before they are used.
 */
#include "manager/profiles/profile_tools.h"

#include <algorithm>

#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/team_record.h"

namespace bb::profile {

std::uint8_t ChartByte(double v) { return ClampToByte(RoundHalfEven(v)); }

// Rounding each entry separately means the shares need not add up to 99: six equal entries become
// 17 each, 102 in all.
void SpreadToShares(RosterValues& v) {
  long long total = 0;
  for (int r = 1; r <= kPlaces; ++r) total += v[static_cast<std::size_t>(r)];
  if (total <= 0) return;
  for (int r = 1; r <= kPlaces; ++r) {
    int& x = v[static_cast<std::size_t>(r)];
    x = static_cast<int>(IntFloor(0.5 + x * 99.0 / static_cast<double>(total)));
  }
}

int ProfileTeam(Program& p) { return p.working->CurrentTeam; }

// Team 0 matches nobody, so places with team number 0 are not taken for players. The caller must
// check slot and r.
bool OfProfileTeam(Program& p, int slot, int r) {
  int team = ProfileTeam(p);
  return team != 0 && p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(r)].PlayerTeamNumber == team;
}

ManagerRecord& ProfileManager(Program& p) {
  auto& table = p.directory->ManagerTable;
  // An out-of-range team falls to the nearest table entry instead of indexing outside.
  int team = std::clamp(ProfileTeam(p), 0, static_cast<int>(table.size()) - 1);
  return table[static_cast<std::size_t>(team)];
}

bool QualityUsage(Program& p) { return ProfileManager(p).PlayerUsagePreference == 1; }

int ProfileSeasonYear(Program& p) {
  auto& table = p.directory->TeamTable;
  int team = std::clamp(ProfileTeam(p), 0, static_cast<int>(table.size()) - 1);
  return table[static_cast<std::size_t>(team)].TeamSeasonYear;
}

int& ExpectedSeasonGames(Program& p, int slot, int r) {
  return p.working->PlayerSeasonGames[static_cast<std::size_t>(slot)][static_cast<std::size_t>(r)];
}

double ExpectedSeasonDivisor(Program& p, int slot, int r) {
  int games = ExpectedSeasonGames(p, slot, r);
  return games > 0 ? games : 162.0;
}

}  // namespace bb::profile
