// A pitch that got away from the catcher with no runner on third: the lead runner
// may try for the next base; the catcher may throw at him (and throw it away), or
// let every runner with a free base ahead move up. A runner who holds leaves the
// pitch a plain ball.
#include <cstdlib>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/runners/base_coach.h"
#include "engine/runners/runner_advancement.h"
#include "engine/runners/shown_lines.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/play_log.h"
#include "engine/session/scoring/scoring.h"
#include "engine/narration/short_pickers.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


bool Occupied(const GameState& g, int base) { return g.Runners.RunnerOnBase(base) != 0; }

// A byte count set back to 250 when above it, then raised by one.
void UpFrom250(std::uint8_t& v) {
  if (v > 250) v = 250;
  AddSaturating(v, 1);
}

// What the steps below share about one pitch. AdvanceOnBallNotInPlay fills it before any runner
// moves and the others only read it, so `lead` and the startedOn flags keep describing the bases
// as they were at the pitch.
struct LooseBall {
  bool wild = true;  // a wild pitch, else a passed ball
  int lead = 0;      // L: the lead runner's base
  int sc = 0;        // his safe chance
  bool startedOnFirst = false, startedOnSecond = false;
  std::string runnerName;
  const char* Code() const { return wild ? "WP " : "PB "; }
};

// The offence's send.
bool DecideSend(Program& p, const LooseBall& b) {
  GameState& g = GameOf(p);
  int k = p.rules->LeagueRules.LeagueRuleFlags[rule_flag::kOfferBaseAdvancement];
  int runs = g.RunsBySide[At(g.BattingSide)], against = g.RunsBySide[At(g.FieldingSide)];
  int reg = g.RegulationInnings, inning = g.Inning, sc = b.sc;
  // Both draws are taken even when the offer rule is off, so the number of draws used here does
  // not depend on the league's setting.
  int a5 = Draw(p, 5), a4 = Draw(p, 4);
  // With a5 at 2 the chance must be 97 or more, and the score within three runs before the last
  // regulation inning.
  if (k != 0 && sc >= 95 + a5 && a4 == 1 && inning <= reg - 1 && std::abs(runs - against) < 4) return true;
  if (AdvanceOfferHolds(p, b.lead)) return false;
  if (PersonDecides(p, CoachQuestion::Send)) return AskBaseCoachDecision(p, CoachQuestion::Send, b.lead, b.lead + 1);

  int t1tendency = ManagerTendency(p, g.BattingSide, 1);
  // Tendency 3 is neutral. A 5 gives t1 = 10 and lowers the bars below by ten points, a 1 gives
  // -10 and raises them.
  int t1 = 5 * t1tendency - 15;
  int margin = g.play.runners.RunMargin;
  bool send = false;
  int d = Draw(p, 5);
  // With one out, neutral tendency and d = 2 the bar is 65; with none or two out it is 67.
  if (g.Outs == 1 ? sc >= 63 + d - t1 : sc >= 65 + d - t1) send = true;
  d = Draw(p, 4);
  // A runner on second gets a second, slightly lower bar. This is the last test that can turn the
  // send on; those after it can only take it back, so their place behind it matters.
  if (b.lead == 2 && sc > 60 + d - t1) send = true;
  d = Draw(p, 3);
  // Trailing by three or more from the next-to-last regulation inning on, a poor chance is not
  // worth an out.
  if (margin < -2 && inning >= reg - 1 && sc < 54 + d) send = false;
  d = Draw(p, 10);
  if (g.Outs == 2 && b.lead == 2 && sc < 70 + d) send = false;
  // Tendency 0 cancels whatever the chance has earned so far.
  if (t1tendency == 0) send = false;
  if (inning >= reg) {
    int x = Draw(p, 10), y = Draw(p, 2);
    // From the last regulation inning on, a side that is behind needs a better chance. Down one
    // with y = 1 and x = 4, the runner holds at 83 or less.
    if (sc <= 79 + x && runs + y <= against) send = false;
  } else {
    // Before that inning the same hold needs a larger deficit, which shrinks as the end nears.
    // With nine innings and y = 1 it takes four runs down in the fifth, three in the sixth and two
    // in the seventh or eighth.
    int base = 75, s = 3, u = 4;
    if (inning == reg - 3) base = 76, s = 2, u = 3;
    else if (inning == reg - 2) base = 77, s = 1, u = 3;
    else if (inning == reg - 1) base = 78, s = 1, u = 2;
    int x = Draw(p, 10), y = Draw(p, u);
    if (sc <= base + x && runs + s + y <= against) send = false;
  }
  d = Draw(p, 9);
  // Two or more runs down this late, only a chance above 90 + d keeps the send.
  if (inning >= reg - 1 && sc <= 90 + d && runs + 2 <= against) send = false;
  g.play.BaseCoachChoice = send ? "Y" : "N";
  return send;
}

