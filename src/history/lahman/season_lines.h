// The arithmetic of the historical season import that works on one player record:
// the estimated splits of a season line against left- and right-handed opponents,
// a pitcher's at-bats against, the split of undivided outfield play into the three
// fields, the strikeouts a season without them is given, and the league rates a
// whole season's players add up to.
#pragma once

#include <cstdint>

#include "program/era_state.h"
#include "records/player/player_record.h"

namespace bb {

// The share of a count that went against left-handed opponents: `plate` for the
// counts that follow the number of plate appearances, `contact` for those that
// follow the quality of the contact.
struct SeasonSplitShares {
  double plate = 0;
  double contact = 0;
};

// By the batter's hand ('L', 'R'; anything else, switch hitters and unknown hands
// alike, gets one fixed pair) and his at-bats per game.
SeasonSplitShares BatterSplitShares(char bats, int atBats, int gamesPlayed);
// By the pitcher's hand. A pitcher of unknown hand gets 0.3 for both shares: the
// plate share every pitcher starts from, with the contact share left equal to it.
SeasonSplitShares PitcherSplitShares(char throws);

// Divides a combined line into the lines against left-handers (`left`, the whole
// part of total x share) and right-handers (the rest). Intentional walks are not
// divided: both lines keep 0.
void SplitSeasonLine(const StatLine& total, SeasonSplitShares shares, StatLine& left, StatLine& right);

// The at-bats against of a pitcher: batters faced less sacrifices, hit batsmen and
// walks; without batters faced, outs / 3 x 2.77 plus hits allowed, rounded half to even.
std::int16_t PitcherAtBatsAgainst(const StatLine& combined, const PitchingTotalsLine& totals);

// Outfield play recorded only as a whole (games, putouts, assists, errors, double plays).
struct OutfieldTotals {
  int games = 0, putouts = 0, assists = 0, errors = 0, doublePlays = 0;
};
// A player's games in left, centre and right field where another table knows them.
struct GamesByField {
  int left = 0, centre = 0, right = 0;
};
// Spreads the totals over left, centre and right field when the player has no games by
// field and some in the outfield. With his games by field, each field gets those games
// and a share of the putouts, assists, errors and double plays by them; without, a
// third of everything goes to each corner and the rest to centre.
void SplitOutfieldPlay(PlayerRecord& r, const OutfieldTotals& totals, const GamesByField& fields = {});

// A batter without strikeouts gets at-bats x rate / 1000, rounded half to even, on
// his combined line and his real line against left-handers (by its own at-bats); the
// line against right-handers gets the difference. True when the record changed.
bool FillMissingStrikeouts(PlayerRecord& r, int strikeoutRate);

// A season's league rates per 1000 at-bats, summed over its players.
struct SeasonRateSums {
  double atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0;
  double battingStrikeouts = 0, pitchingStrikeouts = 0, stolenBases = 0, errors = 0;
  void Add(const PlayerRecord& r);
};

// Writes the season's rates into its era row: Int(x + 0.5) of each sum per 1000
// at-bats; a strikeout rate below 10 is taken from `leagueOneRow` of the same year,
// a stolen-base rate below 15 becomes 39. A season without at-bats changes nothing
// (false).
bool StoreSeasonRates(const SeasonRateSums& sums, const EraRecord& leagueOneRow, EraRecord& row);

}  // namespace bb
