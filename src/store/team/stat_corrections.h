// Historical statistics corrections applied to players of real seasons.
#pragma once

#include <string>

namespace bb {

struct Program;
struct PlayerRecord;
struct PlayerExtraRecord;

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

// False while the two league-wide estimates below change nothing: a caller then
// writes nothing on their behalf and leaves the marks that say they ran unset.
bool PitcherSplitEstimatesBuilt();
bool RealSalaries2022Built();
// The player's real pitching lines against left- and right-handed batters estimated
// from his real pitching totals. In memory only; the caller writes the record back.
void EstimatePitcherSplits(PlayerRecord& player);
// The real salary of a player of the 2022 season, by name, into his second record
// (players not listed are left alone). In memory only.
void SetRealSalaries2022(const PlayerRecord& player, PlayerExtraRecord& extra);

}  // namespace bb
