/*
 * Checks the numeric helpers that other code builds on: rounding and cutting to integers, a
 * calendar of 365 days, packed colours, saturating counters, number patterns, and text conversion
 * between Windows-1252 and UTF-8. The cases sit at ties, range limits and NaN, where a plain cast
 * or sum would give another answer.
 */
#include "platform/numbers/numbers.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/numbers/cut_to_int.h"
#include "platform/text/text_encoding.h"

namespace bb {
namespace {

TEST(Numbers, Rounding) {
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(2.6), 3);
  EXPECT_EQ(IntFloor(-0.5), -1);
  EXPECT_EQ(IntFloor(3.99), 3);
  EXPECT_EQ(RoundUpTo5(0), 0);
  EXPECT_EQ(RoundUpTo5(11), 15);
  EXPECT_EQ(RoundUpTo5(15), 15);
  EXPECT_EQ(RoundUpTo5(15.04), 15);  // the 0.99 slack
}

// Whole numbers by the library's own rounding (to nearest, ties to even), at the ties
// of both signs, just beside them, and where the fraction bits run out.
TEST(Numbers, RoundingMatchesTheLibrary) {
  // From here up a double has no fraction bits. Just below, the spacing is 0.5, so big - 0.5 is
  // the last tie and rounds to the even big, while big - 1.5 rounds down to big - 2.
  const double big = 4503599627370496.0;  // 2^52
  // 0.49999999999999994 is the largest double below 0.5. Adding 0.5 to it gives exactly 1.0, so
  // rounding by floor(x + 0.5) would return 1 instead of 0.
  const double values[] = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.49999999999999994, -0.49999999999999994,
                           std::nextafter(2.5, 3.0), std::nextafter(2.5, 2.0), 1e-300, -1e-300, 123456.5,
                           -123456.5, 1e15 + 0.5, -1e15 - 0.5, big - 0.5, -(big - 0.5), big - 1.5, big, big + 1,
                           -big - 1, 2 * big + 2, 6.02e17};
  for (double x : values) {
    // nearbyint follows the current rounding mode, so this comparison relies on the default, to
    // nearest with ties to even.
    EXPECT_EQ(RoundHalfEven(x), static_cast<long long>(std::nearbyint(x))) << x;
  }
  for (int i = -4000; i <= 4000; ++i) {
    // Multiples of 3 stay exactly on an eighth, which includes ties such as i = 12, 1.5; the
    // others are moved slightly away from zero.
    const double x = i / 8.0 + 0.001 * (i % 3);
    ASSERT_EQ(RoundHalfEven(x), static_cast<long long>(std::nearbyint(x))) << x;
  }
}

// Converting a double outside the range of long long is undefined in C++, so the limits must be
// tested before the cast. 9.3e18 lies just past the maximum of about 9.22e18. NaN fits neither
// limit and gives 0.
TEST(Numbers, RoundingSaturatesOutsideTheIntegerRange) {
  constexpr long long kMax = std::numeric_limits<long long>::max();
  constexpr long long kMin = std::numeric_limits<long long>::min();
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double x;
    long long rounded, floored;
  };
  for (const Case c : {Case{1e300, kMax, kMax}, Case{-1e300, kMin, kMin}, Case{inf, kMax, kMax}, Case{-inf, kMin, kMin},
                       Case{nan, 0, 0}, Case{9.3e18, kMax, kMax}, Case{-9.3e18, kMin, kMin},
                       Case{4.5e15, 4500000000000000LL, 4500000000000000LL}}) {
    EXPECT_EQ(RoundHalfEven(c.x), c.rounded) << c.x;
    EXPECT_EQ(IntFloor(c.x), c.floored) << c.x;
  }
}

