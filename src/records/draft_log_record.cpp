/*
 * Turns the two draft records from bytes into structs and back, and moves older data into the
 * current tables. One map template per record holds the offsets, and running it with a decoder, an
 * encoder or a span recorder gives reading, writing and layout listing from the same list.
 * Decoding keeps the padded bytes in `raw`, and encoding starts from them before the fields are
 * laid over. UpgradeDraftLog works on the decoded structs alone, so its result reaches the bytes
 * only through a later encode.
 */
#include "records/draft_log_record.h"

#include "records/record_fields.h"

namespace bb {
namespace {

// Bytes 23732..29999 are not used.
template <class IO>
void MapDraftStateRecord(IO& io, DraftStateRecord& r) {
  io.U8(0, r.DraftBatsFilter);
  io.U8(1, r.DraftThrowsFilter);
  io.U8(2, r.DraftPlayerFilter);
  io.U8(3, r.DraftAtBatMinimum);
  io.U8(4, r.DraftInningsMinimum);
  io.U8(5, r.DraftMode);
  io.U8(6, r.Rounds);
  io.U8(7, r.DraftStyle);
  io.U8(8, r.DraftPause);
  io.U8(9, r.DraftDisplayView);
  io.U8(10, r.DraftHeaderSpare);
  MapU8s(io, 11, r.LegacyDraftOrder);
  MapI16s(io, 4011, r.LegacyDraftPicks);
  MapU8s(io, 12011, r.LegacyManagerKinds);
  MapU8s(io, 12091, r.LegacyManagerPriorities);
  io.U8(12891, r.DraftLayoutMarker);
  MapU8s(io, 12892, r.DraftOrder);
  MapU8s(io, 22492, r.GeneralManagerKind);
  io.Text(22732, 1000, r.DraftReservedText);
}

// Bytes 21600..29999 are not used.
template <class IO>
void MapDraftPickRecord(IO& io, DraftPickRecord& r) {
  MapU8s(io, 0, r.GeneralManagerPriority);
  MapI16s(io, 2400, r.DraftPicks);
}

// Picks lie 50 rounds apart even though the upgrade reads only 40 of them: round 2 of pick 3 sits
// at 2 * 50 + 1 = 101.
std::size_t LegacyIndex(int round, int pick) { return static_cast<std::size_t>((pick - 1) * 50 + (round - 1)); }

}  // namespace

DraftStateRecord DecodeDraftStateRecord(const Bytes& bytes) {
  DraftStateRecord r;
  r.raw = bytes;
  // Short input is filled with zeros and long input is cut, so the offsets in the map lie inside
  // the buffer.
  r.raw.resize(kDraftLogRecordLength, 0);
  ByteDecoder io(r.raw);
  MapDraftStateRecord(io, r);
  return r;
}

Bytes EncodeDraftStateRecord(const DraftStateRecord& r) {
  Bytes out = StartEncoding(r.raw, kDraftLogRecordLength);
  ByteEncoder io(out);
  // The map takes a mutable record because decoding shares it; the cast lets a const record go
  // through the same list of offsets.
  MapDraftStateRecord(io, const_cast<DraftStateRecord&>(r));
  return out;
}

std::vector<FieldSpan> DraftStateRecordFieldSpans() {
  std::vector<FieldSpan> spans;
  SpanRecorder io(spans);
  DraftStateRecord r;
  MapDraftStateRecord(io, r);
  return spans;
}

DraftPickRecord DecodeDraftPickRecord(const Bytes& bytes) {
  DraftPickRecord r;
  r.raw = bytes;
  r.raw.resize(kDraftLogRecordLength, 0);
  ByteDecoder io(r.raw);
  MapDraftPickRecord(io, r);
  return r;
}

Bytes EncodeDraftPickRecord(const DraftPickRecord& r) {
  Bytes out = StartEncoding(r.raw, kDraftLogRecordLength);
  ByteEncoder io(out);
  MapDraftPickRecord(io, const_cast<DraftPickRecord&>(r));
  return out;
}

std::vector<FieldSpan> DraftPickRecordFieldSpans() {
  std::vector<FieldSpan> spans;
  SpanRecorder io(spans);
  DraftPickRecord r;
  MapDraftPickRecord(io, r);
  return spans;
}

bool UpgradeDraftLog(DraftLogRecord& log) {
  DraftStateRecord& s = log.State;
  DraftPickRecord& k = log.Picks;
  if (s.DraftLayoutMarker == kDraftLayoutMarkerValue) return false;
  s.DraftLayoutMarker = kDraftLayoutMarkerValue;
  if (s.Rounds > kDraftRounds) s.Rounds = kDraftRounds;
  for (int n = 1; n <= kLegacyDraftTeams; ++n) {
    s.ManagerKind(n) = s.LegacyManagerKinds[static_cast<std::size_t>(n - 1)];
    for (int r = 1; r <= kDraftRounds; ++r) {
      s.Order(r, n) = s.LegacyDraftOrder[LegacyIndex(r, n)];
      k.Pick(r, n) = s.LegacyDraftPicks[LegacyIndex(r, n)];
    }
    for (int p = 1; p <= 10; ++p) {
      // Priority 2 of team 3 is read from 80 + 2 = 82 and lands at 240 + 2 = 242 in the wider
      // table.
      k.Priority(n, p) = s.LegacyManagerPriorities[static_cast<std::size_t>((p - 1) * 80 + (n - 1))];
    }
  }
  for (int n = 201; n <= 240; ++n) {
    s.ManagerKind(n) = 0;
    for (int r = 1; r <= kDraftRounds; ++r) {
      s.Order(r, n) = 0;
      k.Pick(r, n) = 0;
    }
    for (int p = 1; p <= 10; ++p) k.Priority(n, p) = 0;
  }
  return true;
}

}  // namespace bb
