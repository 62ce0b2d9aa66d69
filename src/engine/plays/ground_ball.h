// Ground balls, bunts and infield plays: the result handlers, the plays at first
// by base state, the throws and their wordings, and the rare infield plays. All
// routines read and write the game state of the play in progress.
//
// The result handlers themselves are declared in ground_ball_handlers.h. With a
// runner on third and fewer than two out a grounder is left as "GB-CONTINUE" for
// runner advancement; a caught popped bunt becomes "PO".
#pragma once

#include "engine/plays/ground_ball_handlers.h"

namespace bb {

struct Program;

// ---- The grounder by base state (called by ResolveGroundBallRunners).
void ResolveGroundBallRunners(Program& p);
void ResolveGrounderBasesEmpty(Program& p);
void ResolveGrounderRunnerOnThird(Program& p);
void ResolveGrounderRunnersOnSecondAndThird(Program& p);
// The double-play chance of a grounder with a runner on first and fewer than two out.
void ComputeDoublePlayChance(Program& p);
// A bang-bang play ruled safe.
void ResolveBangBangSafe(Program& p);

// ---- Bunts handed over whole by the ground-ball handler.
void ResolveSacrificeBunt(Program& p);
void ResolvePoppedBuntWithRunners(Program& p);

// ---- Steps of the play at first.
void AnnounceRaceToBag(Program& p);
void RollThrowingError(Program& p);
void RollCatchError(Program& p);
void NarrateDroppedThrow(Program& p);
void ChargeCatchError(Program& p);
void ChargeFieldingError(Program& p);
void NarrateOutAtFirst(Program& p);
void NarrateThrowToFirst(Program& p);
void NarrateThrowAndScoop(Program& p);

// ---- Wordings of the throws of forces, double plays and runner plays.
void NarrateThrowToSecond(Program& p);
void NarrateThrowToThird(Program& p);
void NarrateThrowHome(Program& p);
void NarrateThrowToSecondNamed(Program& p);
void NarrateThrowToThirdNamed(Program& p);
void NarrateThrowToPlate(Program& p);
void NarrateRelayWording(Program& p);
void NarrateRelayToFirst(Program& p);

// The wording of a fielder carrying the ball to first himself on a close play.
void NarrateRaceToTheBag(Program& p);

}  // namespace bb
