/*
 * Ranks careers into the all-time leader table, one list per category. Career records are first
 * reduced to `CareerFigures`, to which the replay lines of a player's season can be added; the
 * ranking then offers each career's figures to fixed-length lists that stay sorted as they fill.
 * Batting categories run from 1 to 15 and pitching from 21 to 35, and these numbers index the
 * lists and the finished table directly. Careers are taken in the order given, which decides ties
 * and which figure a person found twice ends up with.
 */
#include "store/league/all_time_leaders.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <utility>

#include "platform/text/trimmed.h"
#include "records/career/career_record.h"
#include "records/player/player_record.h"

namespace bb {
namespace {

// The value every rank starts with: no leader. The two "low first" categories start
// above the 99999 that an unqualified career gets, so such a career still takes an
// empty rank (it is never printed).
constexpr double kNoLowLeader = 100000;
// Stands in for both low-first figures, so that a career short of the minimum sorts behind each
// real one.
constexpr double kUnqualifiedRate = 99999;

// 21 is the earned run average and 25 the batting average allowed; in the other categories the
// higher figure leads.
bool LowFirst(int category) { return category == 21 || category == 25; }

// Person numbers start at 0, so an empty rank never matches a career being offered.
struct Rank {
  double value = 0;
  int person = -1;  // -1 = empty
  int born = 0;
  int career = -1;  // index into the careers
};

// Born within three years of each other, or too long ago for the year to tell.
bool SameBirth(int a, int b) { return a < 1880 || b < 1880 || std::abs(a - b) <= 3; }

// Holds the best figures of one category, best first. The order holds between calls, so the last
// rank alone tells whether a new figure can enter. The length must be at least 1, since `Offer`
// reads the last rank unasked.
class LeaderList {
 public:
  LeaderList(int category, int length) : low_(LowFirst(category)), ranks_(static_cast<std::size_t>(length)) {
    if (low_)
      for (Rank& r : ranks_) r.value = kNoLowLeader;
  }

  // A figure equal to the last rank still enters and pushes that rank out: with 9, 8, 7, 6, 5 in
  // the list, another 5 replaces the old one, while a 4 is turned away.
  void Offer(double v, int person, int born, int career) {
    if (Worse(v, ranks_.back().value)) return;
    for (std::size_t i = 0; i < ranks_.size(); ++i) {
      Rank& r = ranks_[i];
      // The same person holds one rank: a second career replaces the figure, up or down, and the
      // rank keeps the first career's birth year and index. The name stays right, because person
      // numbers are given by name and hands.
      if (r.person == person && SameBirth(r.born, born)) {
        r.value = v;
        Settle(i);
        return;
      }
    }
    ranks_.back() = Rank{v, person, born, career};
    Settle(ranks_.size() - 1);
  }

  const std::vector<Rank>& ranks() const { return ranks_; }

 private:
  // a ranks strictly below b.
  bool Worse(double a, double b) const { return low_ ? a > b : a < b; }

  // Moves a changed rank to its place; among equal figures it keeps its side.
  void Settle(std::size_t i) {
    // Only one rank is out of place, so at most one of the two loops moves it. Both compare
    // strictly, which ends them at an equal figure.
    while (i > 0 && Worse(ranks_[i - 1].value, ranks_[i].value)) {
      std::swap(ranks_[i - 1], ranks_[i]);
      --i;
    }
    while (i + 1 < ranks_.size() && Worse(ranks_[i].value, ranks_[i + 1].value)) {
      std::swap(ranks_[i], ranks_[i + 1]);
      ++i;
    }
  }

