/*
 * Imports ballpark data from a source folder into the program's own files and checks names,
 * factors, pictures and layouts afterwards. ImportFixture builds both sides on disk, with values
 * that differ so that each one found later can be traced to its side. A test sets ticks and
 * seasons in options, calls ImportParkInformation, and then looks at the messages and the files.
 * Refused imports are judged by byte snapshots taken before and after the call. The test of park
 * values loads the catalogue again first, so that it judges what the files hold.
 */
#include "media/park_import.h"

#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/catalog_state.h"
#include "program/settings_state.h"
#include "records/park/ballpark_record.h"
#include "records/park/park_layout_record.h"
#include "store/catalog/ballparks.h"
#include "store/catalog/default_park_layout.h"
#include "store/league/data_folders.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// Builds a record from zero bytes and sets what the import tests need. With factors at 100
// throughout, a value such as 130 can only be one that a test put there.
BallparkRecord SourcePark(const std::string& name) {
  BallparkRecord r = DecodeBallpark(Bytes(kBallparkRecordLength, 0));
  r.ParkName = name;
  r.NameMarker = kParkNameMarkerValue;
  r.ParkCity = "Oldtown";
  r.ParkFirstYear = 1901;
  r.ParkLastYear = 1960;
  r.PictureGridMarker = kParkPictureGridMarkerValue;
  for (auto& kind : r.ParkYearFactors) kind.fill(100);
  r.ParkErrorFactors.fill(100);
  return r;
}

// Records count from 1, so record 5 starts at 4 * kBallparkRecordLength. A short file grows with
// zeros, which leaves the skipped records 2 to 4 blank; a longer one is never cut, so the order of
// writing is free.
void PutRecord(Bytes& file, int record, const BallparkRecord& r) {
  const auto off = static_cast<std::size_t>(record - 1) * kBallparkRecordLength;
  if (file.size() < off + kBallparkRecordLength) file.resize(off + kBallparkRecordLength, 0);
  const Bytes b = EncodeBallpark(r);
  std::copy(b.begin(), b.end(), file.begin() + static_cast<std::ptrdiff_t>(off));
}

// Every file below a folder with its bytes.
std::map<fs::path, Bytes> Snapshot(const fs::path& folder) {
  // Keys are relative to the folder, and comparing two maps shows a missing or added file as well
  // as changed bytes.
  std::map<fs::path, Bytes> files;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) files[fs::relative(e.path(), folder)] = ReadWholeFile(e.path());
  return files;
}

