#include "game/substitution/quick_window_tools.h"

#include "engine/picker/result_picker.h"
#include "engine/session/game_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"
#include "records/player_record.h"

namespace bb::quick {

int RealGamesAt(const PlayerRecord& r, int position) {
  if (position < 1 || position > 9) return 0;
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))].GamesAtPosition;
}

int MainPosition(const PlayerRecord& r) {
  int best = 0, most = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    if (RealGamesAt(r, pos) > most) {
      most = RealGamesAt(r, pos);
      best = pos;
    }
  }
  return best;
}

bool HideRealStats(Program& p) {
  return p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] == 1;
}

Chances ChancesOf(Program& p, int batterSide, int batter, int pitcherSide, int pitcher) {
  GameState& g = *p.game;
  Chances c;
  c.noMatchup = batter <= 0 || pitcher <= 0;
  if (c.noMatchup) return c;
  const RandomSource kept = p.rng;
  const int battingSide = g.BattingSide, fieldingSide = g.FieldingSide;
  const int batterIndex = g.BatterIndex, pitcherIndex = g.PitcherIndex;
  const Bases bases = g.BasesOccupied;
  const OutcomeRates rates = g.picker.Rates;
  g.play.MatchupOverrideBatter = batter;
  g.play.MatchupOverrideBattingSide = batterSide;
  g.play.MatchupOverridePitcher = pitcher;
  g.play.MatchupOverrideFieldingSide = pitcherSide;
  g.ChancesOnly = "Y";
  FindPlayResult(p);
  g.ChancesOnly = "N";
  c.rates = g.picker.Rates;
  c.scoringChance = g.pitchModel.TotalRbiChance;
  g.play.MatchupOverrideBatter = g.play.MatchupOverridePitcher = 0;
  g.play.MatchupOverrideBattingSide = g.play.MatchupOverrideFieldingSide = 0;
  g.BattingSide = battingSide;
  g.FieldingSide = fieldingSide;
  g.BatterIndex = batterIndex;
  g.PitcherIndex = pitcherIndex;
  g.BasesOccupied = bases;
  g.picker.Rates = rates;
  p.rng = kept;
  return c;
}

void Averages(const OutcomeRates& r, double out[4]) {
  double d = 1000 - r.WalkRate - r.HitByPitchRate;
  if (d < 1) d = 1;
  out[0] = r.HitRate / d;
  out[1] = (r.HitRate + r.WalkRate + r.HitByPitchRate) / d;
  out[2] = (r.HitRate + r.DoubleRate + 2 * r.TripleRate + 3 * r.HomeRunRate) / d;
  out[3] = out[2] + out[1];
}

}  // namespace bb::quick
