// The league's error factor by position where the game's error draws are not given
// it by their own rule: the catcher's throws that let runners move up with the batter
// still at the plate or out (steal and pickoff throws).
// The factor compares the real season's errors at a position with the replay's so
// far; it is read only when the league replays a real season with its real rosters,
// every player in his own season. Elsewhere it is 1, and so is a factor the league's
// calibration has not set.
#pragma once

#include "engine/session/game_state.h"

namespace bb {

inline bool RealSeasonErrorsApply(const GameState& g) { return g.RealSeasonRosters == 1 && g.GameEra == 0; }

inline double SeasonErrorFactor(const GameState& g, int position) {
  if (!RealSeasonErrorsApply(g) || position < 1 || position > 9) return 1.0;
  const double f = g.PositionErrorFactor[static_cast<std::size_t>(position)];
  return f > 0 ? f : 1.0;
}

// The most an error chance may reach. Fielders of the early seasons field so far below
// the modern percentages that their chances on grounders and on the hits they chase
// run into the bound, where the league's factor leaned into the chance no longer
// moves it: a league that replays a real season with its real rosters scales the
// bound by the same factor (`factor` as the chance read it), so that its calibration
// reaches those fielders too. Elsewhere the bound stays as it is.
inline double SeasonErrorBound(bool realSeason, double bound, double factor) {
  return realSeason && factor > 0 ? bound * factor : bound;
}

}  // namespace bb
