#include "platform/files/paths.h"

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "platform/files/file_bytes_cache.h"
#include "platform/files/folder_index.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

TEST(Paths, NamesResolveWhateverTheirCase) {
  test::TempDir dir;
  fs::create_directories(dir.path() / "League" / "Sub");
  std::ofstream(dir.path() / "League" / "ztplayer") << "x";
  EXPECT_EQ(InFolder(dir.path() / "League", "ZTPLAYER"), dir.path() / "League" / "ztplayer");
  EXPECT_EQ(ResolveCase(dir.path() / "LEAGUE" / "sub" / "NewFile"), dir.path() / "League" / "Sub" / "NewFile");
  // A file created after the folder was indexed is still found.
  std::ofstream(dir.path() / "League" / "Teamdata") << "y";
  EXPECT_EQ(InFolder(dir.path() / "league", "TEAMDATA"), dir.path() / "League" / "Teamdata");
}

// A name looked up in another case than any file has, so the lookup misses the name
// as given and consults the folder's index.
fs::path MissInAnotherCase(const fs::path& folder, int k) { return InFolder(folder, "NEW-" + std::to_string(k)); }

TEST(Paths, TheIndexFollowsTheProgramsOwnChangesWithoutListingAgain) {
  test::TempDir dir;
  fs::path folder = dir.path() / "Box";
  fs::create_directories(folder);
  MissInAnotherCase(folder, 0);  // the folder's first listing
  long long listed = FolderListings();
  for (int k = 0; k < 300; ++k) {
    // Each way the program makes a file, then a lookup that consults the index.
    fs::path file = folder / ("box-" + std::to_string(k));
    switch (k % 3) {
      case 0: WriteWholeFile(file, Bytes{1, 2, 3}); break;
      case 1: WriteRecord(file, 2, 4, Bytes{1, 2, 3, 4}); break;
      default: AppendLine(file, "line"); break;
    }
    ASSERT_EQ(InFolder(folder, "BOX-" + std::to_string(k)), file);
    ASSERT_EQ(MissInAnotherCase(folder, k), folder / ("NEW-" + std::to_string(k)));
  }
  EXPECT_EQ(FolderListings(), listed);
  // Renames and deletes are followed as well.
  ASSERT_TRUE(RenameNoted(folder / "box-0", folder / "Renamed"));
  EXPECT_EQ(InFolder(folder, "RENAMED"), folder / "Renamed");
  EXPECT_EQ(InFolder(folder, "BOX-0"), folder / "BOX-0");
  ASSERT_TRUE(RemoveNoted(folder / "box-1"));
  EXPECT_EQ(InFolder(folder, "BOX-1"), folder / "BOX-1");
  ASSERT_TRUE(MakeFolderNoted(folder / "Sub"));
  EXPECT_EQ(InFolder(folder, "sub"), folder / "Sub");
  EXPECT_EQ(FolderListings(), listed);
}

TEST(Paths, AChangeByAnotherHandListsTheFolderAgain) {
  test::TempDir dir;
  fs::path folder = dir.path() / "League";
  fs::create_directories(folder);
  WriteWholeFile(folder / "Teamdata", Bytes{1});
  EXPECT_EQ(InFolder(folder, "TEAMDATA"), folder / "Teamdata");
  // Folder times may be coarse; let the clock move before the outside change.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  std::ofstream(folder / "Outside") << "x";
  long long listed = FolderListings();
  EXPECT_EQ(InFolder(folder, "OUTSIDE"), folder / "Outside");
  EXPECT_EQ(FolderListings(), listed + 1);
  // A change of the program's own after an outside one is not mistaken for the only one.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  std::ofstream(folder / "Second") << "x";
  WriteWholeFile(folder / "Mine", Bytes{1});
  EXPECT_EQ(InFolder(folder, "SECOND"), folder / "Second");
  EXPECT_EQ(InFolder(folder, "MINE"), folder / "Mine");
  // Nor is a rename of the program's own within the folder.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  std::ofstream(folder / "Third") << "x";
  ASSERT_TRUE(RenameNoted(folder / "Mine", folder / "Moved"));
  EXPECT_EQ(InFolder(folder, "THIRD"), folder / "Third");
  EXPECT_EQ(InFolder(folder, "MOVED"), folder / "Moved");
  EXPECT_EQ(InFolder(folder, "MINE"), folder / "MINE");
}

TEST(Paths, WindowsPathsLandUnderTheMappedDrive) {
  test::TempDir dir;
  PathMap map;
  map.MapDrive("C:", dir.path());
  map.MapDrive("d", dir.path() / "other");
  EXPECT_EQ(map.ToNative("C:\\quorvant-data\\baseball\\x"), dir.path() / "quorvant-data" / "baseball" / "x");
  EXPECT_EQ(map.ToNative("d:\\Seasons\\"), dir.path() / "other" / "Seasons");
  map.SetCurrentDrive("C");
  EXPECT_EQ(map.ToNative("\\quorvant-data\\Baseball-status.txt"), dir.path() / "quorvant-data" / "Baseball-status.txt");
  EXPECT_EQ(map.ToNative("PARKS", dir.path() / "program"), dir.path() / "program" / "PARKS");
  // An unmapped letter uses the default folder.
  map.SetDefaultDriveFolder(dir.path() / "home");
  EXPECT_EQ(map.ToNative("E:\\a"), dir.path() / "home" / "a");
}

