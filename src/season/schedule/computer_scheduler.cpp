// The computer scheduler's checks, the round plan and the first planning steps:
// interleague series, divisional round robins and the divisional series left over.
#include "season/schedule/computer_scheduler.h"

#include <algorithm>
#include <cmath>

#include "program/random_draws.h"
#include "platform/desktop/prompt.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/team_record.h"

namespace bb {

namespace {

// This split has to agree with LeagueOfDivision, which derives the league from the division number
// on its own. The order here is also the order in which ActivateScheduler fills a league's team
// list.
constexpr std::array<int, 6> kLeague1Slots{1, 2, 3, 4, 9, 10};
constexpr std::array<int, 6> kLeague2Slots{5, 6, 7, 8, 11, 12};

// The team numbers of a division, lowest first.
int FirstTeamOfDivision(int division) { return division <= 8 ? 10 * (division - 1) + 1 : 200 + 10 * (division - 9) + 1; }

// A list position outside the list stands for no team.
int At(const std::vector<int>& list, int position) {
  // Position 0 and positions past the end both give 0, which AddSeries and the interleague pairing
  // drop, so a caller may walk one league's positions over the shorter list of the other.
  return position >= 1 && position < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(position)] : 0;
}

// Moves positions 1..n up by one and brings the last team to the front: {0, 11, 12, 13, 0} with n
// = 3 becomes {0, 13, 11, 12, 0}. Index 0 and whatever follows position n stay put, and the list
// must hold at least n + 1 entries.
void Rotate(std::vector<int>& list, int n) {
  if (n < 2) return;
  const int last = list[static_cast<std::size_t>(n)];
  for (int i = n; i > 1; --i) list[static_cast<std::size_t>(i)] = list[static_cast<std::size_t>(i - 1)];
  list[1] = last;
}

// Derives the division tables from inUse alone. LeagueTeamCount is not touched; it is set only
// with the league lists in ActivateScheduler. AddSeries relies on TeamDivision being current.
void RecountDivisions(ComputerScheduler& s) {
  s.TeamsInDivision.fill(0);
  s.DivisionsInLeague.fill(0);
  s.divisionsInUse = 0;
  for (int t = 1; t <= kSchedulerTeamCapacity; ++t) {
    const bool used = s.inUse[static_cast<std::size_t>(t)];
    s.TeamDivision[static_cast<std::size_t>(t)] = used ? DivisionOfTeamNumber(t) : 0;
    if (used) ++s.TeamsInDivision[static_cast<std::size_t>(DivisionOfTeamNumber(t))];
  }
  for (int d = 1; d <= kSchedulerDivisions; ++d) {
    if (s.TeamsInDivision[static_cast<std::size_t>(d)] == 0) continue;
    ++s.divisionsInUse;
    ++s.DivisionsInLeague[static_cast<std::size_t>(LeagueOfDivision(d))];
  }
}

bool OddLeague(const ComputerScheduler& s) { return s.LeagueTeamCount[1] % 2 == 1 || s.LeagueTeamCount[2] % 2 == 1; }

// Writes only the three-game entries, and sizes the division series by division 1 alone. With 5
// teams there, 3 * 4 = 12 home series; in a setup of at most two divisions 4 more, so 16. The
// total of 27 home series gives a season of 6 * 27 = 162 games.
void FillDefaults(ComputerScheduler& s) {
  SchedulerPreferences& f = s.prefs;
  f.TotHomeList[3] = 27;
  f.InterHomeList[3] = 3;
  const int n = s.TeamsInDivision[1];
  if (n > 0) {
    f.DivHomeList[3] = n <= 5 ? 3 * (n - 1) : 2 * (n - 1);
    if (s.divisionsInUse <= 2 && n <= 6) f.DivHomeList[3] += n - 1;
  }
  // Three divisions with 15 teams in league 1 override the figures worked out above, so this must
  // come after them.
  if (s.divisionsInUse == 3 && n == 5 && s.LeagueTeamCount[1] == 15) {
    f.DivHomeList[3] = 8;
    f.InterHomeList[3] = 4;
  }
}

// The pairs of positions of a list of `n` make two series each, both ways round.
void PairUp(ComputerScheduler& s, const std::vector<int>& list, int n, int rounds) {
  for (const auto& [a, b] : RoundRobinPairs(n, rounds)) {
    // With many rounds RoundRobinPairs can give a position above n: n = 4, round 8 yields a = 8 -
    // 4 + 1 = 5. Such a position becomes team 0, and AddSeries ignores the pair.
    const int ta = a <= n ? At(list, a) : 0;
    const int tb = b <= n ? At(list, b) : 0;
    // AddSeries takes its teams from these fields and its length from Series234, which the caller
    // must have set. The two directions are tried separately, so one may be placed while the other
    // is dropped.
    s.PendingHomeTeam = ta;
    s.PendingVisitor = tb;
    AddSeries(s);
    s.PendingHomeTeam = tb;
    s.PendingVisitor = ta;
    AddSeries(s);
  }
}

// Each division of two or more teams in turn, made the current one and its list
// shifted by one place, then handed on with its size.
template <typename Step>
void ForEachShiftedDivision(ComputerScheduler& s, Step step) {
  for (int d = 1; d <= kSchedulerDivisions; ++d) {
    const int n = s.TeamsInDivision[static_cast<std::size_t>(d)];
    // Besides having nobody to play, a division of one would make the callers divide by n - 1 = 0.
    if (n < 2) continue;
    // The league is set as well as the division because the step in MainDivisionalRoutine looks up
    // LeagueRoundRobinCount by CurrentLeague.
    s.CurrentLeague = LeagueOfDivision(d);
    s.CurrentDivision = d;
    ShiftDivision(s);
    step(d, n);
  }
}

int LargestDivisionOfLeague(const ComputerScheduler& s, int league) {
  int m = 0;
  for (int d : LeagueDivisionSlots(league)) m = std::max(m, s.TeamsInDivision[static_cast<std::size_t>(d)]);
  return m;
}

}  // namespace

