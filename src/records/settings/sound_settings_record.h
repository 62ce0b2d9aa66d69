// The sound settings record: the sound file chosen for each of 71 ballpark sound
// events in 10 variant slots, one record of the sound settings file in the data root.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/bytes/bytes.h"

namespace bb {

inline constexpr std::size_t kSoundSettingsRecordLength = 28401;
inline constexpr int kSoundEvents = 71;
inline constexpr int kSoundVariants = 10;
inline constexpr std::size_t kSoundNameWidth = 40;
inline constexpr std::uint8_t kSoundSettingsMarkerValue = 'W';
// The boo a marked visiting batter gets: played by this name from the sounds folder,
// outside the table, and shipped in the sound package with the table's defaults.
inline constexpr const char* kRoadBooSoundFile = "VPB Boo 1.mp3";

struct SoundSettingsRecord {
  Bytes raw;
  std::uint8_t SoundSettingsMarker = 0;
  // Event e (0..70), variant v (0..9) at index e + 71 * v; full 40-character width.
  std::array<std::string, kSoundEvents * kSoundVariants> SoundFileNames;

  // A record before anything was read: marker 0, every name blank.
  SoundSettingsRecord();
  std::string& Name(int event, int variant) { return SoundFileNames[static_cast<std::size_t>(event + kSoundEvents * variant)]; }
  const std::string& Name(int event, int variant) const {
    return SoundFileNames[static_cast<std::size_t>(event + kSoundEvents * variant)];
  }
};

// Reads the fields from `raw` (which must hold the record's length).
void DecodeSoundSettings(SoundSettingsRecord& r);
// Writes the fields over `raw` (a fresh blank buffer when raw is empty).
void EncodeSoundSettings(SoundSettingsRecord& r);

// Fills all 710 names with the default sound files: every slot first gets the
// filler of 40 dashes, then each event with defaults numbers its variants 1..N
// over and over.
void DefaultSounds(SoundSettingsRecord& r);

}  // namespace bb
