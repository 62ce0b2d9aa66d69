// The replay mode of the season benchmark. The historical seasons are built from the
// public tables into a temporary data root; each season is then built again and
// played whole once per seed in a program of its own, computer against computer,
// every game posted. For each season the program prints, in this order:
//   - the identities a posted season must keep (runs scored and allowed, hits and
//     hits allowed, the played-games file against the player lines, every scheduled
//     game played once), per seed;
//   - the timings per seed: the season's seconds (games and posting), games per
//     second, the process's peak memory, and the seconds of the plays alone;
//   - the league's rates replayed against the real ones (the clubs' real season
//     lines weighted by the games each club replayed), with the difference in per
//     cent and in standard errors of one replay;
//   - the rank correlation of replayed and real winning percentages, the correlation
//     of replayed and real OPS of the regulars who played (and how many sat) and the
//     starters' innings, clubs weighted as the rates are.
// With `markdown FILE` the seasons' main figures are written as a table as well; with
// `players FILE` each imported man's real games and plate appearances, his plate
// appearances per replay and his availability window (month * 100 + day, 0 for none);
// with `pitchers FILE` each man who pitched, real or replayed: his club's share of its
// real games replayed, his real starts, games, complete games and innings, the same
// per replay, and his window.
// The seasons and seeds are played side by side, each in a program of its own on a
// thread of its own (`threads N`, one a processor the process may use unless told),
// and reported in their order: the figures are those of one at a time. With
// `against N` the same jobs are played on N threads first (one, for the speed-up the
// threads give), and the walls of the two runs are compared.
#include "season_replay.h"
#include "page_preparation.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>
#include <sys/resource.h>

#include "bench_program.h"
#include "replay_figures.h"
#include "replay_jobs.h"
#include "season_loop.h"
#include "thread_times.h"
#include "history/lahman/lahman_tables.h"
#include "history/lahman/season_import.h"
#include "platform/files/csv_items.h"
#include "platform/files/paths.h"
#include "platform/threads/work_crew.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "store/catalog/ballparks.h"
#include "store/catalog/era_table.h"
#include "store/journal/journal.h"
#include "store/league/game_results.h"
#include "store/league/record_book.h"
#include "store/league/league_switch.h"
#include "app/game_start.h"
#include "records/game/game_result_record.h"
#include "records/player/player_satellites.h"
#include "records/game/posting_records.h"
#include "engine/session/game_state.h"
#include "platform/files/record_file.h"
#include "program/working_set.h"
#include "platform/bytes/bytes.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "store/league/league_records.h"
#include "support/test_paths.h"

namespace bench {
namespace {

using namespace bb;
using Clock = std::chrono::steady_clock;

// Three fixed seeds and three drawn at each run unless the command line names seeds.
constexpr std::uint64_t kSeeds[] = {20261214, 1882, 1915};
constexpr int kFreshSeeds = 3;
// A regular bats 300 times in the real season; a starter starts 10 real games.
constexpr int kRegularPlateAppearances = 300;
// Men of this many real plate appearances or more are listed when they bat half as
// often again as in life.
constexpr int kOverusedPlateAppearances = 150;
constexpr int kStarterStarts = 10;

std::size_t U(int i) { return static_cast<std::size_t>(i); }

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

double PeakMegabytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// What the process's threads used so far: processor seconds (user and system) and
// the times they gave up the processor, waiting (voluntary) or pushed off it.
struct ProcessUse {
  double cpuSeconds = 0;
  long long waits = 0, preempted = 0;
};

ProcessUse ProcessUseNow() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return {seconds(u.ru_utime) + seconds(u.ru_stime), u.ru_nvcsw, u.ru_nivcsw};
}

// ---------------------------------------------------------------------------
// The real clubs, from the Lahman teams table.

struct RealClub {
  int games = 0, wins = 0, losses = 0;
  LeagueCounts counts;
  // Columns the table leaves blank for this club.
  bool noStrikeouts = false, noSteals = false, noHitByPitch = false, noSacrificeFlies = false;
  bool noCaughtStealing = false, noDoublePlays = false;
  // For the run-scoring figures: caught stealing, earned runs allowed, double plays
  // turned and outs pitched (negative when the table leaves the column blank).
  double caughtStealing = -1, earnedRuns = -1, doublePlays = -1, outs = -1;
  // Games the club's players came in as pinch hitters and as pinch runners, from the
  // appearances table (negative when it leaves the column blank for any of them).
  double pinchHitters = -1, pinchRunners = -1;
};

std::string ClubKey(int year, const std::string& teamId) { return std::to_string(year) + "/" + teamId; }


std::optional<double> Item(const std::string& s) {
  if (s.find_first_not_of(" \r\n\t") == std::string::npos) return std::nullopt;
  return std::atof(s.c_str());
}

bool ReadRealClubs(const fs::path& lahman, std::map<std::string, RealClub>& clubs, std::string& problem) {
  const fs::path file = ResolveCase(lahman / kLahmanTeamsFile);
  auto in = CsvItemReader::OpenFile(file);
  if (!in) {
    problem = "cannot read " + file.string();
    return false;
  }
  std::vector<std::string> r;
  if (!ReadExactRecord(*in, kLahmanTeamItems, 0, r, &problem)) return false;
  for (std::size_t n = 1; ReadExactRecord(*in, kLahmanTeamItems, n, r, &problem); ++n) {
    // Columns (from 1): 1 year, 3 team, 7 G, 9 W, 10 L, 15 R, 16 AB, 17 H, 18 2B,
    // 19 3B, 20 HR, 21 BB, 22 SO, 23 SB, 25 HBP, 26 SF, 33 IPouts, 38 E.
    auto at = [&](int column) { return Item(r[U(column - 1)]); };
    RealClub c;
    c.games = static_cast<int>(at(7).value_or(0));
    c.wins = static_cast<int>(at(9).value_or(0));
    c.losses = static_cast<int>(at(10).value_or(0));
    LeagueCounts& k = c.counts;
    k.games = c.games;
    k.runs = at(15).value_or(0);
    k.atBats = at(16).value_or(0);
    k.hits = at(17).value_or(0);
    k.doubles = at(18).value_or(0);
    k.triples = at(19).value_or(0);
    k.homeRuns = at(20).value_or(0);
    k.walks = at(21).value_or(0);
    k.strikeouts = at(22).value_or(0);
    k.stolenBases = at(23).value_or(0);
    k.hitByPitch = at(25).value_or(0);
    k.sacrificeFlies = at(26).value_or(0);
    k.errors = at(38).value_or(0);
    k.caughtStealing = at(24).value_or(0);
    k.doublePlays = at(39).value_or(0);
    c.caughtStealing = at(24).value_or(-1);
    c.earnedRuns = at(28).value_or(-1);
    c.doublePlays = at(39).value_or(-1);
    c.outs = at(33).value_or(-1);
    c.noStrikeouts = !at(22);
    c.noSteals = !at(23);
    c.noHitByPitch = !at(25);
    c.noSacrificeFlies = !at(26);
    c.noCaughtStealing = !at(24);
    c.noDoublePlays = !at(39);
    const int year = static_cast<int>(at(1).value_or(0));
    clubs[ClubKey(year, r[2])] = c;
  }
  return problem.empty();
}

// Adds to the clubs the games their players came in as pinch hitters and runners
// (appearances table, columns 20 and 21). A club is known only when every row of it
// fills both columns; the early seasons leave them blank.
bool ReadRealSubstitutes(const fs::path& lahman, std::map<std::string, RealClub>& clubs, std::string& problem) {
  constexpr std::size_t kAppearanceItems = 21;
  const fs::path file = ResolveCase(lahman / "appearances.csv");
  auto in = CsvItemReader::OpenFile(file);
  if (!in) {
    problem = "cannot read " + file.string();
    return false;
  }
  std::vector<std::string> r;
  if (!ReadExactRecord(*in, kAppearanceItems, 0, r, &problem)) return false;
  std::map<std::string, bool> blank;
  for (std::size_t n = 1; ReadExactRecord(*in, kAppearanceItems, n, r, &problem); ++n) {
    const std::string key = ClubKey(static_cast<int>(Item(r[0]).value_or(0)), r[1]);
    auto club = clubs.find(key);
    if (club == clubs.end()) continue;
    const std::optional<double> hitters = Item(r[19]), runners = Item(r[20]);
    if (!hitters || !runners) blank[key] = true;
    RealClub& c = club->second;
    c.pinchHitters = std::max(c.pinchHitters, 0.0) + hitters.value_or(0);
    c.pinchRunners = std::max(c.pinchRunners, 0.0) + runners.value_or(0);
  }
  for (const auto& [key, isBlank] : blank)
    if (isBlank) clubs[key].pinchHitters = clubs[key].pinchRunners = -1;
  return problem.empty();
}

// ---------------------------------------------------------------------------
// What one season's replays came to.

struct Check {
  std::string what;
  long long left = 0, right = 0;
  bool ok() const { return left == right; }
};

struct SeedRun {
  std::uint64_t seed = 0;
  std::vector<Check> checks;
  std::array<long long, 3> news{};  // the league's news items: neither side, visitors, home
  int games = 0;
  double seconds = 0, playSeconds = 0, peakMegabytes = 0;
  std::string stop;  // why the run ended before every game was played, empty when it did not
};

// What becomes of the league's baserunners, summed over the seeds' team-games.
struct RunScoring {
  double games = 0, runs = 0, onBase = 0, earnedRuns = 0, leftOnBase = 0, sacrificeHits = 0, caughtStealing = 0,
         groundedIntoDoublePlays = 0, doublePlays = 0, outs = 0, battersFaced = 0, atBats = 0, hits = 0;
};

struct ClubReplay {
  std::string id;
  int games = 0, wins = 0, losses = 0;  // summed over the seeds
  LeagueCounts counts;
};

struct PlayerFigures {
  int team = 0;  // the team number the record plays for
  std::string name;
  LeagueCounts realBatting, replayBatting;  // replay summed over the seeds
  int realStarts = 0, realOuts = 0, replayStarts = 0, replayOuts = 0;
  double realOutfieldAssists = 0;
  // Relief appearances (games less starts), complete games and saves: real, and
  // replay summed over the seeds.
  std::array<double, 3> realUse{}, replayUse{};
  bool realRead = false, pitchingRead = false;
  int realGames = 0;
  int windowFrom = 0, windowTo = 0;  // month * 100 + day of his availability window, 0 for none
};

// Fielding by position (index 1..9): what the fielders there were credited with.
struct PositionFielding {
  double games = 0, putouts = 0, assists = 0, errors = 0, doublePlays = 0;
  void Add(const FieldingLine& l) {
    games += l.GamesAtPosition;
    putouts += l.Putouts;
    assists += l.Assists;
    errors += l.FieldingErrors;
    doublePlays += l.DoublePlaysTurned;
  }
};
using FieldingByPosition = std::array<PositionFielding, 10>;

// Counts the split lines are compared on: hits, doubles, triples, home runs.
constexpr int kSplitMeasures = 4;

// What the players' real lines promise at the replay's own at-bats against each hand,
// counted from the split lines and from the whole line. The two differ only where a
// real season was divided between the hands in shares the replay did not face.
struct SplitPromise {
  std::array<double, kSplitMeasures> split{}, whole{};
};

// Pitchers grouped by the at-bats against them in the real season.
constexpr int kUsageGroups = 5;
constexpr int kUsageBounds[kUsageGroups - 1] = {50, 200, 500, 1000};

int UsageGroup(double realAtBats) {
  int g = 0;
  while (g < kUsageGroups - 1 && realAtBats >= kUsageBounds[g]) ++g;
  return g;
}

struct PitcherUsage {
  std::array<double, kUsageGroups> realAtBats{}, realHits{}, replayAtBats{};
  double replayAtRealRate = 0;  // hits the replay's at-bats against would give at each pitcher's real rate
  // Batters faced (at-bats, walks, hit batsmen): the walks the replay's would give at
  // each pitcher's real rate, and the real figures.
  double replayFaced = 0, walksAtRealRate = 0, realFaced = 0, realWalks = 0;
};

struct SeasonReplay {
  LahmanSeason season;
  std::string folderName;
  int scheduled = 0;
  std::vector<SeedRun> runs;
  std::map<int, ClubReplay> clubs;  // by team number
  std::map<int, PlayerFigures> players;  // by record number
  LeagueCounts league;  // summed over the seeds
  RunScoring scoring;    // summed over the seeds
  // The players' lines: real once, replay summed over the seeds.
  FieldingByPosition realFielding{}, replayFielding{};
  double realIntentionalWalks = 0, replayIntentionalWalks = 0;
  SplitPromise batting, pitching;  // summed over the seeds
  PitcherUsage usage;
  double replayPinchHitters = 0, replayPinchRunners = 0;  // summed over the seeds
  // The records the import built (1..importedPlayers): the season's real lines. The
  // free-agent pool's records after them carry a man's clubs' lines added together
  // and are no part of the real season's sums.
  std::int64_t importedPlayers = 0;
  std::vector<std::string> clubIds;  // the teams table's id of each team, as the import names them
};

// A player's line or a club's: the same counts under the same names.
template <class Line>
void AddLine(LeagueCounts& c, const Line& s) {
  c.atBats += s.AtBats;
  c.hits += s.BaseHits;
  c.doubles += s.Doubles;
  c.triples += s.Triples;
  c.homeRuns += s.HomeRuns;
  c.walks += s.BasesOnBalls;
  c.strikeouts += s.Strikeouts;
  c.hitByPitch += s.HitByPitch;
  c.sacrificeFlies += s.SacrificeFlies;
}

int SplitCount(const StatLine& l, int measure) {
  switch (measure) {
    case 0: return l.BaseHits;
    case 1: return l.Doubles;
    case 2: return l.Triples;
    default: return l.HomeRuns;
  }
}

// A player's replayed at-bats against each hand times his real rate against that hand,
// and his replayed at-bats times his real rate over both hands.
void AddSplitPromise(SplitPromise& promise, const StatBlock& lines) {
  const StatLine whole = CombinedLine(lines, kRealKind);
  if (whole.AtBats <= 0) return;
  for (int split = 1; split <= 2; ++split) {
    const StatLine& real = BlockLine(lines, split, kRealKind);
    const double replayed = BlockLine(lines, split, kReplayKind).AtBats;
    if (replayed <= 0) continue;
    for (int m = 0; m < kSplitMeasures; ++m) {
      // The picker divides by at least one at-bat.
      promise.split[U(m)] += replayed * SplitCount(real, m) / std::max(real.AtBats, static_cast<std::int16_t>(1));
      promise.whole[U(m)] += replayed * SplitCount(whole, m) / whole.AtBats;
    }
  }
}

// Times the plays of each game apart from its set-up and posting, and checks what
// each game leaves before it is posted (outside the timed part): its counters start
// at zero, every run is charged to a pitcher, every steal has its box-score note.
struct PlayClock : AutoPlayObserver {
  Clock::time_point mark = Clock::now();
  double playSeconds = 0;
  int games = 0;
  long long staleCounters = 0, unchargedRuns = 0, stealsWithoutNotes = 0;
  long long pinchHitters = 0, pinchRunners = 0;  // both sides of every game
  void GameReady(Program& p, int) override {
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= kRosterPlaces; ++k) {
        const PlayerRecord& r = p.working->PlayerTable[U(side)][U(k)];
        const PlayerExtraRecord& x = p.working->PlayerExtraTable[U(side)][U(k)];
        constexpr std::size_t game = kGameKind - 1;
        long long n = r.PassedBalls[game] + r.CatcherStolenBasesAllowed[game] + r.PitcherStolenBasesAllowed[game] +
                      r.CatcherCaughtStealing[game] + r.PitcherCaughtStealing[game] + x.CatcherPickoffs[game];
        for (std::size_t pos = 0; pos < 9; ++pos) n += x.PoorPlays[9 + pos];
        if (n != 0) ++staleCounters;
      }
    mark = Clock::now();
  }
  void GamePlayed(Program& p, int) override {
    playSeconds += Seconds(mark);
    const GameState& g = *p.game;
    for (int side = 1; side <= 2; ++side) {
      long long charged = 0, steals = 0;
      for (int k = 1; k <= kRosterPlaces; ++k) {
        charged += p.working->PlayerTable[U(3 - side)][U(k)].PitchingTotals[kGameKind - 1].PitcherRunsAllowed;
        steals += p.working->PlayerTable[U(side)][U(k)].BattingExtrasByKind[kGameKind - 1].StolenBases;
      }
      unchargedRuns += std::abs(g.RunsBySide[U(side)] - charged);
      stealsWithoutNotes += std::abs(steals - static_cast<long long>(g.BoxNotes.StolenBaseNotes[U(side)].size()));
    }
    // Who came in to bat or to run: a player's game mark starts with "PH" or "PR"
    // (later joined by the position he took in the field).
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= kRosterPlaces; ++k) {
        const std::string_view mark = g.SubstitutionMark[U(side)][U(k)].View();
        if (mark.substr(0, 2) == "PH") ++pinchHitters;
        else if (mark.substr(0, 2) == "PR") ++pinchRunners;
      }
  }
  bool GameEnded(Program&, int) override {
    ++games;
    return true;
  }
};

