/*
 * Lays out the best-games grids for batters and pitchers and turns a clicked row into a box-score
 * name. Both builders start from LayOut, write the category labels, and fill the rows whose entry
 * holds a usable game. The hidden last column carries the game number from them to
 * BestGameBoxName.
 */
#include "roster/player_card/game_logs/best_games.h"

#include <cmath>

#include "platform/grid/number_text.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/player/player_satellites.h"
#include "roster/player_card/card_common.h"
#include "roster/player_card/card_tabs/pitching_extras.h"

namespace bb {
namespace {

int Share(int width, int percent) { return static_cast<int>(std::lround(width * percent / 100.0)); }

// Removes blanks inside the text as well as at its ends.
std::string NoBlanks(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

// A team number outside the table gives an empty code, so the row still shows its date.
std::string OpponentCode(Program& p, int team) {
  if (team < 0 || static_cast<std::size_t>(team) >= p.directory->TeamTable.size()) return {};
  return NoBlanks(p.directory->TeamTable[U(team)].TeamAbbreviation);
}

// The three shares should add to 100, since the hidden fourth column takes no width: 23, 18 and 59
// of 2400 twips are 552, 432 and 1416.
TextGrid LayOut(int rows, int width, int labelShare, int valueShare, int gameShare) {
  TextGrid g;
  g.Reset(rows, 4);
  g.columnWidths = {Share(width, labelShare), Share(width, valueShare), Share(width, gameShare), 0};
  g.SetColumnHidden(3, true);
  g.SetRowHidden(1, true);
  g.Cell(0, 0) = "High";
  g.Cell(0, 2) = "      Game";
  return g;
}

}  // namespace

// The digit after the point counts outs, not tenths: 22 outs are 7.1.
std::string HighGameInnings(int outs) {
  const int whole = outs / 3, rest = outs - 3 * whole;
  return rest == 0 ? BareText(whole) : BareText(whole) + "." + BareText(rest);
}

TextGrid BatterHighGames(Program& p, const PlayerExtraRecord& x, int width) {
  TextGrid g = LayOut(16, width, 23, 18, 59);
  const char* labels[] = {"PA", "AB", "H", "2B     ", "3B     ", "HR", "Runs", "RBI", "BB", "K", "SB", "TB", " E", "GSc"};
  for (int k = 1; k <= 14; ++k) g.Cell(k + 1, 0) = labels[k - 1];
  // The first entry, plate appearances, stands for the whole set: without it the grid keeps its
  // labels alone.
  if (x.TopGames[0].Value <= 0) return g;
  for (int k = 1; k <= 14; ++k) {
    const TopGameEntry& e = x.TopGames[U(k - 1)];
    if (e.Value <= 0 || e.Month < 1 || e.Month > 12) continue;
    g.Cell(k + 1, 1) = BareText(e.Value);
    g.Cell(k + 1, 2) = std::string("  ") + CardMonthName(e.Month) + " " + BareText(e.Day) + " - " + OpponentCode(p, e.Opponent);
    g.Cell(k + 1, 3) = BareText(e.SecondValue);
  }
  return g;
}

TextGrid PitcherHighGames(Program& p, const PlayerExtraRecord& x, int width) {
  TextGrid g = LayOut(11, width, 28, 18, 54);
  const char* labels[] = {"Ct", "IP", "H", "ER", "BB", "K", "GS-H", "GS-ER", "GSc"};
  for (int i = 0; i < 9; ++i) g.Cell(i + 2, 0) = labels[i];
  // Index 19 is entry 20, the first of the pitcher's entries.
  if (x.TopGames[19].Value <= 0) return g;
  for (int e = 20; e <= 28; ++e) {
    const TopGameEntry& entry = x.TopGames[U(e - 1)];
    // Tests the game number, not the value, so a best of 0 is still shown if a game belongs to it.
    if (entry.SecondValue <= 0 || entry.Month < 1 || entry.Month > 12) continue;
    // Entries 20 to 28 land in rows 2 to 10, beside the labels written above.
    const int row = e - 18;
    // Entry 21 is the innings row and is stored in outs.
    g.Cell(row, 1) = e == 21 ? HighGameInnings(entry.Value) : BareText(entry.Value);
    g.Cell(row, 2) = std::string(" ") + CardMonthName(entry.Month) + " " + BareText(entry.Day) + " - " +
                     OpponentCode(p, entry.Opponent);
    g.Cell(row, 3) = BareText(entry.SecondValue);
  }
  return g;
}

std::string BestGameBoxName(const TextGrid& grid, int row) {
  if (row <= 1 || row >= grid.Rows() || grid.Columns() < 4) return {};
  double number = 0;
  const std::string text = Trim(grid.Cell(row, 3));
  // An empty cell or a number of 0 or less gives no name, so a click on an unfilled row opens
  // nothing.
  if (!PlainNumber(text, number) || number <= 0) return {};
  return "BOX" + text;
}

}  // namespace bb
