// The computer manager behind the engine's manager port: its lineups, its in-game
// decisions and its answers to every question put to a person. The Program's
// default; the ports that ask a person derive from it and keep its decisions.
#pragma once

#include "engine/session/ports/manager_port.h"

namespace bb {

class ComputerManager : public ManagerPort {
 public:
  const SubstituteCounts& RateAvailableSubstitutes(Program& p, int side) override;
  void FillOpenFieldingPositions(Program& p, int side) override;
  void ChooseComputerLineupPlayers(Program& p, int side) override;
  void SetComputerBattingOrder(Program& p, int side) override;
  void SetBothComputerLineups(Program& p) override;
  void MakeDefensiveReplacement(Program& p, int side) override;
  void AnnounceDefensiveMoves(Program& p) override;
  void MakeComputerRosterMoves(Program& p, int slot) override;

  void DecideBuntOrSqueeze(Program& p) override;
  void DecideStealOrHitAndRun(Program& p) override;
  void DecidePitchoutOrPickoff(Program& p) override;
  void DecideIntentionalWalk(Program& p) override;
  void SetDefensiveAlignment(Program& p) override;
  void ChoosePinchRunner(Program& p) override;
  bool ShouldConsiderPinchHitter(Program& p, int side) override;
  void ListPinchHitCandidates(Program& p) override;
  void ChoosePinchHitter(Program& p) override;
  bool ShouldConsiderReliever(Program& p, int side) override;
  void ChooseReliefPitcher(Program& p, int side) override;
  void ManageBullpenWarmups(Program& p, int side) override;
  void WarmComputerBullpen(Program& p, int side) override;
  void ClearPendingChallenge(Program& p) override;
  void OfferReplayChallenge(Program& p) override;

  // The side's starter as for a computer side; the lineup from the saved lineups,
  // completed by the builder; a review answered as the computer would.
  void ChooseStartingPitcher(Program& p, int side) override;
  void ChooseLineup(Program& p, int side) override;
  void ReviewCall(Program& p) override;
};

}  // namespace bb