// The league's news items by the side of their game the team was on (the item names
// its box score, whose number is the played game's record): [1] visitors, [2] home,
// [0] neither.
std::array<long long, 3> NewsBySide(Program& p) {
  std::array<long long, 3> by{};
  const Bytes whole = ReadWholeFile(p.LeagueFile(kNewsFileName));
  const CalendarState& cal = *p.calendar;
  for (std::size_t at = 0; at + kNewsItemLength <= whole.size(); at += kNewsSlotLength) {
    const NewsItemRecord item = DecodeNewsItem(Bytes(whole.begin() + static_cast<std::ptrdiff_t>(at),
                                                     whole.begin() + static_cast<std::ptrdiff_t>(at + kNewsItemLength)));
    const std::string box = Trim(item.NewsBoxName);
    const int n = box.rfind("BOX", 0) == 0 ? std::atoi(box.c_str() + 3) : 0;
    int side = 0;
    if (n >= 1 && n <= cal.GameResultCount && U(n) < cal.GameResultTable.size()) {
      const GameResultRecord& g = cal.GameResultTable[U(n)];
      if (item.NewsTeamNumber == g.GameTeamNumbers[1]) side = 1;
      else if (item.NewsTeamNumber == g.GameTeamNumbers[2]) side = 2;
    }
    ++by[U(side)];
  }
  return by;
}

// Reads back the played season: the identities, and the counts added to `out`.
void ReadPlayedSeason(Program& p, SeasonReplay& out, SeedRun& run) {
  LoadGameScores(p);
  ReloadLeague(p);
  const CalendarState& cal = *p.calendar;

  // The played-games file.
  long long fileRuns = 0, fileHits = 0, fileHomeRuns = 0, fileErrors = 0;
  std::map<int, int> fileGames, timesPlayed;
  LeagueCounts gameSpread;  // runs squared per team-game
  int leagueGames = 0;
  for (int i = 1; i <= cal.GameResultCount; ++i) {
    const GameResultRecord& g = cal.GameResultTable[U(i)];
    if (g.ResultGameKind == 'P') continue;
    ++leagueGames;
    ++timesPlayed[g.ScheduleIndexOfGame];
    for (int side = 1; side <= 2; ++side) {
      fileRuns += g.FinalRuns[U(side)];
      fileHits += g.FinalHits[U(side)];
      fileErrors += g.FinalErrors[U(side)];
      fileHomeRuns += g.HomeRunsBySide[U(side)];
      gameSpread.runsSquared += static_cast<double>(g.FinalRuns[U(side)]) * g.FinalRuns[U(side)];
      ++fileGames[g.GameTeamNumbers[U(side)]];
    }
  }

  // The clubs.
  long long runsScored = 0, runsAllowed = 0, teamHits = 0, teamHitsAllowed = 0, teamErrors = 0, teamPassedBalls = 0;
  long long decisions = 0;
  long long teamHitBatters = 0, teamBattersHit = 0;  // batters' and pitchers' side
  for (int team : AllTeamNumbers()) {
    if (p.directory->TeamTable[U(team)].TeamInUse != 1) continue;
    const TeamRecord t = ReadTeamRecord(p, team);
    ClubReplay& c = out.clubs[team];
    if (static_cast<std::size_t>(team) <= out.clubIds.size()) c.id = out.clubIds[static_cast<std::size_t>(team - 1)];
    c.games += fileGames[team];
    c.wins += t.ReplayWins;
    c.losses += t.ReplayLosses;
    decisions += t.ReplayWins + t.ReplayLosses;
    LeagueCounts k;
    k.games = fileGames[team];
    for (int hand = 1; hand <= 2; ++hand) AddLine(k, t.TeamBattingLines[U(TeamLineIndex(hand, kReplayKind))]);
    k.runs = t.TeamRunTotals[1].RunsScored;
    k.stolenBases = t.TeamRunTotals[1].StolenBases;
    k.errors = t.TeamFieldingTotals[1].Errors;
    k.caughtStealing = t.TeamRunTotals[1].CaughtStealing;
    k.doublePlays = t.TeamFieldingTotals[1].DoublePlays;
    for (int hand = 1; hand <= 2; ++hand)
      teamBattersHit += t.TeamPitchingLines[U(TeamLineIndex(hand, kReplayKind))].HitByPitch;
    teamHitBatters += static_cast<long long>(k.hitByPitch);
    c.counts.Add(k);
    out.league.Add(k);
    RunScoring& rs = out.scoring;
    rs.games += k.games;
    rs.runs += k.runs;
    rs.onBase += k.hits + k.walks + k.hitByPitch;
    rs.atBats += k.atBats;
    rs.hits += k.hits;
    rs.earnedRuns += t.TeamPitchingTotals[1].EarnedRuns;
    rs.leftOnBase += t.TeamLeftOnBase[1];
    for (int hand = 1; hand <= 2; ++hand)
      rs.sacrificeHits += t.TeamBattingLines[U(TeamLineIndex(hand, kReplayKind))].SacrificeHits;
    rs.caughtStealing += t.TeamRunTotals[1].CaughtStealing;
    rs.groundedIntoDoublePlays += t.TeamRunTotals[1].GroundedIntoDoublePlays;
    rs.doublePlays += t.TeamFieldingTotals[1].DoublePlays;
    rs.outs += t.TeamPitchingTotals[1].OutsPitched;
    rs.battersFaced += t.TeamPitchingTotals[1].BattersFaced;
    runsScored += t.TeamRunTotals[1].RunsScored;
    runsAllowed += t.TeamPitchingTotals[1].RunsAllowed;
    teamHits += static_cast<long long>(k.hits);
    teamErrors += t.TeamFieldingTotals[1].Errors;
    teamPassedBalls += t.TeamPassedBalls[1];
    for (int hand = 1; hand <= 2; ++hand)
      teamHitsAllowed += t.TeamPitchingLines[U(TeamLineIndex(hand, kReplayKind))].BaseHits;
  }
  out.league.runsSquared += gameSpread.runsSquared;

  // The players.
  long long playerRuns = 0, playerHits = 0, playerHitsAllowed = 0, playerHomeRuns = 0;
  long long playerRunsCharged = 0, playerPassedBalls = 0, playerHitBatters = 0, playerBattersHit = 0;
  const std::int64_t count = PlayerRecordCount(p);
  for (std::int64_t n = 1; n <= count; ++n) {
    const PlayerRecord r = ReadPlayerRecord(p, n);
    const StatLine bat = CombinedLine(r.SplitBattingLines, kReplayKind);
    const StatLine pit = CombinedLine(r.SplitPitchingLines, kReplayKind);
    playerRuns += r.BattingExtrasByKind[kReplayKind - 1].BatterRuns;
    playerHits += bat.BaseHits;
    playerHomeRuns += bat.HomeRuns;
    playerHitsAllowed += pit.BaseHits;
    playerRunsCharged += r.PitchingTotals[kReplayKind - 1].PitcherRunsAllowed;
    playerPassedBalls += r.PassedBalls[kReplayKind - 1];
    playerHitBatters += bat.HitByPitch;
    playerBattersHit += pit.HitByPitch;
    PlayerFigures& f = out.players[static_cast<int>(n)];
    f.team = r.PlayerTeamNumber;
    if (f.name.empty()) f.name = Trim(r.FirstName) + " " + Trim(r.LastName);
    for (int pos = 1; pos <= 9; ++pos)
      out.replayFielding[U(pos)].Add(r.FieldingByPosition[U(FieldingIndex(kReplayKind, pos))]);
    double outfieldAssists = 0;
    for (int pos = 7; pos <= 9; ++pos) outfieldAssists += r.FieldingByPosition[U(FieldingIndex(kReplayKind, pos))].Assists;
    out.league.outfieldAssists += outfieldAssists;
    if (auto club = out.clubs.find(r.PlayerTeamNumber); club != out.clubs.end())
      club->second.counts.outfieldAssists += outfieldAssists;
    out.replayIntentionalWalks += bat.IntentionalWalks;
    if (!f.realRead && n <= out.importedPlayers) {
      f.realRead = true;
      for (int pos = 1; pos <= 9; ++pos)
        out.realFielding[U(pos)].Add(r.FieldingByPosition[U(FieldingIndex(kRealKind, pos))]);
      out.realIntentionalWalks += CombinedLine(r.SplitBattingLines, kRealKind).IntentionalWalks;
      AddLine(f.realBatting, CombinedLine(r.SplitBattingLines, kRealKind));
      f.realStarts = r.PitchingTotals[kRealKind - 1].GamesStarted;
      f.realGames = std::max<int>(r.BattingExtrasByKind[kRealKind - 1].GamesPlayed, r.PitchingTotals[kRealKind - 1].GamesPitched);
      f.windowFrom = r.AvailableFromMonth * 100 + r.AvailableFromDay;
      f.windowTo = r.AvailableToMonth * 100 + r.AvailableToDay;
      f.realOuts = r.PitchingTotals[kRealKind - 1].OutsPitched;
      for (int pos = 7; pos <= 9; ++pos)
        f.realOutfieldAssists += r.FieldingByPosition[U(FieldingIndex(kRealKind, pos))].Assists;
      const PitchingTotalsLine& t = r.PitchingTotals[kRealKind - 1];
      f.realUse = {static_cast<double>(t.GamesPitched - t.GamesStarted), static_cast<double>(t.CompleteGames),
                   static_cast<double>(t.Saves)};
    }
    {
      const PitchingTotalsLine& t = r.PitchingTotals[kReplayKind - 1];
      f.replayUse[0] += t.GamesPitched - t.GamesStarted;
      f.replayUse[1] += t.CompleteGames;
      f.replayUse[2] += t.Saves;
    }
    AddLine(f.replayBatting, bat);
    AddSplitPromise(out.batting, r.SplitBattingLines);
    AddSplitPromise(out.pitching, r.SplitPitchingLines);
    const StatLine realPit = CombinedLine(r.SplitPitchingLines, kRealKind);
    const int group = UsageGroup(realPit.AtBats);
    out.usage.replayAtBats[U(group)] += pit.AtBats;
    if (realPit.AtBats > 0) out.usage.replayAtRealRate += pit.AtBats * static_cast<double>(realPit.BaseHits) / realPit.AtBats;
    const double realFaced = realPit.AtBats + realPit.BasesOnBalls + realPit.HitByPitch;
    const double replayFaced = pit.AtBats + pit.BasesOnBalls + pit.HitByPitch;
    out.usage.replayFaced += replayFaced;
    if (realFaced > 0) out.usage.walksAtRealRate += replayFaced * realPit.BasesOnBalls / realFaced;
    if (!f.pitchingRead && n <= out.importedPlayers) {
      f.pitchingRead = true;
      out.usage.realAtBats[U(group)] += realPit.AtBats;
      out.usage.realHits[U(group)] += realPit.BaseHits;
      out.usage.realFaced += realFaced;
      out.usage.realWalks += realPit.BasesOnBalls;
    }
    f.replayStarts += r.PitchingTotals[kReplayKind - 1].GamesStarted;
    f.replayOuts += r.PitchingTotals[kReplayKind - 1].OutsPitched;
  }

  // Every scheduled game played, and once.
  int unplayed = 0, playedTwice = 0;
  for (int i = 1; i <= cal.ScheduledGameCount; ++i) {
    if (cal.ScheduleTable[U(i)].ScheduledGameStatus != 'P') ++unplayed;
    if (timesPlayed[i] > 1) ++playedTwice;
  }
  int strays = 0;  // played games that name no scheduled game
  for (const auto& [index, times] : timesPlayed)
    if (index < 1 || index > cal.ScheduledGameCount) strays += times;

  const std::array<long long, 3> news = NewsBySide(p);
  run.news = news;
  run.checks = {
      {"runs scored = runs allowed (clubs)", runsScored, runsAllowed},
      {"runs allowed (clubs) = runs charged to the pitchers (player lines)", runsAllowed, playerRunsCharged},
      {"passed balls of the clubs = passed balls of the player lines", teamPassedBalls, playerPassedBalls},
      {"news items of the visiting teams, there when the home teams have some", news[1] > 0, news[2] > 0},
      {"news items naming neither team of their game", news[0], 0},
      {"runs scored (clubs) = runs in the played-games file", runsScored, fileRuns},
      {"runs in the played-games file = runs of the player lines", fileRuns, playerRuns},
      {"hits = hits allowed (clubs)", teamHits, teamHitsAllowed},
      {"hits = hits allowed (player lines)", playerHits, playerHitsAllowed},
      {"hits in the played-games file = hits of the player lines", fileHits, playerHits},
      {"batters hit by a pitch = batters the pitchers hit (clubs)", teamHitBatters, teamBattersHit},
      {"batters hit by a pitch = batters the pitchers hit (player lines)", playerHitBatters, playerBattersHit},
      {"batters hit by a pitch: clubs = player lines", teamHitBatters, playerHitBatters},
      {"home runs in the played-games file = home runs of the player lines", fileHomeRuns, playerHomeRuns},
      {"errors in the played-games file = errors of the clubs", fileErrors, teamErrors},
      {"wins + losses of the clubs = team-games in the file", decisions, 2LL * leagueGames},
      {"games in the played-games file = scheduled games", leagueGames, cal.ScheduledGameCount},
      {"scheduled games not played", unplayed, 0},
      {"scheduled games played more than once", playedTwice, 0},
      {"played games naming no scheduled game", strays, 0},
  };
}

