#include "store/league/record_book.h"

#include "program/program.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "store/records/record_fields.h"
#include "program/rules_state.h"

namespace bb {
namespace {

// Bytes 200..299 are not used.
template <class IO>
void MapRecordBookRecord(IO& io, RecordBookRecord& r) {
  MapI16s(io, 0, r.RecordValues);
  MapTexts(io, 10, 20, r.RecordHolders);
  MapTexts(io, 110, 3, r.RecordTeams);
  MapTexts(io, 125, 3, r.RecordOpponents);
  MapTexts(io, 140, 12, r.RecordDates);
}

// An empty RecordsFolder becomes the active league's folder; switching leagues
// empties it again (ReloadLeague), so the book always follows the active league.
std::filesystem::path BookFile(Program& p) {
  auto& folder = p.rules->RecordsFolder;
  if (folder.empty()) folder = p.folders.ActiveLeagueFolder;
  return InFolder(folder, kRecordBookFileName);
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

std::filesystem::path AllTimeRecordsFolder(const Program& p) { return p.folders.DataRootFolder; }

void LoadRecordBook(Program& p) {
  auto file = BookFile(p);
  if (!FileExists(file)) WriteWholeFile(file, {});
  Bytes whole = ReadWholeFile(file);
  auto& records = p.rules->RecordBookTable.Records();
  for (std::size_t i = 0; i < records.size(); ++i) {
    std::size_t at = i * kRecordBookRecordLength;
    if (at >= whole.size()) {
      records[i] = RecordBookRecord{};
      continue;
    }
    std::size_t end = std::min(whole.size(), at + kRecordBookRecordLength);
    records[i] = DecodeRecordBookRecord(Bytes(whole.begin() + static_cast<std::ptrdiff_t>(at),
                                              whole.begin() + static_cast<std::ptrdiff_t>(end)));
  }
}

void SaveRecordBook(Program& p) {
  auto file = BookFile(p);
  const auto& records = p.rules->RecordBookTable.Records();
  Bytes whole;
  whole.reserve(records.size() * kRecordBookRecordLength);
  for (const auto& r : records) {
    Bytes one = EncodeRecordBookRecord(r);
    whole.insert(whole.end(), one.begin(), one.end());
  }
  WriteWholeFile(file, whole);
}

}  // namespace bb
