/*
 * Opens, fills and resets play log entries on a game fixture and checks what each step leaves in
 * the game state. Opening normally advances PlayLogCount, copies the situation into that entry,
 * sets its text to "N/A" and puts a placeholder in ScoringSummaryText; StorePlayLogText later
 * supplies the real text. Whether an open moves on, takes the same entry again or does nothing
 * depends on the text already there and on the flags of the play.
 */
#include "engine/session/scoring/play_log.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/game_fixture.h"

namespace bb {
namespace {

using test::GameFixture;

TEST(OpenPlayLogEntry, OpensTheNextEntryWithTheSituation) {
  GameFixture f;
  f.g.Inning = 4;
  f.g.Outs = 1;
  f.g.Balls = 2;
  f.g.Strikes = 1;
  f.g.BatterIndex = 6;
  f.g.BattingSide = 2;
  // Element 0 is unused here: side 1's 3 runs go to LogScore[0] and side 2's single run to
  // LogScore[1].
  f.g.RunsBySide = {0, 3, 1};
  f.g.PlayResult = "GB";
  OpenPlayLogEntry(f.p);
  ASSERT_EQ(f.g.PlayLogCount, 1);
  const PlayLogEntry& e = CurrentPlayLogEntry(f.g);
  EXPECT_EQ(e.LogInning, 4);
  EXPECT_EQ(e.LogOuts, 1);
  EXPECT_EQ(e.LogBalls, 2);
  EXPECT_EQ(e.LogStrikes, 1);
  EXPECT_EQ(e.LogBatter, 6);
  EXPECT_EQ(e.LogBattingSide, 2);
  EXPECT_EQ(e.LogScore[0], 3);
  EXPECT_EQ(e.LogScore[1], 1);
  EXPECT_EQ(e.LogBases, "-");
  EXPECT_EQ(e.LogText, "N/A");
  EXPECT_EQ(f.g.ScoringSummaryText, "------GB-----");
}

// Each entry takes the bases as they stand ("-" for none) and the summary's
// placeholder is the play's whole code between dashes, whatever the last entry held.
TEST(OpenPlayLogEntry, BasesAndPlaceholderOfEachEntry) {
  struct Case {
    const char* bases;
    const char* code;
    const char* logBases;
    const char* placeholder;
  };
  // The placeholder is six dashes, the code and five dashes, so an empty code leaves eleven dashes
  // in a row. Long codes are not shortened.
  const Case cases[] = {{"", "S", "-", "------S-----"},
                        {"123", "CATCHERPICKOFF", "123", "------CATCHERPICKOFF-----"},
                        {"", "GAME-NOT-STARTED", "-", "------GAME-NOT-STARTED-----"},
                        {"2", "", "2", "-----------"},
                        {"13", "HR", "13", "------HR-----"}};
  GameFixture f;
  int opened = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    f.g.BasesOccupied = Bases::FromText(c.bases);
    f.g.PlayResult = c.code;
    OpenPlayLogEntry(f.p);
    ++opened;
    ASSERT_EQ(f.g.PlayLogCount, opened);
    EXPECT_EQ(CurrentPlayLogEntry(f.g).LogBases, c.logBases);
    EXPECT_EQ(CurrentPlayLogEntry(f.g).LogText, "N/A");
    EXPECT_EQ(f.g.ScoringSummaryText, c.placeholder);
    // Storing a text also lets the next pass open a new entry instead of reusing this one. Of the
    // 130 characters, only kPlayLogTextWidth are kept.
    StorePlayLogText(f.p, std::string(130, 'x'));
    EXPECT_EQ(CurrentPlayLogEntry(f.g).LogText, std::string(kPlayLogTextWidth, 'x'));
  }
}

TEST(OpenPlayLogEntry, TwoEventsInARowReuseTheOpenEntry) {
  GameFixture f;
  f.g.PlayResult = "STEAL";
  OpenPlayLogEntry(f.p);
  f.g.PlayResult = "WP";
  // No text has been stored since the first open, so the count stays at 1. Once "wild pitch" is
  // stored, the next open moves on to entry 2 and leaves entry 1 intact.
  OpenPlayLogEntry(f.p);
  EXPECT_EQ(f.g.PlayLogCount, 1);
  StorePlayLogText(f.p, "wild pitch");
  OpenPlayLogEntry(f.p);
  EXPECT_EQ(f.g.PlayLogCount, 2);
  EXPECT_EQ(PlayLogAt(f.g, 1).LogText, "wild pitch");
}

TEST(OpenPlayLogEntry, AnEmptyEntryIsTakenAgain) {
  GameFixture f;
  PlayLogAt(f.g, 1).LogText = "walked";
  // A blank text in the last counted entry marks it as free, so the open refills entry 2 rather
  // than moving to 3.
  PlayLogAt(f.g, 2).LogText = "";
  f.g.PlayLogCount = 2;
  OpenPlayLogEntry(f.p);
  EXPECT_EQ(f.g.PlayLogCount, 2);
  EXPECT_EQ(PlayLogAt(f.g, 2).LogText, "N/A");
  EXPECT_EQ(PlayLogAt(f.g, 1).LogText, "walked");
}

TEST(OpenPlayLogEntry, WhileAPlayIsPutBackTheTextStays) {
  GameFixture f;
  PlayLogAt(f.g, 1).LogText = "";
  PlayLogAt(f.g, 2).LogText = "doubled";
  f.g.PlayLogCount = 1;
  // With this flag set the count still goes from 1 to 2, even though entry 1 is blank, but neither
  // the entry's text nor the summary is overwritten.
  f.g.PlayLogRestoreFlag = 1;
  f.g.ScoringSummaryText = "kept";
  OpenPlayLogEntry(f.p);
  EXPECT_EQ(f.g.PlayLogCount, 2);
  EXPECT_EQ(PlayLogAt(f.g, 2).LogText, "doubled");
  EXPECT_EQ(f.g.ScoringSummaryText, "kept");
}

TEST(OpenPlayLogEntry, NothingForAPitchoutWithoutASteal) {
  struct Case {
    int noJump, missed;
    const char* approach;
    const char* steal;
    int opened;
  };
  const Case cases[] = {{1, 0, "NORMAL", "N", 0},
                        {0, 1, "NORMAL", "N", 0},
                        {0, 0, "PITCHOUT", "N", 0},
                        {0, 0, "PITCHOUT", "Y", 1},
                        {0, 0, "NORMAL", "N", 1}};
  for (const auto& c : cases) {
    // A fresh fixture for each row starts the count at 0, so opened is exactly what this one call
    // added.
    GameFixture f;
    f.g.NoJumpFlag = c.noJump;
    f.g.HitAndRunMissed = c.missed;
    f.g.PitchApproach = c.approach;
    f.g.StealCalled = std::string(c.steal) == "Y";
    OpenPlayLogEntry(f.p);
    EXPECT_EQ(f.g.PlayLogCount, c.opened) << c.approach << c.steal << c.noJump << c.missed;
  }
}

TEST(ResetPlayLogEntry, RefillsTheCurrentEntry) {
  GameFixture f;
  f.g.PlayLogCount = 5;
  PlayLogAt(f.g, 5).LogText = "old";
  f.g.BatterIndex = 3;
  // A negative ball count must be logged as 0. Unlike an open, the reset leaves the bases text
  // empty rather than "-", and it does not move the count.
  f.g.Balls = -1;
  f.g.PlayResult = "PITCHOUT";
  ResetPlayLogEntry(f.p);
  const PlayLogEntry& e = PlayLogAt(f.g, 5);
  EXPECT_EQ(e.LogBatter, 3);
  EXPECT_EQ(e.LogBalls, 0);
  EXPECT_EQ(e.LogBases, "");
  EXPECT_EQ(e.LogText, "N/A");
  EXPECT_EQ(f.g.ScoringSummaryText, "------PITCHOUT-----");
  EXPECT_EQ(f.g.PlayLogCount, 5);
}

}  // namespace
}  // namespace bb