// The defence's throw.
bool DecideThrow(Program& p, const LooseBall& b) {
  GameState& g = GameOf(p);
  g.play.BaseCoachChoice = "N";
  if (PersonDecides(p, CoachQuestion::Throw)) return AskBaseCoachDecision(p, CoachQuestion::Throw, b.lead, b.lead + 1);
  int t11tendency = ManagerTendency(p, g.FieldingSide, 11);
  // Here a high tendency raises the bar: 3 adds nothing, 5 adds 14, so the catcher also throws at
  // runners with better chances.
  int t11 = 7 * t11tendency - 21;
  bool throwIt = false;
  // At neutral tendency and a draw of 2 he throws when the safe chance is below 83.
  if (b.sc < 81 + Draw(p, 5) + t11) throwIt = true;
  bool tied = g.RunsBySide[1] == g.RunsBySide[2];
  // In a tied game from two innings before the regulation end, with side 2 batting, any chance
  // below 90 draws a throw. Tendency 0 still overrides this on the next line.
  if (g.BattingSide == 2 && b.sc < 90 && g.Inning >= g.RegulationInnings - 2 && tied) throwIt = true;
  if (t11tendency == 0) throwIt = false;
  g.play.BaseCoachChoice = throwIt ? "Y" : "N";
  return throwIt;
}

// A wild pitch is charged to the pitcher, a passed ball to the catcher and to the fielding side's
// inning row. A playoff game counts in the playoff record alone, any other game in both the replay
// and the game totals. When no record is found the player's count is skipped.
void ChargeBallAway(Program& p, bool wild) {
  GameState& g = GameOf(p);
  bool playoff = g.PlayoffGameFlag == "Y";
  if (wild) {
    if (playoff) {
      if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.FieldingSide, g.PitcherIndex)) UpFrom250(po->PlayoffPitchingTotals.WildPitches);
    } else if (PlayerRecord* r = GamePlayer(p, g.FieldingSide, g.PitcherIndex)) {
      for (int kind : {kReplayKind, kGameKind}) UpFrom250(r->PitchingTotals[At(kind - 1)].WildPitches);
    }
    return;
  }
  // Counted ahead of the record lookup, so the inning row is right even when the catcher has no
  // record.
  g.InningPassedBalls[At(g.FieldingSide)][At(InningRow(g.Inning))] += 1;
  int catcher = FielderIndexAt(p, 2);
  if (playoff) {
    if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.FieldingSide, catcher)) UpFrom250(po->PlayoffPassedBalls);
  } else if (PlayerRecord* r = GamePlayer(p, g.FieldingSide, catcher)) {
    for (int kind : {kReplayKind, kGameKind}) UpFrom250(r->PassedBalls[At(kind - 1)]);
  }
}

// Runners on second, then first, whose next base is free move up one base; with
// `tokens` each move writes its token.
void MoveUpFreeRunners(Program& p, bool tokens) {
  GameState& g = GameOf(p);
  // Second goes before first: with both occupied and third empty, the runner leaving second frees
  // it for the one behind. The other order would leave the runner on first standing.
  for (int base : {2, 1}) {
    if (!Occupied(g, base) || Occupied(g, base + 1)) continue;
    AdvanceRunnerOneBase(p, base);
    if (tokens) AppendBatterNotation(p, base == 2 ? ",23 " : ",12 ");
  }
}

