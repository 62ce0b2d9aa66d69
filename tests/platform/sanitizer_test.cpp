// The checked build stops at a real number converted to an integer that cannot hold
// it, the fault a repair of out-of-range values is most likely to bring.
#include <gtest/gtest.h>

#include <cstdint>

namespace bb {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCheckedBuild = true;
#else
constexpr bool kCheckedBuild = false;
#endif

// Through a volatile, so the compiler cannot fold the conversion away.
std::int16_t ToShort(double v) {
  volatile double kept = v;
  return static_cast<std::int16_t>(kept);
}
int ToInt(double v) {
  volatile double kept = v;
  return static_cast<int>(kept);
}

TEST(CheckedBuild, AnOutOfRangeConversionToAnIntegerStopsTheProgram) {
  if (!kCheckedBuild) GTEST_SKIP() << "only the sanitizer build checks conversions";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // In range: no report.
  EXPECT_EQ(ToShort(32767.0), 32767);
  EXPECT_EQ(ToInt(-2147483648.0), -2147483647 - 1);
  EXPECT_DEATH(ToShort(1e9), "");
  EXPECT_DEATH(ToInt(3e10), "");
  EXPECT_DEATH(ToInt(-1e300), "");
}

}  // namespace
}  // namespace bb
