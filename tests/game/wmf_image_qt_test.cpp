#include "game/wmf_image_qt.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "platform/media/media_files.h"
#include "support/test_program.h"

namespace bb::test {
namespace {

// A metafile of a filled rectangle over a 100 x 150 window: the placeable header,
// the standard header and six records.
std::vector<std::uint8_t> RectangleMetafile(std::uint32_t bgr) {
  std::vector<std::uint8_t> b;
  auto w16 = [&b](int v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
  };
  auto w32 = [&](std::uint32_t v) {
    w16(static_cast<int>(v & 0xFFFF));
    w16(static_cast<int>(v >> 16));
  };
  const int placeable[] = {0xCDD7, 0x9AC6, 0, 0, 0, 100, 150, 96, 0, 0};
  int checksum = 0;
  for (int v : placeable) {
    w16(v);
    checksum ^= v;
  }
  w16(checksum);
  w16(1);          // in memory
  w16(9);          // header words
  w16(0x0300);     // version
  w32(40);         // file words
  w16(1);          // objects
  w32(7);          // largest record
  w16(0);
  w32(5), w16(0x020B), w16(0), w16(0);      // window origin
  w32(5), w16(0x020C), w16(150), w16(100);  // window extent
  w32(7), w16(0x02FC), w16(0), w32(bgr), w16(0);  // solid brush
  w32(4), w16(0x012D), w16(0);                    // select it
  w32(7), w16(0x041B), w16(150), w16(100), w16(0), w16(0);  // rectangle
  w32(3), w16(0);                                 // end
  return b;
}

TEST(WmfImageTest, AMetafileIsDrawnInItsProportions) {
  TempDir dir;
  auto file = dir.path() / "fielder.wmf";
  auto bytes = RectangleMetafile(0x0000FF);  // red
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  QImage image = LoadWmfImage(file.string(), 100);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), 100);
  EXPECT_NEAR(image.height(), 150, 1);
  image.save(QString::fromStdString((dir.path() / "fielder.png").string()));
  QColor middle = image.pixelColor(50, 75);
  EXPECT_GT(middle.red(), 200);
  EXPECT_LT(middle.blue(), 60);
}

TEST(WmfImageTest, AnUnreadableMetafileGivesNoImage) {
  TempDir dir;
  auto file = dir.path() / "broken.wmf";
  std::ofstream(file, std::ios::binary) << std::string("\xD7\xCD\xC6\x9A", 4) << std::string(60, 'z');
  EXPECT_TRUE(LoadWmfImage(file.string()).isNull());
  EXPECT_TRUE(LoadWmfImage((dir.path() / "absent.wmf").string()).isNull());
}

// The header's largest record sizes the reader's buffer before any record is read: a
// header that claims more than the file holds is no picture (a metafile of 73 bytes
// that claimed two thousand million words once had the reader ask for 4 GiB), while
// a claim of the whole file still draws.
TEST(WmfImageTest, AHeaderClaimingARecordLargerThanTheFileGivesNoImage) {
  TempDir dir;
  const auto file = dir.path() / "claims.wmf";
  const auto drawn = [&](std::uint32_t largest) {
    auto bytes = RectangleMetafile(0x0000FF);
    for (int k = 0; k < 4; ++k) bytes[34 + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(largest >> (8 * k));
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return !LoadPictureImage(file.string()).isNull();
  };
  const std::uint32_t wholeFile = static_cast<std::uint32_t>((RectangleMetafile(0).size() - 22) / 2);
  EXPECT_TRUE(drawn(7));
  EXPECT_TRUE(drawn(wholeFile));
  EXPECT_FALSE(drawn(wholeFile + 1));
  EXPECT_FALSE(drawn(0x7400000A));
}

// The picture test and the drawing agree on metafiles: a metafile the test passes
// at its byte edge is drawn, one a byte short is turned away, and the test's own
// options decide whether ".WMF" counts at all.
TEST(WmfImageTest, ThePictureTestPassesWhatTheMetafileReaderDraws) {
  TempDir dir;
  auto bytes = RectangleMetafile(0x00FF00);
  const std::size_t size = bytes.size();
  std::ofstream(dir.path() / "fits.wmf", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(size));
  PictureTestOptions rule;
  rule.minBytes = size;
  const auto found = PictureFileTest(dir.path(), "FITS.WMF", rule);
  ASSERT_TRUE(found);
  EXPECT_FALSE(LoadPictureImage(found->path.string()).isNull());
  rule.minBytes = size + 1;
  EXPECT_FALSE(PictureFileTest(dir.path(), "fits.wmf", rule));
  rule.minBytes = size;
  rule.acceptWmf = false;
  EXPECT_FALSE(PictureFileTest(dir.path(), "fits.wmf", rule));
  // A file that only claims to be a metafile is no picture to the test either.
  std::ofstream(dir.path() / "claims.wmf", std::ios::binary) << std::string(size, 'w');
  rule.acceptWmf = true;
  EXPECT_FALSE(PictureFileTest(dir.path(), "claims.wmf", rule));
  EXPECT_TRUE(LoadPictureImage((dir.path() / "claims.wmf").string()).isNull());
}

}  // namespace
}  // namespace bb::test
