// The three-year weighted projection set-up over a generated league of 60 teams of 25
// players (1,500 players) and three generated previous seasons of 1,500 players each
// (every league player in each, on another club, his figures moved a little), beside
// one read and decode of the three previous player files in the same run:
//   projection_setup_bench
// bench/count_instructions.sh <build> projection runs it under callgrind.
#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "bench_program.h"
#include "history/tools/league_passes.h"
#include "history/tools/projections/projection_weighted_setup.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/catalog/era_table.h"
#include "store/league/league_records.h"
#include "store/league/team_directory.h"

namespace bench {

constexpr int kTeams = 60;
constexpr int kPerTeam = 25;
constexpr int kPlayers = kTeams * kPerTeam;

// season counts back from the league itself: 0 is its own file, 1 to 3 the previous ones. Number
// and name depend on n alone, so a player keeps both from season to season.
bb::PlayerRecord Player(int n, int team, int season) {
  bb::PlayerRecord r = bb::DecodePlayerRecord(bb::Bytes(bb::kPlayerRecordLength, 0));
  r.PlayerRecordNumber = static_cast<std::int16_t>(n);
  r.LastName = "Player" + std::to_string(n);
  r.FirstName = n % 5 == 0 ? "Bo" : "Al";
  r.Age = static_cast<std::uint8_t>(22 + n % 14 - season);
  r.Bats = n % 3 == 0 ? 'L' : 'R';
  r.Throws = n % 4 == 0 ? 'L' : 'R';
  r.StatYear = static_cast<std::int16_t>(2023 - season);
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  r.LayoutMarker = 251;
  // Ranges from 40 to 159. A season back adds 11 until the remainder wraps: player 10 goes from
  // 110 to 121, but player 16 from 152 to 43.
  const int games = 40 + (n * 7 + season * 11) % 120;
  r.BattingExtrasByKind[0].GamesPlayed = static_cast<std::int16_t>(games);
  // In each 25 players, remainders 14 to 24 make 11 pitchers; 1 to 13 and 0, the 25th man, make 14
  // batters.
  if (n % kPerTeam >= 14) {
    r.PitchingTotals[0].GamesPitched = static_cast<std::uint8_t>(games / 3);
    r.PitchingTotals[0].OutsPitched = static_cast<std::int16_t>(games * 5);
    r.PitchingTotals[0].BattersFaced = static_cast<std::int16_t>(games * 7);
    r.CombinedPitchingLine.AtBats = static_cast<std::int16_t>(games * 6);
    r.CombinedPitchingLine.BaseHits = static_cast<std::int16_t>(games * 3 / 2);
  } else {
    r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(games * 3);
    r.CombinedBattingLine.BaseHits = static_cast<std::int16_t>(games * 4 / 5);
    r.CombinedBattingLine.HomeRuns = static_cast<std::uint8_t>(games / 12);
  }
  r.FieldingByPosition[static_cast<std::size_t>(bb::FieldingIndex(bb::kRealKind, 1 + n % 9))].GamesAtPosition =
      static_cast<std::uint8_t>(games);
  r.FieldingRange[static_cast<std::size_t>(n % 9)] = static_cast<std::uint8_t>(3 + n % 5);
  return r;
}

// Season 0 puts players 1 to 25 on club 1, 26 to 50 on club 2 and so on, which has to agree with
// the rosters main writes. Each season back moves a group 7 clubs on, wrapping after 60: player 1
// stands on clubs 1, 8, 15 and 22.
void WritePlayers(const fs::path& file, int season) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (int n = 1; n <= kPlayers; ++n) {
    // Each season the player stood on another club.
    const int team = 1 + ((n - 1) / kPerTeam + season * 7) % kTeams;
    const bb::Bytes bytes = bb::EncodePlayerRecord(Player(n, team, season));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}

// The cost the set-up is set against: one read of the three files, 3 x 1,500 = 4,500 records when
// they are read in full.
[[gnu::noinline]] std::int64_t ReadThePreviousSeasons(const std::array<fs::path, 3>& folders) {
  std::int64_t records = 0;
  for (const fs::path& folder : folders) records += bb::ReadPlayerFileTable(folder / bb::kPlayerFileName, 0.0).count;
  return records;
}

[[gnu::noinline]] bool ProjectionSetupRun(bb::Program& p, const std::array<fs::path, 3>& folders) {
  return bb::ProjectionSetup(p, folders);
}

}  // namespace bench

int main() {
  namespace fs = std::filesystem;
  const fs::path built = fs::path(bench::BuiltEraTable()).parent_path();
  bench::BenchProgram b("projection-setup");
  bb::Program& p = b.p;
  std::error_code ec;
  // The era file has to be in place before LoadEraTable, which is given only p to find it by.
  fs::copy_file(built / bb::kEraFileName, p.ProgramFile(bb::kEraFileName), fs::copy_options::overwrite_existing, ec);
  bb::LoadEraTable(p);
  // The league of the projection year's folder, its teams' rosters written.
  const fs::path seasons = p.folders.ActiveLeagueFolder.parent_path();
  // The active folder is changed before the league is written and loaded through p. The previous
  // seasons become folders beside it.
  p.folders.ActiveLeagueFolder = seasons / "ZT2024";
  fs::create_directories(p.folders.ActiveLeagueFolder);
  bench::WritePlayers(p.folders.ActiveLeagueFolder / bb::kPlayerFileName, 0);
  for (int team = 1; team <= bench::kTeams; ++team) {
    bb::TeamRecord t;
    t.TeamCity = "City" + std::to_string(team);
    t.TeamAbbreviation = "C" + std::to_string(team);
    t.TeamSeasonYear = 2023;
    t.TeamLeagueNumber = team <= 40 ? 1 : 2;
    t.TeamInUse = 1;
    // Roster places count from 1. Club 2 gets players 26 to 50, the same men WritePlayers gave it
    // in season 0.
    for (int k = 1; k <= bench::kPerTeam; ++k)
      t.RosterPlayerNumbers[static_cast<std::size_t>(k)] = static_cast<std::int16_t>((team - 1) * bench::kPerTeam + k);
    bb::WriteTeamRecord(p, team, t);
  }
  // Runs after the loop, so that the directory takes in the 60 team records just written.
  bb::LoadTeamDirectory(p);
  std::array<fs::path, 3> folders;
  for (int i = 0; i < 3; ++i) {
    // Newest first: ZT2023, ZT2022, ZT2021, written as seasons 1 to 3. A folder's players carry
    // the year before its name, 2022 in ZT2023, just as those in ZT2024 carry 2023.
    folders[static_cast<std::size_t>(i)] = seasons / ("ZT" + std::to_string(2023 - i));
    fs::create_directories(folders[static_cast<std::size_t>(i)]);
    bench::WritePlayers(folders[static_cast<std::size_t>(i)] / bb::kPlayerFileName, i + 1);
  }
  const std::int64_t records = bench::ReadThePreviousSeasons(folders);
  const bool done = bench::ProjectionSetupRun(p, folders);
  std::printf("league players %d, previous-season records read %lld, set-up %s\n", bench::kPlayers,
              static_cast<long long>(records), done ? "done" : "stopped");
  return done ? 0 : 1;
}
