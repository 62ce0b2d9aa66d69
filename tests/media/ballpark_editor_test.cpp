/*
 * Checks the ballpark editor's rules for typed values, list choices, searching, sorting and
 * saving, and the read-only park view shown during a game. The editor works directly on the
 * records in the catalogue table, so tests put raw values there and look at both the record and
 * the view. Selecting or showing a park may itself correct its record. Parks are known by number,
 * but the list is ordered by sort keys, and a park has to be turned into its list position before
 * it can be selected.
 */
#include "media/ballpark_editor.h"

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "records/park/ballpark_record.h"
#include "records/team_record.h"
#include "store/catalog/ballparks.h"
#include "support/test_program.h"

namespace bb {
namespace {

// A catalogue written by the test: blank parks but for a few named ones.
struct CatalogueFixture {
  // The order of these three matters: p refers into t, and the editor is built from p.
  test::TestProgram t;
  Program& p = t.p();
  BallparkEditor editor{p};
  CatalogueFixture() {
    LoadBallparksWith(p, "Camden.jpg");
    Name(2, "Rickwood Field", "Birmingham", 1910, 1987);
    Name(3, "Elysian Field", "Hoboken", 1880, 1890);
    Name(4, "Dolphins Stadium", "Miami", 1987, 2060);
    Name(205, "Zephyr Grounds", "Denver", 1990, 1999);
    // Name changes the records alone. Saving and loading again brings the sort index in line with
    // the new names, which PositionOf depends on.
    SaveBallparks(p);
    LoadBallparksWith(p, "Camden.jpg");
  }
  void Name(int n, const std::string& name, const std::string& city, int first, int last) {
    BallparkRecord& b = Park(n);
    b.ParkName = name;
    b.ParkCity = city;
    b.ParkFirstYear = static_cast<std::int16_t>(first);
    b.ParkLastYear = static_cast<std::int16_t>(last);
  }
  BallparkRecord& Park(int n) { return p.catalog->BallparkTable[static_cast<std::size_t>(n)]; }
  // Searches the sort index backwards, from park number to list position. Positions count from 1,
  // so 0 means the park was not found.
  int PositionOf(int park) const {
    const auto& index = p.catalog->BallparkSortIndex;
    for (int n = 1; n <= kParkCount; ++n)
      if (index[static_cast<std::size_t>(n)] == park) return n;
    return 0;
  }
  void Show(int park) { editor.SelectPosition(PositionOf(park)); }
};

// Selecting a park shows its last season, 1987 for park 2, and a second opening must not go back
// to the starting park and 2009.
TEST(BallparkEditor, FirstOpeningShowsTheNeutralParkFor2009) {
  CatalogueFixture f;
  f.editor.Open();
  EXPECT_EQ(f.editor.ParkNumber(), 1);
  EXPECT_EQ(f.editor.ShownFactorYear(), 2009);
  EXPECT_EQ(f.editor.DisplayPark().name, "Neutral Park");
  // A later opening keeps the park and season shown.
  f.Show(2);
  f.editor.Open();
  EXPECT_EQ(f.editor.ParkNumber(), 2);
  EXPECT_EQ(f.editor.ShownFactorYear(), 1987);
}

// A factor is stored as the typed number plus 100 and held between 25 and 250: "-80" would be 20,
// becomes 25 and shows as "-75". Text without a number reads as 0, and halves go to the even
// number, so 12.5 gives 12 and 13.5 gives 14.
TEST(BallparkEditor, TypedFactorsAreClampedAndShownLessAHundred) {
  CatalogueFixture f;
  f.Show(2);
  f.editor.ChooseYear(1950);
  struct Case { const char* typed; std::uint8_t stored; const char* shown; };
  for (auto c : {Case{"-80", 25, "-75"}, Case{"-75", 25, "-75"}, Case{"200", 250, "150"}, Case{"149", 249, "149"},
                 Case{"abc", 100, "0"}, Case{"12.5x", 112, "12"}, Case{"13.5", 114, "14"}, Case{"", 100, "0"}}) {
    f.editor.SetFactor(kParkHomeRuns, 2, c.typed);
    // The season and hand together pick the stored place. Hand 2 is entry 1 of the view, which
    // counts from 0.
    EXPECT_EQ(f.Park(2).ParkYearFactors[kParkHomeRuns][ParkFactorIndex(2, 1950)], c.stored) << c.typed;
    EXPECT_EQ(f.editor.DisplayPark().homeRuns[1], c.shown) << c.typed;
    f.editor.SetInfieldErrors(c.typed);
    EXPECT_EQ(f.Park(2).ParkErrorFactors[1950 - 1876], c.stored) << c.typed;
  }
  // Another season's and the other hand's factors stay.
  EXPECT_EQ(f.Park(2).ParkYearFactors[kParkHomeRuns][ParkFactorIndex(1, 1950)], 100);
  EXPECT_EQ(f.Park(2).ParkYearFactors[kParkHomeRuns][ParkFactorIndex(2, 1951)], 100);
}

// The first, a middle and the last season are given odd values. The record itself must be back at
// 100 afterwards, so the zero shown is not merely a display matter.
TEST(BallparkEditor, TheNeutralParkShowsNoFactorInAnySeason) {
  CatalogueFixture f;
  for (int year : {1876, 1990, 2050}) {
    f.Park(1).ParkYearFactors[kParkHits][ParkFactorIndex(1, year)] = 130;
    f.Park(1).ParkErrorFactors[static_cast<std::size_t>(year - 1876)] = 60;
  }
  f.editor.Open();
  for (int year : {1876, 1990, 2050}) {
    f.editor.ChooseYear(year);
    const ParkView v = f.editor.DisplayPark();
    EXPECT_EQ(v.hits[0], "0") << year;
    EXPECT_EQ(v.infieldErrors, "0") << year;
    EXPECT_EQ(f.Park(1).ParkYearFactors[kParkHits][ParkFactorIndex(1, year)], 100);
  }
}

// Unlike the factors, these numbers are not pulled to the nearest limit; a value out of range is
// dropped and the old one stays.
TEST(BallparkEditor, NumbersOutsideTheirRangeLeaveTheRecordAsItIs) {
  CatalogueFixture f;
  f.Show(2);
  f.Park(2).FenceDistances[3] = 0;
  // A distance of 0 is shown as "na", and storing that text back reads as 0, which is refused. The
  // view's entry 2 is the record's entry 3.
  EXPECT_EQ(f.editor.DisplayPark().distances[2], "na");
  f.editor.SetDistance(3, "na");  // reads 0: out of range
  EXPECT_EQ(f.Park(2).FenceDistances[3], 0);
  struct Case { const char* typed; int distance, height, capacity, temperature; };
  // Each text goes to four fields with different ranges. "601" is too far for a fence and too much
  // for a height or temperature, but fits a capacity, while "250000" fits none of them.
  for (auto c : {Case{"350ft", 350, 0, 350, 0}, Case{"99", 0, 0, 99, 99}, Case{"601", 0, 0, 601, 0},
                 Case{"40.5", 0, 40, 40, 40}, Case{"1", 0, 0, 1, 0}, Case{"250000", 0, 0, 0, 0}}) {
    // The fields are set to 0 before each case, so a 0 afterwards means the value was refused.
    f.Park(2).FenceDistances[3] = 0;
    f.Park(2).WallHeights[2] = 0;
    f.Park(2).ParkCapacity = 0;
    f.Park(2).ParkTemperatures[7] = 0;
    f.editor.SetDistance(3, c.typed);
    f.editor.SetHeight(2, c.typed);
    f.editor.SetCapacity(c.typed);
    // The temperature's number counts from 1 and is stored one lower, so 8 goes to entry 7.
    // Distances and heights use their number as it is.
    f.editor.SetTemperature(8, c.typed);
    EXPECT_EQ(f.Park(2).FenceDistances[3], c.distance) << c.typed;
    EXPECT_EQ(f.Park(2).WallHeights[2], c.height) << c.typed;
    EXPECT_EQ(f.Park(2).ParkCapacity, c.capacity) << c.typed;
    EXPECT_EQ(f.Park(2).ParkTemperatures[7], c.temperature) << c.typed;
  }
  f.editor.SetFirstYear("2101");
  EXPECT_EQ(f.Park(2).ParkFirstYear, 1910);
  f.editor.SetFirstYear("1912");
  EXPECT_EQ(f.Park(2).ParkFirstYear, 1912);
  // The return value is the text to show after the entry. The flag chooses the last year when true
  // and the first year when false.
  EXPECT_EQ(f.editor.SetEraYear(2, true, "12000"), "0");
  EXPECT_EQ(f.Park(2).ParkEraLastYear[2], 0);
  EXPECT_EQ(f.editor.SetEraYear(2, false, "1960"), "1960");
  EXPECT_EQ(f.Park(2).ParkEraFirstYear[2], 1960);
}

TEST(BallparkEditor, ShowingAParkStoresItsListChoicesBack) {
  CatalogueFixture f;
  BallparkRecord& b = f.Park(2);
  // The values put in here, except the wind, lie outside their lists. Showing the park replaces
  // them in the record: foul territory 7 becomes 3, which is list entry 2, and precipitation 0
  // becomes 4.
  b.ParkFoulTerritory = 7;
  b.ParkSurface = 5;
  b.ParkPrecipitation = 0;
  b.ParkWind = 6;
  b.ParkRoof = 4;
  f.Show(2);
  const ParkView v = f.editor.DisplayPark();
  EXPECT_EQ(v.foulTerritory, 2);
  EXPECT_EQ(b.ParkFoulTerritory, 3);
  EXPECT_EQ(b.ParkSurface, 1);
  EXPECT_EQ(b.ParkPrecipitation, 4);
  EXPECT_EQ(b.ParkWind, 6);
  EXPECT_EQ(b.ParkRoof, 0);
  // Surface and wind are stored as the list index plus one, but the roof is stored as the index
  // itself, with 0 for no roof.
  f.editor.ChooseSurface(1);
  f.editor.ChooseRoof(2);
  f.editor.ChooseWind(0);
  EXPECT_EQ(b.ParkSurface, 2);
  EXPECT_EQ(b.ParkRoof, 2);
  EXPECT_EQ(b.ParkWind, 1);
  f.Park(4).ParkRoof = 1;
  f.Show(4);  // a "Dolphins" park has no roof
  EXPECT_EQ(f.Park(4).ParkRoof, 0);
}

// The typed text is matched against the beginning of the sort keys without regard to capitals.
// Empty text and "0" both lead to park 1.
TEST(BallparkEditor, TheSearchFollowsTheSortKeys) {
  CatalogueFixture f;
  f.editor.Open();
  struct Case { const char* typed; int park; };
  for (auto c : {Case{"rick", 2}, Case{"ZEPH", 205}, Case{"0", 1}, Case{"", 1}}) {
    f.editor.Search(c.typed);
    EXPECT_EQ(f.editor.ParkNumber(), c.park) << c.typed;
  }
  f.editor.Search("zz");  // the first park without a name of its own
  EXPECT_EQ(f.p.catalog->BallparkSortKeys[static_cast<std::size_t>(f.editor.SelectedPosition())], "ZZZZZZZZZ");
  EXPECT_EQ(TrimRight(f.Park(f.editor.ParkNumber()).ParkName), "No Name");
  f.editor.Search("Rick");
  f.editor.Search("Nowhere");  // no match changes nothing
  EXPECT_EQ(f.editor.ParkNumber(), 2);
  // The list: park 1 first, then the keys in character order ("ZZZZZZZZZ" of the
  // unnamed parks before "Zephyr": capitals come before small letters).
  const auto texts = f.editor.ListTexts();
  // The count works out as park 1, three named parks, 995 unnamed ones and then Zephyr Grounds,
  // which puts the last unnamed park at 998.
  ASSERT_EQ(texts.size(), 1000u);
  EXPECT_EQ(TrimRight(texts[0]), "Neutral Park");
  EXPECT_EQ(TrimRight(texts[1]), "Dolphins Stadium");
  EXPECT_EQ(TrimRight(texts[2]), "Elysian Field");
  EXPECT_EQ(TrimRight(texts[998]), "No Name");
  EXPECT_EQ(TrimRight(texts[999]), "Zephyr Grounds");
}

// A new name sorts the list again while the selected place stays put. Whatever is edited next
// therefore belongs to park 3 and not to the park just renamed.
TEST(BallparkEditor, ARenamedParkLeavesItsListPlaceToTheParkThatMovedIn) {
  CatalogueFixture f;
  f.Show(4);  // "Dolphins Stadium", place 2
  const int place = f.editor.SelectedPosition();
  f.editor.SetName("Waterfront Park");
  EXPECT_EQ(f.editor.SelectedPosition(), place);
  EXPECT_EQ(f.editor.ParkNumber(), 3);  // "Elysian Field" moved up into it
  EXPECT_EQ(TrimRight(f.Park(4).ParkName), "Waterfront Park");
}

// The two limits behave differently: a last season before the list is rewritten in the record as
// 1876, while 2060 is limited to 2050 for showing and stays 2060 in the record.
TEST(BallparkEditor, AParkLastUsedBeforeTheListShows1876AndOneAfterItShows2050) {
  CatalogueFixture f;
  f.Park(3).ParkFirstYear = 1850;
  f.Park(3).ParkLastYear = 1845;  // before its first season, and before the list
  f.Show(3);
  EXPECT_EQ(f.Park(3).ParkLastYear, 1876);
  EXPECT_EQ(f.editor.ShownFactorYear(), 1876);
  f.Show(4);  // last season 2060
  EXPECT_EQ(f.editor.ShownFactorYear(), 2050);
  EXPECT_EQ(f.Park(4).ParkLastYear, 2060);
}

TEST(BallparkEditor, PicturesAreAssignedToTheEraShown) {
  CatalogueFixture f;
  f.Show(2);
  f.editor.ChooseEra(2);
  f.editor.AssignPicture(1, "  Rickwood Night.jpg ");
  f.editor.AssignPicture(2, "");
  // Pictures 1 and 2 of era 2 are kept at entries 7 and 8, that is 2 x 3 plus the picture number.
  // Blanks around the typed name do not survive.
  EXPECT_EQ(Trim(f.Park(2).ParkPhotoFiles[7]), "Rickwood Night.jpg");
  EXPECT_EQ(Trim(f.Park(2).ParkPhotoFiles[8]), "");
  EXPECT_EQ(f.editor.EraPictures()[1], "Rickwood Night.jpg");
  f.Show(2);  // selecting a park shows the default era again
  EXPECT_EQ(f.p.catalog->ParkEra, 0);
}

// Cancel goes back to the last save and not to the state at opening, so the city returns to
// "Aurora" and not to "Denver".
TEST(BallparkEditor, SaveWritesTheCatalogueAndCancelReadsItBack) {
  CatalogueFixture f;
  f.Show(205);
  f.editor.SetCity("Aurora");
  ASSERT_TRUE(f.editor.Save());
  // A copy of the file's bytes, used at the end to show that cancelling wrote nothing to it.
  const Bytes saved = ReadWholeFile(f.p.ProgramFile("Parks-User"));
  f.editor.SetCity("Boulder");
  f.t.prompts().ExpectMessage("Exit without saving?", PromptAnswer::No);
  EXPECT_FALSE(f.editor.Cancel());
  EXPECT_EQ(TrimRight(f.Park(205).ParkCity), "Boulder");
  f.t.prompts().ExpectMessage("Exit without saving?", PromptAnswer::Yes);
  EXPECT_TRUE(f.editor.Cancel());
  EXPECT_EQ(TrimRight(f.Park(205).ParkCity), "Aurora");
  EXPECT_EQ(ReadWholeFile(f.p.ProgramFile("Parks-User")), saved);
}

// The season comes from the home team in slot 2, here team 7 in 1931, and a season before the list
// is taken as 1876.
TEST(BallparkInformation, ShowsTheGamesParkForTheHomeTeamsSeasonAndStoresNothingTyped) {
  CatalogueFixture f;
  f.p.catalog->ParkNumber = 2;
  f.p.working->SlotTeamNumber[2] = 7;
  f.p.directory->TeamTable[7].TeamSeasonYear = 1931;
  f.Park(2).ParkYearFactors[kParkTriples][ParkFactorIndex(1, 1931)] = 140;
  f.Park(2).FenceDistances[1] = 0;
  f.Park(2).ParkRoof = 9;
  ParkView v = BallparkInfoView(f.p);
  EXPECT_EQ(v.year, 1931);
  EXPECT_EQ(v.triples[0], "40");
  // This view shows a missing distance as "0", where the editor shows "na".
  EXPECT_EQ(v.distances[0], "0");
  // Building the view still corrects the record: the roof value 9 is set to 0.
  EXPECT_EQ(f.Park(2).ParkRoof, 0);
  f.p.directory->TeamTable[7].TeamSeasonYear = 1850;
  EXPECT_EQ(BallparkInfoView(f.p).year, 1876);
  f.p.catalog->ParkNumber = 1;
  // Park 1 shows no factor here either, even with 140 put into its record.
  f.Park(1).ParkYearFactors[kParkTriples][ParkFactorIndex(1, 1931)] = 140;
  EXPECT_EQ(BallparkInfoViewForYear(f.p, 1931).triples[0], "0");
}

}  // namespace
}  // namespace bb
