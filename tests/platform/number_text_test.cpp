/*
 * Checks how numbers become fixed-format text for columns: masks, sign blanks, padding to a width,
 * and innings counted in outs. The cases pin down where the helpers differ on halves, zero and
 * negatives.
 */
#include "platform/grid/number_text.h"

#include <gtest/gtest.h>

namespace bb {
namespace {

// Halves go away from zero, and by the decimal digits: -1.005 gives "-1.01" although the nearest
// double lies slightly closer to zero. Blank and sign are settled after rounding, so 0.4 under
// mask::Whole prints nothing, 0.5 prints "1", and -0.0004 prints "0.000" without a minus.
TEST(NumberText, MasksOnZeroNegativesAndHalves) {
  struct Case {
    double value;
    const char* mask;
    const char* want;
  } cases[] = {
      // Averages: no leading zero under "#", one under "0".
      {0.350, mask::Average, ".350"},       {0, mask::Average, ".000"},         {1, mask::Average, "1.000"},
      {-0.35, mask::Average, "-.350"},      {0.3505, mask::Average, ".351"},    {0.3495, mask::Average, ".350"},
      {0.35, mask::AverageWithZero, "0.350"}, {0, mask::ZeroAverage, "0.000"}, {-0.0004, mask::ZeroAverage, "0.000"},
      // Rates and tenths.
      {3.456, mask::Rate, "3.46"},          {0, mask::Rate, "0.00"},            {-1.005, mask::Rate, "-1.01"},
      {12.25, mask::Tenths, "12.3"},        {0, mask::Tenths, "0.0"},           {0.04, mask::ShortTenths, "0.0"},
      {2.5, mask::TwoDecimals, "2.50"},     {0.35, mask::ThreeAfter, ".350"},   {12.5, mask::Money, "12.50"},
      // Grouped thousands; a mask of "#" only prints 0 as nothing.
      {1234567, mask::Grouped, "1,234,567"}, {0, mask::Grouped, ""},           {-1234, mask::Grouped, "-1,234"},
      {999.5, mask::Grouped, "1,000"},      {0, mask::Votes, "0"},              {12345, mask::Votes, "12,345"},
      {7, mask::Whole, "7"},                {0, mask::Whole, ""},               {0.4, mask::Whole, ""},
      {0.5, mask::Whole, "1"},              {-2.5, mask::Whole, "-3"},
  };
  for (const Case& c : cases) EXPECT_EQ(MaskText(c.value, c.mask), c.want) << c.value << " " << c.mask;
  EXPECT_EQ(MaskRightIn(0.35, mask::Average, 6), "  .350");
  // Text too wide for its column loses characters on the left: "1,234,567" keeps its last five.
  EXPECT_EQ(MaskRightIn(1234567, mask::Grouped, 5), "4,567");
}

// Unlike the masks, 0.5 gives 0 here and 5.5 and 6.5 both give 6, so MaskText cannot replace
// LayoutWhole.
TEST(NumberText, LayoutWholesRoundHalfToEven) {
  const std::pair<double, long long> cases[] = {{5.5, 6}, {6.5, 6}, {-5.5, -6}, {-6.5, -6}, {0.5, 0}, {1.5, 2}, {2.49, 2}, {2.51, 3}};
  for (const auto& [v, want] : cases) EXPECT_EQ(LayoutWhole(v), want) << v;
}

TEST(NumberText, SignedTextsAndColumns) {
  // A number that is not negative gets a blank where the minus would stand, which keeps digits
  // aligned.
  EXPECT_EQ(SignedText(7), " 7");
  EXPECT_EQ(SignedText(0), " 0");
  EXPECT_EQ(SignedText(-3), "-3");
  EXPECT_EQ(BareText(0), "0");
  EXPECT_EQ(RightIn(SignedText(12), 5), "   12");
  EXPECT_EQ(RightIn("123456", 4), "3456");
  EXPECT_EQ(LeftIn("ab", 3), "ab ");
}

// The digit after the point counts outs, 0 to 2: 20 outs are 6 full innings and 2 outs, "6.2".
TEST(NumberText, InningsAsTextAndAsWholesAndTenths) {
  struct Case {
    int outs;
    const char* text;
    double value;
  } cases[] = {{0, "0.0", 0.0}, {1, "0.1", 0.1}, {2, "0.2", 0.2}, {3, "1.0", 1.0}, {20, "6.2", 6.2}, {27, "9.0", 9.0}, {-4, "0.0", 0.0}};
  for (const Case& c : cases) {
    EXPECT_EQ(InningsText(c.outs), c.text) << c.outs;
    EXPECT_DOUBLE_EQ(InningsValue(c.outs), c.value) << c.outs;
    // Negative outs show as 0.0, so they cannot be turned back and are left out of the round trip.
    if (c.outs >= 0) { EXPECT_EQ(OutsOfInnings(InningsValue(c.outs)), c.outs) << c.outs; }
  }
  EXPECT_EQ(OutsOfInnings(6.2), 20);
  // The reverse direction does keep the sign: one inning and one out, negated, is -4.
  EXPECT_EQ(OutsOfInnings(-1.1), -4);
}

}  // namespace
}  // namespace bb
