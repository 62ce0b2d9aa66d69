/*
 * Picks the date and the entries the scheduled-games window shows, builds the texts of its lists
 * and buttons, and moves entries between 'U' and 'N'. DisplayNextDayOnSchedule sets a fallback
 * date and hands over to SetMonthDate, which fills GameInDisplay and looks for the earliest game
 * still to play. The list clicks change only entries marked there, so SetMonthDate has to run
 * before them. The two commands for a single team go through the whole schedule and ignore those
 * marks. Statuses are changed in place in the calendar's schedule table, which ScheduledRun::Start
 * counts for its 'N' games.
 */
#include "season/scheduled/shown_date.h"

#include <algorithm>
#include <cstddef>
#include <set>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "platform/grid/exchange_sort.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "manager/settings/manager_settings.h"
#include "platform/desktop/prompt.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "season/autoplay/auto_play.h"
#include "season/scheduled/scheduled_state.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "store/settings/text_tables.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {

int Count(Program& p) { return p.calendar->ScheduledGameCount; }
ScheduleGameRecord& Entry(Program& p, int i) { return p.calendar->ScheduleTable[U(i)]; }
// Slot 1 holds the visiting team and slot 2 the home team; a zero in either means the entry is no
// game.
bool TwoTeams(const ScheduleGameRecord& e) { return e.GameTeamNumbers[1] != 0 && e.GameTeamNumbers[2] != 0; }
const TeamRecord& Team(Program& p, int t) { return p.directory->TeamTable[U(t)]; }
// The resize both pads and cuts: "Boston" gets nine blanks, and a longer name loses what follows
// its 15th character.
std::string City15(Program& p, int t) {
  std::string c = Team(p, t).TeamCity;
  c.resize(15, ' ');
  return c;
}
const std::string& Month3(Program& p, int m) { return TableText(p.settings->tables.MonthNames, m); }
const std::string& MonthFull(Program& p, int m) { return TableText(p.settings->tables.MonthFullNames, m); }
// An entry past the end of the marks counts as not in display, so this can be asked before
// SetMonthDate has sized them.
bool InDisplay(const ScheduledGamesState& s, int i) { return U(i) < s.GameInDisplay.size() && s.GameInDisplay[U(i)] == 1; }

}  // namespace

// Month and day 0 match no real date, so the next comparison with the shown date has to differ.
void ClearPaintCache(ScheduledGamesState& s) {
  s.PaintedMonth = s.PaintedDay = 0;
  s.PaintedGameStatus.clear();
}

void ClearTileTables(ScheduledGamesState& s) {
  s.ShownGames.clear();
  s.GameOfTile.clear();
  s.TileOfGame.clear();
}

int ShowTeamSeasonYears(Program& p) {
  // The set keeps distinct years: 1975, 1975 and 1980 leave two, giving 1. No teams in use gives
  // 0.
  std::set<int> years;
  for (int t : TeamsInUse(p)) years.insert(Team(p, t).TeamSeasonYear);
  return years.size() > 1 ? 1 : 0;
}

int CalendarSeasonYear(Program& p) {
  // A team whose year is out of range is passed over and the next one tried, so years 0 and 1975
  // give 1975.
  for (int t : TeamsInUse(p)) {
    const int year = Team(p, t).TeamSeasonYear;
    if (year >= 1850 && year <= 2100) return year;
  }
  return 0;
}

