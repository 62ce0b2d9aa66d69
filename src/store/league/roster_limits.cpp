/*
 * Works out how many players and pitchers a team may carry on a given day, and asks once per
 * edition before league rosters change. SetRosterLimitForDate takes the day and team from the game
 * in progress or else from the calendar display, hands them to ComputeRosterLimits with the rules
 * and schedule, and stores the result in the calendar state.
 */
#include "store/league/roster_limits.h"

#include "program/program.h"
#include "store/gameday/game_day_port.h"
#include "platform/numbers/numbers.h"
#include "platform/desktop/prompt.h"
#include "store/league/league_rules.h"
#include "program/rules_state.h"
#include "program/calendar_state.h"
#include "records/schedule_record.h"
#include "program/working_set.h"

namespace bb {
namespace {

constexpr int kTeamLimitBase = 14;
constexpr int kPitcherLimitBase = 4;
constexpr std::int32_t kNoLimit = 101;
constexpr std::int32_t kLimitCap = 45;

// With mid-season on 7/15, 7/14 is before it while 7/15 and 8/1 are from it on. A zero month or
// day means there is no mid-season change.
bool FromMidSeason(const LeagueRulesRecord& r, const RosterLimitDay& d) {
  if (r.MidSeasonMonth == 0 || r.MidSeasonDay == 0) return false;
  return d.Month > r.MidSeasonMonth || (d.Month == r.MidSeasonMonth && d.Day >= r.MidSeasonDay);
}

// A limit no higher than its base means no limit, which the cap then turns into 45. For the active
// roster, a rule of 0 gives 14 and so 45, 11 gives 25, and 40 gives 54 and so 45.
std::int32_t Capped(std::int32_t limit, std::int32_t lowest) {
  if (limit <= lowest) limit = kNoLimit;
  return limit > kLimitCap ? kLimitCap : limit;
}

// Counts the team's games that day as visitor or home. Entry 0 of the schedule is skipped, and the
// size check guards against a count larger than the table.
int GamesOfTeamOnDay(const RosterLimitDay& d, const std::vector<ScheduleGameRecord>& schedule, int count) {
  if (d.Team == 0) return 0;
  int games = 0;
  for (int i = 1; i <= count && i < static_cast<int>(schedule.size()); ++i) {
    const auto& g = schedule[static_cast<std::size_t>(i)];
    if (g.ScheduledMonth != d.Month || g.ScheduledDay != d.Day) continue;
    if (g.GameTeamNumbers[1] == d.Team || g.GameTeamNumbers[2] == d.Team) ++games;
  }
  return games;
}

}  // namespace

RosterLimits ComputeRosterLimits(LeagueRulesRecord& r, const RosterLimitDay& d,
                                 const std::vector<ScheduleGameRecord>& schedule, int count) {
  // This has to come before FromMidSeason, which takes a zero day as no mid-season. Month 6 with
  // day 0 becomes 6/30.
  if (r.MidSeasonMonth == 0) {
    r.MidSeasonDay = 0;
  } else if (r.MidSeasonDay == 0 && r.MidSeasonMonth <= 12) {
    r.MidSeasonDay = static_cast<std::uint8_t>(DaysInMonth(r.MidSeasonMonth));
  }
  bool midSeason = FromMidSeason(r, d);
  bool september = d.Month >= 9;
  bool playoffGame = d.GameInProgress && d.PlayoffGame;
  const auto& opt = r.LeagueRuleOptions;

  // The later assignments win: playoffs over September, September over mid-season. The September
  // rule also covers the months after it.
  std::int32_t active = r.ActiveRosterLimitRule;
  if (midSeason) active = r.MidSeasonRosterLimitRule;
  if (september) active = r.SeptemberRosterLimitRule;
  if (playoffGame) active = r.PlayoffRosterLimitRule;
  std::int32_t pitchers = opt[rule_option::kOpeningDayPitcherLimit];
  if (midSeason) pitchers = opt[rule_option::kMidSeasonPitcherLimit];
  if (september) pitchers = opt[rule_option::kSeptemberPitcherLimit];
  if (playoffGame) pitchers = opt[rule_option::kPlayoffPitcherLimit];

  RosterLimits limits;
  limits.Active = Capped(active + kTeamLimitBase, kTeamLimitBase);
  limits.Pitchers = Capped(pitchers + kPitcherLimitBase, kPitcherLimitBase);
  if (r.DoubleheaderExtraPlayers == 0) return limits;
  // Extra players need a real date or a game in progress, and they raise the active limit but not
  // the pitcher limit.
  if (!((d.Month > 0 && d.Day > 0) || d.GameInProgress)) return limits;
  // The extra players come on top of the cap.
  if (GamesOfTeamOnDay(d, schedule, count) >= 2) limits.Active += r.DoubleheaderExtraPlayers;
  return limits;
}

void SetRosterLimitForDate(Program& p) {
  CalendarState& c = *p.calendar;
  RosterLimitDay day;
  day.GameInProgress = p.session.GameInProgress == "Y";
  if (day.GameInProgress) {
    const GameDayValues game = p.GameDay().Values(p);
    day.Month = game.ScheduleMonth;
    day.Day = game.ScheduleDay;
    day.PlayoffGame = game.PlayoffGame;
    day.Team = p.working->SlotTeamNumber[1];
  } else {
    day.Month = c.DisplayMonth;
    day.Day = c.DisplayDay;
    day.Team = p.working->CurrentTeam;
  }
  // The rules are passed by reference, so a mid-season day filled in here stays in memory but is
  // not saved by this call.
  RosterLimits limits = ComputeRosterLimits(p.rules->LeagueRules, day, c.ScheduleTable, c.ScheduledGameCount);
  c.ActiveRosterLimit = limits.Active;
  c.ActivePitcherLimit = limits.Pitchers;
}

bool ConfirmLeagueFileChange(Program& p) {
  LeagueRulesRecord& r = p.rules->LeagueRules;
  if (r.LeagueFileWarningStamp == p.session.EditionYear) return true;
  // Stamped before the question, so after a No the next call in the same edition returns true
  // without asking.
  r.LeagueFileWarningStamp = static_cast<std::int16_t>(p.session.EditionYear);
  SaveLeagueRules(p);
  PromptAnswer answer = p.Prompt().Message(
      "Warning! Making league roster changes may impact exporting and importing league files to and from a "
      "league commissioner!\n\nContinue?",
      "Warning: League File Change Impact!", PromptButtons::YesNo, PromptIcon::Critical);
  return answer == PromptAnswer::Yes;
}

}  // namespace bb
