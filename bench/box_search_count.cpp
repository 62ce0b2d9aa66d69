// The box search and a player's game log over a played league: one read of every
// box file's header, a first search (every header read into the search's memory), a
// second search from what it kept, and one game log, each in a function of its own
// so that a profiler counts them apart (bench/box_search_bench.sh runs it under
// callgrind):
//   box_search_bench DIR   (this file is the box_search_bench target; a *_bench.cpp name
// would put it into bb_bench)
// DIR is a league folder a season left (season_bench keep DIR); it is copied, never
// changed. Prints the box files each search opened and the folder listings made.
// The measured functions are kept apart from the optimiser (noipa): the two searches
// have the same body and would otherwise be folded into one.
#include <cstdio>
#include <string>

#include "kept_call.h"
#include "kept_league.h"
#include "game/box_score.h"
#include "platform/files/paths.h"
#include "program/calendar_state.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "records/game/game_result_record.h"
#include "reports/box_search/box_search.h"
#include "reports/game_log/player_game_log.h"
#include "store/league/game_results.h"

namespace bench {

// Every played game's box header read once, as plainly as it can be.
BB_KEPT_CALL int ReadEveryHeader(bb::Program& p) {
  int read = 0;
  bb::BoxScoreHeaderRecord h;
  for (int g = 1; g <= p.calendar->GameResultCount; ++g)
    if (bb::ReadBoxScoreHeader(p, "BOX" + std::to_string(g) + ".BOX", h)) ++read;
  return read;
}

// A line search over every player's batting: two or more hits.
bb::BoxSearchCriteria Criteria() {
  bb::BoxSearchCriteria c;
  c.battingBoxes[bb::kBatH] = "2";
  return c;
}

BB_KEPT_CALL bb::BoxSearchResult FirstSearch(bb::Program& p, bb::BoxSearchMemory& memory) {
  return bb::RunBoxSearch(p, Criteria(), memory);
}

BB_KEPT_CALL bb::BoxSearchResult SecondSearch(bb::Program& p, bb::BoxSearchMemory& memory) {
  return bb::RunBoxSearch(p, Criteria(), memory);
}

BB_KEPT_CALL int OneGameLog(bb::Program& p, int team, int rosterIndex) {
  bb::GameLogHeaderCache headers;
  const bb::PlayerGameLog log = bb::BuildGameLog(p, team, rosterIndex, bb::GameLogFilter{}, headers);
  return static_cast<int>(log.games.size());
}

}  // namespace bench

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: box_search_bench DIR (a league folder of season_bench keep DIR)\n");
    return 2;
  }
  bench::BenchProgram b("box-search");
  if (bench::OpenKeptLeague(b, argv[1]).empty()) return 2;
  bb::Program& p = b.p;
  bb::LoadGameScores(p);
  const int games = p.calendar->GameResultCount;
  const int headers = bench::ReadEveryHeader(p);
  bb::BoxSearchMemory memory;
  const long long listings0 = bb::FolderListings();
  const bb::BoxSearchResult first = bench::FirstSearch(p, memory);
  const long long listings1 = bb::FolderListings();
  const bb::BoxSearchResult second = bench::SecondSearch(p, memory);
  const long long listings2 = bb::FolderListings();
  // The first team in use and its first player with a log.
  const std::vector<int> teams = bb::GameLogTeams(p);
  int logged = 0, team = teams.empty() ? 0 : teams.front();
  const std::vector<bb::GameLogPlayerEntry> players = bb::GameLogPlayers(p, team);
  const long long listings3 = bb::FolderListings();
  if (!players.empty()) logged = bench::OneGameLog(p, team, players.front().rosterIndex);
  const long long listings4 = bb::FolderListings();
  std::printf("games %d  headers read plainly %d\n", games, headers);
  std::printf("first search: %d rows, box files opened %d, folder listings %lld  (%s)\n", first.matches,
              first.headerReads, listings1 - listings0, first.status.c_str());
  std::printf("second search: %d rows, box files opened %d, folder listings %lld\n", second.matches,
              second.headerReads, listings2 - listings1);
  std::printf("game log: %d games listed, folder listings %lld\n", logged, listings4 - listings3);
  const bool ok = first.matches == second.matches && first.headerReads == games && second.headerReads == 0 &&
                  listings1 == listings0 && listings2 == listings1 && listings4 == listings3;
  return ok ? 0 : 1;
}
