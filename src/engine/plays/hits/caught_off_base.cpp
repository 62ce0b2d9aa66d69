// A runner caught off his base after a clean single: the cut-off man has the ball
// and the runner who rounded too far is tagged out, beats it back, or makes the
// next base (the batter's single then becomes a double).
#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/plays/hits/single_steps.h"
#include "engine/runners/outfield/hit_credits.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "program/random_draws.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "platform/numbers/numbers.h"
#include "records/player/player_satellites.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

// Decides after a single whether a runner strays too far and what becomes of him.
// ResolveRunnerCaughtOffBase passes through a series of draws that usually end it early, picks the
// base, draws one CaughtOff outcome and lets that outcome steer the told lines, the credits, the
// bases and the notation. It needs the outfielder and the cut-off man that the single left in the
// play and hit flags. SingleBecomesDouble rewrites the hit when the batter himself takes second.
int R(Program& p, int n) { return RandomInt(p, n); }

// OutNextBase and AdvanceBase are the two in which the runner tries for the next base; in the
// other two he is tagged or gets back where he was.
enum class CaughtOff { Out, OutNextBase, BackSafe, AdvanceBase };

const char* OrdinalBase(int base) { return base == 1 ? "1st" : base == 2 ? "2nd" : "3rd"; }

// With v from 1 to 20, slipping and falling come up 5 percent each, "caught off" 30, "hung-up" 25
// and "caught between" 35.
std::string CaughtLine(int b, int v) {
  std::string at = OrdinalBase(b);
  std::string next = b == 1 ? "2nd" : b == 2 ? "3rd" : "home";
  if (v == 1) return " slipped coming around " + at + "!";
  if (v == 2) return " fell coming around " + at + "!";
  if (v <= 8) return " is caught off " + at + "!";
  if (v <= 13) return " is hung-up between " + at + " and " + next + "!";
  return " is caught between " + at + " and " + next + "!";
}

// A point one third of the way from base x towards base y.
void RunnerAtThird(Program& p, int line, int x, int y) {
  PlayLinePresentation& d = LineData(p, line);
  // Base x weighs double: with x at 100 and y at 160 the point is (200 + 160) / 3 = 120.
  d.LineRunnerLeft = (2 * BaseScreenLeft(x) + BaseScreenLeft(y)) / 3;
  d.LineRunnerTop = (2 * BaseScreenTop(x) + BaseScreenTop(y)) / 3;
}

// The batter's single, become a double: "S " of this turn turned into "D ", the
// summary and the doubles of the batter and the pitcher.
void SingleBecomesDouble(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  h.SecondBaseArrivalTold = 1;
  std::string& cell = BatterCell(p);
  // Searches from the end so that an earlier single in the same cell is left alone; if no "S " is
  // found, the cell stays unchanged.
  std::size_t at = cell.rfind("S ");
  if (at != std::string::npos) cell.replace(at, 2, "D ");
  const char* verb = h.Kind == SingleKind::Liner ? " lined a double "
                     : (h.Kind == SingleKind::Grounder || h.Kind == SingleKind::GrounderThrowRare) ? " grounded a double "
                                                                                                   : " doubled ";
  // Replaces the whole summary, so anything added to it earlier in the play is dropped.
  g.ScoringSummaryText = BatterSummaryText(p) + verb + h.HitDirectionText;
  // Every line of the batter's and the pitcher's that counts hits by kind takes the
  // double (the playoff lines in a playoff game), so that their home, day or night
  // and per-opponent lines add up to their season lines as a box score rebuilds them.
  CreditHitKind(p, 2, 1);
}

}  // namespace