void SetMonthDate(Program& p, ScheduledGamesState& s, int leagueChoice) {
  // Entries are numbered from 1, hence the extra element. The marks grow with the schedule and are
  // not shortened here.
  if (s.GameInDisplay.size() < U(Count(p) + 1)) s.GameInDisplay.resize(U(Count(p) + 1), 0);
  int minimum = 99999;
  for (int i = 1; i <= Count(p); ++i) {
    const ScheduleGameRecord& e = Entry(p, i);
    if (!TwoTeams(e) || e.ScheduledGameStatus == 'D') continue;
    const int v = e.GameTeamNumbers[1], h = e.GameTeamNumbers[2];
    bool shown = leagueChoice == 0;
    // One team on the right side is enough: a game between teams 38 and 45 passes both choice 1
    // and choice 2.
    if (leagueChoice == 1) shown = v <= 40 || h <= 40;
    if (leagueChoice == 2) shown = v > 40 || h > 40;
    s.GameInDisplay[U(i)] = shown ? 1 : 0;
    // The mark is set before this test, so a played game stays in display but cannot become the
    // next date.
    if (!shown || (e.ScheduledGameStatus != 'U' && e.ScheduledGameStatus != 'N')) continue;
    const int key = DateKey(e.ScheduledMonth, e.ScheduledDay);
    // The strict comparison keeps the first entry found for a date. When nothing passes, the date
    // already in the state is left as it was.
    if (key < minimum) {
      minimum = key;
      s.NextShownMonth = e.ScheduledMonth;
      s.NextShownDay = e.ScheduledDay;
    }
  }
  if (s.NextShownMonth < 1 || s.NextShownMonth > 12) {
    s.NextShownMonth = 4;
    s.NextShownDay = 1;
  }
  // The game state gets the same date; ScheduledRun::ProgressText reads it from there.
  Game(p).ScheduleMonth = s.NextShownMonth;
  Game(p).ScheduleDay = s.NextShownDay;
}

// Going from January 31 to April 30 month first would pass through April 31, so the day is set
// first. For February, 29 already counts as too high, whatever the year.
bool CalendarDayFirst(int currentDay, int newMonth) {
  if (newMonth == 2) return currentDay > 28;
  if (newMonth == 4 || newMonth == 6 || newMonth == 9 || newMonth == 11) return currentDay == 31;
  return false;
}

bool DisplayNextDayOnSchedule(Program& p, ScheduledGamesState& s, AutoPlayRun& run) {
  // The request holds for one call: it is cleared here, and the next call moves the date again.
  if (run.KeepDisplayedDay == 1) {
    run.KeepDisplayedDay = 0;
    return false;
  }
  s.NextShownMonth = 1;
  s.NextShownDay = 1;
  bool anyGame = false;
  for (int i = 1; i <= Count(p); ++i) {
    const ScheduleGameRecord& e = Entry(p, i);
    anyGame = anyGame || TwoTeams(e);
    // A later month brings its own day along, so the day of an earlier month is not carried over:
    // May 30 followed by June 2 gives June 2, not June 30.
    if (TwoTeams(e) && e.ScheduledMonth > s.NextShownMonth) {
      s.NextShownMonth = e.ScheduledMonth;
      s.NextShownDay = e.ScheduledDay;
    }
    if (e.ScheduledMonth == s.NextShownMonth && e.ScheduledDay > s.NextShownDay) s.NextShownDay = e.ScheduledDay;
  }
  // A schedule without a game opens on April 1.
  if (!anyGame) s.NextShownMonth = s.NextShownDay = 0;
  // This replaces the last date with the earliest game still to play, if there is one. Month 0
  // from an empty schedule is out of range and becomes April 1 there.
  SetMonthDate(p, s, run.LeagueDisplayChoice);
  return true;
}

std::vector<int> SortedTeamNumbersOf(Program& p) {
  std::vector<int> t = TeamsInUse(p);
  auto at = [&t](int i) -> int& { return t[static_cast<std::size_t>(i)]; };
  // The sort works on positions in t and compares the 15-character names. An empty list gives the
  // bounds 0 and -1.
  ExchangeSort(
      0, static_cast<int>(t.size()) - 1, [&](int j, int i) { return City15(p, at(i)) > City15(p, at(j)); },
      [&](int i, int j) { std::swap(at(i), at(j)); });
  return t;
}

std::vector<std::string> TeamListItems(Program& p, const std::vector<int>& teams) {
  std::vector<std::string> items;
  for (int t : teams) items.push_back(City15(p, t));
  return items;
}

std::vector<std::string> FavoriteTeamItems(Program& p, std::vector<int>& numbers) {
  std::vector<std::string> items{"None"};
  // Both lists start with the "None" item and grow together, so numbers[i] stays the team behind
  // items[i].
  numbers.assign(1, 0);
  const bool years = ShowTeamSeasonYears(p) == 1;
  for (int t : TeamsInUse(p)) {
    items.push_back((years ? std::to_string(Team(p, t).TeamSeasonYear) : std::string()) + City15(p, t));
    numbers.push_back(t);
  }
  return items;
}

