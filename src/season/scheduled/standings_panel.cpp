/*
 * Builds the standings panel as plain data: a grid for each division in use, the upcoming games
 * and the positions of both. DisplayStandings reloads the team records, sorts all teams once by
 * record, deals them out to their divisions and then calls PlaceStandings. The number of divisions
 * in use drives the layout: it picks names, font, column shares, widths and whether the upcoming
 * list appears. PlaceStandings needs only a filled panel and the window's measures, so it can be
 * called again alone.
 */
#include "season/scheduled/standings_panel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>

#include "manager/settings/manager_settings.h"
#include "platform/grid/exchange_sort.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "season/scheduled/shown_date.h"
#include "store/league/team_directory.h"
#include "records/schedule_record.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "store/settings/text_tables.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {

constexpr const char* kMask = "*******************";

std::string Upper(std::string s) {
  // toupper is undefined for negative values, which a plain char above 127 can be, hence the cast
  // to unsigned char.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string NameOf(Program& p, int team, int divisions) {
  const TeamRecord& t = p.directory->TeamTable[U(team)];
  // From nine divisions on the grids are narrow, so the abbreviation wins over the name settings.
  if (divisions >= 9) return Trim(t.TeamAbbreviation);
  const int mode = p.settings->record.Get(setting::StandingsTeamNameDisplay);
  const bool upper = p.settings->record.Get(setting::FavoriteTeamsUpperCase) == 1;
  const bool favourite = p.rules->LeagueRules.FavouriteTeams[U(team - 1)] != 0;
  // Mode 1 gives every team its nickname, mode 2 only the favourites; the capitals setting acts on
  // nicknames alone, never on cities.
  if (mode == 1 || (mode == 2 && favourite)) return upper ? Upper(Trim(t.TeamNickname)) : Trim(t.TeamNickname);
  return Trim(t.TeamCity);
}

}  // namespace

double StandingsSortKey(int wins, int losses) {
  // Without games the division below would be 0 / 0. A 10-5 team gets 666.7 + 5 = 671.7.
  if (wins + losses == 0) return 0;
  return 1000.0 * wins / (wins + losses) + wins - losses;
}

void ExchangeSortByKey(std::vector<int>& teams, std::vector<double>& keys) {
  auto u = [](int i) { return static_cast<std::size_t>(i); };
  ExchangeSort(
      0, static_cast<int>(teams.size()) - 1, [&](int j, int i) { return keys[u(j)] > keys[u(i)]; },
      [&](int i, int j) {
        // Keys and teams must be swapped together, or a key would end up describing another team.
        std::swap(keys[u(i)], keys[u(j)]);
        std::swap(teams[u(i)], teams[u(j)]);
      });
}

std::string GamesBehindText(double gamesBehind) {
  // The exact comparison works because games behind are whole or half numbers, which a double
  // holds exactly.
  if (gamesBehind == 0) return "      - ";
  return FormatNumber(gamesBehind, "##.0") + " ";
}

