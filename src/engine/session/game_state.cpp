/*
 * Sets a new game's factor tables to neutral, empties and compares the playoff start records, and
 * lengthens the play log on demand.
 */
#include "engine/session/game_state.h"

#include <algorithm>

namespace bb {

GameCore::GameCore() {
  // The member initialisers leave these arrays at zero, not one.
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
      // Const access here leaves mayHoldFigures_ untouched.
      if (EncodePlayoffStatsRecord(a[side][static_cast<std::size_t>(i)]) !=
          EncodePlayoffStatsRecord(b[side][static_cast<std::size_t>(i)])) {
        return false;
      }
    }
  }
  return true;
}

PlayLogEntry& GrowPlayLogTo(GameState& g, std::size_t i) {
  // Growing may move the entries, invalidating references taken earlier; i = 5 on an empty log
  // makes six.
  if (g.PlayLogTable.size() <= i) g.PlayLogTable.resize(i + 1);
  return g.PlayLogTable[i];
}

}  // namespace bb
