// The lineup a team actually used on a date, stored in its manager file, put in
// place before the game when the league plays by daily lineups.
#include "engine/driver/driver_tools.h"
#include "platform/bytes/bytes.h"
#include "engine/session/game_state.h"
#include "manager/computer_lineups.h"
#include "manager/lineups/lineup_tools.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"

namespace bb {

using namespace lineup;

namespace {

// Name-keyed corrections of stored lineups that miss a player (team city, season,
// roster index, last name, place rule and position). Ships empty.
struct DailyLineupCorrection {
  const char* city;
  int season;
  int rosterIndex;
  const char* lastName;
  // True tries batting place 1 only; false takes the first empty place from 1 to 9.
  bool leadoffOnly;
  int position;
  int positionIfTaken;  // 0 = none
};
constexpr std::array<DailyLineupCorrection, 0> kDailyLineupCorrections{};

// Returns 1 or 2. A schedule index of zero or past the table, or a stored number outside that
// range, counts as game 1, so a stored 3 gives 1.
int GameOfDay(Program& p) {
  const GameState& g = *p.game;
  const auto& table = p.calendar->ScheduleTable;
  int k = g.CurrentScheduleGame;
  int game = k > 0 && k < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(k)].GameNumberOfDay : 1;
  return game >= 1 && game <= 2 ? game : 1;
}

// The until date itself is already a healthy day: with an until date of 6/15, a player is out on
// 6/14 and can play on 6/15.
bool InjuredOn(const PlayerRecord& r, int month, int day) {
  return month < r.InjuredUntilMonth || (month == r.InjuredUntilMonth && day < r.InjuredUntilDay);
}

void ApplyCorrections(Program& p, int side) {
  GameState& g = *p.game;
  for (const DailyLineupCorrection& c : kDailyLineupCorrections) {
    const std::string city = TrimRight(SideTeam(p, side).TeamCity);
    // Cities match in full or on their first seven characters.
    if (city != c.city && city.substr(0, 7) != std::string(c.city).substr(0, 7)) continue;
    if (SideTeam(p, side).TeamSeasonYear != c.season) continue;
    const PlayerRecord& rec = SidePlayer(p, side, c.rosterIndex);
    if (c.lastName[0] != '\0' && TrimRight(rec.LastName) != c.lastName) continue;
    if (PlaceHeld(g, side, c.rosterIndex, 9) != 0) continue;
    // With the first two batting places both empty, no correction is made, so one never starts a
    // lineup by itself.
    if (g.BattingOrder[side][1] == 0 && g.BattingOrder[side][2] == 0) continue;
    int pos = g.PlayerAtPosition[side][c.position] == 0 || c.positionIfTaken == 0 ? c.position : c.positionIfTaken;
    for (int place = 1; place <= (c.leadoffOnly ? 1 : 9); ++place) {
      if (g.BattingOrder[side][place] != 0) continue;
      g.BattingOrder[side][place] = c.rosterIndex;
      g.BattingOrderPosition[side][place] = pos;
      g.PlayerAtPosition[side][pos] = c.rosterIndex;
      break;
    }
  }
}

// Complete means that places 1 to 9 each have a player and a position, no position up to 10
// appears twice, and positions 1 to 9 all have a fielder. Under the designated hitter the pitcher
// has no batting place, so only the last check notices that he is missing.
bool LineupIncomplete(const GameState& g, int side) {
  std::array<int, 11> seen{};
  for (int place = 1; place <= 9; ++place) {
    int pos = g.BattingOrderPosition[side][place];
    if (g.BattingOrder[side][place] == 0 || pos == 0) return true;
    // The bound also keeps the index inside the 11-element array.
    if (pos <= 10 && seen[static_cast<std::size_t>(pos)]++ > 0) return true;
  }
  for (int pos = 1; pos <= 9; ++pos)
    if (g.PlayerAtPosition[side][pos] == 0) return true;
  return false;
}

}  // namespace

