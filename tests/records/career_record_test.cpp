/*
 * Checks the career record's byte layout, its round trip through decoding and encoding, and the
 * file name built from an encyclopedia name. A last test turns to the season's player record,
 * where the final byte tells a playoff season from another.
 */
#include "records/career/career_record.h"

#include <gtest/gtest.h>

#include "store/layout_check.h"

namespace bb {
namespace {

TEST(CareerRecord, LayoutLeavesOnlyTheSpareTail) {
  EXPECT_EQ(test::UnmappedOffsets(CareerRecordFieldSpans(), kCareerRecordLength), test::Offsets({{841, 1199}}));
}

TEST(CareerRecord, RoundTripKeepsEveryByte) {
  const Bytes original = test::ArbitraryBytes(kCareerRecordLength);
  EXPECT_EQ(EncodeCareerRecord(DecodeCareerRecord(original)), original);
}

TEST(CareerRecord, FieldsSitAtTheirOffsets) {
  CareerRecord r;
  r.CareerFirstName = "Amos";
  r.CareerLastName = "Rusie";
  r.BirthYear = 1871;
  r.CareerBats = 'R';
  r.CareerThrows = 'R';
  // Too large for 16 bits, whose signed limit is 32767, so the value survives only in a four-byte
  // field.
  r.CareerGames = 70000;
  r.CareerHomeRuns = 12;
  r.CareerGamesPitched = 462;
  r.CareerEarnedRuns = 1234;
  r.CareerIntentionalWalksAllowed = 9;
  // Positions count from 0 here: element 8 lies at 161 + 2 * 8 = 177.
  r.CareerGamesAtPosition[8] = 44;  // right field
  r.CareerOutsAtPosition[0] = 100000;
  // The index is 20, so the first season is 1870 and the value lies at 378 + 40 = 418.
  r.CareerSeasonIncluded[1890 - kCareerFirstSeason] = 501;
  r.CareerReachedOnInterference = 3;
  const Bytes b = EncodeCareerRecord(r);
  EXPECT_EQ(GetText(b, 0, 15), "Amos           ");
  EXPECT_EQ(GetText(b, 15, 5), "Rusie");
  EXPECT_EQ(GetI16(b, 45), 1871);
  EXPECT_EQ(b[47], 'R');
  EXPECT_EQ(GetI32(b, 49), 70000);
  EXPECT_EQ(GetI16(b, 65), 12);
  EXPECT_EQ(GetI32(b, 97), 462);
  EXPECT_EQ(GetI32(b, 153), 1234);
  EXPECT_EQ(GetI16(b, 159), 9);
  EXPECT_EQ(GetI16(b, 161 + 16), 44);
  EXPECT_EQ(GetI32(b, 341), 100000);
  EXPECT_EQ(GetI16(b, 378 + 2 * 20), 501);
  EXPECT_EQ(b[840], 3);
  const CareerRecord back = DecodeCareerRecord(b);
  EXPECT_EQ(back.CareerSeasonIncluded[20], 501);
  EXPECT_EQ(back.CareerLastName, "Rusie          ");
}

TEST(CareerRecord, FileNameIsTheTrimmedEncyclopediaName) {
  // Blanks at both ends go, while the one between the words stays.
  EXPECT_EQ(CareerFileName("  Classic Years     "), "Career-Classic Years");
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

TEST(CareerRecord, ASeasonRecordsLastByteMarksAPlayoffSeason) {
  PlayerRecord r;
  Bytes b = EncodePlayerRecord(r);
  b[kPlayerRecordLength - 1] = 251;
  EXPECT_TRUE(IsPlayoffSeason(DecodePlayerRecord(b)));
  b[kPlayerRecordLength - 1] = 0;
  EXPECT_FALSE(IsPlayoffSeason(DecodePlayerRecord(b)));
}

}  // namespace
}  // namespace bb