  bool low_;
  std::vector<Rank> ranks_;
};

// Converts before dividing, so 1 over 3 is not cut to 0; a divisor of 0 or less gives 0.
double Ratio(std::int64_t a, std::int64_t b) { return b > 0 ? static_cast<double>(a) / static_cast<double>(b) : 0; }

}  // namespace

CareerFigures CareerFiguresOf(const CareerRecord& c) {
  CareerFigures f;
  f.name = std::string(TrimmedView(c.CareerFirstName)) + " " + std::string(TrimmedView(c.CareerLastName));
  // The cut name is also what the ranking tells people apart by, so names alike in their first 30
  // characters count as one when hands and birth years agree.
  if (f.name.size() > 30) f.name.resize(30);
  f.bats = c.CareerBats;
  f.throws = c.CareerThrows;
  f.born = c.BirthYear;
  f.atBats = c.CareerAtBats;
  f.hits = c.CareerHits;
  f.doubles = c.CareerDoubles;
  f.triples = c.CareerTriples;
  f.homeRuns = c.CareerHomeRuns;
  f.rbi = c.CareerRbi;
  f.stolenBases = c.CareerStolenBases;
  f.walks = c.CareerWalks;
  f.hitByPitch = c.CareerHitByPitch;
  f.sacrificeFlies = c.CareerSacrificeFlies;
  f.sacrificeHits = c.CareerSacrificeHits;
  f.strikeouts = c.CareerStrikeouts;
  f.gamesPitched = c.CareerGamesPitched;
  f.outsPitched = c.CareerOutsPitched;
  f.earnedRuns = c.CareerEarnedRuns;
  f.wins = c.CareerWins;
  f.losses = c.CareerLosses;
  f.saves = c.CareerSaves;
  f.completeGames = c.CareerCompleteGames;
  f.shutouts = c.CareerShutouts;
  f.strikeoutsPitched = c.CareerStrikeoutsPitched;
  f.atBatsAgainst = c.CareerAtBatsAgainst;
  f.hitsAllowed = c.CareerHitsAllowed;
  f.homeRunsAllowed = c.CareerHomeRunsAllowed;
  f.walksAllowed = c.CareerWalksAllowed;
  f.hitBatters = c.CareerHitBatters;
  return f;
}

void AddReplaySeason(CareerFigures& f, const PlayerRecord& r) {
  for (int split = 1; split <= 2; ++split) {
    const StatLine& b = r.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(split, kReplayKind))];
    f.atBats += b.AtBats;
    f.hits += b.BaseHits;
    f.doubles += b.Doubles;
    f.triples += b.Triples;
    f.homeRuns += b.HomeRuns;
    f.rbi += b.RunsBattedIn;
    f.walks += b.BasesOnBalls;
    f.strikeouts += b.Strikeouts;
    f.hitByPitch += b.HitByPitch;
    f.sacrificeHits += b.SacrificeHits;
    f.sacrificeFlies += b.SacrificeFlies;
    // A pitching line has the fields of a batting line, filled by the opposing batters: its
    // `AtBats` are at bats against.
    const StatLine& a = r.SplitPitchingLines[static_cast<std::size_t>(StatLineIndex(split, kReplayKind))];
    f.atBatsAgainst += a.AtBats;
    f.hitsAllowed += a.BaseHits;
    f.homeRunsAllowed += a.HomeRuns;
    f.walksAllowed += a.BasesOnBalls;
    f.strikeoutsPitched += a.Strikeouts;
    f.hitBatters += a.HitByPitch;
  }
  // These lines are kept once per kind, not per split, so they are added outside the loop; inside
  // it they would count twice. Their arrays start at 0 while kinds start at 1.
  const BattingExtraLine& x = r.BattingExtrasByKind[kReplayKind - 1];
  f.stolenBases += x.StolenBases;
  const PitchingTotalsLine& t = r.PitchingTotals[kReplayKind - 1];
  f.gamesPitched += t.GamesPitched;
  f.completeGames += t.CompleteGames;
  f.wins += t.Wins;
  f.losses += t.Losses;
  f.saves += t.Saves;
  f.shutouts += t.Shutouts;
}

// The limits are exclusive: 1499 records give the first pair, 1500 the second and 2500 the last.
AllTimeMinimums AllTimeMinimumsFor(std::int64_t careerRecordCount) {
  if (careerRecordCount < 1500) return {1000, 500};
  if (careerRecordCount < 2500) return {1500, 750};
  return {2000, 1500};
}

