/*
 * Turns a row of the lineup, bench or bullpen grid into a player and acts on it, by preparing a
 * player card, sending up a pinch hitter or changing the pitcher. Substitutions are checked for
 * side, manager kind and screen lock before the row is read.
 */
#include "game/dual/dual_grid_commands.h"

#include <string>

#include "engine/session/game_state.h"
#include "engine/substitution/substitution.h"
#include "game/play_presentation.h"
#include "platform/grid/text_grid.h"
#include "manager/person/person_changes.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/working_set.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// Reads the roster index from column 1 of the displayed cells. The heading, a row out of range or
// a cell without a number gives 0.
int RowPlayer(const TextGrid& cells, int row) {
  if (row < 1 || row >= cells.Rows() || cells.Columns() < 2) return 0;
  try {
    return std::stoi(cells.Cell(row, 1));
  } catch (...) {
    return 0;
  }
}

// Returns false after the beep so that callers can refuse in one statement.
bool Refuse(Program& p) {
  p.Prompt().Beep();
  return false;
}

}  // namespace

int DualGridPlayer(Program& p, DualGrid grid, int side, int row, const TextGrid& cells) {
  if (side != 1 && side != 2) return 0;
  // Lineup cells hold no roster index, as column 1 there is the batting hand, so those rows are
  // looked up in the game state.
  if (grid != DualGrid::Lineup) return RowPlayer(cells, row);
  const GameState& g = *p.game;
  if (row == 10) return g.PlayerAtPosition[At(side)][1];
  return row >= 1 && row <= 9 ? g.BattingOrder[At(side)][At(row)] : 0;
}

PlayerCardRequest DualCardRequest(Program& p, DualGrid grid, int side, int row, const TextGrid& cells) {
  PlayerCardRequest card;
  card.player = DualGridPlayer(p, grid, side, row, cells);
  if (card.player == 0) return card;
  WorkingSet& w = *p.working;
  // The working set's current selection is changed along with the card. Without a player the
  // method has already returned, leaving the selection alone.
  w.TeamSlot = card.slot = side;
  w.CurrentTeam = card.team = w.SlotTeamNumber[At(side)];
  w.RosterIndex = card.player;
  const GameState& g = *p.game;
  if (grid == DualGrid::Bullpen) {
    card.tab = 1;
    card.pitchingTabOnce = true;
  } else if (grid == DualGrid::Lineup && (row == 10 || g.BattingOrderPosition[At(side)][At(row)] == 1)) {
    card.tab = 1;
  }
  return card;
}

// A beep marks a refusal, but a heading row is ignored silently.
bool DualPinchHitter(Program& p, int side, int row, const TextGrid& bench, bool screenLocked) {
  const GameState& g = *p.game;
  if (Substitutions(p).PinchHitterSent == 1 || g.SideManagerKind[At(g.BattingSide)] != "H" || screenLocked ||
      side != g.BattingSide)
    return Refuse(p);
  if (row < 1) return false;
  const int hitter = RowPlayer(bench, row);
  if (hitter == 0) return Refuse(p);
  if (!SendUpPinchHitter(p, hitter)) return false;
  // The play box is made ready for the new batter (the client's box follows the host).
  if (p.session.InternetClientFlag != "Y") RefreshPlayBox(p);
  return true;
}

// Hands the change to ChangePitcher, whose result is returned as it is.
bool DualReliefPitcher(Program& p, int side, int row, const TextGrid& bullpen, bool screenLocked) {
  const GameState& g = *p.game;
  if (g.SideManagerKind[At(g.FieldingSide)] != "H" || screenLocked || side != g.FieldingSide) return Refuse(p);
  if (row < 1) return false;
  PitchingChangeRequest request;
  request.side = side;
  request.pitcher = RowPlayer(bullpen, row);
  // The quick bullpen's change carries the rules this grid names: one batter first,
  // the league's minimum of batters, and the warm-up question.
  request.from = PitchingChangeFrom::QuickBullpen;
  return ChangePitcher(p, request);
}

}  // namespace bb
