// The chain of adjustments the result picker runs over the base chances: the
// managers' calls, the pitcher's role and fatigue, the defence behind him, the league's
// make-up, the game situation, the alignments, and the bounds where a record is thin.
// The order matters: later bounds apply to what earlier steps produced.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runners/bases.h"
#include "engine/runners/runner_hold.h"
#include "engine/picker/era_norms.h"
#include "engine/picker/outcome_rates.h"
#include "records/player/player_record.h"

namespace bb {

struct Program;

// The texts are views, read in place from the game (which must outlive the context's
// use): the context is gathered before every pitch, and copying six texts into it
// cost more than most of its numbers.
struct AdjustmentContext {
  const PlayerRecord* Batter = nullptr;
  const PlayerRecord* Pitcher = nullptr;
  int BatterSplit = 2, PitcherSplit = 2;
  std::string_view MatchupHands = "RR";
  int MatchupBatterYear = 2010, MatchupBatterLeague = 1, MatchupPitcherYear = 2010, MatchupPitcherLeague = 1;
  double BatPA = 1, PitPA = 1, PitSplitPA = 0;
  bool GenericSplits = false;  // the batter is measured by his generic line
  bool AlternateReality = false;
  bool FullCall = true;
  bool PitchByPitch = false;
  bool GameInProgress = true, GameUnderway = true;
  bool MatchupAnalysisCall = false;  // the batter-versus-pitcher analysis window asks

  // The game situation.
  int Inning = 1, Outs = 0, Balls = 0, Strikes = 0;
  int BattingSide = 1;
  int BattingRuns = 0, FieldingRuns = 0;
  Bases BasesOccupied;
  bool EitherSideHuman = false;

  // The calls of the pitch.
  bool HitAndRunOn = false;
  bool BuntOn = false;
  std::string_view PitchApproach = "NORMAL";
  std::string_view InfieldDefense = "NORMAL";
  std::string_view OutfieldDefense = "NORMAL";
  RunnerHold HoldRunnerState = RunnerHold::Unset;

  // The pitcher's side and role.
  bool LhPitcherBoostRule = false;
  int ActiveTeamCount = 8;
  int PitchersUsed = 1;        // the fielding side's pitchers so far (this one counted)
  bool IsSavePitcher = false;  // on a full call, the pitcher is the save pitcher
  int GamePitchCount = 0, PitchCountLimit = 0;
  // The chain's Chicago case: the team last worked on above 39 and the fielding
  // side's city beginning "Chicago".
  bool ChicagoFieldingSide = false;

  // The defence.
  bool TeamMakeupPro = true;  // every fielder shares the pitcher's park and season
  double RealSeasonDefence = 557.75;  // the fielding side's real-season defence (weighted)
  double FieldDefence = 557.75;       // the defence on the field (weighted)
  // The range of the fielder at each position 1..9 there; -1 where nobody plays.
  std::array<int, 10> RangeAtFieldPosition{};
  bool RecentMixedLeagueYear = false;  // team 1's season is after 1989
  bool AllPlayersInPitchersLeague = true;

  // League-wide settings.
  int LeagueOffenseLevel = 0;  // 0 when not drawn
  bool AllowReplayReviews = false, HrReviewsOnly = false;
  EraNorms League1BatterSeason;  // league 1 in the batter's season
  bool PitcherBatting = false;   // the place at bat holds the pitcher's position
  // Where the league replays a real season with its real rosters, the speed step's
  // take-out of doubles reads the batter's running rating against his league's runners:
  // the rating times this scale (5 over the league's mean rating); 1 elsewhere. Its
  // take-out of triples reads the rating as it stands.
  double LeagueSpeedScale = 1;
};

struct AdjustmentResult {
  std::string TeamMakeup = "PRO";
  int BlowoutSituation = 0;
};

// The fielders' weights of the defence sum (pitcher 3 .. centre field 11; they add to 100).
int DefenceWeight(int position);
// One player's real season at the positions 2..9, for the real-season defence.
struct DefenderSeason {
  int RealGamesPlayed = 0;
  std::array<int, 10> RealGamesAtPosition{};
  std::array<int, 10> RangeAtPosition{};
  bool PlayingHurt = false;
};
double RealSeasonDefenceOf(const std::vector<DefenderSeason>& players);
// The speed step's scale: 5 (a runner of his league's usual speed) over the league's
// mean running rating where the league replays a real season with its real rosters
// and that mean is known; 1 otherwise.
double LeagueSpeedScaleOf(bool realSeasonReplay, double leagueRunningRating);
double FieldDefenceOf(const std::array<int, 10>& rangeAtPosition);

// Steps up to the defence; the league's usage penalties come next.
void ApplyAdjustmentsBeforeUsage(Program& p, const AdjustmentContext& c, OutcomeRates& r, AdjustmentResult& out);
// Steps after the usage penalties, the replay drift correction among them.
// `tiedGameEdgeSide` is the game's favoured side in a late tie (drawn once per tie).
void ApplyAdjustmentsAfterUsage(Program& p, const AdjustmentContext& c, OutcomeRates& r, int& tiedGameEdgeSide);

// ApplyAdjustmentsAfterUsage in three parts, so that the arithmetic before the drift
// correction can be kept while its inputs stay the same. The draws of that
// arithmetic (the 1969 Chicago case, a batter without real doubles, a thin pitcher)
// depend on the context alone and come first, in the chain's order; the drift
// correction and the steps after it draw on the rates and run every time.
struct AfterUsageDraws {
  bool ChicagoLongHits = false;    // the Chicago case's long hits are raised
  bool DoublesWiped = false;       // no real doubles: no double chance
  bool ThinPitcherCapped = false;  // a thin pitcher's chances are capped
};
AfterUsageDraws DrawAfterUsage(Program& p, const AdjustmentContext& c);
void ApplyAdjustmentsAfterUsageBeforeDrift(const AdjustmentContext& c, const AfterUsageDraws& d, OutcomeRates& r);
void FinishAdjustmentsAfterUsage(Program& p, const AdjustmentContext& c, OutcomeRates& r, int& tiedGameEdgeSide);

// The blowout mark (1 or 0) of the situation.
int Blowout(const AdjustmentContext& c);
// What the pitch count does to the chances: whether the fatigue step runs, which
// share of the limit the count has reached (0 under 90 %, 1 from 90 %, 2 from 95 %,
// kNoShare with a limit of 9 or less), and which row of the over-the-limit table
// applies (0 from 30 over .. 3 from 1 over, kNoRow under the limit).
struct FatigueStep {
  static constexpr std::int8_t kNoShare = -1, kNoRow = -1;
  bool Runs = false;
  std::int8_t Share = kNoShare;
  std::int8_t Row = kNoRow;
};
FatigueStep PitchCountFatigueStep(const AdjustmentContext& c, int blowout);

}  // namespace bb
