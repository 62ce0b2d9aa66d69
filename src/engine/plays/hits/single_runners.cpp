// The single's second stage: who takes an extra base, the runners and the batter,
// the continuation and its hand-off, and the closing lines.
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/plays/hits/single_steps.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "program/random_draws.h"
#include "engine/narration/play_narration.h"
#include "engine/narration/short_pickers.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

int R(Program& p, int n) { return RandomInt(p, n); }
bool In(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

bool IsKind(const HitPlayFlags& h, std::initializer_list<SingleKind> kinds) {
  return std::find(kinds.begin(), kinds.end(), h.Kind) != kinds.end();
}

// Falls back to 1 when the bases are empty, which looks the same as a runner on first;
// DecideExtraBase therefore asks RunnerOn again before it reads a speed.
int LeadBase(const GameState& g) {
  for (int b = 3; b >= 1; --b) {
    if (RunnerOn(g, b)) return b;
  }
  return 1;
}

// The common draws of who takes an extra base after a liner, bloop or grounder.
void CommonExtraBaseDraws(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  int speed = h.LeadRunnerSpeed;
  if (g.Outs == 2) {
    // The three draws are made before the test, so their number does not hang on the results. The
    // speed bar is 4 to 10: speed 8 passes 5 times in 7, and 1/5 x 5/7 x 1/3 makes about 1 in 21.
    bool a = OneIn(p, 5);
    bool b = speed >= R(p, 7) + 3;
    bool c = OneIn(p, 3);
    if (a && b && c) h.RunnersTakeExtraBase = true;
  }
  // Cancels a yes from the caller too, but the draws below can turn it on again; DecideExtraBase
  // makes the last check.
  if (h.OutfieldErrorFlag) h.RunnersTakeExtraBase = false;
  if (g.Outs < 2) {
    bool a = OneIn(p, 3);
    bool b = speed <= R(p, 9);
    // The holding draws come before the going ones, so a fast lead runner can still overrule a
    // hold.
    if (a || b) {
      int loc = g.BallLocation;
      if (In(loc, {6, 50, 56, 70}) && R(p, 10) <= 8) h.RunnersTakeExtraBase = false;
      else if (In(loc, {8, 64, 78}) && R(p, 10) <= 6) h.RunnersTakeExtraBase = false;
    }
    bool fast = speed >= R(p, 7) + 3;
    bool c = OneIn(p, 3);
    if (fast && c && In(g.BallLocation, {8, 9, 64, 78, 89, 90})) h.RunnersTakeExtraBase = true;
  }
  if (RunnersMovingOnPitch(p) && OneIn(p, 3)) h.RunnersTakeExtraBase = true;
}

// Must run before any runner moves, since it reads the lead runner's base and speed from the bases
// as they stand. The high hop draws nothing for the flag and keeps its earlier value.
void DecideExtraBase(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  h.LeadRunnerBase = LeadBase(g);
  h.LeadRunnerSpeed = RunnerOn(g, h.LeadRunnerBase) ? RunnerSpeed(p, h.LeadRunnerBase) : 0;
  if (h.LeadRunnerBase == 3 && OneIn(p, 4)) h.LeadRunnerSpeed += R(p, 2);
  int speed = h.LeadRunnerSpeed;
  switch (h.Kind) {
    case SingleKind::GrounderThrowRare: h.RunnersTakeExtraBase = false; break;
    case SingleKind::HighHop: break;
    case SingleKind::OffWall: h.RunnersTakeExtraBase = true; break;
    case SingleKind::Pop:
      if (g.Outs == 2) h.RunnersTakeExtraBase = true;
      break;
    case SingleKind::Liner:
    case SingleKind::Bloop: {
      bool a = OneIn(p, 10);
      bool b = speed >= R(p, 7) + 3;
      if (a && b) h.RunnersTakeExtraBase = true;
      CommonExtraBaseDraws(p);
      break;
    }
    case SingleKind::Grounder: {
      bool a = false, b = false;
      // From "S" through "M" to the rest, both the draw and the speed bar get stiffer: speed 8
      // passes with 1/7 x 5/7, then 1/11 x 4/6, then 1/13 x 3/5.
      if (g.BallHardness == "S") {
        a = OneIn(p, 7);
        b = speed >= R(p, 7) + 3;
      } else if (g.BallHardness == "M") {
        a = OneIn(p, 11);
        b = speed >= R(p, 6) + 4;
      } else {
        a = OneIn(p, 13);
        b = speed >= R(p, 5) + 5;
      }
      if (a && b) h.RunnersTakeExtraBase = true;
      CommonExtraBaseDraws(p);
      break;
    }
  }
  // On an outfield error the runner methods already move the men from first and second two bases,
  // so the flag is dropped here.
  if (h.RunnersTakeExtraBase && h.OutfieldErrorFlag && (RunnerOn(g, 1) || RunnerOn(g, 2))) h.RunnersTakeExtraBase = false;
}

void RunnerPositionOnLine(Program& p, int line, int base) {
  PlayLinePresentation& d = LineData(p, line);
  d.LineRunnerLeft = BaseScreenLeft(base);
  d.LineRunnerTop = BaseScreenTop(base);
}

void AnimateIfNone(Program& p) {
  PlayLinePresentation& d = CurrentLineData(p);
  if (d.LineAnimationCode == 0) d.LineAnimationCode = 13;
}

// The batter's RBI for a run the error brought in is taken back.
void TakeBackRbi(Program& p) {
  GameState& g = Game(p);
  int split = std::clamp(g.BatterSplit, 1, 2);
  if (IsPlayoffGame(g)) {
    if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.BattingSide, g.BatterIndex)) {
      AddSaturating(po->PlayoffBattingLines[At(split - 1)].RunsBattedIn, -1);
    }
    WithdrawRbiBesideSplitLines(p);
    return;
  }
  if (PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex)) {
    // Outside the playoffs the run is kept in two lines, replay and game, and both must go down or
    // they would disagree.
    for (int kind : {kReplayKind, kGameKind}) AddSaturating(BlockLine(r->SplitBattingLines, split, kind).RunsBattedIn, -1);
  }
  WithdrawRbiBesideSplitLines(p);
}

