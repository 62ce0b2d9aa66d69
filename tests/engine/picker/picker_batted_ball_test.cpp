#include <gtest/gtest.h>

#include <map>

#include "program/program.h"
#include "engine/picker/batted_ball.h"

namespace bb {
namespace {

struct Ball {
  PlayerRecord batter;
  BattedBallContext c;
  BattedBallDetail d;
  Ball(const std::string& code, int hand, int type) {
    batter.StatYear = 2005;
    batter.BatterType = static_cast<std::uint8_t>(type);
    batter.CombinedBattingLine.AtBats = 500;
    c.PlayResult = code;
    c.BatterHand = hand;
    c.Batter = &batter;
    c.HitRate = 250;
    c.HomeRunRate = 30;
    c.RangeAtPosition.fill(5);
  }
};

TEST(BattedBall, DeadPullLefthandersFlyToRight) {
  Program p;
  p.rng.Seed(11);
  Ball b("FO", 1, 2);
  std::map<int, int> count;
  const int n = 40000;
  for (int i = 0; i < n; ++i) {
    PickOutfieldFielder(p, b.c, b.d);
    ++count[b.d.FielderPosition];
  }
  // Weights 1 x 0.9, 15 x 0.95, 75 rounded: 1, 14, 75.
  EXPECT_EQ(b.d.FielderWeights[7] + b.d.FielderWeights[8] + b.d.FielderWeights[9], 90);
  EXPECT_NEAR(count[9] / double(n), 75.0 / 90, 0.01);
  EXPECT_NEAR(count[8] / double(n), 14.0 / 90, 0.01);
  EXPECT_EQ(count[9] + count[8] + count[7], n);
}

TEST(BattedBall, PopUpsAlmostNeverToThePitcher) {
  Program p;
  Ball b("PO", 2, 0);
  PickInfieldFielder(p, b.c, b.d);
  EXPECT_EQ(b.d.FielderWeights[1], 0);
  EXPECT_EQ(b.d.FielderWeights[2], 22);  // 20 x 1.2 x 0.9
  EXPECT_EQ(b.d.FielderWeights[5], 24);  // 19 x 1.25, rounded
  EXPECT_NE(b.d.FielderPosition, 1);
}

// A pop-up drawn as the catcher's is his alone; under the league's catcher share the
// catcher takes no other pop-up (his weight was counted in that share), and the other
// codes keep their weights.
TEST(BattedBall, CatcherFliesAreTheCatchersAndNoOtherPopUpIs) {
  struct Case {
    const char* what;
    const char* code;  // the pop-up
    bool drawnAsHis, rule;
    int catcherWeight;
    bool onlyCatcher, neverCatcher;
  };
  const Case cases[] = {
      {"drawn as his", "PO", true, true, 1, true, false},
      {"another pop-up under the rule", "PO", false, true, 0, false, true},
      {"a pop-up without the rule", "PO", false, false, 22, false, false},
  };
  for (const Case& k : cases) {
    Program p;
    p.rng.Seed(41);
    Ball b(k.code, 2, 1);
    b.c.CatcherFly = k.drawnAsHis;
    b.c.CatcherFlyRule = k.rule;
    std::map<int, int> count;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
      PickInfieldFielder(p, b.c, b.d);
      ++count[b.d.FielderPosition];
    }
    EXPECT_EQ(b.d.FielderWeights[2], k.catcherWeight) << k.what;
    if (k.onlyCatcher) { EXPECT_EQ(count[2], n) << k.what; }
    if (k.neverCatcher) { EXPECT_EQ(count[2], 0) << k.what; }
    if (!k.onlyCatcher && !k.neverCatcher) { EXPECT_GT(count[2], n / 10) << k.what; }
  }
  // A grounder or a liner draws as it did without the rule.
  for (const char* code : {"GB", "LO"}) {
    Program with, without;
    with.rng.Seed(43);
    without.rng.Seed(43);
    Ball a(code, 2, 1), b(code, 2, 1);
    a.c.CatcherFlyRule = true;
    for (int i = 0; i < 200; ++i) {
      PickInfieldFielder(with, a.c, a.d);
      PickInfieldFielder(without, b.c, b.d);
      ASSERT_EQ(a.d.FielderWeights, b.d.FielderWeights) << code;
      ASSERT_EQ(a.d.FielderPosition, b.d.FielderPosition) << code;
    }
  }
}

// A pop-up drawn as the third baseman's (his putouts behind his real ones) is his
// alone, under the catcher's rule or without it; a grounder marked so is not moved.
TEST(BattedBall, AnInfieldersPopUpDrawnAsHisIsHis) {
  for (bool rule : {false, true}) {
    Program p;
    p.rng.Seed(47);
    Ball b("PO", 2, 1);
    b.c.InfielderFly = 5;
    b.c.CatcherFlyRule = rule;
    for (int i = 0; i < 500; ++i) {
      PickInfieldFielder(p, b.c, b.d);
      ASSERT_EQ(b.d.FielderPosition, 5) << rule;
    }
  }
  Program p;
  p.rng.Seed(53);
  Ball b("GB", 2, 1);
  b.c.InfielderFly = 5;
  std::map<int, int> count;
  for (int i = 0; i < 2000; ++i) {
    PickInfieldFielder(p, b.c, b.d);
    ++count[b.d.FielderPosition];
  }
  EXPECT_GT(count[6], 200);
  EXPECT_LT(count[5], 1500);
}

TEST(BattedBall, BuntWithTheInfieldIn) {
  Program p;
  p.rng.Seed(5);
  Ball b("GOODBUNT", 2, 1);
  b.c.BuntOn = true;
  b.c.InfieldDefense = "IN";
  std::map<int, int> count;
  const int n = 30000;
  for (int i = 0; i < n; ++i) {
    PickInfieldFielder(p, b.c, b.d);
    ++count[b.d.FielderPosition];
  }
  const std::array<int, 10> expected = {0, 20, 40, 40, 0, 40, 0, 0, 0, 0};
  EXPECT_EQ(b.d.FielderWeights, expected);
  EXPECT_EQ(count[4] + count[6], 0);
  // Third base wins 40 of 140; of those 4 in 10 go to the catcher or the pitcher.
  EXPECT_NEAR(count[5] / double(n), 40.0 / 140 * 0.6, 0.01);
  EXPECT_NEAR(count[2] / double(n), 40.0 / 140 + 40.0 / 140 * 0.4 * 2 / 3, 0.01);
}

TEST(BattedBall, DragBuntEndsTheDetail) {
  Program p;
  p.rng.Seed(9);
  Ball b("GOODBUNT", 1, 0);
  b.c.BuntOn = true;
  b.c.BuntHitCall = "BUNT-HIT";
  int drags = 0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    BattedBallDetail d;
    PickBattedBallDetail(p, b.c, d);
    if (d.DragBuntFlag == 1) {
      ++drags;
      EXPECT_EQ(d.FielderPosition, 4);
      EXPECT_TRUE(d.BallLocation == 43 || d.BallLocation == 30);
      EXPECT_TRUE(d.BallHardness.empty());
      EXPECT_TRUE(d.HitDepth.empty());
    }
  }
  EXPECT_NEAR(drags / double(n), 0.3, 0.015);
}

