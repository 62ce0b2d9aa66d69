/*
 * Plays out the throws that follow a caught fly, writing the play-by-play, the batter's notation
 * and the fielders' credits as it goes. The entry points work on shared play state: the caller
 * must already have set BallFielder, the runner slots and SafeChance. Each compares a chance with
 * a draw, then either moves the runner up or records an out, and the chosen branch reads the
 * ReceivingFielder and flags set just before it. Runners are moved from the lead runner back, so
 * the base ahead is vacated first. A run can end the game midway, which is why GameEnded is tested
 * between steps.
 */
#include "engine/runners/outfield/tag_up_throws.h"

#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/runners/outfield/outfield_tools.h"
#include "engine/runners/race_narration.h"
#include "engine/runners/runner_advancement.h"
#include "engine/runners/single_throws.h"
#include "engine/runners/throw_error.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/play_log.h"
#include "engine/session/scoring/scoring.h"
#include "engine/narration/short_pickers.h"
#include "program/program.h"
#include "program/random_draws.h"
#include "program/report_state.h"
#include "records/player/player_record.h"

namespace bb {
namespace {

using outfield::R;
using outfield::Rnd;

// A strong arm can still get a runner who would be safe, a weak one
// ahead of its season's pace lets one through.
bool CorrectForArm(Program& p, int c, bool safe) {
  // The rolled result comes in as `safe` and may be turned several times; the later tests have the
  // last word. The assist rates are kept in the shared FielderAssistRate, so the values from the
  // final calculation stay there after the return.
  RunnerAdvanceFlags& r = Game(p).play.runners;
  ThrowerFacts t = ThrowerFactsOf(p, r.BallFielder);
  auto& rate = r.FielderAssistRate;
  if (safe && c <= R(p, 35) + 60 && r.BallFielder >= 7 && r.BallFielder <= 9) {
    // The games test also guards the division by gr below, which needs a season with games in it.
    if (t.arm >= R(p, 7) + 3 && t.realGames >= R(p, 5) + 5) {
      if (R(p, 7) == 1 && c <= R(p, 25) + 50) safe = false;
      int gp = t.replayGames, gr = t.realGames;
      // The replay must have covered a fair share of the real season before its assists count as
      // evidence. With Rnd giving 0.5 the share is 0.25, so a fielder with 160 real games needs 40
      // replayed ones. From 5 to 9 replayed games he also needs at least one assist.
      if (gp > 4 && gp >= (0.15 + Rnd(p) * 0.2) * gr && (gp > 9 || t.replayAssists > 0)) {
        rate[1] = static_cast<double>(t.realAssists) / gr;
        rate[2] = static_cast<double>(t.replayAssists) / gp;
        if (R(p, 4) == 1 && rate[2] < rate[1]) safe = false;
        double r1 = Rnd(p), r2 = Rnd(p);
        if (R(p, 4) == 1 && rate[2] < (0.5 + r1 * 0.4) * rate[1] && gp >= (0.4 + r2 * 0.4) * gr) safe = false;
      }
    }
  }
  // Equal rates of 1 stand in when either games count is zero. That avoids dividing by zero and
  // keeps the next test, which wants the replay rate 1.2 times the real one, from passing.
  rate[1] = rate[2] = 1;
  if (t.realGames != 0 && t.replayGames != 0) {
    rate[1] = static_cast<double>(t.realAssists) / t.realGames;
    rate[2] = static_cast<double>(t.replayAssists) / t.replayGames;
  }
  if (R(p, 3) == 1 && c >= R(p, 65) + 30 && t.arm <= R(p, 3) + 1 && rate[2] >= 1.2 * rate[1]) safe = true;
  // Comes after the weak-arm test, so a runner just let through can still be turned back into an
  // out here when c is low enough.
  if (R(p, 3) == 1 && c <= R(p, 35) + 60) {
    if (R(p, 3) == 1 && t.arm >= R(p, 9) + 1) safe = false;
    if (rate[2] > 0 && rate[2] <= 1.5 * rate[1] && t.realAssists >= R(p, 5) && t.arm >= R(p, 9) + 1) safe = false;
  }
  return safe;
}

// An empty token leaves the batter's notation untouched and shows the text alone.
void AddLineWithToken(Program& p, const std::string& text, const std::string& token) {
  AppendTextLine(p, text);
  if (!token.empty()) AppendBatterNotation(p, token);
  ShowPlayByPlayLine(p);
}

// The ball thrown away lets every runner move up once more.
void RunnersTakeTheErrorBase(Program& p, int a) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  if (RunnersOn(g) == 0) return;
  AppendTextLine(p, "..");
  CurrentLineData(p).LineThrowBase = a + 1;
  CurrentLineData(p).LineThrowFielder = g.play.ReceivingFielder;
  ShowPlayByPlayLine(p);
  // The destinations are all filled in before the first runner moves, as the steps below empty the
  // bases one by one.
  for (int base = 3; base >= 1; --base) {
    if (g.Runners.RunnerOnBase(base) != 0) r.RunnerDestination[At(base)] = base + 1;
  }
  if (g.Runners.RunnerOnBase(3) != 0) {
    AddLineWithToken(p, "and " + RunnerLastName(p, 3) + " scores!", ",2H ");
    AdvanceRunnerOneBase(p, 3);
    ScoreRunner(p, 4);
    // Set before the game-over return, so the caller still charges the error when this very run
    // ends the game.
    r.ErrorExtraBase = 1;
    if (GameEnded(p)) return;
  }
  if (g.Runners.RunnerOnBase(2) != 0) {
    // When the lead runner began on first he has already reached second on the throw, so his whole
    // trip is noted as ",13 ". With a lead runner from third, the man on second is a trailing
    // runner and gets a plain ",23 ".
    std::string token = a == 1 ? ",13 " : a == 3 ? ",23 " : "";
    AddLineWithToken(p, RunnerLastName(p, 2) + " will move up to third", token);
    AdvanceRunnerOneBase(p, 2);
    // Counted after the move, hence in the slot of the base he has just reached.
    g.Runners.slot[3].RunnerMisplayBases += 1;
    r.ErrorExtraBase = 1;
  }
  if (g.Runners.RunnerOnBase(1) != 0) {
    AddLineWithToken(p, RunnerLastName(p, 1) + " will move up to 2nd", ",12 ");
    AdvanceRunnerOneBase(p, 1);
    g.Runners.slot[2].RunnerMisplayBases += 1;
    r.ErrorExtraBase = 1;
  }
}

void ChargeTheThrowingError(Program& p) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  ChargeOutfieldThrowError(p);
  AppendBatterNotation(p, ",E" + std::to_string(r.BallFielder) + " ");
  std::string& fielder = FielderNameOf(p);
  fielder = FielderDisplayName(p, r.BallFielder);
  AppendTextLine(p, fielder + " " + PhraseText(p, 318, "will be charged with an error"));
  // Replaces the line just written rather than adding to it, so one of the two wordings is shown.
  if (R(p, 2) == 1) SetTextLine(p, PhraseText(p, 401, "that's an error on") + " " + fielder);
  ShowPlayByPlayLine(p);
  g.ScoringSummaryText += ", outfield error";
}

