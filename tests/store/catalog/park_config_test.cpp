/*
 * Checks which configuration of a park applies to a season and how the layout belonging to its
 * picture reaches the park's marks. Tests write a ParkLayouts file, LoadParkLayouts turns it into
 * ParkLayoutTable and ParkLayoutCount, and PrepareParkLayout copies the matching entry into the
 * current park. PrepareParkLayout picks up the file by itself, so tests that call it need no
 * separate load. The table and the current park number live in the catalog state and must be set
 * up before either is used.
 */
#include "store/catalog/park_config.h"

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "records/park/ballpark_record.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "store/catalog/default_park_layout.h"
#include "store/catalog/park_layout.h"
#include "records/park/park_layout_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

// A length above the encoded size pads the file with zeros and a smaller one cuts it, which is how
// partial records are made. Length 0 means no resizing, so an empty file comes from an empty list.
void WriteLayouts(Program& p, const std::vector<ParkLayoutRecord>& layouts, std::size_t length = 0) {
  Bytes file;
  for (const auto& l : layouts) {
    Bytes b = EncodeParkLayout(l);
    file.insert(file.end(), b.begin(), b.end());
  }
  if (length) file.resize(length, 0);
  WriteWholeFile(p.ProgramFile("ParkLayouts"), file);
}

// A layout of the current format: every marker set, so nothing is derived.
ParkLayoutRecord CurrentLayout(const std::string& name, std::uint8_t fielderTop) {
  // The fielder top serves as the layout's fingerprint: a check on one fielder's mark tells which
  // of several layouts was used. The single values set below, such as 61 and 12, show that a field
  // lands in its proper place.
  ParkLayoutRecord l = BlankParkLayout();
  l.LayoutPictureName = name;
  for (auto& v : l.FielderTop) v = fielderTop;
  l.FielderLeft[6] = 61;
  l.GrandstandMarker = l.ScoreboardMarker = l.InfieldRepairMarker = 99;
  l.SizeMarker = l.StatDisplayMarker = 77;
  l.OnDeckMarker = 211;
  l.GrandstandBackstop = {44, 88};
  l.ScoreboardLeft = 12;
  l.PlayByPlayBoxSize = 4;
  l.OnDeckLeft[2] = 70;
  return l;
}

TEST(ParkConfig, TheLowestCoveringConfigurationApplies) {
  // The ranges overlap from 1970 to 1980, where configuration 1 wins. Both end years belong to the
  // range: 1980 still gives 1 and 1990 gives 2, while 1991 falls back to 0, as does 1940.
  BallparkRecord park;
  park.ParkEraFirstYear = {0, 1950, 1970, 0};
  park.ParkEraLastYear = {0, 1980, 1990, 0};
  struct Case { int season, era; };
  for (auto c : {Case{1975, 1}, Case{1985, 2}, Case{1940, 0}, Case{1980, 1}, Case{1990, 2}, Case{1991, 0}}) {
    EXPECT_EQ(ParkConfigurationForSeason(park, c.season), c.era) << c.season;
  }
}

TEST(ParkConfig, TheHomeTeamsSeasonChoosesTheConfiguration) {
  test::TestProgram t;
  Program& p = t.p();
  // The table is indexed by park number from 1, hence the extra entry.
  p.catalog->BallparkTable.assign(kParkCount + 1, BallparkRecord{});
  p.catalog->ParkNumber = 12;
  auto& park = p.catalog->BallparkTable[12];
  park.ParkEraFirstYear = {0, 1950, 1970, 0};
  park.ParkEraLastYear = {0, 1980, 1990, 0};
  // The season is reached in two steps, from slot 2 to team 205 and from there to that team's
  // year. Changing the year to 1940 afterwards must bring the configuration back from 2 to 0.
  p.working->SlotTeamNumber[2] = 205;
  p.directory->TeamTable[205].TeamSeasonYear = 1985;
  FindParkConfiguration(p);
  EXPECT_EQ(p.catalog->ParkEra, 2);
  p.directory->TeamTable[205].TeamSeasonYear = 1940;
  FindParkConfiguration(p);
  EXPECT_EQ(p.catalog->ParkEra, 0);
}

