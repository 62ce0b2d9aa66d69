/*
 * Edits the daily lineups kept in a team's manager records, where each month, day and game (1 or
 * 2) has ten cells, each with a player byte and a position byte. The starter grid functions find
 * their game from a grid row, change the cells and finish with WriteTeamManagerRecords. The cell
 * functions work on the game that ChooseDailyGame put in the screen state, so it has to run first.
 * Those functions and ClearDailyLineups change only the records in memory and do not write them.
 */
#include "roster/manager_tab/daily_grids.h"

#include <cstdint>

#include "platform/numbers/index_cast.h"
#include "platform/desktop/prompt.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "roster/daily_lineups.h"
#include "roster/manager_tab/card_rules.h"
#include "roster/manager_tab/manager_tab_display.h"
#include "roster/player_card/card_open.h"
#include "roster/roster_screen_state.h"

namespace bb {
namespace {

// A light handle on one team's two manager records. It owns nothing and points into the program's
// directory tables. Both pointers are set or both are null, so the handle must be tested before a
// cell is asked for.
struct DailyStore {
  ManagerRecord* m = nullptr;
  ManagerLineupRecord* l = nullptr;
  explicit operator bool() const { return m != nullptr; }
  std::uint8_t* Player(int month, int day, int game, int cell) const {
    return DailyLineupPlayerByte(*m, *l, month, day, game, cell);
  }
  std::uint8_t* Position(int month, int day, int game, int cell) const {
    return DailyLineupPositionByte(*m, *l, month, day, game, cell);
  }
  void Empty(int month, int day, int game, int cell) const {
    // Cells without a byte are passed over, so loops may run over dates that have no storage.
    // Player and position are cleared together, which keeps a position from staying behind without
    // its player.
    if (std::uint8_t* b = Player(month, day, game, cell)) *b = 0;
    if (std::uint8_t* b = Position(month, day, game, cell)) *b = 0;
  }
  int PositionAt(int month, int day, int game, int cell) const {
    const std::uint8_t* b = Position(month, day, game, cell);
    // A cell without storage reads as position 0, the same as an empty one.
    return b != nullptr ? *b : 0;
  }
};
DailyStore StoreOf(Program& p, int team) {
  if (!IsTeamNumber(team)) return {};
  return {&p.directory->ManagerTable[U(team)], &p.directory->ManagerPlanTable[U(team)]};
}

int DailySlot(const Program& p) {
  const int slot = p.working->TeamSlot;
  // An unusable working slot falls back to 1, which keeps the table indexes in range.
  return slot >= 1 && slot <= kSlotCount ? slot : 1;
}
const PlayerRecord& DailyPlayer(const Program& p, int r) { return p.working->PlayerTable[U(DailySlot(p))][U(r)]; }
std::string DailyLast(const Program& p, int r) { return std::string(TrimmedView(DailyPlayer(p, r).LastName)); }
std::string DailyShort(const Program& p, int r) { return std::string(TrimmedView(DailyPlayer(p, r).ShortName)); }

struct GameOfRow {
  int month = 0, day = 0, game = 1;
};
bool RowGame(const RosterScreenState& s, const TextGrid& grid, int row, GameOfRow& out) {
  // Row 0 is the heading. The row must exist both in the list of games and in the grid, as the
  // date comes from the one and the game number from the other; on failure `out` is left as it
  // was.
  if (row < 1 || row > s.TeamGames.Count() || row >= grid.Rows()) return false;
  out = {s.TeamGames.TeamGameMonth[U(row)], s.TeamGames.TeamGameDay[U(row)], StarterRowGame(grid, row)};
  return true;
}

// The game's starter leaves it: cell 10, and (without the designated hitter, or
// always with `both`) every batting cell whose position is the pitcher's.
void EmptyStarter(const DailyStore& st, const GameOfRow& g, bool battingCellsToo) {
  // The pitcher is looked for by position because he need not stand in cell 9:
  // SetDailyCellPosition can give position 1 to another batting cell.
  if (battingCellsToo)
    for (int cell = 1; cell <= 9; ++cell)
      if (st.PositionAt(g.month, g.day, g.game, cell) == 1) st.Empty(g.month, g.day, g.game, cell);
  st.Empty(g.month, g.day, g.game, 10);
}

bool RealFieldingGamesAt(const PlayerRecord& r, int position) {
  // Position 10 has no fielding record, so it must not reach FieldingIndex.
  if (position < 1 || position > 9) return false;
  return r.FieldingByPosition[U(FieldingIndex(kRealKind, position))].GamesAtPosition > 0;
}

}  // namespace

bool TeamUsesDh(const Program& p, int team) {
  const LeagueRulesRecord& r = p.rules->LeagueRules;
  // Teams 1..40 and 201..240 follow the first league's rule and 41..80 the second's. A number
  // outside these ranges, such as 100, counts as playing without the designated hitter.
  if ((team >= 1 && team <= 40) || (team >= 201 && team <= 240)) return r.UseDhLeague1 == 1;
  if (team >= 41 && team <= 80) return r.UseDhLeague2 == 1;
  return false;
}

int StarterRowGame(const TextGrid& grid, int row) {
  if (row < 2 || row >= grid.Rows()) return 1;
  // Two neighbouring rows with the same text in column 0 are a doubleheader. If rows 5 and 6 show
  // the same date, row 5 is game 1 and row 6 is game 2. Row 1 is never compared, since only the
  // heading is above it.
  return TrimmedView(grid.Cell(row, 0)) == TrimmedView(grid.Cell(row - 1, 0)) ? 2 : 1;
}

bool EnterDailyStarter(Program& p, RosterScreenState& s, TextGrid& grid, int held, int row, int column) {
  GameOfRow g;
  if (column != 1 || !RowGame(s, grid, row, g)) {
    p.Prompt().Beep();
    return false;
  }
  if (held < 1 || held > kRosterPlaces) return false;
  const int team = p.working->CurrentTeam;
  const DailyStore st = StoreOf(p, team);
  if (!st) return false;
  const PlayerRecord& r = DailyPlayer(p, held);
  // This is only a warning, and the entry goes on after it. The question below, for a player with
  // no real outs pitched, can stop it.
  if (r.DontPitchAsStarter == 1)
    CardMessage(p, DailyLast(p, held) + " is checked to NOT pitch as a starter in his manager preferences!", "WARNING!",
                true);
  if (r.PitchingTotals[U(kRealKind - 1)].OutsPitched == 0 &&
      !CardAsk(p, "Enter non-pitcher " + DailyShort(p, held) + " to start?", "WARNING!", true))
    return false;
  // With the designated hitter the starter goes to cell 10, outside the batting order; without one
  // he takes cell 9 and bats ninth.
  const int cell = TeamUsesDh(p, team) ? 10 : 9;
  // An earlier pitcher in a batting cell has to go, or the game would have position 1 both there
  // and in cell 10.
  if (cell == 10)
    for (int c = 1; c <= 9; ++c)
      if (st.PositionAt(g.month, g.day, g.game, c) == 1) st.Empty(g.month, g.day, g.game, c);
  *st.Player(g.month, g.day, g.game, cell) = static_cast<std::uint8_t>(held);
  *st.Position(g.month, g.day, g.game, cell) = 1;
  std::string shortName = DailyShort(p, held);
  // Cuts or pads the name to 15 characters, so the cell is 17 characters long with the throwing
  // hand and a space.
  shortName.resize(15, ' ');
  grid.Cell(row, 1) = std::string(1, r.Throws) + " " + shortName;
  // The result is that of the write alone; the record bytes and the grid cell already hold the new
  // starter.
  return WriteTeamManagerRecords(p, team);
}

bool ClearDailyStarter(Program& p, RosterScreenState& s, TextGrid& grid, int row, int column, ChartButton button) {
  GameOfRow g;
  if (button != ChartButton::Right || column < 1 || !RowGame(s, grid, row, g)) return false;
  const int team = p.working->SlotTeamNumber[U(DailySlot(p))];
  const DailyStore st = StoreOf(p, team);
  if (!st) return false;
  grid.Cell(row, 1).clear();
  // With the designated hitter only cell 10 is emptied. Without one the pitcher may stand in the
  // batting order, so those cells are searched too.
  EmptyStarter(st, g, !TeamUsesDh(p, team));
  return WriteTeamManagerRecords(p, team);
}

bool ClearStarterGrid(Program& p, RosterScreenState& s, const TextGrid& grid) {
  // The question is put before the grid is checked, so a Yes over an empty grid still returns
  // false.
  if (!CardAsk(p, "Clear the starter grid?") || grid.Rows() < 2 || s.TeamGames.Count() < 1) return false;
  const int team = p.working->CurrentTeam;
  const DailyStore st = StoreOf(p, team);
  if (!st) return false;
  for (int row = 1; row < grid.Rows(); ++row) {
    GameOfRow g;
    // Batting cells are searched whatever the league's rule, so starters entered under either rule
    // are removed. The grid is only read here; its text stays for the caller to redraw.
    if (RowGame(s, grid, row, g)) EmptyStarter(st, g, true);
  }
  return WriteTeamManagerRecords(p, team);
}

std::string ChooseDailyGame(Program& p, RosterScreenState& s, int row, const std::string& entry) {
  // `row` counts from 0 and the games from 1, so row 0 is game 1. An empty result means that
  // nothing was chosen and the earlier choice still stands.
  if (p.session.GameInProgress == "Y" || row < 0 || row + 1 > s.TeamGames.Count()) return {};
  const auto n = U(row + 1);
  s.DailyLineupMonth = s.TeamGames.TeamGameMonth[n];
  s.DailyLineupDay = s.TeamGames.TeamGameDay[n];
  // A game number of 0 is stored as 1, because the lineup cells know only games 1 and 2.
  s.DailyLineupGame = std::max(1, s.TeamGames.TeamGameOfDay[n]);
  return "Assign Saved Lineup For " + std::string(TrimmedView(entry.substr(0, std::min<std::size_t>(9, entry.size()))));
}

bool EnterDailyCell(Program& p, RosterScreenState& s, int held, int cell) {
  if (p.session.GameInProgress == "Y") return false;
  // A month or day of 0 means that no game has been chosen yet.
  if (s.DailyLineupMonth < 1 || s.DailyLineupMonth > 12 || s.DailyLineupDay < 1 || cell < 1 || cell > 10) {
    CardMessage(p, "You must select a game from the list below!", "Invalid Selection!");
    return false;
  }
  const int team = p.working->CurrentTeam;
  // The held index may point to a player of another club, so his team number is compared as well.
  if (held < 1 || held > kRosterPlaces || DailyPlayer(p, held).PlayerTeamNumber != team) {
    CardMessage(p, "You must select a player to enter!", "Invalid Selection!");
    return false;
  }
  const DailyStore st = StoreOf(p, team);
  if (!st) return false;
  const PlayerRecord& r = DailyPlayer(p, held);
  if (cell == 10 && r.PitchingTotals[U(kRealKind - 1)].GamesPitched == 0 &&
      !CardAsk(p, "Use " + DailyLast(p, held) + " as a pitcher?", "Confirm Selection!", true))
    return false;
  const int month = s.DailyLineupMonth, day = s.DailyLineupDay, game = s.DailyLineupGame;
  // The player leaves any cell he already holds, so he stands in the game only once. This must
  // come before the new entry, which it would otherwise wipe out; moving him from cell 3 to 5
  // empties 3 and then fills 5.
  for (int c = 1; c <= 10; ++c) {
    const std::uint8_t* b = st.Player(month, day, game, c);
    if (b != nullptr && *b == held) st.Empty(month, day, game, c);
  }
  std::uint8_t* player = st.Player(month, day, game, cell);
  if (player == nullptr) return false;
  *player = static_cast<std::uint8_t>(held);
  *st.Position(month, day, game, cell) = static_cast<std::uint8_t>(MostPlayedRealPosition(r));
  return true;
}

bool SetDailyCellPosition(Program& p, RosterScreenState& s, int cell, int position) {
  if (p.session.GameInProgress == "Y" || position < 1 || position > 10) return false;
  if (cell < 1 || cell > 10) {
    CardMessage(p, "Highlight a lineup slot and then a position!", "Invalid Choice!");
    return false;
  }
  // Cell 10 takes only position 1, while a batting cell may have any position from 1 to 10.
  if (cell == 10 && position != 1) {
    CardMessage(p, "Lineup slot 10 is the pitcher slot!", "Invalid Choice!");
    return false;
  }
  const DailyStore st = StoreOf(p, p.working->CurrentTeam);
  if (!st) return false;
  const int month = s.DailyLineupMonth, day = s.DailyLineupDay, game = s.DailyLineupGame;
  std::uint8_t* player = st.Player(month, day, game, cell);
  // A player byte of 0 means an empty cell, and a position is not stored without a player.
  if (player == nullptr || *player < 1 || *player > kRosterPlaces) {
    CardMessage(p, "Lineup slot " + std::to_string(cell) + " is empty!", "Invalid Choice!");
    return false;
  }
  const int r = *player;
  // The designated hitter fields nothing, so position 10 is accepted without asking. For 1..9 a
  // single real game there is enough to skip the question.
  if (position != 10 && !RealFieldingGamesAt(DailyPlayer(p, r), position) &&
      !CardAsk(p, "Play " + DailyLast(p, r) + " out of position?", "Play Out Of Position?", true))
    return false;
  *st.Position(month, day, game, cell) = static_cast<std::uint8_t>(position);
  return true;
}

bool ClearDailyLineups(Program& p, DailyClearing what) {
  const int team = p.working->CurrentTeam;
  const DailyStore st = StoreOf(p, team);
  if (!st) return false;
  std::string city(p.directory->TeamTable[U(team)].TeamCity);
  std::erase(city, ' ');
  const char* first = what == DailyClearing::PositionPlayers ? "Clear POSITION PLAYERS from daily lineups for "
                      : what == DailyClearing::Pitchers      ? "Clear PITCHERS from daily lineups for "
                                                             : "Clear ALL daily lineups for ";
  const char* second = what == DailyClearing::PositionPlayers ? "Confirm deletion of POSITION PLAYERS from daily lineups?"
                       : what == DailyClearing::Pitchers      ? "Confirm deletion of PITCHERS from daily lineups?"
                                                              : "Confirm deletion of all daily lineups?";
  // Both questions must be answered Yes; a No to the first means the second is never shown.
  if (!CardAsk(p, first + city + "?", {}, true) || !CardAsk(p, second, {}, true)) return false;
  // The loops cover 31 days for every month. Dates with no storage do no harm, as PositionAt gives
  // 0 for them and Empty passes over them.
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 31; ++day)
      for (int game = 1; game <= 2; ++game)
        for (int cell = 1; cell <= 10; ++cell) {
          const int position = st.PositionAt(month, day, game, cell);
          const bool pitcher = position == 1;
          // The two sides match when pitchers are being cleared and the cell is a pitcher's, or
          // when position players are and it is not. A cell with position 0 therefore goes with
          // the position players.
          if (what == DailyClearing::All || (what == DailyClearing::Pitchers) == pitcher)
            st.Empty(month, day, game, cell);
        }
  return true;
}

}  // namespace bb
