// The stage of the field animation: the park picture's coordinate tables (twips of
// the game window), the sprites that stand for the fielders, the runners, the batter,
// the ball and its shadow, the working values the movers share, and the frames they
// produce. One stage belongs to one game screen; the movers compute frames and never
// draw or wait (the screen plays the frames on its timer).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/session/stage_frame.h"
#include "game/animation/play_facts.h"

namespace bb {

struct ReplayDressing;

class GameScreenModel;
class RandomSource;
struct FieldScreenTables;

// A player's sprite: his label box, and the marker drawn around it.
struct StageSprite {
  double left = 0, top = 0, width = 375, height = 264;
  double markerWidth = 469, markerHeight = 264;
  bool visible = true;
};

inline constexpr double kParkReferenceWidth = 20533;
inline constexpr double kParkReferenceHeight = 11118;
inline constexpr int kStageLines = kAnimationLines + 2;

struct FieldStage {
  // ---- Settings the animation reads.
  int VideoSpeed = 80;
  int ChalkboardIconMode = 0;  // 0 small icons, 1 field labels, 2 photo, 3 photo + name
  bool SoundEffectsOn = false;
  int PlaySoundVolume = 0;
  int DiamondDisplayMode = 0;  // 1: the small diamond
  bool CompatibilityModeOn = false;

  // ---- The park picture and the field's tables.
  double ParkLeft = 0, ParkTop = 0, ParkWidth = kParkReferenceWidth, ParkHeight = kParkReferenceHeight;
  std::array<int, 5> BaseScreenLeft{}, BaseScreenTop{};
  std::array<int, 100> ZoneLeft{}, ZoneTop{};
  std::array<int, 100> FenceBottomLeft{}, FenceBottomTop{}, FenceTopTop{};
  // 1 first-base stands, 2 backstop, 3 third-base stands, 7 left field, 9 right field.
  std::array<int, 10> GrandstandLeft{}, GrandstandTop{};
  std::array<double, 10> FielderHomeLeft{}, FielderHomeTop{}, FielderCurrentLeft{}, FielderCurrentTop{};

  // ---- Sprites.
  std::array<StageSprite, 10> fielder{};  // by position 1..9
  std::array<StageSprite, 4> runner{};    // by the base the runner began on
  std::array<StageSprite, 3> batter{};    // batter's box 1..2
  StageSprite ball{0, 0, 105, 105, 105, 105, false};
  StageSprite shadow{0, 0, 105, 105, 105, 105, false};
  bool ballRed = false;
  double LabelWidth = 375, MarkerInsetLeft = 47, MarkerInsetTop = 0, PhotoLift = 0;
  double FielderPhotoOffset = 0, RunnerPhotoOffset = 0, PhotoWidth = 0;

  // ---- Working values of the move under way.
  double SpriteTargetLeft = 0, SpriteTargetTop = 0;
  double AnimationStepCount = 0, AnimationStepIndex = 0;
  int FrameYieldArmed = 0;
  double FieldScaleX = 1, FieldScaleY = 1;

  // ---- The per-line tables of the play being shown (lines 1..40).
  std::array<std::array<double, 4>, kStageLines> LineRunnerLeft{}, LineRunnerTop{};
  std::array<double, kStageLines> LineBatterLeft{}, LineBatterTop{};
  std::array<std::array<double, 10>, kStageLines> LineFielderLeft{}, LineFielderTop{};
  std::array<int, kStageLines> LineAnimationCode{}, LineChaseFielder{};
  int AnimatedLine = 0;

  // ---- The ball animation's values, kept from one play to the next.
  double BallTargetLeft = 0, BallTargetTop = 0, BallArcHeight = -500, BallHeightFactor = 0;
  std::string BallFlightMode = "AIR";
  std::string AnimationFamily;
  int ChaseZone = 0, ChaseFielder = 0;
  double ZoneFenceFrontTop = 0, ZoneFenceTopTop = 0;
  std::array<double, 10> FielderRangeRating{}, FielderSpeedFactor{};
  double BallStartLeft = 0, BallStartTop = 0, BatterStartLeft = 0, BatterStartTop = 0;
  double WorkNumber = 375, ScratchNumber = 0;
  double LastBallTargetLeft = 0, LastBallTargetTop = 0;
  std::array<double, 4> RunnerStartLeft{}, RunnerStartTop{};
  double CatcherSpotLeft = 0, CatcherSpotTop = 0;

