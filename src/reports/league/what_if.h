// What-if projections: every listed player's real batting (or pitching-allowed) line
// beside the same line moved into another home park and, optionally, another
// league-season. Hits and extra-base hits scale by the ratio of the two parks' factors
// for the batter's hand; hits, extra-base hits, walks and strikeouts by the ratio of the
// two seasons' rates. At-bats stay. Reads the player table, the team table, the era
// table and the ballpark catalogue in memory and changes no record.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;
struct PlayerRecord;
struct StatLine;

// The teams a refresh lists: a flag per team number 1..240 and one for the free-agent
// pool (team 99), which only its own entry sets.
struct WhatIfTeamSelection {
  std::array<std::uint8_t, 241> teams{};  // [team number]
  std::uint8_t freeAgents = 0;
};

// The filter and projection choices, as list entries (0 = the first entry).
struct WhatIfChoices {
  bool useYearLeague = false;  // "Use Below Year/League"
  int year = 2050;             // the target season's year
  int leagueEntry = 0;         // 0 "N" (league 1), 1 "A" (league 2)
  int targetPark = 0;          // the park number behind the chosen home park
  bool pitching = false;       // "Pitching" report, else "Batting"
  int view = 0;                // 0 "Batters", 1 "Pitchers", 2 "All"
  int position = 0;            // 0 "All", 1..9 a fielding position, 10 "DH"
  int bats = 0;                // 0 "All", 1 "Left", 2 "Right", 3 "Switch"
  int throws = 0;              // 0 "All", 1 "Left", 2 "Right"
  int battingMinimum = 9;      // "400 AB"
  int pitchingMinimum = 0;     // "None"
  int fieldingMinimum = 0;     // "None", then 4 entries for each position 1..9
};

inline constexpr int kWhatIfColumns = 24;
inline constexpr int kWhatIfFreeAgentEntry = 15;

// The team list's sixteen entries from the league and division names.
std::vector<std::string> WhatIfTeamList(const Program& p);
// The teams of the team list's entry 0..15.
WhatIfTeamSelection WhatIfTeamsOf(int entry);

// The home park list: entry n - 1 names park BallparkSortIndex[n], n = 1..1000, blank
// names included; and the park number behind an entry (0 outside the list).
std::vector<std::string> WhatIfParkList(const Program& p);
int WhatIfParkOf(const Program& p, int entry);

// The lists whose entries are fixed texts.
std::vector<std::string> WhatIfBattingMinimumList();
std::vector<std::string> WhatIfPitchingMinimumList();
std::vector<std::string> WhatIfFieldingMinimumList(const Program& p);

// True when the player passes every filter.
bool WhatIfListed(const Program& p, const PlayerRecord& r, const WhatIfChoices& c,
                  const WhatIfTeamSelection& teams);

// The six multipliers of a player's projection.
struct WhatIfFactors {
  double hits = 1, doubles = 1, triples = 1, homeRuns = 1, walks = 1, strikeouts = 1;
};
WhatIfFactors WhatIfProjectionFactors(const Program& p, const PlayerRecord& r, const WhatIfChoices& c);

// A line's shown counts and ratios.
struct WhatIfLine {
  int atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, strikeouts = 0;
  double average = 0, onBase = 0, slugging = 0;
};
// The real line of L + R.
WhatIfLine WhatIfRealLine(const StatLine& left, const StatLine& right);
// L + R moved by the factors, each count cut to its whole part.
WhatIfLine WhatIfProjectedLine(const StatLine& left, const StatLine& right, const WhatIfFactors& f);

// The grid's heading row and widths, then one row per listed player in record-number
// order. Sets the program's statistics set to real.
void FillWhatIfGrid(Program& p, const WhatIfChoices& c, const WhatIfTeamSelection& teams, TextGrid& grid);

// A click on the grid while its current row is the heading row or the first player
// row sorts the player rows by `column` the other way from the last sort (descending
// after an ascending one, else ascending) and records that sort in the program-wide
// pair; every click renumbers column 0 of the player rows.
void WhatIfHeadingSort(TextGrid& grid, int currentRow, int column, int& gridSortColumn, int& gridSortDirection);

// The report's lines: the heading row and the first N player rows in the grid's order,
// N read from the print maximum's text ("All", or more than the grid holds, is every row).
std::vector<std::string> WhatIfPrintLines(const TextGrid& grid, const std::string& printMaximum);
// Writes those lines to the league's report file and presents them as a data report.
void WhatIfView(Program& p, const TextGrid& grid, const std::string& printMaximum);

}  // namespace bb
