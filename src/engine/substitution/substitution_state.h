// What a person's changes between plays leave behind for the game: kept in the
// game state and set afresh when a game is set up.
#pragma once

namespace bb {

// A pinch hitter sent up for this plate appearance (cleared after its next pitch);
// the relief of a pitcher who left hurt; the mound visits to the current pitcher
// (back to 0 with every pitching change and half-inning); the code the next lineup
// message carries (100 pinch hitter, 91 pitching change, 90 + position a fielder);
// a mound visit the joining computer of an internet game still has to report.
struct SubstitutionState {
  int PinchHitterSent = 0;
  int PitcherInjuryExemption = 0;
  int MoundVisitCount = 0;
  int LineupChangeCode = 0;
  int MoundTripToReport = 0;
};

}  // namespace bb
