// The columns and cells of the roster grid's views besides "Batters" and the usage
// views: "Bat L/R", "Batting Real/Rep", "Pitchers", "Pitch L/R", "Pitch Real/Rep",
// "Status", "Bio", "Notes", "Career Batting" and "Career Pitching". Widths are twips
// for the design font; the grid scales them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;
struct PlayerRecord;
struct CareerTotals;

struct ViewColumn {
  std::string heading;
  int width = 0;
};
// The view's columns, 0 (the hidden roster index) first; none for a view built elsewhere.
// `recentMonth`/`recentDay` (1..4) name the "Pitchers" view's four date columns.
// `gridWidth` (twips) sizes the columns that take a share of the grid.
std::vector<ViewColumn> RosterViewColumns(const std::string& caption, const std::array<int, 5>& recentMonth,
                                          const std::array<int, 5>& recentDay, int gridWidth = 15000);

// Whether a career view lists the player: the league shows career statistics and his
// career record has games (batting) or games pitched (pitching).
bool ListedInCareerView(Program& p, const std::string& caption, int playerRecordNumber);

// The view's cells of `row` from column 3 on for the player at (slot, index), with
// the statistics set chosen (1 real, 2 replay). `recentPitches` (1..4) are his
// pitches on the four recent dates. Leaves StatSet at `statSet`.
void FillRosterViewRow(Program& p, const std::string& caption, int slot, int index, int statSet,
                       const std::array<int, 5>& recentPitches, TextGrid& g, int row, bool* shortRestShown = nullptr);

// The career views' cells of `row` (columns 3 and up): the career record's totals,
// plus the player's replay season when the record does not hold it yet.
void FillCareerCells(const Program& p, const std::string& caption, const PlayerRecord& r, const CareerTotals& c,
                     TextGrid& g, int row);

// The fielding positions a player can play, best range first ("SS-8  2B-7"), with a
// leading blank; without ranges where real statistics are hidden.
std::string PositionsText(const Program& p, int slot, int index);

}  // namespace bb
