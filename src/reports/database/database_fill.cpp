/*
 * Builds the rows of the player database grid from the tables in memory. DisplayData has the
 * header settled first, since that fixes the layout and the column places, then selects records,
 * works out the activity floor from the selected ones, and makes rows for those that reach it. The
 * cell helpers read a player through DatabaseRecord, so combined entries and changed records take
 * the place of the plain table. The found-player list, the working set's StatSet and RosterIndex
 * and the view's result are rewritten on the way, and the layout's saved sort comes last.
 */
#include "reports/database/database_fill.h"

#include <algorithm>
#include <functional>

#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "program/directory_state.h"
#include "program/listed_players.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "reports/database/columns/column_catalogue.h"
#include "reports/database/database_header.h"
#include "reports/database/database_layouts.h"
#include "reports/database/database_selection.h"
#include "store/settings/text_tables.h"
#include "store/team/salary_value.h"

namespace bb {
namespace {

constexpr int kFreeAgents = 99;
const std::string kNoColumn;

// Two separate ranges: 81 to 200 is no league team, which is why DatabaseTeamText first brings the
// numbers 100 higher down into them.
bool LeagueTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

// A selected player waiting for the floor, which can't be known until the last record has been
// looked at.
struct Listed {
  int record;
  int activity;
};

// The optional columns' cells, in their order.
void OptionalCells(Program& p, const DatabaseQuery& q, std::int64_t r, PlayerRecord& x, std::vector<std::string>& row,
                   std::size_t& at) {
  // Runs before the cells below, which take rating and value from the working set's tables; one
  // call serves both columns.
  if (q.ratingColumn || q.valueColumn) SetSalaryValue(p, 0, static_cast<int>(r), x);
  const WorkingSet& w = *p.working;
  auto valueOf = [&w, r]() -> int {
    return static_cast<std::size_t>(r) < w.LeaguePlayerValue.size() ? w.LeaguePlayerValue[static_cast<std::size_t>(r)] : 0;
  };
  if (q.positionColumn) row[at++] = DatabasePositionText(p, x);
  if (q.yearColumn) row[at++] = std::to_string(x.StatYear);
  if (q.ageColumn) row[at++] = std::to_string(x.Age);
  if (q.ratingColumn) {
    const int rating = static_cast<std::size_t>(r) < w.LeaguePlayerRating.size() ? w.LeaguePlayerRating[static_cast<std::size_t>(r)] : 0;
    // The rating is kept in tenths: 87 shows as 8.7. A record past the end of the table counts as
    // 0.
    row[at++] = MaskText(rating / 10.0, "#0.0");
  }
  if (q.valueColumn) {
    // The rule must be read as DisplayHeader reads it for the heading. Rule 0 shows the stored
    // value times ten (37 gives 370), rule 1 the salary, or 0 without an extra record; under
    // another rule the cell stays empty but still takes its column, so the ones after it keep
    // their places.
    const int rule = p.rules->LeagueRules.SalaryValueRule;
    std::string value;
    if (rule == 0) value = std::to_string(valueOf() * 10);
    if (rule == 1) {
      const PlayerExtraRecord* extra = ListedPlayerExtra(p, r);
      value = MaskText(extra != nullptr ? extra->Salary : 0, "###,###,###");
    }
    row[at++] = value;
  }
}

}  // namespace

// The result refers to the stored record itself, so a change made through it lasts. r must be a
// listed number, as it is not range-checked here. Combined entries are numbered on from the file's
// records: with 1000 of those, r 1001 is Entries[0].
PlayerRecord& DatabaseRecord(Program& p, std::int64_t r) {
  ListedPlayerOverlay& o = p.reports->ComboOverlay;
  if (IsCombinedEntry(p, r)) return o.Entries[static_cast<std::size_t>(r - o.FileRecords - 1)];
  if (o.FileRecords > 0 && !o.Changed.empty()) {
    if (auto it = o.Changed.find(r); it != o.Changed.end()) return it->second;
  }
  return p.working->LeaguePlayerTable[static_cast<std::size_t>(r)];
}

// The shared zero record stands in for record 0 and for numbers past the table, so callers need no
// test for a missing one.
const PlayoffStatsRecord& DatabasePlayoff(const Program& p, std::int64_t r) {
  static const PlayoffStatsRecord kNone{};
  const auto& table = p.reports->Database.PlayoffTable;
  return r >= 1 && static_cast<std::size_t>(r) < table.size() ? table[static_cast<std::size_t>(r)] : kNone;
}

// Gives "Last,First" with the mark straight after it. A left-handed batter gets "*" and a switch
// hitter "#"; under the throwing mark there is just "*", and the batting hand is not looked at.
std::string DatabaseName(const PlayerRecord& x, bool throwingMark) {
  std::string name = Trim(x.LastName) + "," + TrimRight(x.FirstName);
  if (throwingMark) {
    if (x.Throws == 'L') name += "*";
  } else if (x.Bats == 'L') {
    name += "*";
  } else if (x.Bats == 'S') {
    name += "#";
  }
  return name;
}

// Both tests must hold: a layout numbered above 30 shows the batting hand even when it bears one
// of these names.
bool ThrowingMarkLayout(int layout, const std::string& n) {
  return layout <= 30 && (n == "Expanded Pitching" || n == "Basic Pitching" || n == "Starting Pitching" ||
                          n == "Relief Pitching" || n == kClassicPitchingLayout || n == kCompactPitchingLayout);
}

// In statistics set 2 a non-empty combined text wins. Otherwise the text comes from the team
// number, and a number that leads to no team in use gives an empty cell.
std::string DatabaseTeamText(const Program& p, std::int64_t r, const PlayerRecord& x, int statSet) {
  if (statSet == 2) {
    const auto& texts = p.reports->ComboTeamsText;
    if (r >= 0 && static_cast<std::size_t>(r) < texts.size() && !texts[static_cast<std::size_t>(r)].empty())
      return texts[static_cast<std::size_t>(r)];
  }
  int team = x.PlayerTeamNumber;
  // Tested before the ranges below. A free agent shows his original team with "*"; a blank one, or
  // a lone ":", becomes "FA*".
  if (team == kFreeAgents) {
    const std::string original = Trim(x.OriginalTeam);
    return !original.empty() && original != ":" ? original + "*" : "FA*";
  }
  // Numbers 100 above a league team show that team: 105 gives team 5 and 310 gives team 210.
  if ((team >= 101 && team <= 180) || (team >= 301 && team <= 340)) team -= 100;
  if (!LeagueTeam(team)) return {};
  const auto& teams = p.directory->TeamTable;
  if (static_cast<std::size_t>(team) >= teams.size()) return {};
  const TeamRecord& t = teams[static_cast<std::size_t>(team)];
  return t.TeamInUse == 1 ? t.TeamAbbreviation : std::string();
}

std::string DatabasePositionText(const Program& p, const PlayerRecord& x) {
  int best = 0, most = 0;
  for (int position = 1; position <= 9; ++position) {
    const int games = x.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))].GamesAtPosition;
    // Strictly more games are needed to take over, so a tie goes to the lower position number: 40
    // games at both 4 and 6 gives 4. With no games at the nine positions, best stays 0 and the
    // cell reads DH.
    if (games > most) {
      most = games;
      best = position;
    }
  }
  if (best == 0) return "  DH";
  const auto& a = p.settings->tables.PositionAbbreviations;
  const std::string abbreviation = static_cast<std::size_t>(best) < a.size() ? a[static_cast<std::size_t>(best)] : "";
  // The leading blanks also steer the sort, which compares such cells as raw text: "C" with five
  // blanks comes before "SS" with three, then "DH" with two, then an unpadded "1B".
  if (abbreviation.size() == 1) return "     " + abbreviation;
  const bool numberLed = !abbreviation.empty() && abbreviation[0] >= '0' && abbreviation[0] <= '9';
  if (abbreviation.size() == 2 && !numberLed) return "   " + abbreviation;
  return abbreviation;
}