// A record takes 1000 bytes. At 1049 bytes the 49 left over are ignored, giving one record plus
// the added default, 2; at 1050 the remainder counts as a record and the total is 3. An empty file
// leaves just the default.
TEST(ParkLayouts, ALastRecordCountsFromFiftyBytes) {
  test::TestProgram t;
  Program& p = t.p();
  // Each file lacks the default picture's layout, which comes after its records.
  WriteLayouts(p, {CurrentLayout("a.jpg", 10)}, 1049);
  LoadParkLayouts(p);
  EXPECT_EQ(p.catalog->ParkLayoutCount, 2);
  WriteLayouts(p, {CurrentLayout("a.jpg", 10)}, 1050);
  LoadParkLayouts(p);
  EXPECT_EQ(p.catalog->ParkLayoutCount, 3);
  WriteLayouts(p, {}, 0);
  LoadParkLayouts(p);
  EXPECT_EQ(p.catalog->ParkLayoutCount, 1);
}

TEST(ParkLayouts, TheDefaultPicturesLayoutIsAddedOnlyWhenTheFileLacksIt) {
  test::TestProgram t;
  Program& p = t.p();
  std::filesystem::remove(p.ProgramFile("ParkLayouts"));
  LoadParkLayouts(p);
  ASSERT_EQ(p.catalog->ParkLayoutCount, 1);
  const ParkLayoutRecord& built = p.catalog->ParkLayoutTable[1];
  EXPECT_EQ(Trim(built.LayoutPictureName), "Camden.jpg");
  EXPECT_EQ(EncodeParkLayout(built), EncodeParkLayout(DefaultParkLayout()));  // nothing derived or moved

  // Case and surrounding blanks are ignored when the default picture is looked for, so this second
  // entry counts as its layout. The fielder top of 20 shows that the file's own version stays in
  // use.
  WriteLayouts(p, {CurrentLayout("Other.jpg", 10), CurrentLayout(" cAMDEN.jpg ", 20)});
  LoadParkLayouts(p);
  EXPECT_EQ(p.catalog->ParkLayoutCount, 2);
  EXPECT_EQ(p.catalog->ParkLayoutTable[2].FielderTop[1], 20);

  WriteLayouts(p, {CurrentLayout("Other.jpg", 10)});
  LoadParkLayouts(p);
  EXPECT_EQ(p.catalog->ParkLayoutCount, 2);
  EXPECT_EQ(Trim(p.catalog->ParkLayoutTable[2].LayoutPictureName), "Camden.jpg");
  // The layout file itself is not written.
  EXPECT_EQ(ReadWholeFile(p.ProgramFile("ParkLayouts")).size(), kParkLayoutRecordLength);
}

TEST(ParkLayouts, OlderLayoutsGainTheirDerivedPositionsInMemoryOnly) {
  test::TestProgram t;
  Program& p = t.p();
  ParkLayoutRecord old = BlankParkLayout();
  old.LayoutPictureName = "Old.jpg";
  old.BatterLeft = {0, 40, 60};
  old.BatterTop = {0, 90, 90};
  old.RunnerLeft = {0, 60, 50, 3};
  old.RunnerTop = {0, 70, 60, 99};
  // Fielder 2 supplies the backstop mark. The tops of fielders 7 and 5 (30 and 40) give the left
  // field stand's height, those of 9 and 3 (30 and 60) the right field stand's, and fence entries
  // 1 and 5 give their left positions, 20 and 80.
  old.FielderLeft[2] = 50;
  old.FielderTop = {0, 50, 95, 60, 50, 40, 50, 30, 20, 30};
  old.FenceBottomLeft = {0, 20, 0, 0, 0, 80};
  WriteLayouts(p, {old});
  Bytes before = ReadWholeFile(p.ProgramFile("ParkLayouts"));
  LoadParkLayouts(p);
  const ParkLayoutRecord& l = p.catalog->ParkLayoutTable[1];
  // The on-deck marks are crossed over: mark 1 is worked out from batter 2's left position and
  // mark 2 from batter 1's.
  EXPECT_EQ(l.OnDeckLeft[1], 40);  // 0.67 x 60 = 40.2
  EXPECT_EQ(l.OnDeckTop[1], 94);   // 1.05 x 90 = 94.5, halves to even
  EXPECT_EQ(l.OnDeckLeft[2], 45);  // 1.13 x 40 = 45.2
  EXPECT_EQ(l.OnDeckMarker, 211);
  EXPECT_EQ(l.PlayByPlayBoxSize, 2);
  EXPECT_EQ(l.MainPhotoSize, 2);
  EXPECT_EQ(l.StatDisplaySize, 2);
  EXPECT_EQ(l.Grandstand1B, (std::array<std::uint8_t, 2>{80, 70}));
  // Grandstand marks are held between 2 and 96, so a blank entry's zeros come out as 2;
  // ScoreboardTop is not held this way and may stay 0.
  EXPECT_EQ(l.Grandstand3B, (std::array<std::uint8_t, 2>{2, 96}));  // 1.5 -> 2, and 99 -> 96
  EXPECT_EQ(l.GrandstandLF, (std::array<std::uint8_t, 2>{20, 33}));  // (2 x 30 + 40) / 3
  EXPECT_EQ(l.GrandstandRF, (std::array<std::uint8_t, 2>{80, 40}));  // (2 x 30 + 60) / 3
  EXPECT_EQ(l.GrandstandBackstop, (std::array<std::uint8_t, 2>{50, 96}));  // 95 + 5 -> 96
  EXPECT_EQ(l.ScoreboardLeft, 31);
  EXPECT_EQ(l.ScoreboardTop, 0);
  EXPECT_EQ(ReadWholeFile(p.ProgramFile("ParkLayouts")), before);
  // Entries past the count get the derived marks too, and the clamp.
  EXPECT_EQ(p.catalog->ParkLayoutTable[500].Grandstand3B, (std::array<std::uint8_t, 2>{2, 2}));
  EXPECT_EQ(p.catalog->ParkLayoutTable[500].ScoreboardLeft, 31);
}

