// Historical statistics corrections applied to players of real seasons.
#pragma once

#include <string>

namespace bb {

struct Program;
struct PlayerRecord;
struct PlayerExtraRecord;


// The real lines against left- and right-handers of the player at (slot, rosterIndex)
// divided again from his own totals (and his at-bats against, and implausible
// batters faced, derived again). In memory only.
void EstimateBatterSplits(Program& p, int slot, int rosterIndex);
// The home park of a player of the 2010 season, by his name (trimmed first and last
// names joined by one blank, case kept) and the playing time of his record (real
// at-bats plus real games pitched); 0 = nothing to change.
int FixPlayerHomePark2010(Program& p, const std::string& fullName, int playingTime);
// What every caller does with one record: a record of 2010 that holds the table's
// tested park is looked up by its name and playing time. HomePark2010For gives the
// park found (0: none, or the record is not one to look up); ApplyHomePark2010 stores
// it in the record, in memory, and says whether it did.
int HomePark2010For(Program& p, const PlayerRecord& r);
bool ApplyHomePark2010(Program& p, PlayerRecord& r);
// The daily lineups of particular team-seasons repaired in memory: the club is
// CurrentTeam, the players named are looked for in the slot. Only slots 1 and 2; a
// club not in the table is left as it is.
void FixTeamSeasonDepthCharts(Program& p, int slot);
// The correction chain for the player at (slot, rosterIndex), his team CurrentTeam:
// the name-keyed tables and the repairs between them. In memory only; the team's
// next save keeps what it changed.
void ApplyHistoricalStatCorrections(Program& p, int slot, int rosterIndex);
// The player's names written the program's way, a team number that names no club
// taken off, and one season's duplicate record made one. In memory only.
void NormalizeImportFirstNames(Program& p, int slot, int rosterIndex);
// The last step of the chain: the roster dates of one season's players from their
// table, for a player of 2012 (not yet stamped as corrected) on a club of 2012 with
// real wins and losses that has never been saved.
void ApplyRosterAvailability2012(Program& p, int slot, int rosterIndex);

// Both real pitching split lines of a pitcher of 1975 at (slot, rosterIndex) from the
// table row of his name and real games pitched, and his combined pitching line made
// their sum (its runs batted in and his totals kept). No command applies it.
void ApplyPitcherSplits1975(Program& p, int slot, int rosterIndex);

// True only while the salary table has rows, so that a league's once-only mark is
// not spent on a table with nothing to set.
bool RealSalaries2022Built(Program& p);
// The player's real pitching lines against left- and right-handed batters estimated
// from his real pitching totals (and his batters faced and earned runs where they
// are missing). In memory only; the caller writes the record back.
void EstimatePitcherSplits(PlayerRecord& player);
// The real salary of a player of the 2022 season, by name, into his second record
// (players not listed are left alone). In memory only.
void SetRealSalaries2022(Program& p, const PlayerRecord& player, PlayerExtraRecord& extra);

}  // namespace bb
