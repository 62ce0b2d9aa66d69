// The records of the double steal's runners: the runner from first at second and
// the runner from third at home, each safe or caught. Outside the playoffs the
// Replay and current-game counts are raised; in a playoff game the playoff record
// once instead.
#include <string>
#include <utility>

#include "engine/driver/driver_tools.h"
#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/runners/steal_plays.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

// Clamps to 1 or 2, so an out-of-range side still gives a usable index: 0 becomes 1 and 5 becomes
// 2.
std::size_t Side(int side) { return At(side < 1 ? 1 : side > 2 ? 2 : side); }
// Clamps a roster index to 0 through 100, which keeps the per-game steal tables from being indexed
// outside that range.
std::size_t Roster(int idx) { return At(idx < 0 ? 0 : idx > 100 ? 100 : idx); }

template <class T>
void Up(T& v) {
  // A count at the top of its type stays there instead of wrapping round to zero.
  AddSaturating(v, 1);
}

bool InPlayoffs(const GameState& g) { return g.PlayoffGameFlag == "Y"; }

// The players of a steal: the runner (batting side), the pitcher and the catcher.
struct StealCast {
  int runner = 0;
  // Any of these records can be null, so the counting and note functions test each pointer and
  // skip or print 0 for a missing one.
  PlayerRecord* runnerRec = nullptr;
  PlayerRecord* pitcherRec = nullptr;
  PlayerRecord* catcherRec = nullptr;
  PlayoffStatsRecord* runnerPo = nullptr;
  PlayoffStatsRecord* pitcherPo = nullptr;
  PlayoffStatsRecord* catcherPo = nullptr;
};

// The runner is looked up on the batting side, the pitcher and catcher on the fielding side. The
// catcher is whoever holds position 2 at this moment.
StealCast CastOf(Program& p, int runner) {
  GameState& g = GameOf(p);
  StealCast c;
  c.runner = runner;
  int catcher = FielderIndexAt(p, 2);
  c.runnerRec = GamePlayer(p, g.BattingSide, runner);
  c.pitcherRec = GamePlayer(p, g.FieldingSide, g.PitcherIndex);
  c.catcherRec = GamePlayer(p, g.FieldingSide, catcher);
  c.runnerPo = GamePlayerPlayoff(p, g.BattingSide, runner);
  c.pitcherPo = GamePlayerPlayoff(p, g.FieldingSide, g.PitcherIndex);
  c.catcherPo = GamePlayerPlayoff(p, g.FieldingSide, catcher);
  return c;
}

// A count of one of the Replay and current-game kinds of a per-kind array.
template <class Array, class Raise>
void ForKinds(Array& a, Raise raise) {
  // Kinds are numbered from 1 while the arrays start at 0, hence the subtraction.
  for (int kind : {kReplayKind, kGameKind}) raise(a[At(kind - 1)]);
}

void AddSummary(Program& p, const std::string& name, const char* words) {
  std::string& summary = GameOf(p).ScoringSummaryText;
  // The separator is added only after earlier text, so the first event of a play starts without a
  // comma.
  if (!summary.empty()) summary += ", ";
  summary += name + words;
}

// ---- The counts of the four events.

void CountStealOfSecond(Program& p, const StealCast& c) {
  GameState& g = GameOf(p);
  // The playoff branch returns early, which leaves the regular counts untouched, including those
  // against the opposing team.
  if (InPlayoffs(g)) {
    if (c.runnerPo != nullptr) {
      Up(c.runnerPo->PlayoffBattingExtras.StolenBases);
      // The by-base array starts with second, so 0 is a steal of second and 2 a steal of home.
      Up(c.runnerPo->PlayoffStealsByBase[0]);
    }
    if (c.pitcherPo != nullptr) Up(c.pitcherPo->PlayoffPitcherStolenBasesAllowed);
    // A catcher's count of 255 is left as it is.
    if (c.catcherPo != nullptr && c.catcherPo->PlayoffCatcherStolenBasesAllowed != 255) {
      Up(c.catcherPo->PlayoffCatcherStolenBasesAllowed);
    }
    return;
  }
  if (c.runnerRec != nullptr) {
    ForKinds(c.runnerRec->BattingExtrasByKind, [](BattingExtraLine& x) { Up(x.StolenBases); });
    Up(c.runnerRec->StealsOfSecond);
  }
  if (PlayerVsTeamRecord* vs = GamePlayerVsTeam(p, g.BattingSide, c.runner)) {
    int slot = VsTeamSlot(SlotTeamNumberOf(p, g.FieldingSide));
    // A negative slot means the opponent has no place in the table, and the steal is then not
    // counted against a team.
    if (slot >= 0) Up(vs->VsTeamStolenBases[At(slot)]);
  }
  if (c.pitcherRec != nullptr) {
    ForKinds(c.pitcherRec->PitcherStolenBasesAllowed, [](std::uint8_t& v) {
      // The count settles at 251: 250 is raised to 251, and 251 is brought back to 250 and raised
      // again.
      if (v > 250) v = 250;
      Up(v);
    });
  }
  if (c.catcherRec != nullptr) {
    ForKinds(c.catcherRec->CatcherStolenBasesAllowed, [](std::uint8_t& v) {
      if (v != 255) Up(v);
    });
  }
}

