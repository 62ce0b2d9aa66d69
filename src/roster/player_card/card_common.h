// Small rules every part of the player card shares.
#pragma once

#include <cstddef>

#include "platform/numbers/index_cast.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "records/league_rules_record.h"

namespace bb::card {

// A team of the league's own: 1..80 and 201..240.
inline bool LeagueTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

// The league's "Hide Real Stats" option: the card leaves real figures out.
inline bool HideRealStats(const Program& p) { return p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] == 1; }

}  // namespace bb::card
