/*
 * Scales a player's real counts by one factor and rebuilds what depends on them. A press arrives
 * with the box's text, which becomes a percentage and then a factor. Both checks run on the
 * unscaled record before anything is written. Then the combined lines are scaled, the pitcher's
 * at-bats are derived again, and each combined line is divided into its left and right parts. That
 * order matters, since the split reads the scaled totals and the pitching split needs the new
 * at-bats.
 */
#include "roster/player_card/projection_adjust.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <limits>

#include "platform/numbers/numbers.h"
#include "platform/numbers/leading_number.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"

namespace bb {
namespace {

// Every real count the adjustment scales, in one place, so the check and the
// scaling visit the same fields.
template <class F>
void ForEachScaledField(PlayerRecord& r, F&& f) {
  // The left and right split lines are not visited here: they are rebuilt from the combined lines
  // after scaling, so that their parts still add up.
  BattingExtraLine& e = r.BattingExtrasByKind[0];
  f(e.GamesPlayed);
  f(e.BatterRuns);
  f(e.StolenBases);
  f(e.CaughtStealing);
  f(e.GroundedIntoDoublePlays);
  auto line = [&f](StatLine& l) {
    f(l.AtBats);
    f(l.BaseHits);
    f(l.Doubles);
    f(l.Triples);
    f(l.HomeRuns);
    f(l.BasesOnBalls);
    f(l.Strikeouts);
    f(l.RunsBattedIn);
    f(l.IntentionalWalks);
    f(l.HitByPitch);
    f(l.SacrificeHits);
    f(l.SacrificeFlies);
  };
  line(r.CombinedBattingLine);
  PitchingTotalsLine& t = r.PitchingTotals[0];
  f(t.GamesPitched);
  f(t.GamesStarted);
  f(t.GamesFinished);
  f(t.CompleteGames);
  f(t.Saves);
  f(t.Wins);
  f(t.Losses);
  f(t.EarnedRuns);
  f(t.PitcherRunsAllowed);
  f(t.Shutouts);
  f(t.WildPitches);
  f(t.Balks);
  f(t.BattersFaced);
  f(t.OutsPitched);
  line(r.CombinedPitchingLine);
  for (int position = 1; position <= 9; ++position) {
    FieldingLine& l = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))];
    f(l.GamesAtPosition);
    f(l.Putouts);
    f(l.Assists);
    f(l.FieldingErrors);
    f(l.DoublePlaysTurned);
    f(l.TriplePlaysTurned);
  }
  f(r.PassedBalls[0]);
}

// Rounds halves up to a whole count: 25 lowered by 50 percent is 12.5 and becomes 13.
double Scaled(double value, double factor) { return std::floor(value * factor + 0.5); }

// The season maxima, on the values before scaling.
bool WithinSeasonMaxima(const PlayerRecord& r, double f) {
  const StatLine& b = r.CombinedBattingLine;
  const PitchingTotalsLine& t = r.PitchingTotals[0];
  // Only a value above the limit refuses: 600 of these raised by 25 percent give exactly 750 and
  // pass.
  if ((b.AtBats + b.BasesOnBalls + b.HitByPitch) * f > 750) return false;
  if (b.BaseHits * f > 275 || b.HomeRuns * f > 75) return false;
  // Outs are divided by 3 to compare innings, so the limit of 350 stands for 1050 outs.
  if (t.OutsPitched * f / 3 > 350 || t.BattersFaced * f > 1500) return false;
  for (int position = 1; position <= 9; ++position) {
    const FieldingLine& l = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))];
    if (l.GamesAtPosition * f > 200 || l.FieldingErrors * f > 200) return false;
  }
  return true;
}

// Every scaled count must still fit its field.
bool ScaledCountsFit(PlayerRecord r, double f) {
  // Works on a copy of the record because the field visitor hands out writable references; nothing
  // is changed here. The test uses the same rounding as the real scaling, so a count that passes
  // cannot overflow in the cast later.
  bool fits = true;
  ForEachScaledField(r, [&](auto& field) {
    using T = std::remove_reference_t<decltype(field)>;
    const double v = Scaled(field, f);
    if (v > std::numeric_limits<T>::max() || v < std::numeric_limits<T>::min()) fits = false;
  });
  return fits;
}

