/*
 * Checks the lists offered for a player's real-life league, season and park, and the changes made
 * through them. The fixture prepares named parks, a loaded team and one player;
 * LoadHomeParkChoices turns his stored values into list positions, and ChangeHomePark turns a
 * chosen position back into a stored value once the prompt is answered Yes. A change stays in the
 * working set until SaveTeam writes it to the player file.
 */
#include "roster/editors/home_park.h"

#include <gtest/gtest.h>

#include "program/catalog_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/park/ballpark_record.h"
#include "records/player/player_record.h"
#include "store/catalog/ballparks.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

struct HomeParkFixture {
  test::TestProgram t;
  Program& p = t.p();
  HomeParkFixture() {
    LoadBallparksWith(p, "Camden.jpg");
    p.catalog->BallparkTable[9].ParkName = "Birch Field";
    p.catalog->BallparkTable[9].ParkCity = "Elmwood";
    // Park 12 comes before park 9 by name, so the expected order cannot be the order of the
    // numbers.
    p.catalog->BallparkTable[12].ParkName = "Aspen Grounds";
    p.catalog->BallparkTable[12].ParkCity = "Elmwood";
    SaveBallparks(p);
    test::WriteFixtureLeagueOf(p, {1, 2});
    LoadTeamDirectory(p);
    WorkingSet& w = *p.working;
    w.TeamSlot = 1;
    w.CurrentTeam = 1;
    w.SlotTeamNumber[1] = 1;
    LoadTeam(p);
    // The same place that Player() reads, so the code under test and the checks look at one
    // player.
    w.RosterIndex = 3;
    p.era->EraTable(5, 1985).EraLeagueName = "5-Federal";
    Player().StatLeague = 2;
    Player().StatYear = 1985;
    Player().StatParkNumber = 12;
  }
  PlayerRecord& Player() { return p.working->PlayerTable[1][3]; }
};

TEST(HomePark, TheListsShowThePlayersLeagueSeasonAndPark) {
  HomeParkFixture f;
  const HomeParkChoices c = LoadHomeParkChoices(f.p);
  EXPECT_EQ(c.caption, "Change home park for " + Trim(f.Player().ShortName));
  ASSERT_EQ(c.leagues.size(), 20u);
  EXPECT_EQ(c.leagues[0], "1-National");
  EXPECT_EQ(TrimRight(c.leagues[4]), "5-Federal");
  // Leagues count from 1 and positions from 0: his league 2 is position 1.
  EXPECT_EQ(c.league, 1);
  ASSERT_GE(c.season, 0);
  EXPECT_EQ(c.seasons[static_cast<std::size_t>(c.season)], 1985);
  // Park 1 first, then the named parks by name; the unnamed ones are not offered.
  ASSERT_GE(c.parks.size(), 3u);
  EXPECT_EQ(c.parkNumbers[0], 1);
  EXPECT_EQ(c.parks[1], "Aspen Grounds");
  EXPECT_EQ(c.parks[2], "Birch Field");
  ASSERT_GE(c.park, 0);
  EXPECT_EQ(c.parkNumbers[static_cast<std::size_t>(c.park)], 12);
  // rfind with position 0 returns 0 only when the name begins with "ZZZ".
  for (const std::string& name : c.parks) EXPECT_NE(name.rfind("ZZZ", 0), 0u);
}

TEST(HomePark, EachChangeAsksFirstAndReachesTheTeamFileWhenTheTeamIsSaved) {
  HomeParkFixture f;
  HomeParkChoices c = LoadHomeParkChoices(f.p);
  // Each answer has to be queued before the call that asks. After a No the call returns false and
  // the record keeps park 12.
  f.t.prompts().ExpectMessage("Changing real life home parks", PromptAnswer::No);
  EXPECT_FALSE(ChangeHomePark(f.p, c, HomeParkList::Park, 2));
  EXPECT_EQ(f.Player().StatParkNumber, 12);

  f.t.prompts().ExpectMessage("Changing real life home parks", PromptAnswer::Yes);
  EXPECT_TRUE(ChangeHomePark(f.p, c, HomeParkList::Park, 2));
  // Position 2 is Birch Field, park 9, and the catalog's current park follows the choice.
  EXPECT_EQ(f.p.catalog->ParkNumber, 9);
  f.t.prompts().ExpectMessage("Changing real life leagues", PromptAnswer::Yes);
  EXPECT_TRUE(ChangeHomePark(f.p, c, HomeParkList::League, 4));
  f.t.prompts().ExpectMessage("Changing real life home park years", PromptAnswer::Yes);
  // The seasons start at 1876, so 1990 is position 114.
  EXPECT_TRUE(ChangeHomePark(f.p, c, HomeParkList::Season, 1990 - 1876));
  const PlayerRecord changed = f.Player();

  SaveTeam(f.p);
  const PlayerRecord onDisk = ReadPlayerRecordFrom(f.p.LeagueFile("ZTPLAYER"), changed.PlayerRecordNumber);
  EXPECT_EQ(onDisk.StatParkNumber, 9);
  EXPECT_EQ(onDisk.StatLeague, 5);
  EXPECT_EQ(onDisk.StatYear, 1990);
  // Blanked first, so the values checked below can only have come back from the file.
  f.Player() = PlayerRecord{};
  LoadTeam(f.p);
  EXPECT_EQ(f.Player().StatParkNumber, 9);
  EXPECT_EQ(f.Player().StatLeague, 5);
  EXPECT_EQ(f.Player().StatYear, 1990);
  EXPECT_EQ(f.Player().ShortName, changed.ShortName);
}

}  // namespace
}  // namespace bb
