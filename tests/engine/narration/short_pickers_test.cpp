// The announcer's short pickers: one base-hit line a play, the "single for" rewrite
// only of the line it can identify, the look at second, the try for two, the leap.
#include <string>

#include <gtest/gtest.h>

#include "engine/grounder_support.h"
#include "engine/narration/short_pickers.h"

namespace bb::test {
namespace {

// Fixture for the short pickers: a single is in play and the batter is Dalton. Tests that need a
// second play call NewPlay again and empty the line list themselves.
class Pickers : public testing::Test, public GrounderGame {
 public:
  Pickers() {
    NewPlay("S");
    g.BatterName = "Dalton";
  }
  // Returns a reference to the live flags, so a test can set them as well as read them.
  NarrationPlayFlags& n() { return g.play.narration; }
};

TEST_F(Pickers, BaseHitLineIsWrittenOncePerPlay) {
  // Only one draw is scripted for two calls: the second has to stop before it draws or writes.
  script.Int(1, 20);  // "base hit for Dalton"
  PickBaseHitPhrase(p);
  PickBaseHitPhrase(p);
  ASSERT_EQ(g.PlayLineCount, 1);
  EXPECT_EQ(Lines()[0], "base hit for Dalton");
  EXPECT_EQ(n().BaseHitSaid, 1);
  EXPECT_EQ(n().BaseHitLinePending, 1);
  // The line's number, counted from 1, is kept with the pending flag so that PickSingleForPhrase
  // can find the line again.
  EXPECT_EQ(n().BaseHitLineNumber, 1);
  EXPECT_FALSE(script.Unused());
}

TEST_F(Pickers, BaseHitAfterALineNamingTheBatterBecomesThePlainPhrase) {
  AppendTextLine(p, "Dalton swings");
  script.Int(2, 20).Phrase();  // "Dalton with a base hit", then phrase 69 for the repeat
  PickBaseHitPhrase(p);
  EXPECT_EQ(Lines().back(), "base hit");
  // The pending rewrite still points at the base-hit line.
  EXPECT_EQ(n().BaseHitLineNumber, 2);
}

TEST_F(Pickers, PlainBaseHitPhraseIsNotPendingForTheSingleRewrite) {
  // This draw gives the phrase without a name. It is not marked as pending, so the call below has
  // no line to rewrite and leaves it as it is.
  script.Int(16, 20).Phrase();
  PickBaseHitPhrase(p);
  EXPECT_EQ(Lines()[0], "base hit");
  EXPECT_EQ(n().BaseHitLinePending, 0);
  PickSingleForPhrase(p);
  EXPECT_EQ(Lines()[0], "base hit");
}

TEST_F(Pickers, SingleForRewritesOnlyTheCurrentBaseHitLine) {
  script.Int(1, 20);
  PickBaseHitPhrase(p);
  script.Int(1, 3).Int(3, 10);
  PickSingleForPhrase(p);
  EXPECT_EQ(Lines()[0], "Dalton with a single");

  NewPlay("S");
  g.PlayLineCount = 0;
  script.Int(1, 20);
  PickBaseHitPhrase(p);
  AppendTextLine(p, "the throw comes in");
  // The throw is now the last line, so the base-hit line may no longer be touched. Twenty calls
  // make sure that the silence is not just one lucky draw.
  for (int i = 0; i < 20; ++i) PickSingleForPhrase(p);  // draws nothing: not its line
  EXPECT_EQ(Lines()[0], "base hit for Dalton");
  EXPECT_EQ(Lines()[1], "the throw comes in");
  EXPECT_FALSE(script.Unused());
}

TEST_F(Pickers, LookAtSecondIsSilentWhenTheBatterIsTheRunnerOnSecond) {
  // A batter who already stands on second has no reason to look at it.
  PutRunner(2, g.BatterIndex);
  PickLooksAtSecondPhrase(p);
  EXPECT_EQ(g.PlayLineCount, 0);
}

TEST_F(Pickers, LookAtSecondDropsTheNameAfterALineEndingWithIt) {
  // The blanks after the name are deliberate: the line must still count as ending with "Dalton",
  // so the next one leaves the name out.
  AppendTextLine(p, "line drive single for Dalton  ");
  script.Int(3, 10);
  PickLooksAtSecondPhrase(p);
  EXPECT_EQ(Lines().back(), "looks at two");
  NewPlay("S");
  g.PlayLineCount = 0;
  AppendTextLine(p, "a line drive");
  script.Int(5, 10);
  PickLooksAtSecondPhrase(p);
  EXPECT_EQ(Lines().back(), "Dalton takes a look at second");
}

// With another runner on, "he's" could mean either man, so the two openings without a name must
// not survive. Three hundred seeds cover the wordings and check that each ends in a single
// exclamation mark.
TEST_F(Pickers, TryingForTwoWithRunnersOnNeverKeepsTheNamelessOpeningAndEndsInOneBang) {
  PutRunner(1, 7);
  for (int seed = 1; seed <= 300; ++seed) {
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    NewPlay("D");
    g.PlayLineCount = 0;
    AppendTextLine(p, "a drive into the gap");
    PickTryingForTwoPhrase(p);
    const std::string line = Lines().back();
    EXPECT_NE(line, "he's trying for two!") << seed;
    EXPECT_NE(line, "he's trying for a double!") << seed;
    // back() on an empty string is undefined, so the test must stop here if nothing was written.
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.back(), '!') << line;
    EXPECT_NE(line.substr(line.size() - 2), "!!") << line;
  }
}

// The leap gives way to the wall crash, but both flags must be cleared even though no line is
// written.
TEST_F(Pickers, LeapAgainstTheWallCrashWritesNothingAndClearsLeapAndDive) {
  g.driver.WallCrashFlag = 1;
  g.play.LeapingPlayFlag = 1;
  g.play.DivingPlayFlag = 1;
  PickLeapPhrase(p);
  EXPECT_EQ(g.PlayLineCount, 0);
  EXPECT_EQ(g.play.LeapingPlayFlag, 0);
  EXPECT_EQ(g.play.DivingPlayFlag, 0);
}

TEST_F(Pickers, SecondLeapOfAPlayWritesNothing) {
  n().FielderName = "Sutter";
  script.Int(1, 10).Int(1, 3).Int(2, 4);  // "Sutter leaps", a pause, no pause line
  PickLeapPhrase(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Sutter leaps.."}));
  EXPECT_EQ(n().FielderNamed, 1);
  // The three scripted draws are gone by now, and this call must return without another line.
  PickLeapPhrase(p);
  EXPECT_EQ(g.PlayLineCount, 1);
  EXPECT_FALSE(script.Unused());
}

TEST_F(Pickers, TagLineNamesTheFielderAndRemembersWhoTagged) {
  n().FielderName = "Quade";
  g.play.ReceivingFielder = 5;
  script.Int(3, 15);
  PickTagPhrase(p);
  EXPECT_EQ(Lines().back(), "Quade slaps the tag on him");
  // What is kept is the player standing at position 5, not the position number.
  EXPECT_EQ(n().TaggingFielder, g.PlayerAtPosition[g.FieldingSide][5]);
}

TEST_F(Pickers, ALongLineIsCutAtSixtyCharacters) {
  // A name of seventy characters makes any line that holds it longer than the limit of sixty.
  n().FielderName = std::string(70, 'x');
  script.Int(1, 10);
  PickThrowFromPhrase(p);
  EXPECT_EQ(Lines().back().size(), 60u);
}

TEST_F(Pickers, LinesPastTheListAreDroppedNotWrittenOutOfBounds) {
  // Fills the list to its last place, so the base-hit line has nowhere to go: the count must stay
  // at the maximum and the last line must not be overwritten.
  for (int i = 0; i < kMaxPlayLines; ++i) AppendTextLine(p, "filler");
  script.Int(1, 20);
  PickBaseHitPhrase(p);
  EXPECT_EQ(g.PlayLineCount, kMaxPlayLines);
  EXPECT_EQ(Lines().back(), "filler");
}

}  // namespace
}  // namespace bb::test
