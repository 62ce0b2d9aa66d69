// The percent chance that a grounder, bunt or infield chance with a runner on first
// and fewer than two out becomes a double play: the ball, the alignment, the bunt,
// the middle infielders, the fielder's and the batter's records, the eras of the
// teams and players, and the league's calibration.
#include <algorithm>
#include <cmath>

#include "engine/plays/ground_ball.h"
#include "engine/plays/grounders/grounder_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/team_lookups.h"
#include "program/random_draws.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


bool Loaded(const GameState& g) { return g.BasesOccupied == Bases{1, 2, 3}; }

// The ball, where it went and how the infield played.
double BallChance(Program& p) {
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  const std::string& speed = g.BallHardness;
  double c = 47;
  if (speed == "S") c = f == 1 ? 60 : f == 2 ? 90 : 30;
  else if (speed == "L") c = 60;
  else if (speed == "L+") c = 70;

  if (f == g.BallLocation && f != 1) c *= 1.35;
  else if (g.BallLocation == 30) c *= 0.5;
  else if (g.BallLocation == 43 || g.BallLocation == 64) c *= 1.3;
  else if (g.BallLocation == 50) c *= 0.3;
  else c *= 0.6;

  if (g.play.DivingPlayFlag == 1) c *= 0.95;
  if (g.play.FielderBobbled == 1) c *= 0.3;

  if (f == 1) c = Loaded(g) ? c * 1.5 + 20 : c * 1.2;
  if (Loaded(g) && g.PlayResult == "BADBUNT") c *= 1.5;

  if (f > 2) {
    const CallCode& d = g.InfieldDefense;
    if (d == "IN") {
      if (!Loaded(g)) c *= 0.01;
    } else if (d == "HALFWAY") {
      c *= Loaded(g) ? 1.1 : 0.8;
    } else if ((d == "CORNERS" && (f == 3 || f == 5)) || (d == "IN-3RD" && f == 5)) {
      c *= Loaded(g) ? 1.1 : 0.5;
    }
  }
  return c;
}

// A bunt.
double BuntChance(Program& p, double c) {
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  bool bad = g.PlayResult == "BADBUNT";
  const CallCode& d = g.InfieldDefense;
  if (bad) c *= 1.5;
  if (d != "IN" && d != "CORNERS" && f > 2) {
    c = 0;
    if (Draw(p, 5) == 1) c = 1;
    if (d == "IN-3RD" && f == 5) c = 5;
  } else if ((d == "IN" || d == "CORNERS") && bad && f > 2) {
    c = f == 3 || f == 5 ? 25 : 1;
  }
  if (f == 1) c = bad ? 30 : 2;
  else if (f == 2) c = bad ? 95 : 65;
  else c = bad ? 10 : c * 0.05;
  if (BatterSpeed(p) >= Draw(p, 5) + 5) c *= 0.7;
  if (g.PlayResult == "GOODBUNT") c = 0;
  const PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
  int sac = batter != nullptr ? batter->BuntSacRating - 100 : -100;
  if (sac >= Draw(p, 7) + 3) c *= 0.8;
  return c;
}

// The middle infielders' pivot and the batter's speed.
double PivotChance(Program& p, double c) {
  GameState& g = GameOf(p);
  for (int pos : {4, 6}) {
    const PlayerRecord* r = FielderAt(p, pos);
    c += (r != nullptr ? r->DoublePlayPivot : 0) - 6.5;
    if (FielderRangeAt(p, pos) == 0) c *= 0.25;
  }
  const PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
  if (batter != nullptr && batter->StatYear > 1939) c -= 6 * (batter->BaseRunningRating - 5.5);
  return c;
}

