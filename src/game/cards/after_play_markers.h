// The script player's steps that read the program: the ball marker and the
// milestone marker of a shown play, carried out on the game screen when the script
// reaches them.
#pragma once

namespace bb {

struct Program;
class GameScreenModel;
struct PlayerCardState;
struct ScriptPlayer;
struct ScriptStep;
struct PlayScript;

// Places the marker of a `Marker` step, or works out the banner and card of a
// `Milestone` step and puts their timed steps next in the player. Answers the
// milliseconds to wait (the third out's hold), 0 for none.
int PlayMarkerStep(Program& p, GameScreenModel& m, PlayerCardState& card, ScriptPlayer& player, const ScriptStep& step);

// Works the marker steps of a play's script out as the play is presented, while the
// game still stands at the play: the runner advancement's marker goes before the
// play's other markers, each ball marker's label and shape and each milestone's
// texts are kept in the screen's placed markers, and the step names its entry. The
// screen's items are left as they were; the steps put them up when their time comes.
void PlaceScriptMarkers(Program& p, GameScreenModel& m, PlayScript& script);

// Gives the player the hook that does these steps.
void AttachMarkerSteps(Program& p, GameScreenModel& m, PlayerCardState& card, ScriptPlayer& player);

}  // namespace bb
