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

}  // namespace
}  // namespace bb