// Slot 4 stands for home: a runner found there after the advance is scored at once. The error is
// charged only if RunnersTakeTheErrorBase really moved somebody, which it reports through
// ErrorExtraBase.
void LeadRunnerAdvances(Program& p, int a) {
  GameState& g = Game(p);
  // Added before the advance, while the runner is still in slot a.
  if (g.play.FieldingErrorFlag == "Y" && a != 3) g.Runners.slot[At(a)].RunnerMisplayBases += 1;
  AdvanceRunnerOneBase(p, a);
  bool scored = g.Runners.RunnerOnBase(4) != 0;
  if (scored) ScoreRunner(p, 4);
  if (scored) AppendBatterNotation(p, ",3H ");
  else if (a == 2) AppendBatterNotation(p, ",23 ");
  AppendSacrificeNotation(p, scored ? 4 : a + 1);
  if (GameEnded(p) || g.play.FieldingErrorFlag != "Y") return;
  RunnersTakeTheErrorBase(p, a);
  if (g.play.runners.ErrorExtraBase == 1) ChargeTheThrowingError(p);
}

// Books the out, the credits and the texts while the runner's slot is still filled, and clears it
// only near the end. CheckWinningRunScored comes last, when outs and bases are settled.
void LeadRunnerOut(Program& p, int a) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  bool appeal = r.TagUpAppeal == 1;
  g.Outs += 1;
  if (g.Runners.slot[At(a)].RunnerEarnedPitcher > 0) g.ErrorAdjustedOuts += 1;
  // The batter out on the catch, fly or liner, and the runner out on the throw: the
  // side's double play, as the fielders' credits below say.
  if (g.PlayResult == "FO" || g.PlayResult == "LO") g.SideDoublePlays[At(g.FieldingSide)] += 1;
  CreditPitcherOuts(p, 1);
  CreditAssist(p, r.BallFielder);
  CreditDoublePlay(p, r.BallFielder);
  int receiver = g.play.ReceivingFielder;
  if (!appeal) {
    CreditPutout(p, receiver);
    CreditDoublePlay(p, receiver);
  } else {
    // On an appeal the ball goes on from the receiver through pitcher and catcher to the third
    // baseman, who gets the putout. The notation below follows the same path: a center fielder's
    // throw to the catcher gives "/8215 ".
    for (int pos : {1, 2}) {
      CreditAssist(p, pos);
      CreditDoublePlay(p, pos);
    }
    CreditPutout(p, 5);
    CreditDoublePlay(p, 5);
    CreditDoublePlay(p, receiver);
  }
  g.ScoringSummaryText += ", " + r.RunnerName + (appeal ? " out at 3rd on appeal" : std::string(" out at ") + BaseNameText(a + 1));
  StorePlayLogText(p, g.ScoringSummaryText);
  AppendBatterNotation(p, "/" + std::to_string(r.BallFielder) + std::to_string(receiver) + (appeal ? "15 " : " "));
  ClearRunnerSlot(p, a);
  CheckWinningRunScored(p);
}

}  // namespace

