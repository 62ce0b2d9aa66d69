#include "game/substitution/quick_window_tools.h"

#include <utility>

#include "engine/picker/result_picker.h"
#include "engine/session/game_state.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "engine/pitch/pitch_model_state.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"
#include "records/player/player_record.h"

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

namespace {

template <class Table>
void SwapRows(Table& t, int a, int b) {
  std::swap(t[static_cast<std::size_t>(a)], t[static_cast<std::size_t>(b)]);
}

// The picker reads the game's per-side tables for sides 1 and 2 only: a slot beyond
// them is exchanged with one of the two for the call, and every per-slot table with it.
void SwapSlots(Program& p, int a, int b) {
  if (a == b) return;
  WorkingSet& w = *p.working;
  SwapRows(w.PlayerTable, a, b);
  SwapRows(w.PlayerExtraTable, a, b);
  SwapRows(w.PlayerRecord3Table, a, b);
  SwapRows(w.PlayerPlayoffTable, a, b);
  SwapRows(w.PitchCountTable, a, b);
  SwapRows(w.SlotTeamNumber, a, b);
  SwapRows(w.PlayerUnavailable, a, b);
  SwapRows(w.PlayerOutByDate, a, b);
  SwapRows(w.NeedsRest, a, b);
  SwapRows(w.PlayerNickname, a, b);
  SwapRows(w.BatterFormFactor, a, b);
  SwapRows(w.PitcherFormFactor, a, b);
  SwapRows(w.RemovedFromRoster, a, b);
  SwapRows(w.ExtrasNotLoaded, a, b);
  SwapRows(w.PlayerSeasonGames, a, b);
  SwapRows(w.CatchingStreakLimit, a, b);
  SwapRows(w.EstimatedPitchCount, a, b);
  SwapRows(w.PitchCountLimit, a, b);
  SwapRows(w.OverallPitchesPerBatter, a, b);
  SwapRows(w.UsageLimitReached, a, b);
  SwapRows(w.ShortRestFlag, a, b);
  SwapRows(w.DailyPitcherForm, a, b);
  SwapRows(w.PitcherExtraSpeed, a, b);
  SwapRows(w.InjuryEligible, a, b);
  SwapRows(w.InjuryLengthDays, a, b);
  SwapRows(w.ConsecutiveDaysLimit, a, b);
  SwapRows(w.PositionRange, a, b);
  SwapRows(w.FieldingPct, a, b);
  SwapRows(w.PlayerValueTable, a, b);
  SwapRows(w.PlayerRatingTable, a, b);
  PitchModelState& m = p.game->pitchModel;
  SwapRows(m.BatterInPlayRate, a, b);
  SwapRows(m.PitcherInPlayRate, a, b);
  SwapRows(m.BatterPitchesPerPa, a, b);
  SwapRows(m.PitcherPitchesPerPa, a, b);
}

bool GameSide(int side) { return side == 1 || side == 2; }
bool AnySlot(int side) { return side >= 1 && side <= kSlotCount; }

// The side a slot takes for the call: its own when it is 1 or 2, else the one of the
// two the other slot leaves free.
int StandInSide(int side, int other) {
  if (GameSide(side)) return side;
  if (GameSide(other)) return 3 - other;
  return side == 4 ? 2 : 1;
}

}  // namespace

Chances ChancesOf(Program& p, int batterSide, int batter, int pitcherSide, int pitcher, int park) {
  GameState& g = *p.game;
  Chances c;
  c.noMatchup = batter <= 0 || pitcher <= 0 || !AnySlot(batterSide) || !AnySlot(pitcherSide) ||
                batterSide == pitcherSide;
  if (c.noMatchup) return c;
  const bool outside = p.session.GameInProgress != "Y";
  const int bs = StandInSide(batterSide, pitcherSide), fs = StandInSide(pitcherSide, batterSide);
  const bool moved = bs != batterSide || fs != pitcherSide;
  // Everything the call may write of the game is put back as it was, so that a
  // matchup asked in the middle of a game leaves no trace in it.
  const RandomSource kept = p.rng;
  const GameCore core = g;
  const PickerState picker = g.picker;
  const PitchModelState pitchModel = g.pitchModel;
  const int parkNumber = p.catalog->ParkNumber;
  const int statSet = p.working->StatSet;
  if (moved) {
    SwapSlots(p, bs, batterSide);
    SwapSlots(p, fs, pitcherSide);
  }
  if (outside) {
    g.picker.MatchupAnalysisCall = 1;
    if (park > 0) p.catalog->ParkNumber = park;
  }
  g.play.MatchupOverrideBatter = batter;
  g.play.MatchupOverrideBattingSide = bs;
  g.play.MatchupOverridePitcher = pitcher;
  g.play.MatchupOverrideFieldingSide = fs;
  g.ChancesOnly = "Y";
  FindPlayResult(p);
  c.rates = g.picker.Rates;
  c.scoringChance = g.pitchModel.TotalRbiChance;
  if (moved) {
    SwapSlots(p, fs, pitcherSide);
    SwapSlots(p, bs, batterSide);
    // What the picker kept of the exchanged slots must not be taken for theirs.
    g.caches.Drop(GameCache{}, GameCache::kKeptFromGameToGame);
  }
  static_cast<GameCore&>(g) = core;
  g.picker = picker;
  g.pitchModel = pitchModel;
  p.catalog->ParkNumber = parkNumber;
  p.working->StatSet = statSet;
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
