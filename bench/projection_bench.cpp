// The projection update over a generated league of 30,000 player records with a full
// update file of 5,000 (most of them the league's players, some moved to other
// teams, some new), beside one plain read and one write of the same player file: the
// update's passes are indexed by name, so its cost is a few times the file's own
// reading and writing, not the league's size times the file's.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_program.h"
#include "platform/files/record_file.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "roster/moves/projection_update.h"
#include "store/journal/journal.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLeaguePlayers = 30000;
constexpr int kTeams = 30;
constexpr int kPerTeam = 25;
constexpr int kFilePlayers = 5000;

bb::PlayerRecord Player(int n, int team) {
  bb::PlayerRecord r;
  r.FirstName = "First" + std::to_string(n % 997);
  r.LastName = "Last" + std::to_string(n);
  r.ShortName = r.LastName;
  r.Age = static_cast<std::uint8_t>(20 + n % 18);
  r.LayoutMarker = 251;
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  r.PlayerRecordNumber = static_cast<std::int16_t>(n);
  r.Durability = 5;
  r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(n % 600);
  r.CombinedBattingLine.BaseHits = static_cast<std::int16_t>(n % 600 / 4);
  return r;
}

int TeamOf(int n) { return n <= kTeams * kPerTeam ? (n - 1) / kPerTeam + 1 : (n % 3 == 0 ? 99 : 100 + n % kTeams + 1); }

// The league's files: teams 1..30 with 25 players each, the rest former players and
// free agents; and the update file.
struct League {
  League() : b("projection") {
    bb::Bytes players;
    players.reserve(static_cast<std::size_t>(kLeaguePlayers) * bb::kPlayerRecordLength);
    std::vector<bb::TeamRecord> teams(kTeams + 1);
    for (int n = 1; n <= kLeaguePlayers; ++n) {
      const int team = TeamOf(n);
      if (team <= kTeams) teams[static_cast<std::size_t>(team)].RosterPlayerNumbers[static_cast<std::size_t>((n - 1) % kPerTeam + 1)] =
          static_cast<std::int16_t>(n);
      const bb::Bytes one = bb::EncodePlayerRecord(Player(n, team));
      players.insert(players.end(), one.begin(), one.end());
    }
    const fs::path folder = b.p.folders.ActiveLeagueFolder;
    bb::WriteWholeFile(folder / bb::kPlayerFileName, players);
    for (int t = 1; t <= kTeams; ++t) {
      bb::TeamRecord& r = teams[static_cast<std::size_t>(t)];
      r.TeamCity = "City" + std::to_string(t);
      r.TeamAbbreviation = "C" + std::to_string(t);
      r.TeamInUse = 1;
      bb::WriteTeamRecordTo(folder / bb::kTeamFileName, t, r);
    }
    // Every rostered player and the first 3,250 others refreshed (one in ten of
    // the rostered moved to the next team), and 1,000 players new to the league.
    bb::Bytes file;
    for (int k = 0; k < kFilePlayers; ++k) {
      bb::PlayerRecord r;
      if (k < kFilePlayers - 1000) {
        const int n = k + 1;
        r = Player(n, TeamOf(n));
        if (n <= kTeams * kPerTeam && n % 10 == 0) r.PlayerTeamNumber = static_cast<std::int16_t>(r.PlayerTeamNumber % kTeams + 1);
        r.Durability = 7;
        r.CombinedBattingLine.AtBats = 500;
      } else {
        r = Player(kLeaguePlayers + k, 99);
        r.LastName = "Rookie" + std::to_string(k);
      }
      const bb::Bytes one = bb::EncodePlayerRecord(r);
      file.insert(file.end(), one.begin(), one.end());
    }
    update = b.root / "LEAGUEUPDATE.txt";
    bb::WriteWholeFile(update, file);
    start = Snapshot();
  }
  std::vector<std::pair<fs::path, bb::Bytes>> Snapshot() const {
    std::vector<std::pair<fs::path, bb::Bytes>> out;
    for (const auto& e : fs::directory_iterator(b.p.folders.ActiveLeagueFolder))
      out.emplace_back(e.path(), bb::ReadWholeFile(e.path()));
    return out;
  }
  void Restore() const {
    for (const auto& e : fs::directory_iterator(b.p.folders.ActiveLeagueFolder)) fs::remove(e.path());
    for (const auto& [path, bytes] : start) bb::WriteWholeFile(path, bytes);
  }
  bench::BenchProgram b;
  fs::path update;
  std::vector<std::pair<fs::path, bb::Bytes>> start;
};

League& TheLeague() {
  static League league;
  return league;
}

void BM_ProjectionUpdate(benchmark::State& state) {
  League& l = TheLeague();
  for (auto _ : state) {
    state.PauseTiming();
    l.Restore();
    state.ResumeTiming();
    bb::ProjectionCounts counts;
    std::string refusal;
    if (!bb::ApplyProjectionFile(l.b.p, l.update, counts, refusal)) state.SkipWithError(refusal.c_str());
    if (counts.refreshed < kFilePlayers - 1000 || counts.added < 1000) state.SkipWithError("the update missed players");
  }
}
BENCHMARK(BM_ProjectionUpdate)->Unit(benchmark::kMillisecond)->Iterations(5);

// What the update is measured against: the player file read once and written once
// through a commit, as a whole.
void BM_PlayerFileReadAndWrite(benchmark::State& state) {
  League& l = TheLeague();
  const fs::path file = l.b.p.folders.ActiveLeagueFolder / bb::kPlayerFileName;
  for (auto _ : state) {
    state.PauseTiming();
    l.Restore();
    state.ResumeTiming();
    bb::Bytes bytes = bb::ReadWholeFile(file);
    bb::Journal j(l.b.p.folders.ActiveLeagueFolder);
    j.AddNewFile(file, std::move(bytes));
    j.Commit();
  }
}
BENCHMARK(BM_PlayerFileReadAndWrite)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
