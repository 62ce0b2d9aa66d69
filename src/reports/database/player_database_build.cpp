#include "reports/database/player_database_build.h"

#include <algorithm>
#include <exception>

#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/working_set.h"
#include "records/player/player_file_image.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "reports/database/player_ratings.h"
#include "store/league/league_records.h"

namespace bb {

using player_database::PlayerRatingRules;
using player_database::RateDatabasePlayer;
using player_database::kHubDatabaseRatings;
using player_database::kMainDatabaseRatings;

namespace {

// The player file read whole: LeaguePlayerTable by record number.
PlayerFileImage ReadLeaguePlayers(Program& p) {
  PlayerFileImage image = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName));
  FillLeaguePlayerTable(p, image);
  p.working->LeaguePlayerCount = image.count;
  ReadLeaguePlayerExtraTable(p);
  return image;
}

// The playoff file's records 1..count by record number; records past its end (and
// a missing file) read as zeros.
void ReadDatabasePlayoffTable(Program& p, std::int64_t count) {
  auto& table = p.reports->Database.PlayoffTable;
  table.assign(static_cast<std::size_t>(std::max<std::int64_t>(count, 0) + 1), PlayoffStatsRecord{});
  if (count < 1) return;
  const Bytes all = ReadRecords(p.LeagueFile(kPlayoffStatsFileName), 1, count, kPlayoffStatsRecordLength);
  Bytes record(kPlayoffStatsRecordLength);
  for (std::int64_t n = 1; n <= count; ++n) {
    const auto from = all.begin() + (n - 1) * static_cast<std::int64_t>(kPlayoffStatsRecordLength);
    std::copy_n(from, kPlayoffStatsRecordLength, record.begin());
    PlayoffStatsRecord& r = table[static_cast<std::size_t>(n)];
    r = DecodePlayoffStatsRecord(record);
    r.raw.clear();
  }
}

// What both builds start the window from: no players found yet, and the playoff
// figures beside the player file.
void StartDatabaseLists(Program& p, std::int64_t count) {
  DatabaseState& d = p.reports->Database;
  d.FoundPlayerList.clear();
  d.PreviousFoundPlayerList.clear();
  d.FoundPlayerCount = 0;
  ReadDatabasePlayoffTable(p, count);
}

void MarkFreeAgent(PlayerRecord& r, const std::vector<std::uint8_t>& rostered, std::int64_t n) {
  if (IsLeagueTeamNumber(r.PlayerTeamNumber) && rostered[static_cast<std::size_t>(n)] == 0) r.PlayerTeamNumber = kFreeAgentTeam;
}

bool HasRealGames(const PlayerRecord& r) {
  return r.BattingExtrasByKind[kRealKind - 1].GamesPlayed > 0 || r.PitchingTotals[kRealKind - 1].GamesPitched > 0;
}

void RateAll(Program& p, const PlayerRatingRules& rules) {
  auto& table = p.working->LeaguePlayerTable;
  for (std::size_t n = 1; n < table.size(); ++n) RateDatabasePlayer(table[n], p.era->EraTable, rules);
}

// One record of LoadDataBase: the repairs that go to disk, then the free-agent mark
// kept in memory. True when the record is to be written back.
bool RepairRecord(PlayerRecord& r, bool listed, PlayerRecord& onDisk) {
  bool write = false;
  if (r.LayoutMarker != kCurrentPlayerLayout) {
    r.LayoutMarker = kCurrentPlayerLayout;
    r.PlayerTeamNumber = r.LegacyTeamByte;
    write = true;
  }
  if (r.PlayerTeamNumber >= 0 && r.PlayerTeamNumber <= kFreeAgentTeam) r.LegacyTeamByte = static_cast<std::uint8_t>(r.PlayerTeamNumber);
  onDisk = r;
  if (IsLeagueTeamNumber(r.PlayerTeamNumber) && !listed) r.PlayerTeamNumber = kFreeAgentTeam;
  // A player of the early years who never played leaves his team, unless a roster
  // still lists him (the roster would then name a player of no team).
  // Written only when that changes his record, so a second build writes nothing.
  if (r.StatYear <= 1880 && !HasRealGames(r) && !listed) {
    write = write || onDisk.PlayerTeamNumber != 0;
    r.PlayerTeamNumber = 0;
    onDisk.PlayerTeamNumber = 0;
  }
  return write;
}

}  // namespace

