/*
 * Writes small batting, pitching and fielding tables into a test folder, runs the era import over
 * them and checks the records it leaves in memory and in the era file. A test may put values into
 * the in-memory table before importing; it then reads the same table to see what was replaced,
 * kept or filled in. The later groups build the era file from the public league tables and compare
 * it, byte for byte, with the one in the program folder and with what loading and the import
 * command leave behind.
 */
#include "support/test_paths.h"
#include "history/era_import.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program/program.h"
#include "platform/files/record_file.h"
#include "store/catalog/era_table.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

constexpr int kBattingItems = 28, kPitchingItems = 33, kFieldingItems = 21;

// One CSV line of n items; the items named in `set` (numbered from 1) get their text,
// the others are 0.
std::string Line(int n, const std::map<int, std::string>& set) {
  // Keys outside 1 to n are ignored without a word, so a wrong item number shows up as a 0 in the
  // table and not as an error.
  std::string s;
  for (int i = 1; i <= n; ++i) {
    if (i > 1) s += ',';
    auto it = set.find(i);
    s += it == set.end() ? "0" : it->second;
  }
  return s + "\r\n";
}

// The first item is text and not a year, as in the stray line that
// HeaderIsNeverUsedAndNonSeasonRecordsArePassedOver puts among the seasons.
std::string Header(int n) {
  std::map<int, std::string> names{{1, "Year"}};
  for (int i = 2; i <= n; ++i) names[i] = "C" + std::to_string(i);
  return Line(n, names);
}

// std::to_string writes six decimals, so 1960 becomes "1960.000000" and 3.87 becomes "3.870000".
// Years therefore reach the import with a decimal part too, and a value needing more than six
// decimals would be rounded here.
std::string N(double v) { return std::to_string(v); }

// A league season's batting totals, 10000 at-bats unless said.
struct Batting {
  // Stays the first member and has no default, because the tests write Batting{1960} to set the
  // year alone.
  int year;
  // The defaults give round results to test against: 1620 team games over 10 teams is 162 games,
  // and 2600 hits in 10000 at-bats is 260 per thousand. A test that must tell two sources apart
  // changes h.
  double teams = 10, teamGames = 1620, runsPerGame = 4.5, ab = 10000, h = 2600, d = 450,
         t = 50, hr = 200, sb = 80, bb = 850, so = 1900, gdp = 120, hbp = 90, sh = 40, sf = 45;
};

// The item numbers are the columns the import reads. Item 4 is left empty, so a blank item in a
// season's row is covered as well; columns not named here hold 0.
std::string BattingLine(const Batting& b) {
  return Line(kBattingItems, {{1, N(b.year)}, {2, N(b.teams)}, {4, ""}, {5, N(b.runsPerGame)},
                              {6, N(b.teamGames)}, {8, N(b.ab)}, {10, N(b.h)}, {11, N(b.d)},
                              {12, N(b.t)}, {13, N(b.hr)}, {15, N(b.sb)}, {17, N(b.bb)},
                              {18, N(b.so)}, {24, N(b.gdp)}, {25, N(b.hbp)}, {26, N(b.sh)},
                              {27, N(b.sf)}});
}
std::string PitchingLine(int year, double era) {
  return Line(kPitchingItems, {{1, N(year)}, {6, N(era)}});
}
// Errors have no at-bats beside them in this table. Their rate uses the at-bats of the same league
// and season from the batting table.
std::string FieldingLine(int year, double errors) {
  return Line(kFieldingItems, {{1, N(year)}, {12, N(errors)}});
}

// A program whose era data folder holds the six leagues' tables, header lines only
// until a test gives a league its seasons.
class EraImportTest : public ::testing::Test {
 protected:
  // folder_ is built from t_, so t_ has to be declared before it. The import fails when a table is
  // missing, which is why each league gets its three files here even if a test never mentions it.
  EraImportTest() : folder_(t_.root() / "era") {
    fs::create_directories(folder_);
    t_.p().era->EraDataFolder = folder_;
    for (const auto& fl : kEraFileLeagues) SetLeague(std::string(fl.code), {}, {}, {});
  }

