// Reads the quick windows share: a player's real games at a position and his main
// position, the statistics set the league lets the windows show, and the picker's
// chances of a matchup asked without using up a draw.
#pragma once

#include <string>

#include "engine/picker/outcome_rates.h"

namespace bb {

struct Program;
struct PlayerRecord;

namespace quick {

int RealGamesAt(const PlayerRecord& r, int position);
// The position 1..9 with the most real games, ties to the lower; 0 when none.
int MainPosition(const PlayerRecord& r);
bool HideRealStats(Program& p);
// 1 (real), or 2 (the league's games) when the league hides real statistics.
inline int StatSet(Program& p) { return HideRealStats(p) ? 2 : 1; }

struct Chances {
  bool noMatchup = true;
  OutcomeRates rates;
  double scoringChance = 0;
};
// The chances of `batter` of slot `batterSide` against `pitcher` of slot
// `pitcherSide`. Any two slots 1..4 may face each other: outside a game the call is
// the matchup analysis's, in `park` (0 leaves the park as it is). The game's
// situation, the park, the statistics set and the generator are as they were
// afterwards.
Chances ChancesOf(Program& p, int batterSide, int batter, int pitcherSide, int pitcher, int park = 0);
// The four averages of display 1: Avg, OB%, Slug, OPS.
void Averages(const OutcomeRates& r, double out[4]);

}  // namespace quick
}  // namespace bb
