// The opening page's "High - Team" and "Snapshot" panels over a played league beside
// one load of its played games from the file, each in a function of its own so that
// a profiler counts them apart (bench/opening_panels_bench.sh runs it under callgrind):
//   opening_panels_bench DIR
// DIR is a league folder a season left (season_bench keep DIR); it is copied, never
// changed.
#include <cstdio>
#include <filesystem>

#include "kept_league.h"
#include "page_preparation.h"
#include "page/opening_page.h"
#include "page/page_model.h"
#include "page/panel_frame.h"
#include "page/panel_painters.h"
#include "program/calendar_state.h"
#include "program/page_state.h"
#include "store/league/league_data.h"

namespace bench {

// The played games read, repaired and sorted as a league's first paint finds them.
__attribute__((noinline)) void LoadScoresFromFile(bb::Program& p) {
  p.calendar->GameResultStamp = {};
  bb::LoadGameScores(p);
}

__attribute__((noinline)) int PaintHighTeam(bb::Program& p, bb::OpeningPageModel& page) {
  bb::PanelMetrics metrics;
  bb::PanelFrame frame(p, page, metrics);
  frame.Reset();
  frame.CurrentTop = 300;
  bb::DisplaySnapShotHighTeam(frame);
  const int labels = frame.LeaderLabelIndex;
  frame.Finish();
  return labels;
}

// The page's figures and grids, as the league's first paint finds them.
__attribute__((noinline)) void PreparePage(bb::Program& p) { bb::PrepareOpeningPage(p, 7000); }

__attribute__((noinline)) int PaintSnapshot(bb::Program& p, bb::OpeningPageModel& page) {
  bb::PanelMetrics metrics;
  bb::PanelFrame frame(p, page, metrics);
  frame.Reset();
  bb::DisplayOpeningSnapshot(frame);
  const int labels = frame.LeaderLabelIndex;
  frame.Finish();
  return labels;
}

}  // namespace bench

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: opening_panels_bench DIR (a league folder of season_bench keep DIR)\n");
    return 2;
  }
  bench::BenchProgram b("opening-panels");
  bb::Program& p = b.p;
  if (bench::OpenKeptLeague(b, argv[1]).empty()) return 2;
  // The page reads the settings again: they keep this league active.
  bench::RememberActiveLeague(p);
  bench::LoadScoresFromFile(p);
  bb::OpeningPageModel page;
  const int labels = bench::PaintHighTeam(p, page);
  bench::PreparePage(p);
  const int snapshotLabels = bench::PaintSnapshot(p, page);
  std::printf("played games %d; High - Team: %d labels; Snapshot: %d labels\n", p.calendar->GameResultCount, labels,
              snapshotLabels);
  // The snapshot's first list has its leader when the page's grids were built.
  const bb::DisplayItem* leader = page.Find(bb::kPanelLabel, 2);
  return labels > 1 && leader != nullptr && leader->caption == " 1" ? 0 : 1;
}