  // Rewrites all three tables of the league. An empty list leaves that table with its header
  // alone, and a second call for the same league discards the first one's rows.
  void SetLeague(const std::string& code, const std::vector<std::string>& batting,
                 const std::vector<std::string>& pitching, const std::vector<std::string>& fielding) {
    Write(code + " Batting.csv", Header(kBattingItems), batting);
    Write(code + " Pitching.csv", Header(kPitchingItems), pitching);
    Write(code + " Fielding.csv", Header(kFieldingItems), fielding);
  }

  void Write(const std::string& name, const std::string& header, const std::vector<std::string>& lines) {
    // Binary mode keeps the "\r\n" of Line as written on every platform. Opening truncates an
    // older file, and the stream closes on return, so the import reads complete tables.
    std::ofstream out(folder_ / name, std::ios::binary);
    out << header;
    for (const auto& l : lines) out << l;
  }

  // Reports the import's own problem text on failure. The result is returned so that a test can
  // stop with ASSERT_TRUE before reading records that were never filled.
  bool Import() {
    std::string problem;
    bool ok = ImportEraData(p(), &problem);
    EXPECT_TRUE(ok) << problem;
    return ok;
  }

  Program& p() { return t_.p(); }
  // Returns a reference into the live table, so a test can seed a record before Import and look at
  // the same record after it.
  EraRecord& Era(int league, int year) { return p().era->EraTable(league, year); }

  test::TestProgram t_;
  fs::path folder_;
};

TEST_F(EraImportTest, SeasonLengthsSnapToTheUsualSchedules) {
  struct Case {
    int year;
    double teamGames, teams;
    int want;
  } cases[] = {
      {1990, 4830, 30, 162},  // 161
      {1991, 1520, 10, 154},  // 152
      {1992, 1590, 10, 159},  // 159 stays
      {1998, 1600, 10, 162},  // 160..163 snap to 162
      {1999, 1630, 10, 162},
      {1993, 1640, 10, 164},  // above the snap
      {2001, 1500, 10, 154},  // 150..155 snap to 154
      {2002, 1550, 10, 154},
      {2003, 1560, 10, 156},
      {1996, 1490, 10, 149},  // below it
      {1997, 1545, 10, 154},  // 154.5 rounds to 155, then snaps
      {1981, 1620, 10, 112},  // fixed seasons, whatever the tables say
      {1972, 1620, 10, 156},
      {1994, 1620, 10, 114},
      {1995, 1620, 10, 144},
      {2020, 900, 15, 60},    // a short season is kept as computed
  };
  // All cases go into one NL table. Its years are out of order, so each row has to be placed by
  // its year and not by its position.
  std::vector<std::string> lines;
  for (const auto& c : cases) {
    Batting b{c.year};
    b.teamGames = c.teamGames;
    b.teams = c.teams;
    lines.push_back(BattingLine(b));
  }
  SetLeague("NL", lines, {}, {});
  ASSERT_TRUE(Import());
  for (const auto& c : cases) EXPECT_EQ(Era(1, c.year).EraSeasonGames, c.want) << c.year;
}

