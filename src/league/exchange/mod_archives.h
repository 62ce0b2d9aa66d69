// Mod archives: the pictures and sounds team mods name, packed per kind for the
// selected teams and unpacked by another user into the media folder of that kind.
// The kind is told by the beginning of the archive's name. Archives come from other
// users: an archive is unpacked only into the one folder of its kind, under bare
// names, within limits, and refused whole when any entry is unsafe or is not a file
// of its kind.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;

inline constexpr int kModArchiveKinds = 6;
enum ModArchiveKind : int { kModLogos, kModUniforms, kModPlayerPhotos, kModManagerPhotos, kModVictorySongs, kModStadiumSounds };

struct ModArchiveKindInfo {
  const char* designName;  // "Baseball-Logos.zip"
  const char* kindWord;    // "Logos"
  const char* prefix;      // "BASEBALL-LOGOS", compared in capitals
};
const std::array<ModArchiveKindInfo, kModArchiveKinds>& ModArchiveKindTable();

// The archive's name: the design name, or with a description (even an empty one)
// "Baseball-" & kind word & "-" & the trimmed description & ".zip".
std::string ModArchiveName(int kind, const std::string& description, bool described);
// The kind an archive's name begins with (any case); -1 for none.
int ModArchiveKindOfName(const std::string& name);
// The media folder of a kind.
std::filesystem::path ModKindFolder(const Program& p, int kind);

// The file names a kind takes from team `team` (loaded into slot 1 here), trimmed,
// blanks left out, in the kind's order.
std::vector<std::string> ModArchiveNamesOfTeam(Program& p, int kind, int team);

struct ModArchiveCreation {
  int archives = 0;                      // archives written
  std::vector<std::filesystem::path> written;
  std::vector<std::string> failures;     // an archive that held nothing or failed, and why
};
// For each kind of `kinds` (with its name in `names`, same order) a new archive in
// `folder` holding every file of the selected teams that is in the kind's folder
// (each name once), replacing an older one only once complete.
ModArchiveCreation CreateModArchives(Program& p, const std::filesystem::path& folder, const std::vector<int>& kinds,
                                     const std::vector<std::string>& names, const std::vector<int>& teams);
// The closing message of a creation.
std::string ModArchiveCreationMessage(const ModArchiveCreation& c, int teams, const std::filesystem::path& folder);

// The ".zip" files of a folder whose names begin with a kind's prefix, by name.
std::vector<std::string> ModArchivesIn(const std::filesystem::path& folder);

struct ModInstallOutcome {
  bool ok = false;
  int files = 0;
  std::filesystem::path folder;  // where it went
  std::string error;
};
// Unpacks the archive into the folder of the kind its name tells; existing files of
// the same names are replaced.
ModInstallOutcome InstallModArchive(Program& p, const std::filesystem::path& archive);

}  // namespace bb
