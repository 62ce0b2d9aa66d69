/*
 * Keeps the list choices of the report layouts as bytes in the settings record, and turns them
 * into the query and the team filter that a fill uses. A choice in a list goes through
 * SetLayoutChoice into those bytes. ChooseDatabaseLayout switches layouts, resets a built-in one
 * to its defaults and returns the bytes for ShowLayoutChoices to copy into the query. What is
 * stored is an entry's index, so the order of the entries built here is part of the saved data.
 * The numbers and entry count from BuildDatabaseTeamList must be in the view before SetTeamFilter
 * can read an index.
 */
#include "reports/database/database_layouts.h"

#include <algorithm>
#include <numeric>

#include "platform/bytes/bytes.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/league_rules_record.h"
#include "records/settings/settings_record.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {

// Asked before a layout is used as an array index, because Byte and PutByte cast it to an unsigned
// size without a check.
bool InLayouts(int layout) { return layout >= 0 && layout < kDatabaseLayoutCount; }

int Byte(const Program& p, U8ArrayField f, int layout) {
  return Get(p.settings->record, f, static_cast<std::size_t>(layout));
}

void PutByte(Program& p, U8ArrayField f, int layout, int v) {
  // The clamp comes before the narrowing cast: -1 is stored as 0, where the bare cast would give
  // 255, and 300 as 255 instead of 44.
  Set(p.settings->record, f, static_cast<std::size_t>(layout), static_cast<std::uint8_t>(std::clamp(v, 0, 255)));
}

U8ArrayField FieldOf(DatabaseList list) {
  switch (list) {
    case DatabaseList::BatterPitcher: return setting::LayoutBatterPitcherFilter;
    case DatabaseList::PrintMax: return setting::LayoutPrintMax;
    case DatabaseList::BattingMinimum: return setting::LayoutBattingMinimum;
    case DatabaseList::PitchingMinimum: return setting::LayoutPitchingMinimum;
    case DatabaseList::FieldingMinimum: return setting::LayoutFieldingMinimum;
    case DatabaseList::Bats: return setting::LayoutBatsFilter;
    case DatabaseList::Throws: return setting::LayoutThrowsFilter;
    case DatabaseList::Position: return setting::LayoutPositionFilter;
  }
  return setting::LayoutPositionFilter;
}

bool StartsWith(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

const std::string& PositionAbbreviation(const Program& p, int position) {
  // Static because a reference is returned: the empty text has to outlive the call when a position
  // has no entry.
  static const std::string kNone;
  const auto& a = p.settings->tables.PositionAbbreviations;
  return position >= 0 && static_cast<std::size_t>(position) < a.size() ? a[static_cast<std::size_t>(position)] : kNone;
}

}  // namespace

LayoutChoices LayoutChoicesOf(const Program& p, int layout) {
  LayoutChoices c;
  if (!InLayouts(layout)) return c;
  c.batterPitcher = Byte(p, setting::LayoutBatterPitcherFilter, layout);
  c.printMax = Byte(p, setting::LayoutPrintMax, layout);
  c.battingMinimum = Byte(p, setting::LayoutBattingMinimum, layout);
  c.pitchingMinimum = Byte(p, setting::LayoutPitchingMinimum, layout);
  c.fieldingMinimum = Byte(p, setting::LayoutFieldingMinimum, layout);
  c.bats = Byte(p, setting::LayoutBatsFilter, layout);
  c.throws = Byte(p, setting::LayoutThrowsFilter, layout);
  c.position = Byte(p, setting::LayoutPositionFilter, layout);
  c.sortColumn = Byte(p, setting::LayoutSortColumn, layout);
  c.sortOrder = Byte(p, setting::LayoutSortOrder, layout);
  c.whatIfFieldingMinimum = Byte(p, setting::LayoutWhatIfFieldingMinimum, layout);
  return c;
}

