/*
 * Carries out the small repeated steps of the hit and air-ball handlers on the shared game state,
 * mostly through the play's fielder position and ball zone. A handler places the ball by redrawing
 * it, may steer it by the park's fences, and then cuts the fielder's reach, credits the catch and
 * cues the crowd for whoever stands at that position. The fielder position therefore has to be
 * settled before the crediting and naming helpers run. Many helpers also draw random numbers, so
 * the order in which they are called changes the rest of the game.
 */
#include "engine/plays/hits/hit_tools.h"

#include <algorithm>
#include <cmath>

#include "engine/conversions/post_draw.h"
#include "engine/picker/picker_context.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/lines/play_lines.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "engine/session/game_inputs.h"
#include "records/park/ballpark_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {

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

bool PlayShown(const GameState& g) {
  return g.QuickPlayMode != 1 && g.ZoomMode == 0 && (g.SideManagerKind[1] != "C" || g.SideManagerKind[2] != "C");
}

bool GameEndedOnPlay(Program& p) { return p.session.GameOver == "Y" || p.game->play.WalkOffRunScored == 1; }

void RedrawBattedBall(Program& p, const char* drawAs) {
  GameState& g = *p.game;
  const ResultCode result = g.PlayResult;
  // The picker takes the result from the game state, so the real one is swapped out for the draw
  // and must be put back before anything else reads it.
  g.PlayResult = drawAs;
  PickBattedBallDetailForPlay(p);
  g.PlayResult = result;
}

void BallRedraws::Next() {
  if (!gathered_) {
    context_ = GatherBattedBallContext(p_);
    // The substitute result goes into the kept context, so unlike RedrawBattedBall this leaves the
    // game's own play result alone.
    context_.PlayResult = drawAs_;
    gathered_ = true;
  }
  PickBattedBallDetailWith(p_, context_);
}

void CutFielderReach(Program& p) {
  GameState& g = *p.game;
  HitPlayFlags& h = g.play.hits;
  int position = g.play.FielderPosition;
  if (position <= 0) return;
  // A range of 4 escapes the cut on draws 1 to 3 and is cut on 4 to 9; a range of 10 is never cut.
  // The cut scales the present reach, so 10 with a uniform draw of 0.47 becomes 5.
  if (RangeAtPosition(p, position) > RandomInt(p, 9)) return;
  h.FielderReachValue = static_cast<int>(RoundHalfEven(h.FielderReachValue * UniformDraw(p)));
}

int RangeAtPosition(Program& p, int position) { return FielderRangeAt(p, position); }

void BadgeGreatPlay(Program& p, int position, bool webGem) {
  CreditGreatPlay(p, position);
  CurrentLineData(p).LineFieldingHighlight = webGem ? position + 100 : position;
}

void CountPoorPlay(Program& p, int position) {
  GameState& g = *p.game;
  if (IsPlayoffGame(g) || position < 1 || position > 9) return;
  if (PlayerExtraRecord* x = GamePlayerExtra(p, g.FieldingSide, FielderIndexAt(p, position))) {
    // The array holds two runs of nine positions: a poor play by the second baseman (4) raises
    // entries 3 and 12.
    AddSaturating(x->PoorPlays[static_cast<std::size_t>(position - 1)], 1);
    AddSaturating(x->PoorPlays[static_cast<std::size_t>(9 + position - 1)], 1);
  }
}

bool BatterHasCycle(Program& p) {
  GameState& g = *p.game;
  const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex);
  if (r == nullptr) return false;
  int hits = 0, doubles = 0, triples = 0, homers = 0;
  for (int split = 1; split <= 2; ++split) {
    const StatLine& line = BlockLine(r->SplitBattingLines, split, kGameKind);
    hits += line.BaseHits;
    doubles += line.Doubles;
    triples += line.Triples;
    homers += line.HomeRuns;
  }
  // Singles are what remains of the hits after the extra-base hits: four hits with one of each
  // kind leave 1, while three hits without a single leave 0.
  return doubles >= 1 && homers >= 1 && triples >= 1 && hits - doubles - triples - homers > 0;
}

void RaiseMisplayBases(GameState& g, int bases) {
  for (int s = 1; s <= 4; ++s) {
    RunnerValues& v = g.Runners.slot[static_cast<std::size_t>(s)];
    if (v.RunnerOnBase == 0) continue;
    // Slot 4 gains only when its count is already above zero, so a runner who got home without a
    // misplay is not turned into one who needed it.
    if (s <= 3 || v.RunnerMisplayBases > 0) v.RunnerMisplayBases += bases;
  }
  for (PastPlateRunner& r : g.Runners.RunnersPastPlate) {
    if (r.values.RunnerMisplayBases > 0) r.values.RunnerMisplayBases += bases;
  }
}

void CreditCatch(Program& p, int position) {
  CreditPitcherOuts(p, 1);
  CreditPutout(p, position);
}

void NoteBattedOutFielder(Program& p, int position) {
  GameState& g = *p.game;
  // Keyed by inning, side and batter, so a second out by the same batter in one inning replaces
  // the first.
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
  // Entry 0 is filler, so that zones 1 to 5 index the table directly.
  static constexpr int kPlainFences[] = {0, 330, 375, 400, 375, 330};
  if (fenceZone < 1 || fenceZone > 5) return 0;
  const BallparkRecord* park = GameBallpark(p);
  if (park == nullptr) return kPlainFences[fenceZone];
  return park->FenceDistances[static_cast<std::size_t>(fenceZone)];
}

void SteerDeepFlyByFences(Program& p, int distance, int margin) {
  GameState& g = *p.game;
  int& loc = g.BallLocation;
  int& fp = g.play.FielderPosition;
  auto fence = [&](int zone) { return FenceDistanceAt(p, zone); };
  // The steps cascade from centre to the corners. With plain fences and split 1, a fly of 390 feet
  // moves from 8 to 89 and stays there, since 390 clears 375; one of 360 feet goes on to 9. The
  // fielder changes only when the ball reaches a corner zone. The distance must be a real one,
  // because 0 falls short of any positive fence.
  if (loc == 8 && distance < fence(3)) {
    if (g.PitcherSplit == 1) {
      loc = 89;
      if (distance < fence(4)) loc = fp = 9;
    } else if (g.PitcherSplit == 2) {
      loc = 78;
      if (distance < fence(2)) loc = fp = 7;
    }
  }
  if (loc == 78 && distance < fence(2)) loc = fp = 7;
  if (loc == 89 && distance < fence(4)) loc = fp = 9;
  // The zone may have become 7 just above, so one fly can go from centre to the line in a single
  // call. The draw is made only for a ball short enough: under 310 feet for a 330-foot fence and a
  // margin of 20.
  if (loc == 7 && distance < fence(1) - margin && RandomInt(p, 2) == 1) {
    loc = 70;
    fp = 7;
  }
  if (loc == 9 && distance < fence(5) - margin && RandomInt(p, 2) == 1) {
    loc = 90;
    fp = 9;
  }
}

int WallHeightAt(Program& p, int fenceZone) {
  if (fenceZone < 1 || fenceZone > 5) return 0;
  const BallparkRecord* park = GameBallpark(p);
  if (park == nullptr) return 8;
  return park->WallHeights[static_cast<std::size_t>(fenceZone)];
}

void NameFielderAt(Program& p, int position) { FielderNameOf(p) = FielderDisplayName(p, position); }

void NamePlayFielder(Program& p) { NameFielderAt(p, p.game->play.FielderPosition); }

}  // namespace bb
