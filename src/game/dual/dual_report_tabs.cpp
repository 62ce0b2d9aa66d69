/*
 * Turns the league's reports and the leader tables into text rows for a grid. The box score, score
 * sheet and standings come as lines from their report writers and get a prefix in DualReportRows.
 * The leader lists are built here: a table is padded to a minimum length, sorted again for each
 * category, and the top players' numbers are copied out before the next sort reorders it.
 * WriteRanks then prints up to three categories side by side, working out each value from the
 * player's record, which a PlayerFile made for that one list reads and keeps.
 */
#include "game/dual/dual_report_tabs.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>

#include "game/screen/panel_tools.h"
#include "game/text/league_report_texts.h"
#include "game/text/game_texts.h"
#include "platform/numbers/numbers.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

constexpr int kLeaderRanks = 20;
constexpr std::size_t kQualifiedColumn = 22;
constexpr std::size_t kSecondStop = 33, kThirdStop = 63;  // print tab stops (1-based columns)

using screen::RightN;

// The text moved on to a 1-based print column (as a print tab stop does).
void TabTo(std::string& line, std::size_t column) {
  if (line.size() < column - 1) line.resize(column - 1, ' ');
}

// A column past the row's end counts as 0, so a short row can still be sorted.
double ColumnOf(const LeaderTableRow& row, std::size_t column) {
  return column < row.columns.size() ? row.columns[column] : 0.0;
}

// The table sorted best first on `column`, equal values keeping their order.
void SortDescending(std::vector<LeaderTableRow>& table, std::size_t column) {
  // The table stays in this order, so ties in the next category follow the order the previous sort
  // left.
  std::stable_sort(table.begin(), table.end(), [column](const LeaderTableRow& a, const LeaderTableRow& b) {
    return ColumnOf(a, column) > ColumnOf(b, column);
  });
}

// Players of ranks 1..20 of a category; 0 where the table runs out.
std::array<int, kLeaderRanks + 1> Ranked(std::vector<LeaderTableRow>& table, std::size_t column) {
  // The loop below reads the first 20 rows unchecked, so the table must have gone through
  // AtLeastRanks first.
  SortDescending(table, column);
  std::array<int, kLeaderRanks + 1> players{};
  for (int rank = 1; rank <= kLeaderRanks; ++rank)
    players[static_cast<std::size_t>(rank)] = table[static_cast<std::size_t>(rank - 1)].player;
  return players;
}

// The first 20 players in the rate column's order who qualify.
std::array<int, kLeaderRanks + 1> Qualified(std::vector<LeaderTableRow>& table, std::size_t column) {
  SortDescending(table, column);
  std::array<int, kLeaderRanks + 1> players{};
  int rank = 0;
  // Rows that do not qualify are passed over without using up a rank: if the second row fails, the
  // third can take rank 2. With fewer than 20 qualified rows the remaining ranks stay 0.
  for (const LeaderTableRow& row : table) {
    if (rank == kLeaderRanks) break;
    if (row.qualified) players[static_cast<std::size_t>(++rank)] = row.player;
  }
  return players;
}

// Reads a player's record once and keeps it, since one player may stand in several categories. A
// map does not move its elements when it grows, so a reference from Get stays good while further
// players are read.
class PlayerFile {
 public:
  explicit PlayerFile(Program& p) : p_(p) {}
  const PlayerRecord& Get(int player) {
    auto found = read_.find(player);
    if (found == read_.end()) found = read_.emplace(player, ReadPlayerRecord(p_, player)).first;
    return found->second;
  }
  // The stored team abbreviation of the player's club (three characters).
  std::string Team(int player) {
    const int team = Get(player).PlayerTeamNumber;
    const auto& teams = p_.directory->TeamTable;
    // Team 0, negative numbers and numbers past the table give an empty abbreviation instead of a
    // bad index.
    const std::string abbreviation =
        team > 0 && team < static_cast<int>(teams.size()) ? teams[static_cast<std::size_t>(team)].TeamAbbreviation : "";
    return screen::LeftN(abbreviation, 3);
  }
  std::string Entry(int rank, int player, std::size_t nameWidth, const std::string& value) {
    // The name is taken at 15 characters and then cut to nameWidth, so the batting lists, which
    // pass 14, have one column less than the pitching lists.
    return RightN(std::to_string(rank), 2) + " " + screen::LeftN(Get(player).LastName, 15).substr(0, nameWidth) +
           Team(player) + " " + value;
  }

