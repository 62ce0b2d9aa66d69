#include "store/catalog/era_table.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include <gtest/gtest.h>

#include "program/program.h"
#include "platform/files/record_file.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kWholeFile = 4500u * 300u;

fs::path EraPath(Program& p) { return p.ProgramFile(kEraFileName); }

// Writes the table in memory, forgets it, and loads it back from the file.
void SaveAndReload(Program& p) {
  SaveEraTable(p);
  *p.era = EraState{};
  LoadEraTable(p);
}

TEST(EraRecord, RoundTripPinsOffsetsAndKeepsReservedBytes) {
  EraRecord r;
  r.raw = Bytes(kEraRecordLength, 0xAB);
  r.EraLeagueName = "Test League";
  r.EraSeasonGames = -2;
  r.EraHits = 285.5;
  r.EraDoublePlays = 17.25;
  r.EraSluggingPercentage = 0.399;
  Bytes b = EncodeEraRecord(r);
  ASSERT_EQ(b.size(), kEraRecordLength);
  EXPECT_EQ(GetText(b, 0, 30), "Test League" + std::string(19, ' '));
  EXPECT_EQ(b[30], 0xFE);
  EXPECT_EQ(b[31], 0xFF);
  EXPECT_DOUBLE_EQ(GetF64(b, 40), 285.5);
  EXPECT_DOUBLE_EQ(GetF64(b, 120), 17.25);
  EXPECT_DOUBLE_EQ(GetF64(b, 168), 0.399);
  for (std::size_t i : {32u, 39u, 176u, 185u, 186u, 299u}) EXPECT_EQ(b[i], 0xAB) << i;

  EraRecord back;
  DecodeEraRecord(b, back);
  EXPECT_EQ(back.EraLeagueName, r.EraLeagueName + std::string(19, ' '));
  EXPECT_EQ(back.EraSeasonGames, -2);
  EXPECT_DOUBLE_EQ(back.EraHits, 285.5);
  EXPECT_DOUBLE_EQ(back.EraDoublePlays, 17.25);
  EXPECT_EQ(EncodeEraRecord(back), b);
}

TEST(EraRecord, FreshRecordEncodesBlankNameAndZeros) {
  Bytes b = EncodeEraRecord(EraRecord{});
  EXPECT_EQ(GetText(b, 0, 30), std::string(30, ' '));
  for (std::size_t i = 30; i < kEraRecordLength; ++i) EXPECT_EQ(b[i], 0) << i;
}

TEST(EraTable, RecordNumbersRunLeaguesInsideYears) {
  EXPECT_EQ(EraRecordNumber(1, 1876), 1);
  EXPECT_EQ(EraRecordNumber(20, 1876), 20);
  EXPECT_EQ(EraRecordNumber(1, 1877), 21);
  EXPECT_EQ(EraRecordNumber(2, 1927), 51 * 20 + 2);
  EXPECT_EQ(EraRecordNumber(20, 2100), 4500);

  test::TestProgram t;
  t.p().era->EraTable(7, 1927).EraHits = 271.25;
  SaveEraTable(t.p());
  ASSERT_EQ(FileLength(EraPath(t.p())), kWholeFile);
  Bytes rec;
  ReadRecord(EraPath(t.p()), EraRecordNumber(7, 1927), kEraRecordLength, rec);
  EXPECT_DOUBLE_EQ(GetF64(rec, 40), 271.25);
}

TEST(EraTable, IndexOutsideTheTableIsRefused) {
  EraRecordTable table;
  EXPECT_NO_THROW(table(20, 2100));
  EXPECT_THROW(table(0, 1950), std::out_of_range);
  EXPECT_THROW(table(21, 1950), std::out_of_range);
  EXPECT_THROW(table(1, 1875), std::out_of_range);
  EXPECT_THROW(table(1, 2101), std::out_of_range);
}

