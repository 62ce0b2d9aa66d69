/*
 * Holds the layouts of ballparks, park pictures and managers to fixed byte offsets. As with other
 * fixed-length records, the span lists are checked for the bytes they leave free, noise is sent
 * through decode and encode, and hand-set fields are looked up in the encoded bytes. Manager data
 * comes as two record types of the same length with different layouts, so bytes of one must not be
 * decoded as the other. The closing test reaches some lineup fields through accessor functions and
 * through the fields themselves.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/bytes/bytes.h"
#include "records/park/ballpark_record.h"
#include "records/manager_record.h"
#include "records/park/park_layout_record.h"
#include "store/layout_check.h"

namespace bb {
namespace {

// One seed yields the same bytes on every run, and the tests give each record type a seed of its
// own.
Bytes Noise(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  Bytes b(n);
  for (auto& x : b) x = static_cast<std::uint8_t>(gen());
  return b;
}

TEST(CatalogRecords, LayoutsLeaveExactlyTheReservedBytesFree) {
  EXPECT_EQ(test::UnmappedOffsets(BallparkFieldSpans(), kBallparkRecordLength),
            test::Offsets({{1676, 1739}, {1863, 1863}, {1899, 1899}, {1908, 1908}, {2286, 2499}}));
  EXPECT_EQ(test::UnmappedOffsets(ParkLayoutFieldSpans(), kParkLayoutRecordLength),
            test::Offsets({{148, 156}, {183, 999}}));
  EXPECT_EQ(test::UnmappedOffsets(ManagerFieldSpans(), kManagerRecordLength),
            test::Offsets({{0, 200}, {621, 632}, {736, 746}, {13167, 13966}, {19742, 19742}, {19745, 19745},
                           {19848, 19848}, {19864, 19999}}));
  // The length is the manager's, but the map is another one: bytes 0 to 199 are free in the
  // manager layout and taken here, and everything from 9817 on is free here.
  EXPECT_EQ(test::UnmappedOffsets(ManagerLineupFieldSpans(), kManagerRecordLength),
            test::Offsets({{200, 499}, {9817, 19999}}));
}

TEST(CatalogRecords, DecodeThenEncodeGivesTheSameBytes) {
  Bytes park = Noise(kBallparkRecordLength, 11);
  EXPECT_EQ(EncodeBallpark(DecodeBallpark(park)), park);
  Bytes layout = Noise(kParkLayoutRecordLength, 12);
  EXPECT_EQ(EncodeParkLayout(DecodeParkLayout(layout)), layout);
  Bytes manager = Noise(kManagerRecordLength, 13);
  EXPECT_EQ(EncodeManager(DecodeManager(manager)), manager);
  Bytes plan = Noise(kManagerRecordLength, 14);
  EXPECT_EQ(EncodeManagerLineup(DecodeManagerLineup(plan)), plan);
}

TEST(CatalogRecords, BallparkFieldsSitAtTheirOffsets) {
  BallparkRecord r;
  r.ParkOldName = "Old Name";
  r.ParkCity = "Anycity";
  // A factor table has 350 bytes, 175 years (1876 to 2050) for each of two sides. Side 1 in 1876
  // is index 0, byte 40; side 2 in 2050 is 175 + 174 = 349. The home run table is the fourth, at
  // 40 + 3 * 350 = 1090.
  r.ParkYearFactors[kParkHits][ParkFactorIndex(1, 1876)] = 101;
  r.ParkYearFactors[kParkHomeRuns][ParkFactorIndex(2, 2050)] = 250;
  // Error factors have one value a year and no side, so 2050 is element 174 at 1440 + 174 = 1614.
  r.ParkErrorFactors[2050 - 1876] = 90;
  r.ParkTemperatures[7] = 60;
  r.FenceDistances[5] = 320;
  r.WallHeights[3] = 8;
  r.ParkFirstYear = 1912;
  r.ParkLastYear = 2050;
  r.ParkRoof = 2;
  r.FielderMarkY[9] = 44;
  r.BatterMarkX[2] = 55;
  r.FenceBottomLabelY[5] = 66;
  r.PictureSeedMarker = 99;
  r.NightPictureMarker = 222;
  r.GrandstandMarks[11] = 7;
  r.ParkName = "Field";
  r.NameMarker = 123;
  r.ParkCapacity = 200000;
  r.OnDeckMarkY[2] = 91;
  r.PictureGridMarker = 77;
  // Photo names take 30 bytes and count from element 0, so element 11 starts 330 bytes in and ends
  // at 2273. The era years that follow count from 1: element 3 lies 4 bytes after the array's
  // start at 2274.
  r.ParkPhotoFiles[11] = "alt3.jpg";
  r.ParkEraFirstYear[3] = 1990;
  r.ParkEraLastYear[3] = 2000;
  Bytes b = EncodeBallpark(r);
  ASSERT_EQ(b.size(), 2500u);
  EXPECT_EQ(GetText(b, 0, 8), "Old Name");
  EXPECT_EQ(GetText(b, 20, 7), "Anycity");
  EXPECT_EQ(b[40], 101);
  EXPECT_EQ(b[1090 + 349], 250);
  EXPECT_EQ(b[1440 + 174], 90);
  EXPECT_EQ(b[1622], 60);
  EXPECT_EQ(GetI16(b, 1663), 320);
  EXPECT_EQ(b[1667], 8);
  EXPECT_EQ(GetI16(b, 1672), 1912);
  EXPECT_EQ(GetI16(b, 1674), 2050);
  EXPECT_EQ(b[1740], 2);
  EXPECT_EQ(b[1758], 44);
  EXPECT_EQ(b[1768], 55);
  EXPECT_EQ(b[1788], 66);
  EXPECT_EQ(b[1789], 99);
  EXPECT_EQ(b[1820], 222);
  EXPECT_EQ(b[1862], 7);
  EXPECT_EQ(GetText(b, 1864, 5), "Field");
  EXPECT_EQ(b[1894], 123);
  EXPECT_EQ(GetI32(b, 1895), 200000);
  EXPECT_EQ(b[1912], 91);
  EXPECT_EQ(b[1913], 77);
  EXPECT_EQ(GetText(b, 1914 + 330, 8), "alt3.jpg");
  EXPECT_EQ(GetI16(b, 2278), 1990);
  EXPECT_EQ(GetI16(b, 2284), 2000);
}

TEST(CatalogRecords, ParkLayoutFieldsSitAtTheirOffsets) {
  ParkLayoutRecord r = BlankParkLayout();
  r.LayoutPictureName = "Camden.JPG";
  r.FielderLeft[1] = 50;
  r.FielderTop[9] = 30;
  r.RunnerTop[3] = 71;
  // For batters the tops come before the lefts, 124 and 125 then 126 and 127, while fielders have
  // their lefts first, from byte 100, and their tops from 109.
  r.BatterTop[1] = 88;
  r.BatterLeft[2] = 49;
  r.FenceBottomTop[5] = 33;
  r.InfieldRepairMarker = 99;
  r.GrandstandBackstop = {45, 80};
  r.ScoreboardLeft = 31;
  r.SizeMarker = 77;
  r.StatDisplaySize = 4;
  r.OnDeckMarker = 211;
  r.OnDeckTop[2] = 93;
  Bytes b = EncodeParkLayout(r);
  ASSERT_EQ(b.size(), 1000u);
  EXPECT_EQ(GetText(b, 0, 10), "Camden.JPG");
  EXPECT_EQ(b[100], 50);
  EXPECT_EQ(b[117], 30);
  EXPECT_EQ(b[123], 71);
  EXPECT_EQ(b[124], 88);
  EXPECT_EQ(b[127], 49);
  EXPECT_EQ(b[147], 33);
  EXPECT_EQ(b[157], 99);
  EXPECT_EQ(b[167], 45);
  EXPECT_EQ(b[168], 80);
  EXPECT_EQ(b[170], 31);
  EXPECT_EQ(b[172], 77);
  EXPECT_EQ(b[177], 4);
  EXPECT_EQ(b[178], 211);
  EXPECT_EQ(b[182], 93);
  // Byte 183 is the first of the reserved tail, which a blank layout leaves at zero.
  EXPECT_EQ(b[183], 0);
}

TEST(CatalogRecords, ManagerFieldsSitAtTheirOffsets) {
  ManagerRecord m;
  m.TeamAliasAbbreviations[6] = "XYZ";
  m.TeamFontName = "Arial";
  m.ManagerTendencies[100] = 6;
  // The arguments are month, day, batting place and game. The index is 7 + 8 * 30 + 0 + 2480 =
  // 2727, and the grid starts at byte 747, which gives 3474.
  m.DailyLineupPlayers[DailyLineupIndex(10, 31, 1, 2)] = 42;
  // These arguments name the last cell, index 1799; the table ends at 13166, right before free
  // bytes.
  m.CopyDepthChartChoice[DepthChartIndex(100, 10, 2)] = 9;
  m.CopyNeverPullForPinchHitter[100] = 1;
  m.ReliefChoiceGrid[ReliefChoiceIndex(6, 6, 3)] = 17;
  m.ThirdColor = 16777215;
  m.VsRightLosses = 150;
  m.RegionMarker = 55;
  m.TeamTimeZone = 10;
  m.UniformPictureFiles[1] = "Uni-Home-X.jpg";
  m.DisplaySeasonYear = 2024;
  m.DefaultLineupsMarker = 199;
  Bytes b = EncodeManager(m);
  ASSERT_EQ(b.size(), 20000u);
  EXPECT_EQ(GetText(b, 217, 3), "XYZ");
  EXPECT_EQ(GetText(b, 221, 5), "Arial");
  EXPECT_EQ(b[735], 6);
  EXPECT_EQ(b[3474], 42);  // game 2 of 31 October, batting place 1
  EXPECT_EQ(b[11367 + 1799], 9);
  EXPECT_EQ(b[18871 + 99], 1);
  EXPECT_EQ(b[19375 + 146], 17);
  EXPECT_EQ(GetI32(b, 19724), 16777215);
  EXPECT_EQ(GetI16(b, 19739), 150);
  EXPECT_EQ(b[19746], 55);
  EXPECT_EQ(b[19747], 10);
  EXPECT_EQ(GetText(b, 19779, 14), "Uni-Home-X.jpg");
  EXPECT_EQ(GetI16(b, 19850), 2024);
  EXPECT_EQ(b[19863], 199);
  EXPECT_EQ(b[19864], 0);

  ManagerLineupRecord l;
  l.CopyUsageLimitAtBats[100] = 700;
  l.OffSeasonGridMarker = 4326;
  // November and December have a grid of their own with two months a day: 1 + 2 * 30 + 62 * 9 +
  // 620 = 1239, its last cell.
  l.DailyLineupPlayersNovDec[OffSeasonLineupIndex(12, 31, 10, 2)] = 3;
  l.SavedLineupNames[10] = "5 vs Right";
  l.OpposingPitcherIds[1000] = 31000;
  l.OpposingPitcherLineups[1000] = 10;
  l.WinsVsTeamMarker = 99;
  l.WinsVsTeam[240] = 12;
  l.CopyTeamLogoFile = "logo.jpg";
  l.CopyPermanentEpc[100] = 88;
  Bytes c = EncodeManagerLineup(l);
  EXPECT_EQ(GetI16(c, 701 + 198), 700);
  EXPECT_EQ(GetI16(c, 1202), 4326);
  EXPECT_EQ(c[3684 + 1239], 3);
  EXPECT_EQ(GetText(c, 6165 + 135, 15), "5 vs Right     ");
  EXPECT_EQ(GetI16(c, 6315 + 1998), 31000);
  EXPECT_EQ(c[8315 + 999], 10);
  EXPECT_EQ(c[9315], 99);
  EXPECT_EQ(c[9316 + 239], 12);
  EXPECT_EQ(GetText(c, 9573, 8), "logo.jpg");
  // Twice the index is added here, so element 0 has a place in the file. The at-bat limits above
  // count from 1 and put element 100 at 198.
  EXPECT_EQ(GetI16(c, 9615 + 200), 88);
  EXPECT_EQ(c[9817], 0);
}

// The copied colours and logo sit where the manager export writes them and read back
// through either name.
TEST(ManagerLineupRecordTest, PresentationCopyFieldsSitAtTheirOffsets) {
  ManagerLineupRecord l;
  // The accessors return references into the record, so assigning to the call sets the field that
  // the encoder writes.
  PresentationCopyMarker(l) = kPresentationCopyPresent;
  CopiedHomeForeColor(l) = 0x112233;
  // A negative colour has to keep its sign through the four bytes, and it is read back below by
  // the field's own name.
  CopiedHomeBackColor(l) = -2;
  CopiedRoadForeColor(l) = 0x445566;
  CopiedRoadBackColor(l) = 0x778899;
  CopiedLogoFile(l) = "otters.gif";
  l.AlternateNickname = "River Cats";
  const Bytes c = EncodeManagerLineup(l);
  EXPECT_EQ(c[9556], 99);
  EXPECT_EQ(GetI32(c, 9557), 0x112233);
  EXPECT_EQ(GetI32(c, 9561), -2);
  EXPECT_EQ(GetI32(c, 9565), 0x445566);
  EXPECT_EQ(GetI32(c, 9569), 0x778899);
  EXPECT_EQ(GetText(c, 9573, 20), "otters.gif          ");
  EXPECT_EQ(GetText(c, 9594, 20), "River Cats          ");
  const ManagerLineupRecord back = DecodeManagerLineup(c);
  EXPECT_EQ(PresentationCopyMarker(back), 99);
  EXPECT_EQ(CopiedRoadBackColor(back), 0x778899);
  EXPECT_EQ(TrimRight(CopiedLogoFile(back)), "otters.gif");
  EXPECT_EQ(back.CopyHomeBackColor, -2);
}

}  // namespace
}  // namespace bb