// The catcher's throw gets away; every runner takes another base.
void ThrowGetsAway(Program& p, const LooseBall& b, std::string& scorerName) {
  GameState& g = GameOf(p);
  // First of two moves, written without tokens because the full two-base advance is noted at the
  // end.
  MoveUpFreeRunners(p, false);
  AppendShownLine(p, b.lead == 1 ? "and the throw goes into center field!" : "and the throw goes into left field!");
  CurrentLineData(p).LineAnimationCode = b.lead == 1 ? 108 : 107;
  if (Occupied(g, 3)) AppendShownLine(p, RunnerLastName(p, 3) + " scores!");
  if (Occupied(g, 2) && Occupied(g, 3)) {
    AppendTextLine(p, RunnerLastName(p, 2) + " to third");
    PlaceRunnerAtBase(p, 4);
    ShowPlayByPlayLine(p);
  }
  // The name is taken before the slot empties; ChargeCatcherThrow needs it for the summary.
  // RunnerEarnedPitcher is zeroed while he is still in slot 3, ahead of the move and the score
  // from slot 4.
  if (Occupied(g, 3)) {
    scorerName = RunnerLastName(p, 3);
    g.Runners.slot[3].RunnerEarnedPitcher = 0;
    AdvanceRunnerOneBase(p, 3);
    ScoreRunner(p, 4);
  }
  // Second move: a lead runner from first reaches third here, and with the lead from second the
  // man behind him does.
  MoveUpFreeRunners(p, false);
  AppendBatterNotation(p, b.Code());
  // The bases have changed by now, so the tokens rely on the flags saved at the start.
  if (b.startedOnFirst) AppendBatterNotation(p, ",13 ");
  if (b.startedOnSecond) AppendBatterNotation(p, ",2h ");
}

// The catcher's throwing error.
void ChargeCatcherThrow(Program& p, const LooseBall& b, const std::string& scorerName) {
  GameState& g = GameOf(p);
  AppendBatterNotation(p, ",E2 ");
  // Must run after ThrowGetsAway: a lead runner from first is looked up on third, where that call
  // left him. A lead from second has already scored, so only the saved name remains.
  if (b.lead == 1) g.ScoringSummaryText += ", " + RunnerLastName(p, 3) + " to 3rd";
  else g.ScoringSummaryText += ", " + scorerName + " scores";
  g.play.runners.BallFielder = 2;
  ChargeFieldingErrorTo(p, 2, FielderIndexAt(p, 2));
  CountThrowingError(*p.reports, 2);
  g.play.runners.PlayErrorPositions += "2";
}

// The runner thrown out.
void RunnerThrownOut(Program& p, const LooseBall& b, bool close) {
  GameState& g = GameOf(p);
  int rf = g.play.ReceivingFielder;
  int L = b.lead;
  // A throw to position 6 at second gives "CS2(26) ".
  AppendBatterNotation(p, std::string(L == 1 ? "CS2(2" : "CS3(2") + std::to_string(rf) + ") ");
  AppendShownLine(p, close ? "out!" : "out");
  g.Outs += 1;
  if (g.Runners.slot[At(L)].RunnerEarnedPitcher > 0) g.ErrorAdjustedOuts += 1;
  CreditPitcherOuts(p, 1);
  CreditAssist(p, 2);
  CreditDoublePlay(p, 2);
  CreditDoublePlay(p, rf);
  CreditPutout(p, rf);
  const char* base = L == 1 ? "2nd" : "3rd";
  // The summary reads the runner's name from his base, so it has to be built before
  // ClearRunnerSlot.
  g.ScoringSummaryText += ", " + RunnerLastName(p, L) + " out going for " + base;
  g.ScoringSummaryText += ", " + b.runnerName + " out at " + base;
  StorePlayLogText(p, g.ScoringSummaryText.substr(0, kPlayLogTextWidth));
  ClearRunnerSlot(p, L);
  // With the lead runner from second out, the man on first takes the base just cleared.
  if (L == 2 && Occupied(g, 1)) {
    AdvanceRunnerOneBase(p, 1);
    AppendBatterNotation(p, ",12 ");
  }
  CheckWinningRunScored(p);
}

