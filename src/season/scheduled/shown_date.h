// The date the scheduled-games window shows, the team lists and the hidden selection
// lists: which entries pass the window's league choice, the earliest game still to
// play, the opening date, and the marking commands of the lists.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct ScheduledGamesState;
struct AutoPlayRun;

// 1 when the teams in use come from more than one season year.
int ShowTeamSeasonYears(Program& p);
// The year the window's calendar shows, so that its weekdays are the season's: the
// season year of the first team in use (when it is 1850..2100), else 0 (the calendar
// keeps its own).
int CalendarSeasonYear(Program& p);

// Marks GameInDisplay by the league choice (an entry of choice 1 has a team numbered
// 40 or less, of choice 2 one above 40), moves the shown date to the earliest entry
// in display still to play ("U" or "N"), or to NextShownMonth/Day when none is left,
// and April 1 for a month outside 1..12.
void SetMonthDate(Program& p, ScheduledGamesState& s, int leagueChoice);
// Whether a calendar showing `currentDay` must take its new day before its month, so
// that no step passes through a date that does not exist.
bool CalendarDayFirst(int currentDay, int newMonth);
// The opening date: the schedule's last date as the fallback, then SetMonthDate.
// False (nothing moved) when a tile's "Auto" asked to keep the shown date; the flag
// is cleared.
bool DisplayNextDayOnSchedule(Program& p, ScheduledGamesState& s, AutoPlayRun& run);

// Team numbers in use sorted by city with the exchange sort (swap when the name at i
// is greater than the one at j), and the list texts (15-character cities).
std::vector<int> SortedTeamNumbersOf(Program& p);
std::vector<std::string> TeamListItems(Program& p, const std::vector<int>& teams);
// "None", then each team in use in team-number order (its season year first when the
// league mixes years); `numbers` receives the team behind each item.
std::vector<std::string> FavoriteTeamItems(Program& p, std::vector<int>& numbers);

// The captions of day buttons 1..3 for a date; `repaint` gives the repaint's form
// of button 2 ("Play Through" and a line break) rather than the calendar's.
std::array<std::string, 3> DayButtonCaptions(Program& p, int month, int day, bool repaint);
// "April 3"
std::string FullDateText(Program& p, int month, int day);

// The hidden lists' items for the shown date.
std::vector<std::string> SelectListItems(Program& p, int month, int day);
std::vector<std::string> DeselectListItems(Program& p, int month, int day);
// The list clicks over the entries in display; each returns how many changed.
int ApplySelectItem(Program& p, const ScheduledGamesState& s, int item, int month, int day);
int ApplyDeselectItem(Program& p, const ScheduledGamesState& s, int item, int month, int day);

// "Play all games for <team>?": Yes marks every "U" game of the team "N" (whatever
// the league choice and the order) and returns true.
bool SelectAllGamesOfTeam(Program& p, int team);
// Every "U" or "N" game of the team becomes "U"; played games stay.
int DeselectAllGamesOfTeam(Program& p, int team);

}  // namespace bb
