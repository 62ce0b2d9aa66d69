// The historical colour import: the colour file's records, the search for a club's
// colours by name, season and alias, and the import over a small league.
#include "game/presentation/historical_colors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_paths.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

// One record of 18 values: the franchise, its years and five colours, each colour
// as three components that start at `shade`.
std::string Record(const std::string& franchise, int first, int last, int shade) {
  std::string line = "\"" + franchise + "\"," + std::to_string(first) + "," + std::to_string(last);
  for (int c = 0; c < 15; ++c) line += "," + std::to_string(shade + c);
  return line + "\n";
}

int Colour(int shade, int which) { return Rgb(shade + 3 * which, shade + 3 * which + 1, shade + 3 * which + 2); }

TEST(HistoricalColors, RecordsReadEighteenValuesWhereverTheLinesBreak) {
  const std::string text =
      "\"DETROIT\",1901,0,1,2,3\n4,5,6,7,8,9,10,11,12,13,14,15\n"  // one record over two lines
      " \"Old, Town\" , 1890.6 , 1899 ,12.5,13.5,x,1,1,1,1,1,1,1,1,1,1,1,1\n"
      "\"SHORT\",1950,1960,200";  // cut short by the end of the file
  const auto records = ParseHistoricalColors(text);
  ASSERT_EQ(records.size(), 3U);
  EXPECT_EQ(records[0].Franchise, "DETROIT");
  EXPECT_EQ(records[0].LastYear, 9999);  // a last year below 1880 is still in use
  EXPECT_EQ(records[0].Colors[0], Rgb(1, 2, 3));
  EXPECT_EQ(records[0].Colors[4], Rgb(13, 14, 15));
  EXPECT_EQ(records[1].Franchise, "Old, Town");
  EXPECT_EQ(records[1].FirstYear, 1891);
  EXPECT_EQ(records[1].LastYear, 1899);
  // Components are rounded to the nearest whole number (halves to the even one),
  // and a value without a number counts as 0.
  EXPECT_EQ(records[1].Colors[0], Rgb(12, 14, 0));
  EXPECT_EQ(records[2].Franchise, "SHORT");
  EXPECT_EQ(records[2].Colors[0], Rgb(200, 0, 0));
  EXPECT_EQ(records[2].Colors[4], 0);
}

// A component past 0..255 (a damaged or hand-edited file) is held to the nearest
// end of the range rather than spilling into the next one or past the number.
TEST(HistoricalColors, ComponentsOutOfRangeAreHeldToIt) {
  const auto records = ParseHistoricalColors("\"X\",1901,1950,60204,-5,256,3e9,1,2,0,0,0,0,0,0,0,0,0\n");
  ASSERT_EQ(records.size(), 1U);
  EXPECT_EQ(records[0].Colors[0], Rgb(255, 0, 255));
  EXPECT_EQ(records[0].Colors[1], Rgb(255, 1, 2));
}

TEST(HistoricalColors, SearchTakesTheLastCoveringRecordThenTheAlias) {
  const auto records = ParseHistoricalColors(Record("DETROIT", 1901, 0, 10) + Record("DETROIT", 1940, 1960, 40) +
                                             Record("NEW YORK(A)", 1903, 1912, 70) +
                                             Record("NEW YORK(A)", 1913, 0, 100) + Record("new york(y)", 1900, 0, 130));
  struct Case {
    std::string name;
    int season;
    int shade;  // 0: no record
  };
  const Case cases[] = {
      {"Detroit        ", 1935, 10},                             // trimmed and compared in capitals
      {"DETROIT", 1950, 40},                                     // two records cover 1950: the later one wins
      {"Detroit", 1961, 10},                                     // last year 0 covers every later season
      {"Detroit", 1900, 0},                                      // before the first year
      {"New York(Y)", 1950, 130},                                // its own name (in capitals) comes before the alias
      {"New York (A)", 1950, 100},                               // the alias finds the franchise's 1950 record
      {"New York (A)", 1910, 70},    {"new york (a)", 1950, 0},  // aliases are compared exactly as written
      {"LA-Anaheim", 1970, 0},                                   // alias known, franchise not in the file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + std::to_string(c.season));
    const HistoricalColorRecord* r = FindHistoricalColors(records, c.name, c.season);
    if (c.shade == 0) {
      EXPECT_EQ(r, nullptr);
    } else {
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(r->Colors[0], Colour(c.shade, 0));
    }
  }
  EXPECT_EQ(HistoricalColorAlias("Chicago (W)"), "CHICAGO(A)");
  EXPECT_EQ(HistoricalColorAlias("Los Angeles(D)"), "LOS ANGELES(N)");
  EXPECT_EQ(HistoricalColorAlias("Chicago"), "");
}

