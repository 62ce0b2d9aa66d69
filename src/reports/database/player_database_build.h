// The league's player tables for the player database and the leader boards: the
// whole player file read into LeaguePlayerTable, players no roster lists shown as
// free agents (team 99, in memory only), each player's durability and clutch-pitching
// ratings, and the players listed by two teams.
#pragma once

#include <cstdint>
#include <vector>

#include "roster/draft/free_agent_pool.h"
#include "roster/transactions/combo_players.h"

namespace bb {

struct Program;

inline constexpr std::uint8_t kCurrentPlayerLayout = 251;

// 1 for every record number (1..records) some league team's roster lists (teams
// 1..80 and 201..240 of TeamTable); element 0 unused.
std::vector<std::uint8_t> RosteredRecords(const Program& p, std::int64_t records);
// A league team number (1..80 or 201..240).
bool IsLeagueTeamNumber(int team);

struct PlayerDatabaseBuild {
  std::vector<std::uint8_t> rostered;
  ComboPlayerScan combos;
  int recordsWritten = 0;  // player records written back to the player file
};

// The roster hub's "Database": the tables built and rated; nothing is written.
PlayerDatabaseBuild BuildHubPlayerDatabase(Program& p);

// The main window's LoadDataBase. Besides the tables it repairs the player file:
// a record of the older layout takes its team from the old team byte and the new
// layout's marker; a player of 1880 or earlier without real games, whom no roster
// lists, leaves his team (team 0). Only records the file holds whole are written
// back, and in one replacement of the file.
PlayerDatabaseBuild LoadDataBase(Program& p);

// The leader boards' tables: the player file and the teams' records read afresh
// (the league's team numbers, or every number 1..240 for the roster hub), the players
// listed by two teams. Released again when the boards close.
enum class LeaderBoardTeams { LeagueTeams, EveryTeamNumber };
ComboPlayerScan LoadLeaderBoardTables(Program& p, LeaderBoardTeams teams = LeaderBoardTeams::LeagueTeams);
void ReleaseLeaderBoardTables(Program& p);

}  // namespace bb