int DivisionOfTeamNumber(int team) {
  // Numbers 81..200 lie between the two blocks of the layout and get division 0, the unused index
  // of the division tables.
  const bool layoutNumber = (team >= 1 && team <= 80) || (team >= 201 && team <= 240);
  return layoutNumber ? DivisionOfTeam(team) : 0;
}

int LeagueOfDivision(int division) {
  if (division <= 0) return 0;
  return (division <= 4 || division == 9 || division == 10) ? 1 : 2;
}

const std::array<int, 6>& LeagueDivisionSlots(int league) { return league == 2 ? kLeague2Slots : kLeague1Slots; }

// Fills only the in-use flags and the division counts. The league lists and their sizes come from
// ActivateScheduler, which reads these flags and so has to run afterwards.
void LoadSchedulerTeams(Program& p, ComputerScheduler& s) {
  s.inUse.fill(false);
  for (int t = 1; t <= kSchedulerTeamCapacity; ++t) {
    if (t > 80 && t < 201) continue;
    s.inUse[static_cast<std::size_t>(t)] = p.directory->TeamTable[static_cast<std::size_t>(t)].TeamInUse == 1;
  }
  RecountDivisions(s);
}

void CountScheduleTeams(Program& p) {
  int count = 0;
  for (int t : AllTeamNumbers())
    if (p.directory->TeamTable[static_cast<std::size_t>(t)].TeamInUse == 1) ++count;
  p.directory->ScheduleTeamCount = count;
}

