// The league web site of a played league: one plain read of every box-score file its
// played games name, and the whole site built once with every page chosen and "All
// Games", in functions of their own so that a profiler counts them apart
// (bench/website_count.sh runs it under callgrind):
//   bb_website_count DIR [SITE]
// DIR is a league folder a season left (season_bench keep DIR); it is copied, never
// changed. Prints the pages written and the bytes of the box files read; with SITE the
// built folder is copied there, for a look in a browser.
#include <cstdio>
#include <filesystem>
#include <string>

#include "kept_league.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "reports/website/website.h"
#include "store/league/game_results.h"

namespace bench {

// Every box-score file of the played games read whole, one after the other.
__attribute__((noinline)) std::size_t ReadBoxFiles(bb::Program& p) {
  std::size_t bytes = 0;
  const bb::CalendarState& c = *p.calendar;
  for (int n = 1; n <= c.GameResultCount && static_cast<std::size_t>(n) < c.GameResultTable.size(); ++n) {
    const std::string name = bb::Trim(c.GameResultTable[static_cast<std::size_t>(n)].BoxScoreName);
    if (!bb::IsWebBoxName(name)) continue;
    bytes += bb::ReadWholeFile(p.LeagueFile(name + ".BOX")).size();
  }
  return bytes;
}

__attribute__((noinline)) bb::WebsiteResult BuildSite(bb::Program& p) {
  bb::WebsiteOptions o;
  o.injuryReport = o.allStarVoting = o.records = o.teamCharts = true;
  o.pitchingLeaders = o.battingLeaders = o.upcomingGames = o.teamPages = true;
  o.gameList = 6;
  return bb::BuildWebsite(p, o);
}

}  // namespace bench

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bb_website_count DIR [SITE] (DIR a league folder of season_bench keep DIR)\n");
    return 2;
  }
  bench::BenchProgram b;
  if (bench::OpenKeptLeague(b, argv[1]).empty()) return 1;
  bb::LoadGameScores(b.p);
  const std::size_t bytes = bench::ReadBoxFiles(b.p);
  const bb::WebsiteResult r = bench::BuildSite(b.p);
  std::printf("box files read: %zu bytes\n", bytes);
  std::printf("site: %s, %zu pages\n", r.message.c_str(), r.pagesWritten.size());
  if (argc > 2) {
    std::error_code ec;
    std::filesystem::remove_all(argv[2], ec);
    std::filesystem::copy(b.p.LeagueFile(bb::kWebsiteFolderName), argv[2], std::filesystem::copy_options::recursive, ec);
    if (ec) std::fprintf(stderr, "cannot copy the site to %s: %s\n", argv[2], ec.message().c_str());
  }
  return r.finished ? 0 : 1;
}
