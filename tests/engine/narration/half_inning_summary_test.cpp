// The summary at the end of a half-inning and of the game.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/grounder_support.h"
#include "engine/driver/driver_tools.h"
#include "engine/narration/play_narration.h"
#include "program/directory_state.h"
#include "records/manager_record.h"
#include "records/team_record.h"

namespace bb::test {
namespace {

// Checks SummarizeHalfInning, which closes a half-inning or the game with lines on the screen and,
// when the game is shown, a recap text for speech. A test first calls EndHalf to set the side,
// inning and outs, then fills in the half's totals and the game's totals, which are separate
// fields, and then queues the draws. The expected text for both outlets follows from those
// figures.
class Summary : public testing::Test, public GrounderGame {
 public:
  Summary() {
    auto& teams = p.directory->TeamTable;
    // Teams are reached by their numbers 1 and 2, so the tables need at least three entries.
    if (teams.size() < 3) teams.resize(3);
    // The cities are padded with blanks, while the expected lines have none, so the summary has to
    // trim them.
    teams[1].TeamCity = "Avalon         ";
    teams[2].TeamCity = "Brixton        ";
    teams[2].TeamNickname = "Badgers";
    auto& plans = p.directory->ManagerPlanTable;
    if (plans.size() < 3) plans.resize(3);
    plans[2].AlternateNickname = "Bees";
  }
  // Every RandomInt(n) returns 1 (every "1 in n" chance hits) for the next draws.
  void Lucky(int count = 60) {
    for (int i = 0; i < count; ++i) script.U(0.0);
  }
  // The line count and the outs are set after NewPlay, so the test's values are the ones that
  // stand. Calling this again begins another play, which lets a further summary be given.
  void EndHalf(int battingSide, int inning, int outs) {
    Bat(battingSide, 4, inning);
    NewPlay("GB");
    g.PlayLineCount = 0;
    g.Outs = outs;
  }
  // Call this after EndHalf, because the inning and both sides are read from the game. Runs and
  // hits go to the batting side and errors to the fielding side, so a top-half error is stored
  // under side 2.
  void HalfTotals(int runs, int hits, int errors) {
    int row = InningRow(g.Inning);
    g.InningRuns[g.BattingSide][row] = runs;
    g.InningHits[g.BattingSide][row] = hits;
    g.InningErrors[g.FieldingSide][row] = errors;
  }
};

TEST_F(Summary, WalkOffHomeRunIsTheOnlyLine) {
  EndHalf(2, 9, 1);
  g.PlayResult = "HR";
  g.BatterName = "Pruitt";
  // The home side goes ahead 4 to 3 in the bottom of the ninth with one out, so the homer ends the
  // game early, and neither totals nor a spoken recap may follow.
  g.RunsBySide[1] = 3;
  g.RunsBySide[2] = 4;
  script.Int(3, 3).Int(20, 20).Int(5, 10).Int(1, 3).Phrase();
  SummarizeHalfInning(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Pruitt with a game winning homer!"}));
  EXPECT_TRUE(g.play.narration.RecapSpeechText.empty());
  EXPECT_FALSE(script.Unused());
}

// A game on the screen queues the recap for speech; a headless one writes the same
// lines, with the same draws, and queues nothing.
TEST_F(Summary, EndOfTheTopOfTheFirst) {
  // This holds the number of draws taken by the shown pass, which must run first because the
  // headless pass is compared with it. The final check that it is above zero keeps two empty
  // passes from counting as equal.
  std::uint64_t shownDraws = 0;
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "shown" : "headless");
    view->shown = shown;
    g.play.narration.RecapSpeechText.clear();
    EndHalf(1, 1, 3);
    g.RunsBySide[1] = 2;
    HalfTotals(2, 3, 0);
    g.HitsBySide[1] = 3;
    // Draws left over from the first pass are dropped, so that both passes start on the same
    // forty.
    p.rng.ClearQueue();
    script.Calm(40);
    const std::uint64_t before = p.rng.DrawCount();
    SummarizeHalfInning(p);
    const std::uint64_t draws = p.rng.DrawCount() - before;
    EXPECT_EQ(Lines(), (std::vector<std::string>{"2 runs, 3 hits, no errors", "after one half inning",
                                                 "Avalon 2, Brixton coming to bat"}));
    // The recap joins the lines with commas but leaves out "after one half inning".
    EXPECT_EQ(g.play.narration.RecapSpeechText,
              shown ? "2 runs, 3 hits, no errors, Avalon 2, Brixton coming to bat, " : "");
    if (shown) shownDraws = draws;
    else EXPECT_EQ(draws, shownDraws);
  }
  EXPECT_GT(shownDraws, 0u);
}

TEST_F(Summary, AnErrorAloneIsNeverNothingAcross) {
  EndHalf(1, 5, 3);
  HalfTotals(0, 0, 1);
  g.ErrorsBySide[2] = 1;
  view->shown = true;
  // With these draws the one-in-n remarks hit, so chance would allow "nothing across"; the
  // fielders' single error is what must keep it out.
  Lucky();
  SummarizeHalfInning(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Avalon is still scoreless", "no runs, no hits, one error",
                                               "after 4 and a half", "still scoreless"}));
  // The spoken recap keeps the score the line no longer shows.
  EXPECT_EQ(g.play.narration.RecapSpeechText, "no runs, no hits, one error, Avalon 0, Bees 0, ");
}

