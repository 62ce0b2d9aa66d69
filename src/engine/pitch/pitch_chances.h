// The chances of the single next pitch: that it is put in play and, if not, that it
// is a strike. They start from the batter's and the pitcher's real rates of putting
// the ball in play and of striking out against walking, measured against the league
// norms of their seasons, and follow the count, the pitcher's form, fatigue and
// approach, and the offence's calls. The count also scales the matchup's hit chances.
#pragma once

#include <string_view>

#include "engine/picker/outcome_rates.h"
#include "engine/pitch/pitch_model_state.h"
#include "records/player/player_record.h"

namespace bb {

struct Program;

// The seasons, leagues and parks of the matchup as the pitch model reads them.
struct PitchMatchupKeys {
  int MatchupBatterYear = 0, MatchupBatterLeague = 0, MatchupBatterPark = 0;
  int MatchupPitcherYear = 0, MatchupPitcherLeague = 0, MatchupPitcherPark = 0;
};

struct PitchChanceInputs {
  const PlayerRecord* Batter = nullptr;
  const PlayerRecord* Pitcher = nullptr;
  int BatterSplit = 2;   // 1 the pitcher throws left-handed
  int PitcherSplit = 2;  // 1 the batter bats left-handed
  int BatterTeamYear = 0, PitcherTeamYear = 0;  // the seasons of the two sides' teams
  int Balls = 0, Strikes = 0;
  int GameEra = 0;
  int NormYear = 0, NormLeague = 1;  // the season every player is normalised to (GameEra 2 and above)
  int PickoffAttempts = 0;
  int GamePitchCount = 0, PitchCountLimit = 0;  // of the pitcher
  int ColdRelieverPenalty = 0;                  // of the fielding side
  int PitcherDailyForm = 0;                     // -2..+2
  std::string_view PitchApproach = "NORMAL";  // read for this call only
  bool BuntOn = false, HitAndRunOn = false, RunAndHitOn = false;
  int TakeSign = 0;
  bool AlternateReality = false;
  // The two players' pitch data from team load. The batter's in-play rates may be
  // lowered for good when his sample is thin.
  BySplit* BatterInPlayRate = nullptr;
  const BySplit* PitcherInPlayRate = nullptr;
  const BySplit* BatterPitchesPerPa = nullptr;
  const BySplit* PitcherPitchesPerPa = nullptr;
};

// League norms of one season: pitches, balls in play per plate appearance, strikeouts
// per walk and strikeouts per 1000 at-bats. A season the era table lacks has no walks
// and no strikeouts.
struct PitchSeasonNorm {
  double PitchesPerPa = 0, BallsInPlay = 0, StrikeoutsPerWalk = 0, Strikeouts = 0;
};
PitchSeasonNorm PitchSeasonNormOf(Program& p, int league, int year);

// The count's factors: hits (h), in-play chance, and the strike chance's addition.
struct CountFactors {
  double Hits = 1, InPlay = 1, StrikeAdd = 0;
};
CountFactors CountFactorsOf(int balls, int strikes);

// The batter's chance of missing on a hit-and-run by his rating (1..10; 90 otherwise).
int HitAndRunMissPercentOf(int rating);

// For the game in progress: the matchup the result picker set up, the pitch data of
// both players, the count, and the managers' calls; writes the pitch's chances, the
// matchup keys and the normalising season, and scales the picker's hit chances.
void SetPitchChances(Program& p);

// Computes the chances into `out`, the matchup keys into `keys`, scales the hit
// chances of `rates` by the count and draws whether the pitch is put in play.
// `normYear` and `normLeague` become 1991 and 1 when GameEra is 1.
void ComputePitchChances(Program& p, const PitchChanceInputs& in, PitchModelState& out, PitchMatchupKeys& keys,
                         OutcomeRates& rates, int& normYear, int& normLeague);
// SetPitchChances keeps, between pitches, the part of the chances that follows from
// the matchup alone (among the game state's memos, with who it was worked out for:
// the players, their splits and the seasons). Setting a side's pitch data, as a team
// load does, forgets it, so that the next pitch works it out afresh.
void ForgetPitchMatchupPart(Program& p);

}  // namespace bb
