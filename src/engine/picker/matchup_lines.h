// The counting lines the result picker measures a batter and a pitcher by: which of
// their records stands for each (the split line, the generic line for a thin sample,
// or league rates times the player's ratings in alternate-reality leagues), and the
// completion of a real season that arrived with only one platoon split.
#pragma once

#include <array>
#include <cstdint>

#include "engine/picker/era_norms.h"
#include "engine/stats/batting_counts.h"
#include "records/player/player_record.h"

namespace bb {

// At-bats + walks + hit batsmen.
double PlateAppearancesOf(const BattingCounts& c);

// Six percentages of the league's rate (hits, doubles, triples, home runs, walks,
// strikeouts; 100 = the league's rate) a player carries in alternate-reality leagues.
using AltRatings = std::array<std::int16_t, 6>;

struct MatchupLineInputs {
  const PlayerRecord* Batter = nullptr;
  const PlayerRecord* Pitcher = nullptr;
  int BatterSplit = 2;  // 1 the pitcher throws left, 2 right
  int PitcherSplit = 2; // 1 the batter bats left, 2 right
  int GenericSplitThreshold = 1;  // 0 never, n: below 50 * n plate appearances, 20 always
  bool AlternateReality = false;
  // Alternate reality only: the league rates of each player's season (AltSeason).
  EraNorms BatterAltEra, PitcherAltEra;
  AltRatings BatterAltRatings{100, 100, 100, 100, 100, 100};
  AltRatings PitcherAltRatings{100, 100, 100, 100, 100, 100};
};

struct MatchupLines {
  int MatchupSampleSize = 0;  // the batter's real plate appearances
  bool GenericSplits = false;
  BattingCounts Batter;
  BattingCounts Pitcher;
  // Alternate reality only: the seasons the era rates were taken from.
  int AltBatterYear = 0, AltBatterLeague = 0, AltPitcherYear = 0, AltPitcherLeague = 0;
};

// The season whose league rates stand for a player in alternate reality: his own,
// with years outside 1880..2050 read as 2011 and leagues other than 1 and 2 as 1.
void AltSeason(const PlayerRecord& player, int& year, int& league);

// The batter's real plate appearances (both split lines, sacrifices included).
int BatterSampleSize(const PlayerRecord& batter);
// The sample test that decides for the generic line (also used by the later bounds).
bool UsesGenericSplits(int sampleSize, int genericSplitThreshold);
// The fixed platoon factor of a generic line by the batter's hand and the pitcher's.
double GenericPlatoonFactor(char bats, int batterSplit);

MatchupLines ComputeMatchupStatLines(const MatchupLineInputs& in);

// The lines of the last matchup, kept with everything they were made from. Told
// pitch by pitch the same matchup is set up before every pitch, and outside
// alternate reality its lines follow from the players' real split lines, the
// batter's hand, the two splits and the generic-split rule alone; the real lines
// are compared byte for byte.
struct MatchupLinesMemo {
  bool Valid = false;
  StatLine BatterReal[2]{}, PitcherReal[2]{};  // against left, against right
  char Bats = 0;
  int BatterSplit = 0, PitcherSplit = 0, GenericSplitThreshold = 0;
  MatchupLines Lines;
};
// ComputeMatchupStatLines(in), taken from the memo while what it reads is the same
// (alternate reality is always worked out afresh, and not kept).
const MatchupLines& KeptMatchupStatLines(MatchupLinesMemo& memo, const MatchupLineInputs& in);

// Completes a real season that has a total and only the line against left-handers:
// the line against right-handers becomes the total less that line, batting and
// pitching. A count that would fall below zero, or a byte count that would pass
// 255, is left as it was.
void DeriveSplitStatLines(PlayerRecord& player);

}  // namespace bb
