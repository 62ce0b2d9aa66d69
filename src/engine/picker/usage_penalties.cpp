/*
 * Turns playing time into chance multipliers. ComputeUsagePenalties measures the batter first and
 * then the pitcher, each through MeasureUsageOn, which compares replay usage with real usage and
 * looks up a penalty step in a table row. Where several measures apply the lowest multiplier
 * counts, and the exemptions come last because they set it back to 1. ApplyUsagePenalties then
 * scales the rates with the result. Nothing is kept between calls.
 */
#include "engine/picker/usage_penalties.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

namespace bb {

namespace {

// Rounds down for negative values too: -19.9 gives -20, where a cast to int would give -19.
double IntOf(double x) { return std::floor(x); }

// A table's two rows, wherever they are kept.
struct PenaltyRows {
  const std::uint8_t* Regular;
  const std::uint8_t* Playoffs;
};

PenaltyRows RowsOf(const UsagePenaltyTable& table) { return {table[0].data(), table[1].data()}; }

// `levels` must hold both rows end to end, since the playoffs' row is found 301 entries after the
// regular season's.
PenaltyRows RowsOf(const UsagePenaltyTable& table, const std::uint8_t* levels) {
  constexpr std::size_t kRow = std::tuple_size_v<UsagePenaltyTable::value_type>;
  return levels != nullptr ? PenaltyRows{levels, levels + kRow} : RowsOf(table);
}

// Returns -1 when the row penalises no level, which the caller takes as nothing to carry over.
int FirstPenalisedLevel(const std::uint8_t* regular) {
  for (int level = 0; level <= 300; ++level) {
    if (regular[static_cast<std::size_t>(level)] > 0) return level;
  }
  return -1;
}

double BattingUsage(const StatLine& s, int basis) {
  return basis == 1 ? PlateAppearances(s) : s.AtBats;
}

// The sums of AddStatLine: a count of at-bats or walks stops at the ends of a
// 16-bit count, one of hit batsmen or sacrifices at 255.
int SumShort(int a, int b) { return std::clamp(a + b, -32768, 32767); }
int SumByte(int a, int b) { return std::min(a + b, 255); }

double PitchingUsage(const PitchingTotalsLine& t, int basis) {
  return basis == 1 ? t.BattersFaced : t.OutsPitched;
}

}  // namespace

double CombinedBattingUsage(const StatBlock& block, int kind, int basis) {
  const StatLine& a = BlockLine(block, 1, kind);
  const StatLine& b = BlockLine(block, 2, kind);
  const int atBats = SumShort(a.AtBats, b.AtBats);
  if (basis != 1) return atBats;
  return atBats + SumShort(a.BasesOnBalls, b.BasesOnBalls) + SumByte(a.HitByPitch, b.HitByPitch) +
         SumByte(a.SacrificeHits, b.SacrificeHits) + SumByte(a.SacrificeFlies, b.SacrificeFlies);
}

namespace {

// The level is the whole percentage of the allowed amount used, less one. With 400 real and 440
// replay at-bats and a scale of 1, 441 / 401 is 109.97 %, so level 108 is read; a step of 2 there
// gives a multiplier of 0.9.
UsageMeasure MeasureUsageOn(double u1, double u2, double regularU2, PenaltyRows table, int phase,
                            double teamUsageScale, bool carryOver) {
  UsageMeasure m;
  // Leaves the multiplier at 1 and Allowed at 0; the pitcher's code tests for that 0 before taking
  // over the amount for starts.
  if (!(teamUsageScale > 0 && u1 > 0 && u2 > 0)) return m;
  double carry = 0;
  // In the playoffs a player may carry over what his regular season left unused (or
  // the usage he already ran past his first penalised level). Only then is the
  // table searched for that level.
  if (carryOver && phase == 1) {
    int first = FirstPenalisedLevel(table.Regular);
    // With u1 at 401 and a first penalised level of 109 the limit is 441.1. A regular season of
    // 301 carries 140 over, which lowers the playoff usage; one of 461 carries -20, which raises
    // it.
    if (first > -1) carry = IntOf(u1 * 0.01 * (first + 1) - regularU2);
  }
  m.Allowed = std::max(teamUsageScale * u1, 1.0);
  double level = IntOf((u2 - carry) / m.Allowed / 0.01) - 1;
  // Usage beyond the table reads its last level, 300. A level below 0 reads no entry and keeps the
  // multiplier at 1.
  level = std::min(level, 300.0);
  if (level >= 0) {
    const std::uint8_t* row = phase == 1 ? table.Playoffs : table.Regular;
    m.Multiplier = std::max(0.0, 1 - 0.05 * row[static_cast<std::size_t>(level)]);
  }
  return m;
}

}  // namespace

UsageMeasure MeasureUsage(double u1, double u2, double regularU2, const UsagePenaltyTable& table, int phase,
                          double teamUsageScale, bool carryOver) {
  return MeasureUsageOn(u1, u2, regularU2, RowsOf(table), phase, teamUsageScale, carryOver);
}

UsageResult ComputeUsagePenalties(const UsageRules& rules, const UsageInputs& in) {
  UsageResult out;
  out.UsagePhase = in.PlayoffGame ? 1 : 0;
  // The phase is already set here, so the caller gets it even when no penalty is worked out.
  if (rules.AlternateReality || in.Batter == nullptr || in.Pitcher == nullptr) return out;
  const PlayerRecord& b = *in.Batter;
  if (b.StatYear == 0) return out;

  // The batter, over both splits and, with the split rule, over the split he bats in.
  int basis = rules.BattingUsageBasis;
  // Both counts start from 1, so a player without real playing time still has a usage above zero
  // to divide by. Without a playoff line the regular season's replay usage is measured instead.
  auto batterUsage = [&](double realUsage, double replayUsage, const StatLine* playoff) {
    double u1 = 1 + realUsage;
    double regular = 1 + replayUsage;
    double u2 = playoff != nullptr ? 1 + BattingUsage(*playoff, basis) : regular;
    return MeasureUsageOn(u1, u2, regular, RowsOf(rules.BattingUsagePenalties, rules.BattingLevels), out.UsagePhase,
                          in.BatterTeamUsageScale, rules.CarryOverToPlayoffs);
  };
  StatLine playoffBoth;
  const StatLine* playoffTotal = nullptr;
  if (in.PlayoffGame && in.BatterPlayoff != nullptr) {
    playoffBoth = in.BatterPlayoff->PlayoffBattingLines[0];
    AddStatLine(playoffBoth, in.BatterPlayoff->PlayoffBattingLines[1]);
    playoffTotal = &playoffBoth;
  }
  double mb = batterUsage(CombinedBattingUsage(b.SplitBattingLines, kRealKind, basis),
                          CombinedBattingUsage(b.SplitBattingLines, kReplayKind, basis), playoffTotal)
                  .Multiplier;
  // The split can only make the penalty worse, as the lower multiplier is kept.
  if (rules.UsageOnSplitsRule) {
    int split = in.BatterSplit == 1 ? 1 : 2;
    const StatLine* playoffSplit = nullptr;
    if (in.PlayoffGame && in.BatterPlayoff != nullptr) {
      playoffSplit = &in.BatterPlayoff->PlayoffBattingLines[static_cast<std::size_t>(split - 1)];
    }
    mb = std::min(mb, batterUsage(BattingUsage(BlockLine(b.SplitBattingLines, split, kRealKind), basis),
                                  BattingUsage(BlockLine(b.SplitBattingLines, split, kReplayKind), basis), playoffSplit)
                          .Multiplier);
  }
  if (rules.UsageExemptMinBatting > 0 && BattingUsage(b.CombinedBattingLine, basis) >= rules.UsageExemptMinBatting) {
    mb = 1;
  }
  // All three figures must lie below the limit: with a limit of 0.600, a batter at 0.550, 0.580
  // and 0.610 stays penalised. A limit of 0 turns the exemption off.
  if (rules.UsageExemptMaxOps > 0 &&
      std::all_of(in.BatterOps.begin(), in.BatterOps.end(), [&](double ops) { return ops < rules.UsageExemptMaxOps; })) {
    mb = 1;
  }
  if (mb < 1) {
    out.BatterUsagePenalised = 1;
    out.BatterMultiplier = mb;
  }

  // The pitcher, by innings (or batters faced) and, as his side's starter, by starts.
  const PlayerRecord& pt = *in.Pitcher;
  // From here on an early return gives up only the pitcher's penalty; the batter's is already in
  // `out`.
  if (b.StatYear < 1880 || pt.StatYear < 1880) return out;
  if (pt.PitchingTotals[1].BattersFaced == 0) return out;
  int pbasis = rules.PitchingUsageBasis;
  double regular = 1 + PitchingUsage(pt.PitchingTotals[1], pbasis);
  double u2 = regular;
  double regularStarts = 1 + pt.PitchingTotals[1].GamesStarted;
  double starts2 = regularStarts;
  if (in.PlayoffGame) {
    // Unlike the batter, a pitcher without playoff figures is not measured by his regular season
    // here.
    if (in.PitcherPlayoff == nullptr || in.PitcherPlayoff->PlayoffPitchingTotals.BattersFaced == 0) return out;
    u2 = 1 + PitchingUsage(in.PitcherPlayoff->PlayoffPitchingTotals, pbasis);
    starts2 = 1 + in.PitcherPlayoff->PlayoffPitchingTotals.GamesStarted;
  }
  UsageMeasure measure = MeasureUsageOn(1 + PitchingUsage(pt.PitchingTotals[0], pbasis), u2, regular,
                                        RowsOf(rules.PitchingUsagePenalties, rules.PitchingLevels), out.UsagePhase,
                                        in.PitcherTeamUsageScale, rules.CarryOverToPlayoffs);
  double mp = measure.Multiplier;
  double allowed = measure.Allowed;
  if (in.PitcherIsStarter) {
    UsageMeasure starts = MeasureUsageOn(1 + pt.PitchingTotals[0].GamesStarted, starts2, regularStarts,
                                         RowsOf(rules.StartsUsagePenalties, rules.StartsLevels), out.UsagePhase,
                                         in.PitcherTeamUsageScale, rules.CarryOverToPlayoffs);
    // A starter within his innings can still be penalised for too many starts, and the other way
    // round.
    mp = std::min(mp, starts.Multiplier);
    if (starts.Allowed > 0) allowed = starts.Allowed;
  }
  if (rules.UsageExemptMinPitching > 0 &&
      (pbasis == 0 ? allowed / 3 > rules.UsageExemptMinPitching : allowed > rules.UsageExemptMinPitching)) {
    mp = 1;
  }
  if (rules.UsageExemptMinWhip > 0) {
    const StatLine& l = BlockLine(pt.SplitPitchingLines, 1, kRealKind);
    const StatLine& r = BlockLine(pt.SplitPitchingLines, 2, kRealKind);
    int outs = pt.PitchingTotals[0].OutsPitched;
    // Dividing by 3.0 keeps thirds of an inning: 234 walks and hits in 540 outs, or 180 innings,
    // make 1.30. Without outs the value is 0, which cannot reach a limit above 0.
    double whip = outs > 0 ? (l.BasesOnBalls + l.BaseHits + r.BasesOnBalls + r.BaseHits) / (outs / 3.0) : 0;
    if (whip >= rules.UsageExemptMinWhip) mp = 1;
  }
  if (mp < 1) {
    out.PitcherUsagePenalised = 1;
    out.PitcherMultiplier = mp;
  }
  return out;
}

// Multiplies the rates in place, so a second call on the same rates would penalise twice. A batter
// at 0.9 against a pitcher at 0.8 gets 0.9 * 1.25, or 1.125 times each rate.
void ApplyUsagePenalties(const UsageResult& u, OutcomeRates& r) {
  // A table step of 20 would make a multiplier of 0; the pitcher's division stops at 5 %.
  for (double f : {u.BatterMultiplier, 1 / std::max(u.PitcherMultiplier, 0.05)}) {
    r.WalkRate *= f;
    r.HitRate *= f;
    r.HomeRunRate *= f;
    r.DoubleRate *= f;
    r.TripleRate *= f;
  }
}

}  // namespace bb
