/*
 * Picks the split lines from two hand letters; SplitsOfMatchup reads them from the current
 * players' records and hands them to SplitsFor.
 */
#include "engine/picker/matchup_splits.h"

#include "program/program.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "records/player/player_record.h"

namespace bb {

MatchupSplits SplitsFor(char pitcherThrows, char batterBats) {
  MatchupSplits s;
  s.BatterSplit = pitcherThrows == 'L' ? 1 : 2;
  if (batterBats == 'L') {
    s.PitcherSplit = 1;
  } else if (batterBats == 'S') {
    s.PitcherSplit = s.BatterSplit == 1 ? 2 : 1;
  } else {
    // Any batting letter other than L or S counts as right-handed.
    s.PitcherSplit = 2;
  }
  return s;
}

MatchupSplits SplitsOfMatchup(Program& p) {
  GameState& g = *p.game;
  const PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
  const PlayerRecord* pitcher = GamePlayer(p, g.FieldingSide, g.PitcherIndex);
  // With either record absent, the splits already in the game state stand.
  if (batter == nullptr || pitcher == nullptr) return {g.BatterSplit, g.PitcherSplit};
  return SplitsFor(pitcher->Throws, batter->Bats);
}

}  // namespace bb
