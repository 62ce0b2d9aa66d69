// What the default-profile routines share: the team they work on, its players'
// real-season figures, and the two list steps every chart goes through (spreading
// a list into shares of about 99, and ranking the shares into chart places).
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "records/player/player_record.h"

namespace bb {

struct Program;
struct ManagerRecord;

namespace profile {

inline constexpr int kPlaces = 100;
// One value per roster index 1..100 (index 0 unused).
using RosterValues = std::array<int, kPlaces + 1>;

// A figure as a chart byte: the nearest whole number, halves to the even one,
// held to 0..255 (a figure outside a byte must not wrap).
std::uint8_t ChartByte(double v);

// Each entry becomes Int(0.5 + value * 99 / total); a list with no total is left alone.
void SpreadToShares(RosterValues& v);

// The chart places of a list: the roster indexes are ordered by exchanges (for each
// place i, every later entry j that beats the entry at i changes places with it);
// with `tiesMoveUp` an equal later value also moves ahead. The result holds, per
// roster index, placeValue(place) for a non-zero entry and 0 for a zero entry.
template <class PlaceValue>
RosterValues ChartPlaces(const RosterValues& v, bool tiesMoveUp, PlaceValue placeValue);

// The team the routines work on (CurrentTeam) and whether the slot's player at r is his.
int ProfileTeam(Program& p);
bool OfProfileTeam(Program& p, int slot, int r);
// The team's manager record, and whether it asks for "Player Quality!" usage.
ManagerRecord& ProfileManager(Program& p);
bool QualityUsage(Program& p);
// The season year of the team.
int ProfileSeasonYear(Program& p);
// Games of the player's real season he was there for; 0 is read as 162 where it divides.
int& ExpectedSeasonGames(Program& p, int slot, int r);
double ExpectedSeasonDivisor(Program& p, int slot, int r);

// Real-season figures of a player.
inline const PitchingTotalsLine& RealPitching(const PlayerRecord& r) { return r.PitchingTotals[kRealKind - 1]; }
inline int RealGamesPlayedOf(const PlayerRecord& r) { return r.BattingExtrasByKind[kRealKind - 1].GamesPlayed; }
inline int RealGamesAt(const PlayerRecord& r, int pos) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition;
}
// At-bats of his real batting line against pitchers of a hand (1 left, 2 right).
inline int RealAtBatsVs(const PlayerRecord& r, int hand) { return BlockLine(r.SplitBattingLines, hand, kRealKind).AtBats; }
inline int RangeAt(const PlayerRecord& r, int pos) {
  return pos >= 1 && pos <= 9 ? r.FieldingRange[static_cast<std::size_t>(pos - 1)] : 0;
}

template <class PlaceValue>
RosterValues ChartPlaces(const RosterValues& v, bool tiesMoveUp, PlaceValue placeValue) {
  // With no negative entry the exchanges never let a zero entry pass a non-zero one:
  // a zero is neither above nor equal to a non-zero entry, and a zero at place i is
  // taken over by the first non-zero entry after it. So the non-zero entries keep the
  // order the exchanges give them when they run over those entries alone, and they
  // take the first places. Charts hold mostly zeros, so that is far less work.
  std::array<int, kPlaces + 1> roster{};
  std::array<int, kPlaces + 1> value{};
  int n = 0;
  bool negative = false;
  for (int r = 1; r <= kPlaces; ++r) {
    const int x = v[static_cast<std::size_t>(r)];
    negative |= x < 0;
    if (x == 0) continue;
    ++n;
    roster[static_cast<std::size_t>(n)] = r;
    value[static_cast<std::size_t>(n)] = x;
  }
  if (negative) {
    n = kPlaces;
    for (int r = 1; r <= kPlaces; ++r) {
      roster[static_cast<std::size_t>(r)] = r;
      value[static_cast<std::size_t>(r)] = v[static_cast<std::size_t>(r)];
    }
  }
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      const int a = value[static_cast<std::size_t>(i)], b = value[static_cast<std::size_t>(j)];
      if (b > a || (tiesMoveUp && b == a)) {
        std::swap(roster[static_cast<std::size_t>(i)], roster[static_cast<std::size_t>(j)]);
        std::swap(value[static_cast<std::size_t>(i)], value[static_cast<std::size_t>(j)]);
      }
    }
  }
  RosterValues out{};
  for (int place = 1; place <= n; ++place) {
    const int r = roster[static_cast<std::size_t>(place)];
    if (v[static_cast<std::size_t>(r)] != 0) out[static_cast<std::size_t>(r)] = placeValue(place);
  }
  return out;
}

}  // namespace profile
}  // namespace bb