void ActivateScheduler(Program& p, ComputerScheduler& s) {
  CountScheduleTeams(p);
  RecountDivisions(s);
  // One draw serves both leagues. It reverses the teams inside each division, not the order of the
  // divisions: teams 1, 2, 5 of division 1 are listed as 5, 2, 1 when downward.
  const bool downward = RandomInt(p, 2) == 1;
  for (int league = 1; league <= 2; ++league) {
    std::vector<int>& list = s.LeagueTeamList[static_cast<std::size_t>(league)];
    list.assign(1, 0);
    for (int d : LeagueDivisionSlots(league)) {
      const int first = FirstTeamOfDivision(d);
      for (int i = 0; i < 10; ++i) {
        const int t = downward ? first + 9 - i : first + i;
        if (s.inUse[static_cast<std::size_t>(t)]) list.push_back(t);
      }
    }
    // The size is taken before the closing 0 is appended; the - 1 discounts the placeholder at
    // index 0. Swapping these two steps would count a team too many.
    s.LeagueTeamCount[static_cast<std::size_t>(league)] = static_cast<int>(list.size()) - 1;
    list.push_back(0);
  }
  s.oddLeagueSize = OddLeague(s);

  const int count1 = s.LeagueTeamCount[1];
  // An empty league 1 makes both counts 0, so the interleague choices are switched off whatever
  // league 2 holds.
  const int count2 = count1 > 0 ? s.LeagueTeamCount[2] : 0;
  SchedulerPreferences& f = s.prefs;
  // The two switches differ: the frame needs leagues of equal size, while the lists only need both
  // leagues to have teams. With 15 and 14 teams the frame is off and the interleague numbers are
  // cleared, yet the lists stay enabled.
  const bool available = count2 >= 1 && count1 == count2;
  f.InterleagueFrameEnabled = available;
  if (!available) f.InterHomeList = {};
  if (count1 == 0 || count2 == 0) {
    f.InterHomeList = {};
    f.InterleagueListsEnabled = false;
  } else {
    f.InterleagueListsEnabled = true;
  }
  // The defaults read the team counts, so they come after the lists are built. Clearing the flag
  // makes this a one-time step, and later activations keep what the user has chosen.
  if (s.ApplyScheduleDefaults == 1) {
    FillDefaults(s);
    s.ApplyScheduleDefaults = 0;
  }
}

SchedulerWarning UpdateWarningLabel(const ComputerScheduler& s) {
  const SchedulerPreferences& f = s.prefs;
  SchedulerWarning w;
  // Every home series is matched by a road series, so a home series of length L stands for 2 * L
  // games: 27 three-game series make 162.
  w.seasonLength = 4 * f.TotHomeList[2] + 6 * f.TotHomeList[3] + 8 * f.TotHomeList[4];
  std::string text;
  if (w.seasonLength > kMaxSeasonGames) text += "A maximum 200 games may be scheduled.";
  // BuildRoundPlan puts four-game series on odd rounds only. Without a break there are as many odd
  // rounds as home series in total, and the fours need twice their own number, so they fit only
  // while they do not outnumber the twos and threes together.
  if (f.TotHomeList[4] > f.TotHomeList[2] + f.TotHomeList[3]) {
    text += " Four game series may not exceed the total of two and three game series.";
  } else {
    for (int L = 2; L <= 4; ++L) {
      if (f.TotHomeList[static_cast<std::size_t>(L)] <
          f.DivHomeList[static_cast<std::size_t>(L)] + f.InterHomeList[static_cast<std::size_t>(L)]) {
        text += " The total of division and interleague series may not exceed the total number of series.";
        // One length over its total is enough; stopping here keeps the sentence from appearing
        // several times.
        break;
      }
    }
  }
  bool allDivisional = false;
  for (int L = 2; L <= 4; ++L) {
    const int total = f.TotHomeList[static_cast<std::size_t>(L)];
    if (total > 0 && total == f.DivHomeList[static_cast<std::size_t>(L)]) allDivisional = true;
  }
  bool oddDivision = false;
  for (int d = 1; d <= kSchedulerDivisions; ++d) oddDivision = oddDivision || s.TeamsInDivision[static_cast<std::size_t>(d)] % 2 == 1;
  // A round robin over an odd number of places leaves one team idle in each round, which matters
  // when every series of some length is played inside the division. When the whole league is
  // treated as one division, division sizes no longer decide this.
  if (allDivisional && oddDivision && !f.ConsiderSameDivisionCheck) {
    text += "You will need extra series to accommodate divisons with an odd number of teams.";
  }
  // The messages carry a leading blank as separator, which has to go when such a message comes
  // first.
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  if (text.size() > 2) w.text = text;
  return w;
}

