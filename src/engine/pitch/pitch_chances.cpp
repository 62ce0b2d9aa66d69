#include "engine/pitch/pitch_chances.h"

#include <algorithm>
#include <cmath>

#include "program/program.h"
#include "engine/driver/code_lists.h"
#include "engine/session/game_inputs.h"
#include "engine/session/team_lookups.h"
#include "engine/session/game_state.h"
#include "engine/stats/random_draws.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/catalog/era_table.h"

namespace bb {

namespace {

constexpr int kEraOneYear = 1991;

const StatLine& BatLine(const PitchChanceInputs& in, int kind) { return BlockLine(in.Batter->SplitBattingLines, in.BatterSplit, kind); }
const StatLine& PitLine(const PitchChanceInputs& in, int kind) { return BlockLine(in.Pitcher->SplitPitchingLines, in.PitcherSplit, kind); }

// The matchup's split lines are read by several steps of every pitch: each is
// looked up once (nothing here writes a player's record).
struct Work {
  Program& p;
  const PitchChanceInputs& in;
  PitchModelState& out;
  PitchSeasonNorm batter, pitcher;  // the norms of the two players' seasons
  const StatLine& batReal = BatLine(in, kRealKind);
  const StatLine& batReplay = BatLine(in, kReplayKind);
  const StatLine& pitReal = PitLine(in, kRealKind);
  const StatLine& pitReplay = PitLine(in, kReplayKind);
  double nb = 0, np = 0, ng = 0;    // balls in play per plate appearance
  double kn = 0;                    // the norm strikeout level
  double Rnd() { return UniformDraw(p); }
};
double At(const BySplit* t, int split) { return t == nullptr ? 0 : (*t)[static_cast<std::size_t>(split)]; }

// A player's pitches per plate appearance over his league's: a player without pitch
// data (none derived for him) counts as the league.
double PlayerOverNorm(double player, double norm) { return player > 0 ? EraRatio(player, norm) : 1; }

void MatchupKeys(const PitchChanceInputs& in, PitchMatchupKeys& k) {
  k.MatchupBatterYear = in.Batter->StatYear < 1880 ? in.BatterTeamYear : in.Batter->StatYear;
  k.MatchupPitcherYear = in.Pitcher->StatYear < 1880 ? in.PitcherTeamYear : in.Pitcher->StatYear;
  k.MatchupBatterLeague = in.Batter->StatLeague;
  k.MatchupPitcherLeague = in.Pitcher->StatLeague == 0 ? 1 : in.Pitcher->StatLeague;
  k.MatchupBatterPark = in.Batter->StatParkNumber;
  k.MatchupPitcherPark = in.Pitcher->StatParkNumber;
}

void PitchesPerPa(Work& w, int& normYear, int& normLeague) {
  double pg = (w.batter.PitchesPerPa + w.pitcher.PitchesPerPa) / 2;
  if (w.in.GameEra == 1) {
    normYear = kEraOneYear;
    normLeague = 1;
  }
  if (w.in.GameEra >= 1) pg = PitchSeasonNormOf(w.p, normLeague, normYear).PitchesPerPa;
  w.out.BatterNormPitchesPerPa = w.batter.PitchesPerPa;
  w.out.PitcherNormPitchesPerPa = w.pitcher.PitchesPerPa * 1.03;
  w.out.GameNormPitchesPerPa = pg * 1.03;
  w.out.MatchupPitchesPerPa = w.out.GameNormPitchesPerPa *
                              PlayerOverNorm(At(w.in.BatterPitchesPerPa, w.in.BatterSplit), w.out.BatterNormPitchesPerPa) *
                              PlayerOverNorm(At(w.in.PitcherPitchesPerPa, w.in.PitcherSplit), w.out.PitcherNormPitchesPerPa);
  w.out.PitchInPlay = 0;
}

void BallInPlayNorms(Work& w, int normYear, int normLeague) {
  w.nb = w.batter.BallsInPlay;
  w.np = w.pitcher.BallsInPlay;
  w.ng = (w.nb + w.np) / 2;
  if (w.in.GameEra == 1) {
    w.nb = w.np = w.ng = PitchSeasonNormOf(w.p, 1, kEraOneYear).BallsInPlay;
  } else if (w.in.GameEra >= 2) {
    w.ng = PitchSeasonNormOf(w.p, normLeague, normYear).BallsInPlay;
  }
}

// A batter with almost no real record is held well below his league's contact rate.
void SmallSampleCap(Work& w) {
  const StatLine& real = w.batReal;
  int sample = real.AtBats + real.BasesOnBalls;
  if (sample > 29 || w.in.BatterInPlayRate == nullptr) return;
  double c = sample <= 9 ? 0.3 : sample <= 19 ? 0.5 : 0.7;
  double& rate = (*w.in.BatterInPlayRate)[static_cast<std::size_t>(w.in.BatterSplit)];
  rate = std::min(rate, c * w.nb);
}

void IntentionalWalkContact(Work& w) {
  const StatLine& real = w.batReal;
  if (real.IntentionalWalks == 0 || real.BasesOnBalls <= 9) return;
  double r = double(real.IntentionalWalks) / real.BasesOnBalls;
  if (r > 0.1 + 0.03 * w.Rnd()) {
    w.out.InPlayChance += 0.04;
  } else if (r < 0.01 + 0.03 * w.Rnd()) {
    w.out.InPlayChance -= 0.02;
  }
}

// A player who puts the ball in play more in the replay than in real life gets fewer
// balls in play, and the other way round.
double ContactDriftStep(Work& w, double replayRate, double realRate) {
  double d = replayRate - realRate;
  if (d > 0.01 * w.Rnd()) return -0.06;
  if (d > 0.001 * w.Rnd()) return -0.03;
  if (d < -0.01 * w.Rnd()) return 0.06;
  if (d < -0.001 * w.Rnd()) return 0.03;
  return 0;
}

double ReplayInPlayRate(const StatLine& s) {
  double pa = s.AtBats + s.BasesOnBalls + s.HitByPitch + s.SacrificeHits + s.SacrificeFlies;
  return (pa + 1 - s.Strikeouts - s.BasesOnBalls - s.HitByPitch) / (pa + 1);
}

void ReplayContactDrift(Work& w) {
  const StatLine& bat = w.batReplay;
  const StatLine& pit = w.pitReplay;
  double batterRate = At(w.in.BatterInPlayRate, w.in.BatterSplit);
  double pitcherRate = At(w.in.PitcherInPlayRate, w.in.PitcherSplit);
  if (!(bat.AtBats > 25 && pit.AtBats > 25 && batterRate > 0 && pitcherRate > 0)) return;
  w.out.InPlayChance += ContactDriftStep(w, ReplayInPlayRate(bat), batterRate);
  w.out.InPlayChance += ContactDriftStep(w, ReplayInPlayRate(pit), pitcherRate);
}

void StrikeoutWalkRatios(Work& w, int normYear, int normLeague) {
  const StatLine& bat = w.batReal;
  const StatLine& pit = w.pitReal;
  w.out.BatterStrikeoutWalkRatio = bat.Strikeouts / (bat.BasesOnBalls + 1.0);
  w.out.PitcherStrikeoutWalkRatio = pit.Strikeouts / (pit.BasesOnBalls + 1.0);
  w.out.BatterNormStrikeoutWalkRatio = w.batter.StrikeoutsPerWalk;
  w.out.PitcherNormStrikeoutWalkRatio = w.pitcher.StrikeoutsPerWalk;
  w.kn = (w.batter.Strikeouts + w.pitcher.Strikeouts) / 2;
  if (w.in.GameEra >= 1) {
    PitchSeasonNorm g = w.in.GameEra == 1 ? PitchSeasonNormOf(w.p, 1, kEraOneYear) : PitchSeasonNormOf(w.p, normLeague, normYear);
    w.kn = g.Strikeouts;
    w.out.BatterNormStrikeoutWalkRatio = w.out.PitcherNormStrikeoutWalkRatio = g.StrikeoutsPerWalk;
  }
}

void BaseStrikeChance(Work& w) {
  const PitchChanceInputs& in = w.in;
  PitchModelState& o = w.out;
  o.BaseStrikeChance = std::clamp(0.5 + 0.0007 * (w.kn - 150), 0.49, 0.60);
  double s = o.BaseStrikeChance + 0.07 * (EraRatio(o.BatterStrikeoutWalkRatio, o.BatterNormStrikeoutWalkRatio) - 1) +
             0.07 * (EraRatio(o.PitcherStrikeoutWalkRatio, o.PitcherNormStrikeoutWalkRatio) - 1);
  if (in.PickoffAttempts > 1) s *= 0.95;
  if (in.PickoffAttempts > 3) s *= 0.95;
  static const double kForm[5] = {0.9, 0.95, 1, 1.05, 1.1};
  if (in.PitcherDailyForm >= -2 && in.PitcherDailyForm <= 2) s *= kForm[in.PitcherDailyForm + 2];
  int over = in.GamePitchCount - in.PitchCountLimit;
  if (over >= 20) {
    s -= 0.16;
  } else if (over >= 15) {
    s -= 0.12;
  } else if (over >= 10) {
    s -= 0.08;
  } else if (over >= 5) {
    s -= 0.04;
  } else if (over >= 1) {
    s -= 0.02;
  }
  if (in.ColdRelieverPenalty == 2) s *= 0.5;
  if (in.ColdRelieverPenalty == 1) s *= 0.7;
  o.StrikeChance = std::clamp(s, 0.2, 0.9);
}

double StrikeoutsPerWalkOf(const StatLine& a, const StatLine& b) {
  return (a.Strikeouts + b.Strikeouts) / (a.BasesOnBalls + b.BasesOnBalls + 0.01);
}

// A pitcher throwing more strikes per walk in the replay than in real life throws fewer.
void ReplayCommand(Work& w) {
  const PitchChanceInputs& in = w.in;
  if (!(in.Batter->StatYear == in.BatterTeamYear && in.Pitcher->StatYear == in.PitcherTeamYear)) return;
  if (!(in.Pitcher->PitchingTotals[1].OutsPitched / 3.0 > 10)) return;
  const StatBlock& b = in.Pitcher->SplitPitchingLines;
  double kr = StrikeoutsPerWalkOf(BlockLine(b, 1, kRealKind), BlockLine(b, 2, kRealKind));
  double kp = StrikeoutsPerWalkOf(BlockLine(b, 1, kReplayKind), BlockLine(b, 2, kReplayKind));
  if (kp > (1 + 0.1 * w.Rnd()) * kr) w.out.StrikeChance *= 0.9;
  if (kp < (1 - 0.1 * w.Rnd()) * kr) w.out.StrikeChance *= 1.1;
}

void IntentionalWalkStrikes(Work& w) {
  const StatLine& c = w.in.Batter->CombinedBattingLine;
  if (c.IntentionalWalks == 0 || c.BasesOnBalls <= 9) return;
  double r = double(c.IntentionalWalks) / c.BasesOnBalls;
  if (r > 0.1 + 0.1 * w.Rnd()) {
    w.out.StrikeChance += 0.03;
  } else if (r < 0.04 * w.Rnd()) {
    w.out.StrikeChance -= 0.01;
  }
}

// A contact hitter who rarely strikes out puts more balls in play, a free swinger fewer.
double ContactProfileStep(Work& w, double rate, double norm, double ratio, double ratioNorm) {
  double step = 0;
  // Eight draws in a row, made in one run.
  w.p.rng.InRun([&](auto& draws) {
    double a = draws.Uniform(), b = draws.Uniform();
    if (rate < (1 - 0.2 * a) * norm && ratio < (0.7 + 0.3 * b) * ratioNorm) step += 0.08;
    a = draws.Uniform(), b = draws.Uniform();
    if (rate > (1 + 0.2 * a) * norm && ratio > (1 + 0.3 * b) * ratioNorm) step += 0.08;
    a = draws.Uniform(), b = draws.Uniform();
    if (rate < (1 - 0.2 * a) * norm && ratio > (1 + 0.3 * b) * ratioNorm) step -= 0.08;
    a = draws.Uniform(), b = draws.Uniform();
    if (rate > (1 + 0.2 * a) * norm && ratio < (0.7 + 0.3 * b) * ratioNorm) step -= 0.08;
  });
  return step;
}

void ReplayStrikeoutsPerWalk(Work& w) {
  if (w.in.AlternateReality) return;
  auto step = [&](const StatLine& replay, double ratio, bool enough) {
    if (!(replay.AtBats > 30 && ratio > 0 && enough)) return;
    double q = replay.BasesOnBalls >= 6 ? double(replay.Strikeouts) / replay.BasesOnBalls : 0;
    if (q / ratio > 1 + 0.1 * w.Rnd()) {
      w.out.StrikeChance -= 0.03;
    } else if (q / ratio < 1 - 0.1 * w.Rnd()) {
      w.out.StrikeChance += 0.03;
    }
  };
  step(w.batReplay, w.out.BatterStrikeoutWalkRatio, true);
  const StatLine& pit = w.pitReplay;
  step(pit, w.out.PitcherStrikeoutWalkRatio, pit.BasesOnBalls >= 1);
}

}  // namespace

PitchSeasonNorm PitchSeasonNormOf(Program& p, int league, int year) {
  double walks = 0, strikeouts = 0;
  if (EraRecordTable::Contains(league, year)) {
    const EraRecord& e = p.era->EraTable(league, year);
    walks = e.EraWalks;
    strikeouts = e.EraStrikeouts;
  }
  PitchSeasonNorm n;
  double pa = 1018 + 1.1 * walks;
  // A ball in play takes 3.3 pitches, a walk 5.5, a strikeout 4.8.
  n.PitchesPerPa = (3.3 * (1018 - strikeouts) + 5.5 * walks + 4.8 * strikeouts) / pa;
  n.BallsInPlay = (1018 - strikeouts) / pa;
  n.StrikeoutsPerWalk = strikeouts / (walks + 1);
  n.Strikeouts = strikeouts;
  return n;
}

CountFactors CountFactorsOf(int balls, int strikes) {
  static const CountFactors kTable[4][3] = {
      {{1.02, 0.4, 0.02}, {0.98, 0.7, -0.12}, {0.94, 0.75, -0.17}},
      {{1.03, 0.68, 0.06}, {1, 0.9, -0.03}, {0.9, 1.07, -0.12}},
      {{1.11, 0.6, 0.11}, {1.04, 1, 0.05}, {0.97, 1.12, -0.04}},
      {{1.25, 0.15, 0.18}, {1.15, 1.21, 0.14}, {1.03, 1.37, 0.11}},
  };
  if (balls < 0 || balls > 3 || strikes < 0 || strikes > 2) return {};
  return kTable[balls][strikes];
}

int HitAndRunMissPercentOf(int rating) {
  static const int kMiss[11] = {90, 35, 20, 13, 11, 9, 7, 5, 3, 2, 1};
  return rating >= 1 && rating <= 10 ? kMiss[rating] : 90;
}

void ComputePitchChances(Program& p, const PitchChanceInputs& in, PitchModelState& out, PitchMatchupKeys& keys,
                         OutcomeRates& rates, int& normYear, int& normLeague) {
  MatchupKeys(in, keys);
  Work w{p, in, out, PitchSeasonNormOf(p, keys.MatchupBatterLeague, keys.MatchupBatterYear),
         PitchSeasonNormOf(p, keys.MatchupPitcherLeague, keys.MatchupPitcherYear)};
  PitchesPerPa(w, normYear, normLeague);
  BallInPlayNorms(w, normYear, normLeague);
  SmallSampleCap(w);

  double inPlay = w.ng * EraRatio(At(in.BatterInPlayRate, in.BatterSplit), w.nb) *
                  EraRatio(At(in.PitcherInPlayRate, in.PitcherSplit), w.np) * (w.ng / 0.734) * 1.03;
  if (in.GameEra == 0 && in.Batter->StatYear <= 1940) inPlay *= 1.04;
  out.InPlayChance = inPlay;
  IntentionalWalkContact(w);
  ReplayContactDrift(w);

  CountFactors count = CountFactorsOf(in.Balls, in.Strikes);
  rates.HitRate *= count.Hits;
  rates.HomeRunRate *= count.Hits;
  rates.DoubleRate *= count.Hits;
  rates.TripleRate *= count.Hits;
  out.InPlayChance *= count.InPlay;

  StrikeoutWalkRatios(w, normYear, normLeague);
  BaseStrikeChance(w);
  out.StrikeChance += count.StrikeAdd;
  if (in.PitcherSplit == 1) out.StrikeChance += 0.005;
  if (keys.MatchupPitcherYear <= 1960 + RandomInt(p, 30)) {
    out.StrikeChance *= 0.94;
    out.InPlayChance *= 0.96;
  }
  ReplayCommand(w);
  IntentionalWalkStrikes(w);

  out.InPlayChance += ContactProfileStep(w, At(in.BatterInPlayRate, in.BatterSplit), w.nb, out.BatterStrikeoutWalkRatio,
                                         out.BatterNormStrikeoutWalkRatio);
  out.InPlayChance += ContactProfileStep(w, At(in.PitcherInPlayRate, in.PitcherSplit), w.np,
                                         out.PitcherStrikeoutWalkRatio, out.PitcherNormStrikeoutWalkRatio);
  // From a chance per plate appearance to a chance per pitch.
  if (out.MatchupPitchesPerPa > 1) out.InPlayChance /= out.MatchupPitchesPerPa - 1;

  if (in.HitAndRunOn) {
    out.HitAndRunMissPercent = HitAndRunMissPercentOf(in.Batter->HitAndRunRating);
    out.InPlayChance = std::pow((100 - out.HitAndRunMissPercent) / 100.0, 1.2);
  }
  if (OneOf(in.PitchApproach, {"AROUND"})) {
    out.StrikeChance *= 0.7;
    out.InPlayChance *= 0.85;
  } else if (OneOf(in.PitchApproach, {"AGGRESSIVE"})) {
    out.StrikeChance *= 1.2;
    out.InPlayChance *= 1.15;
  }
  if (in.BuntOn) out.InPlayChance = 0;

  out.PitchInPlay = static_cast<float>(out.InPlayChance) > static_cast<float>(UniformDraw(p)) ? 1 : 0;
  if (in.TakeSign == 1) out.PitchInPlay = 0;
  if (out.PitchInPlay == 1) return;

  ReplayStrikeoutsPerWalk(w);
  out.StrikeChance = std::clamp(out.StrikeChance, 0.1, 0.9);
  if (in.TakeSign == 1) {
    out.StrikeChance *= 1 + 0.15 * in.Balls;
    if (in.Strikes < in.Balls) out.StrikeChance *= 1.15;
    out.StrikeChance = std::min(out.StrikeChance, 0.9);
  }
  if (in.HitAndRunOn || in.RunAndHitOn) out.StrikeChance = 999;
}

void SetPitchChances(Program& p) {
  GameState& g = *p.game;
  PickerState& k = g.picker;
  const int bs = g.BattingSide, fs = g.FieldingSide;
  PitchChanceInputs in;
  in.Batter = GamePlayer(p, bs, g.BatterIndex);
  in.Pitcher = GamePlayer(p, fs, g.PitcherIndex);
  if (in.Batter == nullptr || in.Pitcher == nullptr || bs < 1 || bs > 2 || fs < 1 || fs > 2) return;
  const auto b = static_cast<std::size_t>(bs), f = static_cast<std::size_t>(fs);
  const auto bi = static_cast<std::size_t>(g.BatterIndex), pi = static_cast<std::size_t>(g.PitcherIndex);
  in.BatterSplit = g.BatterSplit;
  in.PitcherSplit = g.PitcherSplit;
  in.BatterTeamYear = TeamSeasonYearOf(p, SlotTeamNumberOf(p, bs));
  in.PitcherTeamYear = TeamSeasonYearOf(p, SlotTeamNumberOf(p, fs));
  in.Balls = g.Balls;
  in.Strikes = g.Strikes;
  in.GameEra = g.GameEra;
  in.PickoffAttempts = g.PickoffAttempts;
  in.GamePitchCount = g.GamePitchCount[f][pi];
  if (const int* limit = PitchCountLimitOf(p, fs, g.PitcherIndex)) in.PitchCountLimit = *limit;
  in.ColdRelieverPenalty = g.ColdRelieverPenalty[f];
  in.PitcherDailyForm = p.working->DailyPitcherForm[f][pi];
  in.PitchApproach = g.PitchApproach.View();
  in.BuntOn = g.BuntOn == "Y";
  in.HitAndRunOn = g.driver.HitAndRunOn == "Y";
  in.RunAndHitOn = g.driver.RunAndHitOn == "Y";
  in.TakeSign = g.TakeSign;
  in.AlternateReality = p.rules->LeagueRules.LeagueRuleFlags[rule_flag::kAlternateRealityRatings] == 1;
  PitchModelState& m = g.pitchModel;
  in.BatterInPlayRate = &m.BatterInPlayRate[b][bi];
  in.PitcherInPlayRate = &m.PitcherInPlayRate[f][pi];
  in.BatterPitchesPerPa = &m.BatterPitchesPerPa[b][bi];
  in.PitcherPitchesPerPa = &m.PitcherPitchesPerPa[f][pi];

  PitchMatchupKeys keys;
  ComputePitchChances(p, in, m, keys, k.Rates, k.NormYear, k.NormLeague);
  k.MatchupBatterYear = keys.MatchupBatterYear;
  k.MatchupBatterLeague = keys.MatchupBatterLeague;
  k.MatchupBatterPark = keys.MatchupBatterPark;
  k.MatchupPitcherYear = keys.MatchupPitcherYear;
  k.MatchupPitcherLeague = keys.MatchupPitcherLeague;
  k.MatchupPitcherPark = keys.MatchupPitcherPark;
}

}  // namespace bb
