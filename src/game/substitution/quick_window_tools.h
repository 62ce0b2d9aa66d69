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
// The chances of `batter` of `batterSide` against `pitcher` of the other side. The
// game's situation and generator are as they were afterwards.
Chances ChancesOf(Program& p, int batterSide, int batter, int pitcherSide, int pitcher);
// The four averages of display 1: Avg, OB%, Slug, OPS.
void Averages(const OutcomeRates& r, double out[4]);

}  // namespace quick
}  // namespace bb
