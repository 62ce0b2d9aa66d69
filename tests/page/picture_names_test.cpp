#include "page/picture_names.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/test_program.h"

namespace bb {
namespace {

constexpr PanelPicture kLeader = PanelPicture::LeaderPhoto;
constexpr PanelPicture kList = PanelPicture::ListLogo;
constexpr PanelPicture kCoach = PanelPicture::CoachPhoto;
constexpr PanelPicture kFavourite = PanelPicture::FavouriteLogo;

// A JPEG-headed file of `size` bytes.
void WriteJpeg(const std::filesystem::path& file, std::size_t size) {
  std::string bytes = "\xFF\xD8" + std::string(size > 2 ? size - 2 : 0, 'x');
  bytes.resize(size);
  std::ofstream(file, std::ios::binary) << bytes;
}

TEST(PictureNames, EachNameTestOfEachColumn) {
  struct Case {
    const char* name;
    bool leader, list, coach, favourite;
  } cases[] = {
      {"smith.jpg", true, true, true, true},
      {"smith.BMP", true, true, true, true},
      {"smith.gif", true, true, true, true},
      {"smith.wmf", true, true, true, false},      // the favourite logo takes no metafile
      {"smith.jpeg", true, true, true, true},      // ".JPEG" by its five or its four characters
      {"smithxjpeg", false, false, true, true},    // "JPEG" without its dot only for the coach and favourite
      {"smith.png", false, false, false, false},
      {"a.jpg", false, false, false, true},        // five characters: short of six, no least length for the favourite
      {"ab.jpg", true, true, true, true},
      {" ab.jpg", false, true, true, true},        // a stored leading blank fails only the leader's photo
      {"0ab.jpg", false, true, true, true},        // so does a leading 0
      {"9ab.jpg", true, true, true, true},
      {"_ab.jpg", false, true, true, true},        // and any other character that is no letter or 1..9
      {"Zab.jpg", true, true, true, true},
      {"ab.jpg   ", true, true, true, true},       // trailing blanks are trimmed before the ending is taken
      {"x/ab.jpg", false, false, false, false},    // never a folder in a name
      {"x\\ab.jpg", false, false, false, false},
      {"..", false, false, false, false},
      {"", false, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PanelPictureNamePasses(kLeader, c.name), c.leader) << "leader " << c.name;
    EXPECT_EQ(PanelPictureNamePasses(kList, c.name), c.list) << "list " << c.name;
    EXPECT_EQ(PanelPictureNamePasses(kCoach, c.name), c.coach) << "coach " << c.name;
    EXPECT_EQ(PanelPictureNamePasses(kFavourite, c.name), c.favourite) << "favourite " << c.name;
  }
}

TEST(PictureNames, EachColumnsLeastFileLengthAndAMissingFile) {
  test::TempDir dir;
  struct Case {
    PanelPicture kind;
    std::size_t least;
  } cases[] = {{kLeader, 20}, {kList, 50}, {kCoach, 50}, {kFavourite, 11}};
  for (const Case& c : cases) {
    for (std::size_t size : {c.least - 1, c.least, c.least + 1}) {
      const std::string name = "k" + std::to_string(static_cast<int>(c.kind)) + "s" + std::to_string(size) + ".jpg";
      WriteJpeg(dir.path() / name, size);
      EXPECT_EQ(PanelPictureFile(c.kind, dir.path(), name).has_value(), size >= c.least) << name;
    }
    EXPECT_FALSE(PanelPictureFile(c.kind, dir.path(), "missing.jpg")) << static_cast<int>(c.kind);
  }
}

TEST(PictureNames, AFileIsFoundWhateverItsLetterCaseAndAFailedNameIsNotLookedFor) {
  test::TempDir dir;
  WriteJpeg(dir.path() / "Jones.JPG", 200);
  WriteJpeg(dir.path() / "0jones.jpg", 200);
  std::optional<MediaFile> found = PanelPictureFile(kLeader, dir.path(), "jones.jpg ");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->path.filename(), "Jones.JPG");
  EXPECT_EQ(found->size, 200u);
  // The file is there, but its name fails the leader's test; the logo beside a list takes it.
  EXPECT_FALSE(PanelPictureFile(kLeader, dir.path(), "0jones.jpg"));
  EXPECT_TRUE(PanelPictureFile(kList, dir.path(), "0jones.jpg"));
  // A file that is no picture of its kind counts as one that cannot be loaded.
  std::ofstream(dir.path() / "plain.jpg", std::ios::binary) << std::string(200, 'x');
  EXPECT_FALSE(PanelPictureFile(kCoach, dir.path(), "plain.jpg"));
}

TEST(PictureNames, ProbingLeavesTheFolderAsItWas) {
  test::TempDir dir;
  WriteJpeg(dir.path() / "kept.jpg", 100);
  for (PanelPicture kind : {kLeader, kList, kCoach, kFavourite}) {
    for (const char* name : {"kept.jpg", "absent.jpg", "absent.gif", "bad.png"}) {
      (void)PanelPictureFile(kind, dir.path(), name);
    }
  }
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    ++files;
    EXPECT_EQ(entry.path().filename(), "kept.jpg");
    EXPECT_EQ(entry.file_size(), 100u);
  }
  EXPECT_EQ(files, 1);
}

TEST(PictureNames, TheDefaultLeaderPhotoName) {
  struct Case {
    const char* last;
    const char* first;
    const char* expected;
  } cases[] = {
      {"Smith", "John", "Smith_John.jpg"},
      {"  Smith  ", " John ", "Smith_John.jpg"},
      {"Abcdefghijklmnopqrstuvwx", "Yz12", "Abcdefghijklmnopqrstuvwx_Y.jpg"},  // cut to 26
      {"Abcdefghijklmnopqrstuvwxy", "Z", "Abcdefghijklmnopqrstuvwxy_.jpg"},
      {"Abcdefghijklmno", "Pq rstuvwxyz", "Abcdefghijklmno_Pq rstuvwx.jpg"},
      {"Abcdefghijklmnopqrstu", "Vw   xyz", "Abcdefghijklmnopqrstu_Vw.jpg"},    // the cut leaves blanks, trimmed
      {"", "", "_.jpg"},
  };
  for (const Case& c : cases) EXPECT_EQ(DefaultLeaderPhotoName(c.last, c.first), c.expected) << c.last;
}

}  // namespace
}  // namespace bb
