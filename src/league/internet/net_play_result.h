// The play result message (PLAYBYPLAY): the whole presentation state of one decided
// pitch or play, built by the host once the play's lines are written and shown by
// the joining computer with its own presenter. Screen positions travel as base codes
// (0 none, 1..3 the bases, 4 home plate), so two screens of different sizes show the
// fielders, runners and ball at the same bases. The message also carries the host's
// edition year: a joining computer of another edition refuses the game.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/bytes/bytes.h"

namespace bb {

struct Program;
class RandomSource;

inline constexpr std::size_t kPlayByPlayRecordSize = 6617;
inline constexpr std::size_t kPlayByPlayBlock = 6960;
inline constexpr int kNetPlayLines = 40;

// The cue bytes of the play the host's presenter reads, each at its offset in the
// record. The game keeps most of them as facts of its own; those it lacks travel as
// these named fields, 0 until set.
struct PlayCueBytes {
  int InfieldChargeCue = 0, GrounderThrowCue = 0, InfieldChanceCue = 0, RainDelayFlag = 0, PitchLine = 0;
  int StrikeoutLine = 0, HomeRunLine = 0, WildPitchLine = 0, BangBangLine = 0, ExtraBaseHitLine = 0;
  int RunnersGoingLine = 0, GrounderDescriptionCue = 0, GroundBallErrorCue = 0, HomeRunMarkerKind = 0;
  int GroundBallCue = 0, PopUpFielder = 0, VideoViewCode = 0, RunnerHitByBall = 0, TagUpCueLine = 0, PopCue = 0;
  int FoulPopCue = 0, GameTimeHours = 0, GameTimeMinutes = 0, StrikeoutOrHitBatterCue = 0, WalkOrHitBatterCue = 0;
  int WalkOrHitBatterCue2 = 0, GroundBallCue2 = 0, HitBatterCue = 0, MarkerTarget = 0, RunnerPlayCue = 0;
  int StrikeoutCue = 0, WalkCue = 0, WalkCue2 = 0, BattingPlaceBeforePlay = 0, OutsBeforePlay = 0;
  int PitchingChangeState = 0, PlayErrorCount = 0, SingleCue = 0, GroundBallCue3 = 0, GroundBallCue4 = 0;
  int GroundBallCue5 = 0, BangBangCue = 0, BattingSideBeforePlay = 0, FieldingSideBeforePlay = 0;
  int PlayedRunnerBase = 0, StrikeoutCue2 = 0, InfieldPlayCue = 0, OutfieldPlayCue = 0, FlyBallCue = 0;
  int TripleCue = 0, MarkerFielderSlot = 0, InjuredPlayer = 0, InjuredPlayerSide = 0, StealRunner = 0;
  int PitcherSplit = 0, PlayFielder = 0, PlayCallBoxLayout = 0, VideoChalkboardOn = 0, DescriptionStartLine = 0;
  int VideoLandingZone = 0, VideoFielder = 0;
  friend bool operator==(const PlayCueBytes&, const PlayCueBytes&) = default;
};

struct PlayByPlayRecord {
  int EditionYear = 0;
  int PlayLineCount = 0;
  std::array<std::string, kNetPlayLines + 1> PlayLines{};  // 1..40
  std::string PlayContinuation, PriorResultCode, PlayResult;
  int BaseCoachSide = 0, BallsBeforePitch = 0, StrikesBeforePitch = 0, PitchSpeed = 0, Balls = 0, Strikes = 0;
  // Lines 1..40; fielders 1..9, runners 1..4 (4 the batter); the tops as base codes.
  std::array<int, kNetPlayLines + 1> LineAnimationCode{}, LineBallTargetLeft{}, LineBallTargetTop{};
  std::array<std::array<int, 10>, kNetPlayLines + 1> LineFielderLeft{}, LineFielderTop{};
  std::array<std::array<int, 5>, kNetPlayLines + 1> LineRunnerLeft{}, LineRunnerTop{};
  int BallLocation = 0;
  char SecondBasemanCoversFirst = 'N', PitcherCoversFirst = 'N';
  std::array<int, 8> RunnerOnBase{};  // 1..7
  std::string FoulBallKind, HitDepth, BattedBallClass, BattedBallType, BallFlightKind, TripleFlightKind, HomeRunKind;
  char FieldingErrorFlag = 'N';
  int VideoBallTop = 0, VideoBallLeft = 0;
  std::string ErrorNotation;
  // Entries 0..50.
  std::array<int, 51> LineFieldSound{}, LineSoundCue{}, LineUmpireSound{}, LineFieldingCredit{};
  std::array<int, 51> LineLabelFielder{}, LineLabelFielder2{};
  std::array<double, 51> LineSoundVolume{}, LineExtraVolume{};
  // Entries 0..40.
  std::array<int, 41> LineAdvanceFlag{}, LineFielder{}, LineThrowFielder{}, LineThrowBase{};
  char BuntOn = 'N', PickoffOn = 'N';
  std::string BasesOccupied;  // after the play, "123" form
  // The bases occupied when the pitch was made, in a reserved area of its own.
  std::string BasesAtPlayStart;
  char RunnerSafe = ' ';
  int HomeRunDistance = 0;
  std::array<int, 5> RunnerDestination{};  // 1..4
  std::array<int, 4> ThrowLineNumbers{};   // 1..3
  std::string FoulBallDetail;
  double BattedBallVariation = 0;
  std::array<int, 10> RecentPitchSpeeds{};
  std::string PitchApproach;
  char StealCalled = 'N', IntentionalWalkOn = 'N', GroundBallPlayFlag = 'N', GroundBallOutFlag = 'N';
  std::array<int, 5> RunnerGoing{};  // 1..4
  char PitchType = 'F';
  std::string InjuryText, GameTimeMinutesText, OutfieldDefense, InfieldDefense;
  int DoublePlayChance = -99;
  std::array<int, 4> RunnerAtPlayStart{};  // 1..3
  char LineOutFlag = 'X', FieldersConvergeFlag = 'N';
  // Byte 11 * side + place (sides 1..2, places 1..10) and 10 * side + place (1..9).
  std::array<std::uint8_t, 33> BattingOrderSnapshot{};
  std::array<std::uint8_t, 30> PlacePositionSnapshot{};
  PlayCueBytes cues;
  friend bool operator==(const PlayByPlayRecord&, const PlayByPlayRecord&) = default;
};

Bytes EncodePlayByPlay(const PlayByPlayRecord& r);
PlayByPlayRecord DecodePlayByPlay(const Bytes& b);
std::string PlayByPlayMessage(const PlayByPlayRecord& r);

// A screen position as a base code: the first of bases 1, 2, 3, 4 whose top it
// equals and whose left it equals (or stands 100 twips left of, as a fielder
// does); first and third base stand at one height, so the top alone would send a
// man at third to first. A top that matches no base's left falls back to the first
// base at that height; none gives 0.
int BaseCodeOf(int left, int top);
// A fly's depth as it travels: its first two characters ("L++" goes as "L+").
std::string TravellingDepth(const std::string& depth);

// The host's play as the record carries it.
PlayByPlayRecord PlayByPlayOf(Program& p);
// The joining computer stores the play where its own handlers would have left it;
// positions come from the base codes through its own base positions.
void ApplyPlayByPlay(Program& p, const PlayByPlayRecord& r);

// The camera view of the client's field animation for the play it stored: 0 no
// camera move, 4 and 6 the two views. The "L" fly's draws come from `rng`.
struct CameraFacts {
  std::string PlayResult, HitDepth, BallFlightKind;
  int PlayFielder = 0, PitcherSplit = 0, BallLocation = 0, OutfieldArm = 5;
  bool ExtraBaseHitFlag = false;
  int TripleCue = 0;
};
int CameraViewCode(const CameraFacts& f, RandomSource& rng);
CameraFacts CameraFactsOf(Program& p, const PlayByPlayRecord& r);

// The client's answer to the host's edition: empty when it matches, else the text
// of the refusal ("Incompatible Game Editions! ...").
std::string EditionRefusal(int hostEdition, int ownEdition);

}  // namespace bb
