// Stand-in for the computer's lineups until that subsystem is built: the bench is
// counted plainly, each open position goes to the bench player with the most real
// games there, the starting pitcher is the one with the most real starts, the
// designated hitter the bench batter with the most real at-bats, and the batting
// order follows real at-bats with the pitcher last.
#include <algorithm>
#include <vector>

#include "program/program.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "manager/computer_lineups.h"
#include "stand_ins/stand_in_rosters.h"
#include "store/records/player_record.h"

namespace bb {

namespace {

// Scans the roster once and returns the index of the best candidate, or 0 when nobody qualifies.
// Position 10 means the designated hitter and is judged by at-bats instead of games. The strict
// comparison leaves a tie with the lower roster index.
int BestBenchAt(Program& p, int side, int position) {
  int best = 0, most = -1;
  for (int idx = 1; idx <= kRosterSize; ++idx) {
    if (!OnBench(p, side, idx)) continue;
    bool pitcher = IsPitcher(p, side, idx);
    // Pitchers compete only for position 1, and everyone else only for positions 2 to 10.
    if (position == 1 ? !pitcher : pitcher) continue;
    const PlayerRecord& r = SidePlayer(p, side, idx);
    int games = position == 1    ? r.PitchingTotals[kRealKind - 1].GamesStarted
                : position == 10 ? r.CombinedBattingLine.AtBats
                                 : RealGamesAt(p, side, idx, position);
    // Because most starts at -1, a pitcher without starts or a hitter without at-bats can still be
    // picked; a fielder with no games at the position cannot.
    if (position >= 2 && position <= 9 && games == 0) continue;
    if (games > most) {
      most = games;
      best = idx;
    }
  }
  return best;
}

bool InBattingOrder(const GameState& g, int side, int idx) {
  for (int place = 1; place <= 9; ++place) {
    if (g.BattingOrder[side][place] == idx) return true;
  }
  return false;
}

}  // namespace

SubstituteCounts RateAvailableSubstitutes(Program& p, int side) {
  SubstituteCounts c;
  bool anyBench = false;
  for (int idx = 1; idx <= kRosterSize; ++idx) {
    if (!OnBench(p, side, idx)) continue;
    if (IsPitcher(p, side, idx)) {
      ++c.AvailableRelievers;
      ++c.AvailableSubsByPosition[1];
      continue;
    }
    anyBench = true;
    // A bench batter counts once in slot 10 and once at each position he has played: games at 4
    // and 6 add one to slots 10, 4 and 6, so the slots can't be summed to get the bench size.
    ++c.AvailableSubsByPosition[10];
    for (int pos = 2; pos <= 9; ++pos) {
      if (RealGamesAt(p, side, idx, pos) > 0) ++c.AvailableSubsByPosition[pos];
    }
  }
  c.NoBenchAvailable = anyBench ? 0 : 1;
  c.NoRelieverAvailable = c.AvailableRelievers > 0 ? 0 : 1;
  return c;
}

void FillOpenFieldingPositions(Program& p, int side) {
  GameState& g = Game(p);
  for (int place = 1; place <= 9; ++place) {
    int player = g.BattingOrder[side][place];
    // A reference, so the position found below is written straight into the batting order.
    int& pos = g.BattingOrderPosition[side][place];
    if (player <= 0 || (pos >= 1 && pos <= 10)) continue;
    // The lowest open position is taken, whatever the player's experience there; if 2 to 9 are all
    // filled, his entry stays unchanged.
    for (int open = 2; open <= 9; ++open) {
      if (g.PlayerAtPosition[side][open] == 0) {
        g.PlayerAtPosition[side][open] = player;
        pos = open;
        break;
      }
    }
  }
}

void ChooseComputerLineupPlayers(Program& p, int side) {
  GameState& g = Game(p);
  for (int pos = 1; pos <= 9; ++pos) {
    if (g.PlayerAtPosition[side][pos] != 0) continue;
    int pick = BestBenchAt(p, side, pos);
    // With no experienced fielder left, the bench batter with the most at-bats plays out of
    // position. If there is none either, 0 is stored and the position stays open.
    if (pick == 0 && pos >= 2) pick = BestBenchAt(p, side, 10);
    g.PlayerAtPosition[side][pos] = pick;
  }
  if (IsYes(g.DhInUse) && g.PlayerAtPosition[side][10] == 0) g.PlayerAtPosition[side][10] = BestBenchAt(p, side, 10);
}

void SetComputerBattingOrder(Program& p, int side) {
  GameState& g = Game(p);
  bool dh = IsYes(g.DhInUse);
  std::vector<std::pair<int, int>> hitters;  // (position, player) not yet in the order
  for (int pos = 2; pos <= 10; ++pos) {
    int player = g.PlayerAtPosition[side][pos];
    if (pos == 10 && !dh) continue;
    if (player > 0 && !InBattingOrder(g, side, player)) hitters.push_back({pos, player});
  }
  // A stable sort keeps hitters with equal at-bats in position order.
  std::stable_sort(hitters.begin(), hitters.end(), [&](const auto& a, const auto& b) {
    return SidePlayer(p, side, a.second).CombinedBattingLine.AtBats >
           SidePlayer(p, side, b.second).CombinedBattingLine.AtBats;
  });
  int pitcher = g.PlayerAtPosition[side][1];
  // Added after the sort, so his at-bats cannot move him up.
  if (!dh && pitcher > 0 && !InBattingOrder(g, side, pitcher)) hitters.push_back({1, pitcher});
  std::size_t next = 0;
  for (int place = 1; place <= 9 && next < hitters.size(); ++place) {
    // A place with a player and a valid position is kept. If places 1 and 4 are kept, the first
    // three hitters go to 2, 3 and 5.
    if (g.BattingOrder[side][place] != 0 && g.BattingOrderPosition[side][place] >= 1 &&
        g.BattingOrderPosition[side][place] <= 10) {
      continue;
    }
    g.BattingOrder[side][place] = hitters[next].second;
    g.BattingOrderPosition[side][place] = hitters[next].first;
    if (hitters[next].first == 10) g.DhBattingSlot[side] = place;
    ++next;
  }
}

void MakeDefensiveReplacement(Program&, int) {}
void AnnounceDefensiveMoves(Program&) {}

}  // namespace bb