template <class T>
void SetPart(T& into, double value) {
  into = static_cast<T>(value);
}

// The line against left-handed opponents takes Int(combined × share), the other the rest.
void Split(const StatLine& combined, StatLine& vsLeft, StatLine& vsRight, const PlatoonShares& shares) {
  // Rounding down one part and subtracting it from the total keeps the sum exact: 101 at-bats at a
  // share of 0.27 give 27 and 74. Rounding both parts separately could lose or add one.
  auto part = [](auto total, double share) { return std::floor(static_cast<double>(total) * share); };
  auto both = [&](auto StatLine::*field, double share) {
    const double left = part(combined.*field, share);
    SetPart(vsLeft.*field, left);
    SetPart(vsRight.*field, static_cast<double>(combined.*field) - left);
  };
  both(&StatLine::AtBats, shares.s);
  both(&StatLine::Strikeouts, shares.s);
  both(&StatLine::SacrificeHits, shares.s);
  both(&StatLine::SacrificeFlies, shares.s);
  both(&StatLine::HitByPitch, shares.s);
  both(&StatLine::BaseHits, shares.h);
  both(&StatLine::Doubles, shares.h);
  both(&StatLine::Triples, shares.h);
  both(&StatLine::HomeRuns, shares.h);
  both(&StatLine::RunsBattedIn, shares.h);
  both(&StatLine::BasesOnBalls, shares.h);
}

// Holds an estimate at the ends of the 16-bit range instead of letting it wrap around.
std::int16_t ToI16(long long v) {
  return static_cast<std::int16_t>(std::clamp<long long>(v, std::numeric_limits<std::int16_t>::min(),
                                                         std::numeric_limits<std::int16_t>::max()));
}

// The pitcher's at-bats against from his batters faced, estimated from his innings
// when he has none.
void PitchingAtBats(PlayerRecord& r) {
  PitchingTotalsLine& t = r.PitchingTotals[0];
  StatLine& a = r.CombinedPitchingLine;
  const double innings = t.OutsPitched / 3.0;
  // Batters faced are only estimated when the field is 0 and there is some sign of pitching. For
  // 27 outs, 8 hits and 2 walks: 9 innings × 2.7 + 10 = 34.3, so 34 batters, and the step below
  // leaves 32 at-bats.
  if (t.BattersFaced == 0 && (t.OutsPitched > 0 || a.BaseHits > 0 || a.BasesOnBalls > 0))
    t.BattersFaced = ToI16(RoundHalfEven(innings * 2.7 + a.BaseHits + a.BasesOnBalls + a.HitByPitch + a.SacrificeHits +
                                         a.SacrificeFlies));
  if (t.BattersFaced > 0)
    a.AtBats = ToI16(static_cast<long long>(t.BattersFaced) - a.SacrificeHits - a.SacrificeFlies - a.HitByPitch -
                     a.BasesOnBalls);
  else
    a.AtBats = ToI16(RoundHalfEven(innings * 2.77 + a.BaseHits));
}

}  // namespace

double ProjectionPercent(const std::string& text) { return LeadingNumber(text); }

PlatoonShares BattingShares(char bats, int atBats, int gamesPlayed) {
  double s = 0.27, h = 0;
  // At-bats per game; the added 1 keeps a player without games from dividing by zero.
  const double g = static_cast<double>(atBats) / (gamesPlayed + 1);
  if (bats == 'L' || bats == 'R') {
    const double sign = bats == 'L' ? -1 : 1;
    s = bats == 'L' ? s - 0.03 : s + 0.04;
    // Built on the s just shifted, so this must follow the line above.
    h = bats == 'L' ? s - 0.013 : s + 0.013;
    // 500 at-bats in 140 games give 3.55, which adds 0.005 to both shares. From 3 up to 3.5
    // nothing changes. Below 3 the sign pushes the shares further apart: down for a left-handed
    // batter, up for a right-handed one.
    if (g >= 3.5) {
      h = h + 0.005;
      s = s + 0.005;
    } else if (g < 3) {
      s = s + sign * 0.01;
      h = h + sign * 0.015;
    }
  } else {
    s = s - 0.01;
    h = s + 0.004;
  }
  return {s, h};
}