// The catcher throws at the lead runner.
void CatcherThrows(Program& p, const LooseBall& b) {
  GameState& g = GameOf(p);
  RunnerAdvanceFlags& r = g.play.runners;
  int L = b.lead;
  std::string catcher = FielderDisplayName(p, 2);
  g.play.ReceivingFielder = L == 1 ? (g.PitcherSplit == 1 ? 6 : 4) : 5;
  g.play.grounder.ThrowBaseText = L == 1 ? "2nd" : "3rd";
  const std::string& base = g.play.grounder.ThrowBaseText;
  AppendTextLine(p, catcher + (Draw(p, 10) <= 2 ? " to " : " fires to ") + base);
  CurrentLineData(p).LineAnimationCode = L + 101;
  for (int i = 1; i <= 3; ++i) r.RunnerDestination[At(i)] = i + 1;

  // A chance of 64 makes a roll of 64 safe and a roll of 65 out. The result is settled here; the
  // lines that follow only tell it.
  bool safe = Draw(p, 100) <= b.sc;
  g.play.RunnerSafe = safe ? "Y" : "N";
  PlaceRunnerAtBase(p, L + 1);
  CurrentLineData(p).LineRunnerLeft += safe ? 50 : 250 + Draw(p, 100);
  PlaceFielderAtBase(p, g.PlayLineCount, g.play.ReceivingFielder, L + 1);
  ShowPlayByPlayLine(p);

  Closeness closeness = Closeness::Close;
  int dead = Draw(p, 20), easy = Draw(p, 25);
  // Closeness colours the wording and never changes the result. An out at chance 40 with dead = 12
  // is hopeless (40 <= 42); a safe runner at 85 with easy = 10 makes it easily (85 > 80).
  if (!safe && b.sc <= 30 + dead) closeness = Closeness::Dead;
  if (safe && b.sc > 70 + easy) closeness = Closeness::Easy;
  r.PlayCloseness = closeness;
  if (Draw(p, 2) == 1) {
    if (closeness == Closeness::Easy) AppendShownLine(p, b.runnerName + " will make it easily");
    else if (closeness == Closeness::Close) AppendShownLine(p, Trim(PhraseText(p, 114, "it'll be close")));
    else AppendShownLine(p, Trim(PhraseText(p, 115, "he's dead")));
  }
  if (closeness != Closeness::Easy && Draw(p, 2) == 1) {
    if (Draw(p, 2) == 1) AppendShownLine(p, b.runnerName + " slides");
    FielderNameOf(p) = FielderDisplayName(p, g.play.ReceivingFielder);
    PickTagPhrase(p);
    ShowPlayByPlayLine(p);
  }
  bool close = closeness == Closeness::Close;
  if (!safe) {
    // Leaving here means a runner thrown out brings no wild pitch or passed ball charge and no WP
    // or PB token.
    RunnerThrownOut(p, b, close);
    return;
  }
  int e7 = Draw(p, 7), e50 = Draw(p, 50), e10 = Draw(p, 10);
  const PlayerRecord* c = FielderAt(p, 2);
  int arm = c != nullptr ? c->CatcherArm : 0;
  // The throw can get away only when e7 is 1; then e50 = 1 or an arm no better than e10 does it.
  // Arm 4 fails on an e10 of 4 or more, and a missing record counts as arm 0.
  bool away = e7 == 1 && (e50 == 1 || arm <= e10);
  g.play.steals.ExtraBaseOnThrowError = away ? "Y" : "N";
  AppendShownLine(p, close && !away ? "safe!" : "safe");
  AppendShownLine(p, b.wild ? g.PitcherName + " will be charged with a wild pitch" : catcher + " will be charged with a passed ball");
  std::string scorerName;
  if (!away) {
    AppendBatterNotation(p, b.Code());
    MoveUpFreeRunners(p, true);
  } else {
    ThrowGetsAway(p, b, scorerName);
  }
  ChargeBallAway(p, b.wild);
  // Follows ThrowGetsAway, which set scorerName and put the runners where the error's summary
  // expects them.
  if (away) ChargeCatcherThrow(p, b, scorerName);
}

