// The Player-Stats tab's season list: the player seasons of the encyclopedia that
// pass the window's filter and minimums, one row per season (per position in the
// fielding layout), in one of six layouts, sorted by season, with a totals row for
// a small batting or pitching list, and the label that counts them. A function of
// the filter and the decoded seasons; nothing is written anywhere.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/encyclopedia/encyclopedia_frame.h"
#include "platform/grid/column_alignment.h"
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
  // [column] where the grid's texts sit.
  std::vector<ColumnAlignment> alignments;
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

// The name prefixes, the team abbreviations and the years of the filter.
bool PassesSeasonNamesTeamsYears(const EncFilter& f, const PlayerRecord& r);

// The pitcher's clutch rating computed from his Real statistics (0..10).
int ComputedClutchRating(const PlayerRecord& r);

}  // namespace bb
