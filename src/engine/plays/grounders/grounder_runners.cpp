// The second stage of a grounder or bad bunt with the fielder's play decided: the
// play by base state (with the double-play draw in a force situation), what a
// fielding error on it cost, a runner on third who scores after the grounder, and
// the pitcher's assist on a ball that deflected off him.
#include <algorithm>

#include "engine/plays/ground_ball.h"
#include "engine/plays/grounders/grounder_plays.h"
#include "engine/plays/grounders/grounder_tools.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


RunnerValues& Slot(GameState& g, int base) { return g.Runners.slot[At(base)]; }

bool InfieldNormalOrHalfway(const GameState& g) {
  return g.InfieldDefense == "NORMAL" || g.InfieldDefense == "HALFWAY";
}

// The double-play draw of a force situation, then the force or the double play.
void ResolveForceSituation(Program& p) {
  GameState& g = GameOf(p);
  g.play.DoublePlayAttempt = "N";
  int r = Draw(p, 100);
  if (g.play.DoublePlayChance != -99 && r <= g.play.DoublePlayChance) g.play.DoublePlayAttempt = "Y";
  if (g.Outs > 1 || g.play.InitialFielderPosition > 6) g.play.DoublePlayAttempt = "N";
  if (g.play.DoublePlayAttempt == "Y") {
    ResolveDoublePlay(p);
    return;
  }
  ResolveForcePlay(p);
  if (g.play.HitBehindRunner == 1 && !HasRunner(p, 3)) AppendTextLine(p, g.BatterName + " moves the runner over");
}

void DispatchByBases(Program& p) {
  const Bases bases = GameOf(p).BasesOccupied;
  if (bases.Empty()) ResolveGrounderBasesEmpty(p);
  else if (bases == Bases{2}) ResolveGrounderRunnerOnSecond(p);
  else if (bases == Bases{3}) ResolveGrounderRunnerOnThird(p);
  else if (bases == Bases{2, 3}) ResolveGrounderRunnersOnSecondAndThird(p);
  else ResolveForceSituation(p);
}

// How far the batter gets on the error, and whether it counts.
void DecideErrorBases(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  int& bases = g.play.ErrorBases;
  bases = 1;
  int d3 = Draw(p, 3);
  if (d3 == 1 || g.Outs == 3 || g.play.FielderPosition == 2) bases = 2;
  if (HasRunner(p, 1) || HasRunner(p, 2)) bases = 1;
  if (g.BasesOccupied.Empty() && Draw(p, 2) == 1) {
    int d2 = Draw(p, 2);
    if (d2 == 1 || BatterSpeed(p) >= Draw(p, 7)) bases = 2;
  }
  if (g.play.ForcePlayResolved == "Y") {
    if (bases == 1) {
      g.play.ErrorGaveNoExtraBase = "Y";
      s.PulledOffBag = 0;
    } else {
      g.play.ErrorGaveNoExtraBase = "N";
    }
    if (HasRunner(p, 3) || bases == 2) s.ForcePlayErrorCounts = 1;
  }
  if (g.Outs < 2 && s.PulledOffBag == 1) bases = 1;
}

// The bases the runners gain count as misplays.
void MarkMisplayBases(Program& p) {
  GameState& g = GameOf(p);
  if (g.play.ErrorGaveNoExtraBase != "N") return;
  bool bunt = BuntIsOn(p);
  for (int base = 1; base <= 4; ++base) {
    RunnerValues& v = Slot(g, base);
    if (v.RunnerOnBase == 0 || v.RunnerEarnedPitcher == 0) continue;
    if (base <= 2 && bunt) continue;
    if (base == 3 && InfieldNormalOrHalfway(g)) continue;
    if (base == 4 && v.RunnerMisplayBases <= 0) continue;
    v.RunnerMisplayBases += g.play.ErrorBases;
  }
}

