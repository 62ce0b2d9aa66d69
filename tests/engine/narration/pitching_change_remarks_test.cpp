// The colour commentator before the pitch: a new pitcher, the infield's depth, and
// the runners with the defence's alignment.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/narration/narration_support.h"
#include "engine/narration/play_narration.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/team_record.h"

namespace bb::test {
namespace {

using Texts = std::vector<std::string>;

// Fixture for the remarks made before a pitch: side 1 bats and player 1 of side 2 pitches. The
// pitcher counts as a starter until a test calls Reliever.
class Remarks : public testing::Test, public NarrationGame {
 public:
  Remarks() {
    NameTeams();
    Bat(1, 4, 5);
    NewBall("S", 8, 8);
  }
  PlayerRecord& HomePitcher() { return Player(2, 1); }
  // Kinds of totals are numbered from 1 and the array from 0, hence the minus one.
  PitchingTotalsLine& Replay() { return HomePitcher().PitchingTotals[kReplayKind - 1]; }
  // The reliever now on the mound has pitched `games` times this season (3-2, 10 earned
  // runs in 20 innings) and `k` times against the visitors (3 earned runs in 6 innings).
  void Reliever(int games, int k) {
    // A second pitcher used by side 2 is what makes the man on the mound a reliever, though the
    // player record is still the starter's.
    g.PitchersUsedCount[2] = 2;
    g.colour.RelieverToldAt = {};  // a game whose reliever is still to be told
    Replay().GamesPitched = static_cast<std::uint8_t>(games);
    Replay().Wins = 3;
    Replay().Losses = 2;
    Replay().EarnedRuns = 10;
    // Innings are kept as outs: 60 outs are 20 innings, and 10 earned runs times 9 over 20 gives
    // 4.50. Against the visitors, 18 outs are 6 innings, and 3 times 9 over 6 gives 4.50 as well.
    Replay().OutsPitched = 60;
    VsTeam(2, 1).VsTeamGamesPitched[0] = static_cast<std::uint8_t>(k);
    VsTeam(2, 1).VsTeamEarnedRuns[0] = 3;
    VsTeam(2, 1).VsTeamOutsPitched[0] = 18;
  }
  void Runners(const std::string& bases) {
    // Each digit is a base, and base n gets player 6 + n, so "13" puts player 7 on first and
    // player 9 on third. Runners already on stay there, which is why tests with several cases
    // reset g.Runners first.
    for (char c : bases) PutRunner(c - '0', 6 + (c - '0'));
  }
};

// The starter gets no line, but his name must still be filled in for the lines that use it later.
TEST_F(Remarks, TheStartersFirstBatterGetsNoLine) {
  script.Calm(5);
  IntroduceNewPitcher(p);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(g.PitcherName, "Mercer");
  EXPECT_EQ(p.rng.QueuedCount(), 5u);  // not a draw made
}

TEST_F(Remarks, APlayoffRelieverIsOnlyAnnounced) {
  // Twelve games and three against the visitors would give plenty to tell, so the single line
  // shows that the playoff flag suppresses it.
  Reliever(12, 3);
  g.PlayoffGameFlag = "Y";
  script.Int(2, 10);
  IntroduceNewPitcher(p);
  EXPECT_EQ(Lines(), (Texts{"Pat Mercer now pitching"}));
  EXPECT_EQ(g.PitcherName, "Mercer");
  EXPECT_FALSE(script.Unused());
}

// With five games behind him and one against the visitors, the history is told on a draw of 1 but
// not 2; with two against them it is told even on a 3 and gains an ERA. With four games it is not
// told even on a 1.
TEST_F(Remarks, AReliewersHistoryFollowsHisAppearancesAndEarlierGames) {
  struct Case {
    int games, k, drawOfThree;
    const char* history;  // "" none
  } cases[] = {
      {5, 1, 1, "2nd appearance against Avalon"},
      {5, 1, 2, ""},
      {5, 2, 3, "3rd appearance against Avalon, 4.50 ERA"},
      {4, 1, 1, ""},
      {4, 0, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.games) + " games, k " + std::to_string(c.k) + ", draw " + std::to_string(c.drawOfThree));
    NewBall("S", 8, 8);
    Reliever(c.games, c.k);
    // The draw of three is scripted in every case and must be used up even when no history
    // follows.
    script.Int(5, 10).Int(1, 10).Int(4, 10).Int(c.drawOfThree, 3);
    IntroduceNewPitcher(p);
    // The totals do not yet hold today's game, so the appearance told is one more than the stored
    // count: 5 games give "appearance 6". The history line counts in the same way, so k = 1 gives
    // "2nd".
    Texts expected{"Pat Mercer now pitching", "appearance " + std::to_string(c.games + 1) + " on the year",
                   "he's 3 and 2 with a 4.50 ERA"};
    if (*c.history) expected.push_back(c.history);
    EXPECT_EQ(Lines(), expected);
    EXPECT_FALSE(script.Unused());
  }
}

// With no games behind him, neither the record nor the ERA is told, although the totals hold 3-2
// and ten earned runs.
TEST_F(Remarks, AFirstAppearanceIsSaidSo) {
  Reliever(0, 0);
  script.Int(1, 10).Int(1, 10);
  IntroduceNewPitcher(p);
  EXPECT_EQ(Lines(), (Texts{"Pat Mercer now takes the mound", "it's his first appearance of the year"}));
}

// A reliever is brought in once, however many plays pass before he faces his first
// batter (a pickoff, a balk, a runner caught stealing); the next reliever is told.
TEST_F(Remarks, AReliverIsBroughtInOnce) {
  Reliever(0, 0);
  script.Int(1, 10).Int(1, 10);
  IntroduceNewPitcher(p);
  EXPECT_EQ(Lines(), (Texts{"Pat Mercer now takes the mound", "it's his first appearance of the year"}));
  NewBall("S", 8, 8);
  script.Calm(5);
  IntroduceNewPitcher(p);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(p.rng.QueuedCount(), 5u);
  // The five calm draws were not touched, and left in the queue they would be read before the two
  // scripted next.
  p.rng.ClearQueue();
  // Only the count of pitchers used changes, not the player on the mound. That is enough for him
  // to be told again, so the reliever is not recognised by his name.
  g.PitchersUsedCount[2] = 3;
  script.Int(1, 10).Int(1, 10);
  IntroduceNewPitcher(p);
  EXPECT_EQ(Lines(), (Texts{"Pat Mercer now takes the mound", "it's his first appearance of the year"}));
}

// Each of the three calls has something to say here: a new reliever, an infield drawn in and
// runners on. One ball in pitch-by-pitch mode must silence them all before any draw is made.
TEST_F(Remarks, NothingIsSaidAfterThePitchCountStarted) {
  Reliever(0, 0);
  g.PitchByPitchMode = 1;
  g.Balls = 1;
  script.Calm(3);
  IntroduceNewPitcher(p);
  Runners("13");
  g.InfieldDefense = "IN";
  DescribeInfieldAlignment(p);
  DescribeOutfieldAlignment(p);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(p.rng.QueuedCount(), 3u);
}

TEST_F(Remarks, DoublePlayDepthComesLateInTheGame) {
  struct Case {
    // The cases fit a draw of three no higher than the inning less five: inning 6 needs a 1,
    // inning 7 a 1 or 2, and from inning 8 every draw will do.
    int inning, draw;
    bool told;
  } cases[] = {{5, 1, false}, {6, 1, true}, {6, 2, false}, {7, 2, true}, {7, 3, false}, {8, 3, true}, {9, 3, true}};
  Runners("13");
  g.Outs = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE("inning " + std::to_string(c.inning) + " draw " + std::to_string(c.draw));
    NewBall("S", 8, 8);
    g.PlayLineCount = 0;
    g.Inning = c.inning;
    script.Int(c.draw, 3);
    // The wording is drawn only once the remark is due. Queued in the silent cases too, it would
    // stay unused and fail the check below.
    if (c.told) script.Int(7, 10);
    DescribeInfieldAlignment(p);
    EXPECT_EQ(Lines(), c.told ? Texts{"the infield is looking for two"} : Texts{});
    EXPECT_FALSE(script.Unused());
  }
}

