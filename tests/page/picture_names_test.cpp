#include "page/picture_names.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "records/player/player_record.h"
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

// A player with these real-season at-bats as a batter and against him as a pitcher,
// split between left- and right-handed opponents.
PlayerRecord Leader(int batting, int pitching, char bats, char throws) {
  PlayerRecord r;
  r.LastName = "Smith";
  r.FirstName = "John";
  r.Bats = bats;
  r.Throws = throws;
  const auto left = static_cast<std::size_t>(StatLineIndex(1, kRealKind));
  const auto right = static_cast<std::size_t>(StatLineIndex(2, kRealKind));
  r.SplitBattingLines[left].AtBats = static_cast<std::int16_t>(batting / 2);
  r.SplitBattingLines[right].AtBats = static_cast<std::int16_t>(batting - batting / 2);
  r.SplitPitchingLines[left].AtBats = static_cast<std::int16_t>(pitching - pitching / 2);
  r.SplitPitchingLines[right].AtBats = static_cast<std::int16_t>(pitching / 2);
  // Replay-season and game lines never count.
  r.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(1, kReplayKind))].AtBats = 900;
  r.SplitPitchingLines[static_cast<std::size_t>(StatLineIndex(2, kGameKind))].AtBats = 900;
  return r;
}

TEST(PictureNames, TheGenericFigureByAtBatsAndHand) {
  struct Case {
    int batting, pitching;
    char bats, throws;
    GenericRole role;
    bool mirrored;
  } cases[] = {
      {301, 0, 'L', 'R', GenericRole::Batter, true},      {301, 0, 'R', 'L', GenericRole::Batter, false},
      {301, 0, 'S', 'L', GenericRole::Batter, false},     // a switch-hitter faces as a right-hander
      {3, 2, 'L', 'R', GenericRole::Batter, true},        // one at-bat more is enough
      {2, 2, 'L', 'R', GenericRole::Pitcher, false},      // a tie makes him a pitcher
      {0, 0, 'L', 'L', GenericRole::Pitcher, true},       // so do no at-bats at all
      {0, 0, 'R', 'R', GenericRole::Pitcher, false},
      {40, 700, 'L', 'S', GenericRole::Pitcher, false},
  };
  for (const Case& c : cases) {
    const GenericPictureChoice choice = LeaderGenericPicture(Leader(c.batting, c.pitching, c.bats, c.throws));
    EXPECT_EQ(choice, (GenericPictureChoice{c.role, c.mirrored})) << c.batting << " " << c.pitching << c.bats << c.throws;
  }
}

TEST(PictureNames, TheLeadersPhotoOrGenericFigure) {
  test::TempDir dir;
  WriteJpeg(dir.path() / "smith.jpg", 100);
  WriteJpeg(dir.path() / "Smith_John.jpg", 100);  // a failed name is not followed to its default either
  const GenericPictureChoice batter{GenericRole::Batter, false};
  struct Case {
    const char* stored;
    int imageIndex;
    bool genericOption;
    bool photo;
    bool generic;
    const char* storedAfter;
  } cases[] = {
      {"smith.jpg", 1, false, true, false, "smith.jpg"},
      {"smith.jpg", 3, true, true, false, "smith.jpg"},
      {"absent.jpg", 1, false, false, true, "absent.jpg"},   // the first list always falls back
      {"absent.jpg", 0, false, false, true, "absent.jpg"},
      {"absent.jpg", 2, false, false, false, "absent.jpg"},  // a later list only with the option on
      {"absent.jpg", 2, true, false, true, "absent.jpg"},
      {"0smith.jpg", 1, false, false, true, "Smith_John.jpg"},
      {"0smith.jpg", 2, false, false, false, "Smith_John.jpg"},
      {"", 2, true, false, true, "Smith_John.jpg"},
  };
  for (const Case& c : cases) {
    PlayerRecord r = Leader(300, 0, 'R', 'R');
    r.PhotoFile = c.stored;
    const LeaderPhotoPick pick = PickLeaderPhoto(r, dir.path(), c.imageIndex, c.genericOption);
    EXPECT_EQ(pick.photo.has_value(), c.photo) << c.stored << " " << c.imageIndex;
    if (pick.photo) { EXPECT_EQ(pick.photo->path.filename(), "smith.jpg"); }
    EXPECT_EQ(pick.generic.has_value(), c.generic) << c.stored << " " << c.imageIndex;
    if (pick.generic) { EXPECT_EQ(*pick.generic, batter); }
    EXPECT_EQ(r.PhotoFile, c.storedAfter) << c.stored;
  }
}

}  // namespace
}  // namespace bb
