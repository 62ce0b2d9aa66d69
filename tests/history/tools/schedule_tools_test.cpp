// The schedule and daily-lineup tools, each on fixture files in the formats it reads,
// and the schedule tools on the public schedules.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "history/lahman/retrosheet_schedule.h"
#include "history/tools/daily_lineup_tools.h"
#include "history/tools/schedules/day_game_list.h"
#include "history/tools/schedules/day_night_fix.h"
#include "history/tools/league_passes.h"
#include "history/tools/schedules/lineup_feed.h"
#include "history/tools/schedules/lineup_site_import.h"
#include "history/tools/schedules/old_lineups_import.h"
#include "history/tools/schedules/projection_schedule_import.h"
#include "history/tools/schedules/retrosheet_schedule_import.h"
#include "history/tools/schedules/schedule_original_asplayed.h"
#include "history/tools/schedules/schedule_tool_support.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "history/tools/schedules/vendor_lineups_import.h"
#include "history/tools/vendor/vendor_season_files.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "roster/daily_lineups.h"
#include "store/journal/journal.h"
#include "store/league/league_records.h"
#include "store/league/league_rules.h"
#include "store/league/schedule.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/stop_points.h"
#include "support/test_paths.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// Season files shared between tests. A test reads them here or copies them into its own tool
// folder, where the name or the ending can differ.
fs::path PublicSchedules() { return test::SharedData() / "retrosheet" / "schedules"; }

// Binary mode keeps the line ends as the caller gave them, which the tests on both line ends rely
// on. Writing to a file that exists replaces it, so one test can feed a tool several versions of
// the same file in turn.
void WriteText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << text;
}

// Lines joined with the given line end.
std::string Lines(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
  // The last line gets the end too. Text added after the result is therefore a last record without
  // a line end, which is how the cut-short cases are made.
  std::string s;
  for (const auto& l : lines) s += l + end;
  return s;
}

// An independent reading of a schedule file: each line's twelve quoted or plain items.
std::vector<std::vector<std::string>> ScheduleRows(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    // The binary read leaves the carriage return of a Windows line end on the line. Without this
    // step it would stick to the twelfth item, and an empty makeup would no longer compare as
    // empty.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::vector<std::string> items;
    std::string item;
    bool quoted = false;
    for (char c : line) {
      // A quote flips the state and is not kept, so "Rain, cold" stays one item with its comma,
      // and 2 and "2" read the same.
      if (c == '"') quoted = !quoted;
      else if (c == ',' && !quoted) {
        items.push_back(item);
        item.clear();
      } else item += c;
    }
    // No comma follows the last item, so it is added here. An empty makeup still counts as an
    // item, which the test for twelve needs.
    items.push_back(item);
    // Header lines fall out because atoi gives 0 for a word such as Date. Lines of another length
    // are passed over in silence, so a damaged file shows up as a lower count and not as an error.
    if (items.size() == 12 && std::atoi(items[0].c_str()) > 0) rows.push_back(items);
  }
  return rows;
}

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char can hold.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Gives a test its own program with a fixture league. League comes before City, which changes a
// team already in the table. Expected messages are set before the tool runs, and NoFailures is
// called after it. Results are then read from disk through FileGames and Cell, or the whole folder
// is compared through Snapshot.
class ScheduleTools : public ::testing::Test {
 protected:
  // Teams with the given numbers and abbreviations, of season `year`.
  void League(const std::vector<std::pair<int, std::string>>& teams, int year, const std::string& folderTail = "") {
    if (!folderTail.empty()) {
      const fs::path folder = p.folders.ActiveLeagueFolder.parent_path() / ("ZT" + std::to_string(year) + folderTail);
      fs::create_directories(folder);
      p.folders.ActiveLeagueFolder = folder;
    }
    std::vector<int> numbers;
    for (const auto& [n, code] : teams) numbers.push_back(n);
    // The fixture league has to exist before the loop below, which changes the team entries it
    // made.
    test::WriteFixtureLeagueOf(p, numbers);
    for (const auto& [n, code] : teams) {
      TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(n)];
      t.TeamAbbreviation = code;
      t.TeamSeasonYear = static_cast<std::int16_t>(year);
      // The code and the year go to the table and to disk, and the directory is loaded again
      // afterwards. A tool then finds the same teams whether it uses the loaded table or reads the
      // files.
      WriteTeamRecord(p, n, t);
    }
    LoadTeamDirectory(p);
    LoadLeagueRules(p);
  }
  // Sets the city by which some import files name a club. The record is written before the reload,
  // so the new city is what the reload brings back.
  void City(int team, const std::string& city) {
    TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    t.TeamCity = city;
    WriteTeamRecord(p, team, t);
    LoadTeamDirectory(p);
  }
  // Makes an input folder named by the tool's key and sets it in the program. The Run functions
  // take no folder and depend on that setting, while the Build and Import functions are given the
  // returned path.
  fs::path Folder(ToolFolder f) {
    const fs::path dir = t.root() / "inputs" / std::string(InfoOf(f).key);
    fs::create_directories(dir);
    EXPECT_TRUE(SetToolFolder(p, f, dir));
    return dir;
  }
  // The games of a schedule file as written.
  std::vector<ScheduleGameRecord> FileGames(const std::string& name = "") {
    // Reads the disk and not the loaded calendar, so a test sees what was saved. An empty name
    // means the schedule file the calendar names at the moment.
    const Bytes b = ReadWholeFile(p.LeagueFile(name.empty() ? p.calendar->ScheduleFileName : name));
    std::vector<ScheduleGameRecord> out;
    // Records lie end to end from the first byte. The loop takes whole records only, so the bounds
    // stay inside the buffer even if the length is not a multiple of the record length.
    for (std::size_t at = 0; at + kScheduleRecordLength <= b.size(); at += kScheduleRecordLength)
      out.push_back(DecodeScheduleGame(Bytes(b.begin() + static_cast<std::ptrdiff_t>(at),
                                             b.begin() + static_cast<std::ptrdiff_t>(at + kScheduleRecordLength))));
    return out;
  }
  // The games are put into the program first and saved second, as the save takes no list of its
  // own.
  void WriteSchedule(const std::vector<ScheduleGameRecord>& games) {
    SetToolSchedule(p, games);
    SaveSchedule(p);
  }
  // Roster place `place` of a fixture team: "Sam <last name>".
  std::string Name(int team, int place) {
    // Player numbers run on from team to team by team number, not by the team's order in the
    // league. Place 1 of team 2 comes directly after the last place of team 1, and team 41 starts
    // after 40 full teams.
    const PlayerRecord r = ReadPlayerRecord(p, (team - 1) * test::kFixturePlayersPerTeam + place);
    return PlayerFullName(r);
  }
  // The directory is loaded again first, so the cell shows what the tool wrote to disk and not a
  // value left in memory. Both the manager and the plan table are passed, since the lookup takes
  // the two together. Slots run from 1 to 10.
  DailyLineupEntry Cell(int team, int month, int day, int game, int slot) {
    LoadTeamDirectory(p);
    return DailyLineupCell(p.directory->ManagerTable[static_cast<std::size_t>(team)],
                           p.directory->ManagerPlanTable[static_cast<std::size_t>(team)], month, day, game, slot);
  }
  // The tests on refused input take one before the run and compare it with one after, so a change
  // to any file in the league folder is noticed, not just one to the schedule.
  test::Folder Snapshot() { return test::Snapshot(p.folders.ActiveLeagueFolder); }
  // Reports what went wrong between the expected messages and the tool's prompts, and prints the
  // list, so a failed run shows the texts involved.
  void NoFailures() { EXPECT_TRUE(t.prompts().Failures().empty()) << ::testing::PrintToString(t.prompts().Failures()); }

  // The order of these two members matters: the reference is bound from the test program, which
  // must be constructed first.
  test::TestProgram t;
  Program& p = t.p();
};

// ---- The schedule reader keeps what the schedule tools read.

TEST(RetrosheetReader, KeepsDayNightNoteAndMakeupWhateverTheLineEnds) {
  test::TempDir dir;
  const std::vector<std::string> lines{
      "\"19140415\",\"0\",\"Wed\",\"BUF\",\"FL\",2,\"BLF\",\"FL\",2,\"D\",\"Rain\",\"19140417\"",
      "\"19140416\",\"2\",\"Thu\",\"CHN\",\"NL\",3,\"CIN\",\"NL\",3,\"N\",\"Rain, cold\",\"\""};
  for (const std::string end : {"\r\n", "\n"}) {
    WriteText(dir.path() / "1914SKED.TXT", Lines(lines, end));
    std::vector<RetrosheetGame> games;
    std::string problem;
    // The file was written with the ending TXT and is asked for with txt, so the reader must find
    // it whatever the case of the ending.
    ASSERT_TRUE(ReadRetrosheetSchedule(dir.path() / "1914SKED.txt", games, &problem)) << problem;
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].date, "19140415");
    EXPECT_EQ(games[0].dayNight, "D");
    EXPECT_EQ(games[0].postponed, "Rain");
    EXPECT_EQ(games[0].makeup, "19140417");
    // The second item gives the number of the game in a doubleheader. The comma inside the quoted
    // note below must not shift the items after it.
    EXPECT_EQ(games[1].gameNumber, 2);
    EXPECT_EQ(games[1].postponed, "Rain, cold");
    EXPECT_EQ(games[1].makeup, "");
  }
  // A cut-short last record is refused.
  WriteText(dir.path() / "1914SKED.TXT", Lines(lines) + "\"19140417\",\"0\",\"Fri\",\"CHN\"");
  std::vector<RetrosheetGame> games;
  std::string problem;
  // The added record stops after its fourth item. Two good records stand before it, and the read
  // as a whole still fails with a problem text.
  EXPECT_FALSE(ReadRetrosheetSchedule(dir.path() / "1914SKED.TXT", games, &problem));
  EXPECT_FALSE(problem.empty());
}

// ---- The day-game list.