// The order matters twice: p is bound to t, so t must be declared first, and the constructor sizes
// the table before Park() reaches into entry 7.
struct LayoutFixture {
  test::TestProgram t;
  Program& p = t.p();
  LayoutFixture() {
    p.catalog->BallparkTable.assign(kParkCount + 1, BallparkRecord{});
    p.catalog->ParkNumber = 7;
    Park().ParkPhotoFiles[0] = "Camden.JPG";
  }
  BallparkRecord& Park() { return p.catalog->BallparkTable[7]; }
};

TEST(ParkConfig, ThePictureLayoutIsCopiedIntoThePark) {
  LayoutFixture f;
  // Two entries match the park's picture despite case and trailing blanks, and the later one
  // counts. Because the file has a layout for the default picture, none is added after them; an
  // added one would come last and win.
  WriteLayouts(f.p, {CurrentLayout("camden.jpg   ", 33), CurrentLayout("Other.jpg", 44), CurrentLayout("CAMDEN.JPG", 55)});
  PrepareParkLayout(f.p);
  EXPECT_EQ(f.Park().FielderMarkY[1], 55);  // the last match wins
  EXPECT_EQ(f.Park().FielderMarkX[6], 61);
  EXPECT_EQ(f.Park().GrandstandMarks[8], 44);
  EXPECT_EQ(f.Park().GrandstandMarks[9], 88);
  EXPECT_EQ(f.Park().GrandstandMarks[10], 12);
  EXPECT_EQ(f.Park().PlayByPlayBoxSize, 4);
  EXPECT_EQ(f.Park().OnDeckMarkX[2], 70);

  // During a game the picture comes from the catalog's ParkPhotoFile instead of the park's own
  // list, so the second layout, with 44, now applies.
  f.p.session.GameInProgress = "Y";
  f.p.catalog->ParkPhotoFile = "other.JPG";
  PrepareParkLayout(f.p);
  EXPECT_EQ(f.Park().FielderMarkY[1], 44);
}

TEST(ParkConfig, APictureWithoutALayoutKeepsTheDefaults) {
  LayoutFixture f;
  WriteLayouts(f.p, {CurrentLayout("Other.jpg", 44), CurrentLayout("", 11)});
  f.Park().ParkPhotoFiles[0] = "Elsewhere.jpg";
  // A leftover mark must not survive: without a matching layout the defaults overwrite it, and
  // fielder 3 ends at 30, 50.
  f.Park().FielderMarkY[3] = 99;
  PrepareParkLayout(f.p);
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(f.Park().FielderMarkX[static_cast<std::size_t>(k)], 10 * k);
    EXPECT_EQ(f.Park().FielderMarkY[static_cast<std::size_t>(k)], 50);
  }
  EXPECT_EQ(f.Park().RunnerMarkX, (std::array<std::uint8_t, 4>{0, 35, 50, 65}));
  EXPECT_EQ(f.Park().FenceTopLabelX, (std::array<std::uint8_t, 6>{0, 30, 40, 50, 60, 70}));
  EXPECT_EQ(f.Park().FenceBottomLabelY[3], 30);
  EXPECT_EQ(f.Park().BatterMarkX, (std::array<std::uint8_t, 3>{0, 45, 55}));

  f.Park().ParkPhotoFiles[0] = "";  // no picture: the blank layout must not match
  PrepareParkLayout(f.p);
  EXPECT_EQ(f.Park().FielderMarkY[1], 50);
}

}  // namespace
}  // namespace bb
