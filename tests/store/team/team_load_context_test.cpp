/*
 * Runs GatherTeamLoadContext over a table of cases to pin where the game of the day comes from: a
 * nonzero value set by the caller wins, otherwise the current schedule entry supplies it, and zero
 * is left when neither does.
 */
#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "program/calendar_state.h"
#include "store/team/team_load.h"
#include "store/team/team_load_context.h"
#include "support/test_program.h"

namespace bb {
namespace {

TEST(TeamLoadContext, TheGameOfTheDayIsGathered) {
  struct Case {
    const char* what;
    int set;          // CurrentGameOfDay as the caller set it
    int entry;        // CurrentScheduleGame
    int entryNumber;  // that schedule entry's game of the day
    int gathered;
  };
  const Case cases[] = {
      {"set by the caller", 2, 0, 0, 2},
      {"taken from the schedule entry", 0, 3, 2, 2},
      {"the caller's value wins", 1, 3, 2, 1},
      {"an entry past the schedule", 0, 9, 2, 0},
      {"no game", 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    test::TestProgram t;
    auto& cal = *t.p().calendar;
    // Entries count from 1, so five games need six elements and entry 0 means none.
    cal.ScheduleTable.resize(6);
    cal.ScheduledGameCount = 5;
    // Entry 9 has no element to write; its case expects 0, not the 2 listed beside it.
    if (c.entry >= 1 && c.entry <= 5) cal.ScheduleTable[static_cast<std::size_t>(c.entry)].GameNumberOfDay = static_cast<std::uint8_t>(c.entryNumber);
    t.p().game->CurrentGameOfDay = c.set;
    t.p().game->CurrentScheduleGame = c.entry;
    EXPECT_EQ(GatherTeamLoadContext(t.p()).CurrentGameOfDay, c.gathered) << c.what;
  }
}

}  // namespace
}  // namespace bb
