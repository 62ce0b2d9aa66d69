// The bullpen: a new pitcher when the mound is empty or after a long rain delay, and
// the warm-ups of a computer-managed side in a game shown play by play.
//
// The warm-up rule: a change draws near when the pitcher on the mound has 15 or
// fewer pitches left today, or has given up more than 3 earned runs. Then the side
// warms the reliever the choice of the new pitcher would take now, at most two at a
// time; once the need has passed, everybody warming sits down again (cold).
#include "engine/driver/driver_tools.h"
#include "engine/session/game_inputs.h"
#include "manager/in_game_decisions.h"
#include "manager/ingame/relief.h"
#include "manager/ingame/relief_tools.h"

namespace bb {

using namespace relief;

namespace {

constexpr std::uint8_t kCold = 0, kWarming = 1;
constexpr int kMostWarming = 2;

bool ChangeDrawsNear(Program& p, int side) {
  const GameState& g = *p.game;
  int pitcher = g.PlayerAtPosition[side][1];
  if (pitcher <= 0) return false;
  int left = Epc(p, side, pitcher) - g.GamePitchCount[side][pitcher];
  return left <= 15 || PitcherEarnedRunsToday(p, side, pitcher) > 3;
}

int WarmingCount(const GameState& g, int side) {
  int n = 0;
  for (int r = 1; r <= kRosterPlaces; ++r) n += g.BullpenWarmState[side][r] != kCold ? 1 : 0;
  return n;
}

}  // namespace

void ManageBullpenWarmups(Program& p, int side) { ChooseNewPitcher(p, side); }

void WarmComputerBullpen(Program& p, int side) {
  GameState& g = *p.game;
  if (g.QuickPlayMode == 1 || GameRulesOf(p).BullpenWarmUpRule == 0 || !(g.SideManagerKind[side] == "C")) return;
  const int pitcher = g.PlayerAtPosition[side][1];
  if (!ChangeDrawsNear(p, side)) {
    for (int r = 1; r <= kRosterPlaces; ++r) {
      if (r == pitcher) continue;
      g.BullpenWarmState[side][r] = kCold;
      g.BullpenWarmCount[side][r] = 0;
    }
    return;
  }
  if (WarmingCount(g, side) >= kMostWarming) return;
  int next = PickNewPitcher(p, side);
  if (next <= 0 || next == pitcher || g.BullpenWarmState[side][next] != kCold) return;
  g.BullpenWarmState[side][next] = kWarming;
  g.BullpenWarmCount[side][next] = 0;
}

}  // namespace bb