void ResolveThrowOnTaggingRunner(Program& p) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  int a = r.AdvancingRunnerSlot;
  int c = r.SafeChance[At(a)];
  g.ErrorNotation.clear();
  r.RelayFielder = 0;
  PickThrowFromPhrase(p);
  if (r.TrailingRunnerMayGo) SetTextLine(p, "..");
  CurrentLineData(p).LineAnimationCode = a + 101;
  // With AutoTagAdvance at 1 the destination is filed one base further back. For a = 3 that is
  // RunnerDestination[2] = 4 in place of RunnerDestination[3] = 4.
  r.RunnerDestination[At(a - r.AutoTagAdvance)] = a + 1;
  ShowPlayByPlayLine(p);

  g.play.FieldingErrorFlag = "N";
  bool safe = R(p, 100) <= c;
  safe = CorrectForArm(p, c, safe);
  // A lone runner from third leaves nobody behind him to gain from a wild throw, so the error roll
  // is skipped. Otherwise an error overrides the roll and the arm: the runner is safe.
  if (!(a == 3 && r.TrailingRunnerSlot == 0)) {
    RollOutfieldThrowError(p);
    if (g.play.FieldingErrorFlag == "Y") safe = true;
  }
  r.TagUpAppeal = 0;
  if (a == 3 && g.play.FieldingErrorFlag == "N" && r.AutoTagAdvance == 0) {
    if (safe ? R(p, 500) == 1 : R(p, 3000) == 1) r.TagUpAppeal = 1;
  }
  g.play.RunnerSafe = safe ? "Y" : "N";
  // The race narration and the scoring after it work from this shared state, so it must be
  // complete before NarrateRaceToBase. The receiver is the second baseman, third baseman or
  // catcher, by the base thrown to.
  r.RaceSafeChance = c;
  r.TargetBase = a + 1;
  r.PlayedRunnerBase = a;
  g.play.ReceivingFielder = a == 1 ? 4 : a == 2 ? 5 : 2;
  NarrateRaceToBase(p);
  if (safe) LeadRunnerAdvances(p, a);
  else LeadRunnerOut(p, a);
  if (GameEnded(p)) g.PlayContinuation = "N";
}

