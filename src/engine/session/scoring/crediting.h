// The at-bat and sacrifice counts of the batter and the pitcher of the current plate
// appearance. An at-bat is charged once per plate appearance however many result
// handlers of the play ask for it, and a sacrifice takes it back.
#pragma once

namespace bb {

struct Program;

// Charges the at-bat of BatterIndex against PitcherIndex (once per plate appearance).
void CreditAtBat(Program& p);
// Takes back the at-bat charged in this plate appearance.
void RemoveAtBatForSacrifice(Program& p);
// Adds one sacrifice hit to the batter and the pitcher.
void CreditSacrifice(Program& p);
// The batter's at-bat becomes a sacrifice fly: the at-bat taken back, one sacrifice
// fly to the batter and the pitcher.
void CreditSacrificeFly(Program& p);

}  // namespace bb