// ---------------------------------------------------------------------------
// The tables.

struct Miss {
  std::string season;
  std::string rate;
  Comparison c;
  std::string why;
};

// Why a rate counts as missing the real one; empty when it does not. Runs per game,
// the average and home runs, walks and strikeouts per plate appearance have a band
// besides the three standard errors (see Tolerance).
std::string MissOf(Rate rate, const Comparison& c) {
  if (WithinTolerance(rate, c)) return "";
  switch (rate) {
    case Rate::RunsPerGame: return "beyond 3 SE and 2 %";
    case Rate::Average: return "beyond 3 SE and .003";
    case Rate::HomeRunsPerPa:
    case Rate::WalksPerPa:
    case Rate::StrikeoutsPerPa: return "beyond 3 SE and 5 %";
    default: return "beyond 3 SE";
  }
}

// The count behind a rate judged against the players' lines: strikeouts or assists.
double PerGameCountOrLine(const LeagueCounts& c, Rate rate) {
  return rate == Rate::OutfieldAssists ? c.outfieldAssists : c.strikeouts;
}

// The figures a replay must meet to give its real season.
bool GoalRate(Rate rate) {
  switch (rate) {
    case Rate::RunsPerGame:
    case Rate::Average:
    case Rate::HomeRunsPerPa:
    case Rate::WalksPerPa:
    case Rate::StrikeoutsPerPa:
    case Rate::DoublePlays:
    case Rate::Errors:
    case Rate::Doubles:
    case Rate::Triples:
    case Rate::StolenBases: return true;
    default: return false;
  }
}
constexpr double kStarterInningsBand = 10;  // per cent
constexpr double kRegularsOpsCorrelation = 0.9;

// A text item of the CSV file, quoted, its quotes doubled.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    if (ch == '"') out += '"';
    out += ch;
  }
  return out + "\"";
}

// One season's row of the markdown table.
// A figure of the season judged beside the rates: its name and the comparison, within
// 3 SE of one replay or a miss.
struct JudgedFigure {
  std::string name;
  Comparison c;
  int decimals = 2;
};

struct SummaryRow {
  std::string season;
  std::vector<std::pair<Rate, Comparison>> rates;
  std::vector<JudgedFigure> judged;
  double inningsPercent = 0, opsCorrelation = 0;
  std::size_t regulars = 0, regularsSat = 0;
  std::vector<std::string> misses;  // the goal's figures this season misses
};

std::string Fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// Where the outs, errors and double plays fall, per team-game by position, replay (real
// from the players' real lines over the clubs' real team-games); and the intentional
// walks, which the teams table does not count. Explains error and double-play misses:
// a league short of errors at one position only, or double plays credited to more
// fielders each than the real ones were.
void PrintFieldingByPosition(const SeasonReplay& s, double realTeamGames) {
  const double replayGames = s.scoring.games;
  if (replayGames <= 0 || realTeamGames <= 0) return;
  auto per = [](double v, double games) { return Fixed(v / games, 2); };
  std::printf("    intentional walks %.2f (%s)\n", s.replayIntentionalWalks / replayGames,
              s.realIntentionalWalks > 0 ? per(s.realIntentionalWalks, realTeamGames).c_str() : "n/a");
  std::printf("    fielding per team-game by position, replay (real):\n      %-4s %13s %13s %13s %13s\n", "pos",
              "putouts", "assists", "errors", "DP credits");
  static const char* const kNames[10] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  PositionFielding replayAll, realAll;
  for (int pos = 1; pos <= 9; ++pos) {
    const PositionFielding& a = s.replayFielding[U(pos)];
    const PositionFielding& b = s.realFielding[U(pos)];
    std::printf("      %-4s %5s (%5s) %5s (%5s) %5s (%5s) %5s (%5s)\n", kNames[pos], per(a.putouts, replayGames).c_str(),
                per(b.putouts, realTeamGames).c_str(), per(a.assists, replayGames).c_str(),
                per(b.assists, realTeamGames).c_str(), per(a.errors, replayGames).c_str(),
                per(b.errors, realTeamGames).c_str(), per(a.doublePlays, replayGames).c_str(),
                per(b.doublePlays, realTeamGames).c_str());
    for (auto [from, into] : {std::pair{&a, &replayAll}, std::pair{&b, &realAll}}) {
      into->putouts += from->putouts;
      into->assists += from->assists;
      into->errors += from->errors;
      into->doublePlays += from->doublePlays;
    }
  }
  std::printf("      %-4s %5s (%5s) %5s (%5s) %5s (%5s) %5s (%5s)\n", "all", per(replayAll.putouts, replayGames).c_str(),
              per(realAll.putouts, realTeamGames).c_str(), per(replayAll.assists, replayGames).c_str(),
              per(realAll.assists, realTeamGames).c_str(), per(replayAll.errors, replayGames).c_str(),
              per(realAll.errors, realTeamGames).c_str(), per(replayAll.doublePlays, replayGames).c_str(),
              per(realAll.doublePlays, realTeamGames).c_str());
}

