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
#include "platform/grid/text_grid.h"

namespace bb {

struct Program;
struct PlayerRecord;

enum class SeasonLayout { Batting = 0, Pitching = 1, Fielding = 2, OffensiveRatings = 3, PitchingRatings = 4, DefensiveRatings = 5 };

// A display stops at this many rows; the batting, fielding and pitching layouts then
// raise a minimum and start again, at most kSeasonDisplayRestarts times.
inline constexpr int kSeasonDisplayRowLimit = 10000;
inline constexpr int kSeasonDisplayRestarts = 200;

// The filter comes back with ReportList 6 made 0, AvgText in thousandths made a rate,
// FldGText raised to 1, ABText or IPText raised.
struct PlayerSeasonDisplay : EncListDisplay {
  int StatSet = 1;
  bool labelRed = false;
};

// SeasonDisplayPlayer over `seasons` (record n at n - 1). `current` is the list the
// window shows now (taken into Combo Search when it is checked).
PlayerSeasonDisplay SeasonDisplayPlayer(Program& p, const EncFilter& f, const FoundList& current, bool refreshDone,
                                        const std::vector<PlayerRecord>& seasons);

// The name prefixes, the team abbreviations and the years of the filter.
bool PassesSeasonNamesTeamsYears(const EncFilter& f, const PlayerRecord& r);
// Its parts: a name box as the prefix of `name` (upper-cased, trimmed; an empty box
// passes), `abbreviation` equal to one of the filled abbreviation boxes (none filled
// passes), `year` neither before the first year box nor after the last.
bool NameBoxPasses(const std::string& box, const std::string& name);
bool AbbreviationBoxesPass(const EncFilter& f, const std::string& abbreviation);
bool YearBoxesPass(const EncFilter& f, int year);

// The categories of a built-in data layout (entries 1.. of the layout), by its name,
// from the settings (the built-in layouts are written there again at every settings
// load); and a category's abbreviation.
std::vector<int> BuiltInLayoutCategories(const Program& p, const std::string& name);
std::string CategoryAbbreviation(const Program& p, int category);
// The categories of what the pitching columns hold, from games on (G, GS, CG, IP, H,
// R, ER, HR, SH, SF, HP, BB, K, IB allowed, W, L, Pct, Sv, Sho). This program's
// built-in "Expanded Pitching" layout lists games finished and others among its first
// entries, so its headings would stand over the wrong columns.
inline constexpr int kPitchingColumnCategories[] = {151, 152, 159, 154, 182, 163, 164, 185, 173, 174,
                                                   175, 188, 189, 180, 155, 156, 162, 157, 158};

// The pitcher's clutch rating computed from his Real statistics (0..10).
int ComputedClutchRating(const PlayerRecord& r);

}  // namespace bb