// Follows the same path as a steal of second, with the runner's count kept under home.
void CountStealOfHome(Program& p, const StealCast& c) {
  GameState& g = GameOf(p);
  if (InPlayoffs(g)) {
    if (c.runnerPo != nullptr) {
      Up(c.runnerPo->PlayoffBattingExtras.StolenBases);
      Up(c.runnerPo->PlayoffStealsByBase[2]);
    }
    if (c.pitcherPo != nullptr) Up(c.pitcherPo->PlayoffPitcherStolenBasesAllowed);
    if (c.catcherPo != nullptr) Up(c.catcherPo->PlayoffCatcherStolenBasesAllowed);
    return;
  }
  if (c.runnerRec != nullptr) {
    ForKinds(c.runnerRec->BattingExtrasByKind, [](BattingExtraLine& x) { Up(x.StolenBases); });
    Up(c.runnerRec->StealsOfHome);
  }
  if (PlayerVsTeamRecord* vs = GamePlayerVsTeam(p, g.BattingSide, c.runner)) {
    int slot = VsTeamSlot(SlotTeamNumberOf(p, g.FieldingSide));
    if (slot >= 0) Up(vs->VsTeamStolenBases[At(slot)]);
  }
  if (c.pitcherRec != nullptr) ForKinds(c.pitcherRec->PitcherStolenBasesAllowed, [](std::uint8_t& v) { Up(v); });
  if (c.catcherRec != nullptr) ForKinds(c.catcherRec->CatcherStolenBasesAllowed, [](std::uint8_t& v) { Up(v); });
}

// The caught stealing common to both bases: the runner's, the pitcher's (with his
// out) and the catcher's counts; `home` picks the runner's count by base.
void CountCaughtStealing(Program& p, const StealCast& c, bool home) {
  GameState& g = GameOf(p);
  if (InPlayoffs(g)) {
    if (c.runnerPo != nullptr) {
      Up(c.runnerPo->PlayoffBattingExtras.CaughtStealing);
      Up(c.runnerPo->PlayoffCaughtByBase[home ? 2 : 0]);
    }
    if (c.pitcherPo != nullptr) {
      Up(c.pitcherPo->PlayoffPitcherCaughtStealing);
      // The pitcher's out is counted here, while the callers raise the game's own out count.
      Up(c.pitcherPo->PlayoffPitchingTotals.OutsPitched);
    }
    if (c.catcherPo != nullptr) Up(c.catcherPo->PlayoffCatcherCaughtStealing);
    return;
  }
  if (c.runnerRec != nullptr) {
    ForKinds(c.runnerRec->BattingExtrasByKind, [](BattingExtraLine& x) { Up(x.CaughtStealing); });
    // The conditional yields the field itself and not a copy, so Up changes the record. Both
    // fields must keep the same type for that to hold.
    Up(home ? c.runnerRec->CaughtStealingHome : c.runnerRec->CaughtStealingSecond);
  }
  if (c.pitcherRec != nullptr) {
    ForKinds(c.pitcherRec->PitcherCaughtStealing, [](std::int16_t& v) { Up(v); });
    ForKinds(c.pitcherRec->PitchingTotals, [](PitchingTotalsLine& t) { Up(t.OutsPitched); });
  }
  if (c.catcherRec != nullptr) ForKinds(c.catcherRec->CatcherCaughtStealing, [](std::int16_t& v) { Up(v); });
}

// ---- The box-score notes, with the Replay-kind counts after the event (the
//      playoff counts in a playoff game).

std::string InningLabelOf(Program& p) { return Driver(p).InningLabel; }

