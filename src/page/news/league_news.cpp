/*
 * Gathers one day's league news from the schedule and the player table and serves it to the news
 * window. BuildDailyNews scans both for the given month and day. NewsDesk::Show keeps the result
 * with its date, and Print and HeadlineClicked work from that kept copy, so Show must come first
 * for them to have anything to use. A clicked headline leads back to its schedule record and from
 * there to the box score.
 */
#include "page/news/league_news.h"

#include "engine/session/game_state.h"
#include "game/text/report_output.h"
#include "page/page_actions.h"
#include "page/page_lookups.h"
#include "platform/bytes/bytes.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"

namespace bb {
namespace {

constexpr std::size_t kHeadlineWidth = 58;

// A number as text with the blank a positive number's text starts with.
std::string SignedDay(int day) { return (day < 0 ? "" : " ") + std::to_string(day); }

std::string DateText(const Program& p, int month, int day) { return PageMonthName(p, month) + SignedDay(day); }

std::string City(const Program& p, int team) {
  const TeamRecord* t = PageTeamRecord(p, team);
  return t ? Trim(t->TeamCity) : std::string();
}

// The schedule is used from index 1, so the usable count is one less than the table's size; an
// empty table gives -1 and the loops do not run.
int Count(const Program& p) {
  const CalendarState& c = *p.calendar;
  return std::min<int>(c.ScheduledGameCount, static_cast<int>(c.ScheduleTable.size()) - 1);
}

void Transactions(const Program& p, int month, int day, DailyNews& out) {
  const auto& players = p.working->LeaguePlayerTable;
  // The news window's table holds the players its menu command packed from 1.
  for (std::size_t r = 1; r < players.size(); ++r) {
    const PlayerRecord& pr = players[r];
    const int team = pr.PlayerTeamNumber;
    // Numbers outside 1 to 80 are not teams for the news, so free agents and cleared records give
    // no lines.
    if (team < 1 || team > 80) continue;
    const std::string who = Trim(pr.FirstName) + " " + Trim(pr.LastName);
    const std::string city = City(p, team);
    auto on = [&](int m, int d) { return m == month && d == day; };
    if (on(pr.AvailableFromMonth, pr.AvailableFromDay)) out.active.push_back(who + " joins " + city);
    if (on(pr.AvailableToMonth, pr.AvailableToDay)) out.inactive.push_back(who + " leaves " + city);
    // Five inactive stretches are checked besides the availability dates. The start of one is a
    // departure and its stop a return, so one player can give several lines for a day.
    for (std::size_t k = 0; k < 5; ++k) {
      if (on(pr.InactiveStartMonth[k], pr.InactiveStartDay[k])) out.inactive.push_back(who + " leaves " + city);
      if (on(pr.InactiveStopMonth[k], pr.InactiveStopDay[k])) out.active.push_back(who + " joins " + city);
    }
  }
}

std::string HeadlineLine(const ScheduleGameRecord& g) {
  std::string line = g.GameHeadline;
  // Pads a short headline and cuts a long one, so that injury notes start in the same column.
  line.resize(kHeadlineWidth, ' ');
  if (Trim(g.GameInjuryNote).size() > 2) {
    // Keeps the text before the first parenthesis: "Sore arm (10 days)" becomes "Injury: Sore
    // arm". Without a parenthesis, find returns npos and substr takes the whole note.
    const std::string before = g.GameInjuryNote.substr(0, g.GameInjuryNote.find('('));
    if (before.size() > 3) line += "  Injury: " + Trim(before);
  }
  return line;
}

}  // namespace

NewsDate NewsOpeningDate(const Program& p) {
  const auto& schedule = p.calendar->ScheduleTable;
  int best = -1;
  NewsDate d;
  for (int i = 1; i <= Count(p); ++i) {
    const ScheduleGameRecord& g = schedule[static_cast<std::size_t>(i)];
    // Month times 100 plus day sorts dates as numbers: July 4 is 704 and comes after June 30, 630.
    // The latest game with status 'P' sets the date.
    const int key = g.ScheduledMonth * 100 + g.ScheduledDay;
    if (g.ScheduledGameStatus != 'P' || key <= best) continue;
    best = key;
    d.month = g.ScheduledMonth;
    d.day = g.ScheduledDay;
  }
  // A month before March falls back to March 30.
  if (d.month < 3) {
    d.month = 3;
    d.day = 30;
  }
  if (Count(p) >= 1 && schedule[1].ScheduledSeasonYear > 0) d.year = schedule[1].ScheduledSeasonYear;
  return d;
}

DailyNews BuildDailyNews(const Program& p, int month, int day) {
  DailyNews out;
  out.transactionsCaption = "Transactions for " + DateText(p, month, day);
  out.newsCaption = "News for " + DateText(p, month, day);
  Transactions(p, month, day, out);
  const auto& schedule = p.calendar->ScheduleTable;
  for (int i = 1; i <= Count(p); ++i) {
    const ScheduleGameRecord& g = schedule[static_cast<std::size_t>(i)];
    if (g.ScheduledMonth != month || g.ScheduledDay != day) continue;
    if (g.ScheduledGameStatus == 'P') {
      out.headlines.push_back(HeadlineLine(g));
      // Grows in step with `headlines`, so entry k of one belongs to entry k of the other;
      // HeadlineClicked relies on this to find the game.
      out.headlineGames.push_back(i);
    } else if (g.ScheduledGameStatus == 'N' || g.ScheduledGameStatus == 'U') {
      out.scheduled.push_back(City(p, g.GameTeamNumbers[1]) + " @ " + City(p, g.GameTeamNumbers[2]));
    }
  }
  return out;
}

std::vector<std::string> NewsPrintLines(const Program& p, const DailyNews& news, int month, int day) {
  std::vector<std::string> lines = {"News for " + DateText(p, month, day), "", "Headlines"};
  lines.insert(lines.end(), news.headlines.begin(), news.headlines.end());
  lines.push_back("");
  lines.push_back("Scheduled Games");
  lines.insert(lines.end(), news.scheduled.begin(), news.scheduled.end());
  return lines;
}

// The returned reference is to the desk's own copy, which the next Show overwrites.
const DailyNews& NewsDesk::Show(int month, int day) {
  month_ = month;
  day_ = day;
  news_ = BuildDailyNews(p_, month, day);
  return news_;
}

void NewsDesk::Print() {
  // While the report is being presented the flag makes HeadlineClicked refuse clicks.
  printing_ = true;
  PresentReport(p_, NewsPrintLines(p_, news_, month_, day_), "NEWS");
  printing_ = false;
}

bool NewsDesk::HeadlineClicked(int entry) {
  // Entries count from 0, while the schedule numbers they lead to count from 1.
  if (printing_ || entry < 0 || static_cast<std::size_t>(entry) >= news_.headlineGames.size()) return false;
  const int game = news_.headlineGames[static_cast<std::size_t>(entry)];
  // The number was stored by an earlier Show, so it is checked against the schedule table as it
  // stands now.
  if (game < 1 || static_cast<std::size_t>(game) >= p_.calendar->ScheduleTable.size()) return false;
  p_.game->CurrentScheduleGame = game;
  return ShowPageBoxScore(p_, TrimRight(p_.calendar->ScheduleTable[static_cast<std::size_t>(game)].BoxScoreName));
}

}  // namespace bb
