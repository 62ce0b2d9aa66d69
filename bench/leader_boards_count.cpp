// The leader boards of a played league: one read and decode of its player files and
// team records (as the boards' opener does), and every batting and pitching board
// the fielding boards of the nine positions and both award races built once from them, in functions of
// their own so that a profiler counts them apart (bench/leader_boards_count.sh runs it
// under callgrind):
//   bb_leader_boards_count DIR
// DIR is a league folder a season left (season_bench keep DIR); it is copied, never
// changed. A second build runs with the copy moved away, and must give the same
// lines: the boards read no file. The replay standings are built the same way, twice,
// from the team, manager and schedule tables the league keeps in memory.
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>
#include <system_error>

#include "kept_league.h"
#include "program/working_set.h"
#include "reports/database/player_database_build.h"
#include "reports/leaders/leader_boards.h"
#include "reports/league/standings.h"
#include "platform/files/record_file.h"
#include "store/league/team_directory.h"
#include "reports/leaders/leader_fielding.h"
#include "reports/leaders/leader_races.h"
#include "reports/custom_leaders/custom_reports.h"
#include "reports/leaders_by_date/leaders_by_date.h"
#include "program/calendar_state.h"
#include "store/settings/text_tables.h"

namespace bench {

__attribute__((noinline)) int ReadAndDecode(bb::Program& p) {
  return bb::LoadLeaderBoardTables(p).CombinedEntries;
}

struct Built {
  bb::LeaderBoardSet batting, pitching;
  std::array<bb::FieldingBoardSet, 9> fielding;
  bb::AwardRaces races;
};

// Every batting and pitching board of the replay season over all teams.
__attribute__((noinline)) Built BuildBoards(const bb::Program& p) {
  bb::LeaderBoardOptions o;
  o.statSet = 2;
  o.subList = 10;
  o.pitchList = 20;
  return Built{bb::ComputeBattingBoards(p, o), bb::ComputePitchingBoards(p, o), {}, {}};
}

// The replay standings of the whole league.
__attribute__((noinline)) std::vector<std::string> BuildStandings(bb::Program& p) {
  bb::StandingsRequest r;
  r.kind = "Replay";
  return bb::DisplayStandings(p, r);
}

// The fielding boards of each position, the league's value per out summed once.
__attribute__((noinline)) void BuildFieldingBoards(const bb::Program& p, Built& built) {
  bb::LeaderBoardOptions o;
  o.statSet = 2;
  o.subList = 10;
  const bb::FieldingValuePerOut perOut = bb::LeagueFieldingValuePerOut(p);
  for (int position = 1; position <= 9; ++position)
    built.fielding[static_cast<std::size_t>(position - 1)] = bb::ComputeFieldingBoards(p, o, 20, position, perOut);
}

// Both award races, with the league's value per out they measure runs saved by.
__attribute__((noinline)) void BuildRaces(bb::Program& p, Built& built) {
  bb::LeaderBoardOptions o;
  o.statSet = 2;
  built.races = bb::ComputeAwardRaces(p, o, bb::LeagueFieldingValuePerOut(p));
}

// One custom report over the season: the standard "General" report (37 key
// statistics) ranked 50 deep in the replay season over all teams.
__attribute__((noinline)) bb::CustomTopLists BuildCustomReport(bb::Program& p) {
  const bb::CustomTopLists tops = bb::BuildSubs(p, 0, 2, bb::LeaderBoardTeamFlags(0), 10);
  return tops;
}

// The leaders of January 1 to December 31 (the whole regular season) rebuilt from the
// played games' box files.
__attribute__((noinline)) bool RefreshLeadersByDateOnce(bb::Program& p, bb::LeadersByDate& leaders) {
  return leaders.RefreshLeadersByDate(p);
}

template <class Set>
bool Same(const Set& a, const Set& b) {
  if (a.main.lines != b.main.lines) return false;
  for (std::size_t k = 0; k < a.subs.size(); ++k)
    if (a.subs[k].lines != b.subs[k].lines) return false;
  return true;
}

}  // namespace bench

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc < 2) {
    std::fprintf(stderr, "usage: bb_leader_boards_count DIR (a league folder of season_bench keep DIR)\n");
    return 2;
  }
  const fs::path kept = argv[1];
  bench::BenchProgram b("leader-boards");
  bb::Program& p = b.p;
  const fs::path league = bench::OpenKeptLeague(b, kept);
  if (league.empty()) return 2;
  const int combined = bench::ReadAndDecode(p);
  // The boards and races name their categories from these tables, as the league window
  // builds them when it opens: both builds must see them.
  bb::BuildStatCategoryNames(p);
  bb::BuildReportCategoryNames(p);
  bench::Built first = bench::BuildBoards(p);
  bench::BuildFieldingBoards(p, first);
  bench::BuildRaces(p, first);
  const std::vector<std::string> standings = bench::BuildStandings(p);
  const bb::CustomTopLists custom = bench::BuildCustomReport(p);
  bb::LeadersByDate leaders(p);
  leaders.Activate(p);
  const bool refreshed = bench::RefreshLeadersByDateOnce(p, leaders);
  int regularGames = 0;
  for (int n = 1; n <= p.calendar->GameResultCount; ++n)
    regularGames += p.calendar->GameResultTable[static_cast<std::size_t>(n)].ResultGameKind != 'P' ? 1 : 0;
  // The league's files out of reach: the second build has only the tables in memory.
  const fs::path away = league.parent_path() / "BenchLeagueAway";
  std::error_code ec;
  fs::rename(league, away, ec);
  bench::Built second = bench::BuildBoards(p);
  bench::BuildFieldingBoards(p, second);
  bench::BuildRaces(p, second);
  const std::vector<std::string> standingsAway = bench::BuildStandings(p);
  fs::rename(away, league, ec);
  bool same = bench::Same(first.batting, second.batting) && bench::Same(first.pitching, second.pitching);
  std::size_t fielders = 0;
  for (std::size_t k = 0; k < first.fielding.size(); ++k) {
    same = same && bench::Same(first.fielding[k], second.fielding[k]);
    fielders += first.fielding[k].main.lines.size() - 1;
  }
  same = same && first.races.mvp.lines == second.races.mvp.lines && first.races.cyYoung.lines == second.races.cyYoung.lines;
  const bool sameStandings = standings == standingsAway;
  // A season's posting leaves every manager record sound: the report repairs none, and
  // the manager file stays byte for byte.
  const bb::Bytes managers = bb::ReadWholeFile(p.LeagueFile(bb::kManagerFileName));
  const int repaired = bb::AppendStandingsReport(p, bb::StandingsRequest{}) ? bb::RepairStandingsCounters(p, {}) : -1;
  const bool managersKept = bb::ReadWholeFile(p.LeagueFile(bb::kManagerFileName)) == managers;
  std::printf("players %lld (%d combined), batting leaders %zu, pitching leaders %zu, fielding leaders %zu, race candidates %zu + %zu, second build %s\n",
              static_cast<long long>(p.working->LeaguePlayerCount), combined, first.batting.main.lines.size() - 1,
              first.pitching.main.lines.size() - 1, fielders, first.races.mvp.candidates.size(),
              first.races.cyYoung.candidates.size(), same ? "the same without the files" : "DIFFERENT");
  std::printf("standings lines %zu, second build %s; after the report %d repairs, manager file %s\n",
              standings.size(), sameStandings ? "the same without the files" : "DIFFERENT", repaired,
              managersKept ? "unchanged" : "CHANGED");
  std::printf("custom report: %d categories evaluated, %d filled places; leaders by date: %d box files opened for %d "
              "regular-season games, %d batters and %d pitchers listed\n",
              custom.evaluations, custom.cells[1].Filled(), leaders.BoxFilesRead(), regularGames,
              leaders.BattingGrid().Rows() - 1, leaders.PitchingGrid().Rows() - 1);
  const bool eachBoxOnce = refreshed && leaders.BoxFilesRead() == regularGames;
  return same && sameStandings && managersKept && repaired == 0 && eachBoxOnce ? 0 : 1;
}
