// Stand-in for the computer manager's in-game decisions until that subsystem is
// built: no bunts, steals, pitchouts, pickoffs or intentional walks are called. A
// runner who must leave is replaced from the bench. No defensive replacement is
// made and no position move is announced.
#include <string>

#include "program/program.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "manager/computer_lineups.h"
#include "manager/in_game_decisions.h"
#include "stand_ins/stand_in_rosters.h"
#include "store/records/player_record.h"
#include "store/records/team_record.h"

namespace bb {

void DecideBuntOrSqueeze(Program&) {}
void DecideStealOrHitAndRun(Program&) {}
void DecidePitchoutOrPickoff(Program&) {}
void DecideIntentionalWalk(Program& p) { (void)p; }

void ChoosePinchRunner(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  d.PinchRunnerMade = 0;
  int side = g.BattingSide;
  int base = d.RunnerBase;
  int target = d.PinchRunTarget;
  if (base < 1 || base > 3 || target <= 0 || g.Runners.RunnerOnBase(base) != target) return;
  if (g.PlayerAtPosition[side][1] == target) return;
  int place = BattingPlaceOf(g, side, target);
  if (place == 0) place = d.InjuredBatterPlace;
  if (place < 1 || place > 9) return;
  int runner = 0;
  for (int idx = 1; idx <= kRosterSize && runner == 0; ++idx) {
    if (OnBench(p, side, idx) && !IsPitcher(p, side, idx)) runner = idx;
  }
  if (runner == 0) return;
  for (int pos = 1; pos <= 10; ++pos) {
    if (g.PlayerAtPosition[side][pos] == target) g.PlayerAtPosition[side][pos] = 0;
  }
  g.Runners.slot[base].RunnerOnBase = runner;
  g.BattingOrder[side][place] = runner;
  g.BattingOrderPosition[side][place] = 12;
  g.SubstitutionMark[side][runner] = "PR";
  d.PinchRunnerMade = 1;
  AppendTextLine(p, Trim(SidePlayer(p, side, runner).LastName) + " is the new runner at " + OrdinalName(base));
}

void MakeDefensiveReplacement(Program&, int) {}
void AnnounceDefensiveMoves(Program&) {}

void ClearPendingChallenge(Program& p) { Driver(p).ChallengeOfferDue = 0; }
void OfferReplayChallenge(Program&) {}

}  // namespace bb
