#include "engine/session/game_state.h"

#include <algorithm>

namespace bb {

int InningRow(int inning) { return std::clamp(inning, 0, kMaxInnings); }
int CycleRow(int cycle) { return std::clamp(cycle, 0, kMaxOrderCycles); }

GameCore::GameCore() {
  PositionDoublePlayFactor.fill(1.0);
  PositionErrorFactor.fill(1.0);
  OutfieldPutoutFactors.fill(1.0);
  for (auto& f : ReplayFactors) f.fill(1.0);
}

void PlayoffStartTable::Empty() {
  if (!mayHoldFigures_) return;
  for (auto& side : at_) side.fill(PlayoffStatsRecord{});
  mayHoldFigures_ = false;
}

bool operator==(const PlayoffStartTable& a, const PlayoffStartTable& b) {
  for (int side = 0; side <= kSides; ++side) {
    for (int i = 0; i <= kRosterSize; ++i) {
      if (EncodePlayoffStatsRecord(a[side][static_cast<std::size_t>(i)]) !=
          EncodePlayoffStatsRecord(b[side][static_cast<std::size_t>(i)])) {
        return false;
      }
    }
  }
  return true;
}

PlayLogEntry& PlayLogAt(GameState& g, int n) {
  auto i = static_cast<std::size_t>(std::clamp(n, 0, kMaxPlayLogEntries));
  if (g.PlayLogTable.size() <= i) g.PlayLogTable.resize(i + 1);
  return g.PlayLogTable[i];
}

PlayLogEntry& CurrentPlayLogEntry(GameState& g) { return PlayLogAt(g, g.PlayLogCount); }

}  // namespace bb