  // ---- Per-play flags.
  int AnimationShown = 0, BatterAtFirstFlag = 0, RunnersStartedFlag = 0;
  int BatterRoundedFirst = 0, BatterRanThroughFirst = 0;
  double FielderPace = 1;
  int LastThrowLineCode = 0;
  int PreviousLineCode = 0;

  // ---- The play being shown, and the draws made for the screen only.
  bool playActive = false;   // the play being presented is animated
  bool codesCleared = false;  // an intentional walk's pitch ended the play's animation
  PlayFacts facts;
  RandomSource* rng = nullptr;

  // ---- What the movers produce.
  std::vector<StageFrame> frames;
  int pendingSoundCue = 0;

  // ---- The replay of the last play: its frames with their sounds, as drawn, and
  //      the park picture they were drawn on. Frames past the store's room are not
  //      kept; paused while a juggling ball is drawn or a replay plays.
  std::vector<StageFrame> replayFrames;
  double ReplayParkLeft = 0, ReplayParkTop = 0, ReplayParkWidth = 0, ReplayParkHeight = 0;
  bool ReplayPaused = false;
  // The play's dressing as recorded for the replay (captions, colours, marker,
  // photos, which parts showed); null until a play was dressed.
  std::shared_ptr<ReplayDressing> replayDressing;
};

inline constexpr std::size_t kReplayFrameRoom = 999;

// ---- Draws from the presentation's own generator: r() in [0, 1), RandomInt 1..n.
double StageUniform(FieldStage& s);
int StageRandomInt(FieldStage& s, int n);
// StageRandomInt(n) - StageRandomInt(n), the two draws taken in that order.
int StageDrawSpread(FieldStage& s, int n);

// The steps of a move stretched by the speed setting: 0.7 at 0, 1.3 at 200.
double VideoStepFactor(const FieldStage& s);
// The wait after each frame, in milliseconds (0: the frames run unpaced).
int FrameDelayMs(const FieldStage& s);

// The field's tables and the sprites from where the label boxes of the game screen
// stand now (home plate, bases, zones and both fielder tables).
void CaptureFieldPositions(FieldStage& s, const GameScreenModel& m);
// The park picture's frame and the fence and grandstand tables of the field layout.
void TakeParkTables(FieldStage& s, const GameScreenModel& m, const FieldScreenTables& t);
// Every sprite put where its label box stands on the screen, the ball hidden.
void LoadSpritesFromScreen(FieldStage& s, const GameScreenModel& m);

// The sprites, the ball and its shadow as they stand, as a frame.
StageFrame SnapshotFrame(const FieldStage& s);

// Ends one frame: records the sprites, the ball and its shadow, the pending sound
// cue and the frame's wait, and hands the frame to the replay recorder.
void PaceAnimationFrame(FieldStage& s);

// Put one sprite's label box at (SpriteTargetLeft, SpriteTargetTop).
void MoveFielderSprite(FieldStage& s, int fielder);
void MoveRunnerSprite(FieldStage& s, int runner);
void MoveBatterSprite(FieldStage& s);

// The fielder LineChaseFielder(AnimatedLine) runs to the ball.
void RunFielderToBall(FieldStage& s);
// The sprite of `ejectedPlayer` (100 the batter, 101..103 a runner, 1..9 a fielder)
// blinks and walks off on his team's side; `battingSide` 1 visitors, 2 home.
void WalkPlayerOffField(FieldStage& s, int ejectedPlayer, int battingSide);

// A point of the reference field the engine's handlers use, on this stage's field.
void ReferencePointOnStage(const FieldStage& s, double refLeft, double refTop, double& left, double& top);

}  // namespace bb
