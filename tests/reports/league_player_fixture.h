// Players put straight into the league-wide player table (and a blank second record
// beside each), as the whole-league reports read them.
#pragma once

#include <cstdint>
#include <string>

#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"

namespace bb::test {

// A player of `team` in the 1985 season of league 1, named `last` (short name too).
inline PlayerRecord LeaguePlayer(const std::string& last, int team, const std::string& first = "Al") {
  PlayerRecord r;
  r.LastName = last;
  r.FirstName = first;
  r.ShortName = last;
  r.ShortName.resize(15, ' ');
  r.StatYear = 1985;
  r.StatLeague = 1;
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  return r;
}

// Appends `r` at the next record number (the table starts with its unused element 0).
inline int AddLeaguePlayer(Program& p, PlayerRecord r, const PlayerExtraRecord& extra = {}) {
  auto& table = p.working->LeaguePlayerTable;
  if (table.empty()) table.emplace_back();
  auto& extras = p.working->LeaguePlayerExtraTable;
  extras.resize(table.size());
  r.PlayerRecordNumber = static_cast<std::int16_t>(table.size());
  table.push_back(r);
  extras.push_back(extra);
  p.working->LeaguePlayerCount = static_cast<std::int64_t>(table.size()) - 1;
  return static_cast<int>(table.size()) - 1;
}

}  // namespace bb::test
