// The depth chart from the players' real season: for each position and each hand of
// the opposing starter, the seven players the lineup builder looks at first.
#include <algorithm>

#include "engine/stats/batter_rates.h"
#include "manager/default_manager.h"
#include "manager/profiles/default_weights.h"
#include "manager/profiles/profile_tools.h"
#include "program/program.h"
#include "program/working_set.h"

namespace bb {

using namespace profile;

namespace {

std::size_t DepthIndex(int hand, int pos) { return static_cast<std::size_t>((hand - 1) * 9 + (pos - 2)); }

// What a player brings to every position: his games in the field and at the plate,
// his on-base plus slugging by the pitcher's hand.
struct DepthFigures {
  int gamesPlayed = 0;
  double fieldGames = 0;  // games at positions 1..9
  double dhFigure = 0;
  double ops[3]{};        // against left-handers (1) and right-handers (2)
  // No position holds more than half his games in the field: he filled in all over.
  bool utility = false;
};

DepthFigures FiguresOf(Program& p, int slot, int r, const PlayerRecord& rec) {
  DepthFigures f;
  f.gamesPlayed = RealGamesPlayedOf(rec);
  int most = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    f.fieldGames += RealGamesAt(rec, pos);
    most = std::max(most, RealGamesAt(rec, pos));
  }
  f.utility = f.fieldGames > 0 && 2 * most <= f.fieldGames;
  f.dhFigure = 3.0 * std::max(0.0, f.gamesPlayed - f.fieldGames) + 0.05 * f.gamesPlayed;
  p.working->StatSet = 1;
  std::array<double, 3> ops = CalcBatterOps(p, slot, r, 1);
  f.ops[1] = ops[0];
  f.ops[2] = ops[1];
  return f;
}

// The factor of the share of his field games played at the position.
double ShareFactor(double share) {
  if (share > 0.2) return 1;
  if (share > 0.15) return 0.8;
  if (share > 0.11) return 0.6;
  if (share > 0.08) return 0.4;
  if (share > 0.04) return 0.3;
  if (share > 0.03) return 0.2;
  if (share > 0.01) return 0.05;
  if (share > 0) return 0.01;
  return 0;
}

// A player's weight at (hand, pos) before the list is spread into shares.
double DepthWeight(Program& p, int slot, int r, const PlayerRecord& rec, const DepthFigures& f, int hand, int pos) {
  const bool quality = QualityUsage(p);
  const int gp = pos <= 9 ? RealGamesAt(rec, pos) : 0;
  const int played = f.gamesPlayed;
  int& expected = ExpectedSeasonGames(p, slot, r);
  if (expected < 30) expected = 30;
  // The game counts below are those of a 162-game season: a season of his own shorter
  // than that (a short schedule, or a part of it) is measured on the same scale as his
  // weight is.
  const double toFull = 162.0 / expected;
  const double gpFull = gp * toFull, playedFull = played * toFull;
  double v = 0, fieldGames = f.fieldGames;
  if (pos <= 9) {
    v = gp;
    // A player of 120 games or more counts them all at the position he mostly played,
    // not at one he filled in at: a third baseman's 42 games at short do not make him
    // the 98-game shortstop's equal there. A man who filled in all over counts them at
    // each of his positions: wherever he stands, he is an everyday player.
    if (!quality && gpFull > 29 && playedFull > 119 && (2 * gp > fieldGames || f.utility)) v = played;
    if (quality && gp > 9) v = 162;
  } else {
    v = f.dhFigure;
    fieldGames = f.dhFigure;
  }
  if (!quality) v = v * toFull;
  v *= (f.ops[hand] + 0.1) * 0.9 + (f.ops[3 - hand] + 0.1) * 0.1;
  const int range = RangeAt(rec, pos);
  if (pos <= 9 && range != 0) {
    // Range counts for most at the middle of the field, least in the corners.
    const bool middle = pos == 2 || pos == 6 || pos == 8, infield = pos >= 3 && pos <= 5;
    const double e = middle ? 10 : infield ? 20 : 30;
    v = v * (range + e) / (e + 5);
  }
  if (pos <= 9) {
    fieldGames = std::max(fieldGames, 1.0);
    double share = gp / fieldGames;
    double k = ShareFactor(share);
    if (gpFull > 39 && playedFull > 129) k = 1;
    v *= quality && share >= 0.1 ? (k + 1) / 2 : k;
    if (share < 0.1 && range < 2) v *= 0.5;
  }
  if (!quality) {
    if ((rec.Bats == 'L' && hand == 1) || (rec.Bats == 'R' && hand == 2)) v *= 0.8;
    int atBats = RealAtBatsVs(rec, 1) + RealAtBatsVs(rec, 2);
    double sample = hand == 1 ? (atBats > 59 ? 1 : atBats > 39 ? 0.75 : atBats > 19 ? 0.5 : 0.25)
                              : (atBats > 79 ? 1 : atBats > 39 ? 0.75 : 0.5);
    v *= sample;
    if (pos <= 9) {
      if (gpFull >= 121) v *= 1.3;
      else if (gpFull >= 101) v *= 1.2;
      else if (gpFull >= 81) v *= 1.1;
      else if (gpFull >= 40 && playedFull >= 120) v *= 1.2;
    }
  }
  if ((hand == 1 && rec.NeverHitVsLefty) || (hand == 2 && rec.NeverHitVsRighty)) v *= 0.01;
  v = std::min(v, 255.0);
  if (pos <= 9 && gp > 0) v = std::max(v, 1.0);
  return v;
}

int DepthPlace(int place) { return place <= 7 ? 8 - place : 0; }

}  // namespace