std::string CreateSchedulePlan(Program& p, ComputerScheduler& s) {
  const SchedulerWarning warning = UpdateWarningLabel(s);
  // Any warning ends the work before a list, counter or round has been changed, so an earlier plan
  // survives a refused attempt.
  if (!warning.text.empty()) return warning.text;
  RecountDivisions(s);

  for (int d = 1; d <= kSchedulerDivisions; ++d) {
    std::vector<int>& list = s.DivisionTeamList[static_cast<std::size_t>(d)];
    list.assign(1, 0);
    const int first = FirstTeamOfDivision(d);
    for (int t = first; t < first + 10; ++t)
      if (s.inUse[static_cast<std::size_t>(t)]) list.push_back(t);
    list.resize(12, 0);  // room for the look at the position after the last team
  }
  // The division lists have just been rebuilt in number order, so this shuffle starts afresh each
  // time. Draws that hit a division with fewer than two teams are simply spent, so fewer than 100
  // swaps may happen.
  for (int i = 0; i < 100; ++i) {
    const int d = RandomInt(p, kSchedulerDivisions);
    const int n = s.TeamsInDivision[static_cast<std::size_t>(d)];
    if (n < 2) continue;
    std::vector<int>& list = s.DivisionTeamList[static_cast<std::size_t>(d)];
    std::swap(list[static_cast<std::size_t>(RandomInt(p, n))], list[1]);
  }
  s.oddLeagueSize = OddLeague(s);
  // The league lists are not rebuilt here: the shuffle works on the order left by
  // ActivateScheduler or by an earlier plan, and depends on the LeagueTeamCount set there.
  for (int i = 0; i < 100; ++i) {
    s.CurrentLeague = RandomInt(p, 2);
    const int n = s.LeagueTeamCount[static_cast<std::size_t>(s.CurrentLeague)];
    if (n < 2) continue;
    std::vector<int>& list = s.LeagueTeamList[static_cast<std::size_t>(s.CurrentLeague)];
    const int a = RandomInt(p, n);
    const int b = RandomInt(p, n);
    std::swap(list[static_cast<std::size_t>(a)], list[static_cast<std::size_t>(b)]);
  }
  RecountDivisions(s);

  int m = 0;
  for (int d = 1; d <= kSchedulerDivisions; ++d) m = std::max(m, s.TeamsInDivision[static_cast<std::size_t>(d)]);
  SchedulerPreferences& f = s.prefs;
  for (std::size_t L = 2; L <= 4; ++L) {
    // Raises the division series to one home series against each mate in the largest division, if
    // the total leaves room. With m = 5, a total of 27, 3 interleague and 2 division series, 27 >=
    // 3 + 4 holds and 2 becomes 4. The change is written back to the preferences.
    if (f.DivHomeList[L] < m - 1 && f.TotHomeList[L] >= f.InterHomeList[L] + m - 1) f.DivHomeList[L] = m - 1;
  }
  for (std::size_t L = 2; L <= 4; ++L) {
    s.TotalHomeSeries[L] = f.TotHomeList[L];
    s.DivisionHomeSeries[L] = f.DivHomeList[L];
    s.InterleagueHomeSeries[L] = f.InterHomeList[L];
    // The remainder is for league opponents outside the division, for example 27 - 3 - 16 = 8. It
    // cannot be negative, since the warning check and the condition for the raise above both keep
    // the parts within the total.
    s.IntraLeagueHomeSeries[L] = f.TotHomeList[L] - f.InterHomeList[L] - f.DivHomeList[L];
  }
  // The order matters. Clearing comes first because a SeriesCounter has no storage until Clear is
  // called; the rounds must exist before AddSeries can place anything; and the later steps fill up
  // what the counters show the earlier ones have left.
  ClearSchedulePlan(s);
  BuildRoundPlan(s);
  BuildInterLeague(s);
  MainDivisionalRoutine(s);
  BuildExtraDivisionalGames(s);
  BuildINTRA(s);
  BuildMissingGames(p, s);
  s.ScheduleApproved = 0;
  return {};
}

bool CreateScheduleCommand(Program& p, ComputerScheduler& s, const std::function<bool(ComputerScheduler&)>& approve) {
  CountScheduleTeams(p);
  const std::string warning = CreateSchedulePlan(p, s);
  if (!warning.empty()) {
    p.Prompt().Message(warning, "Invalid Format!", PromptButtons::Ok, PromptIcon::Warning);
    return false;
  }
  s.ScheduleApproved = 0;
  // Without an approve function the plan counts as refused. The function also receives the state
  // itself, so the flag, not just its result, decides below.
  if (approve && approve(s)) s.ScheduleApproved = 1;
  if (s.ScheduleApproved != 1) return false;
  BuildSchedule(p, s);
  return true;
}

