/*
 * Checks when the computer may think about a new pitcher, and that the pitcher's totals of today
 * behind that choice are read from the right line. A table of small changes to one standard game
 * pins both sides of each limit, with a fresh program for each row. The playoff tests then set
 * running totals against those saved at the start of the game, since the difference is what counts
 * as today. The last test holds the combined reading of the three totals against the single
 * look-ups.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/driver/driver_tools.h"
#include "manager/in_game_decisions.h"
#include "manager/ingame/relief_tools.h"
#include "relief_test_tools.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::kHome;
using test::kVisitors;

// One row of the table: setup changes the standard game and is handed the home pitcher's player
// number, so that it can reach his record and counts.
struct GateCase {
  const char* name;
  std::function<void(Program&, int pitcher)> setup;
  bool expected;
};

// Sets thrown pitches and limit together, as the answer depends on both. With a limit of 80 the
// rows turn from no to yes between 70 and 71 pitches, when fewer than ten are left; with a limit
// of 120 they turn between 90 and 91, though 29 are still left.
void Pitches(Program& p, int pitcher, int thrown, int limit) {
  p.game->GamePitchCount[kHome][pitcher] = static_cast<std::int16_t>(thrown);
  p.working->PitchCountLimit[kHome][pitcher] = limit;
}

// Nobody is substituted: the visitor already due up is flagged as a pinch hitter and given the
// wanted batting hand.
void PinchHitter(Program& p, char bats) {
  p.game->PinchHitterBatting = 1;
  test::Player(p, kVisitors, test::CurrentVisitorBatter(p)).Bats = bats;
}

// Unless a row says otherwise: a shown game, a computer defence with both
// preferences off, the third inning, a pitcher who has faced batters with 40 of 110
// pitches, no pinch hitter, no rain delay, no usage rule, a single just made.
const GateCase kCases[] = {
    {"count 1-0 late and tired", [](Program& p, int r) { p.game->Balls = 1; p.game->Inning = 8; Pitches(p, r, 100, 100); }, false},
    {"count 0-1", [](Program& p, int) { p.game->Strikes = 1; p.game->Inning = 8; }, false},
    {"faced nobody in the ninth", [](Program& p, int r) { test::TodayLine(p, kHome, r).BattersFaced = 0; p.game->Inning = 9; }, false},
    {"limit 80, 70 pitches", [](Program& p, int r) { Pitches(p, r, 70, 80); }, false},
    {"limit 80, 71 pitches", [](Program& p, int r) { Pitches(p, r, 71, 80); }, true},
    {"limit 120, 90 pitches", [](Program& p, int r) { Pitches(p, r, 90, 120); }, false},
    {"limit 120, 91 pitches", [](Program& p, int r) { Pitches(p, r, 91, 120); }, true},
    {"three earned runs", [](Program& p, int r) { test::TodayLine(p, kHome, r).EarnedRuns = 3; }, false},
    {"four earned runs", [](Program& p, int r) { test::TodayLine(p, kHome, r).EarnedRuns = 4; }, true},
    {"fourth inning", [](Program& p, int) { p.game->Inning = 4; }, false},
    {"fifth inning", [](Program& p, int) { p.game->Inning = 5; }, true},
    {"same-handed pinch hitter, tired in the eighth",
     [](Program& p, int r) {
       // Both hands are set by the row, so the case doesn't hang on the fixture players. Right
       // against right holds the change back even at 110 of 110 pitches in the eighth.
       test::HomePlayer(p, r).Throws = 'R';
       PinchHitter(p, 'R');
       p.game->Inning = 8;
       Pitches(p, r, 110, 110);
     },
     false},
    {"pinch hitter against a left-hander in the eighth",
     [](Program& p, int r) {
       // Left against right gives the batter the advantage, so the pinch hitter doesn't hold back
       // the change that the eighth inning allows.
       test::HomePlayer(p, r).Throws = 'L';
       PinchHitter(p, 'R');
       p.game->Inning = 8;
     },
     true},
    {"switch-hitting pinch hitter never blocks",
     [](Program& p, int r) {
       // A switch hitter never counts as same-handed, so the answer is the one for the eighth
       // inning without a pinch hitter.
       test::HomePlayer(p, r).Throws = 'R';
       PinchHitter(p, 'S');
       p.game->Inning = 8;
     },
     true},
    {"don't-pitch-past rule", [](Program& p, int r) { test::HomePlayer(p, r).DontPitchPastInning = 7; p.game->Inning = 1; }, true},
    {"one batter maximum", [](Program& p, int r) { test::HomePlayer(p, r).OneBatterMax = 1; p.game->Inning = 1; }, true},
    {"human subs only, eighth inning", [](Program& p, int) { p.game->driver.options.HumanSubsOnly = 1; p.game->Inning = 8; }, false},
    {"human subs only has no effect in quick play",
     [](Program& p, int) { p.game->driver.options.HumanSubsOnly = 1; p.game->QuickPlayMode = 1; },
     true},
    {"computer manages both defences, first inning",
     [](Program& p, int) { p.game->driver.options.ComputerManagesDefenses = 1; p.game->Inning = 1; },
     true},
    {"pickoff at 0-0 in the seventh", [](Program& p, int) { p.game->PlayResult = "PICKOFF"; p.game->Inning = 7; }, false},
    {"wild pitch at 0-0 in the seventh", [](Program& p, int) { p.game->PlayResult = "WP"; p.game->Inning = 7; }, false},
    {"rain delay, even after a pickoff",
     [](Program& p, int) { p.game->PlayResult = "PICKOFF"; p.game->RainDelayFlag = 1; p.game->Inning = 1; },
     true},
    {"empty mound at 2-1", [](Program& p, int) { p.game->PlayerAtPosition[kHome][1] = 0; p.game->Balls = 2; p.game->Strikes = 1; }, true},
};

TEST(ShouldConsiderReliever, TableOfCases) {
  for (const GateCase& c : kCases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    Program& p = t.p();
    test::SetUpReliefGame(p);
    // Looked up before setup runs, because the empty-mound row clears this position and the number
    // would then be 0.
    int pitcher = test::HomePitcher(p);
    ASSERT_GT(pitcher, 0);
    // The limit goes in ahead of setup, so that a row calling Pitches can replace it.
    p.working->PitchCountLimit[kHome][pitcher] = 110;
    c.setup(p, pitcher);
    EXPECT_EQ(ShouldConsiderReliever(p, kHome), c.expected);
  }
}

// The game is otherwise the standard one in the third inning, so the change from no to yes between
// the two calls can come from the earned runs alone.
TEST(ShouldConsiderReliever, PlayoffLineCountsOnlyThisGame) {
  test::TestProgram t;
  Program& p = t.p();
  test::SetUpReliefGame(p);
  GameState& g = *p.game;
  int r = test::HomePitcher(p);
  g.PlayoffGameFlag = "Y";
  // Ten earned runs in earlier playoff games, two today.
  auto& now = p.working->PlayerPlayoffTable[kHome][r].PlayoffPitchingTotals;
  auto& start = g.PlayerPlayoffStartTable[kHome][r].PlayoffPitchingTotals;
  start.EarnedRuns = 10;
  start.BattersFaced = 40;
  now.EarnedRuns = 12;
  now.BattersFaced = 48;
  // 12 less 10 is two earned runs today, below the four that call for a change; the running total
  // of 12 would have passed that mark.
  EXPECT_FALSE(ShouldConsiderReliever(p, kHome));
  // The call above leaves this figure behind, so it must be read after it. 48 less 40 gives 8,
  // while the regular line holds 9 from the set-up, so reading the wrong line would show.
  EXPECT_EQ(g.manager.PitcherBattersFacedToday, 8);
  now.EarnedRuns = 14;
  // 14 less 10 reaches the mark of four.
  EXPECT_TRUE(ShouldConsiderReliever(p, kHome));
}

// The three totals of today read from one line must be the ones the driver's three
// look-ups give, each in its own field, in a regular and in a playoff game.
TEST(PitchingDayOf, SameAsTheThreeLookUps) {
  struct DayCase {
    const char* name;
    bool playoff;
    // Within a row that isn't all zeros the three numbers differ, so two swapped fields can't pass
    // unnoticed.
    int faced, outs, earned;  // today's line, or the playoff line's growth since the start
  };
  const DayCase cases[] = {
      {"regular game", false, 11, 7, 3},
      {"regular game, nothing yet", false, 0, 0, 0},
      {"playoff game", true, 8, 5, 2},
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    Program& p = t.p();
    test::SetUpReliefGame(p);
    GameState& g = *p.game;
    const int r = test::HomePitcher(p);
    PitchingTotalsLine& today = test::TodayLine(p, kHome, r);
    auto& now = p.working->PlayerPlayoffTable[kHome][r].PlayoffPitchingTotals;
    auto& start = g.PlayerPlayoffStartTable[kHome][r].PlayoffPitchingTotals;
    // The starting totals are filled in for regular games too, where they must have no effect.
    start.BattersFaced = 30;
    start.OutsPitched = 20;
    start.EarnedRuns = 9;
    if (c.playoff) {
      g.PlayoffGameFlag = "Y";
      // For 8 batters faced the playoff line reads 38 against a start of 30, and the reading must
      // give 8 again.
      now.BattersFaced = static_cast<std::int16_t>(30 + c.faced);
      now.OutsPitched = static_cast<std::int16_t>(20 + c.outs);
      now.EarnedRuns = static_cast<std::int16_t>(9 + c.earned);
      // Today's line is not read in a playoff game.
      today.BattersFaced = today.OutsPitched = today.EarnedRuns = 99;
    } else {
      // The set-up has already put 9 batters and 6 outs on this line, so the row with nothing yet
      // has to write its zeros.
      today.BattersFaced = static_cast<std::int16_t>(c.faced);
      today.OutsPitched = static_cast<std::int16_t>(c.outs);
      today.EarnedRuns = static_cast<std::int16_t>(c.earned);
    }
    const PitchingDay day = PitchingDayOf(p, kHome, r);
    // Checked against the row's own numbers first: comparing with the look-ups alone would let a
    // mistake shared by both pass.
    EXPECT_EQ(day.battersFaced, c.faced);
    EXPECT_EQ(day.outs, c.outs);
    EXPECT_EQ(day.earnedRuns, c.earned);
    EXPECT_EQ(day.battersFaced, PitcherBattersFacedToday(p, kHome, r));
    EXPECT_EQ(day.outs, PitcherOutsToday(p, kHome, r));
    EXPECT_EQ(day.earnedRuns, PitcherEarnedRunsToday(p, kHome, r));
  }
}

}  // namespace
}  // namespace bb
