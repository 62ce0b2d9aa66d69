// What the player database window hands the engine and keeps between fills: the
// values of its controls (the query) and its own state (the view), so that every
// rule of the listing runs, and is tested, without a window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/grid/text_grid.h"

namespace bb {

// The controls' values as the window shows them (list indexes from 0).
struct DatabaseQuery {
  int layout = 0;       // ReportList
  int statList = 0;     // Zlist: 0 "Real", 1 "Replay"
  int batterPitcher = 0, printMax = 0, position = 0, bats = 0, throws = 0;
  int battingMinimum = 0, pitchingMinimum = 0, fieldingMinimum = 0;
  std::string firstYear, lastYear;  // FirstYearText, LastYearText as typed
  std::string search;               // SearchText ("Name: Last,First")
  std::string abbreviation;         // AbbrevText
  bool freeAgents = false;          // FreeAgentCheck
  bool comboSearch = false;         // ComboSearchCheck
  // The optional columns' boxes.
  bool positionColumn = false, yearColumn = false, ageColumn = false, ratingColumn = false, valueColumn = false;
  // The window's width now and as designed (any unit); the grid's widths grow with it.
  int windowWidth = 0, designWidth = 0;
};

// Team numbers the team filter covers: 0..340 (team numbers and the same plus 100).
inline constexpr int kTeamFilterNumbers = 341;

// One fill's result: the grid (row 0 the headings, then one row per player; the
// last column, width 0 and hidden, the record number), and what the window shows
// beside it.
struct DatabaseResult {
  TextGrid grid;
  bool notAllShown = false;  // " Not all players displayed. Maximum 5000."
  int activityFloor = 0;     // outs pitched or at-bats plus walks a listed player has at least
  int statSet = 1;           // the statistics listed (1 Real, 2 Replay); Zlist shows statSet - 1
  std::vector<std::string> keyLines;  // the stat key's lines
};

// The window's own state, kept while it lives.
struct DatabaseView {
  int SuppressRefresh = 0;
  int SkipNextActivate = 0;
  // The team numbers of TEAMlist's single-team entries (entry i + 3 is team
  // TeamListNumbers[i]) and the entry count.
  std::vector<int> TeamListNumbers;
  int TeamListCount = 0;
  std::array<std::uint8_t, kTeamFilterNumbers> TeamFilterFlags{};
  int CurrentColumn = 0;  // the grid's current column (the last sorted by)
  DatabaseResult result;
  int fills = 0;          // fills run (a test sees whether a change refilled)
};

inline constexpr int kDatabaseMaximumRows = 5000;

}  // namespace bb