void PrintSeason(const SeasonReplay& s, const std::map<std::string, RealClub>& realClubs, std::FILE* csv,
                 std::FILE* playersCsv, std::FILE* pitchersCsv, std::vector<Miss>& misses, SummaryRow& row) {
  const double seeds = static_cast<double>(s.runs.size());
  const std::string title = std::to_string(s.season.year) + " " + std::string(s.season.leagueName);
  row.season = title;

  // The real league, each club weighted by the share of its games the replay played.
  LeagueCounts real;
  RunScoring realScoring;
  bool realEarnedKnown = true, realCaughtKnown = true, realDoublePlaysKnown = true, realOutsKnown = true;
  bool noStrikeouts = false, noSteals = false, noHitByPitch = false, noSacrificeFlies = false;
  bool noCaughtStealing = false, noDoublePlays = false;
  std::map<int, double> shareOfTeam;  // the share of each club's real games the replay played
  std::vector<double> replayWinShare, realWinShare;
  std::vector<std::string> unmatched;
  double realTeamGames = 0;  // the clubs' whole real seasons, for the players' real lines
  double realPinchHitters = 0, realPinchRunners = 0;
  bool realSubstitutesKnown = true;
  for (const auto& [team, club] : s.clubs) {
    auto it = realClubs.find(ClubKey(s.season.year, club.id));
    if (it == realClubs.end() || it->second.games <= 0) {
      unmatched.push_back(club.id);
      continue;
    }
    const RealClub& rc = it->second;
    realTeamGames += rc.games;
    const double share = (club.games / seeds) / rc.games;
    shareOfTeam[team] = share;
    real.Add(rc.counts, share);
    realScoring.games += rc.games * share;
    realScoring.runs += rc.counts.runs * share;
    realScoring.onBase += (rc.counts.hits + rc.counts.walks + rc.counts.hitByPitch) * share;
    realScoring.atBats += rc.counts.atBats * share;
    realScoring.hits += rc.counts.hits * share;
    auto addKnown = [&](double v, double& into, bool& known) {
      if (v < 0) known = false;
      else into += v * share;
    };
    addKnown(rc.earnedRuns, realScoring.earnedRuns, realEarnedKnown);
    addKnown(rc.caughtStealing, realScoring.caughtStealing, realCaughtKnown);
    addKnown(rc.doublePlays, realScoring.doublePlays, realDoublePlaysKnown);
    addKnown(rc.outs, realScoring.outs, realOutsKnown);
    addKnown(rc.pinchHitters, realPinchHitters, realSubstitutesKnown);
    addKnown(rc.pinchRunners, realPinchRunners, realSubstitutesKnown);
    noStrikeouts = noStrikeouts || rc.noStrikeouts;
    noSteals = noSteals || rc.noSteals;
    noHitByPitch = noHitByPitch || rc.noHitByPitch;
    noSacrificeFlies = noSacrificeFlies || rc.noSacrificeFlies;
    noCaughtStealing = noCaughtStealing || rc.noCaughtStealing;
    noDoublePlays = noDoublePlays || rc.noDoublePlays;
    if (club.wins + club.losses > 0 && rc.wins + rc.losses > 0) {
      replayWinShare.push_back(static_cast<double>(club.wins) / (club.wins + club.losses));
      realWinShare.push_back(static_cast<double>(rc.wins) / (rc.wins + rc.losses));
    }
  }
  // On-base figures leave out what the real table does not count, on both sides.
  LeagueCounts replay = s.league;
  if (noHitByPitch) replay.hitByPitch = real.hitByPitch = 0;
  if (noSacrificeFlies) replay.sacrificeFlies = real.sacrificeFlies = 0;
  const LeagueCounts one = replay.Per(seeds);
  // The players' real lines, each club weighted as above: the lines the engine plays
  // from. Strikeouts are judged against them (a season's teams table can disagree with
  // its player lines, and the import fills a season's missing strikeouts into the
  // lines), the outfield assists too (the teams table has none).
  LeagueCounts realLines;
  realLines.games = realScoring.games;
  for (const auto& [number, f] : s.players) {
    auto it = shareOfTeam.find(f.team);
    if (it == shareOfTeam.end()) continue;
    LeagueCounts line = f.realBatting;
    line.games = 0;
    line.outfieldAssists = f.realOutfieldAssists;
    realLines.Add(line, it->second);
  }
  if (noHitByPitch) realLines.hitByPitch = 0;
  if (noSacrificeFlies) realLines.sacrificeFlies = 0;

  std::printf("\n%s: rates over %d replay%s against the real season (clubs weighted by replayed games)\n",
              title.c_str(), static_cast<int>(seeds), seeds > 1 ? "s" : "");
  if (!unmatched.empty()) {
    std::printf("  clubs not found in the teams table:");
    for (const auto& id : unmatched) std::printf(" %s", id.c_str());
    std::printf("\n");
  }
  std::printf("  %-10s %9s %9s %8s %8s %8s\n", "rate", "replay", "real", "diff %", "SE(1)", "diff/SE");
  for (Rate rate : kRates) {
    const bool fromLines =
        rate == Rate::Strikeouts || rate == Rate::StrikeoutsPerPa || rate == Rate::OutfieldAssists;
    const bool unknown = (fromLines && PerGameCountOrLine(realLines, rate) <= 0) ||
                         (rate == Rate::StolenBases && noSteals) ||
                         (rate == Rate::HitByPitchPerPa && noHitByPitch) ||
                         (rate == Rate::CaughtStealing && noCaughtStealing) ||
                         (rate == Rate::DoublePlays && noDoublePlays);
    const Comparison c = Compare(replay, one, fromLines ? realLines : real, rate);
    const int d = RateDecimals(rate);
    std::string name(RateName(rate));
    if (rate == Rate::OnBase && (noHitByPitch || noSacrificeFlies))
      name += noHitByPitch && noSacrificeFlies ? "~" : noHitByPitch ? "-" : "'";
    if (unknown) {
      std::printf("  %-10s %9s %9s %8s %8s %8s   (%s)\n", name.c_str(), Fixed(c.replay, d).c_str(), "n/a", "",
                  Fixed(c.standardError, d + 1).c_str(), "",
                  fromLines ? "not in the players' real lines" : "not in the teams table");
      if (csv)
        std::fprintf(csv, "%d,%s,%s,%.6f,,,%.6f,,\n", s.season.year, Quoted(s.season.leagueCode).c_str(),
                     Quoted(RateName(rate)).c_str(), c.replay, c.standardError);
      continue;
    }
    const std::string why = MissOf(rate, c);
    std::printf("  %-10s %9s %9s %+8.1f %8s %+8.1f%s%s%s\n", name.c_str(), Fixed(c.replay, d).c_str(),
                Fixed(c.real, d).c_str(), c.differencePercent, Fixed(c.standardError, d + 1).c_str(),
                c.differenceInErrors, fromLines ? "  (players' real lines)" : "", why.empty() ? "" : "   MISS: ",
                why.c_str());
    if (!why.empty()) misses.push_back({title, name, c, why});
    row.rates.emplace_back(rate, c);
    if (GoalRate(rate) && !why.empty()) row.misses.push_back(name);
    if (csv)
      std::fprintf(csv, "%d,%s,%s,%.6f,%.6f,%.4f,%.6f,%.4f,%s\n", s.season.year,
                   Quoted(s.season.leagueCode).c_str(), Quoted(RateName(rate)).c_str(), c.replay, c.real,
                   c.differencePercent, c.standardError, c.differenceInErrors, Quoted(why).c_str());
  }
  if (noHitByPitch || noSacrificeFlies)
    std::printf("  (OBP%s: the teams table has no %s for this season; left out of both sides)\n",
                noHitByPitch && noSacrificeFlies ? "~" : noHitByPitch ? "-" : "'",
                noHitByPitch && noSacrificeFlies ? "HBP or SF" : noHitByPitch ? "HBP" : "SF");

  // Where the runs come from: how many baserunners score, how many are stranded, and
  // the outs that remove them, per team-game (real where the teams table has it).
  {
    const RunScoring& r = s.scoring;
    const RunScoring& q = realScoring;
    auto per = [](double v, double games) { return games > 0 ? v / games : 0.0; };
    auto realOr = [&](bool known, double v) { return known ? Fixed(per(v, q.games), 2) : std::string("n/a"); };
    std::printf("  run scoring per team-game, replay (real): runs %.2f (%.2f), baserunners H+BB+HBP %.2f (%.2f),"
                " runs per baserunner %.3f (%.3f), earned share %.3f (%s)\n",
                per(r.runs, r.games), per(q.runs, q.games), per(r.onBase, r.games), per(q.onBase, q.games),
                per(r.runs, r.onBase), per(q.runs, q.onBase), per(r.earnedRuns, r.runs),
                realEarnedKnown && q.runs > 0 ? Fixed(q.earnedRuns / q.runs, 3).c_str() : "n/a");
    std::printf("    left on base %.2f, sacrifice hits %.2f, caught stealing %.2f (%s), grounded into DP %.2f,"
                " double plays turned %.2f (%s), outs %.2f, batters faced %.2f\n",
                per(r.leftOnBase, r.games), per(r.sacrificeHits, r.games), per(r.caughtStealing, r.games),
                realOr(realCaughtKnown, q.caughtStealing).c_str(), per(r.groundedIntoDoublePlays, r.games),
                per(r.doublePlays, r.games), realOr(realDoublePlaysKnown, q.doublePlays).c_str(), per(r.outs, r.games),
                per(r.battersFaced, r.games));
    // Outs that no at-bat without a hit accounts for: sacrifices and outs on the bases,
    // less the batters who reached without a hit and without an out (safe on an error,
    // a dropped third strike). Low against the real figure means too many such batters
    // or too few outs on the bases: more plate appearances at the same batting rates.
    const double realBeyond = q.outs - (q.atBats - q.hits);
    std::printf("    at-bats %.2f (%.2f), outs %.2f (%s), outs beyond at-bats without a hit %.2f (%s)\n",
                per(r.atBats, r.games), per(q.atBats, q.games), per(r.outs, r.games),
                realOr(realOutsKnown, q.outs).c_str(), per(r.outs - (r.atBats - r.hits), r.games),
                realOutsKnown ? Fixed(per(realBeyond, q.games), 2).c_str() : "n/a");
    // The plate appearances a team-game above real, accounted for. Each one ends with
    // the batter out or on base, so PA - (H+BB+HBP) = outs - (outs beyond at-bats
    // without a hit), sacrifice hits aside (in neither side's PA): longer games, more
    // baserunners, or fewer outs on the bases net of the batters safe without a hit.
    // Of the last, the outs on the bases the real season's fielders made that the
    // replay's did not, where the tables count them (a positive figure: outs the replay
    // leaves to its batters); the rest is pickoffs, runners thrown out by infielders,
    // batters safe on errors and sacrifices, which no table counts.
    if (realOutsKnown && r.games > 0 && q.games > 0 && one.games > 0 && real.games > 0) {
      auto pa = [](const LeagueCounts& c) { return (c.atBats + c.walks + c.hitByPitch + c.sacrificeFlies) / c.games; };
      const double beyond = per(realBeyond, q.games) - per(r.outs - (r.atBats - r.hits), r.games);
      const double assists = realLines.games > 0 && realLines.outfieldAssists > 0
                                 ? realLines.outfieldAssists / realLines.games - one.outfieldAssists / one.games
                                 : 0;
      const double doublePlays = realDoublePlaysKnown ? per(q.doublePlays, q.games) - per(r.doublePlays, r.games) : 0;
      const double caught = realCaughtKnown ? per(q.caughtStealing, q.games) - per(r.caughtStealing, r.games) : 0;
      auto sign = [](bool known, double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%+.2f", v);
        return known ? std::string(text) : std::string("n/a");
      };
      std::printf("    plate appearances above real %+.2f: outs %+.2f, baserunners %+.2f, outs on the bases short net"
                  " of batters safe without a hit %+.2f (outfield assists %s, double plays %s, caught stealing %s,"
                  " the rest %+.2f)\n",
                  pa(one) - pa(real), per(r.outs, r.games) - per(q.outs, q.games),
                  per(r.onBase, r.games) - per(q.onBase, q.games), beyond,
                  sign(realLines.outfieldAssists > 0, assists).c_str(), sign(realDoublePlaysKnown, doublePlays).c_str(),
                  sign(realCaughtKnown, caught).c_str(), beyond - assists - doublePlays - caught);
    }
  }

  PrintFieldingByPosition(s, realTeamGames);

  const double winRank = RankCorrelation(replayWinShare, realWinShare);
  std::printf("  winning percentage, replayed against real: rank correlation %.3f over %zu clubs\n", winRank,
              replayWinShare.size());

  // Regulars and starters.
  // A regular played when he came to the plate at least half as often per replay as in
  // life; the OPS correlation is taken over those, the rest are counted as having sat.
  // The starters' real innings and starts are weighted by their club's share of real
  // games replayed, as the rates are.
  std::vector<double> replayOps, realOps, replayInnings, realInnings;
  double replayStarts = 0, realStarts = 0, realIp = 0, replayIp = 0;
  std::size_t regulars = 0, regularsSat = 0, overused = 0;
  std::string whoSat, whoOverused;
  std::array<double, 3> realUse{}, replayUse{};
  auto plateAppearances = [](const LeagueCounts& c) { return c.atBats + c.walks + c.hitByPitch + c.sacrificeFlies; };
  for (const auto& [number, f] : s.players) {
    const auto club = shareOfTeam.find(f.team);
    const double share = club == shareOfTeam.end() ? 1.0 : club->second;
    const double realPa = plateAppearances(f.realBatting);
    if (realPa >= kRegularPlateAppearances) {
      ++regulars;
      if (plateAppearances(f.replayBatting) / seeds >= 0.5 * realPa * share) {
        realOps.push_back(RateOf(f.realBatting, Rate::OnBase) + RateOf(f.realBatting, Rate::Slugging));
        replayOps.push_back(RateOf(f.replayBatting, Rate::OnBase) + RateOf(f.replayBatting, Rate::Slugging));
      } else {
        ++regularsSat;
        const auto club = s.clubs.find(f.team);
        whoSat += "      " + f.name + " (" + (club == s.clubs.end() ? std::string("?") : club->second.id) + "): " +
                  Fixed(plateAppearances(f.replayBatting) / seeds, 0) + " PA per replay, " + Fixed(realPa, 0) +
                  " real\n";
      }
    }
    // A man of a part of the season who bats half as often again as he did: the lineup
    // chose him over the men who shared his place.
    if (realPa >= kOverusedPlateAppearances && plateAppearances(f.replayBatting) / seeds >= 1.5 * realPa * share) {
      ++overused;
      const auto club = s.clubs.find(f.team);
      whoOverused += "      " + f.name + " (" + (club == s.clubs.end() ? std::string("?") : club->second.id) + "): " +
                     Fixed(plateAppearances(f.replayBatting) / seeds, 0) + " PA per replay, " + Fixed(realPa, 0) +
                     " real\n";
    }
    if (playersCsv != nullptr && f.realRead) {
      const auto club = s.clubs.find(f.team);
      std::fprintf(playersCsv, "%d,%s,%s,%s,%d,%.0f,%.1f,%d,%d\n", s.season.year, Quoted(s.season.leagueCode).c_str(),
                   Quoted(club == s.clubs.end() ? std::string("?") : club->second.id).c_str(), Quoted(f.name).c_str(),
                   f.realGames, realPa, plateAppearances(f.replayBatting) / seeds, f.windowFrom, f.windowTo);
    }
    if (pitchersCsv != nullptr && f.realRead && (f.realStarts > 0 || f.realUse[0] > 0 || f.replayStarts > 0)) {
      const auto club = s.clubs.find(f.team);
      std::fprintf(pitchersCsv, "%d,%s,%s,%s,%.3f,%d,%d,%.0f,%.1f,%.1f,%.1f,%.1f,%.1f,%d,%d\n", s.season.year,
                   Quoted(s.season.leagueCode).c_str(),
                   Quoted(club == s.clubs.end() ? std::string("?") : club->second.id).c_str(), Quoted(f.name).c_str(),
                   share, f.realStarts, f.realStarts + static_cast<int>(f.realUse[0]), f.realUse[1], f.realOuts / 3.0,
                   f.replayStarts / seeds, (f.replayStarts + f.replayUse[0]) / seeds, f.replayUse[1] / seeds,
                   f.replayOuts / 3.0 / seeds, f.windowFrom, f.windowTo);
    }
    for (std::size_t k = 0; k < 3; ++k) {
      realUse[k] += f.realUse[k] * share;
      replayUse[k] += f.replayUse[k] / seeds;
    }
    if (f.realStarts >= kStarterStarts) {
      realInnings.push_back(f.realOuts / 3.0 * share);
      replayInnings.push_back(f.replayOuts / 3.0 / seeds);
      realIp += f.realOuts / 3.0 * share;
      replayIp += f.replayOuts / 3.0 / seeds;
      realStarts += f.realStarts * share;
      replayStarts += f.replayStarts / seeds;
    }
  }
  auto mean = [](const std::vector<double>& v) {
    double t = 0;
    for (double x : v) t += x;
    return v.empty() ? 0.0 : t / static_cast<double>(v.size());
  };
  const double opsCorrelation = Correlation(replayOps, realOps);
  std::printf("  regulars (%d+ real PA): %zu players, %zu sat (under half their real PA per replay);"
              " over the %zu who played OPS correlation %.3f, mean OPS replay %.3f real %.3f%s\n",
              kRegularPlateAppearances, regulars, regularsSat, realOps.size(), opsCorrelation, mean(replayOps),
              mean(realOps), opsCorrelation < kRegularsOpsCorrelation ? "   MISS: below 0.9" : "");
  std::printf("%s", whoSat.c_str());
  std::printf("  batted half as often again as in life (%d+ real PA): %zu players\n%s", kOverusedPlateAppearances, overused,
              whoOverused.c_str());
  const double inningsCorrelation = Correlation(replayInnings, realInnings);
  const double inningsPercent = realIp > 0 ? 100.0 * replayIp / realIp : 0.0;
  const bool inningsMiss = std::fabs(inningsPercent - 100) > kStarterInningsBand;
  std::printf("  starters (%d+ real starts): %zu pitchers, innings replay %.0f real %.0f (%.1f %%, clubs weighted),"
              " correlation %.3f, innings per start replay %.2f real %.2f%s\n",
              kStarterStarts, realInnings.size(), replayIp, realIp, inningsPercent, inningsCorrelation,
              replayStarts > 0 ? replayIp / replayStarts : 0.0, realStarts > 0 ? realIp / realStarts : 0.0,
              inningsMiss ? "   MISS: beyond 10 %" : "");
  {
    const double games = realScoring.games;
    auto per = [&](double v) { return games > 0 ? v / games : 0.0; };
    std::printf("    per team-game, replay (real): relief appearances %.2f (%.2f), complete games %.3f (%.3f),"
                " saves %.3f (%.3f)\n",
                per(replayUse[0]), per(realUse[0]), per(replayUse[1]), per(realUse[1]), per(replayUse[2]),
                per(realUse[2]));
    // The appearances table has no pinch hitters or runners for the early seasons.
    auto real = [&](double v) { return realSubstitutesKnown ? Fixed(per(v), 3) : std::string("n/a"); };
    std::printf("    per team-game, replay (real): pinch hitters %.3f (%s), pinch runners %.3f (%s)%s\n",
                per(s.replayPinchHitters / seeds), real(realPinchHitters).c_str(), per(s.replayPinchRunners / seeds),
                real(realPinchRunners).c_str(), realSubstitutesKnown ? "" : "  (not in the appearances table)");
  }
  row.inningsPercent = inningsPercent;
  row.opsCorrelation = opsCorrelation;
  row.regulars = regulars;
  row.regularsSat = regularsSat;
  if (inningsMiss) row.misses.push_back("starters' IP");
  if (opsCorrelation < kRegularsOpsCorrelation) row.misses.push_back("OPS r");
  if (regularsSat > 0) row.misses.push_back("regulars sat");
  {
    // The figures of the team-game judged beside the rates, each against 3 standard
    // errors of one replay. Plate appearances and baserunners a team-game vary with the
    // baserunners (the outs are fixed), so both take the baserunners' Poisson spread;
    // runs per baserunner and complete games per team-game are shares (binomial);
    // relief appearances a Poisson count.
    const RunScoring& r = s.scoring;
    const double games1 = r.games / seeds, onBase1 = r.onBase / seeds;
    const double realGames = realScoring.games;
    auto judge = [&](const char* name, double replayValue, double realValue, double standardError, int decimals) {
      JudgedFigure f{name, {}, decimals};
      f.c.replay = replayValue;
      f.c.real = realValue;
      f.c.differencePercent = realValue != 0 ? 100.0 * (replayValue - realValue) / realValue : 0.0;
      f.c.standardError = standardError;
      f.c.differenceInErrors = standardError > 0 ? (replayValue - realValue) / standardError : 0.0;
      const bool miss = std::fabs(replayValue - realValue) > 3 * standardError;
      std::printf("  judged %-6s %9s %9s %+8.1f %8s %+8.1f%s\n", name, Fixed(replayValue, decimals).c_str(),
                  Fixed(realValue, decimals).c_str(), f.c.differencePercent, Fixed(standardError, decimals + 1).c_str(),
                  f.c.differenceInErrors, miss ? "   MISS: beyond 3 SE" : "");
      if (miss) row.misses.push_back(name);
      row.judged.push_back(std::move(f));
    };
    auto pa = [](const LeagueCounts& c) { return c.atBats + c.walks + c.hitByPitch + c.sacrificeFlies; };
    auto onBase = [](const LeagueCounts& c) { return c.hits + c.walks + c.hitByPitch; };
    if (games1 > 0 && realGames > 0 && onBase1 > 0) {
      const double brSpread = std::sqrt(onBase1) / games1;
      judge("PA/G", pa(one) / one.games, pa(real) / real.games, brSpread, 2);
      judge("BR/G", onBase(one) / one.games, onBase(real) / real.games, brSpread, 2);
      const double share = realScoring.onBase > 0 ? realScoring.runs / realScoring.onBase : 0;
      judge("R/BR", r.runs / r.onBase, share, std::sqrt(share * (1 - share) / onBase1), 3);
      judge("RA/G", replayUse[0] / games1, realUse[0] / realGames, std::sqrt(replayUse[0]) / games1, 2);
      const double cg = realUse[1] / realGames;
      judge("CG/G", replayUse[1] / games1, cg, std::sqrt(std::max(cg * (1 - cg), 0.0) / games1), 3);
    }
  }
  std::printf("    starts by these pitchers per seed: replay %.0f real %.0f\n", replayStarts, realStarts);

  // Who pitched: the at-bats against pitchers grouped by their real at-bats against.
  const PitcherUsage& u = s.usage;
  double realAb = 0, realH = 0, replayAb = 0;
  for (int g = 0; g < kUsageGroups; ++g) {
    realAb += u.realAtBats[U(g)];
    realH += u.realHits[U(g)];
    replayAb += u.replayAtBats[U(g)];
  }
  std::printf("  at-bats against pitchers by their real at-bats against, share replay (real) and real hits per at-bat:\n   ");
  static const char* const kGroupNames[kUsageGroups] = {"<50", "50-199", "200-499", "500-999", "1000+"};
  for (int g = 0; g < kUsageGroups; ++g) {
    const double ra = u.realAtBats[U(g)];
    std::printf(" %s %.1f%% (%.1f%%) %.3f;", kGroupNames[g], replayAb > 0 ? 100.0 * u.replayAtBats[U(g)] / replayAb : 0.0,
                realAb > 0 ? 100.0 * ra / realAb : 0.0, ra > 0 ? u.realHits[U(g)] / ra : 0.0);
  }
  const double usageEffect = replayAb > 0 && realAb > 0 && realH > 0 ? (u.replayAtRealRate / replayAb) / (realH / realAb) : 0;
  std::printf("\n    the replay's pitchers at their real rates: hits per at-bat %+.1f %% against the league's\n",
              100.0 * (usageEffect - 1));
  // Who batted: the batters' real averages and strikeout rates at the replay's own
  // at-bats against the real lines' own, and the shares of the at-bats, replay (real), that the pitchers (5
  // or more real games pitched) and the other batters of under 100 real at-bats took.
  // A replay that gives its better hitters more of the at-bats than life did bats
  // higher with every batter at his real rate.
  {
    constexpr double kFewAtBats = 100;
    double atBats = 0, atRealRate = 0, strikeoutsAtRealRate = 0, realAtBats = 0;
    // Walks per plate appearance (at-bats, walks, hit batsmen) alike.
    double appearances = 0, walksAtRealRate = 0, realAppearances = 0, realWalks = 0;
    std::array<double, 2> replayShare{}, realShare{};  // pitchers, batters of few real at-bats
    for (const auto& [number, f] : s.players) {
      const auto club = shareOfTeam.find(f.team);
      if (club == shareOfTeam.end()) continue;
      const double replayed = f.replayBatting.atBats / seeds;
      const double realWeighted = f.realBatting.atBats * club->second;
      atBats += replayed;
      realAtBats += realWeighted;
      const double realPa = f.realBatting.atBats + f.realBatting.walks + f.realBatting.hitByPitch;
      const double replayedPa = (f.replayBatting.atBats + f.replayBatting.walks + f.replayBatting.hitByPitch) / seeds;
      appearances += replayedPa;
      realAppearances += realPa * club->second;
      realWalks += f.realBatting.walks * club->second;
      if (realPa > 0) walksAtRealRate += replayedPa * f.realBatting.walks / realPa;
      if (f.realBatting.atBats > 0) {
        atRealRate += replayed * f.realBatting.hits / f.realBatting.atBats;
        strikeoutsAtRealRate += replayed * f.realBatting.strikeouts / f.realBatting.atBats;
      }
      const bool pitcher = f.realStarts + f.realUse[0] >= 5;
      if (pitcher || f.realBatting.atBats < kFewAtBats) {
        replayShare[pitcher ? 0 : 1] += replayed;
        realShare[pitcher ? 0 : 1] += realWeighted;
      }
    }
    auto percent = [](double part, double whole) { return whole > 0 ? 100.0 * part / whole : 0.0; };
    auto against = [&](double atRate, double realCount) {
      return atBats > 0 && realCount > 0 && realLines.atBats > 0 ? percent(atRate / atBats, realCount / realLines.atBats) - 100
                                                                : 0.0;
    };
    std::printf("  the replay's batters at their real rates: hits per at-bat %+.1f %%, strikeouts %+.1f %% against the"
                " players' real lines; at-bats of the pitchers %.1f %% (%.1f %%), of the other batters under %.0f real"
                " at-bats %.1f %% (%.1f %%)\n",
                against(atRealRate, realLines.hits), against(strikeoutsAtRealRate, realLines.strikeouts),
                percent(replayShare[0], atBats), percent(realShare[0], realAtBats), kFewAtBats,
                percent(replayShare[1], atBats), percent(realShare[1], realAtBats));
    // The same for walks, of the batters and of the pitchers: a replay that gives more of
    // its plate appearances to men who walk (or walk batters) less than the league walks
    // less with every man at his real rate.
    const double batterWalks = appearances > 0 && realWalks > 0 ? percent(walksAtRealRate / appearances, realWalks / realAppearances) - 100 : 0.0;
    const double pitcherWalks = u.replayFaced > 0 && u.realWalks > 0
                                    ? percent(u.walksAtRealRate / u.replayFaced, u.realWalks / u.realFaced) - 100
                                    : 0.0;
    std::printf("  walks per plate appearance at the replay's plate appearances and each man's real rate, against the"
                " real lines': batters %+.1f %%, pitchers %+.1f %%\n",
                batterWalks, pitcherWalks);
    if (csv) {
      const std::string lead = std::to_string(s.season.year) + "," + Quoted(s.season.leagueCode) + ",";
      std::fprintf(csv, "%s%s,%.6f,,,,,\n", lead.c_str(), Quoted("batters walks effect").c_str(), batterWalks);
      std::fprintf(csv, "%s%s,%.6f,,,,,\n", lead.c_str(), Quoted("pitchers walks effect").c_str(), pitcherWalks);
    }
  }
  // What the division of the real lines between the hands adds at the replay's hand mix.
  auto promise = [](const SplitPromise& p, int m) { return p.whole[U(m)] > 0 ? 100.0 * (p.split[U(m)] / p.whole[U(m)] - 1) : 0.0; };
  std::printf("  real split lines at the replayed at-bats against each hand, against the whole real lines:\n"
              "    batters H %+.1f %%, 2B %+.1f %%, 3B %+.1f %%, HR %+.1f %%; pitchers H %+.1f %%, 2B %+.1f %%, 3B %+.1f %%, HR %+.1f %%\n",
              promise(s.batting, 0), promise(s.batting, 1), promise(s.batting, 2), promise(s.batting, 3),
              promise(s.pitching, 0), promise(s.pitching, 1), promise(s.pitching, 2), promise(s.pitching, 3));
  if (csv) {
    const std::string lead = std::to_string(s.season.year) + "," + Quoted(s.season.leagueCode) + ",";
    auto item = [&](const char* figure, double replayValue, std::optional<double> realValue) {
      std::fprintf(csv, "%s%s,%.6f,%s,,,,\n", lead.c_str(), Quoted(figure).c_str(), replayValue,
                   realValue ? Fixed(*realValue, 6).c_str() : "");
    };
    item("pitcher usage hits effect", usageEffect, std::nullopt);
    item("split lines batters HR", promise(s.batting, 3), std::nullopt);
    item("split lines batters 3B", promise(s.batting, 2), std::nullopt);
    item("split lines pitchers HR", promise(s.pitching, 3), std::nullopt);
    item("win% rank correlation", winRank, std::nullopt);
    item("regulars OPS correlation", opsCorrelation, std::nullopt);
    item("regulars mean OPS", mean(replayOps), mean(realOps));
    item("regulars", static_cast<double>(regulars), std::nullopt);
    item("regulars who sat", static_cast<double>(regularsSat), std::nullopt);
    item("starters innings correlation", inningsCorrelation, std::nullopt);
    item("starters innings", replayIp, realIp);
  }
}

