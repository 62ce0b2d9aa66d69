// The fixture teams the game tests use are written and read like any league team:
// once saved, a reload into a slot finds the same 25 players with their team.
#include <gtest/gtest.h>

#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

TEST(FixtureTeamReload, SavedTeamsReloadWithTheirOwnPlayers) {
  test::TestProgram tp;
  Program& p = tp.p();
  test::LoadFixtureTeams(p);
  WorkingSet& w = *p.working;
  for (int team : {test::kFixtureVisitors, test::kFixtureHome}) {
    SCOPED_TRACE(team);
    const int slot = team;  // visitors in slot 1, the home team in slot 2
    w.CurrentTeam = team;
    w.TeamSlot = slot;
    SaveTeam(p);
    {
      PlayerRecord onFile = ReadPlayerRecord(p, (team - 1) * test::kFixturePlayersPerTeam + 1);
      EXPECT_EQ(onFile.LayoutMarker, 251);
      EXPECT_EQ(onFile.PlayerTeamNumber, team);
    }
    std::array<std::string, test::kFixturePlayersPerTeam + 1> names;
    for (int place = 1; place <= test::kFixturePlayersPerTeam; ++place) {
      names[static_cast<std::size_t>(place)] = w.PlayerTable[slot][place].LastName;
      w.PlayerTable[slot][place] = PlayerRecord{};
    }
    w.CurrentTeam = team;
    w.TeamSlot = slot;
    LoadTeam(p);
    int found = 0;
    for (int place = 1; place <= kRosterPlaces; ++place) {
      const PlayerRecord& r = w.PlayerTable[slot][place];
      if (r.PlayerRecordNumber == 0) continue;
      ++found;
      EXPECT_EQ(r.PlayerTeamNumber, team) << "place " << place << " record " << r.PlayerRecordNumber;
      EXPECT_EQ(r.LegacyTeamByte, team);
      EXPECT_EQ(r.LayoutMarker, 251);
      if (place <= test::kFixturePlayersPerTeam) { EXPECT_EQ(r.LastName, names[static_cast<std::size_t>(place)]); }
    }
    EXPECT_EQ(found, test::kFixturePlayersPerTeam);
  }
}

TEST(FixtureTeamReload, PlayersCarryTheFileLayoutMarks) {
  for (int team : {1, 2, 40}) {
    PlayerRecord r = test::MakeFixturePlayer(team * 3, team, "Abbott", 1, true, 1985);
    EXPECT_EQ(r.LayoutMarker, 251);
    EXPECT_EQ(r.LegacyTeamByte, team);
    // The encoded record reads back with the same marks.
    PlayerRecord back = DecodePlayerRecord(EncodePlayerRecord(r));
    EXPECT_EQ(back.LayoutMarker, 251);
    EXPECT_EQ(back.LegacyTeamByte, team);
  }
}

}  // namespace
}  // namespace bb
