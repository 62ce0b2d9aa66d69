// A team's ballpark sound set (ZTTeamSounds, 30000 bytes a record, record n =
// team n): the sound file of each of ten variants of 31 event slots. Slots
// 0..2 are the seventh-inning stretch songs, 3..5 crowd rally sounds, 6..8 organ
// ditties, 9..10 stadium vendors; 11..30 are not used.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/field_span.h"

namespace bb {

inline constexpr std::size_t kTeamSoundsRecordLength = 30000;
inline constexpr const char* kTeamSoundsFileName = "ZTTeamSounds";
inline constexpr int kTeamSoundSlots = 31;
inline constexpr int kTeamSoundVariants = 10;
inline constexpr std::size_t kTeamSoundNameWidth = 50;
inline constexpr std::uint8_t kTeamSoundsMarkerValue = 155;

struct TeamSoundsRecord {
  std::uint8_t TeamSoundsMarker = 0;
  // Variant v (0..9) of slot e (0..30) at index 31 * v + e; full 50-character width.
  std::array<std::string, kTeamSoundSlots * kTeamSoundVariants> TeamSoundFile;

  std::string& File(int variant, int slot) {
    return TeamSoundFile[static_cast<std::size_t>(kTeamSoundSlots * variant + slot)];
  }
  const std::string& File(int variant, int slot) const {
    return TeamSoundFile[static_cast<std::size_t>(kTeamSoundSlots * variant + slot)];
  }

  Bytes raw;

  friend bool operator==(const TeamSoundsRecord&, const TeamSoundsRecord&) = default;
};

TeamSoundsRecord DecodeTeamSoundsRecord(const Bytes& bytes);
Bytes EncodeTeamSoundsRecord(const TeamSoundsRecord& r);
// Whether encoding `r` gives exactly the record's bytes at `bytes` (its `raw` is
// those bytes and every name would be written as it stands there), found without
// encoding it: a team's sounds mostly stay as they are through a season.
bool EncodesTo(const TeamSoundsRecord& r, const std::uint8_t* bytes);
std::vector<FieldSpan> TeamSoundsRecordFieldSpans();

// The program sound event whose variants fill a slot by default, or -1 for the
// unused slots 11..30.
int DefaultSoundEventOfSlot(int slot);

// Fills slots 0..10 with the program's sound file names: variant v of a slot
// becomes variant v of its sound event (`soundName(event, variant)`), padded to
// 50. The marker and slots 11..30 are left alone.
void FillDefaultTeamSounds(TeamSoundsRecord& r, const std::function<std::string(int event, int variant)>& soundName);

}  // namespace bb
