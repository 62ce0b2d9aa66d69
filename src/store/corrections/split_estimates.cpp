// Estimates of a player's real lines against left- and right-handed opponents from
// his own totals: the batting lines divided again from their sum and the pitching
// lines from the combined pitching line, by shares that follow his hands (and, for
// the league-wide pitcher estimate, his season). A count that would not fit its field
// is not stored: no count ever wraps.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/team/stat_corrections.h"

namespace bb {
namespace {

// Shares are in ten-thousandths of the season total: the share against left-handers.
constexpr int kWhole = 10000;

template <class T>
void StoreIfFits(T& into, std::int64_t v) {
  if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return;
  into = static_cast<T>(v);
}

// The greatest whole number not above total × share.
std::int64_t PartOf(std::int64_t total, int share) {
  const std::int64_t x = total * share;
  std::int64_t q = x / kWhole;
  if (x % kWhole < 0) --q;
  return q;
}

template <class T>
void Divide(std::int64_t total, T& left, T& right, int share) {
  const std::int64_t part = PartOf(total, share);
  StoreIfFits(left, part);
  StoreIfFits(right, total - part);
}

// The nearest whole number, a half to the even one.
std::int64_t Rounded(double v) { return static_cast<std::int64_t>(std::nearbyint(v)); }

struct Shares {
  int atBats = 0;  // at-bats, strikeouts, sacrifices, hit batsmen (and, batting, intentional walks)
  int hits = 0;    // hits, extra-base hits, runs batted in, walks
};

// The combined pitching line divided between the two real pitching split lines;
// their intentional walks are kept.
void DividePitching(PlayerRecord& r, Shares s) {
  const StatLine& c = r.CombinedPitchingLine;
  StatLine& left = BlockLine(r.SplitPitchingLines, 1, kRealKind);
  StatLine& right = BlockLine(r.SplitPitchingLines, 2, kRealKind);
  Divide(c.AtBats, left.AtBats, right.AtBats, s.atBats);
  Divide(c.BaseHits, left.BaseHits, right.BaseHits, s.hits);
  Divide(c.Doubles, left.Doubles, right.Doubles, s.hits);
  Divide(c.Triples, left.Triples, right.Triples, s.hits);
  Divide(c.HomeRuns, left.HomeRuns, right.HomeRuns, s.hits);
  Divide(c.RunsBattedIn, left.RunsBattedIn, right.RunsBattedIn, s.hits);
  Divide(c.BasesOnBalls, left.BasesOnBalls, right.BasesOnBalls, s.hits);
  Divide(c.Strikeouts, left.Strikeouts, right.Strikeouts, s.atBats);
  Divide(c.SacrificeHits, left.SacrificeHits, right.SacrificeHits, s.atBats);
  Divide(c.SacrificeFlies, left.SacrificeFlies, right.SacrificeFlies, s.atBats);
  Divide(c.HitByPitch, left.HitByPitch, right.HitByPitch, s.atBats);
}

Shares BattingShares(const PlayerRecord& r) {
  if (r.Bats != 'L' && r.Bats != 'R') return {2600, 2640};
  const bool left = r.Bats == 'L';
  Shares s = left ? Shares{2400, 2270} : Shares{3100, 3230};
  const double perGame = r.CombinedBattingLine.AtBats / (r.BattingExtrasByKind[0].GamesPlayed + 1.0);
  const int sign = left ? -1 : 1;
  if (perGame >= 3.5) {
    s.atBats += 50;
    s.hits += 50;
  } else if (perGame < 2) {
    s.atBats += sign * 200;
    s.hits += sign * 250;
  } else if (perGame < 3) {
    s.atBats += sign * 100;
    s.hits += sign * 150;
  }
  return s;
}

// Each field of the two real batting lines divided again from their own sum.
void RedivideBatting(PlayerRecord& r, Shares s) {
  StatLine& left = BlockLine(r.SplitBattingLines, 1, kRealKind);
  StatLine& right = BlockLine(r.SplitBattingLines, 2, kRealKind);
  auto again = [](auto& l, auto& rr, int share) { Divide(static_cast<std::int64_t>(l) + rr, l, rr, share); };
  again(left.AtBats, right.AtBats, s.atBats);
  again(left.Strikeouts, right.Strikeouts, s.atBats);
  again(left.SacrificeHits, right.SacrificeHits, s.atBats);
  again(left.SacrificeFlies, right.SacrificeFlies, s.atBats);
  again(left.HitByPitch, right.HitByPitch, s.atBats);
  again(left.IntentionalWalks, right.IntentionalWalks, s.atBats);
  again(left.BaseHits, right.BaseHits, s.hits);
  again(left.Doubles, right.Doubles, s.hits);
  again(left.Triples, right.Triples, s.hits);
  again(left.HomeRuns, right.HomeRuns, s.hits);
  again(left.RunsBattedIn, right.RunsBattedIn, s.hits);
  again(left.BasesOnBalls, right.BasesOnBalls, s.hits);
}

// The walks, hit batsmen and sacrifices of the combined pitching line.
std::int64_t NotAtBats(const StatLine& c) {
  return static_cast<std::int64_t>(c.SacrificeHits) + c.SacrificeFlies + c.HitByPitch + c.BasesOnBalls;
}
std::int64_t OnBaseAndSacrifices(const StatLine& c) { return static_cast<std::int64_t>(c.BaseHits) + NotAtBats(c); }

// The pitcher's at-bats against, and his batters faced where they cannot be right.
void PitchingAtBats(PlayerRecord& r) {
  PitchingTotalsLine& t = r.PitchingTotals[0];
  StatLine& c = r.CombinedPitchingLine;
  const StatLine& left = BlockLine(r.SplitPitchingLines, 1, kRealKind);
  const StatLine& right = BlockLine(r.SplitPitchingLines, 2, kRealKind);
  const bool implausible = t.BattersFaced < c.BaseHits + c.BasesOnBalls ||
                           (t.OutsPitched > 50 && t.BattersFaced < t.OutsPitched + c.BaseHits) ||
                           left.AtBats < left.BaseHits || right.AtBats < right.BaseHits;
  double a = 2.77 * (t.OutsPitched / 3.0) + c.BaseHits;
  if (implausible) {
    a = 2.7 * (t.OutsPitched / 3.0) + static_cast<double>(OnBaseAndSacrifices(c));
    StoreIfFits(t.BattersFaced, Rounded(a));
  }
  if (t.BattersFaced > 0) a = static_cast<double>(t.BattersFaced - NotAtBats(c));
  StoreIfFits(c.AtBats, Rounded(a));
}

}  // namespace

void EstimateBatterSplits(Program& p, int slot, int rosterIndex) {
  if (slot < 1 || slot > kSlotCount || rosterIndex < 1 || rosterIndex > kRosterPlaces) return;
  PlayerRecord& r = p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rosterIndex)];
  const Shares batting = BattingShares(r);
  RedivideBatting(r, batting);
  PitchingAtBats(r);
  Shares pitching{3000, batting.hits};
  if (r.Throws == 'L') pitching = {2800, 2550};
  else if (r.Throws == 'R') pitching = {4500, 4600};
  DividePitching(r, pitching);
}