// ---------------------------------------------------------------------------

// One judged figure over the seasons: in how many the replay stood above the real
// figure and in how many below, and the mean of its differences in per cent. A figure
// on one side in more than all but three of the seasons (11 of 14) is biased; the
// average's mean difference must stay within half a per cent.
struct SeasonsBias {
  std::string name;
  int above = 0, below = 0, seasons = 0;
  double meanPercent = 0;
  bool biased = false;
};
constexpr double kAverageMeanBand = 0.5;  // per cent

std::vector<SeasonsBias> BiasesOverSeasons(const std::vector<SummaryRow>& rows) {
  std::vector<SeasonsBias> out;
  auto add = [&](const std::string& name, const Comparison& c) {
    auto it = std::find_if(out.begin(), out.end(), [&](const SeasonsBias& b) { return b.name == name; });
    if (it == out.end()) {
      out.push_back({name});
      it = out.end() - 1;
    }
    ++it->seasons;
    it->above += c.replay > c.real ? 1 : 0;
    it->below += c.replay < c.real ? 1 : 0;
    it->meanPercent += c.differencePercent;
  };
  for (const SummaryRow& row : rows) {
    for (const auto& [rate, c] : row.rates)
      if (GoalRate(rate)) add(std::string(RateName(rate)), c);
    for (const JudgedFigure& f : row.judged) add(f.name, f.c);
  }
  for (SeasonsBias& b : out) {
    b.meanPercent /= b.seasons;
    b.biased = b.seasons >= 4 && (b.above > b.seasons - 3 || b.below > b.seasons - 3);
    if (b.name == RateName(Rate::Average) && std::fabs(b.meanPercent) > kAverageMeanBand) b.biased = true;
  }
  return out;
}