 private:
  Program& p_;
  std::map<int, PlayerRecord> read_;
};

struct Category {
  std::array<int, kLeaderRanks + 1> players{};
  // The value text of a player, or nothing when his entry is left out.
  std::function<std::string(const PlayerRecord&)> value;
};

// Adds one line for each of the 20 ranks, even when no category has an entry for it, so the lists
// keep their height. An entry that is left out still leaves its place, because TabTo pads the line
// to the next stop: for column 33 it fills up to 32 characters. A line already past the stop is
// not cut.
void WriteRanks(std::vector<std::string>& out, PlayerFile& file, std::size_t nameWidth,
                const std::vector<Category>& categories) {
  for (int rank = 1; rank <= kLeaderRanks; ++rank) {
    std::string line = "   ";
    for (std::size_t c = 0; c < categories.size(); ++c) {
      if (c == 1) TabTo(line, kSecondStop);
      if (c == 2) TabTo(line, kThirdStop);
      const int player = categories[c].players[static_cast<std::size_t>(rank)];
      if (player == 0) continue;
      const std::string value = categories[c].value(file.Get(player));
      if (!value.empty()) line += file.Entry(rank, player, nameWidth, value);
    }
    out.push_back(line);
  }
}

std::string Heading(const std::string& first, const std::string& second, const std::string& third) {
  std::string line = first;
  if (!second.empty()) {
    TabTo(line, kSecondStop);
    line += second;
  }
  if (!third.empty()) {
    TabTo(line, kThirdStop);
    line += third;
  }
  return line;
}

std::string Count3(int n) { return RightN(std::to_string(n), 3); }

// Gives a short table 21 rows, so that reading 20 ranks stays inside it. A longer table is left
// alone.
void AtLeastRanks(std::vector<LeaderTableRow>& table) {
  if (table.size() < kLeaderRanks + 1) table.resize(kLeaderRanks + 1);
}

}  // namespace

// A report of 1200 lines with 1000 rows asked for gives a rowCount of 1200. One of 50 lines keeps
// the 1000, and rows then holds fewer entries than rowCount.
DualReportGrid DualReportRows(const std::vector<std::string>& lines, const std::string& prefix, int rowCount) {
  DualReportGrid grid;
  grid.rowCount = std::max(rowCount, static_cast<int>(lines.size()));
  grid.rows.reserve(lines.size());
  for (const std::string& line : lines) grid.rows.push_back(prefix + line);
  return grid;
}

DualReportGrid DualBox(Program& p) {
  const std::vector<std::string> lines = SaveBoxScoreText(p);
  return DualReportRows(lines, " ", static_cast<int>(lines.size()) + 100);
}

DualReportGrid DualScoresheet(Program& p, int rowCount) { return DualReportRows(SaveScoresheetText(p), " ", rowCount); }

DualReportGrid DualStandings(Program& p, int rowCount) {
  return DualReportRows(StandingsReportLines(p), "  ", rowCount);
}

