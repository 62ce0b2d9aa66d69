// The roster window's commands that hand a player or the club to another window:
// the player card on its usage view, the player and statistics editors, the
// printed cards, the photo window and the team editor. Each checks the pick and
// sets what the other window reads, then asks the window to open it.
#pragma once

#include <functional>

namespace bb {

struct Program;
struct RosterScreenState;

enum class RosterLinkWindow { PlayerCard, PlayerEditor, PlayerStatEditor, PlayerCards, PlayerPhotos, TeamEditor };
using RosterLinkOpener = std::function<void(RosterLinkWindow)>;

struct RosterLinkOutcome {
  bool redrawGrid = false;
  bool hidePick = false;  // the drag panel and the player menu entry
};

// "Player Usage And Availability": the card on its usage view for the first player
// listed (`firstListed`), from one of the first six tabs; otherwise refused.
RosterLinkOutcome PlayerUsageAndAvailability(Program& p, RosterScreenState& s, int tab, int firstListed,
                                             const RosterLinkOpener& open);
// The player menu's "Usage": the card on its usage view for the picked player.
RosterLinkOutcome PlayerUsage(Program& p, RosterScreenState& s, const RosterLinkOpener& open);
// "Modify Player Information": the player editor for the picked player, after the
// league-file warning.
RosterLinkOutcome ModifyPlayerInformation(Program& p, RosterScreenState& s, const RosterLinkOpener& open);
// "Edit Player Statistics": the statistics editor on the real (1) or replay (2) set.
RosterLinkOutcome EditPlayerStatistics(Program& p, RosterScreenState& s, int statSet, const RosterLinkOpener& open);
// "Print Player Cards".
void PrintPlayerCards(Program& p, const RosterLinkOpener& open);
// "Player Photos, Nicknames, Uniforms": the photo window, marked as opened from the
// roster window until the roster window is left (LeftRosterWindow).
void PlayerPhotos(Program& p, const RosterLinkOpener& open);
// "Modify Team": the team editor for this club; the next depth-chart redraw is skipped.
void ModifyTeam(Program& p, RosterScreenState& s, const RosterLinkOpener& open);
// What leaving the roster window clears of the links.
void LeftRosterWindow(Program& p);

}  // namespace bb
