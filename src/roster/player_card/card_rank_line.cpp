/*
 * Turns the opening page's leader tables into the rank text of one player. CurrentRanks compares
 * the tables with the copy held in the program's cache and lets Build redo the orders and counts
 * when they differ. LeagueRankText then finds the player's table place, searches each category's
 * order for that exact row and reads the running count there as his rank. Building and searching
 * must share the comparison Before, or the search would miss the row.
 */
#include "roster/player_card/card_rank_line.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "game/text/league_report_texts.h"
#include "program/program.h"
#include "program/program_caches.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {

// Used in two ways: as a limit on the place in the order for counting categories, and as a limit
// on the rank for all of them.
constexpr int kMostRanked = 50;

// The batting flag picks the batters' or the pitchers' table, and column is the index into that
// table's row values. The order of the entries below is their order in the text.
struct Category {
  const char* name;
  bool batting;
  int column;
  bool rate;  // counts only qualified rows, scans every row
};
constexpr std::array<Category, 10> kCategories{{
    {"Avg", true, 6, true},
    {"2B", true, 7, false},
    {"3B", true, 8, false},
    {"HR", true, 9, false},
    {"RBI", true, 10, false},
    {"SB", true, 12, false},
    {"ERA", false, 6, true},
    {"Wins", false, 7, false},
    {"Saves", false, 8, false},
    {"Ks", false, 9, false},
}};

// One row of a category in descending order (equal values keep the table's order).
struct RankedRow {
  double value = 0;
  int order = 0;  // the row's place in the table
};

// With rows of leagues 1, 2, 1 in order, scope 0 holds 1, 2, 3, scope 1 holds 1, 1, 2 and scope 2
// holds 0, 1, 1. A rank is thus one array read.
struct CategoryOrder {
  std::vector<RankedRow> rows;
  // Rows counted up to and including each place: [scope][place], scope 0 every
  // row, 1 and 2 the rows of one league, 3 those of players of no league.
  std::array<std::vector<int>, 4> counted;
};

// The source is a full copy of the tables the orders were built from; it serves to detect a
// change, and the place maps index into its rows.
struct RankCache {
  bool built = false;
  LeaderTables source;
  std::array<CategoryOrder, kCategories.size()> orders;
  // Table place of each player record number, batting and pitching.
  std::unordered_map<int, int> battingPlace, pitchingPlace;
};

bool SameRows(const std::vector<LeaderTableRow>& a, const std::vector<LeaderTableRow>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].player != b[i].player || a[i].qualified != b[i].qualified || a[i].columns != b[i].columns) return false;
  return true;
}

double ColumnOf(const LeaderTableRow& row, int column) {
  // A row too short to have the column counts as 0 instead of reading past its end.
  return static_cast<std::size_t>(column) < row.columns.size() ? row.columns[static_cast<std::size_t>(column)] : 0;
}

// Descending by value, then by table place (the sort keeps equal rows in order).
bool Before(const RankedRow& a, const RankedRow& b) {
  // Table places are unique, so no two rows of a category are equivalent. The binary search
  // therefore lands on the player's own row, not on the first of several with the same value.
  if (a.value != b.value) return a.value > b.value;
  return a.order < b.order;
}

int PlayerLeague(Program& p, int recordNumber) {
  const auto& table = p.working->LeaguePlayerTable;
  // A record number outside the league table is treated as a player of no league.
  if (recordNumber < 1 || static_cast<std::size_t>(recordNumber) >= table.size()) return 0;
  return RankLeagueOfTeam(table[static_cast<std::size_t>(recordNumber)].PlayerTeamNumber);
}

std::size_t ScopeOf(int league) { return league == 1 || league == 2 ? static_cast<std::size_t>(league) : 3; }

