// What the schedule and daily-lineup tools share: teams found by code or city in
// pass order, new schedule games, the lineup cells of a team's calendar, the season's
// outside files by name, and the one-off cases the tools read from the program
// folder's case table.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "history/tools/league_passes.h"
#include "records/schedule_record.h"

namespace bb {

struct Program;
struct PlayerRecord;
class Journal;

// Blanks trimmed off both ends, then capitals (ASCII letters only).
std::string UpperTrimmed(std::string_view s);

bool TextStartsWith(std::string_view s, std::string_view head);
bool TextEndsWith(std::string_view s, std::string_view tail);

// The active league's season: TeamSeasonYear of team 1.
int ToolSeasonYear(const Program& p);

// Team numbers in pass order (1..80, then 201..240, or 1..80 only), in use only.
// The last (or first) whose trimmed, upper-cased abbreviation equals `code` upper-cased
// and trimmed; 0 when none.
int LastTeamWithCode(const Program& p, std::string_view code, TeamRange range = TeamRange::AllTeams);
int FirstTeamWithCode(const Program& p, std::string_view code, TeamRange range = TeamRange::AllTeams);
// The last whose trimmed, upper-cased city equals `city` upper-cased and trimmed.
int LastTeamWithCity(const Program& p, std::string_view city, TeamRange range = TeamRange::AllTeams);

// A new game: blank record, unplayed, computer against computer.
ScheduleGameRecord NewToolGame(int visitor, int home, int month, int day, int gameOfDay, char dayNight, int season);

// The schedule in memory becomes `games` (game 1 first); the table keeps its room.
void SetToolSchedule(Program& p, const std::vector<ScheduleGameRecord>& games);

// The trimmed first name, a blank and the trimmed last name; `joined` false leaves
// the blank out.
std::string PlayerFullName(const PlayerRecord& r, bool joined = true);

// The team's calendar cell (month, day, game, slot) in its manager tables: the
// player's byte and the position's. False (nothing written) for a cell no grid holds.
bool SetLineupPlayer(Program& p, int team, int month, int day, int game, int slot, int roster);
bool SetLineupPosition(Program& p, int team, int month, int day, int game, int slot, int position);
int LineupPlayer(const Program& p, int team, int month, int day, int game, int slot);
// Every cell of the team's grids in months first..last emptied.
void ClearLineupMonths(Program& p, int team, int firstMonth, int lastMonth);

// A season's outside file by name, its letter case as it lies in the folder.
std::filesystem::path SeasonInput(const std::filesystem::path& folder, const std::string& name);

// The one-off cases the tools keep as data: rows `key,value,...` of
// "Schedule-Tool-Cases.txt" in the program folder, each key's rows replacing the
// built-in defaults when the file names that key at all.
inline constexpr const char* kScheduleToolCasesFile = "Schedule-Tool-Cases.txt";
// A lineup feed record holding fewer entries than ten: its team (as item 1 reads, in
// capitals), month, day, year and the entries it holds.
struct ShortFeedRecord {
  std::string team;
  int month = 0, day = 0, year = 0, entries = 10;
};
struct ScheduleToolCases {
  // Seasons in which a league folder not ending in "FederalLeague" drops the
  // third major league's clubs, and those clubs' codes.
  std::vector<int> federalLeagueYears{1914, 1915};
  std::vector<std::string> federalLeagueCodes{"BUF", "BRF", "CHF", "IND", "KCF", "SLF", "BLF", "PTF", "NEW"};
  // Lineup feed records holding fewer entries than ten.
  std::vector<ShortFeedRecord> shortFeedRecords{{"TAMPA BAY", 5, 17, 2009, 9}};
  // Old lineup files: the first season whose American League parks list the
  // starting pitcher apart; the seasons whose names are matched as stored and by
  // their ends; the season of the looser name tests.
  int pitcherSlotAfterYear = 1972;
  std::vector<int> storedNameYears{1992, 1994, 1995};
  int looseNameYear = 1968;
  // Name pairs (as written in the input, as the roster has it) by tool.
  std::vector<std::pair<std::string, std::string>> seamheadsNames;     // file name -> roster name
  std::vector<std::pair<std::string, std::string>> feedFirstNames;     // feed first name -> full form
  std::vector<std::pair<std::string, std::string>> oldRosterNames;     // roster full name -> file's form
  std::vector<std::pair<std::string, std::string>> oldFileNames;       // file name -> form to use
};
ScheduleToolCases LoadScheduleToolCases(const Program& p);
ScheduleToolCases ParseScheduleToolCases(const std::string& text);
bool IsFederalLeagueYear(const ScheduleToolCases& c, int year);
bool IsFederalLeagueCode(const ScheduleToolCases& c, std::string_view code);
// The league folder names the third major league's own season.
bool FederalLeagueFolder(const Program& p);

}  // namespace bb
