/*
 * Converts the records a posted game adds to into their stored bytes and back, and lists the byte
 * span of every field. One map function per record type holds the offsets, and encoding, decoding
 * and span listing all run that same map with a different io object, so an offset is changed in
 * one place. Film pages, leaders and top performances also carry their stored bytes in raw, which
 * decoding fills and encoding starts from.
 */
#include "records/game/posting_records.h"

#include "records/record_fields.h"

namespace bb {
namespace {

template <class IO>
void MapNewsItem(IO& io, NewsItemRecord& r) {
  io.U8(0, r.NewsMonth);
  io.U8(1, r.NewsDay);
  io.U8(2, r.NewsTeamNumber);
  io.I16(3, r.NewsPlayerNumber);
  io.Char(5, r.NewsKind);
  io.Text(6, 50, r.NewsText);
  io.Text(56, 15, r.NewsBoxName);
}

template <class IO>
void MapSnapshot(IO& io, StandingsSnapshotRecord& r) {
  io.U8(0, r.SnapshotMonth);
  io.U8(1, r.SnapshotDay);
  io.I16(2, r.SnapshotTeamNumber);
  io.I16(4, r.SnapshotWins);
  io.I16(6, r.SnapshotLosses);
  io.I16(8, r.SnapshotStreak);
  io.I16(10, r.SnapshotRunsScored);
  io.I16(12, r.SnapshotRunsAllowed);
  io.I16(14, r.SnapshotHomeWins);
  io.I16(16, r.SnapshotHomeLosses);
  io.I16(18, r.SnapshotDivisionWins);
  io.I16(20, r.SnapshotDivisionLosses);
  MapU8s(io, 22, r.SnapshotLastTen);
}

template <class IO>
void MapFilmPage(IO& io, FilmPageRecord& r) {
  io.Text(0, 55, r.FilmPageTitle);
  // The 34 lines of 55 bytes take 55..1924, which puts the count at 1925 and the end of the mapped
  // part at byte 1926.
  MapTexts(io, 55, 55, r.FilmPageLines);
  io.I16(1925, r.FilmPageCount);
}

template <class IO>
void MapLeaders(IO& io, SeasonLeadersRecord& r) {
  io.U8(0, r.LeadersMarker);
  // Category 3, place 2 is element 3 + 31 * 2 = 65, so its name starts at 1 + 65 * 25 = 1626 and
  // its value at 9549 + 2 * 65 = 9679.
  MapTexts(io, 1, 25, r.LeaderName);
  MapTexts(io, 8526, 3, r.LeaderTeamCode);
  MapI16s(io, 9549, r.LeaderValue);
}

template <class IO>
void MapTop(IO& io, TopPerformancesRecord& r) {
  io.U8(0, r.TopMarker);
  MapU8s(io, 1, r.TopValue);
  MapU8s(io, 962, r.TopReserved);
  MapU8s(io, 1923, r.TopTeamNumber);
  MapU8s(io, 2884, r.TopOpponentNumber);
  MapTexts(io, 3845, 3, r.TopTeamCode);
  // The same element number is used in every table: category 2, rank 1 is element 33, with its
  // roster index at 6728 + 132 = 6860.
  for (std::size_t i = 0; i < r.TopRosterIndex.size(); ++i) io.I32(6728 + 4 * i, r.TopRosterIndex[i]);
  MapTexts(io, 10572, 15, r.TopPlayerName);
  MapI16s(io, 24987, r.TopGameNumber);
  MapU8s(io, 26909, r.TopMonth);
  MapU8s(io, 27870, r.TopDay);
}

template <class R, class Map>
Bytes EncodeWith(const R& r, const Bytes& raw, std::size_t length, Map map) {
  Bytes out = StartEncoding(raw, length);
  ByteEncoder io(out);
  // Decoding writes through the same map, so it takes a non-const record; the cast relies on the
  // encoder only reading the fields.
  map(io, const_cast<R&>(r));
  return out;
}

template <class R, class Map>
R DecodeWith(const Bytes& b, std::size_t length, Map map) {
  R r;
  Bytes buf = b;
  // Short input is padded with zeros and long input is cut, so every mapped offset lies inside the
  // buffer.
  buf.resize(length, 0);
  ByteDecoder io(buf);
  map(io, r);
  return r;
}

template <class R, class Map>
std::vector<FieldSpan> SpansWith(Map map) {
  std::vector<FieldSpan> spans;
  SpanRecorder io(spans);
  R r;
  map(io, r);
  return spans;
}

}  // namespace

// These two records have no raw: their maps fill 71 and 32 bytes without gaps, so encoding can
// start from empty bytes.
#define BB_POSTING_CODEC(Type, Name, Map, Length)                                             \
  Bytes Encode##Name(const Type& r) { return EncodeWith(r, Bytes(), Length, [](auto& io, Type& x) { Map(io, x); }); } \
  Type Decode##Name(const Bytes& b) { return DecodeWith<Type>(b, Length, [](auto& io, Type& x) { Map(io, x); }); }   \
  std::vector<FieldSpan> Name##FieldSpans() { return SpansWith<Type>([](auto& io, Type& x) { Map(io, x); }); }

BB_POSTING_CODEC(NewsItemRecord, NewsItem, MapNewsItem, kNewsItemLength)
BB_POSTING_CODEC(StandingsSnapshotRecord, StandingsSnapshot, MapSnapshot, kSnapshotLength)
#undef BB_POSTING_CODEC

Bytes EncodeFilmPage(const FilmPageRecord& r) {
  return EncodeWith(r, r.raw, kFilmPageRecordLength, [](auto& io, FilmPageRecord& x) { MapFilmPage(io, x); });
}
FilmPageRecord DecodeFilmPage(const Bytes& b) {
  FilmPageRecord r = DecodeWith<FilmPageRecord>(b, kFilmPageRecordLength, [](auto& io, FilmPageRecord& x) { MapFilmPage(io, x); });
  // Set after the mapping, because DecodeWith returns a fresh record. It keeps bytes 1927..1999,
  // which no field covers, for the next encoding.
  r.raw = b;
  r.raw.resize(kFilmPageRecordLength, 0);
  return r;
}
std::vector<FieldSpan> FilmPageFieldSpans() {
  return SpansWith<FilmPageRecord>([](auto& io, FilmPageRecord& x) { MapFilmPage(io, x); });
}

Bytes EncodeSeasonLeaders(const SeasonLeadersRecord& r) {
  return EncodeWith(r, r.raw, kRankedTableRecordLength, [](auto& io, SeasonLeadersRecord& x) { MapLeaders(io, x); });
}
SeasonLeadersRecord DecodeSeasonLeaders(const Bytes& b) {
  SeasonLeadersRecord r =
      DecodeWith<SeasonLeadersRecord>(b, kRankedTableRecordLength, [](auto& io, SeasonLeadersRecord& x) { MapLeaders(io, x); });
  r.raw = b;
  r.raw.resize(kRankedTableRecordLength, 0);
  return r;
}
std::vector<FieldSpan> SeasonLeadersFieldSpans() {
  return SpansWith<SeasonLeadersRecord>([](auto& io, SeasonLeadersRecord& x) { MapLeaders(io, x); });
}

Bytes EncodeTopPerformances(const TopPerformancesRecord& r) {
  return EncodeWith(r, r.raw, kRankedTableRecordLength, [](auto& io, TopPerformancesRecord& x) { MapTop(io, x); });
}
TopPerformancesRecord DecodeTopPerformances(const Bytes& b) {
  TopPerformancesRecord r =
      DecodeWith<TopPerformancesRecord>(b, kRankedTableRecordLength, [](auto& io, TopPerformancesRecord& x) { MapTop(io, x); });
  // The fields end at byte 28830; the rest of the 30000 bytes is kept only here.
  r.raw = b;
  r.raw.resize(kRankedTableRecordLength, 0);
  return r;
}
std::vector<FieldSpan> TopPerformancesFieldSpans() {
  return SpansWith<TopPerformancesRecord>([](auto& io, TopPerformancesRecord& x) { MapTop(io, x); });
}

}  // namespace bb
