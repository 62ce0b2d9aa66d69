// The two builds of the player database over a small player file: the free agents
// they show, the repairs only the main window's build writes back, the records it
// leaves alone, and the leader boards' tables.
#include "reports/database/player_database_build.h"

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/report_state.h"
#include "program/working_set.h"
#include "records/player/player_file_image.h"
#include "store/league/league_records.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

PlayerRecord Make(int number, int team, int year, int games) {
  PlayerRecord r;
  r.PlayerRecordNumber = static_cast<std::int16_t>(number);
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  r.LegacyTeamByte = static_cast<std::uint8_t>(team <= 99 ? team : 0);
  r.LayoutMarker = kCurrentPlayerLayout;
  r.StatYear = static_cast<std::int16_t>(year);
  r.StatLeague = 1;
  r.LastName = "Player" + std::to_string(number);
  r.BattingExtrasByKind[kRealKind - 1].GamesPlayed = static_cast<std::int16_t>(games);
  r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 6))].GamesAtPosition =
      static_cast<std::int16_t>(games);
  return r;
}

class PlayerDatabaseBuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p.era->EraTable(1, 1985).EraSeasonGames = 162;
    // 1: rostered by team 5.  2: team 5, on no roster.  3: an older record (team in the
    // old byte) rostered by team 12.  4: an 1878 player without games on no roster.
    // 5: the same, still on team 5's roster.  6: team 201, on no roster.  7: a free agent.
    PlayerRecord old = Make(3, 0, 1985, 100);
    old.LayoutMarker = 0;
    old.LegacyTeamByte = 12;
    const PlayerRecord records[] = {Make(1, 5, 1985, 159), Make(2, 5, 1985, 80),  old,
                                    Make(4, 5, 1878, 0),   Make(5, 5, 1878, 0),   Make(6, 201, 1985, 40),
                                    Make(7, 99, 1985, 10)};
    for (const PlayerRecord& r : records) WritePlayerRecord(p, r);
    Roster(5, {1, 5});
    Roster(12, {3});
    before = ReadWholeFile(PlayerFile());
  }
  void Roster(int team, std::vector<int> numbers) {
    TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    for (std::size_t i = 0; i < numbers.size(); ++i) t.RosterPlayerNumbers[i + 1] = static_cast<std::int16_t>(numbers[i]);
  }
  fs::path PlayerFile() { return p.LeagueFile(kPlayerFileName); }
  const PlayerRecord& InMemory(int n) { return p.working->LeaguePlayerTable[static_cast<std::size_t>(n)]; }

  test::TestProgram t;
  Program& p = t.p();
  Bytes before;
};

TEST_F(PlayerDatabaseBuildTest, TheHubShowsUnrosteredPlayersAsFreeAgentsAndWritesNothing) {
  const PlayerDatabaseBuild build = BuildHubPlayerDatabase(p);
  EXPECT_EQ(ReadWholeFile(PlayerFile()), before);
  EXPECT_EQ(build.recordsWritten, 0);
  ASSERT_EQ(p.working->LeaguePlayerTable.size(), 8u);
  EXPECT_EQ((std::vector<std::uint8_t>(build.rostered.begin() + 1, build.rostered.end())),
            (std::vector<std::uint8_t>{1, 0, 1, 0, 1, 0, 0}));
  const int teams[] = {5, 99, 0, 99, 5, 99, 99};
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(InMemory(n).PlayerTeamNumber, teams[n - 1]) << n;
  EXPECT_EQ(InMemory(1).Durability, 10);  // 159 of 162 games
  EXPECT_EQ(InMemory(2).Durability, 9);  // 80 games without a plate appearance: the full factor 2
  EXPECT_EQ(build.combos.ComboTeamsText.size(), 8u);
}

