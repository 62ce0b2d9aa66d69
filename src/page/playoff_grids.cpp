/*
 * Works in two stages. The first reads the playoff file and adds up each team's players; its
 * result is cached and read again only when a file stamp, the league folder or a player count
 * differs. The second runs on every call: it takes each team's games from the manager records,
 * refills the directory's playoff team table, then fills the batter, pitcher and team grids. The
 * order matters, because the rows measure players against the games worked out before them and the
 * team grid reads the refilled table.
 */
#include "page/playoff_grids.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/playoff_lines.h"
#include "page/page_grids.h"
#include "page/page_lookups.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/league/game_results.h"

namespace bb {
namespace {

using namespace page_col;

// Numbers 81..200 belong to no league team. Every number that passes is also a valid index into
// the 241-element arrays used here.
bool IsLeagueTeam(int t) { return (t >= 1 && t <= 80) || (t >= 201 && t <= 240); }

// A qualification measured against a product of decimals is met by a count that
// meets it in decimal.
constexpr double kSlack = 1e-9;
bool AtLeast(double count, double needed) { return count >= needed - kSlack; }
// Differs from AtLeast only at the limit: with 10 games at 3.1 each, 31 at-bats satisfy AtLeast
// but not Above.
bool Above(double count, double needed) { return count > needed + kSlack; }

// The files the playoff records and team totals were read from, and what of memory
// decided them: a change of any makes the next call read them again.
// Two looks at a file agree when both found it unchanged or both found none.
bool Same(const FileStamp& a, const FileStamp& b) {
  return a.known == b.known && a.path == b.path && (!a.known || SameFileStamp(a, b));
}

struct PlayoffInputs {
  std::string folder;
  FileStamp players, playoffs, teams;
  std::int64_t playerCount = -1, filePlayerCount = -1;