TEST(EraTable, MissingFileGetsFixedRowsAndDerivedColumns) {
  test::TestProgram t;
  Program& p = t.p();
  LoadEraTable(p);
  EXPECT_EQ(FileLength(EraPath(p)), kWholeFile);
  const EraRecordTable& e = p.era->EraTable;

  for (int year : {1876, 1950, 2100}) {
    EXPECT_EQ(Trim(e(1, year).EraLeagueName), "National");
    EXPECT_EQ(Trim(e(2, year).EraLeagueName), "American");
    EXPECT_EQ(Trim(e(3, year).EraLeagueName), "");
  }
  EXPECT_EQ(e(2, 1949).EraSeasonGames, 154);
  EXPECT_EQ(e(2, 1950).EraSeasonGames, 0);

  // An all-zero season: on-base over a denominator of 1000 is 0, and nothing is NaN.
  EXPECT_EQ(e(1, 1990).EraOnBasePercentage, 0);
  EXPECT_EQ(e(1, 1990).EraBattingAverage, 0);
  EXPECT_EQ(e(1, 1990).EraSluggingPercentage, 0);

  // League 5: 1946..1948 fixed (hits were below 260), 1920..1922 not (0 is not above 255).
  EXPECT_DOUBLE_EQ(e(5, 1946).EraHits, 263);
  EXPECT_DOUBLE_EQ(e(5, 1947).EraEarnedRunAverage, 4.06);
  EXPECT_DOUBLE_EQ(e(5, 1948).EraDoublePlays, 20.4);
  EXPECT_EQ(e(5, 1948).EraSeasonGames, 70);
  EXPECT_EQ(e(5, 1921).EraHits, 0);
  EXPECT_DOUBLE_EQ(e(5, 1920).EraHitByPitch, 8.6);
  EXPECT_DOUBLE_EQ(e(5, 1921).EraHitByPitch, 8.6);
  EXPECT_EQ(e(5, 1922).EraHitByPitch, 0);

  // Bands rebuilt (hits of 1915 were below 250), except 1920..1922 and 1934..1938.
  EXPECT_DOUBLE_EQ(e(5, 1915).EraHits, 17098 / 67.952);
  EXPECT_DOUBLE_EQ(e(5, 1919).EraRunsPerGame, 9268.0 / 2070);
  EXPECT_DOUBLE_EQ(e(5, 1925).EraSacrificeHits, 11362 / 315.044);
  EXPECT_DOUBLE_EQ(e(5, 1933).EraEarnedRunAverage, 7048.0 / 1868);
  EXPECT_DOUBLE_EQ(e(5, 1940).EraStrikeouts, 11704 / 86.287);
  EXPECT_DOUBLE_EQ(e(5, 1945).EraErrors, 6331 / 122.026);
  EXPECT_EQ(e(5, 1945).EraSeasonGames, 70);
  EXPECT_EQ(e(5, 1934).EraHits, 0);
  EXPECT_EQ(e(5, 1938).EraSeasonGames, 0);

  // The repaired league-5 cells get their derived columns at the next load.
  EXPECT_EQ(e(5, 1946).EraBattingAverage, 0);
  LoadEraTable(p);
  EXPECT_DOUBLE_EQ(p.era->EraTable(5, 1946).EraBattingAverage, 0.263);
  EXPECT_DOUBLE_EQ(p.era->EraTable(5, 1946).EraHits, 263);
}

TEST(EraTable, DerivedColumnsAreRoundedToThreeDecimals) {
  test::TestProgram t;
  EraRecord& r = t.p().era->EraTable(3, 1990);
  r.EraHits = 270;
  r.EraDoubles = 45;
  r.EraTriples = 10;
  r.EraHomeRuns = 20;
  r.EraWalks = 90;
  r.EraHitByPitch = 6;
  r.EraSacrificeFlies = 8;
  SaveAndReload(t.p());
  const EraRecord& got = t.p().era->EraTable(3, 1990);
  EXPECT_DOUBLE_EQ(got.EraBattingAverage, 0.270);
  EXPECT_DOUBLE_EQ(got.EraOnBasePercentage, 0.332);  // 366 / 1104
  EXPECT_DOUBLE_EQ(got.EraSluggingPercentage, 0.395);
}

