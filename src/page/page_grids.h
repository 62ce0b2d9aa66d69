// The opening page's hidden grids: one row per player or team, each cell a text the
// panels sort by and read. Ranking columns carry the record or team number in their
// low digits, so one generic sort gives a ranking whose ties always fall the same
// way. Built in one pass over the player table in memory; nothing here reads a file
// or writes a record (repairs of a team's figures are made on a copy).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/player/player_record.h"

namespace bb {

struct Program;
struct PageState;
struct TeamRecord;
struct TextGrid;

// Column numbers the panels read.
namespace page_col {
inline constexpr int kPlayerId = 0, kPlayerName = 1, kTeam = 2, kTeamGames = 3, kBattingGames = 4,
                     kPitchingGames = 5;
// Batters.
inline constexpr int kBattingAverage = 6, kDoubles = 7, kTriples = 8, kHomeRuns = 9, kRbi = 10, kRuns = 11,
                     kStolenBases = 12, kWalks = 13, kOnBase = 14, kSlugging = 15, kOps = 16, kHitByPitch = 17,
                     kSacrificeHits = 18, kCaughtStealing = 19, kGidp = 20, kGrandSlams = 21, kQualified = 22;
// Pitchers.
inline constexpr int kEra = 6, kWins = 7, kSaves = 8, kStrikeouts = 9, kOpponentAverage = 10, kWhip = 11,
                     kLosses = 12, kWalksAllowed = 13, kCompleteGames = 14, kHomeRunsAllowed = 15,
                     kWildPitches = 16, kGamesStarted = 17, kWinStreak = 18;
inline constexpr int kPlayerColumns = 23;
// Teams.
inline constexpr int kTeamId = 0, kTeamName = 1, kPct = 2, kRunsPerGame = 3, kOppRunsPerGame = 4, kPower = 5,
                     kTeamBattingAverage = 6, kTeamEra = 7, kTeamFieldingPct = 8, kOpponentAverageTeam = 9,
                     kStarterEra = 10, kBullpenEra = 11, kTeamOnBase = 12, kTeamSlugging = 13, kTeamOps = 14;
inline constexpr int kTeamColumns = 15;
}  // namespace page_col

// A batting or pitching line of both splits (versus left and right) of one kind
// added, in counts wide enough for any sum.
struct LineSum {
  long long ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, so = 0, rbi = 0, hbp = 0, sh = 0, sf = 0;
};
LineSum SumOfSplits(const StatBlock& block, int kind);
// One line's counts added into a sum; two lines (a record's versus-left and
// versus-right pair) added up.
void AddLine(LineSum& sum, const StatLine& line);
LineSum SumOfLines(const std::array<StatLine, 2>& lines);

// A ranking key: the count in the high digits, the record number in the low ones.
std::string CountKey(long long count, long long recordNumber);
std::string WideCountKey(long long count, long long recordNumber);
// A decimal key as the shortest text that reads back as the same double (no exponent).
std::string DecimalKey(double value);

// The counting columns of a batter's row (2B, 3B, HR, RBI, R, SB, BB, HBP, SH, CS, GIDP,
// grand slams) and of a pitcher's (ERA, W, SV, SO, opponents' average and WHIP when
// `rated`, L, BB, CG, HR, WP), keyed by record number r, as both player grids fill them.
void PutBatterCounts(std::vector<std::string>& row, const LineSum& b, const BattingExtraLine& x, long long r);
void PutPitcherCounts(std::vector<std::string>& row, const LineSum& a, const PitchingTotalsLine& t, long long r,
                      bool rated);

// The games a player's qualification is measured against: his season's games from
// the era table (real set) or his team's replay games (replay set) for a player of
// a league team; team 1's replay games for anyone else. The year and league he is
// looked up under are mended on a copy (a year 0, before 1880 or after 2050 reads
// 2022, a league below 1 reads 1).
int PageTeamGames(const Program& p, int recordNumber, int statSet);

// The three statistics grids and the player look-up grid cut to their heading rows:
// a league without a team in use.
void CutPageGridsToHeadings(PageState& s);

// The player grids' headings and the league's replay averages cleared.
void SetUpPlayerGrids(PageState& s);
// `OpeningPlayerGrid`: every player of a league team or the free-agent pool, by name
// with his team's abbreviation ("FA" for the pool), sorted by that text.
void FillOpeningPlayerGrid(const Program& p, PageState& s);
// One pass over LeaguePlayerTable: the rows of `BatterGrid` and `PitcherGrid`.
void FillPlayerGrids(const Program& p, PageState& s);
// The league's replay averages, from the player table in memory.
void FillLeagueReplayAverages(const Program& p, PageState& s);
// The five batting leader lists from `BatterGrid` (left sorted by batting average).
void FillLeaderListsFromGrid(Program& p, PageState& s);
// Every row of a player whose stint a combined entry stands for: all cells "0".
void BlankCombinedStints(const Program& p, PageState& s);
// NoHittersLine and NoHittersList from the second records in memory.
void BuildNoHitterTexts(const Program& p, PageState& s);
// One row of a team grid: team `team`'s figures of statistics set `statSet` (1, 2)
// from `stored`, repaired on a copy, with `w` wins and `l` losses.
void AddTeamGridRow(TextGrid& g, int team, const TeamRecord& stored, int statSet, double w, double l);
// `TeamGrid`: one row per team in use, sorted by winning percentage.
void FillTeamGrid(const Program& p, PageState& s);
// The playoff grids are cut to their heading rows while no team has a playoff game.
void CutPlayoffGridsWithoutPlayoffs(const Program& p, PageState& s);
// The leader tables the game's second screen and the player card rank from, copied
// from the player grids (rows that name nobody are left out).
void FillOpeningPageLeaderTables(Program& p, const PageState& s);

}  // namespace bb
