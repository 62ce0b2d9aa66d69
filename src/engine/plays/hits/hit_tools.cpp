#include "engine/plays/hits/hit_tools.h"

#include <algorithm>
#include <cmath>

#include "engine/conversions/post_draw.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/game_state.h"
#include "engine/stats/random_draws.h"
#include "platform/numbers.h"
#include "program/program.h"
#include "store/records/ballpark_record.h"

namespace bb {

HitPlayFlags& HitsOf(Program& p) { return p.game->play.hits; }
NarrationPlayFlags& NarrationOf(Program& p) { return p.game->play.narration; }

void CueLine(Program& p, int line, int cue, double volume) {
  PlayLinePresentation& d = LineData(p, line);
  d.LineSoundCue = cue;
  d.LineSoundVolume = volume;
}

void CueCurrentLine(Program& p, int cue, double volume) { CueLine(p, p.game->PlayLineCount, cue, volume); }

void SetHitCheer(Program& p) {
  const GameState& g = *p.game;
  if (!HomeBats(g)) return;
  CueCurrentLine(p, kCheerCue, RunnerOn(g, 2) || RunnerOn(g, 3) ? 1.0 : 0.8);
}

bool HomeBats(const GameState& g) { return g.BattingSide == 2; }
bool HomeFields(const GameState& g) { return g.FieldingSide == 2; }
bool IsPlayoffGame(const GameState& g) { return g.PlayoffGameFlag == "Y"; }
bool RunnerOn(const GameState& g, int base) { return g.Runners.RunnerOnBase(base) != 0; }

bool PlayShown(const GameState& g) { return g.QuickPlayMode != 1 && g.ZoomMode == "N"; }

bool GameEndedOnPlay(Program& p) { return p.session.GameOver == "Y" || p.game->play.WalkOffRunScored == 1; }

void RedrawBattedBall(Program& p, const char* drawAs) {
  GameState& g = *p.game;
  std::string result = g.PlayResult;
  g.PlayResult = drawAs;
  PickBattedBallDetailForPlay(p);
  g.PlayResult = result;
}

void CutFielderReach(Program& p) {
  GameState& g = *p.game;
  HitPlayFlags& h = g.play.hits;
  int position = g.play.FielderPosition;
  if (position <= 0) return;
  if (RangeAtPosition(p, position) > RandomInt(p, 9)) return;
  h.FielderReachValue = static_cast<int>(RoundHalfEven(h.FielderReachValue * UniformDraw(p)));
}

int RangeAtPosition(Program& p, int position) { return FielderRangeAt(p, position); }

void BadgeGreatPlay(Program& p, int position, bool webGem) {
  CreditGreatPlay(p, position);
  CurrentLineData(p).LineFieldingHighlight = webGem ? position + 100 : position;
}

void CreditCatch(Program& p, int position) {
  CreditPitcherOuts(p, 1);
  CreditPutout(p, position);
}

void NoteBattedOutFielder(Program& p, int position) {
  GameState& g = *p.game;
  g.InningFielderLog.At(g.Inning, g.BattingSide, g.BatterIndex) = position;
}

int FenceZoneOf(int ballLocation) {
  switch (ballLocation) {
    case 7: case 70: return 1;
    case 78: return 2;
    case 8: return 3;
    case 89: return 4;
    case 9: case 90: return 5;
    default: return -1;
  }
}

int FenceDistanceAt(Program& p, int fenceZone) {
  const BallparkRecord* park = GameBallpark(p);
  if (park == nullptr || fenceZone < 1 || fenceZone > 5) return 0;
  return park->FenceDistances[static_cast<std::size_t>(fenceZone)];
}

int WallHeightAt(Program& p, int fenceZone) {
  const BallparkRecord* park = GameBallpark(p);
  if (park == nullptr || fenceZone < 1 || fenceZone > 5) return 0;
  return park->WallHeights[static_cast<std::size_t>(fenceZone)];
}

}  // namespace bb