TEST(DayGameList, ListsDayAndAfternoonGamesWithTheirNumbersCodesAndLeagues) {
  test::TempDir dir;
  WriteText(dir.path() / "1935SKED.TXT",
            Lines({"\"19350416\",\"0\",\"Tue\",\"NY1\",\"NL\",1,\"BSN\",\"NL\",1,\"A\",\"\",\"\"",
                   "\"19350416\",\"2\",\"Tue\",\"SLN\",\"NL\",1,\"CHN\",\"NL\",1,\"D\",\"\",\"\"",
                   "\"19350417\",\"0\",\"Wed\",\"NYA\",\"AL\",1,\"BOS\",\"AL\",1,\"E\",\"\",\"\"",
                   "\"19350418\",\"1\",\"Thu\",\"KC\",\"NL\",1,\"DET\",\"AL\",1,\"d\",\"\",\"\"",
                   "\"19350419\",\"0\",\"Fri\",\"PHA\",\"AL\",1,\"WS1\",\"AL\",1,\"N\",\"\",\"\""}));
  // The second season has a lower-case file name and plain newlines, so the list must join files
  // that differ in both.
  WriteText(dir.path() / "1936sked.txt", Lines({"\"19360501\",\"0\",\"Fri\",\"NYA\",\"AL\",1,\"BOS\",\"AL\",1,\"D\",\"\",\"\""}, "\n"));
  // Both years belong to the range, as the missing 1937 file shows further down.
  const DayGameList list = BuildDayGameList(dir.path(), 1935, 1936);
  ASSERT_TRUE(list.problem.empty()) << list.problem;
  // The codes A, D and d of 1935 count, E and N do not, which makes 3. The one D of 1936 brings
  // the total to 4, and 4 records of 20 bytes fill the 80 bytes.
  ASSERT_EQ(list.records, 4);
  ASSERT_EQ(list.image.size(), 80u);
  // The expected values show three conversions: game item 0 becomes game 1, while 1 and 2 stay; NL
  // becomes 1 and AL becomes 2; and the two-letter code KC is filled with a space to three
  // letters.
  struct Want {
    int year, month, day, game;
    std::string visitor;
    int visitorLeague;
    std::string home;
    int homeLeague;
  } want[] = {{1935, 4, 16, 1, "NY1", 1, "BSN", 1},
              {1935, 4, 16, 2, "SLN", 1, "CHN", 1},
              {1935, 4, 18, 1, "KC ", 1, "DET", 2},
              {1936, 5, 1, 1, "NYA", 2, "BOS", 2}};
  for (std::size_t k = 0; k < 4; ++k) {
    const Bytes rec(list.image.begin() + static_cast<std::ptrdiff_t>(k * 20), list.image.begin() + static_cast<std::ptrdiff_t>(k * 20 + 20));
    const ScheduleConvertRecord r = DecodeScheduleConvert(rec);
    SCOPED_TRACE(k);
    EXPECT_EQ(r.SeasonYear, want[k].year);
    EXPECT_EQ(r.Month, want[k].month);
    EXPECT_EQ(r.Day, want[k].day);
    EXPECT_EQ(r.GameNumber, want[k].game);
    // The codes are compared as raw bytes, since the filling space of "KC " is part of the format
    // and could be lost in a decoded string.
    EXPECT_EQ(std::string(rec.begin() + 5, rec.begin() + 8), want[k].visitor);
    EXPECT_EQ(r.VisitorLeague, want[k].visitorLeague);
    EXPECT_EQ(std::string(rec.begin() + 9, rec.begin() + 12), want[k].home);
    EXPECT_EQ(r.HomeLeague, want[k].homeLeague);
    // Bytes 13 to 19 of the record carry nothing and must be zero, or a fresh build could differ
    // from the stored list that another test compares byte by byte.
    EXPECT_TRUE(std::all_of(rec.begin() + 13, rec.end(), [](std::uint8_t b) { return b == 0; }));
  }
  // A year without its file stops the build with nothing made.
  const DayGameList missing = BuildDayGameList(dir.path(), 1935, 1937);
  EXPECT_FALSE(missing.problem.empty());
  // The 1935 and 1936 files are good, but no partial list comes back. A caller can therefore not
  // store a list that ends early.
  EXPECT_TRUE(missing.image.empty());
}

// Checks the stored list three ways: its size against a separate count of the season files, its
// bytes against a fresh build, and its effect on a league whose schedule is loaded with it.
TEST(DayGameList, TheBuiltListHoldsEveryPublicDayGameAndTheLoaderMarksThem) {
  const Bytes built = ReadWholeFile(test::ProgramFolder() / kScheduleConvertFile);
  // A recount by the list's rule over the files themselves.
  std::size_t recount = 0;
  for (int year = kDayGameListFirstYear; year <= kDayGameListLastYear; ++year)
    for (const auto& row : ScheduleRows(PublicSchedules() / (std::to_string(year) + "SKED.TXT")))
      recount += Upper(row[9]) == "D" || Upper(row[9]) == "A";
  // A missing season file gives no rows and no error in the count. The lower bound keeps the
  // comparisons below from passing on empty input.
  EXPECT_GT(recount, 60000u);
  EXPECT_EQ(built.size(), recount * 20);
  const DayGameList fresh = BuildDayGameList(PublicSchedules());
  EXPECT_EQ(fresh.records, static_cast<int>(recount));
  EXPECT_TRUE(fresh.image == built);

  // A 1961 league of two clubs: its games between them get the list's day flags.
  test::TestProgram t;
  Program& p = t.p();
  // The loader looks for the list in the program's own folder, so the test program needs a copy
  // before the schedule is loaded.
  fs::copy_file(test::ProgramFolder() / kScheduleConvertFile, p.ProgramFile(kScheduleConvertFile));
  test::WriteFixtureLeagueOf(p, {1, 2});
  for (auto [team, code] : {std::pair{1, "NYA"}, std::pair{2, "DET"}}) {
    TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(team)];
    r.TeamAbbreviation = code;
    r.TeamSeasonYear = 1961;
    WriteTeamRecord(p, team, r);
  }
  LoadTeamDirectory(p);
  std::set<std::tuple<int, int, std::string>> dayGames;
  std::vector<ScheduleGameRecord> games;
  for (const auto& row : ScheduleRows(PublicSchedules() / "1961SKED.TXT")) {
    const bool pair = (row[3] == "NYA" && row[6] == "DET") || (row[3] == "DET" && row[6] == "NYA");
    if (!pair || row[1] != "0") continue;  // single games only: a doubleheader's numbers are the loader's
    const int month = std::stoi(row[0].substr(4, 2)), day = std::stoi(row[0].substr(6, 2));
    // The day flag is left blank, so a D after the load can have come from the list alone. NYA is
    // team 1 and DET team 2, with the visitor given first.
    games.push_back(NewToolGame(row[3] == "NYA" ? 1 : 2, row[3] == "NYA" ? 2 : 1, month, day, 1, ' ', 1961));
    // A game is known by its date and visitor, which is enough here because doubleheaders were
    // left out and just two clubs remain.
    if (Upper(row[9]) == "D" || Upper(row[9]) == "A") dayGames.insert({month, day, row[3]});
  }
  ASSERT_GT(games.size(), 10u);
  ASSERT_FALSE(dayGames.empty());
  // Both kinds of game must occur. With day games alone, a loader that marks everything would
  // pass, and with none, a loader that marks nothing would.
  ASSERT_LT(dayGames.size(), games.size());
  SetToolSchedule(p, games);
  SaveSchedule(p);
  LoadSchedule(p);
  const CalendarState& c = *p.calendar;
  ASSERT_EQ(c.ScheduledGameCount, static_cast<int>(games.size()));
  // The schedule table counts its games from 1, unlike the vectors built from the file.
  for (int i = 1; i <= c.ScheduledGameCount; ++i) {
    const ScheduleGameRecord& g = c.ScheduleTable[static_cast<std::size_t>(i)];
    const std::string visitor = g.GameTeamNumbers[1] == 1 ? "NYA" : "DET";
    // The comparison works both ways: a listed game must be marked D, and a game outside the list
    // must not be.
    EXPECT_EQ(g.DayNightFlag == 'D', dayGames.count({g.ScheduledMonth, g.ScheduledDay, visitor}) == 1)
        << int(g.ScheduledMonth) << "/" << int(g.ScheduledDay);
  }
}

// ---- The schedule builders.

TEST_F(ScheduleTools, SkedBuilderTranslatesCodesReadsDayAndNightAndChecksBeforeWriting) {
  // The league uses STL and KC where the file has SLN and KCA, so two of the three clubs are found
  // through the code translation and NYA directly.
  League({{1, "STL"}, {2, "NYA"}, {3, "KC"}}, 1994);
  const fs::path dir = Folder(ToolFolder::Schedules);
  WriteText(dir / "1994SKED.TXT",
            Lines({"\"19940404\",\"0\",\"Mon\",\"SLN\",\"NL\",1,\"NYA\",\"AL\",1,\"D\",\"\",\"\"",
                   "\"19940405\",\"1\",\"Tue\",\"KCA\",\"AL\",1,\"SLN\",\"NL\",1,\"A\",\"\",\"\"",
                   "\"19940405\",\"2\",\"Tue\",\"KCA\",\"AL\",2,\"SLN\",\"NL\",2,\"E\",\"\",\"\"",
                   "\"19940406\",\"0\",\"Wed\",\"NYA\",\"AL\",2,\"KCA\",\"AL\",2,\"n\",\"\",\"\""},
                  "\n"));
  t.prompts().ExpectMessage("4 Games!");
  SKEDBUILDER(p);
  NoFailures();
  std::vector<ScheduleGameRecord> g = FileGames();
  ASSERT_EQ(g.size(), 4u);
  // The builder's button treats an afternoon game as a night game, so the A of the second line
  // gives N. E and the small n give N as well, and D stays D.
  struct Want {
    int visitor, home, month, day;
    char flag;
  } want[] = {{1, 2, 4, 4, 'D'}, {3, 1, 4, 5, 'N'}, {3, 1, 4, 5, 'N'}, {2, 3, 4, 6, 'N'}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(g[i].GameTeamNumbers[1], want[i].visitor);
    EXPECT_EQ(g[i].GameTeamNumbers[2], want[i].home);
    EXPECT_EQ(g[i].ScheduledMonth, want[i].month);
    EXPECT_EQ(g[i].ScheduledDay, want[i].day);
    EXPECT_EQ(g[i].DayNightFlag, want[i].flag);
    EXPECT_EQ(g[i].GameNumberOfDay, 1);  // the load marks the second game of a day
    EXPECT_EQ(g[i].ScheduledGameStatus, 'U');
    EXPECT_EQ(g[i].SideManagerKinds[1], 'C');
    EXPECT_EQ(g[i].SideManagerKinds[2], 'C');
  }
  // The setting that counts an afternoon game as a day game.
  EXPECT_EQ(SkedBuilderDayNight("A", true), 'D');
  EXPECT_EQ(SkedBuilderDayNight("e", true), 'N');
  // The same file with the afternoon setting on: the second game, the one with A, is now a day
  // game. The count stays 4 because a build replaces the schedule and does not add to it.
  EXPECT_EQ(BuildRetrosheetSchedule(p, dir, true).games, 4);
  EXPECT_EQ(FileGames()[1].DayNightFlag, 'D');

  // An unknown code stops the builder with the league as it was.
  WriteText(dir / "1994SKED.TXT", Lines({"\"19940404\",\"0\",\"Mon\",\"SLN\",\"NL\",1,\"XXX\",\"AL\",1,\"D\",\"\",\"\""}));
  // The snapshot includes the four games just built, so the comparison also proves that the
  // refused file does not empty or shorten an existing schedule.
  const test::Folder before = Snapshot();
  t.prompts().ExpectMessage("Unaasigned Import for: XXX");
  SKEDBUILDER(p);
  NoFailures();
  EXPECT_TRUE(Snapshot() == before);
}