void ResolveTagUpCutoff(Program& p, bool leadScored) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  int t = r.TrailingRunnerSlot;
  int ct = r.SafeChance[At(t)];
  g.play.FieldingErrorFlag = "N";
  g.ErrorNotation.clear();
  // A relay man already chosen is kept. Otherwise the second baseman takes throws from right field
  // and the shortstop the others, with a rare draw giving the ball to the pitcher.
  if (r.RelayFielder == 0) {
    r.RelayFielder = r.BallFielder == 9 ? 4 : 6;
    if (R(p, 100) == 1) r.RelayFielder = 1;
  }
  // The cut-off man can't throw to himself: if the second baseman cut the ball and the play is at
  // second, the shortstop covers.
  int cover = t == 1 ? 4 : 5;
  g.play.ReceivingFielder = r.RelayFielder == cover ? 6 : cover;
  r.RelayFielderName = FielderDisplayName(p, r.RelayFielder);
  SetTextLine(p, R(p, 10) <= 2 ? "cut off by " + r.RelayFielderName : r.RelayFielderName + " cuts it off");
  CurrentLineData(p).LineAnimationCode = r.RelayFielder + 400;
  r.ThrowTargetRunner = 0;
  ShowPlayByPlayLine(p);

  std::string name = RunnerLastName(p, t);
  bool safe = false;
  // Before the last regulation inning a likely safe runner may be conceded the base. With a draw
  // of 10 his chance must be at least 70.
  if (g.Inning < g.RegulationInnings && ct >= R(p, 30) + 60 && R(p, 3) == 1) {
    safe = true;
    g.play.RunnerSafe = "Y";
    AddShownLine(p, R(p, 10) <= 2 ? "he won't risk a throw" : "he won't make a throw");
    AppendTextLine(p, name + (t == 1 ? " goes to 2nd" : " goes to 3rd"));
    PlaceRunnerAtBase(p, t + 1);
    if (CurrentLineData(p).LineAnimationCode == 0) CurrentLineData(p).LineAnimationCode = 13;
    ShowPlayByPlayLine(p);
  } else {
    AppendTextLine(p, t == 1 ? "he throws to second" : "he throws to third");
    safe = R(p, 100) <= ct;
    g.play.RunnerSafe = safe ? "Y" : "N";
    r.RunnerDestination[At(t)] = t + 1;
    r.PlayCloseness = Closeness::None;
    CurrentLineData(p).LineAnimationCode = t + 101;
    ShowPlayByPlayLine(p);
    r.RaceSafeChance = ct;
    r.TargetBase = t + 1;
    r.PlayedRunnerBase = t;
    g.play.ReceivingFielder = t == 1 ? (r.RelayFielder == 4 ? 6 : 4) : 5;
    NarrateRaceToBase(p);
  }
  if (safe) {
    AdvanceRunnerOneBase(p, t);
    ScoreCutoffSacrifice(p, leadScored);
    return;
  }
  g.Outs += 1;
  if (g.Runners.slot[At(t)].RunnerEarnedPitcher > 0) g.ErrorAdjustedOuts += 1;
  if (g.PlayResult == "FO" || g.PlayResult == "LO") g.SideDoublePlays[At(g.FieldingSide)] += 1;
  // Both outcomes score the sacrifice through this call; here it follows the added out, so the new
  // count is already in place.
  ScoreCutoffSacrifice(p, leadScored);
  CreditPitcherOuts(p, 1);
  int receiver = g.play.ReceivingFielder;
  CreditAssist(p, r.BallFielder);
  CreditDoublePlay(p, r.BallFielder);
  CreditPutout(p, receiver);
  CreditDoublePlay(p, receiver);
  CreditAssist(p, r.RelayFielder);
  CreditDoublePlay(p, r.RelayFielder);
  // Lists the fielders in the order they touched the ball: right fielder, second baseman,
  // shortstop gives "/946 ".
  AppendBatterNotation(p, "/" + std::to_string(r.BallFielder) + std::to_string(r.RelayFielder) + std::to_string(receiver) + " ");
  g.ScoringSummaryText += ", " + name + (t == 1 ? " out at 2nd" : " out at 3rd");
  StorePlayLogText(p, g.ScoringSummaryText);
  ClearRunnerSlot(p, t);
  CheckWinningRunScored(p);
}

void ResolveLostTrackOfOuts(Program& p) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  int position = r.BallFielder;
  ChargeFieldingErrorTo(p, position, FielderIndexAt(p, position));
  CountThrowingError(*p.reports, position);
  r.PlayErrorPositions += std::to_string(position);
  const std::string fielder = FielderNameOf(p);
  AddShownLine(p, fielder + " threw it into the stands!");
  if (RunnersOn(g) >= 2) AddShownLine(p, "everybody gets a base");
  AppendBatterNotation(p, ",E" + std::to_string(position) + " ");
  // Third, second, first: taken the other way round, the runner from first would be found again on
  // second and moved twice.
  if (g.Runners.RunnerOnBase(3) != 0) {
    AddLineWithToken(p, RunnerLastName(p, 3) + " scores", ",3H ");
    AdvanceRunnerOneBase(p, 3);
    ScoreRunner(p, 4);
  }
  if (g.Runners.RunnerOnBase(2) != 0) {
    AddLineWithToken(p, RunnerLastName(p, 2) + " to third", ",23 ");
    AdvanceRunnerOneBase(p, 2);
  }
  if (g.Runners.RunnerOnBase(1) != 0) {
    AddLineWithToken(p, RunnerLastName(p, 1) + " to second", ",12 ");
    AdvanceRunnerOneBase(p, 1);
  }
  AppendTextLine(p, fielder + " lost track of the outs!");
  g.ErrorNotation = std::to_string(position) + "E";
  if (g.FieldingSide == 2) CurrentLineData(p).LineSoundCue = 90;
  ShowPlayByPlayLine(p);
}

}  // namespace bb
