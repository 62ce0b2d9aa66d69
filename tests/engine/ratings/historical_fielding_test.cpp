/*
 * Checks the historical step of the fielding ratings, which first raises the outfield arm to
 * floors set by right-field games and outfield assists, and then applies a row of a correction
 * table found by the player's name. The tables are written as text and go through the shared
 * reader, so the lookup tests depend on the row syntax as well. The last test covers that syntax
 * by itself, reading a file that mixes good and bad rows.
 */
#include "engine/ratings/historical_fielding.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "records/player/player_record.h"
#include "store/corrections/correction_data.h"
#include "support/test_program.h"

namespace bb {
namespace {

PlayerRecord Outfielder(int rightFieldGames, int leftAssists, int centerAssists, int rightAssists) {
  PlayerRecord r;
  // Both names are padded with blanks to 15 characters, so a row for SamTester matches only if the
  // lookup trims them before joining them.
  r.FirstName = "Sam            ";
  r.LastName = "Tester         ";
  r.StatYear = 1950;
  // The explicit reference return type matters: with a plain deduced type the lambda would return
  // a copy, and the assignments below would not reach the record.
  auto line = [&r](int pos) -> FieldingLine& {
    return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))];
  };
  line(9).GamesAtPosition = static_cast<std::uint8_t>(rightFieldGames);
  line(7).Assists = static_cast<std::int16_t>(leftAssists);
  line(8).Assists = static_cast<std::int16_t>(centerAssists);
  line(9).Assists = static_cast<std::int16_t>(rightAssists);
  return r;
}

TEST(HistoricalFielding, RightFieldGamesAndOutfieldAssistsRaiseTheArm) {
  struct Case {
    int games, left, center, right, before, want;
  };
  const Case cases[] = {
      {20, 0, 0, 0, 1, 1},  {21, 0, 0, 0, 1, 3},  {51, 0, 0, 0, 1, 4},  {101, 0, 0, 0, 1, 5},
      {101, 0, 0, 0, 7, 7},  // raising never lowers
      {0, 0, 0, 11, 1, 4},  {0, 5, 6, 0, 0, 4},   // assists anywhere in the outfield count alike
      {0, 2, 0, 0, 1, 1},   {0, 0, 3, 0, 0, 2},   {0, 0, 0, 6, 0, 3}, {0, 10, 0, 0, 0, 3},
  };
  // Each floor starts one above a round number: 20 games do nothing, 21 give 3, 51 give 4 and 101
  // give 5. Assists are summed over the three outfield positions, so 5 in left and 6 in center
  // make 11 and give 4, just as 11 in right do, while 10 give only 3.
  for (const Case& c : cases) {
    PlayerRecord r = Outfielder(c.games, c.left, c.center, c.right);
    r.OutfieldArm = static_cast<std::uint8_t>(c.before);
    // The empty table leaves only the floors at work.
    SetHistoricalFieldingRatings(r, {});
    EXPECT_EQ(r.OutfieldArm, c.want) << c.games << " " << c.left << "/" << c.center << "/" << c.right;
  }
}

// A row of the table in the file's own words, and a table of such rows read by the
// shared reader.
std::string Row(const std::string& key, const std::string& target, const std::string& action, int value,
                int beforeYear = 0) {
  std::string row = "Key FirstLast " + key + " | ";
  // A year of 0 means no season condition. With 1962 the row reads: Key FirstLast SamTester |
  // Season < 1962 | RaiseTo FieldingRange(3) 5.
  if (beforeYear != 0) row += "Season < " + std::to_string(beforeYear) + " | ";
  return row + action + " " + target + " " + std::to_string(value);
}
HistoricalCorrectionTable Table(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  CorrectionTableSet set = EmptyCorrectionTableSet();
  const CorrectionFileReport report = ReadCorrectionTableText(set, kFieldingOverridesFileName, text);
  // A mistyped row is reported here, instead of passing for a lookup that found nothing. It has to
  // be EXPECT, since gtest's ASSERT macros work only in functions that return void.
  EXPECT_EQ(report.skipped, 0);
  return set.FieldingOverrides;
}

TEST(HistoricalFielding, FirstMatchingRowPatchesTheRecord) {
  PlayerRecord r = Outfielder(101, 0, 0, 0);
  const HistoricalCorrectionTable set = Table({Row("SamTester", "OutfieldArm", "Set", 2)});
  // 101 games in right field first raise the arm to 5, then the row sets it to 2. In the opposite
  // order the floor would win and the result would be 5.
  SetHistoricalFieldingRatings(r, set);
  EXPECT_EQ(r.OutfieldArm, 2);  // a Set row can lower what the floors gave

  // The floor of 5 does not touch an 8, so the row's LowerTo is what brings it to 6.
  r.OutfieldArm = 8;
  const HistoricalCorrectionTable lower = Table({Row("SamTester", "OutfieldArm", "LowerTo", 6)});
  SetHistoricalFieldingRatings(r, lower);
  EXPECT_EQ(r.OutfieldArm, 6);

  r.DoublePlayPivot = 4;
  const HistoricalCorrectionTable raise = Table({Row("SamTester", "DoublePlayPivot", "RaiseTo", 9),
                                                Row("SamTester", "HoldRunnersRating", "Set", 10)});
  SetHistoricalFieldingRatings(r, raise);
  EXPECT_EQ(r.DoublePlayPivot, 9);
  EXPECT_EQ(r.HoldRunnersRating, 0);  // only the first matching row applies
  // A second pass over the same record must change nothing: RaiseTo 9 finds a 9 already there, and
  // the lookup still does not move on to the second row.
  SetHistoricalFieldingRatings(r, raise);
  EXPECT_EQ(r.DoublePlayPivot, 9);  // again: nothing more
}

