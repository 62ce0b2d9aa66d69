/*
 * Builds the fielding history grid for one position and picks the position to open on.
 * DisplayHistoryFielding writes a row per season, sorts them, then adds a totals line summed from
 * the cells just written. Rates serves season rows and totals alike, so both follow the same
 * formulas.
 */
#include "roster/player_card/fielding_history.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/grid/number_text.h"
#include "roster/player_card/history_builder.h"

namespace bb {
namespace {

double Ratio(double a, double b) { return b == 0 ? 0 : a / b; }

// Column 12 is steals over attempts, column 13 putouts and assists over all chances: 300 putouts,
// 100 assists and 10 errors give 400/410, about .976. Ratio turns an empty denominator into 0.
void Rates(TextGrid& g, int row, long long po, long long a, long long e, long long sb, long long cs) {
  g.Cell(row, 12) = MaskText(Ratio(static_cast<double>(sb), static_cast<double>(sb + cs)), mask::Average);
  g.Cell(row, 13) = MaskText(Ratio(static_cast<double>(po + a), static_cast<double>(po + a + e)), mask::Average);
}

}  // namespace

int HistoryFieldingTab(const PlayerHistory& h) {
  std::array<long long, 9> games{};
  for (const HistoryRow& row : h.rows)
    for (std::size_t at = 0; at < 9; ++at) games[at] += row.fielding.games[at];
  int best = 0;
  // The strict comparison keeps the lower position on a tie, and the pitcher when no games were
  // played.
  for (int at = 1; at < 9; ++at)
    if (games[static_cast<std::size_t>(at)] > games[static_cast<std::size_t>(best)]) best = at;
  return best;
}

TextGrid DisplayHistoryFielding(const PlayerHistory& h, int tab) {
  const int position = std::clamp(tab, 0, 8) + 1;
  const bool catcher = position == 2;
  const auto at = static_cast<std::size_t>(position - 1);
  TextGrid g;
  // The batting grid's header and totals rows are taken off to get its season rows.
  const int seasons = std::max(h.EncGridBatting.Rows() - 2, 0);
  g.Reset(1, 14);
  g.fixedRows = 1;
  // Width 0 hides the steal columns for every position but catcher; their cells are still filled.
  g.columnWidths = {500, 500, 600, 600, 600, 600, 600, 600, 620, 600, catcher ? 600 : 0, catcher ? 600 : 0,
                    catcher ? 590 : 0, 620};
  const std::array<const char*, 12> headers{"        G", "     PO", "        A", "        E", "      DP", "      TP",
                                            " Great",     "      PB", "      SB", "      CS", "   SB%",    "    Pct"};
  for (std::size_t c = 0; c < headers.size(); ++c) g.Cell(0, static_cast<int>(c) + 2) = headers[c];
  // The smaller of the two counts keeps the loop inside `h.rows` if the grid has more season rows.
  const int shown = std::min(seasons, static_cast<int>(h.rows.size()));
  for (int i = 0; i < shown; ++i) {
    const HistoryRow& r = h.rows[static_cast<std::size_t>(i)];
    const HistoryFielding& f = r.fielding;
    const int row = g.AddRow();
    std::string year = BareText(r.HistoryRowYear);
    // Just the last history row can be the player's current season, and then only if the years
    // agree; it is labelled instead of dated.
    if (i == static_cast<int>(h.rows.size()) - 1 && r.HistoryRowYear == h.playerStatYear) {
      if (h.stat == HistoryStat::Replay) year = "YTD";
      if (h.stat == HistoryStat::Playoff) year = "PLY";
    }
    g.Cell(row, 0) = year;
    g.Cell(row, 1) = r.HistoryRowTeam;
    const std::array<int, 7> counts{f.games[at],       f.putouts[at],     f.assists[at],   f.errors[at],
                                    f.doublePlays[at], f.triplePlays[at], f.greatPlays[at]};
    for (std::size_t c = 0; c < counts.size(); ++c) g.Cell(row, static_cast<int>(c) + 2) = BareText(counts[c]);
    g.Cell(row, 9) = catcher ? BareText(f.passedBalls) : "";
    g.Cell(row, 10) = BareText(f.stolenBasesAllowed);
    g.Cell(row, 11) = BareText(f.runnersCaught);
    Rates(g, row, f.putouts[at], f.assists[at], f.errors[at], f.stolenBasesAllowed, f.runnersCaught);
  }
  // Sorting comes before the totals row is added, so that row stays last.
  g.SortGeneric(0, true);
  // Taken before AddRow, so the summing loop leaves out the totals line.
  const int rows = g.Rows();
  const int total = g.AddRow();
  std::array<long long, 10> sums{};
  for (int row = 1; row < rows; ++row)
    for (int c = 2; c <= 11; ++c) sums[static_cast<std::size_t>(c - 2)] += std::atoll(g.Cell(row, c).c_str());
  for (int c = 2; c <= 11; ++c) g.Cell(total, c) = BareText(sums[static_cast<std::size_t>(c - 2)]);
  // sums[i] belongs to column i + 2. The rates are worked out from the sums, not averaged: 90 of
  // 100 chances and 399 of 400 give 489/500, .978, where the mean of the two rates would be about
  // .949.
  Rates(g, total, sums[1], sums[2], sums[3], sums[8], sums[9]);
  return g;
}

}  // namespace bb
