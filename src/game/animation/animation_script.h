// The field animation of a play, computed when the play is presented: the stage of
// the game screen takes the play's facts, then each Animate step of the play's
// script gets its frames. Nothing is computed while zoomed, in quick play, without
// a screen or with the chalkboard off.
#pragma once

namespace bb {

struct Program;
struct ScriptStep;
struct PlayScript;
struct StageFrame;
struct FieldStage;
class GameScreenModel;

// The Animate code of the ejected players' walk off the field after a fight.
inline constexpr int kEjectionWalkCode = 900;
// The Animate code of a throw that got away on its line: the ball rolls loose and
// the fielder who takes the throw runs after it.
inline constexpr int kLooseBallCode = 901;

// The screen's stage (made the first time).
FieldStage& StageOf(GameScreenModel& m);
// Starts the play's animation; false when the play is not animated.
bool BeginPlayAnimation(Program& p);
// The frames of one Animate step (its code and line), added to the script.
void AnimateScriptStep(Program& p, ScriptStep& step, PlayScript& script);
// The frame drawn on the display list: every sprite's parts moved together, the
// ball and its shadow.
void ApplyStageFrame(GameScreenModel& m, const StageFrame& frame);

}  // namespace bb
