/*
 * Holds the shared rules of the leader boards: how a board keeps its best places, who may appear
 * on it, which teams a filter choice covers, and which year, date and stat set go with it. Apart
 * from the board itself, which changes with each offer, the functions keep no state and read the
 * program's tables afresh on every call. Team and position numbers start at 1, so loops over those
 * tables skip element 0.
 */
#include "reports/leaders/leader_rules.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/listed_players.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/league_rules_record.h"
#include "store/gameday/game_day_inputs.h"

namespace bb {

bool TopBoard::Offer(int record, double value) {
  // A value equal to the last place is turned away, as is NaN, since the test asks for strictly
  // greater. A board without places accepts nothing.
  if (places_.empty() || !(value > places_.back().value)) return false;
  // The places above the last are already in the pass's order (descending), so in
  // the exchange pass place a can only be exchanged with the last place, and only
  // when it is below what the last place holds at that moment. Carrying that entry
  // down the board gives the very order the full pass leaves, equal values included,
  // in one sweep instead of n * n / 2 comparisons.
  BoardPlace carried{record, value};
  for (std::size_t a = 0; a + 1 < places_.size(); ++a) {
    // Offering 8 to a board of 9, 7 (A), 7 (B), 5 puts 8 in second place and carries A down; B is
    // not below A, so A ends last and the board reads 9, 8, 7 (B), 7 (A). The 5 drops off.
    if (places_[a].value < carried.value) std::swap(places_[a], carried);
  }
  places_.back() = carried;
  return true;
}

int TopBoard::Filled() const {
  int filled = 0;
  // A place with record 0 counts as empty, whatever its value.
  for (const BoardPlace& place : places_) filled += place.record != 0 ? 1 : 0;
  return filled;
}

// Goes through the masked text, so the number compared is the very one the mask would show; an
// empty text counts as 0.
double RoundedByMask(double value, const char* mask) {
  const std::string text = MaskText(value, mask);
  return text.empty() ? 0.0 : std::strtod(text.c_str(), nullptr);
}

// Real stats take the era's season length times the short-season scale, so 154 games at 0.5 give
// 77; the other sets take the team's replay wins and losses.
double TeamGames(const Program& p, const PlayerRecord& r, int statSet, const std::string& comboTeamsText) {
  double games = 0;
  if (statSet == 1) {
    games = EraSeasonGamesOf(p.era->EraTable, r.StatLeague, r.StatYear) * p.directory->ShortSeasonScale;
  } else {
    const auto& teams = p.directory->TeamTable;
    int team = 0;
    if (r.PlayerTeamNumber >= 1 && r.PlayerTeamNumber <= kTeamNumberCapacity) team = r.PlayerTeamNumber;
    // Replaces the player's own team with team 1 when his combined text is longer than two
    // characters.
    if (comboTeamsText.size() > 2) team = 1;
    if (team >= 1 && team < static_cast<int>(teams.size())) {
      const TeamRecord& t = teams[static_cast<std::size_t>(team)];
      games = t.ReplayWins + t.ReplayLosses;
    }
  }
  // At least 1, so the result can be a divisor even when no team was found or no game played.
  return games < 1 ? 1.0 : games;
}

int LeaderBoardPrimaryPosition(const PlayerRecord& r) {
  int best = 10;
  int most = 0;
  for (int position = 1; position <= 9; ++position) {
    const int games = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))].GamesAtPosition;
    // Strictly more games are needed to replace the best, so a tie goes to the lower position
    // number, and 10 stays when there are no games at all.
    if (games > most) {
      most = games;
      best = position;
    }
  }
  return best;
}

LeaderTeamFlags LeaderBoardTeamFlags(int teamChoice) {
  LeaderTeamFlags flags{};
  auto mark = [&flags](int first, int last) {
    for (int team = first; team <= last; ++team) flags[static_cast<std::size_t>(team)] = 1;
  };
  if (teamChoice == 0) {
    mark(1, 80);
    mark(201, 240);
    mark(701, 702);
    mark(777, 777);
  } else if (teamChoice == 1) {
    mark(1, 40);
    mark(201, 220);
    mark(701, 701);
  } else if (teamChoice == 2) {
    mark(41, 80);
    mark(221, 240);
    mark(702, 702);
  } else if (teamChoice >= 3 && teamChoice <= 10) {
    // Choice 3 marks teams 1 to 10 and choice 10 marks 71 to 80; unlike the league choices, a
    // division adds none of the higher numbers. A choice outside 0 to 10 leaves every flag 0.
    mark(10 * (teamChoice - 3) + 1, 10 * (teamChoice - 2));
  }
  return flags;
}

