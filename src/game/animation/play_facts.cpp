/*
 * Copies the state of a resolved play out of the game into a PlayFacts value that the animations
 * can read on their own. CapturePlayFacts fills the general facts first, then has
 * CaptureIncidentFacts derive the ones that depend on them, and last calls ReadLineFacts for the
 * play's lines up to the table's limit. Players are looked up through a helper that returns null
 * for an empty slot, in which case the defaults in PlayFacts or a range of 6 stand. The game is
 * only read, so the capture has to happen while the play's flags still hold their values.
 */
#include "game/animation/play_facts.h"

#include <algorithm>

#include "engine/driver/driver_tools.h"
#include "engine/driver/play_driver_state.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/session/game_state.h"
#include "program/program.h"
#include "records/player/player_record.h"

namespace bb {
namespace {

// A negative index would turn into a huge one here, so callers must check their ranges first.
std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// Any other closeness gives an empty word, which CaptureIncidentFacts takes to mean that there was
// no race at a base.
std::string MarginWord(Closeness c) {
  switch (c) {
    case Closeness::Easy: return "EASY";
    case Closeness::Close: return "CLOSE";
    case Closeness::Dead: return "DEAD";
    default: return "";
  }
}

// What the handlers and the narration already know of the ball in play: the
// grounder's and bunt's incidents, the hit's and air ball's, and the race at a
// base. Read only; the handlers keep their own names for these facts.
void CaptureIncidentFacts(const GameState& g, PlayFacts& f) {
  const PlayFlags& pf = g.play;
  const GrounderPlayFlags& gr = pf.grounder;
  const HitPlayFlags& h = pf.hits;
  const NarrationPlayFlags& n = pf.narration;
  const RunnerAdvanceFlags& r = pf.runners;
  f.TriplePlayAtThird = pf.TriplePlaySetUp == 1 ? 1 : 0;
  f.BuntPoppedUp = pf.PoppedBuntCaught == 1 ? 1 : 0;
  f.GroundErrorKind = pf.ErrorWording;
  f.ErrorBasesAdvanced = pf.ErrorBases;
  // Only a misplayed grounder is thrown away by its fielder.
  f.ThrowingError = f.PlayResult == "GBE" && gr.WildThrowErrorFlag == 1;
  f.RunnerHitBase = gr.HitRunnerBase;
  f.FirstBasemanTagPlay = pf.FirstBasemanTag == 1;
  f.RunnerOnSecondHolds = gr.RunnerOnSecondStep == 1;
  // The && binds before the ||, so position 3 is required only for the unassisted play. A race to
  // the bag is enough by itself.
  f.FirstBasemanTakesIt = gr.RaceToBag == 1 || (pf.UnassistedPlayFlag == 1 && pf.FielderPosition == 3) ? 1 : 0;
  // BangPlay is read from the facts, not from the game, so it must have been copied before this
  // function runs. The same holds for PlayResult, BuntCalled and the two hit-and-run flags.
  f.FielderTakesItHimself = f.BangPlay && pf.UnassistedPlayFlag == 1;
  f.DoublePlayGrounder = pf.DoublePlayAttempt == "Y";
  f.RunnerFromThirdGoes = g.picker.ThirdRunnerGoes == "Y";
  f.RunnerOnThirdBreaks = f.RunnerFromThirdGoes;
  f.OutfieldError = h.OutfieldErrorFlag;
  f.BallGetsAway = h.BallGotPastFlag == 1;
  f.PopUpSecondFielder = h.DeflectingFielder;
  f.FieldersConverge = n.TwoFieldersConverge == 1;
  f.TripleFlightKind = n.TripleFlightKind;
  f.BuntTowardThird = f.BuntCalled && n.BuntSide == 1 ? 1 : 0;
  // A leap at the wall: the leap told with the fielder at the wall or on the
  // track, or a home run taken away.
  const bool atWall = n.AtTheWall == 1 || n.OnWarningTrack == 1;
  // A leap counts only together with the wall or the track, while a robbed home run counts without
  // either.
  f.WallCatchFlag = (pf.LeapingPlayFlag == 1 && atWall) || h.HomeRunRobbedFlag == 1 ? 1 : 0;
  // Values outside the scale are pulled to its ends, so 14 becomes 10 and -2 becomes 0.
  f.FielderReach = std::clamp(h.FielderReachValue, 0, 10);
  // A missed two-strike bunt puts no ball in play: the strikeout draws nothing.
  f.StrikeoutWording = pf.pitch.MissedBuntFlag == 1;
  // The line-out handler's runners were going when a hit-and-run or run-and-hit was on.
  f.RunnersGoingOnLineOut = f.PlayResult == "LO" && (f.HitAndRunOn || f.RunAndHitOn);
  f.HomeRunLine = f.PlayResult == "HR" ? h.HomeRunLineNumber : 0;
  // This replaces the default of CLOSE even when the word is empty, so a play without a race ends
  // with no margin.
  f.ClosePlayMargin = MarginWord(r.PlayCloseness);
  // The runner is named by the base before the one he is trying for: a target of 3 gives runner 2,
  // and the plate, 4, gives runner 3. A target of first, or no margin word, gives 0.
  f.ClosePlayRunner = !f.ClosePlayMargin.empty() && r.TargetBase >= 2 && r.TargetBase <= 4 ? r.TargetBase - 1 : 0;
}

// The side must be 1 or 2 and the index 1 to kRosterSize. Anything else gives null, which callers
// have to test before reading a rating.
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
  // Only a depth of one or two characters is taken for a grounder. An empty or longer one leaves
  // GrounderDepth at its default of M.
  if (!g.HitDepth.empty() && g.HitDepth.size() <= 2) f.GrounderDepth = g.HitDepth;
  f.PitchApproach = g.PitchApproach.Text();
  f.BasesOccupied = g.BasesOccupied;
  f.BasesAtPlayStart = d.PlayStartBases;
  f.RunnerSafe = pf.RunnerSafe;
  f.ErrorNotation = g.ErrorNotation;
  f.PlayContinuation = g.PlayContinuation.Text();
  f.BallLocation = g.BallLocation;
  // The fielder recorded with the runners' advance comes first, and the play's own fielder
  // position is the fallback. This must be settled before the loop below, which compares positions
  // with it to pick the outfield arm.
  f.BallFielder = pf.runners.BallFielder > 0 ? pf.runners.BallFielder : pf.FielderPosition;
  f.RelayFielder = pf.runners.RelayFielder;
  f.WackySavedFielder = pf.grounder.WackyFielderPosition;
  f.WackySavedLocation = pf.grounder.WackyBallLocation;
  f.OutsAtPlayStart = d.PlayStartOuts;
  f.Outs = g.Outs;
  f.PitchSpeed = g.pitchEvents.PitchSpeed;
  // Every value other than 1 becomes 2, so the animations can choose between the two batter boxes
  // without a further check.
  f.PitcherSplit = g.PitcherSplit == 1 ? 1 : 2;
  f.BuntCalled = g.BuntOn;
  f.SqueezeOn = d.SqueezeOn;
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
  f.InternetHost = p.session.InternetHostFlag == "Y";
  f.RunnerGoing = {g.RunnerGoing[0], g.RunnerGoing[1], g.RunnerGoing[2], g.RunnerGoing[3], 0};
  for (int b = 0; b <= 4; ++b) f.RunnerOnBase[Ix(b)] = g.Runners.RunnerOnBase(b);
  f.RunnerAtPlayStart = g.RunnerAtPlayStart;
  // Only bases 1 to 3 have a runner to send, so slots 0 and 4 stay 0.
  for (int b = 1; b <= 3; ++b) f.RunnerDestination[Ix(b)] = pf.runners.RunnerDestination[Ix(b)];
  if (const PlayerRecord* batter = Player(p, g.BattingSide, g.BatterIndex)) {
    f.Bats = batter->Bats;
    f.BatterRunningRating = batter->BaseRunningRating;
  }
  if (const PlayerRecord* pitcher = Player(p, g.FieldingSide, g.PitcherIndex)) f.Throws = pitcher->Throws;
  if (g.FieldingSide >= 1 && g.FieldingSide <= 2) {
    for (int pos = 1; pos <= 9; ++pos) {
      const PlayerRecord* fielder = Player(p, g.FieldingSide, g.PlayerAtPosition[Ix(g.FieldingSide)][Ix(pos)]);
      // Positions count from 1 but the ratings are stored from 0, so position 6 reads element 5.
      // An empty position gets a range of 6.
      f.FielderRange[Ix(pos)] = fielder != nullptr ? fielder->FieldingRange[Ix(pos - 1)] : 6;
      if (fielder != nullptr && pos == 2) f.CatcherArm = fielder->CatcherArm;
      // The arm is taken only when an outfielder, position 7 to 9, has the ball. Otherwise it
      // stays at 6.
      if (fielder != nullptr && pos == f.BallFielder && pos >= 7) f.OutfieldArm = fielder->OutfieldArm;
    }
  }
  if (g.FieldingSide >= 1 && g.FieldingSide <= 2) {
    for (int pos = 1; pos <= 9; ++pos) {
      const PlayerRecord* fielder = Player(p, g.FieldingSide, g.PlayerAtPosition[Ix(g.FieldingSide)][Ix(pos)]);
      // The rating belongs to the player now at pos, as if he played at: [4][6] is the second
      // baseman's range at shortstop. Where the two are equal it matches FielderRange.
      for (int at = 1; at <= 9; ++at) f.RangeAtPosition[Ix(pos)][Ix(at)] = fielder != nullptr ? fielder->FieldingRange[Ix(at - 1)] : 6;
    }
  }
  f.HomeRunDistance = pf.HomeRunDistance;
  for (int zone = 1; zone <= 5; ++zone) f.FenceDistances[Ix(zone)] = FenceDistanceAt(p, zone);
  f.InfieldDefense = g.InfieldDefense.Text();
  f.WallCrash = d.WallCrashFlag;
  f.OutfielderCharging = pf.ChargingPlayFlag;
  f.HighHopper = pf.BattedBallType == "HIGH-HOP" ? 1 : 0;
  f.HitAndRunOn = d.HitAndRunOn;
  f.RunAndHitOn = d.RunAndHitOn;
  f.BenchesCleared = pf.pitch.BenchesCleared;
  f.BatterInDispute = pf.pitch.BatterArguing;
  f.PitcherInDispute = pf.pitch.PitcherArguing;
  f.CatcherInDispute = pf.pitch.CatcherArguing;
  f.BatterEjected = pf.pitch.BatterEjectedThisPlay;
  f.PitcherEjected = pf.pitch.PitcherEjectedThisPlay;
  f.CatcherEjected = pf.pitch.CatcherEjectedThisPlay;
  // Slots 1 and 2 stay 0, since the pitcher and the catcher have ejection fields of their own.
  for (int pos = 3; pos <= 9; ++pos) f.FielderEjected[Ix(pos)] = pf.pitch.BrawlJoined[Ix(pos)];
  // Called this late because it builds on results, bunt, bang-play and hit-and-run facts copied
  // above. Moved earlier, it would read their defaults.
  CaptureIncidentFacts(g, f);
  // A play of 43 lines is cut to 40, which keeps the loop inside the line tables.
  f.LineCount = std::min(g.PlayLineCount, kAnimationLines);
  for (int line = 1; line <= f.LineCount; ++line) ReadLineFacts(p, f, line);
  return f;
}

// A line outside 1 to kAnimationLines is ignored. The error flag is read from the game at the time
// of the call, so a line read later is judged by the flag's value then.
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
  // The pause line after a throw names the base thrown to and the fielder who
  // takes it; with the throw in error the ball got away there and is chased.
  const bool away = p.game->play.FieldingErrorFlag == "Y" && l.LineThrowBase >= 2 && l.LineThrowBase <= 4;
  // With an error on the play, a throw to base 3 taken by fielder 5 gives loose-ball base 3 and
  // chaser 5. Without the error both are 0, and a throw to first gives 0 either way.
  f.LineLooseBallBase[Ix(line)] = away ? l.LineThrowBase : 0;
  f.LineChaseFielder[Ix(line)] = away && l.LineThrowFielder >= 1 && l.LineThrowFielder <= 9 ? l.LineThrowFielder : 0;
  // On the trot's lines the ball target the handler gave is the batter-runner's base.
  if (l.LineAnimationCode == 199) {
    // Other lines leave these two as they were, which is 0 in newly made facts, the value for no
    // point.
    f.LineBatterLeft[Ix(line)] = l.LineBallTargetLeft;
    f.LineBatterTop[Ix(line)] = l.LineBallTargetTop;
  }
}

}  // namespace bb
