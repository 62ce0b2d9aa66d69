// Historical statistics corrections applied to players of real seasons.
#pragma once

#include <string>

namespace bb {

struct Program;

// False while only the stand-ins exist: the loader then leaves the stamps that say
// these routines ran unwritten.
bool StatCorrectionsBuilt();

// Estimates the left/right split lines of the player at (slot, rosterIndex) from his totals.
void EstimateBatterSplits(Program& p, int slot, int rosterIndex);
// The home park of a player of the 2010 season, by name and playing time; 0 = none known.
int FixPlayerHomePark2010(Program& p, const std::string& fullName, int playingTime);
// Season-specific depth-chart corrections for the team of the slot.
void FixTeamSeasonDepthCharts(Program& p, int slot);
// Name-keyed statistics corrections for the player at (slot, rosterIndex).
void ApplyHistoricalStatCorrections(Program& p, int slot, int rosterIndex);

}  // namespace bb