// A throw that pulled the fielder off the bag on a force try is no
// error after all.
void MaybeTakeBackError(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  bool forceTry = g.play.ForcePlayResolved == "Y" ||
                  (g.play.DoublePlayAttempt == "Y" && g.play.ErrorGaveNoExtraBase == "Y");
  if (s.PulledOffBag != 1 || !forceTry || g.play.FieldingErrorCharged != 1) return;
  TakeBackFieldingError(p, s.ErrorFielderPosition);
  g.play.FieldingErrorCharged = 0;
  std::string& cell = BatterCell(p);
  cell.erase(cell.size() >= 3 ? cell.size() - 3 : 0);
}

// The runner on third scores on the error.
void RunnerOnThirdScoresOnError(Program& p) {
  GameState& g = GameOf(p);
  RunnerValues& third = Slot(g, 3);
  if (ThirdRunnerGoesOf(p) == "N") third.RunnerEarnedPitcher = 0;
  if (!InfieldNormalOrHalfway(g) && third.RunnerEarnedPitcher != 0) third.RunnerMisplayBases += 1;
  if (third.RunnerOnBase == g.RunnerAtPlayStart[2]) third.RunnerEarnedPitcher = 0;
  std::string name = SlotRunnerName(p, 3);
  if (StartsWith(CurrentLine(p), name)) SetTextLine(p, name + " scores");
  else AppendTextLine(p, name + " scores");
  if (BuntIsOn(p) && g.play.DoublePlayAttempt != "Y") g.play.SacrificeCredit = 1;
  PlaceRunnerAtBase(p, 4);
  if (CurrentLineData(p).LineAnimationCode == 0) CurrentLineData(p).LineAnimationCode = 199;
  AppendBatterNotation(p, ",3H ");
  AdvanceRunnerOneBase(p, 3);
  ScoreRunner(p, 4);
}

// A runner moves up one base on the error; with his run charged to the pitcher and
// no bunt on, the base counts as a misplay.
void AdvanceOnError(Program& p, int base) {
  GameState& g = GameOf(p);
  RunnerValues& v = Slot(g, base);
  if (v.RunnerEarnedPitcher != 0 && !BuntIsOn(p)) v.RunnerMisplayBases += 1;
  AdvanceRunnerOneBase(p, base);
}

const char* BallGoneLine(Program& p) {
  bool high = GrounderOf(p).ThrowKind == "HIGH";
  int k = Draw(p, 10);
  if (BuntIsOn(p)) return "and it's out of play";
  if (!high) return k <= 5 ? "and it's out of play" : "and it's into the dugout";
  if (k <= 2) return "and it's out of play";
  if (k == 3) return "and it's into the dugout";
  if (k == 4) return "and it's down the first base line";
  if (k == 5) return "and it's in the seats";
  return "and it's in the stands";
}

// The ball out of play; every runner and the batter take a base.
void BatterTakesSecond(Program& p) {
  GameState& g = GameOf(p);
  AppendBatterNotation(p, ",B2 ");
  if (GrounderOf(p).LeftTheBag != 1) AppendTextLine(p, BallGoneLine(p));
  if (HasRunner(p, 3)) {
    RunnerValues& third = Slot(g, 3);
    if (third.RunnerEarnedPitcher != 0) third.RunnerMisplayBases += 1;
    if (third.RunnerOnBase == g.RunnerAtPlayStart[2]) third.RunnerEarnedPitcher = 0;
    AppendTextLine(p, SlotRunnerName(p, 3) + " scores");
    if (BuntIsOn(p) && g.play.DoublePlayAttempt != "Y") g.play.SacrificeCredit = 1;
    if (CurrentLineData(p).LineAnimationCode == 0) CurrentLineData(p).LineAnimationCode = 199;
    AppendBatterNotation(p, ",3H ");
    AdvanceRunnerOneBase(p, 3);
    ScoreRunner(p, 4);
  }
  if (HasRunner(p, 2)) AdvanceOnError(p, 2);
  AdvanceRunnerOneBase(p, 1);
}