TEST(Paths, BareNameCheck) {
  struct Case {
    const char* name;
    bool bare;
  } cases[] = {{"SKED.SKD", true}, {"My Team.jpg", true}, {"", false},       {".", false},
               {"..", false},      {"a/b", false},        {"a\\b", false},   {"C:x", false},
               {"/etc", false},    {"..x", true}};
  for (const auto& c : cases) EXPECT_EQ(IsBareName(c.name), c.bare) << c.name;
}

TEST(Paths, TypedFolderNameCheck) {
  struct Case {
    std::string name;
    bool fine;
  } cases[] = {{"ZT1884UnionAssociation", true}, {"ZT2024 Opening Day", true}, {"..x", true},
               {"", false},                      {"..", false},                {"ZT/1884", false},
               {"ZT\\1884", false},             {"C:ZT", false},              {" ZT1884", false},
               {"ZT1884 ", false},               {"ZT1884.", false},           {"ZT\t1884", false},
               {std::string(255, 'z'), true},    {std::string(256, 'z'), false}};
  for (const auto& c : cases) EXPECT_EQ(IsTypedFolderName(c.name), c.fine) << c.name;
}

TEST(Paths, ATargetFolderIsNeitherItsSourceNorInsideItNorTheActiveLeague) {
  test::TempDir dir;
  const fs::path seasons = dir.path() / "Seasons";
  for (const char* f : {"ZT1884", "ZT1884/Inner", "ZT1890", "Other"}) fs::create_directories(seasons / f);
  fs::create_directory_symlink(seasons / "ZT1884", dir.path() / "link");
  const fs::path source = seasons / "ZT1884", active = seasons / "ZT1890";
  struct Case {
    fs::path target;
    TargetProblem problem;
  } cases[] = {
      {seasons / "Other", TargetProblem::None},
      {seasons / "New", TargetProblem::None},                      // not there yet
      {seasons / "ZT18845", TargetProblem::None},                  // a longer name is no folder below
      {source, TargetProblem::IsSource},
      {seasons / "zt1884/", TargetProblem::IsSource},              // letter case and a closing separator
      {seasons / "Other" / ".." / "ZT1884", TargetProblem::IsSource},
      {dir.path() / "link", TargetProblem::IsSource},              // through a link
      {seasons / "ZT1884" / "Inner", TargetProblem::InsideSource},
      {seasons / "ZT1884" / "New" / "Deeper", TargetProblem::InsideSource},
      {active, TargetProblem::IsActiveLeague},
      {seasons / "ZT1890" / "Sub", TargetProblem::None},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckTargetFolder(source, c.target, active), c.problem) << c.target;
}

TEST(Paths, TheDrivesAreTheMappedLettersAndTheCurrentOne) {
  PathMap map;
  map.MapDrive("e", "/tmp/e");
  map.MapDrive("C:", "/tmp/c");
  map.SetCurrentDrive("D:");
  EXPECT_EQ(map.Drives(), (std::vector<std::string>{"C:", "D:", "E:"}));
}

TEST(Paths, ACheckedListingTellsWhetherANameIsThere) {
  test::TempDir dir;
  fs::path folder = dir.path() / "League";
  fs::create_directories(folder);
  WriteWholeFile(folder / "Kept.flm", Bytes{1});
  // Outside a scope nothing is trusted, and a folder never listed is not answered.
  MissInAnotherCase(folder, 0);
  EXPECT_EQ(ListedInCheckedFolder(folder / "Kept.flm"), std::nullopt);
  StampCheckScope scope;
  EXPECT_EQ(ListedInCheckedFolder(folder / "Kept.flm"), std::nullopt);  // not checked in this round yet
  MissInAnotherCase(folder, 1);                                        // the round's check
  const long long listed = FolderListings();
  EXPECT_EQ(ListedInCheckedFolder(folder / "Kept.flm"), true);
  EXPECT_EQ(ListedInCheckedFolder(folder / "KEPT.FLM"), true);
  EXPECT_EQ(ListedInCheckedFolder(folder / "New.flm"), false);
  // The program's own changes are in the listing at once.
  WriteWholeFile(folder / "New.flm", Bytes{2});
  EXPECT_EQ(ListedInCheckedFolder(folder / "new.flm"), true);
  ASSERT_TRUE(RenameNoted(folder / "Kept.flm", folder / "Moved.flm"));
  EXPECT_EQ(ListedInCheckedFolder(folder / "Kept.flm"), false);
  EXPECT_EQ(ListedInCheckedFolder(folder / "Moved.flm"), true);
  ASSERT_TRUE(RemoveNoted(folder / "New.flm"));
  EXPECT_EQ(ListedInCheckedFolder(folder / "New.flm"), false);
  EXPECT_EQ(ListedInCheckedFolder(dir.path() / "Elsewhere" / "New.flm"), std::nullopt);
  EXPECT_EQ(FolderListings(), listed);
}

