// The animations of a shown play on the stage: the pitch, the ball in play with
// the fielders, and the runners' lines. Each reads the play's facts kept on the
// stage, appends frames, and decides nothing about the game.
#pragma once

namespace bb {

struct FieldStage;

// The pitch of line AnimatedLine: leads, then the ball from the pitcher's hand to
// where the pitch ends.
void AnimatePitch(FieldStage& s);
// The ball put in play on line AnimatedLine: flight, fielders, runners, batter.
void AnimateBallAndFielders(FieldStage& s);
// One runners' line (codes 13, 91..109, 127..129, 300..499) of line AnimatedLine.
void AnimateRunners(FieldStage& s);

// The steps of the pitch's flight from `distance` twips, before the whole part is
// taken (at least 10).
double PitchStepCount(const FieldStage& s, double distance);

}  // namespace bb
