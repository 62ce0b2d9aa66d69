/*
 * Each test sets a count and a result, queues random draws on a script, calls NarrateBall or
 * NarrateStrike once, and compares the lines, sounds and pitch flags that come out. Draws are
 * queued before the call and in the order the narration takes them, so one draw added or moved in
 * the narration shifts the ones after it. Where a test ends with the Unused check, it also proves
 * that the narration went down the expected path and took the whole script.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/grounder_support.h"
#include "engine/plays/pitch_event_handlers.h"

namespace bb::test {
namespace {

using LineList = std::vector<std::string>;

// Kept apart from the gtest fixture so that a loop can build a fresh game for each row.
// BallStrikeTest itself cannot be a local variable, because the TestBody it inherits is pure
// virtual.
class BallStrikeGame : public GrounderGame {
 public:
  BallStrikeGame() { g.picker.OtherFielderName = "Nolan"; }
  // The count is the one before the pitch: Pitch("BALL", 0, 0) leads to "ball one". It is written
  // after NewPlay so that these values are the ones the narration sees.
  void Pitch(const std::string& result, int balls, int strikes) {
    NewPlay(result);
    g.Balls = balls;
    g.Strikes = strikes;
  }
};

class BallStrikeTest : public ::testing::Test, public BallStrikeGame {};

struct ClockCase {
  std::string name;
  std::string result;
  int balls, ballsForWalk, draw;
  LineList lines;
};

TEST_F(BallStrikeTest, PitchersClockViolationTellsTheBallInsteadOfItsLocation) {
  const std::vector<ClockCase> cases = {
      {"three balls, from the walk", "W", 3, 4, 5,
       {"Mercer is slow to the plate", "pitch clock violation", "ball!", "Dalton is awarded 1st base"}},
      {"no balls", "BALL", 0, 4, 2, {"Mercer is slow to the deliver", "pitch clock violation", "ball one"}},
      {"a fourth ball of five", "BALL", 3, 5, 5, {"Mercer is slow to the plate", "pitch clock violation"}},
  };
  for (const auto& c : cases) {
    BallStrikeGame f;
    f.Pitch(c.result, c.balls, 0);
    // The walk limit decides how the violation ends. Three balls of four makes the walk, told as
    // "ball!" and the award of first; no balls gives "ball one"; three balls of five is a fourth
    // ball that is no walk and has no number wording, so the lines stop at the violation.
    f.g.BallsForWalk = c.ballsForWalk;
    f.g.picker.PitcherClockViolation = 1;
    f.script.Int(c.draw, 10);
    NarrateBall(f.p);
    EXPECT_EQ(f.Lines(), c.lines) << c.name;
    for (int n = 1; n <= f.g.PlayLineCount; ++n) {
      EXPECT_EQ(f.g.LinePresentation[static_cast<std::size_t>(n)].LineUmpireSound, 0) << c.name;
      EXPECT_EQ(f.g.LinePresentation[static_cast<std::size_t>(n)].LineFieldSound, 0) << c.name;
    }
    EXPECT_FALSE(f.script.Unused()) << c.name;
  }
}

struct BatterClockCase {
  std::string result;
  int strikes, draw;
  LineList lines;
};

TEST_F(BallStrikeTest, BattersClockViolationIsAStrikeWithTheCallOnTheLastLine) {
  const std::vector<BatterClockCase> cases = {
      {"K", 2, 9, {"Dalton is late to the box", "clock violation", "strike!"}},
      {"STRIKE", 0, 2, {"Dalton is slow to the plate", "clock violation", "strike one"}},
  };
  for (const auto& c : cases) {
    BallStrikeGame f;
    f.Pitch(c.result, 0, c.strikes);
    f.g.picker.BatterClockViolation = 1;
    f.script.Int(1, 100).Int(c.draw, 10);
    NarrateStrike(f.p);
    EXPECT_EQ(f.Lines(), c.lines) << c.result;
    // The violation takes three lines, and the umpire's sound belongs to the third, where the
    // strike is called. The pitcher's clock lines above carry no sound at all.
    EXPECT_EQ(f.g.LinePresentation[3].LineUmpireSound, 20) << c.result;
    EXPECT_EQ(f.g.play.pitch.SwingFlag, 0) << c.result;
  }
}

TEST_F(BallStrikeTest, AVeryHighBallEndsWithTheCatchersGrab) {
  Pitch("BALL", 0, 0);
  script.Int(50, 50).Int(3, 8).Int(2, 2).Int(2, 2).Int(1, 10).Phrase().Int(10, 10);  // high, then very high
  script.Int(5, 10);                                                                   // "nice grab by"
  script.Int(1, 10);                                                                   // the count on a line of its own
  NarrateBall(p);
  EXPECT_EQ(Lines(), (LineList{"nice grab by Nolan", "ball one"}));
  EXPECT_EQ(g.play.pitch.HighBallFlag, 1);
  EXPECT_EQ(g.LinePresentation[1].LineUmpireSound, 1);
  EXPECT_EQ(g.LinePresentation[2].LineFieldSound, 3);
  EXPECT_FALSE(script.Unused());
}

TEST_F(BallStrikeTest, ABallInTheDirtIsNeverToldWithACheckSwing) {
  Pitch("BALL", 1, 1);
  // This draw is still made and has to be queued, but the ball in the dirt clears the flag again,
  // which is why CheckSwingFlag is expected to be 0 below.
  script.Int(1, 50);                                           // a check swing is raised
  script.Int(4, 8).Int(2, 2).Int(2, 2).Int(1, 10).Int(1, 10);  // low, and blocked
  script.Int(8, 10).Int(4, 10).Int(1000, 1000).Int(5, 5);      // in the dirt, he blocks it
  script.Int(5, 10);                                           // the count on a new line
  NarrateBall(p);
  EXPECT_EQ(Lines(), (LineList{"in the dirt", "Nolan blocks it", "ball two"}));
  EXPECT_EQ(g.play.pitch.CheckSwingFlag, 0);
  EXPECT_EQ(g.play.pitch.BallBlockedFlag, 1);
  EXPECT_FALSE(script.Unused());
}

TEST_F(BallStrikeTest, BallFourHasNoCountAndNoBallCall) {
  Pitch("W", 3, 1);
  script.Calm(20);
  NarrateBall(p);
  EXPECT_EQ(Lines(), (LineList{"low and outside"}));
  EXPECT_EQ(g.LinePresentation[1].LineUmpireSound, 0);
  EXPECT_EQ(g.LinePresentation[1].LineFieldSound, 3);
}

TEST_F(BallStrikeTest, ABallWithFiveForAWalkOpensAnEmptyCountLine) {
  Pitch("BALL", 3, 0);
  g.BallsForWalk = 5;
  // The last draw, 1 of 10, gives the count a line of its own. A fourth ball has no wording when
  // five make a walk, so that line is opened and stays empty.
  script.Calm(6).Int(1, 10);
  NarrateBall(p);
  EXPECT_EQ(Lines(), (LineList{"low and outside", ""}));
}

struct CalledCase {
  int strikes, strikesForStrikeout;
  std::string line;
};

TEST_F(BallStrikeTest, CalledStrikesSayTheirNumber) {
  const std::vector<CalledCase> cases = {
      {0, 3, "strike one called"},
      {2, 3, "strike three called"},
      {2, 4, "called strike 3"},  // a four-strike season's third strike
      {3, 4, ""},                 // the fourth has no count wording
  };
  for (const auto& c : cases) {
    BallStrikeGame f;
    f.Pitch("STRIKE", 0, c.strikes);
    f.g.StrikesForStrikeout = c.strikesForStrikeout;
    f.script.Int(100, 100).Int(20, 20);
    // One more draw is made when two strikes are already on the batter, whether the strikeout
    // takes three or four. The row with three strikes of four does not make it, and queuing it
    // there would leave a draw unused.
    if (c.strikes == 2) f.script.Int(5000, 5000);
    f.script.Int(10, 10);
    NarrateStrike(f.p);
    EXPECT_EQ(f.Lines(), LineList{c.line}) << c.strikes << "/" << c.strikesForStrikeout;
    EXPECT_EQ(f.g.LinePresentation[1].LineUmpireSound, 20);
    EXPECT_EQ(f.g.LinePresentation[1].LineFieldSound, 3);
    EXPECT_FALSE(f.script.Unused());
  }
}

TEST_F(BallStrikeTest, AFoulTipWithTwoStrikesIsHeldElseItIsAFoul) {
  Pitch("K", 0, 2);
  // the swing line's draws ("Dalton swings..") come before the tip's
  script.Int(1, 100).Int(3, 100).Int(1, 10).Int(2, 100).Int(2, 1000).Phrase().Int(5, 10).Int(1000, 1000);
  NarrateStrike(p);
  EXPECT_EQ(Lines(), (LineList{"Dalton swings..", "he got a piece of it", "Nolan hung on"}));
  EXPECT_EQ(g.play.pitch.FoulTipFlag, 1);
  EXPECT_FALSE(script.Unused());

  BallStrikeGame f;
  f.Pitch("STRIKE", 0, 1);
  // The same swing and tip as above, but with one strike the draws for a held tip are not made. A
  // single draw follows instead, and the pitch becomes a foul that still counts, from one strike
  // to two.
  f.script.Int(1, 100).Int(3, 100).Int(1, 10).Int(2, 100).Int(2, 1000).Phrase().Int(100, 100);
  NarrateStrike(f.p);
  EXPECT_EQ(f.Lines(), (LineList{"Dalton swings..", "he got a piece of it", "foul ball", "strike two"}));
  // The swing is not contact: no contact line, the next line marked for the ball.
  EXPECT_EQ(f.g.play.narration.ContactLine, 0);
  EXPECT_FALSE(f.script.Unused());
}

TEST_F(BallStrikeTest, HitAndRunSwingsAndATakeIsCalled) {
  Pitch("STRIKE", 0, 0);
  g.driver.HitAndRunOn = true;
  // A first draw of 100 goes with a called strike in CalledStrikesSayTheirNumber. The batter
  // swings here all the same, because the hit and run is on.
  script.Int(100, 100).Int(40, 100).Int(2, 4);
  NarrateStrike(p);
  EXPECT_EQ(g.play.pitch.SwingFlag, 1);
  EXPECT_EQ(Lines(), (LineList{"lunged at it and missed", "strike one"}));

  BallStrikeGame take;
  take.Pitch("STRIKE", 0, 0);
  take.g.TakeSign = 1;
  take.script.Int(1, 100).Int(10, 10);  // no check-swing draw for a take
  NarrateStrike(take.p);
  EXPECT_EQ(take.g.play.pitch.SwingFlag, 0);
  EXPECT_EQ(take.g.play.pitch.CheckSwingFlag, 0);
  EXPECT_EQ(take.Lines(), (LineList{"strike one called"}));
  EXPECT_FALSE(take.script.Unused());
}

TEST_F(BallStrikeTest, ACheckSwingOnABallMayBringTheAppealToThird) {
  Pitch("BALL", 0, 0);
  // A left-handed batter's check swing is appealed to the third base umpire, so the expected lines
  // depend on this side.
  Player(1, 4).Bats = 'L';
  script.Int(1, 50).Int(1, 8).Int(2, 10).Int(2, 2).Int(2, 2);  // check swing; inside
  script.Int(7, 10);                                          // "Dalton checks his swing"
  script.Int(3, 3).Phrase().Phrase();                         // the appeal, and the ump's call
  script.Int(1, 10);
  NarrateBall(p);
  EXPECT_EQ(Lines(), (LineList{"inside", "Dalton checks his swing", "Nolan appeals to third", "ump says he held up", "ball one"}));
  EXPECT_FALSE(script.Unused());
}

}  // namespace
}  // namespace bb::test
