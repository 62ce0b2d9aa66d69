/*
 * Checks how the ballpark catalogue is loaded, repaired, sorted and saved, using real files in a
 * test program's folder. Catalogue writes two files of 500 records, LoadBallparksWith brings them
 * into BallparkTable, and the checks compare that table with records that ParkOnDisk reads back.
 * Table entries go by park number and files by record number: user records 1 to 500 are parks 201
 * to 700, and park 750 is record 250 of PARKS. Files must be written before the load, since later
 * changes to the maps reach nothing. The list sort is also run alone against a plain exchange
 * pass.
 */
#include "store/catalog/ballparks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "records/park/ballpark_record.h"
#include "program/catalog_state.h"
#include "support/test_program.h"

namespace bb {
namespace {

// A park of the current format (every upgrade marker set), in use from 1950 to 2000.
BallparkRecord CurrentPark(const std::string& name, const std::string& city) {
  BallparkRecord r;
  r.ParkName = name;
  // With NameMarker set, the load keeps ParkName, so this text would show up in a name check if
  // the old field were taken by mistake. Clearing the marker, as the repair test does for park 12,
  // makes the old name the park's name.
  r.ParkOldName = "old name";
  r.ParkCity = city;
  r.ParkFirstYear = 1950;
  r.ParkLastYear = 2000;
  r.NameMarker = kParkNameMarkerValue;
  r.PictureSeedMarker = kParkPictureSeedMarkerValue;
  r.NightPictureMarker = kParkNightPictureMarkerValue;
  r.PictureGridMarker = kParkPictureGridMarkerValue;
  r.ParkDayPicture = "Stadium.jpg";
  r.ParkNightPicture = "StadiumN.jpg";
  r.ParkAlternatePicture = "StadiumA.jpg";
  // The figures must not all be 70: a park with that temperature throughout is loaded with
  // ParkRoof 1, as park 4 of the repair test shows.
  r.ParkTemperatures = {50, 55, 60, 70, 75, 75, 65, 55};
  r.FenceDistances = {0, 330, 375, 400, 375, 330};
  r.WallHeights = {0, 10, 10, 10, 10, 10};
  for (auto& kind : r.ParkYearFactors) kind.fill(100);
  r.ParkErrorFactors.fill(100);
  return r;
}

// Files of parks: standard parks by park number, user parks by park number.
struct Catalogue {
  // Keys are park numbers, not record numbers. A park that is not in its map is written as a
  // filler, so a test lists only the parks it cares about; a user key outside 201 to 700 is never
  // looked up.
  std::map<int, BallparkRecord> standard;
  std::map<int, BallparkRecord> user;

