#include "engine/pitch/pitch_chances.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "program/program.h"
#include "engine/driver/code_lists.h"
#include "engine/driver/same_bytes.h"
#include "engine/session/game_inputs.h"
#include "engine/session/team_lookups.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "program/era_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/catalog/era_table.h"

namespace bb {

namespace {

constexpr int kEraOneYear = 1991;

const StatLine& BatLine(const PitchChanceInputs& in, int kind) { return BlockLine(in.Batter->SplitBattingLines, in.BatterSplit, kind); }
const StatLine& PitLine(const PitchChanceInputs& in, int kind) { return BlockLine(in.Pitcher->SplitPitchingLines, in.PitcherSplit, kind); }

// What a pitch's chances read of the matchup alone (the players, their real lines
// and pitch data, the seasons, the era table), worked out before the count, the calls
// and the draws. Told pitch by pitch, a plate appearance asks for it again before
// every pitch, and it comes out the same while the matchup stays.
struct MatchupPart {
  PitchMatchupKeys keys;
  int normYear = 0, normLeague = 1;  // the normalising season after the part
  PitchSeasonNorm batter, pitcher;   // the norms of the two players' seasons
  double batterNormPitches = 0, pitcherNormPitches = 0, gameNormPitches = 0, matchupPitches = 0;
  double nb = 0, np = 0, ng = 0;  // balls in play per plate appearance
  double inPlay = 0;              // the in-play chance before the draws move it
  double batterRatio = 0, pitcherRatio = 0, batterNormRatio = 0, pitcherNormRatio = 0;
  double kn = 0;  // the norm strikeout level
  double baseStrike = 0;
  double strike = 0;  // the strike chance before the pitch's own steps
  // The matchup's split lines, looked up once (nothing here writes a player's record).
  const StatLine* batReal = nullptr;
  const StatLine* batReplay = nullptr;
  const StatLine* pitReal = nullptr;
  const StatLine* pitReplay = nullptr;
};

// What the steps of one pitch share; its draws come from `draws`, the program's
// source or a run over it.
template <typename Draws>
struct Work {
  Draws& draws;
  const PitchChanceInputs& in;
  PitchModelState& out;
  const StatLine& batReal;
  const StatLine& batReplay;
  const StatLine& pitReal;
  const StatLine& pitReplay;
  double Rnd() { return draws.Uniform(); }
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

void PitchesPerPa(Program& p, const PitchChanceInputs& in, MatchupPart& m) {
  double pg = (m.batter.PitchesPerPa + m.pitcher.PitchesPerPa) / 2;
  if (in.GameEra == 1) {
    m.normYear = kEraOneYear;
    m.normLeague = 1;
  }
  if (in.GameEra >= 1) pg = PitchSeasonNormOf(p, m.normLeague, m.normYear).PitchesPerPa;
  m.batterNormPitches = m.batter.PitchesPerPa;
  m.pitcherNormPitches = m.pitcher.PitchesPerPa * 1.03;
  m.gameNormPitches = pg * 1.03;
  m.matchupPitches = m.gameNormPitches * PlayerOverNorm(At(in.BatterPitchesPerPa, in.BatterSplit), m.batterNormPitches) *
                     PlayerOverNorm(At(in.PitcherPitchesPerPa, in.PitcherSplit), m.pitcherNormPitches);
}

void BallInPlayNorms(Program& p, const PitchChanceInputs& in, MatchupPart& m) {
  m.nb = m.batter.BallsInPlay;
  m.np = m.pitcher.BallsInPlay;
  m.ng = (m.nb + m.np) / 2;
  if (in.GameEra == 1) {
    m.nb = m.np = m.ng = PitchSeasonNormOf(p, 1, kEraOneYear).BallsInPlay;
  } else if (in.GameEra >= 2) {
    m.ng = PitchSeasonNormOf(p, m.normLeague, m.normYear).BallsInPlay;
  }
}

// A batter with almost no real record is held well below his league's contact rate.
void SmallSampleCap(const PitchChanceInputs& in, const StatLine& real, const MatchupPart& m) {
  int sample = real.AtBats + real.BasesOnBalls;
  if (sample > 29 || in.BatterInPlayRate == nullptr) return;
  double c = sample <= 9 ? 0.3 : sample <= 19 ? 0.5 : 0.7;
  double& rate = (*in.BatterInPlayRate)[static_cast<std::size_t>(in.BatterSplit)];
  rate = std::min(rate, c * m.nb);
}

template <typename W>
void IntentionalWalkContact(W& w) {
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
template <typename W>
double ContactDriftStep(W& w, double replayRate, double realRate) {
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

template <typename W>
void ReplayContactDrift(W& w) {
  const StatLine& bat = w.batReplay;
  const StatLine& pit = w.pitReplay;
  double batterRate = At(w.in.BatterInPlayRate, w.in.BatterSplit);
  double pitcherRate = At(w.in.PitcherInPlayRate, w.in.PitcherSplit);
  if (!(bat.AtBats > 25 && pit.AtBats > 25 && batterRate > 0 && pitcherRate > 0)) return;
  w.out.InPlayChance += ContactDriftStep(w, ReplayInPlayRate(bat), batterRate);
  w.out.InPlayChance += ContactDriftStep(w, ReplayInPlayRate(pit), pitcherRate);
}

void StrikeoutWalkRatios(Program& p, const PitchChanceInputs& in, const StatLine& bat, const StatLine& pit,
                         MatchupPart& m) {
  m.batterRatio = bat.Strikeouts / (bat.BasesOnBalls + 1.0);
  m.pitcherRatio = pit.Strikeouts / (pit.BasesOnBalls + 1.0);
  m.batterNormRatio = m.batter.StrikeoutsPerWalk;
  m.pitcherNormRatio = m.pitcher.StrikeoutsPerWalk;
  m.kn = (m.batter.Strikeouts + m.pitcher.Strikeouts) / 2;
  if (in.GameEra >= 1) {
    PitchSeasonNorm g = in.GameEra == 1 ? PitchSeasonNormOf(p, 1, kEraOneYear) : PitchSeasonNormOf(p, m.normLeague, m.normYear);
    m.kn = g.Strikeouts;
    m.batterNormRatio = m.pitcherNormRatio = g.StrikeoutsPerWalk;
  }
}

// The base strike chance and the strike chance from the ratios, before the pitch's
// own steps.
void BaseStrikeChance(MatchupPart& m) {
  m.baseStrike = std::clamp(0.5 + 0.0007 * (m.kn - 150), 0.49, 0.60);
  m.strike = m.baseStrike + 0.07 * (EraRatio(m.batterRatio, m.batterNormRatio) - 1) +
             0.07 * (EraRatio(m.pitcherRatio, m.pitcherNormRatio) - 1);
}

// The strike chance's steps of the pitch itself: pickoff throws, the pitcher's form,
// his count past the limit, a cold reliever.
double PitchStrikeChance(const PitchChanceInputs& in, double s) {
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
  return std::clamp(s, 0.2, 0.9);
}

double StrikeoutsPerWalkOf(const StatLine& a, const StatLine& b) {
  return (a.Strikeouts + b.Strikeouts) / (a.BasesOnBalls + b.BasesOnBalls + 0.01);
}

// A pitcher throwing more strikes per walk in the replay than in real life throws
// fewer, when both seasons are the teams' and his replay innings are enough to
// compare. Read at every pitch: the game's own outs and strikeouts go into his replay
// lines as they are made.
template <typename W>
void ReplayCommand(W& w) {
  const PitchChanceInputs& in = w.in;
  if (!(in.Batter->StatYear == in.BatterTeamYear && in.Pitcher->StatYear == in.PitcherTeamYear)) return;
  if (!(in.Pitcher->PitchingTotals[1].OutsPitched / 3.0 > 10)) return;
  const StatBlock& b = in.Pitcher->SplitPitchingLines;
  const double kr = StrikeoutsPerWalkOf(BlockLine(b, 1, kRealKind), BlockLine(b, 2, kRealKind));
  const double kp = StrikeoutsPerWalkOf(BlockLine(b, 1, kReplayKind), BlockLine(b, 2, kReplayKind));
  if (kp > (1 + 0.1 * w.Rnd()) * kr) w.out.StrikeChance *= 0.9;
  if (kp < (1 - 0.1 * w.Rnd()) * kr) w.out.StrikeChance *= 1.1;
}

template <typename W>
void IntentionalWalkStrikes(W& w) {
  const StatLine& c = w.in.Batter->CombinedBattingLine;
  if (c.IntentionalWalks == 0 || c.BasesOnBalls <= 9) return;
  double r = double(c.IntentionalWalks) / c.BasesOnBalls;
  if (r > 0.1 + 0.1 * w.Rnd()) {
    w.out.StrikeChance += 0.03;
  } else if (r < 0.04 * w.Rnd()) {
    w.out.StrikeChance -= 0.01;
  }
}

// A contact hitter who rarely strikes out puts more balls in play, a free swinger
// fewer: a player's step from his in-play rate and its norm, his strikeouts per walk
// and theirs, in eight draws.
struct ContactProfile {
  double rate = 0, norm = 0, ratio = 0, ratioNorm = 0;
};

template <typename Draws>
inline double ContactProfileStep(Draws& draws, const ContactProfile& c) {
  const double rate = c.rate, norm = c.norm, ratio = c.ratio, ratioNorm = c.ratioNorm;
  double step = 0;
  double a = draws.Uniform(), b = draws.Uniform();
  if (rate < (1 - 0.2 * a) * norm && ratio < (0.7 + 0.3 * b) * ratioNorm) step += 0.08;
  a = draws.Uniform(), b = draws.Uniform();
  if (rate > (1 + 0.2 * a) * norm && ratio > (1 + 0.3 * b) * ratioNorm) step += 0.08;
  a = draws.Uniform(), b = draws.Uniform();
  if (rate < (1 - 0.2 * a) * norm && ratio > (1 + 0.3 * b) * ratioNorm) step -= 0.08;
  a = draws.Uniform(), b = draws.Uniform();
  if (rate > (1 + 0.2 * a) * norm && ratio < (0.7 + 0.3 * b) * ratioNorm) step -= 0.08;
  return step;
}

// The batter's step and then the pitcher's, added to the in-play chance in turn.
template <typename W>
void AddContactProfileSteps(W& w, const ContactProfile& batter, const ContactProfile& pitcher) {
  const double first = ContactProfileStep(w.draws, batter);
  const double second = ContactProfileStep(w.draws, pitcher);
  w.out.InPlayChance += first;
  w.out.InPlayChance += second;
}

template <typename W>
void ReplayStrikeoutsPerWalk(W& w) {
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

namespace {

// The matchup's part, from the normalising season the game holds (`normYear`,
// `normLeague`). The batter's in-play rate is capped here when his sample is thin.
void MeasureMatchup(Program& p, const PitchChanceInputs& in, int normYear, int normLeague, MatchupPart& m) {
  m.batReal = &BatLine(in, kRealKind);
  m.batReplay = &BatLine(in, kReplayKind);
  m.pitReal = &PitLine(in, kRealKind);
  m.pitReplay = &PitLine(in, kReplayKind);
  MatchupKeys(in, m.keys);
  m.normYear = normYear;
  m.normLeague = normLeague;
  m.batter = PitchSeasonNormOf(p, m.keys.MatchupBatterLeague, m.keys.MatchupBatterYear);
  m.pitcher = PitchSeasonNormOf(p, m.keys.MatchupPitcherLeague, m.keys.MatchupPitcherYear);
  PitchesPerPa(p, in, m);
  BallInPlayNorms(p, in, m);
  SmallSampleCap(in, *m.batReal, m);
  m.inPlay = m.ng * EraRatio(At(in.BatterInPlayRate, in.BatterSplit), m.nb) *
             EraRatio(At(in.PitcherInPlayRate, in.PitcherSplit), m.np) * (m.ng / 0.734) * 1.03;
  if (in.GameEra == 0 && in.Batter->StatYear <= 1940) m.inPlay *= 1.04;
  StrikeoutWalkRatios(p, in, *m.batReal, *m.pitReal, m);
  BaseStrikeChance(m);
}

// The pitch's chances from the matchup's part: the count, the calls and the draws.
void FinishPitchChances(Program& p, const PitchChanceInputs& in, const MatchupPart& m, PitchModelState& out,
                        PitchMatchupKeys& keys, OutcomeRates& rates, int& normYear, int& normLeague) {
  keys = m.keys;
  normYear = m.normYear;
  normLeague = m.normLeague;
  // The pitch's score of draws, in their order, made in one run over the stream.
  p.rng.InRun([&](auto& draws) {
    Work<std::remove_reference_t<decltype(draws)>> w{draws, in, out, *m.batReal, *m.batReplay, *m.pitReal, *m.pitReplay};
    out.BatterNormPitchesPerPa = m.batterNormPitches;
    out.PitcherNormPitchesPerPa = m.pitcherNormPitches;
    out.GameNormPitchesPerPa = m.gameNormPitches;
    out.MatchupPitchesPerPa = m.matchupPitches;
    out.PitchInPlay = 0;
    out.InPlayChance = m.inPlay;
    IntentionalWalkContact(w);
    ReplayContactDrift(w);

    CountFactors count = CountFactorsOf(in.Balls, in.Strikes);
    rates.HitRate *= count.Hits;
    rates.HomeRunRate *= count.Hits;
    rates.DoubleRate *= count.Hits;
    rates.TripleRate *= count.Hits;
    out.InPlayChance *= count.InPlay;

    out.BatterStrikeoutWalkRatio = m.batterRatio;
    out.PitcherStrikeoutWalkRatio = m.pitcherRatio;
    out.BatterNormStrikeoutWalkRatio = m.batterNormRatio;
    out.PitcherNormStrikeoutWalkRatio = m.pitcherNormRatio;
    out.BaseStrikeChance = m.baseStrike;
    out.StrikeChance = PitchStrikeChance(in, m.strike);
    out.StrikeChance += count.StrikeAdd;
    if (in.PitcherSplit == 1) out.StrikeChance += 0.005;
    if (keys.MatchupPitcherYear <= 1960 + RandomInt(draws, 30)) {
      out.StrikeChance *= 0.94;
      out.InPlayChance *= 0.96;
    }
    ReplayCommand(w);
    IntentionalWalkStrikes(w);

    AddContactProfileSteps(
        w, {At(in.BatterInPlayRate, in.BatterSplit), m.nb, out.BatterStrikeoutWalkRatio, out.BatterNormStrikeoutWalkRatio},
        {At(in.PitcherInPlayRate, in.PitcherSplit), m.np, out.PitcherStrikeoutWalkRatio, out.PitcherNormStrikeoutWalkRatio});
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

    out.PitchInPlay = static_cast<float>(out.InPlayChance) > static_cast<float>(draws.Uniform()) ? 1 : 0;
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
  });
}

// Who the matchup chances were worked out for: the two players by side and roster place, their
// splits, the teams' seasons, the game's era and the normalising season. What it reads
// of their records (the real lines, the seasons and parks), the era rows and the pitch
// data stay as they are through a game; the pitch data is set at a team load, which
// drops the kept chances, and the memos are dropped when a game is set up.
struct MatchupOf {
  int BattingSide = 0, BatterIndex = 0, FieldingSide = 0, PitcherIndex = 0;
  int BatterSplit = 0, PitcherSplit = 0, BatterTeamYear = 0, PitcherTeamYear = 0, GameEra = 0;
  int NormYear = 0, NormLeague = 0;
  bool operator==(const MatchupOf&) const = default;
};

// The matchup's part kept in the game state between pitches.
struct KeptMatchupPart {
  bool Valid = false;
  MatchupOf For;
  MatchupPart Part;
};

KeptMatchupPart& KeptPart(Program& p) { return p.game->caches.Of<KeptMatchupPart>(GameCache::kMatchupPart); }

// The matchup's part for this matchup: the kept one while the matchup stays, else
// worked out afresh and kept.
const MatchupPart& MatchupPartFor(Program& p, const MatchupOf& who, const PitchChanceInputs& in) {
  KeptMatchupPart& k = KeptPart(p);
  if (k.Valid && k.For == who) return k.Part;
  MeasureMatchup(p, in, who.NormYear, who.NormLeague, k.Part);
  k.Valid = true;
  k.For = who;
  return k.Part;
}

}  // namespace

void ForgetPitchMatchupPart(Program& p) { KeptPart(p).Valid = false; }

void ComputePitchChances(Program& p, const PitchChanceInputs& in, PitchModelState& out, PitchMatchupKeys& keys,
                         OutcomeRates& rates, int& normYear, int& normLeague) {
  MatchupPart m;
  MeasureMatchup(p, in, normYear, normLeague, m);
  FinishPitchChances(p, in, m, out, keys, rates, normYear, normLeague);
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
  in.BuntOn = g.BuntOn;
  in.HitAndRunOn = g.driver.HitAndRunOn;
  in.RunAndHitOn = g.driver.RunAndHitOn;
  in.TakeSign = g.TakeSign;
  in.AlternateReality = p.rules->LeagueRules.LeagueRuleFlags[rule_flag::kAlternateRealityRatings] == 1;
  PitchModelState& m = g.pitchModel;
  in.BatterInPlayRate = &m.BatterInPlayRate[b][bi];
  in.PitcherInPlayRate = &m.PitcherInPlayRate[f][pi];
  in.BatterPitchesPerPa = &m.BatterPitchesPerPa[b][bi];
  in.PitcherPitchesPerPa = &m.PitcherPitchesPerPa[f][pi];

  // Before every pitch of a plate appearance the matchup is the same: its part is
  // kept, and only the count, the calls and the draws are worked through.
  PitchMatchupKeys keys;
  const MatchupOf who{bs,
                      g.BatterIndex,
                      fs,
                      g.PitcherIndex,
                      in.BatterSplit,
                      in.PitcherSplit,
                      in.BatterTeamYear,
                      in.PitcherTeamYear,
                      in.GameEra,
                      k.NormYear,
                      k.NormLeague};
  const MatchupPart& part = MatchupPartFor(p, who, in);
  FinishPitchChances(p, in, part, m, keys, k.Rates, k.NormYear, k.NormLeague);
  k.MatchupBatterYear = keys.MatchupBatterYear;
  k.MatchupBatterLeague = keys.MatchupBatterLeague;
  k.MatchupBatterPark = keys.MatchupBatterPark;
  k.MatchupPitcherYear = keys.MatchupPitcherYear;
  k.MatchupPitcherLeague = keys.MatchupPitcherLeague;
  k.MatchupPitcherPark = keys.MatchupPitcherPark;
}

}  // namespace bb
