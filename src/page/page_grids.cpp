/*
 * Turns player and team records into the opening page's text grids, whose data rows start below a
 * heading row. SetUpPlayerGrids must run before FillPlayerGrids, which only appends rows, while
 * the team grid and the player look-up grid reset themselves. Many cells hold sort keys rather
 * than display figures: a statistic scaled up with the record or team number added. The leader
 * lists and leader tables are then read back from the finished grids, so they inherit the grids'
 * filters and qualification marks. Stat set 1 holds the real figures and 2 the replay figures;
 * both are stored at index set minus 1.
 */
#include "page/page_grids.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <system_error>
#include <utility>
#include <vector>

#include "game/text/league_report_texts.h"
#include "page/page_lookups.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "program/listed_players.h"
#include "program/era_state.h"
#include "program/leader_lists.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "reports/leaders/leader_rules.h"
#include "store/league/league_replay_averages.h"

namespace bb {

namespace {

using namespace page_col;

constexpr std::int64_t kPassPlayerLimit = 32000;  // a larger file is cut to this many
// The cut starts above the limit itself: a file of 35000 records is visited whole, one of 35001
// only up to record 32000. Record numbers in the keys therefore stay below 100000, which CountKey
// needs.
constexpr std::int64_t kPassCutFrom = 35001;

// Also the guard used before a player's team number indexes TeamTable, since records can carry 99,
// combined numbers and other values that are no league team.
bool IsLeagueTeam(int t) { return (t >= 1 && t <= 80) || (t >= 201 && t <= 240); }
// These ranges are the league ranges shifted up by 100, so 101 to 180 pairs with 1 to 80 and 301
// to 340 with 201 to 240.
bool IsFormerPlayerTeam(int t) { return (t >= 101 && t <= 180) || (t >= 301 && t <= 340); }
bool IsCombinedTeam(int t) { return t == 701 || t == 702 || t == 777; }

// The playing time a qualification asks for is a product of decimals (3.1 x 60 x
// 2.7 is a hair above 502.2 in binary): a count that meets it in decimal meets it.
constexpr double kThresholdSlack = 1e-9;
bool Reaches(double count, double needed) { return count >= needed - kThresholdSlack; }
// The strict twin of Reaches: a count equal to the requirement fails here, and the slack keeps
// binary rounding from letting it through.
bool Exceeds(double count, double needed) { return count > needed + kThresholdSlack; }

// Returns a reference, so the fallback has to be a static string that outlives the call. A record
// beyond the end of the table counts as having no combined text.
const std::string& ComboText(const Program& p, std::int64_t r) {
  static const std::string kNone;
  const auto& texts = p.reports->ComboTeamsText;
  return r >= 0 && static_cast<std::size_t>(r) < texts.size() ? texts[static_cast<std::size_t>(r)] : kNone;
}

// A record number outside the flag table counts as not flagged, so the table may be shorter than
// the player list.
bool ComboPart(const Program& p, std::int64_t r) {
  const auto& flags = p.reports->ComboPartFlags;
  return r >= 0 && static_cast<std::size_t>(r) < flags.size() && flags[static_cast<std::size_t>(r)] == 1;
}

// Records the pass may visit: what the table holds, within the page's limit.
std::int64_t PassCount(const Program& p) {
  const std::int64_t listed = ListedPlayerCount(p);
  return listed >= kPassCutFrom ? std::min<std::int64_t>(kPassPlayerLimit, listed) : listed;
}

// The result can be null; callers test it before reading streaks or no-hitters.
const PlayerExtraRecord* ExtraOf(const Program& p, std::int64_t r) { return ListedPlayerExtra(p, r); }

std::string PlayerName(const PlayerRecord& r) { return Trim(r.LastName) + "," + Trim(r.FirstName); }

std::string Number(long long v) { return std::to_string(v); }

// Drops all data rows and leaves the headings as row 0, which is why loops over these grids begin
// at row 1.
void SetHeadings(TextGrid& g, const std::vector<const char*>& headings) {
  g.Reset(1, static_cast<int>(headings.size()));
  for (std::size_t c = 0; c < headings.size(); ++c) g.Cell(0, static_cast<int>(c)) = headings[c];
}

const std::vector<const char*>& BatterHeadings() {
  static const std::vector<const char*> h = {
      "PLAYER-ID", "PLAYER-NAME", "TEAM", "TEAM-GAMES", "BATTING-GAMES", "PITCHING-GAMES", "BATTING AVG", "D",
      "T",         "HR",          "RBI",  "R",          "SB",            "W",              "OB%",         "SLUG%",
      "OPS",       "HBP",         "SH",   "CS",         "GIDP",          "GRAND SLAMS",    "QUALIFIED BATTER"};
  return h;
}

// The three blank headings hold places open so that the qualification mark sits in column 22, as
// in the batter grid. Both grids are read through the same kQualified index, so a column added to
// one must keep that alignment.
const std::vector<const char*>& PitcherHeadings() {
  static const std::vector<const char*> h = {
      "PLAYER-ID", "PLAYER-NAME", "TEAM",         "TEAM-GAMES", "BATTING-GAMES", "PITCHING-GAMES",
      "ERA",       "WINS",        "SAVES",        "K",          "OPPONENT AVG",  "WHIP",
      "LOSSES",    "W",           "CG",           "HR ALLOWED", "WILD PITCHES",  "GS",
      "PITCHER WIN STREAK", "",   "",             "",           "QUALIFIED PITCHER"};
  return h;
}

const std::vector<const char*>& TeamHeadings() {
  static const std::vector<const char*> h = {
      "TEAM-ID",   "TEAM-NAME",          "PCT",          "RUNS/G",   "OPP RUNS/G", "POWER",   "TEAM BATTING AVERAGE",
      "TEAM ERA",  "TEAM FIELDING PCT",  "OPPONENT AVERAGE", "STARTER ERA", "BULLPEN ERA", "TEAM OB%",
      "TEAM SLUG%", "TEAM OPS"};
  return h;
}

const std::vector<const char*>& OpeningPlayerHeadings() {
  static const std::vector<const char*> h = {"PLAYER-ID", "PLAYER"};
  return h;
}

// The first columns both player grids share.
void FillCommonCells(std::vector<std::string>& row, std::int64_t r, const PlayerRecord& pr, int teamGames,
                     int statSet) {
  row[kPlayerId] = Number(r);
  row[kPlayerName] = PlayerName(pr);
  row[kTeam] = Number(pr.PlayerTeamNumber);
  row[kTeamGames] = Number(teamGames);
  row[kBattingGames] = Number(pr.BattingExtrasByKind[static_cast<std::size_t>(statSet - 1)].GamesPlayed);
  row[kPitchingGames] = Number(pr.PitchingTotals[static_cast<std::size_t>(statSet - 1)].GamesPitched);
}

// Qualification asks for 3.1 plate appearances per team game, times the short-season factor. With
// 162 games and a factor of 1 that is 502.2, so 502 appearances fall short and 503 qualify.
void AddBatterRow(TextGrid& g, std::int64_t r, const PlayerRecord& pr, int teamGames, int statSet, double f) {
  const LineSum b = SumOfSplits(pr.SplitBattingLines, statSet);
  const BattingExtraLine& x = pr.BattingExtrasByKind[static_cast<std::size_t>(statSet - 1)];
  const long long pa = b.ab + b.bb + b.hbp + b.sh + b.sf;
  // Hits already count one base each, so only the extra bases are added: 150 hits with 30 doubles,
  // 5 triples and 20 home runs give 150 + 30 + 10 + 60 = 250.
  const long long tb = b.h + b.d + 2 * b.t + 3 * b.hr;
  const long long obpNumerator = b.h + b.bb + b.hbp;
  // Sacrifice hits count as plate appearances above but stay out of the on-base denominator, while
  // sacrifice flies are in both.
  const long long obpDenominator = b.ab + b.bb + b.hbp + b.sf;
  const double needed = 3.1 * teamGames * f;
  const bool qualified = Reaches(static_cast<double>(pa), needed);
  // Stands in for zero at-bats so the slugging divisions below cannot divide by zero.
  const double atBats = b.ab == 0 ? 1.0 : static_cast<double>(b.ab);
  const double obp = obpDenominator > 0 ? static_cast<double>(obpNumerator) / static_cast<double>(obpDenominator) : 0;

  std::vector<std::string>& row = g.cells[static_cast<std::size_t>(g.AddRow())];
  FillCommonCells(row, r, pr, teamGames, statSet);
  // The average is written even for a batter who does not qualify, so a reader of this column must
  // check kQualified as well. On-base, slugging and OPS are instead zeroed for those batters,
  // which sinks them in a descending sort.
  row[kBattingAverage] = FormatNumber(b.ab < 1 ? 0.0 : static_cast<double>(b.h) / static_cast<double>(b.ab), "##.000");
  PutBatterCounts(row, b, x, r);
  row[kOnBase] = FormatNumber(qualified && obpDenominator > 0 ? obp : 0.0, "##.000");
  row[kSlugging] = FormatNumber(qualified ? std::min(99.0, static_cast<double>(tb) / atBats) : 0.0, "##.000");
  // The OPS board asks for strictly more than the qualifying plate appearances.
  row[kOps] = FormatNumber(Exceeds(static_cast<double>(pa), needed) ? obp + static_cast<double>(tb) / atBats : 0.0, "##.000");
  row[kQualified] = qualified ? "1" : "0";
}

// Outs are the measure of playing time: one inning per team game is three outs, so 162 games ask
// for 486 outs. The short-season factor enters only the qualification mark, so with a factor other
// than 1 the mark and the rate columns can disagree.
void AddPitcherRow(TextGrid& g, std::int64_t r, const PlayerRecord& pr, const PlayerExtraRecord* extra,
                   int teamGames, int statSet, double f) {
  const LineSum a = SumOfSplits(pr.SplitPitchingLines, statSet);
  const PitchingTotalsLine& t = pr.PitchingTotals[static_cast<std::size_t>(statSet - 1)];
  const double outs = t.OutsPitched;
  const bool rateOuts = Reaches(outs, 3.0 * teamGames);  // the rate boards leave the short-season factor out

  std::vector<std::string>& row = g.cells[static_cast<std::size_t>(g.AddRow())];
  FillCommonCells(row, r, pr, teamGames, statSet);
  PutPitcherCounts(row, a, t, r, rateOuts);
  row[kGamesStarted] = Number(pr.PitchingTotals[0].GamesStarted);
  // A pitcher without an extra record gets a streak of 0 rather than being left out.
  row[kWinStreak] = Number(extra ? extra->DecisionStreak : 0);
  row[kQualified] = Reaches(outs, 3.0 * teamGames * f) ? "1" : "0";
}

// Whether record r gets a row, before the league filter.
bool Eligible(const Program& p, std::int64_t r, const PlayerRecord& pr, int statSet) {
  const int team = pr.PlayerTeamNumber;
  const std::size_t k = static_cast<std::size_t>(statSet - 1);
  // The limits on year and games drop records whose figures cannot be a season's. Both game counts
  // are tested whichever grid the row would go to.
  bool eligible = (IsLeagueTeam(team) || r > p.page->FilePlayerCount) && pr.StatYear >= 1876 &&
                  pr.BattingExtrasByKind[k].GamesPlayed < 250 && pr.PitchingTotals[k].GamesPitched < 250;
  if (pr.ExcludedFromLists == 1 || ComboPart(p, r)) eligible = false;
  // For a team number outside the league ranges this replaces the verdict reached so far, so the
  // year, games and exclusion tests decide only for league teams.
  if (!IsLeagueTeam(team)) {
    if (IsFormerPlayerTeam(team)) eligible = !ComboPart(p, r);
    else eligible = IsCombinedTeam(team);
  }
  // A combined text that begins and ends with one team names no second team.
  const std::string& combo = ComboText(p, r);
  // The length gives the size of the abbreviations around a one-character separator: 7 means 3 + 1
  // + 3, 5 means 2 + 1 + 2 and 3 means 1 + 1 + 1. "ABC-ABC" is thus rejected and "ABC-XYZ" kept;
  // texts of other lengths are not compared.
  const std::size_t side = combo.size() == 7 ? 3 : combo.size() == 5 ? 2 : combo.size() == 3 ? 1 : 0;
  if (side > 0 && combo.compare(0, side, combo, combo.size() - side, side) == 0) eligible = false;
  return eligible;
}

}  // namespace

// Each key carries the record number r in its low digits. Some columns use the wider multiplier,
// so a reader that splits a key must know which form its column has.
void PutBatterCounts(std::vector<std::string>& row, const LineSum& b, const BattingExtraLine& x, long long r) {
  row[kDoubles] = CountKey(b.d, r);
  row[kTriples] = CountKey(b.t, r);
  row[kHomeRuns] = CountKey(b.hr, r);
  row[kRbi] = CountKey(b.rbi, r);
  row[kRuns] = CountKey(x.BatterRuns, r);
  row[kStolenBases] = CountKey(x.StolenBases, r);
  row[kWalks] = CountKey(b.bb, r);
  row[kHitByPitch] = WideCountKey(b.hbp, r);
  row[kSacrificeHits] = WideCountKey(b.sh, r);
  row[kCaughtStealing] = WideCountKey(x.CaughtStealing, r);
  row[kGidp] = WideCountKey(x.GroundedIntoDoublePlays, r);
  row[kGrandSlams] = WideCountKey(x.GrandSlams, r);
}

void PutPitcherCounts(std::vector<std::string>& row, const LineSum& a, const PitchingTotalsLine& t, long long r,
                      bool rated) {
  const double outs = t.OutsPitched;
  const double rd = static_cast<double>(r);
  // The rate is subtracted from a large constant so that a low figure gives a high key and a
  // descending sort puts the best first. With 60 earned runs in 600 outs the rate is 0.1, or
  // 1000000 after scaling, and record 12 gets 999000011. Without an out the key is "0", which
  // sorts last.
  row[kEra] = outs >= 1 ? DecimalKey(999999999.0 - (t.EarnedRuns / outs) * 10000000.0 + rd) : "0";
  row[kWins] = CountKey(t.Wins, r);
  row[kSaves] = CountKey(t.Saves, r);
  row[kStrikeouts] = CountKey(a.so, r);
  // An average of .250 takes 2500000 off the constant, leaving 97499999 plus the record number.
  // Pitchers short of the rate threshold, or with no at-bats against them, get "0" and sink to the
  // bottom.
  row[kOpponentAverage] = rated && a.ab >= 1
                              ? DecimalKey(99999999.0 - (static_cast<double>(a.h) / static_cast<double>(a.ab)) * 10000000.0 + rd)
                              : "0";
  // Unlike the two keys above, this one is neither scaled nor given the record number: 240 walks
  // and hits in 600 outs, or 200 innings, make 1.2 and a key of about 99999997.8.
  row[kWhip] = rated && outs >= 1 ? DecimalKey(99999999.0 - static_cast<double>(a.bb + a.h) / (outs / 3.0)) : "0";
  row[kLosses] = CountKey(t.Losses, r);
  row[kWalksAllowed] = CountKey(a.bb, r);
  row[kCompleteGames] = CountKey(t.CompleteGames, r);
  row[kHomeRunsAllowed] = CountKey(a.hr, r);
  row[kWildPitches] = CountKey(t.WildPitches, r);
}

// Adds to what is already in s, so a caller chooses which lines make up a total by calling it once
// for each.
void AddLine(LineSum& s, const StatLine& l) {
  s.ab += l.AtBats;
  s.h += l.BaseHits;
  s.d += l.Doubles;
  s.t += l.Triples;
  s.hr += l.HomeRuns;
  s.bb += l.BasesOnBalls;
  s.so += l.Strikeouts;
  s.rbi += l.RunsBattedIn;
  s.hbp += l.HitByPitch;
  s.sh += l.SacrificeHits;
  s.sf += l.SacrificeFlies;
}

LineSum SumOfLines(const std::array<StatLine, 2>& lines) {
  LineSum s;
  for (const StatLine& l : lines) AddLine(s, l);
  return s;
}

// The record keeps a kind's figures in two splits, and a full total needs both. Callers in the
// grid code pass the stat set as kind.
LineSum SumOfSplits(const StatBlock& block, int kind) {
  LineSum s;
  for (int split = 1; split <= 2; ++split) AddLine(s, BlockLine(block, split, kind));
  return s;
}

// Packs count and record into one number that sorts by count first and by record number among
// equals: 45 for record 1234 becomes 4501234. This holds only while record numbers stay below
// 100000.
std::string CountKey(long long count, long long recordNumber) { return std::to_string(count * 100000 + recordNumber); }

// The same packing with six digits left for the record: 12 for record 1234 becomes 12001234.
std::string WideCountKey(long long count, long long recordNumber) {
  return std::to_string(count * 1000000 + recordNumber);
}

// Fixed notation keeps an exponent out of the cell, and the shortest exact form lets
// FillOpeningPageLeaderTables read back the same double. The buffer is ample for keys of the sizes
// built here, but not for every possible double.
std::string DecimalKey(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

// Gives the team games behind the playing-time thresholds. A result of 0, as for an unlisted
// player, a missing era row or a replay without games, sets the requirement to 0, and any playing
// time then reaches it.
int PageTeamGames(const Program& p, int recordNumber, int statSet) {
  if (!IsListedPlayer(p, recordNumber)) return 0;
  const PlayerRecord& r = ListedPlayer(p, recordNumber);
  const auto& teams = p.directory->TeamTable;
  if (IsLeagueTeam(r.PlayerTeamNumber)) {
    if (statSet == 1) {
      int year = r.StatYear;
      // A year outside 1880 to 2050 is looked up as 2022, and below a league number under 1
      // becomes 1, so the era look-up gets usable keys.
      if (year == 0 || year < 1880 || year >= 2051) year = 2022;
      const int league = r.StatLeague < 1 ? 1 : r.StatLeague;
      const EraRecord* era = PageEraRow(p, league, year);
      return era ? era->EraSeasonGames : 0;
    }
    const TeamRecord& t = teams[static_cast<std::size_t>(r.PlayerTeamNumber)];
    return t.ReplayWins + t.ReplayLosses;
  }
  // Players outside the league teams, combined rows among them, are measured by team 1's replay
  // games in either stat set.
  return teams[1].ReplayWins + teams[1].ReplayLosses;
}

void CutPageGridsToHeadings(PageState& s) {
  SetHeadings(s.BatterGrid, BatterHeadings());
  SetHeadings(s.PitcherGrid, PitcherHeadings());
  SetHeadings(s.TeamGrid, TeamHeadings());
  // No player of a league opened before is left for the page's player look-up.
  SetHeadings(s.OpeningPlayerGrid, OpeningPlayerHeadings());
}

// Clears the replay averages along with the rows, so figures from an earlier fill do not linger if
// FillLeagueReplayAverages is not run again.
void SetUpPlayerGrids(PageState& s) {
  SetHeadings(s.BatterGrid, BatterHeadings());
  SetHeadings(s.PitcherGrid, PitcherHeadings());
  s.ReplayBattingAverage = {};
  s.ReplayOnBase = {};
  s.ReplaySlugging = {};
  s.ReplayEarnedRunAverage = {};
}

void FillOpeningPlayerGrid(const Program& p, PageState& s) {
  TextGrid& g = s.OpeningPlayerGrid;
  SetHeadings(g, OpeningPlayerHeadings());
  const std::int64_t count = PassCount(p);
  for (std::int64_t r = 1; r <= count; ++r) {
    const PlayerRecord& pr = ListedPlayer(p, r);
    const int team = pr.PlayerTeamNumber;
    // Team 99 is let in beside the league teams and tagged "FA" below; it is tested first there,
    // so the team table is read only for league numbers.
    if (!IsLeagueTeam(team) && team != 99) continue;
    const std::string tag = team == 99 ? "FA" : Trim(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamAbbreviation);
    std::vector<std::string>& row = g.cells[static_cast<std::size_t>(g.AddRow())];
    row[0] = Number(r);
    row[1] = PlayerName(pr) + "  " + tag;
  }
  g.SortGeneric(1, true);
}

void FillPlayerGrids(const Program& p, PageState& s) {
  const int statSet = s.PageStatSet == 2 ? 2 : 1;
  // The short-season factor applies to real figures only. Replay thresholds already follow the
  // games the team has played, so they use 1.
  const double f = statSet == 1 ? p.directory->ShortSeasonScale : 1.0;
  const auto& teams = p.directory->TeamTable;
  const std::int64_t count = PassCount(p);
  const std::size_t k = static_cast<std::size_t>(statSet - 1);
  for (std::int64_t r = 1; r <= count; ++r) {
    const PlayerRecord& pr = ListedPlayer(p, r);
    if (!Eligible(p, r, pr, statSet)) continue;
    const int team = pr.PlayerTeamNumber;
    if (IsLeagueTeam(team) && teams[static_cast<std::size_t>(team)].TeamInUse != 1) continue;
    // Only list choices 1 and 2 narrow the rows to one league. A record with a combined text skips
    // the test and appears under either choice.
    if (ComboText(p, r).empty() && (s.LeagueListIndex == 1 || s.LeagueListIndex == 2) &&
        PageLeagueOfTeam(team) != s.LeagueListIndex)
      continue;
    // Eligible accepts these team numbers, so they have to be dropped here to stay out of both
    // grids.
    if (IsFormerPlayerTeam(team)) continue;
    const int teamGames = PageTeamGames(p, static_cast<int>(r), statSet);
    const LineSum b = SumOfSplits(pr.SplitBattingLines, statSet);
    // The two rows are decided separately, so one player can appear in both grids. A batter needs
    // at least one at-bat or walk; a plate appearance of another sort alone gives no row.
    if (team != 99 && b.ab + b.bb >= 1) AddBatterRow(s.BatterGrid, r, pr, teamGames, statSet, f);
    if (team != 99 && pr.PitchingTotals[k].GamesPitched != 0)
      AddPitcherRow(s.PitcherGrid, r, pr, ExtraOf(p, r), teamGames, statSet, f);
  }
}

void FillLeagueReplayAverages(const Program& p, PageState& s) {
  const LeagueReplayAverages a = ComputeLeagueReplayAverages(p.working->LeaguePlayerTable);
  s.ReplayBattingAverage = a.LeagueReplayAvg;
  s.ReplayOnBase = a.LeagueReplayObp;
  s.ReplaySlugging = a.LeagueReplaySlg;
  s.ReplayEarnedRunAverage = a.LeagueReplayEra;
}

// Takes the lists from the top of the batter grid after sorting it anew for each column. The row
// order changes with every sort, so ids are read only after it, and the grid is left in
// batting-average order.
void FillLeaderListsFromGrid(Program& p, PageState& s) {
  TextGrid& g = s.BatterGrid;
  const std::pair<int, LeaderListKind> counted[] = {{kHomeRuns, LeaderListKind::HomeRuns},
                                                    {kRbi, LeaderListKind::Rbi},
                                                    {kDoubles, LeaderListKind::Doubles},
                                                    {kTriples, LeaderListKind::Triples}};
  auto idOf = [&](int row) {
    int id = 0;
    const std::string& cell = g.Cell(row, kPlayerId);
    std::from_chars(cell.data(), cell.data() + cell.size(), id);
    return id;
  };
  for (const auto& [column, kind] : counted) {
    g.SortGeneric(column, false);
    std::vector<int> ids;
    for (int row = 1; row < g.Rows() && ids.size() < kLeaderListPlaces; ++row) ids.push_back(idOf(row));
    SetLeaderList(p, kind, ids);
  }
  g.SortGeneric(kBattingAverage, false);
  std::vector<int> ids;
  // The average column is filled for unqualified batters too, so rows are skipped by their mark,
  // and the search goes on down the grid until the list is full or the rows run out.
  for (int row = 1; row < g.Rows() && ids.size() < kLeaderListPlaces; ++row)
    if (g.Cell(row, kQualified) == "1") ids.push_back(idOf(row));
  SetLeaderList(p, LeaderListKind::Average, ids);
}

// Flagged rows are overwritten with "0" instead of removed, so row counts stay as they were. The
// zero player id makes FillOpeningPageLeaderTables pass over them, provided this runs first.
void BlankCombinedStints(const Program& p, PageState& s) {
  for (TextGrid* g : {&s.BatterGrid, &s.PitcherGrid}) {
    for (int row = 1; row < g->Rows(); ++row) {
      long long id = 0;
      const std::string& cell = g->Cell(row, kPlayerId);
      std::from_chars(cell.data(), cell.data() + cell.size(), id);
      if (!ComboPart(p, id)) continue;
      for (std::string& c : g->cells[static_cast<std::size_t>(row)]) c = "0";
    }
  }
}

// Builds two texts in record order: a line with at most three entries and a list with all of them,
// each ended by a carriage return. An entry reads like NAME-ABC(2), with the team only for league
// teams and the number only from two upward.
void BuildNoHitterTexts(const Program& p, PageState& s) {
  s.NoHittersLine.clear();
  s.NoHittersList.clear();
  const std::int64_t count = PassCount(p);
  int entries = 0;
  for (std::int64_t r = 1; r <= count; ++r) {
    const PlayerExtraRecord* extra = ExtraOf(p, r);
    if (!extra || extra->NoHitters == 0) continue;
    const PlayerRecord& pr = ListedPlayer(p, r);
    std::string entry = Trim(pr.LastName);
    if (IsLeagueTeam(pr.PlayerTeamNumber))
      entry += "-" + Trim(p.directory->TeamTable[static_cast<std::size_t>(pr.PlayerTeamNumber)].TeamAbbreviation);
    if (extra->NoHitters >= 2) entry += "(" + Number(extra->NoHitters) + ")";
    if (++entries <= 3) s.NoHittersLine += entry + ", ";
    s.NoHittersList += entry + "\r";
  }
  // Every entry was added with a trailing comma and space; the last pair is cut before the click
  // hint is appended, so four or more entries read "A, B, C ...<click>".
  if (s.NoHittersLine.size() >= 2 && s.NoHittersLine.compare(s.NoHittersLine.size() - 2, 2, ", ") == 0)
    s.NoHittersLine.resize(s.NoHittersLine.size() - 2);
  if (entries >= 4) s.NoHittersLine += " ...<click>";
}

void AddTeamGridRow(TextGrid& g, int team, const TeamRecord& stored, int statSet, double w, double l) {
  const std::size_t k = static_cast<std::size_t>(statSet - 1);
  // Figures that cannot be a season's are shown as none; the stored record keeps them.
  TeamRecord t = stored;
  TeamPitchingTotals& pt = t.TeamPitchingTotals[k];
  TeamFieldingTotals& ft = t.TeamFieldingTotals[k];
  TeamStatLine& againstLeft = t.TeamPitchingLines[static_cast<std::size_t>(TeamLineIndex(1, statSet))];
  TeamStatLine& againstRight = t.TeamPitchingLines[static_cast<std::size_t>(TeamLineIndex(2, statSet))];
  auto clearAgainst = [&] {
    againstLeft.AtBats = againstRight.AtBats = 0;
    againstLeft.BaseHits = againstRight.BaseHits = 0;
  };
  // One impossible figure discards the whole group of earned runs, fielding and opponents'
  // batting, because the figures come from the same totals and would mislead if only some were
  // kept.
  if (pt.EarnedRuns >= 2501 || pt.EarnedRuns < 0 || ft.Errors >= 2501 || ft.Errors < 0 || againstLeft.BaseHits >= 3001) {
    pt.EarnedRuns = 0;
    ft.Errors = ft.Putouts = ft.Assists = 0;
    clearAgainst();
  }
  if (againstLeft.AtBats >= 20001 || againstLeft.AtBats < 0 || againstRight.AtBats >= 20001 || againstRight.AtBats < 0)
    clearAgainst();
  // The split between starters and relievers counts only when the marker is 99; otherwise its four
  // figures are taken as unset and both earned run averages come out as 0.
  if (pt.StarterBullpenMarker != 99 || pt.StarterEarnedRuns >= 2001 || pt.StarterEarnedRuns < 0) {
    pt.StarterBullpenMarker = 99;
    pt.StarterOuts = pt.StarterEarnedRuns = pt.RelieverOuts = pt.RelieverEarnedRuns = 0;
  }

  // A team without games divides by 1, giving zero percentage instead of a division by zero. The
  // innings below are protected in the same way.
  const double games = w + l == 0 ? 1.0 : w + l;
  double ab = 0, h = 0, d = 0, tr = 0, hr = 0, bb = 0, hbp = 0, sf = 0;
  for (int split = 1; split <= 2; ++split) {
    const TeamStatLine& b = t.TeamBattingLines[static_cast<std::size_t>(TeamLineIndex(split, statSet))];
    ab += b.AtBats;
    h += b.BaseHits;
    d += b.Doubles;
    tr += b.Triples;
    hr += b.HomeRuns;
    bb += b.BasesOnBalls;
    hbp += b.HitByPitch;
    sf += b.SacrificeFlies;
  }
  const double abAgainst = againstLeft.AtBats + againstRight.AtBats;
  const double hAgainst = againstLeft.BaseHits + againstRight.BaseHits;
  const double innings = pt.OutsPitched / 3.0 == 0 ? 1.0 : pt.OutsPitched / 3.0;
  const double starterInnings = pt.StarterOuts / 3.0 == 0 ? 1.0 : pt.StarterOuts / 3.0;
  const double relieverInnings = pt.RelieverOuts / 3.0 == 0 ? 1.0 : pt.RelieverOuts / 3.0;
  // The added 1 keeps the divisor above zero, so a team with no fielding figures comes out as
  // perfect. With 4300 putouts, 1600 assists and 99 errors there are 6000 chances and the result
  // is 983.5 per thousand.
  const double chances = static_cast<double>(ft.Putouts) + ft.Assists + ft.Errors + 1;
  const double pa = ab + bb + sf + hbp;
  const double onBase = pa > 0 ? (h + hbp + bb) / pa : 0;
  const double slugging = ab >= 1 ? (h + d + 2 * tr + 3 * hr) / ab : 0;

  std::vector<std::string>& row = g.cells[static_cast<std::size_t>(g.AddRow())];
  row[kTeamId] = Number(team);
  row[kTeamName] = Trim(t.TeamCity);
  // Adding wins minus losses lifts the better record among close percentages: 100 and 62 give
  // about 61728.4 + 38 = 61766.4.
  row[kPct] = DecimalKey((w / games) * 100000 + w - l);
  row[kRunsPerGame] = DecimalKey((t.TeamRunTotals[k].RunsScored / games) * 10000000 + team);
  row[kTeamBattingAverage] = ab >= 1 ? DecimalKey((h / ab) * 1000000 + team) : "0";
  // Team keys grow with the figure itself and end in the team number, so a low earned run average
  // means a low key here, the reverse of the pitcher grid.
  row[kTeamEra] = DecimalKey((pt.EarnedRuns * 9 / innings) * 1000000 + team);
  row[kTeamFieldingPct] = DecimalKey(((chances - ft.Errors) * 1000 / chances) * 10000000 + team);
  row[kOpponentAverageTeam] = FormatNumber(abAgainst >= 1 ? hAgainst / abAgainst : 0.0, "#.000");
  row[kStarterEra] = FormatNumber(pt.StarterEarnedRuns * 9 / starterInnings, "######0.00");
  row[kBullpenEra] = FormatNumber(pt.RelieverEarnedRuns * 9 / relieverInnings, "######0.00");
  row[kTeamOnBase] = FormatNumber(onBase, ".##0");
  row[kTeamSlugging] = FormatNumber(slugging, "#.##0");
  row[kTeamOps] = FormatNumber(onBase + slugging, "#.##0");
}

void FillTeamGrid(const Program& p, PageState& s) {
  TextGrid& g = s.TeamGrid;
  SetHeadings(g, TeamHeadings());
  const int statSet = s.PageStatSet == 2 ? 2 : 1;
  // The winning percentage follows the standings: replay once there are replay games,
  // real while the real-standings toggle is on.
  const int standingsSet = s.ShowRealStandings == 1 ? 1 : LeagueHasReplayGames(p) ? 2 : 1;
  for (int team : AllTeamNumbers()) {
    const TeamRecord& stored = p.directory->TeamTable[static_cast<std::size_t>(team)];
    if (stored.TeamInUse != 1) continue;
    AddTeamGridRow(g, team, stored, statSet, standingsSet == 2 ? stored.ReplayWins : stored.RealWins,
                   standingsSet == 2 ? stored.ReplayLosses : stored.RealLosses);
  }
  g.SortGeneric(kPct, false);
}

// A single playoff win or loss by any team in use keeps both grids as they are. Otherwise they are
// cut to their headings, so rows of an earlier league do not remain.
void CutPlayoffGridsWithoutPlayoffs(const Program& p, PageState& s) {
  for (int team : AllTeamNumbers()) {
    if (p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse != 1) continue;
    const ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(team)];
    if (m.PlayoffWins >= 1 || m.PlayoffLosses >= 1) return;
  }
  for (TextGrid* g : {&s.PlayoffBatterGrid, &s.PlayoffPitcherGrid}) {
    const int columns = g->Columns();
    // The headings are copied out before Reset, which starts the grid afresh, and are put back
    // afterwards.
    std::vector<std::string> headings = g->cells.empty() ? std::vector<std::string>(columns) : g->cells.front();
    g->Reset(1, columns);
    for (int c = 0; c < columns && static_cast<std::size_t>(c) < headings.size(); ++c) g->Cell(0, c) = headings[static_cast<std::size_t>(c)];
  }
}

LeaderTables& OpeningPageLeaderTables(Program& p) {
  return p.caches.Of<LeaderTables>(ProgramCache::kOpeningPageLeaders);
}

// Must run after the player grids are complete, since it copies their cells as numbers and does
// not follow later changes. Both lists are emptied first, so a repeated call replaces the rows.
void FillOpeningPageLeaderTables(Program& p, const PageState& s) {
  LeaderTables& tables = OpeningPageLeaderTables(p);
  tables.statSet = s.PageStatSet;
  auto copy = [](const TextGrid& g, std::vector<LeaderTableRow>& into) {
    into.clear();
    into.reserve(static_cast<std::size_t>(std::max(g.Rows() - 1, 0)));
    for (int row = 1; row < g.Rows(); ++row) {
      const auto& cells = g.cells[static_cast<std::size_t>(row)];
      LeaderTableRow out;
      std::from_chars(cells[kPlayerId].data(), cells[kPlayerId].data() + cells[kPlayerId].size(), out.player);
      // A zero id marks a row blanked by BlankCombinedStints, which must not enter the boards.
      if (out.player == 0) continue;
      out.qualified = cells[kQualified] == "1";
      out.columns.resize(cells.size());
      // The cells are the grid's own numbers (or a name, or empty): read as they
      // were written, anything else as 0.
      for (std::size_t c = 0; c < cells.size(); ++c) {
        double v = 0;
        const std::string& cell = cells[c];
        const auto read = std::from_chars(cell.data(), cell.data() + cell.size(), v);
        // The whole cell has to be consumed: ".300" is read as 0.3, while a name starting with
        // "Nan" or "Inf" would otherwise leave a special value that upsets comparisons.
        out.columns[c] = read.ec == std::errc() && read.ptr == cell.data() + cell.size() ? v : 0.0;
      }
      into.push_back(std::move(out));
    }
  };
  copy(s.BatterGrid, tables.batters);
  copy(s.PitcherGrid, tables.pitchers);
}

}  // namespace bb
