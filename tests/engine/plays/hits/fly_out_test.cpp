#include <gtest/gtest.h>

#include <set>

#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hit_handlers.h"
#include "engine/plays/hits/air_ball_steps.h"
#include "engine/plays/hits/hit_support.h"
#include "records/player/player_satellites.h"

namespace bb {
namespace {

using test::HitGame;

TEST(FlyOut, NotationAndSummaryByDepthAndZone) {
  struct Case {
    const char* depth;
    int zone, fielder;
    const char* cell;
    const char* summary;
  };
  const Case cases[] = {
      {"S", 7, 7, "Fs7 ", "Dalton flied to shallow left"},
      {"M", 8, 8, "F8 ", "Dalton flied to center"},
      {"L", 89, 9, "Fd9 ", "Dalton flied to deep right center"},
      {"L+", 90, 9, "Fvd9 ", "Dalton flied very deep down the right field line"},
      // The deepest fly writes "vd" but the plain words.
      {"L++", 70, 7, "Fvd7 ", "Dalton flied down the left field line"},
      {"S", 70, 7, "Fs7 ", "Dalton flied shallow down left field line"},
  };
  for (const Case& c : cases) {
    HitGame t;
    t.Play("FO", "", 0);
    t.g.HitDepth = c.depth;
    t.g.BallLocation = c.zone;
    t.g.play.FielderPosition = c.fielder;
    ResolveFlyOut(t.p);
    EXPECT_EQ(t.Cell(), c.cell);
    EXPECT_EQ(t.g.ScoringSummaryText, c.summary);
    EXPECT_EQ(t.g.Outs, 1);
    EXPECT_EQ(t.g.PlayContinuation, "N");  // nobody on
    EXPECT_EQ(t.HomeFielding(c.fielder).Putouts, 1);
    EXPECT_EQ(t.HomePitcherOuts(), 1);
    EXPECT_EQ(t.BattingLine(1, 4, 2, kGameKind).AtBats, 1);
  }
}

// The out told at the end of the current line: over many draws each case shows
// exactly its own endings, after the line left as it was.
TEST(FlyOut, OutNumberEndingsByOutAndSituation) {
  const std::string kSide = " to retire the side", kThird = " for out #3", kFinally = " to finally retire the side";
  const std::string kOut = " for the out", kFirst = " for the first out";
  struct Case {
    int outNumber;
    const char* bases;
    int inningRuns;
    bool longLine;
    std::set<std::string> endings;
  };
  const std::string name = " to retire Dalton", named = " and Dalton is retired";
  const Case cases[] = {
      {3, "", 0, false, {kSide, kThird}},
      {3, "", 4, false, {kSide, kThird, kFinally}},
      {3, "", 6, false, {kFinally}},  // at least 6 runs in the inning always say "finally"
      {1, "", 0, false, {kOut, " for out #1", kFirst, name, named}},
      {2, "", 0, false, {kOut, " for out #2", name, named}},
      {1, "12", 0, false, {kOut, " for out #1", kFirst}},
      {2, "", 0, true, {kOut, " for out #2"}},
  };
  for (const Case& c : cases) {
    HitGame t;
    t.Play("FO", c.bases, c.outNumber - 1);
    t.g.BatterName = "Dalton";
    t.g.InningRuns[static_cast<std::size_t>(t.g.BattingSide)][static_cast<std::size_t>(InningRow(t.g.Inning))] = c.inningRuns;
    const std::string line = c.longLine ? "makes the catch deep in the corner" : "caught";
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
      t.p.rng.Seed(seed);
      // The line is read in place from the current line, as the handlers pass it.
      SetTextLine(t.p, line);
      const int lines = t.g.PlayLineCount;
      SetLineWithOutNumber(t.p, CurrentLine(t.p), c.outNumber);
      ASSERT_EQ(t.g.PlayLineCount, lines);
      const std::string told = CurrentLine(t.p);
      ASSERT_EQ(told.compare(0, line.size(), line), 0) << told;
      seen.insert(told.substr(line.size()));
    }
    EXPECT_EQ(seen, c.endings) << c.outNumber << " " << c.bases << " " << c.inningRuns;
  }
}

TEST(FlyOut, NoFielderChosenIsAnOutfielder) {
  std::set<int> seen;
  HitGame t;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    t.p.rng.Seed(seed);
    t.Play("FO", "", 0);
    t.g.HitDepth = "M";
    t.g.BallLocation = 8;
    t.g.play.FielderPosition = 0;
    ResolveFlyOut(t.p);
    int fp = t.g.play.FielderPosition;
    EXPECT_TRUE(fp >= 7 && fp <= 9) << fp;
    seen.insert(fp);
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST(FlyOut, ThirdOutLeavesNoTagUp) {
  HitGame t;
  t.Play("FO", "123", 2);
  t.g.HitDepth = "L";
  t.g.BallLocation = t.g.play.FielderPosition = 9;
  ResolveFlyOut(t.p);
  EXPECT_EQ(t.g.Outs, 3);
  EXPECT_EQ(t.g.PlayContinuation, "N");
  EXPECT_EQ(t.Runner(3), 9);
}

// In a game on screen the tag-ups are left to the presentation; without display a
// runner on third scores on a fly that is not shallow, and the sacrifice is told once.
TEST(FlyOut, TagUpsAndTheSacrificeOncePerPlay) {
  int advancedOnCatch = 0;
  HitGame t;
  // Fewer plays than a one-byte count holds.
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    t.p.rng.Seed(seed);
    int runs = t.Runs();
    const StatLine& line = t.BattingLine(1, 4, 2, kGameKind);
    int flies = line.SacrificeFlies, atBats = line.AtBats;
    t.Play("FO", "23", 0);
    t.Player(1, 9).BaseRunningRating = 10;
    t.Player(1, 8).BaseRunningRating = 10;
    t.g.HitDepth = seed % 2 ? "L+" : "L";
    t.g.BallLocation = t.g.play.FielderPosition = 9;
    ResolveFlyOut(t.p);
    EXPECT_GE(t.Runs(), runs + 1) << seed;
    EXPECT_EQ(HitGame::Count(t.g.ScoringSummaryText, ", sacrifice"), 1) << t.g.ScoringSummaryText;
    // Other runners' moves may follow the sacrifice mark in the cell.
    EXPECT_EQ(HitGame::Count(t.Cell(), "/SF"), 1) << t.Cell();
    EXPECT_EQ(line.AtBats, atBats);
    EXPECT_EQ(line.SacrificeFlies, flies + 1);
    advancedOnCatch += t.Hits().RunnerAdvancedOnCatch;
    if (t.g.HitDepth == "L") { EXPECT_EQ(t.Hits().RunnerAdvancedOnCatch, 0); }
  }
  EXPECT_GT(advancedOnCatch, 0);

  HitGame shown;
  shown.g.QuickPlayMode = 0;
  shown.g.SideManagerKind[1] = "H";  // a person manages: the play is left open for the screen
  shown.Play("FO", "3", 0);
  shown.g.HitDepth = "M";
  shown.g.BallLocation = shown.g.play.FielderPosition = 8;
  shown.script.Calm(200);
  ResolveFlyOut(shown.p);
  EXPECT_EQ(shown.g.PlayContinuation, "FO-CONTINUE");
  EXPECT_EQ(shown.Runner(3), 9);
}

// A leaping catch robs a home run only over a wall of 10 or lower; the opening of
// the fly rolls a leap only on a very deep fly, and a leap is a great play.
TEST(FlyOut, RobbedHomeRunNeedsALowWallAndADeepFly) {
  struct Case {
    int wall;
    const char* depth;
    bool possible;
  };
  for (const Case c : {Case{8, "L+", true}, Case{11, "L+", false}, Case{8, "L", false}, Case{8, "M", false}}) {
    int robbed = 0, leaps = 0;
    HitGame t;
    t.p.catalog->BallparkTable[1].WallHeights[3] = static_cast<std::uint8_t>(c.wall);
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
      t.p.rng.Seed(seed);
      int robbedBefore = t.Extra(2, 8).HomeRunsRobbed[1];
      int greatBefore = t.HomeFielding(8).GreatPlays;
      t.Play("FO", "", 0);
      t.g.HitDepth = c.depth;
      t.g.BallLocation = t.g.play.FielderPosition = 8;
      NarrateFlyOutCatch(t.p);
      robbed += t.Hits().HomeRunRobbedFlag;
      if (t.Hits().HomeRunRobbedFlag == 1) {
        EXPECT_EQ(t.g.play.LeapingPlayFlag, 1);
        EXPECT_TRUE(t.HasLine("and takes a Home Run away from Dalton!"));
        EXPECT_EQ(t.Extra(2, 8).HomeRunsRobbed[1], robbedBefore + 1);
        EXPECT_EQ(t.g.HighlightMarked, "Y");
      }
      if (t.g.play.LeapingPlayFlag == 1) {
        ++leaps;
        EXPECT_EQ(t.HomeFielding(8).GreatPlays, greatBefore + 1) << seed;
      }
    }
    EXPECT_EQ(robbed > 0, c.possible) << c.wall << " " << c.depth;
    if (c.possible) { EXPECT_GT(leaps, robbed); }
  }
}

