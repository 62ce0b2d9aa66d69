#include <string>

#include <gtest/gtest.h>

#include "engine/driver/driver_tools.h"
#include "engine/driver/lineup_announcements.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "program/program.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// The announcements name the inning for the notes that follow: whatever the label
// read before (another inning's, another form, nothing), it reads as the ordinal
// of the inning afterwards, and again when the lineups have not changed.
TEST(AnnounceLineupChanges, TheInningLabelIsTheInningsOrdinal) {
  test::TestProgram t;
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  StartHeadlessGame(p);
  GameState& g = *p.game;
  const std::string before[] = {"", "9th", "1st", "twenty-first", "11st"};
  for (int inning : {1, 2, 3, 4, 9, 10, 11, 12, 13, 19, 20, 21, 22, 23, 24, 99, 101, 111, 112, 121}) {
    for (const std::string& label : before) {
      SCOPED_TRACE(std::to_string(inning) + " after '" + label + "'");
      g.Inning = inning;
      g.driver.InningLabel = label;
      AnnounceLineupChanges(p);
      EXPECT_EQ(g.driver.InningLabel, OrdinalName(inning));
      AnnounceLineupChanges(p);
      EXPECT_EQ(g.driver.InningLabel, OrdinalName(inning));
    }
  }
  g.Inning = 21;
  AnnounceLineupChanges(p);
  EXPECT_EQ(g.driver.InningLabel, "21st");
  g.Inning = 13;
  AnnounceLineupChanges(p);
  EXPECT_EQ(g.driver.InningLabel, "13th");
}

// Between plays the fielding side's lineup is looked over for a hole. A whole
// lineup is left exactly as it is, without a draw; a designated hitter entered at
// a pinch position (past the tenth) is put back at his own; an empty fielding
// position is filled by the computer's manager.
TEST(RepairComputerLineup, FillsOnlyAFieldingSideWithAHole) {
  test::TestProgram t;
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  StartHeadlessGame(p);
  GameState& g = *p.game;
  g.SideManagerKind[1] = "C";
  g.SideManagerKind[2] = "C";
  const int fs = g.FieldingSide;
  const auto order = g.BattingOrder[fs];
  const auto positions = g.BattingOrderPosition[fs];
  const auto field = g.PlayerAtPosition[fs];
  for (int pos = 1; pos <= 9; ++pos) ASSERT_GT(field[static_cast<std::size_t>(pos)], 0) << pos;

  const auto drawsBefore = p.rng.DrawCount();
  RepairComputerLineup(p);
  EXPECT_EQ(p.rng.DrawCount(), drawsBefore);
  EXPECT_EQ(g.BattingOrder[fs], order);
  EXPECT_EQ(g.BattingOrderPosition[fs], positions);
  EXPECT_EQ(g.PlayerAtPosition[fs], field);

  if (IsYes(g.DhInUse) && g.DhBattingSlot[fs] >= 1 && g.DhBattingSlot[fs] <= 9) {
    const auto slot = static_cast<std::size_t>(g.DhBattingSlot[fs]);
    g.BattingOrderPosition[fs][slot] = 11;
    g.PlayerAtPosition[fs][10] = 0;
    RepairComputerLineup(p);
    EXPECT_EQ(g.BattingOrderPosition[fs][slot], 10);
    EXPECT_EQ(g.PlayerAtPosition[fs][10], g.BattingOrder[fs][slot]);
    EXPECT_EQ(g.BattingOrder[fs], order);
  }

  g.PlayerAtPosition[fs][6] = 0;
  RepairComputerLineup(p);
  for (int pos = 1; pos <= 9; ++pos) EXPECT_GT(g.PlayerAtPosition[fs][static_cast<std::size_t>(pos)], 0) << pos;
}

}  // namespace
}  // namespace bb