TEST_F(Remarks, TheInfieldDefenceIsTold) {
  struct Case {
    const char* defence;
    // Zero means that the remark takes no draw. Of these settings only "IN" picks among several
    // wordings; "HALFWAY" says nothing.
    int draw;
    const char* line;
  } cases[] = {{"IN", 1, "Brixton pulls the infield in"},
               {"IN", 3, "infield in"},
               {"IN", 9, "the infield is drawn in"},
               {"CORNERS", 0, "infield in at the corners"},
               {"GUARD", 0, "Quade and Osgood guarding the lines"},
               {"HALFWAY", 0, ""}};
  Runners("2");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.defence);
    NewBall("S", 8, 8);
    g.PlayLineCount = 0;
    g.InfieldDefense = c.defence;
    if (c.draw > 0) script.Int(c.draw, 10);
    DescribeInfieldAlignment(p);
    EXPECT_EQ(Lines(), *c.line ? Texts{c.line} : Texts{});
    EXPECT_FALSE(script.Unused());
  }
}

TEST_F(Remarks, BasesEmptyIsToldOnlyInABigInning) {
  // This draw is used up although nothing is said. Were it left in the queue, the script would not
  // be empty at the end.
  script.Int(1, 5);
  DescribeOutfieldAlignment(p);
  EXPECT_TRUE(Lines().empty());  // a scoreless inning
  g.InningRuns[1][5] = 3;
  script.Int(2, 5).Phrase();
  DescribeOutfieldAlignment(p);
  EXPECT_EQ(Lines(), (Texts{"bases empty"}));
  EXPECT_FALSE(script.Unused());
}