  bool operator==(const PlayoffInputs& o) const {
    return folder == o.folder && Same(players, o.players) && Same(playoffs, o.playoffs) && Same(teams, o.teams) && playerCount == o.playerCount && filePlayerCount == o.filePlayerCount;
  }
};

// The totals are kept apart from the directory's playoff table, because that table is wiped on
// each call while these must last until the next read.
struct PlayoffGridCache {
  bool built = false;
  PlayoffInputs inputs;
  // By team number: the team's playoff totals in the second set.
  std::vector<TeamRecord> totals = std::vector<TeamRecord>(241);
  PlayoffGrids grids;
  int reads = 0;
};

PlayoffGridCache& CacheOf(Program& p) { return p.caches.Of<PlayoffGridCache>(ProgramCache::kPlayoffGrids); }

std::int64_t PlayerCount(const Program& p) {
  const auto held = static_cast<std::int64_t>(p.working->LeaguePlayerTable.size()) - 1;
  // Element 0 is no player, so a table of 501 elements holds 500, and a stored count of 600 comes
  // out as 500. For an empty table the inner max lifts the upper bound from -1 to 0, since clamp
  // needs a range that is not reversed.
  return std::clamp<std::int64_t>(p.working->LeaguePlayerCount, 0, std::max<std::int64_t>(held, 0));
}

PlayoffInputs CurrentInputs(const Program& p) {
  PlayoffInputs in;
  in.folder = p.folders.ActiveLeagueFolder.string();
  in.players = StampOfFile(p.LeagueFile(kPlayerFileName));
  in.playoffs = StampOfFile(p.LeagueFile(kPlayoffStatsFileName));
  in.teams = StampOfFile(p.LeagueFile(kTeamFileName));
  in.playerCount = PlayerCount(p);
  in.filePlayerCount = p.page->FilePlayerCount;
  return in;
}

// Records 1..count of the playoff file (records past its end are empty) and the
// playoff totals of each team's players (combined entries held in memory only are
// nobody's roster).
void ReadPlayoffRecords(Program& p, PlayoffGridCache& c) {
  const std::int64_t count = c.inputs.playerCount;
  auto& records = c.grids.LeaguePlayerPlayoffTable;
  // One element more than the count, so that a record number is its own index and element 0 stays
  // empty.
  records.assign(static_cast<std::size_t>(count + 1), PlayoffStatsRecord{});
  const Bytes all = ReadRecords(p.LeagueFile(kPlayoffStatsFileName), 1, count, kPlayoffStatsRecordLength);
  for (std::int64_t r = 1; r <= count; ++r) {
    const auto from = all.begin() + (r - 1) * static_cast<std::int64_t>(kPlayoffStatsRecordLength);
    records[static_cast<std::size_t>(r)] =
        DecodePlayoffStatsRecord(Bytes(from, from + static_cast<std::int64_t>(kPlayoffStatsRecordLength)));
    records[static_cast<std::size_t>(r)].raw.clear();
  }
  // The lines below are added on to what is there, so without this a second read would count every
  // player twice.
  std::fill(c.totals.begin(), c.totals.end(), TeamRecord{});
  const auto& players = p.working->LeaguePlayerTable;
  // With 500 players in memory and 480 in the file, records 481..500 still get their statistics
  // but add to no team.
  const std::int64_t rostered = std::min<std::int64_t>(count, c.inputs.filePlayerCount);
  for (std::int64_t r = 1; r <= rostered; ++r) {
    const int team = players[static_cast<std::size_t>(r)].PlayerTeamNumber;
    if (IsLeagueTeam(team)) AddPlayoffLinesToTeam(c.totals[static_cast<std::size_t>(team)], records[static_cast<std::size_t>(r)]);
  }
  ++c.reads;
}

std::string Number(long long v) { return std::to_string(v); }

void FillCommonCells(std::vector<std::string>& row, std::int64_t r, const PlayerRecord& pr, int teamGames,
                     const PlayoffStatsRecord& s) {
  row[kPlayerId] = Number(r);
  row[kPlayerName] = Trim(pr.LastName) + "," + Trim(pr.FirstName);
  row[kTeam] = Number(pr.PlayerTeamNumber);
  row[kTeamGames] = Number(teamGames);
  row[kBattingGames] = Number(s.PlayoffBattingExtras.GamesPlayed);
  row[kPitchingGames] = Number(s.PlayoffPitchingTotals.GamesPitched);
}

void AddBatterRow(TextGrid& g, std::int64_t r, const PlayerRecord& pr, const PlayoffStatsRecord& s, int rateGames,
                  int teamGames) {
  const LineSum b = SumOfLines(s.PlayoffBattingLines);
  const BattingExtraLine& x = s.PlayoffBattingExtras;
  // Example: 40 at-bats, 12 hits (2 doubles, 1 triple, 2 homers), 5 walks, 1 hit by pitch, 1
  // sacrifice hit and 1 sacrifice fly make 48 plate appearances. Total bases are 12 + 2 + 2 + 6 =
  // 22, as each hit already counts once in h. On-base is 18 / 47 = .383, slugging 22 / 40 = .550.
  const long long pa = b.ab + b.bb + b.hbp + b.sh + b.sf;
  const long long tb = b.h + b.d + 2 * b.t + 3 * b.hr;
  const long long obpDenominator = b.ab + b.bb + b.hbp + b.sf;
  const double ab = static_cast<double>(b.ab);
  // Zero games make the need zero: on-base and slugging then show for any batter, while the sum of
  // the two still wants one at-bat.
  const double needed = 3.1 * rateGames;
  const double obp = obpDenominator > 0 ? static_cast<double>(b.h + b.bb + b.hbp) / static_cast<double>(obpDenominator) : 0;
  const double slugging = b.ab >= 1 ? static_cast<double>(tb) / ab : 0;

  std::vector<std::string>& row = g.cells[static_cast<std::size_t>(g.AddRow())];
  FillCommonCells(row, r, pr, teamGames, s);
  row[kBattingAverage] = FormatNumber(b.ab < 1 ? 0.0 : static_cast<double>(b.h) / ab, "##.000");
  PutBatterCounts(row, b, x, r);
  const bool rated = AtLeast(ab, needed);
  row[kOnBase] = FormatNumber(rated && obpDenominator > 0 ? obp : 0.0, "##.000");
  row[kSlugging] = FormatNumber(rated && b.ab >= 1 ? std::min(99.0, slugging) : 0.0, "##.000");
  row[kOps] = FormatNumber(Above(ab, needed) ? obp + slugging : 0.0, "##.000");
  // Qualifying counts plate appearances against the team's playoff games; the rates above count
  // at-bats against rateGames, which in the real set are a season's games. A batter can thus
  // qualify and still show zero rates.
  row[kQualified] = AtLeast(static_cast<double>(pa), 3.1 * teamGames) ? "1" : "0";
}

void AddPitcherRow(TextGrid& g, std::int64_t r, const PlayerRecord& pr, const PlayoffStatsRecord& s, int rateGames,
                   int teamGames) {
  const LineSum a = SumOfLines(s.PlayoffPitchingLines);
  const PitchingTotalsLine& t = s.PlayoffPitchingTotals;
  const double outs = t.OutsPitched;
  // Three outs are one inning, so the need is an inning a game: 12 games ask for 36 outs.
  const bool rated = AtLeast(outs, 3.0 * rateGames);

  std::vector<std::string>& row = g.cells[static_cast<std::size_t>(g.AddRow())];
  FillCommonCells(row, r, pr, teamGames, s);
  PutPitcherCounts(row, a, t, r, rated);
  row[kGamesStarted] = Number(t.GamesStarted);
  row[kQualified] = AtLeast(outs, 3.0 * teamGames) ? "1" : "0";
}

// The games a player's rate figures are measured against: his season's games in the
// real set, his team's playoff games in the replay set, none off a league team.
int RateGames(const Program& p, const PlayerRecord& pr, int statSet, const std::array<int, 241>& games) {
  const int team = pr.PlayerTeamNumber;
  if (!IsLeagueTeam(team)) return 0;
  if (statSet == 2) return games[static_cast<std::size_t>(team)];
  int year = pr.StatYear;
  // A year of 0 or from 2051 on is looked up as 2014. If the era row is still not found, the games
  // are 0 and every rate passes its test.
  if (year == 0 || year >= 2051) year = 2014;
  const EraRecord* era = PageEraRow(p, pr.StatLeague, year);
  return era ? era->EraSeasonGames : 0;
}

void FillPlayerGrids(const Program& p, PlayoffGrids& g) {
  const int statSet = p.page->PageStatSet == 2 ? 2 : 1;
  const int leagueIndex = p.page->LeagueListIndex;
  const auto& players = p.working->LeaguePlayerTable;
  const auto& records = g.LeaguePlayerPlayoffTable;
  g.PlayoffBatterGrid.Reset(1, kPlayerColumns);
  g.PlayoffPitcherGrid.Reset(1, kPlayerColumns);
  // The cached records were read for the same player count that this call found, so each r is also
  // a valid index into the player table.
  const std::int64_t count = static_cast<std::int64_t>(records.size()) - 1;
  int batters = 0, pitchers = 0;
  for (std::int64_t r = 1; r <= count; ++r) {
    const PlayerRecord& pr = players[static_cast<std::size_t>(r)];
    const PlayoffStatsRecord& s = records[static_cast<std::size_t>(r)];
    const int team = pr.PlayerTeamNumber;
    // Records past the file's own count are kept even without a league team. The limit of 250
    // works on the whole record: a pitching count that reaches it also drops the batting row.
    if (!(IsLeagueTeam(team) || r > p.page->FilePlayerCount) || pr.StatYear < 1876 ||
        s.PlayoffBattingExtras.GamesPlayed >= 250 || s.PlayoffPitchingTotals.GamesPitched >= 250)
      continue;
    // The league list filters by the league the player's figures were made in.
    if ((leagueIndex == 1 && pr.StatLeague == 2) || (leagueIndex == 2 && pr.StatLeague == 1)) continue;
    const int rateGames = RateGames(p, pr, statSet, g.PlayoffGames);
    // An entry off a league team has no playoff games, so its need is zero and its row is marked
    // as qualified.
    const int teamGames = IsLeagueTeam(team) ? g.PlayoffGames[static_cast<std::size_t>(team)] : 0;
    const LineSum b = SumOfLines(s.PlayoffBattingLines);
    // A walk is enough for a row, but a batter with only a hit by pitch or a sacrifice gets none.
    // Once the grid is full, later record numbers are left out. One player can have a row in both
    // grids.
    if (b.ab + b.bb >= 1 && batters < kPlayoffGridRows) {
      AddBatterRow(g.PlayoffBatterGrid, r, pr, s, rateGames, teamGames);
      ++batters;
    }
    if (s.PlayoffPitchingTotals.GamesPitched != 0 && pitchers < kPlayoffGridRows) {
      AddPitcherRow(g.PlayoffPitcherGrid, r, pr, s, rateGames, teamGames);
      ++pitchers;
    }
  }
}

}  // namespace

int PlayoffGamesOf(const Program& p, int team) {
  if (!IsLeagueTeam(team)) return 0;
  const ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(team)];
  // One count out of range voids both: 3 wins with 101 losses give 0 games, not 3.
  const bool inRange = m.PlayoffWins >= 0 && m.PlayoffWins <= 100 && m.PlayoffLosses >= 0 && m.PlayoffLosses <= 100;
  return inRange ? m.PlayoffWins + m.PlayoffLosses : 0;
}