// Takes its own copy because nth_element reorders it. With limit 2 and activities 350, 220 and
// 180, the third highest is 180, the floor 200, and two players stay. Steps of 100 can leave fewer
// than the limit: 350, 250 and 210 give 300, and one stays.
int ActivityFloor(std::vector<int> activities, int limit) {
  if (static_cast<int>(activities.size()) <= limit) return 0;
  // The (limit + 1)th most active player must fall below the floor.
  std::nth_element(activities.begin(), activities.begin() + limit, activities.end(), std::greater<int>());
  const int v = activities[static_cast<std::size_t>(limit)];
  // A negative activity would give a floor of 0, which means that all fit, so the floor is at
  // least 100 here.
  return std::max(100, (v >= 0 ? v / 100 + 1 : 0) * 100);
}

// Typing 1995 passes through 1, 19 and 199, all below 1880, so the fill waits for the fourth
// digit.
bool TypedYearFills(const std::string& typed) {
  const int year = TypedNumber(typed);
  return year >= 1880 && year <= 2100;
}

bool OptionalBoxFills(const DatabaseView& v) { return v.result.grid.Rows() > 1; }

// The request stays set until a fill has run to its end, so one that is held back by
// SuppressRefresh does not use it up.
void RequestDatabaseRefresh(Program& p) {
  p.working->StatSet = std::clamp(p.working->StatSet, 1, 2);
  p.reports->Database.RefreshRequested = 1;
}

