/*
 * Turns a team's sound record into a struct and back through one template that lists the fields.
 * Decoding, encoding, byte comparison and span recording each hand that template a different io
 * object, so they share a single layout. The struct also carries the source bytes in `raw`, which
 * lets bytes outside the mapped fields take part in comparisons. The default fill works on the
 * struct alone.
 */
#include "records/team_sounds.h"

#include <cstring>
#include <stdexcept>

#include "platform/files/record_file.h"
#include "records/record_fields.h"

namespace bb {
namespace {

// Bytes 15501..29999 are not used.
template <class IO>
void MapTeamSoundsRecord(IO& io, TeamSoundsRecord& r) {
  io.U8(0, r.TeamSoundsMarker);
  // 310 names of 50 characters from offset 1 end at byte 15500.
  MapTexts(io, 1, kTeamSoundNameWidth, r.TeamSoundFile);
}

// Program sound events of slots 0..10: stretch songs, rally sounds, organ ditties, vendors.
constexpr std::array<int, 11> kSlotEvents = {10, 11, 12, 7, 8, 9, 13, 14, 15, 16, 17};

}  // namespace

TeamSoundsRecord DecodeTeamSoundsRecord(const Bytes& bytes) {
  TeamSoundsRecord r;
  r.raw = bytes;
  // A short input is filled out with zeros and a long one cut, so every mapped offset lies inside
  // the buffer.
  r.raw.resize(kTeamSoundsRecordLength, 0);
  ByteDecoder io(r.raw);
  MapTeamSoundsRecord(io, r);
  return r;
}

Bytes EncodeTeamSoundsRecord(const TeamSoundsRecord& r) {
  Bytes out = StartEncoding(r.raw, kTeamSoundsRecordLength);
  ByteEncoder io(out);
  MapTeamSoundsRecord(io, const_cast<TeamSoundsRecord&>(r));
  return out;
}

bool EncodesTo(const TeamSoundsRecord& r, const std::uint8_t* bytes) {
  static const bool fits = SpansFit(TeamSoundsRecordFieldSpans(), kTeamSoundsRecordLength);
  // `bytes` must point to a whole record of 30000 bytes. Comparing `raw` first covers the unmapped
  // bytes; the field pass below then catches names changed since decoding.
  if (!fits || r.raw.size() != kTeamSoundsRecordLength || std::memcmp(r.raw.data(), bytes, kTeamSoundsRecordLength) != 0)
    return false;
  bool same = true;
  RecordByteMatcher io(bytes, &same);
  MapTeamSoundsRecord(io, const_cast<TeamSoundsRecord&>(r));
  return same;
}

std::vector<FieldSpan> TeamSoundsRecordFieldSpans() {
  std::vector<FieldSpan> spans;
  SpanRecorder io(spans);
  TeamSoundsRecord r;
  MapTeamSoundsRecord(io, r);
  return spans;
}

int DefaultSoundEventOfSlot(int slot) {
  if (slot < 0 || slot >= static_cast<int>(kSlotEvents.size())) return -1;
  return kSlotEvents[static_cast<std::size_t>(slot)];
}

void FillDefaultTeamSounds(TeamSoundsRecord& r, const std::function<std::string(int, int)>& soundName) {
  for (int slot = 0; slot < static_cast<int>(kSlotEvents.size()); ++slot) {
    for (int v = 0; v < kTeamSoundVariants; ++v) {
      std::string name = soundName(DefaultSoundEventOfSlot(slot), v);
      // This also cuts a name longer than 50 characters.
      name.resize(kTeamSoundNameWidth, ' ');
      // Variant 2 of slot 3 holds event 7's sound and lands at index 31 * 2 + 3 = 65.
      r.File(v, slot) = name;
    }
  }
}

}  // namespace bb
