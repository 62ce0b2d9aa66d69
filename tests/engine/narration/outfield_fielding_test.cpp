// The outfielder's chase and catch: coming in, going back, converging, the
// blooper, the ball that may drop, the catches, and praise of the fielder.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/narration/narration_support.h"
#include "engine/narration/fielding_narration.h"

namespace bb::test {
namespace {

// Fixture for the outfield tests. Each test scripts the random draws a narration call will take,
// calls that one routine, and compares the finished lines with literal text. The constructor
// leaves a medium-depth fly out to fielder 8 in zone 8, so a test that wants another ball calls
// Fresh again.
class Outfield : public testing::Test, public NarrationGame {
 public:
  Outfield() {
    g.picker.PlayPhraseSlots[7] = "to left";
    g.picker.PlayPhraseSlots[9] = "to right";
    g.picker.PlayPhraseSlots[90] = "down the right field line";
    Fresh("FO", 8, 8, "M");
  }
  // NewBall goes first because it starts the new play, sets the line count to 0 and clears the
  // collision and wall crash flags. A flag a test needs must therefore be set after Fresh, or it
  // is lost.
  void Fresh(const std::string& result, int fielder, int zone, const std::string& depth) {
    NewBall(result, fielder, zone);
    g.HitDepth = depth;
    n().FielderName = FielderDisplayName(p, fielder);
  }
};

TEST_F(Outfield, NoChargeAfterACollisionOrOnAFlyOutWithTheOutfieldIn) {
  // The flag is set after the constructor's Fresh, which had put it back to "N".
  g.driver.FieldersCollided = "Y";
  DescribeOutfielderCharging(p);
  EXPECT_EQ(g.PlayLineCount, 0);
  Fresh("FO", 8, 8, "S");
  g.OutfieldDefense = "IN";
  DescribeOutfielderCharging(p);
  EXPECT_EQ(g.PlayLineCount, 0);
  // Same fielder, zone and depth as the refused fly out, but the result is a single, so the charge
  // is told and the fielder counts as named.
  Fresh("S", 8, 8, "S");
  script.Int(2, 5).Phrase().Int(3, 14).Int(2, 2).Int(2, 10).Int(2, 3);
  DescribeOutfielderCharging(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Tolliver coming in"}));
  EXPECT_EQ(n().OutfielderCharging, 1);
  EXPECT_EQ(n().FielderNamed, 1);
  EXPECT_EQ(n().BallFielderRange, 5);
  g.OutfieldDefense = "NORMAL";
}

TEST_F(Outfield, ConvergingOnTheGapNamesThePairAndLeavesThemUnnamed) {
  // Zone 78 is the gap between fielders 7 and 8, so the line carries both names. Neither man is
  // singled out, which is why FielderNamed stays 0 and a later line can still name the one who
  // makes the play.
  Fresh("S", 7, 78, "S");
  n().TwoFieldersConverge = 1;
  // no sinking, "... comes in", not replaced (gap, 1 in 3 fails), no late jump drawn
  script.Int(2, 5).Phrase().Int(2, 3).Int(2, 3);
  DescribeOutfielderCharging(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Sutter and Tolliver comes in"}));
  EXPECT_EQ(n().FielderNamed, 0);
  EXPECT_FALSE(script.Unused());
}

TEST_F(Outfield, CollisionIsToldWithItsSoundAndTheCatchHeldOn) {
  Fresh("S", 8, 89, "M");
  // The second draw, 1 out of 40, brings the collision; the next test draws 2 and gets none.
  script.Int(5, 10).Int(1, 40);
  DescribeFieldersConverge(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Tolliver and Underhill going for it..", "and they collided!"}));
  EXPECT_EQ(CurrentLineData(p).LineFieldSound, 37);
  // Only the result is changed here. Calling Fresh would empty the lines and reset
  // FieldersCollided, and the catch would no longer know of the collision it has to mention.
  EXPECT_EQ(g.driver.FieldersCollided, "Y");
  // The catch after it: "and ... makes the catch", not "will", then held on.
  g.PlayResult = "FO";
  script.Int(5, 10).Int(2, 3).Int(2, 1000);
  DescribeOutfieldCatch(p);
  EXPECT_EQ(Lines().back(), "but Tolliver held on!");
  EXPECT_EQ(CurrentLineData(p).LineFieldSound, 3);
  EXPECT_EQ(g.play.ThrowLineNumbers[1], 3);
}

// A ball between no two fielders' spots is chased by the fielder of the play, who is
// named: the line never begins with a name left blank.
TEST_F(Outfield, ConvergingAwayFromAGapNamesTheFielder) {
  Fresh("FO", 8, 8, "M");
  script.Int(5, 10).Int(2, 40).Int(2, 10);
  DescribeFieldersConverge(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Tolliver going for it.."}));
}

// Uses seeds instead of a script, so the same 400 plays come up in each run. At one collision in
// 40 draws about ten would be expected, and the limit of 30 leaves room for that while catching a
// much higher rate. Fresh clears the flag each time, so a collision is counted once.
TEST_F(Outfield, FlyOutConvergingRarelyCollides) {
  int collisions = 0;
  for (int seed = 1; seed <= 400; ++seed) {
    Seed(seed);
    Fresh("FO", 8, 78, "M");
    DescribeFieldersConverge(p);
    collisions += g.driver.FieldersCollided == "Y" ? 1 : 0;
  }
  EXPECT_LT(collisions, 30);
}

TEST_F(Outfield, GoingBackLines) {
  // The draws list holds values only; the loop below supplies each one's range and order. The deep
  // fly's {1, 1, 3, 2} becomes 1 of 10, 1 of 3, 3 of 10 and 2 of 3. A new row must list its values
  // in that same order.
  struct Case {
    std::string result, depth;
    int named, converge;
    std::vector<int> draws;
    std::string line;
  } cases[] = {
      {"FO", "M", 0, 0, {2, 2}, "Tolliver back pedaling"},
      {"FO", "M", 1, 0, {1, 2}, "going back"},
      {"D", "M", 0, 0, {1, 6, 2}, "racing back is Tolliver"},
      {"FO", "L", 0, 0, {1, 1, 3, 2}, "Tolliver backing up"},
      {"FO", "M", 0, 1, {7, 1, 1}, "Sutter and Tolliver chasing back.."},
  };
  for (const Case& c : cases) {
    // A converging row needs the gap zone 78 to have a pair to name; the others use the fielder's
    // own zone 8.
    Fresh(c.result, 8, c.converge == 1 ? 78 : 8, c.depth);
    n().FielderNamed = c.named;
    n().TwoFieldersConverge = c.converge;
    std::size_t k = 0;
    script.Int(c.draws[k++], 10);
    if (c.named == 1 && c.draws[0] >= 2) script.Phrase();
    if (c.result == "D") script.Int(c.draws[k++], 10);
    if (c.depth == "L") {
      script.Int(c.draws[k], 3).Int(c.draws[k + 1], 10);
      k += 2;
    }
    if (c.converge == 1) script.Int(c.draws[k++], 10);
    script.Int(c.draws[k++], 3);
    DescribeOutfielderGoingBack(p);
    EXPECT_EQ(Lines(), (std::vector<std::string>{c.line})) << c.line;
    EXPECT_EQ(n().GoingBackSaid, 1);
    // A single fielder is named once the line is out, while a converging pair leaves the flag as
    // it was.
    EXPECT_EQ(n().FielderNamed, c.converge == 1 ? c.named : 1) << c.line;
    EXPECT_FALSE(script.Unused()) << c.line;
  }
}

TEST_F(Outfield, BlooperWritesOverTheLineBeforeItAndNamesTheBatterAgain) {
  Fresh("S", 9, 9, "S");
  AppendTextLine(p, "Dalton swings..");
  n().BatterNamed = 1;
  // "it's a blooper", taken back, form 3..10
  script.Int(3, 20).Int(7, 10).Int(5, 10).Phrase();
  DescribeBlooper(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Dalton hits a blooper to right"}));
  EXPECT_EQ(n().BatterNamed, 0);

  Fresh("S", 9, 90, "S");
  AppendTextLine(p, "Dalton swings..");
  n().BatterNamed = 1;
  // not taken back; form 2 keeps the word, then the location line becomes short right
  script.Int(3, 20).Int(8, 10).Int(2, 10).Int(1, 2);
  DescribeBlooper(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Dalton swings..", "it's a blooper", "short right field"}));
  EXPECT_FALSE(script.Unused());
}

TEST_F(Outfield, BlooperNeverTakesBackLineZero) {
  Fresh("S", 7, 7, "S");
  script.Int(3, 20).Int(1, 10).Int(5, 10).Phrase();
  DescribeBlooper(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Dalton hits a blooper to left"}));
}

TEST_F(Outfield, CouldBeTroubleNamesTheInfielderGoingBackAndTheOutfielderComingIn) {
  Fresh("S", 6, 56, "S");
  // partner: the left fielder (RandomInt(3) = 3), the shortstop's line first
  script.Int(3, 3).Int(2, 2).Phrase().Phrase().Int(1, 2).Int(1, 3).Int(4, 10);
  PickCouldBeTroublePhrase(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Radley going back", "Sutter comes in..", "this one could be trouble"}));
  // Now the play's fielder is the outfielder, so the draw of 1 of 2 picks the infielder who goes
  // back. The closing 2 of 2 and 2 of 3 leave out the trailing dots and the trouble line that the
  // first case got from 1 and 1.
  Fresh("S", 9, 89, "S");
  script.Int(1, 2).Phrase().Phrase().Int(2, 2).Int(2, 3);
  PickCouldBeTroublePhrase(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Pruitt going back", "Underhill comes in"}));
  EXPECT_FALSE(script.Unused());
}

TEST_F(Outfield, RoutineCatchFromTheFavouredSideMayEndInTwoBangs) {
  g.NarratorFavoredSide = g.FieldingSide;
  script.Int(2, 10).Phrase();
  DescribeRoutineCatch(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"and makes a great catch!!"}));
  EXPECT_EQ(CurrentLineData(p).LineFieldSound, 3);
  EXPECT_EQ(CurrentLineData(p).LineSoundCue, 63);
  EXPECT_EQ(g.play.ThrowLineCount, 1);
  g.NarratorFavoredSide = 0;
  Fresh("FO", 8, 8, "M");
  script.Int(1, 10);
  DescribeRoutineCatch(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"and he makes the catch"}));
}

// The number told includes the catch being made: 6 recorded putouts give "7th", while 3 would make
// only a fourth and stay unsaid. A liner, a gap zone, a deeper ball, or a runner on first or
// second each suppresses the count; a runner on third alone does not.
TEST_F(Outfield, PutoutCountOnlyFromTheFifthOnRoutineFliesAtHimWithFirstAndSecondEmpty) {
  struct Case {
    int putouts;
    std::string result;
    int zone;
    std::string depth;
    int runnerBase;
    bool counted;
  } cases[] = {{3, "FO", 8, "M", 0, false}, {6, "FO", 8, "M", 0, true},  {6, "FO", 89, "M", 0, false},
               {6, "LO", 8, "M", 0, false}, {6, "FO", 8, "L+", 0, false}, {6, "FO", 8, "M", 1, false},
               {6, "FO", 8, "M", 2, false}, {6, "FO", 8, "M", 3, true}};
  for (const Case& c : cases) {
    Fresh(c.result, 8, c.zone, c.depth);
    // Bases are emptied for each row, so a runner placed by the row before cannot decide this one.
    for (int b = 1; b <= 3; ++b) g.Runners.slot[static_cast<std::size_t>(b)] = RunnerValues{};
    if (c.runnerBase > 0) PutRunner(c.runnerBase, 7);
    RebuildBases();
    g.Inning = 3;
    Player(2, 8).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kGameKind, 8))].Putouts =
        static_cast<std::int16_t>(c.putouts);
    n().FielderNamed = 1;
    // "and makes the catch", kept; no basket catch; then the count's draws
    script.Int(3, 10).Int(2, 10).Int(2, 1000);
    // The three extra draws are queued only for rows that tell the count; if such a row skipped
    // the remark, the Unused check would find them left over.
    if (c.counted) script.Int(1, 2).Int(1, 2).Int(5, 10);
    DescribeOutfieldCatch(p);
    if (c.counted) EXPECT_EQ(Lines().back(), "and makes his 7th putout of the game") << c.result << c.zone;
    else EXPECT_EQ(Lines().back(), "and makes the catch") << c.result << c.zone << c.depth << c.runnerBase;
    EXPECT_FALSE(script.Unused());
  }
}

TEST_F(Outfield, CatchAfterAJumpRemarkSaysHe) {
  n().JumpRemarkDrawn = 1;
  script.Int(2, 10).Int(1, 3).Int(1, 6).Int(4, 10);
  DescribeOutfieldCatch(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"he makes a sliding catch"}));
  EXPECT_EQ(CurrentLineData(p).LineFieldSound, 3);
}

TEST_F(Outfield, WallCrashCatchEndsWithABang) {
  // Set after Fresh, which zeroes it. The crash turns the catch line's ending into a bang.
  g.driver.WallCrashFlag = 1;
  n().FielderNamed = 1;
  Player(2, 8).FieldingRange[7] = 9;
  script.Int(3, 10).Int(2, 10).Int(1, 2).Int(1, 4).Int(2, 1000);
  DescribeOutfieldCatch(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"and makes the catch!", "wow!"}));
  EXPECT_EQ(g.play.ThrowLineNumbers[1], 1);
}

