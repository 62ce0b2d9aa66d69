// The Negro-league season builder of the data window's first button: for each season
// year of the run, a league folder "ZT<year>NegroLeague" under the history root with
// its teams and managers' names (negro_league_setup.cpp), its players with their
// estimates, rosters and ratings (negro_league_players.cpp), and the teams' splits,
// manager profiles, lineups and the schedule (negro_league_finishing.cpp).
//
// Everything a season needs from the source tables is checked before any folder is
// touched. Each season is built in a fresh folder beside its place and moved there
// when it is complete, so a stop leaves no half-built season.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "history/tools/negro_leagues/negro_league_sources.h"

namespace bb {

struct Program;

// The years a run covers and those of them it builds (the delivered run: 1945 alone,
// of the range filtered to 1923 and 1945). Kept in the data root as
// "Negro-League-Years.txt": lines `FirstYear,<y>`, `LastYear,<y>`, `BuiltYears,<y> <y> ...`.
struct NegroLeagueYears {
  int FirstYear = 1945;
  int LastYear = 1945;
  std::vector<int> BuiltYears{1923, 1945};
  std::vector<int> Years() const;  // the range's years that are built, in order
};
inline constexpr const char* kNegroLeagueYearsFile = "Negro-League-Years.txt";
NegroLeagueYears LoadNegroLeagueYears(const Program& p);
bool SaveNegroLeagueYears(const Program& p, const NegroLeagueYears& years);

// The control the build's progress goes to (the window's caption).
inline constexpr const char* kNegroLeagueCaption = "ZtNegroLeagueDataForm";

std::string NegroLeagueFolderName(int year);  // "ZT1945NegroLeague"

struct NegroSeasonBuilt {
  int year = 0;
  std::filesystem::path folder;
  int teams = 0;
  int players = 0;
  int games = 0;
};

struct NegroLeagueRun {
  std::vector<NegroSeasonBuilt> seasons;
  std::vector<std::string> notes;  // counts held at their fields' limits, rows skipped
};

// What a year of the build works from.
struct NegroSeasonBuild {
  const NegroLeagueSources& sources;
  int year = 0;
  std::filesystem::path folder;        // where it is built
  std::vector<std::string> idByRecord;  // PlayerIdByRecord, record n at n
  std::vector<std::string>& notes;
  int teams = 0;
};

// Checks every year of the run against the tables: a league of more than 10 teams, a
// season of more than 8 leagues, a fielding row without a position. Empty when all
// is well, else the message ("Missing Position:" and the text for the last).
std::string CheckNegroLeagueSeasons(const NegroLeagueSources& s, const std::vector<int>& years);

// The season builder after its question: every year of `years`, then the setup file
// and "Finished Creating Negro League Seasons!". False (told, no season folder
// touched) when a check fails or a season cannot be written.
bool BuildNegroLeagueSeasons(Program& p, const NegroLeagueSources& s, const std::vector<int>& years,
                             NegroLeagueRun& run);

// The first button whole: the tables read and checked, "Done Loading Data! Create
// Seasons?", then the build.
void LoadAllDataAndCreateSeasons(Program& p, NegroLeagueSources& s);

// The steps of one year, in order (the season folder is the active league).
void SetUpNegroSeason(Program& p, NegroSeasonBuild& b);
void BuildNegroSeasonPlayers(Program& p, NegroSeasonBuild& b);
void FinishNegroSeasonTeams(Program& p, NegroSeasonBuild& b);
// The schedule of the season from the schedule table's rows of `year`, in place of the
// active league's schedule; the number of games written.
int ConvertNegroLeagueSchedule(Program& p, const SourceTable& schedule, int year);

}  // namespace bb

namespace bb {
// The fielding position of a position text (trimmed, in capitals): 1..9; 0 for a text
// that carries no fielding ("PH", "PR", empty); -1 for one that names no position.
int NegroFieldingPosition(const std::string& text);
}  // namespace bb

namespace bb {
// "Schedule Only": asks "Input <year> Schedule?" for the season year of team 1, reads
// the schedule file of the source folder and rebuilds the active league's schedule.
void NegroLeagueScheduleOnly(Program& p, NegroLeagueSources& s);
}  // namespace bb