TEST_F(EraImportTest, RatesArePerThousandAtBatsAndRareEventsAboveFiftyAreDropped) {
  Batting b{1960};
  // Twice the usual at-bats, so the default counts come out halved: 450 doubles give 450 * 1000 /
  // 20000 = 22.5.
  b.ab = 20000;
  b.h = 5200;
  b.runsPerGame = 4.37;
  b.sh = 1200;   // 60 per 1000: dropped
  b.sf = 1000;   // exactly 50: kept
  b.gdp = 1020;  // 51: dropped
  b.hbp = 998;   // 49.9: kept
  SetLeague("AL", {BattingLine(b)}, {PitchingLine(1960, 3.87)}, {FieldingLine(1960, 500)});
  ASSERT_TRUE(Import());
  const EraRecord& r = Era(2, 1960);
  EXPECT_EQ(Trim(r.EraLeagueName), "American");
  EXPECT_EQ(r.EraSeasonGames, 162);
  EXPECT_DOUBLE_EQ(r.EraHits, 260);
  EXPECT_DOUBLE_EQ(r.EraDoubles, 22.5);
  EXPECT_DOUBLE_EQ(r.EraTriples, 2.5);
  EXPECT_DOUBLE_EQ(r.EraHomeRuns, 10);
  EXPECT_DOUBLE_EQ(r.EraStolenBases, 4);
  EXPECT_DOUBLE_EQ(r.EraWalks, 42.5);
  EXPECT_DOUBLE_EQ(r.EraStrikeouts, 95);
  // Runs per game and the earned run average are already rates and are taken over unchanged, not
  // divided by at-bats.
  EXPECT_DOUBLE_EQ(r.EraRunsPerGame, 4.37);
  EXPECT_DOUBLE_EQ(r.EraEarnedRunAverage, 3.87);
  // 500 errors from the fielding table over 20000 at-bats from the batting table: 500 * 1000 /
  // 20000 = 25.
  EXPECT_DOUBLE_EQ(r.EraErrors, 25);
  EXPECT_EQ(r.EraSacrificeHits, 0);
  EXPECT_DOUBLE_EQ(r.EraSacrificeFlies, 50);
  EXPECT_EQ(r.EraDoublePlays, 0);
  EXPECT_DOUBLE_EQ(r.EraHitByPitch, 49.9);
}

TEST_F(EraImportTest, HeaderIsNeverUsedAndNonSeasonRecordsArePassedOver) {
  // A header whose first item is a season, and a stray header line in the middle.
  Write("NL Batting.csv", BattingLine(Batting{1950}),
        {Line(kBattingItems, {{1, "Year"}, {2, "10"}, {8, "10000"}, {10, "9999"}}),
         BattingLine(Batting{1951})});
  ASSERT_TRUE(Import());
  // 1950 also shows that nothing is filled backwards from 1951, the first season with data.
  EXPECT_EQ(Era(1, 1950).EraHits, 0);
  EXPECT_EQ(Era(1, 1950).EraSeasonGames, 0);
  EXPECT_DOUBLE_EQ(Era(1, 1951).EraHits, 260);
}

TEST_F(EraImportTest, FillsForwardAfterTheLastSeasonAndAcrossFromLeagueOne) {
  Batting nl{2016};
  nl.h = 2550;
  Batting al{2016};
  al.h = 2580;
  al.sb = 70;
  // 1930 is the last line but 2016 the latest year, so the fill must start from the latest year.
  // 2015 keeps the default 260 hits; a fill from it would not give the 255 expected below.
  SetLeague("NL", {BattingLine(Batting{2015}), BattingLine(nl), BattingLine(Batting{1930})},
            {PitchingLine(2016, 4.18)}, {FieldingLine(2016, 600)});
  SetLeague("AL", {BattingLine(al)}, {}, {});
  ASSERT_TRUE(Import());
  for (int year : {2017, 2050, 2100}) {
    EXPECT_EQ(Era(1, year).EraSeasonGames, 162) << year;
    EXPECT_DOUBLE_EQ(Era(1, year).EraHits, 255) << year;
    EXPECT_DOUBLE_EQ(Era(1, year).EraEarnedRunAverage, 4.18) << year;
    EXPECT_DOUBLE_EQ(Era(1, year).EraErrors, 60) << year;
    EXPECT_DOUBLE_EQ(Era(2, year).EraHits, 258) << year;
    EXPECT_EQ(Era(1, year).EraStolenBases, 0) << year;  // stolen bases are not carried
    EXPECT_EQ(Trim(Era(1, year).EraLeagueName), "NoName") << year;
  }
  // Other leagues without seasons of their own take league 1's and keep their names.
  EXPECT_DOUBLE_EQ(Era(7, 2016).EraHits, 255);
  // Needs both fills together: league 1's 2016 season carried forward to 2100, then taken across
  // to league 20.
  EXPECT_DOUBLE_EQ(Era(20, 2100).EraHits, 255);
  EXPECT_EQ(Trim(Era(7, 2016).EraLeagueName), "NoName");
  EXPECT_DOUBLE_EQ(Era(5, 1930).EraHits, 260);
  EXPECT_EQ(Era(5, 1930).EraSeasonGames, 162);
  // The name of league 5 depends on the year, not on the data: 1950 has it though no table holds
  // that season, and 1951 no longer does.
  EXPECT_EQ(Trim(Era(5, 1930).EraLeagueName), "Negro League");
  EXPECT_EQ(Trim(Era(5, 1950).EraLeagueName), "Negro League");
  EXPECT_EQ(Trim(Era(5, 1951).EraLeagueName), "NoName");
  EXPECT_EQ(Era(5, 1930).EraStolenBases, 0);
  // A season no table holds stays empty where league 1 is empty too.
  EXPECT_EQ(Era(3, 1990).EraHits, 0);
}