bool IsLeagueTeamNumber(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

std::vector<std::uint8_t> RosteredRecords(const Program& p, std::int64_t records) {
  std::vector<std::uint8_t> rostered(static_cast<std::size_t>(std::max<std::int64_t>(records, 0) + 1), 0);
  const auto& teams = p.directory->TeamTable;
  for (int team = 1; team < static_cast<int>(teams.size()); ++team) {
    if (!IsLeagueTeamNumber(team)) continue;
    for (int place = 1; place <= 100; ++place) {
      const int n = teams[static_cast<std::size_t>(team)].RosterPlayerNumbers[static_cast<std::size_t>(place)];
      if (n >= 1 && n <= records) rostered[static_cast<std::size_t>(n)] = 1;
    }
  }
  return rostered;
}

PlayerDatabaseBuild BuildHubPlayerDatabase(Program& p) {
  PlayerDatabaseBuild build;
  const PlayerFileImage image = ReadLeaguePlayers(p);
  build.rostered = RosteredRecords(p, image.count);
  auto& table = p.working->LeaguePlayerTable;
  for (std::int64_t n = 1; n <= image.count; ++n) MarkFreeAgent(table[static_cast<std::size_t>(n)], build.rostered, n);
  RateAll(p, kHubDatabaseRatings);
  StartDatabaseLists(p, image.count);
  build.combos = ScanComboPlayers(p);
  return build;
}

PlayerDatabaseBuild LoadDataBase(Program& p) {
  PlayerDatabaseBuild build;
  PlayerFileImage image = ReadLeaguePlayers(p);
  build.rostered = RosteredRecords(p, image.count);
  const auto wholeRecords = static_cast<std::int64_t>(image.bytes.size() / kPlayerRecordLength);
  auto& table = p.working->LeaguePlayerTable;
  for (std::int64_t n = 1; n <= image.count; ++n) {
    PlayerRecord& r = table[static_cast<std::size_t>(n)];
    PlayerRecord onDisk;
    const bool write = RepairRecord(r, build.rostered[static_cast<std::size_t>(n)] == 1, onDisk);
    // A record cut short by the end of the file is repaired in memory only.
    if (write && n <= wholeRecords) {
      image.Write(n, onDisk);
      ++build.recordsWritten;
    }
  }
  try {
    image.Save();
  } catch (const std::exception&) {
    // The repairs are made again at the next build; the tables in memory stand.
    build.recordsWritten = 0;
  }
  RateAll(p, kMainDatabaseRatings);
  StartDatabaseLists(p, image.count);
  build.combos = ScanComboPlayers(p);
  return build;
}

ComboPlayerScan LoadLeaderBoardTables(Program& p, LeaderBoardTeams which) {
  ReadLeaguePlayers(p);
  auto& teams = p.directory->TeamTable;
  for (int team = 1; team < static_cast<int>(teams.size()); ++team) {
    if (which == LeaderBoardTeams::EveryTeamNumber || IsLeagueTeamNumber(team))
      teams[static_cast<std::size_t>(team)] = ReadTeamRecord(p, team);
  }
  return ScanComboPlayers(p);
}

void ReleaseLeaderBoardTables(Program& p) {
  p.working->LeaguePlayerTable.clear();
  p.working->LeaguePlayerTable.shrink_to_fit();
  // The count and the two-team tables go with it: no later reader takes the count
  // of a table that is gone.
  p.working->LeaguePlayerCount = 0;
  ClearComboPlayers(p);
}

}  // namespace bb
