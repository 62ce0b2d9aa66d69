// What the roster window calls of its manager tab: the display date the tab's
// calendar picks and takes, and the list of the team's played games for the box
// scores (that one belongs to the box-score list's own code).
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;
struct RosterScreenState;

struct CalendarDate {
  int month = 4;
  int day = 1;
};
// The days of a month of the game calendar (February 28; 31 for a month outside 1..12).
int DaysInCalendarMonth(int month);

// PickDisplayDate: the team's stored display date, or `today` when it has none, the
// day kept within the month; becomes the display date.
CalendarDate PickDisplayDate(Program& p, int team, CalendarDate today);
// UpdateCalendarDates: the calendar's date becomes the display date and the team's
// stored one, and ResetDate runs. True when the window is to refresh its date
// captions and grid (not while the window is loading).
bool UpdateCalendarDates(Program& p, RosterScreenState& s, int team, CalendarDate calendar);

// The team's games for the box-score list: the header, the lines (played games,
// then a line of dashes and the coming games), and the played-games index behind
// each (0 for the dashes and the coming games). With the daily-lineup starters grid
// (`startGrid`, its rows the games of `games`), a coming game also names the two
// starting pitchers planned for it when the league uses daily lineups.
struct TeamGamesList {
  std::string header;
  std::vector<std::string> lines;
  std::vector<int> resultIndex;
};
struct TextGrid;
struct TeamGameTables;
TeamGamesList DisplayGames(Program& p, const TextGrid* startGrid = nullptr, const TeamGameTables* games = nullptr);

}  // namespace bb
