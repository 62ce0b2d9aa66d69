// The players a league-wide list shows: the player table's own records, then the
// combined entries of players who played for two teams, as the last two-team scan
// left them. The entries and the records it lists with another team live here, on
// top of the table, so nothing that saves the table can write them into the league.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {

struct Program;

struct ListedPlayerOverlay {
  // The table's own records 1..FileRecords; 0 while no scan is in force.
  std::int64_t FileRecords = 0;
  // Combined entries, listed as FileRecords + 1, + 2, ...
  std::vector<PlayerRecord> Entries;
  std::vector<PlayerExtraRecord> EntryExtras;
  // Records of the table listed with another team number or carried mark.
  std::map<std::int64_t, PlayerRecord> Changed;
};

// The count of listed players: the table's records (LeaguePlayerCount, at most what
// the table holds) and the combined entries of the scan in force.
std::int64_t ListedPlayerCount(const Program& p);
// Listed player r as the lists show him: a combined entry, or the table's record r
// (any the table holds); an empty record for any other number. The extra record:
// null when there is none.
const PlayerRecord& ListedPlayer(const Program& p, std::int64_t r);
const PlayerExtraRecord* ListedPlayerExtra(const Program& p, std::int64_t r);
// Whether ListedPlayer(r) names a record (a combined entry or one the table holds).
bool IsListedPlayer(const Program& p, std::int64_t r);
// Whether r is a combined entry (listed after the table's own records).
bool IsCombinedEntry(const Program& p, std::int64_t r);

}  // namespace bb