void Build(Program& p, RankCache& c, const LeaderTables& tables) {
  c.source = tables;
  c.battingPlace.clear();
  c.pitchingPlace.clear();
  // emplace keeps the first entry, so a player listed twice is represented by his earlier row.
  for (std::size_t i = 0; i < tables.batters.size(); ++i) c.battingPlace.emplace(tables.batters[i].player, static_cast<int>(i));
  for (std::size_t i = 0; i < tables.pitchers.size(); ++i) c.pitchingPlace.emplace(tables.pitchers[i].player, static_cast<int>(i));
  for (std::size_t k = 0; k < kCategories.size(); ++k) {
    const Category& cat = kCategories[k];
    const auto& rows = cat.batting ? tables.batters : tables.pitchers;
    CategoryOrder& o = c.orders[k];
    o.rows.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) o.rows.push_back({ColumnOf(rows[i], cat.column), static_cast<int>(i)});
    std::stable_sort(o.rows.begin(), o.rows.end(), Before);
    for (auto& v : o.counted) v.assign(o.rows.size(), 0);
    std::array<int, 4> running{};
    for (std::size_t i = 0; i < o.rows.size(); ++i) {
      const LeaderTableRow& row = rows[static_cast<std::size_t>(o.rows[i].order)];
      // Unqualified rows stay in the order but do not raise the count: if the top average is
      // unqualified and the next is qualified, the counts are 0, 1 and the second row ranks first.
      if (!cat.rate || row.qualified) {
        ++running[0];
        ++running[ScopeOf(PlayerLeague(p, row.player))];
      }
      for (std::size_t s = 0; s < running.size(); ++s) o.counted[s][i] = running[s];
    }
  }
  c.built = true;
}

RankCache& CurrentRanks(Program& p) {
  RankCache& c = p.caches.Of<RankCache>(ProgramCache::kCardLeaderRanks);
  const LeaderTables& tables = OpeningPageLeaderTables(p);
  // The built flag matters for a new cache, whose empty source would otherwise match empty tables.
  if (!c.built || !SameRows(c.source.batters, tables.batters) || !SameRows(c.source.pitchers, tables.pitchers))
    Build(p, c, tables);
  return c;
}

}  // namespace

int RankLeagueOfTeam(int team) {
  if ((team >= 1 && team <= 40) || (team >= 201 && team <= 220)) return 1;
  if ((team >= 41 && team <= 80) || (team >= 221 && team <= 240)) return 2;
  return 0;
}

std::string LeagueRankText(Program& p, int playerRecordNumber, int currentTeam, bool leagueOnly) {
  RankCache& c = CurrentRanks(p);
  const int league = RankLeagueOfTeam(currentTeam);
  // A team of no league gets scope 3, which agrees with the league test below: both then keep only
  // players of no league.
  const std::size_t scope = leagueOnly ? ScopeOf(league) : 0;
  const auto& ordinals = p.settings->tables.OrdinalNames;
  std::string text;
  for (std::size_t k = 0; k < kCategories.size(); ++k) {
    const Category& cat = kCategories[k];
    const auto& places = cat.batting ? c.battingPlace : c.pitchingPlace;
    const auto found = places.find(playerRecordNumber);
    // A player missing from one table just gets no entries from it; one found in both can have
    // batting and pitching entries.
    if (found == places.end()) continue;
    const LeaderTableRow& row = (cat.batting ? c.source.batters : c.source.pitchers)[static_cast<std::size_t>(found->second)];
    if (cat.rate && !row.qualified) continue;
    // With one league counted, a player of another league is passed over before
    // he is counted.
    if (leagueOnly && PlayerLeague(p, row.player) != league) continue;
    const CategoryOrder& o = c.orders[k];
    const RankedRow key{ColumnOf(row, cat.column), found->second};
    const auto at = std::lower_bound(o.rows.begin(), o.rows.end(), key, Before);
    const auto place = static_cast<std::size_t>(at - o.rows.begin());
    // The counting categories look at the first 50 rows only.
    if (!cat.rate && place >= static_cast<std::size_t>(kMostRanked)) continue;
    // The count includes his own row, so ranks start at 1. At place 30, with 12 rows of his league
    // up to there, he is 12th in the league and 31st overall in a counting category. Equal values
    // do not share a rank.
    const int rank = o.counted[scope][place];
    if (rank > kMostRanked) continue;
    text += std::string(cat.name) + "-" + TableText(ordinals, rank) + "   ";
  }
  return text;
}

}  // namespace bb
