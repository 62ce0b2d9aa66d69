// The encyclopedia window's own work, without the window: the years present in the
// current encyclopedia and the seasons list made from them, the filter the window
// keeps in the settings, the found list and which kind of record it lists.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;
class Encyclopedia;

inline constexpr int kEncFirstYear = 1876;
inline constexpr int kEncLastYear = 2100;

// The found list (ResultRecords, ResultCount): the record numbers behind the rows
// of the display shown last, and which file they number.
enum class FoundKind { None, PlayerSeasons, TeamSeasons, Careers };
struct FoundList {
  FoundKind kind = FoundKind::None;
  std::vector<std::int64_t> ResultRecords;
  std::int64_t ResultCount() const { return static_cast<std::int64_t>(ResultRecords.size()); }
  void Clear() {
    kind = FoundKind::None;
    ResultRecords.clear();
  }
};

// EncYearPlayerCount and EncYearTeamCount: records per season year 1876..2100 (at
// year - 1876).
struct EncyclopediaYearCounts {
  std::array<int, kEncLastYear - kEncFirstYear + 1> EncYearPlayerCount{};
  std::array<int, kEncLastYear - kEncFirstYear + 1> EncYearTeamCount{};
  int Players(int year) const;
  int Teams(int year) const;
};

// Player seasons count for their year when their team is 1..240 but 99; team seasons
// when the year is 1880..2100 and the team is in use.
EncyclopediaYearCounts CountEncyclopediaYears(Program& p, const Encyclopedia& e);

// The seasons list: one entry per year present, then "Seasons: All " and the number
// of years with "Seasons:" and that number as the text shown; "None" for an empty
// encyclopedia, "------" (disabled) while careers are listed.
struct SeasonsIncludedList {
  std::vector<std::string> entries;
  std::string shownText;
  bool enabled = true;
};
SeasonsIncludedList BuildSeasonsIncludedList(const EncyclopediaYearCounts& counts, bool careers = false);

// EncFilter: what the window's filter and list boxes hold, as the displays read them
// and the settings keep them between runs.
struct EncFilter {
  std::string FirstText, LastText;
  std::array<std::string, 6> AbbrevText;
  std::string FirstYearText, LastYearText;
  int ReportList = 0;        // "Batting" .. "Team"
  int Zlist = 1;             // "Real", "Replay", "Playoffs"
  int SeasonCareerList = 0;  // "Season", "Career"
  bool ComboSearch = false;
  // Minimums (texts as typed) and the position list (0 "All", 1..9).
  std::string ABText, Htext, DText, TText, HRText, Rtext, RBItext, SBtext, BBtext, KText, Gtext, IPText, WINText,
      LOSSText, SAVEText, CGtext, AvgText, ERAText, FldGText, FldEText;
  int PositionList = 0;
};
// What a list display of the window (player seasons, team seasons) gives back.
struct EncListDisplay {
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
  std::string RecordsFoundLabel;
  // The filter with the boxes the display rewrote.
  EncFilter filter;
};

// The filter as the settings keep it (names, abbreviations, years, the three lists).
EncFilter LoadEncFilter(const Program& p);
// Stores the kept part of `f` in the settings and saves them.
void StoreEncFilter(Program& p, const EncFilter& f);
// Clear Filter: the position to "All", the names, years, abbreviations 1..4 and every
// minimum emptied, then stored.
void ClearEncFilter(Program& p, EncFilter& f);

// Choosing encyclopedia `slot` (1..50) in the window: the league's own choice too when
// it changes (rules saved), the kept seasons and the card's history dropped, the
// settings saved.
void ChooseEncyclopediaSlot(Program& p, int slot);
// The two menu captions that name the current encyclopedia.
std::string RebuildCareerCaption(const Program& p);
std::string DeleteYearMenuCaption(const Program& p);

// The year boxes after a click on a seasons-list entry: a year entry's whole text in
// both, the summary entry empties both; "None" changes nothing (false).
bool SeasonsEntryChosen(const std::string& entry, EncFilter& f);

// Header sort of Grid and TeamGrid: a click in row 0 or 1 of a grid of more than 2
// columns sorts by the column, ascending first and then alternating; a totals row
// (empty first two cells, "TOT" in the third) in row 1 is hidden.
struct HeaderSortState {
  int LastSortColumn = -1;
  bool LastSortDirection = false;  // true: the last sort was ascending
};
bool HeaderSort(TextGrid& grid, int row, int column, HeaderSortState& state);

// Refresh's career step: with careers asked for and the career file stale, it is
// rebuilt first (true when it was).
bool RefreshCareerFile(Program& p, const EncFilter& f);

}  // namespace bb
