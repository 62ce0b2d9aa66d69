// Thinning out the free-agent pool from the draft screen: one player, every free
// agent, or the lesser records of players held in several. Deleting a player sets his
// team number to 0 in the player file; his record stays.
#pragma once

#include <vector>

namespace bb {

struct Program;

// Sets team 0 for each record number of LeaguePlayerTable in `numbers`, written in
// one commit at their own numbers; the table changes only when the commit succeeded
// (a failure is told once). False when nothing was written.
bool DeletePlayerRecords(Program& p, const std::vector<int>& numbers);

// "Delete" of the "Player" menu, for the draft screen's chosen player. True when the
// player was deleted (the grid is then drawn again).
bool DeleteChosenFreeAgent(Program& p, int selectedPlayer);
// "Delete ALL Free Agents", after two confirmations.
bool DeleteAllFreeAgents(Program& p);
// "Delete Partial Players": of the records sharing names, hands and age, those
// below the group's largest weight (real at-bats and at-bats against) are deleted,
// when they are free agents or no roster lists them.
bool DeletePartialPlayers(Program& p);

}  // namespace bb
