/*
 * Checks the fixed-width texts for batting rates and runs created, and the reading of such texts
 * back into numbers. Worked cases pin down the rounding, the leading space and the zero forms. Two
 * sweeps then rebuild each text from FormatNumber and ParseStatText and demand the same characters
 * from the dedicated formatters. Those references parse their own rounded output, so a fault in
 * ParseStatText can also show up as a sweep failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/stats/rate_text.h"
#include "platform/numbers/numbers.h"

namespace bb {
namespace {

// A zero denominator gives " .000", as in 5/0. Rounding comes before the choice of form:
// 9996/10000 is .9996, rounds to 1 and so takes "1.000" without the leading space.
TEST(RateText, AveragesAndSlugging) {
  struct Case {
    double num, den;
    RateKind kind;
    const char* text;
  };
  const Case cases[] = {
      {7, 20, RateKind::Average, " .350"},   {1, 150, RateKind::Average, " .007"},
      {3, 3, RateKind::Average, "1.000"},    {0, 20, RateKind::Average, " .000"},
      {5, 0, RateKind::Average, " .000"},    {6, 14, RateKind::Average, " .429"},
      {5, 13, RateKind::Average, " .385"},   {42, 115, RateKind::Average, " .365"},
      {2, 1, RateKind::Slugging, "2.000"},   {3, 1, RateKind::Slugging, "3.000"},
      {3, 2, RateKind::Slugging, "1.500"},   {13, 4, RateKind::Slugging, "3.250"},
      {1, 1, RateKind::Slugging, "1.000"},   {9996, 10000, RateKind::Average, "1.000"},
      {1, 3000, RateKind::Average, " .000"}, {45, 1000, RateKind::Average, " .045"},
  };
  for (const Case& c : cases) {
    std::string t = RateTextOf(c.num, c.den, c.kind);
    EXPECT_EQ(t, c.text) << c.num << "/" << c.den;
    EXPECT_EQ(t.size(), 5u);
  }
}

TEST(RateText, TextsReadBackToTheValueTheyShow) {
  EXPECT_DOUBLE_EQ(ParseStatText(" .350"), 0.35);
  EXPECT_DOUBLE_EQ(ParseStatText(" .007"), 0.007);
  EXPECT_DOUBLE_EQ(ParseStatText("1.000"), 1.0);
  EXPECT_DOUBLE_EQ(ParseStatText("3.250"), 3.25);
  // The reader has to accept a leading space, a missing whole part and a trailing point. Empty or
  // non-numeric text gives 0.
  EXPECT_DOUBLE_EQ(ParseStatText(" 6.3"), 6.3);
  EXPECT_DOUBLE_EQ(ParseStatText("100."), 100.0);
  EXPECT_DOUBLE_EQ(ParseStatText(" .8"), 0.8);
  EXPECT_DOUBLE_EQ(ParseStatText("  0"), 0.0);
  EXPECT_DOUBLE_EQ(ParseStatText(""), 0.0);
  EXPECT_DOUBLE_EQ(ParseStatText("abc"), 0.0);
  // Every rate text of 0..1000 / 1000 parses back to its own rounded value.
  for (int k = 0; k <= 1000; ++k) {
    std::string t = RateTextOf(k, 1000, RateKind::Average);
    EXPECT_DOUBLE_EQ(ParseStatText(t), k / 1000.0) << t;
  }
}

// The rate text is the general number format's: rounded to three decimals and read
// back, then written with three decimals. Ratios of whole counts, the half-way
// thousandths on both sides, and values of every size must give that text.
TEST(RateText, SameTextAsTheNumberFormat) {
  auto byFormat = [](double value, RateKind kind) -> std::string {
    // The negated test sends NaN here along with zero and negatives, because NaN compares false
    // with everything.
    if (!(value > 0)) return " .000";
    double rounded = ParseStatText(FormatNumber(value, "#.###"));
    // A positive value can still round to nothing: 0.0004999 becomes 0 and needs the zero form
    // too.
    if (rounded <= 0) return " .000";
    if (rounded < 1) return " " + FormatNumber(rounded, "#.000");
    // An average is capped at one while slugging is not: 4.0 reads "1.000" as an average and
    // "4.000" as slugging.
    if (kind == RateKind::Average || rounded == 1) return "1.000";
    return FormatNumber(rounded, "0.000");
  };
  std::vector<double> values = {0.0, -0.25, std::nan(""), 0.0004999, 0.0005, 0.9995, 0.99949999, 1.0, 1.0005,
                                0.0285, 2.3455, 4.0, 12.5, 123456.7894, 1e9 + 0.0005, 1e13};
  for (int den = 1; den <= 700; den += 3) {
    for (int num = 0; num <= 4 * den; ++num) values.push_back(static_cast<double>(num) / den);
  }
  for (int k = 0; k <= 5000; ++k) {
    double half = (k + 0.5) / 1000.0;
    values.push_back(half);
    // The closest doubles below and above each half-way point catch a formatter that rounds the
    // wrong way by one bit.
    values.push_back(std::nextafter(half, 0.0));
    values.push_back(std::nextafter(half, 10.0));
  }
  for (double v : values) {
    for (RateKind kind : {RateKind::Average, RateKind::Slugging}) {
      ASSERT_EQ(FormatRateText(v, kind), byFormat(v, kind)) << v;
    }
  }
}

TEST(RunsCreated, WorkedSeasonLine) {
  RunsCreatedCounts c;
  c.AtBats = 500;
  c.Hits = 150;
  c.Doubles = 30;
  c.Triples = 5;
  c.HomeRuns = 20;
  c.Walks = 50;
  c.IntentionalWalks = 5;
  c.Strikeouts = 80;
  c.HitByPitch = 5;
  c.SacrificeHits = 2;
  c.SacrificeFlies = 5;
  c.StolenBases = 10;
  c.CaughtStealing = 5;
  c.GroundedIntoDoublePlays = 12;
  double x = RunsCreatedPerGame(c);
  // The expected value is about 88.75 / 14.12, or 6.29, which the text rounds to " 6.3".
  EXPECT_NEAR(x, (183 * 270.139 - 3.2) / 557 / (367 / 26.0), 1e-9);
  std::string text;
  ASSERT_TRUE(FormatRunsCreatedText(x, text));
  EXPECT_EQ(text, " 6.3");
}

TEST(RunsCreated, TextForms) {
  struct Case {
    double x;
    const char* text;
  };
  const Case cases[] = {{12.34, "12.3"}, {100.4, "100."}, {5.43, " 5.4"}, {0.8, " .8"},
                        {5.0, " 5"},     {0.0, " 0.0"},   {0.04, " 0.0"}, {9.96, "10"}};
  for (const Case& c : cases) {
    std::string text;
    ASSERT_TRUE(FormatRunsCreatedText(c.x, text));
    EXPECT_EQ(text, c.text) << c.x;
  }
  std::string kept = "old";
  // A negative figure is refused, and the caller's string must stay as it was.
  EXPECT_FALSE(FormatRunsCreatedText(-0.5, kept));
  EXPECT_EQ(kept, "old");
}

// The runs-created text is the general number format's: below 100 rounded to tenths
// and read back, then written with as few digits as it needs.
TEST(RunsCreated, SameTextAsTheNumberFormat) {
  auto byFormat = [](double x) {
    // Rounding to tenths stops at 100, so 100.04 goes on unrounded. 9.96 becomes 10 here and then
    // takes the form without a leading space.
    if (x > 0 && x < 100) x = ParseStatText(FormatNumber(x, "###0.0"));
    if (x == 0) return std::string(" 0.0");
    std::string plain = FormatNumber(x, "#.###");
    if (!plain.empty() && plain.back() == '.') plain.pop_back();
    // The cut comes after the point is stripped, so 250.5 still ends as "250." while 5.0 gives "
    // 5".
    return x >= 10 ? plain.substr(0, 4) : " " + plain.substr(0, 3);
  };
  std::vector<double> values = {0.0, 1e-9, 0.05, 99.95, 99.9499999, 100.0, 100.04, 250.5, 1234.5678};
  // The halves and tenths run to about 110, which crosses both changes of form, at 10 and at 100.
  for (int k = 0; k <= 1100; ++k) {
    double half = (k + 0.5) / 10.0;
    values.push_back(half);
    values.push_back(std::nextafter(half, 0.0));
    values.push_back(std::nextafter(half, 1000.0));
    values.push_back(k / 10.0);
    values.push_back(k / 7.0);
  }
  for (double x : values) {
    std::string text;
    ASSERT_TRUE(FormatRunsCreatedText(x, text));
    ASSERT_EQ(text, byFormat(x)) << x;
  }
}

TEST(RunsCreated, EmptyLineIsZero) {
  RunsCreatedCounts c;
  std::string text;
  // With every count at zero the rate must come out as plain zero; a negative result would make
  // the formatter return false.
  ASSERT_TRUE(FormatRunsCreatedText(RunsCreatedPerGame(c), text));
  EXPECT_EQ(text, " 0.0");
}

}  // namespace
}  // namespace bb
