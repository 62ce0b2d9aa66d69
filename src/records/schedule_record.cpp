/*
 * Converts schedule games and day-game conversion entries between structs and fixed-length bytes.
 * One map function per record lists the offsets, and decoding, encoding and span recording all run
 * through it, so they cannot disagree on a layout. Decoding keeps the bytes in raw and encoding
 * writes the fields over a copy of them, so bytes no field covers survive a round trip.
 */
#include "records/schedule_record.h"

#include "records/record_fields.h"

#include "records/game/game_record_fields.h"

namespace bb {
namespace {

// R is deduced const when encoding and mutable when decoding, so one list serves both directions.
template <class IO, class R>
void MapScheduleGame(IO& io, R& r) {
  MapSharedGameFields(io, r);
  io.Char(2, r.SideManagerKinds[1]);
  io.Char(3, r.SideManagerKinds[2]);
  io.U8(4, r.GameLeagueKind);
  io.Char(9, r.ScheduledGameStatus);
  io.Char(107, r.DayNightFlag);
  io.Char(kLoadedStatusOffset, r.LoadedStatus);
  io.I16(196, r.GameParkNumber);
  io.U8(198, r.ParkFieldMarker);
}

template <class IO, class R>
void MapScheduleConvert(IO& io, R& r) {
  io.I16(0, r.SeasonYear);
  io.U8(2, r.Month);
  io.U8(3, r.Day);
  io.U8(4, r.GameNumber);
  io.Text(5, 3, r.VisitorCode);
  io.U8(8, r.VisitorLeague);
  io.Text(9, 3, r.HomeCode);
  io.U8(12, r.HomeLeague);
}

// A new schedule record: numbers zero, text and the unused text areas blank.
Bytes FreshScheduleBuffer() {
  Bytes b(kScheduleRecordLength, 0);
  PutText(b, 109, 10, "");
  PutText(b, 177, 1, "");
  return b;
}

}  // namespace

// The round trip pads each mapped text to its width and fills raw, as in a record that was read.
ScheduleGameRecord BlankScheduleGame() { return DecodeScheduleGame(EncodeScheduleGame(ScheduleGameRecord{})); }

ScheduleGameRecord DecodeScheduleGame(const Bytes& b) {
  ScheduleGameRecord r;
  r.raw = b;
  r.raw.resize(kScheduleRecordLength, 0);
  // Reads the resized copy, not b: a 150-byte input gives park number 0 from bytes 196 and 197
  // instead of running past its end.
  ByteDecoder io(r.raw);
  MapScheduleGame(io, r);
  return r;
}

Bytes EncodeScheduleGame(const ScheduleGameRecord& r) {
  Bytes out = r.raw.empty() ? FreshScheduleBuffer() : r.raw;
  out.resize(kScheduleRecordLength, 0);
  ByteEncoder io(out);
  MapScheduleGame(io, r);
  return out;
}

ScheduleConvertRecord DecodeScheduleConvert(const Bytes& b) {
  ScheduleConvertRecord r;
  r.raw = b;
  r.raw.resize(kScheduleConvertRecordLength, 0);
  ByteDecoder io(r.raw);
  MapScheduleConvert(io, r);
  return r;
}

Bytes EncodeScheduleConvert(const ScheduleConvertRecord& r) {
  // Zeros are enough for a new entry, since both text fields are mapped and an empty code is
  // written as blanks.
  Bytes out = r.raw.empty() ? Bytes(kScheduleConvertRecordLength, 0) : r.raw;
  out.resize(kScheduleConvertRecordLength, 0);
  ByteEncoder io(out);
  MapScheduleConvert(io, r);
  return out;
}

std::vector<FieldSpan> ScheduleGameFieldSpans() {
  std::vector<FieldSpan> spans;
  SpanRecorder io(spans);
  ScheduleGameRecord r;
  MapScheduleGame(io, r);
  return spans;
}

std::vector<FieldSpan> ScheduleConvertFieldSpans() {
  std::vector<FieldSpan> spans;
  SpanRecorder io(spans);
  ScheduleConvertRecord r;
  MapScheduleConvert(io, r);
  return spans;
}

}  // namespace bb
