/*
 * Builds the view of the manager tab from the shared records and stores the choices made on it.
 * DisplayManagerTab reads the team's manager record and plan, the saved lineup lists, the schedule
 * and the roster, and fills the check boxes, lists and grids of a ManagerTabView. ClickManagerRule
 * and ChooseNextLineup change the manager record in memory and then write it through
 * WriteTeamManagerRecords. The lineup lists and ChooseNextLineup share a flag in ManagerTabState
 * that tells filling a list from a choice by the person.
 */
#include "roster/manager_tab/manager_tab_display.h"

#include <algorithm>
#include <cstdint>

#include "engine/session/game_state.h"
#include "manager/settings/manager_settings.h"
#include "platform/numbers/index_cast.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "roster/manager_tab/card_rules.h"
#include "roster/roster_window_model.h"
#include "store/league/team_directory.h"
#include "store/settings/text_tables.h"
#include "store/team/depth/position_depth.h"

namespace bb {
namespace {

constexpr std::uint32_t kTabAccent = 0x5A3214;
constexpr std::uint32_t kTabText = 0xFFFFFF;

std::string Trimmed(std::string_view s) { return std::string(TrimmedView(s)); }

// `widths` holds fractions of the grid's width, cut to whole units: at a width of 205, 0.10 and
// 0.86 give columns of 20 and 176. The number of fractions sets the number of columns, and row 0
// becomes the heading.
void FrameGrid(TextGrid& g, int rows, std::initializer_list<double> widths, int width) {
  g.Reset(rows, static_cast<int>(widths.size()));
  int c = 0;
  for (double f : widths) g.columnWidths[U(c++)] = static_cast<int>(f * width);
  g.fixedRows = 1;
  g.fixedForeColor = kTabText;
  g.fixedBackColor = kTabAccent;
}

int SlotTeam(const Program& p) { return p.working->SlotTeamNumber[U(p.working->TeamSlot)]; }

TextGrid NextLineupGrid(const Program& p, int lineup, const char* header, int width) {
  TextGrid g;
  FrameGrid(g, 11, {0.10, 0.86}, width);
  g.Cell(0, 1) = header;
  for (int place = 1; place <= 9; ++place) g.Cell(place, 0) = std::to_string(place);
  g.Cell(10, 0) = " P";
  const int slot = p.working->TeamSlot, team = SlotTeam(p);
  // Lineups are numbered from 1, the preset arrays in the player record from 0.
  const auto e = U(lineup - 1);
  // Players are visited by roster index: on a shared place the highest index shows.
  for (int r = 1; r <= kRosterPlaces; ++r) {
    const PlayerRecord& rec = p.working->PlayerTable[U(slot)][U(r)];
    // A roster place whose player belongs to another team is passed over.
    if (rec.PlayerTeamNumber != team) continue;
    const int spot = rec.PresetLineupSpot[e], position = rec.PresetLineupPosition[e];
    if (spot >= 1 && spot <= 9) {
      std::string text = Trimmed(rec.LastName);
      if (position >= 1 && position <= 10) text += " " + TableText(p.settings->tables.PositionAbbreviations, position);
      g.Cell(spot, 1) = text;
    }
    // Row 10 goes by position alone, so a pitcher who also bats appears both there and in his
    // batting spot.
    if (position == 1) g.Cell(10, 1) = Trimmed(rec.LastName);
  }
  return g;
}

// `team` must be one of the two teams of the game; for any other number the first team is
// returned.
int OpponentIn(const ScheduleGameRecord& s, int team) {
  return s.GameTeamNumbers[1] == team ? s.GameTeamNumbers[2] : s.GameTeamNumbers[1];
}

// A number outside the table, such as 0, gives an empty text instead of an index out of range.
std::string Abbreviation(const Program& p, int team) {
  return team >= 1 && U(team) < p.directory->TeamTable.size() ? p.directory->TeamTable[U(team)].TeamAbbreviation
                                                                : std::string();
}

}  // namespace

// Finds the earliest unplayed game of the team by a sort key and returns its index in the
// schedule, or 0 when there is none. The table need not be in date order, as every entry is looked
// at.
int NextTeamGame(const Program& p, int team) {
  const CalendarState& c = *p.calendar;
  const bool inGame = p.session.GameInProgress == "Y";
  int best = 0, bestKey = 0;
  // Entries count from 1, so the last usable index is the table size less one, whatever the stored
  // count says.
  const int count = std::min<int>(c.ScheduledGameCount, static_cast<int>(c.ScheduleTable.size()) - 1);
  for (int k = 1; k <= count; ++k) {
    const ScheduleGameRecord& s = c.ScheduleTable[U(k)];
    if (s.ScheduledGameStatus != 'U' || (s.GameTeamNumbers[1] != team && s.GameTeamNumbers[2] != team)) continue;
    // The game now being played may still have the status 'U'; without this test it could be
    // returned as the next one.
    if (inGame && k == p.game->CurrentScheduleGame) continue;
    // Month, day and game of the day form one number that sorts by date: July 4, second game,
    // gives 7042 and July 5 gives 7051. A game number of 0 counts as 1. On equal keys the earlier
    // entry stays.
    const int key = s.ScheduledMonth * 1000 + s.ScheduledDay * 10 + std::max<int>(1, s.GameNumberOfDay);
    if (best == 0 || key < bestKey) best = k, bestKey = key;
  }
  return best;
}

// The callers have already changed the record in memory; this writes it, and shows the path and
// the error when that fails.
bool WriteTeamManagerRecords(Program& p, int team) {
  std::string error;
  if (WriteManagerRecordsChecked(p, team, error)) return true;
  const std::string path = p.LeagueFile(kManagerFileName).string();
  CardMessage(p, "The manager file " + path + " could not be written: " + error, "Manager Not Saved!", true);
  return false;
}

ManagerTabView DisplayManagerTab(Program& p, ManagerTabState& s, const ManagerTabWidths& widths) {
  ManagerTabView v;
  WorkingSet& w = *p.working;
  const int team = w.CurrentTeam;
  // Without a valid slot and team the view goes back with `shown` still false, before either
  // number indexes a table.
  if ((w.TeamSlot != 1 && w.TeamSlot != 2) || team < 1 || team > kTeamNumberCapacity) return v;
  v.shown = true;
  (void)CountPositionDepth(p, w.TeamSlot);
  ManagerRecord& m = p.directory->ManagerTable[U(team)];
  ManagerLineupRecord& plan = p.directory->ManagerPlanTable[U(team)];
  // The limit is applied to the record itself, not just to the view, so a stored 2 becomes 1 and
  // shows as checked.
  if (m.SubForUsagePace > 1) m.SubForUsagePace = 1;
  if (m.AdvanceNextLineup > 1) m.AdvanceNextLineup = 1;
  v.rules = {m.SubForUsagePace == 1, m.NeverAlterPresetLineups == 1, m.SubForTiredPlayers == 1,
             m.AdvanceNextLineup == 1};
  v.substitutionBoxesEnabled = m.NeverAlterPresetLineups != 1;
  const bool daily = p.rules->LeagueRules.UseDailyLineups == 1;
  v.dailyLineups = daily;

  // The names are read again at every display, so a renamed lineup shows at once.
  const PositionDepth depth = CountPositionDepth(p, w.TeamSlot);
  const SavedLineupLists lists = BuildSavedLineupLists(plan.SavedLineupNames, m.NextLineupVsLeft, m.NextLineupVsRight,
                                                       false, depth.LineupSpotsFilled);
  // Saved lineups 1..5 are for left-handed pitchers and 6..10 for right-handed ones, so the ten
  // names are split after the fifth.
  for (int k = 1; k <= 10; ++k) (k <= 5 ? v.nextVsLeftLines : v.nextVsRightLines).push_back(lists.saveList[U(k - 1)]);
  // While this flag is 1, ChooseNextLineup returns without storing anything, so filling the lists
  // does not count as a choice.
  s.FillingNextLineupLists = 1;
  v.nextVsLeftRow = lists.nextVsLeft - 1;
  // Lineups 6..10 become rows 0..4: lineup 8 is row 2. ChooseNextLineup turns the row back into
  // the number.
  v.nextVsRightRow = lists.nextVsRight - 6;
  s.FillingNextLineupLists = 0;
  v.nextLineupGrids[0] = NextLineupGrid(p, lists.nextVsLeft, "Next Lineup Vs LHP", widths.nextLineupGrid);
  v.nextLineupGrids[1] = NextLineupGrid(p, lists.nextVsRight, "Next Lineup Vs RHP", widths.nextLineupGrid);
  // The daily-lineup message takes precedence when both conditions hold.
  if (daily) v.nextLineupMessage = " This League Uses Daily Lineups. ";
  else if (m.SubForUsagePace == 1) v.nextLineupMessage = " Lineups Are Subject To Change Based On Player Usage. ";

  const int next = NextTeamGame(p, team);
  const CalendarState& c = *p.calendar;
  FrameGrid(v.dailyLineupGrid, 11, {0.11, 0.85}, widths.dailyLineupGrid);
  for (int place = 1; place <= 9; ++place) v.dailyLineupGrid.Cell(place, 0) = " " + std::to_string(place);
  v.dailyLineupGrid.Cell(10, 0) = " P";
  const int slot = w.TeamSlot;
  if (next != 0) {
    const ScheduleGameRecord& g = c.ScheduleTable[U(next)];
    v.dailyLineupGrid.Cell(0, 1) = "Lineup vs " + Trimmed(Abbreviation(p, OpponentIn(g, team)));
    v.dateLineupLabel = "Next Game: " + TableText(p.settings->tables.MonthFullNames, g.ScheduledMonth) + " " +
                        std::to_string(g.ScheduledDay);
    for (int cell = 1; cell <= 10; ++cell) {
      const DailyLineupEntry e = DailyLineupCell(m, plan, g.ScheduledMonth, g.ScheduledDay, std::max<int>(1, g.GameNumberOfDay), cell);
      // An entry without a valid roster place leaves its cell blank; the place numbers in column 0
      // are already there.
      if (e.roster < 1 || e.roster > kRosterPlaces) continue;
      const PlayerRecord& rec = w.PlayerTable[U(slot)][U(e.roster)];
      std::string text = std::string(1, rec.Bats) + " " + Trimmed(rec.LastName) + " ";
      if (e.position >= 1 && e.position <= 10) text += TableText(p.settings->tables.PositionAbbreviations, e.position);
      v.dailyLineupGrid.Cell(cell, 1) = text;
    }
  } else {
    v.dailyLineupGrid.Cell(0, 1) = "Lineup vs ";
  }

  FrameGrid(v.upcomingStartersGrid, 11, {0.24, 0.20, 0.53}, widths.startersGrid);
  v.upcomingStartersGrid.Cell(0, 0) = "Date";
  v.upcomingStartersGrid.Cell(0, 1) = "Opp";
  v.upcomingStartersGrid.Cell(0, 2) = "Starter";
  if (next != 0) {
    int row = 0;
    const int count = std::min<int>(c.ScheduledGameCount, static_cast<int>(c.ScheduleTable.size()) - 1);
    // The rows follow the order of the schedule table and stop after ten games; fewer games leave
    // blank rows.
    for (int k = 1; k <= count && row < 10; ++k) {
      const ScheduleGameRecord& g = c.ScheduleTable[U(k)];
      if (g.ScheduledGameStatus != 'U' || (g.GameTeamNumbers[1] != team && g.GameTeamNumbers[2] != team)) continue;
      ++row;
      v.upcomingStartersGrid.Cell(row, 0) =
          TableText(p.settings->tables.MonthNames, g.ScheduledMonth) + " " + std::to_string(g.ScheduledDay);
      v.upcomingStartersGrid.Cell(row, 1) = Abbreviation(p, OpponentIn(g, team));
      int starter = 0;
      for (int cell = 1; cell <= 10; ++cell) {
        const DailyLineupEntry e = DailyLineupCell(m, plan, g.ScheduledMonth, g.ScheduledDay, std::max<int>(1, g.GameNumberOfDay), cell);
        // The search does not stop at the first match, so when several cells have position 1 the
        // last one names the starter. If none does, the starter column stays blank.
        if (e.position == 1 && e.roster >= 1 && e.roster <= kRosterPlaces) starter = e.roster;
      }
      if (starter != 0) {
        const PlayerRecord& rec = w.PlayerTable[U(slot)][U(starter)];
        // Kinds count from 1 and the totals from 0, hence the minus one. Twelve wins and five
        // losses show as "12-5" after the name.
        const PitchingTotalsLine& replay = rec.PitchingTotals[U(kReplayKind - 1)];
        v.upcomingStartersGrid.Cell(row, 2) = Trimmed(rec.LastName) + "  " + std::to_string(replay.Wins) + "-" +
                                              std::to_string(replay.Losses);
      }
    }
  }
  v.count = PlayerCountLabel(p, w.TeamSlot);
  return v;
}

bool ClickManagerRule(Program& p, ManagerRule rule, bool checked) {
  const int team = SlotTeam(p);
  if (!IsTeamNumber(team)) return false;
  ManagerRecord& m = p.directory->ManagerTable[U(team)];
  const std::uint8_t value = checked ? 1 : 0;
  switch (rule) {
    case ManagerRule::UsagePace: m.SubForUsagePace = value; break;
    case ManagerRule::RestDays: m.SubForTiredPlayers = value; break;
    case ManagerRule::AdvanceNextLineup: m.AdvanceNextLineup = value; break;
    case ManagerRule::NeverAlterPresetLineups:
      m.NeverAlterPresetLineups = value;
      // Checking this rule brings a tired-player value above 1 down to 1; a 0 stays 0, and
      // unchecking leaves the value alone.
      if (checked && m.SubForTiredPlayers > 1) m.SubForTiredPlayers = 1;
      break;
  }
  return WriteTeamManagerRecords(p, team);
}

bool ChooseNextLineup(Program& p, const ManagerTabState& s, bool vsLeft, int row) {
  // Rows outside 0..4 are refused, a list with nothing selected (-1) among them, so the stored
  // number stays within its own group of five.
  if (s.FillingNextLineupLists == 1 || row < 0 || row > 4) return false;
  const int team = SlotTeam(p);
  if (!IsTeamNumber(team)) return false;
  ManagerRecord& m = p.directory->ManagerTable[U(team)];
  // Row 2 is stored as lineup 3 against left-handers and as lineup 8 against right-handers.
  if (vsLeft) m.NextLineupVsLeft = static_cast<std::uint8_t>(row + 1);
  else m.NextLineupVsRight = static_cast<std::uint8_t>(row + 6);
  return WriteTeamManagerRecords(p, team);
}

}  // namespace bb