void StoreLayoutChoices(Program& p, int layout, const LayoutChoices& c) {
  if (!InLayouts(layout)) return;
  PutByte(p, setting::LayoutBatterPitcherFilter, layout, c.batterPitcher);
  PutByte(p, setting::LayoutPrintMax, layout, c.printMax);
  PutByte(p, setting::LayoutBattingMinimum, layout, c.battingMinimum);
  PutByte(p, setting::LayoutPitchingMinimum, layout, c.pitchingMinimum);
  PutByte(p, setting::LayoutFieldingMinimum, layout, c.fieldingMinimum);
  PutByte(p, setting::LayoutBatsFilter, layout, c.bats);
  PutByte(p, setting::LayoutThrowsFilter, layout, c.throws);
  PutByte(p, setting::LayoutPositionFilter, layout, c.position);
  PutByte(p, setting::LayoutSortColumn, layout, c.sortColumn);
  PutByte(p, setting::LayoutSortOrder, layout, c.sortOrder);
  PutByte(p, setting::LayoutWhatIfFieldingMinimum, layout, c.whatIfFieldingMinimum);
}

void SetLayoutChoice(Program& p, int layout, DatabaseList list, int index) {
  // The index goes into the record in memory; for the other lists nothing is written to disk here,
  // so the choice waits for a later SaveSetupFile.
  if (InLayouts(layout)) PutByte(p, FieldOf(list), layout, index);
  // The fielding minimum is saved at once.
  if (list == DatabaseList::FieldingMinimum) SaveSetupFile(p);
}

std::string DatabaseLayoutName(const Program& p, int layout) {
  if (!InLayouts(layout)) return {};
  // Trimmed at both ends because BuiltInLayoutDefaults and LayoutTestOf compare the name with
  // literals; a leading blank would cost the layout its defaults and its test.
  return Trim(p.settings->record.Get(setting::DataLayoutNames, static_cast<std::size_t>(layout)));
}

std::vector<std::string> DatabaseLayoutList(const Program& p) {
  std::vector<std::string> names;
  for (int layout = 0; layout < kDatabaseLayoutCount; ++layout)
    names.push_back(TrimRight(p.settings->record.Get(setting::DataLayoutNames, static_cast<std::size_t>(layout))));
  return names;
}

std::vector<std::string> DatabaseListEntries(const Program& p, DatabaseList list) {
  // An entry's place is its stored value, and a fill decodes it by number, so moving or inserting
  // one means changing the matching test (BattingMinimumSkips, FieldingMinimumSkips, HandSkips) or
  // kPrintMaxValues, and reinterprets the bytes already saved.
  switch (list) {
    case DatabaseList::BatterPitcher: return {"Batters", "Pitchers", "All"};
    case DatabaseList::PrintMax: return {"All", "10", "20", "50", "100", "200", "300", "400", "500"};
    case DatabaseList::BattingMinimum:
      return {"None",   "1.0 PA/Game", "1.5 PA/Game", "2.0 PA/Game", "2.5 PA/Game", "3.1 PA/Game",
              "100 PA", "200 PA",      "300 PA",      "400 PA",      "500 PA",      "600 PA"};
    case DatabaseList::PitchingMinimum:
      return {"None", "1 Inning/G", "50 Innings", "100 Innings", "150 Innings", "200 Innings", "250 Innings"};
    case DatabaseList::FieldingMinimum: {
      std::vector<std::string> e{"None"};
      const char* games[] = {"1 Game at ", "25 Games at ", "50 Games at ", "75 Games at ",
                             "100 Games at ", "125 Games at ", "150 Games at "};
      // Seven entries per position follow "None", 64 in all. "25 Games at" position 2 is entry 1 +
      // 7 * 1 + 1 = 9; FieldingMinimumSkips undoes the same sum.
      for (int position = 1; position <= 9; ++position)
        for (const char* g : games) e.push_back(g + PositionAbbreviation(p, position));
      return e;
    }
    case DatabaseList::Bats: return {"All", "Left", "Right", "Switch"};
    case DatabaseList::Throws: return {"All", "Left", "Right"};
    case DatabaseList::Position: {
      std::vector<std::string> e{"All"};
      for (int position = 1; position <= 9; ++position) e.push_back(PositionAbbreviation(p, position));
      return e;
    }
  }
  return {};
}

