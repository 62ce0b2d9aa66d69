// Who fields a ball in play and how it was hit: the fielder, the zone of the field,
// how hard a grounder was struck and how far an air ball carried. The fielder is a
// weighted draw by the batter's hand and type, the result, the alignment, the runners
// and each fielder's replay chances against his real ones.
#pragma once

#include <array>
#include <string>

#include "engine/runners/bases.h"
#include "program/game_codes.h"
#include "records/player/player_record.h"

namespace bb {

struct Program;

// The codes are held inline, as the game holds them: the context is gathered for
// every ball in play and again for a handler's redraws, and copies no text.
struct BattedBallContext {
  ResultCode PlayResult;
  bool BuntOn = false, SqueezeOn = false;
  CallCode BuntHitCall;  // "BUNT-HIT" for a bunt for a hit
  bool HitAndRunOn = false, RunAndHitOn = false;
  bool BangBang = false;
  // The pop-up was drawn as the catcher's; under the rule (the league's catcher share
  // known) the catcher takes no other pop-up.
  bool CatcherFly = false, CatcherFlyRule = false;
  // The infielder whose pop-up the draw made it, his putouts behind his real ones (0: none).
  int InfielderFly = 0;
  CallCode InfieldDefense = "NORMAL", OutfieldDefense = "NORMAL";
  Bases BasesOccupied;
  int Outs = 0;
  int BatterHand = 2;  // 1 left, 2 right (the pitcher's split of the matchup)
  double HitRate = 0, HomeRunRate = 0;
  bool PitcherOverLimit = false;  // past his pitch limit
  bool PitcherAtLimit = false;    // at or past it
  int PitcherDailyForm = 0;
  const PlayerRecord* Batter = nullptr;
  std::array<const PlayerRecord*, 10> Fielders{};  // the fielding side at positions 1..9
  std::array<int, 10> RangeAtPosition{};           // of the fielder at each position
  std::array<double, 10> OutfieldPutoutFactors{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  double FlyBallFactor = 1;
  double League1Gidp = 0;  // league 1's double plays grounded into per 1000 at-bats, batter's season

  // Worked out from the fields above by the first draw that needs them and kept for
  // the draws after it: a handler redrawing its ball hands the same context in again
  // and again, and these follow from the fielders' and the batter's lines alone.
  struct Derived {
    bool LineDriveShareKnown = false;
    double LineDriveOutfieldShare = 0;  // of 1000, before the draw that sends a liner out
    bool FlyPowerKnown = false;
    double FlyPowerBase = 0;     // the batter's fly power before the draws move it
    bool ReplaySacrificeFlies = false;  // his replay sacrifice flies are compared
    double ReplaySacrificeFlyRatio = 0;  // replay rate over real rate, when compared
  };
  mutable Derived Kept;
};

struct BattedBallDetail {
  int FielderPosition = 0;  // in: the caller's fielder, kept for results that draw none
  int BallLocation = 0;
  std::string BallHardness;
  std::string HitDepth;
  int DragBuntFlag = 0;
  ResultCode PriorResultCode;  // the game's own code type: handed in and out without a text made
  std::array<int, 10> FielderWeights{};
};

void PickBattedBallDetail(Program& p, const BattedBallContext& c, BattedBallDetail& d);
void PickInfieldFielder(Program& p, const BattedBallContext& c, BattedBallDetail& d);
void PickOutfieldFielder(Program& p, const BattedBallContext& c, BattedBallDetail& d);
// One position drawn with chance proportional to its weight (outfield weights first
// scaled by the league's putout factors). Never loops without end: with no positive
// weight it takes the pitcher.
void DrawFielderByWeight(Program& p, const BattedBallContext& c, BattedBallDetail& d);

}  // namespace bb