TEST(FlyOut, PlayoffGameCreditsThePlayoffRecordOnly) {
  for (bool playoff : {false, true}) {
    for (bool dive : {false, true}) {
      HitGame t;
      t.g.PlayoffGameFlag = playoff ? "Y" : "N";
      t.Play("FO", "", 0);
      t.g.HitDepth = "M";
      t.g.BallLocation = 78;
      t.g.play.FielderPosition = 7;  // away from the ball
      t.g.play.DivingPlayFlag = dive ? 1 : 0;
      ResolveFlyOut(t.p);
      EXPECT_EQ(t.Playoff(2, 7).PlayoffFieldingLines[6].Putouts, playoff ? 1 : 0);
      EXPECT_EQ(t.Playoff(2, 7).PlayoffFieldingLines[6].GreatPlays, playoff && dive ? 1 : 0);
      EXPECT_EQ(t.Playoff(2, 1).PlayoffPitchingTotals.OutsPitched, playoff ? 1 : 0);
      EXPECT_EQ(t.HomeFielding(7).Putouts, playoff ? 0 : 1);
      EXPECT_EQ(t.HomeFielding(7, kReplayKind).GreatPlays, !playoff && dive ? 1 : 0);
      // A catch away from the ball without a dive is a range play, outside the playoffs.
      EXPECT_EQ(t.Extra(2, 7).FieldingPlays[6], !playoff && !dive ? 1 : 0) << playoff << dive;
    }
  }
}