std::vector<std::string> DualBattingLeaderLines(Program& p, LeaderTables& tables) {
  std::vector<LeaderTableRow>& table = tables.batters;
  AtLeastRanks(table);
  // Kinds count from 1, so the arrays held by kind are read at set - 1.
  const int set = tables.statSet == 2 ? kReplayKind : kRealKind;
  PlayerFile file(p);
  auto line = [set](const PlayerRecord& r) { return screen::SumLines(r.SplitBattingLines, set); };
  auto extras = [set](const PlayerRecord& r) { return r.BattingExtrasByKind[static_cast<std::size_t>(set - 1)]; };
  auto whenAbove0 = [](int n) { return n > 0 ? Count3(n) : std::string(); };
  auto whenNot0 = [](int n) { return n != 0 ? Count3(n) : std::string(); };

  std::vector<std::string> out{""};
  out.push_back(Heading("      Batting Average", "   Home Runs", "   RBI"));
  std::vector<Category> first(3);
  // The table's columns decide the order only; the printed numbers are worked out later from the
  // players' records.
  first[0].players = Qualified(table, 6);
  // The value functions hold references to the local helpers above, so they must be used before
  // this function returns, as WriteRanks does.
  first[0].value = [&](const PlayerRecord& r) {
    const StatLine s = line(r);
    // No at-bats counts as an average of 0, and an average of 0 leaves the entry out. 30 hits in
    // 100 at-bats print as .300.
    const double average = s.AtBats > 0 ? static_cast<double>(s.BaseHits) / s.AtBats : 0.0;
    return average > 0 ? FormatNumber(average, "#.000") : std::string();
  };
  first[1].players = Ranked(table, 9);
  first[1].value = [&](const PlayerRecord& r) { return whenNot0(line(r).HomeRuns); };
  first[2].players = Ranked(table, 10);
  first[2].value = [&](const PlayerRecord& r) { return whenAbove0(line(r).RunsBattedIn); };
  WriteRanks(out, file, 14, first);

  out.emplace_back();
  out.push_back(Heading("     Doubles", "   Triples", "   Stolen Bases"));
  std::vector<Category> second(3);
  second[0].players = Ranked(table, 7);
  second[0].value = [&](const PlayerRecord& r) { return whenNot0(line(r).Doubles); };
  second[1].players = Ranked(table, 8);
  second[1].value = [&](const PlayerRecord& r) { return whenNot0(line(r).Triples); };
  second[2].players = Ranked(table, 12);
  second[2].value = [&](const PlayerRecord& r) { return whenNot0(extras(r).StolenBases); };
  WriteRanks(out, file, 14, second);
  out.emplace_back();
  return out;
}

std::vector<std::string> DualPitchingLeaderLines(Program& p, LeaderTables& tables) {
  std::vector<LeaderTableRow>& table = tables.pitchers;
  AtLeastRanks(table);
  const int set = tables.statSet == 2 ? kReplayKind : kRealKind;
  PlayerFile file(p);
  auto totals = [set](const PlayerRecord& r) { return r.PitchingTotals[static_cast<std::size_t>(set - 1)]; };

  std::vector<std::string> out{""};
  out.push_back(Heading("      Earned Run Average", "   Wins", "   Saves"));
  std::vector<Category> first(3);
  first[0].players = Qualified(table, 6);
  first[0].value = [&](const PlayerRecord& r) {
    // Earned runs per out times 27, the outs of nine innings: 20 earned runs over 180 outs give
    // 3.00.
    const PitchingTotalsLine t = totals(r);
    // Every qualified pitcher is listed, one without an out at 0.00.
    const double era = t.OutsPitched > 0 ? static_cast<double>(t.EarnedRuns) / t.OutsPitched * 27 : 0.0;
    return FormatNumber(era, "#0.00");
  };
  first[1].players = Ranked(table, 7);
  first[1].value = [&](const PlayerRecord& r) { return totals(r).Wins != 0 ? Count3(totals(r).Wins) : ""; };
  first[2].players = Ranked(table, 8);
  first[2].value = [&](const PlayerRecord& r) { return totals(r).Saves != 0 ? Count3(totals(r).Saves) : ""; };
  WriteRanks(out, file, 15, first);

  out.emplace_back();
  out.push_back("     Strikeouts");
  std::vector<Category> second(1);
  second[0].players = Ranked(table, 9);
  second[0].value = [&](const PlayerRecord& r) {
    // Strikeouts are added up from the split lines, while the wins, saves and earned runs above
    // come from the totals.
    const int k = screen::SumLines(r.SplitPitchingLines, set).Strikeouts;
    return k > 0 ? Count3(k) : std::string();
  };
  WriteRanks(out, file, 15, second);
  out.emplace_back();
  return out;
}

DualReportGrid DualBattingLeaders(Program& p, LeaderTables& tables, int rowCount) {
  return DualReportRows(DualBattingLeaderLines(p, tables), " ", rowCount);
}

DualReportGrid DualPitchingLeaders(Program& p, LeaderTables& tables, int rowCount) {
  return DualReportRows(DualPitchingLeaderLines(p, tables), " ", rowCount);
}

}  // namespace bb
