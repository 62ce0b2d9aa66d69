/*
 * Gathers a player's batting, pitching and fielding counts for the game reports, and lists the
 * players of a side. The line readers share one choice: the season in a playoff game comes from
 * the playoff table, and anything else comes from the player's record under the game or season
 * kind. Split and position lines are added into a fresh copy, so callers can't change the stored
 * counts through the result. Sides, roster places, splits and kinds count from 1, and the index
 * arithmetic turns them into array places.
 */
#include "game/text/game_lines.h"

#include <algorithm>

#include "engine/session/game_state.h"
#include "program/program.h"
#include "program/working_set.h"

namespace bb {
namespace {


// The sums are computed as int and cast back to each field's width; the 8-bit fields wrap past
// 255, so 250 + 10 would be stored as 4.
void Add(StatLine& a, const StatLine& b) {
  a.AtBats = static_cast<std::int16_t>(a.AtBats + b.AtBats);
  a.HomeRuns = static_cast<std::uint8_t>(a.HomeRuns + b.HomeRuns);
  a.Triples = static_cast<std::uint8_t>(a.Triples + b.Triples);
  a.Doubles = static_cast<std::uint8_t>(a.Doubles + b.Doubles);
  a.BaseHits = static_cast<std::int16_t>(a.BaseHits + b.BaseHits);
  a.BasesOnBalls = static_cast<std::int16_t>(a.BasesOnBalls + b.BasesOnBalls);
  a.Strikeouts = static_cast<std::int16_t>(a.Strikeouts + b.Strikeouts);
  a.RunsBattedIn = static_cast<std::int16_t>(a.RunsBattedIn + b.RunsBattedIn);
  a.IntentionalWalks = static_cast<std::uint8_t>(a.IntentionalWalks + b.IntentionalWalks);
  a.HitByPitch = static_cast<std::uint8_t>(a.HitByPitch + b.HitByPitch);
  a.SacrificeHits = static_cast<std::uint8_t>(a.SacrificeHits + b.SacrificeHits);
  a.SacrificeFlies = static_cast<std::uint8_t>(a.SacrificeFlies + b.SacrificeFlies);
}

// Three kinds lie together per split: split 1 takes places 0 to 2 and split 2 takes 3 to 5, so
// split 2 with kind 3 is place 5.
std::size_t Block(int split, int kind) { return U((split - 1) * 3 + (kind - 1)); }

// A Game request stays on the player's record even in a playoff game.
bool SeasonFromPlayoffs(const Program& p, LineKind kind) { return kind == LineKind::Season && IsPlayoffGame(p); }

const PlayoffStatsRecord& Playoff(Program& p, int side, int k) { return p.working->PlayerPlayoffTable[U(side)][U(k)]; }

}  // namespace

bool IsPlayoffGame(const Program& p) { return p.game->PlayoffGameFlag == "Y"; }

StatLine BattingOf(Program& p, int side, int k, LineKind kind) {
  StatLine s;
  if (SeasonFromPlayoffs(p, kind)) {
    for (const StatLine& l : Playoff(p, side, k).PlayoffBattingLines) Add(s, l);
    return s;
  }
  const int kd = kind == LineKind::Game ? kGameKind : kReplayKind;
  const PlayerRecord& r = SlotPlayer(p, side, k);
  for (int split = 1; split <= 2; ++split) Add(s, r.SplitBattingLines[Block(split, kd)]);
  return s;
}

StatLine PitchingOf(Program& p, int side, int k, LineKind kind) {
  StatLine s;
  if (SeasonFromPlayoffs(p, kind)) {
    for (const StatLine& l : Playoff(p, side, k).PlayoffPitchingLines) Add(s, l);
    return s;
  }
  const int kd = kind == LineKind::Game ? kGameKind : kReplayKind;
  const PlayerRecord& r = SlotPlayer(p, side, k);
  for (int split = 1; split <= 2; ++split) Add(s, r.SplitPitchingLines[Block(split, kd)]);
  return s;
}

BattingExtraLine BattingExtrasOf(Program& p, int side, int k, LineKind kind) {
  if (SeasonFromPlayoffs(p, kind)) return Playoff(p, side, k).PlayoffBattingExtras;
  return SlotPlayer(p, side, k).BattingExtrasByKind[U(kind == LineKind::Game ? kGameKind - 1 : kReplayKind - 1)];
}

PitchingTotalsLine PitchingTotalsOf(Program& p, int side, int k, LineKind kind) {
  if (SeasonFromPlayoffs(p, kind)) return Playoff(p, side, k).PlayoffPitchingTotals;
  return SlotPlayer(p, side, k).PitchingTotals[U(kind == LineKind::Game ? kGameKind - 1 : kReplayKind - 1)];
}

FieldingLine FieldingOf(Program& p, int side, int k, LineKind kind) {
  FieldingLine f;
  auto add = [&f](const FieldingLine& l) {
    f.Putouts = static_cast<std::int16_t>(f.Putouts + l.Putouts);
    f.Assists = static_cast<std::int16_t>(f.Assists + l.Assists);
    f.FieldingErrors = static_cast<std::uint8_t>(f.FieldingErrors + l.FieldingErrors);
    f.DoublePlaysTurned = static_cast<std::uint8_t>(f.DoublePlaysTurned + l.DoublePlaysTurned);
    f.GreatPlays = static_cast<std::uint8_t>(f.GreatPlays + l.GreatPlays);
  };
  if (SeasonFromPlayoffs(p, kind)) {
    for (const FieldingLine& l : Playoff(p, side, k).PlayoffFieldingLines) add(l);
    return f;
  }
  const int kd = kind == LineKind::Game ? kGameKind : kReplayKind;
  const PlayerRecord& r = SlotPlayer(p, side, k);
  // Nine positions lie together per kind, so kind 3 reads places 18 to 26.
  for (int pos = 1; pos <= 9; ++pos) add(r.FieldingByPosition[U((kd - 1) * 9 + pos - 1)]);
  return f;
}

// The remainder test passes 21, 41 and so on to 181; the lower bound keeps out 1, which has the
// same remainder.
bool IsSpotStarterEntry(int entry) { return entry >= 21 && entry <= 181 && entry % 20 == 1; }

std::vector<std::pair<int, int>> LineupListing(const Program& p, int side) {
  std::vector<std::pair<int, int>> out;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const int entry = p.game->LineupSpotCode[U(side)][U(k)];
    if (entry >= 11 && entry <= 250) out.emplace_back(entry, k);
  }
  // Stable, so players with the same entry keep the roster order they were collected in.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

std::vector<int> PitchersInOrder(const Program& p, int side) {
  std::vector<int> out;
  const GameState& g = *p.game;
  // The stored count is bounded before it is used as an index into the list.
  const int count = std::clamp(g.PitchersUsedCount[U(side)], 0, kMaxPitchersUsed);
  for (int n = 1; n <= count; ++n) {
    const int k = g.PitchersUsedList[U(side)][U(n)];
    // A repeated pitcher keeps the place of his first appearance: 4, 9, 4 gives 4, 9. Places
    // outside the roster are dropped, so callers can index with the result.
    if (k < 1 || k > kRosterPlaces || std::find(out.begin(), out.end(), k) != out.end()) continue;
    out.push_back(k);
  }
  return out;
}

}  // namespace bb