TEST_F(EraImportTest, SeasonsWithDataInMemoryKeepItAndLaterLeaguesWin) {
  // Games played decide whether a season in memory counts as data. This one has 140 and is kept;
  // the one below has hits but no games and is replaced.
  EraRecord& kept = Era(3, 1960);
  kept.EraSeasonGames = 140;
  kept.EraHits = 250;
  kept.EraStolenBases = 12;
  EraRecord& emptied = Era(4, 1960);
  emptied.EraSeasonGames = 0;
  emptied.EraHits = 250;
  // The Union and Players tables both feed league 4. With 2000 and 2700 hits their 1890 seasons
  // give 200 and 270, so the 270 expected below shows which was applied last.
  Batting union1890{1890};
  union1890.h = 2000;
  Batting players1890{1890};
  players1890.h = 2700;
  SetLeague("NL", {BattingLine(Batting{1960}), BattingLine(Batting{1890})}, {}, {});
  SetLeague("Union", {BattingLine(union1890)}, {}, {});
  SetLeague("Players", {BattingLine(players1890)}, {}, {});
  ASSERT_TRUE(Import());
  EXPECT_DOUBLE_EQ(Era(3, 1960).EraHits, 250);
  EXPECT_EQ(Era(3, 1960).EraSeasonGames, 140);
  EXPECT_EQ(Trim(Era(3, 1960).EraLeagueName), "NoName");
  EXPECT_DOUBLE_EQ(Era(4, 1960).EraHits, 260);  // no games: league 1's season
  EXPECT_DOUBLE_EQ(Era(4, 1890).EraHits, 270);
  EXPECT_EQ(Trim(Era(4, 1890).EraLeagueName), "Player's League");
}

TEST_F(EraImportTest, SeasonsWithoutAtBatsOrTeamsGiveNoRates) {
  // Seeded so that a skipped row can be told from a row written as zeros: the old 240 hits, 70
  // errors and 110 games must all survive.
  EraRecord& before = Era(3, 1884);
  before.EraSeasonGames = 110;
  before.EraHits = 240;
  before.EraErrors = 70;
  Batting noAtBats{1884};
  noAtBats.ab = 0;
  Batting noTeams{1885};
  noTeams.teams = 0;
  // Both AA seasons get fielding rows as well, because 900 errors over 0 at-bats would otherwise
  // put an infinite rate into the record.
  SetLeague("AA", {BattingLine(noAtBats), BattingLine(noTeams)}, {},
            {FieldingLine(1884, 900), FieldingLine(1885, 900)});
  SetLeague("NL", {BattingLine(Batting{1885})}, {}, {});
  ASSERT_TRUE(Import());
  EXPECT_DOUBLE_EQ(Era(3, 1884).EraHits, 240);
  EXPECT_DOUBLE_EQ(Era(3, 1884).EraErrors, 70);
  EXPECT_EQ(Era(3, 1884).EraSeasonGames, 110);
  EXPECT_DOUBLE_EQ(Era(3, 1885).EraHits, 260);  // from league 1
  // The whole table is searched, since the fills would copy an infinite or undefined rate from one
  // season into other years and leagues.
  for (int year = kEraFirstYear; year <= kEraLastYear; ++year) {
    for (int league = 1; league <= kEraLeagueCount; ++league) {
      const EraRecord& r = Era(league, year);
      ASSERT_TRUE(std::isfinite(r.EraHits) && std::isfinite(r.EraErrors)) << league << " " << year;
    }
  }
}

