// The contrast rule: a text colour that does not read on its background gives way to
// black or white, whichever reads there, and one of the two always does.
#include "platform/colour_contrast.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace bb {
namespace {

TEST(ColourContrast, ARatioByLuminanceAndTheFallbackThatAlwaysReads) {
  EXPECT_NEAR(ContrastRatio(0, 0xFFFFFF), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(0x808080, 0x808080), 1.0, 1e-9);
  // Green weighs more than blue: pure green on black reads, pure blue does not.
  EXPECT_GT(ContrastRatio(0x00FF00, 0), 15.0);
  EXPECT_LT(ContrastRatio(0xFF0000, 0), 2.5);  // &HFF0000 is blue
  struct Case {
    std::int32_t fore, back, expected;
  };
  const Case cases[] = {
      {0xFFFFFF, 0x000080, 0xFFFFFF},  // white on dark red reads: kept
      {0xC0C0C0, 0x808080, 0},         // light grey on grey: black reads better there
      {0xFFFFFF, 0xE0E0E0, 0},         // white on light grey
      {0x404040, 0x202020, 0xFFFFFF},  // dark grey on near black
      {0x00FFFF, 0xFFFFFF, 0},         // yellow on white
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadableTextColour(c.fore, c.back), c.expected) << std::hex << c.fore << " on " << c.back;
    EXPECT_GE(ContrastRatio(ReadableTextColour(c.fore, c.back), c.back), kReadableContrast);
  }
  // Every grey and every pure hue has a readable text colour.
  for (int v = 0; v <= 255; v += 5)
    for (std::int32_t back : {v * 0x010101, v, v << 8, v << 16, v | (v << 8)})
      EXPECT_GE(ContrastRatio(ReadableTextColour(back, back), back), kReadableContrast) << std::hex << back;
}

}  // namespace
}  // namespace bb