// Nobody throws; every runner with a free base ahead moves up.
void NoThrow(Program& p, const LooseBall& b) {
  GameState& g = GameOf(p);
  std::string catcher = FielderDisplayName(p, 2);
  if (Draw(p, 10) <= 8) AppendShownLine(p, catcher + " " + Trim(PhraseText(p, 160, "won't even make a throw")));
  else AppendShownLine(p, TrimRight(PhraseText(p, 381, "there won't be a throw from")) + " " + catcher);
  AppendShownLine(p, b.wild ? "wild pitch" : "passed ball");
  g.ErrorNotation = b.wild ? "WP" : "PB";
  AppendBatterNotation(p, b.Code());
  // The same order and test as MoveUpFreeRunners, repeated because each move gets its own shown
  // line. The name is read before the runner leaves his base.
  for (int base : {2, 1}) {
    if (!Occupied(g, base) || Occupied(g, base + 1)) continue;
    std::string words = base == 2 ? Trim(PhraseText(p, 399, "goes to third")) : Trim(PhraseText(p, 398, "goes to second"));
    AppendTextLine(p, RunnerLastName(p, base) + " " + words);
    AdvanceRunnerOneBase(p, base);
    AppendBatterNotation(p, base == 2 ? ",23 " : ",12 ");
    PlaceRunnerAtBase(p, base + 1);
    if (CurrentLineData(p).LineAnimationCode == 0) CurrentLineData(p).LineAnimationCode = 13;
    ShowPlayByPlayLine(p);
  }
  if (g.BattingSide == 2) CurrentLineData(p).LineSoundCue = 60;
  ChargeBallAway(p, b.wild);
  g.PlayContinuation = "N";
}

}  // namespace

// Settles the kind of pitch, finds the lead runner, rolls his chance, then asks the offence and,
// if he goes, the defence. The shared runner fields are filled before the decisions because those
// read them.
void AdvanceOnBallNotInPlay(Program& p) {
  GameState& g = GameOf(p);
  RunnerAdvanceFlags& r = g.play.runners;
  r.BallFielder = 2;
  LooseBall b;
  b.wild = EndsWith(g.PlayResult, "WP");
  g.PlayResult = b.wild ? "WP" : "PB";
  g.ScoringSummaryText = b.wild ? "Wild pitch" : "Passed ball";
  g.play.grounder.BaseCoachPromptText = g.ScoringSummaryText;
  // Counting upward leaves the occupied base farthest along in `lead`.
  for (int base = 1; base <= 3; ++base) {
    if (Occupied(g, base)) b.lead = base;
  }
  r.AdvancingRunnerSlot = b.lead;
  // With the bases empty only the result and its texts are set; nothing is drawn.
  if (b.lead == 0) return;
  // One flat roll sets the chance; no runner or catcher rating enters it. It is stored under his
  // base because the question text and AdvanceOfferHolds look it up there.
  b.sc = Draw(p, 99);
  r.SafeChance[At(b.lead)] = b.sc;
  b.runnerName = RunnerLastName(p, b.lead);
  b.startedOnFirst = Occupied(g, 1);
  b.startedOnSecond = Occupied(g, 2);
  r.RunMargin = g.RunsBySide[At(g.BattingSide)] - g.RunsBySide[At(g.FieldingSide)];

  if (!DecideSend(p, b)) {
    AppendShownLine(p, b.runnerName + " " + Trim(b.lead == 2 ? PhraseText(p, 223, "holds up at second") : PhraseText(p, 222, "holds up at first")));
    OpenPlayLogEntry(p);
    StorePlayLogText(p, "Ball, no runner advancement");
    // A runner who holds turns the WP or PB set above into a plain ball, so no charge is made.
    g.PlayResult = "BALL";
    ResetPlayLogEntry(p);
    return;
  }
  AppendShownLine(p, b.runnerName + " " + Trim(b.lead == 2 ? PhraseText(p, 229, "is going for third") : PhraseText(p, 228, "is going for second")));
  if (DecideThrow(p, b)) CatcherThrows(p, b);
  else NoThrow(p, b);
}

}  // namespace bb
