/*
 * Checks PictureFileTest, which accepts or refuses a file name in a folder under a set of options,
 * and the two overloads of GenericPictureFor, which give a role and a mirrored flag. The file
 * tests fill a temporary folder through WritePicture; those for extensions and names then ask
 * about the same name before and after one option changes, so that the changed answer belongs to
 * that option. The generic picture tests write no files and run tables of games, positions and
 * hands.
 */
#include "platform/media/media_files.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/test_program.h"

namespace bb {
namespace {

// A file of `size` bytes whose first bytes are those of the picture kind named.
void WritePicture(const std::filesystem::path& file, std::size_t size, const std::string& kind) {
  // A kind not listed here gets no head, so its file is filler from the first byte.
  std::string head = kind == "BMP" ? "BM" : kind == "GIF" ? "GIF8" : kind == "WMF" ? "\xD7\xCD\xC6\x9A" : kind == "JPG" ? "\xFF\xD8" : "";
  std::string bytes = head + std::string(size > head.size() ? size - head.size() : 0, 'x');
  // Cuts the head when the size asked for is smaller than it: size 1 with "JPG" leaves one byte.
  // The file therefore has exactly the size asked for.
  bytes.resize(size);
  // The unnamed stream closes at the end of this statement, so the bytes are written out before a
  // test looks at the file.
  std::ofstream(file, std::ios::binary) << bytes;
}

class MediaFilesTest : public ::testing::Test {
 protected:
  // Each test runs on a fresh fixture object, so files written by one test are not in the folder
  // of the next.
  test::TempDir dir;
};

TEST_F(MediaFilesTest, EachSizeRuleHoldsAtItsByte) {
  for (std::uintmax_t minBytes : {11u, 50u, 51u, 100u}) {
    PictureTestOptions rule;
    rule.minBytes = minBytes;
    // The lower bound is inclusive: with minBytes 11, a file of 10 bytes is refused and files of
    // 11 and 12 pass.
    for (std::uintmax_t size : {minBytes - 1, minBytes, minBytes + 1}) {
      const std::string name = "p" + std::to_string(minBytes) + "_" + std::to_string(size) + "x.jpg";
      WritePicture(dir.path() / name, size, "JPG");
      EXPECT_EQ(PictureFileTest(dir.path(), name, rule).has_value(), size >= minBytes) << name;
    }
  }
}

TEST_F(MediaFilesTest, EachExtensionRuleIsAnOption) {
  // The png and jpe files carry JPG bytes and the same 200 bytes as the accepted ones, so their
  // refusal below comes from the name's ending and not from size or content.
  struct File {
    const char* name;
    const char* kind;
  } files[] = {{"photo1.jpg", "JPG"}, {"photo2.BMP", "BMP"}, {"photo3.gif", "GIF"}, {"photo4.wmf", "WMF"},
               {"photo5.jpeg", "JPG"}, {"photo6xjpeg", "JPG"}, {"photo7.png", "JPG"}, {"photo8.jpe", "JPG"}};
  for (const File& f : files) WritePicture(dir.path() / f.name, 200, f.kind);
  PictureTestOptions all;
  all.acceptJpegFive = true;
  struct Case {
    const char* name;
    bool PictureTestOptions::*off;  // the option that turns this file away
  } cases[] = {{"photo1.jpg", &PictureTestOptions::acceptJpg},    {"photo2.BMP", &PictureTestOptions::acceptBmp},
               {"photo3.gif", &PictureTestOptions::acceptGif},    {"photo4.wmf", &PictureTestOptions::acceptWmf},
               {"photo6xjpeg", &PictureTestOptions::acceptJpegFour}};
  for (const Case& c : cases) {
    // The file must pass with the options on first; otherwise the refusal below would not show
    // which rule caused it.
    EXPECT_TRUE(PictureFileTest(dir.path(), c.name, all)) << c.name;
    PictureTestOptions without = all;
    // The member pointer turns off one option on a copy, so the next case starts again from the
    // full set.
    without.*(c.off) = false;
    EXPECT_FALSE(PictureFileTest(dir.path(), c.name, without)) << c.name;
  }
  // ".JPEG" passes by its last four characters or by its own rule.
  PictureTestOptions fiveOnly = all;
  // With the four-character rule off, "photo5.jpeg" still passes because its last five characters
  // are ".jpeg", while "photo6xjpeg" ends in "xjpeg" and fails.
  fiveOnly.acceptJpegFour = false;
  EXPECT_TRUE(PictureFileTest(dir.path(), "photo5.jpeg", fiveOnly));
  EXPECT_FALSE(PictureFileTest(dir.path(), "photo6xjpeg", fiveOnly));
  fiveOnly.acceptJpegFive = false;
  EXPECT_FALSE(PictureFileTest(dir.path(), "photo5.jpeg", fiveOnly));
  EXPECT_FALSE(PictureFileTest(dir.path(), "photo7.png", all));
  EXPECT_FALSE(PictureFileTest(dir.path(), "photo8.jpe", all));
}

TEST_F(MediaFilesTest, NameFormAndContentRules) {
  WritePicture(dir.path() / "a.gif", 200, "GIF");
  WritePicture(dir.path() / "ab.gif", 200, "GIF");
  WritePicture(dir.path() / "under_.jpg", 200, "JPG");
  WritePicture(dir.path() / "fake.bmp", 200, "JPG");  // the bytes of another kind
  // One rule object serves the whole test and an option once relaxed stays relaxed, so the order
  // of the steps matters: each refusal below must come before its option is changed.
  PictureTestOptions rule;
  EXPECT_FALSE(PictureFileTest(dir.path(), "a.gif", rule));   // five characters
  EXPECT_TRUE(PictureFileTest(dir.path(), "ab.gif", rule));   // six
  rule.minNameLength = 5;
  EXPECT_TRUE(PictureFileTest(dir.path(), "a.gif", rule));
  EXPECT_FALSE(PictureFileTest(dir.path(), " ab.gif", rule));
  rule.refuseLeadingBlank = false;
  // The folder holds "ab.gif" and no file with a leading blank, so the blank must not keep the
  // file from being found once the rule is off.
  EXPECT_TRUE(PictureFileTest(dir.path(), " ab.gif", rule));
  EXPECT_FALSE(PictureFileTest(dir.path(), "under_.jpg", rule));
  rule.checkUnderscore = false;
  EXPECT_TRUE(PictureFileTest(dir.path(), "under_.jpg", rule));
  EXPECT_FALSE(PictureFileTest(dir.path(), "fake.bmp", rule));
  rule.checkContent = false;
  EXPECT_TRUE(PictureFileTest(dir.path(), "fake.bmp", rule));
  // Never a path, whatever the options.
  for (const char* name : {"sub/ab.gif", "..\\ab.gif", "C:ab.gif", "../ab.gif"}) EXPECT_FALSE(PictureFileTest(dir.path(), name, rule)) << name;
  EXPECT_TRUE(PictureFileTest(dir.path(), "AB.GIF", rule));  // without regard to case
}

TEST(GenericPictureChoice, MostRealGamesTiesToTheLowerPositionLeftThrowersMirrored) {
  struct Case {
    // Indexed by position number, 1 to 9. A position needs more than zero games to be chosen: the
    // row with -4 games for position 1 gives the outfielder, just as the row without games does.
    std::array<int, 10> games;
    char throws;
    GenericPictureChoice want;
  } cases[] = {
      {{0, 30, 0, 0, 0, 0, 0, 0, 0, 0}, 'R', {GenericRole::Pitcher, false}},
      {{0, 30, 0, 0, 0, 0, 0, 0, 0, 0}, 'L', {GenericRole::Pitcher, true}},
      {{0, 0, 80, 0, 0, 0, 0, 0, 0, 0}, 'R', {GenericRole::Catcher, false}},
      {{0, 0, 0, 40, 0, 0, 0, 0, 0, 12}, 'L', {GenericRole::FirstBaseman, true}},
      {{0, 0, 0, 0, 50, 50, 0, 0, 0, 0}, 'R', {GenericRole::Fielder, false}},       // tie: second base
      {{0, 0, 0, 0, 0, 0, 20, 0, 20, 0}, 'R', {GenericRole::Fielder, false}},       // tie: shortstop
      {{0, 0, 0, 10, 0, 0, 0, 11, 0, 0}, 'R', {GenericRole::Outfielder, false}},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 5}, 'R', {GenericRole::Outfielder, false}},
      {{99, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 'L', {GenericRole::Outfielder, true}},      // element 0 is not a position
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 'S', {GenericRole::Outfielder, false}},      // no games at all
      {{0, -4, 0, 0, 0, 0, 0, 0, 0, 0}, 'R', {GenericRole::Outfielder, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(GenericPictureFor(c.games, c.throws), c.want);
}

// A batter is mirrored by the batting hand and a pitcher by the throwing hand, in both cases for
// 'L' alone. A fielder is mirrored for any throwing hand here but 'R'. The overload that takes
// games differs: there an outfielder who throws 'S' is not mirrored, here he is, so the two cannot
// share one hand rule.
TEST(GenericPictureTest, ByWhatTheCardShowsAndTheHands) {
  struct Case {
    GenericShownAs as;
    int position;
    char bats, throws;
    GenericPictureChoice want;
  } cases[] = {
      {GenericShownAs::Batter, 6, 'L', 'R', {GenericRole::Batter, true}},
      {GenericShownAs::Batter, 6, 'R', 'L', {GenericRole::Batter, false}},
      {GenericShownAs::Batter, 2, 'S', 'L', {GenericRole::Batter, false}},     // a switch-hitter: right
      {GenericShownAs::Pitcher, 1, 'L', 'L', {GenericRole::Pitcher, true}},
      {GenericShownAs::Pitcher, 1, 'L', ' ', {GenericRole::Pitcher, false}},   // no hand: right
      {GenericShownAs::Fielder, 1, 'R', 'R', {GenericRole::Pitcher, false}},
      {GenericShownAs::Fielder, 2, 'R', 'R', {GenericRole::Catcher, false}},
      {GenericShownAs::Fielder, 3, 'R', 'L', {GenericRole::FirstBaseman, true}},
      {GenericShownAs::Fielder, 4, 'R', ' ', {GenericRole::Fielder, true}},     // no hand: left
      {GenericShownAs::Fielder, 6, 'R', 'R', {GenericRole::Fielder, false}},
      {GenericShownAs::Fielder, 7, 'R', 'S', {GenericRole::Outfielder, true}},
      {GenericShownAs::Fielder, 9, 'L', 'R', {GenericRole::Outfielder, false}},
  };
  for (const Case& c : cases) {
    // The string comes first so that the two letters are appended as characters, as in "6LR";
    // adding them to the bare int would give a number.
    SCOPED_TRACE(std::to_string(c.position) + c.bats + c.throws);
    EXPECT_EQ(GenericPictureFor(c.as, c.position, c.bats, c.throws), c.want);
  }
}

}  // namespace
}  // namespace bb