// The table of the seasons' main figures: each replayed rate with the real one and the
// difference in standard errors of one replay, a star where it misses.
bool WriteMarkdown(const std::string& file, const std::vector<SummaryRow>& rows,
                   const std::vector<std::uint64_t>& seeds) {
  std::FILE* out = std::fopen(file.c_str(), "w");
  if (!out) return false;
  static constexpr Rate kShown[] = {Rate::RunsPerGame,  Rate::Average,     Rate::OnBase,
                                    Rate::HomeRunsPerPa, Rate::WalksPerPa, Rate::StrikeoutsPerPa,
                                    Rate::Doubles,      Rate::Triples,     Rate::DoublePlays,
                                    Rate::Errors,       Rate::StolenBases, Rate::OutfieldAssists};
  static const char* const kJudged[] = {"PA/G", "BR/G", "R/BR", "RA/G", "CG/G"};
  std::fprintf(out, "| season |");
  for (Rate rate : kShown) std::fprintf(out, " %s |", std::string(RateName(rate)).c_str());
  for (const char* name : kJudged) std::fprintf(out, " %s |", name);
  std::fprintf(out, " starters' IP | regulars' OPS r | regulars sat | goal |\n|---|");
  for (std::size_t i = 0; i < std::size(kShown) + std::size(kJudged) + 4; ++i) std::fprintf(out, "---|");
  std::fprintf(out, "\n");
  for (const SummaryRow& row : rows) {
    std::fprintf(out, "| %s |", row.season.c_str());
    for (Rate rate : kShown) {
      auto it = std::find_if(row.rates.begin(), row.rates.end(), [&](const auto& rc) { return rc.first == rate; });
      if (it == row.rates.end()) {
        std::fprintf(out, " n/a |");
        continue;
      }
      const Comparison& c = it->second;
      const int d = RateDecimals(rate);
      std::fprintf(out, " %s (%s) %+.1f%s |", Fixed(c.replay, d).c_str(), Fixed(c.real, d).c_str(),
                   c.differenceInErrors, MissOf(rate, c).empty() ? "" : " *");
    }
    for (const char* name : kJudged) {
      auto it = std::find_if(row.judged.begin(), row.judged.end(), [&](const JudgedFigure& f) { return f.name == name; });
      if (it == row.judged.end()) {
        std::fprintf(out, " n/a |");
        continue;
      }
      std::fprintf(out, " %s (%s) %+.1f%s |", Fixed(it->c.replay, it->decimals).c_str(),
                   Fixed(it->c.real, it->decimals).c_str(), it->c.differenceInErrors,
                   std::fabs(it->c.differenceInErrors) > 3 ? " *" : "");
    }
    std::fprintf(out, " %.1f %%%s | %.3f%s | %zu of %zu | %s |\n", row.inningsPercent,
                 std::fabs(row.inningsPercent - 100) > kStarterInningsBand ? " *" : "", row.opsCorrelation,
                 row.opsCorrelation < kRegularsOpsCorrelation ? " *" : "", row.regularsSat, row.regulars,
                 row.misses.empty() ? "met" : "missed");
  }
  std::string seedList;
  for (std::uint64_t seed : seeds) seedList += (seedList.empty() ? "" : ", ") + std::to_string(seed);
  std::fprintf(out, "\nEach rate: replay (real) and the difference in standard errors of one replay, over %zu"
                    " seed%s (%s); * misses (3 SE, or R/G 2 %%, AVG .003, HR, BB and SO per PA 5 %%, starters' innings"
                    " 10 %%, OPS correlation 0.9, a regular who sat). PA/G and BR/G: plate appearances and baserunners"
                    " (H+BB+HBP) a team-game; R/BR runs per baserunner; RA/G relief appearances and CG/G complete"
                    " games a team-game.\n",
               seeds.size(), seeds.size() == 1 ? "" : "s", seedList.c_str());
  std::fprintf(out, "\n| over the seasons | above real | below real | mean difference | |\n|---|---|---|---|---|\n");
  for (const SeasonsBias& b : BiasesOverSeasons(rows))
    std::fprintf(out, "| %s | %d of %d | %d of %d | %+.1f %% | %s |\n", b.name.c_str(), b.above, b.seasons, b.below,
                 b.seasons, b.meanPercent, b.biased ? "biased" : "");
  std::fprintf(out,
               "\nRules beyond the game's own that steer a replay toward its real season, each only where the league"
               " replays a real season with its real rosters: seven. The league's outfield throws: a calibration factor"
               " (the real season's outfield assists per at-bat over the replay's, squared and held to 0.5..2). On a"
               " single, and on the tag-ups after a catch short of a deep fly, it divides each runner's chance of one"
               " base more as the game builds it, before the chance is held to 100, so that a runner the game makes"
               " certain (a third of the lead runners of a single in the 1880s seasons, more than half the runners"
               " on third tagging up) can draw a throw; on a deep fly, whose runner on third the game means to be"
               " certain, and on every other outfield throw at a runner it multiplies the out chance."
               " Either way it is the safe chance the base coach shows and the race is rolled from, and the"
               " computer's sends weigh the game's own chance (the single's form measured alone over the 14 seasons"
               " on 6 seeds: OFA/G -56.3 %% to -33.3 %% of real on average, closer in all 14 seasons; PA/G +3.9 %% to"
               " +3.4 %%; R/G +3.0 %% to +0.6 %%; R/BR -1.0 %% to -2.8 %%, below real in 11 seasons to 13; the"
               " tag-ups' form measured alone over the first 8 seasons on 6 seeds: OFA/G -36.3 %% to -30.4 %% of real,"
               " DP/G -7.2 %% to -0.8 %%, beyond 3 standard errors in 3 seasons to none, PA/G +3.4 %% to +3.3 %%, R/G"
               " +1.3 %% to +0.6 %%, R/BR -2.0 %% to -2.6 %%). It leaves"
               " alone the try for home of a home run the result picker kept in the park for a fast batter of an"
               " early season, which the real season counts as a home run and never as an assist: that try keeps the"
               " game's own chance (measured alone over the 14 seasons on 6 seeds, with the play's mark that sends"
               " him: HR/1000PA -4.0 %% to -0.6 %% of real, 3B +4.5 %% to +3.6 %%, 2B -2.3 %% to -2.6 %%). The"
               " catcher's throws: the league's error"
               " factor at catcher (the real season's errors there against the replay's so far, 0.7..1.3) also leans"
               " the catcher's steal and pickoff throws (measured alone over the 14 seasons on 6 seeds: E/G -8.7 %% to"
               " -7.9 %% of real, closer in 11 seasons; R/G +4.3 %% to +4.8 %%). The error bounds: where a fielder's"
               " error chance runs into its bound (a grounder's 2000 in 10000, the catcher's 1500, a fly ball's 500, a"
               " throw to first's 1500, a single the outfielder chases 1000), the bound is scaled by the league's error"
               " factor at his position as the chance read it (raised to the era's power where the chance is), up or"
               " down, so that the calibration still reaches the early seasons' fielders whose percentages put them"
               " at the bound (measured alone over the 14 seasons on the same 6 seeds: E/G -6.6 %% to -4.7 %% of real,"
               " beyond 3 standard errors in 11 seasons to 10, closer in 12, all but the Federal League's two; 1884 UA"
               " -10.4 to -6.5 standard errors; R/G +3.0 %% to +3.6 %%; PA/G +3.8 %% to +4.0 %%; DP/G -4.9 %% to"
               " -5.4 %%). The old-time finisher: a starter of a"
               " season before 1906 who finished his real starts (complete-game ratio above 0.35) is not taken out by"
               " the hard pitch, hit and run limits nor by the judgement's run and stamina pulls while he has 24 pitches"
               " or fewer past his count; the default card of a pitcher of a season before 1901 on his real club, of"
               " more than two innings a game, has no starter's run limit, as his default pinch-hit lists are"
               " \"Never\" (measured together over the fourteen seasons on the three fixed seeds: relief appearances"
               " +87 %% above real on average before, +34 %% after; complete games -4.5 %%, then -0.7 %%; runs"
               " +4.4 %%, then +4.8 %%). The speed step: the take-out of a fast runner's doubles (for the extra base"
               " the play handlers give him on a single) reads his running rating against his league's, 5 times his"
               " rating over the mean rating of the league's batters at their real at-bats (the 1880s leagues run at"
               " 7.8-8.6, the Federal League at 5.4; the handlers stretch 3-14 singles into doubles a season) (measured"
               " alone over the fourteen seasons on 6 seeds: 2B/1000AB -6.4 %% to -0.6 %% of real, below in 12 seasons"
               " to 11; 3B +5.3 %% to +6.5 %%; R/G +2.8 %% to +3.3 %%); the take-out of his triples reads the rating"
               " as it stands (measured alone against the"
               " scale on both, over the fourteen seasons on the same 6 seeds: 3B/1000AB +3.8 %% to +2.7 %% of real,"
               " above in 12 seasons to 13, 2B -2.2 %% either way, R/G +1.8 %% to +1.7 %%). The pop-ups: the league's"
               " error factor at the fielder's position (0.7..1.3) leans the chance of a dropped pop-up, which the"
               " game's own rule reads from his percentage alone, and its bounds (800 in 10000 in foul ground, 200"
               " elsewhere), so that the calibration reaches the catchers' foul pops, the errors of the early seasons"
               " that put no batter on base (measured with"
               " the triples' rating as it stands, over the seasons 1882-1885 on 6 seeds, three of them drawn then:"
               " the catchers' errors +0.02 to +0.03 a team-game in each, E/G -7.8 %% to -6.9 %% of real, 3B +3.0 %% to"
               " +1.5 %%, R/G +3.1 %% to +3.3 %%). The regular's rest: a man who has batted ahead"
               " of his real pace of at-bats is not kept in the computer's lineup by a run of fewer than ten days nor,"
               " as an established starter, by a run under his day limit, so the rest and pace demotions reach him and"
               " the men who played the days he missed in life play them (measured alone over the fourteen seasons on"
               " 6 seeds: regulars who sat 21 to 3, men batting half as often again as in life 68 to 24, AVG +0.8 %% to"
               " +0.5 %% of real, R/G +3.3 %% to +2.9 %%, relief appearances +2.6 %% to +6.7 %%).\n");
  return std::fclose(out) == 0;
}

