// The five quick league setups of the rules window: the fields each one sets, and
// the button's whole run (the "league has started" question, the save, the message).
#pragma once

#include "records/league_rules_record.h"

namespace bb {

struct Program;

inline constexpr int kQuickSetupCount = 5;

// Stores preset `button` (1 "As Played" .. 5 "Alternate Reality Mode") in the record;
// catcher fatigue follows the rest rule. Other buttons change nothing.
void ApplyQuickSetupPreset(LeagueRulesRecord& r, int button);
// A quick setup button: asks "Your league has started play. Change league rules?"
// when a team in use has replay wins or losses (No ends it), stores the preset,
// saves the rules and says "Rule changes complete!". True when the preset was stored.
bool RunQuickSetup(Program& p, int button);

}  // namespace bb
