/*
 * Connects the engine's manager port to the free routines that decide for a computer-managed side.
 * Nearly every member passes its arguments straight on, and the class keeps no state of its own:
 * what a decision needs comes from the Program and, where there is one, the side. Only ReviewCall
 * has logic here, running a replay review from opening to answer.
 */
#include "manager/computer_manager.h"

#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "manager/computer_lineups.h"
#include "manager/gm/computer_gm.h"
#include "manager/in_game_decisions.h"
#include "manager/replay_review.h"
#include "program/program.h"

namespace bb {

// Each member hands the call to the computer manager's routine of the same name
// (named with bb:: so the member does not find itself).
const SubstituteCounts& ComputerManager::RateAvailableSubstitutes(Program& p, int side) {
  // The result is a reference handed through from the routine, not a copy; the counts stay in the
  // game's scratch until the side is rated again.
  return bb::RateAvailableSubstitutes(p, side);
}
void ComputerManager::FillOpenFieldingPositions(Program& p, int side) { bb::FillOpenFieldingPositions(p, side); }
void ComputerManager::ChooseComputerLineupPlayers(Program& p, int side) { bb::ChooseComputerLineupPlayers(p, side); }
void ComputerManager::SetComputerBattingOrder(Program& p, int side) { bb::SetComputerBattingOrder(p, side); }
void ComputerManager::SetBothComputerLineups(Program& p) { bb::SetBothComputerLineups(p); }
void ComputerManager::MakeDefensiveReplacement(Program& p, int side) { bb::MakeDefensiveReplacement(p, side); }
void ComputerManager::AnnounceDefensiveMoves(Program& p) { bb::AnnounceDefensiveMoves(p); }
// This routine has a name of its own, so it needs no bb:: to keep the member from calling itself.
// It takes a slot, not a side of the game.
void ComputerManager::MakeComputerRosterMoves(Program& p, int slot) { RunComputerRosterMoves(p, slot); }

void ComputerManager::DecideBuntOrSqueeze(Program& p) { bb::DecideBuntOrSqueeze(p); }
void ComputerManager::DecideStealOrHitAndRun(Program& p) { bb::DecideStealOrHitAndRun(p); }
void ComputerManager::DecidePitchoutOrPickoff(Program& p) { bb::DecidePitchoutOrPickoff(p); }
void ComputerManager::DecideIntentionalWalk(Program& p) { bb::DecideIntentionalWalk(p); }
void ComputerManager::SetDefensiveAlignment(Program& p) { bb::SetDefensiveAlignment(p); }
void ComputerManager::ChoosePinchRunner(Program& p) { bb::ChoosePinchRunner(p); }
bool ComputerManager::ShouldConsiderPinchHitter(Program& p, int side) { return bb::ShouldConsiderPinchHitter(p, side); }
void ComputerManager::ListPinchHitCandidates(Program& p) { bb::ListPinchHitCandidates(p); }
void ComputerManager::ChoosePinchHitter(Program& p) { bb::ChoosePinchHitter(p); }
bool ComputerManager::ShouldConsiderReliever(Program& p, int side) { return bb::ShouldConsiderReliever(p, side); }
void ComputerManager::ChooseReliefPitcher(Program& p, int side) { bb::ChooseReliefPitcher(p, side); }
void ComputerManager::ManageBullpenWarmups(Program& p, int side) { bb::ManageBullpenWarmups(p, side); }
void ComputerManager::WarmComputerBullpen(Program& p, int side) { bb::WarmComputerBullpen(p, side); }
void ComputerManager::ClearPendingChallenge(Program& p) { bb::ClearPendingChallenge(p); }
void ComputerManager::OfferReplayChallenge(Program& p) { bb::OfferReplayChallenge(p); }

void ComputerManager::ChooseStartingPitcher(Program& p, int side) { ChooseComputerStartingPitcher(p, side); }

// Starts from the side's saved lineups and lets the builder complete what they leave open, unlike
// ChooseComputerLineupPlayers, which goes to the builder directly.
void ComputerManager::ChooseLineup(Program& p, int side) { SetComputerLineupsFromSaved(p, side); }

// Opens the review and gives at most one answer, a challenge or letting the call stand.
void ComputerManager::ReviewCall(Program& p) {
  ReplayReviewSession review(p);
  review.Open();
  // A review that is already closed after opening takes no answer, so neither Challenge nor
  // LetStand may be called on it.
  if (review.View().Closed) return;
  const ReplayReviewView& v = review.View();
  // The tests run from left to right, and the random number is drawn only when the review does not
  // run by itself and can be cancelled; reordering them would change the later draws. A
  // ReversalChance of 20 challenges on a draw of 20 or less and lets the call stand on 21.
  bool challenge = review.RunsByItself() || !v.CancelEnabled || p.game->ReversalChance >= RandomInt(p, 39);
  if (challenge) review.Challenge();
  else review.LetStand();
}

}  // namespace bb