// Age picks the wording: 23 gives the kid, 34 the veteran, and 28 the full name. Numbers 1 to 99
// take one more draw, where 1 switches to the uniform number and 2 keeps the age wording. The
// values 0 and 100 lie just outside that range and take no draw.
TEST_F(Outfield, PraiseByAgeAndTheUniformNumberLine) {
  struct Case {
    int age, number, v, numberDraw;
    std::string line;
  } cases[] = {{23, 0, 2, 1, "nice play by the kid!"},
               {28, 100, 3, 1, "great catch by Pat Tolliver!"},
               {34, 12, 9, 2, "nice catch by the veteran!"},
               {34, 12, 9, 1, "great catch by number 12!"}};
  for (const Case& c : cases) {
    Fresh("LO", 8, 8, "M");
    Player(2, 8).Age = static_cast<std::uint8_t>(c.age);
    Player(2, 8).UniformNumber = static_cast<std::uint8_t>(c.number);
    script.Int(c.v, 10);
    if (c.number >= 1 && c.number <= 99) script.Int(c.numberDraw, 3);
    PraiseFielderByExperience(p);
    EXPECT_EQ(Lines(), (std::vector<std::string>{c.line}));
    // The stored name becomes the full one even in rows whose line does not use it.
    EXPECT_EQ(n().FielderName, "Pat Tolliver");
    EXPECT_FALSE(script.Unused());
  }
}

}  // namespace
}  // namespace bb::test
