// The computer scheduler's series against same-league teams of other divisions, by
// a pairing scheme chosen by the league's number of divisions, and the gap filling
// that gives every team the home series it still lacks.
#include <array>
#include <utility>

#include "program/random_draws.h"
#include "program/program.h"
#include "season/schedule/computer_scheduler.h"

namespace bb {

namespace {

// Positions count from 1. Past the end of a short division the answer is 0, which IntraPairing
// ignores, so callers may loop by the size of the other division.
int Listed(const ComputerScheduler& s, int division, int position) {
  const auto& list = s.DivisionTeamList[static_cast<std::size_t>(division)];
  return position >= 1 && position < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(position)] : 0;
}

// A series against a same-league team of another division, when both quotas allow it.
void IntraPairing(ComputerScheduler& s, int home, int visitor) {
  const int L = s.Series234;
  if (home == 0 || visitor == 0) return;
  const int quota = s.IntraLeagueHomeSeries[static_cast<std::size_t>(L)];
  if (FreeCommonRounds(s, home, visitor, L) == 0) return;
  if (s.NonDivisionHomeSeries.At(L, 0, home) >= quota || s.NonDivisionRoadSeries.At(L, 0, visitor) >= quota) return;
  // AddSeries takes its two teams from these fields, so they are set right before each call.
  s.PendingHomeTeam = home;
  s.PendingVisitor = visitor;
  AddSeries(s);
}

void Shift(ComputerScheduler& s, int division) {
  s.CurrentDivision = division;
  ShiftDivision(s);
}

// Pairs the two divisions position by position, first with d1 at home for all lengths, then with
// d2. With 5 teams in d1 and 4 in d2, position 5 finds visitor 0 and plays nobody in the first
// half.
void BuildINTRA2(ComputerScheduler& s) {
  const auto& slots = LeagueDivisionSlots(s.CurrentLeague);
  const int d1 = slots[0], d2 = slots[1];
  for (int L = 2; L <= 4; ++L) {
    s.Series234 = L;
    for (int k = 1; k <= s.IntraLeagueHomeSeries[static_cast<std::size_t>(L)]; ++k) {
      if (k > 1) Shift(s, d1);
      for (int j = 1; j <= s.TeamsInDivision[static_cast<std::size_t>(d1)]; ++j)
        IntraPairing(s, Listed(s, d1, j), Listed(s, d2, j));
    }
  }
  for (int L = 2; L <= 4; ++L) {
    s.Series234 = L;
    for (int k = 1; k <= s.IntraLeagueHomeSeries[static_cast<std::size_t>(L)]; ++k) {
      // Unlike the first half, this shifts before k = 1 too. With a quota of 2 the first half
      // shifts d1 once and this half twice for each length.
      Shift(s, d1);
      for (int j = 1; j <= s.TeamsInDivision[static_cast<std::size_t>(d2)]; ++j)
        IntraPairing(s, Listed(s, d2, j), Listed(s, d1, j));
    }
  }
}

// The six ordered division pairs of a three-division league, each taking the home
// team that met the visiting division least and the visitor most in need.
void BuildINTRA3(ComputerScheduler& s) {
  const auto& slots = LeagueDivisionSlots(s.CurrentLeague);
  const int d1 = slots[0], d2 = slots[1], d3 = slots[2];
  const std::array<std::pair<int, int>, 6> order{{{d1, d2}, {d2, d3}, {d3, d1}, {d1, d3}, {d2, d1}, {d3, d2}}};
  for (int L = 2; L <= 4; ++L) {
    const int quota = s.IntraLeagueHomeSeries[static_cast<std::size_t>(L)];
    if (quota < 1) continue;
    s.Series234 = L;
    // A fixed number of tries with no early exit. Once the home quotas are full no home team is
    // found and the remaining rounds only shift.
    for (int repeat = 0; repeat < 1000; ++repeat) {
      for (const auto& [hd, vd] : order) {
        int home = 0;
        long best = 0;
        for (int j = 1; j <= s.TeamsInDivision[static_cast<std::size_t>(hd)]; ++j) {
          const int t = Listed(s, hd, j);
          if (t == 0 || s.NonDivisionHomeSeries.At(L, 0, t) >= quota) continue;
          const long w = 1000L * s.HomeSeriesVsDivision.At(L, vd, t);
          // The lowest weight wins and <= lets a later team take a tie: with counts 1, 0, 0 the
          // third team is chosen.
          if (home == 0 || w <= best) home = t, best = w;
        }
        if (home == 0) continue;
        int visitor = 0;
        for (int j = 1; j <= s.TeamsInDivision[static_cast<std::size_t>(vd)]; ++j) {
          const int u = Listed(s, vd, j);
          if (u == 0 || s.NonDivisionRoadSeries.At(L, 0, u) >= quota) continue;
          const int free = FreeCommonRounds(s, home, u, L);
          // A home team that has hosted this opponent more often than it has visited it must wait:
          // 1 home and 0 road skips the opponent, 1 and 1 lets it through.
          if (free < 1 || s.HomeSeriesVsTeam.At(L, home, u) > s.RoadSeriesVsTeam.At(L, home, u)) continue;
          // Earlier terms dominate. A team with one road series against the home division and 12
          // free rounds weighs 1012; one with none there that has hosted this home team once and
          // has 5 free rounds weighs 105 and is taken. Among equals, fewer free rounds wins, which
          // places the harder fit first.
          const long w = 1000L * s.RoadSeriesVsDivision.At(L, hd, u) + 100L * s.RoadSeriesVsTeam.At(L, home, u) +
                         10L * s.HomeSeriesVsTeam.At(L, home, u) + free;
          if (visitor == 0 || w <= best) visitor = u, best = w;
        }
        if (visitor == 0) continue;
        s.PendingHomeTeam = home;
        s.PendingVisitor = visitor;
        AddSeries(s);
      }
      Shift(s, d2);
      Shift(s, d3);
      Shift(s, d3);
    }
  }
}

bool UpTo(int k, int I, double bound) { return k <= bound * I; }

// Spreads the home series 1..I over three sets of pairs. With I = 3 the bounds are 1.02 and 2.01,
// so k = 1, 2 and 3 each get their own set; bounds a little over one and two thirds keep the whole
// numbers inside. League 2 adds 4, which turns pair 1, 2 into 5, 6.
std::array<std::pair<int, int>, 2> FourDivisionPairs(int league, int k, int I) {
  const int o = league == 2 ? 4 : 0;
  if (UpTo(k, I, 0.34)) return {{{1 + o, 2 + o}, {3 + o, 4 + o}}};
  if (UpTo(k, I, 0.67)) return {{{1 + o, 3 + o}, {2 + o, 4 + o}}};
  return {{{1 + o, 4 + o}, {2 + o, 3 + o}}};
}

// The five sets together hold each of the 15 possible slot pairs once. With I = 2, k = 1 first
// fits under 0.6 (1.2) and takes the third set, while k = 2 fits under no bound and takes the
// last.
std::array<std::pair<int, int>, 3> SixDivisionPairs(int league, int k, int I) {
  // Slots 1..6 of the league, then mapped to its divisions.
  static constexpr std::array<std::array<std::pair<int, int>, 3>, 5> kSets{{
      {{{1, 2}, {3, 4}, {5, 6}}},
      {{{1, 3}, {2, 5}, {4, 6}}},
      {{{1, 4}, {2, 6}, {3, 5}}},
      {{{1, 5}, {2, 4}, {3, 6}}},
      {{{1, 6}, {2, 3}, {4, 5}}},
  }};
  static constexpr std::array<double, 4> kBounds{0.2, 0.4, 0.6, 0.8};
  std::size_t set = 4;
  for (std::size_t i = 0; i < 4; ++i) {
    if (UpTo(k, I, kBounds[i])) {
      set = i;
      break;
    }
  }
  const auto& slots = LeagueDivisionSlots(league);
  std::array<std::pair<int, int>, 3> pairs{};
  for (std::size_t i = 0; i < 3; ++i)
    pairs[i] = {slots[static_cast<std::size_t>(kSets[set][i].first - 1)], slots[static_cast<std::size_t>(kSets[set][i].second - 1)]};
  return pairs;
}

}  // namespace

