#include "engine/session/crowd_cues.h"

#include <algorithm>

#include "program/program.h"
#include "platform/numbers/random_source.h"
#include "engine/session/game_state.h"
#include "engine/plays/ground_ball_tools.h"

namespace bb {
namespace {

constexpr int kCheer = 60;
constexpr int kLoudCheer = 61;
constexpr int kGroan = 70;

// The loudness of a reaction only a shown game gives: drawn from the presentation's
// generator, so that the game's draws stay those of the same game without display.
double ShownCrowdDraw(Program& p) { return p.game->presentation.rng.Uniform(); }

int RunnersOn(const GameState& g) {
  int n = 0;
  for (std::size_t base = 1; base <= 3; ++base) n += g.Runners.slot[base].RunnerOnBase != 0 ? 1 : 0;
  return n;
}

bool DeepFly(const GameState& g) { return g.PlayResult == "FO" && StartsWith(g.HitDepth, "L"); }

// The visitors in the field: the home crowd groans, louder with each out.
void VisitorsOut(Program& p, PlayLinePresentation& line) {
  const GameState& g = GameOf(p);
  double volume = 0.1 * g.Outs;
  if (DeepFly(g)) volume += 0.2;
  if (RunnersMovingOnPitch(p)) volume *= 0.3;
  line.LineSoundCue = kGroan;
  line.LineSoundVolume = volume;
}

// The home side in the field: the home crowd cheers, loudest at the big outs.
void HomeOut(Program& p, PlayLinePresentation& line) {
  const GameState& g = GameOf(p);
  int cue = kCheer;
  double volume = 0.25 * g.Outs;
  bool thirdOut = g.Outs >= 3;
  if (thirdOut && RunnersOn(g) >= 2) volume = 0.8;
  if (DeepFly(g)) volume = StartsWith(g.HitDepth, "L+") ? 1.0 : 0.6;
  int inningRuns = g.InningRuns[static_cast<std::size_t>(std::clamp(g.BattingSide, 0, kSides))][static_cast<std::size_t>(InningRow(g.Inning))];
  if (thirdOut && g.PlayResult == "K" && (RunnersOn(g) >= 2 || inningRuns > 3)) {
    cue = kLoudCheer;
    volume = 0.4 + 0.3 * ShownCrowdDraw(p);
  }
  bool pitcherSnag = g.PlayResult == "LO" && g.play.FielderPosition == 1 && g.BallLocation == 1;
  bool acrobatic = (g.PlayResult == "LO" || g.PlayResult == "GB") &&
                   (g.play.DivingPlayFlag == 1 || g.play.LeapingPlayFlag == 1);
  if (pitcherSnag || acrobatic) {
    cue = kLoudCheer;
    volume = std::max(volume, 0.7);
  }
  if (thirdOut && g.Inning > 8 && g.RunsBySide[2] > g.RunsBySide[1]) {
    cue = kLoudCheer;
    volume = 1.0;
  }
  line.LineSoundCue = cue;
  line.LineSoundVolume = volume;
}

}  // namespace

void CueCrowdForOut(Program& p) {
  const GameState& g = GameOf(p);
  PlayLinePresentation& line = CurrentLineData(p);
  if (line.LineSoundCue != 0 || g.PlayResult == "GOODBUNT") return;
  if (g.FieldingSide == 1) VisitorsOut(p, line);
  else HomeOut(p, line);
}

void CueCrowdNoiseForLine(Program& p) { CueCrowdNoiseForLine(p, p.rng); }

void CueCrowdNoiseForLine(Program& p, RandomSource& draws) {
  const GameState& g = GameOf(p);
  PlayLinePresentation& line = CurrentLineData(p);
  double u = draws.Uniform();
  if (g.FieldingSide == 2) {
    line.LineSoundCue = kGroan;
    line.LineSoundVolume = 0.15 + 0.15 * u;
  } else {
    line.LineSoundCue = kCheer;
    line.LineSoundVolume = 0.6 + 0.2 * u;
  }
}

}  // namespace bb