// Returns false when the run ended the game, which stops MoveSingleRunners before anyone else
// moves. An empty third base counts as true.
bool RunnerFromThirdScores(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  if (!RunnerOn(g, 3)) return true;
  AppendTextLine(p, RunnerLastName(p, 3) + " " + PhraseText(p, 400, "scores"));
  AppendBatterNotation(p, ",3H ");
  AdvanceRunnerOneBase(p, 3);
  ScoreRunner(p, 4);
  RunnerValues& home = g.Runners.slot[4];
  // The error brings the runner from second home through slot 4 as well, so the first scorer is
  // moved to slot 5 to keep his values from being overwritten.
  if (h.OutfieldErrorFlag && home.RunnerOnBase != 0) {
    g.Runners.slot[5] = home;
    ClearRunnerSlot(p, 4);
  }
  return !GameEndedOnPlay(p);
}

bool RunnerFromSecond(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  if (!RunnerOn(g, 2) || g.play.WalkOffRunScored == 1) return true;
  // Copied now, because the runner has left slot 2 before the name is used for the last time.
  std::string name = RunnerLastName(p, 2);
  if (!h.OutfieldErrorFlag && h.RunnersTakeExtraBase) {
    AppendTextLine(p, name + " to third");
    if (CurrentLineData(p).LineRunnerLeft == 0) {
      AnimateIfNone(p);
      PlaceRunnerAtBase(p, 3);
    }
    AdvanceRunnerOneBase(p, 2);
    SetTextLine(p, name + " will score from 2nd");
    AdvanceRunnerOneBase(p, 3);
    ScoreRunner(p, 4);
    AppendBatterNotation(p, ",2H ");
    if (GameEndedOnPlay(p)) return false;
    CurrentLineData(p).LineAnimationCode = 13;
    PlaceRunnerAtBase(p, 4);
    return true;
  }
  if (!h.OutfieldErrorFlag) {
    AdvanceRunnerOneBase(p, 2);
    AppendBatterNotation(p, ",23 ");
    return true;
  }
  AppendTextLine(p, name + " " + PhraseText(p, 400, "scores"));
  PlaceRunnerAtBase(p, 4);
  if (HomeBats(g)) CurrentLineData(p).LineSoundCue = kCheerCue;
  // With no misplayed base counted earlier, it is this error that brings him home, so
  // RunnerEarnedPitcher is cleared. That has to happen before the advances, while he is still in
  // slot 2.
  RunnerValues& second = g.Runners.slot[2];
  if (second.RunnerMisplayBases == 0) second.RunnerEarnedPitcher = 0;
  AdvanceRunnerOneBase(p, 2);
  AdvanceRunnerOneBase(p, 3);
  ScoreRunner(p, 4);
  TakeBackRbi(p);
  AppendBatterNotation(p, ",2H ");
  if (GameEndedOnPlay(p)) return false;
  CurrentLineData(p).LineAnimationCode = 13;
  PlaceRunnerAtBase(p, 3);
  return true;
}

