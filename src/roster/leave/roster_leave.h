// Leaving the roster window: the "&Ok" button, "Exit Roster" and the close box, with
// the roster and pitcher limit questions, the lineup checks before and during a
// game and the internet hand-over, and the "Set Roster" command that has the
// computer general manager cut or fill the active roster to a limit. Each check
// puts its message to the person through the program's prompts; the result tells
// the window whether it hides and what it clears.
#pragma once

#include <array>
#include <string>

namespace bb {

struct Program;
struct RosterScreenState;

// What leaving keeps from one call to the next during a game: each side's lineup
// passed the pre-game checks ("Y"), and the game has been seen to start ("Y"; it
// stays so).
struct RosterLeaveState {
  std::array<std::string, 3> SideLineupReady{"", "N", "N"};
  std::string GameStartedFlag = "N";
};

struct RosterLeaveResult {
  bool hide = false;             // the window hides
  bool pickCleared = false;      // RosterIndex and the picked player are 0, the drag picture hidden
  bool saved = false;            // outside a game: the club was saved and the slots emptied
  bool showLineupCard = false;   // the designated hitter was turned off: draw the lineup card again
  bool opponentReadyHidden = false;
};

// The players of the working slot's club available today (active and not
// unavailable) and those of them whose primary position is pitcher.
struct AvailableRoster {
  int players = 0;
  int pitchers = 0;
};
AvailableRoster CountAvailableRoster(const Program& p, int slot);

// "&Ok": the limit questions (only before the first out of a league game, or of an
// exhibition under the league's roster rules), the display date into the manager
// record, the lineup checks of the working slot during a game, then ExitRoster.
// `visible`: the window is shown.
RosterLeaveResult RosterOkCommand(Program& p, RosterScreenState& s, RosterLeaveState& leave, bool visible);

// "Exit Roster": outside a game the club is saved and the window hides; before the
// first play both lineups are checked and the game declared ready; during play the
// substitutions are checked; in an internet game the lineup goes to the peer.
RosterLeaveResult ExitRoster(Program& p, RosterScreenState& s, RosterLeaveState& leave, bool visible);

// The close box: during a game only a beep and the close is refused (false);
// otherwise the exit procedure runs and the window closes (true).
bool RosterCloseRequested(Program& p, RosterScreenState& s, RosterLeaveState& leave, bool visible);

// "Opening Day Limit" (item 1) and "September 1st Limit" (item 2). True when the
// active roster was set again (the grid is to be drawn again).
bool SetRosterToLimit(Program& p, int item);

}  // namespace bb
