// The season loop the season benchmarks share: every scheduled game of the active
// league marked and played by the auto-play run, computer against computer, each
// game posted; a date's games go out in one commit unless each is asked for.
#pragma once

#include "season/autoplay/auto_play.h"

namespace bench {

inline bb::AutoPlayOutcome PlayMarkedSeason(bb::Program& p, bb::AutoPlayObserver* observer, bool commitByDate) {
  bb::MarkScheduledGames(p, bb::MarkRange::Season, 0, 4, 1);
  bb::AutoPlayRun run;
  run.SuppressEndMessage = 1;
  run.CommitByDate = commitByDate;
  return bb::RunMarkedGames(p, run, observer);
}

}  // namespace bench
