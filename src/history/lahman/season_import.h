// The historical season import: builds one playable league folder per season of the
// defunct major leagues (the American Association 1882-1891, the Federal League
// 1914-1915, the Union Association 1884 and the Players League 1890) from the public
// Lahman tables, the Retrosheet schedules and the era table: teams, players with
// their estimated splits and ratings, manager settings, the schedule and the season's
// row of league averages.
//
// The schedule is the season as played where its Retrosheet game log is at hand (in
// the schedules folder or its sibling "gamelogs"), the original schedule otherwise.
// With a game log each player's availability window runs from the first to the last
// day the log shows him playing for his club: his starts on the mound (every log names
// the starting pitchers) and, where the log holds lineups (1914 and 1915), his days in
// the starting nine. In a season without lineups a pitcher is dated by his starts only
// when they make up at least half his games for the club. Inside the window, a run of
// the club's games without him is a time away (an inactive period) when his own rate
// of playing would explain it less than once a season: with s the share of the club's
// games from his first to his last that he played and n their number, a run of r games
// is a time away when n x (1 - s)^r is below 1; the period runs from the club's first
// to its last game of the run, and the five longest are kept.
// A man the log does not date but the batting table (the pitching table for a pitcher
// without a batting row) gives several stints in the season is estimated: the season's
// span, from the league's first to its last logged game, is shared among his stints in
// their order by his games in each, and his window with a club runs from the start of
// his first stint with it to the end of his last, kept within the club's first and
// last logged games. A man who left a club and came back (two stints with it, another
// between) is one player of the club, his rows added together, and the time of the
// stints between is an inactive period. A man of one stint the log does not date runs
// from his first game in the majors (the people table's debut) when it falls in the
// season, to his last (its final game) when that does, within the club's first and
// last logged games; the end that lies in another season is left open (he was the
// club's from the start, or to the end and in its playoffs), and a man of one stint
// whose career began before the season and went on after it keeps the whole season
// (the tables hold no date of his). Such a season
// plays with the league's transaction dates on.
// A season whose log holds no lineups dates nobody but its starting pitchers and men
// of several stints: it plays with multi-game injuries, whose outlook keeps each man
// near the games his durability (his real games against the season's) says he missed;
// a season whose log holds the lineups plays without them, its men's dates saying it.
//
// An outfielder whose fielding row has the outfield only as a whole has his games in
// each field from the appearances table, where the folder holds it, and his putouts,
// assists, errors and double plays shared by them.
//
// Every input is read and checked before anything is written. Each season is built
// in a fresh folder beside its final place and moved there when it is complete, so
// a run cut short never leaves half a season; an existing season folder is replaced
// only when the caller allows it.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

struct Program;

struct LahmanSeason {
  std::string_view folderWord;
  std::string_view leagueName;
  std::string_view leagueCode;
  int leagueNumber = 0;  // the league's number in the era table
  int year = 0;
};

// In the order they are built.
inline constexpr std::array<LahmanSeason, 14> kLahmanSeasons{{
    {"AmericanAssociation", "American Association", "AA", 3, 1882},
    {"AmericanAssociation", "American Association", "AA", 3, 1883},
    {"AmericanAssociation", "American Association", "AA", 3, 1884},
    {"AmericanAssociation", "American Association", "AA", 3, 1885},
    {"AmericanAssociation", "American Association", "AA", 3, 1886},
    {"AmericanAssociation", "American Association", "AA", 3, 1887},
    {"AmericanAssociation", "American Association", "AA", 3, 1888},
    {"AmericanAssociation", "American Association", "AA", 3, 1889},
    {"AmericanAssociation", "American Association", "AA", 3, 1890},
    {"AmericanAssociation", "American Association", "AA", 3, 1891},
    {"FederalLeague", "Federal League", "FL", 3, 1914},
    {"FederalLeague", "Federal League", "FL", 3, 1915},
    {"UnionAssociation", "Union Association", "UA", 4, 1884},
    {"PlayersLeague", "Players League", "PL", 4, 1890},
}};

// "ZT" + year + folder word: the season folder's name and the league's address-book name.
std::string SeasonFolderName(const LahmanSeason& season);

// Where the import reads its inputs: the Lahman tables and the Retrosheet schedule
// files ("<year>SKED.txt"). The era table is the program's own. The two folders are
// the tools' folders of those names (history/tools/tool_folders.h); an older setting
// file, "Season-Import-Folders.txt" in the data root (two quoted lines), is still read
// when the tools' setting does not name them.
struct SeasonImportFolders {
  std::filesystem::path lahman;
  std::filesystem::path schedules;
};
inline constexpr const char* kSeasonImportFoldersFile = "Season-Import-Folders.txt";
SeasonImportFolders DefaultSeasonImportFolders();
SeasonImportFolders LoadSeasonImportFolders(Program& p);
// False when the setting cannot be written (the folders then hold for this call only).
bool SaveSeasonImportFolders(Program& p, const SeasonImportFolders& folders);

// The Retrosheet schedule file of a season.
std::filesystem::path ScheduleFileOf(const SeasonImportFolders& folders, int year);

struct BuiltSeason {
  std::string folderName;
  std::filesystem::path folder;  // where it ended up
  int teams = 0;
  int players = 0;
  int games = 0;  // games in the saved schedule
  // The teams table's id of each team, team n at n - 1: the club's key in the tables
  // (the team record's nickname and abbreviation are the club's names, which the team
  // loads may mend).
  std::vector<std::string> clubIds;
};

struct SeasonImportResult {
  bool ok = false;
  std::string problem;  // what stopped the run
  std::vector<BuiltSeason> seasons;
};

// How the run treats season folders that are already there.
enum class ExistingSeasons { Refuse, Replace };

// The headless import of `seasons` (the fourteen by default) into the Seasons folder of
// the data root. Inputs are checked first; on any failure nothing is written and the
// result says why. With ExistingSeasons::Refuse a season folder that exists stops the
// run before anything is written. After each season's own steps, the manager
// defaults of every team are set again from its rated players. The last season built
// becomes the active league and heads the recent-league list.
SeasonImportResult ImportLahmanSeasons(Program& p, const SeasonImportFolders& folders,
                                       const std::vector<LahmanSeason>& seasons, ExistingSeasons existing);
SeasonImportResult ImportLahmanSeasons(Program& p, const SeasonImportFolders& folders, ExistingSeasons existing);

// The names of the seasons' folders that already exist in the Seasons folder.
std::vector<std::string> ExistingSeasonFolders(Program& p, const std::vector<LahmanSeason>& seasons);

// The tools-window button "Lahman Season Import Tool": reads the teams table, asks
// "Create Seasons?", asks again before existing season folders are replaced, runs the
// import and ends with the last season's folder and its number of players, or with a
// message naming what went wrong.
void ImportLahmanToolCommand(Program& p);

// The tools-window check button "Import Real Wins\Losses": reads the teams table and
// shows the season of its second data row and the league of its first.
void ImportRealWinsLossesCommand(Program& p);

}  // namespace bb
