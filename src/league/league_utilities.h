// Repairs and checks of the active league run from the main window's Utilities
// menu: cleaning the player file of records that belong to nobody, clearing the
// players' previous-team, draft-round and original-team references, and the entry
// checks of three league windows.
#pragma once

#include <cstdint>
#include <vector>

namespace bb {

struct Program;

// The player record numbers that "Clean League Folder" would clear: every record
// that is neither on the roster of a team in use (1..80, 201..240, as the team file
// lists them) nor in the free-agent pool (team 99).
std::vector<std::int64_t> PlayersToClean(Program& p);

// "Clean League Folder": asks, tells how many records will be cleared and asks
// again, then writes a blank record over each of them. Rostered players and free
// agents are never cleared, whatever their statistics league. Returns the count
// cleared.
int CleanLeagueFolder(Program& p);

// "Delete Player Form References To Previous Team And Draft Round": asks, then
// clears every player's original team (marker 99, so it is not filled again),
// draft round, acquired-from team and other-team flag. Returns true when it ran.
bool DeletePlayerFormReferences(Program& p);

// "Clear Player Original Team Abbreviations": asks, clears the original team of
// the first 32000 players (the next load of a team fills it again) and tells "Done!".
bool ClearPlayerOriginalTeams(Program& p);

// Entry checks: true when the window may open (the mode it needs is set); false
// after the refusal message.
bool CheckCreateNewBlankTeams(Program& p);
bool CheckCreatePlayoffDatabase(Program& p);
bool CheckSynchronizeLeagueFiles(Program& p);

// True when any team number 1..80 or 201..240 of the team table is in use.
bool AnyTeamInUse(const Program& p);
// True when a playoff bracket names a team in either pairing list.
bool PlayoffBracketsSet(const Program& p);

}  // namespace bb
