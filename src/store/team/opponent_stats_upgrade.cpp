#include "store/team/opponent_stats_upgrade.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "records/player/player_satellites.h"

namespace bb {
namespace {

constexpr std::size_t kLegacyBase = 136;
constexpr std::size_t kLegacyGames = 136;
constexpr std::size_t kLegacyGamesPitched = 1896;

std::uint8_t OldByte(const PlayerExtraRecord& x, std::size_t table, int t) {
  std::size_t i = table - kLegacyBase + static_cast<std::size_t>(t - 1);
  return i < x.LegacyVsTeamBlock.size() ? static_cast<std::uint8_t>(x.LegacyVsTeamBlock[i]) : 0;
}

// Where each per-opponent column stands in the older tables (offsets of the extra
// record; opponents 1..80, a byte or a word each).
struct ByteRow {
  VsTeamBytes PlayerVsTeamRecord::*table;
  std::size_t old;
};
struct WordRow {
  VsTeamWords PlayerVsTeamRecord::*table;
  std::size_t old;
};
const ByteRow kBytes[] = {
    {&PlayerVsTeamRecord::VsTeamGames, 136},
    {&PlayerVsTeamRecord::VsTeamHits, 376},
    {&PlayerVsTeamRecord::VsTeamDoubles, 456},
    {&PlayerVsTeamRecord::VsTeamTriples, 536},
    {&PlayerVsTeamRecord::VsTeamHomeRuns, 616},
    {&PlayerVsTeamRecord::VsTeamRbi, 696},
    {&PlayerVsTeamRecord::VsTeamRuns, 776},
    {&PlayerVsTeamRecord::VsTeamStolenBases, 856},
    {&PlayerVsTeamRecord::VsTeamCaughtStealing, 936},
    {&PlayerVsTeamRecord::VsTeamWalks, 1016},
    {&PlayerVsTeamRecord::VsTeamStrikeouts, 1096},
    {&PlayerVsTeamRecord::VsTeamHitByPitch, 1176},
    {&PlayerVsTeamRecord::VsTeamSacrificeHits, 1256},
    {&PlayerVsTeamRecord::VsTeamSacrificeFlies, 1336},
    {&PlayerVsTeamRecord::VsTeamGamesPitched, 1896},
    {&PlayerVsTeamRecord::VsTeamHitsAllowed, 2136},
    {&PlayerVsTeamRecord::VsTeamDoublesAllowed, 2216},
    {&PlayerVsTeamRecord::VsTeamTriplesAllowed, 2296},
    {&PlayerVsTeamRecord::VsTeamHomeRunsAllowed, 2376},
    {&PlayerVsTeamRecord::VsTeamEarnedRuns, 2456},
    {&PlayerVsTeamRecord::VsTeamRunsAllowed, 2536},
    {&PlayerVsTeamRecord::VsTeamWalksAllowed, 2616},
    {&PlayerVsTeamRecord::VsTeamStrikeoutsPitched, 2696},
    {&PlayerVsTeamRecord::VsTeamWins, 2776},
    {&PlayerVsTeamRecord::VsTeamLosses, 2856},
    {&PlayerVsTeamRecord::VsTeamSaves, 2936},
    {&PlayerVsTeamRecord::VsTeamHitBatters, 3176},
    {&PlayerVsTeamRecord::VsTeamSacrificeHitsAllowed, 3256},
    {&PlayerVsTeamRecord::VsTeamSacrificeFliesAllowed, 3336},
    {&PlayerVsTeamRecord::VsTeamGamesStarted, 3416},
};
const WordRow kWords[] = {
    {&PlayerVsTeamRecord::VsTeamAtBats, 216},
    {&PlayerVsTeamRecord::VsTeamAtBatsAgainst, 1976},
    {&PlayerVsTeamRecord::VsTeamOutsPitched, 3016},
};

}  // namespace

void MoveVsTeamStatsToNewRecord(const PlayerExtraRecord& x, PlayerVsTeamRecord& v) {
  // Each table is copied as a run: opponents 1..80 as far as the block holds them,
  // the rest zero (a word whose high byte lies past the block reads as zero too).
  const std::string& block = x.LegacyVsTeamBlock;
  for (const auto& row : kBytes) {
    VsTeamBytes& table = v.*(row.table);
    table.fill(0);
    const std::size_t from = row.old - kLegacyBase;
    if (from < block.size())
      std::memcpy(table.data(), block.data() + from, std::min<std::size_t>(80, block.size() - from));
  }
  for (const auto& row : kWords) {
    VsTeamWords& table = v.*(row.table);
    table.fill(0);
    const std::size_t from = row.old - kLegacyBase;
    for (std::size_t t = 0; t < 80 && from + 2 * t + 1 < block.size(); ++t) {
      const auto lo = static_cast<std::uint8_t>(block[from + 2 * t]);
      const auto hi = static_cast<std::uint8_t>(block[from + 2 * t + 1]);
      table[t] = static_cast<std::int16_t>(lo | (hi << 8));
    }
  }
}

namespace {

// True when the old record holds no games and no games pitched against any team:
// neither check below can then change the marker.
// Every table is looked at on every load and is mostly all zeros: its bytes are
// gathered eight at a time and looked at once.
bool NoOldGames(const PlayerExtraRecord& x) {
  std::uint64_t any = 0;
  for (std::size_t table : {kLegacyGames, kLegacyGamesPitched}) {
    const std::size_t from = table - kLegacyBase;
    const std::size_t to = std::min(from + 80, x.LegacyVsTeamBlock.size());
    const char* bytes = x.LegacyVsTeamBlock.data();
    std::size_t i = from;
    for (; i + 8 <= to; i += 8) {
      std::uint64_t w;
      std::memcpy(&w, bytes + i, 8);
      any |= w;
    }
    for (; i < to; ++i) any |= static_cast<std::uint8_t>(bytes[i]);
  }
  return any == 0;
}

}  // namespace

void ClearOlderVsTeamColumns(PlayerExtraRecord& x) {
  std::string& block = x.LegacyVsTeamBlock;
  auto clear = [&block](std::size_t old, std::size_t bytes) {
    const std::size_t from = old - kLegacyBase;
    if (from < block.size()) std::fill_n(block.begin() + static_cast<std::ptrdiff_t>(from), std::min(bytes, block.size() - from), '\0');
  };
  for (const auto& row : kBytes) clear(row.old, 80);
  for (const auto& row : kWords) clear(row.old, 160);
}

void CheckVsTeamRecord(const PlayerExtraRecord& x, PlayerVsTeamRecord& v) {
  if (NoOldGames(x)) {
    if (v.VsTeamMarker != 91) {
      v.VsTeamMarker = 91;
      MoveVsTeamStatsToNewRecord(x, v);
    }
    return;
  }
  for (int t = 1; t <= 80; ++t) {
    bool batting = OldByte(x, kLegacyGames, t) != 0 && v.VsTeamGames[t - 1] != 0;
    bool pitching = OldByte(x, kLegacyGamesPitched, t) != 0 && v.VsTeamGamesPitched[t - 1] != 0;
    if (batting || pitching) {
      v.VsTeamMarker = 91;
      break;
    }
  }
  for (int t = 1; t <= 80; ++t) {
    bool batting = OldByte(x, kLegacyGames, t) != 0 && v.VsTeamGames[t - 1] == 0;
    bool pitching = OldByte(x, kLegacyGamesPitched, t) != 0 && v.VsTeamGamesPitched[t - 1] == 0;
    if (batting || pitching) {
      v.VsTeamMarker = 0;
      break;
    }
  }
  if (v.VsTeamMarker != 91) {
    v.VsTeamMarker = 91;
    MoveVsTeamStatsToNewRecord(x, v);
  }
}

}  // namespace bb
