// The animations of single lines: glides to the line's points, a fielder's bobble,
// a loose ball and a mound visit. Each appends frames to the stage.
#pragma once

namespace bb {

struct FieldStage;
struct PlayFacts;

// Line `line`'s points from the engine's handlers put on this field: a fielder's
// glide point, a runner's point for the runner bound for that base, and the
// batter-runner's point of a glide line.
void TakeLinePoints(FieldStage& s, int line);
// The trot of a home run with men on: the handlers keep one runner point per line,
// so each runner's point on each trot line is laid out here (the runner from third
// and the one from second reach the plate on the second trot line, the one from
// first on the third, the batter on the last), standing apart at the plate.
void LayHomeRunTrot(FieldStage& s);
// Fielders, runners and the batter-runner glide to the points of line AnimatedLine.
void GlideToLinePositions(FieldStage& s);
// The base steps of one glide (75 on a home run's trot, else 55), scaled.
int GlideStepCount(const FieldStage& s);
// Fielder `fielder` juggles the ball; these frames are paced by their own waits and
// are not kept for the replay.
void AnimateFielderBobble(FieldStage& s, int fielder);
// How many times he juggles it (drawn from the screen's generator).
int BobblePassCount(FieldStage& s);
// The ball thrown to `base` gets away and rolls.
void AnimateLooseBall(FieldStage& s, int base);
// The catcher walks to the mound and back.
void AnimateMoundVisit(FieldStage& s);
// After an argument or a fight: the figures involved jostle, then each ejected
// player walks off (the pitcher, the batter, the catcher, then the fielders the
// play's lines show ejected). `battingSide` 1 visitors, 2 home.
void WalkEjectedPlayersOff(FieldStage& s, int battingSide);
// Someone argued or was ejected on this play.
bool EjectionScene(const PlayFacts& f);

}  // namespace bb