std::vector<std::string> StatSetEntries() { return {"Real", "Replay"}; }

LayoutChoices BuiltInLayoutDefaults(const Program& p, int layout) {
  // All zeros mean batters, no minimums and no sort order yet; the layout's name then picks the
  // exceptions, so renaming a built-in layout changes its defaults.
  LayoutChoices c;
  c.sortColumn = 1;  // by name
  const std::string n = DatabaseLayoutName(p, layout);
  if (StartsWith(n, "Pitch") || EndsWith(n, "Pitching") || n == "Inherited Runners") c.batterPitcher = 1;
  for (int position = 1; position <= 9; ++position) {
    // The name has lost its trailing blanks, so a position without an abbreviation gives
    // "Fielding: " and matches nothing. Position 3 gets 1 + 7 * 2 = 15 and, with four steps a
    // position in the what-if window, 1 + 4 * 2 = 9.
    if (n == "Fielding: " + PositionAbbreviation(p, position)) {
      c.fieldingMinimum = 1 + 7 * (position - 1);  // "1 Game at" the position
      c.whatIfFieldingMinimum = 1 + 4 * (position - 1);
    }
  }
  if (StartsWith(n, "Catcher")) c.fieldingMinimum = 9;  // 25 games at C
  if (StartsWith(n, "Batting at") || StartsWith(n, "Batting on")) c.battingMinimum = 7;  // 200 PA
  if (StartsWith(n, "Batting vs Lefty") || StartsWith(n, "Batting vs Righty")) c.battingMinimum = 6;  // 100 PA
  // These two are settled by number and come last, so they win over whatever the name matched
  // above.
  if (layout == 42) c.batterPitcher = 0;
  if (layout == 43) c.batterPitcher = 1;
  return c;
}

LayoutChoices ChooseDatabaseLayout(Program& p, int layout) {
  DatabaseState& d = p.reports->Database;
  d.CurrentDatabaseLayout = InLayouts(layout) ? layout : 0;
  p.settings->record.Set(setting::LastDatabaseLayout, static_cast<std::uint8_t>(d.CurrentDatabaseLayout));
  // Both lists go, so a combo search after the switch carries no players over from the old layout.
  d.FoundPlayerList.clear();
  d.FoundPlayerCount = 0;
  d.PreviousFoundPlayerList.clear();
  // A built-in layout loses whatever was set in its lists before; later layouts keep their bytes
  // and the current statistics set. Storing first lets the return below read the new bytes.
  if (d.CurrentDatabaseLayout < kBuiltInDataLayoutCount) {
    StoreLayoutChoices(p, d.CurrentDatabaseLayout, BuiltInLayoutDefaults(p, d.CurrentDatabaseLayout));
    p.settings->record.Set(setting::DatabaseStatSet, std::uint8_t{1});
    p.working->StatSet = 1;
  }
  return LayoutChoicesOf(p, d.CurrentDatabaseLayout);
}

void ShowLayoutChoices(DatabaseQuery& q, const LayoutChoices& c) {
  q.batterPitcher = c.batterPitcher;
  q.printMax = c.printMax;
  q.battingMinimum = c.battingMinimum;
  q.pitchingMinimum = c.pitchingMinimum;
  q.fieldingMinimum = c.fieldingMinimum;
  q.bats = c.bats;
  q.throws = c.throws;
  q.position = c.position;
}

bool RealStatsHidden(const Program& p) {
  return p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] == 1;
}

int StatSetForList(const Program& p, int statList) {
  if (RealStatsHidden(p)) return 2;
  // Index 0 gives 1 and index 1 gives 2; the clamp turns an index of -1 into 1.
  return std::clamp(statList + 1, 1, 2);
}

