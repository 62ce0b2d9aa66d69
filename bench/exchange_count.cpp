// Played games passed between two copies of one league, in functions of their own so
// that a profiler counts them apart (bench/exchange_count.sh runs it under callgrind):
//   bb_exchange_count DIR [GAMES]
// DIR is a league folder a season left (season_bench keep DIR, with games still to
// play); it is copied, never changed. One copy plays GAMES more games (20 when not
// given), each posted in a commit of its own (LocalCommit); they are exported
// (ExportRun) and imported into a second copy of the league as it stood before them
// (ImportRun); then the first copy is synchronised (SyncRun).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "bench_program.h"
#include "league/exchange/game_export.h"
#include "league/exchange/game_import.h"
#include "league/exchange/league_sync.h"
#include "program/calendar_state.h"
#include "season/autoplay/auto_play.h"
#include "store/catalog/ballparks.h"
#include "store/catalog/era_table.h"
#include "store/league/data_folders.h"
#include "store/league/game_results.h"
#include "store/league/league_switch.h"
#include "store/settings/settings.h"

namespace bench {

__attribute__((noinline)) bool LocalCommit(bb::Program& p) { return bb::CommitQuickGame(p); }

__attribute__((noinline)) int ExportRun(bb::Program& p, std::vector<int>& marks, const fs::path& file) {
  return bb::ExportGames(p, marks, file).written;
}

__attribute__((noinline)) int ImportRun(bb::Program& p, const fs::path& file) { return bb::ImportGames(p, {file}).Posted(); }

__attribute__((noinline)) int SyncRun(bb::Program& p) { return bb::Synchronize(p).imported.Posted(); }

}  // namespace bench

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc < 2) {
    std::fprintf(stderr, "usage: bb_exchange_count DIR [GAMES] (DIR: a league folder of season_bench keep DIR)\n");
    return 2;
  }
  const fs::path kept = argv[1];
  const int games = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  const fs::path built = fs::path(bench::BuiltEraTable()).parent_path();
  bench::BenchProgram b("exchange");
  bb::Program& p = b.p;
  std::error_code ec;
  for (const char* name : {bb::kEraFileName, bb::kStandardParksFile, bb::kUserParksFile})
    fs::copy_file(built / name, p.ProgramFile(name), fs::copy_options::overwrite_existing, ec);
  bb::LoadSetupFile(p);
  bb::LoadEraTable(p);
  bb::LoadBallparks(p);
  const fs::path local = bb::SeasonsFolder(p) / "Local", imported = bb::SeasonsFolder(p) / "Imported";
  for (const fs::path& copy : {local, imported}) {
    fs::remove_all(copy, ec);
    fs::copy(kept, copy, fs::copy_options::recursive, ec);
    if (ec) {
      std::fprintf(stderr, "cannot copy %s: %s\n", kept.c_str(), ec.message().c_str());
      return 2;
    }
  }
  p.folders.ActiveLeagueFolder = local;
  bb::ReloadLeague(p);
  const int before = p.calendar->GameResultCount;
  bb::AutoPlayRun run;
  run.SuppressEndMessage = 1;
  bb::MarkScheduledGames(p, bb::MarkRange::Season, 0, 4, 1);
  int played = 0;
  while (played < games) {
    if (bb::PlayCommandChosen(p, run) != bb::AutoPlayStep::QuickGame) break;
    if (!bb::PlayStartedQuickGame(p)) break;
    if (bench::LocalCommit(p)) ++played;
  }
  bb::StopAutoPlay(p, run);
  bb::LoadGameScores(p);
  std::vector<int> marks(static_cast<std::size_t>(p.calendar->GameResultCount + 1), bb::kExportNotSelected);
  for (int r = before + 1; r <= p.calendar->GameResultCount; ++r) marks[static_cast<std::size_t>(r)] = bb::kExportSelected;
  const fs::path file = b.root / "games.ZTX";
  const int exported = bench::ExportRun(p, marks, file);

  p.folders.ActiveLeagueFolder = imported;
  bb::ReloadLeague(p);
  const int posted = bench::ImportRun(p, file);

  p.folders.ActiveLeagueFolder = local;
  bb::ReloadLeague(p);
  const int all = p.calendar->GameResultCount;
  const int synchronised = bench::SyncRun(p);
  std::printf("league games %d, played here %d, exported %d, imported %d, synchronised %d of %d\n", before, played,
              exported, posted, synchronised, all);
  return played == games && exported == games && posted == games && synchronised == all ? 0 : 1;
}
