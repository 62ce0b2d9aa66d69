// Famous uniform numbers: the table is read by exact key, and a team load gives a
// player his number once; the number stays when the user changes it afterwards.
#include "store/team/famous_uniforms.h"

#include <gtest/gtest.h>

#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

TEST(FamousUniforms, KeysAreFirstAndLastNameExactly) {
  const struct {
    const char* key;
    int number;
  } cases[] = {{"Lou Gehrig", 4}, {"Jackie Robinson", 42}, {"Pee Wee Reese", 1},
               {"lou gehrig", 0}, {"Lou  Gehrig", 0},      {"Gehrig", 0}};
  for (const auto& c : cases) EXPECT_EQ(FamousUniformNumber(c.key), c.number) << c.key;
}

TEST(FamousUniforms, ALoadNumbersAPlayerOnceAndKeepsTheUsersChange) {
  test::TestProgram tp;
  Program& p = tp.p();
  test::LoadFixtureTeams(p);
  WorkingSet& w = *p.working;
  const int slot = 1, team = test::kFixtureVisitors;
  auto player = [&](int place) -> PlayerRecord& { return w.PlayerTable[slot][static_cast<std::size_t>(place)]; };
  // Two players not settled yet: one the table knows, one it does not; a third
  // already settled under the table's key keeps his own number.
  player(1).FirstName = "Lou";
  player(1).LastName = "Gehrig";
  player(2).FirstName = "Nobody";
  player(3).FirstName = "Babe";
  player(3).LastName = "Ruth";
  player(3).UniformNumber = 77;
  player(3).UniformMarker = 99;
  for (int place : {1, 2}) {
    player(place).UniformNumber = 55;
    player(place).UniformMarker = 0;
  }
  auto reload = [&] {
    w.TeamSlot = slot;
    w.CurrentTeam = team;
    SaveTeam(p);
    LoadTeam(p);
  };
  reload();
  EXPECT_EQ(player(1).UniformNumber, 4);
  EXPECT_EQ(player(2).UniformNumber, 101);  // no number
  EXPECT_EQ(player(3).UniformNumber, 77);
  for (int place : {1, 2, 3}) EXPECT_EQ(player(place).UniformMarker, 99) << place;

  player(1).UniformNumber = 12;  // the user's change
  reload();
  EXPECT_EQ(player(1).UniformNumber, 12);
  EXPECT_EQ(player(2).UniformNumber, 101);
}

TEST(FamousUniforms, OnlyTheSlotTeamsUnsettledPlayersAreNumbered) {
  test::TestProgram tp;
  Program& p = tp.p();
  test::LoadFixtureTeams(p);
  WorkingSet& w = *p.working;
  PlayerRecord& own = w.PlayerTable[1][1];
  PlayerRecord& traded = w.PlayerTable[1][2];
  for (PlayerRecord* r : {&own, &traded}) {
    r->FirstName = "Ted";
    r->LastName = "Williams";
    r->UniformNumber = 0;
    r->UniformMarker = 0;
  }
  traded.PlayerTeamNumber = 7;
  w.CurrentTeam = test::kFixtureVisitors;
  AssignFamousUniformNumbers(p, 1);
  EXPECT_EQ(own.UniformNumber, 9);
  EXPECT_EQ(own.UniformMarker, 99);
  EXPECT_EQ(traded.UniformNumber, 0);
  EXPECT_EQ(traded.UniformMarker, 0);
}

}  // namespace
}  // namespace bb