void ResolveRunnerCaughtOffBase(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  if (h.ContinuationPendingFlag == 1) return;
  {
    bool late = R(p, 10) <= 4;
    // Late, close games are mostly spared: from inning 8 or 9 on, with a margin of at most 1 to 3
    // runs, the play is given up 40 percent of the time. All three draws are made before the test,
    // whatever the score.
    bool inning = g.Inning >= 7 + R(p, 2);
    bool close = std::abs(g.RunsBySide[1] - g.RunsBySide[2]) <= R(p, 3);
    if (late && inning && close) return;
  }
  if (OneIn(p, 4)) return;
  int b = 1;
  const Bases bases = g.BasesOccupied;
  if (bases == Bases{1, 2}) {
    if (R(p, 10) <= 7) b = 2;
  } else if (bases == Bases{1, 3}) {
    if (R(p, 10) <= 2) b = 3;
  } else if (bases == Bases{1, 2, 3}) {
    // The second draw can override the first. With the bases full, the runner on second is chosen
    // 70 percent of the time, the one on third 20 percent of the remaining 30, or 6 percent, and
    // the one on first 24 percent.
    if (R(p, 10) <= 2) b = 3;
    if (R(p, 10) <= 7) b = 2;
  }
  int outfielder = g.play.FielderPosition;
  int T = h.CutoffFielder;
  // Needs an outfielder on the ball. A third baseman as cut-off man is ruled out for a runner off
  // third, since he would be throwing to himself.
  if (outfielder < 7 || (T == 5 && b == 3)) return;
  if (!OneIn(p, b == 1 ? 350 : 8)) return;

  // C takes the throw at the runner's base and N covers the next one. At second, C is the second
  // baseman unless he is the cut-off man, in which case the shortstop steps in.
  int C = b == 1 ? 3 : b == 2 ? (T == 4 ? 6 : 4) : 5;
  int N = b == 1 ? 4 : b == 2 ? 5 : 2;
  PlayLinePresentation& current = CurrentLineData(p);
  current.LineBallTargetLeft = BaseScreenLeft(1);
  current.LineBallTargetTop = BaseScreenTop(1);
  if (current.LineAnimationCode == 0) current.LineAnimationCode = 13;
  std::string runner = RunnerLastName(p, b);
  g.play.runners.RunnerName = runner;
  if (b >= 2 && g.play.runners.HoldLineNumber == g.PlayLineCount - 1) TakeBackLine(p);
  AppendTextLine(p, runner + CaughtLine(b, R(p, 20)));
  if (b == 1) {
    CurrentLineData(p).LineBallTargetLeft = (2 * BaseScreenLeft(1) + BaseScreenLeft(2)) / 3;
    CurrentLineData(p).LineBallTargetTop = (2 * BaseScreenTop(1) + BaseScreenTop(2)) / 3;
  } else if (b == 2) {
    RunnerAtThird(p, g.PlayLineCount - 1, 2, 3);
  } else if (g.RunnerAtPlayStart[2] == g.Runners.RunnerOnBase(3)) {
    RunnerAtThird(p, g.PlayLineCount - 1, 3, 4);
  }
  if (CurrentLineData(p).LineAnimationCode == 0) CurrentLineData(p).LineAnimationCode = 100 + b;

  bool nextFree = b == 1 ? !RunnerOn(g, 2) : b == 2 ? !RunnerOn(g, 3) : true;
  CaughtOff outcome = CaughtOff::Out;
  // The second draw overrides the first. With the next base free the odds are 1/2 Out, 1/6
  // OutNextBase, 1/4 BackSafe and 1/12 AdvanceBase; with it taken they are 2/3 Out and 1/3
  // BackSafe.
  if (OneIn(p, 4) && nextFree) outcome = CaughtOff::OutNextBase;
  if (OneIn(p, 3)) {
    outcome = CaughtOff::BackSafe;
    if (OneIn(p, 4) && nextFree) outcome = CaughtOff::AdvanceBase;
  }
  bool goes = outcome == CaughtOff::OutNextBase || outcome == CaughtOff::AdvanceBase;
  if (goes) {
    AppendTextLine(p, runner + (b == 1 ? " is going for 2nd" : b == 2 ? " is going for 3rd" : " is going for home"));
    CurrentLineData(p).LineAnimationCode = 13;
    PlaceRunnerAtBase(p, b + 1);
    int line = outcome == CaughtOff::AdvanceBase ? g.PlayLineCount : g.PlayLineCount - 1;
    LineData(p, line).LineAnimationCode = 101 + b;
  }
  h.RunnerCaughtOffBaseFlag = 1;
  PlaceFielderAtBase(p, g.PlayLineCount, b == 1 ? 3 : C, b);
  if (goes) {
    PlaceFielderAtBase(p, g.PlayLineCount, N, b + 1);
    CurrentLineData(p).LineAnimationCode = 101 + b;
  }
  bool out = outcome == CaughtOff::Out || outcome == CaughtOff::OutNextBase;
  if (out) {
    g.play.RunnerSafe = "N";
    g.Outs += 1;
    g.ErrorAdjustedOuts += 1;
    g.ScoringSummaryText += ", " + runner + " caught off " + OrdinalBase(b);
    CreditPitcherOuts(p, 1);
    if (outcome == CaughtOff::Out) {
      CreditAssist(p, T);
      CreditPutout(p, C);
    } else {
      if (N != T) {
        CreditAssist(p, T);
        CreditAssist(p, C);
      }
      CreditPutout(p, N);
    }
    CreditAssist(p, outfielder);
  }
  NarrationOf(p).FielderName = FielderDisplayName(p, C);
  if (out) {
    // The runner's name was copied before this, so the lines below can still use it once the slot
    // is empty.
    ClearRunnerSlot(p, b);
    // Lists the men in throwing order: center fielder to shortstop to second baseman gives ",864
    // ".
    std::string mark = "," + std::to_string(outfielder) + std::to_string(T) + std::to_string(C) + " ";
    if (outcome == CaughtOff::OutNextBase && C != N) mark += std::to_string(N) + " ";
    AppendBatterNotation(p, mark);
  }
  if (outcome == CaughtOff::AdvanceBase) {
    AdvanceRunnerOneBase(p, b);
    // The advance has just moved him from third into slot 4, so scoring has to come after it.
    if (b == 3) ScoreRunner(p, 4);
    if (b == 1) SingleBecomesDouble(p);
    else if (b == 2) AppendBatterNotation(p, ",23 ");
    else AppendBatterNotation(p, ",3h ");
  }
  // When the runner went for the next base, the tag line must name the man covering there, not the
  // one set above.
  if (goes) NarrationOf(p).FielderName = FielderDisplayName(p, N);
  const std::string& fielder = NarrationOf(p).FielderName;
  if (outcome == CaughtOff::BackSafe) AppendTextLine(p, "and " + runner + " got back safely");
  else if (outcome == CaughtOff::AdvanceBase) AppendTextLine(p, runner + " is safe!");
  else AppendTextLine(p, "and " + fielder + " tagged " + runner + " for the out!");
  PlayLinePresentation& last = CurrentLineData(p);
  if (goes) {
    if (b == 1) SetLineBallTarget(p, 2);
    else PlaceRunnerAtBase(p, b + 1);
    last.LineAnimationCode = 101 + b;
  } else {
    SetLineBallTarget(p, 1);
    if (b >= 2) PlaceRunnerAtBase(p, b);
    last.LineAnimationCode = 100 + b;
  }
}

}  // namespace bb
