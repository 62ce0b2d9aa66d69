// Shared by the computer-manager and lineup stand-ins until those subsystems are built.
#include "stand_ins/stand_in_rosters.h"

#include "program/program.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "store/records/player_record.h"

namespace bb {

bool OnActiveRoster(Program& p, int side, int idx) {
  // Roster indexes start at 1. This check comes before the record lookup, so callers may pass 0
  // for an empty place.
  if (idx < 1 || idx > kRosterSize) return false;
  const PlayerRecord& r = SidePlayer(p, side, idx);
  return r.PlayerRecordNumber > 0 && r.PlayerTeamNumber == SideTeamNumber(p, side) && r.ActiveFlag == 0;
}

// Does not check the range of `idx`, which indexes the arrays directly. Place and position 10 are
// searched along with the usual nine.
bool InGameAlready(Program& p, int side, int idx) {
  GameState& g = Game(p);
  if (g.LineupSpotCode[side][idx] != 0 || g.OutOfGameFlag[side][idx] != 0) return true;
  for (int place = 1; place <= 10; ++place) {
    if (g.BattingOrder[side][place] == idx) return true;
  }
  for (int pos = 1; pos <= 10; ++pos) {
    if (g.PlayerAtPosition[side][pos] == idx) return true;
  }
  // The count is capped at the list's size so that a larger one cannot read past its end.
  for (int i = 1; i <= g.PitchersUsedCount[side] && i <= kMaxPitchersUsed; ++i) {
    if (g.PitchersUsedList[side][i] == idx) return true;
  }
  return false;
}

bool HealthyToday(Program& p, int side, int idx) {
  const PlayerRecord& r = SidePlayer(p, side, idx);
  // Either an injury month or an injury day is enough to rule him out; the current date is not
  // compared.
  return Driver(p).InjuredInGame[side][idx] != 1 && r.InjuredUntilMonth == 0 && r.InjuredUntilDay == 0;
}

int RealGamesAt(Program& p, int side, int idx, int position) {
  return SidePlayer(p, side, idx).FieldingByPosition[FieldingIndex(kRealKind, position)].GamesAtPosition;
}

// A tie goes to the mound: 20 games there and 20 at first base make a pitcher, 20 and 21 do not.
bool IsPitcher(Program& p, int side, int idx) {
  const PlayerRecord& r = SidePlayer(p, side, idx);
  if (r.PitchingTotals[kRealKind - 1].GamesPitched == 0) return false;
  int atMound = RealGamesAt(p, side, idx, 1);
  for (int pos = 2; pos <= 9; ++pos) {
    if (RealGamesAt(p, side, idx, pos) > atMound) return false;
  }
  return true;
}

bool OnBench(Program& p, int side, int idx) {
  // The roster test must stay first, because it stops an index out of range from reaching the
  // other two.
  return OnActiveRoster(p, side, idx) && HealthyToday(p, side, idx) && !InGameAlready(p, side, idx);
}

}  // namespace bb
