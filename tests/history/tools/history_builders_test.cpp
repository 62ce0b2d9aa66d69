/*
 * Runs the tools that make the history folder tree and build the history player file, feeding them
 * small Lahman tables written into a temporary folder. The helpers write CSV rows with chosen
 * columns, the builder turns them into player records, and the tests read those records back and
 * compare them with what went in. Failure gets as much attention as success: after a bad table, an
 * answer of No or a stop midway, the file has to be whole, old or new. Tests that go through a Run
 * function queue the expected prompts before the call, because the prompts are answered while it
 * runs. The last test uses the full public tables and is skipped where they are absent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "history/lahman/lahman_tables.h"
#include "history/tools/history_files/history_folders.h"
#include "history/tools/history_files/history_player_file.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "platform/files/record_file.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "support/stop_points.h"
#include "support/test_program.h"
#include "support/written_files.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// A people line: the given columns (numbered from 1) filled, the rest blank.
std::string PeopleLine(const std::map<int, std::string>& columns) {
  std::string line;
  // A comma goes before each column but the first, so {{1, "x"}} gives "x" and 23 commas, which
  // keeps the row at 24 items. Values go in as they are: one that holds a comma must bring its own
  // quotes.
  for (int c = 1; c <= 24; ++c) {
    if (c > 1) line += ',';
    if (auto it = columns.find(c); it != columns.end()) line += it->second;
  }
  return line + "\n";
}

// Header(3) gives "h1,h2,h3". The readers accept these made-up names, so for them the number of
// columns matters and the names do not.
std::string Header(int items) {
  std::string line;
  for (int c = 1; c <= items; ++c) line += (c > 1 ? ",h" : "h") + std::to_string(c);
  return line + "\n";
}

// A stat line of `items` items for a player and season.
std::string StatCsvLine(int items, const std::string& player, int year) {
  // The first five items are set here and the loop fills from the sixth on, so `items` below 5
  // would still give five.
  std::string line = player + "," + std::to_string(year) + ",1,TM1,NL";
  for (int c = 6; c <= items; ++c) line += ",1";
  return line + "\n";
}

// A folder of the four tables: the people lines given, one stat row per table for
// the first person and one for a player who is not among the people.
void WriteLahman(const fs::path& folder, const std::string& peopleLines) {
  test::WriteTextFile(folder / "People.csv", Header(24) + peopleLines);
  const std::pair<const char*, int> stats[] = {{"Batting.csv", 22}, {"Pitching.csv", 30}, {"Fielding.csv", 18}};
  // Each stat file ends up with three lines, the header and two rows. The counts of 3 in the tests
  // below come from this.
  for (const auto& [name, items] : stats)
    test::WriteTextFile(folder / name, Header(items) + StatCsvLine(items, "aaa01", 1950) + StatCsvLine(items, "nobody99", 1951));
}

// Records are numbered from 1 in the file, so record i lands at index i - 1. A count of 0 gives an
// empty vector.
std::vector<PlayerRecord> ReadHistoryFile(const fs::path& file) {
  std::vector<PlayerRecord> out;
  const std::int64_t n = PlayerRecordCount(file);
  for (std::int64_t i = 1; i <= n; ++i) out.push_back(ReadPlayerRecordFrom(file, i));
  return out;
}

// Takes off trailing blanks, the padding of a record's text fields; leading blanks stay, and an
// all-blank field becomes empty.
std::string Trim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

TEST(HistoryFolders, TheTreeIsMadeUnderTheRootAndASecondRunChangesNothing) {
  const std::vector<std::string> names = HistoryFolderNames(2024);
  // The order of the names is part of what is checked. The 1900s are at index 8 and the 2020s at 8
  // + 12 = 20, which leaves room for exactly one folder per decade, and the countries start right
  // after at 21.
  ASSERT_EQ(names.size(), 4u + 29u);
  EXPECT_EQ(names[0], "ZTHistory");
  EXPECT_EQ(names[3], "ZTPlayer-CareerSlice");
  EXPECT_EQ(names[4], "ZTHistory2024-Master");
  EXPECT_EQ(names[7], "ZTHistory2024-Debut-Pre-1900");
  EXPECT_EQ(names[8], "ZTHistory2024-Debut-1900s");
  EXPECT_EQ(names[20], "ZTHistory2024-Debut-2020s");
  EXPECT_EQ(names[21], "ZTHistory2024-USA");
  EXPECT_EQ(names[24], "ZTHistory2024-Dominican Republic");
  EXPECT_EQ(names.back(), "ZTHistory2024-Japan");
  EXPECT_EQ(HistoryFolderNames(2031)[4], "ZTHistory2031-Master");

  test::TestProgram t;
  Program& p = t.p();
  fs::create_directories(p.DataRoot());
  ToolFolders f = LoadToolFolders(p);
  f[ToolFolder::HistoryRoot] = t.root() / "history";
  f.EditionYear = 2024;
  ASSERT_TRUE(SaveToolFolders(p, f));
  // The root has to be there before the tool runs: the end of this test shows that a missing root
  // is not created.
  fs::create_directories(t.root() / "history");
  for (int run = 0; run < 2; ++run) {
    t.prompts().ExpectMessage("DONE!");
    RunMkDirDebutSubFolders(p);
    EXPECT_TRUE(t.prompts().Failures().empty());
    // Written between the two runs, this file would be lost if the second run made the existing
    // folder anew.
    if (run == 0) test::WriteTextFile(t.root() / "history" / "ZTHistory" / "ZTPlayer", "kept");
  }
  // is_directory adds 0 or 1. With as many folders as names, and each name found below, there can
  // be no extra folder in the tree.
  std::size_t made = 0;
  for (const auto& e : fs::directory_iterator(t.root() / "history")) made += e.is_directory();
  EXPECT_EQ(made, names.size());
  for (const std::string& name : names) EXPECT_TRUE(fs::is_directory(t.root() / "history" / name)) << name;
  std::ifstream kept(t.root() / "history" / "ZTHistory" / "ZTPlayer");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");

  // Without the root nothing is made, and the run still ends in its message.
  f[ToolFolder::HistoryRoot] = t.root() / "missing";
  ASSERT_TRUE(SaveToolFolders(p, f));
  t.prompts().ExpectMessage("could not be made");
  t.prompts().ExpectMessage("DONE!");
  RunMkDirDebutSubFolders(p);
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_FALSE(fs::exists(t.root() / "missing"));
}

TEST(LahmanPeople, DatesInBothFormsBlankOrPartialAndTheBirthPlace) {
  // A year needs four digits: "4/6/04" gives 0, neither 4 nor 2004, while a bare "1871" is enough.
  struct Case {
    const char* date;
    int year;
  } cases[] = {{"2004-04-06", 2004}, {"4/6/2004", 2004}, {"12/25/1899", 1899}, {"1871", 1871},
               {"", 0},           {"  ", 0},        {"4/6/04", 0},       {"abcd-01-01", 0}};
  for (const auto& c : cases) EXPECT_EQ(LahmanDateYear(c.date), c.year) << c.date;
  // The month and day within a given year, in either form; 0 for another year or a
  // date without a valid month and day.
  struct InYear {
    const char* date;
    // monthDay is month * 100 + day: "4/6/2004" asked for 2004 gives 406, and "1884-07-11" gives
    // 711 for 1884 but 0 for 1885. The day is checked against its month, so 2/29/1884 holds and
    // 2/30/1884 does not. Blanks around the date do no harm, but a fourth part does.
    int year, monthDay;
  } inYear[] = {{"2004-04-06", 2004, 406}, {"4/6/2004", 2004, 406},   {" 12/25/1899 ", 1899, 1225},
                {"1884-07-11", 1884, 711}, {"1884-07-11", 1885, 0},   {"1871", 1871, 0},
                {"", 1884, 0},             {"1884-13-01", 1884, 0},   {"2/30/1884", 1884, 0},
                {"1884-02-29", 1884, 229}, {"1884-7-1-2", 1884, 0},   {"4/6/04", 2004, 0},
                {"9/30/1889", 1889, 930},  {"10/2/1889", 1889, 1002}, {"1889/10/2", 1889, 1002}};
  for (const auto& c : inYear) EXPECT_EQ(LahmanDateInYear(c.date, c.year), c.monthDay) << c.date << " " << c.year;

  test::TempDir dir;
  test::WriteTextFile(dir.path() / "People.csv",
            Header(24) + PeopleLine({{1, "aaa01"}, {2, "1934"}, {3, "2"}, {4, "5"}, {5, "USA"}, {6, "AL"},
                                     {7, "Mobile"}, {21, "1954-04-13"}}) +
                PeopleLine({{1, "bbb01"}, {2, "1860"}, {5, "Ireland"}, {21, "5/2/1884"}, {22, "9/30/1889"}}) +
                "ccc01,1901,7");  // cut short by the end of the file
  std::vector<LahmanPersonRow> rows;
  std::string problem;
  // Without the last argument a short row fails the whole read, and the message names the row
  // counted without the header. With true, a last row cut off by the end of the file is accepted.
  // The same vector serves both reads, so the size of 3 also shows that nothing of the failed read
  // stays beside the new rows.
  EXPECT_FALSE(ReadLahmanPeople(dir.path() / "People.csv", rows, &problem));
  EXPECT_NE(problem.find("record 3"), std::string::npos) << problem;
  ASSERT_TRUE(ReadLahmanPeople(dir.path() / "People.csv", rows, &problem, true)) << problem;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].birthMonth, 2);
  EXPECT_EQ(rows[0].birthDay, 5);
  EXPECT_EQ(rows[0].birthCountry, "USA");
  EXPECT_EQ(rows[0].birthState, "AL");
  EXPECT_EQ(rows[0].birthCity, "Mobile");
  EXPECT_EQ(LahmanDateYear(rows[0].debut), 1954);
  EXPECT_EQ(rows[1].birthMonth, 0);  // only the year is known
  EXPECT_EQ(rows[1].birthState, "");
  EXPECT_EQ(LahmanDateYear(rows[1].debut), 1884);
  EXPECT_EQ(LahmanDateInYear(rows[1].finalGame, 1889), 930);
  // The cut row brings columns 1 to 3 (ccc01, 1901, 7); the later ones read as empty.
  EXPECT_EQ(rows[2].birthYear, 1901);
  EXPECT_EQ(rows[2].birthMonth, 7);
  EXPECT_EQ(rows[2].lastName, "");
}

TEST(HistoryPlayerFile, EachPersonGetsHisNamesAndHandsAndTheFixedFields) {
  test::TempDir dir;
  const fs::path lahman = dir.path() / "lahman";
  struct Case {
    std::map<int, std::string> columns;
    // The expected names are in the records' own code page, where an accented letter is one byte
    // instead of two. The literals are broken before the "a" because a hex escape takes in all hex
    // digits that follow, and "a" is one.
    const char* first;
    const char* last;
    // A "B" in the table becomes 'S' in the record, a missing hand becomes a blank, and " L "
    // loses its blanks.
    char bats, throws;
  } cases[] = {
      {{{1, "aaa01"}, {2, "1934"}, {3, "2"}, {4, "5"}, {14, "Hank"}, {15, "Aaron"}, {19, "R"}, {20, "R"},
        {21, "1954-04-13"}},
       "Hank", "Aaron", 'R', 'R'},
      {{{1, "bbb01"}, {14, "Mickey"}, {15, "Mantle"}, {19, "B"}, {20, "R"}, {21, "4/17/1951"}}, "Mickey", "Mantle",
       'S', 'R'},
      {{{1, "ccc01"}, {2, "1850"}, {14, "Old"}, {15, "Timer"}}, "Old", "Timer", ' ', ' '},  // hands unknown
      {{{1, "ddd01"}, {2, "1980"}, {3, "11"}, {14, "Ren\xc3\xa9"}, {15, "Pe\xc3\xb1" "a"}, {19, "L"}, {20, "L"}},
       "Ren\xe9", "Pe\xf1" "a", 'L', 'L'},  // held in the records' 8-bit text
      {{{1, "eee01"}, {14, "\"Jr, Sr\""}, {15, "Quoted"}, {19, " L "}, {20, "R"}}, "Jr, Sr", "Quoted", 'L', 'R'},
  };
  std::string people;
  for (const auto& c : cases) people += PeopleLine(c.columns);
  // "Cut" and "Short" are columns 14 and 15, the name columns. The row ends before 19 and 20, so
  // both hands are missing, and it has no line end.
  people += "fff01,1990,1,2,USA,CA,Fresno,,,,,,,Cut,Short";  // the last row, cut short
  WriteLahman(lahman, people);

  HistoryFileCounts counts;
  std::string problem;
  ToolProgress progress;
  const fs::path history = dir.path() / "root" / "ZTHistory";
  // Just the parent is made here; ZTHistory itself is left for the build to create.
  fs::create_directories(history.parent_path());
  ASSERT_TRUE(BuildHistoryPlayerFile(lahman, history, &progress, counts, &problem)) << problem;
  // The five cases and the cut row.
  EXPECT_EQ(counts.people, 6u);
  // The stat tables count their header as a row, and a player absent from the
  // people table is counted but gets no record.
  EXPECT_EQ(counts.batting, 3u);
  EXPECT_EQ(counts.pitching, 3u);
  EXPECT_EQ(counts.fielding, 3u);
  // The latest text carries the number and name of the last person handled.
  EXPECT_EQ(progress.Latest(kHistoryProgressLabel), "Creating - 6 Cut Short");

  const std::vector<PlayerRecord> records = ReadHistoryFile(history / kHistoryPlayerFile);
  ASSERT_EQ(records.size(), 6u);
  // The file is nothing but records: no header and no padding, so its size is the number of people
  // times the record length.
  EXPECT_EQ(fs::file_size(history / kHistoryPlayerFile), 6 * kPlayerRecordLength);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const PlayerRecord& r = records[i];
    SCOPED_TRACE(i);
    // The sixth record comes from the cut row, which has no entry in cases; its name and hand are
    // checked after the loop.
    if (i < std::size(cases)) {
      EXPECT_EQ(Trim(r.FirstName), cases[i].first);
      EXPECT_EQ(Trim(r.LastName), cases[i].last);
      EXPECT_EQ(r.Bats, cases[i].bats);
      EXPECT_EQ(r.Throws, cases[i].throws);
    }
    // These values are the same for each person whatever the tables say; the record number alone
    // moves, counting from 1 in table order.
    EXPECT_EQ(r.StatYear, 2011);
    EXPECT_EQ(r.StatLeague, 1);
    EXPECT_EQ(r.StatParkNumber, 1);
    EXPECT_EQ(r.PlayerRecordNumber, static_cast<int>(i + 1));
    EXPECT_EQ(r.PlayerTeamNumber, 99);
    EXPECT_EQ(Trim(r.OriginalTeam), "");
    EXPECT_EQ(r.OriginalTeamMarker, 99);
    // aaa01 has a batting row full of ones, yet his line stays at 0: the stat rows are counted but
    // do not reach the record.
    EXPECT_EQ(r.CombinedBattingLine.AtBats, 0);
    EXPECT_EQ(r.Age, 0);
  }
  EXPECT_EQ(Trim(records[5].LastName), "Short");
  EXPECT_EQ(records[5].Bats, ' ');

  // A run over fewer people replaces the whole file.
  WriteLahman(lahman, PeopleLine(cases[1].columns));
  // The progress pointer may be null. The file goes from six records to one here, so a build that
  // wrote over the old file in place would leave five old records behind.
  ASSERT_TRUE(BuildHistoryPlayerFile(lahman, history, nullptr, counts, &problem)) << problem;
  const std::vector<PlayerRecord> again = ReadHistoryFile(history / kHistoryPlayerFile);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(Trim(again[0].LastName), "Mantle");
}

TEST(HistoryPlayerFile, ABadTableLeavesTheFileAsItWas) {
  test::TestProgram t;
  Program& p = t.p();
  fs::create_directories(p.DataRoot());
  ToolFolders f = LoadToolFolders(p);
  f[ToolFolder::Lahman] = t.root() / "lahman";
  f[ToolFolder::HistoryRoot] = t.root() / "root";
  ASSERT_TRUE(SaveToolFolders(p, f));
  WriteLahman(t.root() / "lahman", PeopleLine({{1, "aaa01"}, {14, "A"}, {15, "B"}}));
  const fs::path file = t.root() / "root" / "ZTHistory" / kHistoryPlayerFile;
  // Twelve bytes of plain text, not a valid player file, so any write by the tool shows. The size
  // check after the answer of No relies on the 12.
  test::WriteTextFile(file, "the old file");

  struct Broken {
    const char* file;
    std::string text;  // empty: the file is removed
    // Words expected in the message for this fault. The three cases are a row of 3 items in a
    // table of 30, a file that is gone, and a header of 25 columns where 24 are wanted. The short
    // row here ends in a line end and is refused, unlike the people row cut off by the end of the
    // file.
    const char* told;
  } broken[] = {
      {"Pitching.csv", Header(30) + "aaa01,1950,1\n", "record 1"},
      {"Fielding.csv", "", "fielding.csv cannot be read"},
      {"People.csv", Header(25) + PeopleLine({{1, "x"}}), "the header"},
  };
  for (const Broken& b : broken) {
    SCOPED_TRACE(b.file);
    // All four tables are written again in each round, so that just the one named by b is broken.
    // Otherwise the damage of an earlier round would still be there and could be the one reported.
    WriteLahman(t.root() / "lahman", PeopleLine({{1, "aaa01"}, {14, "A"}, {15, "B"}}));
    if (b.text.empty())
      fs::remove(t.root() / "lahman" / b.file);
    else
      test::WriteTextFile(t.root() / "lahman" / b.file, b.text);
    t.prompts().ExpectMessage("This is LONG! Continue?", PromptAnswer::Yes);
    t.prompts().ExpectMessage(b.told);
    RunBaseballHistory(p);
    EXPECT_TRUE(t.prompts().Failures().empty());
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the old file");
  }
  // No leaves everything as it was too; Yes builds the file.
  WriteLahman(t.root() / "lahman", PeopleLine({{1, "aaa01"}, {14, "A"}, {15, "B"}}));
  t.prompts().ExpectMessage("This is LONG! Continue?", PromptAnswer::No);
  RunBaseballHistory(p);
  EXPECT_EQ(fs::file_size(file), 12u);
  t.prompts().ExpectMessage("This is LONG! Continue?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Finished!");
  RunBaseballHistory(p);
  EXPECT_TRUE(t.prompts().Failures().empty());
  // One person in the table, so exactly one record.
  EXPECT_EQ(fs::file_size(file), kPlayerRecordLength);
}

TEST(HistoryPlayerFile, ABuildKilledAtAnyStepLeavesTheOldFileOrTheNew) {
  test::TempDir dir;
  const fs::path lahman = dir.path() / "lahman";
  std::string people;
  for (int i = 0; i < 40; ++i) people += PeopleLine({{1, "p" + std::to_string(i)}, {14, "F"}, {15, "L" + std::to_string(i)}});
  WriteLahman(lahman, people);
  const fs::path history = dir.path() / "ZTHistory";
  fs::create_directories(history);
  // Three records of filler stand for the old file. The new one has 40, so the two differ in both
  // size and content.
  test::WriteTextFile(history / kHistoryPlayerFile, std::string(3 * kPlayerRecordLength, 'x'));
  int steps = 0;
  test::CheckEveryStop(
      history,
      [&] {
        HistoryFileCounts counts;
        std::string problem;
        // _exit ends the process at once, without destructors or exit handlers, and turns a failed
        // build into status 4 instead of a test failure inside the lambda.
        if (!BuildHistoryPlayerFile(lahman, history, nullptr, counts, &problem)) _exit(4);
      },
      &steps);
  // Guards against passing for nothing: with no step to stop at, the check above would have tested
  // no stop at all.
  EXPECT_GT(steps, 0);
}

// Lines of a CSV file, header included.
std::vector<std::string> Lines(const fs::path& file) {
  // Opened as binary so that line ends arrive unchanged on each platform. The '\r' is taken off
  // before the test for an empty line, so a line holding just "\r" is dropped too.
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) out.push_back(line);
  }
  return out;
}

// Splits at each comma and knows nothing of quotes. getline yields no item after a final comma, so
// the last step adds it: "a,b," gives "a", "b" and "".
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream s(line);
  for (std::string item; std::getline(s, item, ',');) out.push_back(item);
  if (!line.empty() && line.back() == ',') out.emplace_back();
  return out;
}

TEST(HistoryPlayerFile, TheWholePublicDatabase) {
  const fs::path lahman = test::SharedData() / "lahman";
  if (!fs::exists(lahman / "People.csv")) GTEST_SKIP() << "no public tables at " << lahman;
  test::TempDir dir;
  HistoryFileCounts counts;
  std::string problem;
  ASSERT_TRUE(BuildHistoryPlayerFile(lahman, dir.path() / "ZTHistory", nullptr, counts, &problem)) << problem;
  const std::vector<std::string> people = Lines(lahman / "People.csv");
  ASSERT_GT(people.size(), 2u);
  const std::vector<PlayerRecord> records = ReadHistoryFile(dir.path() / "ZTHistory" / kHistoryPlayerFile);
  ASSERT_EQ(records.size(), people.size() - 1);
  EXPECT_EQ(counts.people, people.size() - 1);
  // The stat counts include the header, so they equal the number of lines; the people count is one
  // less than its lines.
  EXPECT_EQ(counts.batting, Lines(lahman / "Batting.csv").size());
  EXPECT_EQ(counts.pitching, Lines(lahman / "Pitching.csv").size());
  EXPECT_EQ(counts.fielding, Lines(lahman / "Fielding.csv").size());
  for (std::size_t at : {std::size_t{1}, people.size() - 1}) {
    const std::vector<std::string> row = Split(people[at]);
    // A quoted comma in the row would give more than 24 items here and stop the test before wrong
    // columns are compared.
    ASSERT_EQ(row.size(), 24u) << people[at];
    const PlayerRecord& r = records[at - 1];
    // Converted before it is cut: the field holds 15 bytes of the records' code page, and in UTF-8
    // an accented letter would use up two of them.
    EXPECT_EQ(Trim(r.FirstName), Utf8ToCp1252(row[13]).substr(0, 15));
    EXPECT_EQ(Trim(r.LastName), Utf8ToCp1252(row[14]).substr(0, 15));
    EXPECT_EQ(r.Bats, row[18] == "B" ? 'S' : row[18].empty() ? ' ' : row[18][0]);
    EXPECT_EQ(r.Throws, row[19].empty() ? ' ' : row[19][0]);
    EXPECT_EQ(r.PlayerRecordNumber, static_cast<int>(at));
  }
}

}  // namespace
}  // namespace bb
