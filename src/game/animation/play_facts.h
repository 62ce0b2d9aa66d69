// What the field animation reads of a play: a copy of the play's facts taken when
// the play is presented, before the next play's resets, so that the frames show
// what the engine decided and the animation never reads or writes the game itself.
#pragma once

#include <array>
#include <string>

#include "engine/runners/bases.h"

namespace bb {

struct Program;

inline constexpr int kAnimationLines = 40;

struct PlayFacts {
  int ZoomMode = 0;
  bool QuickPlay = false;
  std::string PlayResult, PriorResultCode, FoulKind, BattedBallType, BallFlightKind;
  std::string HitDepth, GrounderDepth = "M", PitchApproach = "NORMAL";
  Bases BasesOccupied, BasesAtPlayStart;
  std::string RunnerSafe, ErrorNotation, PlayContinuation;
  std::string ClosePlayMargin = "CLOSE";
  int BallLocation = 0, BallFielder = 0, RelayFielder = 0;
  int OutsAtPlayStart = 0, Outs = 0, PitchSpeed = 0;
  int PitcherSplit = 2;  // 1: the batter stands in box 1 (left-handed), 2: box 2
  int ClosePlayRunner = 0, FirstBasemanTakesIt = 0;
  int WackySavedFielder = 0, WackySavedLocation = 0;  // kept by the odd play before it changed them
  bool BuntCalled = false, SqueezeOn = false, PickoffThrowFlag = false, DefencePickoff = false;
  bool FieldingErrorFlag = false, ThrowingError = false, BangPlay = false;
  bool PitcherCoversFirst = false, SecondBasemanCoversFirst = false, ShortstopCoversThird = false;
  bool DivingPlay = false, BallToWall = false, DeflectedOffPitcher = false, FieldersConverge = false;
  bool StrikeoutWording = false, RunnersGoingOnLineOut = false, RunnerOnSecondHolds = false;
  bool RunnerOnThirdBreaks = false, RunnerFromThirdGoes = false, BaseCoachSends = false;
  bool BallGetsAway = false, OutfieldError = false, InternetClient = false;
  bool FirstBasemanTagPlay = false, CatcherTagPlay = false;
  std::string GroundErrorKind;
  char Bats = 'R', Throws = 'R';
  std::array<int, 5> RunnerGoing{}, RunnerOnBase{}, RunnerAtPlayStart{}, RunnerDestination{};
  int BatterRunningRating = 5, CatcherArm = 6, OutfieldArm = 6;
  std::array<int, 10> FielderRange{};  // by position 1..9
  // RangeAtPosition[i][j]: the range rating of the player at position i, playing j.
  std::array<std::array<int, 10>, 10> RangeAtPosition{};
  // How the ball came to its fielder and what kind of ball it was. The handlers
  // shorten the fielder's reach (10 uncut) for a poor-range fielder; the screen
  // draws the closeness itself when the play is shown and scales it by that reach.
  int FielderReach = 10;
  int BallCloseness = 5;  // 1..10, 10 right at the fielder
  // The line of the home run's call, the first of its four trot lines (0 on any
  // other play); the trot's runners stand apart at the plate except for the host
  // of an internet game.
  int HomeRunLine = 0;
  bool InternetHost = false;
  int HomeRunDistance = 0;
  std::array<int, 6> FenceDistances{0, 330, 375, 400, 375, 330};  // 1 left field .. 5 right field
  // HomeRunReviewKind stays empty: the review of a home run along a foul line is
  // offered only after the play has been shown.
  std::string HomeRunReviewKind, TripleFlightKind, InfieldDefense = "NORMAL";
  int TriplePlayAtThird = 0, WallCatchFlag = 0, WallCrash = 0, OutfielderCharging = 0, PopUpSecondFielder = 0;
  int BuntPoppedUp = 0, ErrorBasesAdvanced = 0, HighHopper = 0, RunnerHitBase = 0, BuntTowardThird = 0;
  // The runners' calls and the scene after a hit batsman.
  bool RunAndHitOn = false, HitAndRunOn = false, FielderTakesItHimself = false, DoublePlayGrounder = false;
  int BatterInDispute = 0, PitcherInDispute = 0, CatcherInDispute = 0, BatterEjected = 0, PitcherEjected = 0, CatcherEjected = 0, BenchesCleared = 0;
  std::array<int, 10> FielderEjected{};
  // The play's lines: the animation each asks for, the fielder who juggles the
  // ball, the base whose throw got away and the fielder who chases it, and a point the handlers gave the line
  // (in the reference field's twips; 0 none).
  int LineCount = 0;
  std::array<int, kAnimationLines + 2> LineAnimationCode{}, LineFielder{}, LineLooseBallBase{}, LineChaseFielder{};
  std::array<int, kAnimationLines + 2> LineRunnerLeft{}, LineRunnerTop{}, LineFielderLeft{}, LineFielderTop{};
  // The batter-runner's point on a line of the home-run trot; the player the line
  // shows ejected (1..9 a fielder, 100 the batter).
  std::array<int, kAnimationLines + 2> LineBatterLeft{}, LineBatterTop{}, LineEjectionMarker{};
};

// The facts of the play just resolved, read from the game.
PlayFacts CapturePlayFacts(Program& p);
// Line `line` of the play (1..40) read into the facts.
void ReadLineFacts(Program& p, PlayFacts& f, int line);

}  // namespace bb
