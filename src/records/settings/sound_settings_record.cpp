/*
 * Converts the sound settings record between its 28401-byte image and its named fields, and fills
 * in the default file names. One mapping template states the layout; decoding and encoding both
 * run it, each with its own IO object, over the record's own raw buffer. DefaultSounds changes
 * only the names in memory, so EncodeSoundSettings has to run before raw holds them.
 */
#include "records/settings/sound_settings_record.h"

#include <string_view>

namespace bb {
namespace {

constexpr std::size_t kNamesAt = 1;

template <class IO>
void MapSoundSettings(IO& io, SoundSettingsRecord& r) {
  io.U8(0, r.SoundSettingsMarker);
  // Slots run through all events of one variant before the next variant. Event 1, variant 2 is
  // slot 1 + 71 * 2 = 143 and starts at byte 1 + 40 * 143 = 5721; the last slot, 709, ends exactly
  // at the record's length.
  for (std::size_t i = 0; i < r.SoundFileNames.size(); ++i) {
    io.Text(kNamesAt + kSoundNameWidth * i, kSoundNameWidth, r.SoundFileNames[i]);
  }
}

// One event's default: `stem` followed by the variant counter 1..variants when
// variants > 0 (the same name in every slot when 0), then `extension`.
struct SoundDefault {
  int event;
  std::string_view stem;
  int variants;
  std::string_view extension;
};

// Events without a row (21..30, 38..49, 66..70) keep the dash filler. An event number must stay
// within 0..70, because Name does not check its index.
constexpr SoundDefault kSoundDefaults[] = {
    {0, "VPC Large Stadium Crowd", 0, ".mp3"},
    {1, "VPC Cheer ", 8, ".mp3"},
    {2, "VPC Cheer Loud ", 3, ".mp3"},
    {3, "VPC Cheer Long ", 3, ".mp3"},
    {4, "VPC Ohh ", 2, ".mp3"},
    {5, "VPC Applause ", 3, ".mp3"},
    {6, "VPC Boo ", 2, ".mp3"},
    {7, "VPC Crowd Rally Clap ", 2, ".mp3"},
    {8, "VPC Trumpet", 0, ".mp3"},
    {9, "VPC Crowd PA ", 3, ".mp3"},
    {10, "Take Me Out To The Ballgame ", 3, ".mp3"},
    {11, "Take Me Out To The Ballgame ", 3, ".mp3"},
    {12, "Take Me Out To The Ballgame ", 3, ".mp3"},
    {13, "VPC Crowd Organ ", 5, ".mp3"},
    {14, "VPC Crowd Organ ", 5, ".mp3"},
    {15, "VPC Crowd Organ ", 5, ".mp3"},
    {16, "VPC Vendor Hot Dog ", 2, ".mp3"},
    {17, "VPC Vendor Cold Beer", 0, ".mp3"},
    {18, "USA_anthem_short ", 3, ".mp3"},
    {19, "CAN_anthem_short ", 3, ".mp3"},
    {20, "VPC Fireworks", 0, ".mp3"},
    {31, "VPC Baseball Hit ", 5, ".mp3"},
    {32, "VPC Baseball Hard Hit ", 3, ".mp3"},
    {33, "VPC Baseball Bunt", 0, ".mp3"},
    {34, "VPC Baseball Catch ", 5, ".mp3"},
    {35, "VPC Baseball HBP", 0, ".mp3"},
    {36, "VPC Baseball Wall", 0, ".mp3"},
    {37, "VPC Collision ", 3, ".wav"},
    {50, "Umpire Play Ball ", 4, ".mp3"},
    {51, "Umpire Strike ", 4, ".mp3"},
    {52, "Umpire Ball ", 6, ".mp3"},
    {53, "Umpire Foul ", 3, ".mp3"},
    {54, "Umpire Foul Tip ", 3, ".mp3"},
    {55, "Umpire Strike Three ", 5, ".mp3"},
    {56, "Umpire Strike 3 You're Out ", 4, ".mp3"},
    {57, "Umpire Ball Four ", 3, ".mp3"},
    {58, "Umpire Safe ", 7, ".mp3"},
    {59, "Umpire Out ", 8, ".mp3"},
    {60, "Umpire Infield Fly ", 1, ".mp3"},
    {61, "Umpire Take Base ", 2, ".mp3"},
    {62, "Umpire Balk ", 1, ".mp3"},
    {63, "Umpire Dead Ball ", 3, ".mp3"},
    {64, "Umpire Time ", 3, ".mp3"},
    {65, "Umpire Outta Here ", 3, ".mp3"},
};

std::string Padded(std::string s) {
  // Cuts as well as pads: a name over 40 characters would lose its end, extension included.
  s.resize(kSoundNameWidth, ' ');
  return s;
}

}  // namespace

SoundSettingsRecord::SoundSettingsRecord() { SoundFileNames.fill(std::string(kSoundNameWidth, ' ')); }

void DecodeSoundSettings(SoundSettingsRecord& r) {
  ByteDecoder io(r.raw);
  MapSoundSettings(io, r);
}

void EncodeSoundSettings(SoundSettingsRecord& r) {
  // A buffer of any other length is replaced as a whole, so a record that was never read can still
  // be encoded.
  if (r.raw.size() != kSoundSettingsRecordLength) {
    r.raw.assign(kSoundSettingsRecordLength, ' ');
    r.raw[0] = 0;
  }
  ByteEncoder io(r.raw);
  MapSoundSettings(io, r);
}

void DefaultSounds(SoundSettingsRecord& r) {
  r.SoundFileNames.fill(std::string(kSoundNameWidth, '-'));
  for (const auto& d : kSoundDefaults) {
    for (int v = 0; v < kSoundVariants; ++v) {
      std::string name(d.stem);
      // With 3 variants, slots 0..9 get 1, 2, 3, 1, 2, 3, 1, 2, 3, 1.
      if (d.variants > 0) name += std::to_string(v % d.variants + 1);
      name += d.extension;
      r.Name(d.event, v) = Padded(name);
    }
  }
}

}  // namespace bb