struct Options {
  std::vector<LahmanSeason> seasons;
  std::vector<std::uint64_t> seeds;
  std::string csv;
  std::string markdown;
  std::string players;  // each imported man's real and replayed plate appearances and his window
  std::string pitchers;  // each pitcher's real and replayed starts, games, complete games and innings
  int threads = 0;  // 0: one a processor the process may use
  // With `against N`, the same seasons and seeds are played first on N threads (one
  // for the speed-up by wall), their figures left out, and the two walls compared.
  int against = 0;
};

bool MatchesSeason(const LahmanSeason& s, std::string word) {
  auto lower = [](std::string t) {
    for (char& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return t;
  };
  word = lower(word);
  const std::string year = std::to_string(s.year);
  return word == year || word == lower(year + std::string(s.leagueCode)) || word == lower(SeasonFolderName(s));
}

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return false;
    const std::string v = argv[++i];
    if (a == "season") {
      bool found = false;
      for (const LahmanSeason& s : kLahmanSeasons)
        if (MatchesSeason(s, v)) {
          o.seasons.push_back(s);
          found = true;
        }
      if (!found) {
        std::fprintf(stderr, "no historical season %s\n", v.c_str());
        return false;
      }
    } else if (a == "seed") {
      o.seeds.push_back(std::strtoull(v.c_str(), nullptr, 10));
    } else if (a == "csv") {
      o.csv = v;
    } else if (a == "markdown") {
      o.markdown = v;
    } else if (a == "players") {
      o.players = v;
    } else if (a == "pitchers") {
      o.pitchers = v;
    } else if (a == "threads") {
      o.threads = std::atoi(v.c_str());
      if (o.threads < 1) return false;
    } else if (a == "against") {
      o.against = std::atoi(v.c_str());
      if (o.against < 1) return false;
    } else {
      return false;
    }
  }
  if (o.seasons.empty()) o.seasons.assign(kLahmanSeasons.begin(), kLahmanSeasons.end());
  if (o.seeds.empty()) {
    // The benchmark's seeds and three drawn now, so that a fit to fixed seeds shows.
    o.seeds.assign(std::begin(kSeeds), std::end(kSeeds));
    std::random_device device;
    for (int k = 0; k < kFreshSeeds; ++k) o.seeds.push_back(1 + device() % 999999999u);
  }
  return true;
}

// The catalogues the build made, copied into the bench program's folder and loaded.
bool LoadCatalogues(Program& p) {
  const fs::path built = test::ProgramFolder();
  std::error_code ec;
  for (const char* name : {kEraFileName, kStandardParksFile, kUserParksFile}) {
    fs::copy_file(built / name, p.ProgramFile(name), fs::copy_options::overwrite_existing, ec);
    if (ec) {
      std::fprintf(stderr, "the replay needs the built catalogue %s\n", (built / name).string().c_str());
      return false;
    }
  }
  LoadEraTable(p);
  LoadBallparksWith(p, kDefaultParkPhoto);
  return true;
}

// One season played under one seed, in a program of its own: the seasons and seeds
// are played side by side, one program a thread, and reported in their order.
struct ReplayJob {
  std::size_t season = 0;
  std::uint64_t seed = 0;
  std::unique_ptr<BenchProgram> program;
  PlayClock clock;
  SeedRun run;
  std::string failure;  // empty: played
  // The job's whole time on its thread (building the season too), and how much of
  // it the thread ran and waited for a processor: the rest it slept.
  double seconds = 0;
  ThreadTimes times;
  double removeSeconds = 0;  // removing its played league's folder, on a runner's thread
};

// Plays `job` in a new program of its own, which builds the season from the public
// tables first as the program that reports did: the import leaves in its program
// what the games then read (a copy of the built folder alone plays other games).
void PlayJob(ReplayJob& job, std::size_t number, const LahmanSeason& season, const SeasonImportFolders& folders) {
  const Clock::time_point jobStart = Clock::now();
  const ThreadTimes timesStart = ThreadTimesNow();
  struct Timed {
    ReplayJob& job;
    Clock::time_point start;
    ThreadTimes before;
    ~Timed() {
      const ThreadTimes now = ThreadTimesNow();
      job.seconds = Seconds(start);
      job.times = {now.onProcessor - before.onProcessor, now.queued - before.queued};
    }
  } timed{job, jobStart, timesStart};
  job.program = std::make_unique<BenchProgram>("replay-" + std::to_string(number), job.seed);
  Program& p = job.program->p;
  if (!LoadCatalogues(p)) {
    job.failure = "the built catalogues cannot be loaded";
    return;
  }
  BuildRecordCategoryNames(p);
  const SeasonImportResult built = ImportLahmanSeasons(p, folders, {season}, ExistingSeasons::Replace);
  if (!built.ok || built.seasons.size() != 1) {
    job.failure = "the season import failed: " + built.problem;
    return;
  }
  p.folders.ActiveLeagueFolder = built.seasons.front().folder;
  // The played league and the all-time book beside it are read once and thrown away
  // with their program: their commits need not reach the disk, and syncs of the disk
  // every program shares would keep the seasons played side by side waiting on each
  // other.
  const UnpublishedFolder unpublishedLeague(p.folders.ActiveLeagueFolder);
  const UnpublishedFolder unpublishedBook(AllTimeRecordsFolder(p));
  ReloadLeague(p);
  LoadGameScores(p);
  PrepareOpeningPageOnce(p);
  // As the scheduled games' opener does for a season first played: every team in use
  // loaded and saved, so the players play with the historical corrections applied.
  RefreshTeamsOncePerSeason(p);
  p.rng.Seed(job.seed);
  job.run.seed = job.seed;
  const Clock::time_point start = Clock::now();
  const AutoPlayOutcome outcome = PlayMarkedSeason(p, &job.clock, true);
  if (outcome.last != AutoPlayStep::AllPlayed || outcome.stopped) {
    static constexpr const char* kSteps[] = {"nothing selected", "all played", "quick game", "a game to show",
                                             "a roster refused",  "a write failed", "refused"};
    job.run.stop = std::string("the run ended at ") + kSteps[static_cast<int>(outcome.last)] +
                   (outcome.stopped ? " (stopped)" : "") + " after " + std::to_string(outcome.gamesPlayed) +
                   " games";
    if (outcome.shownGame > 0) job.run.stop += ", game " + std::to_string(outcome.shownGame);
  }
  job.run.seconds = Seconds(start);
  job.run.playSeconds = job.clock.playSeconds;
  job.run.games = job.clock.games;
  job.run.peakMegabytes = PeakMegabytes();
}

// The wall seconds of the seasons and seeds of `jobs` played on `threads` threads,
// each job in a program of its own as the measured run plays it and thrown away once
// played; empty when one fails (told on the error stream).
std::optional<double> WallOfJobs(const std::vector<ReplayJob>& jobs, int threads, const Options& o,
                                 const SeasonImportFolders& folders) {
  std::vector<ReplayJob> again(jobs.size());
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    again[i].season = jobs[i].season;
    again[i].seed = jobs[i].seed;
  }
  const Clock::time_point start = Clock::now();
  JobRunner runner(
      again.size(), threads,
      [&](std::size_t n) {
        try {
          PlayJob(again[n], n, o.seasons[again[n].season], folders);
        } catch (const std::exception& e) {
          again[n].failure = e.what();
        }
      },
      [&](std::size_t n) { again[n].program.reset(); });  // its folder goes, as the measured run's do once read
  for (std::size_t n = 0; n < again.size(); ++n) {
    runner.Await(n);
    if (!again[n].failure.empty()) {
      std::fprintf(stderr, "the run on %d thread%s, job %zu: %s\n", threads, threads == 1 ? "" : "s", n,
                   again[n].failure.c_str());
      return std::nullopt;
    }
    runner.Reported(n);
  }
  runner.AwaitFinished();
  return Seconds(start);
}

}  // namespace

