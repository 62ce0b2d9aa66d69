/*
 * Runs ShouldConsiderPinchHitter over a table of named game situations and checks its yes or no
 * for the visitors. For each row a new program is built and given one common starting situation;
 * the row's setup then changes it, and the question is asked once. Setup runs last, so whatever a
 * row writes replaces the starting value. The small helpers write straight into the program's live
 * records, so rows can combine them freely.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/driver/driver_tools.h"
#include "engine/session/scoring/play_log.h"
#include "manager/in_game_decisions.h"
#include "program/directory_state.h"
#include "relief_test_tools.h"
#include "records/manager_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::kHome;
using test::kVisitors;

// Looks the batter up at the moment of the call and returns his live record, so assigning through
// it changes the game.
PlayerRecord& Up(Program& p) { return test::Player(p, kVisitors, test::CurrentVisitorBatter(p)); }
PlayerRecord& Mound(Program& p) { return test::HomePlayer(p, test::HomePitcher(p)); }

// The count is raised before the entry is fetched, so the text lands in the newest entry: with the
// log emptied by the test, count 0 becomes 1 and entry 1 is filled.
void LastLogLine(Program& p, const std::string& text) {
  GameState& g = *p.game;
  ++g.PlayLogCount;
  PlayLogEntry& e = PlayLogAt(g, g.PlayLogCount);
  e.LogText = text;
}

void Faced(Program& p, int batters) { test::TodayLine(p, kHome, test::HomePitcher(p)).BattersFaced = static_cast<std::int16_t>(batters); }

// An on-base figure of (20 + 5) / (100 + 5 + 1) against both hands.
void WeakOnBase(Program& p) {
  // Both splits get the same numbers, so the figure stays at 25 / 106, about .236, whichever hand
  // the pitcher throws with.
  for (int split = 1; split <= 2; ++split) {
    StatLine& s = BlockLine(Up(p).SplitBattingLines, split, kRealKind);
    s.AtBats = 100;
    s.BaseHits = 20;
    s.BasesOnBalls = 5;
  }
}

// The weak on-base rows differ by this value: 5 makes the fifth inning a yes, while 0 (never)
// keeps it a no.
void PhForBatters(Program& p, int v) { p.directory->ManagerTable[1].ManagerTendencies[8] = static_cast<std::uint8_t>(v); }

void VisitorsSeason(Program& p, int year) {
  p.directory->TeamTable[static_cast<std::size_t>(SideTeamNumber(p, kVisitors))].TeamSeasonYear =
      static_cast<std::int16_t>(year);
}

// The sixth inning of a season, `batters` sent up already in the half-inning.
void SixthInning(Program& p, int year, int batters) {
  VisitorsSeason(p, year);
  p.game->Inning = 6;
  // Counts batters already sent up, so 0 means the first man of the half is due and 2 means the
  // third.
  p.game->InningBatters[kVisitors][InningRow(6)] = batters;
}

struct GateCase {
  const char* name;
  std::function<void(Program&)> setup;
  bool expected;
};

// Unless a row says otherwise: a shown game, the visitors' right-handed regular in
// place 1 against a left-hander who has faced nine batters, first inning, an empty
// log, no preferences, "PH For Batters" never.
const GateCase kCases[] = {
    {"opposite hands in the first inning", [](Program&) {}, false},
    {"empty batting place", [](Program& p) { p.game->BattingOrder[kVisitors][1] = 0; }, true},
    {"batting pitcher", [](Program& p) { p.game->CurrentBattingPlace[kVisitors] = p.game->PitcherBattingSlot[kVisitors]; }, true},
    {"human subs only in a shown game",
     [](Program& p) {
       // An empty place alone gives true, as an earlier row shows, so the false here means the
       // option outranks it in a shown game.
       p.game->driver.options.HumanSubsOnly = 1;
       p.game->BattingOrder[kVisitors][1] = 0;
     },
     false},
    {"human subs only in quick play", [](Program& p) {
       p.game->driver.options.HumanSubsOnly = 1;
       p.game->QuickPlayMode = 1;
     },
     true},
    {"a pinch hitter was just announced, quick play",
     [](Program& p) {
       // The row above expects true in quick play; here the newest log line leads to false. Its
       // trailing blanks make the row cover a padded text too.
       p.game->QuickPlayMode = 1;
       LastLogLine(p, ">Jessup batting  ");
     },
     false},
    {"a new pitcher who has faced nobody",
     [](Program& p) {
       LastLogLine(p, ">Sayer pitching");
       Faced(p, 0);
     },
     true},
    {"same hands in the fourth", [](Program& p) { Mound(p).Throws = 'R'; p.game->Inning = 4; }, true},
    {"same hands in the third", [](Program& p) { Mound(p).Throws = 'R'; p.game->Inning = 3; }, false},
    {"switch-hitter is never same-handed", [](Program& p) { Up(p).Bats = 'S'; p.game->Inning = 5; }, false},
    {"sixth inning", [](Program& p) { p.game->Inning = 6; }, true},
    {"never hits against left-handers", [](Program& p) { Up(p).NeverHitVsLefty = 1; }, true},
    {"computer offence with the preference", [](Program& p) { p.game->driver.options.ComputerManagesOffenses = 1; }, true},
    {"pinch hitter, opposite hands, late", [](Program& p) { p.game->PinchHitterBatting = 1; p.game->Inning = 8; }, false},
    {"pinch hitter, same hands, third inning, new pitcher",
     [](Program& p) {
       // A regular with the same hands gets false in the third inning; for this pinch hitter a
       // pitcher who has faced nobody makes it true.
       p.game->PinchHitterBatting = 1;
       Mound(p).Throws = 'R';
       p.game->Inning = 3;
       Faced(p, 0);
     },
     true},
    {"pinch hitter, same hands, third inning, pitcher has faced batters",
     [](Program& p) {
       // Leaves the pitcher's nine batters faced in place, the one difference from the row above.
       p.game->PinchHitterBatting = 1;
       Mound(p).Throws = 'R';
       p.game->Inning = 3;
     },
     false},
    {"weak on-base, PH For Batters 5, fifth inning", [](Program& p) { WeakOnBase(p); PhForBatters(p, 5); p.game->Inning = 5; }, true},
    {"weak on-base, PH For Batters 5, fourth inning", [](Program& p) { WeakOnBase(p); PhForBatters(p, 5); p.game->Inning = 4; }, false},
    {"weak on-base, PH For Batters never", [](Program& p) { WeakOnBase(p); PhForBatters(p, 0); p.game->Inning = 5; }, false},
    // The season's rules on substitutes: before 1889 none for a sound player; in
    // 1889 and 1890 at the end of an inning, so only for the half-inning's first batter.
    {"1886, sixth inning", [](Program& p) { VisitorsSeason(p, 1886); p.game->Inning = 6; }, false},
    {"1886, batting pitcher",
     [](Program& p) {
       // In a season without this rule the batting pitcher gives true. The next row keeps true
       // even for 1886, because an empty place has to be filled.
       VisitorsSeason(p, 1886);
       p.game->CurrentBattingPlace[kVisitors] = p.game->PitcherBattingSlot[kVisitors];
     },
     false},
    {"1886, empty batting place", [](Program& p) { VisitorsSeason(p, 1886); p.game->BattingOrder[kVisitors][1] = 0; }, true},
    {"1889, sixth inning, first batter of the half", [](Program& p) { SixthInning(p, 1889, 0); }, true},
    {"1890, sixth inning, third batter of the half", [](Program& p) { SixthInning(p, 1890, 2); }, false},
    {"1891, sixth inning, third batter of the half", [](Program& p) { SixthInning(p, 1891, 2); }, true},
    {"year not set, sixth inning", [](Program& p) { VisitorsSeason(p, 0); p.game->Inning = 6; }, true},
};

TEST(ShouldConsiderPinchHitter, GateCases) {
  for (const GateCase& c : kCases) {
    test::TestProgram t(5);
    Program& p = t.p();
    test::SetUpReliefGame(p);
    GameState& g = *p.game;
    // Drops any lines left by the fixture, so only a row's own LastLogLine can be the newest
    // entry.
    g.PlayLogCount = 0;
    Up(p).Bats = 'R';
    Mound(p).Throws = 'L';
    PhForBatters(p, 0);
    // Must come after the starting values above, or they would overwrite what the row sets.
    c.setup(p);
    EXPECT_EQ(ShouldConsiderPinchHitter(p, kVisitors), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace bb