TEST(HistoricalFielding, SeasonTestEndsTheLookupEvenWhenItFails) {
  const HistoricalCorrectionTable rows = Table({Row("SamTester", "FieldingRange(3)", "RaiseTo", 5, 1962),
                                               Row("SamTester", "FieldingRange(1)", "Set", 10)});
  // 1961 is before 1962, so the first row applies and raises third-slot range, first base, from 0
  // to 5.
  PlayerRecord early = Outfielder(0, 0, 0, 0);
  early.StatYear = 1961;
  SetHistoricalFieldingRatings(early, rows);
  EXPECT_EQ(early.FieldingRange[2], 5);
  PlayerRecord later = Outfielder(0, 0, 0, 0);
  later.StatYear = 1962;
  // In 1962 the strict comparison fails. The second row has the same key and no season condition,
  // yet it is not tried: the first row with a matching key ends the search whether or not its
  // season fits.
  SetHistoricalFieldingRatings(later, rows);
  EXPECT_EQ(later.FieldingRange[2], 0);
  EXPECT_EQ(later.FieldingRange[0], 0);
}

TEST(HistoricalFielding, KeyIsTheTrimmedNamesWithCaseKept) {
  const HistoricalCorrectionTable rows = Table({Row("Tester", "HoldRunnersRating", "Set", 10),
                                               Row("SAMTESTER", "FieldingRange(1)", "Set", 10)});
  PlayerRecord blankFirst = Outfielder(0, 0, 0, 0);
  blankFirst.FirstName = "               ";
  // With a blank first name the key is the last name alone, so the row for Tester applies.
  SetHistoricalFieldingRatings(blankFirst, rows);
  EXPECT_EQ(blankFirst.HoldRunnersRating, 10);
  PlayerRecord other = Outfielder(0, 0, 0, 0);
  SetHistoricalFieldingRatings(other, rows);
  EXPECT_EQ(other.FieldingRange[0], 0);  // "SamTester" is not "SAMTESTER"
}

TEST(HistoricalFielding, TableFileRowsThatParse) {
  test::TempDir dir;
  auto file = dir.path() / "overrides.txt";
  {
    // The inner block closes the stream, and so flushes the file, before it is read back.
    std::ofstream out(file);
    // Only the rows for SamTester and JoeOld are kept, the latter despite its carriage return. The
    // comment and the blank line yield no row, and neither do an unaccepted rating name, a value
    // of 11, a missing value, a season test with >, two assignments in one row, or the other kind
    // of key.
    out << "# Key FirstLast <key> | [Season < <year> |] Set|RaiseTo|LowerTo <rating> <value>\n"
        << "Key FirstLast SamTester | RaiseTo DoublePlayPivot 10\n"
        << "\n"
        << "Key FirstLast JoeOld | Season < 1962 | RaiseTo FieldingRange(3) 5\r\n"
        << "Key FirstLast BadTarget | Set BaseRunningRating 5\n"
        << "Key FirstLast BadValue | Set OutfieldArm 11\n"
        << "Key FirstLast Short | Set OutfieldArm\n"
        << "Key FirstLast Later | Season > 1962 | Set OutfieldArm 5\n"
        << "Key FirstLast Two | Set OutfieldArm 5 | Set DoublePlayPivot 5\n"
        << "Key UpperFirstLast SAMTESTER | Set OutfieldArm 5\n";
  }
  const HistoricalCorrectionTable rows = ReadFieldingOverrides(file);
  // ASSERT stops the test here if the count is wrong, because the lines below index into the rows.
  ASSERT_EQ(rows.rows.size(), 2u);
  EXPECT_TRUE(rows.firstMatchOnly);
  EXPECT_EQ(rows.rows[0].keys.front().text, "SamTester");
  const CorrectionAssignment& a = rows.rows[0].assignments.front();
  EXPECT_EQ(CorrectionFieldName(a.target), "DoublePlayPivot");
  EXPECT_EQ(a.action, CorrectionAction::RaiseTo);
  EXPECT_EQ(a.number, 10);
  EXPECT_EQ(rows.rows[1].seasonTest, CorrectionSeasonTest::Less);
  EXPECT_EQ(rows.rows[1].seasonYear, 1962);
  // A file that does not exist gives an empty table, not an error.
  EXPECT_TRUE(ReadFieldingOverrides(dir.path() / "missing.txt").rows.empty());
}

}  // namespace
}  // namespace bb
