// "Change Player Home Park" (ZTChangePlayerHomePark) without its window: the lists
// of real-life leagues, seasons and ballparks for the player at TeamSlot, RosterIndex,
// what they select, and the one change a double-click (or a league click) makes
// after its warning. The change is made in the working set only; the window that
// opened the player card saves the team.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

struct HomeParkChoices {
  std::string caption;               // "Change home park for " & his short name
  std::vector<std::string> leagues;  // 20 entries: "1-National", "2-American", leagues 3..20
  std::vector<int> seasons;          // 1876..2050
  std::vector<std::string> parks;    // the named parks in name order
  std::vector<int> parkNumbers;      // the park behind each entry
  int league = -1, season = -1, park = -1;  // the entries selected (-1 none)
};

// Each time the window becomes active: the catalogue is read again and the lists are
// built and set to the player's StatLeague, StatYear and StatParkNumber.
HomeParkChoices LoadHomeParkChoices(Program& p);

enum class HomeParkList { League, Season, Park };
// A click on league `entry`, or a double-click on season or park `entry`: the
// warning is asked and, on Yes, the player's figure changes (the park also becomes
// ParkNumber). True when something changed; either answer closes the window.
bool ChangeHomePark(Program& p, const HomeParkChoices& choices, HomeParkList list, int entry);

}  // namespace bb
