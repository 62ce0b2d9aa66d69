// The rules the ball and runner animations apply at fixed points, by name: where
// the ball is met, the air-ball and base-hit families, the grounder and bunt
// families, the runners' targets on the ball line, the sprites' dressing before a
// play and the replay recorder.
#pragma once

namespace bb {

struct FieldStage;
struct StageFrame;

// How close the ball of the play comes to its fielder (1..10), drawn when the play
// is shown and shortened by the handlers' cut of his reach.
int DrawBallCloseness(FieldStage& s);
// Where a ball to an infielder or an outfielder is met (the ball target).
void PickInfieldBallSpot(FieldStage& s);
void PickOutfieldBallSpot(FieldStage& s);
// The families "FO", "FOE", "PO", "LO", "S", "D", "T", "HR": target, arc, steps,
// flight mode and the destinations of the fielders who take part.
void ApplyAirBallAndHitRules(FieldStage& s);
// The families "GB", "GBE", "BANG", "BANGS", "GOODBUNT", "BADBUNT",
// "ODD-BASES-EMPTY-OUT", "RUNDOWN-GB".
void ApplyGroundBallRules(FieldStage& s);
// Where the runners and the batter-runner go on the ball line AnimatedLine.
void SetBallLineTargets(FieldStage& s);
// The replay keeps each frame of the last play (up to its room; nothing while
// paused).
void RecordReplayFrame(FieldStage& s, const StageFrame& frame);
// The replay emptied for the next play.
void ClearReplay(FieldStage& s);

}  // namespace bb
