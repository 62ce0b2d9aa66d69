#include "game/animation/play_facts.h"

#include <algorithm>

#include "engine/driver/driver_tools.h"
#include "engine/driver/play_driver_state.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/session/game_state.h"
#include "program/program.h"
#include "store/records/player_record.h"

namespace bb {
namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

const PlayerRecord* Player(Program& p, int side, int index) {
  if (side < 1 || side > 2 || index < 1 || index > kRosterSize) return nullptr;
  return &SidePlayer(p, side, index);
}

}  // namespace

PlayFacts CapturePlayFacts(Program& p) {
  GameState& g = *p.game;
  const PlayDriverState& d = Driver(p);
  const PlayFlags& pf = g.play;
  PlayFacts f;
  f.ZoomMode = g.ZoomMode;
  f.QuickPlay = g.QuickPlayMode == 1;
  f.PlayResult = g.PlayResult.Text();
  f.PriorResultCode = pf.PriorResultCode.Text();
  f.FoulKind = pf.hits.FoulKind.Text();
  f.BattedBallType = pf.BattedBallType;
  f.BallFlightKind = pf.BallFlightKind.Text();
  f.HitDepth = g.HitDepth;
  if (!g.HitDepth.empty() && g.HitDepth.size() <= 2) f.GrounderDepth = g.HitDepth;
  f.PitchApproach = g.PitchApproach.Text();
  f.BasesOccupied = g.BasesOccupied;
  f.BasesAtPlayStart = d.PlayStartBases;
  f.RunnerSafe = pf.RunnerSafe;
  f.ErrorNotation = g.ErrorNotation;
  f.PlayContinuation = g.PlayContinuation.Text();
  f.BallLocation = g.BallLocation;
  f.BallFielder = pf.runners.BallFielder > 0 ? pf.runners.BallFielder : pf.FielderPosition;
  f.RelayFielder = pf.runners.RelayFielder;
  f.WackySavedFielder = pf.grounder.WackyFielderPosition;
  f.WackySavedLocation = pf.grounder.WackyBallLocation;
  f.OutsAtPlayStart = d.PlayStartOuts;
  f.Outs = g.Outs;
  f.PitchSpeed = g.pitchEvents.PitchSpeed;
  f.PitcherSplit = g.PitcherSplit == 1 ? 1 : 2;
  f.BuntCalled = g.BuntOn == "Y";
  f.SqueezeOn = d.SqueezeOn == "Y";
  f.PickoffThrowFlag = pf.PickoffThrowCalled == "Y";
  f.DefencePickoff = g.PitchApproach == "PICKOFF";
  f.FieldingErrorFlag = pf.FieldingErrorFlag == "Y";
  f.BangPlay = pf.BangBangFlag == "Y";
  f.PitcherCoversFirst = pf.PitcherCoveringFirst == "Y";
  f.SecondBasemanCoversFirst = pf.SecondBasemanCoveringFirst == "Y";
  f.ShortstopCoversThird = pf.ShortstopCoversThird == "Y";
  f.DivingPlay = pf.DivingPlayFlag == 1;
  f.BallToWall = pf.hits.ToTheWallFlag == 1;
  f.DeflectedOffPitcher = pf.DeflectedOffPitcher == "Y";
  f.BaseCoachSends = pf.BaseCoachChoice == "Y";
  f.InternetClient = p.session.InternetClientFlag == "Y";
  f.RunnerGoing = {g.RunnerGoing[0], g.RunnerGoing[1], g.RunnerGoing[2], g.RunnerGoing[3], 0};
  for (int b = 0; b <= 4; ++b) f.RunnerOnBase[Ix(b)] = g.Runners.RunnerOnBase(b);
  f.RunnerAtPlayStart = g.RunnerAtPlayStart;
  for (int b = 1; b <= 3; ++b) f.RunnerDestination[Ix(b)] = pf.runners.RunnerDestination[Ix(b)];
  if (const PlayerRecord* batter = Player(p, g.BattingSide, g.BatterIndex)) {
    f.Bats = batter->Bats;
    f.BatterRunningRating = batter->BaseRunningRating;
  }
  if (const PlayerRecord* pitcher = Player(p, g.FieldingSide, g.PitcherIndex)) f.Throws = pitcher->Throws;
  if (g.FieldingSide >= 1 && g.FieldingSide <= 2) {
    for (int pos = 1; pos <= 9; ++pos) {
      const PlayerRecord* fielder = Player(p, g.FieldingSide, g.PlayerAtPosition[Ix(g.FieldingSide)][Ix(pos)]);
      f.FielderRange[Ix(pos)] = fielder != nullptr ? fielder->FieldingRange[Ix(pos - 1)] : 6;
      if (fielder != nullptr && pos == 2) f.CatcherArm = fielder->CatcherArm;
      if (fielder != nullptr && pos == f.BallFielder && pos >= 7) f.OutfieldArm = fielder->OutfieldArm;
    }
  }
  if (g.FieldingSide >= 1 && g.FieldingSide <= 2) {
    for (int pos = 1; pos <= 9; ++pos) {
      const PlayerRecord* fielder = Player(p, g.FieldingSide, g.PlayerAtPosition[Ix(g.FieldingSide)][Ix(pos)]);
      for (int at = 1; at <= 9; ++at) f.RangeAtPosition[Ix(pos)][Ix(at)] = fielder != nullptr ? fielder->FieldingRange[Ix(at - 1)] : 6;
    }
  }
  f.HomeRunDistance = pf.HomeRunDistance;
  for (int zone = 1; zone <= 5; ++zone) f.FenceDistances[Ix(zone)] = FenceDistanceAt(p, zone);
  f.InfieldDefense = g.InfieldDefense.Text();
  f.WallCrash = d.WallCrashFlag;
  f.OutfielderCharging = pf.ChargingPlayFlag;
  f.HighHopper = pf.BattedBallType == "HIGH-HOP" ? 1 : 0;
  f.HitAndRunOn = d.HitAndRunOn == "Y";
  f.RunAndHitOn = d.RunAndHitOn == "Y";
  f.BenchesCleared = pf.pitch.BenchesCleared;
  f.BatterInDispute = pf.pitch.BatterArguing;
  f.PitcherInDispute = pf.pitch.PitcherArguing;
  f.CatcherInDispute = pf.pitch.CatcherArguing;
  f.BatterEjected = pf.pitch.BatterEjectedThisPlay;
  f.PitcherEjected = pf.pitch.PitcherEjectedThisPlay;
  f.CatcherEjected = pf.pitch.CatcherEjectedThisPlay;
  for (int pos = 3; pos <= 9; ++pos) f.FielderEjected[Ix(pos)] = pf.pitch.BrawlJoined[Ix(pos)];
  f.LineCount = std::min(g.PlayLineCount, kAnimationLines);
  for (int line = 1; line <= f.LineCount; ++line) ReadLineFacts(p, f, line);
  return f;
}

void ReadLineFacts(Program& p, PlayFacts& f, int line) {
  if (line < 1 || line > kAnimationLines) return;
  const PlayLinePresentation& l = p.game->LinePresentation[line];
  f.LineAnimationCode[Ix(line)] = l.LineAnimationCode;
  f.LineFielder[Ix(line)] = l.LineFielder;
  f.LineRunnerLeft[Ix(line)] = l.LineRunnerLeft;
  f.LineRunnerTop[Ix(line)] = l.LineRunnerTop;
  f.LineFielderLeft[Ix(line)] = l.LineFielderLeft;
  f.LineFielderTop[Ix(line)] = l.LineFielderTop;
  f.LineEjectionMarker[Ix(line)] = l.LineEjectionMarker;
  // On the trot's lines the ball target the handler gave is the batter-runner's base.
  if (l.LineAnimationCode == 199) {
    f.LineBatterLeft[Ix(line)] = l.LineBallTargetLeft;
    f.LineBatterTop[Ix(line)] = l.LineBallTargetTop;
  }
}

}  // namespace bb
