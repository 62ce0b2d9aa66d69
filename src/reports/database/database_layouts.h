// The player database's report layouts and the lists around them: each layout's
// remembered list choices in the settings record, the defaults a built-in layout
// gets at every choice, the road layouts' switch to Replay statistics, the league
// rule that hides real statistics, and the team list with its filter.
#pragma once

#include <string>
#include <vector>

#include "reports/database/database_query.h"

namespace bb {

struct Program;

inline constexpr int kDatabaseLayoutCount = 90;

// The lists whose choice a layout keeps.
enum class DatabaseList { BatterPitcher, PrintMax, BattingMinimum, PitchingMinimum, FieldingMinimum, Bats, Throws, Position };

// A layout's bytes: the list indexes, its sort (column, order 1 ascending,
// 2 descending, 0 not sorted yet) and the what-if window's fielding minimum.
struct LayoutChoices {
  int batterPitcher = 0, printMax = 0, battingMinimum = 0, pitchingMinimum = 0, fieldingMinimum = 0;
  int bats = 0, throws = 0, position = 0;
  int sortColumn = 0, sortOrder = 0, whatIfFieldingMinimum = 0;
  bool operator==(const LayoutChoices&) const = default;
};

LayoutChoices LayoutChoicesOf(const Program& p, int layout);
void StoreLayoutChoices(Program& p, int layout, const LayoutChoices& c);
// A list's click: its index kept for the layout.
void SetLayoutChoice(Program& p, int layout, DatabaseList list, int index);

// The layout's name without its blanks at both ends ("" outside 0..89).
std::string DatabaseLayoutName(const Program& p, int layout);
// ReportList's entries: the 90 names in layout order, trailing blanks dropped.
std::vector<std::string> DatabaseLayoutList(const Program& p);

// The entries of a list, as the window shows them.
std::vector<std::string> DatabaseListEntries(const Program& p, DatabaseList list);
std::vector<std::string> StatSetEntries();

// The bytes a built-in layout (0..45) starts from at every choice.
LayoutChoices BuiltInLayoutDefaults(const Program& p, int layout);
// The Click of ReportList: the layout becomes the one on screen and the last used,
// the found lists are emptied, and a built-in layout takes its defaults (and the
// Real statistics). Returns what the lists then show.
LayoutChoices ChooseDatabaseLayout(Program& p, int layout);
// The query's lists as the layout's bytes say.
void ShowLayoutChoices(DatabaseQuery& q, const LayoutChoices& c);

// The league rule that shows only Replay statistics.
bool RealStatsHidden(const Program& p);
// The statistics set (1 Real, 2 Replay) for a Zlist index, the league rule applied.
int StatSetForList(const Program& p, int statList);
// The Zlist choice: the statistics set kept in the settings (saved).
int ChooseStatSet(Program& p, int statList);
// A layout whose name ends in "on Road" lists Replay statistics.
bool IsRoadLayout(const std::string& trimmedName);

// TEAMlist: "All Teams", the two leagues, the teams in use by city, "Free Agents
// Only"; the team numbers of the single-team entries; the entry shown for the saved
// index (a saved index at or past the last entry shows "All Teams").
struct DatabaseTeamList {
  std::vector<std::string> entries;
  std::vector<int> teamNumbers;
  int shown = 0;
};
DatabaseTeamList BuildDatabaseTeamList(const Program& p);
// The team list's choice: the filter flags set for entry `index` and the index
// kept in the settings.
void SetTeamFilter(Program& p, DatabaseView& v, int index);

// The league (1 or 2) a team number's players belong to for the league entries.
int DatabaseLeagueOfTeam(int team);

}  // namespace bb
