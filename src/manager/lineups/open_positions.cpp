// Fielders into the positions that suit them: a side taking the field after its
// turn at bat gives its pinch hitters and runners open positions, and fielders are
// exchanged when each would field better at the other's position.
#include <cstdlib>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "manager/computer_lineups.h"
#include "manager/lineups/lineup_tools.h"
#include "program/program.h"
#include "program/working_set.h"

namespace bb {

using namespace lineup;

namespace {

bool Unplaced(int position) { return position == 0 || position == 11 || position == 12; }

void TakePosition(GameState& g, int side, int place, int pos) {
  int player = g.BattingOrder[side][place];
  g.BattingOrderPosition[side][place] = pos;
  g.PlayerAtPosition[side][pos] = player;
}

// Late in a close game the side does not play a pinch hitter out of his best use.
bool CloseAndLate(const GameState& g, int side) {
  int margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  bool behind = g.RunsBySide[side] < g.RunsBySide[OtherSide(side)];
  bool tiedExtra = g.Inning > 10 && g.RunsBySide[1] == g.RunsBySide[2];
  return margin <= 2 && g.Inning >= 9 && !behind && !tiedExtra;
}

int Rating(Program& p, int side, int r, int pos) {
  return p.working->PositionRange[side][r][static_cast<std::size_t>(pos)];
}

}  // namespace

void FillOpenFieldingPositions(Program& p, int side) {
  GameState& g = *p.game;
  if (side < 1 || side > 2) return;
  for (int place = 1; place <= 9; ++place) {
    int player = g.BattingOrder[side][place];
    if (player < 1 || !Unplaced(g.BattingOrderPosition[side][place])) continue;
    const SubstituteCounts& subs = RateAvailableSubstitutes(p, side);
    int pos = g.picker.HalfInningStartPositions[side][static_cast<std::size_t>(place)];
    if (pos < 2 || pos > 9 || g.PlayerAtPosition[side][pos] != 0) continue;
    if (subs.AvailableSubsByPosition[static_cast<std::size_t>(pos)] < 2 || pos == 2 || !CloseAndLate(g, side)) {
      const PlayerRecord& rec = SidePlayer(p, side, player);
      if (RealGames(rec, pos) > 0 || Range(rec, pos) > 0 || OnDepthChart(rec, pos)) TakePosition(g, side, place, pos);
    }
  }
  const SubstituteCounts& subs = g.manager.Substitutes[side];
  for (int place = 1; place <= 9; ++place) {
    int player = g.BattingOrder[side][place];
    if (player < 1 || !Unplaced(g.BattingOrderPosition[side][place])) continue;
    const PlayerRecord& rec = SidePlayer(p, side, player);
    for (int pos = 2; pos <= 9; ++pos) {
      if (g.PlayerAtPosition[side][pos] != 0 || Range(rec, pos) == 0) continue;
      bool saveForDefence = rec.PullForLateInningDefense && g.Inning >= 8 && pos != 2 &&
                            subs.AvailableSubsByPosition[static_cast<std::size_t>(pos)] >= 2;
      if (saveForDefence) continue;
      TakePosition(g, side, place, pos);
      break;
    }
  }
  // A place emptied below is refilled from the bench. With nobody left to come in it
  // would stay empty, the side would have no batter there and the game could not go
  // on: the man keeps his place and plays an open position he has no rating at.
  if (!AnyoneFreshToComeIn(p, side)) {
    for (int place = 1; place <= 9; ++place) {
      if (g.BattingOrder[side][place] < 1 || !Unplaced(g.BattingOrderPosition[side][place])) continue;
      for (int pos = 2; pos <= 9; ++pos) {
        if (g.PlayerAtPosition[side][pos] != 0) continue;
        TakePosition(g, side, place, pos);
        break;
      }
    }
  }
  for (int place = 1; place <= 9; ++place) {
    if (Unplaced(g.BattingOrderPosition[side][place])) g.BattingOrder[side][place] = 0;
  }
}

void SwapFieldersToBetterPositions(Program& p, int side) {
  GameState& g = *p.game;
  if (side < 1 || side > 2 || g.SideManagerKind[side] == "H") return;
  int last = DhOn(g) ? 10 : 9;
  for (int pos = 2; pos <= last; ++pos)
    if (g.PlayerAtPosition[side][pos] == 0) return;
  const auto& preset = g.manager.PresetPositionPlayer[side];
  bool differs = false;
  for (int pos = 2; pos <= 9; ++pos) differs = differs || g.PlayerAtPosition[side][pos] != preset[pos];
  if (!differs) return;
  bool outfieldRule = OutfieldRule(p);
  for (int a = 2; a <= 9; ++a) {
    for (int b = 2; b <= 9; ++b) {
      if (a == b) continue;
      int pa = g.PlayerAtPosition[side][a], pb = g.PlayerAtPosition[side][b];
      if (pa == preset[a] && pb == preset[b]) continue;
      bool swap;
      if (a == 9 && (b == 7 || b == 8) && outfieldRule) {
        int aa = Rating(p, side, pa, a), ab = Rating(p, side, pa, b);
        int ba = Rating(p, side, pb, a), bb = Rating(p, side, pb, b);
        swap = aa > 0 && ab > 0 && ba > 0 && bb > 0 && bb < ab && aa < ba;
      } else {
        const PlayerRecord& ra = SidePlayer(p, side, pa);
        const PlayerRecord& rb = SidePlayer(p, side, pb);
        int aa = Range(ra, a), ab = Range(ra, b), ba = Range(rb, a), bb = Range(rb, b);
        swap = aa != 0 && ab != 0 && ba != 0 && bb != 0 && bb < ab && aa < ba;
      }
      if (swap) {
        g.PlayerAtPosition[side][a] = pb;
        g.PlayerAtPosition[side][b] = pa;
      }
    }
  }
  for (int place = 1; place <= 9; ++place) {
    int player = g.BattingOrder[side][place];
    for (int pos = 2; pos <= 9; ++pos) {
      if (player > 0 && g.PlayerAtPosition[side][pos] == player) g.BattingOrderPosition[side][place] = pos;
    }
  }
}

}  // namespace bb
