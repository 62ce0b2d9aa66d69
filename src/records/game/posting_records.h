// The league files a posted game adds to: news items (ZTnews), standings
// snapshots (ZTWL), film pages (".flm"), the season leaders (ZtLeaders) and the
// top single-game performances (ZtTop).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/field_span.h"

namespace bb {

// ---- ZTnews: 100-byte slots, 71 bytes written; records are only appended.
inline constexpr std::size_t kNewsSlotLength = 100;
inline constexpr std::size_t kNewsItemLength = 71;
struct NewsItemRecord {
  std::uint8_t NewsMonth = 0;
  std::uint8_t NewsDay = 0;
  std::uint8_t NewsTeamNumber = 0;
  std::int16_t NewsPlayerNumber = 0;  // 0 for a team item
  char NewsKind = 'T';                // 'T' team, 'P' player
  std::string NewsText;               // 50; lines separated by character 13
  std::string NewsBoxName;            // 15
};
Bytes EncodeNewsItem(const NewsItemRecord& r);  // kNewsItemLength bytes
NewsItemRecord DecodeNewsItem(const Bytes& b);
std::vector<FieldSpan> NewsItemFieldSpans();

// ---- ZTWL: 40-byte slots, 32 bytes written.
inline constexpr const char* kStandingsSnapshotFileName = "ZTWL";
inline constexpr std::size_t kSnapshotSlotLength = 40;
inline constexpr std::size_t kSnapshotLength = 32;
struct StandingsSnapshotRecord {
  std::uint8_t SnapshotMonth = 0;
  std::uint8_t SnapshotDay = 0;
  std::int16_t SnapshotTeamNumber = 0;
  std::int16_t SnapshotWins = 0;
  std::int16_t SnapshotLosses = 0;
  std::int16_t SnapshotStreak = 0;
  std::int16_t SnapshotRunsScored = 0;
  std::int16_t SnapshotRunsAllowed = 0;
  std::int16_t SnapshotHomeWins = 0;
  std::int16_t SnapshotHomeLosses = 0;
  std::int16_t SnapshotDivisionWins = 0;
  std::int16_t SnapshotDivisionLosses = 0;
  std::array<std::uint8_t, 10> SnapshotLastTen{};
};
Bytes EncodeStandingsSnapshot(const StandingsSnapshotRecord& r);  // kSnapshotLength bytes
StandingsSnapshotRecord DecodeStandingsSnapshot(const Bytes& b);
std::vector<FieldSpan> StandingsSnapshotFieldSpans();

// ---- Film files: one 2000-byte page per record, 1927 bytes used.
inline constexpr std::size_t kFilmPageRecordLength = 2000;
inline constexpr int kFilmPageLines = 34;
struct FilmPageRecord {
  std::string FilmPageTitle;                         // 55
  std::array<std::string, kFilmPageLines> FilmPageLines;  // 55 each
  std::int16_t FilmPageCount = 0;
  Bytes raw;
};
Bytes EncodeFilmPage(const FilmPageRecord& r);
FilmPageRecord DecodeFilmPage(const Bytes& b);
std::vector<FieldSpan> FilmPageFieldSpans();

// ---- ZtLeaders: one 30000-byte record; element (category c, place p) = c + 31 p.
inline constexpr const char* kSeasonLeadersFileName = "ZtLeaders";
inline constexpr std::size_t kRankedTableRecordLength = 30000;
inline constexpr int kLeaderCategories = 31;
inline constexpr int kLeaderPlaces = 11;  // 0..10
inline constexpr std::uint8_t kLeadersMarkerValue = 22;
constexpr int LeaderElement(int category, int place) { return category + 31 * place; }
struct SeasonLeadersRecord {
  std::uint8_t LeadersMarker = 0;
  std::array<std::string, 341> LeaderName;  // 25 each
  std::array<std::string, 341> LeaderTeamCode;  // 3 each
  std::array<std::int16_t, 341> LeaderValue{};
  Bytes raw;
};
Bytes EncodeSeasonLeaders(const SeasonLeadersRecord& r);
SeasonLeadersRecord DecodeSeasonLeaders(const Bytes& b);
std::vector<FieldSpan> SeasonLeadersFieldSpans();

// ---- ZtTop: one 30000-byte record; element (category c, rank r) = c + 31 r.
inline constexpr const char* kTopPerformancesFileName = "ZtTop";
inline constexpr int kTopCategories = 31;
inline constexpr int kTopRanks = 31;  // 0..30
inline constexpr std::uint8_t kTopMarkerValue = 33;
constexpr int TopElement(int category, int rank) { return category + 31 * rank; }
struct TopPerformancesRecord {
  std::uint8_t TopMarker = 0;
  std::array<std::uint8_t, 961> TopValue{};
  std::array<std::uint8_t, 961> TopReserved{};
  std::array<std::uint8_t, 961> TopTeamNumber{};
  std::array<std::uint8_t, 961> TopOpponentNumber{};
  std::array<std::string, 961> TopTeamCode;  // 3 each
  std::array<std::int32_t, 961> TopRosterIndex{};
  std::array<std::string, 961> TopPlayerName;  // 15 each
  std::array<std::int16_t, 961> TopGameNumber{};
  std::array<std::uint8_t, 961> TopMonth{};
  std::array<std::uint8_t, 961> TopDay{};
  Bytes raw;
};
Bytes EncodeTopPerformances(const TopPerformancesRecord& r);
TopPerformancesRecord DecodeTopPerformances(const Bytes& b);
std::vector<FieldSpan> TopPerformancesFieldSpans();

}  // namespace bb