std::array<std::vector<AllTimeLeader>, kAllTimeLeaderCategories + 1> RankAllTimeLeaders(
    const std::vector<CareerFigures>& careers, std::int64_t careerRecordCount, int perCategory) {
  // At least 5 ranks, whatever is asked for, so no list is ever empty.
  const int length = std::clamp(perCategory, 5, kMostAllTimeLeaders);
  // A short table ranks only the categories a short panel shows.
  const int lastBatting = length < 10 ? 10 : 15;
  // A length of 5 to 9 fills categories 1 to 10 and 21 to 25; the others stay empty in the table.
  const int lastPitching = length < 10 ? 25 : 35;
  std::vector<LeaderList> lists;
  lists.reserve(kAllTimeLeaderCategories + 1);
  // Slot 0 and the numbers between batting and pitching get lists too, never offered anything, so
  // a category needs no translation to an index.
  for (int c = 0; c <= kAllTimeLeaderCategories; ++c) lists.emplace_back(c, length);
  const AllTimeMinimums least = AllTimeMinimumsFor(careerRecordCount);

  // One number per name and hands, so the search for the same person compares numbers.
  std::unordered_map<std::string, int> people;
  for (std::size_t n = 0; n < careers.size(); ++n) {
    const CareerFigures& f = careers[n];
    // The size is read before the insertion, so new people are numbered 0, 1, 2 and so on, and a
    // known key returns its old number.
    const int person = people.try_emplace(f.name + '|' + f.bats + f.throws, static_cast<int>(people.size())).first->second;
    const int career = static_cast<int>(n);
    auto offer = [&](int category, double v) { lists[static_cast<std::size_t>(category)].Offer(v, person, f.born, career); };
    if (f.atBats > 0) {
      // Reaching the minimum exactly is enough here. An unqualified batter gets 0 for the rates
      // but competes in the counting categories as usual.
      const bool qualified = f.atBats >= least.atBats;
      const double average = qualified ? Ratio(f.hits, f.atBats) : 0;
      const double onBase =
          qualified ? Ratio(f.hits + f.walks + f.hitByPitch, f.atBats + f.walks + f.hitByPitch + f.sacrificeFlies) : 0;
      // Hits already count each extra-base hit once, so only the further bases are added: 10 hits
      // with 2 doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 = 17 bases.
      const double slugging =
          qualified ? Ratio(f.hits + f.doubles + 2 * f.triples + 3 * f.homeRuns, f.atBats) : 0;
      // The position is the category number, with slot 0 as filler; reordering these lines would
      // put figures under the wrong category.
      const double batting[16] = {0,
                                  average,
                                  static_cast<double>(f.hits),
                                  static_cast<double>(f.homeRuns),
                                  static_cast<double>(f.triples),
                                  static_cast<double>(f.doubles),
                                  static_cast<double>(f.rbi),
                                  static_cast<double>(f.stolenBases),
                                  onBase,
                                  slugging,
                                  onBase + slugging,
                                  static_cast<double>(f.doubles + f.triples + f.homeRuns),
                                  static_cast<double>(f.walks),
                                  static_cast<double>(f.hitByPitch),
                                  static_cast<double>(f.strikeouts),
                                  static_cast<double>(f.atBats + f.walks + f.hitByPitch + f.sacrificeFlies +
                                                      f.sacrificeHits)};
      for (int c = 1; c <= lastBatting; ++c) offer(c, batting[c]);
    }
    if (f.gamesPitched > 0) {
      // Unlike at bats, innings must exceed the minimum: with 500 required, 1500 outs fall short
      // and 1501 qualify.
      const bool qualified = static_cast<double>(f.outsPitched) / 3.0 > least.innings;
      // Outs over 3 are innings: 200 earned runs in 1800 outs give 200 * 9 / 600 = 3.0. The
      // minimum is above 0, so the divisor is too.
      const double era = qualified ? static_cast<double>(f.earnedRuns) * 9.0 / (static_cast<double>(f.outsPitched) / 3.0)
                                   : kUnqualifiedRate;
      // Without at bats against, `Ratio` would give 0 and lead this low-first list, so the
      // unqualified figure is used instead.
      const double allowed = qualified && f.atBatsAgainst > 0 ? Ratio(f.hitsAllowed, f.atBatsAgainst) : kUnqualifiedRate;
      const double pitching[16] = {0,
                                   era,
                                   static_cast<double>(f.wins),
                                   static_cast<double>(f.saves),
                                   static_cast<double>(f.strikeoutsPitched),
                                   allowed,
                                   static_cast<double>(f.gamesPitched),
                                   static_cast<double>(f.completeGames),
                                   static_cast<double>(f.shutouts),
                                   static_cast<double>(f.outsPitched),
                                   static_cast<double>(f.losses),
                                   static_cast<double>(f.earnedRuns),
                                   static_cast<double>(f.hitsAllowed),
                                   static_cast<double>(f.homeRunsAllowed),
                                   static_cast<double>(f.walksAllowed),
                                   static_cast<double>(f.hitBatters)};
      // Category 21 is slot 1 of the array and 35 is slot 15.
      for (int c = 21; c <= lastPitching; ++c) offer(c, pitching[c - 20]);
    }
  }

  std::array<std::vector<AllTimeLeader>, kAllTimeLeaderCategories + 1> table;
  for (int c = 1; c <= kAllTimeLeaderCategories; ++c) {
    auto& out = table[static_cast<std::size_t>(c)];
    for (const Rank& r : lists[static_cast<std::size_t>(c)].ranks()) {
      // A rank nobody took has no figure to print; the ranks that print all stand
      // above it.
      if (r.career < 0) continue;
      // An unqualified career that took an empty rank comes out too, carrying 0 or 99999 as its
      // value.
      out.push_back({careers[static_cast<std::size_t>(r.career)].name, r.value});
    }
  }
  return table;
}

}  // namespace bb
