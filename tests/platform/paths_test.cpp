#include "platform/paths.h"

#include <fstream>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace bb
