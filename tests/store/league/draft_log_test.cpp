/*
 * Checks the draft log, a file of two records of equal length: the first holds the draft's state
 * and order, the second the picks and manager priorities. The tests pin the byte layout through
 * encoding and decoding, then load a missing file and one in the older layout. A marker byte in
 * the first record tells the load whether the older tables still have to be moved.
 */
#include "store/league/draft_log.h"

#include <gtest/gtest.h>

#include "program/program.h"
#include "platform/files/record_file.h"
#include "store/layout_check.h"
#include "program/rules_state.h"
#include "support/test_program.h"

namespace bb {
namespace {

TEST(DraftLog, LayoutsAndRoundTrips) {
  EXPECT_EQ(test::UnmappedOffsets(DraftStateRecordFieldSpans(), kDraftLogRecordLength),
            test::Offsets({{23732, 29999}}));
  EXPECT_EQ(test::UnmappedOffsets(DraftPickRecordFieldSpans(), kDraftLogRecordLength),
            test::Offsets({{21600, 29999}}));
  Bytes one = test::ArbitraryBytes(kDraftLogRecordLength, 5);
  Bytes two = test::ArbitraryBytes(kDraftLogRecordLength, 6);
  // Comparing whole records of arbitrary bytes also shows that the unmapped tail survives decoding
  // and encoding.
  EXPECT_EQ(EncodeDraftStateRecord(DecodeDraftStateRecord(one)), one);
  EXPECT_EQ(EncodeDraftPickRecord(DecodeDraftPickRecord(two)), two);
}

TEST(DraftLog, TablesSitAtTheirOffsets) {
  DraftLogRecord log;
  log.State.Rounds = 12;
  log.State.Order(3, 2) = 77;
  log.State.ManagerKind(240) = 1;
  log.Picks.Pick(40, 240) = 0x0102;
  log.Picks.Priority(240, 10) = 9;
  log.Picks.Priority(1, 2) = 4;
  Bytes s = EncodeDraftStateRecord(log.State);
  Bytes k = EncodeDraftPickRecord(log.Picks);
  EXPECT_EQ(s[6], 12);
  // Rounds vary fastest, 40 to a pick number: round 3 of number 2 is at 12892 + 40 + 2 = 12934.
  // Priorities instead run through the 240 teams first, so the second priority of team 1 is at
  // byte 240. Picks take two bytes each.
  EXPECT_EQ(s[12892 + 1 * 40 + 2], 77);
  EXPECT_EQ(s[22731], 1);
  EXPECT_EQ(GetI16(k, 21598), 0x0102);
  EXPECT_EQ(k[2399], 9);
  EXPECT_EQ(k[240], 4);
}

TEST(DraftLog, MissingFileBecomesAnUpgradedEmptyLog) {
  test::TestProgram t;
  LoadDraftLog(t.p());
  auto file = t.p().LeagueFile(kDraftLogFileName);
  Bytes whole = ReadWholeFile(file);
  ASSERT_EQ(whole.size(), 2 * kDraftLogRecordLength);
  for (std::size_t i = 0; i < 23732; ++i) {
    // Byte 12891, just before the order table, is the layout marker; the rest of the mapped state
    // must be zero.
    if (whole[i] != (i == 12891 ? 199 : 0)) FAIL() << "record 1 byte " << i;
  }
  for (std::size_t i = 0; i < 21600; ++i) {
    if (whole[kDraftLogRecordLength + i] != 0) FAIL() << "record 2 byte " << i;
  }
  EXPECT_EQ(t.p().rules->DraftLog.State.Rounds, 0);
}

TEST(DraftLog, OlderLayoutMovesIntoTheWideTablesOnce) {
  test::TestProgram t;
  DraftLogRecord old;
  old.State.Rounds = 50;
  // The older tables have 50 rounds for each of 80 numbers, so round 40 of number 80 is at 79 * 50
  // + 39 = 3989. The wide tables step by 40, so entries have to be moved one by one.
  auto legacy = [](int round, int pick) { return static_cast<std::size_t>((pick - 1) * 50 + (round - 1)); };
  old.State.LegacyDraftOrder[legacy(40, 80)] = 80;
  old.State.LegacyDraftOrder[legacy(41, 1)] = 5;  // round 41 is dropped
  old.State.LegacyDraftPicks[legacy(1, 1)] = 1234;
  old.State.LegacyManagerKinds[79] = 1;
  // Index 5 * 80 + 2 = 402: the older priorities run through 80 teams at a time, and this one
  // becomes Priority(3, 6).
  old.State.LegacyManagerPriorities[(6 - 1) * 80 + (3 - 1)] = 10;  // team 3, "Team Speed"
  old.State.Order(1, 150) = 9;   // numbers 81..200 stay as they are
  old.State.Order(1, 220) = 9;   // numbers 201..240 are cleared
  old.State.ManagerKind(230) = 1;
  old.Picks.Pick(2, 240) = 55;
  old.Picks.Priority(201, 1) = 3;
  auto file = t.p().LeagueFile(kDraftLogFileName);
  WriteRecord(file, 1, kDraftLogRecordLength, EncodeDraftStateRecord(old.State));
  WriteRecord(file, 2, kDraftLogRecordLength, EncodeDraftPickRecord(old.Picks));

  LoadDraftLog(t.p());
  DraftLogRecord& log = t.p().rules->DraftLog;
  EXPECT_EQ(log.State.DraftLayoutMarker, 199);
  EXPECT_EQ(log.State.Rounds, 40);
  EXPECT_EQ(log.State.Order(40, 80), 80);
  EXPECT_EQ(log.Picks.Pick(1, 1), 1234);
  EXPECT_EQ(log.State.ManagerKind(80), 1);
  EXPECT_EQ(log.Picks.Priority(3, 6), 10);
  EXPECT_EQ(log.State.Order(1, 150), 9);
  EXPECT_EQ(log.State.Order(1, 220), 0);
  EXPECT_EQ(log.State.ManagerKind(230), 0);
  EXPECT_EQ(log.Picks.Pick(2, 240), 0);
  EXPECT_EQ(log.Picks.Priority(201, 1), 0);
  EXPECT_EQ(log.State.LegacyDraftOrder[legacy(41, 1)], 5);  // legacy bytes stay

  Bytes afterFirst = ReadWholeFile(file);
  EXPECT_EQ(DecodeDraftStateRecord(Bytes(afterFirst.begin(), afterFirst.begin() + kDraftLogRecordLength)).Rounds, 40);
  // The 7 exists in memory alone and gives way to the file's 40. With the marker at 199 the older
  // tables are not moved again, which would overwrite later changes to the wide ones.
  log.State.Rounds = 7;  // a second load reads the file again and changes nothing
  LoadDraftLog(t.p());
  EXPECT_EQ(log.State.Rounds, 40);
  EXPECT_EQ(ReadWholeFile(file), afterFirst);
}

}  // namespace
}  // namespace bb
