// Values derived for the game day when a team is loaded: durability from the
// statistics, pitcher roles and the catcher's rest limit, pitcher rest and
// fatigue, daily form, alternate-reality ratings, the injury outlook and the
// consecutive-day limits, pitch repertoire and velocity.
#pragma once

#include "store/gameday/alternate_ratings.h"
#include "store/gameday/durability.h"
#include "store/gameday/injury_outlook.h"
#include "store/gameday/pitch_repertoire.h"
#include "store/gameday/pitcher_rest.h"
#include "store/gameday/pitcher_roles.h"