void EstimatePitcherSplits(PlayerRecord& r) {
  PitchingTotalsLine& t = r.PitchingTotals[0];
  StatLine& c = r.CombinedPitchingLine;
  const bool missing = t.BattersFaced < c.BaseHits + c.BasesOnBalls ||
                       (t.OutsPitched > 50 && t.BattersFaced < t.OutsPitched + c.BaseHits);
  double x = t.OutsPitched / 3.0 * 2.77 + c.BaseHits;
  if (missing) {
    x = t.OutsPitched / 3.0 * 2.7 + static_cast<double>(OnBaseAndSacrifices(c));
    StoreIfFits(t.BattersFaced, Rounded(x));
  }
  StoreIfFits(c.AtBats, t.BattersFaced > 0 ? t.BattersFaced - NotAtBats(c) : Rounded(x));
  // The share against left-handers grows by a twentieth of a point for every season
  // before 2003 (and shrinks after it).
  const int base = 3300 + (2003 - r.StatYear) * 5;
  Shares s{base, 0};
  if (r.Throws == 'L') s = {base - 200, base - 450};
  else if (r.Throws == 'R') s = {base + 100, base + 200};
  DividePitching(r, s);
  if (t.PitcherRunsAllowed >= 3 && t.EarnedRuns == 0) StoreIfFits(t.EarnedRuns, t.PitcherRunsAllowed * 95 / 100);
}

}  // namespace bb