TEST(BattedBall, OutfieldInKeepsDeepBallsForGrounders) {
  Program p;
  p.rng.Seed(21);
  for (const char* code : {"FO", "GB"}) {
    Ball b(code, 2, 1);
    b.c.OutfieldDefense = "IN";
    b.c.HomeRunRate = 60;
    int deep = 0;
    for (int i = 0; i < 3000; ++i) {
      BattedBallDetail d;
      PickBattedBallDetail(p, b.c, d);
      EXPECT_FALSE(d.HitDepth.empty());
      EXPECT_TRUE(d.BallHardness == "S" || d.BallHardness == "M" || d.BallHardness == "L");
      EXPECT_EQ(d.PriorResultCode, code);
      deep += d.HitDepth[0] == 'L';
    }
    if (std::string(code) == "FO") {
      EXPECT_EQ(deep, 0);
    } else {
      EXPECT_GT(deep, 0);
    }
  }
}

TEST(BattedBall, UnknownTypesAndEmptyWeightsStillDraw) {
  Program p;
  Ball b("GB", 7, 9);  // a hand and a type out of range: right-handed, pull
  PickInfieldFielder(p, b.c, b.d);
  EXPECT_GE(b.d.FielderPosition, 1);
  EXPECT_LE(b.d.FielderPosition, 6);
  b.d.FielderWeights.fill(0);
  DrawFielderByWeight(p, b.c, b.d);
  EXPECT_EQ(b.d.FielderPosition, 1);
}

