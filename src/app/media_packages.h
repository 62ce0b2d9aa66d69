// The media packages shipped in the program folder (stadium pictures, sounds,
// generic team logos), unpacked into the data root's media folders once per
// edition at activation and again from the Install menu.
#pragma once

#include <string>

namespace bb {

struct Program;

inline constexpr const char* kStadiumPackage = "BaseballStadiumPackage.zip";
inline constexpr const char* kSoundPackage = "BaseballSoundPackage.zip";
inline constexpr const char* kLogoPackage = "BaseballLogos.zip";

enum class PackageOutcome {
  Installed,  // unpacked into its folder
  Missing,    // not in the program folder: nothing to do
  Failed,     // there, but could not be unpacked (damaged, refused entries, disk full)
};

struct PackageInstall {
  PackageOutcome outcome = PackageOutcome::Missing;
  std::string archiveName;  // the package's file name
  std::string problem;      // why it failed, for the person
  bool Failed() const { return outcome == PackageOutcome::Failed; }
};

// Each unpacks its package from the program folder into its media folder
// (BallparkPictureFolder, SoundsFolder, TeamLogoFolder) and reports what happened;
// none of them shows anything.
PackageInstall InstallStadiumPackage(Program& p);
PackageInstall InstallSoundPackage(Program& p);
PackageInstall InstallLogoPackage(Program& p);

// The once-per-edition install of activation: when the settings' installed-media
// edition differs from this edition, the three packages are unpacked (stadiums,
// sounds, logos) and the edition is recorded and the settings saved, unless one of
// them failed: then the person is told (once per run) and the edition stays
// unrecorded, so the next start tries again. Returns true when it recorded.
bool InstallMediaForEdition(Program& p);

// The Install menu's three items: they ask where the item asks, unpack and tell
// the outcome ("Complete!", "Generic Logos Installed!", or what went wrong).
void ReinstallStadiumPhotos(Program& p);
void ReinstallSoundFiles(Program& p);
void ReinstallGenericTeamLogos(Program& p);

}  // namespace bb