std::vector<std::pair<int, int>> IntraDivisionPairs(int league, int divisions, int k, int I) {
  if (divisions == 4) {
    const auto pairs = FourDivisionPairs(league, k, I);
    return {pairs.begin(), pairs.end()};
  }
  const auto pairs = SixDivisionPairs(league, k, I);
  return {pairs.begin(), pairs.end()};
}

namespace {

// Ten passes of division-pair exchanges, the pairs of each k chosen by the league's
// number of divisions.
void ExchangePasses(ComputerScheduler& s, int divisions) {
  for (int pass = 0; pass < 10; ++pass) {
    for (int L = 2; L <= 4; ++L) {
      s.Series234 = L;
      const int I = s.IntraLeagueHomeSeries[static_cast<std::size_t>(L)];
      for (int k = 1; k <= I; ++k) {
        for (const auto& [a, b] : IntraDivisionPairs(s.CurrentLeague, divisions, k, I)) {
          // IntraLeagueBuildLoop reads its two divisions from these fields. IntraPairing tests the
          // quotas on each call, which is what limits the repeated passes.
          s.CurrentDivision = a;
          s.PartnerDivision = b;
          IntraLeagueBuildLoop(s);
        }
      }
    }
  }
}

}  // namespace

void IntraLeagueBuildLoop(ComputerScheduler& s) {
  const int a = s.CurrentDivision, b = s.PartnerDivision;
  for (int j = 1; j <= s.TeamsInDivision[static_cast<std::size_t>(a)]; ++j) {
    const int v = Listed(s, b, j);
    IntraPairing(s, Listed(s, a, j), v != 0 ? v : Listed(s, b, 1));
  }
  for (int j = 1; j <= s.TeamsInDivision[static_cast<std::size_t>(b)]; ++j) {
    // The return leg is offset by one so that a team does not host the visitor it was just paired
    // with: with 4 teams a side, b's first hosts a's second, and b's fourth finds no fifth and
    // hosts a's first.
    const int v = Listed(s, a, j + 1);
    IntraPairing(s, Listed(s, b, j), v != 0 ? v : Listed(s, a, 1));
  }
  s.CurrentDivision = a;
  ShiftDivision(s);
}

