// The lineup card of the roster window: entering the held player into a batting
// place (before a game, while it is set up, and during it as a substitution under
// the rules of the game), dragging a batter to another place, choosing a place,
// clearing the card, cancelling the changes made since the window opened during a
// game, and when the window offers the double-switch panel. The window passes the
// side, the held player, the place (row + 1) and whether its upper tab is a batting
// tab; every question and refusal is here.
#pragma once

#include "roster/manager_tab/card_rules.h"

namespace bb {

struct Program;
struct PlayerRecord;

// The position 1..9 (2..9 on a batting tab) at which the player has the most Real
// games, the lower on a tie; 0 when he has none.
int MostPlayedPosition(const PlayerRecord& r, bool battersTab);

// The double-click of the card: `player` (0: none held) goes into batting place
// `place` (1..9, 10 the pitcher's row) of `side`.
CardChange EnterLineupPlayer(Program& p, int side, int player, int place, bool battersTab, bool usagePenaltyPick);

// Mouse down on place `place`: the player held afterwards (the place's batter when
// none was held), unchanged during an underway game; the opponent's card beeps.
int PressLineupRow(Program& p, int side, int held, int place);
// Mouse up on place `place` with `held`: the two batting places swap their players
// and positions when he holds a place 1..9 (before the game is under way only); a
// player of the card is let go, one held from the roster grid stays held.
CardChange DropOnLineupRow(Program& p, int side, int held, int place);
// The click of a place: the place chosen (LineupPlace), 0 on the opponent's card.
int ChooseCardPlace(Program& p, int side, int place);
// "Clear Lineup".
CardChange ClearLineup(Program& p, int side);
// "Cancel Changes": the copy kept when the window opened during the game is put
// back. False (a beep: the button is then disabled) when no copy of the side is held.
bool CancelLineupChanges(Program& p, int side);
// The "Possible Double Switch" panel when the window opens: an underway game with
// two or more of places 1..9 empty, without a position, or held by a pinch hitter
// or runner.
bool DoubleSwitchPanelWanted(Program& p, int side);

}  // namespace bb
