// The custom sound effects: for each of 44 named sound events, the file of the
// sounds folder each of its ten variants plays, edited in the program's sound
// settings record in memory and saved as the sound settings file.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "records/settings/sound_settings_record.h"

namespace bb {

struct Program;
class MediaPort;

struct CustomSoundEventEntry {
  const char* name;
  int number;  // the event in the sound settings record
};
inline constexpr int kCustomSoundEventCount = 44;
// The events in the order of the window's list.
const std::array<CustomSoundEventEntry, kCustomSoundEventCount>& CustomSoundEvents();

// The first entry of every list: it stands for "no sound".
std::string SoundDashLine();

// The names the ten variant boxes show for an event (trimmed).
std::array<std::string, kSoundVariants> DisplaySound(const SoundSettingsRecord& r, int customSoundEvent);

// The lists of the window: the dash line, then every file of the sounds folder (by
// name, without regard to letter case) in the boxes; the preview list leaves out
// names longer than 40 characters.
struct CustomSoundLists {
  std::vector<std::string> boxes;
  std::vector<std::string> preview;
};
CustomSoundLists ListCustomSoundFiles(const std::filesystem::path& soundsFolder);

// An entry chosen in box `variant`: its trimmed text, cut to 40 characters; the dash
// line stores 40 dashes, which plays nothing.
void ChooseSoundVariant(SoundSettingsRecord& r, int customSoundEvent, int variant, const std::string& entry);

inline constexpr const char* kSoundNameTooLong = "Sound files must be 40 characters or less!";
// A double-click in the preview list: plays the file on `port`'s player 0 at volume
// 100. The dash line plays nothing; a name over 40 characters or with a folder part
// is refused with a message. True when something was started.
bool PreviewCustomSound(Program& p, MediaPort& port, const std::string& entry);

// "Restore Default Sounds": asks; on Yes the default table. True when restored.
bool RestoreDefaultSounds(Program& p);

// "Save": stops the preview and writes the sound settings file.
bool SaveCustomSounds(Program& p, MediaPort& port);

}  // namespace bb