void BuildINTRA(ComputerScheduler& s) {
  for (int league = 1; league <= 2; ++league) {
    const int divisions = s.DivisionsInLeague[static_cast<std::size_t>(league)];
    if (divisions < 2 || s.LeagueTeamCount[static_cast<std::size_t>(league)] < 2) continue;
    // Set before the builders run, since they look up the league's divisions through it.
    s.CurrentLeague = league;
    switch (divisions) {
      case 2: BuildINTRA2(s); break;
      case 3: BuildINTRA3(s); break;
      case 4: ExchangePasses(s, 4); break;
      default: ExchangePasses(s, divisions); break;
    }
  }
}

void BuildMissingGames(Program& p, ComputerScheduler& s) {
  std::array<int, 120> order{};
  int teams = 0;
  for (int t = 1; t <= kSchedulerTeamCapacity; ++t)
    if (s.inUse[static_cast<std::size_t>(t)]) order[static_cast<std::size_t>(teams++)] = t;
  for (int pass = 1; pass <= 10; ++pass) {
    for (int L = 2; L <= 4; ++L) {
      if (s.IntraLeagueHomeSeries[static_cast<std::size_t>(L)] < 1) continue;
      s.Series234 = L;
      const int quota = s.TotalHomeSeries[static_cast<std::size_t>(L)];
      // Passes 9 and 10 are the last resort: if a team is still short, each adds one empty round
      // of this length, at most six in all.
      if (pass >= 9) {
        bool short_ = false;
        for (int i = 0; i < teams; ++i) short_ = short_ || s.HomeSeriesByLength.At(L, 0, order[static_cast<std::size_t>(i)]) < quota;
        if (short_) {
          // The count and the three lists describe the same rounds and must grow together.
          ++s.RoundCount;
          s.RoundLength.push_back(L);
          s.RoundSeriesCount.push_back(0);
          s.TeamBusyInRound.emplace_back();
        }
      }
      const bool otherLeague = s.prefs.InterHomeList[static_cast<std::size_t>(L)] > 0 || s.divisionsInUse == 3;
      for (int attempt = 0; attempt < 1000; ++attempt) {
        int home = 0;
        long best = 0;
        for (int i = 0; i < teams; ++i) {
          const int t = order[static_cast<std::size_t>(i)];
          if (s.HomeSeriesByLength.At(L, 0, t) >= quota) continue;
          // Fewest home series comes first; the draw only separates teams with equal counts, so
          // repeated attempts can try different ones.
          const long w = 1000L * s.HomeSeriesByLength.At(L, 0, t) + RandomInt(p, 10);
          if (home == 0 || w <= best) home = t, best = w;
        }
        if (home == 0) continue;
        const int homeDivision = s.TeamDivision[static_cast<std::size_t>(home)];
        const int homeLeague = LeagueOfDivision(homeDivision);
        int visitor = 0;
        for (int i = 0; i < teams; ++i) {
          const int u = order[static_cast<std::size_t>(i)];
          if (u == home || s.RoadSeriesByLength.At(L, 0, u) >= quota) continue;
          const int ud = s.TeamDivision[static_cast<std::size_t>(u)];
          const bool sameLeague = LeagueOfDivision(ud) == homeLeague;
          if (!sameLeague && !otherLeague) continue;
          const int free = FreeCommonRounds(s, home, u, L);
          if (free < 1) continue;
          // Low weight wins. An opponent from the other league with 2 road series and 8 free
          // rounds weighs 20008; one with no road series and 3 free rounds weighs 100003 in
          // another division of the home team's league and 200003 in its own division. The own
          // division is thus the last choice unless road counts differ widely.
          const long w = 10000L * s.RoadSeriesByLength.At(L, 0, u) + 1000L * s.HomeSeriesVsDivision.At(L, ud, home) +
                         (sameLeague ? 100000L : 0L) + (ud == homeDivision ? 100000L : 0L) + free;
          if (visitor == 0 || w <= best) visitor = u, best = w;
        }
        // This attempt is spent, but the next one's draw may choose another home team with the
        // same count.
        if (visitor == 0) continue;
        s.PendingHomeTeam = home;
        s.PendingVisitor = visitor;
        AddSeries(s);
      }
    }
  }
}

}  // namespace bb