class HistoricalColorImport : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(p(), 3);
    // Team 2 plays as a club the alias table knows; team 3 is not in use.
    TeamRecord two = ReadTeamRecord(p(), 2);
    two.TeamCity = "New York(Y)    ";
    two.TeamSeasonYear = 1950;
    WriteTeamRecord(p(), 2, two);
    TeamRecord three = ReadTeamRecord(p(), 3);
    three.TeamInUse = 0;
    WriteTeamRecord(p(), 3, three);
  }
  Program& p() { return tp_.p(); }
  void WriteColorFile(const std::string& text) {
    std::ofstream(p().ProgramFile(kHistoricalColorsFileName), std::ios::binary) << text;
  }
  test::TestProgram tp_;
};

TEST_F(HistoricalColorImport, ColoursEveryClubInUseAndCountsThem) {
  std::string text = Record("TOWN1", 1980, 1989, 20) + Record("NEW YORK(A)", 1913, 0, 50) +
                     Record("TOWN1", 1985, 0, 80) + Record("TOWN3", 1900, 0, 110);
  while (text.size() < 500) text += Record("ELSEWHERE", 1900, 1901, 1);
  WriteColorFile(text);
  tp_.prompts().ExpectMessage("2 teams found and updated!");
  EXPECT_EQ(ApplyHistoricalTeamColors(p()), 2);
  EXPECT_TRUE(tp_.prompts().Failures().empty());

  const struct { int team, shade; } expected[] = {{1, 80}, {2, 50}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.team);
    const TeamRecord t = ReadTeamRecord(p(), e.team);
    EXPECT_EQ(t.HomeBackColor, Colour(e.shade, 0));
    EXPECT_EQ(t.HomeForeColor, Colour(e.shade, 1));
    EXPECT_EQ(t.RoadBackColor, Colour(e.shade, 2));
    EXPECT_EQ(t.RoadForeColor, Colour(e.shade, 3));
    ReadManagerRecords(p(), e.team);
    EXPECT_EQ(p().directory->ManagerTable[static_cast<std::size_t>(e.team)].ThirdColor, Colour(e.shade, 4));
  }
  // The club out of use keeps its colours.
  EXPECT_NE(ReadTeamRecord(p(), 3).HomeBackColor, Colour(110, 0));
}

TEST_F(HistoricalColorImport, AShortOrMissingFileChangesNothing) {
  for (std::size_t size : {std::size_t{0}, std::size_t{499}}) {
    SCOPED_TRACE(size);
    std::string text = Record("TOWN1", 1900, 0, 20);
    while (text.size() < size) text += " ";
    text.resize(size);
    WriteColorFile(text);
    const auto teamFile = p().LeagueFile(kTeamFileName);
    const auto before = std::filesystem::last_write_time(teamFile);
    const TeamRecord one = ReadTeamRecord(p(), 1);
    tp_.prompts().ExpectMessage("Unable to locate ZTHistoricalColors.txt in " + p().folders.ProgramFolder.string());
    EXPECT_EQ(ApplyHistoricalTeamColors(p()), -1);
    EXPECT_TRUE(tp_.prompts().Failures().empty());
    EXPECT_EQ(std::filesystem::last_write_time(teamFile), before);
    EXPECT_EQ(ReadTeamRecord(p(), 1).HomeBackColor, one.HomeBackColor);
  }
  // The missing file is created empty, so the program folder shows where it belongs.
  std::filesystem::remove(p().ProgramFile(kHistoricalColorsFileName));
  tp_.prompts().ExpectMessage("Unable to locate ZTHistoricalColors.txt in ");
  EXPECT_EQ(ApplyHistoricalTeamColors(p()), -1);
  EXPECT_TRUE(std::filesystem::exists(p().ProgramFile(kHistoricalColorsFileName)));
}

TEST(HistoricalColors, TheProgramFolderHoldsAWholeColourFile) {
  const auto file = test::ProgramFolder() / kHistoricalColorsFileName;
  const auto records = ReadHistoricalColors(file);
  ASSERT_TRUE(records.has_value());
  ASSERT_FALSE(records->empty());
  for (const HistoricalColorRecord& r : *records) {
    SCOPED_TRACE(r.Franchise);
    EXPECT_FALSE(r.Franchise.empty());
    EXPECT_GE(r.FirstYear, 1871);
    EXPECT_GE(r.LastYear, r.FirstYear);
  }
}

}  // namespace
}  // namespace bb