// Besides emptying the plan, this gives the counters their storage, so it must run before the
// first AddSeries. The lists keep one dummy entry so that series and rounds count from 1.
void ClearSchedulePlan(ComputerScheduler& s) {
  for (SeriesCounter* c : {&s.HomeSeriesByLength, &s.RoadSeriesByLength, &s.NonDivisionHomeSeries,
                           &s.NonDivisionRoadSeries, &s.InterleagueHomeCount, &s.InterleagueRoadCount,
                           &s.HomeSeriesVsDivision, &s.RoadSeriesVsDivision, &s.HomeSeriesVsTeam, &s.RoadSeriesVsTeam})
    c->Clear();
  s.SeriesCount = 0;
  s.SeriesHomeTeam.assign(1, 0);
  s.SeriesVisitor.assign(1, 0);
  s.SeriesLength.assign(1, 0);
  s.SeriesRound.assign(1, 0);
  s.RoundCount = 0;
  s.AllStarRound = 0;
  s.RoundLength.assign(1, 0);
  s.RoundSeriesCount.assign(1, 0);
  s.TeamBusyInRound.assign(1, {});
  for (auto& row : s.LeagueRoundRobinCount) row.fill(0);
}

void BuildRoundPlan(ComputerScheduler& s) {
  const int series = s.TotalHomeSeries[2] + s.TotalHomeSeries[3] + s.TotalHomeSeries[4];
  // A team needs one round for each home and each road series. With 27 home series and the break
  // this makes 55 rounds.
  s.RoundCount = 2 * series + (s.prefs.AllStarCheck ? 1 : 0);
  // An even number plus 3 is odd, so the break always takes an odd round: 55 rounds give 13 * 2 +
  // 3 = 29. The extra round above makes up for it, leaving the four-game series as many odd rounds
  // as without a break.
  s.AllStarRound = s.prefs.AllStarCheck ? (s.RoundCount / 4) * 2 + 3 : 0;
  const auto rounds = static_cast<std::size_t>(s.RoundCount) + 1;
  s.RoundLength.assign(rounds, 0);
  s.RoundSeriesCount.assign(rounds, 0);
  s.TeamBusyInRound.assign(rounds, {});
  // The All-Star round stays without a length for every series length: a round with
  // a length there would take no series (AddSeries skips it) while the season still
  // counted it, and the calendar's round exchange would move the break.
  auto place = [&](int length, int step) {
    // Takes the first round still without a length; if none is left, nothing is placed and nobody
    // is told.
    for (int r = 1; r <= s.RoundCount; r += step) {
      if (r == s.AllStarRound || s.RoundLength[static_cast<std::size_t>(r)] != 0) continue;
      s.RoundLength[static_cast<std::size_t>(r)] = length;
      return;
    }
  };
  // The fours go first because they may use only odd rounds; twos and threes fill any gap. With 2
  // fours and 3 threes per team and no break, the fours take rounds 1, 3, 5, 7 and the threes 2,
  // 4, 6, 8, 9, 10.
  for (int i = 0; i < 2 * s.TotalHomeSeries[4]; ++i) place(4, 2);
  for (int i = 0; i < 2 * s.TotalHomeSeries[3]; ++i) place(3, 1);
  for (int i = 0; i < 2 * s.TotalHomeSeries[2]; ++i) place(2, 1);
}

