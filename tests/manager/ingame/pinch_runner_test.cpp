/*
 * Puts a visiting runner on second, calls ChoosePinchRunner and checks both its result flag and
 * the game state it leaves behind. SetUpRunner builds the common situation: a slow runner, one
 * fast man on a slow bench, and the driver fields that the function takes as its input. A forced
 * change and a voluntary one enter with different states, since the voluntary one finds the
 * runner's batting place already emptied. The table covers when a change is made; the separate
 * tests cover who comes in, the designated hitter, a pitcher on base, the opponent's consent and
 * the silent internet client.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/driver/driver_tools.h"
#include "engine/session/scoring/play_log.h"
#include "manager/computer_manager.h"
#include "manager/in_game_decisions.h"
#include "program/directory_state.h"
#include "relief_test_tools.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::kHome;
using test::kVisitors;

constexpr int kRunnerPlace = 4;
constexpr int kFast = test::kFirstBenchPlace;  // the bench player made fast in each case

// Gives one fixed answer and counts how often it was asked. The counter belongs to the test,
// because the port itself is handed over to the program; it must stay alive while calls can still
// arrive.
class CountingPort : public ComputerManager {
 public:
  CountingPort(int* asked, bool answer) : asked_(asked), answer_(answer) {}
  bool AllowComputerChange(Program&, int, ComputerChange, const std::string&) override {
    ++*asked_;
    return answer_;
  }

 private:
  int* asked_;
  bool answer_;
};

// Takes a roster place, not a place in the batting order.
PlayerRecord& Visitor(Program& p, int r) { return test::Player(p, kVisitors, r); }

void VisitorsSeason(Program& p, int year) {
  p.directory->TeamTable[static_cast<std::size_t>(SideTeamNumber(p, kVisitors))].TeamSeasonYear =
      static_cast<std::int16_t>(year);
}

// Eighth inning, tied, a slow regular of place 4 on second who has batted today; a
// fast man marked to pinch run on the bench, the rest of the bench slow.
int SetUpRunner(Program& p, bool forced) {
  test::SetUpReliefGame(p);
  GameState& g = *p.game;
  g.Inning = 8;
  g.ZoomMode = 0;
  // Read before the voluntary branch below empties this place; afterwards the order would hold 0.
  const int runner = g.BattingOrder[kVisitors][kRunnerPlace];
  // Between the bench's 1 and the fast man's 9, so exactly one bench player is faster than the
  // runner.
  Visitor(p, runner).BaseRunningRating = 2;
  // Today's at-bat is written to split 2, the same line that the "has not batted today" row sets
  // back to 0.
  BlockLine(Visitor(p, runner).SplitBattingLines, 2, kGameKind).AtBats = 1;
  // A bench deep enough to spend a man on running.
  for (int r = test::kFirstBenchPlace; r < test::kFirstStarterPlace; ++r) {
    Visitor(p, r).BaseRunningRating = 1;
    Visitor(p, r).PinchHitterChoice[0] = 1;
    test::SetRealGamesAt(p, kVisitors, r, 2, 0);
  }
  // Must follow the loop, which also covers this bench place and would put his rating back to 1.
  PlayerRecord& fast = Visitor(p, kFast);
  fast.BaseRunningRating = 9;
  fast.UseAsPinchRunner = 1;
  // The base, the target and the driver's RunnerBase have to agree: all speak of the same man on
  // second.
  g.Runners.slot[2].RunnerOnBase = runner;
  PlayDriverState& d = g.driver;
  d.RunnerBase = 2;
  d.PinchRunTarget = runner;
  d.InjuredRunnerFlag = forced ? 1 : 0;
  d.InjuredBatterPlace = kRunnerPlace;
  d.OpenFieldPosition = 0;
  if (!forced) {
    // The voluntary caller empties his place and position for the attempt.
    const int pos = g.BattingOrderPosition[kVisitors][kRunnerPlace];
    // The position was saved in pos first, because the next line clears it and the field entry
    // still has to be found.
    g.BattingOrder[kVisitors][kRunnerPlace] = 0;
    g.BattingOrderPosition[kVisitors][kRunnerPlace] = 0;
    // Only positions 1 to 10 are cleared from the field table, 10 being the designated hitter. A
    // code such as 12, which a pinch runner gets, is passed over.
    if (pos >= 1 && pos <= 10) g.PlayerAtPosition[kVisitors][pos] = 0;
  }
  return runner;
}

// The forced flag goes to SetUpRunner before setup runs, so a row's changes apply on top of either
// kind of attempt. The made flag picks which set of checks follows.
struct RunnerCase {
  const char* name;
  bool forced;
  std::function<void(Program&)> setup;
  bool made;
};

// RunsBySide is indexed by side, visitors at 1 and home at 2, with entry 0 left at zero. For a
// voluntary change the rows accept a tie or a lead of two and refuse a lead of three or a deficit
// of two; a forced one goes through even five runs down.
const RunnerCase kCases[] = {
    {"tied late, faster man on the bench", false, [](Program&) {}, true},
    {"trailing by two", false, [](Program& p) { p.game->RunsBySide = {0, 0, 2}; }, false},
    {"ahead by three", false, [](Program& p) { p.game->RunsBySide = {0, 3, 0}; }, false},
    {"ahead by two", false, [](Program& p) { p.game->RunsBySide = {0, 2, 0}; }, true},
    {"forced while trailing by five", true, [](Program& p) { p.game->RunsBySide = {0, 0, 5}; }, true},
    {"nobody faster than the runner", false, [](Program& p) { Visitor(p, kFast).BaseRunningRating = 1; }, false},
    {"the runner has not batted today", false,
     [](Program& p) {
       // The runner comes from the driver's target, since his place in the batting order is
       // already 0 in a voluntary attempt.
       const int runner = p.game->driver.PinchRunTarget;
       BlockLine(Visitor(p, runner).SplitBattingLines, 2, kGameKind).AtBats = 0;
     },
     false},
    {"bench of two", false,
     [](Program& p) {
       // The first two bench places stay available and the fast man is one of them, so the refusal
       // comes from the size of the bench, not from a lack of speed.
       for (int r = test::kFirstBenchPlace + 2; r < test::kFirstStarterPlace; ++r) p.working->PlayerUnavailable[kVisitors][r] = 1;
     },
     false},
    // Before free substitution (1891) only a hurt runner's substitute comes in.
    {"a season of 1890", false, [](Program& p) { VisitorsSeason(p, 1890); }, false},
    {"a season of 1886", false, [](Program& p) { VisitorsSeason(p, 1886); }, false},
    {"a season of 1891", false, [](Program& p) { VisitorsSeason(p, 1891); }, true},
    {"forced in a season of 1886", true, [](Program& p) { VisitorsSeason(p, 1886); }, true},
    {"forced with the whole bench out", true,
     [](Program& p) {
       // Spares only the man listed first among the visitors' pitchers used, so even a forced
       // change finds nobody to bring in.
       for (int r = 1; r <= kRosterSize; ++r) {
         if (p.game->PitchersUsedList[kVisitors][1] != r) p.working->PlayerUnavailable[kVisitors][r] = 1;
       }
     },
     false},
};

TEST(ChoosePinchRunner, Cases) {
  for (const RunnerCase& c : kCases) {
    test::TestProgram t(7);
    Program& p = t.p();
    const int runner = SetUpRunner(p, c.forced);
    c.setup(p);
    // Taken after the row's setup, so the later comparison counts only lines added by the call
    // itself.
    const int logBefore = p.game->PlayLogCount;
    ChoosePinchRunner(p);
    GameState& g = *p.game;
    EXPECT_EQ(g.driver.PinchRunnerMade, c.made ? 1 : 0) << c.name;
    if (c.made) {
      const int now = g.Runners.RunnerOnBase(2);
      EXPECT_NE(now, runner) << c.name;
      EXPECT_EQ(g.BattingOrder[kVisitors][kRunnerPlace], now) << c.name;
      // Code 12 marks a pinch runner who has no field position yet.
      EXPECT_EQ(g.BattingOrderPosition[kVisitors][kRunnerPlace], 12) << c.name;
      EXPECT_EQ(g.SubstitutionMark[kVisitors][now], "PR") << c.name;
      // The code holds the batting place times 20 plus a smaller part, so whole division gives the
      // place back: 81 / 20 is 4.
      EXPECT_EQ(g.LineupSpotCode[kVisitors][now] / 20, kRunnerPlace) << c.name;
      EXPECT_EQ(g.PlayLogCount, logBefore + 1) << c.name;
      EXPECT_EQ(PlayLogAt(g, g.PlayLogCount).LogText, ">" + Trim(Visitor(p, now).LastName) + " pinch runner at 2nd") << c.name;
    } else {
      // The batting order is not compared here, because in a voluntary attempt the setup itself
      // emptied the runner's place.
      EXPECT_EQ(g.Runners.RunnerOnBase(2), runner) << c.name;
      EXPECT_EQ(g.PlayLogCount, logBefore) << c.name;
    }
  }
}

// The table only asks that the man on second has changed; this pins down which bench player it is.
TEST(ChoosePinchRunner, TheFastSpecialistIsChosen) {
  test::TestProgram t(9);
  Program& p = t.p();
  SetUpRunner(p, false);
  ChoosePinchRunner(p);
  EXPECT_EQ(p.game->Runners.RunnerOnBase(2), kFast);
}

TEST(ChoosePinchRunner, ADesignatedHitterReplacedKeepsTheDesignatedHitterPlace) {
  test::TestProgram t(11);
  Program& p = t.p();
  const int runner = SetUpRunner(p, true);
  GameState& g = *p.game;
  // Overwrites the regular's own position in both the order and the field table, which must name
  // the same man. The forced setup is used because it leaves his batting place filled.
  g.BattingOrderPosition[kVisitors][kRunnerPlace] = 10;
  g.PlayerAtPosition[kVisitors][10] = runner;
  ChoosePinchRunner(p);
  ASSERT_EQ(g.driver.PinchRunnerMade, 1);
  const int now = g.Runners.RunnerOnBase(2);
  // Stays 10 instead of the usual pinch runner's 12, and the field table follows to the new man.
  EXPECT_EQ(g.BattingOrderPosition[kVisitors][kRunnerPlace], 10);
  EXPECT_EQ(g.PlayerAtPosition[kVisitors][10], now);
}

TEST(ChoosePinchRunner, ABattingPitcherIsNotRunForWithFewRelievers) {
  // The two counts lie on either side of the 3 used in the expectation below.
  for (int relieversLeft : {2, 7}) {
    test::TestProgram t(13);
    Program& p = t.p();
    SetUpRunner(p, false);
    GameState& g = *p.game;
    // The visitors' pitcher is the runner on second instead.
    const int pitcher = g.PitchersUsedList[kVisitors][1];
    const int place = g.PitcherBattingSlot[kVisitors];
    g.Runners.slot[2].RunnerOnBase = pitcher;
    g.driver.PinchRunTarget = pitcher;
    g.driver.InjuredBatterPlace = place;
    // Slow, and with an at-bat today on the next line, so that the usual conditions for a change
    // hold and only the number of relievers decides.
    Visitor(p, pitcher).BaseRunningRating = 1;
    BlockLine(Visitor(p, pitcher).SplitBattingLines, 2, kGameKind).AtBats = 1;
    for (int r = test::kFirstRelieverPlace; r <= 25; ++r) {
      // With two left, offsets 0 and 1 stay available and the later places are marked out.
      p.working->PlayerUnavailable[kVisitors][r] = r - test::kFirstRelieverPlace < relieversLeft ? 0 : 1;
    }
    ChoosePinchRunner(p);
    EXPECT_EQ(g.driver.PinchRunnerMade, relieversLeft >= 3 ? 1 : 0) << relieversLeft << " relievers";
  }
}

TEST(ChoosePinchRunner, AHumanOpponentIsAskedAndMayRefuse) {
  for (bool answer : {false, true}) {
    test::TestProgram t(15);
    Program& p = t.p();
    const int runner = SetUpRunner(p, false);
    int asked = 0;
    p.SetManagerPort(std::make_unique<CountingPort>(&asked, answer));
    // The visitors are batting, so it is the home manager who has to be human for the question to
    // be put.
    p.game->SideManagerKind[kHome] = "H";
    ChoosePinchRunner(p);
    // One question in either case: after a refusal no other bench player is proposed.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(p.game->driver.PinchRunnerMade, answer ? 1 : 0);
    EXPECT_EQ(p.game->Runners.RunnerOnBase(2), answer ? kFast : runner);
  }
}

// The change takes full effect in the game state, while neither the play log nor the play lines
// grow.
TEST(ChoosePinchRunner, OnAnInternetClientTheChangeIsMadeSilently) {
  test::TestProgram t(17);
  Program& p = t.p();
  SetUpRunner(p, false);
  p.session.InternetClientFlag = "Y";
  const int logBefore = p.game->PlayLogCount;
  const int linesBefore = p.game->PlayLineCount;
  ChoosePinchRunner(p);
  EXPECT_EQ(p.game->driver.PinchRunnerMade, 1);
  EXPECT_EQ(p.game->Runners.RunnerOnBase(2), kFast);
  EXPECT_EQ(p.game->PlayLogCount, logBefore);
  EXPECT_EQ(p.game->PlayLineCount, linesBefore);
}

}  // namespace
}  // namespace bb