TEST(FlyOut, OutNumberNeverFollowsAnExclamation) {
  HitGame t;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    t.p.rng.Seed(seed);
    t.Play("FO", "", 1);
    t.g.HitDepth = "M";
    t.g.BallLocation = t.g.play.FielderPosition = 9;
    ResolveFlyOut(t.p);
    for (const std::string& line : t.Lines()) {
      EXPECT_EQ(line.find("! for"), std::string::npos) << line;
      EXPECT_EQ(line.find("!  to retire"), std::string::npos) << line;
    }
  }
}

// The third out caught: the side is retired once in the play's lines, however the
// out was told (joined to the catch, or counted after it).
TEST(FlyOut, TheSideIsRetiredOnceAPlay) {
  HitGame t;
  t.g.QuickPlayMode = 0;
  int told = 0;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    t.p.rng.Seed(seed);
    t.Play("FO", "", 2);
    t.g.HitDepth = seed % 2 ? "M" : "L";
    t.g.BallLocation = t.g.play.FielderPosition = 7 + static_cast<int>(seed % 3);
    ResolveFlyOut(t.p);
    int retired = 0;
    for (const std::string& line : t.Lines()) retired += HitGame::Count(line, "retire the side");
    ASSERT_LE(retired, 1) << "seed " << seed;
    told += retired;
  }
  EXPECT_GT(told, 50);
}

}  // namespace
}  // namespace bb