struct ImportFixture {
  test::TestProgram t;
  Program& p = t.p();
  fs::path source = t.root() / "Previous Edition";
  ParkImportOptions options;
  ImportFixture() {
    CheckDataFoldersAndPackages(p);
    LoadBallparksWith(p, "Camden.jpg");
    Park(5).ParkName = "Current Five";
    Park(5).ParkCity = "Newtown";
    Park(702).ParkName = "Current Seven Oh Two";
    Park(702).ParkCity = "Lateville";
    SaveBallparks(p);
    ParkLayoutRecord mine = DefaultParkLayout();
    // The two layout files differ only in this name, Mine.jpg here and Theirs.jpg in the source,
    // so the name tells which one is in place.
    mine.LayoutPictureName = "Mine.jpg";
    WriteWholeFile(p.ProgramFile("ParkLayouts"), EncodeParkLayout(mine));
    // Loads again after both files are written, so each test starts from what is on disk.
    LoadBallparksWith(p, "Camden.jpg");

    fs::create_directories(source / "Ballparks");
    Bytes standard, user;
    // Record 1 has to be the neutral park: the case "park 1 not neutral" puts another name here
    // and the import is refused.
    PutRecord(standard, 1, SourcePark("Neutral Park"));
    BallparkRecord five = SourcePark("Old Five");
    five.ParkPhotoFiles[0] = "Five Day.jpg";
    // The folder parts would lead out of the Ballparks folder, so this name must be neither
    // assigned nor copied.
    five.ParkPhotoFiles[4] = "../../escape.jpg";
    five.ParkEraFirstYear[1] = 1920;
    five.ParkEraLastYear[1] = 1940;
    // Both seasons differ from 100, so an import limited to 1950 must bring the 130 and leave the
    // 140 behind.
    five.ParkYearFactors[kParkHomeRuns][ParkFactorIndex(1, 1950)] = 130;
    five.ParkYearFactors[kParkHomeRuns][ParkFactorIndex(1, 1951)] = 140;
    // Slots count from season 1876, which puts 1950 in slot 74.
    five.ParkErrorFactors[1950 - 1876] = 90;
    five.FenceDistances = {0, 330, 380, 420, 380, 330};
    PutRecord(standard, 5, five);
    BallparkRecord old = SourcePark("Old Six");  // before the photo eras
    // Without the marker the import uses the three single pictures below instead of the grid. The
    // year 1930 is set so that its loss can be seen.
    old.PictureGridMarker = 0;
    old.ParkDayPicture = "Six Day.jpg";
    old.ParkNightPicture = "Six Night.jpg";
    old.ParkAlternatePicture = "Six Alt.jpg";
    old.ParkEraFirstYear[2] = 1930;
    PutRecord(standard, 6, old);
    BallparkRecord late = SourcePark("Old Seven Oh One");  // park 701 lives at record 201
    late.ParkYearFactors[kParkHits][ParkFactorIndex(2, 1950)] = 150;
    PutRecord(standard, 201, late);
    PutRecord(user, 3, SourcePark("Old Two Oh Three"));  // park 203
    WriteWholeFile(source / "PARKS", standard);
    WriteWholeFile(source / "Parks-User", user);
    ParkLayoutRecord theirs = DefaultParkLayout();
    theirs.LayoutPictureName = "Theirs.jpg";
    WriteWholeFile(source / "ParkLayouts", EncodeParkLayout(theirs));
    WriteWholeFile(source / "Ballparks" / "Five Day.jpg", Bytes(80, 5));
    // This name exists on both sides with different bytes and lengths, so an overwrite would show.
    // The night and alternate pictures have no file in the source at all.
    WriteWholeFile(source / "Ballparks" / "Six Day.jpg", Bytes(80, 6));
    WriteWholeFile(p.settings->BallparkPictureFolder / "Six Day.jpg", Bytes(90, 9));  // already here: kept
    options.sourceFolder = source;
    options.lastYearText = "2023";
  }
  // Indexes by park number, not by record number. Changes made through the reference stay in
  // memory until SaveBallparks is called.
  BallparkRecord& Park(int n) { return p.catalog->BallparkTable[static_cast<std::size_t>(n)]; }
  // Joins the program folder and the picture folder in one map; the "pictures" prefix keeps equal
  // file names in the two apart.
  std::map<fs::path, Bytes> Targets() {
    std::map<fs::path, Bytes> all = Snapshot(p.folders.ProgramFolder);
    for (auto& [name, bytes] : Snapshot(p.settings->BallparkPictureFolder)) all[fs::path("pictures") / name] = bytes;
    return all;
  }
};

