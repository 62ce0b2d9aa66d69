// The schedule editor's rules: the day's games and their grid texts, the series added
// day by day, the clicks that change a game, the compacted save by date, new and
// renamed schedule files, game locations, the schedule reports and the CSV export.
// The editor window shows what these return; questions go through the prompt port.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace bb {

struct Program;
struct ScheduleGameRecord;
struct TextGrid;

inline constexpr int kScheduleTableRoom = 10000;

// The day the editor shows.
struct ScheduleEditorDay {
  int ScheduleMonth = 0;
  int ScheduleDay = 0;
};

int DaysInMonthOf(int month);  // 28 for February: the schedule knows no leap day
// The full month name ("April"), empty outside 1..12.
std::string FullMonthName(int month);

// The first day to show: the earliest unplayed or selected game's date, October 31
// without one, March 30 for a date in January or February.
ScheduleEditorDay EditorStartDay(const Program& p);

// The table positions of the day's games: day games first, then night games, each
// in table order ("X" games and games with another flag are not listed).
std::vector<int> GamesOfDay(const Program& p, int month, int day);

// The twelve cells of a game's grid row, and the header row of a day.
std::array<std::string, 12> ScheduleGridRow(const Program& p, int game);
std::array<std::string, 12> ScheduleGridHeader(int month, int day);
std::string ScheduleStatusText(char status);

// The league code of a new game: 1 or 2 by the home team's league, 3 for a game
// between the leagues, 0 for teams above 80.
int NewGameLeagueCode(int visitor, int home);

// "&Add Series": `games` daily games from the shown day. Returns the refusal text
// (also the message box's title), or empty when the games were added; the day
// passed in is left as it was.
std::string AddSeriesCommand(Program& p, const ScheduleEditorDay& day, int visitor, int home, int games);

// A click on a grid cell of a game's row (the header row changes nothing).
enum class GridClickResult { Nothing, Changed, Refused, ShowBoxScore, ChangeLocation };
GridClickResult ScheduleGridClick(Program& p, int game, int column);

// The Tools menu's bulk changes.
void SetAllManagers(Program& p, char visitorKind, char homeKind);  // ' ' keeps a side
void SetAllGameTimes(Program& p, char flag);
void SetFavoriteTeam(Program& p, int team);

// The compacted save: the games with both teams, sorted by date (month 1..12, day
// 1..31, table order within a day), "X" saved as deleted and deleted games left
// out, written whole over the schedule file (temporary file and rename).
void SaveSortedSchedule(Program& p);

// "New Schedule": `text` (trimmed) + ".skd" in the league folder, empty for a new
// schedule or a copy of the current one for a rename, then made the league's
// schedule and loaded. Returns the message shown when the name is refused or the
// file cannot be made (the league then keeps its schedule); empty on success.
std::string NewScheduleCommand(Program& p, const std::string& text, bool copyCurrent);

// The parks the location window offers, sorted by name: (name, park number).
std::vector<std::pair<std::string, int>> ParkChoices(const Program& p);
// The park a game is played in by its location code: 0 neutral, 9999 the home
// team's (park 1 for a home team without one).
int GameParkOf(const Program& p, const ScheduleGameRecord& e);

// The schedule reports ("SCHEDULE"): the league's games in table order, and one
// team's games in date order.
std::vector<std::string> LeagueScheduleLines(const Program& p);
std::vector<std::string> TeamScheduleLines(const Program& p, int team);

// "Export CSV Schedule": month, day, day or night, visitor's city, home city of every
// game unplayed, selected or played.
std::vector<std::array<std::string, 5>> ScheduleCsvRows(const Program& p);

// The league folder's schedule files (*.skd in any case), sorted by name.
std::vector<std::string> ScheduleFilesOfLeague(const Program& p);
// A click on a schedule file: it becomes the league's schedule (rules saved) and is
// loaded. A name that is not a bare file name changes nothing (false).
bool ChooseScheduleFileCommand(Program& p, const std::string& name);
// The schedule's name without its ".skd" ending (any case), for "Edit Schedule Name".
std::string ScheduleNameStem(const std::string& fileName);

// "Erase Entire Schedule": asks, then saves an empty schedule and loads it. True when
// the schedule was erased.
bool EraseScheduleCommand(Program& p);
// "Set All Game Times" ('D' day games, 'N' night games) after its question.
bool SetAllGameTimesCommand(Program& p, char flag);
// Tools > "Txt File": the menu has no text writer of its own; the person is told
// that "Export CSV Schedule" writes the schedule as a text file.
void TxtFileCommand(Program& p);

// The box-score report of a played game, written to the league folder's "VPC.txt".
void ScheduleGameBoxReport(Program& p, int game);
// Writes the report lines to the league folder's "VPC.txt"; false (after telling the
// person) when it could not be written.
bool WriteScheduleReport(Program& p, const std::vector<std::string>& lines);
// "Export CSV Schedule" as the CSV window's grid: five columns 1000 twips wide, no
// header row.
TextGrid ScheduleCsvGrid(const Program& p);
// Before the computer scheduler opens: the schedule file holds the table as it stands.
void PrepareComputerSchedule(Program& p);

}  // namespace bb
