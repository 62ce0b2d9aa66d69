// The league season rates the created-season examples are worked with.
#pragma once

#include "program/era_state.h"

namespace bb::test {

inline EraRecord WorkedSeasonRates() {
  EraRecord e;
  e.EraHits = 260;
  e.EraDoubles = 50;
  e.EraTriples = 5;
  e.EraHomeRuns = 30;
  e.EraWalks = 90;
  e.EraStrikeouts = 200;
  e.EraHitByPitch = 10;
  e.EraSacrificeHits = 5;
  e.EraSacrificeFlies = 8;
  e.EraStolenBases = 20;
  e.EraDoublePlays = 20;
  e.EraRunsPerGame = 4.5;
  e.EraEarnedRunAverage = 4.0;
  return e;
}

}  // namespace bb::test
