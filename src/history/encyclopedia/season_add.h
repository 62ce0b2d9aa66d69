// Completed seasons added to the current encyclopedia from season (league) folders:
// every player's season with its extras, a second record for his playoff games,
// every team's season with its division position and a second record for its
// playoff games. Season folders are only read; the encyclopedia's files change in
// one commit at the end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"

namespace bb {

struct Program;

struct SeasonAddOptions {
  bool players = true;         // "Add Player Data"
  bool teams = true;           // "Add Team Data"
  bool deleteFirst = false;    // "Delete Current Encyclopedia Before Adding Data (Recommended)"
  bool rebuildCareer = false;  // "Rebuild Career Encyclopedia" (without asking)
};

// The progress label's text, shown as the add goes from folder to folder.
using SeasonAddProgress = std::function<void(const std::string& text)>;

struct SeasonAddResult {
  bool added = false;            // the encyclopedia was changed
  std::int64_t playerRecords = 0;  // player-season records written (playoff copies included)
  std::int64_t teamRecords = 0;
  std::vector<std::filesystem::path> skipped;  // folders that could not be read
  bool careerRebuilt = false;
};

// One season folder as read: its player files (upgraded in memory), its teams and
// managers' playoff results, its one-division option. Nothing is written to it.
struct SeasonFolder {
  std::vector<PlayerRecord> players;             // records 1..count at 0..count - 1
  std::vector<Bytes> extras;                     // the same numbers
  std::vector<PlayoffStatsRecord> playoffs;      // the same numbers
  std::vector<TeamRecord> teams;                 // team number n at n (0 unused), 1..240
  std::vector<int> playoffWins, playoffLosses;   // the managers' playoff results by team
  bool oneDivision = false;
};
// False when the folder cannot be read (it is then not looked into further).
bool ReadSeasonFolder(const std::filesystem::path& folder, bool withPlayers, SeasonFolder& out);

// The division of a team in a season: blocks of ten (201..240 in 9..12), or with the
// season's one-division option the league (1 or 2).
int SeasonTeamDivision(int team, bool oneDivision);
// 1 plus the teams in use of team t's division with a strictly better replay
// winning percentage.
int DivisionPosition(const SeasonFolder& season, int team);

// The player-season records one league record gives (none, the regular season, or
// the regular season and its playoff copy).
std::vector<PlayerRecord> SeasonRecordsOf(const SeasonFolder& season, std::size_t index);
// The team-season records one team gives (the regular season, and its playoff record
// when it played playoff games).
std::vector<TeamRecord> TeamSeasonRecordsOf(const SeasonFolder& season, int team);

// AddSeasons: the whole add with its questions (through the program's prompter).
SeasonAddResult AddSeasons(Program& p, const std::vector<std::filesystem::path>& folders,
                           const SeasonAddOptions& options, const SeasonAddProgress& progress = {});

}  // namespace bb
