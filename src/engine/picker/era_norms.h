// The league rates of one league season that the result picker measures players
// against: events per 1000 at-bats of the whole league.
#pragma once

namespace bb {

struct EraNorms {
  double Hits = 0, Doubles = 0, Triples = 0, HomeRuns = 0;
  double Walks = 0, Strikeouts = 0, HitByPitch = 0;
  double GroundedIntoDoublePlays = 0;
};

}  // namespace bb