TEST(ParkImport, EveryRefusalSaysWhyAndLeavesEveryFileAsItWas) {
  // set is a plain function pointer, so the lambdas must capture nothing. text is only the start
  // of the expected message, and a null title means that the title repeats the whole message.
  struct Case {
    const char* what;
    void (*set)(ImportFixture&);
    const char* text;
    const char* title;
  };
  const Case cases[] = {
      {"nothing ticked", [](ImportFixture&) {}, "No Import Categories Selected!", "Invalid Option!"},
      {"first season 1875",
       [](ImportFixture& f) {
         f.options.factors = true;
         f.options.startYearText = "1875";
       },
       "Start Year Must Be 1876 Or Later!", "Invalid Option!"},
      {"last season 2051",
       [](ImportFixture& f) {
         f.options.factors = true;
         f.options.lastYearText = "2051";
       },
       "Start Year Must Be 2050 Or Earlier!", "Invalid Option!"},
      {"1950 to 1949",
       [](ImportFixture& f) {
         f.options.factors = true;
         f.options.startYearText = "1950";
         f.options.lastYearText = "1949";
       },
       "Start Year Must Be Earlier Than Last Year!", "Invalid Option!"},
      {"layouts of 99 bytes",
       [](ImportFixture& f) {
         // A layout file of 99 bytes gets the same answer as a missing one.
         f.options.parkLayouts = true;
         WriteWholeFile(f.source / "ParkLayouts", Bytes(99, 1));
       },
       "Parklayouts file not found in ", nullptr},
      {"no layout file",
       [](ImportFixture& f) {
         f.options.parkLayouts = true;
         fs::remove(f.source / "ParkLayouts");
       },
       "Parklayouts file not found in ", nullptr},
      // The layouts are good but the catalogue is not: the layouts stay unreplaced too.
      {"park 1 not neutral",
       [](ImportFixture& f) {
         f.options.parkLayouts = true;
         f.options.generalInformation = true;
         // Reads the catalogue back and replaces record 1 alone, so the name of the first park is
         // the one thing wrong with it.
         Bytes standard = ReadWholeFile(f.source / "PARKS");
         PutRecord(standard, 1, SourcePark("Somewhere Else"));
         WriteWholeFile(f.source / "PARKS", standard);
       },
       "Invalid Park File In This Folder!", "Invalid File!"},
      {"no catalogue",
       [](ImportFixture& f) {
         f.options.photoAssignments = true;
         fs::remove(f.source / "PARKS");
       },
       "Invalid Park File In This Folder!", "Invalid File!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new fixture for each case keeps the files one case removes or rewrites from reaching the
    // next.
    ImportFixture f;
    c.set(f);
    // Taken after set has run, because several cases change the source folder themselves.
    const auto targets = f.Targets();
    const auto sources = Snapshot(f.source);
    const ParkImportResult r = ImportParkInformation(f.p, f.options);
    EXPECT_FALSE(r.completed);
    // An ASSERT, since the lines below read messages[0].
    ASSERT_EQ(r.messages.size(), 1u);
    // rfind with position 0 can match only at the start, so a result of 0 means that the message
    // begins with the text.
    EXPECT_EQ(r.messages[0].text.rfind(c.text, 0), 0u) << r.messages[0].text;
    EXPECT_EQ(r.messages[0].title, c.title ? std::string(c.title) : r.messages[0].text);
    EXPECT_EQ(f.Targets(), targets);
    EXPECT_EQ(Snapshot(f.source), sources);  // nothing created or changed there
  }
}

TEST(ParkImport, TheLayoutFileAloneIsReplacedWhole) {
  ImportFixture f;
  f.options.parkLayouts = true;
  const ParkImportResult r = ImportParkInformation(f.p, f.options);
  EXPECT_TRUE(r.completed);
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0].text, "Import Complete!");
  EXPECT_EQ(ReadWholeFile(f.p.ProgramFile("ParkLayouts")), ReadWholeFile(f.source / "ParkLayouts"));
  // The table in memory holds the new layout without a separate load.
  EXPECT_EQ(Trim(f.p.catalog->ParkLayoutTable[1].LayoutPictureName), "Theirs.jpg");
  EXPECT_EQ(TrimRight(f.Park(5).ParkName), "Current Five");  // the catalogue is untouched
}

