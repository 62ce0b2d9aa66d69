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

// Places the marker of a `Marker` step, or works out the banner and card of a
// `Milestone` step and puts their timed steps next in the player. Answers the
// milliseconds to wait (the third out's hold), 0 for none.
int PlayMarkerStep(Program& p, GameScreenModel& m, PlayerCardState& card, ScriptPlayer& player, const ScriptStep& step);

// Gives the player the hook that does these steps.
void AttachMarkerSteps(Program& p, GameScreenModel& m, PlayerCardState& card, ScriptPlayer& player);

}  // namespace bb
