// The steps of building one season of the historical season import, in the order
// the import runs them: the teams and league files, the players of every team, and
// the closing steps (position averages, ratings, era row, strikeouts, schedule).
// Each works on the season folder that is the active league while it runs and
// throws std::runtime_error when a file cannot be written.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "history/lahman/lahman_tables.h"
#include "history/lahman/retrosheet_game_log.h"
#include "history/lahman/retrosheet_schedule.h"
#include "history/lahman/season_import.h"
#include "history/park_catalogue_build.h"

namespace bb {

struct Program;

// A club's city as the Retrosheet team list names it, for the seasons of its code.
struct ClubCityRow {
  std::string code;
  std::string city;  // UTF-8
  int firstYear = 0, lastYear = 0;
};

// The Retrosheet team list ("TEAMABR.TXT") in `folder` or the folder above it;
// empty when neither holds it.
std::vector<ClubCityRow> ReadClubCities(const std::filesystem::path& folder);

struct SeasonBuild {
  const LahmanSeason& season;
  const std::vector<LahmanTeamRow>& teamRows;
  const LahmanTables& tables;
  const std::vector<RetrosheetGame>& schedule;
  // The season's game log, when the schedule was read from one; empty otherwise.
  const std::vector<RetrosheetLoggedGame>& logged;
  // The park table's parks (identifier, names, aliases, city); empty without the table.
  const std::vector<SourcePark>& parks;
  // The Retrosheet team list's cities; empty without the list.
  const std::vector<ClubCityRow>& clubCities;
  std::filesystem::path folder;  // the folder the season is built in
  std::vector<int> teams;        // team numbers in use, in order
  // The teams table's id of each team (team n at n - 1): the club's key in the tables,
  // kept apart from its nickname.
  std::vector<std::string> clubIds;
  int players = 0;
  int games = 0;
};

// Stops the build when the active league is no longer the season's folder (a store
// routine that could not use it fell back to another one).
void RequireSeasonFolder(Program& p, const SeasonBuild& b);

// Teams from the teams table, each saved without players, then the league files.
void BuildSeasonTeams(Program& p, SeasonBuild& b);
// The players of every team, their splits and the team's manager defaults.
void BuildSeasonPlayers(Program& p, SeasonBuild& b);
// Position averages, ratings, era row, strikeouts, schedule.
void CloseSeason(Program& p, SeasonBuild& b);

// Text of the tables (UTF-8) as the records keep it: Windows-1252, cut to `width`.
std::string RecordText(const std::string& utf8, std::size_t width);

// The words a club's name begins with that say `city`: the city's words in turn,
// letter case and marks aside, its last word also matched by a spelling of five
// letters or more that begins the same ("Pittsburg" for "Pittsburgh"). Empty when
// the name does not begin with the city.
std::string CityWordsOf(const std::string& clubName, const std::string& city);

// A club's home park: the park table's park whose name or another name of it is the
// club's park name (as ComparableParkName compares them), in the catalogue by its
// identifier (by its name where there is no park table). Of several, those of the
// club's city (the one city they all have, else none), then those in use in the
// season, the last of them. Park 1 when the name is blank or nothing fits.
int HomeParkOfClub(Program& p, const SeasonBuild& b, const std::string& clubName, const std::string& parkName);

// The park of most of a club's home games in the season's game log (the club named
// by its table id or its Retrosheet code), as the catalogue numbers it; 1 without a
// log, or when the catalogue does not hold the park.
int HomeParkOfLoggedGames(Program& p, const SeasonBuild& b, const std::string& teamId, const std::string& retroCode);

// A club's nickname: its name after the words of its city, without a note's
// parentheses ("Cincinnati Outlaw Reds" in Cincinnati: "Outlaw Reds"); the name's last
// word when nothing follows the city.
std::string NicknameOfClub(const std::string& clubName, const std::string& city);

// A club's city: the city of its home park when its name begins with it, else the
// longest city of the park table, the catalogue or the team list it begins with, else
// the team list's city of its code in the season, else its name without the last word.
std::string CityOfClub(Program& p, const SeasonBuild& b, const std::string& clubName, const std::string& retroCode,
                       int homePark);

}  // namespace bb