TEST(EraTable, LoadRepairsGapsFromNeighbouringCells) {
  test::TestProgram t;
  Program& p = t.p();
  EraRecordTable& e = p.era->EraTable;
  // Recent error rates below 5 take the season before, runs of them the last good one.
  e(7, 2010).EraErrors = 60;
  e(7, 2011).EraErrors = 0;
  e(7, 2012).EraErrors = 4.9;
  e(7, 2013).EraErrors = 5;
  // Stolen bases 0: league 1's value of the year, else the same league's year before.
  e(1, 1950).EraStolenBases = 80;
  e(4, 1950).EraStolenBases = 0;
  e(4, 1930).EraStolenBases = 33;  // league 1 has none before 1950
  e(4, 1931).EraStolenBases = 0;
  e(4, 1876).EraStolenBases = 0;
  // Runs per game below 1: league 1's; below 2: the season before.
  e(1, 1970).EraRunsPerGame = 4.1;
  e(6, 1970).EraRunsPerGame = 0.5;
  e(6, 1970).EraStolenBases = 10;
  e(6, 1971).EraRunsPerGame = 1.5;
  e(6, 1971).EraStolenBases = 10;
  // Before 1900: stolen bases above 100 are dropped; strikeouts above 100 of leagues
  // 3..20 take league 1's when they are more than half again above it, and keep their
  // own rate otherwise (the old leagues' real rates).
  e(1, 1885).EraStrikeouts = 80;
  e(3, 1885).EraStrikeouts = 140;
  e(2, 1885).EraStrikeouts = 140;
  e(1, 1890).EraStrikeouts = 95.3;
  e(3, 1890).EraStrikeouts = 114.4;
  e(4, 1890).EraStrikeouts = 150;
  e(3, 1885).EraStolenBases = 150;
  e(3, 1905).EraStolenBases = 150;
  // League 2 in 1949 always plays 154.
  e(2, 1949).EraSeasonGames = 140;
  // A damaged real reads as 0 and is then repaired like any gap.
  e(9, 1930).EraStolenBases = std::numeric_limits<double>::quiet_NaN();
  e(9, 1929).EraStolenBases = 44;
  // So does a value far out of range, which no rounding may turn into an integer.
  e(10, 1930).EraStolenBases = 1e300;
  e(10, 1929).EraStolenBases = 45;
  e(10, 1931).EraHits = -1e200;
  e(10, 1932).EraHomeRuns = std::numeric_limits<double>::infinity();
  e(10, 1932).EraRunsPerGame = 9.3e18;
  SaveAndReload(p);
  EXPECT_DOUBLE_EQ(e(10, 1930).EraStolenBases, 45);
  EXPECT_EQ(e(10, 1931).EraHits, 0);
  EXPECT_EQ(e(10, 1931).EraBattingAverage, 0);
  EXPECT_EQ(e(10, 1932).EraHomeRuns, 0);
  EXPECT_LT(e(10, 1932).EraRunsPerGame, 100);

  EXPECT_DOUBLE_EQ(e(7, 2011).EraErrors, 60);
  EXPECT_DOUBLE_EQ(e(7, 2012).EraErrors, 60);
  EXPECT_DOUBLE_EQ(e(7, 2013).EraErrors, 5);
  EXPECT_DOUBLE_EQ(e(4, 1950).EraStolenBases, 80);
  EXPECT_DOUBLE_EQ(e(4, 1931).EraStolenBases, 33);
  EXPECT_DOUBLE_EQ(e(4, 1951).EraStolenBases, 80);  // carried on from 1950
  EXPECT_EQ(e(4, 1876).EraStolenBases, 0);          // the first season has nothing to take
  EXPECT_DOUBLE_EQ(e(6, 1970).EraRunsPerGame, 4.1);
  EXPECT_DOUBLE_EQ(e(6, 1971).EraRunsPerGame, 4.1);
  EXPECT_DOUBLE_EQ(e(3, 1885).EraStrikeouts, 80);
  EXPECT_DOUBLE_EQ(e(3, 1890).EraStrikeouts, 114.4);
  EXPECT_DOUBLE_EQ(e(4, 1890).EraStrikeouts, 95.3);
  EXPECT_DOUBLE_EQ(e(2, 1885).EraStrikeouts, 140);
  EXPECT_EQ(e(3, 1885).EraStolenBases, 0);
  EXPECT_DOUBLE_EQ(e(3, 1905).EraStolenBases, 150);
  EXPECT_EQ(e(2, 1949).EraSeasonGames, 154);
  EXPECT_DOUBLE_EQ(e(9, 1930).EraStolenBases, 44);
}

TEST(EraTable, League5EarlySeasonsAboveTheMarkGetTheirFixedRows) {
  test::TestProgram t;
  EraRecordTable& e = t.p().era->EraTable;
  e(5, 1920).EraHits = 260;
  e(5, 1946).EraHits = 270;
  e(5, 1915).EraHits = 255;
  e(5, 1916).EraHits = 240;
  SaveAndReload(t.p());
  EXPECT_DOUBLE_EQ(e(5, 1920).EraHits, 250.5);
  EXPECT_DOUBLE_EQ(e(5, 1922).EraHitByPitch, 8.2);
  EXPECT_DOUBLE_EQ(e(5, 1921).EraHitByPitch, 11.4);  // the fixed row wins over 8.6
  EXPECT_DOUBLE_EQ(e(5, 1946).EraHits, 270);         // at or above 260: left alone
  EXPECT_DOUBLE_EQ(e(5, 1916).EraHits, 240);         // 1915 at or above 250: no bands
}

