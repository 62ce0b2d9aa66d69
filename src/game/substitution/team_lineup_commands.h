// The mouse on a line of a team box on the game screen: the left button opens the
// player's card, the right button on a bench line sends him up to pinch hit, on a
// bullpen line brings him in to pitch, and on a lineup line opens the lineup display
// menu.
#pragma once

namespace bb {

struct Program;
class GameScreenModel;

// What the window does after the command.
enum class TeamLineupAction : unsigned char { None, ShowPlayerCard, ShowLineupMenu };

// `line` 1..10 is the visitors' box, 11..20 the home box; `button` 1 left, 2 right.
TeamLineupAction TeamLineupMouseDown(Program& p, GameScreenModel& m, int line, int button);

}  // namespace bb
