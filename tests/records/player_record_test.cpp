/*
 * Checks the player record in memory and in its file. The first tests fix the byte layout and show
 * that bytes outside the fields are kept when a decoded record is changed. The next ones cover
 * arithmetic on batting lines, where each count stops at the limit of its own width, and the
 * mapping of months to indexes. The file tests use a temporary directory or test program and show
 * how records are counted, placed by number and appended.
 */
#include "records/player/player_record.h"

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "store/layout_check.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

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

TEST(PlayerRecord, RoundTripKeepsEveryByte) {
  Bytes original = test::ArbitraryBytes(kPlayerRecordLength);
  PlayerRecord r = DecodePlayerRecord(original);
  EXPECT_EQ(EncodePlayerRecord(r), original);

  // The record still carries the bytes it was decoded from. Encoding puts the fields over them,
  // which is why the reserved bytes checked below come out unchanged.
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

TEST(PlayerRecord, FieldsSitAtTheirOffsets) {
  PlayerRecord r;  // never read: encodes over zeros
  // A block holds the three kinds of split 1 and then those of split 2, so split 2 with the second
  // kind is element 3 + 1 = 4. A line takes 17 bytes.
  BlockLine(r.SplitBattingLines, 2, kReplayKind).HomeRuns = 11;  // element 4
  BlockLine(r.SplitBattingLines, 2, kReplayKind).Triples = 12;
  BlockLine(r.SplitBattingLines, 2, kReplayKind).Doubles = 13;
  BlockLine(r.SplitBattingLines, 1, kGameKind).AtBats = 0x0102;  // element 2
  // The index is 9 * (kind - 1) + (position - 1), here 9 + 5 = 14, in lines of 10 bytes. The two
  // halves of 0x0304 differ, so a read that is one byte off shows.
  r.FieldingByPosition[FieldingIndex(kReplayKind, 6)].Putouts = 0x0304;
  r.PitchingTotals[kReplayKind - 1].OutsPitched = 0x0506;
  r.PlayerRecordNumber = 0x0708;
  r.PlayerTeamNumber = 201;
  r.Bats = 'S';
  r.PhotoFile = "x.jpg";
  r.VelocityMarker = 55;
  Bytes b = EncodePlayerRecord(r);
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
  // The values run at-bats, home runs, triples, doubles, hits, walks and so on. Triples come
  // before doubles, as in the file, so a line written in the more usual order would swap them
  // unnoticed.
  BlockLine(block, 1, kReplayKind) = {1000, 250, 1, 2, 30, 10, 20, 15, 1, 2, 3, 4};
  BlockLine(block, 2, kReplayKind) = {32000, 10, 1, 2, 900, 5, 5, 5, 255, 0, 0, 0};
  StatLine sum = CombinedLine(block, kReplayKind);
  // 1000 + 32000 is 33000, past the 16-bit limit. Home runs likewise give 250 + 10 = 260 and stop
  // at 255.
  EXPECT_EQ(sum.AtBats, 32767);  // 16-bit counts stop at their limit
  EXPECT_EQ(sum.HomeRuns, 255);  // byte counts stop at 255
  EXPECT_EQ(sum.Triples, 2);
  EXPECT_EQ(sum.BaseHits, 930);
  EXPECT_EQ(sum.IntentionalWalks, 255);
  StatLine line{100, 5, 2, 10, 30, 8, 20, 15, 1, 2, 3, 4};
  // The 1 for intentional walks is not added, because the 8 walks already contain it.
  EXPECT_EQ(PlateAppearances(line), 100 + 8 + 2 + 3 + 4);
  EXPECT_EQ(Singles(line), 30 - 10 - 2 - 5);
}

// Every field of a line sums on its own: a byte count stops at 255 without touching
// its neighbours, a 16-bit count stops at either limit, negatives add as numbers, and
// a line added to itself doubles.
TEST(PlayerRecord, AddingLinesSaturatesEachFieldOnItsOwn) {
  struct Case {
    const char* name;
    StatLine into, add, sum;
  };
  const Case cases[] = {
      {"small counts", {10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
       {11, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"each byte count at 255",
       {0, 250, 255, 200, 0, 0, 0, 0, 254, 128, 255, 201},
       {0, 10, 1, 100, 0, 0, 0, 0, 2, 128, 255, 100},
       {0, 255, 255, 255, 0, 0, 0, 0, 255, 255, 255, 255}},
      {"a full byte next to an empty one", {0, 255, 0, 255, 0, 0, 0, 0, 255, 0, 255, 0},
       {0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0}, {0, 255, 0, 255, 0, 0, 0, 0, 255, 0, 255, 0}},
      {"16-bit counts at either limit",
       {32000, 0, 0, 0, -32000, 32767, -1, 20000, 0, 0, 0, 0},
       {800, 0, 0, 0, -800, 1, -32768, 20000, 0, 0, 0, 0},
       {32767, 0, 0, 0, -32768, 32767, -32768, 32767, 0, 0, 0, 0}},
      {"negatives add as numbers", {-5, 0, 0, 0, 300, -7, 3, -1, 0, 0, 0, 0}, {3, 0, 0, 0, -400, 2, -3, 1, 0, 0, 0, 0},
       {-2, 0, 0, 0, -100, -5, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // AddStatLine changes its first argument, and the cases are const, so the sum is built in a
    // copy.
    StatLine line = c.into;
    AddStatLine(line, c.add);
    EXPECT_TRUE(line == c.sum);
    // The comparison above reports no more than true or false; these three print the numbers when
    // they differ.
    EXPECT_EQ(line.AtBats, c.sum.AtBats);
    EXPECT_EQ(line.Doubles, c.sum.Doubles);
    EXPECT_EQ(line.SacrificeFlies, c.sum.SacrificeFlies);
  }
  StatLine twice{1000, 100, 2, 3, 50, 60, 70, 80, 9, 10, 200, 12};
  // Both arguments are one object, so every field must be read before its sum is stored. 200 + 200
  // still stops at 255.
  AddStatLine(twice, twice);
  EXPECT_TRUE(twice == (StatLine{2000, 200, 4, 6, 100, 120, 140, 160, 18, 20, 255, 24}));
}

TEST(PlayerRecord, MonthIndexKeepsEarlyAndLateMonthsAtTheEnds) {
  // Months up to April give 1 and months from September give 6; between them the index is the
  // month less 3.
  const std::pair<int, int> cases[] = {{1, 1}, {3, 1}, {4, 1}, {5, 2}, {8, 5}, {9, 6}, {10, 6}, {12, 6}};
  for (auto [month, index] : cases) EXPECT_EQ(MonthIndexOf(month), index) << "month " << month;
}

TEST(PlayerFile, CountsRoundHalfARecord) {
  test::TempDir dir;
  auto file = dir.path() / "ZTPLAYER";
  // The length is divided by 1200 and a half goes up: 600 bytes count as 1 record and 3000 bytes,
  // 2.5 records, as 3. Rounding halves to the even number would give 0 and 2.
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
  WritePlayerRecord(t.p(), a);
  // Writing number 2 into an empty league gives a count of 2, since the place of record 1 is part
  // of the file.
  EXPECT_EQ(PlayerRecordCount(t.p()), 2);
  EXPECT_EQ(Trim(ReadPlayerRecord(t.p(), 2).LastName), "Ames");

  PlayerRecord b;
  b.LastName = "Bell";
  // The new record has no number of its own. Appending takes the count plus one and stores that
  // number inside the record as well.
  EXPECT_EQ(AppendPlayerRecord(t.p(), b), 3);
  EXPECT_EQ(ReadPlayerRecord(t.p(), 3).PlayerRecordNumber, 3);
  EXPECT_EQ(ReadPlayerRecord(t.p(), 2).PlayerTeamNumber, 0);
  // A record past the end reads as zeros.
  PlayerRecord none = ReadPlayerRecord(t.p(), 9);
  EXPECT_EQ(none.PlayerRecordNumber, 0);
  EXPECT_EQ(none.LayoutMarker, 0);

  // The number is still 0, which names no place in the file, so writing throws instead of choosing
  // one.
  PlayerRecord unnumbered;
  EXPECT_THROW(WritePlayerRecord(t.p(), unnumbered), std::invalid_argument);
}

}  // namespace
}  // namespace bb
