// The base chances of a matchup: each starts from the league norm of the players'
// seasons and is multiplied by the batter's rate over his norm and the pitcher's
// rate over his, then corrected for the era, thin samples, the park and the wind.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/runners/bases.h"
#include "engine/picker/era_norms.h"
#include "engine/picker/matchup_lines.h"
#include "engine/picker/outcome_rates.h"
#include "records/player/player_record.h"

namespace bb {

struct Program;

// The stored factor of a park table (0 hits, 1 doubles, 2 triples, 3 home runs) for a
// batter's hand (1 left, 2 right) and season; 100 is neutral. A factor that cannot be
// found is returned as 0 and read as neutral.
using ParkFactorLookup = std::function<int(int park, int year, int table, int hand)>;

// The park factors the chances were last corrected by: for each table (hits, doubles,
// triples, home runs) the batter's home park, the pitcher's and the game's, as the
// correction reads them (100 where none is stored). They follow from the lookup's
// park table and the seven numbers of an entry's key alone. A game's matchups come
// back with the same parks and seasons for each batting side and batter's hand, so an
// entry is kept for each of the four; a key that differs is looked up again.
struct ParkFactorMemo {
  using Factors = std::array<std::array<double, 3>, 4>;
  struct Entry {
    bool Valid = false;
    std::array<int, 7> Key{};  // the parks and seasons of the three, and the hand
    Factors Kept{};
  };
  const void* Source = nullptr;  // the park table the entries were read from
  std::array<Entry, 4> Entries{};
};

struct BaseRateInputs {
  const PlayerRecord* Batter = nullptr;
  const PlayerRecord* Pitcher = nullptr;
  int BatterSplit = 2, PitcherSplit = 2;
  BattingCounts Bat, Pit;  // the matchup counting lines
  int MatchupBatterYear = 2010, MatchupBatterLeague = 1;
  int MatchupPitcherYear = 2010, MatchupPitcherLeague = 1;
  int MatchupBatterPark = 1, MatchupPitcherPark = 1;
  // The league norms of the batter's season, the pitcher's, and the season every
  // player is normalised to when GameEra is not 0.
  EraNorms BatterNorms, PitcherNorms, GameNorms;
  int GameEra = 0;
  bool AlternateReality = false;
  bool FullCall = true;
  int ColdRelieverPenalty = 0;  // of the fielding side
  bool StealCalled = false;
  bool AtBatMode = true;        // not pitch by pitch
  // The count shifts strikeouts and walks (the batter due, in a game under way).
  bool CountApplies = false;
  int Balls = 0, Strikes = 0;
  int Outs = 0;
  // Read in place from the game (which must outlive the inputs' use): gathered before
  // every pitch, the two texts are not copied.
  Bases BasesOccupied;
  std::string_view WindDirection = "None";
  int WindSpeed = 0;
  bool ParkEffects = false;
  int ParkNumber = 1;
  int ParkYear = 0;  // the home team's season; 0 when unknown
  ParkFactorLookup ParkFactor;
  // When both are set, the park factors are kept in (and taken from) this memo while
  // the lookup reads the park table named by ParkSource, which must not change while
  // the memo is in use (the picker forgets it at every game start).
  ParkFactorMemo* KeptParkFactors = nullptr;
  const void* ParkSource = nullptr;
};

struct BaseRateResult {
  OutcomeRates Rates;
  double BatPA = 1, PitPA = 1, PitSplitPA = 0;
};

// Hit batsmen per at-bat of a season's norm when the era row has none.
double HitByPitchNorm(const EraNorms& e, int year);
// The wind's factor on home runs: out raises, in lowers by 1 % a mile per hour.
double WindHomeRunFactor(std::string_view direction, int windSpeed);

// The base chances, the replay's hit-batsman draws made first (they are the only
// draws here, and nothing before them in the chain reads a rate).
BaseRateResult ComputeBaseRates(Program& p, const BaseRateInputs& in);

// The two halves of ComputeBaseRates. The draws decide whether a batter hit more (or
// less) often in the replay than in his real season has his hit-batsman chance
// halved (or raised by half); the rest is arithmetic on the inputs and that outcome.
inline constexpr int kHitByPitchKept = 0, kHitByPitchHalved = 1, kHitByPitchRaised = 2;
int DrawHitByPitchShift(Program& p, const BaseRateInputs& in);
BaseRateResult ComputeBaseRatesAfterDraws(const BaseRateInputs& in, int hitByPitchShift);
// The pitcher's sample in plate appearances (at least 1): the result's PitPA.
double PitcherSamplePA(const BaseRateInputs& in);

}  // namespace bb