void RunnerFromFirst(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  if (!RunnerOn(g, 1) || g.play.WalkOffRunScored == 1) return;
  std::string name = RunnerLastName(p, 1);
  if (!h.OutfieldErrorFlag && !h.RunnersTakeExtraBase) {
    AppendTextLine(p, name + " to second");
    AdvanceRunnerOneBase(p, 1);
    AppendBatterNotation(p, ",12 ");
    return;
  }
  if (!h.OutfieldErrorFlag) {
    AdvanceRunnerOneBase(p, 1);
    if (g.PlayLineCount == NarrationOf(p).ContactLine) {
      AppendTextLine(p, name + " around second");
      AppendTextLine(p, "and moves to third");
    } else {
      AppendTextLine(p, name + " moves to third");
    }
    AdvanceRunnerOneBase(p, 2);
    AppendBatterNotation(p, ",13 ");
    if (g.RunnerAtPlayStart[2] == 0) {
      AnimateIfNone(p);
      PlaceRunnerAtBase(p, 3);
    } else {
      RunnerPositionOnLine(p, g.PlayLineCount - 1, 3);
    }
    return;
  }
  AppendTextLine(p, name + " to third");
  AdvanceRunnerOneBase(p, 1);
  AdvanceRunnerOneBase(p, 2);
  AppendBatterNotation(p, ",13 ");
  CurrentLineData(p).LineAnimationCode = 13;
  PlaceRunnerAtBase(p, 3);
}

// The batter on first (second on an outfield error). False when the single ends here.
bool BatterReaches(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  PutBatterOnFirst(p, true);
  if (h.OutfieldErrorFlag) {
    // Marks the base gained on the error before the advance takes him out of slot 1.
    // RunnerFromSecond tests the same field before it clears RunnerEarnedPitcher.
    g.Runners.slot[1].RunnerMisplayBases = 1;
    AdvanceRunnerOneBase(p, 1);
  }
  int& fp = g.play.FielderPosition;
  if (!IsKind(h, {SingleKind::Pop, SingleKind::OffWall, SingleKind::HighHop}) && fp < 7) {
    int loc = g.BallLocation;
    // The ball went through the infield, so the zone picks an outfielder to return it: 43 gives 9,
    // 56 gives 7 and 64 gives 8. The throw lines and the missed cutoff test later use this
    // position.
    fp = In(loc, {3, 30, 43}) ? 9 : In(loc, {5, 6, 50, 56}) ? 7 : 8;
  }
  if (h.OutfieldErrorFlag) {
    AppendTextLine(p, g.BatterName + " ends up at 2nd");
    AppendBatterNotation(p, ",B2 ");
    AnimateIfNone(p);
    SetLineBallTarget(p, 2);
    PlaceRunnerAtBase(p, 3);
    return false;
  }
  // A pop single ends here, since NarratePopSingle has already told its closing line.
  return h.Kind != SingleKind::Pop;
}

// The run of the runner who came round from first on a ball off the wall.
bool SecondRunnerHomeOffWall(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  if (h.Kind != SingleKind::OffWall || !RunnerOn(g, 3)) return true;
  bool half = OneIn(p, 2);
  // With two out he is sent home for sure, otherwise half the time, and if not he stays on third.
  // True lets CloseSingle carry on.
  if (!half && g.Outs != 2) return true;
  SetTextLine(p, RunnerLastName(p, 3) + " " + PhraseText(p, 400, "scores"));
  AppendBatterNotation(p, ",3H ");
  AdvanceRunnerOneBase(p, 3);
  ScoreRunner(p, 4);
  return !GameEndedOnPlay(p);
}

void TagBatterOffFirst(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  h.ThrowNarratedFlag = 1;
  g.play.FielderPosition = 3;
  g.Outs += 1;
  g.ErrorAdjustedOuts += 1;
  // The relay man in ReceivingFielder gets an assist and the praise at the end, unless he is the
  // first baseman himself, who then makes the out alone.
  int receiving = g.play.ReceivingFielder;
  CreditPitcherOuts(p, 1);
  CreditPutout(p, 3);
  if (receiving != 3) CreditAssist(p, receiving);
  std::string name = FielderDisplayName(p, 3);
  NarrationOf(p).FielderName = name;
  ClearRunnerSlot(p, 1);
  AppendBatterNotation(p, ",3u ");
  AppendTextLine(p, "but " + name + " just tagged " + g.BatterName);
  AppendTextLine(p, "and he's out!");
  if (g.QuickPlayMode != 1) CueCrowdForOut(p);
  if (receiving != 3) AppendTextLine(p, "heads up throw by " + FielderDisplayName(p, receiving) + "!");
}

}  // namespace

