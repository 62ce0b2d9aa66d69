/*
 * Pins the byte layout of the team record and the numbering of teams and their records. One test
 * lists the bytes no field claims, one checks that decoding and encoding give back the input, and
 * one sets fields by name and reads them at literal offsets. The last two check which team numbers
 * are valid and that a record is found by its team's number.
 */
#include "records/team_record.h"

#include <gtest/gtest.h>

#include "store/layout_check.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

TEST(TeamRecord, LayoutLeavesExactlyTheReservedBytesFree) {
  auto free = test::UnmappedOffsets(TeamRecordFieldSpans(), kTeamRecordLength);
  // Both ends of a pair are included, so {87, 87} is one byte. Sums are a block's start plus an
  // offset inside it: 747 + 46 and 747 + 47 are the last two bytes before the next block at 795.
  auto expected = test::Offsets({{87, 87},
                                 {421, 444},
                                 {493, 516},
                                 {517 + 8, 517 + 11}, {517 + 16, 517 + 18},            // run totals, real
                                 {536 + 8, 536 + 11}, {536 + 16, 536 + 18},            // run totals, replay
                                 {651, 746},
                                 {747 + 46, 747 + 47}, {795 + 46, 795 + 47}});         // pitching totals
  EXPECT_EQ(free, expected);
}

TEST(TeamRecord, RoundTripKeepsEveryByte) {
  Bytes original = test::ArbitraryBytes(kTeamRecordLength, 3);
  TeamRecord r = DecodeTeamRecord(original);
  // Equality over the whole length takes in the reserved bytes too, so decoding has to carry them
  // along.
  EXPECT_EQ(EncodeTeamRecord(r), original);
  r.RosterPlayerNumbers[100] = 4321;
  TeamRecord back = DecodeTeamRecord(EncodeTeamRecord(r));
  EXPECT_EQ(back.RosterPlayerNumbers[100], 4321);
  EXPECT_EQ(back.TeamCity, r.TeamCity);
}

TEST(TeamRecord, FieldsSitAtTheirOffsets) {
  TeamRecord r;
  r.TeamCity = "Boston";
  r.TeamSeasonYear = 2024;
  r.HomeBackColor = 0xFFFFFF;
  r.RosterPlayerNumbers[1] = 17;
  r.RosterPlayerNumbers[100] = 900;
  r.TeamBattingLines[TeamLineIndex(2, 2)].HomeRuns = 150;
  r.TeamPitchingTotals[1].StarterBullpenMarker = 99;
  r.TeamPitchingTotals[1].RelieverEarnedRuns = 210;
  r.TeamFieldingTotals[1].GreatPlays = 12;
  r.WinsVersusTeam[79] = 9;
  r.RoadColorsMarker = 7;
  r.LastTenResults[9] = 2;
  Bytes b = EncodeTeamRecord(r);
  ASSERT_EQ(b.size(), kTeamRecordLength);
  EXPECT_EQ(GetText(b, 0, 15), "Boston         ");
  EXPECT_EQ(GetI16(b, 50), 2024);
  EXPECT_EQ(GetI32(b, 60), 0xFFFFFF);
  EXPECT_EQ(GetI16(b, 99), 0);  // element 0 is not a roster place
  EXPECT_EQ(GetI16(b, 101), 17);
  EXPECT_EQ(GetI16(b, 299), 900);
  // 301 + 3 * 24 + 2 = 375, which holds only while TeamLineIndex(2, 2) is 3.
  EXPECT_EQ(GetI16(b, 301 + 3 * 24 + 2), 150);
  EXPECT_EQ(b[795 + 34], 99);
  EXPECT_EQ(GetI16(b, 795 + 41), 210);
  EXPECT_EQ(GetI16(b, 856 + 11), 12);
  EXPECT_EQ(b[968], 9);
  EXPECT_EQ(b[989], 7);
  EXPECT_EQ(b[999], 2);
}

TEST(TeamFile, TeamNumbersSkipTheUnusedRange) {
  const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {80, true}, {81, false},
                                        {200, false}, {201, true}, {240, true}, {241, false}};
  for (auto [team, valid] : cases) EXPECT_EQ(IsTeamNumber(team), valid) << team;
  auto all = AllTeamNumbers();
  // 80 numbers up to 80 and 40 from 201 to 240; the list closes the gap, so 201 stands at index
  // 80.
  ASSERT_EQ(all.size(), 120u);
  EXPECT_EQ(all[79], 80);
  EXPECT_EQ(all[80], 201);
}

TEST(TeamFile, RecordNIsTeamN) {
  test::TestProgram t;
  TeamRecord r;
  r.TeamNickname = "Nines";
  WriteTeamRecord(t.p(), 205, r);
  EXPECT_EQ(Trim(ReadTeamRecord(t.p(), 205).TeamNickname), "Nines");
  EXPECT_EQ(Trim(ReadTeamRecord(t.p(), 204).TeamNickname), "");  // zeros below it
  EXPECT_EQ(ReadTeamRecord(t.p(), 230).TeamInUse, 0);            // past the end
}

}  // namespace
}  // namespace bb
