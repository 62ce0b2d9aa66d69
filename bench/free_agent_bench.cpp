// The draft screen's pool and its first listing over a large league, against the
// least any reader of the league's players must do: one read and decode of the
// player file. A generated league of 30,000 players (80 teams of 100, the rest free
// agents), with its second player file; the pool's cost per player should stay a
// small multiple of the decode's, and the listing within its row limit.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench_program.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_file_image.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "roster/draft/free_agent_list.h"
#include "roster/draft/free_agent_pool.h"

namespace {

// Player numbers are stored in 16-bit signed fields, so this must not pass 32,767.
constexpr int kPlayers = 30000;

// A league folder of `kPlayers` players with plausible real seasons.
struct GeneratedLeague {
  // Builds the whole league, on disk and in memory. The benchmarks make one before their loops, so
  // none of this work is timed.
  GeneratedLeague() : bp("free-agents") {
    bb::Program& p = bp.p;
    bb::Bytes players;
    players.reserve(static_cast<std::size_t>(kPlayers) * bb::kPlayerRecordLength);
    for (int n = 1; n <= kPlayers; ++n) {
      bb::PlayerRecord r;
      // Last names repeat every 9,000 players and first names every 37. The two together would
      // repeat only after 333,000, so no two players here share a full name.
      r.LastName = "Player" + std::to_string(n % 9000);
      r.FirstName = "F" + std::to_string(n % 37);
      r.Bats = "LRS"[n % 3];
      r.Throws = "LR"[n % 2];
      r.Age = static_cast<std::uint8_t>(20 + n % 18);
      r.StatYear = static_cast<std::int16_t>(1901 + n % 120);
      r.StatLeague = static_cast<std::int16_t>(1 + n % 2);
      r.StatParkNumber = static_cast<std::int16_t>(2 + n % 50);
      r.LayoutMarker = 251;
      r.PlayerRecordNumber = static_cast<std::int16_t>(n);
      // Players 1 to 100 are on team 1, 101 to 200 on team 2 and so on up to 8,000 on team 80; the
      // other 22,000 get 99.
      const int team = n <= 8000 ? 1 + (n - 1) / 100 : 99;
      r.PlayerTeamNumber = static_cast<std::int16_t>(team);
      r.LegacyTeamByte = static_cast<std::uint8_t>(team);
      bb::StatLine& bat = bb::BlockLine(r.SplitBattingLines, 2, bb::kRealKind);
      // Every third player is a pitcher, 10,000 in all. For n = 9: 14 games, 7 starts, 39 outs, 39
      // / 9 = 4 earned runs and 39 * 4 / 3 = 52 batters faced.
      if (n % 3 == 0) {
        bb::PitchingTotalsLine& t = r.PitchingTotals[0];
        t.GamesPitched = static_cast<std::uint8_t>(5 + n % 60);
        t.GamesStarted = static_cast<std::uint8_t>(n % 2 ? t.GamesPitched / 2 : 0);
        t.OutsPitched = static_cast<std::int16_t>(30 + n % 700);
        t.EarnedRuns = static_cast<std::int16_t>(t.OutsPitched / 9);
        t.BattersFaced = static_cast<std::int16_t>(t.OutsPitched * 4 / 3);
        bb::StatLine& against = bb::BlockLine(r.SplitPitchingLines, 2, bb::kRealKind);
        against.AtBats = static_cast<std::int16_t>(t.OutsPitched);
        against.BaseHits = static_cast<std::int16_t>(t.OutsPitched / 3);
        against.BasesOnBalls = static_cast<std::int16_t>(t.OutsPitched / 9);
        against.Strikeouts = static_cast<std::int16_t>(t.OutsPitched / 5);
        r.FieldingByPosition[bb::FieldingIndex(bb::kRealKind, 1)].GamesAtPosition = t.GamesPitched;
      } else {
        bat.AtBats = static_cast<std::int16_t>(20 + n % 600);
        bat.BaseHits = static_cast<std::int16_t>(bat.AtBats / 4);
        bat.BasesOnBalls = static_cast<std::int16_t>(bat.AtBats / 10);
        bat.Doubles = static_cast<std::uint8_t>(bat.AtBats / 25);
        bat.HomeRuns = static_cast<std::uint8_t>(bat.AtBats / 40);
        // Games follow from at-bats, and those at the position stop at 160: n = 599 has 619
        // at-bats and 10 + 154 = 164 games, of which 160 count at the position.
        r.BattingExtrasByKind[0].GamesPlayed = static_cast<std::int16_t>(10 + bat.AtBats / 4);
        r.FieldingByPosition[bb::FieldingIndex(bb::kRealKind, 2 + n % 8)].GamesAtPosition =
            static_cast<std::uint8_t>(std::min(160, 10 + bat.AtBats / 4));
        // The slot is one below the position used above: n = 10 plays position 4 and fills slot 3.
        r.FieldingRange[static_cast<std::size_t>(1 + n % 8)] = static_cast<std::uint8_t>(1 + n % 10);
      }
      // Copied after the branch so that a fielder's figures are in it; a pitcher's line is still
      // as constructed.
      r.CombinedBattingLine = bat;
      const bb::Bytes one = bb::EncodePlayerRecord(r);
      players.insert(players.end(), one.begin(), one.end());
    }
    // Kept as a member so that the baseline reads the very file the league was written to.
    playerFile = p.LeagueFile(bb::kPlayerFileName);
    bb::WriteWholeFile(playerFile, players);
    bb::Bytes extras(static_cast<std::size_t>(kPlayers) * bb::kPlayerExtraRecordLength, 0);
    bb::WriteWholeFile(p.LeagueFile(bb::kPlayerExtraFileName), extras);
    for (int t = 1; t <= 80; ++t) {
      bb::TeamRecord& team = p.directory->TeamTable[static_cast<std::size_t>(t)];
      team.TeamInUse = 1;
      // Mirrors the team numbers given to the players above: team 2, place 1 is player 101. Place
      // 0 is not filled.
      for (int k = 1; k <= 100; ++k) team.RosterPlayerNumbers[static_cast<std::size_t>(k)] = static_cast<std::int16_t>((t - 1) * 100 + k);
    }
    p.rules->LeagueRules.DraftEligibility = {0, 9999, 0, 9999, 0, 99, 0, 9999};
  }
  bench::BenchProgram bp;
  std::filesystem::path playerFile;
};

// The baseline: the player file read once and every record decoded.
void BM_ReadAndDecodePlayerFile(benchmark::State& state) {
  GeneratedLeague league;
  for (auto _ : state) {
    // The file is read again on every pass, so the baseline includes the reading as well as the
    // decoding.
    const bb::PlayerFileImage image = bb::ReadPlayerFileImage(league.playerFile);
    long long teams = 0;
    // Records are numbered from 1. Summing one field of each uses the decoded result, so the
    // optimiser cannot drop the loop.
    for (std::int64_t n = 1; n <= image.count; ++n) teams += image.Read(n).PlayerTeamNumber;
    benchmark::DoNotOptimize(teams);
  }
  state.SetItemsProcessed(state.iterations() * kPlayers);
}
BENCHMARK(BM_ReadAndDecodePlayerFile)->Unit(benchmark::kMillisecond);

void BM_FreeAgentPoolBuild(benchmark::State& state) {
  GeneratedLeague league;
  for (auto _ : state) {
    bb::LoadAgents(league.bp.p);
    benchmark::DoNotOptimize(league.bp.p.working->DraftPool.LeaguePlayerCount);
  }
  // Counted in players, as in the baseline, so the two rates compare directly.
  state.SetItemsProcessed(state.iterations() * kPlayers);
}
BENCHMARK(BM_FreeAgentPoolBuild)->Unit(benchmark::kMillisecond);

// The first drawing of the pool: 22,000 free agents narrowed to the row limit.
void BM_FreeAgentFirstListing(benchmark::State& state) {
  GeneratedLeague league;
  // Built once, outside the loop, so only the listing is timed.
  bb::LoadAgents(league.bp.p);
  for (auto _ : state) {
    // A new list and a default screen on each pass keep every pass a first listing, with nothing
    // carried over from the one before.
    bb::FreeAgentList list;
    bb::DisplayAgents(league.bp.p, list, bb::FreeAgentScreen{});
    benchmark::DoNotOptimize(list.Grid.Rows());
    // Both counters are set anew on each pass, so the last pass's values are the ones reported.
    state.counters["rows"] = list.Grid.Rows() - 1;
    state.counters["floor"] = list.DisplayActivityFloor;
  }
  // The rate is per player of the league, all 30,000, and not per free agent or row listed.
  state.SetItemsProcessed(state.iterations() * kPlayers);
}
BENCHMARK(BM_FreeAgentFirstListing)->Unit(benchmark::kMillisecond);

}  // namespace