// Lead runners go first, so that the base ahead is free when the next man moves. False means the
// single ends here, by a game-ending run, an outfield error or a pop.
bool MoveSingleRunners(Program& p) {
  DecideExtraBase(p);
  if (!RunnerFromThirdScores(p)) return false;
  if (!RunnerFromSecond(p)) return false;
  RunnerFromFirst(p);
  return BatterReaches(p);
}

void HandOffSingle(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  // Rebuilt first because the runners have moved, and the test below for a lone batter on first
  // reads BasesOccupied.
  RebuildBasesOccupied(g);
  h.LeadRunnerBase = LeadBase(g);
  g.PlayContinuation = "S-CONTINUE";
  if (g.BasesOccupied == Bases{1} || h.RunnersTakeExtraBase ||
      IsKind(h, {SingleKind::HighHop, SingleKind::GrounderThrowRare})) {
    g.PlayContinuation = "N";
  }
  if (g.Outs < 2) {
    bool half = OneIn(p, 2);
    int lead = RunnerSpeed(p, h.LeadRunnerBase);
    // The bar is 3 to 8, so a lead runner of speed 5 counts as slow on draws 3 to 6. A hold then
    // turns the continuation to "N", but only for a liner, a bloop or a grounder of the listed
    // hardness.
    bool slow = lead <= R(p, 6) + 2;
    if (half && !RunnersMovingOnPitch(p) && slow) {
      bool holdThird = RunnerOn(g, 3) && R(p, 10) <= 5;
      bool holdSecond = RunnerOn(g, 2) && R(p, 10) <= 8;
      for (bool hold : {holdThird, holdSecond}) {
        if (!hold) continue;
        bool grounder = h.Kind == SingleKind::Grounder &&
                        (g.BallHardness == "L" || g.BallHardness == "L+" || (g.BallHardness == "M" && OneIn(p, 2)));
        if (IsKind(h, {SingleKind::Liner, SingleKind::Bloop}) || grounder) g.PlayContinuation = "N";
      }
    }
  }
  // Before the hand-off.
  if (g.PlayContinuation == "N") {
    bool rare = OneIn(p, 50);
    int fp = g.play.FielderPosition;
    // The percentage bar is .900 plus up to .100: a .950 fielder passes when the uniform draw is
    // above .5, and one below .900 passes whatever it is.
    if (rare && !h.OutfieldErrorFlag && fp >= 7 && fp <= 9 && h.Kind != SingleKind::GrounderThrowRare &&
        FieldingPctOf(p, g.FieldingSide, FielderIndexAt(p, fp), fp) < 0.9 + 0.1 * UniformDraw(p)) {
      NarrateMissedCutoff(p);
    }
  }
  if (g.PlayContinuation == "S-CONTINUE" && RunnerOn(g, 3)) {
    g.play.runners.RunnerName = RunnerLastName(p, 3);
    AppendTextLine(p, g.play.runners.RunnerName + " " + PhraseText(p, 220, "rounds third"));
  }
  // Stretching the single, only from empty bases.
  if (g.driver.PlayStartBases.Empty()) {
    int condition = 0;
    bool first = OneIn(p, 4);
    bool second = false;
    if (!first) {
      bool quarter = OneIn(p, 4);
      second = quarter && BatterSpeed(p) >= R(p, 10);
    }
    if (first || second) {
      int loc = g.BallLocation;
      bool wide = In(loc, {78, 89, 70, 90, 4, 6});
      switch (h.Kind) {
        case SingleKind::Grounder:
          if (OneIn(p, 3)) {
            // Only "S" can set the condition, so of the "S" grounders that get here 1/3 x 1/3, or
            // 1 in 9, are stretched.
            if (g.BallHardness == "L" && OneIn(p, 2)) condition = 0;
            else if (g.BallHardness == "S" && OneIn(p, 3)) condition = 1;
          }
          break;
        case SingleKind::Bloop:
          // Two separate draws: a wide zone gives 1/10 + 9/10 x 2/10, or 28 in 100, against 10
          // elsewhere. The same sum for the liner, with 5/10, gives 55.
          if (R(p, 10) == 1) condition = 1;
          else if (R(p, 10) <= 2 && wide) condition = 1;
          break;
        case SingleKind::Liner:
          if (R(p, 10) == 1) condition = 1;
          else if (R(p, 10) <= 5 && wide) condition = 1;
          break;
        default: break;
      }
    }
    int B = g.BattingSide, F = g.FieldingSide;
    // These checks follow the draws so that they can cancel a yes. A side two runs down late, say
    // 3 to 5 in the eighth, does not try for second, nor does the home side from the ninth on.
    if (g.Inning >= 8 && g.RunsBySide[At(F)] - g.RunsBySide[At(B)] >= 2) condition = 0;
    if (g.Inning >= 9 && HomeBats(g)) condition = 0;
    if (h.ThrowBackInToldFlag == 1 || g.BuntOn) condition = 0;
    if (condition == 1) {
      PickLooksAtSecondPhrase(p);
      AnimateIfNone(p);
      SetLineBallTarget(p, 1);
      g.PlayContinuation = "STRETCH-S";
      h.NoSingleForLineFlag = 1;
    }
  }
  // The hand-off.
  if (g.PlayContinuation != "S-CONTINUE" && g.PlayContinuation != "STRETCH-S") return;
  // A shown play stops here with the flag set, and CloseSingle returns false on that pair. A play
  // that is not shown is advanced at once, so its closing can follow directly.
  h.ContinuationPendingFlag = 1;
  if (PlayShown(g)) return;
  if (g.PlayContinuation == "STRETCH-S") AdvanceOnDouble(p);
  else AdvanceOnSingle(p);
}

