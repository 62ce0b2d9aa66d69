/*
 * Reads and writes one record-book entry through a single field mapping that decoding, encoding
 * and span listing share, so an offset changed there changes for all three.
 */
#include "records/record_book_record.h"

#include "records/record_fields.h"

namespace bb {
namespace {

// Bytes 200..299 are not used.
template <class IO>
void MapRecordBookRecord(IO& io, RecordBookRecord& r) {
  MapI16s(io, 0, r.RecordValues);
  MapTexts(io, 10, 20, r.RecordHolders);
  MapTexts(io, 110, 3, r.RecordTeams);
  MapTexts(io, 125, 3, r.RecordOpponents);
  // Five dates of 12 bytes fill 140..199.
  MapTexts(io, 140, 12, r.RecordDates);
}

}  // namespace

RecordBookRecord DecodeRecordBookRecord(const Bytes& bytes) {
  RecordBookRecord r;
  r.raw = bytes;
  r.raw.resize(kRecordBookRecordLength, 0);
  ByteDecoder io(r.raw);
  MapRecordBookRecord(io, r);
  return r;
}

Bytes EncodeRecordBookRecord(const RecordBookRecord& r) {
  Bytes out = StartEncoding(r.raw, kRecordBookRecordLength);
  ByteEncoder io(out);
  // The mapping takes a mutable record because decoding fills it, hence the cast.
  MapRecordBookRecord(io, const_cast<RecordBookRecord&>(r));
  return out;
}

std::vector<FieldSpan> RecordBookRecordFieldSpans() {
  std::vector<FieldSpan> spans;
  SpanRecorder io(spans);
  RecordBookRecord r;
  MapRecordBookRecord(io, r);
  return spans;
}

}  // namespace bb
