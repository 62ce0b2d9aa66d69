/*
 * Works out which slot is the window's opponent and builds the text of the opposing batting order
 * from the working set and the game state. It changes nothing in the program and returns the
 * caption and rows for the panel to show.
 */
#include "roster/manager_tab/opponent_lineup.h"

#include "engine/session/game_state.h"
#include "platform/numbers/index_cast.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/settings/text_tables.h"

namespace bb {

// Any TeamSlot other than 1 gives 1, so the result is always a usable slot.
int OpponentSlot(const Program& p) { return p.working->TeamSlot == 1 ? 2 : 1; }

OpponentLineupPanel DisplayOpponentLineup(const Program& p) {
  OpponentLineupPanel out;
  const WorkingSet& w = *p.working;
  const int slot = OpponentSlot(p);
  const int team = w.SlotTeamNumber[U(slot)];
  // Without a valid team the caption is just " Lineup".
  if (IsTeamNumber(team)) out.caption = std::string(TrimmedView(p.directory->TeamTable[U(team)].TeamCity));
  out.caption += " Lineup";
  const GameState& g = *p.game;
  for (int place = 1; place <= 9; ++place) {
    std::string row = " " + std::to_string(place) + " ";
    const int r = g.BattingOrder[U(slot)][U(place)];
    // An empty place still gets its row, such as " 4 ", because a double click turns the row
    // number back into the batting place.
    if (r >= 1 && r <= kRosterPlaces) {
      const PlayerRecord& rec = w.PlayerTable[U(slot)][U(r)];
      row += std::string(1, rec.Bats) + " " + std::string(TrimmedView(rec.ShortName)) + " " +
             TableText(p.settings->tables.PositionAbbreviations, g.BattingOrderPosition[U(slot)][U(place)]);
    }
    out.rows.push_back(row);
  }
  return out;
}

}  // namespace bb