TEST_F(ScheduleTools, CsvImportTranslatesTheLeaguesCodesFindsCitiesAndRefusesOtherRecordLengths) {
  // Three ways to name a club are tried: the codes SLN and NYA, which the league has as STL and
  // NYY, the same code in small letters, and the city name boston.
  League({{1, "STL"}, {2, "NYY"}, {3, "BOS"}}, 2023);
  City(3, "Boston");
  const fs::path dir = Folder(ToolFolder::Schedules);
  WriteText(dir / "2023SKED.csv", Lines({"Date,Num,Day,Visitor,League,Game,Home,League,Game,Day/Night,Postponed,Makeup",
                                         "20230330,0,Thu,SLN,NL,1,NYA,AL,1,d,,",
                                         "20230331,0,Fri,boston,AL,1,sln,NL,1,n,,"}));
  // The header line is not counted: three lines give two games.
  t.prompts().ExpectMessage(" 2 Games!");
  RunImportRetrosheetCsvSchedule(p);
  NoFailures();
  std::vector<ScheduleGameRecord> g = FileGames();
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0].GameTeamNumbers[1], 1);
  EXPECT_EQ(g[0].GameTeamNumbers[2], 2);
  EXPECT_EQ(g[1].GameTeamNumbers[1], 3);
  EXPECT_EQ(g[1].GameTeamNumbers[2], 1);

  // These files start with a game, so the header may be absent. The number in the message counts
  // games from 1: QQQ stands in the second line and is reported as game 2, after a first line that
  // was good.
  struct Case {
    std::string file;
    std::string message;
  } cases[] = {
      {"20230330,0,Thu,XYZ,NL,1,NYA,AL,1,d,,\r\n", "Game: 1 Missing Team Road:XYZ"},
      {"20230330,0,Thu,SLN,NL,1,NYA,AL,1,d,,\r\n20230331,0,Fri,SLN,NL,1,QQQ,AL,1,d,,\r\n", "Game: 2 Missing Team Home:QQQ"},
      // The public CSV form of a season has a park item more: refused.
      {"20230330,0,Thu,SLN,NL,1,NYA,AL,1,d,SEO01,,\r\n", "does not hold exactly 12 items"},
      {"", "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Empty text stands for no file at all. The file of the case before must be removed, or it
    // would be read again and give the earlier message.
    if (c.file.empty()) fs::remove(dir / "2023SKED.csv");
    else WriteText(dir / "2023SKED.csv", c.file);
    const test::Folder before = Snapshot();
    t.prompts().ExpectMessage(c.message);
    EXPECT_FALSE(ImportRetrosheetCsvSchedule(p, dir).done);
    NoFailures();
    EXPECT_TRUE(Snapshot() == before);
  }
}

// Thirty clubs under the schedule's own codes (as the builder translates them).
std::vector<std::pair<int, std::string>> ClubsOf(const fs::path& file, const std::map<std::string, std::string>& rename) {
  // A set gives each code once and in sorted order, so the numbers handed out below do not depend
  // on the order of the games.
  std::set<std::string> codes;
  for (const auto& row : ScheduleRows(file)) {
    codes.insert(row[3]);
    codes.insert(row[6]);
  }
  std::vector<std::pair<int, std::string>> clubs;
  int n = 0;
  for (const auto& code : codes) {
    auto it = rename.find(code);
    // Numbers follow the order of the file's codes, from 1, and only then is a code replaced by
    // the league's own. With KCA renamed to KC, the club keeps the place that KCA had.
    clubs.emplace_back(++n, it == rename.end() ? code : it->second);
  }
  return clubs;
}

TEST_F(ScheduleTools, PublicSeasonsBuildWholeSchedulesInBothForms) {
  const fs::path dir = Folder(ToolFolder::Schedules);
  fs::copy_file(PublicSchedules() / "2022SKED.TXT", dir / "2022SKED.TXT");
  // The public text file is also a CSV file of twelve items a game.
  fs::copy_file(PublicSchedules() / "2022SKED.TXT", dir / "2022SKED.csv");
  const auto rows = ScheduleRows(dir / "2022SKED.TXT");
  // These six clubs get other codes than the file has, so a whole season can be built only if the
  // tool translates them. The remaining clubs match as they are.
  League(ClubsOf(dir / "2022SKED.TXT", {{"KCA", "KC"}, {"SLN", "STL"}, {"TBA", "TB"}, {"ANA", "LAA"}, {"SDN", "SD"}, {"SFN", "SF"}}),
         2022);
  const ScheduleImportResult built = BuildRetrosheetSchedule(p, dir, false);
  ASSERT_TRUE(built.done);
  EXPECT_EQ(built.games, static_cast<int>(rows.size()));
  EXPECT_EQ(FileGames().size(), rows.size());
  std::size_t days = 0;
  // Only D counts as day, because the build above ran with the afternoon setting off. The
  // comparison adds a bool, so each match raises the sum by 1.
  for (const auto& row : rows) days += Upper(row[9]) == "D";
  std::size_t flagged = 0;
  for (const auto& g : FileGames()) flagged += g.DayNightFlag == 'D';
  EXPECT_EQ(flagged, days);
  // The same games now go through the CSV reader. The row count must match again, with the
  // schedule of the first build already in place.
  const ScheduleImportResult csv = ImportRetrosheetCsvSchedule(p, dir);
  ASSERT_TRUE(csv.done);
  EXPECT_EQ(csv.games, static_cast<int>(rows.size()));
}

// ---- Original and as-played schedules.

TEST(AsPlayed, TheMakeupItemMovesDropsOrKeepsTheGame) {
  // The date is checked for games that stay, and 4/3 is the date they start from. Of two makeup
  // dates the first is taken, and text after a date is ignored unless it says the game was not
  // made up. That wording outranks the date before it: "19980720 - Not made up" drops the game
  // instead of moving it to 7/20.
  struct Case {
    std::string note, makeup;
    bool dropped, moved;
    int month, day;
  } cases[] = {
      {"Rain", "19980804", false, true, 8, 4},
      {"Rain", "19980804; 19980805", false, true, 8, 4},
      {"Rain", "19980720 in St. Petersburg", false, true, 7, 20},
      {"Rain", "19980720 - Not made up", true, false, 4, 3},
      {"Rain", "not rescheduled (game was not played)", true, false, 4, 3},
      {"Rain; No makeup played", "", true, false, 4, 3},
      {"Wet grounds; No makeup played", "", true, false, 4, 3},
      // Notes outside the list keep the game on its first date: strikes and wars.
      {"Strike; No makeup played", "", false, false, 4, 3},
      {"World War I; No makeup played", "", false, false, 4, 3},
      {"", "", false, false, 4, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note + " / " + c.makeup);
    RetrosheetGame g;
    g.month = 4;
    g.day = 3;
    g.postponed = c.note;
    g.makeup = c.makeup;
    const AsPlayedDate d = AsPlayedDateOf(g);
    EXPECT_EQ(d.dropped, c.dropped);
    EXPECT_EQ(d.moved, c.moved);
    if (!d.dropped) {
      EXPECT_EQ(d.month, c.month);
      EXPECT_EQ(d.day, c.day);
    }
  }
}

