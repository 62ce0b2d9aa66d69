/*
 * Estimates a pitcher's pitch count in stages, from numbers gathered once into EpcInputs. Pitches
 * per batter are worked out against the league, BaseCount turns them into a count per game with
 * floors for starters, workhorses and closers, and FindDraftEPC applies era caps, a bonus and cuts
 * for recent use before rounding up to a multiple of 5. The order matters, because later caps can
 * undo earlier floors.
 */
#include "roster/draft/draft_epc.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers/numbers.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/draft/free_agent_pool.h"
#include "store/catalog/era_table.h"
#include "store/gameday/durability.h"

namespace bb {

namespace {

// The real season of the pitcher as the estimate reads it.
struct EpcInputs {
  double G = 0, GS = 0, CG = 0, SV = 0, Outs = 0, BF = 0;
  double AB = 0, BB = 0, K = 0, HBP = 0, SH = 0, SF = 0;
  int RG = 0, Y1 = 0, Y2 = 0, Year = 0, League = 0;
  double SeasonGames = 162;
  double E6 = 0, E7 = 0;  // league walks and strikeouts per 1000 at-bats
  bool AlternateReality = false;
};

// The caps are multiples of 5, so the final rounding cannot push an estimate past them.
double EraCap(int year) {
  if (year > 2000) return 120;
  if (year >= 1991) return 130;
  if (year >= 1981) return 135;
  if (year >= 1971) return 140;
  if (year >= 1961) return 145;
  return 150;
}

// `c` is innings per game and `r` complete games per start. The result starts from the league's
// figure: 90 walks and 180 strikeouts per 1000 at-bats give about 3.79 before the cut for years
// after 2014.
double PitchesPerBatter(const EpcInputs& in, double c, double r) {
  const double x = 1018 + 1.1 * in.E6;
  double p0 = ((1018 - in.E7) * 3.3 + 5.5 * in.E6 + 4.8 * in.E7) / x + 0.1;
  if (in.Year > 2014) p0 *= 0.95;
  // The extra 1 keeps the divisions below from dividing by zero.
  const double n = in.AB + in.BB + in.HBP + in.SH + in.SF + 1;
  double p = p0 + 0.4 * EraRatio(in.BB / n, in.E6 / x) - 0.4;
  p = p + 0.3 * EraRatio(in.K / n, in.E7 / x) - 0.3;
  // Widens his distance from the league by three tenths: 3.9 against 3.7 becomes 3.96.
  p = p + 0.3 * (p - p0);
  if (r >= 0.4) p *= 0.90;
  else if (r >= 0.3) p *= 0.92;
  else if (r >= 0.2) p *= 0.94;
  else if (r >= 0.1) p *= 0.96;
  else if (r >= 0.05) p *= 0.99;
  if (c >= 6) p -= (c - 6) * 0.05;
  return p;
}

// The count from batters per game, raised for starters and for
// workhorses, held to what relievers and closers need.
double BaseCount(const EpcInputs& in, double s, double c, double r, double p) {
  // Such a pitcher gets neither the raise for mixed work nor the floors meant for starters.
  const bool opener = r == 0 && in.GS != 0 && in.Year > 2017 && c <= 2;
  const double b = in.G == 0 ? 0 : in.BF / in.G;
  double v = b * p * 1.06;
  if (in.AlternateReality) v *= 1.1;
  v = std::min(v, 130.0);
  if (c >= 5 && in.RG != 0 && in.GS > 4) v *= 1.05;
  // The fewer of his games were starts, the more is added: 10 starts in 40 games add about 30.
  if (in.GS != 0 && in.GS < in.G && !opener) v += 40 - in.GS / (in.G + 0.01) * 40;
  if (!opener && in.Y1 == 0) {
    if (in.GS != 0) v = std::max(v, 80.0);
    if (in.GS > 2) v = std::max(v, 85.0);
    if (in.GS > 6) v = std::max(v, 90.0);
    if (in.GS > 6 && r > 0) v = std::max(v, 95.0);
    if (r >= 0.03) v = std::max(v, 100.0);
    if (in.Y2 != 0 && s < 50) v *= 0.7;
  }
  v = std::max(v, 15 * c);
  if (in.Y1 == 0 && (in.CG != 0 || c > 6)) {
    // Floor for pitchers who finish games or go deep: with `r` at 0.2 it is 123 before 2000 and
    // 117 from then on.
    double w = in.Year < 2000 ? 100 + r * 115 : 95 + r * 110;
    w = std::min(w, 145.0);
    const double g = in.GS / (in.G + 0.1);
    if (g <= 0.3) w = std::min(w, 125.0);
    else if (g <= 0.5) w = std::min(w, 130.0);
    else if (g <= 0.7) w = std::min(w, 135.0);
    v = std::max(v, w);
  }
  // Adds at most 10: a count of 100 gains 3 in 1969 and the full 10 in 1920.
  if (in.Year <= 1969) v += std::min(10.0, 0.03 * v + (1969 - in.Year) * 0.15);
  if (in.Year > 1972 && v >= 10 && (in.League == 1 || (in.League == 2 && in.Year <= 1973))) v += 4;
  if (in.G > 99) v *= 1.2;
  if (v > 1 && v < 20) v = 20;
  if (in.SV / (in.G + 0.1) > 0.3) v = std::max(v, 25.0);
  if (in.SV > 19 && c > 1.3) v = std::max(v, 50.0);
  return v;
}

double EffortBonus(const EpcInputs& in) {
  double u = 0;
  const double q = 1.12 * in.BB + 0.75 * in.K;
  if (in.CG > 4 && q > 100) {
    for (double f : {1.2, 1.3, 1.4, 1.5, 1.6}) {
      // Each factor passed adds 5: 277 against 200 innings passes 1.2 and 1.3, giving 10.
      if (q > f * (in.Outs / 3)) u += 5;
    }
  }
  return u;
}

EpcInputs Gather(Program& p, int n, PlayerRecord& r) {
  EpcInputs in;
  const PitchingTotalsLine& t = AgentTotals(r);
  const StatLine s = AgentPitching(r);
  in.G = t.GamesPitched;
  in.GS = t.GamesStarted;
  in.CG = t.CompleteGames;
  in.SV = t.Saves;
  in.Outs = t.OutsPitched;
  in.BF = t.BattersFaced;
  in.AB = s.AtBats;
  in.BB = s.BasesOnBalls;
  in.K = s.Strikeouts;
  in.HBP = s.HitByPitch;
  in.SH = s.SacrificeHits;
  in.SF = s.SacrificeFlies;
  in.RG = r.PitchingTotals[1].GamesPitched;
  in.Y1 = r.PitchesOnPreviousDays[1];
  in.Y2 = r.PitchesOnPreviousDays[2];
  in.Year = r.StatYear;
  in.League = r.StatLeague;
  SetDatabasePlayerBaseline(p, n);
  auto& games = p.working->DatabasePlayerSeasonGames;
  if (games.size() <= static_cast<std::size_t>(n)) games.resize(static_cast<std::size_t>(n) + 1);
  // An unset season length becomes 162, since the caller divides by it.
  if (games[static_cast<std::size_t>(n)] == 0) games[static_cast<std::size_t>(n)] = 162;
  in.SeasonGames = games[static_cast<std::size_t>(n)];
  const int eraLeague = r.StatLeague == 2 ? 2 : 1;
  // Years outside 1876 to 2100 use the 2009 league figures.
  const int eraYear = r.StatYear < 1876 || r.StatYear > 2100 ? 2009 : r.StatYear;
  const EraRecord& era = p.era->EraTable(eraLeague, eraYear);
  in.E6 = era.EraWalks;
  in.E7 = era.EraStrikeouts;
  in.AlternateReality = p.rules->LeagueRules.LeagueRuleFlags[rule_flag::kAlternateRealityRatings] == 1;
  return in;
}

}  // namespace

int FindDraftEPC(Program& p, int recordNumber) {
  auto& players = p.working->LeaguePlayerTable;
  if (recordNumber < 1 || static_cast<std::size_t>(recordNumber) >= players.size()) return 0;
  PlayerRecord& r = players[static_cast<std::size_t>(recordNumber)];
  const EpcInputs in = Gather(p, recordNumber, r);
  const double s = in.G / in.SeasonGames * 162;
  const double c = (in.Outs / 3) / (in.G + 0.1);
  const double rate = in.CG != 0 && in.GS != 0 ? in.CG / in.GS : 0;
  const double perBatter = PitchesPerBatter(in, c, rate);
  double v = BaseCount(in, s, c, rate, perBatter);
  const double u = EffortBonus(in);
  v = std::min(v, EraCap(in.Year));
  if (in.GS / (in.G + 0.1) < 0.8 && rate < 0.3) v = std::min(v, 120.0);
  // Added after the caps, so the bonus can lift a count past them here; the era cap is applied
  // once more at the end.
  v += u;
  if (v >= 60) {
    if (in.RG == 0) v *= 0.92;
    else if (in.RG == 1) v *= 0.95;
    else if (in.RG == 2) v *= 0.98;
    else if (in.RG > RoundHalfEven(0.6 * in.G)) v *= 1.02;
    else if (in.RG > RoundHalfEven(0.2 * in.G)) v *= 1.01;
  }
  if (s < 100) {
    if (in.Y1 > 100) v = std::min(v, 30.0);
    else if (in.Y1 > 75) v = std::min(v, 40.0);
  }
  double e = std::min(static_cast<double>(RoundHalfEven(v)), u + 160);
  if (e < 0) e = 0;
  if (e > 0 && e < 20) e = 20;
  e = std::min(e, u + 150);
  e = std::min(e, EraCap(in.Year));
  PitchingTotalsLine& t = r.PitchingTotals[0];
  if (t.GamesStarted > t.GamesPitched) t.GamesStarted = t.GamesPitched;
  if (r.PermanentEpcMarker != 9) {
    r.PermanentEpc = 0;
    r.PermanentEpcMarker = 9;
  }
  // `e` is whole here, so 95 stays 95 and 96 becomes 100.
  return 5 * static_cast<int>(std::floor(0.99 + e / 5));
}

}  // namespace bb