// The fielder turning double plays in the replay more or less often than in
// his real season.
double FielderRecordChance(Program& p, double c) {
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  const PlayerRecord* r = FielderAt(p, f);
  if (r == nullptr || f < 1 || f > 9 || g.PlayoffGameFlag == "Y") return c;
  const FieldingLine& real = r->FieldingByPosition[At(FieldingIndex(kRealKind, f))];
  const FieldingLine& replay = r->FieldingByPosition[At(FieldingIndex(kReplayKind, f))];
  double realRate = real.DoublePlaysTurned / (real.GamesAtPosition + 0.1);
  double replayRate = replay.DoublePlaysTurned / (replay.GamesAtPosition + 0.1);
  if (realRate <= 0 || replayRate <= 0 || replay.GamesAtPosition <= 10) return c;
  double u = replayRate / realRate;
  if (u >= 1.04 + 0.02 * UniformDraw(p)) return c * 0.6;
  if (u >= 1 + 0.02 * UniformDraw(p)) return c * 0.86;
  if (u <= 0.96 - 0.02 * UniformDraw(p)) return c * 1.4;
  if (u <= 1 - 0.02 * UniformDraw(p)) return c * 1.15;
  return c;
}

struct BatterGidp {
  int real = 0, replay = 0;
  double realAtBats = 0, replayAtBats = 0;
  double realRate = 0, replayRate = 0;
  int year = 0;
};

BatterGidp BatterGidpOf(const PlayerRecord& b) {
  BatterGidp x;
  x.real = b.BattingExtrasByKind[0].GroundedIntoDoublePlays;
  x.replay = b.BattingExtrasByKind[1].GroundedIntoDoublePlays;
  x.realAtBats = b.CombinedBattingLine.AtBats;
  x.replayAtBats = b.SplitBattingLines[At(StatLineIndex(1, kReplayKind))].AtBats +
                   b.SplitBattingLines[At(StatLineIndex(2, kReplayKind))].AtBats;
  x.realRate = x.real / (x.realAtBats + 1);
  x.replayRate = x.replay / (x.replayAtBats + 1);
  x.year = b.StatYear;
  return x;
}

// The batter's own rate of grounding into double plays, real and in
// the replay.
double BatterRecordChance(Program& p, double c, const BatterGidp& b) {
  GameState& g = GameOf(p);
  if (c > 15 && c <= 85 && !g.BuntOn && g.PlayoffGameFlag != "Y" && b.year > 1939 &&
      b.realAtBats >= Draw(p, 20) + 20) {
    if (EraRecordTable::Contains(1, b.year)) {
      double league = p.era->EraTable(1, b.year).EraDoublePlays;
      if (league > 0) c *= std::clamp(b.realRate * 1000 / league, 0.8, 1.2);
    }
    if (b.real >= Draw(p, 7) && b.replay >= Draw(p, 3) && b.replay >= Draw(p, 2) && b.realRate > 0 &&
        b.realAtBats > Draw(p, 25) + 25 && b.replayAtBats > 0.1 * b.realAtBats + 20) {
      double ratio = b.replayRate / b.realRate;
      if (ratio > 1.1 + 0.3 * UniformDraw(p)) c *= 0.6;
      else if (ratio > 1 + 0.05 * UniformDraw(p)) c *= 0.8;
      else if (ratio < 0.8 - 0.3 * UniformDraw(p)) {
        if (b.real >= Draw(p, 5) + 5) c *= 1.4;
      } else if (ratio < 1 - 0.05 * UniformDraw(p)) {
        c *= 1.2;
      }
    }
    if (c > 95) c = 95;
  }
  if (b.year > 1939 && c > 10 && c < Draw(p, 10) + 85 && b.replay >= Draw(p, 3) &&
      b.replayRate > b.realRate * (1.1 + 0.3 * UniformDraw(p))) {
    c *= 0.5;
  }
  if (b.year > 1939 && b.real <= Draw(p, 2) - 1 && b.replay >= Draw(p, 3) && b.realAtBats >= Draw(p, 25) + 25) {
    c *= 0.5;
    if (b.replay >= b.real) c *= 0.5;
  }
  return c;
}