TEST_F(PlayerDatabaseBuildTest, TheMainBuildWritesBackItsRepairsButNeverMovesARosteredPlayerOrTheFreeAgentMark) {
  const PlayerDatabaseBuild build = LoadDataBase(p);
  EXPECT_EQ(build.recordsWritten, 2);
  // In memory: the older record's team from its old byte, the free agents, the
  // early player without games out of the league.
  const int teams[] = {5, 99, 12, 0, 5, 99, 99};
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(InMemory(n).PlayerTeamNumber, teams[n - 1]) << n;
  EXPECT_EQ(InMemory(3).LayoutMarker, kCurrentPlayerLayout);
  // On disk: the older record upgraded, the early player on no roster set to team 0;
  // the unrostered players keep their teams, and the rostered early player his.
  const int onDisk[] = {5, 5, 12, 0, 5, 201, 99};
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(ReadPlayerRecord(p, n).PlayerTeamNumber, onDisk[n - 1]) << n;
  EXPECT_EQ(ReadPlayerRecord(p, 3).LayoutMarker, kCurrentPlayerLayout);
  EXPECT_EQ(ReadPlayerRecord(p, 3).LegacyTeamByte, 12);
  EXPECT_EQ(ReadWholeFile(PlayerFile()).size(), before.size());
  // A second build finds nothing more to repair.
  const Bytes after = ReadWholeFile(PlayerFile());
  EXPECT_EQ(LoadDataBase(p).recordsWritten, 0);
  EXPECT_EQ(ReadWholeFile(PlayerFile()), after);
}

TEST_F(PlayerDatabaseBuildTest, ARecordCutShortByTheFilesEndIsRepairedInMemoryOnly) {
  // An eighth record of the older layout, of which the file holds only 700 bytes.
  PlayerRecord cut = Make(8, 0, 1985, 20);
  cut.LayoutMarker = 0;
  cut.LegacyTeamByte = 40;
  WritePlayerRecord(p, cut);
  Bytes bytes = ReadWholeFile(PlayerFile());
  bytes.resize(7 * kPlayerRecordLength + 700);
  WriteWholeFile(PlayerFile(), bytes);
  const PlayerDatabaseBuild build = LoadDataBase(p);
  ASSERT_EQ(p.working->LeaguePlayerTable.size(), 9u);  // Int(7.58 + 0.5) = 8 records
  const Bytes after = ReadWholeFile(PlayerFile());
  EXPECT_EQ(after.size(), bytes.size());
  EXPECT_TRUE(std::equal(bytes.begin() + 7 * kPlayerRecordLength, bytes.end(), after.begin() + 7 * kPlayerRecordLength));
  EXPECT_EQ(build.recordsWritten, 2);
}

TEST_F(PlayerDatabaseBuildTest, TheLeaderBoardsReadTheTeamsAfreshAndReleaseTheTable) {
  TeamRecord t;
  t.RosterPlayerNumbers[1] = 2;
  WriteTeamRecord(p, 7, t);
  LoadLeaderBoardTables(p);
  EXPECT_EQ(p.working->LeaguePlayerTable.size(), 8u);
  EXPECT_EQ(p.directory->TeamTable[7].RosterPlayerNumbers[1], 2);
  // Teams not in the file read as empty: the table holds what the file holds.
  EXPECT_EQ(p.directory->TeamTable[5].RosterPlayerNumbers[1], 0);
  EXPECT_EQ(InMemory(2).PlayerTeamNumber, 5);  // no free-agent marks for the boards
  EXPECT_EQ(p.reports->ComboPartFlags.size(), 8u);
  ReleaseLeaderBoardTables(p);
  EXPECT_TRUE(p.working->LeaguePlayerTable.empty());
  EXPECT_EQ(p.working->LeaguePlayerCount, 0);
  EXPECT_TRUE(p.reports->ComboTeamsText.empty());
  // The hub's boards read every team number; the main window's only the league's.
  TeamRecord unused;
  unused.RosterPlayerNumbers[1] = 4;
  WriteTeamRecord(p, 120, unused);
  LoadLeaderBoardTables(p);
  EXPECT_EQ(p.directory->TeamTable[120].RosterPlayerNumbers[1], 0);
  LoadLeaderBoardTables(p, LeaderBoardTeams::EveryTeamNumber);
  EXPECT_EQ(p.directory->TeamTable[120].RosterPlayerNumbers[1], 4);
}

}  // namespace
}  // namespace bb