TEST(ParkImport, PicturesGeneralInformationAndFactorsReachTheirParks) {
  ImportFixture f;
  f.options.photoAssignments = f.options.generalInformation = f.options.factors = true;
  // Equal first and last seasons are accepted and mean that one season; only a first season after
  // the last is refused.
  f.options.startYearText = "1950";
  f.options.lastYearText = "1950";
  const ParkImportResult r = ImportParkInformation(f.p, f.options);
  ASSERT_TRUE(r.completed);
  LoadBallparksWith(f.p, "Camden.jpg");  // as the files now hold them

  // Park numbers: PARKS record 5 is park 5, record 201 park 701; Parks-User record 3 park 203.
  EXPECT_EQ(TrimRight(f.Park(5).ParkName), "Old Five");
  EXPECT_EQ(TrimRight(f.Park(5).ParkCity), "Oldtown");
  EXPECT_EQ(f.Park(5).FenceDistances[3], 420);
  EXPECT_EQ(TrimRight(f.Park(701).ParkName), "Old Seven Oh One");
  EXPECT_EQ(TrimRight(f.Park(203).ParkName), "Old Two Oh Three");
  // A blank source record (park 702 at record 202) leaves the park as it was.
  EXPECT_EQ(TrimRight(f.Park(702).ParkName), "Current Seven Oh Two");

  // Factors of the chosen seasons only, and only for parks 1..700.
  EXPECT_EQ(f.Park(5).ParkYearFactors[kParkHomeRuns][ParkFactorIndex(1, 1950)], 130);
  // Season 1951 lies outside the range, so the park keeps its own 100 and not the source's 140.
  EXPECT_EQ(f.Park(5).ParkYearFactors[kParkHomeRuns][ParkFactorIndex(1, 1951)], 100);
  EXPECT_EQ(f.Park(5).ParkErrorFactors[1950 - 1876], 90);
  // The source has 150 here for a season within the range, but park 701 lies above 700.
  EXPECT_EQ(f.Park(701).ParkYearFactors[kParkHits][ParkFactorIndex(2, 1950)], 100);

  // Pictures: the grid and era years; a source record before the eras gives all four
  // eras its three pictures and era years 0; a name that is not a bare file name is not taken.
  EXPECT_EQ(Trim(f.Park(5).ParkPhotoFiles[0]), "Five Day.jpg");
  EXPECT_EQ(Trim(f.Park(5).ParkPhotoFiles[4]), "");
  EXPECT_EQ(f.Park(5).ParkEraFirstYear[1], 1920);
  // The grid holds four eras of three pictures, indexed era * 3 + kind, so the last slot checked
  // is 3 * 3 + 2 = 11.
  for (std::size_t era = 0; era <= 3; ++era) {
    EXPECT_EQ(Trim(f.Park(6).ParkPhotoFiles[era * 3]), "Six Day.jpg");
    EXPECT_EQ(Trim(f.Park(6).ParkPhotoFiles[era * 3 + 1]), "Six Night.jpg");
    EXPECT_EQ(Trim(f.Park(6).ParkPhotoFiles[era * 3 + 2]), "Six Alt.jpg");
  }
  EXPECT_EQ(f.Park(6).ParkEraFirstYear[2], 0);
  const fs::path pictures = f.p.settings->BallparkPictureFolder;
  EXPECT_EQ(ReadWholeFile(pictures / "Five Day.jpg"), Bytes(80, 5));
  EXPECT_EQ(ReadWholeFile(pictures / "Six Day.jpg"), Bytes(90, 9));
  EXPECT_FALSE(fs::exists(pictures / "escape.jpg"));
  EXPECT_FALSE(fs::exists(f.t.root() / "escape.jpg"));
  // Five Day.jpg is the one copy made: Six Day.jpg was already there, and the other assigned names
  // have no file in the source.
  EXPECT_EQ(r.picturesCopied, 1);
}

TEST(ParkImport, TheSourceFolderIsRememberedBetweenRuns) {
  ImportFixture f;
  // Before the first save the remembered folder is an empty path and not an error.
  EXPECT_EQ(LoadParkImportFolder(f.p), fs::path());
  SaveParkImportFolder(f.p, f.source);
  EXPECT_EQ(LoadParkImportFolder(f.p), f.source);
}

}  // namespace
}  // namespace bb
