/*
 * Checks the award-notes tool and the player-notes table against the same Lahman tables. The first
 * test writes three small tables, saves the tool folders, runs the tool through scripted prompts
 * and compares the numbered text file byte for byte, then builds the notes table from those tables
 * and asks it for players by name. The second repeats this on the public database when it is
 * present, counting elections and awards with its own reader, so the expected totals do not come
 * from the code under test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "history/tools/history_files/award_notes_text.h"
#include "history/tools/tool_folders.h"
#include "platform/bytes/bytes.h"
#include "platform/text/text_encoding.h"
#include "platform/files/zip_archive.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "store/team/player_notes.h"
#include "support/test_paths.h"
#include "support/test_program.h"
#include "support/written_files.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// The id is column 1, so the loop starts at 2 and puts a comma before each later column. For Babe
// Ruth that gives the id, thirteen commas, Babe, a comma, Ruth and nine more commas: 24 columns,
// as many as the header names.
std::string Person(const std::string& id, const std::string& first, const std::string& last) {
  std::string line = id;
  for (int c = 2; c <= 24; ++c) line += "," + (c == 14 ? first : c == 15 ? last : std::string());
  return line + "\n";
}

// Ballots and votes are the same in every row, 80 where 75 are needed, so only the seventh column
// tells an elected player from one who was not.
std::string Vote(const std::string& id, int year, const std::string& inducted) {
  return id + "," + std::to_string(year) + ",BBWAA,100,75,80," + inducted + ",Player,\n";
}

// The tie and notes columns stay empty; the two commas at the end keep the row at the six columns
// of its header.
std::string Award(const std::string& id, const std::string& award, int year) {
  return id + "," + award + "," + std::to_string(year) + ",NL,,\n";
}

const char* kPeopleHeader =
    "playerID,birthYear,birthMonth,birthDay,birthCountry,birthState,birthCity,deathYear,deathMonth,deathDay,"
    "deathCountry,deathState,deathCity,nameFirst,nameLast,nameGiven,weight,height,bats,throws,debut,finalGame,"
    "retroID,bbrefID\n";

void WriteFixture(const fs::path& lahman) {
  // Clemente's id is in capitals here and in small letters in the other two tables, so his notes
  // appear only if ids are matched without regard to case. López is written in UTF-8, while the
  // output is expected in Windows-1252.
  test::WriteTextFile(lahman / "People.csv", kPeopleHeader + Person("ruthba01", "Babe", "Ruth") +
                                       Person("koufasa01", "Sandy", "Koufax") +
                                       Person("CLEMERO01", "Roberto", "Clemente") +
                                       Person("lopezjo01", "Jos\xc3\xa9", "L\xc3\xb3pez"));
  // The years run 1936, 1973, 1972, so a tool that sorted by year would give other numbers. The
  // 1935 N row gives no note, and " y " must count as elected in spite of its blanks and small
  // letter.
  test::WriteTextFile(lahman / "HallOfFame.csv",
            "playerID,yearID,votedBy,ballots,needed,votes,inducted,category,needed_note\n" +
                Vote("gonegone01", 1936, "Y") +  // elected, but not in the people table
                Vote("ruthba01", 1935, "N") + Vote("ruthba01", 1936, "Y") + Vote("clemero01", 1973, " y ") +
                Vote("koufasa01", 1972, "Y"));
  // Six of these nine rows earn a note. Gold Glove and World Series MVP are not among the noted
  // awards, nobody01 is not in the people table, and the award name in capitals must still be
  // recognised.
  test::WriteTextFile(lahman / "AwardsPlayers.csv",
            "playerID,awardID,yearID,lgID,tie,notes\n" + Award("ruthba01", "Most Valuable Player", 1923) +
                Award("koufasa01", "Gold Glove", 1963) + Award("nobody01", "Cy Young Award", 1963) +
                Award("koufasa01", "Cy Young Award", 1963) + Award("koufasa01", "MOST VALUABLE PLAYER", 1963) +
                Award("lopezjo01", "Rookie of the Year", 1960) + Award("clemero01", "Most Valuable Player", 1966) +
                Award("clemero01", "Most Valuable Player", 1967) + Award("ruthba01", "World Series MVP", 1923));
}

TEST(AwardNotes, EachCodeAndElectionGetsItsLineAndNumber) {
  test::TestProgram t;
  Program& p = t.p();
  fs::create_directories(p.DataRoot());
  WriteFixture(t.root() / "lahman");
  // The tool is handed only the program, so the changed folders have to be saved before it runs.
  ToolFolders f = LoadToolFolders(p);
  f[ToolFolder::Lahman] = t.root() / "lahman";
  f[ToolFolder::ToolOutput] = t.root() / "out";
  ASSERT_TRUE(SaveToolFolders(p, f));
  // An expected message is queued before the run that shows it; the check of Failures afterwards
  // tells whether the prompts went as scripted.
  t.prompts().ExpectMessage("Created QVT Awards in Lahman!");
  RunBuildAwardsHOF(p);
  EXPECT_TRUE(t.prompts().Failures().empty());
  // Note 1 belongs to an elected player the people table does not hold; the
  // elections come first whatever the years; a pitching award and two MVPs of one
  // player take consecutive numbers; other awards and unknown players take none.
  const std::string expected =
      "noteTX$( 2)=Babe-Ruth-HOF-1936\r\n"
      "noteTX$( 3)=Roberto-Clemente-HOF-1973\r\n"
      "noteTX$( 4)=Sandy-Koufax-HOF-1972\r\n"
      "noteTX$( 5)=Babe-Ruth-MVP-1923\r\n"
      "noteTX$( 6)=Sandy-Koufax-CYA-1963\r\n"
      "noteTX$( 7)=Sandy-Koufax-MVP-1963\r\n"
      "noteTX$( 8)=Jos\xe9-L\xf3pez-ROY-1960\r\n"
      "noteTX$( 9)=Roberto-Clemente-MVP-1966\r\n"
      "noteTX$( 10)=Roberto-Clemente-MVP-1967\r\n";
  EXPECT_EQ(test::ReadTextFile(t.root() / "out" / kAwardNotesTextFile), expected);
  // The file belongs in the output folder alone; the folder of source tables must not gain one.
  EXPECT_FALSE(fs::exists(t.root() / "lahman" / kAwardNotesTextFile));

  // The notes table built from the same tables fills the players' notes.
  fs::create_directories(t.root() / "program-out");
  ASSERT_TRUE(WritePlayerNotesTable(t.root() / "lahman", t.root() / "program-out", nullptr));
  const PlayerNotesTable table = PlayerNotesTable::Load(t.root() / "program-out" / kPlayerNotesFileName);
  // The table shortens the Cy Young Award to CY where the text file has CYA, and the election
  // stands before the awards although its year is later.
  EXPECT_EQ(BuildPlayerNotes(table, "Sandy", "Koufax", 1963), "HOF-1972 CY-1963 MVP-1963");
  // Asking for 1966 also brings the award of 1967, so the year passed in does not cut off later
  // honours.
  EXPECT_EQ(BuildPlayerNotes(table, "Roberto", "Clemente", 1966), "HOF-1973 MVP-1966 MVP-1967");
  // Names are asked for in Windows-1252, one byte for each accented letter, although the source
  // table holds UTF-8.
  EXPECT_EQ(BuildPlayerNotes(table, "Jos\xe9", "L\xf3pez", 1960), "ROY-1960");
  // A surname that merely begins with a known one must not match: Ruthless is not Ruth.
  EXPECT_EQ(BuildPlayerNotes(table, "Babe", "Ruthless", 1923), "");

  // A table missing stops the tool with the file already there left alone.
  fs::remove(t.root() / "lahman" / "AwardsPlayers.csv");
  t.prompts().ExpectMessage("AwardsPlayers.csv");
  RunBuildAwardsHOF(p);
  EXPECT_TRUE(t.prompts().Failures().empty());
  // The file still equals the first run's text, so the tool must find the missing table before it
  // replaces its output.
  EXPECT_EQ(test::ReadTextFile(t.root() / "out" / kAwardNotesTextFile), expected);
}

// Splits at each comma and gives quotes no meaning. A file that cannot be opened gives no rows,
// since the first read already fails.
std::vector<std::vector<std::string>> Rows(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::vector<std::string>> out;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    // The file is opened in binary, so a CRLF ending leaves its carriage return on the line, where
    // it would become part of the last field.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> row;
    std::stringstream s(line);
    for (std::string item; std::getline(s, item, ',');) row.push_back(item);
    // getline yields nothing after a closing comma, so "a,b," would give two fields; the empty
    // third is added here to keep the column count right.
    if (!line.empty() && line.back() == ',') row.emplace_back();
    out.push_back(row);
  }
  return out;
}

TEST(AwardNotes, TheWholePublicDatabaseAndTheShippedTable) {
  const fs::path lahman = test::SharedData() / "lahman";
  if (!fs::exists(lahman / "HallOfFame.csv")) GTEST_SKIP() << "no public tables at " << lahman;
  std::vector<AwardNote> notes;
  std::string problem;
  ASSERT_TRUE(BuildAwardNotes(lahman, notes, &problem)) << problem;
  // The counts as the tables themselves give them.
  std::map<std::string, std::vector<std::string>> people;
  // Fields are counted from zero here, so the first name is row[13] and the last name row[14].
  for (auto& row : Rows(lahman / "People.csv")) people[row[0]] = row;
  std::size_t elected = 0, electedKnown = 0, awards = 0;
  const std::vector<std::string>* firstElected = nullptr;
  // The rows are kept in a named variable because firstElected points into them and is read after
  // the loop.
  std::vector<std::vector<std::string>> votes = Rows(lahman / "HallOfFame.csv");
  for (const auto& row : votes) {
    // An elected player missing from the people table still uses up a number, hence the two
    // counts, one with him and one without.
    if (row[6] != "Y") continue;
    ++elected;
    if (people.count(row[0])) {
      if (!firstElected) firstElected = &row;
      ++electedKnown;
    }
  }
  std::vector<std::string> lastAward;
  for (const auto& row : Rows(lahman / "AwardsPlayers.csv")) {
    if ((row[1] == "Most Valuable Player" || row[1] == "Rookie of the Year" || row[1] == "Cy Young Award") &&
        people.count(row[0])) {
      ++awards;
      // A copy, because the rows of this loop are gone once it ends.
      lastAward = row;
    }
  }
  ASSERT_GT(electedKnown, 0u);
  ASSERT_GT(awards, 0u);
  ASSERT_EQ(notes.size(), electedKnown + awards);
  // The last number exceeds the count of notes by the elected players nobody knows. In the small
  // fixture 4 elected, 3 of them known, and 6 awards make 9 notes, the last numbered 10.
  EXPECT_EQ(notes.back().number, static_cast<int>(elected + awards));
  EXPECT_EQ(notes.front().first, people[(*firstElected)[0]][13]);
  EXPECT_EQ(notes.front().year, std::stoi((*firstElected)[1]));
  EXPECT_EQ(notes.back().last, people[lastAward[0]][14]);
  EXPECT_EQ(notes.back().year, std::stoi(lastAward[2]));

  // The program folder's table, built at build time, gives the players of a shipped
  // season the notes the tables give them now.
  const fs::path shipped = test::ProgramFolder() / kPlayerNotesFileName;
  ASSERT_TRUE(fs::exists(shipped));
  test::TempDir dir;
  ASSERT_TRUE(WritePlayerNotesTable(lahman, dir.path(), &problem)) << problem;
  // Compared byte for byte, so the table in the program folder has to be built again whenever the
  // Lahman tables or the table's format change.
  EXPECT_EQ(test::ReadTextFile(shipped), test::ReadTextFile(dir.path() / kPlayerNotesFileName));
  const PlayerNotesTable table = PlayerNotesTable::Load(shipped);
  const fs::path package = test::ProgramFolder() / "ZT1890PlayersLeague.zip";
  // The skip comes after the table comparison, so that part has run even where no season package
  // exists.
  if (!fs::exists(package)) GTEST_SKIP() << "no season packages built";
  ASSERT_TRUE(ExtractArchive(package, dir.path() / "season", {}, {true, {"ZTPLAYER"}}).ok);
  const fs::path players = dir.path() / "season" / "ZTPLAYER";
  // A set, so a player with several records of the same text counts once.
  std::set<std::string> honoured;
  for (std::int64_t n = 1; n <= PlayerRecordCount(players); ++n) {
    const PlayerRecord r = ReadPlayerRecordFrom(players, n);
    auto given = BuildPlayerNotes(table, r.FirstName, r.LastName, r.StatYear);
    // A player may have no result at all or an empty one; both are left out.
    if (given && !given->empty()) honoured.insert(Trim(r.FirstName) + " " + Trim(r.LastName) + ": " + *given);
  }
  EXPECT_TRUE(honoured.count("Dan Brouthers: HOF-1945")) << honoured.size();
  EXPECT_TRUE(honoured.count("Buck Ewing: HOF-1939"));
  EXPECT_TRUE(honoured.count("John Ward: HOF-1964"));
}

}  // namespace
}  // namespace bb