// Where the runners ended up.
void ClosingErrorLines(Program& p) {
  GameState& g = GameOf(p);
  for (int base : {3, 2}) {
    int who = g.Runners.RunnerOnBase(base);
    const char* word = base == 3 ? "third" : "second";
    if (who == 0 || who == g.RunnerAtPlayStart[At(base)] || EndsWith(Trim(CurrentLine(p)), word)) continue;
    std::string name = SlotRunnerName(p, base);
    AppendTextLine(p, name + (Draw(p, 10) <= 2 ? std::string(" to ") : std::string(" ends up at ")) + word);
  }
  if (HasRunner(p, 1)) AppendTextLine(p, SlotRunnerName(p, 1) + " is safe at first");
}

// What the fielding error cost.
void SettleFieldingError(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  DecideErrorBases(p);
  MarkMisplayBases(p);
  ChargeFieldingError(p);
  MaybeTakeBackError(p);
  if (g.play.TriplePlaySetUp != 1 && HasRunner(p, 3) && (ThirdRunnerGoesOf(p) == "Y" || s.PulledOffBag == 0)) {
    RunnerOnThirdScoresOnError(p);
  }
  if (!HasRunner(p, 3) && HasRunner(p, 2) && (g.Outs == 2 || s.PulledOffBag == 0)) AdvanceOnError(p, 2);
  int onFirst = g.Runners.RunnerOnBase(1);
  if (!HasRunner(p, 2) && onFirst != 0 && onFirst != g.BatterIndex) AdvanceOnError(p, 1);
  if (!HasRunner(p, 1)) PutBatterOnFirst(p, true);
  g.play.DoublePlayAttempt = "N";

  if (g.play.ErrorBases == 1 && g.play.ForcePlayResolved == "Y") g.ErrorAdjustedOuts -= 1;
  if (g.play.ForcePlayResolved == "Y") g.play.ErrorRunnerBase = 2;
  if (g.play.ErrorGaveNoExtraBase != "Y") Slot(g, std::clamp(g.play.ErrorRunnerBase, 1, 3)).RunnerEarnedPitcher = 0;
  if (s.PulledOffBag == 1) g.play.ErrorBases = 1;
  if (g.play.ErrorBases == 2) BatterTakesSecond(p);
  ClosingErrorLines(p);
}

// A runner on third who has not moved scores after the grounder.
void UnmovedRunnerOnThird(Program& p) {
  GameState& g = GameOf(p);
  int onThird = g.Runners.RunnerOnBase(3);
  if (g.play.RunnersGoOnContact != 1 || onThird == 0 || onThird != g.RunnerAtPlayStart[3]) return;
  const Bases bases = g.BasesOccupied;
  if (bases == Bases{1, 3}) {
    int d10 = Draw(p, 10);
    if (d10 == 1 && RunnerSpeed(p, 3) <= Draw(p, 10)) {
      AppendTextLine(p, SlotRunnerName(p, 3) + " stayed at third!");
      return;
    }
    ScoreRunnerFromThird(p, " scores");
  } else if (bases == Bases{3}) {
    ScoreRunnerFromThird(p, " scores");
  } else if (bases == Bases{2, 3} && g.Runners.RunnerOnBase(2) != 0 && g.Runners.RunnerOnBase(2) == g.RunnerAtPlayStart[2]) {
    ScoreRunnerFromThird(p, " scores!");
    MoveRunnerUp(p, 2, " goes to third!");
  }
}

}  // namespace

void ResolveGroundBallRunners(Program& p) {
  GameState& g = GameOf(p);
  if (g.play.DeflectedOffPitcher == "Y" && g.play.FieldingErrorFlag != "Y") CreditAssist(p, 1);
  DispatchByBases(p);
  if (g.play.FieldingErrorFlag == "Y") SettleFieldingError(p);
  if (g.Outs == 3) {
    g.play.SacrificeCredit = 0;
    return;
  }
  UnmovedRunnerOnThird(p);
  // Runners who crossed the plate on this play were posted by ScoreRunner and keep
  // their own list; nothing waits in the home slot once the play is told.
}

}  // namespace bb
