// The roster dates of the 2012 season as a team load applies them: the gate of the
// season, the real won-lost record and the first save, and the club's own row.
#include <gtest/gtest.h>

#include <string>

#include "program/directory_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "store/corrections/correction_data.h"
#include "store/league/league_records.h"
#include "store/team/stat_corrections.h"
#include "store/team/team_io.h"
#include "store/team_load_fixture.h"
#include "support/test_program.h"

namespace bb {
namespace {

class RosterAvailability2012 : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(p);
    CorrectionTableSet set = EmptyCorrectionTableSet();
    // Al (place 1) has a row for his club; Bo (place 2) only for the other club;
    // a later row of Al's is never reached.
    ReadCorrectionTableText(set, "Corrections-Roster-Availability-2012.txt",
                            "Key UpperCityFirstSpaceLast SPRINGFIELD AL PLAYERAL | Set AvailableFromMonth 5 | "
                            "Set AvailableFromDay 14 | Set InactiveStartMonth(1) 7 | Set InactiveStartDay(1) 2 | "
                            "Set InactiveStopMonth(1) 7 | Set InactiveStopDay(1) 20\n"
                            "Key UpperCityFirstSpaceLast SHELBYVILLE BO PLAYERBO | Set AvailableToMonth 6\n"
                            "Key UpperCityFirstSpaceLast SPRINGFIELD AL PLAYERAL | Set AvailableToMonth 8\n");
    SetCorrectionTables(p, std::move(set));
  }
  void Seasons(int team, int player, int wins = 90, int losses = 72) {
    TeamRecord t = ReadTeamRecord(p, 1);
    t.TeamSeasonYear = static_cast<std::int16_t>(team);
    t.RealWins = static_cast<std::int16_t>(wins);
    t.RealLosses = static_cast<std::int16_t>(losses);
    WriteTeamRecord(p, 1, t);
    p.directory->TeamTable[1] = t;
    for (int record : {1, 2}) {
      PlayerRecord r = ReadPlayerRecord(p, record);
      r.StatYear = static_cast<std::int16_t>(player);
      WritePlayerRecord(p, r);
    }
  }
  void Load() {
    test::SelectTeam(p, 1, 1);
    LoadTeam(p);
  }
  void Save() {
    test::SelectTeam(p, 1, 1);
    SaveTeam(p);
  }
  PlayerRecord& At(int place) { return p.working->PlayerTable[1][static_cast<std::size_t>(place)]; }

  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(RosterAvailability2012, OnlyPlayersOf2012OnAClubOf2012WithAWonLostRecordGetTheirDates) {
  const struct {
    int teamSeason, playerSeason, wins, losses;
    bool applied;
  } cases[] = {
      {2012, 2012, 90, 72, true}, {2012, 2012, 0, 72, false}, {2012, 2012, 90, 0, false},
      {2011, 2012, 90, 72, false}, {2012, 2011, 90, 72, false},
  };
  for (const auto& c : cases) {
    SetUp();
    Seasons(c.teamSeason, c.playerSeason, c.wins, c.losses);
    Load();
    const PlayerRecord& al = At(1);
    EXPECT_EQ(al.AvailableFromMonth, c.applied ? 5 : 1) << c.teamSeason << " " << c.playerSeason << " " << c.wins;
    EXPECT_EQ(al.AvailableFromDay, c.applied ? 14 : 1);
    EXPECT_EQ(al.InactiveStartMonth[0], c.applied ? 7 : 0);
    EXPECT_EQ(al.InactiveStopDay[0], c.applied ? 20 : 0);
    // Only the first row of his key is applied.
    EXPECT_EQ(al.AvailableToMonth, 12);
    // Bo's row is for the other club: loaded with this one he keeps his dates.
    EXPECT_EQ(At(2).AvailableToMonth, 12);
  }
}

TEST_F(RosterAvailability2012, AfterTheFirstSaveAPersonsEditSurvivesEveryLoad) {
  Seasons(2012, 2012);
  Load();
  EXPECT_EQ(At(1).AvailableFromMonth, 5);
  // Before the first save every load applies the table again.
  At(1).AvailableFromMonth = 4;
  Load();
  EXPECT_EQ(At(1).AvailableFromMonth, 5);
  Save();
  EXPECT_EQ(p.directory->ManagerTable[1].TeamSavedMarker, 33);
  At(1).AvailableFromMonth = 4;
  Save();
  for (int load = 0; load < 2; ++load) {
    Load();
    EXPECT_EQ(At(1).AvailableFromMonth, 4);
  }
  EXPECT_EQ(ReadPlayerRecord(p, 1).AvailableFromMonth, 4);
}

TEST_F(RosterAvailability2012, APlayerStampedAsCorrectedOrWithoutHisSecondRecordIsLeftAlone) {
  Seasons(2012, 2012);
  test::SelectTeam(p, 1, 1);
  LoadTeam(p);
  At(1).AvailableFromMonth = 4;
  // Stamped in memory by the load's chain: the step alone now leaves him.
  ApplyRosterAvailability2012(p, 1, 1);
  EXPECT_EQ(At(1).AvailableFromMonth, 4);
  p.working->PlayerExtraTable[1][1].CorrectionsStamp = 0;
  ApplyRosterAvailability2012(p, 1, 1);
  EXPECT_EQ(At(1).AvailableFromMonth, 5);
  At(1).AvailableFromMonth = 4;
  p.working->ExtrasNotLoaded[1] = true;
  ApplyRosterAvailability2012(p, 1, 1);
  EXPECT_EQ(At(1).AvailableFromMonth, 4);
}

}  // namespace
}  // namespace bb
