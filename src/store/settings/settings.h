// Loading and saving the settings record and the sound settings record.
#pragma once

#include <filesystem>

namespace bb {

struct Program;

// The park picture a new settings record names as the default for every park.
inline constexpr const char* kDefaultParkPhoto = "Camden.jpg";

// The settings file "BaseballSetup.dat" and the sound settings file
// "BaseballSounds<edition>.dat" in the data root of the data drive.
std::filesystem::path SettingsFilePath(const Program& p);
std::filesystem::path SoundSettingsFilePath(const Program& p);

// Reads the drive marker and the recent-league list, reads both settings records,
// upgrades the settings record group by group and writes both back. When the data
// root cannot be used it tells the person once, falls back for this run only and
// saves nothing.
void LoadSetupFile(Program& p);

// Writes both records as record 1 of their files. Returns false (after telling
// the person once per run) when the data root cannot be written.
bool SaveSetupFile(Program& p);

// Writes the sound settings record alone, at the start of its file (the custom sound
// effects window's "Save"). False (after telling the person once per run) when the
// data root cannot be written.
bool SaveSoundSettingsFile(Program& p);

}  // namespace bb
