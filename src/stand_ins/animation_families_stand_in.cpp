// Stand-in for the family rules of the ball animation, the ball line's runner
// targets, the sprites' dressing and the replay recorder until they are built: the
// ball is aimed at the zone of its location (or its fielder's), the fielder of the
// ball goes there, the batter-runner and the runners head for the bases the play
// took them to, and nothing is recorded for a replay.
#include <algorithm>

#include "game/animation/animation_families.h"
#include "game/animation/field_stage.h"
#include "game/animation/stage_tools.h"

namespace bb {
namespace {

void AimAtZone(FieldStage& s) {
  int zone = s.facts.BallLocation > 0 && s.facts.BallLocation < 100 ? s.facts.BallLocation : s.facts.BallFielder;
  if (zone < 1 || zone > 99 || (s.ZoneLeft[Ix(zone)] == 0 && s.ZoneTop[Ix(zone)] == 0)) return;
  s.BallTargetLeft = s.ZoneLeft[Ix(zone)];
  s.BallTargetTop = s.ZoneTop[Ix(zone)];
  int bf = s.facts.BallFielder;
  if (bf >= 1 && bf <= 9) {
    s.FielderCurrentLeft[Ix(bf)] = s.BallTargetLeft;
    s.FielderCurrentTop[Ix(bf)] = s.BallTargetTop;
  }
}

}  // namespace

void PickInfieldBallSpot(FieldStage& s) {
  s.WorkNumber = s.fielder[1].width;
  AimAtZone(s);
}

void PickOutfieldBallSpot(FieldStage& s) {
  s.WorkNumber = s.fielder[1].width;
  AimAtZone(s);
}

void ApplyAirBallAndHitRules(FieldStage& s) {
  if (s.facts.BallFielder >= 7) PickOutfieldBallSpot(s);
  else PickInfieldBallSpot(s);
  const std::string& family = s.AnimationFamily;
  if (AnyOf(family, {"S", "D", "T"})) s.BallFlightMode = "MIX";
  if (family == "HR") {
    s.BallFlightMode = "AIR";
    s.BallTargetTop = std::max(0.0, s.ZoneFenceTopTop - 300);
  }
  s.ChaseZone = s.facts.BallLocation;
  s.ChaseFielder = s.facts.BallFielder;
}

void ApplyGroundBallRules(FieldStage& s) { PickInfieldBallSpot(s); }

void SetBallLineTargets(FieldStage& s) {
  const PlayFacts& f = s.facts;
  const int line = std::clamp(s.AnimatedLine, 0, kStageLines - 1);
  int batterBase = 0;
  if (AnyOf(f.PlayResult, {"S", "W", "HBP", "IBB", "GB", "GBE", "BANG", "BANGS"})) batterBase = 1;
  if (f.PlayResult == "D") batterBase = 2;
  if (f.PlayResult == "T") batterBase = 3;
  if (f.PlayResult == "HR") batterBase = 4;
  if (batterBase > 0) {
    s.LineBatterLeft[Ix(line)] = s.BaseScreenLeft[Ix(batterBase)];
    s.LineBatterTop[Ix(line)] = s.BaseScreenTop[Ix(batterBase)];
  }
  for (int r = 1; r <= 3; ++r) {
    int dest = f.RunnerDestination[Ix(r)];
    if (f.RunnerAtPlayStart[Ix(r)] == 0 || dest < 1 || dest > 4) continue;
    s.LineRunnerLeft[Ix(line)][Ix(r)] = s.BaseScreenLeft[Ix(dest)];
    s.LineRunnerTop[Ix(line)][Ix(r)] = s.BaseScreenTop[Ix(dest)];
  }
}

void PrepareChalkboardSprites(FieldStage& s, const GameScreenModel& m) {
  LoadSpritesFromScreen(s, m);
  for (int r = 1; r <= 3; ++r) s.runner[Ix(r)].visible = s.facts.RunnerAtPlayStart[Ix(r)] > 0;
  // The ball in the pitcher's hand.
  const StageSprite& pitcher = s.fielder[1];
  s.ball.left = s.shadow.left = pitcher.left + pitcher.width / 2;
  s.ball.top = s.shadow.top = pitcher.top;
  s.ball.visible = s.shadow.visible = false;
}

void RecordReplayFrame(FieldStage&, const StageFrame&) {}

}  // namespace bb
