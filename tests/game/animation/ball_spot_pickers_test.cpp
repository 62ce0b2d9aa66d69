/*
 * Checks where a batted ball is aimed: a test describes one play with FamilyFacts, turns it into a
 * stage with Make, runs an infield or outfield picker on it and reads back the target point. The
 * picks are random, so most checks are bounds that must hold for a whole run of seeds, and exact
 * equality is kept for coordinates that take no random spread. Make reseeds the fixture's one
 * generator, so the tests finish picking on a stage before making the next one.
 */
#include <gtest/gtest.h>

#include "game/animation/animation_families.h"
#include "game/animation/family_test_tools.h"

namespace bb::test {
namespace {

class BallSpotPickersTest : public ::testing::Test, public FamilyStage {};

TEST_F(BallSpotPickersTest, AStraightawayFlyThatIsNoHomeRunIsMetNearTheFieldersZone) {
  // Zone 7 and zone 9: the fence-distance rule brings X to the zone + 1..100 before
  // the common spread of up to 199 either way.
  for (int fielder : {7, 9}) {
    // One seed may land inside the near range by chance, so a single wide result among the 200 is
    // enough.
    bool wide = false;
    for (unsigned seed = 1; seed <= 200; ++seed) {
      PlayFacts f = FamilyFacts("FO", fielder, fielder);
      FieldStage s = Make(f, seed);
      PickOutfieldBallSpot(s);
      const double zl = s.ZoneLeft[Ix(fielder)];
      // With a zone at 2000 the two bounds allow 1802 to 2299.
      EXPECT_GE(s.BallTargetLeft, zl + 1 - 199) << fielder << " seed " << seed;
      EXPECT_LE(s.BallTargetLeft, zl + 100 + 199) << fielder << " seed " << seed;
      // A home run clearing the fence by 20 feet or more keeps the side move.
      f.HomeRunDistance = 500;
      // The same seed is used again, so the home run distance is the only thing that differs from
      // the first stage.
      FieldStage far = Make(f, seed);
      PickOutfieldBallSpot(far);
      if (far.BallTargetLeft < zl - 199 || far.BallTargetLeft > zl + 299) wide = true;
    }
    EXPECT_TRUE(wide) << fielder;
  }
}

TEST_F(BallSpotPickersTest, BallsDownTheLinesGetNoSideSpread) {
  for (unsigned seed = 1; seed <= 50; ++seed) {
    FieldStage right = Make(FamilyFacts("FO", 9, 90), seed);
    PickOutfieldBallSpot(right);
    // WorkNumber is read after the pick because the picker itself leaves the label width there.
    // Exact equality for all 50 seeds is what shows that X takes no spread.
    EXPECT_EQ(right.BallTargetLeft, right.FenceBottomLeft[90] - right.WorkNumber);
    // Infield lines: with the infield in, first- and third-base lines are played
    // at fixed points.
    PlayFacts first = FamilyFacts("GB", 3, 30);
    first.InfieldDefense = "IN";
    FieldStage a = Make(first, seed);
    PickInfieldBallSpot(a);
    // A quarter of the way from zone 1 to zone 3: lefts of 7000 and 9000 would give 7500.
    EXPECT_DOUBLE_EQ(a.BallTargetLeft, (3 * a.ZoneLeft[1] + a.ZoneLeft[3]) / 4.0);
    PlayFacts third = FamilyFacts("GB", 5, 50);
    third.InfieldDefense = "CORNERS";
    FieldStage b = Make(third, seed);
    PickInfieldBallSpot(b);
    // A third of the way from zone 1 to zone 5; CORNERS brings this line in just as IN does for
    // the other.
    EXPECT_DOUBLE_EQ(b.BallTargetLeft, (2 * b.ZoneLeft[1] + b.ZoneLeft[5]) / 3.0);
  }
}

TEST_F(BallSpotPickersTest, AnOutfielderWithoutARowKeepsTheCallersPointAndTheSpread) {
  bool moved = false;
  for (unsigned seed = 1; seed <= 100; ++seed) {
    FieldStage s = Make(FamilyFacts("FO", 7, 8), seed);
    // Replaces the zone that Make put in as the starting target, so a result near 5000 can only
    // come from the caller's point.
    s.BallTargetLeft = 5000;
    PickOutfieldBallSpot(s);
    EXPECT_NEAR(s.BallTargetLeft, 5000, 199);
    moved |= s.BallTargetLeft != 5000;
  }
  EXPECT_TRUE(moved);
}

TEST_F(BallSpotPickersTest, AFoulPopToTheCatcherStaysBetweenHisZoneAndTheBackstop) {
  for (unsigned seed = 1; seed <= 100; ++seed) {
    FieldStage s = Make(FamilyFacts("FOUL", 2, 2), seed);
    PickInfieldBallSpot(s);
    // Tops grow down the screen, so the backstop is the larger bound.
    EXPECT_GE(s.BallTargetTop, s.ZoneTop[2]) << seed;
    EXPECT_LE(s.BallTargetTop, s.GrandstandTop[2]) << seed;
    EXPECT_NEAR(s.BallTargetLeft, s.ZoneLeft[2], 1500 * s.FieldScaleX + 200) << seed;
  }
}

TEST_F(BallSpotPickersTest, APopUpNearALineBringsAnOutfielderAThirdOfTheWayIn) {
  struct Case {
    int fielder, location, outfielder;
  };
  for (const Case c : {Case{3, 30, 9}, Case{5, 50, 7}, Case{3, 3, 9}}) {
    FieldStage s = Make(FamilyFacts("PO", c.fielder, c.location));
    PickInfieldBallSpot(s);
    const double x = s.BallTargetLeft, y = s.BallTargetTop;
    // With a zone at 11000 and the ball at 8000 he stands at 10000, a third of the way in.
    EXPECT_DOUBLE_EQ(s.FielderCurrentLeft[Ix(c.outfielder)], (2 * s.ZoneLeft[Ix(c.outfielder)] + x) / 3) << c.location;
    EXPECT_DOUBLE_EQ(s.FielderCurrentTop[Ix(c.outfielder)], (2 * s.ZoneTop[Ix(c.outfielder)] + y) / 3) << c.location;
  }
}

TEST_F(BallSpotPickersTest, BothPickersLeaveTheLabelWidthAsWorkNumberAndTheTripleStartsAtThird) {
  PlayFacts f = FamilyFacts("GB", 5, 5);
  f.TriplePlayAtThird = 1;
  f.BallCloseness = 10;
  for (unsigned seed = 1; seed <= 20; ++seed) {
    FieldStage s = Make(f, seed);
    PickInfieldBallSpot(s);
    EXPECT_EQ(s.WorkNumber, s.fielder[1].width);
    // The triple play overrides the fielder's own zone: the top is exactly third base's, and only
    // the left is spread.
    EXPECT_EQ(s.BallTargetTop, s.BaseScreenTop[3]);
    EXPECT_NEAR(s.BallTargetLeft, s.BaseScreenLeft[3], 199);
  }
}

// The closeness is drawn 1..10 and shortened in step with the handlers' cut of the
// fielder's reach; a reach cut to nothing keeps the ball away from him.
TEST_F(BallSpotPickersTest, TheBallsClosenessFollowsTheFieldersReach) {
  struct Case {
    int reach, low, high;
  };
  const Case cases[] = {{10, 1, 10}, {5, 1, 5}, {0, 0, 0}};
  for (const Case& c : cases) {
    PlayFacts f = FamilyFacts("S", 8, 8);
    f.FielderReach = c.reach;
    FieldStage s = Make(f);
    // Eleven slots hold closeness 0 to 10. The range checks in the loop are ASSERTs because the
    // drawn value is then used as an index.
    std::array<int, 11> seen{};
    for (int k = 0; k < 400; ++k) {
      const int v = DrawBallCloseness(s);
      ASSERT_GE(v, c.low) << c.reach;
      ASSERT_LE(v, c.high) << c.reach;
      seen[Ix(v)] += 1;
    }
    for (int v = c.low; v <= c.high; ++v) EXPECT_GT(seen[Ix(v)], 0) << c.reach << " never " << v;
  }
}

}  // namespace
}  // namespace bb::test
