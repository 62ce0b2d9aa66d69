#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/stats/rate_text.h"
#include "manager/lineups/lineup_tools.h"

namespace bb {
namespace {

// The quick reader must give the very bits the full reader gives: the batting order
// weighs these figures, and a last-bit difference could move a player.
void ExpectSameBits(const std::string& text) {
  const double quick = lineup::StatFigure(text);
  const double full = ParseStatText(text);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(quick), std::bit_cast<std::uint64_t>(full)) << '"' << text << '"';
}

TEST(StatFigureTest, ReadsEveryShapeAsTheFullReaderDoes) {
  const std::vector<std::string> texts = {
      " .345", " .000", " .001", " .999", "1.000", "2.250", "4.000", " 6.3", "12.3", "100.", " 0.0",
      "99.9",  "0.1",   ".5",    "7",     "  .3  ", "",      "   ",   ".",    "-.250", "+.250", "1.2.3",
      "1 2",   "abc",   "NaN",   "inf",   "1e3",   "1234567890123456", "123456789012345", ".123456789012345",
      "0000.100", "1.",  " ---", "--"};
  for (const std::string& t : texts) ExpectSameBits(t);
}

// Every rate and runs-created text the formatters can write reads back alike.
TEST(StatFigureTest, ReadsBackEveryFormattedRate) {
  for (int thousandths = 0; thousandths <= 4000; ++thousandths) {
    const double v = thousandths / 1000.0;
    ExpectSameBits(FormatRateText(v, RateKind::Average));
    ExpectSameBits(FormatRateText(v, RateKind::Slugging));
  }
  std::mt19937_64 gen(7);
  std::uniform_real_distribution<double> any(0, 120);
  std::string text;
  for (int i = 0; i < 20000; ++i) {
    const double x = any(gen);
    ExpectSameBits(RateTextOf(x, 100, RateKind::Slugging));
    if (FormatRunsCreatedText(x, text)) ExpectSameBits(text);
  }
}

}  // namespace
}  // namespace bb
