/*
 * One field map serves decoding, encoding and the layout listing, so a place changed there changes
 * for all three. Decoding keeps the record's bytes and encoding writes the fields over a copy of
 * them, so bytes no field maps survive a round trip.
 */
#include "records/game/game_result_record.h"

#include "records/record_fields.h"

#include "records/game/game_record_fields.h"

namespace bb {
namespace {

template <class IO, class R>
void MapGameResult(IO& io, R& r) {
  MapSharedGameFields(io, r);
  // These places up to 177 fill gaps the shared layout leaves, such as 103 to 118.
  io.U8(103, r.HomeRunsBySide[1]);
  io.U8(104, r.HomeRunsBySide[2]);
  io.Text(109, 10, r.DatePlayed);
  io.Char(177, r.ResultGameKind);
  io.U8(200, r.ResultExtensionMarker);
  io.I16(201, r.ScheduleIndexOfGame);
  io.Text(203, 75, r.ExtensionText);
  io.Text(278, 50, r.TeamNotes[1]);
  io.Text(328, 50, r.TeamNotes[2]);
  // The sixth line starts at 678 and ends at 738, exactly where the scores begin.
  for (std::size_t i = 0; i < 6; ++i) {
    io.Text(378 + 60 * i, 60, r.StarLines[i]);
    io.U8(738 + i, r.StarScores[i]);
  }
  io.U8(744, r.GameIdentity.Marker);
  io.I32(745, r.GameIdentity.Words[0]);
  io.I32(749, r.GameIdentity.Words[1]);
}

}  // namespace

GameResultRecord DecodeGameResult(const Bytes& b) {
  GameResultRecord r;
  r.raw = b;
  // Short input gains zeros, so every mapped place exists.
  r.raw.resize(kGameResultRecordLength, 0);
  ByteDecoder io(r.raw);
  MapGameResult(io, r);
  return r;
}

Bytes EncodeGameResult(const GameResultRecord& r) {
  Bytes out = r.raw.empty() ? Bytes(kGameResultRecordLength, 0) : r.raw;
  out.resize(kGameResultRecordLength, 0);
  ByteEncoder io(out);
  MapGameResult(io, r);
  return out;
}

// Replaces whatever the extension held, but leaves GameIdentity as it was.
void InitResultExtension(GameResultRecord& r) {
  r.ResultExtensionMarker = kResultExtensionMarkerValue;
  r.ScheduleIndexOfGame = 0;
  r.ExtensionText.assign(75, ' ');
  for (std::size_t side = 1; side <= 2; ++side) r.TeamNotes[side].assign(50, ' ');
  for (auto& line : r.StarLines) line.assign(60, ' ');
  r.StarScores.fill(0);
}

std::vector<FieldSpan> GameResultFieldSpans() {
  std::vector<FieldSpan> spans;
  SpanRecorder io(spans);
  GameResultRecord r;
  MapGameResult(io, r);
  return spans;
}

}  // namespace bb
