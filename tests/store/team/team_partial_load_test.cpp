// A team load told to leave the players' extra and versus-team records unread, and
// the save after it.
#include <gtest/gtest.h>

#include <optional>

#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/team/kept_team_files.h"
#include "store/league/league_records.h"
#include "store/team/team_io.h"
#include "store/team_load_fixture.h"
#include "support/test_program.h"

namespace bb {
namespace {

class PartialTeamLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(p);
    // Every player of team 1 (records 1..4) gets figures of his own in both files.
    for (int n = 1; n <= 4; ++n) {
      PlayerExtraRecord x;
      // Stamped as a full load leaves them, so the figures stand.
      x.BodyDataStamp = 88;
      x.PoorPlaysStamp = 99;
      x.Salary = 100000 * n;
      x.PoorPlays[0] = static_cast<std::int16_t>(n);
      x.Nickname = "Nick" + std::to_string(n);
      WritePlayerExtraRecord(p, n, x);
      PlayerVsTeamRecord v;
      v.VsTeamMarker = 91;  // already in the current layout
      v.VsTeamWins[1] = static_cast<std::uint8_t>(n + 2);
      WritePlayerVsTeamRecord(p, n, v);
    }
    test::SelectTeam(p, 1, 1);
  }
  WorkingSet& w() { return *p.working; }
  TeamRecord& Team() { return p.directory->TeamTable[1]; }
  test::TestProgram tp;
  Program& p = tp.p();
};

// Run as a plain load and save, and inside a run of games that keeps the team
// files, after a full load and save that left the records remembered (and the
// versus-team records lent to the slot's places).
class PartialTeamLoadRun : public PartialTeamLoad, public ::testing::WithParamInterface<bool> {};

TEST_P(PartialTeamLoadRun, LeavesTheSecondRecordsUnreadAndUnwrittenUntilAFullLoad) {
  std::optional<KeepTeamFiles> keep;
  if (GetParam()) {
    keep.emplace(p);
    LoadTeam(p);
    SaveTeam(p);
  }
  // What the slot held before must not pass for this team's players.
  for (int k = 1; k <= kRosterPlaces; ++k) {
    w().PlayerExtraTable[1][k].Salary = 7;
    w().PlayerRecord3Table[1][k].VsTeamWins[1] = 7;
    w().PlayerNickname[1][k] = "'Old'";
  }
  const Bytes blankExtra = EncodePlayerExtraRecord(PlayerExtraRecord{});
  const Bytes blankVs = EncodePlayerVsTeamRecord(PlayerVsTeamRecord{});
  const auto before = test::LeagueFiles(p);

  p.session.PartialTeamLoad = 1;
  LoadTeam(p);
  ASSERT_EQ(w().SlotTeamNumber[1], 1);
  EXPECT_TRUE(w().ExtrasNotLoaded[1]);
  EXPECT_EQ(w().PlayerTable[1][1].PlayerRecordNumber, 1);  // the players are loaded
  for (int k = 1; k <= kRosterPlaces; ++k) {
    EXPECT_EQ(EncodePlayerExtraRecord(w().PlayerExtraTable[1][k]), blankExtra) << k;
    EXPECT_EQ(EncodePlayerVsTeamRecord(w().PlayerRecord3Table[1][k]), blankVs) << k;
    EXPECT_EQ(w().PlayerNickname[1][k], "") << k;
  }
  // The team's poor plays are summed from the extras once: not from blanks.
  if (!GetParam()) { EXPECT_NE(Team().TeamPitchingTotals[0].PoorPlaysMarker, 99); }

  // The save writes the team and the players, and leaves both files as they are.
  w().PlayerTable[1][1].UniformNumber = 42;
  SaveTeam(p);
  const auto after = test::LeagueFiles(p);
  EXPECT_TRUE(after.at("ZTPlayer2") == before.at("ZTPlayer2"));
  EXPECT_TRUE(after.at("ZTPlayer3") == before.at("ZTPlayer3"));
  EXPECT_EQ(ReadPlayerRecord(p, 1).UniformNumber, 42);
  EXPECT_EQ(ReadPlayerExtraRecord(p, 2).Salary, 200000);
  EXPECT_EQ(ReadPlayerVsTeamRecord(p, 2).VsTeamWins[1], 4);

  // A full load reads them again and clears the mark.
  p.session.PartialTeamLoad = 0;
  LoadTeam(p);
  EXPECT_FALSE(w().ExtrasNotLoaded[1]);
  // Roster places 1, 2, 4, 5 hold records 1, 2, 3, 4.
  const int places[] = {1, 2, 4, 5};
  for (int n = 1; n <= 4; ++n) {
    const int k = places[n - 1];
    EXPECT_EQ(w().PlayerExtraTable[1][k].Salary, 100000 * n) << n;
    EXPECT_EQ(w().PlayerRecord3Table[1][k].VsTeamWins[1], n + 2) << n;
  }
  EXPECT_EQ(Team().TeamPitchingTotals[0].PoorPlaysMarker, 99);
  EXPECT_EQ(Team().TeamPitchingTotals[0].TeamPoorPlays, 1 + 2 + 3 + 4);
  // and its save writes them.
  w().PlayerExtraTable[1][2].Salary = 5;
  SaveTeam(p);
  EXPECT_EQ(ReadPlayerExtraRecord(p, 2).Salary, 5);
}

INSTANTIATE_TEST_SUITE_P(FilesKeptOrNot, PartialTeamLoadRun, ::testing::Bool());

}  // namespace
}  // namespace bb
