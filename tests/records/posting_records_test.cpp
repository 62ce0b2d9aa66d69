/*
 * Checks the byte layouts of five posting record types from two sides. The first test asks which
 * offsets the field spans leave uncovered, so a gap or a moved field shows as an unexpected range.
 * The second sets a few fields, encodes them and reads the bytes at literal offsets before
 * decoding, so an offset shifted alike in encoder and decoder still fails.
 */
#include "records/game/posting_records.h"

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "store/layout_check.h"

namespace bb {
namespace {

TEST(PostingRecords, LayoutsLeaveExactlyTheReservedBytesFree) {
  EXPECT_EQ(test::UnmappedOffsets(NewsItemFieldSpans(), kNewsItemLength), test::Offsets({}));
  EXPECT_EQ(test::UnmappedOffsets(StandingsSnapshotFieldSpans(), kSnapshotLength), test::Offsets({}));
  // The last film page line starts at 55 + 33 * 55 = 1870 and ends at 1924, the two-byte count
  // fills 1925 and 1926, and so the free range opens at 1927.
  EXPECT_EQ(test::UnmappedOffsets(FilmPageFieldSpans(), kFilmPageRecordLength), test::Offsets({{1927, 1999}}));
  EXPECT_EQ(test::UnmappedOffsets(SeasonLeadersFieldSpans(), kRankedTableRecordLength), test::Offsets({{10231, 29999}}));
  EXPECT_EQ(test::UnmappedOffsets(TopPerformancesFieldSpans(), kRankedTableRecordLength), test::Offsets({{28831, 29999}}));
}

TEST(PostingRecords, FieldsAtTheirOffsetsAndBack) {
  NewsItemRecord n;
  n.NewsMonth = 6;
  n.NewsDay = 5;
  n.NewsTeamNumber = 2;
  n.NewsPlayerNumber = 513;
  n.NewsKind = 'P';
  n.NewsText = "A Bo - NYY\r3 hits";
  n.NewsBoxName = "BOX7";
  const Bytes nb = EncodeNewsItem(n);
  ASSERT_EQ(nb.size(), kNewsItemLength);
  // 513 is 0x0201, so swapped bytes would read as 258 and fail.
  EXPECT_EQ(GetI16(nb, 3), 513);
  EXPECT_EQ(nb[5], 'P');
  EXPECT_EQ(nb[56], 'B');
  const NewsItemRecord nd = DecodeNewsItem(nb);
  EXPECT_EQ(TrimRight(nd.NewsText), n.NewsText);
  EXPECT_EQ(nd.NewsPlayerNumber, 513);

  StandingsSnapshotRecord s;
  s.SnapshotTeamNumber = 12;
  s.SnapshotStreak = -3;
  s.SnapshotDivisionLosses = 7;
  s.SnapshotLastTen[9] = 2;
  const Bytes sb = EncodeStandingsSnapshot(s);
  EXPECT_EQ(GetI16(sb, 8), -3);
  EXPECT_EQ(GetI16(sb, 20), 7);
  // Element 9 at offset 31 puts the start of this byte table at 22, right after the two-byte
  // losses at 20.
  EXPECT_EQ(sb[31], 2);
  EXPECT_EQ(DecodeStandingsSnapshot(sb).SnapshotTeamNumber, 12);

  SeasonLeadersRecord l;
  l.LeadersMarker = kLeadersMarkerValue;
  l.LeaderName[LeaderElement(3, 2)] = "First Last";
  l.LeaderTeamCode[LeaderElement(3, 2)] = "NYY";
  l.LeaderValue[LeaderElement(3, 2)] = 41;
  const Bytes lb = EncodeSeasonLeaders(l);
  EXPECT_EQ(lb[0], kLeadersMarkerValue);
  EXPECT_EQ(GetI16(lb, 9549 + 2 * LeaderElement(3, 2)), 41);
  EXPECT_EQ(GetText(lb, 8526 + 3 * LeaderElement(3, 2), 3), "NYY");
  EXPECT_EQ(TrimRight(DecodeSeasonLeaders(lb).LeaderName[LeaderElement(3, 2)]), "First Last");

  TopPerformancesRecord t;
  t.TopValue[TopElement(6, 30)] = 4;
  t.TopReserved[TopElement(6, 30)] = 9;
  t.TopRosterIndex[TopElement(6, 30)] = 17;
  t.TopGameNumber[TopElement(6, 30)] = 2345;
  t.TopDay[TopElement(6, 30)] = 28;
  const Bytes tb = EncodeTopPerformances(t);
  EXPECT_EQ(tb[1 + TopElement(6, 30)], 4);
  EXPECT_EQ(tb[962 + TopElement(6, 30)], 9);
  EXPECT_EQ(GetI32(tb, 6728 + 4 * TopElement(6, 30)), 17);
  EXPECT_EQ(GetI16(tb, 24987 + 2 * TopElement(6, 30)), 2345);
  // The offsets 1 and 962 give each table 961 elements; 27870 + 961 = 28831, the first free offset
  // in the layout test.
  EXPECT_EQ(tb[27870 + TopElement(6, 30)], 28);
  const TopPerformancesRecord td = DecodeTopPerformances(tb);
  EXPECT_EQ(td.TopGameNumber[TopElement(6, 30)], 2345);
  // Comparing the whole re-encoding also covers the fields left at their defaults.
  EXPECT_EQ(EncodeTopPerformances(td), tb);

  FilmPageRecord f;
  f.FilmPageTitle = "Top 3rd, 1 out";
  f.FilmPageLines[33] = "last line";
  f.FilmPageCount = 77;
  const Bytes fb = EncodeFilmPage(f);
  EXPECT_EQ(GetText(fb, 55 + 33 * 55, 9), "last line");
  EXPECT_EQ(GetI16(fb, 1925), 77);
  EXPECT_EQ(EncodeFilmPage(DecodeFilmPage(fb)), fb);
}

}  // namespace
}  // namespace bb