// The order of assignments counts, as s takes h before its last shift: a left-handed pitcher ends
// at s 0.28 and h 0.255, a right-handed one at 0.45 and 0.46. For any other letter h stays the
// player's own batting share.
PlatoonShares PitchingShares(char throws, const PlatoonShares& batting) {
  double s = 0.3, h = batting.h;
  if (throws == 'L') {
    h = s - 0.02;
    s = h;
    h = h - 0.025;
  } else if (throws == 'R') {
    h = s + 0.15;
    s = h;
    h = h + 0.01;
  }
  return {s, h};
}

ProjectionOutcome AdjustProjection(PlayerRecord& r, double percent, bool raise) {
  if (!raise && percent > 99) return ProjectionOutcome::TooMuchReduction;
  // A percentage of 0, as from an empty box, gives a factor of 1: the counts stay, but the split
  // lines are still rebuilt and the outcome is Adjusted.
  const double f = raise ? 1 + percent / 100 : 1 - percent / 100;
  if (!WithinSeasonMaxima(r, f) || !ScaledCountsFit(r, f)) return ProjectionOutcome::InvalidAdjustment;
  ForEachScaledField(r, [f](auto& field) {
    using T = std::remove_reference_t<decltype(field)>;
    field = static_cast<T>(Scaled(field, f));
  });
  // Position 1 takes its games from the scaled games pitched, so the two counts agree even where
  // they differed before.
  r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 1))].GamesAtPosition =
      r.PitchingTotals[0].GamesPitched;
  // Computed from the scaled at-bats and games, and kept because the pitching shares may fall back
  // on its h.
  const PlatoonShares batting = BattingShares(r.Bats, r.CombinedBattingLine.AtBats, r.BattingExtrasByKind[0].GamesPlayed);
  Split(r.CombinedBattingLine, BlockLine(r.SplitBattingLines, 1, kRealKind), BlockLine(r.SplitBattingLines, 2, kRealKind),
        batting);
  // Must come before the pitching split, which divides the at-bats set here.
  PitchingAtBats(r);
  Split(r.CombinedPitchingLine, BlockLine(r.SplitPitchingLines, 1, kRealKind),
        BlockLine(r.SplitPitchingLines, 2, kRealKind), PitchingShares(r.Throws, batting));
  return ProjectionOutcome::Adjusted;
}

bool ProjectionFrameAllowed(Program& p, bool authorTools, bool rosterWindowShown) {
  // Without the tools the refusal is silent; the message is only for someone who has them but is
  // outside the roster window.
  if (!authorTools) return false;
  if (rosterWindowShown) return true;
  const std::string text = "Changes may only be made through the roster form.";
  p.Prompt().Message(text, text);
  return false;
}

bool ProjectionAdjustmentClicked(Program& p, int slot, int rosterIndex, const std::string& percentText, bool raise) {
  if (slot < 1 || slot > kSlotCount || rosterIndex < 1 || rosterIndex > kRosterPlaces) return false;
  PlayerRecord& r = p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rosterIndex)];
  switch (AdjustProjection(r, ProjectionPercent(percentText), raise)) {
    case ProjectionOutcome::Adjusted: return true;
    case ProjectionOutcome::TooMuchReduction: p.Prompt().Message("To much reduction!", "To much reduction!"); return false;
    case ProjectionOutcome::InvalidAdjustment: p.Prompt().Message("Invalid Adjustment!", "Invalid Adjustment!"); return false;
  }
  return false;
}

}  // namespace bb