TEST_F(EraImportTest, WritesEveryRecordAtItsNumber) {
  Batting al{1927};
  al.h = 2855;
  SetLeague("AL", {BattingLine(al)}, {}, {});
  ASSERT_TRUE(Import());
  fs::path file = p().ProgramFile(kEraFileName);
  ASSERT_EQ(FileLength(file), 4500u * 300u);
  Bytes rec;
  // Reads the raw bytes, which pins the file layout: the league name starts at offset 0 and the
  // hit rate is a double at offset 40. 2855 hits in 10000 at-bats give 285.5.
  ReadRecord(file, EraRecordNumber(2, 1927), kEraRecordLength, rec);
  EXPECT_EQ(GetText(rec, 0, 8), "American");
  EXPECT_DOUBLE_EQ(GetF64(rec, 40), 285.5);
  // The same year in league 1 had no row, so its record must still be unnamed; a wrong record
  // number would show here.
  ReadRecord(file, EraRecordNumber(1, 1927), kEraRecordLength, rec);
  EXPECT_EQ(GetText(rec, 0, 6), "NoName");
}

TEST_F(EraImportTest, ButtonEndsWithDoneOrNamesTheMissingFile) {
  // The expected message is registered before the command runs, since the command raises it while
  // running.
  t_.prompts().ExpectMessage("DONE!");
  BaseballEraDataFrameCommand(p());

  fs::path file = p().ProgramFile(kEraFileName);
  // Taken after the successful import, so it is the state a failed run must leave on disk.
  Bytes before = ReadWholeFile(file);
  // These values are in memory and not in the file. If the failing run reloaded or refilled the
  // table, they would be lost.
  Era(1, 1950).EraHits = 123;
  Era(1, 1950).EraLeagueName = "Mine";
  fs::remove(folder_ / "Federal Pitching.csv");
  t_.prompts().ExpectMessage("Federal Pitching.csv");
  BaseballEraDataFrameCommand(p());
  EXPECT_EQ(ReadWholeFile(file), before);
  EXPECT_DOUBLE_EQ(Era(1, 1950).EraHits, 123);
  EXPECT_EQ(Era(1, 1950).EraLeagueName, "Mine");
}