TEST_F(ScheduleTools, OriginalAndAsPlayedFilesFollowTheMakeupsAndTheRulesNameTheAsPlayedOne) {
  League({{1, "SLN"}, {2, "CHN"}, {3, "NY1"}}, 1914);
  const fs::path dir = Folder(ToolFolder::Schedules);
  // The lines are out of date order on purpose of the check: 6/1 stands first, so the written
  // files must be sorted. The BUF line belongs to a league whose clubs are not in this folder.
  const std::vector<std::string> lines{
      "\"19140601\",\"0\",\"Mon\",\"SLN\",\"NL\",1,\"CHN\",\"NL\",1,\"D\",\"Rain\",\"19140815\"",
      "\"19140501\",\"0\",\"Fri\",\"CHN\",\"NL\",1,\"SLN\",\"NL\",1,\"D\",\"Rain; No makeup played\",\"\"",
      "\"19140502\",\"0\",\"Sat\",\"CHN\",\"NL\",2,\"SLN\",\"NL\",2,\"D\",\"Strike; No makeup played\",\"\"",
      "\"19140503\",\"0\",\"Sun\",\"SLN\",\"NL\",3,\"NY1\",\"NL\",1,\"D\",\"Rain; Site change\",\"19140504\"",
      "\"19140504\",\"2\",\"Mon\",\"CHN\",\"NL\",3,\"NY1\",\"NL\",2,\"n\",\"\",\"\"",
      "\"19140504\",\"0\",\"Mon\",\"NY1\",\"NL\",3,\"CHN\",\"NL\",4,\"D\",\"\",\"\"",
      "\"19140505\",\"0\",\"Tue\",\"BUF\",\"FL\",1,\"SLN\",\"NL\",5,\"D\",\"\",\"\""};
  WriteText(dir / "1914SKED.TXT", Lines(lines));
  // Seven lines less the BUF game leave 6 original games. The 5/1 game, rained out with no makeup,
  // is then missing from the as-played file, which leaves 5. The strike game stays in both.
  t.prompts().ExpectMessage("Original: 6  As-Played: 5\n\nClick As-Played In Schedule!");
  const OriginalScheduleCounts counts = RunOriginalScheduleWithMakeups(p);
  NoFailures();
  ASSERT_TRUE(counts.done);
  // The league's SLN became STL and found "SLN" through the translation.
  EXPECT_EQ(Trim(p.directory->TeamTable[1].TeamAbbreviation), "STL");
  EXPECT_EQ(Trim(p.rules->LeagueRules.RuleScheduleFileName), "ZT1914-AS-PLAYED-SCHEDULE.SKD");
  const auto original = FileGames("ZT1914-ORIGINAL-SCHEDULE.SKD");
  const auto played = FileGames("ZT1914-AS-PLAYED-SCHEDULE.SKD");
  // Turns a game into text such as "6/1 1@2 D": date, visitor at home, day or night. Whole lists
  // can then be compared at once, order included.
  auto summary = [](const std::vector<ScheduleGameRecord>& games) {
    std::vector<std::string> out;
    for (const auto& g : games)
      out.push_back(std::to_string(g.ScheduledMonth) + "/" + std::to_string(g.ScheduledDay) + " " +
                    std::to_string(g.GameTeamNumbers[1]) + "@" + std::to_string(g.GameTeamNumbers[2]) + " " +
                    g.DayNightFlag);
    return out;
  };
  // The Federal League club dropped from both (the folder is not that league's); two
  // games on 5/4 keep the file's order; 6/1 made up on 8/15; the site change swaps.
  EXPECT_EQ(summary(original), (std::vector<std::string>{"5/1 2@1 D", "5/2 2@1 D", "5/3 1@3 D", "5/4 2@3 N",
                                                         "5/4 3@2 D", "6/1 1@2 D"}));
  // The 5/3 game moves to 5/4 and comes before the two games of that day, because its line stands
  // first in the file. The 6/1 game goes from first line to last place, on 8/15.
  EXPECT_EQ(summary(played), (std::vector<std::string>{"5/2 2@1 D", "5/4 3@1 D", "5/4 2@3 N", "5/4 3@2 D",
                                                       "8/15 1@2 D"}));
  // This is the 5/4 game whose file line carries number 2, and the number survives although no
  // first game of these two clubs is listed that day.
  EXPECT_EQ(original[3].GameNumberOfDay, 2);
  for (const auto& g : played) EXPECT_EQ(g.ScheduledSeasonYear, 1914);
  // The loaded calendar must hold the as-played games, 5, and not the 6 of the original, since the
  // rules now name the as-played file.
  EXPECT_EQ(p.calendar->ScheduledGameCount, 5);

  // In the Federal League's own folder its clubs stay.
  test::TestProgram other;
  Program& q = other.p();
  const fs::path fl = q.folders.ActiveLeagueFolder.parent_path() / "ZT1914FederalLeague";
  fs::create_directories(fl);
  // The folder name decides whether the league's clubs are kept, so the folder is changed before
  // the fixture league is written into it. BUF joins here as team 42.
  q.folders.ActiveLeagueFolder = fl;
  test::WriteFixtureLeagueOf(q, {1, 2, 3, 42});
  for (auto [team, code] : {std::pair{1, "SLN"}, std::pair{2, "CHN"}, std::pair{3, "NY1"}, std::pair{42, "BUF"}}) {
    TeamRecord& r = q.directory->TeamTable[static_cast<std::size_t>(team)];
    r.TeamAbbreviation = code;
    r.TeamSeasonYear = 1914;
    WriteTeamRecord(q, team, r);
  }
  ASSERT_TRUE(SetToolFolder(q, ToolFolder::Schedules, dir));
  const OriginalScheduleCounts fed = BuildOriginalAndAsPlayedSchedules(q, dir);
  // With BUF known, the seven lines all count as original games. The same rained-out game is the
  // one that falls out of the as-played file.
  EXPECT_EQ(fed.original, 7);
  EXPECT_EQ(fed.asPlayed, 6);
}

TEST_F(ScheduleTools, AnUnmatchedCodeStopsTheOriginalScheduleWithTheLeagueAsItWas) {
  // The first line is good and PHI appears in the second, so the tool must check the file to its
  // end before it writes. The message gives the game's number and date to find the line by.
  League({{1, "SLN"}, {2, "CHN"}}, 1920);
  const fs::path dir = Folder(ToolFolder::Schedules);
  WriteText(dir / "1920SKED.TXT", Lines({"\"19200501\",\"0\",\"Sat\",\"SLN\",\"NL\",1,\"CHN\",\"NL\",1,\"D\",\"\",\"\"",
                                         "\"19200502\",\"0\",\"Sun\",\"PHI\",\"NL\",1,\"CHN\",\"NL\",2,\"D\",\"\",\"\""}));
  const test::Folder before = Snapshot();
  t.prompts().ExpectMessage("Game:  2 19200502 - No Match For Schedule Abbreviation: PHI");
  EXPECT_FALSE(RunOriginalScheduleWithMakeups(p).done);
  NoFailures();
  EXPECT_TRUE(Snapshot() == before);
}

TEST_F(ScheduleTools, PublicSeasonsCountAsARecountOfTheirFiles) {
  const fs::path dir = Folder(ToolFolder::Schedules);
  for (int year : {1998, 2019}) {
    SCOPED_TRACE(year);
    const std::string name = std::to_string(year) + "SKED.TXT";
    fs::copy_file(PublicSchedules() / name, dir / name, fs::copy_options::overwrite_existing);
    const auto rows = ScheduleRows(dir / name);
    // A league whose abbreviations are the schedule's codes.
    test::TestProgram fresh;
    Program& q = fresh.p();
    ASSERT_TRUE(SetToolFolder(q, ToolFolder::Schedules, dir));
    std::vector<int> numbers;
    // No renaming: the clubs carry the codes of the file, so a mismatch in the counts cannot come
    // from a translation.
    const auto clubs = ClubsOf(dir / name, {});
    for (const auto& [n, code] : clubs) numbers.push_back(n);
    test::WriteFixtureLeagueOf(q, numbers);
    for (const auto& [n, code] : clubs) {
      TeamRecord& r = q.directory->TeamTable[static_cast<std::size_t>(n)];
      r.TeamAbbreviation = code;
      r.TeamSeasonYear = static_cast<std::int16_t>(year);
      WriteTeamRecord(q, n, r);
    }
    // The rule is written out here a second time, apart from the tool's own list, so a change to
    // one of them shows. The whole note must match: a strike note with the same ending is not in
    // the set and keeps its game.
    static const std::set<std::string> kNoMakeup{
        "Schedule change; No makeup played", "Played charity game; No makeup played", "Rain; No makeup played",
        "Snow; No makeup played", "Cold; No makeup played", "Cancelled by agreement; No makeup played",
        "Unknown reason; No makeup played", "Wet grounds; No makeup played", "Threatening weather; No makeup played"};
    std::size_t kept = 0, moved = 0;
    for (const auto& row : rows) {
      const std::string makeup = Upper(row[11]);
      // The makeup item decides when it has text, and the note is looked at when it has none. A
      // game with makeup text that does not say it was lost counts as kept and as moved.
      const bool dropped = makeup.empty() ? kNoMakeup.count(row[10]) > 0
                                          : makeup.find("NOT MADE UP") != std::string::npos ||
                                                makeup.find("NOT PLAYED") != std::string::npos;
      kept += !dropped;
      moved += !dropped && !makeup.empty();
    }
    // The season must hold moved games and, by the next line, dropped ones. Without them the
    // counts would agree even if the makeup rules did nothing.
    ASSERT_GT(moved, 0u);
    ASSERT_LT(kept, rows.size());
    const OriginalScheduleCounts counts = BuildOriginalAndAsPlayedSchedules(q, dir);
    ASSERT_TRUE(counts.done);
    EXPECT_EQ(counts.original, static_cast<int>(rows.size()));
    EXPECT_EQ(counts.asPlayed, static_cast<int>(kept));
    // The file is records and nothing else, so its size is the number of games times the record
    // length. A header or a leftover of a longer file would show here.
    EXPECT_EQ(ReadWholeFile(q.LeagueFile(OriginalScheduleFileName(year))).size(), rows.size() * kScheduleRecordLength);
    EXPECT_EQ(ReadWholeFile(q.LeagueFile(AsPlayedScheduleFileName(year))).size(), kept * kScheduleRecordLength);
  }
}

// Every schedule tool's commit stopped at each step leaves the old files or the new.
template <class Tool>
void CheckStops(Program& p, Tool tool) {
  // Runs the tool with a stop at one step after another and replays the journal as recovery each
  // time. The tool is called many times, so it must be able to run again on the same input.
  int steps = 0;
  test::CheckEveryStopIn({p.folders.ActiveLeagueFolder}, tool, [&] { ReplayJournal(p.folders.ActiveLeagueFolder); },
                         &steps, 5);
  // A tool that wrote nothing would pass with no stop to check. At least two steps show that there
  // was a commit to interrupt.
  EXPECT_GE(steps, 2);
}

TEST_F(ScheduleTools, ScheduleWritesStoppedAtAnyStepLeaveTheOldScheduleOrTheNew) {
  League({{1, "STL"}, {2, "NYA"}, {3, "KC"}}, 1994);
  const fs::path dir = Folder(ToolFolder::Schedules);
  WriteText(dir / "1994SKED.TXT", Lines({"\"19940404\",\"0\",\"Mon\",\"SLN\",\"NL\",1,\"NYA\",\"AL\",1,\"D\",\"Rain\",\"19940504\"",
                                         "\"19940405\",\"0\",\"Tue\",\"NYA\",\"AL\",1,\"STL\",\"NL\",1,\"N\",\"\",\"\""}));
  // The CSV says D for the 4/5 game that the text file has as N. The correction therefore has a
  // flag to change, without which there would be nothing to write and no step to stop.
  WriteText(dir / "ZT1994Schedule.csv", Lines({"19940405,0,Tue,NYA,AL,1,STL,NL,1,D,,"}));
  CheckStops(p, [&] { BuildRetrosheetSchedule(p, dir, false); });
  CheckStops(p, [&] { BuildOriginalAndAsPlayedSchedules(p, dir); });
  // The schedule as the load leaves it (its own repairs are a write of their own).
  BuildOriginalAndAsPlayedSchedules(p, dir);
  for (int k = 0; k < 2; ++k) {
    LoadTeamDirectory(p);
    LoadLeagueRules(p);
    LoadSchedule(p);
  }
  CheckStops(p, [&] { CorrectDayNightFromSchedule(p, dir, false); });
}

