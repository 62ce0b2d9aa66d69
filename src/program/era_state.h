// The era table in memory: league averages by league code and season.
#pragma once

#include "program/build_paths.h"
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"

namespace bb {

inline constexpr int kEraFirstYear = 1876;
inline constexpr int kEraLastYear = 2100;
inline constexpr int kEraLeagueCount = 20;
inline constexpr int kEraYearCount = kEraLastYear - kEraFirstYear + 1;
inline constexpr int kEraRecordCount = kEraYearCount * kEraLeagueCount;  // 4500
inline constexpr std::size_t kEraRecordLength = 300;
inline constexpr std::size_t kEraLeagueNameWidth = 30;

// One league season: games per team and the league's rates. Every rate counts per
// 1000 at-bats of the whole league season; runs per game and the earned run average
// are per team game. The three percentages at the end are derived at every load.
struct EraRecord {
  std::string EraLeagueName = std::string(kEraLeagueNameWidth, ' ');
  std::int16_t EraSeasonGames = 0;
  double EraHits = 0;
  double EraDoubles = 0;
  double EraTriples = 0;
  double EraHomeRuns = 0;
  double EraWalks = 0;
  double EraStrikeouts = 0;
  double EraHitByPitch = 0;
  double EraSacrificeHits = 0;
  double EraSacrificeFlies = 0;
  double EraStolenBases = 0;
  double EraDoublePlays = 0;  // batters grounded into double plays
  double EraErrors = 0;
  double EraRunsPerGame = 0;
  double EraEarnedRunAverage = 0;
  double EraBattingAverage = 0;
  double EraOnBasePercentage = 0;
  double EraSluggingPercentage = 0;
  Bytes raw;  // the record's bytes as read; reserved bytes go back from here
};

// Era records by league code 1..20 and season 1876..2100. Callers map a year outside
// that range before indexing; indexing outside it throws std::out_of_range.
class EraRecordTable {
 public:
  EraRecordTable() : cells_(kEraRecordCount) {}
  static bool Contains(int league, int year) {
    return league >= 1 && league <= kEraLeagueCount && year >= kEraFirstYear && year <= kEraLastYear;
  }
  EraRecord& operator()(int league, int year) { return cells_.at(Index(league, year)); }
  const EraRecord& operator()(int league, int year) const { return cells_.at(Index(league, year)); }

 private:
  static std::size_t Index(int league, int year) {
    // An out-of-range pair maps past the end, so at() refuses it.
    if (!Contains(league, year)) return static_cast<std::size_t>(kEraRecordCount);
    return static_cast<std::size_t>((year - kEraFirstYear) * kEraLeagueCount + (league - 1));
  }
  std::vector<EraRecord> cells_;
};

struct EraState {
  EraRecordTable EraTable;
  // Where the era data import finds its league season tables ("<code> Batting.csv" and so
  // on). The build points it at the public data sets; the author may point it elsewhere.
  std::filesystem::path EraDataFolder = DefaultSharedDataFolder() / "era";
};

}  // namespace bb
