// Both teams before the first pitch: both starting pitchers first, then both
// lineups, so that each lineup is chosen against the starter it will face.
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/manager_port.h"
#include "manager/computer_lineups.h"
#include "manager/lineups/lineup_tools.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/manager_record.h"

namespace bb {

using namespace lineup;

namespace {

// Index i serves both as batting place and as field position, so with a count of 10 the tenth
// place and the designated hitter must be filled too. One zero among the three arrays fails the
// side.
bool LineupComplete(const GameState& g, int side, int count) {
  std::array<int, 11> seen{};
  for (int i = 1; i <= count; ++i) {
    if (g.BattingOrder[side][i] == 0 || g.BattingOrderPosition[side][i] == 0 || g.PlayerAtPosition[side][i] == 0)
      return false;
  }
  // Two men listed at position 7 fail here, the second finding seen[7] already 1. Place ten is
  // left out because TakeSpot writes the pitcher there as well, even when he bats among the nine.
  for (int place = 1; place <= 9; ++place) {
    int pos = g.BattingOrderPosition[side][place];
    if (pos >= 1 && pos <= 10 && seen[static_cast<std::size_t>(pos)]++ > 0) return false;
  }
  return true;
}

// Looser than LineupComplete: ten is not looked at and a doubled position passes.
bool PlacesAndFieldFilled(const GameState& g, int side) {
  for (int k = 1; k <= 9; ++k) {
    if (g.BattingOrder[side][k] == 0 || g.BattingOrderPosition[side][k] == 0 || g.PlayerAtPosition[side][k] == 0)
      return false;
  }
  return true;
}

// The saved lineup the team keeps for today's opposing starter, when usable.
int PreferredLineup(Program& p, int side) {
  GameState& g = *p.game;
  int other = OtherSide(side);
  int starter = g.PlayerAtPosition[other][1];
  if (starter <= 0) return 0;
  int id = SidePlayer(p, other, starter).PlayerRecordNumber;
  const ManagerLineupRecord& plan = TeamPlan(p, side);
  ManagerScratch& s = g.manager;
  if (id == 0) return 0;
  const std::size_t entries = plan.OpposingPitcherIds.size();
  for (std::size_t k = NextOpposingPitcherEntry(plan, id, 1); k < entries; k = NextOpposingPitcherEntry(plan, id, k + 1)) {
    int v = plan.OpposingPitcherLineups[k];
    if (v < 1 || v > 10) continue;
    // CheckSavedLineup takes its lineup number from this scratch field, so it must be set before
    // the call. It keeps the last number tried after the return.
    s.PresetLineupNumber = v;
    CheckSavedLineup(p, side);
    if (s.SavedLineupValid == 1) {
      s.SavedLineupUsable[static_cast<std::size_t>(v)] = 1;
      return v;
    }
  }
  return 0;
}

// The starter stays at position 1 and in his batting place, because the other side's choice of
// lineup still reads him from there.
void ClearAllButPitcher(GameState& g, int side) {
  for (int pos = 2; pos <= 10; ++pos) g.PlayerAtPosition[side][pos] = 0;
  for (int place = 1; place <= 9; ++place) {
    if (g.BattingOrderPosition[side][place] == 1) continue;
    g.BattingOrder[side][place] = 0;
    g.BattingOrderPosition[side][place] = 0;
  }
}

}  // namespace

void SetComputerLineupsFromSaved(Program& p, int side) {
  if (side < 1 || side > 2) return;
  GameState& g = *p.game;
  ManagerScratch& s = g.manager;
  p.working->CurrentTeam = TeamOf(p, side);
  int count = DhOn(g) ? 10 : 9;
  s.LineupPositionCount = count;
  bool ready = LineupComplete(g, side, count);
  // A usable lineup kept for this opposing starter overrides even a complete one already in place.
  // The return value only decides this; the number itself is chosen again below.
  if (PreferredLineup(p, side) > 0) {
    ready = false;
    ClearAllButPitcher(g, side);
  }
  s.LineupReady[side] = ready ? 1 : 0;
  if (ready) return;
  MarkUsableSavedLineups(p, side);
  s.PresetLineupNumber = ChooseSavedLineupNumber(p, side, OpposingHand(p, side) == 1 ? 1 : 6, false);
  // Outside a game ApplySavedLineup writes its spots without looking at what stands there, so old
  // entries would survive wherever the saved lineup names nobody.
  if (!InGame(p)) {
    for (int k = 1; k <= 2; ++k) {
      g.PlayerAtPosition[k].fill(0);
      g.BattingOrder[k].fill(0);
      g.BattingOrderPosition[k].fill(0);
    }
  }
  ApplySavedLineup(p, side);
  // Applying may place nobody or only some of the nine, so the arrays themselves are tested. Any
  // gap sends the side on to the builder, which picks the players before they are put in batting
  // order.
  s.LineupReady[side] = PlacesAndFieldFilled(g, side) ? 1 : 0;
  if (s.LineupReady[side] == 1) return;
  ChooseComputerLineupPlayers(p, side);
  SetComputerBattingOrder(p, side);
}

// With no opposing starter set, PreferredLineup gives 0 and ChooseSavedLineupNumber searches as if
// against a right-hander, which is why the two loops cannot be merged.
void SetBothComputerLineups(Program& p) {
  GameState& g = *p.game;
  ManagerPort& port = p.Manager();
  for (int side = 1; side <= 2; ++side) {
    if (g.SideManagerKind[side] == "H") port.ChooseStartingPitcher(p, side);
    else ChooseComputerStartingPitcher(p, side);
  }
  for (int side = 1; side <= 2; ++side) {
    if (g.SideManagerKind[side] == "H") port.ChooseLineup(p, side);
    else SetComputerLineupsFromSaved(p, side);
  }
  p.working->TeamSlot = 3;
}

}  // namespace bb