// A blank alternate nickname, or a blank nickname, is no name for the home team: the
// name drawn before it stays.
TEST_F(Summary, ABlankNicknameLeavesTheNameBeforeIt) {
  // The home team's name starts as the city, may be replaced by the nickname and then by the
  // alternate one, and a blank never replaces anything. Hence a blank alternate leaves Badgers,
  // two blanks leave Brixton, and a blank nickname still lets Bees through.
  struct Case {
    const char* nickname;
    const char* alternate;
    const char* spoken;
  };
  const Case cases[] = {
      {"Badgers", "   ", "no runs, no hits, one error, Avalon 0, Badgers 0, "},
      {"", "", "no runs, no hits, one error, Avalon 0, Brixton 0, "},
      {"", "Bees", "no runs, no hits, one error, Avalon 0, Bees 0, "},
  };
  for (const Case& c : cases) {
    p.directory->TeamTable[2].TeamNickname = c.nickname;
    p.directory->ManagerPlanTable[2].AlternateNickname = c.alternate;
    g.play.narration.RecapSpeechText.clear();
    EndHalf(1, 5, 3);
    HalfTotals(0, 0, 1);
    g.ErrorsBySide[2] = 1;
    view->shown = true;
    p.rng.ClearQueue();
    Lucky();
    SummarizeHalfInning(p);
    EXPECT_EQ(g.play.narration.RecapSpeechText, c.spoken) << c.nickname << "/" << c.alternate;
  }
}

TEST_F(Summary, AQuietHalfMayBeNothingAcross) {
  EndHalf(2, 3, 3);
  HalfTotals(0, 0, 0);
  // These two hits belong to the game so far. The half's own totals are zero, and that is what
  // makes it quiet.
  g.HitsBySide[2] = 2;
  g.RunsBySide[1] = 1;
  // The "3rd" in the line is taken from the driver's label, so the label has to be set along with
  // the inning.
  Driver(p).InningLabel = "3rd";
  // The first six draws are misses, and the 1 in 4 at the end brings the quiet-half wording.
  script.Int(2, 2).Int(3, 3).Int(4, 4).Int(3, 3).Int(3, 3).Int(3, 3).Int(1, 4);
  script.Calm(30);
  SummarizeHalfInning(p);
  ASSERT_GE(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0], "nothing across in the bottom of the 3rd");
}

TEST_F(Summary, ABigHalfCountsItsRunsOnItsHits) {
  EndHalf(1, 2, 3);
  HalfTotals(3, 4, 0);
  g.RunsBySide[1] = 3;
  g.HitsBySide[1] = 4;
  Lucky();
  SummarizeHalfInning(p);
  std::vector<std::string> lines = Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "3 runs on 4 hits and no errors"), lines.end());
}

TEST_F(Summary, HomeTeamAheadAfterTheTopOfTheNinthEndsTheGameNamedFirst) {
  EndHalf(1, 9, 3);
  g.RunsBySide[1] = 2;
  // The home side leads 3 to 2 after the top of the ninth, so no bottom half is needed and the
  // game is over. The winner is named first, although the visitors come first in the other score
  // lines.
  g.RunsBySide[2] = 3;
  g.HitsBySide[1] = 5;
  HalfTotals(0, 1, 0);
  script.Calm(40);
  SummarizeHalfInning(p);
  std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.back(), "Brixton 3 Avalon 2");
  EXPECT_EQ(lines[lines.size() - 2].rfind("that's all from", 0), 0u);
}

TEST_F(Summary, GivenOncePerPlayAndNeverForARainOut) {
  EndHalf(1, 4, 3);
  script.Calm(40);
  SummarizeHalfInning(p);
  int lines = g.PlayLineCount;
  EXPECT_GT(lines, 0);
  // A second call on the same play must add no line.
  SummarizeHalfInning(p);
  EXPECT_EQ(g.PlayLineCount, lines);

  // A new play is needed here. Otherwise the zero lines could come from the once-per-play rule and
  // say nothing about the rain-out.
  EndHalf(1, 4, 3);
  g.PlayResult = "RAINEDOUT";
  SummarizeHalfInning(p);
  EXPECT_EQ(g.PlayLineCount, 0);
}

}  // namespace
}  // namespace bb::test
