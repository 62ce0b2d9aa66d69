// What pointing at the game screen does: a press on a fielder, a runner, the batter,
// a team box's header or footer, the pop-up card or the park picture starts a
// substitution, opens a player's card or a pop-up menu, or is refused. The game
// window passes the press (its place or its item, and the button); this module
// tells the refusals (beep or message) and answers which window to open, so a
// test can route every press without a window.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;
class GameScreenModel;
struct ItemId;
struct PlayerCardState;

enum class ScreenAction {
  None,              // nothing to open: the press does nothing, or it was refused
  Redraw,            // the screen changed and is shown again
  QuickBullpen,      // ZTQUICKBULLPEN for `side`
  QuickFielder,      // ZTQUICKFIELDER for `position` (2..9)
  QuickPinchRunner,  // ZTQuickPinchRunner for the runner on `base`, batting at `replacedPlace`
  QuickPinchHitter,  // ZTQuickPinchHitter for the batting side's batter due up
  PlayerCard,        // the player card of `player` of `side`, batter (`cardMode` 'B') or pitcher ('P')
  PopupMenu,         // the menu bar's menu `menu` pops up where the pointer is
  Roster,            // the roster screen of `side`
  AllPlayerCards,    // the player cards of the batting side's lineup
  TeamBoxLine,       // line `line` (1..20: 1..10 side 1, 11..20 side 2) of a team box was pressed
};

struct ScreenClick {
  ScreenAction action = ScreenAction::None;
  int side = 0;
  int position = 0;       // QuickFielderPosition
  int base = 0;           // RunnerBase
  int replacedPlace = 0;  // ReplacedRunnerPlace (0 for a runner out of the game)
  int player = 0;         // roster index of the card's player
  int line = 0;           // the team boxes' line, and the button that pressed it
  int button = 0;
  char cardMode = 'B';    // PlayerCardMode
  std::string menu;       // the menu's object name ("QuickMenu", "PlayerPhotosSubMenu", ...)
  bool refreshAfter = false;  // the whole screen is drawn again once the window closes
};

// The control marker is red: the other side of an internet game decides, and a
// press on the field or on a player's card only beeps.
bool ControlLockRed(const GameScreenModel& m);

// A press of `button` (1 left, 2 right) on the item `id`. Refusals are told here
// through the program's prompt; the pop-up card's state is read for its name bar
// and hidden where the press asks for it.
ScreenClick ScreenItemPressed(Program& p, GameScreenModel& m, PlayerCardState& card, const ItemId& id, int button);
// The same for a press at a point of the screen (twips of the window): the item
// shown on top there, as the display list's hit test finds it. A right press where
// no item answers it is the window's own: the "Quick" menu.
ScreenClick ScreenPointPressed(Program& p, GameScreenModel& m, PlayerCardState& card, int x, int y, int button);

// What the pointer resting on the screen shows besides the pop-up card: over the
// large scoreboard's line score the plays of the half-inning under it, over the
// batter's title the plate appearances he has had today. The half-inning shown is
// kept here by whoever owns the screen.
struct ScoreboardHover {
  int inning = 0;
  int side = 0;
};
// A move of the pointer to a point of the screen (twips). True when the screen changed.
bool ScreenPointMoved(Program& p, GameScreenModel& m, ScoreboardHover& shown, int x, int y);

// The short box score the scoreboard's count panel shows: the box score so far, cut
// after its second pitching table (the lines up to the empty line that ends it).
std::vector<std::string> ShortBoxLines(const std::vector<std::string>& box);

// The very start of a game, when the fielders' controls refuse: the first inning,
// the visitors at bat, nobody out, no run and no runner.
bool ScreenOpeningState(Program& p);

}  // namespace bb
