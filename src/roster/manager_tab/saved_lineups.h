// The lineup card's computer and saved lineups: "Computer Lineup", "Computer Vs L"
// and "Computer Vs R", keeping the card as one of the team's ten saved lineups,
// putting a saved lineup on the card, and having the computer build the saved
// lineups anew. The team is the one in the working slot; the lineups live in its
// players' records and reach the file when the team is saved.
#pragma once

#include <string>

#include "roster/manager_tab/card_rules.h"

namespace bb {

struct Program;

// "Computer Lineup" for the slot's team: outside a game a lineup against a
// right-handed starter; in a game not yet under way the starter and the team's next
// saved lineup against the opposing starter's hand (a right-hander's while the other
// side has no starter yet) completed by the builder, with the starter's warning.
CardChange ComputerLineup(Program& p, int slot);
// "Computer Vs L" (hand 1) and "Computer Vs R" (hand 2).
CardChange ComputerLineupVsHand(Program& p, int slot, int hand);

// Keeps the card as saved lineup `row` + 1 after the question (and the completeness
// question for a card with a hole); the pitcher is never kept. False when nothing
// was saved.
bool SaveCardAsLineup(Program& p, int slot, int row);
// Puts saved lineup `number` (1..10) on the card, the pitcher kept.
CardChange LoadSavedLineup(Program& p, int slot, int number);
// "Computer Generate Saved Lineups": refused while a game is in progress (the
// routine builds its lineups with the game's tables), else asked and run.
bool GenerateSavedLineups(Program& p, int slot);

// The warning about the slot's starter before the game is under way: "... is
// pitching on short rest!" or "... may not last long!" (empty: none).
std::string StartingPitcherWarning(Program& p, int slot);
// Shows that warning when there is one.
void WarnAboutStartingPitcher(Program& p, int slot);

}  // namespace bb
