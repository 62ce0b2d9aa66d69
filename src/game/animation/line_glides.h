// The animations of single lines: glides to the line's points, a fielder's bobble,
// a loose ball and a mound visit. Each appends frames to the stage.
#pragma once

namespace bb {

struct FieldStage;
struct PlayFacts;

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