// Cutting drops the fraction on both sides of zero: -7.9 gives -7, where IntFloor would go down to
// -8.
TEST(Numbers, CutToIntCutsTowardZeroAndHoldsToTheRange) {
  struct Case {
    double x;
    int cut;
  } cases[] = {{7.9, 7},          {-7.9, -7},          {0.0, 0},
               {2147483646.5, 2147483646}, {2147483647.0, 2147483647}, {1e11, 2147483647},
               {-2147483648.0, -2147483647 - 1}, {-1e11, -2147483647 - 1}, {std::numeric_limits<double>::infinity(), 2147483647},
               {-std::numeric_limits<double>::infinity(), -2147483647 - 1}, {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const Case& c : cases) EXPECT_EQ(CutToInt(c.x), c.cut) << c.x;
}

TEST(Numbers, CalendarHasNoLeapYears) {
  int m = 3, d = 1;
  StepBackOneDay(m, d);
  // Month and day are changed in place and packed as month * 100 + day, so 228 is February 28.
  EXPECT_EQ(m * 100 + d, 228);
  m = 1, d = 1;
  StepBackOneDay(m, d);
  EXPECT_EQ(m * 100 + d, 1231);
  // Continues from the December 31 left by the step back, and so covers the turn of the year in
  // both directions.
  StepForwardOneDay(m, d);
  EXPECT_EQ(m * 100 + d, 101);
  EXPECT_EQ(DayOfYear(12, 31), 365);
  EXPECT_EQ(Rgb(255, 0, 0), 255);
  // Red is the lowest byte and blue the third: 255 * 65536 = 16711680.
  EXPECT_EQ(Rgb(0, 0, 255), 16711680);
  EXPECT_EQ(GreenOf(Rgb(1, 2, 3)), 2);
}

TEST(Numbers, SaturatingCounters) {
  std::uint8_t b = 250;
  // The limits are those of the counter's own type. The sum 260 must be formed in a wider type,
  // since in eight bits it would wrap to 4.
  AddSaturating(b, 10);
  EXPECT_EQ(b, 255);
  AddSaturating(b, -300);
  EXPECT_EQ(b, 0);
  std::int16_t w = 32760;
  AddSaturating(w, 100);
  EXPECT_EQ(w, 32767);
}

// A "0" prints its digit and a "#" leaves out a zero that is not needed, but the point stays: 1
// under "#.###" is "1.". Halves go away from zero, so 2.5 gives "3", where RoundHalfEven gives 2.
TEST(Numbers, FormatPatterns) {
  struct Case {
    double v;
    const char* pattern;
    const char* text;
  } cases[] = {{0.35, "#.000", ".350"},   {0.0071, "#.000", ".007"}, {1, "0.000", "1.000"},
               {0.35, "#.###", ".35"},    {1, "#.###", "1."},        {6.25, "##0.0", "6.3"},
               {4.5, "0.0", "4.5"},       {1234567, "#,##0", "1,234,567"}, {0, "0.00", "0.00"},
               {-1.25, "0.0", "-1.3"},    {2.5, "0", "3"},           {0.2855, "#.000", ".286"}, {0.0285, "0.000", "0.029"},
               {0.8, "0.000000000", "0.800000000"}, {123456.125, "0.00", "123456.13"}};
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.v, c.pattern), c.text) << c.v << " " << c.pattern;
  EXPECT_EQ(PadLeft(".350", 5), " .350");
  EXPECT_EQ(PadRight("ab", 4), "ab  ");
}

TEST(TextEncoding, Windows1252RoundTrip) {
  std::string cp = "Jos\xE9 \x93Q\x94 \x80";  // é, curly quotes, euro sign
  std::string utf8 = Cp1252ToUtf8(cp);
  EXPECT_EQ(utf8, "Jos\xC3\xA9 \xE2\x80\x9CQ\xE2\x80\x9D \xE2\x82\xAC");
  EXPECT_EQ(Utf8ToCp1252(utf8), cp);
  // The three UTF-8 bytes form one character and give one "?", so this direction can lose text.
  EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD"), "?");  // no 8-bit form
}

}  // namespace
}  // namespace bb
