// The working state the runner-advancement resolvers share while they finish one
// play: each runner's safe chance, the runners and fielders of the decision, the
// base coach's question, the race at the base and the single's throw. Held in the
// play's flags, so the play reset returns all of it to these values.
#pragma once

#include <array>
#include <string>

#include "program/game_codes.h"

namespace bb {

// What a forced result says of the play's outfield throws: nothing (no entry was
// used), no error ever, or an error on every throw ("+E").
enum class ForcedThrow : unsigned char { NotForced, NoError, AlwaysError };

// How close the race at a base is told.
enum class Closeness : unsigned char { None, Easy, Normal, Close, Dead };

struct RunnerAdvanceFlags {
  // ---- The decision.
  std::array<int, 5> SafeChance{};  // by base slot 1..4
  int AdvancingRunnerSlot = 0;
  int TrailingRunnerSlot = 0;
  int RunMargin = 0;
  int ContinuationResolved = 0;
  int SingleContinuationRan = 0;
  bool ThrowAtLeadRunner = false;
  bool TrailingRunnerSent = false;
  Flag SendDecision;  // the grounder resolver's send ("Y"/"N"; empty undecided)
  Flag ThrowDecision = "N";
  // ---- The base coach's question (texts built only when a person is asked).
  std::string BaseCoachQuestion;
  int BaseCoachDecidingSide = 0;
  int BaseCoachRunner = 0;
  // ---- The race at a base.
  int TargetBase = 0;
  int RaceSafeChance = 0;
  int PlayedRunnerBase = 0;
  Closeness PlayCloseness = Closeness::Normal;
  bool ThrowHighlight = false;
  int TagUpAppeal = 0;
  int NoPlayOnRunner = 0;
  int TagLineState = 99;  // undecided
  int InjuryExposedRunner = 0, InjuryExposedBase = 0;
  int HalfInningRecapDone = 0;
  // ---- Names the lines use (trimmed last names).
  std::string RunnerName, ScoringRunnerName, RelayFielderName;
  // ---- Who fields, takes and relays the throw (positions 1..9; 0 none).
  int BallFielder = 0;
  int RelayFielder = 0;
  // ---- The field animation: the runner thrown at and each runner's destination
  //      by his base at the start of the play.
  int ThrowTargetRunner = 0;
  std::array<int, 4> RunnerDestination{};
  // ---- The single's throw.
  int SingleThrowMade = 0;
  int ErrorExtraBase = 0;
  int PauseLineShown = 0;
  int BatterToSecondHandled = 0;
  int ThirdBaseAdvanceNoted = 0;
  int NoRbiOnRun = 0;
  int StopSignRunThrough = 0;
  int RunnerStumbled = 0;
  int HoldLineNumber = 0;
  std::array<double, 3> FielderAssistRate{};  // [1] real, [2] replay
  int AutoTagAdvance = 0;  // the tag-up's runner goes without a throw
  // ---- Tag-ups, the outfield liner, the double and the stretched hit.
  int TagUpRunThrough = 0;          // the held runner on third went anyway
  bool TrailingRunnerMayGo = false;  // the throw has a trailing runner who may be sent
  int DoubledOffBase = 0;           // base of the runner the liner's catch may double off
  int ThrowPlayedOut = 0;           // the double's throw was played (no ball-return line)
  bool LeadRunCounts = true;        // the lead runner's run counts on the time play at third
  int StretchTargetBase = 0;        // the base the stretch tried (3 or 4)
  Flag StretchRunnerSafe = " ";
  int HomeRunPlayedAsTriple = 0;  // the result picker turned a home run into a triple
  int BatterTurnAnimated = 0;     // the batter's turn past first was animated already
  int SacrificeCredited = 0;  // the play's sacrifice was scored (once a play)
  ForcedThrow ForcedThrowError = ForcedThrow::NotForced;
  // Positions charged with an error on this play, in order (digits).
  std::string PlayErrorPositions;
  friend bool operator==(const RunnerAdvanceFlags&, const RunnerAdvanceFlags&) = default;
};

}  // namespace bb
