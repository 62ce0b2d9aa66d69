// The Player-Stats tab's season list: the player seasons of the encyclopedia that
// pass the window's filter and minimums, one row per season (per position in the
// fielding layout), in one of six layouts, sorted by season, with a totals row for
// a small batting or pitching list, and the label that counts them. A function of
// the filter and the decoded seasons; nothing is written anywhere.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "history/encyclopedia/encyclopedia_frame.h"
#include "platform/grid/text_grid.h"

namespace bb {

struct Program;
struct PlayerRecord;

enum class SeasonLayout { Batting = 0, Pitching = 1, Fielding = 2, OffensiveRatings = 3, PitchingRatings = 4, DefensiveRatings = 5 };

// A display stops at this many rows; the batting, fielding and pitching layouts then
// raise a minimum and start again, at most kSeasonDisplayRestarts times.
inline constexpr int kSeasonDisplayRowLimit = 10000;
inline constexpr int kSeasonDisplayRestarts = 200;

struct PlayerSeasonDisplay {
  // False when Combo Search is checked before the window's first Refresh: nothing
  // changes then.
  bool ran = false;
  TextGrid Grid;
  // The record number (1-based) behind each row, in the order the rows were added,
  // and the list kept for the next Combo Search.
  FoundList ResultRecords;
  std::vector<std::int64_t> PreviousResultRecords;
  bool ResultLimitReached = false;
  bool MultiRowResult = false;
  int StatSet = 1;
  std::string RecordsFoundLabel;
  bool labelRed = false;
  // The filter with the boxes the display rewrote: ReportList 6 made 0, AvgText in
  // thousandths made a rate, FldGText raised to 1, ABText or IPText raised.
  EncFilter filter;
};

// SeasonDisplayPlayer over `seasons` (record n at n - 1). `current` is the list the
// window shows now (taken into Combo Search when it is checked).
PlayerSeasonDisplay SeasonDisplayPlayer(Program& p, const EncFilter& f, const FoundList& current, bool refreshDone,
                                        const std::vector<PlayerRecord>& seasons);

// A display grid of one heading row and `columns` columns of width 0, its heading
// cells black with white text; a heading and its column's nominal width (twips).
void ResetDisplayGrid(TextGrid& g, int columns);
void SetHeading(TextGrid& g, int column, const std::string& text, int width);
// A built-in data layout's categories, by its name, from the settings (the built-in
// layouts are written there again at every settings load); empty when none has it.
std::vector<int> BuiltInLayoutCategories(const Program& p, const std::string& name);
// A statistic category's abbreviation, trimmed (empty outside the table).
std::string CategoryAbbreviation(const Program& p, int category);
// The categories of what the pitching lists' columns hold, in column order: G, GS,
// CG, IP, H, R, ER, HR, SH, SF, HP, BB, K, IB allowed, W, L, Pct, Sv, Sho. This
// program's built-in "Expanded Pitching" layout lists games finished and others among
// its first entries, so its headings would stand over the wrong columns.
inline constexpr std::array<int, 19> kPitchingColumnCategories = {151, 152, 159, 154, 182, 163, 164, 185, 173, 174,
                                                                  175, 188, 189, 180, 155, 156, 162, 157, 158};

// The name prefixes, the team abbreviations and the years of the filter.
bool PassesSeasonNamesTeamsYears(const EncFilter& f, const PlayerRecord& r);

// The pitcher's clutch rating computed from his Real statistics (0..10).
int ComputedClutchRating(const PlayerRecord& r);

}  // namespace bb