// ---- The first vendor's lineups and schedule.

// The vendor's lineup file: a header of six items, then one row per lineup entry.
std::string SisRow(const std::string& game, const std::string& name, const std::string& team, const std::string& pos,
                   const std::string& order) {
  // Gives the six items of the header. The game item, such as "04/07/2022 Brewers@Cubs-0", carries
  // the date, both nicknames and the game number at once.
  return "\"" + game + "\",7," + name + "," + team + "," + pos + "," + order;
}

TEST_F(ScheduleTools, VendorLineupsMakeEachGameOnceAndFillBothTeamsCalendars) {
  for (const std::string end : {"\r\n", "\n"}) {
    SCOPED_TRACE(end.size());
    // A program of its own for each line end, so cells filled in the first round cannot make the
    // second one pass.
    test::TestProgram fresh;
    Program& q = fresh.p();
    test::WriteFixtureLeagueOf(q, {1, 2, 3});
    for (auto [team, code] : {std::pair{1, "MIL"}, std::pair{2, "CHN"}, std::pair{3, "PIT"}}) {
      TeamRecord& r = q.directory->TeamTable[static_cast<std::size_t>(team)];
      r.TeamAbbreviation = code;
      r.TeamSeasonYear = 2022;
      WriteTeamRecord(q, team, r);
    }
    LoadTeamDirectory(q);
    // An old cell of a team that plays no game of the file.
    q.directory->ManagerTable[3].DailyLineupPlayers[DailyLineupIndex(6, 6, 1, 1)] = 5;
    WriteManagerRecords(q, 3);
    // Does the work of the fixture's own name lookup on this round's program, as the fixture's
    // league is not set up in this test.
    auto name = [&](int team, int place) {
      return PlayerFullName(ReadPlayerRecord(q, (team - 1) * test::kFixturePlayersPerTeam + place));
    };
    std::vector<std::string> lines{"Game,GameId,Player,Team,Pos,Order"};
    for (int team = 1; team <= 2; ++team) {
      // The first club's code is in small letters in these rows and in capitals in the pitcher's
      // row, so both spellings must lead to the same team.
      for (int slot = 1; slot <= 9; ++slot)
        lines.push_back(SisRow("04/07/2022 Brewers@Cubs-0", name(team, slot), team == 1 ? "mil" : "CHN",
                               slot == 9 ? "11" : std::to_string(slot), std::to_string(slot)));
      // Order 0 marks the starting pitcher. He is roster place 14 with position 1 and is expected
      // in slot 10, behind the nine batters.
      lines.push_back(SisRow("04/07/2022 Brewers@Cubs-0", name(team, 14), team == 1 ? "MIL" : "CHN", "1", "0"));
    }
    // The ending -1 or -2 is the game of a doubleheader, and -0 a single game, stored as game 1.
    // These two rows have one date and one order number but belong to different calendar cells.
    lines.push_back(SisRow("05/01/2022 Brewers@Cubs-1", name(1, 1), "MIL", "3", "1"));
    lines.push_back(SisRow("05/01/2022 Brewers@Cubs-2", name(1, 2), "MIL", "4", "1"));
    // The clubs of the game come from the nicknames and not from the team column. The game is
    // made, although the unknown code ZZZ leaves its lineup cell empty.
    lines.push_back(SisRow("05/02/2022 Brewers@Cubs-1", name(1, 3), "ZZZ", "5", "1"));
    lines.push_back(SisRow("05/03/2022 Pirates@Brewers-1", "Nobody Here", "MIL", "6", "2"));
    lines.push_back(SisRow("11/02/2022 Brewers@Cubs-1", name(1, 3), "MIL", "5", "1"));
    lines.push_back(SisRow("06/05/2022 Brewers@Cubs-2", name(1, 4), "MIL", "", "1"));  // a game 2 alone, no position
    const fs::path dir = fresh.root() / "sis";
    WriteText(dir / "Lineups_2022.csv", Lines(lines, end));
    ASSERT_TRUE(SetToolFolder(q, ToolFolder::SisVendor, dir));
    // The twenty rows of 4/7 are one game, and the six rows after them are one each, which makes
    // 7.
    fresh.prompts().ExpectMessage("GameCt: 7");
    fresh.prompts().ExpectMessage("DONE");
    RunSisDailyLineups(q);
    EXPECT_TRUE(fresh.prompts().Failures().empty());

    std::vector<ScheduleGameRecord> games;
    const Bytes b = ReadWholeFile(q.LeagueFile(q.calendar->ScheduleFileName));
    for (std::size_t at = 0; at + kScheduleRecordLength <= b.size(); at += kScheduleRecordLength)
      games.push_back(DecodeScheduleGame(Bytes(b.begin() + static_cast<std::ptrdiff_t>(at),
                                               b.begin() + static_cast<std::ptrdiff_t>(at + kScheduleRecordLength))));
    ASSERT_EQ(games.size(), 7u);
    // The games stand in the order of the file, not of the calendar: 11/2 comes before 6/5.
    struct Want {
      int month, day, game, visitor, home;
    } want[] = {{4, 7, 1, 1, 2}, {5, 1, 1, 1, 2}, {5, 1, 2, 1, 2}, {5, 2, 1, 1, 2},
                {5, 3, 1, 3, 1}, {11, 2, 1, 1, 2}, {6, 5, 2, 1, 2}};
    for (std::size_t i = 0; i < games.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(games[i].ScheduledMonth, want[i].month);
      EXPECT_EQ(games[i].ScheduledDay, want[i].day);
      EXPECT_EQ(games[i].GameNumberOfDay, want[i].game);
      EXPECT_EQ(games[i].GameTeamNumbers[1], want[i].visitor);
      EXPECT_EQ(games[i].GameTeamNumbers[2], want[i].home);
      EXPECT_EQ(games[i].DayNightFlag, 'N');
      EXPECT_EQ(games[i].SideManagerKinds[1], 'C');
      EXPECT_EQ(games[i].SideManagerKinds[2], 'C');
      EXPECT_EQ(games[i].ScheduledGameStatus, 'U');
    }
    LoadTeamDirectory(q);
    auto cell = [&](int team, int month, int day, int game, int slot) {
      return DailyLineupCell(q.directory->ManagerTable[static_cast<std::size_t>(team)],
                             q.directory->ManagerPlanTable[static_cast<std::size_t>(team)], month, day, game, slot);
    };
    for (int team = 1; team <= 2; ++team)
      for (int slot = 1; slot <= 10; ++slot) {
        const DailyLineupEntry e = cell(team, 4, 7, 1, slot);
        EXPECT_EQ(e.roster, slot == 10 ? 14 : slot) << team << " " << slot;
        // Position 11 in the file is stored as 10, seen in slot 9. The other batters have the same
        // number for slot and position, and slot 10 holds the pitcher with 1.
        EXPECT_EQ(e.position, slot == 10 ? 1 : slot == 9 ? 10 : slot) << team << " " << slot;
      }
    EXPECT_EQ(cell(1, 5, 1, 1, 1).roster, 1);
    EXPECT_EQ(cell(1, 5, 1, 2, 1).roster, 2);
    EXPECT_EQ(cell(1, 5, 1, 2, 1).position, 4);
    EXPECT_EQ(cell(1, 5, 2, 1, 1).roster + cell(1, 5, 2, 1, 1).position, 0);  // no team carries "ZZZ"
    EXPECT_EQ(cell(1, 5, 3, 1, 2).roster, 0);  // nobody of that name: the position only
    EXPECT_EQ(cell(1, 5, 3, 1, 2).position, 6);
    EXPECT_EQ(cell(1, 11, 2, 1, 1).roster, 3);  // the November grid
    EXPECT_EQ(cell(3, 6, 6, 1, 1).roster, 0);   // every calendar was emptied first
    EXPECT_EQ(cell(1, 6, 5, 2, 1).roster, 4);   // the second game of a day without a first
    EXPECT_EQ(cell(1, 6, 5, 2, 1).position, 0);
    EXPECT_EQ(cell(1, 6, 5, 1, 1).roster, 0);

    // An unknown nickname, and a last row cut short: the league as it was.
    for (const std::string& bad : {Lines({lines[0], SisRow("04/07/2022 Brewerz@Cubs-0", name(1, 1), "MIL", "3", "1")}, end),
                                   Lines(lines, end) + "\"04/08/2022 Brewers@Cubs-0\",7"}) {
      // Both bad files come after a good import, so the snapshot holds filled calendars and seven
      // games. A tool that emptied them before checking the whole file would be caught.
      WriteText(dir / "Lineups_2022.csv", bad);
      const test::Folder before = test::Snapshot(q.folders.ActiveLeagueFolder);
      // The loop has two texts and the nickname tells which one is running: the first is refused
      // for the club, the second because its last row breaks off after two items.
      fresh.prompts().ExpectMessage(bad.find("Brewerz") != std::string::npos ? "Missing:Brewerz" : "ends inside");
      RunSisDailyLineups(q);
      EXPECT_TRUE(fresh.prompts().Failures().empty());
      EXPECT_TRUE(test::Snapshot(q.folders.ActiveLeagueFolder) == before);
    }
    if (end.size() == 1) {
      WriteText(dir / "Lineups_2022.csv", Lines(lines, end));
      // The calendars are emptied again before the stops are checked, so the import has cells to
      // fill and does not just repeat values already there.
      ClearDailys(q);
      CheckStops(q, [&] { ImportSisDailyLineups(q, dir); });
    }
  }
}

// ---- The outside site's lineups of old seasons.

// A game record of the site's file: season, date, two codes, four unused items, and
// nine (unused, name, position) triples for each side.
std::string SiteRecord(int season, const std::string& date, const std::string& first, const std::string& second,
                       const std::vector<std::string>& firstNames, const std::vector<std::string>& secondNames) {
  // Eight items and then two sides of nine triples make 8 + 54 = 62 items, the number the header
  // has too.
  std::string s = std::to_string(season) + "," + date + "," + first + "," + second + ",a,b,c,d";
  // Nine names are read from each side without a length check, so callers must pass at least nine.
  // The position is the slot number, which lets the tests expect the same figure for both.
  for (const auto* names : {&firstNames, &secondNames})
    for (std::size_t k = 0; k < 9; ++k) s += ",x,\"" + (*names)[k] + "\"," + std::to_string(k + 1);
  return s;
}