bool CloseSingle(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  if (h.ContinuationPendingFlag == 1 && PlayShown(g)) return false;
  if (GameEndedOnPlay(p)) return false;
  if (!SecondRunnerHomeOffWall(p)) return false;
  CloseSingleNarration(p);
  // An index of 0 stands for no batter and must not match an empty slot.
  bool batterOnFirst = g.Runners.RunnerOnBase(1) == g.BatterIndex && g.BatterIndex != 0;
  // Tells the throw if the closing did not. It has to come before the check below, which asks for
  // a CutoffFielder above 0.
  if (h.CutoffFielder == 0 && !h.OutfieldErrorFlag && batterOnFirst) NarrateThrowBackIn(p);
  if (IsKind(h, {SingleKind::Liner, SingleKind::Grounder, SingleKind::Bloop}) && h.CutoffFielder > 0 &&
      !h.RunnersTakeExtraBase && !h.OutfieldErrorFlag && g.PlayContinuation == "N" && batterOnFirst) {
    ResolveRunnerCaughtOffBase(p);
    if (h.RunnerCaughtOffBaseFlag == 1) return false;
  }
  // A look at second.
  bool look = OneIn(p, 10);
  bool fast = BatterSpeed(p) >= R(p, 5) + 5;
  // The speed bar is 6 to 10, so speed 8 passes on draws 1 to 3. Only two-digit zones qualify, and
  // second base must be open.
  h.LooksAtSecondFlag = look && g.BallLocation > 10 && !RunnerOn(g, 2) && fast ? 1 : 0;
  if (IsKind(h, {SingleKind::Pop, SingleKind::OffWall, SingleKind::GrounderThrowRare, SingleKind::HighHop}) ||
      g.PlayContinuation != "N" || h.ThrowBackInToldFlag == 1) {
    h.LooksAtSecondFlag = 0;
  }
  if (h.LooksAtSecondFlag == 1) PickLooksAtSecondPhrase(p);
  if (BatterHasCycle(p)) {
    AppendTextLine(p, g.BatterName + " has just hit for the cycle!");
    g.HighlightMarked = "Y";
  }
  RebuildBasesOccupied(g);
  bool rare = OneIn(p, 10000);
  if (rare && g.BasesOccupied == Bases{1} && g.Outs < 3 && RunnerOn(g, 1) &&
      !IsKind(h, {SingleKind::OffWall, SingleKind::Pop, SingleKind::HighHop})) {
    TagBatterOffFirst(p);
  } else if (PitcherEarnedRunsToday(p, g.FieldingSide, g.PitcherIndex) >= 3 && g.Outs <= 2 &&
             h.Kind == SingleKind::Liner) {
    RollPitcherStruggleRemark(p);
  }
  return true;
}

}  // namespace bb