// Call this after the counting function, because the numbers in brackets are meant to include the
// steal being noted. Totals of 12, 8 and 20 give the form runner(12) off pitcher(8) + catcher(20),
// followed by the inning label.
void AddStolenBaseNote(Program& p, const StealCast& c, const std::string& name) {
  GameState& g = GameOf(p);
  bool po = InPlayoffs(g);
  auto runnerCount = [&]() -> int {
    if (po) return c.runnerPo != nullptr ? c.runnerPo->PlayoffBattingExtras.StolenBases : 0;
    return c.runnerRec != nullptr ? c.runnerRec->BattingExtrasByKind[At(kReplayKind - 1)].StolenBases : 0;
  };
  auto pitcherCount = [&]() -> int {
    if (po) return c.pitcherPo != nullptr ? c.pitcherPo->PlayoffPitcherStolenBasesAllowed : 0;
    return c.pitcherRec != nullptr ? c.pitcherRec->PitcherStolenBasesAllowed[At(kReplayKind - 1)] : 0;
  };
  auto catcherCount = [&]() -> int {
    if (po) return c.catcherPo != nullptr ? c.catcherPo->PlayoffCatcherStolenBasesAllowed : 0;
    return c.catcherRec != nullptr ? c.catcherRec->CatcherStolenBasesAllowed[At(kReplayKind - 1)] : 0;
  };
  std::string note = name + "(" + std::to_string(runnerCount()) + ")" + " off " + g.PitcherName + "(" +
                     std::to_string(pitcherCount()) + ") + " + OtherFielderNameOf(p) + "(" + std::to_string(catcherCount()) +
                     ")" + ", " + InningLabelOf(p);
  // The box score's notes of the side, where every other steal's note goes too.
  g.BoxNotes.StolenBaseNotes[Side(g.BattingSide)].push_back(std::move(note));
}

void AddCaughtStealingNote(Program& p, const StealCast& c, const std::string& name) {
  GameState& g = GameOf(p);
  bool po = InPlayoffs(g);
  // The zeros remain for a missing record, so the note is still written in full.
  int runner = 0, pitcher = 0, catcher = 0;
  if (po) {
    if (c.runnerPo != nullptr) runner = c.runnerPo->PlayoffBattingExtras.CaughtStealing;
    if (c.pitcherPo != nullptr) pitcher = c.pitcherPo->PlayoffPitcherCaughtStealing;
    if (c.catcherPo != nullptr) catcher = c.catcherPo->PlayoffCatcherCaughtStealing;
  } else {
    if (c.runnerRec != nullptr) runner = c.runnerRec->BattingExtrasByKind[At(kReplayKind - 1)].CaughtStealing;
    if (c.pitcherRec != nullptr) pitcher = c.pitcherRec->PitcherCaughtStealing[At(kReplayKind - 1)];
    if (c.catcherRec != nullptr) catcher = c.catcherRec->CatcherCaughtStealing[At(kReplayKind - 1)];
  }
  std::string note = name + "(" + std::to_string(runner) + ")" + " by " + g.PitcherName + "(" + std::to_string(pitcher) +
                     ")" + " and " + OtherFielderNameOf(p) + "(" + std::to_string(catcher) + ")" + ", " + InningLabelOf(p);
  g.BoxNotes.CaughtStealingNotes[Side(g.BattingSide)].push_back(std::move(note));
}

// Reads the current-game count, so it has to follow the counting step to include this steal.
// Playoff games leave the milestone fields as they were.
void NoteMilestone(Program& p, const StealCast& c) {
  GameState& g = GameOf(p);
  if (InPlayoffs(g)) return;
  g.steals.MilestoneStealCount = c.runnerRec != nullptr ? c.runnerRec->BattingExtrasByKind[At(kGameKind - 1)].StolenBases : 0;
  g.steals.MilestoneStealer = c.runner;
}

// The strike-out-throw-out: the batter's strike three and the runner's out make a
// double play for the receiver and the catcher.
void StrikeOutThrowOut(Program& p) {
  GameState& g = GameOf(p);
  AppendTextLine(p, Draw(p, 10) == 1 ? "strike em' out throw em' out DP!" : "double play!");
  // Both fielders are credited, but the side's total goes up by one, since it is a single double
  // play. The runner's out has already been counted by the caller.
  CreditDoublePlay(p, g.play.ReceivingFielder);
  CreditDoublePlay(p, 2);
  g.SideDoublePlays[Side(g.FieldingSide)] += 1;
}

}  // namespace

std::string OtherFielderNameOf(Program& p) {
  const std::string& name = GameOf(p).picker.OtherFielderName;
  // A name already chosen for the play takes precedence; the fielder at position 2 is looked up
  // only when it is empty.
  return name.empty() ? FielderDisplayName(p, 2) : Trim(name);
}