// Does nothing unless daily lineups are on. Otherwise the side's lineup is cleared first, then
// refilled from the stored cells, and LineupReady tells whether the result is complete. Entries
// that fail a check leave holes, and a partial lineup stays in place.
void ApplyDailyLineup(Program& p, int side) {
  if (p.rules->LeagueRules.UseDailyLineups != 1 || side < 1 || side > 2) return;
  GameState& g = *p.game;
  ManagerScratch& s = g.manager;
  s.LineupReady[side] = 1;
  bool inGame = InGame(p);
  bool dh = DhOn(g);
  // Position 10 is refused only in a game without the designated hitter; outside a game it is
  // accepted either way.
  int usable = inGame && !dh ? 9 : 10;
  for (int k = 1; k <= 10; ++k) {
    g.BattingOrder[side][k] = 0;
    g.BattingOrderPosition[side][k] = 0;
    g.PlayerAtPosition[side][k] = 0;
  }
  int game = GameOfDay(p);
  const ManagerRecord& m = TeamManager(p, side);
  const ManagerLineupRecord& plan = TeamPlan(p, side);
  int month = g.ScheduleMonth, day = g.ScheduleDay;
  std::array<DailyLineupEntry, 11> cells{};
  for (int line = 1; line <= 10; ++line) {
    cells[static_cast<std::size_t>(line)] = DailyLineupCell(m, plan, month, day, game, line);
    // One designated hitter entry rejects the whole lineup here. All cells are read before anyone
    // is placed, so the side is left empty rather than half filled.
    if (cells[static_cast<std::size_t>(line)].position == 10 && inGame && !dh) {
      s.LineupReady[side] = 0;
      return;
    }
  }
  int team = TeamOf(p, side);
  for (int line = 1; line <= 10; ++line) {
    int r = cells[static_cast<std::size_t>(line)].roster;
    int pos = cells[static_cast<std::size_t>(line)].position;
    if (r < 1 || r > kRosterSize || pos < 1 || pos > usable) continue;
    if (PlaceHeld(g, side, r) != 0 || PositionHeld(g, side, r) != 0) continue;
    if (inGame && g.PlayerAtPosition[side][pos] != 0) continue;
    const PlayerRecord& rec = SidePlayer(p, side, r);
    if (InjuredOn(rec, month, day) || rec.ActiveFlag == 1 || rec.PlayerTeamNumber != team) continue;
    g.BattingOrder[side][line] = r;
    g.BattingOrderPosition[side][line] = pos;
    g.PlayerAtPosition[side][pos] = r;
    s.PresetPositionPlayer[side][static_cast<std::size_t>(pos)] = r;
    if (pos == 10) g.DhBattingSlot[side] = 10;
    // Place 10 carries the pitcher as well as his own batting line.
    if (pos == 1) {
      g.BattingOrder[side][10] = r;
      g.BattingOrderPosition[side][10] = 1;
      g.PitcherBattingSlot[side] = line;
      if (line == 10 && !dh) g.BattingOrderPosition[side][9] = 1;
    }
  }
  int starter = g.PlayerAtPosition[side][1];
  // With the designated hitter on, a pitcher at place 9 with places 1 to 8 empty is no batter, so
  // he moves to place 10.
  if (dh && g.BattingOrderPosition[side][9] == 1) {
    bool topEmpty = true;
    for (int place = 1; place <= 8; ++place) topEmpty = topEmpty && g.BattingOrder[side][place] == 0;
    if (topEmpty) {
      g.BattingOrder[side][10] = g.BattingOrder[side][9];
      g.BattingOrderPosition[side][10] = 1;
      g.BattingOrder[side][9] = 0;
      g.BattingOrderPosition[side][9] = 0;
    }
  }
  // Without a designated hitter the pitcher has to bat, so he takes the ninth place if it is still
  // open.
  if (!dh && starter > 0 && g.BattingOrder[side][9] == 0 && PlaceHeld(g, side, starter, 9) == 0) {
    g.BattingOrder[side][9] = starter;
    g.BattingOrderPosition[side][9] = 1;
    g.PitcherBattingSlot[side] = 9;
  }
  // Runs before the completeness test so that a hole filled here counts as filled.
  ApplyCorrections(p, side);
  bool incomplete = LineupIncomplete(g, side);
  if (dh && g.PlayerAtPosition[side][10] == 0) {
    for (int pos = 1; pos <= 9; ++pos) incomplete = incomplete || g.PlayerAtPosition[side][pos] == 0;
  }
  s.LineupReady[side] = incomplete ? 0 : 1;
  if (starter > 0) {
    g.BattingOrder[side][10] = starter;
    g.PitchersUsedCount[side] = 1;
    g.PitchersUsedList[side][1] = static_cast<std::uint8_t>(starter);
  }
  if (dh) {
    g.DhBattingSlot[side] = 0;
    for (int place = 1; place <= 9; ++place)
      if (g.BattingOrderPosition[side][place] == 10) g.DhBattingSlot[side] = place;
  }
}

}  // namespace bb