// The kind of play, the eras, the hit-and-run, the fielder and the
// managers.
double SituationChance(Program& p, double c, int batterYear) {
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  bool bunt = g.BuntOn;
  if (g.play.HitBehindRunner == 1) c = 0;
  if (f == 2) c *= 2;
  if (bunt && g.driver.BuntCall == "HIT") c *= 0.3;
  if (bunt) c *= 0.3;
  if (g.play.PriorResultCode == "IF-CHANCE") c *= 0.7;

  if (c > 10 && c < 90) {
    int side = Draw(p, 2) == 1 ? g.BattingSide : g.FieldingSide;
    int year = TeamSeasonYearOf(p, SlotTeamNumberOf(p, side));
    if (year > 1970 && year < 2000) c *= 0.92;
    // The old-time batter's cut is made only where players meet outside their own
    // seasons. With every player in his own season the league's double-play factors,
    // read from this league's real and replay lines, carry his era already, and the
    // cut for batters before the 1970s below stacks on them: with both cuts the
    // factors, held to 0.7..1.3, could not make up the difference, and the old
    // seasons turned a sixth fewer double plays than in life. The draw is made
    // either way.
    const bool oldBatter = batterYear <= 1915 + Draw(p, 15);
    if (oldBatter && g.GameEra != 0) c *= 0.75;
  }

  if (RunnersMovingOnPitch(p)) {
    const PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
    c *= 0.6;
    c *= 0.2 - 0.015 * (batter != nullptr ? batter->HitAndRunRating : 0);
    int speed = RunnerSpeed(p, 1);
    if (speed >= Draw(p, 5) + 5) c *= 0.5;
    if (speed >= Draw(p, 10)) c *= 0.5;
  }

  static const double kByFielder[] = {1, 1.5, 1.9, 1, 1.3, 1.2, 1.1, 1, 1, 1};
  if (f >= 1 && f <= 9) c *= kByFielder[f];

  bool mixed = g.SideManagerKind[1] != g.SideManagerKind[2] &&
               (g.SideManagerKind[1] == "H" || g.SideManagerKind[2] == "H");
  if (mixed) {
    c *= 0.92;
    if (g.PitchByPitchMode == 1) c *= 0.92;
  }
  if (c > 10 && c < Draw(p, 5) + 90 && batterYear < 1970 + Draw(p, 25)) c = 0.8 * c - 5;
  return c;
}

// The league's calibration, a little noise and the limits. The
// chance stays at 98 or below.
int FinalChance(Program& p, double c) {
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  c *= g.DoublePlayFactor;
  if (f >= 1 && f <= 9) c *= g.PositionDoublePlayFactor[At(f)];
  if (c > 10 && c < 90) c += Draw(p, 7) - Draw(p, 7);
  if (c < 0) c = 0;
  if (c > 95) c = std::min(95 + Draw(p, 4), 98);
  if (g.play.DragBuntFlag == 1) c = 0;
  return static_cast<int>(c);
}

}  // namespace

void ComputeDoublePlayChance(Program& p) {
  GameState& g = GameOf(p);
  p.working->RosterIndex = FielderIndexAt(p, g.play.FielderPosition);
  g.play.DoublePlayChance = -99;
  if (g.Runners.RunnerOnBase(1) == 0 || g.Outs >= 2) return;
  const PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
  BatterGidp gidp = batter != nullptr ? BatterGidpOf(*batter) : BatterGidp{};

  double c = BallChance(p);
  if (g.BuntOn) c = BuntChance(p, c);
  else c = PivotChance(p, c);
  c = FielderRecordChance(p, c);
  if (batter != nullptr) c = BatterRecordChance(p, c, gidp);
  c = SituationChance(p, c, gidp.year);
  g.play.DoublePlayChance = FinalChance(p, c);
}

}  // namespace bb