int ChooseStatSet(Program& p, int statList) {
  const int set = StatSetForList(p, statList);
  p.working->StatSet = set;
  // The settings keep what was picked, the working set what the rule allows: with real statistics
  // hidden, index 0 stores 1 here while StatSet becomes 2.
  p.settings->record.Set(setting::DatabaseStatSet, static_cast<std::uint8_t>(std::clamp(statList + 1, 1, 2)));
  SaveSetupFile(p);
  return set;
}

bool IsRoadLayout(const std::string& trimmedName) {
  // Guards the subtraction below: for a shorter name size() - 7 would wrap around and substr would
  // throw.
  if (trimmedName.size() < 7) return false;
  std::string tail = trimmedName.substr(trimmedName.size() - 7);
  for (char& ch : tail) ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
  return tail == "ON ROAD";
}

int DatabaseLeagueOfTeam(int team) { return LeagueOfTeamNumber(team); }

DatabaseTeamList BuildDatabaseTeamList(const Program& p) {
  DatabaseTeamList list;
  const auto& names = p.rules->LeagueRules.LeagueNames;
  list.entries = {"All Teams", "Lg 1: " + TrimRight(names[0]), "Lg 2: " + TrimRight(names[1])};
  const auto& teams = p.directory->TeamTable;
  std::vector<int> inUse;
  for (int team = 1; team <= 80 && static_cast<std::size_t>(team) < teams.size(); ++team)
    if (teams[static_cast<std::size_t>(team)].TeamInUse == 1) inUse.push_back(team);
  // Sorts the numbers, not the names, so teamNumbers stays in step with the entries; teams with
  // the same city keep their number order.
  std::stable_sort(inUse.begin(), inUse.end(), [&](int a, int b) {
    return teams[static_cast<std::size_t>(a)].TeamCity < teams[static_cast<std::size_t>(b)].TeamCity;
  });
  for (int team : inUse) list.entries.push_back(TrimRight(teams[static_cast<std::size_t>(team)].TeamCity));
  list.teamNumbers = inUse;
  list.entries.push_back("Free Agents Only");
  const int saved = p.settings->record.Get(setting::DatabaseTeamFilterIndex);
  list.shown = saved < static_cast<int>(list.entries.size()) - 1 ? saved : 0;
  return list;
}

void SetTeamFilter(Program& p, DatabaseView& v, int index) {
  v.TeamFilterFlags.fill(0);
  auto mark = [&v](int team) {
    // Records may carry the team number plus 100, so both are flagged: 12 sets 12 and 112, and 240
    // sets 340, the last flag.
    for (int n : {team, team + 100})
      if (n >= 0 && n < kTeamFilterNumbers) v.TeamFilterFlags[static_cast<std::size_t>(n)] = 1;
  };
  // Covers 1 to 80 and 201 to 240. Flag 99 is not among the numbers marked, so "All Teams" leaves
  // free agents to the query's own box.
  auto leagueTeams = [&](int league) {
    for (int team = 1; team <= 240; ++team)
      if ((team <= 80 || team >= 201) && (league == 0 || DatabaseLeagueOfTeam(team) == league)) mark(team);
  };
  // The last entry lies one past TeamListNumbers and would flag nothing further down. The test for
  // more than 2 keeps index -1 with a TeamListCount of 0 on "All Teams".
  if (index == v.TeamListCount - 1 && index > 2) {
    v.TeamFilterFlags[99] = 1;
  } else if (index <= 0) {
    leagueTeams(0);
  } else if (index <= 2) {
    leagueTeams(index);
  } else if (static_cast<std::size_t>(index - 3) < v.TeamListNumbers.size()) {
    // Three fixed entries stand before the teams, so entry 5 is TeamListNumbers[2]; an index past
    // the numbers leaves the filter empty.
    mark(v.TeamListNumbers[static_cast<std::size_t>(index - 3)]);
  }
  p.settings->record.Set(setting::DatabaseTeamFilterIndex, static_cast<std::uint8_t>(std::clamp(index, 0, 255)));
}

}  // namespace bb