std::string SiteHeader() {
  std::string s = "h1";
  for (int i = 2; i <= 62; ++i) s += ",h" + std::to_string(i);
  return s;
}

TEST_F(ScheduleTools, SiteLineupsFillGamesOneAndTwoRepairCodesAndSkipTheThirdLeague) {
  League({{1, "SLN"}, {2, "CHN"}, {3, "BOS"}, {201, "PIT"}}, 1915);
  const fs::path dir = Folder(ToolFolder::SeamheadsLineups);
  auto names = [&](int team, int from) {
    std::vector<std::string> out;
    for (int k = 0; k < 9; ++k) out.push_back(Name(team, from + k));
    return out;
  };
  std::vector<std::string> withStranger = names(201, 1);
  // Index 4 is slot 5, the one slot of team 201 that is expected to stay empty.
  withStranger[4] = "Joe Nobody";
  // SLN and STL are one club under two codes, so its records for 5/1 add up across the spellings:
  // the first fills game 1, the STL record game 2, and the one against PIT is the third. The 1914
  // record has the same clubs and must not count, as the league is of 1915.
  WriteText(dir / "Lineups 1901 thru 1940.csv",
            Lines({SiteHeader(), SiteRecord(1915, "19150501", "SLN", "CHN", names(1, 1), names(2, 1)),
                   SiteRecord(1914, "19140501", "SLN", "CHN", names(1, 1), names(2, 1)),
                   SiteRecord(1915, "19150501", "STL", "CHN", names(1, 10), names(2, 10)),
                   SiteRecord(1915, "19150501", "SLN", "PIT", names(1, 1), withStranger),
                   SiteRecord(1915, "19150502", "BUF", "BSN", names(1, 1), names(3, 1))}));
  t.prompts().ExpectMessage("Update DAILYS For 1915?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("DONE!");
  RunImportSeamheadsDailys(p);
  NoFailures();
  LoadTeamDirectory(p);
  LoadLeagueRules(p);
  // The rule is read after a fresh load, so the tool must have saved it: filled calendars would go
  // unused if the league did not play daily lineups. The repaired codes below come from disk in
  // the same way.
  EXPECT_EQ(p.rules->LeagueRules.UseDailyLineups, 1);
  EXPECT_EQ(Trim(p.directory->TeamTable[1].TeamAbbreviation), "STL");
  EXPECT_EQ(Trim(p.directory->TeamTable[3].TeamAbbreviation), "BSN");
  for (int slot = 1; slot <= 9; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(Cell(1, 5, 1, 1, slot).roster, slot);
    EXPECT_EQ(Cell(1, 5, 1, 1, slot).position, slot);
    EXPECT_EQ(Cell(2, 5, 1, 2, slot).roster, 9 + slot);  // the club's second record that day
    // A third record that day writes game 2 again.
    EXPECT_EQ(Cell(1, 5, 1, 2, slot).roster, slot);
    // A further team is filled, and a stranger in 1915 leaves his cell empty unasked.
    EXPECT_EQ(Cell(201, 5, 1, 1, slot).roster, slot == 5 ? 0 : slot);
  }
  // The third league's game is skipped in a folder not its own.
  EXPECT_EQ(Cell(1, 5, 2, 1, 1).roster, 0);
  EXPECT_EQ(Cell(3, 5, 2, 1, 1).roster, 0);
}

TEST_F(ScheduleTools, SiteLineupsAskAboutMissingPlayersAndStopWithTheLeagueAsItWas) {
  League({{1, "SLN"}, {2, "CHN"}}, 1920);
  const fs::path dir = Folder(ToolFolder::SeamheadsLineups);
  std::vector<std::string> first, second;
  for (int k = 1; k <= 9; ++k) {
    first.push_back(Name(1, k));
    second.push_back(Name(2, k));
  }
  // Index 2 is slot 3, the number that the question about the missing player gives.
  second[2] = "Joe Nobody";
  const std::string good = Lines({SiteHeader(), SiteRecord(1920, "19200601", "SLN", "CHN", first, second)});
  WriteText(dir / "Lineups 1901 thru 1940.csv", good);
  const test::Folder before = Snapshot();
  t.prompts().ExpectMessage("Update DAILYS For 1920?", PromptAnswer::Yes);
  // The answer No comes when the whole first club has been matched already. The unchanged folder
  // shows that nothing is written while the tool can still ask.
  t.prompts().ExpectMessage("Seamheads player missing from QVT\r\rJun 1 CHN PPP: 3: Joe Nobody", PromptAnswer::No);
  RunImportSeamheadsDailys(p);
  NoFailures();
  EXPECT_TRUE(Snapshot() == before);

  // A good game stands before the unknown XYZ, and ImportCt: 2 names the second record. The good
  // game must not be left behind in the calendars.
  WriteText(dir / "Lineups 1901 thru 1940.csv",
            Lines({SiteHeader(), SiteRecord(1920, "19200601", "SLN", "CHN", first, first),
                   SiteRecord(1920, "19200602", "SLN", "XYZ", first, first)}));
  const test::Folder again = Snapshot();
  t.prompts().ExpectMessage("Update DAILYS For 1920?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Invalid Team Import: ImportCt: 2 1920 XYZ");
  RunImportSeamheadsDailys(p);
  NoFailures();
  EXPECT_TRUE(Snapshot() == again);

  WriteText(dir / "Lineups 1901 thru 1940.csv", good);
  t.prompts().ExpectMessage("Update DAILYS For 1920?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Seamheads player missing", PromptAnswer::Yes);
  t.prompts().ExpectMessage("DONE!");
  RunImportSeamheadsDailys(p);
  NoFailures();
  // With the answer Yes only the stranger's cell stays empty. The next slot is still filled with
  // its own player, so the names do not move up.
  EXPECT_EQ(Cell(2, 6, 1, 1, 3).roster, 0);
  EXPECT_EQ(Cell(2, 6, 1, 1, 4).roster, 4);

  // From 1941 on the tool only says so.
  League({{1, "SLN"}, {2, "CHN"}}, 1941);
  const test::Folder late = Snapshot();
  // The year is tested before the question about updating, so this is the single message expected,
  // and the input file still in the folder is not used.
  t.prompts().ExpectMessage("Only available for pre-1941!");
  RunImportSeamheadsDailys(p);
  NoFailures();
  EXPECT_TRUE(Snapshot() == late);
}

// ---- The second vendor's lineup feed.

// One team-game record of the feed: nine items and ten (first, last, position) entries.
std::string FeedRecord(const std::string& team, const std::string& side, const std::string& opponent, int month,
                       int day, int year, int hour, int game, const std::vector<std::array<std::string, 3>>& entries) {
  // The game item is 0 for a single game and 1 or 2 in a doubleheader. The hour is on the 24-hour
  // clock.
  std::string s = team + "," + side + "," + opponent + "," + std::to_string(month) + "," + std::to_string(day) + "," +
                  std::to_string(year) + "," + std::to_string(hour) + ",0," + std::to_string(game);
  // Missing entries are written as three empty items, so a record has 9 + 30 = 39 items however
  // few players are given.
  for (std::size_t e = 0; e < 10; ++e)
    s += e < entries.size() ? "," + entries[e][0] + "," + entries[e][1] + "," + entries[e][2] : ",,,";
  return s;
}

TEST_F(ScheduleTools, FeedScheduleTakesEachAwayRecordWithTheNextHomeRecordAndTheStartHour) {
  // The feed writes clubs as Chi Cubs or Chi White Sox, while the league has cities, with (N) or
  // (A) where two clubs share one. The import has to bring the two forms together.
  League({{1, "CHC"}, {41, "CWS"}, {42, "TB"}, {43, "BOS"}}, 2009);
  City(1, "Chicago (N)");
  City(41, "Chicago (A)");
  City(42, "Tampa Bay");
  City(43, "Boston");
  WriteText(p.LeagueFile(kLineupFeedFileName),
            Lines({FeedRecord("Chi Cubs", "Away", "Chi White Sox", 6, 1, 2009, 16, 0, {}),
                   FeedRecord("Chi White Sox", "Home", "Chi Cubs", 6, 1, 2009, 16, 0, {}),
                   FeedRecord("Boston", "Away", "Tampa Bay", 6, 2, 2009, 17, 1, {}),
                   FeedRecord("Tampa Bay", "Home", "Boston", 6, 2, 2009, 17, 1, {}),
                   FeedRecord("Boston", "Away", "Tampa Bay", 6, 2, 2009, 19, 2, {})}));
  t.prompts().ExpectMessage("DONE WITH STATS SCHEDULE");
  RunStatsBuildSked(p);
  NoFailures();
  const auto games = FileGames();
  ASSERT_EQ(games.size(), 2u);  // the last game has no home team
  EXPECT_EQ(games[0].GameTeamNumbers[1], 1);
  EXPECT_EQ(games[0].GameTeamNumbers[2], 41);
  // The start at 16 gives a day game and the one at 17 below a night game, so the change lies
  // between these hours. Game items 0 and 1 both become game 1.
  EXPECT_EQ(games[0].DayNightFlag, 'D');
  EXPECT_EQ(games[0].GameNumberOfDay, 1);
  EXPECT_EQ(games[0].ScheduledSeasonYear, 2009);
  EXPECT_EQ(games[1].GameTeamNumbers[1], 43);
  EXPECT_EQ(games[1].GameTeamNumbers[2], 42);
  EXPECT_EQ(games[1].DayNightFlag, 'N');
  EXPECT_EQ(games[1].GameNumberOfDay, 1);

  // The home club is looked up from the opponent item of the away record, so Gotham is refused
  // although no home record follows.
  WriteText(p.LeagueFile(kLineupFeedFileName), Lines({FeedRecord("Boston", "Away", "Gotham", 6, 1, 2009, 13, 0, {})}));
  const test::Folder before = Snapshot();
  t.prompts().ExpectMessage("Home team missingBoston Gotham");
  RunStatsBuildSked(p);
  NoFailures();
  EXPECT_TRUE(Snapshot() == before);
}

TEST_F(ScheduleTools, FeedLineupsFillTheSeasonMonthsAndKeepOctober) {
  League({{1, "CHC"}, {42, "TB"}}, 2009);
  City(1, "Chicago (N)");
  City(42, "Tampa Bay");
  LoadTeamDirectory(p);
  // Two old cells are saved before the import, one in October and one in September, to show which
  // months are emptied. They go to disk, because the results are read after a fresh load.
  p.directory->ManagerTable[1].DailyLineupPlayers[DailyLineupIndex(10, 3, 1, 1)] = 7;
  p.directory->ManagerTable[1].DailyLineupPlayers[DailyLineupIndex(9, 3, 1, 1)] = 7;
  WriteManagerRecords(p, 1);
  auto entries = [&](int team) {
    static const char* kCodes[] = {"CF", "SS", "1B", "RF", "LF", "3B", "C", "2B", "DH", "P"};
    std::vector<std::array<std::string, 3>> out;
    for (int k = 1; k <= 10; ++k) {
      // The tenth entry is roster place 14, the starting pitcher, so the expected roster number
      // for slot 10 is 14 and not 10. First and last name are trimmed because the feed has them as
      // separate items.
      const PlayerRecord r = ReadPlayerRecord(p, (team - 1) * test::kFixturePlayersPerTeam + (k == 10 ? 14 : k));
      out.push_back({Trim(r.FirstName), Trim(r.LastName), kCodes[k - 1]});
    }
    return out;
  };
  auto cubs = entries(1);
  // Slot 1 had CF in the record before, which belongs to the other club. Its position 8 is what
  // the unknown code is expected to give.
  cubs[0][2] = "XX";  // outside the list: the previous record's position for that slot
  WriteText(p.LeagueFile(kLineupFeedFileName),
            Lines({FeedRecord("Chi Cubs", "Away", "Tampa Bay", 5, 16, 2009, 19, 0, entries(1)),
                   FeedRecord("TAMPA BAY", "Home", "Chi Cubs", 5, 17, 2009, 19, 0, entries(42)),
                   FeedRecord("Chi Cubs", "Away", "Tampa Bay", 5, 17, 2009, 19, 2, cubs),
                   FeedRecord("Chi Cubs", "Away", "Tampa Bay", 10, 1, 2009, 13, 0, entries(1))},
                  "\n"));
  t.prompts().ExpectMessage("Done With Daily Lineups!");
  RunStatsDailyLineups(p);
  NoFailures();
  // The position numbers for the feed's codes in the order used above, from CF as 8 to P as 1. DH
  // is 10, one past the nine fielding positions.
  static const int kPositions[] = {8, 6, 3, 9, 7, 5, 2, 4, 10, 1};
  for (int slot = 1; slot <= 10; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(Cell(1, 5, 16, 1, slot).roster, slot == 10 ? 14 : slot);
    EXPECT_EQ(Cell(1, 5, 16, 1, slot).position, kPositions[slot - 1]);
    EXPECT_EQ(Cell(1, 5, 17, 2, slot).roster, slot == 10 ? 14 : slot);
    // The short record of that date holds nine entries: its tenth is not written.
    EXPECT_EQ(Cell(42, 5, 17, 1, slot).roster, slot == 10 ? 0 : slot);
    // October is not emptied but can still be filled: this lineup is written for 10/1 while the
    // old cell of 10/3 stays.
    EXPECT_EQ(Cell(1, 10, 1, 1, slot).roster, slot == 10 ? 14 : slot);
  }
  EXPECT_EQ(Cell(1, 5, 17, 2, 1).position, 8);  // "XX" kept the slot's last position
  EXPECT_EQ(Cell(1, 9, 3, 1, 1).roster, 0);     // September was emptied
  EXPECT_EQ(Cell(1, 10, 3, 1, 1).roster, 7);    // October was not
}

// ---- Old lineup files.

// A game of the old lineup files: date, game number, two teams, two starting pitchers
// (each with a further item) and nine (name, unused, position) triples a side.
std::string OldGameRecord(const std::string& date, const std::string& first, const std::string& second,
                          const std::string& firstPitcher, const std::string& secondPitcher,
                          const std::vector<std::pair<std::string, std::string>>& firstSlots,
                          const std::vector<std::pair<std::string, std::string>>& secondSlots) {
  // With nine slots a side a record has 8 + 54 = 62 items. The code is the last of each triple,
  // and the two pitchers stand apart from the batting order.
  std::string s = date + ",1," + first + "," + second + ",\"" + firstPitcher + "\",x,\"" + secondPitcher + "\",x";
  for (const auto* slots : {&firstSlots, &secondSlots})
    for (const auto& [name, code] : *slots) s += ",\"" + name + "\",y," + code;
  return s;
}

std::string OldHeader() {
  // The header has 44 items and so differs in length from the game records of 62. It cannot be
  // read as just another record.
  std::string s = "h1";
  for (int i = 2; i <= 44; ++i) s += ",h" + std::to_string(i);
  return s;
}

TEST(OldLineupTeams, LeagueMarksCodesAndListsDecideTheLeague) {
  // The league is 1 for National, 2 for American and 0 for a name that cannot be placed. A full
  // club name can decide what the city leaves open: Milwaukee alone gives 1 and Milwaukee Brewers
  // 2.
  struct Case {
    std::string name, becomes;
    int league;
  } cases[] = {{"BOS", "Boston Red Sox", 2},       {"Boston Braves", "Boston Braves", 1},
               {"Atlanta Braves [NL]", "Atlanta Braves", 1}, {"ATLANTA", "ATLANTA", 1},
               {"Milwaukee", "Milwaukee", 1},      {"Milwaukee Brewers", "Milwaukee Brewers", 2},
               {"Chicago(A)", "Chicago(A)", 2},    {"Gotham City", "Gotham City", 0}};
  for (const Case& c : cases) {
    // The function changes the name it is given, so a copy is passed. BOS comes back as Boston Red
    // Sox, the mark [NL] is cut off, and Chicago(A) keeps its mark.
    std::string n = c.name;
    EXPECT_EQ(OldLineupLeague(n), c.league) << c.name;
    EXPECT_EQ(n, c.becomes);
  }
}

// Adds a league with one National League club, team 1, and two American League clubs, teams 41 and
// 42. A test must call Make first with its season, since the season decides how the lineups are
// read; dir is empty until then.
class OldLineups : public ScheduleTools {
 protected:
  void Make(int year) {
    League({{1, "ATL"}, {41, "BOS"}, {42, "DET"}}, year);
    City(1, "Atlanta");
    City(41, "Boston");
    City(42, "Detroit");
    // Two of Boston's players with one last name and one first initial, both in left.
    for (auto [place, first] : {std::pair{20, "Al"}, std::pair{21, "Abe"}}) {
      // Forty full teams come before team 41, so this is its roster place 20 or 21.
      PlayerRecord r = ReadPlayerRecord(p, 40 * test::kFixturePlayersPerTeam + place);
      r.FirstName = first;
      r.LastName = "Smith";
      // Games at position 7 make both Smiths left fielders. The position can then not tell them
      // apart, and the choice rests on roster order.
      r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 7))].GamesAtPosition = 5;
      WritePlayerRecord(p, r);
    }
    dir = Folder(ToolFolder::OldLineups);
  }
  // Pairs the first nine roster places with nine codes, so slot k holds place k. The tests change
  // single entries of the result to make the odd cases.
  std::vector<std::pair<std::string, std::string>> Slots(int team) {
    static const char* kCodes[] = {"CF", "SS", "1B", "RF", "LF", "3B", "C", "2B", "DH"};
    std::vector<std::pair<std::string, std::string>> out;
    for (int k = 1; k <= 9; ++k) out.emplace_back(Name(team, k), kCodes[k - 1]);
    return out;
  }
  fs::path dir;
};

