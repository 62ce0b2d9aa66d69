// Shared by the stand-in result handlers until the ground-ball, hit and pitch-event
// handlers are built.
#include "stand_ins/stand_in_plays.h"

#include "program/program.h"
#include "engine/session/crediting.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring.h"
#include "platform/numbers.h"
#include "store/records/player_record.h"
#include "program/working_set.h"

namespace bb {

namespace {

bool Playoff(Program& p) { return Game(p).PlayoffGameFlag == "Y"; }

// Runner in slot `from` moves one slot; from home plate he scores.
void StepRunner(Program& p, int from) {
  // Slot 4 is home. A runner from third passes through it to be scored and is cleared at once,
  // leaving it free for the next runner.
  AdvanceRunnerOneBase(p, from);
  if (from + 1 == 4) {
    ScoreRunner(p, 4);
    ClearRunnerSlot(p, 4);
  }
}

// The batter enters slot 0 with the pitcher responsible for him.
void BatterIntoSlotZero(Program& p, bool earned) {
  GameState& g = Game(p);
  RunnerValues& v = g.Runners.slot[0];
  v = RunnerValues{};
  v.RunnerOnBase = g.BatterIndex;
  v.RunnerPitcherOfRecord = static_cast<std::uint8_t>(g.PitcherIndex);
  // Zero here marks a runner who is no pitcher's earned run, as after an error.
  v.RunnerEarnedPitcher = earned ? g.PitcherIndex : 0;
}

// Takes the batter through every slot on the way instead of placing him directly, so the bases he
// passes must already have been vacated.
void MoveBatterTo(Program& p, int base) {
  for (int s = 0; s < base && s < 4; ++s) StepRunner(p, s);
}

}  // namespace

void StandInBatterLine(Program& p, const std::string& what) {
  std::string line = BatterNameText(p) + " " + what;
  AppendTextLine(p, line);
  // Replaces the scoring summary, while the text log is appended to.
  Game(p).ScoringSummaryText = line;
}

// A playoff game changes one line for each player; any other game changes two, replay and current
// game. The split numbers start at 1, hence the subtraction. Without both a batter and a pitcher
// nothing is credited. `change` is a plain function pointer, so a lambda passed here cannot
// capture anything.
void CreditMatchupLines(Program& p, void (*change)(StatLine&)) {
  GameState& g = Game(p);
  int bs = g.BattingSide, fs = g.FieldingSide;
  if (g.BatterIndex <= 0 || g.PitcherIndex <= 0) return;
  if (Playoff(p)) {
    change(p.working->PlayerPlayoffTable[bs][g.BatterIndex].PlayoffBattingLines[g.BatterSplit - 1]);
    change(p.working->PlayerPlayoffTable[fs][g.PitcherIndex].PlayoffPitchingLines[g.PitcherSplit - 1]);
    return;
  }
  PlayerRecord& batter = SidePlayer(p, bs, g.BatterIndex);
  PlayerRecord& pitcher = SidePlayer(p, fs, g.PitcherIndex);
  for (int kind : {kReplayKind, kGameKind}) {
    change(BlockLine(batter.SplitBattingLines, g.BatterSplit, kind));
    change(BlockLine(pitcher.SplitPitchingLines, g.PitcherSplit, kind));
  }
}

void RecordOut(Program& p) {
  GameState& g = Game(p);
  ++g.Outs;
  ++g.ErrorAdjustedOuts;
  // The side's outs are already counted at this point, so the inning still moves on when no
  // pitcher is set.
  if (g.PitcherIndex <= 0) return;
  if (Playoff(p)) {
    AddSaturating(p.working->PlayerPlayoffTable[g.FieldingSide][g.PitcherIndex].PlayoffPitchingTotals.OutsPitched, 1);
    return;
  }
  PlayerRecord& pitcher = SidePlayer(p, g.FieldingSide, g.PitcherIndex);
  AddSaturating(pitcher.PitchingTotals[kReplayKind - 1].OutsPitched, 1);
  AddSaturating(pitcher.PitchingTotals[kGameKind - 1].OutsPitched, 1);
}

// Starts with the runner on third so that each one finds the bases ahead of him empty. With
// runners on first and second and `bases` 2, the runner on second goes through third and scores,
// then the runner on first goes through second to third. The `s < 4` limit stops a runner at home
// however large `bases` is.
void MoveRunnersAhead(Program& p, int bases) {
  GameState& g = Game(p);
  for (int base = 3; base >= 1; --base) {
    if (g.Runners.RunnerOnBase(base) <= 0) continue;
    for (int s = base; s < base + bases && s < 4; ++s) StepRunner(p, s);
  }
  RebuildBasesOccupied(g);
}

// For one to three bases the runners move before the batter enters slot 0, otherwise he would run
// into them. Any other value is credited as a home run, but only 4 or more clears the bases, so
// callers pass 1 to 4.
void PlayHit(Program& p, int bases) {
  GameState& g = Game(p);
  CreditAtBat(p);
  switch (bases) {
    case 1: CreditMatchupLines(p, [](StatLine& s) { AddSaturating(s.BaseHits, 1); }); break;
    case 2: CreditMatchupLines(p, [](StatLine& s) { AddSaturating(s.BaseHits, 1); AddSaturating(s.Doubles, 1); }); break;
    case 3: CreditMatchupLines(p, [](StatLine& s) { AddSaturating(s.BaseHits, 1); AddSaturating(s.Triples, 1); }); break;
    default: CreditMatchupLines(p, [](StatLine& s) { AddSaturating(s.BaseHits, 1); AddSaturating(s.HomeRuns, 1); }); break;
  }
  ++g.HitsBySide[g.BattingSide];
  ++g.InningHits[g.BattingSide][InningRow(g.Inning)];
  if (bases >= 4) {
    BatterIntoSlotZero(p, true);
    // Scores the lead runner first and the batter last; the slots are emptied only after all of
    // them have scored.
    for (int slot : {3, 2, 1, 0}) {
      if (g.Runners.RunnerOnBase(slot) > 0) ScoreRunner(p, slot);
    }
    for (int slot : {0, 1, 2, 3}) {
      if (slot == 0) g.Runners.slot[0] = RunnerValues{};
      else ClearRunnerSlot(p, slot);
    }
    RebuildBasesOccupied(g);
    return;
  }
  MoveRunnersAhead(p, bases);
  BatterIntoSlotZero(p, true);
  MoveBatterTo(p, bases);
  RebuildBasesOccupied(g);
}

void AwardFirstBase(Program& p) {
  GameState& g = Game(p);
  // The nested tests move only forced runners, the lead one first. With runners on first and
  // third, the runner on first goes to second and the one on third holds; with the bases full, the
  // runner on third scores.
  if (g.Runners.RunnerOnBase(1) > 0) {
    if (g.Runners.RunnerOnBase(2) > 0) {
      if (g.Runners.RunnerOnBase(3) > 0) StepRunner(p, 3);
      StepRunner(p, 2);
    }
    StepRunner(p, 1);
  }
  BatterIntoSlotZero(p, true);
  MoveBatterTo(p, 1);
  RebuildBasesOccupied(g);
}

// Charges an at-bat without a hit, and the batter enters as unearned. The side's error is counted
// for any `position`, but the fielder's own record changes only for positions 1 to 9, with a
// player there, outside the playoffs. Only forced runners advance, as on a walk.
void ReachOnError(Program& p, int position) {
  GameState& g = Game(p);
  int fs = g.FieldingSide;
  CreditAtBat(p);
  ++g.ErrorsBySide[fs];
  ++g.InningErrors[fs][InningRow(g.Inning)];
  g.play.FieldingErrorFlag = "Y";
  if (position >= 1 && position <= 9) {
    int fielder = g.PlayerAtPosition[fs][position];
    if (fielder > 0 && !Playoff(p)) {
      PlayerRecord& r = SidePlayer(p, fs, fielder);
      AddSaturating(r.FieldingByPosition[FieldingIndex(kReplayKind, position)].FieldingErrors, 1);
      AddSaturating(r.FieldingByPosition[FieldingIndex(kGameKind, position)].FieldingErrors, 1);
    }
  }
  if (g.Runners.RunnerOnBase(1) > 0) {
    if (g.Runners.RunnerOnBase(2) > 0) {
      if (g.Runners.RunnerOnBase(3) > 0) StepRunner(p, 3);
      StepRunner(p, 2);
    }
    StepRunner(p, 1);
  }
  BatterIntoSlotZero(p, false);
  MoveBatterTo(p, 1);
  RebuildBasesOccupied(g);
}

void BattedBallOut(Program& p, bool fly) {
  GameState& g = Game(p);
  // Decided before RecordOut raises the outs: with one out this is a sacrifice fly, though two are
  // out by the time the runner scores.
  bool sacrificeFly = fly && g.Outs < 2 && g.Runners.RunnerOnBase(3) > 0;
  // A sacrifice fly is not charged as an at-bat.
  if (!sacrificeFly) CreditAtBat(p);
  RecordOut(p);
  if (sacrificeFly) {
    CreditMatchupLines(p, [](StatLine& s) { AddSaturating(s.SacrificeFlies, 1); });
    StepRunner(p, 3);
  }
  RebuildBasesOccupied(g);
}

void MoveOneRunner(Program& p, int base) {
  if (base >= 1 && base <= 3) StepRunner(p, base);
  RebuildBasesOccupied(Game(p));
}

// Looks from third back to first and retires one runner at most. With the bases empty no out is
// recorded.
void LeadRunnerOut(Program& p) {
  GameState& g = Game(p);
  for (int base = 3; base >= 1; --base) {
    if (g.Runners.RunnerOnBase(base) > 0) {
      ClearRunnerSlot(p, base);
      RecordOut(p);
      break;
    }
  }
  RebuildBasesOccupied(g);
}

}  // namespace bb
