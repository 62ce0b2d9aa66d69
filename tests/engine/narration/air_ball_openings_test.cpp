// The openings of a fly ball and a line drive: the frame's contact line and crowd
// cue, the remarks, and the fielders' flags and their telling.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/driver/play_state_reset.h"
#include "engine/narration/narration_support.h"
#include "engine/narration/play_narration.h"

namespace bb::test {
namespace {

// Fixture for the two opening calls. It starts each test with no wind and a medium fly to the
// centre fielder. Tests either script every draw or run over many seeds and check what must hold
// for each of them.
class AirBall : public testing::Test, public NarrationGame {
 public:
  AirBall() {
    g.Weather.WindDirection = "None";
    g.Weather.WindSpeed = 0;
    Fresh("FO", 8, 8, "M");
  }
  // Starts a new ball whose first line is already the swing, such as "Dalton swings..", and then
  // sets the depth. Values a test adds for one ball, such as TripleFlightKind, have to follow this
  // call.
  void Fresh(const std::string& result, int fielder, int zone, const std::string& depth) {
    NewBallAfterSwing(result, fielder, zone);
    g.HitDepth = depth;
  }
  // True when a fielder is told diving, leaping or charging; any one of the three is enough.
  bool Flagged() const {
    return g.play.DivingPlayFlag == 1 || g.play.LeapingPlayFlag == 1 || g.play.narration.OutfielderCharging == 1;
  }
};

// ---- Fly balls.

TEST_F(AirBall, OrdinaryFlyToTheCentreFielderNamesHim) {
  // Int(v, n) supplies v for a draw out of n, and Phrase() picks a phrase variant. The queue has
  // to follow the order in which the call draws, so a draw added to or moved within the narration
  // shifts everything after it.
  script.Phrase().Int(2, 5);                 // "fly ball"
  for (int k = 0; k < 7; ++k) script.Phrase();  // the outfield zones' words
  script.Int(9, 10);                         // not taken back
  script.Int(6, 25).Phrase();                // "fly ball to Tolliver"
  script.Int(2, 3);                          // not playable
  script.Int(2, 50);                         // no tricky wind
  script.Int(5, 10).Phrase();                // "he's under it"
  BeginFlyBallDescription(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Dalton swings..", "fly ball to Tolliver", "he's under it"}));
  EXPECT_EQ(n().FielderNamed, 1);
  EXPECT_EQ(n().FielderUnderIt, 1);
  EXPECT_EQ(n().ContactLine, 2);
  // The visitors bat: the home crowd groans at the contact line.
  EXPECT_EQ(LineData(p, 2).LineSoundCue, 70);
  EXPECT_DOUBLE_EQ(LineData(p, 2).LineSoundVolume, 0.3);
}

TEST_F(AirBall, BigDriveWritesOverTheSwingLineAndTheContactLineStaysOnTheFlyLine) {
  Fresh("FO", 8, 8, "L++");
  script.Phrase().Int(2, 5);
  for (int k = 0; k < 7; ++k) script.Phrase();
  script.Int(2, 4);        // the big drive
  script.Int(9, 10);       // taken back
  script.Int(5, 13);       // " got a hold of this one"
  BeginFlyBallDescription(p);
  // Must stop the test when lines are missing, since the two checks below index them directly.
  ASSERT_GE(g.PlayLineCount, 2);
  EXPECT_EQ(Lines()[0], "Dalton got a hold of this one!");
  EXPECT_EQ(Lines()[1], "deep fly ball to center");
  EXPECT_EQ(n().ContactLine, 2);
  EXPECT_EQ(n().BatterNamed, 1);
}

TEST_F(AirBall, DeepestFlyNeverDivesLeapsOrIsUnderItAndPausesAfterGoingBack) {
  for (int seed = 1; seed <= 300; ++seed) {
    Seed(seed);
    // Odd seeds give home runs and even ones fly outs, with fielder and zone moving together: seed
    // 1 is a homer to 8, seed 2 a fly out to 9.
    Fresh(seed % 2 == 0 ? "FO" : "HR", 7 + seed % 3, 7 + seed % 3, "L++");
    BeginFlyBallDescription(p);
    ASSERT_EQ(g.play.DivingPlayFlag, 0) << seed;
    ASSERT_EQ(g.play.LeapingPlayFlag, 0) << seed;
    ASSERT_EQ(n().FielderUnderIt, 0) << seed;
    ASSERT_FALSE(AnyLineHas("under it")) << seed;
    ASSERT_TRUE(AnyLineHas("..")) << seed;
  }
}

TEST_F(AirBall, FoulFlyNeverUnderItNorTwoFieldersTogether) {
  const int zones[] = {70, 90, 78, 89};
  for (int seed = 1; seed <= 400; ++seed) {
    Seed(seed);
    int zone = zones[seed % 4];
    // Zones 70 and 78 go to fielder 7, zones 90 and 89 to fielder 9. Seed 3, for example, is a
    // short ball to zone 89 and fielder 9.
    Fresh("FOUL", zone == 70 || zone == 78 ? 7 : 9, zone, seed % 3 == 0 ? "S" : "M");
    BeginFlyBallDescription(p);
    ASSERT_EQ(n().FielderUnderIt, 0) << seed;
    ASSERT_EQ(n().TwoFieldersConverge, 0) << seed;
    ASSERT_FALSE(AnyLineHas("under it")) << seed;
    ASSERT_FALSE(AnyLineHas(" and ")) << seed;
  }
}

TEST_F(AirBall, DriftLineNeverComesWithAChargeDiveChaseOrPlayableRemark) {
  int drifts = 0;
  for (int seed = 1; seed <= 600; ++seed) {
    Seed(seed);
    int zone = seed % 2 == 0 ? 78 : 89;
    Fresh(seed % 3 == 0 ? "S" : "FO", 8, zone, seed % 4 == 0 ? "S" : "M");
    BeginFlyBallDescription(p);
    // Seeds without a drift say nothing about the rule and are skipped; the count after the loop
    // makes sure enough of them did drift.
    if (n().OutfielderDrifts == 0) continue;
    ++drifts;
    ASSERT_TRUE(AnyLineHas("to his")) << seed;
    ASSERT_EQ(n().OutfielderCharging, 0) << seed;
    ASSERT_EQ(g.play.DivingPlayFlag, 0) << seed;
    ASSERT_EQ(n().OutfielderChasing, 0) << seed;
    ASSERT_FALSE(AnyLineHas("playable")) << seed;
    ASSERT_FALSE(AnyLineHas("easy fly ball")) << seed;
  }
  EXPECT_GT(drifts, 30);
}

TEST_F(AirBall, LastOutHopeNeverWhenTiedHomeAheadOrInTheTopHalf) {
  struct Case {
    // The remark needs the home side batting and behind: with two outs in the ninth, 3-1 for the
    // visitors allows it, while 2-2 and 1-3 do not.
    int battingSide, visitors, home;
    bool possible;
  } cases[] = {{2, 3, 1, true}, {2, 2, 2, false}, {2, 1, 3, false}, {1, 3, 1, false}};
  for (const Case& c : cases) {
    int said = 0;
    for (int seed = 1; seed <= 200; ++seed) {
      Seed(seed);
      Bat(c.battingSide, 4, 9);
      g.RunsBySide[1] = c.visitors;
      g.RunsBySide[2] = c.home;
      Fresh("FO", 8, 8, "M");
      g.Outs = 2;
      BeginFlyBallDescription(p);
      said += AnyLineHas("this should end it") ? 1 : 0;
    }
    // All 200 seeds must give the remark, so it does not depend on a draw.
    if (c.possible) EXPECT_EQ(said, 200);
    else EXPECT_EQ(said, 0) << c.battingSide << c.visitors << c.home;
  }
  g.RunsBySide[1] = g.RunsBySide[2] = 0;
}

TEST_F(AirBall, WindRemarksNeedAStrongEnoughWindBlowingInOrOut) {
  // An outward wind of 21 brings the wind line but no pop-up, and at 60 both can come. A crosswind
  // of 60 brings neither, and an inward one just the wind line.
  struct Case {
    std::string direction;
    int speed;
    bool pop, windLine;
  } cases[] = {{"Out to LF", 21, false, true}, {"Left to Right", 60, false, false},
               {"None", 60, false, false},     {"Out to LF", 60, true, true},
               {"In from LF", 60, false, true}};
  for (const Case& c : cases) {
    int pops = 0, windLines = 0;
    for (int seed = 1; seed <= 300; ++seed) {
      Seed(seed);
      g.Weather.WindDirection = c.direction;
      g.Weather.WindSpeed = c.speed;
      Fresh("FO", 7, 70, seed % 2 == 0 ? "S" : "L");
      BeginFlyBallDescription(p);
      pops += AnyLineHas("popped up") ? 1 : 0;
      windLines += AnyLineHas("holding it up") || AnyLineHas("carrying it") ? 1 : 0;
    }
    // What counts is whether a remark can come at all, not how often it does.
    EXPECT_EQ(pops > 0, c.pop) << c.direction << c.speed;
    EXPECT_EQ(windLines > 0, c.windLine) << c.direction << c.speed;
  }
  g.Weather.WindDirection = "None";
  g.Weather.WindSpeed = 0;
}

TEST_F(AirBall, ContactLineCrowdCheersTheHomeSidesFliesEvenWhenCaught) {
  Bat(2, 4, 3);
  for (int seed = 1; seed <= 50; ++seed) {
    Seed(seed);
    Fresh("FO", 9, 9, seed % 2 == 0 ? "S" : "L");
    BeginFlyBallDescription(p);
    // Cue 61 is for the home side's ball, where the visitors' fly above had 70. The volume follows
    // the depth: 0.1 for "S" and 0.5 for "L".
    ASSERT_EQ(LineData(p, n().ContactLine).LineSoundCue, 61) << seed;
    ASSERT_DOUBLE_EQ(LineData(p, n().ContactLine).LineSoundVolume, seed % 2 == 0 ? 0.1 : 0.5);
  }
}

TEST_F(AirBall, WallCrashSetsTheFlagTheFielderAndTheCrashSound) {
  int crashes = 0;
  for (int seed = 1; seed <= 600; ++seed) {
    Seed(seed);
    Fresh("FO", 9, 9, "L+");
    p.working->PositionRange[2][9][9] = 9;
    BeginFlyBallDescription(p);
    // A crash is left to chance even on this deep ball, so the checks apply to the seeds that have
    // one.
    if (g.driver.WallCrashFlag != 1) continue;
    ++crashes;
    ASSERT_EQ(g.driver.WallCrashFielder, 9);
    ASSERT_TRUE(AnyLineHas("wall!")) << seed;
    bool sound = false;
    // The crash sound may sit on any line of the play, so all of them are searched.
    for (int line = 1; line <= g.PlayLineCount; ++line) sound = sound || LineData(p, line).LineFieldSound == 37;
    ASSERT_TRUE(sound) << seed;
  }
  EXPECT_GT(crashes, 10);
}

// ---- Line drives.

TEST_F(AirBall, LinerToTheRightFielderIsNotDampedButOneToTheThirdBasemanIs) {
  Fresh("S", 9, 9, "M");
  // out to the right fielder: the flags are rolled (1 in 5, charge at 40), damping draws 1
  script.Int(1, 5).Int(1, 100).Int(1, 100);
  BeginLineDriveDescription(p);
  EXPECT_EQ(n().OutfielderCharging, 1);

  Fresh("S", 5, 5, "M");
  // The last draw is the same 1 that left the right fielder's charge standing. For the third
  // baseman it clears the leap, and no line may then tell of one.
  script.Int(1, 5).Int(1, 10).Int(1, 100);
  BeginLineDriveDescription(p);
  EXPECT_EQ(g.play.LeapingPlayFlag, 0);
  EXPECT_FALSE(AnyLineHas("leaps") || AnyLineHas("jumps") || AnyLineHas("goes up"));
}

TEST_F(AirBall, ThirdBasemansLinersLoseTheirFlagsAboutHalfTheTime) {
  int kept = 0, rolled = 0;
  for (int seed = 1; seed <= 2000; ++seed) {
    Seed(seed);
    Fresh("LO", 5, 56, "M");
    BeginLineDriveDescription(p);
    kept += g.play.DivingPlayFlag;
    rolled += 1;
  }
  // A dive is rolled 1 in 3 away from the fielder and kept half the time.
  EXPECT_GT(kept, rolled / 6 - 90);
  EXPECT_LT(kept, rolled / 6 + 90);
}

TEST_F(AirBall, OutfieldLineOutsAndSinglesGetNoWellHitOrGoingBackLine) {
  const char* results[] = {"LO", "S"};
  for (const char* result : results) {
    for (int seed = 1; seed <= 300; ++seed) {
      Seed(seed);
      Fresh(result, 8, 8, "L");
      BeginLineDriveDescription(p);
      ASSERT_FALSE(AnyLineHas("well hit")) << result << seed;
      ASSERT_EQ(n().GoingBackSaid, 0) << result << seed;
    }
  }
}

TEST_F(AirBall, DeepestLinerCaughtOnTheFlyNeverDivesOrLeaps) {
  for (int seed = 1; seed <= 300; ++seed) {
    Seed(seed);
    // A fly out's result is passed to the line drive telling here, so the rule is tested by depth
    // and catch and not by the code "LO".
    Fresh("FO", 7, 78, "L++");
    BeginLineDriveDescription(p);
    ASSERT_EQ(g.play.DivingPlayFlag, 0) << seed;
    ASSERT_EQ(g.play.LeapingPlayFlag, 0) << seed;
  }
}

TEST_F(AirBall, TripleToldAsAFlyMayGoBackButIsNotWellHitAndALinerDoubleGetsNeither) {
  int back = 0;
  for (int seed = 1; seed <= 300; ++seed) {
    Seed(seed);
    Fresh("T", 8, 89, "L");
    n().TripleFlightKind = "FLY";
    BeginLineDriveDescription(p);
    ASSERT_FALSE(AnyLineHas("well hit")) << seed;
    back += n().GoingBackSaid;
    // The double follows on the same random stream without a new seed, so its draws depend on how
    // many the triple used.
    Fresh("D", 8, 89, "L");
    g.play.BallFlightKind = "LINEDRIVE";
    BeginLineDriveDescription(p);
    ASSERT_FALSE(AnyLineHas("well hit")) << seed;
    ASSERT_EQ(n().GoingBackSaid, 0) << seed;
  }
  EXPECT_GT(back, 20);
}

TEST_F(AirBall, NoBaseHitWordsWhenAFielderIsToldChasingIt) {
  int flagged = 0;
  for (int seed = 1; seed <= 600; ++seed) {
    Seed(seed);
    // Even seeds send the single to the centre fielder, odd ones to the shortstop in zone 56,
    // which covers both outfield and infield flags.
    Fresh("S", seed % 2 == 0 ? 8 : 6, seed % 2 == 0 ? 8 : 56, "M");
    BeginLineDriveDescription(p);
    if (!Flagged()) continue;
    ++flagged;
    ASSERT_FALSE(AnyLineHas("a single")) << seed;
    ASSERT_FALSE(AnyLineHas("a base hit")) << seed;
  }
  EXPECT_GT(flagged, 30);
}

TEST_F(AirBall, OutfieldLinerFlagIsSetForADeepOutfieldLinerAndClearedByThePlayReset) {
  int set = 0;
  // Stops at the first ball that sets the flag and leaves that play in place for the reset below.
  for (int seed = 1; seed <= 200 && set == 0; ++seed) {
    Seed(seed);
    Fresh("LO", 9, 9, "L");
    BeginLineDriveDescription(p);
    if (n().OutfieldLinerFlag == 'Y') ++set;
  }
  // Without a set flag the check after the reset would prove nothing, so the test ends here if
  // none was found.
  ASSERT_EQ(set, 1);
  ResetPlayState(p);
  EXPECT_EQ(g.play.narration.OutfieldLinerFlag, 'N');
  for (int seed = 1; seed <= 200; ++seed) {
    Seed(seed);
    Fresh("LO", 9, 9, "S");
    BeginLineDriveDescription(p);
    ASSERT_EQ(n().OutfieldLinerFlag, 'N') << seed;
  }
}

}  // namespace
}  // namespace bb::test
