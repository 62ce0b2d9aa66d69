// The plate-appearance draw: the last adjustments of the chances for this plate
// appearance, the chances stacked into ranges of the numbers 1..1000, and one number
// drawn; a ball in play for an out becomes a chance play, a bang-bang play at first,
// a grounder, a pop-up, a line drive or a fly.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/runners/bases.h"
#include "engine/picker/outcome_rates.h"
#include "program/game_codes.h"
#include "records/player/player_record.h"

namespace bb {

struct Program;

struct PaDrawContext {
  const PlayerRecord* Batter = nullptr;
  const PlayerRecord* Pitcher = nullptr;
  // The fielding side's players at positions 1..9 (null where nobody is known).
  std::array<const PlayerRecord*, 10> Fielders{};
  int BatterSplit = 2, PitcherSplit = 2;  // the pitcher's hand, the batter's hand
  int PickoffAttempts = 0;
  bool PitchByPitch = false;
  int Balls = 0, Strikes = 0, Outs = 0, Inning = 1;
  int BattingSide = 1, RegulationInnings = 9;
  // The texts are read in place from the game (which must outlive the context's use):
  // the context is gathered before every plate appearance and copies cost more than
  // the few reads made of them.
  Bases BasesOccupied;
  Flag BattingManagerKind = "C", FieldingManagerKind = "C";
  // The pitcher's fatigue and form.
  int TiredToday = 0, PitchCountLimit = 0, GamePitchCount = 0;
  int RecentDaysPitched = 0;  // of the four days before the game
  int PitcherDailyForm = 0;
  bool PitcherPlayingHurt = false, BatterPlayingHurt = false;
  // A tired catcher at the plate (the rule is on, he needs rest and is the batter due).
  bool TiredCatcherBatting = false;
  std::string_view WindDirection = "None";
  int WindSpeed = 0;
  int MatchupBatterYear = 2010, MatchupPitcherLeague = 1;
  int BattingRuns = 0, FieldingRuns = 0, BattingInningRuns = 0;
  bool AlternateReality = false;
  bool DiveAndRiskyPlay = false;
  bool HitAndRunOn = false;
  double LeagueFlyBallShare = 0;
  // The league's share of the outs beyond strikeouts its catchers made (0: unknown).
  double LeagueCatcherFlyShare = 0;
};

struct PaDrawResult {
  // The game's own code type: every result is one of a few literals, made without a text.
  ResultCode PlayResult = "GB";
  int TripleFromHomeRunDraw = 0;
  bool BangBang = false;
  bool CatcherFly = false;  // a "PO" drawn as the catcher's foul fly or pop-up
  // The third or second baseman whose pop-up the draw made it (0: none), while his
  // putouts run behind his real ones.
  int InfielderFly = 0;
  int InfieldHitAllowance = 0;
  double SingleRate = 0;
  double NonDoubleHitRate = 0;  // hits less doubles, per 1000
  bool HomeRunDrawn = false;  // the batter's own season becomes the matchup year
};

// The adjustments every call makes, chances-only calls included: pickoff throws, the
// floors of a batter with almost no at-bats, no chance below 0, an injured batter.
void ApplyPlateAppearanceFloors(const PaDrawContext& c, OutcomeRates& r);

// The rest of the plate appearance on a full call: the last adjustments, the stacking
// and the draw. The chances are left stacked as the draw's upper bounds.
PaDrawResult DrawPlateAppearance(Program& p, const PaDrawContext& c, OutcomeRates& r);

// The infield hits a batter legs out, taken from the hits and given back as BANG.
int InfieldHitAllowanceFor(int baseRunningRating, int batterHand, Bases bases, int outs);

// Each chance becomes the upper bound of its range: home runs, then triples, doubles,
// the hits (which include the others), walks, hit batsmen and strikeouts.
void StackRates(OutcomeRates& r);

// The result of the number n (1..1000) under stacked chances, before the redraws and
// the ball-in-play split: "HR", "T", "D", "S", "W", "HBP", "K", or "" above them all.
ResultCode StackedResultOf(const OutcomeRates& stacked, int n);

// The percentage of balls in play for an out that are grounders.
double GroundBallPercentage(Program& p, const PaDrawContext& c);

// The share of a game's outs the fielder at `position` made in his real season, when
// he has played 10 games there in both seasons and his replay putouts per game run
// behind his real ones; 0 otherwise.
double PutoutsBehindShare(const PaDrawContext& c, int position);

}  // namespace bb