// The shipped table, built from the public league tables exactly as the build does it.
class BuiltEraTableTest : public ::testing::Test {
 protected:
  // The build runs once for the suite. Its outcome is stored instead of asserted, and each test
  // begins by asserting ok_, so a failed build is reported with its problem text.
  static void SetUpTestSuite() {
    dir_ = new test::TempDir;
    std::string problem;
    ok_ = BuildEraTableFile(test::SharedData() / "era", dir_->path(), &problem);
    problem_ = problem;
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  // Valid between SetUpTestSuite and TearDownTestSuite, as dir_ is null outside them.
  static fs::path Built() { return dir_->path() / kEraFileName; }

  static test::TempDir* dir_;
  static bool ok_;
  static std::string problem_;
};
test::TempDir* BuiltEraTableTest::dir_ = nullptr;
bool BuiltEraTableTest::ok_ = false;
std::string BuiltEraTableTest::problem_;

TEST_F(BuiltEraTableTest, HoldsRealSeasonsAndAHitRateEverywhere) {
  ASSERT_TRUE(ok_) << problem_;
  test::TestProgram t;
  // Must come before LoadEraTable, which reads the table from the program's folder. copy_file
  // throws if the target exists, so the test program has to start without an era file.
  fs::copy_file(Built(), t.p().ProgramFile(kEraFileName));
  LoadEraTable(t.p());
  const EraRecordTable& e = t.p().era->EraTable;
  EXPECT_EQ(e(2, 1927).EraSeasonGames, 154);
  EXPECT_NEAR(e(2, 1927).EraHits, 285.5, 0.05);
  // The average is held to three decimals, so about 285.5 hits per thousand appear as 0.285.
  EXPECT_DOUBLE_EQ(e(2, 1927).EraBattingAverage, 0.285);
  EXPECT_EQ(e(1, 2019).EraSeasonGames, 162);
  EXPECT_NEAR(e(1, 2019).EraHits, 251.3, 0.05);
  EXPECT_EQ(Trim(e(1, 2019).EraLeagueName), "National");
  EXPECT_EQ(e(1, 1981).EraSeasonGames, 112);
  EXPECT_EQ(Trim(e(3, 1884).EraLeagueName), "American Association");
  EXPECT_EQ(Trim(e(4, 1884).EraLeagueName), "Union Association");
  EXPECT_EQ(Trim(e(5, 1946).EraLeagueName), "Negro League");
  EXPECT_DOUBLE_EQ(e(5, 1946).EraHits, 263);
  int zero = 0;
  for (int year = kEraFirstYear; year <= kEraLastYear; ++year) {
    for (int league = 1; league <= kEraLeagueCount; ++league) {
      // Written as "not above zero" so that an undefined value is counted too; a test for <= 0
      // would let it pass.
      if (!(e(league, year).EraHits > 0)) ++zero;
    }
  }
  EXPECT_EQ(zero, 0);
}

TEST_F(BuiltEraTableTest, TheBuildLeftTheSameFileInTheProgramFolder) {
  ASSERT_TRUE(ok_) << problem_;
  fs::path shipped = bb::test::ProgramFolder() / kEraFileName;
  ASSERT_TRUE(fs::exists(shipped)) << "the build did not make " << shipped;
  // Holds as long as the build is repeatable: the same tables must give the same bytes on every
  // run.
  EXPECT_EQ(ReadWholeFile(shipped), ReadWholeFile(Built()));
}

TEST(EraBuild, MissingTablesLeaveTheProgramFolderAlone) {
  test::TempDir dir;
  fs::path programFolder = dir.path() / "program";
  std::string problem;
  EXPECT_FALSE(BuildEraTableFile(dir.path() / "no-era-tables", programFolder, &problem));
  EXPECT_NE(problem.find("NL Batting.csv"), std::string::npos) << problem;
  // is_empty throws for a path that does not exist, and the test does not create this folder. The
  // failed build must therefore leave the folder in place with nothing in it.
  EXPECT_TRUE(fs::is_empty(programFolder));
}

// The era table the build ships, against what the program does with it.
class ShippedEraTableTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running. The tests work on a copy, so the table
  // in the program folder is not changed by them.
  void SetUp() override {
    ASSERT_TRUE(FileExists(shipped_)) << "the era table is built with the program";
    fs::copy_file(shipped_, t_.p().ProgramFile(kEraFileName));
  }
  fs::path shipped_ = bb::test::ProgramFolder() / kEraFileName;
  test::TestProgram t_;
};

TEST_F(ShippedEraTableTest, AFirstStartRewritesNothing) {
  fs::path file = t_.p().ProgramFile(kEraFileName);
  // Dated a day back, so that even a rewrite with identical bytes would show in the file's time.
  auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(file, old);
  LoadEraTable(t_.p());
  EXPECT_EQ(fs::last_write_time(file), old);
  EXPECT_EQ(ReadWholeFile(file), ReadWholeFile(shipped_));
}

TEST_F(ShippedEraTableTest, TheToolsImportWritesTheBytesTheBuildShips) {
  // The import runs over a table that is already loaded, so the seasons it keeps from memory must
  // also match the built file.
  LoadEraTable(t_.p());
  t_.p().era->EraDataFolder = test::SharedData() / "era";
  t_.prompts().ExpectMessage("DONE!");
  BaseballEraDataFrameCommand(t_.p());  // the tools window's button
  EXPECT_TRUE(t_.prompts().Failures().empty());
  EXPECT_TRUE(ReadWholeFile(t_.p().ProgramFile(kEraFileName)) == ReadWholeFile(shipped_));
  // The league-5 seasons the load corrects carry the averages of their own rows.
  for (int year : {1920, 1921, 1922}) {
    const EraRecord& r = t_.p().era->EraTable(5, year);
    // Rounding to three decimals can move the average by up to 0.0005 from hits / 1000; the
    // tolerance lies just above that.
    EXPECT_NEAR(r.EraBattingAverage, r.EraHits / 1000.0, 0.0006) << year;
  }
  // The loop compares two fields of one record, which could both be wrong together. This ties 1920
  // to a fixed value.
  EXPECT_NEAR(t_.p().era->EraTable(5, 1920).EraBattingAverage, 0.250, 0.0006);
}

}  // namespace
}  // namespace bb