TEST_F(OldLineups, AmericanLeagueParksListTheStarterAndLooseNamesFindTheirPlayers) {
  Make(1985);
  auto boston = Slots(41);
  boston[0].first += " Jr.";     // a suffix after the full name
  boston[4] = {"A. Smith", "LF"};  // two players fit: the later in roster order
  boston[8].second = "??";       // outside the list: the code read before it
  WriteText(dir / "LUF-1985.txt", Lines({OldHeader(), OldGameRecord("5/3/1985", "BOS", "DET", Name(41, 14), Name(42, 14),
                                                                   boston, Slots(42))}));
  // The fixture league has no schedule, hence the count 0. The lineups are imported all the same,
  // so the tool does not need the games to be scheduled first.
  t.prompts().ExpectMessage("Imported 1 games. Schedule count is: 0");
  RunOldDailyLineups(p);
  NoFailures();
  EXPECT_EQ(ToolProgressOf(p).Latest(kOldLineupsButton), "Building game number: 1");
  // Both clubs get the pitcher in slot 10, the visitor as well as the home club, in a 1985 game
  // between American League clubs.
  for (int team : {41, 42}) {
    EXPECT_EQ(Cell(team, 5, 3, 1, 10).roster, 14) << team;
    EXPECT_EQ(Cell(team, 5, 3, 1, 10).position, 1) << team;
    EXPECT_EQ(Cell(team, 5, 3, 1, 2).roster, 2) << team;
  }
  EXPECT_EQ(Cell(41, 5, 3, 1, 1).roster, 1);
  EXPECT_EQ(Cell(41, 5, 3, 1, 5).roster, 21);
  EXPECT_EQ(Cell(41, 5, 3, 1, 5).position, 7);
  // Slot 8 had 2B, which is position 4, and the unreadable code of slot 9 takes it over. The
  // player himself is not affected.
  EXPECT_EQ(Cell(41, 5, 3, 1, 9).position, 4);
  LoadLeagueRules(p);
  EXPECT_EQ(p.rules->LeagueRules.UseDailyLineups, 1);
  // Besides daily lineups the import turns transaction dates on and injuries of several games off,
  // and saves this with the rules.
  EXPECT_EQ(p.rules->LeagueRules.UseTransactionDates, 1);
  EXPECT_EQ(p.rules->LeagueRules.MultiGameInjuries, 'N');
}

TEST_F(OldLineups, ASeasonBeforeTheStarterSlotAndAnUnknownTeam) {
  Make(1972);
  // The American League took up the designated hitter in 1973. This 1972 game has the same clubs
  // and pitchers as the 1985 one, so the empty slot 10 comes from the season alone.
  WriteText(dir / "LUF-1972.txt", Lines({OldHeader(), OldGameRecord("5/3/1972", "BOS", "DET", Name(41, 14), Name(42, 14),
                                                                   Slots(41), Slots(42))}));
  t.prompts().ExpectMessage("Imported 1 games.");
  RunOldDailyLineups(p);
  NoFailures();
  EXPECT_EQ(Cell(41, 5, 3, 1, 10).roster, 0);
  EXPECT_EQ(Cell(41, 5, 3, 1, 3).roster, 3);

  // Boston is found and the second club is not. The snapshot holds the lineups of 5/3, which must
  // survive the refused file.
  WriteText(dir / "LUF-1972.txt", Lines({OldHeader(), OldGameRecord("5/4/1972", "BOS", "Gotham City", "", "",
                                                                   Slots(41), Slots(42))}));
  const test::Folder before = Snapshot();
  t.prompts().ExpectMessage("TEAM: Gotham City not represented!  Game/LineupCT: 1");
  RunOldDailyLineups(p);
  NoFailures();
  EXPECT_TRUE(Snapshot() == before);
}

