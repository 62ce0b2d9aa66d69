// Built-in tables keyed on a team's city, abbreviation, season and home park:
// abbreviations and colours by city, logo picture names by code, popular team
// nicknames, home-park and city repairs, and the time zone of a home city.
//
// The functions here are pure: they take the team's values and return what the
// tables say. The routines that apply them to the records of a loaded team are
// in team_name_repairs.h.
//
// Two parts of these tables are data rather than rules and are read from the
// program folder (each may be missing; the tables are then empty):
//   "TeamColors.txt"    colour bands, one line a band:
//                       city key|band|home back|home text|road back|road text|third
//                       (band = 1-based number of the band among the city's bands,
//                       third may be left empty = unset; colours red + 256 green + 65536 blue)
//   "TeamNicknames.txt" the popular nicknames that are built on persons' names:
//                       id|nickname   (ids: see kPersonNicknameIds in name_tables.cpp)
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace bb {

inline constexpr const char* kTeamColorsFileName = "TeamColors.txt";
inline constexpr const char* kTeamNicknamesFileName = "TeamNicknames.txt";

struct TeamColors {
  std::int32_t HomeBackColor = 0;
  std::int32_t HomeForeColor = 0;
  std::int32_t RoadBackColor = 0;
  std::int32_t RoadForeColor = 0;
  std::optional<std::int32_t> ThirdColor;  // unset: the home text colour is used
  bool operator==(const TeamColors&) const = default;
};

// Colour bands by (first city key of the row, band number 1..).
using TeamColorData = std::map<std::pair<std::string, int>, TeamColors>;
TeamColorData LoadTeamColorData(const std::filesystem::path& file);

// Person-built popular nicknames by id.
using TeamNicknameData = std::map<std::string, std::string>;
TeamNicknameData LoadTeamNicknameData(const std::filesystem::path& file);

struct TeamColorResult {
  std::string Abbreviation;
  std::int32_t HomeBackColor = 0;
  std::int32_t HomeForeColor = 0;
  std::int32_t RoadBackColor = 0;
  std::int32_t RoadForeColor = 0;
  std::int32_t ThirdColor = 0;
};

// The abbreviation and colours the city table gives a team. `current` holds the
// team's present abbreviation and four colours (its ThirdColor is ignored).
TeamColorResult ResolveTeamColors(const TeamColorData& data, const std::string& city, int season,
                                  const std::string& currentAbbreviation, const TeamColors& current);

// The logo picture file name for a team code and season: the picture name and
// ".jpg", or ".jpg" alone for a code or season the table does not list.
std::string LogoFileForCode(const std::string& code, int season);

// The popular nickname of a team; the stored nickname (untrimmed) when the table
// has nothing for the city, league or season. `league` is 1 or 2.
std::string AltNicknameFor(const TeamNicknameData& data, const std::string& city, int league, int season,
                           const std::string& storedNickname);
// League of a team number for the nickname table: 2 for 41..80 and 221..240, else 1.
int NicknameLeagueOfTeam(int teamNumber);

// Time zone 0 (east) .. 3 (west) of a home city.
int TimeZoneForCity(const std::string& city);

// The home park and city repairs. Park names come from `parkName` (trimmed name of
// catalogue entry n, empty for a number outside the catalogue).
struct ParkCityInput {
  std::string City;      // TeamCity as stored
  std::string Nickname;  // TeamNickname as stored
  int Season = 0;
  int HomePark = 0;
  int TeamNumber = 0;
};
struct ParkCityResult {
  std::string City;
  std::string Nickname;
  int HomePark = 0;
  // When set, every roster place's StatParkNumber becomes this park.
  std::optional<int> PlayersPark;
};
ParkCityResult RepairHomeParkAndCityValues(const ParkCityInput& in,
                                           const std::function<std::string(int)>& parkName);

}  // namespace bb
