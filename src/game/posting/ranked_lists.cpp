#include "game/posting/ranked_lists.h"

#include <utility>

#include "game/posting/posting_common.h"
#include "platform/numbers.h"
#include "store/league/record_book.h"
#include "store/records/posting_records.h"

namespace bb {

void SortLeaderCategory(SeasonLeadersRecord& t, int category) {
  for (int i = 1; i <= 10; ++i) {
    for (int j = i; j <= 10; ++j) {
      const std::size_t a = U(LeaderElement(category, i)), b = U(LeaderElement(category, j));
      if (t.LeaderValue[a] < t.LeaderValue[b]) {
        std::swap(t.LeaderValue[a], t.LeaderValue[b]);
        std::swap(t.LeaderTeamCode[a], t.LeaderTeamCode[b]);
        std::swap(t.LeaderName[a], t.LeaderName[b]);
      }
    }
  }
}

void SortTopPerformanceCategory(TopPerformancesRecord& t, int category) {
  for (int i = 1; i <= 30; ++i) {
    for (int j = i; j <= 30; ++j) {
      const std::size_t a = U(TopElement(category, i)), b = U(TopElement(category, j));
      if (t.TopValue[b] < t.TopValue[a] || a == b) continue;
      std::swap(t.TopValue[a], t.TopValue[b]);
      std::swap(t.TopTeamNumber[a], t.TopTeamNumber[b]);
      std::swap(t.TopOpponentNumber[a], t.TopOpponentNumber[b]);
      std::swap(t.TopTeamCode[a], t.TopTeamCode[b]);
      std::swap(t.TopRosterIndex[a], t.TopRosterIndex[b]);
      std::swap(t.TopPlayerName[a], t.TopPlayerName[b]);
      std::swap(t.TopGameNumber[a], t.TopGameNumber[b]);
      std::swap(t.TopMonth[a], t.TopMonth[b]);
      std::swap(t.TopDay[a], t.TopDay[b]);
    }
  }
}

void ReorderRecordBookEntries(RecordBookRecord& r) {
  for (int i = 3; i >= 0; --i) {
    const std::size_t a = U(i), b = U(i + 1);
    if (r.RecordValues[a] < r.RecordValues[b]) {
      std::swap(r.RecordValues[a], r.RecordValues[b]);
      std::swap(r.RecordHolders[a], r.RecordHolders[b]);
      std::swap(r.RecordTeams[a], r.RecordTeams[b]);
      std::swap(r.RecordOpponents[a], r.RecordOpponents[b]);
      std::swap(r.RecordDates[a], r.RecordDates[b]);
    }
  }
}

void InsertRecordBookEntry(RecordBookRecord& r, const RecordBookCandidate& c) {
  r.RecordValues[4] = ClampToInt16(c.value);
  r.RecordHolders[4] = c.name.substr(0, 20);
  r.RecordTeams[4] = c.team.substr(0, 3);
  r.RecordOpponents[4] = c.opponent.substr(0, 3);
  r.RecordDates[4] = c.date.substr(0, 12);
  ReorderRecordBookEntries(r);
}

int BattingGameScore(const GameFigures& f, bool withErrors) {
  const StatLine& b = f.bat;
  long long s = 0;
  if (b.Doubles > 0 && b.Triples > 0 && b.HomeRuns > 0 && b.Doubles + b.Triples + b.HomeRuns < b.BaseHits) s += 40;
  if (b.HomeRuns == 2) s += 10;
  else if (b.HomeRuns >= 3) s += 30;
  s += f.ext->BatterRuns + f.ext->StolenBases + b.Doubles + b.BasesOnBalls + b.HitByPitch;
  s = RoundHalfEven(static_cast<double>(s) + 2.5 * b.BaseHits);
  s += 3 * b.Triples;
  s += 4 * b.HomeRuns;
  s -= f.ext->CaughtStealing;
  if (withErrors) s -= 2 * f.Errors();
  s = RoundHalfEven(static_cast<double>(s) - 0.2 * b.Strikeouts);
  s = RoundHalfEven(static_cast<double>(s) - 0.5 * b.AtBats);
  s -= f.ext->GroundedIntoDoublePlays;
  return static_cast<int>(s);
}

int PitchingGameScore(const GameFigures& f, bool highs) {
  const int outs = f.Outs();
  int s = outs + 50;
  if (outs > 14) s += 2 * (outs / 3 - 4);
  s += f.pit.Strikeouts;
  const int er = f.tot->EarnedRuns;
  s -= 2 * f.pit.BaseHits + 4 * er + 2 * (f.tot->PitcherRunsAllowed - er) + f.pit.BasesOnBalls;
  if (highs && outs < 15) s = 0;
  return s < 0 ? 0 : s;
}

}  // namespace bb
