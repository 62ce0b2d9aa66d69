#include <gtest/gtest.h>

#include "engine/plays/hit_handlers.h"
#include "engine/plays/hits/hit_support.h"
#include "engine/lines/play_lines.h"

namespace bb {
namespace {

using test::HitGame;

TEST(PopOut, NoFielderChosenIsTheFirstBaseman) {
  HitGame t;
  t.Play("PO", "", 0);
  t.g.BallLocation = 4;
  t.g.play.FielderPosition = 0;
  t.script.Calm(5);  // no deflected pop-up
  ResolvePopOut(t.p);
  EXPECT_EQ(t.g.play.FielderPosition, 3);
  EXPECT_EQ(t.Cell(), "P3 ");
  EXPECT_EQ(t.g.ScoringSummaryText, "Dalton popped to first");
  EXPECT_EQ(t.HomeFielding(3).Putouts, 1);
  EXPECT_EQ(t.g.Outs, 1);
}

// The crowd on the pop-up's first line: the home side in the field is cheered, and
// the third out it catches loudest of all (the cheer, never a cue of no sound).
TEST(PopOut, TheHomeCrowdCheersTheThirdOutAtFullVolume) {
  struct Case {
    int outs;
    double volume;
  };
  for (const Case& c : {Case{0, 0.4}, Case{1, 0.4}, Case{2, 1.0}}) {
    HitGame t;
    t.Play("PO", "", c.outs);
    t.g.BallLocation = 6;
    t.g.play.FielderPosition = 6;
    t.script.Calm(5);
    ASSERT_EQ(t.g.FieldingSide, 2);
    ResolvePopOut(t.p);
    const PlayLinePresentation& first = LineData(t.p, 1);
    EXPECT_EQ(first.LineSoundCue, 60) << c.outs << " out";
    EXPECT_DOUBLE_EQ(first.LineSoundVolume, c.volume) << c.outs << " out";
  }
}

TEST(PopOut, InfieldFlyRule) {
  struct Case {
    const char* bases;
    int outs, fielder, zone;
    bool rule, told;
  };
  const Case cases[] = {
      {"12", 0, 6, 6, true, true},   {"123", 1, 4, 43, true, true}, {"12", 2, 6, 6, false, false},
      {"1", 0, 6, 6, false, false},  {"13", 0, 6, 6, false, false}, {"23", 1, 4, 4, false, false},
      // The pitcher and the catcher: the rule holds but is not announced.
      {"12", 0, 1, 1, true, false},  {"12", 1, 2, 64, true, false},
  };
  for (const Case& c : cases) {
    HitGame t;
    t.g.QuickPlayMode = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
      t.p.rng.Seed(seed);
      t.Play("PO", c.bases, c.outs);
      t.g.play.FielderPosition = c.fielder;
      t.g.BallLocation = c.zone;
      t.script.Calm(1);  // no deflected pop-up
      ResolvePopOut(t.p);
      EXPECT_EQ(t.Hits().InfieldFlyFlag, c.rule ? 1 : 0) << c.bases << " " << c.outs << " " << c.fielder;
      EXPECT_EQ(t.HasLine("infield fly rule in effect"), c.told) << c.bases << " " << c.fielder;
      if (c.rule) { EXPECT_EQ(t.g.PlayContinuation, "N"); }
    }
  }
}

TEST(PopOut, WithTheBasesEmptyNoTagUpEvenAfterABobble) {
  HitGame t;
  t.g.QuickPlayMode = 0;
  t.g.Weather.Precipitation = "Heavy Rain";
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    t.p.rng.Seed(seed);
    t.Play("PO", "", 0);
    t.g.play.FielderPosition = 6;
    t.g.BallLocation = 6;
    ResolvePopOut(t.p);
    EXPECT_EQ(t.g.PlayContinuation, "N");
  }
}

// Foul pops near the stands: the catcher is never called for fan interference, and a
// catch falling into the stands awards every runner a base, the runner from third
// scoring with a sacrifice fly from 1954 on.
TEST(PopOut, CatchFallingIntoTheStands) {
  for (int year : {1990, 1930}) {
    int falls = 0;
    HitGame t;
    t.g.QuickPlayMode = 0;
    t.SeasonYear(year);
    t.p.working->PositionRange[2][2][2] = 30;  // the catcher always dives
    for (std::uint64_t seed = 1; seed <= 1500; ++seed) {
      t.p.rng.Seed(seed);
      int runs = t.Runs();
      const StatLine& line = t.BattingLine(1, 4, 2, kGameKind);
      int flies = line.SacrificeFlies, atBats = line.AtBats;
      t.Play("PO", "3", 0);
      t.g.play.FielderPosition = 2;
      t.g.BallLocation = 2;
      ResolvePopOut(t.p);
      EXPECT_EQ(t.Hits().FanInterferenceFlag, 0);
      if (!t.HasLine("while falling into the stands!")) {
        EXPECT_EQ(t.Runs(), runs);
        continue;
      }
      ++falls;
      EXPECT_TRUE(t.HasLine("all runners will be awarded a base'"));
      EXPECT_EQ(t.Runs(), runs + 1);
      EXPECT_TRUE(t.HasLine("that's a sacrifice fly for Dalton!"));
      EXPECT_EQ(line.SacrificeFlies - flies, year >= 1954 ? 1 : 0);
      EXPECT_EQ(line.AtBats - atBats, year >= 1954 ? 0 : 1);
      EXPECT_EQ(t.Cell(), year >= 1954 ? "P2/SF " : "P2 ");
    }
    EXPECT_GT(falls, 0) << year;
  }
}

TEST(PopOut, DeflectedPopUp) {
  HitGame t;
  t.Play("PO", "", 0);
  t.g.play.FielderPosition = 6;
  t.g.BallLocation = 6;
  t.script.Int(1, 1500).Int(1, 10);
  ResolvePopOut(t.p);
  EXPECT_EQ(t.g.play.FielderPosition, 3);
  EXPECT_EQ(t.Cell(), "P93 ");
  EXPECT_EQ(t.HomeFielding(3).Putouts, 1);
  EXPECT_EQ(t.HomeFielding(9).Assists, 1);
  EXPECT_TRUE(t.HasLine("popped behind first"));
  EXPECT_TRUE(t.HasLine("and it's off his glove!"));
  EXPECT_TRUE(t.HasLine("caught by Osgood!"));
  EXPECT_EQ(t.g.Outs, 1);
}

}  // namespace
}  // namespace bb