// A run of renames goes as one noted change of the folder: the listing follows every
// one of them without a new listing, a rename that fails ends the run with those
// before it noted, and a step that throws before a rename leaves the run as far as
// it got, noted too.
TEST(Paths, ARunOfRenamesIsNotedAsOneChange) {
  test::TempDir dir;
  fs::path folder = dir.path() / "League";
  fs::create_directories(folder);
  for (const char* name : {"a.tmp", "b.tmp", "c.tmp", "d.tmp"}) WriteWholeFile(folder / name, Bytes{1});
  StampCheckScope scope;
  MissInAnotherCase(folder, 0);  // the round's check of the folder
  const long long listed = FolderListings();
  struct Case {
    std::vector<std::pair<std::string, std::string>> names;
    int throwAt;        // the step that throws (-1: none)
    std::size_t done;   // renames made
  } cases[] = {
      {{{"a.tmp", "A.flm"}, {"b.tmp", "B.box"}}, -1, 2},
      {{{"c.tmp", "C.flm"}, {"missing.tmp", "M.flm"}, {"d.tmp", "D.flm"}}, -1, 1},
      {{{"d.tmp", "D.flm"}, {"C.flm", "E.flm"}}, 1, 1},
  };
  for (const Case& c : cases) {
    std::vector<std::size_t> steps;
    std::size_t done = 0;
    try {
      done = RenameAllNoted(folder, c.names, [&](std::size_t i) {
        steps.push_back(i);
        if (static_cast<int>(i) == c.throwAt) throw std::runtime_error("stop");
      });
      EXPECT_EQ(c.throwAt, -1);
    } catch (const std::runtime_error&) {
      EXPECT_NE(c.throwAt, -1);
      done = steps.size() - 1;
    }
    EXPECT_EQ(done, c.done);
    for (std::size_t i = 0; i < c.names.size(); ++i) {
      const auto& [from, to] = c.names[i];
      const bool made = i < c.done;
      // Each answer comes from the listing, in whatever case it is asked for.
      EXPECT_EQ(ListedInCheckedFolder(folder / to), made) << to;
      EXPECT_EQ(fs::exists(folder / to), made) << to;
      if (made) { EXPECT_EQ(ListedInCheckedFolder(folder / from), false) << from; }
      if (made) { EXPECT_EQ(InFolder(folder, FoldCase(to)), folder / to); }
    }
  }
  EXPECT_EQ(FolderListings(), listed);
  // A change from another hand before a run is not taken for the run's own.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  std::ofstream(folder / "Outside") << "x";
  ASSERT_EQ(RenameAllNoted(folder, {{"A.flm", "F.flm"}}, [](std::size_t) {}), 1u);
  EXPECT_EQ(ListedInCheckedFolder(folder / "Outside"), std::nullopt);
  EXPECT_EQ(InFolder(folder, "OUTSIDE"), folder / "Outside");
  EXPECT_EQ(FolderListings(), listed + 1);
}

// The look at the folder's time that follows one of the program's own changes stands
// for the round's check of the listing; one that finds another hand's change first
// drops the listing instead.
TEST(Paths, ANotedChangeChecksTheListingForTheRound) {
  test::TempDir dir;
  fs::path folder = dir.path() / "League";
  fs::create_directories(folder);
  WriteWholeFile(folder / "Old", Bytes{1});
  {
    StampCheckScope earlier;
    MissInAnotherCase(folder, 0);  // listed and checked in an earlier round
  }
  StampCheckScope scope;
  EXPECT_EQ(ListedInCheckedFolder(folder / "Old"), std::nullopt);
  const long long listed = FolderListings();
  WriteWholeFile(folder / "New", Bytes{2});
  EXPECT_EQ(ListedInCheckedFolder(folder / "NEW"), true);
  EXPECT_EQ(ListedInCheckedFolder(folder / "old"), true);
  EXPECT_EQ(ListedInCheckedFolder(folder / "Other"), false);
  EXPECT_EQ(FolderListings(), listed);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  std::ofstream(folder / "Outside") << "x";
  WriteWholeFile(folder / "Third", Bytes{3});
  EXPECT_EQ(ListedInCheckedFolder(folder / "Third"), std::nullopt);
  EXPECT_EQ(InFolder(folder, "OUTSIDE"), folder / "Outside");
  EXPECT_EQ(FolderListings(), listed + 1);
}

}  // namespace
}  // namespace bb
