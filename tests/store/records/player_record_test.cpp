/*
 * Pins the byte layout of a player record and the rules of the file that holds such records. The
 * layout tests encode and decode in memory and compare single bytes, while the file tests write to
 * a temporary place and read back. In between, the sums over batting lines and the month index are
 * checked at their limits.
 */
#include "store/records/player_record.h"

#include <gtest/gtest.h>

#include "platform/record_file.h"
#include "store/layout_check.h"
#include "support/test_program.h"

namespace bb {
namespace {

// The pairs are first and last offset, both included. A field that moves, grows or is added
// changes this list, so a new field has to take its bytes from here and the list has to shrink
// with it.
TEST(PlayerRecord, LayoutLeavesExactlyTheReservedBytesFree) {
  auto free = test::UnmappedOffsets(PlayerRecordFieldSpans(), kPlayerRecordLength);
  auto expected = test::Offsets({{56, 56},
                                 {251, 259},
                                 {271, 271}, {283, 283}, {295, 295},  // spare byte of each batting extra line
                                 {316, 345},
                                 {539, 541}, {565, 567}, {591, 593},  // spare bytes of each pitching totals line
                                 {978, 982},
                                 {1048, 1048},
                                 {1192, 1192},
                                 {1194, 1194}});
  EXPECT_EQ(free, expected);
}

// The source bytes are arbitrary, so the reserved ones are not zero, and an encoder that cleared
// them would fail. The name comes back padded to 15 characters.
TEST(PlayerRecord, RoundTripKeepsEveryByte) {
  Bytes original = test::ArbitraryBytes(kPlayerRecordLength);
  PlayerRecord r = DecodePlayerRecord(original);
  EXPECT_EQ(EncodePlayerRecord(r), original);

  r.LastName = "Walker";
  r.SplitPitchingLines[5].Strikeouts = 321;
  r.FieldingByPosition[26].GamesStartedAtPosition = 9;
  Bytes changed = EncodePlayerRecord(r);
  PlayerRecord back = DecodePlayerRecord(changed);
  EXPECT_EQ(back.LastName, "Walker         ");
  EXPECT_EQ(back.SplitPitchingLines[5].Strikeouts, 321);
  EXPECT_EQ(back.FieldingByPosition[26].GamesStartedAtPosition, 9);
  EXPECT_EQ(changed[56], original[56]);      // reserved bytes go back as read
  EXPECT_EQ(changed[1194], original[1194]);
}

// Element 4 of the batting block starts at 64 + 4 * 17 = 132, so its home runs are byte 134. The
// two-byte values are built from two different bytes, such as 0x0102, so a field placed one byte
// off would read back as another number.
TEST(PlayerRecord, FieldsSitAtTheirOffsets) {
  PlayerRecord r;  // never read: encodes over zeros
  BlockLine(r.SplitBattingLines, 2, kReplayKind).HomeRuns = 11;  // element 4
  BlockLine(r.SplitBattingLines, 2, kReplayKind).Triples = 12;
  BlockLine(r.SplitBattingLines, 2, kReplayKind).Doubles = 13;
  BlockLine(r.SplitBattingLines, 1, kGameKind).AtBats = 0x0102;  // element 2
  r.FieldingByPosition[FieldingIndex(kReplayKind, 6)].Putouts = 0x0304;
  r.PitchingTotals[kReplayKind - 1].OutsPitched = 0x0506;
  r.PlayerRecordNumber = 0x0708;
  r.PlayerTeamNumber = 201;
  r.Bats = 'S';
  r.PhotoFile = "x.jpg";
  r.VelocityMarker = 55;
  Bytes b = EncodePlayerRecord(r);
  // Stops the test on a short buffer, since the checks below index straight into it.
  ASSERT_EQ(b.size(), kPlayerRecordLength);
  EXPECT_EQ(b[64 + 4 * 17 + 2], 11);  // home runs, triples, doubles in this order
  EXPECT_EQ(b[64 + 4 * 17 + 3], 12);
  EXPECT_EQ(b[64 + 4 * 17 + 4], 13);
  EXPECT_EQ(GetI16(b, 64 + 2 * 17), 0x0102);
  EXPECT_EQ(GetI16(b, 636 + 14 * 10 + 1), 0x0304);
  EXPECT_EQ(GetI16(b, 516 + 26 + 19), 0x0506);
  EXPECT_EQ(GetI16(b, 1046), 0x0708);
  EXPECT_EQ(GetI16(b, 1181), 201);
  EXPECT_EQ(b[46], 'S');
  EXPECT_EQ(GetText(b, 1091, 30), "x.jpg" + std::string(25, ' '));
  EXPECT_EQ(b[1199], 55);
  EXPECT_EQ(GetText(b, 0, 15), std::string(15, ' '));  // blank names pad with blanks
}

TEST(PlayerRecord, LineSumsSaturateAndCombineBothSplits) {
  StatBlock block{};
  BlockLine(block, 1, kReplayKind) = {1000, 250, 1, 2, 30, 10, 20, 15, 1, 2, 3, 4};
  // Added to the line above, at-bats would reach 33000, home runs 260 and intentional walks 256,
  // so all three pass their limits, while hits (30 + 900) stay below.
  BlockLine(block, 2, kReplayKind) = {32000, 10, 1, 2, 900, 5, 5, 5, 255, 0, 0, 0};
  StatLine sum = CombinedLine(block, kReplayKind);
  EXPECT_EQ(sum.AtBats, 32767);  // 16-bit counts stop at their limit
  EXPECT_EQ(sum.HomeRuns, 255);  // byte counts stop at 255
  EXPECT_EQ(sum.Triples, 2);
  EXPECT_EQ(sum.BaseHits, 930);
  EXPECT_EQ(sum.IntentionalWalks, 255);
  StatLine line{100, 5, 2, 10, 30, 8, 20, 15, 1, 2, 3, 4};
  // This makes 117. The ninth value, the intentional walks, is left out of the sum.
  EXPECT_EQ(PlateAppearances(line), 100 + 8 + 2 + 3 + 4);
  EXPECT_EQ(Singles(line), 30 - 10 - 2 - 5);
}

// Within the season the index is the month less 3, so August gives 5; the result is held between 1
// and 6.
TEST(PlayerRecord, MonthIndexKeepsEarlyAndLateMonthsAtTheEnds) {
  const std::pair<int, int> cases[] = {{1, 1}, {3, 1}, {4, 1}, {5, 2}, {8, 5}, {9, 6}, {10, 6}, {12, 6}};
  for (auto [month, index] : cases) EXPECT_EQ(MonthIndexOf(month), index) << "month " << month;
}

// A record is 1200 bytes. 600 bytes already count as one, and 3000 bytes, two and a half records,
// count as three.
TEST(PlayerFile, CountsRoundHalfARecord) {
  test::TempDir dir;
  auto file = dir.path() / "ZTPLAYER";
  const std::pair<std::size_t, std::int64_t> cases[] = {{0, 0}, {599, 0}, {600, 1}, {1199, 1}, {1200, 1}, {3000, 3}};
  for (auto [length, count] : cases) {
    WriteWholeFile(file, Bytes(length, 0));
    EXPECT_EQ(PlayerRecordCount(file), count) << length << " bytes";
  }
}

TEST(PlayerFile, WritesAtOwnNumberAndAppendsPastTheCount) {
  test::TestProgram t;
  PlayerRecord a;
  a.LastName = "Ames";
  a.PlayerRecordNumber = 2;
  a.PlayerTeamNumber = 0;  // a deleted player keeps his place
  // The file does not exist yet, so writing number 2 first leaves an empty place for record 1 and
  // the count becomes 2. The append then takes number 3 and stores it in the record.
  WritePlayerRecord(t.p(), a);
  EXPECT_EQ(PlayerRecordCount(t.p()), 2);
  EXPECT_EQ(Trim(ReadPlayerRecord(t.p(), 2).LastName), "Ames");

  PlayerRecord b;
  b.LastName = "Bell";
  EXPECT_EQ(AppendPlayerRecord(t.p(), b), 3);
  EXPECT_EQ(ReadPlayerRecord(t.p(), 3).PlayerRecordNumber, 3);
  EXPECT_EQ(ReadPlayerRecord(t.p(), 2).PlayerTeamNumber, 0);
  // A record past the end reads as zeros.
  PlayerRecord none = ReadPlayerRecord(t.p(), 9);
  EXPECT_EQ(none.PlayerRecordNumber, 0);
  EXPECT_EQ(none.LayoutMarker, 0);

  // Its number is still 0, which names no place in the file, so the write refuses it.
  PlayerRecord unnumbered;
  EXPECT_THROW(WritePlayerRecord(t.p(), unnumbered), std::invalid_argument);
}

}  // namespace
}  // namespace bb
