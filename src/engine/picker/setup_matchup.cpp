/*
 * Looks up the splits of any batter and pitcher, and whether usage penalises either, by placing
 * the pair in the game state, running the picker's own gatherers and restoring the four fields. An
 * early return between the swap and the restore would leave the wrong matchup in play.
 */
#include "engine/picker/setup_matchup.h"

#include "engine/picker/matchup_splits.h"
#include "engine/picker/picker_context.h"
#include "engine/picker/usage_penalties.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "program/program.h"

namespace bb {

MatchupSetup SetupMatchup(Program& p, int batter, int pitcher) {
  GameState& g = *p.game;
  MatchupSetup out;
  // One missing player is enough to return the defaults, both splits 2 and no flags, before the
  // game is touched.
  if (GamePlayer(p, g.BattingSide, batter) == nullptr || GamePlayer(p, g.FieldingSide, pitcher) == nullptr) {
    return out;
  }
  // The picker's own gatherers read the matchup from the game; it is lent to them
  // for this look and given back unchanged.
  const int keptBatter = g.BatterIndex, keptPitcher = g.PitcherIndex;
  const int keptBatterSplit = g.BatterSplit, keptPitcherSplit = g.PitcherSplit;
  g.BatterIndex = batter;
  g.PitcherIndex = pitcher;
  MatchupSplits splits = SplitsOfMatchup(p);
  // Stored before the gatherers run, so that they find this matchup's splits in the game.
  g.BatterSplit = splits.BatterSplit;
  g.PitcherSplit = splits.PitcherSplit;
  UsageResult usage = ComputeUsagePenalties(GatherUsageRules(p), GatherUsageInputs(p));
  g.BatterIndex = keptBatter;
  g.PitcherIndex = keptPitcher;
  g.BatterSplit = keptBatterSplit;
  g.PitcherSplit = keptPitcherSplit;
  out.BatterSplit = splits.BatterSplit;
  out.PitcherSplit = splits.PitcherSplit;
  out.BatterUsagePenaltyFlag = usage.BatterUsagePenalised;
  out.PitcherUsagePenaltyFlag = usage.PitcherUsagePenalised;
  return out;
}

}  // namespace bb
