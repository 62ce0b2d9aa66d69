#include "platform/desktop/colour_contrast.h"

#include <gtest/gtest.h>

namespace bb {
namespace {

constexpr std::int32_t Rgb(int red, int green, int blue) { return red | green << 8 | blue << 16; }

TEST(ColourContrast, RunsFromEqualColoursToBlackOnWhite) {
  EXPECT_DOUBLE_EQ(ColourContrast(0, 0), 1.0);
  EXPECT_DOUBLE_EQ(ColourContrast(Rgb(90, 20, 200), Rgb(90, 20, 200)), 1.0);
  EXPECT_NEAR(ColourContrast(0, 0xFFFFFF), 21.0, 1e-9);
  EXPECT_DOUBLE_EQ(ColourContrast(0xFFFFFF, 0), ColourContrast(0, 0xFFFFFF));
  // Only the colour's three bytes count.
  EXPECT_DOUBLE_EQ(ColourContrast(0x7F000000, 0xFFFFFF), ColourContrast(0, 0xFFFFFF));
  // Green weighs most, blue least.
  EXPECT_GT(ColourContrast(0, Rgb(0, 255, 0)), ColourContrast(0, Rgb(255, 0, 0)));
  EXPECT_GT(ColourContrast(0, Rgb(255, 0, 0)), ColourContrast(0, Rgb(0, 0, 255)));
}

// A pair that reads keeps its fore colour; one that does not takes white or black,
// whichever stands out more on its back colour.
TEST(ReadableForeColour, KeepsAReadablePairAndMendsTheOthers) {
  struct Case {
    std::int32_t back, fore, readable;
  };
  const Case cases[] = {
      {0, 0, 0xFFFFFF},                                    // black on black
      {0xFFFFFF, 0xFFFFFF, 0},                             // white on white
      {Rgb(0, 0, 128), Rgb(0, 0, 140), 0xFFFFFF},          // navy on navy
      {Rgb(255, 220, 0), Rgb(250, 250, 200), 0},           // pale on yellow
      {Rgb(0, 0, 128), 0xFFFFFF, 0xFFFFFF},                // white on navy stays
      {Rgb(189, 48, 57), Rgb(255, 255, 255), 0xFFFFFF},    // white on red stays
      {Rgb(170, 170, 175), Rgb(12, 35, 64), Rgb(12, 35, 64)},  // dark blue on grey stays
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadableForeColour(c.back, c.fore), c.readable) << c.back << " " << c.fore;
    EXPECT_GE(ColourContrast(c.back, ReadableForeColour(c.back, c.fore)), kReadableContrast);
  }
  // Every grey and every pure or mixed hue has a fore colour that reads on it.
  for (int v = 0; v <= 255; v += 5)
    for (std::int32_t back : {Rgb(v, v, v), Rgb(v, 0, 0), Rgb(0, v, 0), Rgb(0, 0, v), Rgb(v, v, 0), Rgb(0, v, v)})
      EXPECT_GE(ColourContrast(back, ReadableForeColour(back, back)), kReadableContrast) << back;
}

}  // namespace
}  // namespace bb