double DepthChartWeight(Program& p, int slot, int r, int hand, int pos) {
  if (slot < 1 || slot > kSlotCount || r < 1 || r > kPlaces || hand < 1 || hand > 2 || pos < 2 || pos > 10) return 0;
  if (!OfProfileTeam(p, slot, r)) return 0;
  const PlayerRecord& rec = p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(r)];
  return DepthWeight(p, slot, r, rec, FiguresOf(p, slot, r, rec), hand, pos);
}

void SetDefaultDepthChart(Program& p, int slot) {
  if (slot < 1 || slot > kSlotCount) return;
  auto& players = p.working->PlayerTable[static_cast<std::size_t>(slot)];
  for (int r = 1; r <= kPlaces; ++r) {
    auto& chart = players[static_cast<std::size_t>(r)].DepthChartChoice;
    chart.fill(0);
  }
  std::array<DepthFigures, kPlaces + 1> figures{};
  std::array<bool, kPlaces + 1> ofTeam{};
  for (int r = 1; r <= kPlaces; ++r) {
    ofTeam[static_cast<std::size_t>(r)] = OfProfileTeam(p, slot, r);
    if (ofTeam[static_cast<std::size_t>(r)]) figures[static_cast<std::size_t>(r)] = FiguresOf(p, slot, r, players[static_cast<std::size_t>(r)]);
  }
  // lists[hand][pos]: the weights, then the shares, then the chart places.
  std::array<std::array<RosterValues, 11>, 3> lists{};
  for (int pos = 2; pos <= 10; ++pos) {
    for (int hand = 1; hand <= 2; ++hand) {
      RosterValues& list = lists[static_cast<std::size_t>(hand)][static_cast<std::size_t>(pos)];
      for (int r = 1; r <= kPlaces; ++r) {
        if (!ofTeam[static_cast<std::size_t>(r)]) continue;
        const PlayerRecord& rec = players[static_cast<std::size_t>(r)];
        list[static_cast<std::size_t>(r)] = ChartByte(DepthWeight(p, slot, r, rec, figures[static_cast<std::size_t>(r)], hand, pos));
      }
    }
    for (int hand = 1; hand <= 2; ++hand) SpreadToShares(lists[static_cast<std::size_t>(hand)][static_cast<std::size_t>(pos)]);
  }
  for (int hand = 1; hand <= 2; ++hand) {
    for (int pos = 2; pos <= 10; ++pos) {
      RosterValues places = ChartPlaces(lists[static_cast<std::size_t>(hand)][static_cast<std::size_t>(pos)], false, DepthPlace);
      for (int r = 1; r <= kPlaces; ++r)
        players[static_cast<std::size_t>(r)].DepthChartChoice[DepthIndex(hand, pos)] =
            static_cast<std::uint8_t>(places[static_cast<std::size_t>(r)]);
    }
  }
}

}  // namespace bb