void RecordRunnerAtSecond(Program& p) {
  GameState& g = GameOf(p);
  int base = PlayedRunnerBaseOf(p);
  // The slot is forced into 0 through 4 before it is used as an index, with 1 for anything else.
  // The unforced base is kept for the assist test below.
  int slot = base >= 0 && base <= 4 ? base : 1;
  int runner = g.Runners.RunnerOnBase(slot);
  // The runner, the cast and the name are gathered while he is still on base, because the out
  // branch clears his slot.
  StealCast c = CastOf(p, runner);
  std::string name = BattingPlayerLastName(p, runner);
  g.play.runners.RunnerName = name;
  // The order matters: with no throw there can be no error, so the flag is dropped before an error
  // is allowed to make the runner safe.
  if (Driver(p).NoThrowOn == 1) g.play.FieldingErrorFlag = "N";
  if (g.play.FieldingErrorFlag == "Y") g.play.RunnerSafe = "Y";
  std::size_t B = Side(g.BattingSide);
  if (g.play.RunnerSafe != "Y") {
    g.Outs += 1;
    // Read from the runner's slot before ClearRunnerSlot empties it.
    if (g.Runners.slot[At(slot)].RunnerEarnedPitcher > 0) g.ErrorAdjustedOuts += 1;
    CountCaughtStealing(p, c, false);
    if (base != 3) CreditAssist(p, 2);
    CreditPutout(p, g.play.ReceivingFielder);
    g.steals.GameCaughtStealingSecond[B][Roster(runner)] += 1;
    AddSummary(p, name, " caught stealing 2nd");
    ClearRunnerSlot(p, slot);
    // With the shortstop receiving, the token reads "CS2(26) ", the catcher's 2 followed by the
    // receiver's 6.
    SetBatterNotation(p, "CS2(2" + std::to_string(g.play.ReceivingFielder) + ") ");
    // Uses ReceivingFielder for the double play credit, so that field must still name the man who
    // made the tag.
    if (g.play.steals.StrikeThreeOnSteal == "Y") StrikeOutThrowOut(p);
    AddCaughtStealingNote(p, c, name);
    return;
  }
  SetBatterNotation(p, "SB2 ");
  AddSummary(p, name, " stole 2nd");
  g.play.steals.StolenBaseMarkerRunner = runner;
  // Counting comes first, because the milestone and the box-score note both read the raised
  // totals.
  CountStealOfSecond(p, c);
  NoteMilestone(p, c);
  g.steals.GameStealsOfSecond[B][Roster(runner)] += 1;
  AddStolenBaseNote(p, c, name);
}

void RecordRunnerAtHome(Program& p) {
  GameState& g = GameOf(p);
  int runner = g.Runners.RunnerOnBase(3);
  StealCast c = CastOf(p, runner);
  std::string name = BattingPlayerLastName(p, runner);
  std::size_t B = Side(g.BattingSide);
  if (g.play.RunnerSafe != "Y") {
    g.Outs += 1;
    g.ErrorAdjustedOuts += 1;
    // A non-zero value is the infielder who threw the ball back home, and he shares in the
    // assists; the putout goes to the catcher.
    int thrower = g.play.steals.CoveringInfielder;
    g.play.ReceivingFielder = thrower != 0 ? thrower : 2;
    CountCaughtStealing(p, c, true);
    CreditPutout(p, 2);
    CreditAssist(p, 2);
    CreditAssist(p, thrower != 0 ? thrower : 2);
    g.steals.GameCaughtStealingHome[B][Roster(runner)] += 1;
    AddSummary(p, name, " caught stealing home");
    SetBatterNotation(p, "CSh(2u) ");
    AddCaughtStealingNote(p, c, g.play.runners.RunnerName);
    // Third is emptied last, once everything about the runner has been recorded.
    ClearRunnerSlot(p, 3);
    return;
  }
  g.play.steals.StolenBaseMarkerRunner = runner;
  SetBatterNotation(p, "SBh ");
  CountStealOfHome(p, c);
  NoteMilestone(p, c);
  g.steals.GameStealsOfHome[B][Roster(runner)] += 1;
  AddSummary(p, name, " stole home");
  AddStolenBaseNote(p, c, name);
  // The bases change after the notes are written. Unlike the steal of second, the runner is moved
  // and his run scored right here, so a caller must not advance him again.
  AdvanceRunnerOneBase(p, 3);
  ScoreRunner(p, 4);
}

}  // namespace bb
