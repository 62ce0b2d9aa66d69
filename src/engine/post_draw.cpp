#include "engine/post_draw.h"

#include "engine/random_draws.h"

namespace bb {

namespace {

bool HasBase(const std::string& bases, char base) { return bases.find(base) != std::string::npos; }

}  // namespace

int HitAndRunMissPercent(int rating) {
  static const int kMiss[11] = {90, 35, 20, 13, 11, 9, 7, 5, 3, 2, 1};
  return rating >= 0 && rating <= 10 ? kMiss[rating] : 70;
}

int CatcherPickoffTarget(Program& p, const PickoffRunners& r) {
  int target = 0;
  if (r.On[1]) target = 1;
  // The lead runner off second, or the runner off third, when he strays.
  if (r.On[2] && !r.On[3] && r.Rating[2] >= RandomInt(p, 5) + 5) target = 2;
  if (r.On[3] && r.Rating[3] >= RandomInt(p, 5) + 5) target = 3;
  if (target == 2 && RandomInt(p, 100) <= 95) target = 0;
  if (target == 3 && RandomInt(p, 100) <= 85) target = 0;
  if (target > 0) {
    int rating = r.Rating[target], attempts = r.StealAttempts[target];
    if (RandomInt(p, 2) == 1 && rating < RandomInt(p, 10) && attempts < RandomInt(p, 5)) target = 0;
  }
  if (target > 0) {
    int rating = r.Rating[target], attempts = r.StealAttempts[target];
    if (RandomInt(p, 2) == 1 && rating < RandomInt(p, 5) && attempts < RandomInt(p, 3)) target = 0;
  }
  return target;
}

std::string WalkOffCorrection(const std::string& code, int battingSide, int inning, int battingRuns,
                              int fieldingRuns, const std::string& bases) {
  if (battingSide != 2 || inning <= 8) return code;
  std::string c = code;
  int runners = static_cast<int>(bases.size());
  if (fieldingRuns < battingRuns + runners) {
    if (c == "T") c = "D";
    if (c == "D" && HasBase(bases, '3')) c = "S";
  }
  if (fieldingRuns == battingRuns && HasBase(bases, '3') && (c == "T" || c == "D")) c = "S";
  return c;
}

int RunnerSlotShifts(const std::string& code, const std::string& bases, int outs, const std::string& hitDepth) {
  int k = 0;
  if (code == "HBP" || code == "W") {
    k = bases == "123" || bases == "12" ? 1 : 0;
  } else if (code == "PB" || code == "WP" || code == "BK" || code == "S" || code == "GOODBUNT" || code == "GB" ||
             code == "GBE") {
    k = 1;
  } else if (code == "POE") {
    k = bases == "123" ? 1 : 0;
  } else if (code == "D") {
    k = 2;
  } else if (code == "T") {
    k = 3;
  } else if (code == "FO" || code == "FOE") {
    k = !hitDepth.empty() && hitDepth[0] == 'L' ? 1 : 0;
  }
  if (outs > 1 && (code == "GB" || code == "FO")) k = 0;
  return k;
}

}  // namespace bb
