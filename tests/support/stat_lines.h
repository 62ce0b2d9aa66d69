// Small builders of statistics lines for tests of the rate arithmetic.
#pragma once

#include <cstdint>

#include "engine/picker/era_norms.h"
#include "records/player/player_record.h"

namespace bb::test {

// A line of counts in the order a box score reads them; the rest stay 0.
inline StatLine Line(int ab, int h, int d, int t, int hr, int bb, int k = 0, int hbp = 0, int ibb = 0, int sh = 0,
                     int sf = 0, int rbi = 0) {
  StatLine s;
  s.AtBats = static_cast<std::int16_t>(ab);
  s.BaseHits = static_cast<std::int16_t>(h);
  s.Doubles = static_cast<std::uint8_t>(d);
  s.Triples = static_cast<std::uint8_t>(t);
  s.HomeRuns = static_cast<std::uint8_t>(hr);
  s.BasesOnBalls = static_cast<std::int16_t>(bb);
  s.Strikeouts = static_cast<std::int16_t>(k);
  s.HitByPitch = static_cast<std::uint8_t>(hbp);
  s.IntentionalWalks = static_cast<std::uint8_t>(ibb);
  s.SacrificeHits = static_cast<std::uint8_t>(sh);
  s.SacrificeFlies = static_cast<std::uint8_t>(sf);
  s.RunsBattedIn = static_cast<std::int16_t>(rbi);
  return s;
}

// The league rates of a modern season (2005), per 1000 at-bats.
inline EraNorms Norms2005() {
  EraNorms e;
  e.Hits = 265;
  e.Doubles = 52;
  e.Triples = 5.5;
  e.HomeRuns = 30;
  e.Walks = 95;
  e.Strikeouts = 185;
  e.HitByPitch = 10;
  return e;
}

}  // namespace bb::test
