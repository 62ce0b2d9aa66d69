#include "engine/picker/matchup_lines.h"

#include <cstring>


namespace bb {

namespace {

// A split outside 1..2 is read as the common one (against right-handers).
int ValidSplit(int split) { return split == 1 ? 1 : 2; }

BattingCounts Scaled(const BattingCounts& c, double factor) {
  BattingCounts s = c;
  s.Hits *= factor;
  s.Doubles *= factor;
  s.Triples *= factor;
  s.HomeRuns *= factor;
  s.Walks *= factor;
  s.HitByPitch *= factor;
  s.IntentionalWalks *= factor;
  s.Strikeouts = factor != 0 ? s.Strikeouts / factor : s.Strikeouts;
  return s;
}

double Rating(const AltRatings& r, int i) { return r[static_cast<std::size_t>(i)] / 100.0; }

// Era rates over 1000 at-bats times the player's ratings.
BattingCounts AltCounts(const EraNorms& e, const AltRatings& r) {
  BattingCounts c;
  c.AtBats = 1000;
  c.Hits = e.Hits * Rating(r, 0);
  c.Doubles = e.Doubles * Rating(r, 1);
  c.Triples = e.Triples * Rating(r, 2);
  c.HomeRuns = e.HomeRuns * Rating(r, 3);
  c.Walks = e.Walks * Rating(r, 4);
  c.Strikeouts = e.Strikeouts * Rating(r, 5);
  return c;
}

}  // namespace

void AltSeason(const PlayerRecord& player, int& year, int& league) {
  year = player.StatYear;
  if (year > 2050 || year < 1880) year = 2011;
  league = player.StatLeague;
  if (league > 2 || league < 1) league = 1;
}

double PlateAppearancesOf(const BattingCounts& c) { return c.AtBats + c.Walks + c.HitByPitch; }

int BatterSampleSize(const PlayerRecord& batter) {
  return PlateAppearances(BlockLine(batter.SplitBattingLines, 1, kRealKind)) +
         PlateAppearances(BlockLine(batter.SplitBattingLines, 2, kRealKind));
}

bool UsesGenericSplits(int sampleSize, int genericSplitThreshold) {
  return sampleSize < 50 * genericSplitThreshold || sampleSize <= 20;
}

double GenericPlatoonFactor(char bats, int batterSplit) {
  if (batterSplit != 1 && batterSplit != 2) return 1;
  bool vsLeft = batterSplit == 1;
  switch (bats) {
    case 'L': return vsLeft ? 0.86 : 1.05;
    case 'R': return vsLeft ? 1.04 : 0.98;
    case 'S':
    case 'B': return vsLeft ? 0.96 : 1.04;
    default: return 1;
  }
}

MatchupLines ComputeMatchupStatLines(const MatchupLineInputs& in) {
  MatchupLines out;
  const PlayerRecord& batter = *in.Batter;
  const PlayerRecord& pitcher = *in.Pitcher;
  int batterSplit = ValidSplit(in.BatterSplit);
  int pitcherSplit = ValidSplit(in.PitcherSplit);

  out.MatchupSampleSize = BatterSampleSize(batter);
  out.GenericSplits = UsesGenericSplits(out.MatchupSampleSize, in.GenericSplitThreshold);

  // The batter.
  if (out.GenericSplits || in.AlternateReality) {
    double a = GenericPlatoonFactor(batter.Bats, batterSplit);
    if (in.AlternateReality) {
      AltSeason(batter, out.AltBatterYear, out.AltBatterLeague);
      const EraNorms& e = in.BatterAltEra;
      const AltRatings& r = in.BatterAltRatings;
      BattingCounts& c = out.Batter;
      c = BattingCounts{};
      c.AtBats = 1000;
      c.Hits = e.Hits * Rating(r, 0) * a * 1.04;
      c.Doubles = e.Doubles * Rating(r, 1) * a;
      c.Triples = e.Triples * Rating(r, 2) * a * 1.04;
      c.HomeRuns = e.HomeRuns * Rating(r, 3) * a * 1.07;
      c.Walks = e.Walks * Rating(r, 4) * a * 0.95;
      c.Strikeouts = a != 0 ? e.Strikeouts * Rating(r, 5) / a : 0;
    } else {
      out.Batter = Scaled(CountsOf(BlockLine(batter.SplitBattingLines, 1, kRealKind),
                                   BlockLine(batter.SplitBattingLines, 2, kRealKind)),
                          a);
    }
  } else {
    out.Batter = CountsOf(BlockLine(batter.SplitBattingLines, batterSplit, kRealKind));
  }
  if (out.Batter.AtBats < 1) out.Batter.AtBats = 1;

  // The pitcher follows the batter's choice.
  if (out.GenericSplits || in.AlternateReality) {
    out.Pitcher = CountsOf(BlockLine(pitcher.SplitPitchingLines, 1, kRealKind),
                           BlockLine(pitcher.SplitPitchingLines, 2, kRealKind));
    if (in.AlternateReality) {
      AltSeason(pitcher, out.AltPitcherYear, out.AltPitcherLeague);
      out.Pitcher = AltCounts(in.PitcherAltEra, in.PitcherAltRatings);
    }
  } else {
    out.Pitcher = CountsOf(BlockLine(pitcher.SplitPitchingLines, pitcherSplit, kRealKind));
  }
  if (out.Pitcher.AtBats < 1) out.Pitcher.AtBats = 1;
  return out;
}

const MatchupLines& KeptMatchupStatLines(MatchupLinesMemo& memo, const MatchupLineInputs& in) {
  if (in.AlternateReality) {
    memo.Valid = false;
    memo.Lines = ComputeMatchupStatLines(in);
    return memo.Lines;
  }
  const StatLine* batter[2] = {&BlockLine(in.Batter->SplitBattingLines, 1, kRealKind),
                               &BlockLine(in.Batter->SplitBattingLines, 2, kRealKind)};
  const StatLine* pitcher[2] = {&BlockLine(in.Pitcher->SplitPitchingLines, 1, kRealKind),
                                &BlockLine(in.Pitcher->SplitPitchingLines, 2, kRealKind)};
  auto same = [](const StatLine& kept, const StatLine* line) { return std::memcmp(&kept, line, sizeof kept) == 0; };
  if (memo.Valid && memo.Bats == in.Batter->Bats && memo.BatterSplit == in.BatterSplit &&
      memo.PitcherSplit == in.PitcherSplit && memo.GenericSplitThreshold == in.GenericSplitThreshold &&
      same(memo.BatterReal[0], batter[0]) && same(memo.BatterReal[1], batter[1]) &&
      same(memo.PitcherReal[0], pitcher[0]) && same(memo.PitcherReal[1], pitcher[1])) {
    return memo.Lines;
  }
  for (int i = 0; i < 2; ++i) {
    std::memcpy(&memo.BatterReal[i], batter[i], sizeof(StatLine));
    std::memcpy(&memo.PitcherReal[i], pitcher[i], sizeof(StatLine));
  }
  memo.Bats = in.Batter->Bats;
  memo.BatterSplit = in.BatterSplit;
  memo.PitcherSplit = in.PitcherSplit;
  memo.GenericSplitThreshold = in.GenericSplitThreshold;
  memo.Lines = ComputeMatchupStatLines(in);
  memo.Valid = true;
  return memo.Lines;
}

namespace {

// total - part into `field`, unless the difference is negative.
template <class T>
void SubtractInto(T& field, long long total, long long part) {
  long long d = total - part;
  if (d < 0) return;
  if constexpr (sizeof(T) == 1) {
    if (d > 255) return;
  }
  field = static_cast<T>(d);
}

// The sacrifice rule of the batting line: a total smaller than the two splits grows
// to their sum and the right-handers' count stays.
void SacrificeInto(std::uint8_t& right, std::uint8_t& total, std::uint8_t left) {
  int sum = left + right;
  if (total < sum) {
    if (sum <= 255) total = static_cast<std::uint8_t>(sum);
    return;
  }
  right = static_cast<std::uint8_t>(total - left);
}

}  // namespace

void DeriveSplitStatLines(PlayerRecord& player) {
  {
    StatLine& total = player.CombinedBattingLine;
    const StatLine& left = BlockLine(player.SplitBattingLines, 1, kRealKind);
    StatLine& right = BlockLine(player.SplitBattingLines, 2, kRealKind);
    SubtractInto(right.AtBats, total.AtBats, left.AtBats);
    SubtractInto(right.BaseHits, total.BaseHits, left.BaseHits);
    SubtractInto(right.Doubles, total.Doubles, left.Doubles);
    SubtractInto(right.Triples, total.Triples, left.Triples);
    SubtractInto(right.HomeRuns, total.HomeRuns, left.HomeRuns);
    SacrificeInto(right.SacrificeHits, total.SacrificeHits, left.SacrificeHits);
    SacrificeInto(right.SacrificeFlies, total.SacrificeFlies, left.SacrificeFlies);
    SubtractInto(right.Strikeouts, total.Strikeouts, left.Strikeouts);
    SubtractInto(right.BasesOnBalls, total.BasesOnBalls, left.BasesOnBalls);
    SubtractInto(right.RunsBattedIn, total.RunsBattedIn, left.RunsBattedIn);
    SubtractInto(right.HitByPitch, total.HitByPitch, left.HitByPitch);
    SubtractInto(right.IntentionalWalks, total.IntentionalWalks, left.IntentionalWalks);
  }
  {
    const StatLine& total = player.CombinedPitchingLine;
    const StatLine& left = BlockLine(player.SplitPitchingLines, 1, kRealKind);
    StatLine& right = BlockLine(player.SplitPitchingLines, 2, kRealKind);
    SubtractInto(right.AtBats, total.AtBats, left.AtBats);
    SubtractInto(right.BaseHits, total.BaseHits, left.BaseHits);
    SubtractInto(right.Doubles, total.Doubles, left.Doubles);
    SubtractInto(right.Triples, total.Triples, left.Triples);
    if (total.HomeRuns != 0) SubtractInto(right.HomeRuns, total.HomeRuns, left.HomeRuns);
    SubtractInto(right.SacrificeHits, total.SacrificeHits, left.SacrificeHits);
    SubtractInto(right.SacrificeFlies, total.SacrificeFlies, left.SacrificeFlies);
    SubtractInto(right.Strikeouts, total.Strikeouts, left.Strikeouts);
    SubtractInto(right.BasesOnBalls, total.BasesOnBalls, left.BasesOnBalls);
    SubtractInto(right.RunsBattedIn, total.RunsBattedIn, left.RunsBattedIn);
    SubtractInto(right.HitByPitch, total.HitByPitch, left.HitByPitch);
    SubtractInto(right.IntentionalWalks, total.IntentionalWalks, left.IntentionalWalks);
  }
}

}  // namespace bb
