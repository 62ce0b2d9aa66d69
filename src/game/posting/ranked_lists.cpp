#include "game/posting/ranked_lists.h"

#include <array>
#include <cstdint>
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

namespace {

// Moves the entries of one field so that rank i holds what rank from[i] held.
template <class Field>
void MoveRanks(Field& field, int category, const std::array<int, 31>& from) {
  std::array<typename Field::value_type, 31> was;
  for (int i = 1; i <= 30; ++i) was[U(i)] = std::move(field[U(TopElement(category, from[U(i)]))]);
  for (int i = 1; i <= 30; ++i) field[U(TopElement(category, i))] = std::move(was[U(i)]);
}

}  // namespace

void SortTopPerformanceCategory(TopPerformancesRecord& t, int category) {
  // The exchanges are worked out on the values and the ranks they came from; the
  // entries then move once each, which leaves every field as exchanging whole
  // entries would (equal values exchange too).
  std::array<int, 31> from{};
  std::array<std::uint8_t, 31> value{};
  for (int i = 1; i <= 30; ++i) {
    from[U(i)] = i;
    value[U(i)] = t.TopValue[U(TopElement(category, i))];
  }
  bool moved = false;
  for (int i = 1; i <= 30; ++i) {
    for (int j = i + 1; j <= 30; ++j) {
      if (value[U(j)] < value[U(i)]) continue;
      std::swap(value[U(i)], value[U(j)]);
      std::swap(from[U(i)], from[U(j)]);
      moved = true;
    }
  }
  if (!moved) return;
  MoveRanks(t.TopValue, category, from);
  MoveRanks(t.TopTeamNumber, category, from);
  MoveRanks(t.TopOpponentNumber, category, from);
  MoveRanks(t.TopTeamCode, category, from);
  MoveRanks(t.TopRosterIndex, category, from);
  MoveRanks(t.TopPlayerName, category, from);
  MoveRanks(t.TopGameNumber, category, from);
  MoveRanks(t.TopMonth, category, from);
  MoveRanks(t.TopDay, category, from);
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

void EnterRecordBookEntry(RecordBookRecord& r, int value, const std::string& name, const std::string& team,
                          const std::string& opponent, const std::string& date) {
  // Assigned in place: a posted game offers thousands of candidates.
  r.RecordValues[4] = ClampToInt16(value);
  r.RecordHolders[4].assign(name, 0, 20);
  r.RecordTeams[4].assign(team, 0, 3);
  r.RecordOpponents[4].assign(opponent, 0, 3);
  r.RecordDates[4].assign(date, 0, 12);
  ReorderRecordBookEntries(r);
}

void InsertRecordBookEntry(RecordBookRecord& r, const RecordBookCandidate& c) {
  EnterRecordBookEntry(r, c.value, c.name, c.team, c.opponent, c.date);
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
