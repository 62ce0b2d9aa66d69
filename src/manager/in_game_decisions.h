// The computer manager's decisions during a game: the offence's bunts, squeezes and
// steals, the defence's pitchouts, pickoffs and intentional walks, the alignment,
// pinch runners and hitters, relief pitchers and the bullpen, and replay challenges.
#pragma once

namespace bb {

struct Program;

void DecideBuntOrSqueeze(Program& p);
void DecideStealOrHitAndRun(Program& p);
void DecidePitchoutOrPickoff(Program& p);
void DecideIntentionalWalk(Program& p);
void SetDefensiveAlignment(Program& p);
// Sends in a runner for the runner the driver named (base, target, open position);
// sets PinchRunnerMade.
void ChoosePinchRunner(Program& p);
// True when the batting side should look for a pinch hitter now.
bool ShouldConsiderPinchHitter(Program& p, int side);
void ListPinchHitCandidates(Program& p);
void ChoosePinchHitter(Program& p);
// True when the fielding side should consider changing its pitcher now.
bool ShouldConsiderReliever(Program& p, int side);
void ChooseReliefPitcher(Program& p);
// The side's bullpen: warm-ups, and a pitcher brought in when the mound is empty.
void ManageBullpenWarmups(Program& p, int side);
void ClearPendingChallenge(Program& p);
void OfferReplayChallenge(Program& p);

}  // namespace bb
