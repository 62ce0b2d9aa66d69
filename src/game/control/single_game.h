// The window in which a person sets up a game that is not taken from the schedule:
// an exhibition (its teams may come from two league folders) or an unscheduled
// league game. Its lists and checks live here; "&Play" checks the date and the
// teams, loads them, prepares the park and the game and tells the window to show
// the game window. The active league is the same after every path as before.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct TeamRecord;

// The in-use teams of a team table (1..80 and 201..240), ordered by their cities
// (character codes, the earlier of two equal cities first).
std::vector<int> SideTeamListing(const std::vector<TeamRecord>& table);
// The team records of another league folder (records 1..80 and 201..240 of its
// Teamdata, index = team number); a folder without the file gives no teams.
std::vector<TeamRecord> ReadFolderTeams(const std::filesystem::path& folder);
// The park list: 700 entries, entry n - 1 the name of park BallparkSortIndex[n]
// (blank where the catalogue has no park).
std::vector<std::string> ParkListEntries(Program& p);

struct SingleGameView {
  std::string caption;
  bool leagueGamePicture = false;  // covers the visitors' folder list in a league game
  int calendarYear = 0;            // 0: leave the calendar's year
  int month = 0, day = 0;          // 0: leave the calendar's date
  // The day/night choice it starts with: a night game, unless the season is from
  // before the major leagues' first night game.
  bool nightGame = true;
};

// The first season with a night game in the major leagues.
inline constexpr int kFirstNightGameSeason = 1935;
// The window's activation: the game flags afresh, the choices cleared.
SingleGameView ActivateSingleGame(Program& p);

struct SingleGameChoice {
  int visitingTeam = 0, homeTeam = 0;  // 0: none chosen
  int month = 0, day = 0, year = 0;    // the calendar's date
  int parkListIndex = 0;               // the park list's position
  bool dayGame = false;
  std::array<std::filesystem::path, 3> folder;  // by side 1..2: the folder list's league folder
};

struct SingleGameResult {
  bool started = false;
  std::string message, title;         // a refusal
  std::string parkPhotoFile;
  int teamsFromTwoFolders = 0;
};
// "&Play".
SingleGameResult PlaySingleGame(Program& p, const SingleGameChoice& c);
// "&Cancel" (and the close box): no game is in progress, the active league is the
// one the window was opened over.
void CancelSingleGame(Program& p);

// The game preview of an upcoming scheduled game: each side's label (city, a line
// break, wins-losses) and the date.
struct GamePreview {
  std::array<std::string, 3> teamLabel;
  std::array<std::int32_t, 3> fore{}, back{};
  std::string date;
};
GamePreview BuildGamePreview(Program& p);

}  // namespace bb
