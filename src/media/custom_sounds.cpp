/*
 * Holds the rules for editing the sound table, apart from the window that shows it. An event
 * number and a variant select one name in the SoundSettingsRecord: DisplaySound reads it,
 * ChooseSoundVariant overwrites it, and RestoreDefaultSounds resets the whole table. Those edits
 * stay in memory until SaveCustomSounds stamps the record and writes it. ListCustomSoundFiles
 * supplies the names to choose from, and PreviewCustomSound lets one be heard without changing the
 * record.
 */
#include "media/custom_sounds.h"

#include <algorithm>
#include <system_error>

#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/files/paths.h"
#include "platform/media/media_port.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "store/settings/settings.h"

namespace bb {

namespace fs = std::filesystem;

const std::array<CustomSoundEventEntry, kCustomSoundEventCount>& CustomSoundEvents() {
  // The numbers have gaps, so a row is not an event number: row 21, counting from 0, is "Hit" with
  // event 31, and row 28 is "Umpire - Play Ball" with event 50. Always go through the number field
  // to reach the record.
  static const std::array<CustomSoundEventEntry, kCustomSoundEventCount> events = {{
      {"Crowd - Background", 0},
      {"Crowd - Short Cheer", 1},
      {"Crowd - Loud Cheer", 2},
      {"Crowd - Long Cheer", 3},
      {"Crowd - Ohh", 4},
      {"Crowd - Applause", 5},
      {"Crowd - Boo", 6},
      {"Crowd - Rally Sounds-1", 7},
      {"Crowd - Rally Sounds-2", 8},
      {"Crowd - Rally Sounds-3", 9},
      {"7th Inning Stretch-1", 10},
      {"7th Inning Stretch-2", 11},
      {"7th Inning Stretch-3", 12},
      {"Organ Ditty-1", 13},
      {"Organ Ditty-2", 14},
      {"Organ Ditty-3", 15},
      {"Stadium Vendor-1", 16},
      {"Stadium Vendor-2", 17},
      {"Anthem - USA", 18},
      {"Anthem - Canada", 19},
      {"Fireworks", 20},
      {"Hit", 31},
      {"Hard Hit", 32},
      {"Bunt", 33},
      {"Catch", 34},
      {"Hit By Pitch", 35},
      {"Off The Wall", 36},
      {"Collision", 37},
      {"Umpire - Play Ball", 50},
      {"Umpire - Strike", 51},
      {"Umpire - Ball", 52},
      {"Umpire - Foul Ball", 53},
      {"Umpire - Foul Tip", 54},
      {"Umpire - Strike 3", 55},
      {"Umpire - Strike 3 Outta Here", 56},
      {"Umpire - Ball 4", 57},
      {"Umpire - Safe", 58},
      {"Umpire - Out", 59},
      {"Umpire - Infield Fly", 60},
      {"Umpire - Take Base", 61},
      {"Umpire - Balk", 62},
      {"Umpire - Dead Ball", 63},
      {"Umpire - Time", 64},
      {"Umpire - Outta Here(Ejection)", 65},
  }};
  return events;
}

std::string SoundDashLine() { return std::string(99, '-'); }

std::array<std::string, kSoundVariants> DisplaySound(const SoundSettingsRecord& r, int customSoundEvent) {
  std::array<std::string, kSoundVariants> shown;
  // An event outside the table yields empty names for all variants, not an error.
  if (customSoundEvent < 0 || customSoundEvent >= kSoundEvents) return shown;
  for (int v = 0; v < kSoundVariants; ++v) shown[static_cast<std::size_t>(v)] = Trim(r.Name(customSoundEvent, v));
  return shown;
}

CustomSoundLists ListCustomSoundFiles(const fs::path& soundsFolder) {
  std::vector<std::string> files;
  std::error_code ec;
  // A folder that cannot be read ends the loop at once, leaving lists that hold only the dash
  // line. The separate error code inside the loop keeps one unreadable entry from cutting the
  // listing short.
  for (fs::directory_iterator it(ResolveCase(soundsFolder), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (it->is_regular_file(kind)) files.push_back(it->path().filename().string());
  }
  std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
    const std::string fa = FoldCase(a), fb = FoldCase(b);
    // Names that differ only in letter case fall back to a plain comparison, so their order does
    // not depend on how the folder was read.
    return fa != fb ? fa < fb : a < b;
  });
  CustomSoundLists lists;
  lists.boxes.push_back(SoundDashLine());
  lists.preview.push_back(SoundDashLine());
  for (const std::string& f : files) {
    lists.boxes.push_back(f);
    if (f.size() <= kSoundNameWidth) lists.preview.push_back(f);
  }
  return lists;
}

void ChooseSoundVariant(SoundSettingsRecord& r, int customSoundEvent, int variant, const std::string& entry) {
  if (customSoundEvent < 0 || customSoundEvent >= kSoundEvents || variant < 0 || variant >= kSoundVariants) return;
  std::string name = Trim(entry);
  // The limit is applied after trimming, so surrounding blanks do not use up any of it.
  if (name.size() > kSoundNameWidth) name.resize(kSoundNameWidth);
  r.Name(customSoundEvent, variant) = name;
}

bool PreviewCustomSound(Program& p, MediaPort& port, const std::string& entry) {
  const std::string name = Trim(entry);
  // The dash line has to be caught before the length test: its 99 characters would otherwise bring
  // up the message about long names.
  if (name.empty() || name == SoundDashLine()) return false;
  if (name.size() > kSoundNameWidth) {
    p.Prompt().Message(kSoundNameTooLong, kSoundNameTooLong);
    return false;
  }
  if (!IsBareName(name)) {
    p.Prompt().Message("A sound must be a file of the sounds folder.", "Custom Sound Effects");
    return false;
  }
  port.SetVolume(0, 100);
  port.SetSource(0, InFolder(p.settings->SoundsFolder, name).string());
  return true;
}

// Replaces the table in memory only; the settings file keeps its old contents until a save.
bool RestoreDefaultSounds(Program& p) {
  const std::string q = "Restore Default Sounds?";
  if (p.Prompt().Message(q, q, PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes) return false;
  DefaultSounds(p.settings->sounds);
  return true;
}

bool SaveCustomSounds(Program& p, MediaPort& port) {
  port.SetSource(0, "");
  // The marker must be set before the write so that the saved record carries it.
  p.settings->sounds.SoundSettingsMarker = kSoundSettingsMarkerValue;
  return SaveSoundSettingsFile(p);
}

}  // namespace bb
