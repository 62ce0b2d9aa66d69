// One player's weights in the default charts, before a chart spreads them into
// shares and ranks them: the pitching roles, a depth-chart place and a pinch-hit
// place. The chart routines are built on these; the roster tools show them too.
#pragma once

namespace bb {

struct Program;

struct PitcherRoleWeights {
  int closer[2]{};  // against left-handed (0) and right-handed (1) batters
  int setup[2]{};
  int rotation = 0;
  int longRelief = 0;
  int blowout = 0;
};

// For the slot's player at r: his real games started are first held to his games
// pitched (in his record); a player of another team weighs nothing.
PitcherRoleWeights PitcherRoleWeightsOf(Program& p, int slot, int r);
// His weight at position 2..10 against a starter of `hand` (1 left, 2 right), 0..255;
// raises his season games to at least 30.
double DepthChartWeight(Program& p, int slot, int r, int hand, int pos);
// His weight as a pinch hitter against pitchers of `hand`, 0..255.
double PinchHitterWeight(Program& p, int slot, int r, int hand);

}  // namespace bb
