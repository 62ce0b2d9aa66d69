// Team mods: a small file ("ZTM") carrying a team's presentation (colours, nickname,
// alias abbreviations, font, logo, uniforms, manager photo, victory song), made from
// the teams of one league and applied to the teams of another. Mods come from other
// users: every file name a mod holds is taken only as a bare name inside its own
// media folder.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"

namespace bb {

struct Program;
struct TeamRecord;
class FontPort;

// The record's bytes and the slot a mod file gives it; a file written without the
// filler (just the record) reads the same.
inline constexpr std::size_t kTeamModDataLength = 341;
inline constexpr std::size_t kTeamModRecordLength = 10000;
inline constexpr std::uint8_t kTeamModMarkerValue = 99;

// The mod record: 8-bit texts padded with blanks, little-endian numbers.
struct TeamModRecord {
  std::string ModCity;          // 15, matching only
  std::string ModNickname;      // 15
  std::string ModAbbreviation;  // 3, matching only
  std::int16_t ModFirstYear = 0;
  std::int16_t ModLastYear = 0;
  std::array<std::string, 3> ModReservedCodes{"   ", "   ", "   "};  // 3 each
  std::int32_t ModHomeForeColor = 0;
  std::int32_t ModHomeBackColor = 0;
  std::int32_t ModRoadForeColor = 0;
  std::int32_t ModRoadBackColor = 0;
  std::int32_t ModThirdColor = 0;  // shown only
  std::string ModFontName;         // 50
  std::uint8_t ModReservedByte = 0;
  std::string ModLogoFile;                      // 20
  std::array<std::string, 2> ModUniformFiles;   // road, home; 30 each
  std::string ModManagerPhoto;                  // 30
  std::string ModVictorySong;                   // 40
  std::array<std::string, 6> ModAliasAbbreviations;  // 3 each
  std::uint8_t ModMarker = 0;                   // 99: ModAlternateNickname is valid
  std::string ModAlternateNickname;             // 15
  std::string ModReservedText = std::string(40, ' ');
};

// Nothing when `bytes` hold less than the record.
std::optional<TeamModRecord> DecodeTeamMod(const Bytes& bytes);
// The whole 10000-byte slot (the filler zeros).
Bytes EncodeTeamMod(const TeamModRecord& r);
std::optional<TeamModRecord> ReadTeamMod(const std::filesystem::path& file);

// The mod of a team as the league holds it (team, manager records) now.
TeamModRecord TeamModOf(Program& p, int team, int firstYear, int lastYear);

// The years in a mod's file name: the first as four digits with leading zeros
// (850 gives 0850), the last as its digits filled up with nines to four (850 gives
// 8509, 0 gives 0999); both limited to 0..9999.
std::string ModFirstYearText(int year);
std::string ModLastYearText(int year);
// The file name: the city padded to 15, a blank, the abbreviation (3), a blank, the
// years ("-" between), a blank, the trimmed description, ".ZTM"; the whole trimmed,
// the padding inside kept. A character that cannot stand in a file name becomes "-".
std::string TeamModFileName(const TeamModRecord& r, const std::string& description);

// The teams the mod windows list: those in use of 1..80 and then 201..240, ordered
// by their cities as 15-character texts, byte by byte (equal cities keep their order).
std::vector<int> ModTeamList(Program& p);

// The mod files of a folder: extension beginning with "ZTM" in any case, by name.
std::vector<std::string> TeamModFilesIn(const std::filesystem::path& folder);
// Removes the named mod files of a folder; a name that is not a bare file name is
// left alone (it could reach outside the folder).
void DeleteTeamMods(const std::filesystem::path& folder, const std::vector<std::string>& names);
// Whether the file's first 15 characters, trimmed, are the team's trimmed city.
bool ModFileOfCity(const std::string& fileName, const std::string& teamCity);

struct ModMatchRules {
  bool abbreviation = false;
  bool nickname = false;
  bool year = false;
};
// Whether the mod passes the rules for the team (texts trimmed, ignoring case; the
// year within the mod's range).
bool ModMatches(const TeamModRecord& mod, const TeamRecord& team, const ModMatchRules& rules);

// Lays the mod over the team loaded in slot 1 (its team and manager records): the
// colours, nickname, alias abbreviations and (marker 99) alternate nickname always;
// the font when `fonts` has it; each picture and sound only when its file is in its
// media folder with at least 10 bytes. What is missing is added to `missing` as
// " *name* " (" *Manager* " for the photo). Nothing is saved.
void ApplyTeamMod(Program& p, int team, const TeamModRecord& mod, const FontPort& fonts, std::string& missing);
// One mod to one team, saved in one commit. An empty text when saved, else why not.
std::string AssignTeamMod(Program& p, int team, const TeamModRecord& mod, const FontPort& fonts, std::string& missing);

struct TeamModCreation {
  std::vector<std::string> written;  // file names
  std::string error;                 // the first failure, when any
};
// A mod for each team into `folder` (an existing file of its name replaced). With
// `teamYear` both years are the team's season year, else `firstYear`..`lastYear`.
TeamModCreation CreateTeamMods(Program& p, const std::filesystem::path& folder, const std::vector<int>& teams,
                               bool teamYear, int firstYear, int lastYear, const std::string& description);

// Imports the mods of `folder` for the teams (in list order): each file of a team's
// city that passes the rules is laid over it, the team is saved once, and the
// summary goes to the report file (kind "DATABASE") and is presented. Returns the
// report's lines.
std::vector<std::string> ImportTeamMods(Program& p, const std::filesystem::path& folder, const std::vector<int>& teams,
                                        const ModMatchRules& rules, const FontPort& fonts);

}  // namespace bb
