// Short names the family rules of the ball animation share: the zone and base
// tables, a fielder's destination, the draws of the presentation's generator.
#pragma once

#include <algorithm>

#include "game/animation/field_stage.h"
#include "game/animation/stage_tools.h"

namespace bb::family {

inline double ZL(const FieldStage& s, int z) { return s.ZoneLeft[Ix(std::clamp(z, 0, 99))]; }
inline double ZT(const FieldStage& s, int z) { return s.ZoneTop[Ix(std::clamp(z, 0, 99))]; }
inline double BaseL(const FieldStage& s, int b) { return s.BaseScreenLeft[Ix(std::clamp(b, 1, 4))]; }
inline double BaseT(const FieldStage& s, int b) { return s.BaseScreenTop[Ix(std::clamp(b, 1, 4))]; }
inline double& DestL(FieldStage& s, int i) { return s.FielderCurrentLeft[Ix(std::clamp(i, 0, 9))]; }
inline double& DestT(FieldStage& s, int i) { return s.FielderCurrentTop[Ix(std::clamp(i, 0, 9))]; }
inline void SendTo(FieldStage& s, int i, double left, double top) {
  DestL(s, i) = left;
  DestT(s, i) = top;
}
inline void SendToBase(FieldStage& s, int i, int b) { SendTo(s, i, BaseL(s, b), BaseT(s, b)); }
inline double R(FieldStage& s) { return StageUniform(s); }
inline int RI(FieldStage& s, int n) { return StageRandomInt(s, n); }
// Two draws of the same size taken apart: a spread around 0.
inline int Spread(FieldStage& s, int n) {
  int a = RI(s, n);
  return a - RI(s, n);
}
inline int Line(const FieldStage& s) { return std::clamp(s.AnimatedLine, 0, kStageLines - 1); }
// The fence foot of the ball's zone: its own entry for 70, 78, 8, 89, 90, the mean
// of the neighbours for 7 and 9, 0 elsewhere.
inline double FenceFoot(const FieldStage& s, int zone) {
  const auto& f = s.FenceBottomTop;
  if (zone == 70 || zone == 78 || zone == 8 || zone == 89 || zone == 90) return f[Ix(zone)];
  if (zone == 7) return (f[70] + f[78]) / 2.0;
  if (zone == 9) return (f[90] + f[89]) / 2.0;
  return 0;
}

}  // namespace bb::family
