#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/stats/batter_rates.h"
#include "engine/stats/rate_text.h"
#include "manager/lineups/lineup_tools.h"
#include "program/working_set.h"
#include "records/player/player_satellites.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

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


// A batting line drawn from `gen`: usually a plausible season, sometimes an odd one
// (no at-bats, more hits than at-bats, counts at their limits, a negative count).
StatLine ShapedLine(std::mt19937_64& gen, bool damagedAtBats) {
  auto upTo = [&gen](int n) { return static_cast<int>(gen() % static_cast<std::uint64_t>(n + 1)); };
  StatLine s;
  const int shape = upTo(9);
  s.AtBats = static_cast<std::int16_t>(shape == 0 ? 0 : shape == 1 ? upTo(3) : shape == 2 ? -upTo(5) : upTo(700));
  if (damagedAtBats) s.AtBats = static_cast<std::int16_t>(990 + upTo(40));
  const int hitRoom = shape == 3 ? 400 : std::max(0, static_cast<int>(s.AtBats));
  s.BaseHits = static_cast<std::int16_t>(upTo(hitRoom));
  s.Doubles = static_cast<std::uint8_t>(upTo(std::min(255, s.BaseHits / 3 + (shape == 4 ? 200 : 0))));
  s.Triples = static_cast<std::uint8_t>(upTo(std::min(255, s.BaseHits / 10 + 1)));
  s.HomeRuns = static_cast<std::uint8_t>(upTo(std::min(255, s.BaseHits / 4 + (shape == 5 ? 255 : 0))));
  s.BasesOnBalls = static_cast<std::int16_t>(upTo(shape == 6 ? 30000 : 150));
  s.IntentionalWalks = static_cast<std::uint8_t>(upTo(shape == 7 ? 255 : 20));
  s.Strikeouts = static_cast<std::int16_t>(upTo(shape == 8 ? 5000 : 200));
  s.RunsBattedIn = static_cast<std::int16_t>(upTo(150));
  s.HitByPitch = static_cast<std::uint8_t>(upTo(shape == 9 ? 255 : 25));
  s.SacrificeHits = static_cast<std::uint8_t>(upTo(shape == 9 ? 255 : 20));
  s.SacrificeFlies = static_cast<std::uint8_t>(upTo(12));
  return s;
}

void ExpectSameFigures(const std::array<double, 4>& quick, const SplitTexts& texts, const std::string& what,
                       const std::string& label) {
  for (std::size_t split = 1; split <= 3; ++split) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(quick[split]),
              std::bit_cast<std::uint64_t>(lineup::StatFigure(texts[split])))
        << label << ' ' << what << " split " << split << " text \"" << texts[split] << "\" figure " << quick[split];
  }
}

// The batting order's figures, worked out without the texts, are the very bits the
// texts read back as, for plausible and odd lines, in every slot and outside the
// roster's places; and the player's day and night lines are repaired alike.
TEST(RealSplitFiguresTest, AreTheBitsTheRateTextsReadBackAs) {
  test::TestProgram tp;
  Program& p = tp.p();
  test::LoadFixtureTeams(p);
  std::mt19937_64 gen(2024);
  for (int trial = 0; trial < 6000; ++trial) {
    const int slot = 1 + trial % 3;
    const int r = trial % 97 == 0 ? (trial % 2 == 0 ? 0 : kRosterPlaces + 1) : 1 + static_cast<int>(gen() % kRosterPlaces);
    const std::string label = "trial " + std::to_string(trial) + " slot " + std::to_string(slot) + " r " + std::to_string(r);
    if (r >= 1 && r <= kRosterPlaces) {
      PlayerRecord& pl = p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(r)];
      for (int split = 1; split <= 2; ++split) BlockLine(pl.SplitBattingLines, split, kRealKind) = ShapedLine(gen, false);
      // The season's combined line mostly agrees with the splits, sometimes not.
      pl.CombinedBattingLine =
          gen() % 4 == 0 ? ShapedLine(gen, false) : CombinedLine(pl.SplitBattingLines, kRealKind);
      BattingExtraLine& running = pl.BattingExtrasByKind[kRealKind - 1];
      // Many caught stealing or double plays drive runs created below zero.
      running.StolenBases = static_cast<std::uint8_t>(gen() % 120);
      running.CaughtStealing = static_cast<std::uint8_t>(gen() % (gen() % 8 == 0 ? 256 : 30));
      running.GroundedIntoDoublePlays = static_cast<std::uint8_t>(gen() % (gen() % 8 == 0 ? 256 : 30));
      PlayerExtraRecord& extra = p.working->PlayerExtraTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(r)];
      for (int k = 0; k < 2; ++k) {
        extra.DayNightBattingLines[static_cast<std::size_t>(k)] = ShapedLine(gen, gen() % 3 == 0);
        extra.DayNightPitchingLines[static_cast<std::size_t>(k)] = ShapedLine(gen, false);
      }
    }
    // The texts first, from a copy of the extra lines, then the figures from the same lines.
    PlayerExtraRecord* extra = r >= 1 && r <= kRosterPlaces
                                   ? &p.working->PlayerExtraTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(r)]
                                   : nullptr;
    PlayerExtraRecord before;
    if (extra != nullptr) before = *extra;
    RateStatContext ctx;
    ctx.SplitFiguresOnly = true;
    const BatterRateTexts texts = CalcBatterRateStats(p, slot, r, 1, ctx);
    PlayerExtraRecord afterTexts;
    if (extra != nullptr) {
      afterTexts = *extra;
      *extra = before;
    }
    const lineup::RealSplitFigures figures = lineup::RealSplitFiguresOf(p, slot, r);
    ExpectSameFigures(figures.avg, texts.SplitAvgText, "avg", label);
    ExpectSameFigures(figures.obp, texts.SplitObpText, "obp", label);
    ExpectSameFigures(figures.rc, texts.SplitRcText, "rc", label);
    if (extra != nullptr) {
      EXPECT_EQ(extra->DayNightBattingLines, afterTexts.DayNightBattingLines) << label;
      EXPECT_EQ(extra->DayNightPitchingLines, afterTexts.DayNightPitchingLines) << label;
    }
    // Asked for one hand, the figures of that split and of both are the same bits and
    // the other split's are left at 0.
    const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    for (int hand = 1; hand <= 2; ++hand) {
      const lineup::RealSplitFigures one = lineup::RealSplitFiguresOf(p, slot, r, hand);
      for (std::size_t split = 1; split <= 3; ++split) {
        const bool kept = split == static_cast<std::size_t>(hand) || split == 3;
        const std::string where = label + " hand " + std::to_string(hand) + " split " + std::to_string(split);
        EXPECT_EQ(bits(one.avg[split]), bits(kept ? figures.avg[split] : 0.0)) << where;
        EXPECT_EQ(bits(one.obp[split]), bits(kept ? figures.obp[split] : 0.0)) << where;
        EXPECT_EQ(bits(one.rc[split]), bits(kept ? figures.rc[split] : 0.0)) << where;
      }
    }
  }
}

}  // namespace
}  // namespace bb