std::string FullDateText(Program& p, int month, int day) { return MonthFull(p, month) + " " + std::to_string(day); }

std::array<std::string, 3> DayButtonCaptions(Program& p, int month, int day, bool repaint) {
  const std::string shortDate = Month3(p, month) + " " + std::to_string(day);
  return {"Play " + shortDate, (repaint ? "Play Through\r" : "Play Through ") + shortDate, "Play " + MonthFull(p, month)};
}

// The order is a contract: the position of a text here is the `item` that ApplySelectItem switches
// on.
std::vector<std::string> SelectListItems(Program& p, int month, int day) {
  return {FullDateText(p, month, day) + " only", "All of " + MonthFull(p, month),
          "Through " + Month3(p, month) + " " + std::to_string(day), "All Games"};
}

// There is no "Through" item here, so "All Games" is item 2, while in the select list it is item
// 3.
std::vector<std::string> DeselectListItems(Program& p, int month, int day) {
  return {Month3(p, month) + " " + std::to_string(day), MonthFull(p, month), "All Games"};
}

namespace {

// Moves the entries in display with status `from` to `to` when `in` takes them.
template <class In>
int Remark(Program& p, const ScheduledGamesState& s, char from, char to, In in) {
  // Only entries that had status `from` are counted, so repeating the same click returns 0.
  int changed = 0;
  for (int i = 1; i <= Count(p); ++i) {
    ScheduleGameRecord& e = Entry(p, i);
    if (!InDisplay(s, i) || e.ScheduledGameStatus != from || !in(e)) continue;
    e.ScheduledGameStatus = to;
    ++changed;
  }
  return changed;
}

}  // namespace

int ApplySelectItem(Program& p, const ScheduledGamesState& s, int item, int month, int day) {
  return Remark(p, s, 'U', 'N', [&](const ScheduleGameRecord& e) {
    switch (item) {
      case 0: return e.ScheduledMonth == month && e.ScheduledDay == day;
      case 1: return e.ScheduledMonth == month;
      // For May 3 this takes all of April and May 1 to 3. Months compare by number, so January
      // comes before any other month.
      case 2: return e.ScheduledMonth < month || (e.ScheduledMonth == month && e.ScheduledDay <= day);
      case 3: return true;
      default: return false;
    }
  });
}

int ApplyDeselectItem(Program& p, const ScheduledGamesState& s, int item, int month, int day) {
  // The reverse of selecting: only 'N' goes back to 'U', so played games are not touched.
  return Remark(p, s, 'N', 'U', [&](const ScheduleGameRecord& e) {
    switch (item) {
      case 0: return e.ScheduledMonth == month && e.ScheduledDay == day;
      case 1: return e.ScheduledMonth == month;
      case 2: return true;
      default: return false;
    }
  });
}

bool SelectAllGamesOfTeam(Program& p, int team) {
  const std::string q = "Play all games for " + Trim(Team(p, team).TeamCity) + "?";
  // The question comes before any change; any answer but Yes leaves the schedule as it was. Yes
  // returns true even if no game was left to mark.
  if (p.Prompt().Message(q, q, PromptButtons::YesNo) != PromptAnswer::Yes) return false;
  for (int i = 1; i <= Count(p); ++i) {
    ScheduleGameRecord& e = Entry(p, i);
    if ((e.GameTeamNumbers[1] == team || e.GameTeamNumbers[2] == team) && e.ScheduledGameStatus == 'U')
      e.ScheduledGameStatus = 'N';
  }
  return true;
}

int DeselectAllGamesOfTeam(Program& p, int team) {
  int changed = 0;
  for (int i = 1; i <= Count(p); ++i) {
    ScheduleGameRecord& e = Entry(p, i);
    if ((e.GameTeamNumbers[1] == team || e.GameTeamNumbers[2] == team) &&
        (e.ScheduledGameStatus == 'U' || e.ScheduledGameStatus == 'N')) {
      // Counted before the status is overwritten; a game already 'U' passes the test above but is
      // not a change.
      if (e.ScheduledGameStatus == 'N') ++changed;
      e.ScheduledGameStatus = 'U';
    }
  }
  return changed;
}

}  // namespace bb
