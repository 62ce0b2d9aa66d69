// The main window's openers of the player database and the leader boards: the build
// runs before the window the registry holds, which sees the tables; a window not yet
// registered is told about, after the build.
#include "reports/database/player_database_openers_qt.h"

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "reports/database/player_database_build.h"
#include "store/league/league_records.h"
#include "support/test_program.h"

namespace bb {
namespace {

PlayerRecord OldLayoutPlayer(int number, int legacyTeam) {
  PlayerRecord r;
  r.PlayerRecordNumber = static_cast<std::int16_t>(number);
  r.LegacyTeamByte = static_cast<std::uint8_t>(legacyTeam);
  r.StatYear = 1985;
  r.StatLeague = 1;
  r.BattingExtrasByKind[kRealKind - 1].GamesPlayed = 100;
  return r;
}

TEST(PlayerDatabaseOpeners, TheDatabaseOpensOnTheBuiltTablesAndTheBoardsLetThemGo) {
  test::TestProgram t;
  Program& p = t.p();
  WritePlayerRecord(p, OldLayoutPlayer(1, 12));
  WritePlayerRecord(p, OldLayoutPlayer(2, 12));
  p.directory->TeamTable[12].RosterPlayerNumbers[1] = 1;
  MenuTargets targets;
  std::vector<int> teamsSeen;
  MenuCommand asked = MenuCommand::Rosters;
  targets.Register(MenuTarget::PlayerDatabase, [&](Program& q, QWidget*, MenuCommand c) {
    asked = c;
    for (std::size_t n = 1; n < q.working->LeaguePlayerTable.size(); ++n)
      teamsSeen.push_back(q.working->LeaguePlayerTable[n].PlayerTeamNumber);
  });
  OpenPlayerDatabaseViewer(p, nullptr, targets);
  EXPECT_EQ(asked, MenuCommand::PlayerReport1);
  // Both take team 12 from the old byte; the one no roster lists shows as a free agent.
  EXPECT_EQ(teamsSeen, (std::vector<int>{12, 99}));
  EXPECT_EQ(ReadPlayerRecord(p, 2).PlayerTeamNumber, 12);
  EXPECT_EQ(ReadPlayerRecord(p, 2).LayoutMarker, kCurrentPlayerLayout);
  EXPECT_FALSE(t.prompts().Busy());
  EXPECT_EQ(t.prompts().BusyTimes(), 1);

  std::size_t boardsSaw = 0;
  targets.Register(MenuTarget::LeaderBoards,
                   [&](Program& q, QWidget*, MenuCommand) { boardsSaw = q.working->LeaguePlayerTable.size(); });
  OpenLeaderBoards(p, nullptr, targets);
  EXPECT_EQ(boardsSaw, 3u);
  EXPECT_TRUE(p.working->LeaguePlayerTable.empty());

  // Without the windows: told, once each.
  t.prompts().ExpectMessage("The player database is not available yet.");
  OpenPlayerDatabaseViewer(p, nullptr, MenuTargets{});
  t.prompts().ExpectMessage("The leader boards are not available yet.");
  OpenLeaderBoards(p, nullptr, MenuTargets{});
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
