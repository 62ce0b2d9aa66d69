// A stage for the family rules: the hand-built screen of stage_test_tools.h with
// grandstand points, one play's facts and a fresh generator per seed.
#pragma once

#include "game/animation/stage_test_tools.h"
#include "game/animation/stage_tools.h"

namespace bb::test {

inline PlayFacts FamilyFacts(const char* result, int fielder, int location) {
  PlayFacts f;
  f.PlayResult = result;
  f.BallFielder = fielder;
  f.BallLocation = location;
  f.LineCount = 3;
  f.FielderRange.fill(6);
  for (auto& row : f.RangeAtPosition) row.fill(6);
  return f;
}

class FamilyStage {
 public:
  FamilyStage() { LayOutScreen(m); }
  // A stage for `facts` drawing from seed `seed`; the ball target starts at the
  // fielder's zone.
  FieldStage Make(const PlayFacts& facts, unsigned seed = 7) {
    rng = RandomSource(seed);
    FieldStage s = MakeStage(m, rng, facts);
    s.GrandstandLeft = {0, 12500, 7000, 1800, 0, 0, 0, 600, 0, 13800};
    s.GrandstandTop = {0, 6200, 7900, 6200, 0, 0, 0, 1200, 0, 1200};
    int bf = std::clamp(facts.BallFielder, 1, 9);
    s.BallTargetLeft = s.ZoneLeft[Ix(bf)];
    s.BallTargetTop = s.ZoneTop[Ix(bf)];
    return s;
  }
  GameScreenModel m;
  RandomSource rng{7};
};

}  // namespace bb::test