// Places one series of length Series234 in a round and updates the counters. It reports nothing
// when the series is dropped for a missing team, a full quota or no common free round; callers can
// tell only from the counters.
void AddSeries(ComputerScheduler& s) {
  const int h = s.PendingHomeTeam;
  const int v = s.PendingVisitor;
  const int L = s.Series234;
  if (h == 0 || v == 0) return;
  const int quota = s.TotalHomeSeries[static_cast<std::size_t>(L)];
  // The home team's home quota and the visitor's road quota are checked separately, both against
  // the total for this length. Limits for division or interleague series are up to the callers.
  if (s.HomeSeriesByLength.At(L, 0, h) >= quota || s.RoadSeriesByLength.At(L, 0, v) >= quota) return;
  int chosen = 0;
  for (int r = 1; r <= s.RoundCount; ++r) {
    const auto ri = static_cast<std::size_t>(r);
    if (s.RoundLength[ri] != L || r == s.AllStarRound) continue;
    if (s.TeamBusyInRound[ri][static_cast<std::size_t>(h)] || s.TeamBusyInRound[ri][static_cast<std::size_t>(v)]) continue;
    // The fullest suitable round wins, and the strict comparison keeps the earliest on a tie.
    // Rounds already begun are thus completed before a new one is opened.
    if (chosen == 0 || s.RoundSeriesCount[ri] > s.RoundSeriesCount[static_cast<std::size_t>(chosen)]) chosen = r;
  }
  if (chosen == 0) return;
  const auto ri = static_cast<std::size_t>(chosen);
  ++s.RoundSeriesCount[ri];
  ++s.SeriesCount;
  s.SeriesHomeTeam.push_back(h);
  s.SeriesVisitor.push_back(v);
  s.SeriesLength.push_back(L);
  s.SeriesRound.push_back(chosen);
  s.TeamBusyInRound[ri][static_cast<std::size_t>(h)] = true;
  s.TeamBusyInRound[ri][static_cast<std::size_t>(v)] = true;

  const int dh = s.TeamDivision[static_cast<std::size_t>(h)];
  const int dv = s.TeamDivision[static_cast<std::size_t>(v)];
  const bool sameLeague = LeagueOfDivision(dh) == LeagueOfDivision(dv);
  // The counter arguments are length, opponent, team: a home series is booked under the visitor's
  // division and number, a road series under the host's.
  ++s.HomeSeriesByLength.At(L, 0, h);
  ++s.HomeSeriesVsDivision.At(L, dv, h);
  ++s.HomeSeriesVsTeam.At(L, v, h);
  ++s.RoadSeriesByLength.At(L, 0, v);
  ++s.RoadSeriesVsDivision.At(L, dh, v);
  ++s.RoadSeriesVsTeam.At(L, h, v);
  // A series between division mates adds to neither of these groups; it shows only in the counters
  // by length, division and team.
  if (sameLeague && dh != dv) {
    ++s.NonDivisionHomeSeries.At(L, 0, h);
    ++s.NonDivisionRoadSeries.At(L, 0, v);
  } else if (!sameLeague) {
    ++s.InterleagueHomeCount.At(L, 0, h);
    ++s.InterleagueRoadCount.At(L, 0, v);
  }
}

// Uses the same round conditions as AddSeries, so a result above 0 means a round can be found
// there; the quotas are a separate matter.
int FreeCommonRounds(const ComputerScheduler& s, int home, int visitor, int length) {
  int free = 0;
  for (int r = 1; r <= s.RoundCount; ++r) {
    const auto ri = static_cast<std::size_t>(r);
    if (s.RoundLength[ri] != length || r == s.AllStarRound) continue;
    if (!s.TeamBusyInRound[ri][static_cast<std::size_t>(home)] && !s.TeamBusyInRound[ri][static_cast<std::size_t>(visitor)])
      ++free;
  }
  return free;
}

void ShiftLeague(ComputerScheduler& s) {
  const auto l = static_cast<std::size_t>(s.CurrentLeague);
  Rotate(s.LeagueTeamList[l], s.LeagueTeamCount[l]);
}

void ShiftDivision(ComputerScheduler& s) {
  const auto d = static_cast<std::size_t>(s.CurrentDivision);
  Rotate(s.DivisionTeamList[d], s.TeamsInDivision[d]);
}

std::vector<std::pair<int, int>> RoundRobinPairs(int n, int rounds) {
  std::vector<std::pair<int, int>> pairs;
  if (n <= 0) return pairs;
  for (int g = 1; g <= rounds; ++g) {
    if (n % 2 == 0) {
      // For even n, place n stays fixed while the others move round a circle of n - 1. With n = 4:
      // round 1 gives (1,4), (2,3); round 2 (2,4), (3,1); round 3 (3,4), (1,2). After n - 1 rounds
      // each pair has met once.
      for (int i = 1; i <= n / 2; ++i) {
        int a = g + i - 1;
        if (a >= n) a = a - n + 1;
        int b = n;
        if (i != 1) {
          b = g + n - i;
          if (b >= n) b = b - n + 1;
        }
        pairs.emplace_back(a, b);
      }
    } else {
      // For odd n, place g sits out round g and the places equally far on either side of it meet.
      // With n = 5, round 1 gives (2,5) and (3,4), so n rounds are needed for a full cycle.
      for (int i = 1; i <= n / 2; ++i) {
        int b = g - i;
        if (b <= 0) b += n;
        int a = g + i;
        if (a > n) a -= n;
        pairs.emplace_back(a, b);
      }
    }
  }
  return pairs;
}

