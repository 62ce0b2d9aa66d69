// Shared by the computer-manager and lineup stand-ins until those subsystems are built.
#include "stand_ins/stand_in_rosters.h"

#include "program/program.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "store/records/player_record.h"

namespace bb {

bool OnActiveRoster(Program& p, int side, int idx) {
  if (idx < 1 || idx > kRosterSize) return false;
  const PlayerRecord& r = SidePlayer(p, side, idx);
  return r.PlayerRecordNumber > 0 && r.PlayerTeamNumber == SideTeamNumber(p, side) && r.ActiveFlag == 0;
}

bool InGameAlready(Program& p, int side, int idx) {
  GameState& g = Game(p);
  if (g.LineupSpotCode[side][idx] != 0 || g.OutOfGameFlag[side][idx] != 0) return true;
  for (int place = 1; place <= 10; ++place) {
    if (g.BattingOrder[side][place] == idx) return true;
  }
  for (int pos = 1; pos <= 10; ++pos) {
    if (g.PlayerAtPosition[side][pos] == idx) return true;
  }
  for (int i = 1; i <= g.PitchersUsedCount[side] && i <= kMaxPitchersUsed; ++i) {
    if (g.PitchersUsedList[side][i] == idx) return true;
  }
  return false;
}

bool HealthyToday(Program& p, int side, int idx) {
  const PlayerRecord& r = SidePlayer(p, side, idx);
  return Driver(p).InjuredInGame[side][idx] != 1 && r.InjuredUntilMonth == 0 && r.InjuredUntilDay == 0;
}

int RealGamesAt(Program& p, int side, int idx, int position) {
  return SidePlayer(p, side, idx).FieldingByPosition[FieldingIndex(kRealKind, position)].GamesAtPosition;
}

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
  return OnActiveRoster(p, side, idx) && HealthyToday(p, side, idx) && !InGameAlready(p, side, idx);
}

int BestBenchReliever(Program& p, int side) {
  int best = 0, fewestStarts = 1 << 30;
  for (int idx = 1; idx <= kRosterSize; ++idx) {
    if (!OnBench(p, side, idx) || !IsPitcher(p, side, idx)) continue;
    int starts = SidePlayer(p, side, idx).PitchingTotals[kRealKind - 1].GamesStarted;
    if (starts < fewestStarts) {
      fewestStarts = starts;
      best = idx;
    }
  }
  return best;
}

void PutOnMound(Program& p, int side, int pitcher) {
  GameState& g = Game(p);
  int old = g.PlayerAtPosition[side][1];
  int place = old > 0 ? BattingPlaceOf(g, side, old) : 0;
  g.PlayerAtPosition[side][1] = pitcher;
  if (place > 0) {
    g.BattingOrder[side][place] = pitcher;
    g.BattingOrderPosition[side][place] = 1;
  } else if (!IsYes(g.SideUsesDh[side])) {
    for (int pl = 1; pl <= 9; ++pl) {
      if (g.BattingOrder[side][pl] == 0 || g.BattingOrderPosition[side][pl] == 1) {
        g.BattingOrder[side][pl] = pitcher;
        g.BattingOrderPosition[side][pl] = 1;
        break;
      }
    }
  }
  if (side == g.FieldingSide) g.PitcherIndex = pitcher;
  MarkPlayedPosition(p, side, pitcher, 1);
}

}  // namespace bb