const PlayoffGrids& FillPlayoffGrids(Program& p) {
  PlayoffGridCache& c = CacheOf(p);
  // The stamps are taken before the file is read, so a file that changes during the read no longer
  // matches on the next call.
  PlayoffInputs in = CurrentInputs(p);
  if (!c.built || !(in == c.inputs)) {
    // Must come before the read, which takes its player counts from these inputs.
    c.inputs = std::move(in);
    ReadPlayoffRecords(p, c);
    c.built = true;
  }
  PlayoffGrids& g = c.grids;
  // Done on every call, because wins and losses are not among the cached inputs.
  for (int team = 0; team <= 240; ++team) g.PlayoffGames[static_cast<std::size_t>(team)] = PlayoffGamesOf(p, team);

  // The team totals, with the directory's city and use and the games of the playoffs.
  auto& table = p.directory->PlayoffTeamTable;
  // Emptied first, so teams not in use are left with blank records, which the team grid below
  // passes over.
  std::fill(table.begin(), table.end(), TeamRecord{});
  for (int team : AllTeamNumbers()) {
    const TeamRecord& dir = p.directory->TeamTable[static_cast<std::size_t>(team)];
    if (dir.TeamInUse != 1) continue;
    TeamRecord& t = table[static_cast<std::size_t>(team)];
    t = c.totals[static_cast<std::size_t>(team)];
    t.TeamCity = dir.TeamCity;
    t.TeamInUse = dir.TeamInUse;
    const int games = g.PlayoffGames[static_cast<std::size_t>(team)];
    // Index 1 is the second set. The games come from the manager record and replace whatever the
    // players' lines left there.
    t.TeamRunTotals[1].GamesPlayed = static_cast<std::int16_t>(games);
    t.TeamPitchingTotals[1].Games = static_cast<std::int16_t>(games);
    if (games == 0) p.reports->TeamSelectionFlags[static_cast<std::size_t>(team)] = 0;
  }

  FillPlayerGrids(p, g);
  g.PlayoffTeamGrid.Reset(1, kTeamColumns);
  for (int team : AllTeamNumbers()) {
    const int games = g.PlayoffGames[static_cast<std::size_t>(team)];
    if (table[static_cast<std::size_t>(team)].TeamInUse != 1 || games < 1) continue;
    const ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(team)];
    AddTeamGridRow(g.PlayoffTeamGrid, team, table[static_cast<std::size_t>(team)], 2, m.PlayoffWins, m.PlayoffLosses);
  }
  return g;
}

// Counts reads of the file, not calls: a call served from the cache leaves it unchanged.
int PlayoffGridBuilds(Program& p) { return CacheOf(p).reads; }

}  // namespace bb
