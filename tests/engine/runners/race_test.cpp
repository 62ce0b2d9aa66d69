// The race at a base told: closeness, the throwing error's short telling, the lines
// shown only in a shown game, the third out's summary, the game-ending out, the appeal.
#include <string>

#include <gtest/gtest.h>

#include "engine/runners/race_narration.h"
#include "engine/runners/runner_support.h"

namespace bb::test {
namespace {

// Google Test builds a new fixture object for each test, so modes and options set in one test do
// not reach the next. Within a test, repeated Race calls share the same game, and whatever
// SingleWith does not reset carries over.
class RaceGame : public testing::Test, public RunnerGame {
 public:
  // The runner on second (roster 8, "Holloway") races home on a throw from center.
  void Race(int chance, bool safe, int seed) {
    // Seeding comes before all the setup, so the seed printed by a failing check is enough to
    // replay that race.
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    // g.Outs is handed back to SingleWith as its own argument, so a test that sets two outs before
    // Race keeps them. The flags follow this call because it starts a new play and zeroes
    // PlayLineCount.
    SingleWith("2", g.Outs);
    RunnerAdvanceFlags& r = g.play.runners;
    r.TargetBase = 3;
    r.RaceSafeChance = chance;
    r.BallFielder = 8;
    r.PlayedRunnerBase = 2;
    r.AdvancingRunnerSlot = 2;
    g.play.ReceivingFielder = 5;
    g.play.RunnerSafe = safe ? "Y" : "N";
    g.play.PriorResultCode = "S";
    NarrateRaceToBase(p);
  }
  int CountLines(const std::string& text) const {
    int n = 0;
    // Counts lines, not occurrences: a line holding the text twice still adds one.
    for (const std::string& l : Lines()) n += l.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
};

TEST_F(RaceGame, AnOutIsNeverEasy) {
  for (int seed = 1; seed <= 600; ++seed) {
    // The remainder gives chances from 0 to 149, four times each over the 600 seeds, so an out is
    // also tried where the chance is above 100.
    Race(seed % 150, false, seed);
    EXPECT_NE(g.play.runners.PlayCloseness, Closeness::Easy) << seed;
    EXPECT_TRUE(HasLine("out!") || HasLine("he's out on a close play!") || HasLine("and he's out!")) << seed;
  }
}

TEST_F(RaceGame, ACertainRunnerSafeIsAlmostAlwaysEasyWithNoSlideOrTag) {
  int easy = 0;
  for (int seed = 1; seed <= 300; ++seed) {
    Race(100, true, seed);
    // Other degrees of closeness may mention a slide or a tag, so they are skipped; the count
    // after the loop demands more than 270 easy plays in 300, which keeps the skip from hiding a
    // failure.
    if (g.play.runners.PlayCloseness != Closeness::Easy) continue;
    ++easy;
    EXPECT_FALSE(HasLineContaining("slide")) << seed;
    EXPECT_FALSE(HasLineContaining("tag")) << seed;
    EXPECT_TRUE(HasLineContaining("Holloway is in")) << seed;
  }
  EXPECT_GT(easy, 270);
}

TEST_F(RaceGame, AThrowingErrorEndsTheTellingWithoutCallMarkerOrChallenge) {
  // Reviews are on and the game is shown, so the missing marker and the empty review code below
  // come from the error, not from these settings.
  Driver(p).options.AllowReplayReviews = 1;
  g.QuickPlayMode = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    view->markers.clear();
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    // The play is set up by hand because the error flag goes in between SingleWith and the
    // narration, which Race runs in one call.
    SingleWith("2", 0);
    g.play.FieldingErrorFlag = "Y";
    RunnerAdvanceFlags& r = g.play.runners;
    r.TargetBase = 3;
    r.RaceSafeChance = 40;
    r.BallFielder = 8;
    g.play.ReceivingFielder = 5;
    g.play.RunnerSafe = "Y";
    g.play.PriorResultCode = "S";
    NarrateRaceToBase(p);
    std::string last = Lines().back();
    EXPECT_TRUE(last == "Holloway is safe" || last == "Holloway will be safe") << last;
    EXPECT_FALSE(HasLineContaining("slide")) << seed;
    EXPECT_FALSE(HasLine("safe!")) << seed;
    EXPECT_TRUE(view->markers.empty());
    EXPECT_TRUE(g.play.ReviewablePlayCode.empty());
  }
}

TEST_F(RaceGame, LinesAreShownOnlyInAShownGame) {
  g.QuickPlayMode = 1;
  // Both races use seed 7 and the same inputs, so only QuickPlayMode differs; the lines are
  // counted in either mode.
  Race(50, false, 7);
  EXPECT_GT(g.PlayLineCount, 0);
  EXPECT_EQ(view->linesShown, 0);
  EXPECT_TRUE(view->markers.empty());
  g.QuickPlayMode = 0;
  Race(50, false, 7);
  EXPECT_GT(view->linesShown, 0);
  EXPECT_EQ(view->markers, (std::vector<std::string>{"OUT"}));
}

TEST_F(RaceGame, TheThirdOutSumsUpTheHalfInningOnceEvenWithASecondRace) {
  Driver(p).options.InningRecap = 1;
  for (int seed = 1; seed <= 50; ++seed) {
    g.Outs = 2;
    Race(30, false, seed);
    int before = g.PlayLineCount;
    EXPECT_EQ(g.play.runners.HalfInningRecapDone, 1);
    // A second race in the same play.
    RunnerAdvanceFlags& r = g.play.runners;
    // The runner is put back without SingleWith, which would start a new play, while this test
    // needs the recap flag to carry over.
    PutRunner(2, 8);
    r.TargetBase = 3;
    g.play.RunnerSafe = "N";
    NarrateRaceToBase(p);
    // The recap may use either phrase, so the two counts are added; exactly one line may hold one
    // of them.
    EXPECT_EQ(CountLines("no hits") + CountLines("nothing across"), 1) << seed;
    EXPECT_GT(g.PlayLineCount, before);
  }
}

TEST_F(RaceGame, OnlyAHomeSideOutBehindInTheLastInningEndsIt) {
  for (int seed = 1; seed <= 200; ++seed) {
    // The visitors lead 5 to 2 in the ninth. Their own third out still leaves the home side a
    // turn, while the home side's third out leaves none.
    Bat(1, 4, 9);
    g.RunsBySide[1] = 5;
    g.RunsBySide[2] = 2;
    g.Outs = 2;
    Race(30, false, seed);
    EXPECT_FALSE(HasLine("and that will end it!")) << seed;
    Bat(2, 4, 9);
    g.Outs = 2;
    Race(30, false, seed);
    EXPECT_TRUE(HasLine("and that will end it!")) << seed;
  }
}

TEST_F(RaceGame, AnAppealCallsHimSafeAtTheBaseAndGivesTheVerdictLast) {
  g.QuickPlayMode = 0;
  p.rng.Seed(3);
  SingleWith("2", 0);
  RunnerAdvanceFlags& r = g.play.runners;
  r.TargetBase = 3;
  r.RaceSafeChance = 40;
  r.BallFielder = 8;
  r.TagUpAppeal = 1;
  g.play.ReceivingFielder = 5;
  // The verdict is already out, yet the call and the marker at the base must say safe; only the
  // last line reveals the appeal's result.
  g.play.RunnerSafe = "N";
  NarrateRaceToBase(p);
  EXPECT_TRUE(HasLine("safe!"));
  EXPECT_TRUE(HasLine("they're saying Holloway left early"));
  EXPECT_EQ(Lines().back(), "and he's out!");
  EXPECT_EQ(view->markers, (std::vector<std::string>{"SAFE"}));
}

TEST_F(RaceGame, TheRelayLineNamesTheRelayMan) {
  g.play.runners.RelayFielder = 6;
  // Scripts a draw of 2 out of 2, which fixes the wording.
  script.Int(2, 2);
  NarrateRelayThrow(p);
  EXPECT_EQ(Lines().back(), "Radley with the relay");
  EXPECT_EQ(g.play.runners.RelayFielderName, "Radley");
}

}  // namespace
}  // namespace bb::test