int RunSeasonReplay(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fprintf(stderr, "usage: season_bench replay [season <folder | year | yearLEAGUE>]... [seed <n>]... [csv <file>]"
                 " [markdown <file>] [players <file>] [pitchers <file>] [threads <n>] [against <n>]\n");
    return 1;
  }
  BenchProgram league("replay", o.seeds.front());
  Program& p = league.p;
  if (!LoadCatalogues(p)) return 1;
  BuildRecordCategoryNames(p);

  const SeasonImportFolders folders = DefaultSeasonImportFolders();
  std::map<std::string, RealClub> realClubs;
  std::string problem;
  if (!ReadRealClubs(folders.lahman, realClubs, problem)) {
    std::fprintf(stderr, "the teams table: %s\n", problem.c_str());
    return 1;
  }
  if (!ReadRealSubstitutes(folders.lahman, realClubs, problem)) {
    std::fprintf(stderr, "the appearances table: %s\n", problem.c_str());
    return 1;
  }
  const Clock::time_point importStart = Clock::now();
  const SeasonImportResult built = ImportLahmanSeasons(p, folders, o.seasons, ExistingSeasons::Replace);
  if (!built.ok) {
    std::fprintf(stderr, "the season import failed: %s\n", built.problem.c_str());
    return 1;
  }
  std::printf("replay: %zu season%s built in %.1f s from %s; seeds", built.seasons.size(),
              built.seasons.size() == 1 ? "" : "s", Seconds(importStart), folders.lahman.string().c_str());
  for (std::uint64_t seed : o.seeds) std::printf(" %llu", static_cast<unsigned long long>(seed));
  std::printf("\n");
  std::printf("replay: each season's teams are loaded and saved once before its games, as the scheduled games' "
              "opener does (the historical corrections applied and stamped, the splits of players of seasons "
              "before 1921 estimated once)\n");

  // A table file of the run with its header line: null when not asked for, false
  // when it cannot be written.
  auto openTable = [](const std::string& path, const char* header, std::FILE*& file) {
    if (path.empty()) return true;
    file = std::fopen(path.c_str(), "w");
    if (!file) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return false;
    }
    std::fprintf(file, "%s\n", header);
    return true;
  };
  std::FILE* csv = nullptr;
  std::FILE* playersCsv = nullptr;
  std::FILE* pitchersCsv = nullptr;
  if (!openTable(o.csv, "year,league,figure,replay,real,diff_percent,se_one_replay,diff_in_se,miss", csv) ||
      !openTable(o.players, "year,league,club,name,real_games,real_pa,replay_pa,window_from,window_to", playersCsv) ||
      !openTable(o.pitchers,
                 "year,league,club,name,club_share,real_gs,real_g,real_cg,real_ip,replay_gs,replay_g,replay_cg,"
                 "replay_ip,window_from,window_to",
                 pitchersCsv))
    return 1;

  std::vector<Miss> misses;
  std::vector<SummaryRow> summary;
  int failedChecks = 0;
  double allSeconds = 0, allPlaySeconds = 0;
  int allGames = 0;
  double jobSeconds = 0, readSeconds = 0;  // the reads on the reporting thread
  ThreadTimes jobTimes;
  std::vector<ReplayJob> jobs;
  for (std::size_t i = 0; i < built.seasons.size(); ++i)
    for (std::uint64_t seed : o.seeds) {
      ReplayJob& job = jobs.emplace_back();
      job.season = i;
      job.seed = seed;
    }
  const int threads = std::max(1, std::min<int>(o.threads > 0 ? o.threads : ProcessorsAllowed(),
                                                static_cast<int>(jobs.size())));
  // The run the speed-up is measured against, in the same window: the same jobs on
  // `against` threads first.
  std::optional<double> againstWall;
  const int againstThreads = std::min<int>(o.against, static_cast<int>(jobs.size()));
  if (o.against > 0) {
    std::printf("the same seasons and seeds played first on %d thread%s, for the wall time alone\n", againstThreads,
                againstThreads == 1 ? "" : "s");
    std::fflush(stdout);
    againstWall = WallOfJobs(jobs, againstThreads, o, folders);
    if (!againstWall) return 1;
  }
  std::printf("seasons and seeds played side by side on %d thread%s\n", threads, threads == 1 ? "" : "s");
  const Clock::time_point playStart = Clock::now();
  const ProcessUse useStart = ProcessUseNow();
  JobRunner runner(
      jobs.size(), threads,
      [&](std::size_t n) {
        ReplayJob& job = jobs[n];
        try {
          PlayJob(job, n, o.seasons[job.season], folders);
        } catch (const std::exception& e) {
          job.failure = e.what();
        }
      },
      [&](std::size_t n) {  // once read, its folder goes
        const Clock::time_point removeStart = Clock::now();
        jobs[n].program.reset();
        jobs[n].removeSeconds = Seconds(removeStart);
      });
  std::size_t next = 0;
  for (std::size_t i = 0; i < built.seasons.size(); ++i) {
    const BuiltSeason& b = built.seasons[i];
    SeasonReplay s{o.seasons[i], b.folderName, b.games, {}, {}, {}, {}, {}, {}, {}, 0, 0, {}, {}, {}, 0, 0, b.players, b.clubIds};
    std::printf("\n== %d %s (%s): %d clubs, %d scheduled games, %d players\n", s.season.year,
                std::string(s.season.leagueName).c_str(), b.folderName.c_str(), b.teams, b.games, b.players);
    for (std::size_t k = 0; k < o.seeds.size(); ++k, ++next) {
      runner.Await(next);
      ReplayJob& job = jobs[next];
      if (!job.failure.empty()) {
        std::fprintf(stderr, "%s seed %llu: %s\n", b.folderName.c_str(), static_cast<unsigned long long>(job.seed),
                     job.failure.c_str());
        return 1;
      }
      const std::uint64_t seed = job.seed;
      SeedRun run = std::move(job.run);
      const PlayClock& clock = job.clock;
      const Clock::time_point readStart = Clock::now();
      ReadPlayedSeason(job.program->p, s, run);
      readSeconds += Seconds(readStart);
      runner.Reported(next);
      if (!run.stop.empty()) std::printf("seed %llu: %s\n", static_cast<unsigned long long>(seed), run.stop.c_str());
      run.checks.push_back({"games starting with counters of an earlier game", clock.staleCounters, 0});
      run.checks.push_back({"runs charged to no pitcher (each game)", clock.unchargedRuns, 0});
      run.checks.push_back({"stolen bases without their box-score note", clock.stealsWithoutNotes, 0});
      s.replayPinchHitters += static_cast<double>(clock.pinchHitters);
      s.replayPinchRunners += static_cast<double>(clock.pinchRunners);
      allSeconds += run.seconds;
      jobSeconds += job.seconds;
      jobTimes.onProcessor += job.times.onProcessor;
      jobTimes.queued += job.times.queued;
      allPlaySeconds += run.playSeconds;
      allGames += run.games;

      std::printf("seed %llu identities:\n", static_cast<unsigned long long>(seed));
      for (const Check& c : run.checks) {
        std::printf("  %-4s %-68s %lld = %lld\n", c.ok() ? "ok" : "FAIL", c.what.c_str(), c.left, c.right);
        if (!c.ok()) ++failedChecks;
      }
      std::printf("seed %llu news items: %lld of visiting teams, %lld of home teams\n",
                  static_cast<unsigned long long>(seed), run.news[1], run.news[2]);
      std::printf("seed %llu timings: %d games in %.2f s (games and posting), %.1f games/s, peak memory %.0f MB;"
                  " engine alone %.2f s, %.1f games/s\n",
                  static_cast<unsigned long long>(seed), run.games, run.seconds,
                  run.seconds > 0 ? run.games / run.seconds : 0.0, run.peakMegabytes, run.playSeconds,
                  run.playSeconds > 0 ? run.games / run.playSeconds : 0.0);
      std::fflush(stdout);
      s.runs.push_back(std::move(run));
    }
    SummaryRow row;
    PrintSeason(s, realClubs, csv, playersCsv, pitchersCsv, misses, row);
    summary.push_back(std::move(row));
    std::fflush(stdout);
  }
  runner.AwaitFinished();
  const double wallSeconds = Seconds(playStart);
  const ProcessUse useEnd = ProcessUseNow();
  double removeSeconds = 0;
  for (const ReplayJob& job : jobs) removeSeconds += job.removeSeconds;
  if (csv) std::fclose(csv);
  if (playersCsv) std::fclose(playersCsv);
  if (pitchersCsv) std::fclose(pitchersCsv);

  std::printf("\nall seasons: %d games in %.1f s (games and posting), %.1f games/s; engine alone %.1f s, %.1f games/s;"
              " peak memory %.0f MB\n",
              allGames, allSeconds, allSeconds > 0 ? allGames / allSeconds : 0.0, allPlaySeconds,
              allPlaySeconds > 0 ? allGames / allPlaySeconds : 0.0, PeakMegabytes());
  // The seasons' own seconds add up over the threads, each as long as it took inside
  // this run: side by side they take longer than alone, so their sum over the wall is
  // no speed-up. That is the wall of the same jobs on fewer threads over this one's.
  std::printf("side by side on %d thread%s: %.1f s of wall time; the seasons' own seconds add up to %.2f times it\n",
              threads, threads == 1 ? "" : "s", wallSeconds, wallSeconds > 0 ? allSeconds / wallSeconds : 0.0);
  if (againstWall)
    std::printf("speed-up by wall: %.1f s on %d thread%s, %.1f s on %d: %.2f times faster\n", *againstWall,
                againstThreads, againstThreads == 1 ? "" : "s", wallSeconds, threads,
                wallSeconds > 0 ? *againstWall / wallSeconds : 0.0);
  else
    std::printf("speed-up by wall: not measured (add `against 1` to play the same seasons on one thread first)\n");
  // Processor seconds that grow with the threads for the same jobs are threads in
  // each other's way (locks, shared caches); waits that grow are hand-offs.
  std::printf("processor seconds %.1f (%.2f processors busy); threads gave up the processor %lld times waiting,"
              " %lld pushed off\n",
              useEnd.cpuSeconds - useStart.cpuSeconds,
              wallSeconds > 0 ? (useEnd.cpuSeconds - useStart.cpuSeconds) / wallSeconds : 0.0,
              useEnd.waits - useStart.waits, useEnd.preempted - useStart.preempted);
  std::printf("the jobs' threads (building and playing): %.1f s, of them %.1f s on a processor, %.1f s waiting for"
              " one, %.1f s asleep\n",
              jobSeconds, jobTimes.onProcessor, jobTimes.queued,
              std::max(0.0, jobSeconds - jobTimes.onProcessor - jobTimes.queued));
  std::printf("the reporting thread read the played leagues in %.1f s; the runner's threads removed them in %.1f s"
              " between their jobs\n",
              readSeconds, removeSeconds);
  std::printf("identities failed: %d\n", failedChecks);
  std::printf("league rates missing the real ones (3 SE of one replay; R/G 2 %%, AVG .003, HR, BB and SO per PA 5 %%):"
              " %zu\n",
              misses.size());
  for (const Miss& m : misses) {
    const int d = 3;
    std::printf("  %-28s %-10s replay %s real %s (%+.1f %%, %+.1f SE): %s\n", m.season.c_str(), m.rate.c_str(),
                Fixed(m.c.replay, d).c_str(), Fixed(m.c.real, d).c_str(), m.c.differencePercent,
                m.c.differenceInErrors, m.why.c_str());
  }
  int seasonsMet = 0;
  for (const SummaryRow& row : summary) seasonsMet += row.misses.empty() ? 1 : 0;
  std::printf("seasons meeting every goal (R/G, AVG, HR/BB/SO per PA, 2B, 3B, SB, DP and E, starters' innings, OPS r,"
              " regulars who sat, PA, BR, R/BR, relief and complete games): %d of %zu\n",
              seasonsMet, summary.size());
  for (const SummaryRow& row : summary) {
    if (row.misses.empty()) continue;
    std::printf("  %-28s misses", row.season.c_str());
    for (const std::string& m : row.misses) std::printf(" %s", m.c_str());
    std::printf("\n");
  }
  std::printf("judged figures over the seasons (biased: one side in more than all but three seasons; AVG's mean"
              " beyond %.1f %%):\n", kAverageMeanBand);
  for (const SeasonsBias& b : BiasesOverSeasons(summary))
    std::printf("  %-10s above real in %d of %d, below in %d, mean %+.1f %%%s\n", b.name.c_str(), b.above, b.seasons,
                b.below, b.meanPercent, b.biased ? "   BIASED" : "");
  if (!o.markdown.empty() && !WriteMarkdown(o.markdown, summary, o.seeds)) {
    std::fprintf(stderr, "cannot write %s\n", o.markdown.c_str());
    return 1;
  }
  return failedChecks == 0 ? 0 : 2;
}

}  // namespace bench
