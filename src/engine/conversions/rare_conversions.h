// The conversions the result picker passes a drawn result through: routine outs that
// become errors, balks, passed balls and wild pitches, clock violations, a stealer
// held on a taken pitch, a raised chance of a hit batsman, time-outs, balls hitting
// runners, catcher's interference, rundowns, odd plays with the bases empty, rain,
// and the outcome of a bunt attempt. Each works on a small record of the play: the
// facts it reads and the codes and flags it may rewrite. The result is held as the
// game's own code type, handed in and out every pitch without a text made of it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/runners/bases.h"
#include "program/game_codes.h"
#include "records/player/player_record.h"

namespace bb {

struct Program;

// ---- Routine outs that become errors.

struct FieldingErrorPlay {
  // Rewritten.
  ResultCode PlayResult;  // "GB" -> "GBE", "FO" -> "FOE", "PO" -> "POE"/"FOULE", "K" -> "KE"/"KE2"
  int BallLocation = 0;
  int MatchupBatterYear = 0, MatchupBatterLeague = 0;  // a grounder in GameEra 0 repairs these
  int NormYear = 0, NormLeague = 1;                    // GameEra 1 fixes them to 1991, league 1
  // Read.
  int FielderPosition = 0;
  int Outs = 0;
  bool RunnerOnFirst = false, AnyRunner = false;
  bool BuntOn = false;
  int GameEra = 0;
  int BatterYear = 0, PitcherYear = 0;  // the batter's and the pitcher's StatYear
  const PlayerRecord* Fielder = nullptr;
  double FieldingPct = 1;  // of the fielder at his position
  const PlayerRecord* Pitcher = nullptr;
  const PlayerRecord* Catcher = nullptr;
  bool TiredCatcher = false;  // needs rest, under the catcher fatigue rule
  // The league replays a real season with its real rosters: the fielder's factor then
  // scales the bound of his chance as well (see SeasonErrorBound).
  bool RealSeason = false;
  // The game's factors by position 1..9, read and never written.
  std::array<double, 10> PositionErrorFactor{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

// The power older eras put on the league's error factors: 1.4 for the earliest
// batters down to 1 after 1979 (drawn, each step only after the one before held).
double EraErrorExponent(Program& p, int batterYear);
// A position's factor raised to `power` where it lies strictly between 0.5 and 1.5.
double PoweredErrorFactor(double factor, double power);
// The league's errors per ball in play in a season (0 where the era table has none).
double LeagueErrorRate(Program& p, int league, int year);

void ConvertFieldingErrorsOn(Program& p, FieldingErrorPlay& play);


// ---- Balks, passed balls and wild pitches with runners on.

struct BatteryMiscuePlay {
  ResultCode PlayResult;  // may become "BK", "PB", "WP" or "W"
  int BallMiscueFlag = 0;  // raised in a quiet inning
  Bases BasesOccupied;
  int Balls = 0, BallsForWalk = 4;
  int Inning = 1, BattingSide = 1;
  int RunMargin = 0;  // the absolute difference of the runs
  bool PitchByPitch = false, ChancesOnly = false, StealCalled = false, BuntOn = false;
  const PlayerRecord* Pitcher = nullptr;
  const PlayerRecord* Catcher = nullptr;
  int BattingTeamYear = 0;
  bool TiredCatcher = false;
  int GamePitchCount = 0, PitchCountLimit = 0;
  int ColdRelieverPenalty = 0;  // of the fielding side
  // A quiet inning: no error and no passed ball charged yet, and the batter's
  // scoresheet cell for this turn shorter than 3 characters.
  bool QuietInning = false;
};
void DrawBatteryMiscuesOn(Program& p, BatteryMiscuePlay& play);

// ---- Clock violations.

struct ClockViolationPlay {
  ResultCode PlayResult;
  int BatterClockViolation = 0, PitcherClockViolation = 0;
  bool PitchByPitch = false;
  int Balls = 0, Strikes = 0, BallsForWalk = 4, StrikesForStrikeout = 3;
};
void DrawClockViolationOn(Program& p, ClockViolationPlay& play);

// ---- A stealer held while the batter takes the pitch.

struct HeldStealPlay {
  ResultCode PlayResult;
  int TakeSign = 0, StealHeldThisPa = 0;
  bool StealCalled = true, HitAndRunOn = false, RunAndHitOn = false;
  std::array<int, 4> RunnerGoing{};
  int Balls = 0, Strikes = 0, BallsForWalk = 4, StrikesForStrikeout = 3;
  int RunnerStolenBases = 0;  // the runner on first's real stolen bases
  std::string PitchApproach = "NORMAL";
};
void HoldStealOnTakenPitchOn(Program& p, HeldStealPlay& play);

// ---- A pitcher likely to throw at the heart of the order.

struct BeanballPlay {
  double HitByPitchRate = 0;
  int BeanballFlag = 0;  // set for this plate appearance on every full call
  int RunMargin = 0;
  int CurrentBattingPlace = 1;
  int Inning = 1;
  ResultCode LastPlayResult;
  int BatterHomeRunsToday = 0;
  int HalfInningHitBatsmen = 0;
  bool PlayoffGame = false, ChancesOnly = false;
};
void RaiseBeanballChanceOn(Program& p, BeanballPlay& play);
// Whether the score and the batter's place make a beanball thinkable at all: the
// last result and the batter's home runs today are read only when it does.
bool BeanballSituation(const BeanballPlay& play);

// ---- Time-outs, balls hitting runners and catcher's interference.

struct InterruptionPlay {
  ResultCode PlayResult;
  Bases BasesOccupied;
  int Outs = 0;
  int CatcherRange = 0;              // the catcher's FieldingRange at catcher
  bool BatterHasBeenUp = false;      // an at-bat or a walk in this game already
  bool StealCalled = false, BuntOn = false;
};
void DrawTimeHitRunnerInterferenceOn(Program& p, InterruptionPlay& play);
void ConvertRundownGrounderOn(Program& p, InterruptionPlay& play);
// The odd plays of an empty infield: half of the grounders and singles become the
// wacky play, every other result an odd out, hit or extra base.
void ConvertOddBasesEmptyPlayOn(Program& p, InterruptionPlay& play);

// ---- Rain.

// Asked every pitch of a wet day: the play holds no copy of the sky or the result.
struct RainPlay {
  ResultCode PlayResult;  // written only when the rain stops play
  int GameRainedOut = 0;
  bool DoubleheaderGame = false;
  std::string_view Precipitation = "None";  // the sky's text, owned by the caller
  int Inning = 1, BattingSide = 1, Outs = 0, Balls = 0, Strikes = 0;
  bool BasesEmpty = true;
  int HomeRuns = 0, VisitorRuns = 0, HalfInningRuns = 0;
  bool PlayoffGame = false, InternetGame = false, StealCalled = false, BuntOn = false;
  int LatestPitcherBattersFaced = 0;  // the fielding side's latest pitcher, this game
  bool RainDelaysRule = false, RainoutsRule = false;
};
// False when no rain can stop the play: a doubleheader's game, or a dry sky
// ("None", "Threatening" in any case). The draw then makes no draws.
bool RainMayInterrupt(bool doubleheaderGame, std::string_view precipitation);
// Whether the sky is one of the wet ones that give odds of a delay (any case).
bool SkyMayDelayPlay(std::string_view precipitation);
// The inning's two checks on a delay, drawn under any sky that is not dry: false
// when the inning rules a delay out.
bool RainInningAllowsDelay(Program& p, int inning);
// The same draws where their answer is not read (a sky neither dry nor wet, whose
// odds of a delay are nil): only a draw that decides how many follow is made, and
// the rest are passed over.
void PassRainInningChecks(Program& p, int inning);
void DrawRainInterruptionOn(Program& p, RainPlay& play);

// ---- Bunts.

struct BuntPlay {
  ResultCode PlayResult;
  std::string BuntHitCall;  // "BUNT-SAC" or "BUNT-HIT"
  Bases BasesOccupied;
  int Outs = 0, Balls = 0, Strikes = 0, BallsForWalk = 4, StrikesForStrikeout = 3;
  bool PitchByPitch = false;
  std::string BuntCall;  // "SAC", "HIT" or empty
  bool SqueezeOn = false;
  std::string InfieldDefense = "NORMAL";
  int MatchupBatterYear = 2000;
  int BuntSacRating = 100, BuntHitRating = 100;  // as stored: 100 + the rating
  int ThirdRunnerSpeed = 0;                      // the runner on third's BaseRunningRating
  int CatcherRange = 0, FirstBaseRange = 0, ThirdBaseRange = 0;
};
// The chance in percent that the attempt is a good bunt (after BuntHitCall is set).
double GoodBuntChance(Program& p, const BuntPlay& play);
void ResolveBuntAttemptOn(Program& p, BuntPlay& play);

}  // namespace bb