bool DisplayData(Program& p, DatabaseView& v, DatabaseQuery& q) {
  DatabaseState& d = p.reports->Database;
  // Both refusals come before anything is touched, which keeps the grid and the found list of the
  // last fill in step with each other.
  if (v.SuppressRefresh == 1) return false;
  if (q.comboSearch && d.RefreshRequested == 0) return false;
  ++v.fills;
  if (q.comboSearch) {
    // The list must be copied before it is cleared below. The count is held to the list's size so
    // that the copy can't run past its end.
    d.PreviousFoundPlayerList.assign(d.FoundPlayerList.begin(),
                                     d.FoundPlayerList.begin() + std::min<std::ptrdiff_t>(d.FoundPlayerCount, static_cast<std::ptrdiff_t>(d.FoundPlayerList.size())));
  } else {
    d.PreviousFoundPlayerList.clear();
  }
  d.FoundPlayerList.clear();
  d.FoundPlayerCount = 0;

  DatabaseResult& out = v.result;
  out = DatabaseResult{};
  // Must come before the next line, since DisplayHeader stores the clamped layout number that is
  // read there.
  const DatabaseHeader header = DisplayHeader(p, q);
  const int layout = d.CurrentDatabaseLayout;
  const std::string name = DatabaseLayoutName(p, layout);
  // A road layout forces statistics list 1. The change goes into the caller's query and has to be
  // made before StatSetForList, or the selection and the cells would use the old set.
  if (IsRoadLayout(name) && q.statList != 1) {
    q.statList = 1;
    ChooseStatSet(p, 1);
  }
  const int statSet = StatSetForList(p, q.statList);
  p.working->StatSet = statSet;
  out.statSet = statSet;
  out.keyLines = header.keyLines;

  const SelectionPlan plan = PlanSelection(p, v, q, statSet);
  std::vector<Listed> listed;
  const std::int64_t count = ListedPlayerCount(p);
  for (std::int64_t r = 1; r <= count; ++r) {
    p.working->RosterIndex = static_cast<int>(r);
    int activity = 0;
    if (SelectRecord(p, plan, static_cast<int>(r), DatabaseRecord(p, r), DatabasePlayoff(p, r), activity))
      listed.push_back({static_cast<int>(r), activity});
  }
  std::vector<int> activities;
  activities.reserve(listed.size());
  for (const Listed& l : listed) activities.push_back(l.activity);
  out.activityFloor = ActivityFloor(std::move(activities), kDatabaseMaximumRows);
  out.notAllShown = out.activityFloor > 0;

  const std::vector<ColumnPlan> columns = PlanColumns(p, layout);
  const int playoffLayout = name == "Playoff Batting" ? 1 : name == "Playoff Pitching" ? 2 : 0;
  const bool throwing = ThrowingMarkLayout(layout, name);
  TextGrid& g = out.grid;
  const std::size_t width = header.headings.size();
  g.cells.reserve(std::min<std::size_t>(listed.size(), kDatabaseMaximumRows) + 1);
  g.cells.push_back(header.headings);
  g.columnWidths = header.widths;
  // The rules may rewrite headings (a replay column beside its real one); they write
  // this copy, which becomes the grid's heading row when the rows are done.
  std::vector<std::string> headings = header.headings;
  ColumnFill fill;
  for (const Listed& l : listed) {
    // Players under the floor miss the found list as well as the grid, so that list and its count
    // match the rows shown.
    if (l.activity < out.activityFloor) continue;
    const std::int64_t r = l.record;
    p.working->RosterIndex = l.record;
    PlayerRecord& x = DatabaseRecord(p, r);
    std::vector<std::string> row(width);
    // The heading row is already in the grid, so its size is the next player's number, starting at
    // 1.
    row[0] = std::to_string(g.cells.size());
    row[1] = DatabaseName(x, throwing);
    row[2] = DatabaseTeamText(p, r, x, statSet);
    std::size_t at = 3;
    // Moves the place on by one for each ticked column, in the order DisplayHeader gave the
    // headings; the two orders must stay the same.
    OptionalCells(p, q, r, x, row, at);
    const PlayerCell cell{p, x, ListedPlayerExtra(p, r), DatabasePlayoff(p, r), l.record, statSet, 0, kNoColumn, 0, 0,
                          &headings, &fill};
    DisplayPlayer(columns, cell, row, header.firstLayoutColumn, playoffLayout);
    // The record number travels with its row when the grid is sorted, so a row can still be traced
    // to its player. The row number in column 0 can't serve for that, as it is written anew after
    // a sort.
    row[width - 1] = std::to_string(l.record);
    g.cells.push_back(std::move(row));
    d.FoundPlayerList.push_back(l.record);
  }
  g.cells[0] = std::move(headings);
  d.FoundPlayerCount = static_cast<int>(d.FoundPlayerList.size());
  g.SetColumnHidden(static_cast<int>(width) - 1, true);
  // Reorders the grid's rows alone: the found list stays in record order.
  ApplySavedDatabaseSort(p, v, layout);
  d.RefreshRequested = 0;
  return true;
}

}  // namespace bb
