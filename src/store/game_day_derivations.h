// Values derived for the game day when a team is loaded: durability from the
// statistics, pitcher roles and the catcher's rest limit, pitcher rest and
// fatigue, daily form, alternate-reality ratings, the injury outlook and the
// consecutive-day limits, pitch repertoire and velocity.
#pragma once

#include "store/durability.h"
#include "store/pitcher_roles.h"

namespace bb {

struct Program;

void SetPreviousFourDates(Program& p);
void ComputePitcherRestAndFatigue(Program& p, int slot);
void PrepareInjuryOutlook(Program& p, int slot);
void SetConsecutiveDaysLimits(Program& p, int slot);
void RollAlternateRealityRatings(Program& p, int slot, int rosterIndex);
void SetPitchRepertoire(Program& p, int slot, int rosterIndex);
void SetPitcherVelocity(Program& p, int slot, int rosterIndex);

}  // namespace bb
