#include "game/posting/ranked_lists.h"

#include <array>
#include <string>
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
  // The exchanges are made on the ranks alone (which entry stands at each rank);
  // each entry's fields then move once, instead of at every exchange. The order,
  // ties included, is the exchanges' own.
  std::array<int, 31> from{};
  for (int rank = 1; rank <= 30; ++rank) from[U(rank)] = rank;
  auto valueAt = [&](int rank) { return t.TopValue[U(TopElement(category, from[U(rank)]))]; };
  bool moved = false;
  for (int i = 1; i <= 30; ++i) {
    for (int j = i + 1; j <= 30; ++j) {
      if (valueAt(j) < valueAt(i)) continue;
      std::swap(from[U(i)], from[U(j)]);
      moved = true;
    }
  }
  if (!moved) return;
  struct Entry {
    std::uint8_t value, team, opponent, month, day;
    std::string teamCode, playerName;
    std::int32_t rosterIndex;
    std::int16_t gameNumber;
  };
  std::array<Entry, 31> was;
  for (int rank = 1; rank <= 30; ++rank) {
    const std::size_t e = U(TopElement(category, rank));
    was[U(rank)] = Entry{t.TopValue[e], t.TopTeamNumber[e], t.TopOpponentNumber[e], t.TopMonth[e], t.TopDay[e],
                         std::move(t.TopTeamCode[e]), std::move(t.TopPlayerName[e]), t.TopRosterIndex[e], t.TopGameNumber[e]};
  }
  for (int rank = 1; rank <= 30; ++rank) {
    const std::size_t e = U(TopElement(category, rank));
    Entry& w = was[U(from[U(rank)])];
    t.TopValue[e] = w.value;
    t.TopTeamNumber[e] = w.team;
    t.TopOpponentNumber[e] = w.opponent;
    t.TopMonth[e] = w.month;
    t.TopDay[e] = w.day;
    t.TopTeamCode[e] = std::move(w.teamCode);
    t.TopPlayerName[e] = std::move(w.playerName);
    t.TopRosterIndex[e] = w.rosterIndex;
    t.TopGameNumber[e] = w.gameNumber;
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