TEST_F(Remarks, TheRunnersAreNamedByTheirBases) {
  struct Case {
    const char* bases;
    const char* line;
  } cases[] = {{"1", "runner on 1st"},           {"2", "runner on 2nd"},           {"3", "runner on 3rd"},
               {"12", "runners on 1st and 2nd"}, {"13", "runners on 1st and 3rd"}, {"23", "runners on 2nd and 3rd"},
               {"123", "bases loaded"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bases);
    g.Runners = RunnerSlots{};
    Runners(c.bases);
    NewBall("S", 8, 8);
    g.PlayLineCount = 0;
    // A calm draw left from the last case would otherwise be taken in place of this case's phrase
    // draw.
    p.rng.ClearQueue();
    script.Phrase().Calm(1);
    DescribeOutfieldAlignment(p);
    EXPECT_EQ(Lines(), (Texts{c.line}));
  }
}

// An infield drawn in with a runner on first alone is called strange. A runner on third gives it a
// purpose, and with the ninth place up the remark is held back.
TEST_F(Remarks, AStrangeDecisionIsNotCalledWithTheNinthBatterUp) {
  struct Case {
    int place;
    const char* bases;
    bool strange;
  } cases[] = {{9, "1", false}, {4, "1", true}, {4, "3", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.place) + " " + c.bases);
    g.Runners = RunnerSlots{};
    Runners(c.bases);
    NewBall("S", 8, 8);
    g.PlayLineCount = 0;
    g.InfieldDefense = "IN";
    g.CurrentBattingPlace[1] = c.place;
    script.Phrase().Int(1, 2).Phrase();
    // The extra phrase draw belongs to the strange remark, so it is queued only where that line is
    // expected.
    if (c.strange) script.Phrase();
    DescribeOutfieldAlignment(p);
    Texts lines = Lines();
    // Stops the test before lines[1] is read from a list that is too short.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "infield drawn in");
    EXPECT_EQ(lines.size(), c.strange ? 3u : 2u);
    if (c.strange) {
      EXPECT_EQ(lines[2], "strange decision there");
    }
    EXPECT_FALSE(script.Unused());
  }
}

// The order of the lines is fixed: runners first, then the infield, then the outfield.
TEST_F(Remarks, TheOutfieldAlignmentFollowsTheRunners) {
  Runners("2");
  g.OutfieldDefense = "NO-DOUBLES";
  g.InfieldDefense = "CORNERS";
  script.Phrase().Phrase();
  DescribeOutfieldAlignment(p);
  EXPECT_EQ(Lines(), (Texts{"runner on 2nd", "infield in at the corners", "no doubles defense"}));
  // The runner and both alignments are still set, so the silence comes from the intentional walk
  // alone.
  NewBall("IBB", 0, 0);
  g.PlayLineCount = 0;
  DescribeOutfieldAlignment(p);
  EXPECT_TRUE(Lines().empty());
}

}  // namespace
}  // namespace bb::test
