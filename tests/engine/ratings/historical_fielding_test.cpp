#include "engine/ratings/historical_fielding.h"

#include <fstream>

#include <gtest/gtest.h>

#include "records/player_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

PlayerRecord Outfielder(int rightFieldGames, int leftAssists, int centerAssists, int rightAssists) {
  PlayerRecord r;
  r.FirstName = "Sam            ";
  r.LastName = "Tester         ";
  r.StatYear = 1950;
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
  for (const Case& c : cases) {
    PlayerRecord r = Outfielder(c.games, c.left, c.center, c.right);
    r.OutfieldArm = static_cast<std::uint8_t>(c.before);
    SetHistoricalFieldingRatings(r, {});
    EXPECT_EQ(r.OutfieldArm, c.want) << c.games << " " << c.left << "/" << c.center << "/" << c.right;
  }
}

FieldingOverrideRow Row(const std::string& key, FieldingOverrideTarget target, FieldingOverrideAction action,
                        int value, int beforeYear = 0) {
  FieldingOverrideRow row;
  row.Key = key;
  row.Target = target;
  row.Action = action;
  row.Value = value;
  row.BeforeYear = beforeYear;
  return row;
}

TEST(HistoricalFielding, FirstMatchingRowPatchesTheRecord) {
  using T = FieldingOverrideTarget;
  using A = FieldingOverrideAction;
  PlayerRecord r = Outfielder(101, 0, 0, 0);
  std::vector<FieldingOverrideRow> set = {Row("SamTester", T::OutfieldArm, A::Set, 2)};
  SetHistoricalFieldingRatings(r, set);
  EXPECT_EQ(r.OutfieldArm, 2);  // a Set row can lower what the floors gave

  r.OutfieldArm = 8;
  std::vector<FieldingOverrideRow> lower = {Row("SamTester", T::OutfieldArm, A::LowerTo, 6)};
  SetHistoricalFieldingRatings(r, lower);
  EXPECT_EQ(r.OutfieldArm, 6);

  r.DoublePlayPivot = 4;
  std::vector<FieldingOverrideRow> raise = {Row("SamTester", T::DoublePlayPivot, A::RaiseTo, 9),
                                            Row("SamTester", T::HoldRunners, A::Set, 10)};
  SetHistoricalFieldingRatings(r, raise);
  EXPECT_EQ(r.DoublePlayPivot, 9);
  EXPECT_EQ(r.HoldRunnersRating, 0);  // only the first matching row applies
  SetHistoricalFieldingRatings(r, raise);
  EXPECT_EQ(r.DoublePlayPivot, 9);  // again: nothing more
}

TEST(HistoricalFielding, SeasonTestEndsTheLookupEvenWhenItFails) {
  using T = FieldingOverrideTarget;
  using A = FieldingOverrideAction;
  std::vector<FieldingOverrideRow> rows = {Row("SamTester", T::FirstBaseRange, A::RaiseTo, 5, 1962),
                                           Row("SamTester", T::PitcherRange, A::Set, 10)};
  PlayerRecord early = Outfielder(0, 0, 0, 0);
  early.StatYear = 1961;
  SetHistoricalFieldingRatings(early, rows);
  EXPECT_EQ(early.FieldingRange[2], 5);
  PlayerRecord later = Outfielder(0, 0, 0, 0);
  later.StatYear = 1962;
  SetHistoricalFieldingRatings(later, rows);
  EXPECT_EQ(later.FieldingRange[2], 0);
  EXPECT_EQ(later.FieldingRange[0], 0);
}

TEST(HistoricalFielding, KeyIsTheTrimmedNamesWithCaseKept) {
  using T = FieldingOverrideTarget;
  using A = FieldingOverrideAction;
  std::vector<FieldingOverrideRow> rows = {Row("Tester", T::HoldRunners, A::Set, 10),
                                           Row("SAMTESTER", T::PitcherRange, A::Set, 10)};
  PlayerRecord blankFirst = Outfielder(0, 0, 0, 0);
  blankFirst.FirstName = "               ";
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
    std::ofstream out(file);
    out << "# Key|Target|Action|Value[|BeforeYear]\n"
        << "SamTester|DoublePlayPivot|RaiseTo|10\n"
        << "\n"
        << "JoeOld|FirstBaseRange|RaiseTo|5|1962\r\n"
        << "BadTarget|Speed|Set|5\n"
        << "BadValue|OutfieldArm|Set|11\n"
        << "Short|OutfieldArm|Set\n";
  }
  auto rows = ReadFieldingOverrides(file);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Key, "SamTester");
  EXPECT_EQ(rows[0].Target, FieldingOverrideTarget::DoublePlayPivot);
  EXPECT_EQ(rows[0].Action, FieldingOverrideAction::RaiseTo);
  EXPECT_EQ(rows[0].Value, 10);
  EXPECT_EQ(rows[1].BeforeYear, 1962);
  EXPECT_TRUE(ReadFieldingOverrides(dir.path() / "missing.txt").empty());
}

}  // namespace
}  // namespace bb