TEST(EraTable, UnsavedEditsAreDroppedAndSavedEditsSurvive) {
  test::TestProgram t;
  Program& p = t.p();
  LoadEraTable(p);
  p.era->EraTable(3, 1990).EraHits = 250;
  LoadEraTable(p);
  EXPECT_EQ(p.era->EraTable(3, 1990).EraHits, 0);
  p.era->EraTable(3, 1990).EraHits = 250;
  SaveEraTable(p);
  LoadEraTable(p);
  LoadEraTable(p);
  EXPECT_DOUBLE_EQ(p.era->EraTable(3, 1990).EraHits, 250);
  EXPECT_DOUBLE_EQ(p.era->EraTable(3, 1990).EraBattingAverage, 0.25);
}

TEST(EraTable, ReservedBytesSurviveALoad) {
  test::TestProgram t;
  Program& p = t.p();
  Bytes file(kWholeFile, 0);
  for (std::size_t rec = 0; rec < 4500; ++rec) {
    for (std::size_t i = 32; i < 40; ++i) file[rec * 300 + i] = 0x5A;
    for (std::size_t i = 176; i < 300; ++i) file[rec * 300 + i] = 0xC3;
  }
  WriteWholeFile(EraPath(p), file);
  LoadEraTable(p);
  Bytes after = ReadWholeFile(EraPath(p));
  ASSERT_EQ(after.size(), kWholeFile);
  EXPECT_EQ(GetText(after, 0, 8), "National");  // the load did write its repairs
  for (std::size_t rec : {0u, 1234u, 4499u}) {
    EXPECT_EQ(after[rec * 300 + 35], 0x5A);
    EXPECT_EQ(after[rec * 300 + 180], 0xC3);
    EXPECT_EQ(after[rec * 300 + 299], 0xC3);
  }
}

TEST(EraTable, ShortFileLeavesTheCellsItDoesNotReach) {
  test::TestProgram t;
  Program& p = t.p();
  // Two whole records and 96 bytes of the third (league 3 of 1876).
  EraRecord third;
  third.EraHits = 250;
  Bytes file(2 * 300, 0);
  Bytes rec = EncodeEraRecord(third);
  file.insert(file.end(), rec.begin(), rec.begin() + 96);
  WriteWholeFile(EraPath(p), file);

  p.era->EraTable(3, 1876).EraSacrificeHits = 12.5;  // lies past the cut
  p.era->EraTable(3, 1990).EraHits = 240;            // a record the file does not hold
  LoadEraTable(p);
  EXPECT_DOUBLE_EQ(p.era->EraTable(3, 1876).EraHits, 250);
  EXPECT_DOUBLE_EQ(p.era->EraTable(3, 1876).EraSacrificeHits, 12.5);
  EXPECT_DOUBLE_EQ(p.era->EraTable(3, 1990).EraHits, 240);
  EXPECT_EQ(FileLength(EraPath(p)), kWholeFile);
}

TEST(EraTable, UnwritableFolderStillLoadsAndSaveReportsIt) {
  test::TestProgram t;
  Program& p = t.p();
  p.folders.ProgramFolder = t.root() / "no-such-folder";
  EXPECT_NO_THROW(LoadEraTable(p));
  EXPECT_DOUBLE_EQ(p.era->EraTable(5, 1946).EraHits, 263);
  EXPECT_THROW(SaveEraTable(p), std::runtime_error);
}

TEST(EraRatio, GuardsZeroAndNonFiniteDenominators) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double num, den, fallback, want;
  } cases[] = {
      {10, 4, 1, 2.5}, {10, 0, 1, 1}, {10, 0, 0, 0}, {0, 0, 1, 1},
      {1, kNaN, 1, 1}, {kNaN, 2, 1, 1}, {1e308, 1e-308, 1, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EraRatio(c.num, c.den, c.fallback), c.want) << c.num << " / " << c.den;
  }
}

}  // namespace
}  // namespace bb
