/*
 * Walks are resolved with known runners on base, and the tests then check who stands where, what
 * scored, and how it was told and recorded. Players 7, 8 and 9 start on first, second and third,
 * and the batter is player 4, so the numbers found on the bases afterwards show each man's move.
 * Runners are placed before the play is opened, the draws are queued next, and ResolveWalk or
 * ResolveIntentionalWalk comes last. The two share the rule for forced runners but differ in
 * wording, pitch counts and statistics.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/grounder_support.h"
#include "engine/plays/pitch_event_handlers.h"
#include "engine/session/scoring/play_log.h"

namespace bb::test {
namespace {

using LineList = std::vector<std::string>;

bool HasLine(const LineList& lines, const std::string& text) { return std::find(lines.begin(), lines.end(), text) != lines.end(); }

class WalkGame : public GrounderGame {
 public:
  // The string lists the occupied bases as digits: "13" puts player 7 on first and player 9 on
  // third and leaves second empty.
  void Runners(const std::string& bases) {
    for (int base = 1; base <= 3; ++base) {
      if (bases.find(static_cast<char>('0' + base)) != std::string::npos) PutRunner(base, 6 + base, true, 1);
    }
  }
  void BallFour(const std::string& result = "W") {
    NewPlay(result);
    g.Balls = 3;
    OpenPlayLogEntry(p);
  }
};

class WalkTest : public ::testing::Test, public WalkGame {};

TEST_F(WalkTest, BallFourGetsAwayAndTheRunnerOnSecondTakesThird) {
  // First base is open, so the walk does not force this runner. He reaches third on the wild pitch
  // alone; with the same base occupied and no wild pitch, the table below leaves him on second.
  Player(1, 8).BaseRunningRating = 9;
  Runners("2");
  BallFour();
  script.Int(1, 10).Int(1, 5);                // ball four gets away
  script.Phrase();                            // "wild pitch"
  script.Int(30, 30).Int(3, 3).Int(3, 3).Int(10, 10);
  script.Int(7, 30).Int(2, 2).Int(5, 5);      // "base on balls"
  script.Calm(10);
  ResolveWalk(p);
  EXPECT_EQ(Lines(), (LineList{"wild pitch", "base on balls", "Holloway goes to third"}));
  EXPECT_EQ(g.ScoringSummaryText, "Dalton walked, wild pitch");
  EXPECT_EQ(Cell(), "W,23 ");
  EXPECT_EQ(Runner(1), 4);
  EXPECT_EQ(Runner(2), 0);
  EXPECT_EQ(Runner(3), 8);
  EXPECT_EQ(g.Runners.slot[3].RunnerMisplayBases, 0);
  EXPECT_EQ(g.LinePresentation[1].LineUmpireSound, 10);
  EXPECT_EQ(g.LinePresentation[3].LineAnimationCode, 2);
  for (int kind : {kReplayKind, kGameKind}) {
    EXPECT_EQ(Pitching(2, 1, kind).WildPitches, 1);
    EXPECT_EQ(BattingLine(1, 4, g.BatterSplit, kind).BasesOnBalls, 1);
  }
}

struct WalkCase {
  std::string bases;
  std::vector<int> after;  // first, second, third
  std::string cell;
  int runs;
  int thirdMisplay;  // the runner who ends on third's misplay bases (-1: nobody there)
};

TEST_F(WalkTest, TheRunnersForcedByTheWalk) {
  // A runner moves only if all the bases behind him are taken. With "13" the man on first goes to
  // second and the one on third stays; with "123" everyone moves and one run is in. The cell lists
  // the lead runner first: 3H, then 23, then 12.
  const std::vector<WalkCase> cases = {
      {"", {4, 0, 0}, "W ", 0, -1},
      {"2", {4, 8, 0}, "W ", 0, -1},
      {"13", {4, 7, 9}, "W,12 ", 0, 0},  // the runner on third stays and gives back his misplay base
      {"12", {4, 7, 8}, "W,23,12 ", 0, 1},
      {"123", {4, 7, 8}, "W,3H,23,12 ", 1, 1},
  };
  for (const auto& c : cases) {
    WalkGame f;
    f.Runners(c.bases);
    f.BallFour();
    f.script.Calm(120);
    ResolveWalk(f.p);
    for (int base = 1; base <= 3; ++base) EXPECT_EQ(f.Runner(base), c.after[static_cast<std::size_t>(base - 1)]) << c.bases;
    EXPECT_EQ(f.Cell(), c.cell) << c.bases;
    EXPECT_EQ(f.g.RunsBySide[1], c.runs) << c.bases;
    if (c.thirdMisplay >= 0) { EXPECT_EQ(f.g.Runners.slot[3].RunnerMisplayBases, c.thirdMisplay) << c.bases; }
    EXPECT_EQ(f.g.Runners.slot[1].RunnerEarnedPitcher, 1) << c.bases;
    if (c.bases == "123") { EXPECT_TRUE(HasLine(f.Lines(), "that forces in a run")); }
  }
}

TEST_F(WalkTest, TheWalkOffWalk) {
  Bat(2, 4, 9);
  // Index 0 is not a side. The score is 3 to 3 in the ninth with side 2 at bat, so the forced run
  // makes it 4 and ends the game at once.
  g.RunsBySide = {0, 3, 3};
  Runners("123");
  BallFour();
  script.Calm(120);
  ResolveWalk(p);
  EXPECT_EQ(g.GameWinningRbiBatter, 4);
  EXPECT_EQ(g.GameWinningRbiSide, 2);
  EXPECT_EQ(g.RunsBySide[2], 4);
  EXPECT_EQ(p.session.GameOver, "Y");
}

TEST_F(WalkTest, TheSixthWalkBringsBothControlRemarks) {
  NewPlay("W");
  // Five earlier walks go on the line for the current pitcher split, the one this walk is added
  // to, and make it the sixth.
  BlockLine(Player(2, 1).SplitPitchingLines, g.PitcherSplit, kGameKind).BasesOnBalls = 5;
  BallFour();
  script.Calm(120);
  ResolveWalk(p);
  EXPECT_TRUE(HasLine(Lines(), "Mercer hasn't shown much control today"));
  EXPECT_TRUE(HasLine(Lines(), "6 walks on the day"));
}

TEST_F(WalkTest, TheHomeCrowdsCheerAndItsVolumeShareTheWalkLine) {
  Bat(2, 4, 3);
  Runners("123");
  BallFour();
  script.Calm(120);
  ResolveWalk(p);
  LineList lines = Lines();
  // The + 1 turns the list index into the line number used by LinePresentation. Both the cue and
  // its volume must be on this one line.
  auto at = static_cast<std::size_t>(std::find(lines.begin(), lines.end(), "he walked") - lines.begin() + 1);
  EXPECT_EQ(g.LinePresentation[at].LineSoundCue, 60);
  EXPECT_DOUBLE_EQ(g.LinePresentation[at].LineSoundVolume, 1.0);
}

// ---- The intentional walk.

TEST_F(WalkTest, TheWideOnesAreCountedUnlessTheLeagueAwardsTheBase) {
  for (int noPitch : {0, 1}) {
    WalkGame f;
    f.NewPlay("IBB");
    f.g.Balls = 1;
    f.g.driver.options.NoPitchIntentionalWalkRule = noPitch;
    f.script.Calm(120);
    ResolveIntentionalWalk(f.p);
    // From one ball it takes three wide pitches to reach four, so both counts rise by 3. Under the
    // rule that awards the base no pitch is thrown and they stay at 0.
    EXPECT_EQ(f.g.GamePitchCount[2][1], noPitch == 1 ? 0 : 3) << noPitch;
    EXPECT_EQ(f.g.PitcherBallCount[2][1], noPitch == 1 ? 0 : 3) << noPitch;
    EXPECT_EQ(f.Lines(), (LineList{noPitch == 1 ? "they'll give Dalton a free pass" : "Dalton will get a free pass"})) << noPitch;
    EXPECT_EQ(f.g.ScoringSummaryText, "Dalton intentionally walked");
    EXPECT_EQ(f.Cell(), "IBB ");
    EXPECT_EQ(f.Runner(1), 4);
    EXPECT_EQ(f.g.LinePresentation[1].LineAnimationCode, 2);
  }
}

TEST_F(WalkTest, ASwitchHitterFacingALeftyIsWalkedOnThePitchersLineAgainstRighties) {
  Player(1, 4).Bats = 'B';
  Player(2, 1).Throws = 'L';
  NewPlay("IBB");
  g.BatterSplit = 1;
  script.Calm(120);
  ResolveIntentionalWalk(p);
  // The switch hitter bats right-handed against a lefty, so the pitcher's line is 2, while the
  // batter's own line stays 1. An intentional walk also counts among the bases on balls.
  EXPECT_EQ(g.PitcherSplit, 2);
  EXPECT_EQ(g.BatterSplit, 1);
  EXPECT_EQ(BlockLine(Player(2, 1).SplitPitchingLines, 2, kGameKind).IntentionalWalks, 1);
  EXPECT_EQ(BlockLine(Player(2, 1).SplitPitchingLines, 2, kGameKind).BasesOnBalls, 1);
  EXPECT_EQ(BattingLine(1, 4, 1, kGameKind).IntentionalWalks, 1);
}

TEST_F(WalkTest, AnIntentionalWalkCountAboveTwoFiftyStartsOverOutsideThePlayoffs) {
  for (bool playoff : {false, true}) {
    WalkGame f;
    f.NewPlay("IBB");
    f.g.PlayoffGameFlag = playoff ? "Y" : "N";
    f.g.BatterSplit = 2;
    f.Player(1, 4).Bats = 'R';
    f.Player(2, 1).Throws = 'R';
    BlockLine(f.Player(1, 4).SplitBattingLines, 2, kReplayKind).IntentionalWalks = 251;
    f.Playoff(1, 4).PlayoffBattingLines[1].IntentionalWalks = 251;
    f.script.Calm(120);
    ResolveIntentionalWalk(f.p);
    // The regular total starts over and then takes this walk, so 251 becomes 1 and not 252. The
    // playoff total has no such limit and goes on to 252. In both rounds the other book is left
    // untouched.
    EXPECT_EQ(f.BattingLine(1, 4, 2, kReplayKind).IntentionalWalks, playoff ? 251 : 1) << playoff;
    EXPECT_EQ(f.Playoff(1, 4).PlayoffBattingLines[1].IntentionalWalks, playoff ? 252 : 251) << playoff;
  }
}

TEST_F(WalkTest, BasesLoadedIntentionalWalkForcesInARunAndIsSecondGuessed) {
  Runners("123");
  NewPlay("IBB");
  script.Calm(120);
  ResolveIntentionalWalk(p);
  EXPECT_TRUE(HasLine(Lines(), "strange decision there"));
  EXPECT_TRUE(HasLine(Lines(), "Ingram scores"));
  EXPECT_EQ(g.RunsBySide[1], 1);
  EXPECT_EQ(Cell(), "IBB,3H,23,12 ");
  EXPECT_EQ(Runner(3), 8);
  EXPECT_EQ(Runner(2), 7);
  // The runners' companions went with them.
  EXPECT_EQ(g.Runners.slot[3].RunnerMisplayBases, 1);
}

TEST_F(WalkTest, ASides51stIntentionalWalkGetsNoNote) {
  // The side's notes are already 50 long. The next walk must not lengthen the list, but it still
  // counts in the batter's statistics.
  g.BoxNotes.IntentionalWalkNotes[1].assign(50, "earlier");
  NewPlay("IBB");
  script.Calm(120);
  ResolveIntentionalWalk(p);
  EXPECT_EQ(g.BoxNotes.IntentionalWalkNotes[1].size(), 50u);
  EXPECT_EQ(BattingLine(1, 4, g.BatterSplit, kGameKind).IntentionalWalks, 1);
}

}  // namespace
}  // namespace bb::test
