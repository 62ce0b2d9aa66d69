/*
 * Corrects the chances of one matchup where the batter's and pitcher's replayed statistics have
 * moved away from their real ones. A gate first turns away matchups whose seasons, samples or
 * settings do not allow the comparison. Past it, the league's factors scale the rates, then the
 * batter's own record and lastly the pitcher's add or take fixed steps. Each stage works in place
 * on rates the earlier one has changed. The personal stages use random draws, so the order of the
 * tests also fixes the order of the draws.
 */
#include "engine/picker/replay_drift.h"

#include "program/program.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_session.h"
#include "engine/session/game_state.h"
#include "engine/picker/matchup_lines.h"
#include "program/random_draws.h"
#include "program/rules_state.h"

namespace bb {

namespace {

// A count over a count, 0 when there is nothing to count by.
double Share(double num, double den) { return den > 0 ? num / den : 0; }

// True means the matchup is left uncorrected. Both players must be non-null, which the callers
// test first.
bool Gated(const ReplayDriftFacts& f) {
  if (f.ChancesOnly || f.ProjectionLeague || f.GenericSplits || f.UserCreatedLeague) return true;
  // Must come before the next test, which picks a line by the batter's split.
  if (f.PitcherSplit < 1 || f.PitcherSplit > 2 || f.BatterSplit < 1 || f.BatterSplit > 2) return true;
  if (BlockLine(f.Batter->SplitBattingLines, f.BatterSplit, kReplayKind).AtBats < 10) return true;
  if (f.TeamMakeup != "PRO" || f.Batter->StatYear != f.Pitcher->StatYear) return true;
  if (f.BatterUsagePenalised || f.PitcherUsagePenalised) return true;
  // Era 1 is turned away outright; from era 2 up the norm year must be the batter's season; era 0
  // passes without a year test.
  return f.GameEra == 1 || (f.GameEra >= 2 && f.NormYear != f.Batter->StatYear);
}

// The league's factor leans the rate only toward the side the replay lags on.
void LeagueFactor(double& rate, double factor, double real, double replay) {
  // With a factor of 1.1, a real share of .250 and a replayed .200, the rate grows by a tenth;
  // with a replayed .300 it stays put. A replayed share of 0 leaves the rate alone even when the
  // factor would raise it.
  if (replay > 0 && ((factor > 1 && replay < real) || (factor < 1 && replay > real))) rate *= factor;
}

// The direction is judged from the batter's lines alone, though the factor is picked by both
// players' splits.
void LeagueWide(const ReplayDriftFacts& f, const ReplayFactorTables& factors, OutcomeRates& r) {
  const StatLine& real = BlockLine(f.Batter->SplitBattingLines, f.BatterSplit, kRealKind);
  const StatLine& replay = BlockLine(f.Batter->SplitBattingLines, f.BatterSplit, kReplayKind);
  auto factor = [&](ReplayMeasure m) { return factors[m][ReplayFactorIndex(f.BatterSplit, f.PitcherSplit)]; };
  // The added 1 keeps an empty line from dividing by zero: 30 hits in 99 at-bats give .300.
  auto perAtBat = [](double n, const StatLine& s) { return n / (s.AtBats + 1.0); };
  auto perHit = [](double n, const StatLine& s) { return n / (s.BaseHits + 1.0); };
  LeagueFactor(r.HitRate, factor(kReplayHitMeasure), perAtBat(real.BaseHits, real), perAtBat(replay.BaseHits, replay));
  LeagueFactor(r.WalkRate, factor(kReplayWalkMeasure), perAtBat(real.BasesOnBalls, real),
               perAtBat(replay.BasesOnBalls, replay));
  // Scaled without the direction test the other measures here go through.
  r.HitByPitchRate *= factor(kReplayHitByPitchMeasure);
  LeagueFactor(r.DoubleRate, factor(kReplayDoubleMeasure), perHit(real.Doubles, real), perHit(replay.Doubles, replay));
  LeagueFactor(r.TripleRate, factor(kReplayTripleMeasure), perHit(real.Triples, real), perHit(replay.Triples, replay));
  LeagueFactor(r.HomeRunRate, factor(kReplayHomeRunMeasure), perHit(real.HomeRuns, real), perHit(replay.HomeRuns, replay));
}

bool EarlyStrikeoutEra(const PlayerRecord& b) {
  return (b.StatLeague == 1 && b.StatYear < 1910) || (b.StatLeague == 2 && b.StatYear < 1913);
}

int BothSplitsAtBats(const StatBlock& block, int kind) {
  return BlockLine(block, 1, kind).AtBats + BlockLine(block, 2, kind).AtBats;
}

// Enough of a season, real and replayed, to compare.
bool EnoughToCompare(Program& p, const StatBlock& block) {
  int real = BothSplitsAtBats(block, kRealKind);
  // The threshold is drawn anew on each call, so a season near it is compared on some pitches and
  // not on others.
  if (!(real > RandomInt(p, 100) + 20)) return false;
  // With 200 real at-bats and a draw of 0.5, the replay needs more than 0.075 * 200 = 15.
  return BothSplitsAtBats(block, kReplayKind) > (0.05 + 0.05 * UniformDraw(p)) * real;
}

// The margin is drawn: at 0.5 it is 0.0215, so a real .270 against a replayed .300 takes one step
// off. The second draw is made only when the first test fails.
void BatterStep(Program& p, double& rate, double real, double replay, double step) {
  if (replay > real + 0.011 + 0.021 * UniformDraw(p)) {
    rate -= step;
  } else if (replay < real - (0.011 + 0.021 * UniformDraw(p))) {
    rate += step;
  }
}

void BatterOwnDrift(Program& p, const ReplayDriftFacts& f, OutcomeRates& r) {
  if (!EnoughToCompare(p, f.Batter->SplitBattingLines)) return;
  const StatLine& a = BlockLine(f.Batter->SplitBattingLines, f.BatterSplit, kRealKind);
  const StatLine& b = BlockLine(f.Batter->SplitBattingLines, f.BatterSplit, kReplayKind);
  bool hits10 = a.BaseHits > 10 && b.BaseHits > 10;
  // In this function every floor is larger than its step, so a step down cannot turn a rate
  // negative. A measure that fails its tests makes no draw.
  if (r.HitRate >= 150 && a.BaseHits > 4 && b.BaseHits > 4)
    BatterStep(p, r.HitRate, Share(a.BaseHits, a.AtBats), Share(b.BaseHits, b.AtBats), 25);
  if (r.WalkRate >= 50 && a.BasesOnBalls > 4 && b.BasesOnBalls > 4)
    BatterStep(p, r.WalkRate, Share(a.BasesOnBalls, a.AtBats), Share(b.BasesOnBalls, b.AtBats), 25);
  if (hits10 && r.HomeRunRate >= 20 && a.HomeRuns > 4 && b.HomeRuns > 4)
    BatterStep(p, r.HomeRunRate, Share(a.HomeRuns, a.BaseHits), Share(b.HomeRuns, b.BaseHits), 10);
  if (hits10 && r.DoubleRate >= 20 && a.Doubles > 4 && b.Doubles > 4)
    BatterStep(p, r.DoubleRate, Share(a.Doubles, a.BaseHits), Share(b.Doubles, b.BaseHits), 10);
  if (hits10 && r.TripleRate >= 10 && a.Triples > 4 && b.Triples > 4)
    BatterStep(p, r.TripleRate, Share(a.Triples, a.BaseHits), Share(b.Triples, b.BaseHits), 5);
  if (r.StrikeoutRate >= 50 && a.Strikeouts > 4 && b.Strikeouts > 4)
    BatterStep(p, r.StrikeoutRate, Share(a.Strikeouts, a.AtBats), Share(b.Strikeouts, b.AtBats), 25);
}

// Unlike the batter's step, this makes both draws on every call.
void PitcherStep(Program& p, double& rate, double real, double replay, double step) {
  if (replay > real + 0.01 + 0.02 * UniformDraw(p)) rate -= step;
  if (real > replay + 0.01 + 0.02 * UniformDraw(p)) rate += step;
}

void PitcherOwnDrift(Program& p, const ReplayDriftFacts& f, OutcomeRates& r) {
  if (!EnoughToCompare(p, f.Pitcher->SplitPitchingLines)) return;
  const StatLine& a = BlockLine(f.Pitcher->SplitPitchingLines, f.PitcherSplit, kRealKind);
  const StatLine& b = BlockLine(f.Pitcher->SplitPitchingLines, f.PitcherSplit, kReplayKind);
  // The check above adds both splits together, so the one split read here can still be empty.
  if (a.AtBats <= 0 || b.AtBats <= 0) return;
  if (r.HitRate >= 150 && a.BaseHits > 4 && b.BaseHits > 4)
    PitcherStep(p, r.HitRate, Share(a.BaseHits, a.AtBats), Share(b.BaseHits, b.AtBats), 50);
  // Sees the walk rate after the batter's step: 60 lowered to 35 there falls under this floor and
  // is not stepped again.
  if (r.WalkRate >= 50 && a.BasesOnBalls > 4 && b.BasesOnBalls > 4)
    PitcherStep(p, r.WalkRate, Share(a.BasesOnBalls, a.AtBats), Share(b.BasesOnBalls, b.AtBats), 25);
}

// The correction of a matchup past the gate, with the league's factors read from
// `factors` (the facts' own copy is not read).
void CorrectPastGate(Program& p, const ReplayDriftFacts& f, const ReplayFactorTables& factors, OutcomeRates& r,
                     int& matchupBatterYear, int& matchupBatterLeague) {
  LeagueWide(f, factors, r);
  matchupBatterYear = f.Batter->StatYear;
  matchupBatterLeague = f.Batter->StatLeague;
  // Strikeouts take their factor here, outside the league-wide step, so that the early seasons can
  // be skipped; no direction test applies.
  if (!EarlyStrikeoutEra(*f.Batter))
    r.StrikeoutRate *= factors[kReplayStrikeoutMeasure][ReplayFactorIndex(f.BatterSplit, f.PitcherSplit)];
  BatterOwnDrift(p, f, r);
  PitcherOwnDrift(p, f, r);
}

}  // namespace

void CorrectReplayDriftOn(Program& p, const ReplayDriftFacts& f, OutcomeRates& r, int& matchupBatterYear,
                          int& matchupBatterLeague) {
  if (f.Batter == nullptr || f.Pitcher == nullptr || Gated(f)) return;
  CorrectPastGate(p, f, f.Factors, r, matchupBatterYear, matchupBatterLeague);
}

void CorrectReplayDrift(Program& p) {
  GameState& g = *p.game;
  PickerState& k = g.picker;
  // Asked before every pitch: the facts are kept and their fields set again, rather
  // than a fresh set made with its factor tables zeroed, which this path never reads
  // (the game's own tables are read below).
  ReplayDriftFacts& f = g.caches.Of<ReplayDriftFacts>(GameCache::kReplayDriftFacts);
  f.ChancesOnly = g.ChancesOnly == "Y";
  // The facts are kept between calls, so this must be cleared: a true left by the folder test
  // below would close the gate on every later call.
  f.ProjectionLeague = false;
  f.UserCreatedLeague = false;
  f.GenericSplits = UsesGenericSplits(k.Lines.MatchupSampleSize, p.rules->LeagueRules.GenericSplitList);
  f.BatterSplit = g.BatterSplit;
  f.PitcherSplit = g.PitcherSplit;
  // A view of the picker's text, which has to be set for this matchup before the call.
  f.TeamMakeup = k.TeamMakeup;
  // Both marks come from the usage penalties, which the picker stores before the drift correction
  // runs, except in a late rout.
  f.BatterUsagePenalised = g.play.BatterUsagePenalised != 0;
  f.PitcherUsagePenalised = g.play.PitcherUsagePenalised != 0;
  f.GameEra = g.GameEra;
  f.NormYear = k.NormYear;
  f.Batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
  f.Pitcher = GamePlayer(p, g.FieldingSide, g.PitcherIndex);
  // Asked before every pitch: the league's factor tables are read where the game
  // keeps them rather than copied into the facts. The gate's tests draw nothing, so
  // the folder's name (the dearest of them) is read only when the others all pass.
  if (f.Batter == nullptr || f.Pitcher == nullptr || Gated(f)) return;
  f.ProjectionLeague = IsProjectionFolder(p.folders.ActiveLeagueFolder.native());
  if (f.ProjectionLeague) return;
  // Changes the picker's own rates, batter year and batter league in place.
  CorrectPastGate(p, f, g.ReplayFactors, k.Rates, k.MatchupBatterYear, k.MatchupBatterLeague);
}

}  // namespace bb
