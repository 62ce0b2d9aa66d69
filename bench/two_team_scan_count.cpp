// The two-team player scan over a generated league of 30,000 player records (eighty
// teams of 40 rostered players, one in eight of them traded within his league and
// listed by both teams, the rest of the records unrostered), a fixed number of
// times, beside one read and decode of the league's player file per run, so a
// profiler can set the two side by side:
//   two_team_scan_bench <runs>
// bench/count_instructions.sh <build> twoteam <runs> runs it under callgrind.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench_program.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "records/player/player_file_image.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "roster/transactions/combo_players.h"
#include "store/league/league_records.h"

namespace bench {

constexpr int kRecords = 30000;
constexpr int kTeams = 80;
constexpr int kRostered = 40;
// Every eighth rostered player of team t also has a record on team t + 1 (same
// league), which comes after all the rostered records.
constexpr int kTradedEvery = 8;

int TeamOf(int slot) { return slot / kRostered + 1; }

bb::PlayerRecord Player(int n, const std::string& last, int age, int team, int games) {
  bb::PlayerRecord r;
  r.PlayerRecordNumber = static_cast<std::int16_t>(n);
  r.LastName = last;
  r.FirstName = "Al";
  r.Age = static_cast<std::uint8_t>(age);
  r.StatYear = 2005;
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  r.TradedCopyMarker = 99;
  r.BattingExtrasByKind[bb::kReplayKind - 1].GamesPlayed = static_cast<std::int16_t>(games);
  r.BattingExtrasByKind[bb::kReplayKind - 1].BatterRuns = static_cast<std::uint8_t>(games / 3);
  bb::BlockLine(r.SplitBattingLines, 1, bb::kReplayKind).AtBats = static_cast<std::int16_t>(3 * games);
  bb::BlockLine(r.SplitBattingLines, 1, bb::kReplayKind).BaseHits = static_cast<std::int16_t>(games);
  return r;
}

// The league's player file and the teams' rosters; the number of traded pairs.
int MakeLeague(bb::Program& p, const fs::path& file) {
  auto& teams = p.directory->TeamTable;
  for (int t = 1; t <= kTeams; ++t) {
    bb::TeamRecord& team = teams[static_cast<std::size_t>(t)];
    team.TeamInUse = 1;
    team.TeamAbbreviation = "T" + std::to_string(t);
    team.ReplayWins = 50;
    team.ReplayLosses = 50;
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  int n = 0, pairs = 0;
  auto write = [&](const bb::PlayerRecord& r) {
    const bb::Bytes bytes = bb::EncodePlayerRecord(r);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  const int rostered = kTeams * kRostered;
  for (int slot = 0; slot < rostered; ++slot) {
    const int team = TeamOf(slot);
    write(Player(++n, "Player" + std::to_string(slot), 20 + slot % 15, team, 60));
    teams[static_cast<std::size_t>(team)].RosterPlayerNumbers[static_cast<std::size_t>(slot % kRostered + 1)] =
        static_cast<std::int16_t>(n);
  }
  for (int slot = 0; slot < rostered; slot += kTradedEvery) {
    const int team = TeamOf(slot);
    const int other = team % 40 == 0 ? team - 1 : team + 1;  // the same league
    write(Player(++n, "Player" + std::to_string(slot), 20 + slot % 15, other, 40));
    // The second stint takes the roster place after the team's own players.
    auto& places = teams[static_cast<std::size_t>(other)].RosterPlayerNumbers;
    for (std::size_t k = kRostered + 1; k < places.size(); ++k) {
      if (places[k] == 0) {
        places[k] = static_cast<std::int16_t>(n);
        break;
      }
    }
    ++pairs;
  }
  // The rest: players of other seasons that no roster lists.
  while (n < kRecords) {
    ++n;
    write(Player(n, "Past" + std::to_string(n), 20 + n % 15, 1 + n % kTeams, 30));
  }
  return pairs;
}

[[gnu::noinline]] std::int64_t ReadAndDecodePlayerFile(bb::Program& p, const fs::path& file, int runs) {
  std::int64_t count = 0;
  for (int i = 0; i < runs; ++i) {
    const bb::PlayerFileImage image = bb::ReadPlayerFileImage(file);
    bb::FillLeaguePlayerTable(p, image);
    count += image.count;
  }
  p.working->LeaguePlayerCount = count / runs;
  return count;
}

[[gnu::noinline]] int ScanRuns(bb::Program& p, int runs) {
  int entries = 0;
  for (int i = 0; i < runs; ++i) entries += bb::ComputeComboPlayers(p).CombinedEntries;
  return entries;
}

}  // namespace bench

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 3;
  if (runs < 1) return 2;
  bench::BenchProgram b("two-team-scan");
  const bench::fs::path file = b.p.folders.ActiveLeagueFolder / bb::kPlayerFileName;
  const int pairs = bench::MakeLeague(b.p, file);
  const std::int64_t read = bench::ReadAndDecodePlayerFile(b.p, file, runs);
  const int entries = bench::ScanRuns(b.p, runs);
  std::printf("records %lld, traded pairs %d, runs %d, combined entries per scan %d\n",
              static_cast<long long>(read / runs), pairs, runs, entries / runs);
  return entries / runs == pairs ? 0 : 1;
}