void BuildLeagueRoundRobin(ComputerScheduler& s) {
  const auto l = static_cast<std::size_t>(s.CurrentLeague);
  const int n = s.LeagueTeamCount[l];
  // A full cycle takes n - 1 rounds for even n and n for odd n. As PairUp adds both directions,
  // each team gains up to n - 1 home and n - 1 road series.
  PairUp(s, s.LeagueTeamList[l], n, n % 2 == 0 ? n - 1 : n);
}

void BuildDivisionRoundRobin(ComputerScheduler& s) {
  const auto d = static_cast<std::size_t>(s.CurrentDivision);
  const int n = s.TeamsInDivision[d];
  PairUp(s, s.DivisionTeamList[d], n, n % 2 == 0 ? n - 1 : n);
}

void BuildPartialLeagueRoundRobin(ComputerScheduler& s) {
  const auto l = static_cast<std::size_t>(s.CurrentLeague);
  PairUp(s, s.LeagueTeamList[l], s.LeagueTeamCount[l], s.ExtraRounds);
}

void BuildPartialDivisionRoundRobin(ComputerScheduler& s) {
  const auto d = static_cast<std::size_t>(s.CurrentDivision);
  PairUp(s, s.DivisionTeamList[d], s.TeamsInDivision[d], s.ExtraRounds);
}

void BuildInterLeague(ComputerScheduler& s) {
  auto pairing = [&s](int home, int visitor, int L) {
    if (home == 0 || visitor == 0) return;
    const int quota = s.InterleagueHomeSeries[static_cast<std::size_t>(L)];
    // AddSeries checks only the overall totals, so the interleague limit has to be enforced here,
    // before the call.
    if (s.InterleagueHomeCount.At(L, 0, home) >= quota || s.InterleagueRoadCount.At(L, 0, visitor) >= quota) return;
    if (FreeCommonRounds(s, home, visitor, L) == 0) return;
    s.PendingHomeTeam = home;
    s.PendingVisitor = visitor;
    s.Series234 = L;
    AddSeries(s);
  };
  for (int L = 2; L <= 4; ++L) {
    for (int k = 1; k <= s.InterleagueHomeSeries[static_cast<std::size_t>(L)]; ++k) {
      s.CurrentLeague = 1;
      // Only league 1 is shifted, so equal positions meet new opponents in each pass. Teams {1, 2,
      // 3} against {41, 42, 43} first pair 1 with 41; after a shift 3 meets 41 and 1 meets 42.
      if (k > 1) ShiftLeague(s);
      for (int j = 1; j <= s.LeagueTeamCount[1]; ++j) pairing(At(s.LeagueTeamList[1], j), At(s.LeagueTeamList[2], j), L);
    }
  }
  for (int L = 2; L <= 4; ++L) {
    for (int k = 1; k <= s.InterleagueHomeSeries[static_cast<std::size_t>(L)]; ++k) {
      s.CurrentLeague = 1;
      // Here the shift comes before the first pass too, so league 2's home series start from a
      // different pairing than the one league 1's home series ended with.
      ShiftLeague(s);
      for (int j = 1; j <= s.LeagueTeamCount[2]; ++j) pairing(At(s.LeagueTeamList[2], j), At(s.LeagueTeamList[1], j), L);
    }
  }
}

