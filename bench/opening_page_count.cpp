// The opening page's preparation over a played league beside one read and decode of
// its two player files, each in a function of its own so that a profiler counts them
// apart (bench/opening_page_bench.sh runs it under callgrind):
//   opening_page_bench DIR
// DIR is a league folder a season left (season_bench keep DIR); it is copied, never
// changed. The page is prepared twice: the first run may still upgrade or repair
// records of the copy, the second finds nothing to do and must leave both player
// files byte for byte as they were.
#include <cstdio>
#include <filesystem>
#include <string>

#include "kept_league.h"
#include "page_preparation.h"
#include "page/opening_page.h"
#include "page/page_bottom_grid.h"
#include "page/page_model.h"
#include "page/page_paint.h"
#include "platform/files/record_file.h"
#include "program/page_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "store/league/data_folders.h"
#include "store/league/league_records.h"

namespace bench {

__attribute__((noinline)) std::int64_t ReadBothPlayerFiles(bb::Program& p) {
  bb::ReadLeaguePlayerTable(p);
  return bb::ReadLeaguePlayerExtraTable(p);
}

// Two functions of their own (a page picture of another height each), so that the
// linker cannot fold them into one and the profiler counts each preparation apart.
__attribute__((noinline)) void PrepareFirst(bb::Program& p) { bb::PrepareOpeningPage(p, 600); }
__attribute__((noinline)) void PrepareAgain(bb::Program& p) { bb::PrepareOpeningPage(p, 700); }

// One paint of the whole page after the preparation: the grid under the standings
// as recent games (the played games in memory) and as upcoming games (each listed
// team loaded once for its probable starter).
__attribute__((noinline)) void PaintRecentGames(bb::Program& p, bb::OpeningPageModel& page) {
  p.settings->record.Set(bb::setting::BottomViewChoice, bb::kRecentGamesView);
  bb::PaintNews(p, page, bb::PageGeometry{});
}
__attribute__((noinline)) void PaintUpcomingGames(bb::Program& p, bb::OpeningPageModel& page) {
  p.settings->record.Set(bb::setting::BottomViewChoice, bb::kUpcomingView);
  bb::PaintNews(p, page, bb::PageGeometry{});
}

}  // namespace bench

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc < 2) {
    std::fprintf(stderr, "usage: opening_page_bench DIR (a league folder of season_bench keep DIR)\n");
    return 2;
  }
  bench::BenchProgram b("opening-page");
  bb::Program& p = b.p;
  const fs::path league = bench::OpenKeptLeague(b, argv[1]);
  if (league.empty()) return 2;
  bench::RememberActiveLeague(p);
  const std::int64_t extras = bench::ReadBothPlayerFiles(p);
  bench::PrepareFirst(p);
  const bb::Bytes players = bb::ReadWholeFile(p.LeagueFile(bb::kPlayerFileName));
  const bb::Bytes seconds = bb::ReadWholeFile(p.LeagueFile(bb::kPlayerExtraFileName));
  bench::PrepareAgain(p);
  bool kept = bb::ReadWholeFile(p.LeagueFile(bb::kPlayerFileName)) == players &&
                    bb::ReadWholeFile(p.LeagueFile(bb::kPlayerExtraFileName)) == seconds;
  bb::OpeningPageModel page;
  bench::PaintRecentGames(p, page);
  const int recentRows = page.OpeningGrid.Rows();
  bench::PaintUpcomingGames(p, page);
  const int upcomingRows = page.OpeningGrid.Rows();
  const bool paintKept = bb::ReadWholeFile(p.LeagueFile(bb::kPlayerFileName)) == players &&
                         bb::ReadWholeFile(p.LeagueFile(bb::kPlayerExtraFileName)) == seconds;
  kept = kept && paintKept;
  std::printf("paints: %zu standings labels, recent games grid %d rows, upcoming grid %d rows\n",
              page.StandingsLabelTeam.size(), recentRows, upcomingRows);
  const bb::PageState& s = *p.page;
  std::printf("players %lld in the file (%lld second records), %lld with combined entries; preparations %d\n",
              static_cast<long long>(s.FilePlayerCount), static_cast<long long>(extras),
              static_cast<long long>(p.working->LeaguePlayerCount), s.Preparations);
  std::printf("rows: batters %d, pitchers %d, teams %d, player look-up %d; second preparation %s\n",
              s.BatterGrid.Rows() - 1, s.PitcherGrid.Rows() - 1, s.TeamGrid.Rows() - 1, s.OpeningPlayerGrid.Rows() - 1,
              kept ? "and the paints left both player files unchanged" : "CHANGED A PLAYER FILE");
  return kept && s.Preparations == 2 ? 0 : 1;
}
