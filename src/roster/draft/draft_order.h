// The draft order: the number of rounds, the draft style and the team owning every
// pick, with the player each made pick took; a made pick can be cancelled (the
// player goes back to the free agents). All of it lives in the draft log.
#pragma once

#include <string>
#include <vector>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;

struct DraftOrderState {
  std::vector<int> Teams;  // the teams in use, by city: N picks a round
  int SelectedTeam = 0;    // kept from one activation to the next
};

// Activation: record 1 of the draft log read again (the picks stay as in memory),
// the style put right, the team list rebuilt.
void ActivateDraftOrder(Program& p, DraftOrderState& s);
// The pick-by-round grid: a row a pick of the N, a column a round.
TextGrid DraftOrderGrid(const Program& p, const DraftOrderState& s);

// The style option (1 Loop, 2 Standard); memory only.
void SetDraftStyle(Program& p, int style);
// The rounds list: `Rounds` = index + 1, the draft log saved.
bool SetDraftRounds(Program& p, int listIndex);
void ChooseDraftOrderTeam(DraftOrderState& s, int listIndex);

enum class DraftOrderClick { Nothing, PickCancelled, TeamEntered, Refused };
// A click on the grid's cell (row = pick, column = round).
DraftOrderClick DraftOrderCellClicked(Program& p, DraftOrderState& s, int row, int column);
// Cancels the made pick (round, pick): the player a free agent again, his team's
// roster without him, the pick open again, all in one commit; then the pool is
// rebuilt. False when the save failed (nothing changed).
bool CancelDraftPick(Program& p, int round, int pick);

// "&Random Draft Order" (refused once a pick of rounds 1..Rounds is made), "&Clear
// Draft Grid"; true when the grid changed.
bool RandomDraftOrder(Program& p, DraftOrderState& s);
bool ClearDraftGrid(Program& p);
// "&Ok".
bool SaveDraftOrder(Program& p);

// "View Draft Results": the lines of the report.
std::vector<std::string> DraftResultsLines(const Program& p, const DraftOrderState& s);
void ViewDraftResults(Program& p, const DraftOrderState& s);

}  // namespace bb