// A context handed in again keeps what it worked out at the first draw (the liners'
// outfield share, the batter's fly power): every later draw must come out as from a
// context gathered afresh, value for value and draw for draw.
TEST(BattedBall, KeptContextDrawsAsAFreshOne) {
  struct Case {
    const char* code;
    int statYear;
  };
  const Case cases[] = {{"LO", 2005}, {"FO", 2005}, {"FO", 1948}, {"GB", 1975}, {"PO", 1931}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    Ball b(k.code, 2, 1);
    b.batter.StatYear = static_cast<std::int16_t>(k.statYear);
    b.batter.CombinedBattingLine.SacrificeFlies = 6;
    b.batter.CombinedBattingLine.HomeRuns = 20;
    b.batter.CombinedBattingLine.Doubles = 30;
    b.batter.CombinedBattingLine.BaseHits = 140;
    // Real and replay lines far enough apart that the replay's corrections apply.
    BlockLine(b.batter.SplitBattingLines, 1, kRealKind).AtBats = 200;
    BlockLine(b.batter.SplitBattingLines, 2, kRealKind).AtBats = 300;
    BlockLine(b.batter.SplitBattingLines, 1, kRealKind).SacrificeFlies = 2;
    BlockLine(b.batter.SplitBattingLines, 2, kRealKind).SacrificeFlies = 4;
    BlockLine(b.batter.SplitBattingLines, 1, kReplayKind).AtBats = 60;
    BlockLine(b.batter.SplitBattingLines, 2, kReplayKind).AtBats = 90;
    BlockLine(b.batter.SplitBattingLines, 2, kReplayKind).SacrificeFlies = 3;
    std::array<PlayerRecord, 10> fielders{};
    for (int pos = 1; pos <= 9; ++pos) {
      PlayerRecord& f = fielders[static_cast<std::size_t>(pos)];
      FieldingLine& real = f.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))];
      FieldingLine& replay = f.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, pos))];
      real.GamesAtPosition = 100;
      real.Putouts = 200;
      replay.GamesAtPosition = 40;
      replay.Putouts = static_cast<std::int16_t>(pos >= 7 ? 110 : 60);  // outfielders catch more in the replay
      b.c.Fielders[static_cast<std::size_t>(pos)] = &f;
    }
    const BattedBallContext pristine = b.c;
    Program kept, fresh;
    kept.rng.Seed(31);
    fresh.rng.Seed(31);
    BattedBallContext reused = pristine;
    for (int i = 0; i < 3000; ++i) {
      BattedBallDetail a, f;
      PickBattedBallDetail(kept, reused, a);
      const BattedBallContext gathered = pristine;
      PickBattedBallDetail(fresh, gathered, f);
      ASSERT_EQ(a.FielderPosition, f.FielderPosition);
      ASSERT_EQ(a.BallLocation, f.BallLocation);
      ASSERT_EQ(a.BallHardness, f.BallHardness);
      ASSERT_EQ(a.HitDepth, f.HitDepth);
      ASSERT_EQ(a.FielderWeights, f.FielderWeights);
      ASSERT_EQ(kept.rng.DrawCount(), fresh.rng.DrawCount());
    }
  }
}

// The detail draws in one run over the stream, or from the source itself while
// queued values wait: both must give the same detail from the same values, value for
// value and draw for draw, and a detail handed in with other texts ends with the
// drawn grade and depth (a drag bunt, which draws neither, leaves them).
TEST(BattedBall, QueuedValuesDrawAsTheStream) {
  struct Case {
    const char* code;
    bool buntOn;
    const char* infield;
    const char* bases;
  };
  const Case cases[] = {{"FO", false, "NORMAL", ""},   {"GB", false, "NORMAL", "13"}, {"LO", false, "NORMAL", "2"},
                        {"PO", false, "IN", "1"},      {"BADBUNT", false, "IN-3RD", "2"},
                        {"GOODBUNT", true, "CORNERS", "3"}, {"POE", false, "NORMAL", "123"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    Ball b(k.code, 1, 0);
    b.c.BuntOn = k.buntOn;
    if (k.buntOn) b.c.BuntHitCall = "BUNT-HIT";
    b.c.InfieldDefense = k.infield;
    b.c.BasesOccupied = Bases::FromText(k.bases);
    b.c.PitcherDailyForm = -1;
    int changedTexts = 0;
    Program streamed, queued;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
      streamed.rng.Seed(seed);
      queued.rng.ClearQueue();
      queued.rng.Seed(seed + 1000);
      RandomSource values(seed);
      for (int i = 0; i < 600; ++i) queued.rng.Queue(values.Uniform());
      const std::uint64_t streamedBefore = streamed.rng.DrawCount(), queuedBefore = queued.rng.DrawCount();
      BattedBallDetail a, q;
      q.BallHardness = "L+";
      q.HitDepth = "L++";
      PickBattedBallDetail(streamed, b.c, a);
      PickBattedBallDetail(queued, b.c, q);
      ASSERT_GT(queued.rng.QueuedCount(), 0u);
      ASSERT_EQ(streamed.rng.DrawCount() - streamedBefore, queued.rng.DrawCount() - queuedBefore);
      ASSERT_EQ(a.FielderPosition, q.FielderPosition);
      ASSERT_EQ(a.BallLocation, q.BallLocation);
      ASSERT_EQ(a.FielderWeights, q.FielderWeights);
      ASSERT_EQ(a.DragBuntFlag, q.DragBuntFlag);
      ASSERT_EQ(a.PriorResultCode, q.PriorResultCode);
      if (a.DragBuntFlag == 1) {
        // The drag bunt ends the detail before the grade and depth are drawn.
        ASSERT_EQ(q.BallHardness, "L+");
        ASSERT_EQ(q.HitDepth, "L++");
        continue;
      }
      ASSERT_EQ(a.BallHardness, q.BallHardness);
      ASSERT_EQ(a.HitDepth, q.HitDepth);
      ++changedTexts;
    }
    EXPECT_GT(changedTexts, 0);
  }
}

}  // namespace
}  // namespace bb