std::vector<std::string> LeaderBoardTeamList(const Program& p) {
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  // The order must match the choices LeaderBoardTeamFlags takes: entry 0 all teams, 1 and 2 the
  // leagues, 3 to 10 the divisions, the first four belonging to the first league.
  std::vector<std::string> list{"All Teams", TrimRight(rules.LeagueNames[0]), TrimRight(rules.LeagueNames[1])};
  for (int division = 1; division <= 8; ++division) {
    const std::string& league = rules.LeagueNames[division <= 4 ? 0 : 1];
    list.push_back(TrimRight(league) + "-" + TrimRight(rules.DivisionNames[static_cast<std::size_t>(division - 1)]));
  }
  return list;
}

bool LeagueHasReplayGames(const Program& p) {
  const auto& teams = p.directory->TeamTable;
  for (std::size_t team = 1; team < teams.size(); ++team) {
    const TeamRecord& t = teams[team];
    if (t.TeamInUse != 0 && (t.ReplayWins > 0 || t.ReplayLosses > 0)) return true;
  }
  return false;
}

int OpeningPageStatSet(const Program& p) {
  // Checked first, so hidden real stats force set 2 even before a replay game is played.
  if (p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] == 1) return 2;
  return LeagueHasReplayGames(p) ? 2 : 1;
}

namespace {

bool CandidateTeam(int team) { return team != 99 && !(team >= 101 && team <= 180) && !(team >= 301 && team <= 340); }

template <class Test>
std::vector<int> Candidates(const Program& p, Test test) {
  std::vector<int> out;
  const std::int64_t last = ListedPlayerCount(p);
  for (std::int64_t n = 1; n <= last; ++n) {
    const PlayerRecord& r = ListedPlayer(p, n);
    if (CandidateTeam(r.PlayerTeamNumber) && test(r)) out.push_back(static_cast<int>(n));
  }
  return out;
}

int SetIndex(int statSet) { return statSet == 2 ? 1 : 0; }

}  // namespace

std::vector<int> BatterCandidates(const Program& p, int statSet) {
  const int k = SetIndex(statSet);
  return Candidates(p, [k](const PlayerRecord& r) {
    const StatLine& l = r.SplitBattingLines[static_cast<std::size_t>(k)];
    // Each set has two lines three apart: set 1 reads elements 0 and 3, set 2 reads 1 and 4. One
    // at-bat or walk in either is enough.
    const StatLine& rr = r.SplitBattingLines[static_cast<std::size_t>(k + 3)];
    return l.AtBats + rr.AtBats + l.BasesOnBalls + rr.BasesOnBalls >= 1;
  });
}

std::vector<int> PitcherCandidates(const Program& p, int statSet) {
  const int k = SetIndex(statSet);
  return Candidates(p, [k](const PlayerRecord& r) { return r.PitchingTotals[static_cast<std::size_t>(k)].GamesPitched >= 1; });
}

int ShowTeamYears(const Program& p) {
  if (p.rules->LeagueRules.DisplayTeamYearOnStandings != 1) return 0;
  const auto& teams = p.directory->TeamTable;
  int year = 0;
  for (std::size_t team = 1; team < teams.size(); ++team) {
    if (teams[team].TeamInUse == 0) continue;
    // The first team in use sets the year to compare with; a single team that differs settles the
    // answer.
    if (year == 0) year = teams[team].TeamSeasonYear;
    else if (teams[team].TeamSeasonYear != year) return 1;
  }
  return 0;
}

std::string NextGameDateText(const Program& p) {
  static constexpr const char* kMonths[] = {"",       "January", "February", "March",     "April",   "May",     "June",
                                            "July",   "August",  "September", "October", "November", "December"};
  const auto& schedule = p.calendar->ScheduleTable;
  // The size is made signed before 1 is taken off, so an empty table gives -1 and the loop does
  // not run.
  const std::int64_t last = std::min<std::int64_t>(p.calendar->ScheduledGameCount, static_cast<std::int64_t>(schedule.size()) - 1);
  int best = 0;
  for (std::int64_t n = 1; n <= last; ++n) {
    const ScheduleGameRecord& g = schedule[static_cast<std::size_t>(n)];
    if (g.ScheduledGameStatus != 'U' && g.ScheduledGameStatus != 'N') continue;
    // Also keeps the month lookup at the end within its table.
    if (g.ScheduledMonth < 1 || g.ScheduledMonth > 12) continue;
    // Month and day in one number sort by date: April 15 is 415, which 415 / 100 and 415 % 100
    // split again into "April 15".
    const int key = g.ScheduledMonth * 100 + g.ScheduledDay;
    if (best == 0 || key < best) best = key;
  }
  if (best == 0) return "Final";
  return std::string(kMonths[best / 100]) + " " + std::to_string(best % 100);
}

}  // namespace bb
