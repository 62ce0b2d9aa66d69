#include "game/posting/ranked_lists.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/posting/posting_common.h"
#include "platform/grid/exchange_sort.h"
#include "platform/numbers/numbers.h"
#include "store/league/record_book.h"
#include "records/game/posting_records.h"

namespace bb {

void SortLeaderCategory(SeasonLeadersRecord& t, int category) {
  // Places already highest first make no exchange: a posting's candidates mostly leave
  // them so.
  bool ordered = true;
  for (int i = 1; i < 10 && ordered; ++i)
    ordered = t.LeaderValue[U(LeaderElement(category, i))] >= t.LeaderValue[U(LeaderElement(category, i + 1))];
  if (ordered) return;
  auto at = [category](int place) { return U(LeaderElement(category, place)); };
  ExchangeSort(
      1, 10, [&](int j, int i) { return t.LeaderValue[at(i)] < t.LeaderValue[at(j)]; },
      [&](int i, int j) {
        std::swap(t.LeaderValue[at(i)], t.LeaderValue[at(j)]);
        std::swap(t.LeaderTeamCode[at(i)], t.LeaderTeamCode[at(j)]);
        std::swap(t.LeaderName[at(i)], t.LeaderName[at(j)]);
      });
}

namespace {

// The ranks 1..30 whose entry a sort replaced: rank changed[i] takes the entry of
// rank from[changed[i]]. The others keep theirs untouched.
struct RankMoves {
  std::array<int, 31> from{};
  std::array<int, 30> changed{};
  int count = 0;
};

// Moves the entries of one field so that each changed rank holds what its source
// rank held. Numbers are gathered from their sources and put back; texts move a
// cycle of the exchange at a time: the cycle's first entry is set aside, each rank
// takes its source's entry, and the last takes the one set aside.
template <class Field>
void MoveRanks(Field& field, int category, const RankMoves& m) {
  using Value = typename Field::value_type;
  auto at = [&field, category](int rank) -> Value& { return field[U(TopElement(category, rank))]; };
  if constexpr (std::is_trivially_copyable_v<Value>) {
    std::array<Value, 30> was;
    for (int i = 0; i < m.count; ++i) was[U(i)] = at(m.from[U(m.changed[U(i)])]);
    for (int i = 0; i < m.count; ++i) at(m.changed[U(i)]) = was[U(i)];
  } else {
    std::array<bool, 31> done{};
    for (int i = 0; i < m.count; ++i) {
      const int start = m.changed[U(i)];
      if (done[U(start)]) continue;
      Value kept = std::move(at(start));
      for (int rank = start;;) {
        done[U(rank)] = true;
        const int source = m.from[U(rank)];
        if (source == start) {
          at(rank) = std::move(kept);
          break;
        }
        at(rank) = std::move(at(source));
        rank = source;
      }
    }
  }
}

// A text field takes a candidate's text cut to `width`; an equal text is left as it is.
void AssignCut(std::string& to, std::string_view from, std::size_t width) {
  const std::size_t n = std::min(width, from.size());
  if (to.size() == n && std::char_traits<char>::compare(to.data(), from.data(), n) == 0) return;
  // The book's texts are short: they fit the storage the entry already has.
  to.resize(n);
  std::char_traits<char>::move(to.data(), from.data(), n);
}

constexpr std::size_t kHolderWidth = 20, kTeamWidth = 3, kDateWidth = 12;

std::string_view Cut(std::string_view s, std::size_t width) { return {s.data(), std::min(width, s.size())}; }

bool Ordered(const std::array<std::int16_t, 5>& v) { return v[0] >= v[1] && v[1] >= v[2] && v[2] >= v[3] && v[3] >= v[4]; }

}  // namespace

void PutLastTexts(RecordBookRecord& r, const RecordBookTexts& t) {
  AssignCut(r.RecordHolders[4], t.name, kHolderWidth);
  AssignCut(r.RecordTeams[4], t.team, kTeamWidth);
  AssignCut(r.RecordOpponents[4], t.opponent, kTeamWidth);
  AssignCut(r.RecordDates[4], t.date, kDateWidth);
}

namespace {

// The exchanges of a top-performance sort worked out on the values and the ranks
// they came from (equal values exchange too): `value` ends sorted and m.from says
// where each rank's entry came from.
RankMoves SortedMoves(std::array<std::uint8_t, 31>& value) {
  RankMoves m;
  bool headOrdered = true;
  for (int i = 1; i < 29; ++i) headOrdered &= value[U(i)] >= value[U(i + 1)];
  if (headOrdered) {
    // Ranks 1..29 highest first, as every offer leaves them: the exchange passes carry
    // rank 30's value up behind every value at least as high, and each run of equal
    // values then ends reversed (a run the passes start in turns over, nothing else
    // moves). With rank 30 already in place this is the whole sort of ordered ranks.
    const std::uint8_t offered = value[30];
    int place = 1;
    while (place < 30 && value[U(place)] >= offered) ++place;
    // The rank whose entry lands at sorted rank i before the runs turn over.
    auto source = [place](int i) { return i < place ? i : i == place ? 30 : i - 1; };
    for (int i = 30; i > place; --i) value[U(i)] = value[U(i - 1)];
    value[U(place)] = offered;
    for (int first = 1; first <= 30;) {
      int last = first;
      const std::uint8_t v = value[U(first)];
      while (last < 30 && value[U(last + 1)] == v) ++last;
      for (int i = first; i <= last; ++i) {
        const int from = source(first + last - i);
        m.from[U(i)] = from;
        if (from != i) m.changed[U(m.count++)] = i;
      }
      first = last + 1;
    }
    return m;
  }
  for (int i = 1; i <= 30; ++i) m.from[U(i)] = i;
  // Equal values exchange too.
  ExchangeSort(
      1, 30, [&](int j, int i) { return value[U(j)] >= value[U(i)]; },
      [&](int i, int j) {
        std::swap(value[U(i)], value[U(j)]);
        std::swap(m.from[U(i)], m.from[U(j)]);
      });
  for (int i = 1; i <= 30; ++i)
    if (m.from[U(i)] != i) m.changed[U(m.count++)] = i;
  return m;
}

}  // namespace

void SortTopPerformanceCategory(TopPerformancesRecord& t, int category) {
  // The entries move once each, which leaves every field as exchanging whole entries
  // would. Ranks that end with their own entry are not touched.
  std::array<std::uint8_t, 31> value{};
  for (int i = 1; i <= 30; ++i) value[U(i)] = t.TopValue[U(TopElement(category, i))];
  const RankMoves m = SortedMoves(value);
  if (m.count == 0) return;
  MoveRanks(t.TopValue, category, m);
  MoveRanks(t.TopTeamNumber, category, m);
  MoveRanks(t.TopOpponentNumber, category, m);
  MoveRanks(t.TopTeamCode, category, m);
  MoveRanks(t.TopRosterIndex, category, m);
  MoveRanks(t.TopPlayerName, category, m);
  MoveRanks(t.TopGameNumber, category, m);
  MoveRanks(t.TopMonth, category, m);
  MoveRanks(t.TopDay, category, m);
}

TopPerformanceOffers::TopPerformanceOffers(TopPerformancesRecord& t, int category) : t_(t), category_(category) {
  // Most categories take no offer: the other ranks are read at the first.
  value_[30] = t.TopValue[U(TopElement(category, 30))];
}

void TopPerformanceOffers::Offer(TopPerformanceEntry e) {
  if (offered_.empty()) {
    // A category takes a few offers a posting: room for them is made once.
    offered_.reserve(8);
    for (int i = 1; i <= 30; ++i) {
      value_[U(i)] = t_.TopValue[U(TopElement(category_, i))];
      source_[U(i)] = i;
    }
    ordered_ = true;
    for (int i = 1; i < 29; ++i) ordered_ &= value_[U(i)] >= value_[U(i + 1)];
  }
  // As writing the entry at rank 30 and sorting: the values and where each rank's
  // entry comes from follow the exchanges; the entries move at `Settle`.
  const int offer = -static_cast<int>(offered_.size()) - 1;
  offered_.push_back(std::move(e));
  if (!ordered_) {
    value_[30] = e.value;
    source_[30] = offer;
    const RankMoves m = SortedMoves(value_);
    ordered_ = true;
    if (m.count == 0) return;
    std::array<int, 31> was = source_;
    for (int i = 0; i < m.count; ++i) source_[U(m.changed[U(i)])] = was[U(m.from[U(m.changed[U(i)])])];
    return;
  }
  // Ranks 1..29 highest first, as every offer leaves them: the sort puts the entry
  // behind every value at least as high, in rank 30's place, and then turns each run
  // of equal values over (see SortedMoves). That is done here on the sources alone.
  int place = 1;
  while (place < 30 && value_[U(place)] >= e.value) ++place;
  for (int i = 30; i > place; --i) {
    value_[U(i)] = value_[U(i - 1)];
    source_[U(i)] = source_[U(i - 1)];
  }
  value_[U(place)] = e.value;
  source_[U(place)] = offer;
  for (int first = 1; first < 30;) {
    int last = first;
    while (last < 30 && value_[U(last + 1)] == value_[U(first)]) ++last;
    std::reverse(source_.begin() + first, source_.begin() + last + 1);
    first = last + 1;
  }
}

void TopPerformanceOffers::Settle() {
  // Without offers every rank still holds its own entry.
  if (offered_.empty()) return;
  auto at = [this](int rank) { return U(TopElement(category_, rank)); };
  // The ranks that take another entry, and the ranks whose entry another takes.
  std::array<int, 30> changed{};
  int count = 0;
  std::array<bool, 31> takenFrom{};
  for (int i = 1; i <= 30; ++i) {
    const int from = source_[U(i)];
    if (from == i) continue;
    changed[U(count++)] = i;
    if (from > 0) takenFrom[U(from)] = true;
  }
  // The numbers are read from every source before any rank is written.
  struct Numbers {
    std::uint8_t team = 0, opponent = 0, month = 0, day = 0;
    std::int32_t roster = 0;
    std::int16_t game = 0;
  };
  std::array<Numbers, 30> numbers;
  for (int n = 0; n < count; ++n) {
    const int from = source_[U(changed[U(n)])];
    if (from > 0) {
      const std::size_t e = at(from);
      numbers[U(n)] = Numbers{t_.TopTeamNumber[e], t_.TopOpponentNumber[e], t_.TopMonth[e], t_.TopDay[e],
                              t_.TopRosterIndex[e], t_.TopGameNumber[e]};
    } else {
      const TopPerformanceEntry& o = offered_[U(-from - 1)];
      numbers[U(n)] = Numbers{o.teamNumber, o.opponentNumber, o.month, o.day, o.rosterIndex, o.gameNumber};
    }
  }
  for (int n = 0; n < count; ++n) {
    const int i = changed[U(n)];
    const std::size_t e = at(i);
    const Numbers& o = numbers[U(n)];
    t_.TopValue[e] = value_[U(i)];
    t_.TopTeamNumber[e] = o.team;
    t_.TopOpponentNumber[e] = o.opponent;
    t_.TopMonth[e] = o.month;
    t_.TopDay[e] = o.day;
    t_.TopRosterIndex[e] = o.roster;
    t_.TopGameNumber[e] = o.game;
  }
  // Texts move once each, straight to their rank. A rank whose own text nobody takes
  // starts a chain of ranks each taking the next one's, which ends at an offer; the
  // ranks left over exchange their texts in cycles, one text set aside a cycle.
  auto moveTexts = [&](decltype(TopPerformancesRecord::TopTeamCode)& field, std::string TopPerformanceEntry::*text) {
    std::array<bool, 31> done{};
    for (int n = 0; n < count; ++n) {
      int rank = changed[U(n)];
      if (takenFrom[U(rank)]) continue;
      for (;;) {
        const int from = source_[U(rank)];
        done[U(rank)] = true;
        if (from < 0) {
          field[at(rank)] = std::move(offered_[U(-from - 1)].*text);
          break;
        }
        field[at(rank)] = std::move(field[at(from)]);
        rank = from;
      }
    }
    for (int n = 0; n < count; ++n) {
      const int start = changed[U(n)];
      if (done[U(start)]) continue;
      std::string kept = std::move(field[at(start)]);
      for (int rank = start;;) {
        const int from = source_[U(rank)];
        done[U(rank)] = true;
        if (from == start) {
          field[at(rank)] = std::move(kept);
          break;
        }
        field[at(rank)] = std::move(field[at(from)]);
        rank = from;
      }
    }
  };
  moveTexts(t_.TopTeamCode, &TopPerformanceEntry::teamCode);
  moveTexts(t_.TopPlayerName, &TopPerformanceEntry::name);
  offered_.clear();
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
  PutLastTexts(r, RecordBookTexts{name, team, opponent, date});
  ReorderRecordBookEntries(r);
}

RecordBookOffers::RecordBookOffers(RecordBookRecord& r) : r_(r), last_value_(&r.RecordValues[4]) {}

void RecordBookOffers::Enter(int value, const RecordBookTexts& t) {
  const std::int16_t v = ClampToInt16(value);
  // Held texts mean the entries were in order when they were taken, and no value has
  // changed since: entry 5 taking the value it holds leaves them so.
  if (held_ && v == r_.RecordValues[4]) {
    last_ = t;
    return;
  }
  r_.RecordValues[4] = v;
  // Held texts are overwritten either way.
  held_ = Ordered(r_.RecordValues);
  if (held_) {
    last_ = t;
    return;
  }
  PutLastTexts(r_, t);
  ReorderRecordBookEntries(r_);
}

bool RecordBookOffers::Season(int value, const RecordBookTexts& t, bool anyTeam, const std::string_view* sameDate) {
  if (!Reaches(value)) return false;
  // The last entry of the same holder (the book's texts are kept trimmed in memory),
  // looked for from entry 5 up.
  // The team and the date are read only for a holder of the same name.
  auto sameEntry = [&](std::size_t i) {
    return SameText(r_.RecordHolders[i], t.name) && (anyTeam || SameText(r_.RecordTeams[i], t.team)) &&
           (!sameDate || SameText(r_.RecordDates[i], *sameDate));
  };
  auto sameHeld = [&] {
    return SameText(Cut(last_.name, kHolderWidth), t.name) && (anyTeam || SameText(Cut(last_.team, kTeamWidth), t.team)) &&
           (!sameDate || SameText(Cut(last_.date, kDateWidth), *sameDate));
  };
  int found = -1;
  if (held_ ? sameHeld() : sameEntry(4)) {
    found = 4;
  } else {
    for (int e = 3; e >= 0; --e) {
      if (!sameEntry(U(e))) continue;
      found = e;
      break;
    }
  }
  if (found < 0) {
    Enter(value, t);
    return true;
  }
  Settle();
  r_.RecordValues[U(found)] = ClampToInt16(value);
  ReorderRecordBookEntries(r_);
  return true;
}

bool RecordBookOffers::Game(int value, const RecordBookTexts& t) {
  if (!Reaches(value)) return false;
  Enter(value, t);
  return true;
}

void RecordBookOffers::Settle() {
  if (!held_) return;
  held_ = false;
  PutLastTexts(r_, last_);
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