// ---- Day and night corrections.

TEST(DayNight, EarlyStartsAreDayGames) {
  // Day games start between late morning and late afternoon: 11:35 AM and 4:10 PM count, 10:05 AM
  // and 5:05 PM do not. Text that is no time, such as TBD, is not a day game either.
  for (auto [time, day] : {std::pair{"4:10 PM", true}, std::pair{"5:05 PM", false}, std::pair{"10:05 AM", false},
                           std::pair{"12:05 PM", true}, std::pair{"11:35 AM", true}, std::pair{"1:10 PM", true},
                           std::pair{"7:05 PM", false}, std::pair{"TBD", false}})
    EXPECT_EQ(EarlyStart(time), day) << time;
}

TEST_F(ScheduleTools, AsPlayedStartTimesMakeDayGamesAndEveryOtherGameANightGame) {
  League({{1, "MIL"}, {2, "CHN"}}, 2022);
  WriteSchedule({NewToolGame(1, 2, 6, 1, 1, 'D', 2022), NewToolGame(1, 2, 6, 2, 1, 'N', 2022),
                 NewToolGame(1, 2, 6, 2, 2, 'N', 2022), NewToolGame(2, 1, 6, 3, 1, 'D', 2022)});
  const fs::path dir = Folder(ToolFolder::SisVendor);
  const std::string header = "Away,Home,Date,Time";
  // The one 12:05 PM row for 6/2 has to serve both games of that doubleheader. The 6/4 row has no
  // game in the schedule and a late start, and it is passed over without a message.
  WriteText(dir / "ZT2022AsPlayedSchedule.csv",
            Lines({header, "Brewers (MIL),Cubs (CHN),Wed Jun 1 2022,4:10 PM", "Brewers (MIL),Cubs (CHN),Thu Jun 2 2022,12:05 PM",
                   "Cubs (CHN),Brewers (MIL),Fri Jun 3 2022,10:05 AM", "Cubs (CHN),Brewers (MIL),Sat Jun 4 2022,5:05 PM"}));
  t.prompts().ExpectMessage("DONE");
  RunDayNightSkedFix(p);
  NoFailures();
  std::string flags;
  for (const auto& g : FileGames()) flags += g.DayNightFlag;
  // In order: 6/1 stays D, both 6/2 games go from N to D, and 6/3 goes from D to N because 10:05
  // AM is not an early start by this rule.
  EXPECT_EQ(flags, "DDDN");

  // An early start on a date with no such game stops the tool, unlike the late row on 6/4 before.
  // The second row lacks the club code in parentheses.
  struct Case {
    std::string row, message;
  } cases[] = {{"Brewers (MIL),Cubs (CHN),Thu Jun 9 2022,1:10 PM",
                "Missing: MIL\rCHN\rThu Jun 9 2022\r1:10 PM\r"},
               {"Brewers,Cubs (CHN),Thu Jun 2 2022,1:10 PM", "Missing: Brewer"}};
  for (const Case& c : cases) {
    WriteText(dir / "ZT2022AsPlayedSchedule.csv", Lines({header, c.row}));
    const test::Folder before = Snapshot();
    t.prompts().ExpectMessage(c.message);
    RunDayNightSkedFix(p);
    NoFailures();
    EXPECT_TRUE(Snapshot() == before) << c.message;
  }
}

TEST_F(ScheduleTools, ScheduleDayGamesMarkTheVisitorsGamesOfThatDateAndLeaveTheRest) {
  League({{1, "MIL"}, {2, "SF"}}, 2022);
  WriteSchedule({NewToolGame(1, 2, 6, 1, 1, 'N', 2022), NewToolGame(2, 1, 6, 2, 1, 'N', 2022),
                 NewToolGame(1, 2, 6, 3, 1, 'D', 2022)});
  const fs::path dir = Folder(ToolFolder::Schedules);
  // SFN must be translated to the league's SF for the second row to find its game. The code d in
  // small letters counts as day.
  WriteText(dir / "ZT2022Schedule.csv", Lines({"20220601,0,Wed,MIL,NL,1,SFN,NL,1,D,,", "20220602,0,Thu,SFN,NL,2,MIL,NL,2,d,,",
                                               "20220603,0,Fri,MIL,NL,3,SFN,NL,3,N,,"}));
  t.prompts().ExpectMessage("Correct schedule day\\night for2022", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Done!");
  RunCorrectDayNight(p);
  NoFailures();
  std::string flags;
  for (const auto& g : FileGames()) flags += g.DayNightFlag;
  // The third game stays D although the file says N, so this correction turns night into day and
  // not the other way. The start-time tool above also sets night games.
  EXPECT_EQ(flags, "DDD");
  const test::Folder before = Snapshot();
  t.prompts().ExpectMessage("Correct schedule day\\night for2022", PromptAnswer::No);
  RunCorrectDayNight(p);
  NoFailures();
  EXPECT_TRUE(Snapshot() == before);
}

// ---- The projection schedule.

TEST_F(ScheduleTools, ProjectionScheduleReadsDatesStartsAndDoubleheaders) {
  League({{1, "LAA"}, {2, "BOS"}, {3, "CHC"}}, 2024);
  City(1, "Los Angeles (A)");
  City(2, "Boston");
  City(3, "Chicago (N)");
  const fs::path dir = Folder(ToolFolder::Schedules);
  // The columns give the home club first, so the first row is Boston at Los Angeles. One row is
  // quoted throughout, and the last has no time at all.
  WriteText(dir / "ZT2024Schedule-Projection.csv",
            Lines({"Home,Away,Date,Time,Tv,Kind", "Angels,Red Sox,4/7/2024,1:10 PM,x,", "Red Sox,Cubs,10/12/2024,7:05 PM,x,DH",
                   "Cubs,Angels,5/1/2024,10:10 AM,x,", "\"Cubs\",\"Angels\",\"5/2/2024\",TBD,x,",
                   "Cubs,Angels,5/3/2024,,,"}));
  t.prompts().ExpectMessage(" 6 Games!");
  RunImportProjectionSchedule(p);
  NoFailures();
  const auto g = FileGames();
  ASSERT_EQ(g.size(), 6u);
  // Five rows make six games, because DH turns its row into two, both stored as game 2. A missing
  // time and TBD give N. The start at 10:10 AM gives D here, whereas the as-played start times
  // treat 10:05 AM as night.
  struct Want {
    int visitor, home, month, day, game;
    char flag;
  } want[] = {{2, 1, 4, 7, 1, 'D'}, {3, 2, 10, 12, 2, 'N'}, {3, 2, 10, 12, 2, 'N'}, {1, 3, 5, 1, 1, 'D'}, {1, 3, 5, 2, 1, 'N'},
              {1, 3, 5, 3, 1, 'N'}};
  for (std::size_t i = 0; i < g.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(g[i].GameTeamNumbers[1], want[i].visitor);
    EXPECT_EQ(g[i].GameTeamNumbers[2], want[i].home);
    EXPECT_EQ(g[i].ScheduledMonth, want[i].month);
    EXPECT_EQ(g[i].ScheduledDay, want[i].day);
    EXPECT_EQ(g[i].GameNumberOfDay, want[i].game);
    EXPECT_EQ(g[i].DayNightFlag, want[i].flag);
    EXPECT_EQ(g[i].ScheduledSeasonYear, 2024);
  }
  // The one-game file is written inside the call, so a run finds it in place. It differs from the
  // six games now stored, which makes the old and the new schedule easy to tell apart.
  CheckStops(p, [&] {
    WriteText(dir / "ZT2024Schedule-Projection.csv", Lines({"Home,Away,Date,Time,Tv,Kind", "Cubs,Angels,5/1/2024,1:10 PM,x,"}));
    ImportProjectionSchedule(p, dir);
  });
  // The nickname is first turned into a city and the city is then looked for in the league. That
  // is why the message names San Diego and not the Padres.
  WriteText(dir / "ZT2024Schedule-Projection.csv", Lines({"Home,Away,Date,Time,Tv,Kind", "Padres,Angels,5/1/2024,1:10 PM,x,"}));
  const test::Folder before = Snapshot();
  t.prompts().ExpectMessage("Missing: San Diego");
  RunImportProjectionSchedule(p);
  NoFailures();
  EXPECT_TRUE(Snapshot() == before);
}

TEST_F(ScheduleTools, ProjectionScheduleWithADateNoCalendarHasStopsWithTheLeagueAsItWas) {
  League({{1, "LAA"}, {2, "BOS"}}, 2024);
  City(1, "Los Angeles (A)");
  City(2, "Boston");
  const fs::path dir = Folder(ToolFolder::Schedules);
  // The first a month of more digits than an int holds (its cut to an int was
  // undefined), then months and days outside the calendar and a date without a day.
  for (const std::string date : {"99999999999/7/2024", "13/1/2024", "0/5/2024", "4/0/2024", "4/32/2024", "4-7-2024"}) {
    SCOPED_TRACE(date);
    // The first row is good and the second has the bad date, so an import that wrote row by row
    // would leave a changed schedule behind.
    WriteText(dir / "ZT2024Schedule-Projection.csv",
              Lines({"Home,Away,Date,Time,Tv,Kind", "Angels,Red Sox,4/7/2024,1:10 PM,x,", "Red Sox,Angels," + date + ",7:05 PM,x,"}));
    const test::Folder before = Snapshot();
    // The message repeats the date as the file has it, even the eleven-digit month, so the row can
    // be found by searching for the text.
    t.prompts().ExpectMessage("has the date \"" + date + "\", not month/day/year");
    EXPECT_FALSE(ImportProjectionSchedule(p, dir).done);
    NoFailures();
    EXPECT_TRUE(Snapshot() == before);
  }
}

}  // namespace
}  // namespace bb
