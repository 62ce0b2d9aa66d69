/*
 * Replays the main part of the season day by day for the teams that still have games to play, and
 * reports the days on which too many players are active. For a day, the calendar's display date is
 * set, ResetDate runs, and CountByDayMarks counts the players of slot 1 who are not marked off. A
 * day over the limit becomes a line from OverLimitLine, which relies on the same marks and so has
 * to run before the next day is set. Roster slot, display date and marks are shared state of the
 * program, changed along the way.
 */
#include "history/tools/transactions/roster_limit_check.h"

#include <array>
#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "history/tools/transactions/transaction_dates.h"
#include "manager/gm/roster_count.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/grid/number_text.h"
#include "platform/text/text_encoding.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/availability_dates.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "roster/roster_screen_state.h"
#include "roster/roster_window_model.h"
#include "store/journal/journal.h"
#include "store/league/schedule.h"

namespace bb {
namespace {

constexpr const char* kCaption = "TransactionsCheckCommand";
constexpr int kRosterLimit = 25;

// The program's own month name comes first; the short English one fills in when the table is too
// short or the entry is empty.
std::string MonthName(const Program& p, int month) {
  static const std::array<const char*, 13> kShort{"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const auto& names = p.settings->tables.MonthNames;
  const auto m = static_cast<std::size_t>(month);
  if (m < names.size() && !names[m].empty()) return names[m];
  return kShort[m];
}

bool Unplayed(const ScheduleGameRecord& g) { return g.ScheduledGameStatus == 'N' || g.ScheduledGameStatus == 'U'; }

// Dates in different months do not count as near: with `within` 2, May 3 is near May 1, but April
// 30 is not.
bool Near(int month, int day, int m, int d, int within) { return m == month && std::abs(d - day) <= within; }

// The over-limit day's line: the date, the counts and the three lists of players
// available that day and not in its lineup.
std::string OverLimitLine(Program& p, int team, SeasonDay date, const RosterCount& count) {
  WorkingSet& w = *p.working;
  const ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(team)];
  const ManagerLineupRecord& l = p.directory->ManagerPlanTable[static_cast<std::size_t>(team)];
  std::array<bool, kRosterPlaces + 1> inLineup{};
  for (int s = 1; s <= 10; ++s) {
    const int place = DailyLineupCell(m, l, date.month, date.day, 1, s).roster;
    // Lineup cells can hold numbers that are no roster place; the range test keeps them from
    // indexing outside the array.
    if (place >= 1 && place <= kRosterPlaces) inLineup[static_cast<std::size_t>(place)] = true;
  }
  std::string near, batters, pitchers;
  for (int place = 1; place <= kRosterPlaces; ++place) {
    const PlayerRecord& r = w.PlayerTable[1][place];
    if (r.PlayerTeamNumber != team || w.PlayerUnavailable[1][place] == 1 || inLineup[static_cast<std::size_t>(place)])
      continue;
    const std::string last = Trim(r.LastName);
    // The ends of the window count as near within two days, those of an inactive period within
    // one. With a window starting May 12, the player is starred on May 10 to 14.
    bool close = Near(date.month, date.day, r.AvailableFromMonth, r.AvailableFromDay, 2) ||
                 Near(date.month, date.day, r.AvailableToMonth, r.AvailableToDay, 2);
    for (std::size_t k = 0; k < 5; ++k)
      close = close || Near(date.month, date.day, r.InactiveStartMonth[k], r.InactiveStartDay[k], 1) ||
              Near(date.month, date.day, r.InactiveStopMonth[k], r.InactiveStopDay[k], 1);
    if (close) near += "*" + last + "* ";
    // Players with neutral dates are left out, as no transaction touched them. One pitching
    // appearance is enough to put a man among the pitchers. A starred player can appear here a
    // second time.
    if (!HasNeutralAvailabilityDates(r)) (r.PitchingTotals[kRealKind - 1].GamesPitched == 0 ? batters : pitchers) += last + "  ";
  }
  std::string line = MonthName(p, date.month) + SignedText(date.day);
  // Short dates are padded so that the counts line up; a longer month name is not cut.
  if (line.size() < 6) line.resize(6, ' ');
  line += SignedText(count.ActivePlayerCount) + SignedText(count.ActivePitcherCount) + " " + "  ";
  line += near + "  " + batters + " ---- " + pitchers;
  return line;
}

// The active roster on the date the marks were made for: players of the team on the
// active roster and not marked off for the day, and the pitchers among them by primary
// position. The group count is asked for the primary positions only: outside a game
// it takes every active player as available again, whatever his dates say, so the
// day's marks are kept aside while it runs and counted here.
RosterCount CountByDayMarks(Program& p, int team) {
  WorkingSet& w = *p.working;
  // These have to be copies, not references, because the group count overwrites the tables they
  // come from.
  const auto marks = w.PlayerUnavailable[1];
  const auto byDate = w.PlayerOutByDate[1];
  RosterCount count = CountRosterByPositionGroup(p, 1);
  w.PlayerUnavailable[1] = marks;
  w.PlayerOutByDate[1] = byDate;
  // Of the group count's result the primary positions are kept, while both totals are counted
  // afresh from the saved marks.
  count.ActivePlayerCount = 0;
  count.ActivePitcherCount = 0;
  for (int place = 1; place <= kRosterPlaces; ++place) {
    const PlayerRecord& r = w.PlayerTable[1][place];
    if (r.PlayerTeamNumber != team || r.ActiveFlag != 0 || marks[static_cast<std::size_t>(place)] != 0) continue;
    ++count.ActivePlayerCount;
    if (count.PrimaryPosition[static_cast<std::size_t>(place)] == 1) ++count.ActivePitcherCount;
  }
  return count;
}

}  // namespace

std::vector<SeasonDay> RosterCheckDays() {
  std::vector<SeasonDay> days;
  for (int d = 4; d <= 30; ++d) days.push_back({4, d});
  for (int d = 1; d <= 31; ++d) days.push_back({5, d});
  for (int d = 1; d <= 30; ++d) days.push_back({6, d});
  // July 9 to 12 are left out, so the list goes from July 8 straight to July 13.
  for (int d = 1; d <= 31; ++d)
    if (d < 9 || d > 12) days.push_back({7, d});
  for (int d = 1; d <= 31; ++d) days.push_back({8, d});
  return days;
}

RosterLimitCheck CheckRosterLimits(Program& p) {
  RosterLimitCheck check;
  LoadSchedule(p);
  WorkingSet& w = *p.working;
  CalendarState& c = *p.calendar;
  p.session.GameInProgress = "N";
  w.TeamSlot = 1;
  const std::vector<SeasonDay> days = RosterCheckDays();
  // Games are numbered from 1, so the table's last usable index is its size less one; a larger
  // stored count is cut to that.
  const int games = std::min<int>(c.ScheduledGameCount, static_cast<int>(c.ScheduleTable.size()) - 1);
  Journal j(p.folders.ActiveLeagueFolder);
  CheckEveryTeamInUse(p, j, [&](int team) {
    const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    ToolProgressOf(p).Show(kCaption, Cp1252ToUtf8(t.TeamCity));
    // The team's unplayed games by date (month x 100 + day).
    std::unordered_map<int, int> unplayedOn;
    int unplayed = 0;
    for (int g = 1; g <= games; ++g) {
      const ScheduleGameRecord& s = c.ScheduleTable[static_cast<std::size_t>(g)];
      if (!Unplayed(s) || (s.GameTeamNumbers[1] != team && s.GameTeamNumbers[2] != team)) continue;
      ++unplayed;
      // A date seen for the first time starts at 0 in the map, so the value is the number of
      // unplayed games that day. May 7 has the key 507.
      ++unplayedOn[AvailabilityDateKey(s.ScheduledMonth, s.ScheduledDay)];
    }
    // A team with no games left to play is passed over before the costly walk through the days.
    if (unplayed == 0) return;
    bool listed = false;
    for (const SeasonDay& day : days) {
      // The date must stand in the calendar before ResetDate, as the count after it belongs to the
      // day shown.
      c.DisplayMonth = day.month;
      c.DisplayDay = day.day;
      RosterScreenState screen;
      ResetDate(p, screen);
      RosterCount count = CountByDayMarks(p, team);
      auto on = unplayedOn.find(AvailabilityDateKey(day.month, day.day));
      // Exactly 26 players on a day with two unplayed games pass as 25. With 27 the count stays as
      // it is, and the day is reported with the full number.
      if (count.ActivePlayerCount == kRosterLimit + 1 && on != unplayedOn.end() && on->second == 2)
        count.ActivePlayerCount = kRosterLimit;
      if (count.ActivePlayerCount <= kRosterLimit) continue;
      // The city heads the team's lines once, at its first day over the limit; `listed` also
      // decides whether a closing rule of dashes is needed.
      if (!listed) {
        listed = true;
        ++check.teamsWithProblems;
        std::string city = t.TeamCity;
        city.resize(15, ' ');
        check.lines.push_back(city);
      }
      check.lines.push_back(OverLimitLine(p, team, day, count));
    }
    if (listed) check.lines.push_back(std::string(61, '-'));
  });
  // The journal holds what the team loads wrote back, not the findings; without such writes there
  // is nothing to commit.
  if (!j.Empty()) j.Commit();
  return check;
}

void RunRosterLimitCheck(Program& p) {
  const RosterLimitCheck check = CheckRosterLimits(p);
  Bytes bytes;
  for (const std::string& line : check.lines) {
    bytes.insert(bytes.end(), line.begin(), line.end());
    bytes.push_back('\r');
    bytes.push_back('\n');
  }
  // The file is written even when no team has a problem, so an older report does not stay behind.
  WriteWholeFile(InFolder(ToolOutputFolder(LoadToolFolders(p)), kTransactionCorrectionsFile), bytes);
  ToolMessage(p, SignedText(check.teamsWithProblems) + " Teams With Problems!");
}

}  // namespace bb