void MainDivisionalRoutine(ComputerScheduler& s) {
  for (auto& row : s.LeagueRoundRobinCount) row.fill(0);
  const bool sameLeagueAsDivision = s.prefs.ConsiderSameDivisionCheck;
  for (int L = 2; L <= 4; ++L) {
    const auto li = static_cast<std::size_t>(L);
    s.Series234 = L;
    for (int league = 1; league <= 2; ++league) {
      const int n = s.LeagueTeamCount[static_cast<std::size_t>(league)];
      if (n == 0) continue;
      s.CurrentLeague = league;
      if (!sameLeagueAsDivision) {
        if (s.DivisionHomeSeries[li] + s.IntraLeagueHomeSeries[li] <= 0) continue;
        ShiftLeague(s);
        const int m = LargestDivisionOfLeague(s, league);
        int c = 0;
        if (m == n) {
          c = 1;
        } else {
          // Full league round robins that the non-division series can carry: 15 teams, a largest
          // division of 5 and 20 such series give 20 / 10 = 2. The next check sets this to 0 when
          // there are fewer than n - 1 of them, as with 8 against 14.
          c = s.IntraLeagueHomeSeries[li] / (n - m);
        }
        if (c < 0 || s.IntraLeagueHomeSeries[li] < n - 1) c = 0;
        // With exactly three divisions in use the count is taken from all series that are not
        // interleague: (27 - 3) / 14 = 1 for a league of 15.
        if (s.divisionsInUse == 3) c = n > 1 ? std::max(0, (s.TotalHomeSeries[li] - s.InterleagueHomeSeries[li]) / (n - 1)) : 0;
        for (int i = 0; i < c; ++i) BuildLeagueRoundRobin(s);
        // League round robins already include the meetings of division mates, so the division pass
        // below subtracts this count.
        s.LeagueRoundRobinCount[li][static_cast<std::size_t>(league)] = c;
      } else if (n >= 2) {
        ShiftLeague(s);
        const int c = s.DivisionHomeSeries[li] / (n - 1);
        for (int i = 0; i < c; ++i) BuildLeagueRoundRobin(s);
      }
    }
  }
  if (sameLeagueAsDivision) return;
  for (int L = 2; L <= 4; ++L) {
    const auto li = static_cast<std::size_t>(L);
    s.Series234 = L;
    ForEachShiftedDivision(s, [&s, li](int, int n) {
      // Home series against division mates, in full cycles: 16 wanted among 5 teams is 16 / 4 = 4,
      // less 1 league round robin leaves 3. A negative result adds nothing.
      const int c = s.DivisionHomeSeries[li] / (n - 1) -
                    s.LeagueRoundRobinCount[li][static_cast<std::size_t>(s.CurrentLeague)];
      for (int i = 0; i < c; ++i) BuildDivisionRoundRobin(s);
    });
  }
}

// Handles the series that do not fill a whole round robin. With 4 teams and 14 wanted, 14 / 3 = 4
// cycles give 12 home series, and 2 extra rounds supply the rest if all could be placed.
void BuildExtraDivisionalGames(ComputerScheduler& s) {
  for (int L = 2; L <= 4; ++L) {
    const int wanted = s.DivisionHomeSeries[static_cast<std::size_t>(L)];
    if (wanted <= 0) continue;
    s.Series234 = L;
    if (s.prefs.ConsiderSameDivisionCheck) {
      for (int league = 1; league <= 2; ++league) {
        const int n = s.LeagueTeamCount[static_cast<std::size_t>(league)];
        if (n < 2) continue;
        s.CurrentLeague = league;
        ShiftLeague(s);
        int extra = 99;
        for (int j = 1; j <= n; ++j)
          extra = std::min(extra, wanted - s.NonDivisionHomeSeries.At(L, 0, At(s.LeagueTeamList[static_cast<std::size_t>(league)], j)));
        s.ExtraRounds = extra;
        if (extra > 0) BuildPartialLeagueRoundRobin(s);
      }
    } else {
      ForEachShiftedDivision(s, [&s, L, wanted](int d, int n) {
        // The team lacking the fewest series sets the number of rounds, so none is pushed past the
        // wanted count; 99 is just a starting value for the minimum.
        int extra = 99;
        for (int j = 1; j <= n; ++j)
          extra = std::min(extra, wanted - s.HomeSeriesVsDivision.At(L, d, At(s.DivisionTeamList[static_cast<std::size_t>(d)], j)));
        s.ExtraRounds = extra;
        if (extra > 0) BuildPartialDivisionRoundRobin(s);
      });
    }
  }
}

}  // namespace bb
