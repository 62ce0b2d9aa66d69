// Loading one team of the active league into a working slot, with every repair,
// upgrade and derivation of its records in a fixed order. The derivations whose
// code sits above the store (the ratings and rate statistics, the pitch data, the
// default manager profile) run at their places through the Program's
// LoadDerivations (store/team/load_derivations.h).
//
// LoadTeamSequence works on the program's selectors: the team
// CurrentTeam, the slot TeamSlot (1 visiting team, 2 home team, 3 work slot), with
// SlotTeamNumber[TeamSlot] put in place by the caller.
#pragma once

#include "store/team/team_load_context.h"

namespace bb {

struct Program;

// The load's view of the program: team, slot, the game being set up, league rules.
TeamLoadContext GatherTeamLoadContext(Program& p);
// The whole load with an explicit view of the program's state.
void LoadTeamWith(Program& p, const TeamLoadContext& c);
// Loads CurrentTeam into TeamSlot.
void LoadTeamSequence(Program& p);
// Loads CurrentTeam into TeamSlot when `opponent` is loaded next, right after it
// (see TeamLoadContext::NextTeam).
void LoadTeamBeforeOpponent(Program& p, int opponent);
// Loads CurrentTeam into TeamSlot right after the load of its opponent in the same
// game's set-up, with nothing between (see TeamLoadContext::AfterOpponentsLoad).
void LoadTeamAfterOpponent(Program& p);

// The calendar's played-games table was read anew or set aside: the teams' played
// dates kept from its records are dropped (appended records need no call).
void NoteGameResultsReplaced(Program& p);

}  // namespace bb