  void Write(Program& p) const {
    Bytes parks(500 * kBallparkRecordLength, 0);
    for (int rec = 1; rec <= 500; ++rec) {
      auto it = standard.find(StandardParkNumber(rec));
      // The filler's name carries the record number, not the park number: park 750 sits in record
      // 250 and is written as "Field 250".
      BallparkRecord park = it != standard.end() ? it->second : CurrentPark("Field " + std::to_string(rec), "Town");
      Bytes b = EncodeBallpark(park);
      // Records count from 1, so record 3 starts at byte 5000. The literal 2500 has to agree with
      // kBallparkRecordLength, which sizes the buffer; a longer record would spill into the next
      // one, and the last would run past the end.
      std::copy(b.begin(), b.end(), parks.begin() + (rec - 1) * 2500);
    }
    WriteWholeFile(p.ProgramFile("PARKS"), parks);
    Bytes users(500 * kBallparkRecordLength, 0);
    for (int rec = 1; rec <= 500; ++rec) {
      auto it = user.find(rec + 200);
      BallparkRecord park = it != user.end() ? it->second : CurrentPark("No Name", "Anycity");
      Bytes b = EncodeBallpark(park);
      std::copy(b.begin(), b.end(), users.begin() + (rec - 1) * 2500);
    }
    WriteWholeFile(p.ProgramFile("Parks-User"), users);
  }
};

// Returns a reference into the table, so a test can change a loaded park through it before calling
// SaveBallparks.
BallparkRecord& Park(Program& p, int n) { return p.catalog->BallparkTable[static_cast<std::size_t>(n)]; }

// Takes the record number within the file, not the park number, and reads the file afresh, so it
// shows what was really saved whatever the table holds.
BallparkRecord ParkOnDisk(Program& p, const char* file, int record) {
  Bytes b;
  ReadRecord(p.ProgramFile(file), record, kBallparkRecordLength, b);
  return DecodeBallpark(b);
}

TEST(Ballparks, FreshInstallationGetsFiveHundredBlankUserParks) {
  test::TestProgram t;
  Program& p = t.p();
  LoadBallparksWith(p, "Default.jpg  ");
  EXPECT_EQ(FileLength(p.ProgramFile("Parks-User")), 500u * 2500u);
  EXPECT_EQ(FileLength(p.ProgramFile("PARKS")), 500u * 2500u);  // saved by the picture-grid upgrade
  // First, a middle and the last user park, which are records 1, 250 and 500 of the user file.
  for (int n : {201, 450, 700}) {
    BallparkRecord disk = ParkOnDisk(p, "Parks-User", n - 200);
    EXPECT_EQ(TrimRight(disk.ParkName), "No Name");
    EXPECT_EQ(TrimRight(disk.ParkCity), "Anycity");
    EXPECT_EQ(disk.ParkFirstYear, 2020);
    EXPECT_EQ(disk.ParkLastYear, 2020);
    EXPECT_EQ(disk.ParkYearFactors, Park(p, 1).ParkYearFactors);
    EXPECT_EQ(TrimRight(disk.ParkPhotoFiles[4]), "Default.jpg");
  }
  EXPECT_EQ(TrimRight(Park(p, 1).ParkName), "Neutral Park");
  EXPECT_EQ(Park(p, 1).ParkCapacity, 50000);
  EXPECT_EQ(Park(p, 1).FenceDistances[3], 410);
}

// A user park is reset only when nobody made it: its name must be blank too.
TEST(Ballparks, OnlyUnusedUserParksAreReset) {
  struct Case { const char* name; const char* city; int first, last; bool reset; };
  // The city alone does not decide: "My Field" in Anycity is kept, while "No Name" there is reset
  // although its years are 1990 to 2000. Rows four and six differ only in their years, and just
  // the one with 1876 as both first and last year is reset. "Old Grounds" has those same years but
  // keeps its record because it is named.
  const Case cases[] = {
      {"My Field", "Anycity", 1990, 2000, false},
      {"No Name", "Anycity", 1990, 2000, true},
      {"", "ANYCITY", 1990, 2000, true},
      {"", "Boston", 1876, 1876, true},
      {"Old Grounds", "Boston", 1876, 1876, false},
      {"", "Boston", 1912, 2020, false},
  };
  test::TestProgram t;
  Program& p = t.p();
  Catalogue cat;
  // Row i becomes park 201 + i, which is record 1 + i of the user file; the checks below rely on
  // both numbers.
  for (int i = 0; i < 6; ++i) cat.user[201 + i] = CurrentPark(cases[i].name, cases[i].city);
  for (int i = 0; i < 6; ++i) {
    cat.user[201 + i].ParkFirstYear = static_cast<std::int16_t>(cases[i].first);
    cat.user[201 + i].ParkLastYear = static_cast<std::int16_t>(cases[i].last);
  }
  cat.Write(p);
  LoadBallparksWith(p, "Default.jpg");
  for (int i = 0; i < 6; ++i) {
    const auto& c = cases[i];
    BallparkRecord disk = ParkOnDisk(p, "Parks-User", 1 + i);
    BallparkRecord& mem = Park(p, 201 + i);
    if (c.reset) {
      EXPECT_EQ(TrimRight(mem.ParkName), "No Name") << i;
      EXPECT_EQ(mem.ParkFirstYear, 2020) << i;
      // Read from the file without any call to SaveBallparks, so the load itself must have written
      // the reset park.
      EXPECT_EQ(disk.ParkLastYear, 2020) << i;
    } else {
      EXPECT_EQ(TrimRight(mem.ParkName), c.name) << i;
      EXPECT_EQ(mem.ParkFirstYear, c.first) << i;
      EXPECT_EQ(TrimRight(disk.ParkCity), c.city) << i;
      EXPECT_EQ(disk.ParkFirstYear, c.first) << i;
    }
  }
}

// Gives each damaged park its own number, so that one load exercises the repairs side by side and
// a failed check points to a single repair.
TEST(Ballparks, StandardParksAreRepaired) {
  test::TestProgram t;
  Program& p = t.p();
  Catalogue cat;
  // Only park 1 may be called "Neutral Park". Elsewhere the name becomes "No Name": in Boston the
  // city stays, while in Anycity the whole park turns blank, with 2020 as its first year.
  cat.standard[2] = CurrentPark("Neutral Park", "Boston");
  cat.standard[3] = CurrentPark("Neutral Park", "Anycity");
  cat.standard[4] = CurrentPark("Dome Park", "Houston");
  cat.standard[4].ParkTemperatures.fill(70);
  cat.standard[5] = CurrentPark("Chilly Park", "Chicago");
  cat.standard[5].ParkTemperatures[0] = 0;
  cat.standard[5].ParkTemperatures[1] = 50;
  cat.standard[6] = CurrentPark("Short Park", "Denver");
  // The gap at entry 3 is expected to become 400, the figure of entry 2, and not 395, the mean of
  // its neighbours. The wall height missing at entry 1 likewise becomes 12, the figure of entry 2.
  cat.standard[6].FenceDistances = {0, 330, 400, 0, 390, 330};
  cat.standard[6].WallHeights = {0, 0, 12, 9, 9, 9};
  cat.standard[7] = CurrentPark("Factor Park", "Miami");
  // Low factors are judged as a pair for the year: 40 with 60 in 1950 is kept, but 40 with 50 in
  // 1951 sets both to 100. The home run factor of 130 and the error factor of 24 also return to
  // 100.
  cat.standard[7].ParkYearFactors[kParkHits][ParkFactorIndex(1, 1950)] = 40;
  cat.standard[7].ParkYearFactors[kParkHits][ParkFactorIndex(2, 1950)] = 60;
  cat.standard[7].ParkYearFactors[kParkHits][ParkFactorIndex(1, 1951)] = 40;
  cat.standard[7].ParkYearFactors[kParkHits][ParkFactorIndex(2, 1951)] = 50;
  cat.standard[7].ParkYearFactors[kParkHomeRuns][ParkFactorIndex(2, 1951)] = 130;
  cat.standard[7].ParkErrorFactors[3] = 24;
  cat.standard[8] = CurrentPark("Era Park", "Seattle");
  // A range that ends before it begins is closed up at its first year, so 1990 to 1980 becomes
  // 1990 to 1990.
  cat.standard[8].ParkEraFirstYear[2] = 1990;
  cat.standard[8].ParkEraLastYear[2] = 1980;
  // Both this park and 701 have Camden names in Baltimore; the load must settle on 701 as the
  // default layout's park.
  cat.standard[9] = CurrentPark("Camden Yards", "Baltimore");
  cat.standard[701] = CurrentPark("Camden Station", "Baltimore");
  cat.standard[801] = CurrentPark("", "Nowhere");
  cat.standard[12] = CurrentPark("Ignored", "Boston");
  cat.standard[12].NameMarker = 0;
  cat.standard[12].ParkOldName = "Upgraded Name";
  cat.Write(p);
  LoadBallparksWith(p, "Default.jpg");

  EXPECT_EQ(TrimRight(Park(p, 2).ParkName), "No Name");
  EXPECT_EQ(TrimRight(Park(p, 2).ParkCity), "Boston");
  EXPECT_EQ(TrimRight(Park(p, 3).ParkName), "No Name");
  EXPECT_EQ(Park(p, 3).ParkFirstYear, 2020);  // blank in memory
  EXPECT_EQ(Park(p, 4).ParkRoof, 1);
  EXPECT_EQ(Park(p, 5).ParkTemperatures[0], 50);
  EXPECT_EQ(Park(p, 6).FenceDistances[3], 400);
  EXPECT_EQ(Park(p, 6).WallHeights[1], 12);
  auto& f = Park(p, 7).ParkYearFactors;
  EXPECT_EQ(f[kParkHits][ParkFactorIndex(1, 1950)], 40);
  EXPECT_EQ(f[kParkHits][ParkFactorIndex(1, 1951)], 100);
  EXPECT_EQ(f[kParkHits][ParkFactorIndex(2, 1951)], 100);
  EXPECT_EQ(f[kParkHomeRuns][ParkFactorIndex(2, 1951)], 100);
  EXPECT_EQ(Park(p, 7).ParkErrorFactors[3], 100);
  EXPECT_EQ(Park(p, 8).ParkEraLastYear[2], 1990);
  EXPECT_EQ(p.catalog->DefaultLayoutParkNumber, 701);
  EXPECT_EQ(TrimRight(Park(p, 801).ParkName), "No Name");
  EXPECT_EQ(TrimRight(Park(p, 12).ParkName), "Upgraded Name");
  EXPECT_EQ(p.catalog->BallparkSortKeys[1000], "ZZZZZZZZZ");
}

TEST(Ballparks, OldPictureFormatIsUpgradedAndSavedAtOnce) {
  test::TestProgram t;
  Program& p = t.p();
  Catalogue cat;
  cat.standard[20] = CurrentPark("Old Format Park", "Boston");
  // Clearing this one marker triggers the picture upgrade, which also empties the year ranges:
  // 1950 to 1960 must come back as 0 and 0.
  cat.standard[20].PictureGridMarker = 0;
  cat.standard[20].ParkEraFirstYear[1] = 1950;
  cat.standard[20].ParkEraLastYear[1] = 1960;
  cat.standard[21] = CurrentPark("Unseeded Park", "Boston");
  cat.standard[21].PictureSeedMarker = 0;
  cat.standard[21].NightPictureMarker = 0;
  cat.Write(p);
  LoadBallparksWith(p, "Default.jpg");
  BallparkRecord disk = ParkOnDisk(p, "PARKS", 20);
  EXPECT_EQ(disk.PictureGridMarker, 77);
  // The twelve photo entries are four configurations of three pictures, in the order day, night,
  // alternate. Configuration 2, for example, uses entries 6, 7 and 8, and the upgrade copies the
  // same three names into all four.
  for (int config = 0; config <= 3; ++config) {
    EXPECT_EQ(TrimRight(disk.ParkPhotoFiles[3 * config]), "Stadium.jpg");
    EXPECT_EQ(TrimRight(disk.ParkPhotoFiles[3 * config + 1]), "StadiumN.jpg");
    EXPECT_EQ(TrimRight(disk.ParkPhotoFiles[3 * config + 2]), "StadiumA.jpg");
  }
  EXPECT_EQ(disk.ParkEraFirstYear[1], 0);
  EXPECT_EQ(disk.ParkEraLastYear[1], 0);
  EXPECT_EQ(TrimRight(Park(p, 21).ParkNightPicture), "Default.jpg");
  EXPECT_EQ(Park(p, 21).PictureSeedMarker, 99);
}

TEST(Ballparks, ListsRunNeutralFirstNamesByCodeAndUnnamedLast) {
  test::TestProgram t;
  Program& p = t.p();
  Catalogue cat;
  cat.standard[2] = CurrentPark("zebra Field", "Town");
  cat.standard[3] = CurrentPark("Ashburn Park", "Town");
  cat.standard[4] = CurrentPark("\xC9lan Stadium", "Town");  // 8-bit letter sorts after ASCII
  cat.standard[5] = CurrentPark("Wrigley Field", "Town");
  cat.Write(p);
  LoadBallparksWith(p, "Default.jpg");
  const auto& idx = p.catalog->BallparkSortIndex;
  std::vector<int> order;
  // The index gives the park number at each list position. Dropping numbers above 5 leaves the
  // relative order of the five parks under test without the fillers between them.
  for (int n = 1; n <= 1000; ++n)
    if (idx[static_cast<std::size_t>(n)] <= 5) order.push_back(idx[static_cast<std::size_t>(n)]);
  EXPECT_EQ(order, (std::vector<int>{1, 3, 5, 2, 4}));
  // Widens each character as unsigned, so \xC9 counts as 201 and stands above 'z' at 122, where a
  // signed char would make it negative.
  auto code = [](const std::string& k) {
    std::vector<int> c;
    for (unsigned char ch : k) c.push_back(ch);
    return c;
  };
  for (std::size_t n = 2; n <= 1000; ++n)
    EXPECT_LE(code(p.catalog->BallparkSortKeys[n - 1]), code(p.catalog->BallparkSortKeys[n])) << n;
  // Unnamed parks follow the names that begin with a capital; a lower-case or 8-bit
  // first letter has a higher code and sorts after them.
  EXPECT_EQ(p.catalog->BallparkSortKeys[998], "ZZZZZZZZZ");
  EXPECT_EQ(idx[999], 2);
  EXPECT_EQ(idx[1000], 4);
}

// The park lists' order is that of the exchange pass, ties and all: lists of keys
// with many ties (a few short keys, 8-bit codes among them, runs of the unnamed
// parks' key), of every length up to a catalogue's, come out as the pass leaves them.
TEST(Ballparks, TheListOrderIsTheExchangePassOrderTiesIncluded) {
  // Compares every position with every other and swaps on strictly less, which ends in ascending
  // order but is not stable. Keys A, A, B with index 1, 2, 3 end with index 2, 1, 3, because
  // moving B to the front and back again turns the two ties around. A stable library sort would
  // therefore give a different list.
  auto exchange = [](std::vector<std::string>& keys, std::vector<int>& index) {
    for (std::size_t a = 1; a < keys.size(); ++a)
      for (std::size_t b = 1; b < keys.size(); ++b)
        if (std::lexicographical_compare(keys[a].begin(), keys[a].end(), keys[b].begin(), keys[b].end(),
                                         [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); })) {
          std::swap(keys[a], keys[b]);
          std::swap(index[a], index[b]);
        }
  };
  // A fixed seed with plain remainders draws the same lists on each run, so a reported round
  // number can be reproduced.
  std::mt19937 draw(20261231);
  const std::vector<std::string> alphabet = {"", "A", "B", "AB", "ZZZZZZZZZ", "\xC9", "a", "B "};
  for (int round = 0; round < 400; ++round) {
    // The exchange pass makes n x n comparisons, a million for 1000 keys, so only the last ten
    // rounds use the full length.
    const std::size_t n = round < 390 ? 1 + draw() % 40 : 1000;
    // Fewer kinds mean more ties; with one kind all keys are equal and nothing may move.
    const std::size_t kinds = 1 + draw() % alphabet.size();
    // Entry 0 is outside the lists. Comparing whole vectors below also proves that the sort leaves
    // it untouched.
    std::vector<std::string> keys(n + 1, "unused");
    std::vector<int> index(n + 1, -1);
    for (std::size_t k = 1; k <= n; ++k) {
      keys[k] = alphabet[draw() % kinds];
      index[k] = static_cast<int>(k);
    }
    std::vector<std::string> expectedKeys = keys, gotKeys = keys;
    std::vector<int> expectedIndex = index, gotIndex = index;
    exchange(expectedKeys, expectedIndex);
    ExchangeSortOrder(gotKeys, gotIndex);
    ASSERT_EQ(gotKeys, expectedKeys) << "round " << round;
    // Equal keys look alike in the key list, so only the index can reveal ties that came out in
    // another order.
    ASSERT_EQ(gotIndex, expectedIndex) << "round " << round;
  }
}

TEST(Ballparks, SaveWritesEveryParkToItsRecord) {
  test::TestProgram t;
  Program& p = t.p();
  Catalogue cat;
  cat.Write(p);
  LoadBallparksWith(p, "Default.jpg");
  Park(p, 750).ParkCapacity = 42000;
  Park(p, 333).ParkName = "Backyard";
  // Park 1 gets its fixed name back on saving, but its other fields are written as edited: the
  // capacity of 1234 must reach the file.
  Park(p, 1).ParkName = "Renamed";
  Park(p, 1).ParkCapacity = 1234;
  SaveBallparks(p);
  EXPECT_EQ(ParkOnDisk(p, "PARKS", 250).ParkCapacity, 42000);
  EXPECT_EQ(TrimRight(ParkOnDisk(p, "Parks-User", 133).ParkName), "Backyard");
  EXPECT_EQ(TrimRight(ParkOnDisk(p, "PARKS", 1).ParkName), "Neutral Park");
  EXPECT_EQ(ParkOnDisk(p, "PARKS", 1).ParkCapacity, 1234);
}

}  // namespace
}  // namespace bb
