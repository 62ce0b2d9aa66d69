// The league-wide player availability tools: values renewed, every player active,
// available all year, his extra inactive periods cleared, the daily lineups cleared.
#pragma once

namespace bb {

struct Program;

struct AvailabilityToolOptions {
  bool ResetValue = false;
  bool SetAllActive = false;
  bool AvailableAllYear = false;      // also clears the inactive periods
  bool ClearInactiveDatesOnly = false;
  bool ClearDailyLineups = false;
};

// Asks "Execute Player Availability Tools?" (No changes nothing) and runs the chosen
// tools, the player file read and written record by record once, one commit.
// Returns true when they ran; a failure is told and changes nothing.
bool ExecuteAvailabilityTools(Program& p, const AvailabilityToolOptions& o);

// The league's player value tables renewed from every record of the player file
// (the file itself is left as it is).
void RenewLeagueValues(Program& p);

}  // namespace bb
