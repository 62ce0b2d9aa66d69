#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/driver/same_bytes.h"
#include "program/game_codes.h"

namespace bb {
namespace {

// Tables of the sizes the driver compares (a position mark of fifteen bytes, a
// side's row of eleven numbers, the league's rule flags and options) and sizes
// around the steps' widths: equal tables give no differing bits, and a change of
// any one bit of any one byte, in a whole step or in the overlapping last one, is
// seen.
template <std::size_t N>
void ExpectEveryByteCounted() {
  SCOPED_TRACE("size " + std::to_string(N));
  std::array<std::uint8_t, N> a{};
  for (std::size_t i = 0; i < N; ++i) a[i] = static_cast<std::uint8_t>(i * 37 + 11);
  std::array<std::uint8_t, N> b = a;
  EXPECT_EQ(DifferingBits(a, b), 0u);
  for (std::size_t i = 0; i < N; ++i) {
    for (std::uint8_t bit : {0x01, 0x80}) {
      b[i] ^= bit;
      EXPECT_NE(DifferingBits(a, b), 0u) << "byte " << i << " bit " << int{bit};
      EXPECT_NE(DifferingBits(b, a), 0u) << "byte " << i << " bit " << int{bit};
      b[i] ^= bit;
    }
  }
  EXPECT_EQ(DifferingBits(a, b), 0u);
}

TEST(SameBytes, EveryByteOfATableIsCompared) {
  ExpectEveryByteCounted<8>();
  ExpectEveryByteCounted<9>();
  ExpectEveryByteCounted<15>();
  ExpectEveryByteCounted<16>();
  ExpectEveryByteCounted<17>();
  ExpectEveryByteCounted<44>();
  ExpectEveryByteCounted<53>();
  ExpectEveryByteCounted<184>();
}

// Position marks are compared whole: marks that read alike up to their length but
// differ past it (a longer mark over a shorter one's prefix) differ.
TEST(SameBytes, MarksDifferPastACommonStart) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {{"LF", "LF", true},         {"PH-LF", "PH-LF", true}, {"PH", "PH-LF", false},
                        {"", "P", false},           {"C-1B", "C-1C", false},  {"PH-LF-RF-CF-1B", "PH-LF-RF-CF-1C", false},
                        {"PH-LF-RF-CF-1B", "PH-LF-RF-CF-1B", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(DifferingBits(PositionMark(c.a), PositionMark(c.b)) == 0, c.same);
  }
}

}  // namespace
}  // namespace bb