StandingsPanel DisplayStandings(Program& p, const StandingsLayoutIn& in) {
  StandingsPanel out;
  LoadTeamDirectory(p);
  const bool ticker = p.rules->LeagueRules.TenMinuteTicker == 1;
  std::vector<int> teams = TeamsInUse(p);
  std::vector<double> keys;
  // Thirteen elements let divisions 1 to 12 index directly; element 0 stays unused.
  std::array<bool, 13> inUse{};
  for (int t : teams) {
    const TeamRecord& r = p.directory->TeamTable[U(t)];
    keys.push_back(StandingsSortKey(r.ReplayWins, r.ReplayLosses));
    inUse[U(DivisionOfTeam(t))] = true;
  }
  for (int d = 1; d <= 12; ++d) out.divisionsInUse += inUse[U(d)] ? 1 : 0;
  const int n = out.divisionsInUse;
  // With the ticker rule on, the teams keep the order of TeamsInUse, since an order by record
  // would show the leaders despite the masked figures.
  if (!ticker) ExchangeSortByKey(teams, keys);

  out.font = n <= 6 ? "Arial" : "Arial Narrow";
  out.columnShares = n <= 8 ? std::array<double, 4>{0.49, 0.17, 0.17, 0.17} : std::array<double, 4>{0.25, 0.25, 0.25, 0.25};

  for (int d = 1; d <= 12; ++d) {
    StandingsGridModel& grid = out.grids[U(d)];
    grid.header = {Trim(p.rules->LeagueRules.DivisionNames[U(d - 1)]), "    W", "    L", n >= 9 ? "   GB" : " GB"};
    grid.visible = inUse[U(d)];
    grid.leaderBold = n <= 6;
    if (!grid.visible) continue;
    int leaderMargin = 0;
    bool first = true;
    // The teams are sorted across the whole league, so picking out one division keeps its order
    // and the first match is its leader.
    for (int t : teams) {
      if (DivisionOfTeam(t) != d) continue;
      const TeamRecord& r = p.directory->TeamTable[U(t)];
      const int margin = r.ReplayWins - r.ReplayLosses;
      if (first) leaderMargin = margin;
      // A leader at 10-5 has margin 5 and a team at 8-6 margin 2, so that team is (5 - 2) / 2 =
      // 1.5 games behind.
      const double behind = first ? 0.0 : (leaderMargin - margin) / 2.0;
      first = false;
      std::array<std::string, 4> row{NameOf(p, t, n), kMask, kMask, kMask};
      if (!ticker) {
        row[1] = " " + std::to_string(r.ReplayWins);
        row[2] = " " + std::to_string(r.ReplayLosses);
        row[3] = GamesBehindText(behind);
      }
      grid.rows.push_back(row);
    }
  }

  const CalendarState& c = *p.calendar;
  // One game still to play is enough to clear this; a schedule without entries counts as complete.
  out.seasonComplete = true;
  for (int i = 1; i <= c.ScheduledGameCount; ++i) {
    const char st = c.ScheduleTable[U(i)].ScheduledGameStatus;
    if (st == 'U' || st == 'N') out.seasonComplete = false;
  }

  out.upcomingShown = n <= 5;
  if (out.upcomingShown) {
    int lastKey = 0;
    for (int i = 1; i <= c.ScheduledGameCount && out.upcoming.size() < 101; ++i) {
      const ScheduleGameRecord& e = c.ScheduleTable[U(i)];
      if (e.ScheduledGameStatus != 'N' && e.ScheduledGameStatus != 'U') continue;
      const int key = DateKey(e.ScheduledMonth, e.ScheduledDay);
      std::string date;
      // The date is written only where it differs from the listed game before it; further games of
      // that date get an empty text.
      if (key != lastKey)
        date = TableText(p.settings->tables.MonthNames, e.ScheduledMonth) + " " + std::to_string(e.ScheduledDay);
      lastKey = key;
      out.upcoming.emplace_back(date, Trim(p.directory->TeamTable[U(e.GameTeamNumbers[1])].TeamCity) + " @ " +
                                          Trim(p.directory->TeamTable[U(e.GameTeamNumbers[2])].TeamCity));
    }
  }
  PlaceStandings(out, in);
  return out;
}

void PlaceStandings(StandingsPanel& out, const StandingsLayoutIn& in) {
  const int n = out.divisionsInUse;
  out.gridWidth = 2.0 / 15.0 * in.windowWidth + 1;
  // From nine divisions on both factors apply: a 15000 window gives 2001, then 1800.9, then about
  // 1197.6.
  if (n >= 7) out.gridWidth *= 0.9;
  if (n >= 9) out.gridWidth *= 0.665;
  out.gap = IntFloor(in.windowWidth) * 0.002 * (n <= 6 ? 2.5 : 1.0);
  // A font wider than the grid's share (nicknames in capitals) would cut the names:
  // the grids widen to show them whole, as far as the window leaves room beside the
  // gaps and the list.
  if (n > 0 && in.fittedGridWidth > out.gridWidth) {
    // This adds up everything but the grids and must match the sums below. With two divisions, a
    // 15000 window, gap 75 and a list of 3000, the rest is 3375, so a grid may grow to 5812.5.
    const double rest = out.gap * (n + 1) + (out.upcomingShown ? in.upcomingWidth + 2 * out.gap : out.gap) +
                        (n >= 9 ? 0.005 * in.windowWidth : 0.0);
    out.gridWidth = std::max(out.gridWidth, std::min(in.fittedGridWidth, (in.windowWidth - rest) / n));
  }
  // Counts visible grids only, so an unused division leaves no hole in the row.
  int placed = 0;
  double right = 0;
  for (int d = 1; d <= 12; ++d) {
    StandingsGridModel& grid = out.grids[U(d)];
    if (!grid.visible) continue;
    grid.left = out.gap + placed * (out.gridWidth + out.gap);
    right = grid.left + out.gridWidth + out.gap;
    ++placed;
  }
  if (n >= 9) right += 0.005 * in.windowWidth;
  if (out.upcomingShown) {
    out.upcomingLeft = right;
    right += in.upcomingWidth + 2 * out.gap;
  } else {
    right += out.gap;
  }
  out.width = right;
  out.top = in.commandPanelBottom + 80;
  // Centred in the window, one gap further left; when the tile area is wider than the panel, it is
  // centred over the tiles instead.
  out.left = in.windowWidth / 2 - right / 2 - out.gap;
  if (in.tileAreaWidth > right) out.left = in.tileAreaLeft + in.tileAreaWidth / 2 - right / 2;
}

}  // namespace bb
