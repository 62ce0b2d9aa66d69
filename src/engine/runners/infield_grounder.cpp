// A slow roller or chopper reached too late for an ordinary play: the defence may
// try a risky play on the batter, which, when it works, makes the ball an ordinary
// ground ball; otherwise the batter has an infield single (or a bunt single), maybe
// with a throwing error that takes him to second.
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hits/single_steps.h"
#include "engine/runners/base_coach.h"
#include "engine/runners/runner_advancement.h"
#include "engine/runners/shown_lines.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "program/random_draws.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"
#include "records/player/player_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// The fielder's range rating at the position he plays (higher is better).
int PlayerRangeAt(Program& p, int position) {
  // The record is tested before FieldingRange is read, so an empty position or one outside 1 to 9
  // yields 0 instead of an index out of bounds. The table starts at zero: position 6 reads entry
  // 5.
  const PlayerRecord* r = FielderAt(p, position);
  if (r == nullptr || position < 1 || position > 9) return 0;
  return r->FieldingRange[At(position - 1)];
}

// The out chance of the risky play on the batter (1..39).
int RiskyPlayOutChance(Program& p, int fielder) {
  double u = UniformDraw(p);
  int oc = static_cast<int>(RoundHalfEven(15 - u * 3 * (PlayerRangeAt(p, fielder) - 6)));
  int k = Draw(p, 10);
  // One time in ten the spread is 20, five times in ten it is 10, otherwise 5. Adding one draw and
  // subtracting another of the same size centres the shift on zero: a spread of 10 moves the
  // chance by at most 9 either way.
  int spread = k == 1 ? 20 : k <= 6 ? 10 : 5;
  oc += Draw(p, spread);
  oc -= Draw(p, spread);
  // Clamping to 5..35 comes before the last two draws, which can shift the result by at most 4.
  // That is how the final value can reach 1 or 39 but never 0.
  oc = oc < 5 ? 5 : oc > 35 ? 35 : oc;
  oc += Draw(p, 5);
  oc -= Draw(p, 5);
  return oc;
}

// Whether the defence attempts the risky play.
bool DecideRiskyPlay(Program& p, int oc) {
  GameState& g = GameOf(p);
  if (PersonDecides(p, CoachQuestion::Throw)) {
    g.play.grounder.BaseCoachPromptText = g.BatterName + " grounded " + ZoneDirectionWords(g.BallLocation);
    std::string q = "Attempt a Risky play?";
    if (p.rules->LeagueRules.ShowBaseRunnerSuccess != 0) q += " Out chance " + std::to_string(oc) + "%.";
    return AskBaseCoachQuestion(p, CoachQuestion::Throw, q, g.BatterIndex);
  }
  int batting = g.RunsBySide[At(g.BattingSide)], fielding = g.RunsBySide[At(g.FieldingSide)];
  bool loaded = g.BasesOccupied == Bases{1, 2, 3};
  bool risky = false;
  // The draws here and below are taken whether or not the tests need them, so a computer decision
  // uses five draws in every situation.
  int a = Draw(p, 20), b = Draw(p, 2);
  // This is the first of two lines that can turn the play on, and both need the bases loaded. With
  // an out chance of 15, a draw of 1 to 14 out of 20 is enough, and otherwise a coin flip may
  // still allow it.
  if (loaded && (oc > a || b == 1)) risky = true;
  int c = Draw(p, 2);
  // A lead late in the game calls the play off. In a nine-inning game this starts in the 7th, with
  // a lead of at least two or three runs depending on the draw.
  if (g.Inning >= g.RegulationInnings - 2 && fielding > batting + c) risky = false;
  int d = Draw(p, 3), e = Draw(p, 10);
  if (g.BasesOccupied.Count() > 1 && fielding > batting + 1 + d && oc < 20 + e) risky = false;
  // This has to stay last because it overrides both cancellations above: bases loaded in the 9th
  // of a nine-inning game means the play is tried even with a five-run lead.
  if (loaded && g.Inning >= g.RegulationInnings) risky = true;
  g.play.BaseCoachChoice = risky ? "Y" : "N";
  return risky;
}

// The throw to first that the batter beats; returns whether it was a
// throwing error.
bool ThrowBeatenToFirst(Program& p, int fielder) {
  GameState& g = GameOf(p);
  // When the first baseman fields the ball himself, the pitcher takes the throw at the bag, and
  // the covering flag must agree with that.
  g.play.ReceivingFielder = fielder == 3 ? 1 : 3;
  g.play.PitcherCoveringFirst = fielder == 3 ? "Y" : "N";
  int k = Draw(p, 10);
  std::string line;
  if (k == 1) line = "fires to first";
  else if (k <= 3) line = "throws to first";
  else if (k <= 5) line = "the throw to first";
  else if (k == 6) line = "to first";
  else {
    line = PhraseText(p, 157, "he throws to first");
    // Half the time the leading "he " is cut off, so "he throws to first" becomes "throws to
    // first". The size test keeps substr in range when the phrase is shorter than three
    // characters.
    if (StartsWith(line, "he") && Draw(p, 2) == 1) line = line.substr(line.size() >= 3 ? 3 : line.size());
  }
  if (Draw(p, 4) == 1 && g.play.ReceivingFielder == 3) line = "to " + FielderDisplayName(p, 3) + " at first";
  AppendTextLine(p, line);
  CurrentLineData(p).LineAnimationCode = 101;
  SetLineBallTarget(p, 1);
  ShowPlayByPlayLine(p);
  int a = Draw(p, 10), b = Draw(p, 5), c = Draw(p, 9);
  // One throw in ten is an error outright. Otherwise one in five is put to a range test against 1
  // to 9, so range 9 gives about 12% errors in all, range 5 gives 20%, and range 1 gives 28%.
  bool error = a == 1 || (b == 1 && PlayerRangeAt(p, fielder) <= c);
  g.play.FieldingErrorFlag = error ? "Y" : "N";
  std::string call = "safe!";
  if (error) {
    int w = Draw(p, 10);
    call = w <= 3 ? "the throw is wide of first!" : w <= 5 ? "wild throw!" : w <= 7 ? "the throw is in the dirt!" : "bad throw!";
  }
  AppendTextLine(p, call);
  CurrentLineData(p).LineAnimationCode = 101;
  ShowPlayByPlayLine(p);
  return error;
}

// The note on the score ticker of a batter with three hits or more today.
void NoteTickerHits(Program& p) {
  GameState& g = GameOf(p);
  if (g.PlayoffGameFlag == "Y") return;
  const PlayerRecord* b = GamePlayer(p, g.BattingSide, g.BatterIndex);
  if (b == nullptr) return;
  StatLine today = CombinedLine(b->SplitBattingLines, kGameKind);
  if (today.BaseHits > 2) {
    g.TickerPlayerNote = g.BatterName + NumberText(today.BaseHits) + "/" + std::to_string(today.AtBats);
  }
}

// The throwing error charged to the fielder, and the bases it gave the
// runners counted as misplays.
void ChargeThrowingError(Program& p, int fielder) {
  GameState& g = GameOf(p);
  ChargeFieldingErrorTo(p, fielder, FielderIndexAt(p, fielder));
  GrounderGameCounters& tally = g.grounders;
  tally.ErrorTally += 1;
  if (fielder >= 1 && fielder <= 9) tally.ErrorTallyByPosition[At(fielder)] += 1;
  CountThrowingError(*p.reports, fielder);
  g.play.runners.PlayErrorPositions += std::to_string(fielder);
  bool normalDepth = g.InfieldDefense == "NORMAL" || g.InfieldDefense == "HALFWAY";
  // Only occupied slots with a positive RunnerEarnedPitcher are looked at. Slots 1 and 2 count
  // unless a bunt was on, slot 3 only when the infield is at neither normal nor halfway depth, and
  // slot 4 only if that runner already had misplay bases.
  for (int slot = 1; slot <= 4; ++slot) {
    RunnerValues& v = g.Runners.slot[At(slot)];
    if (v.RunnerOnBase == 0 || v.RunnerEarnedPitcher <= 0) continue;
    bool counts = slot <= 2 ? !g.BuntOn : slot == 3 ? !normalDepth : v.RunnerMisplayBases > 0;
    if (counts) v.RunnerMisplayBases += 1;
  }
}

// The infield single.
void InfieldSingle(Program& p, bool risky) {
  GameState& g = GameOf(p);
  int fielder = g.play.FielderPosition;
  CreditGrounderBaseHit(p);
  g.ScoringSummaryText = BatterSummaryText(p) + (g.BuntOn ? " bunted for a single" : " singled on the infield");
  g.play.BattedBallType = "GROUNDER";
  bool error = false;
  if (!risky) {
    AppendShownLine(p, FielderNameOf(p) + (Draw(p, 10) == 1 ? " won't make a play" : " won't make a throw"));
    SetLineBallTarget(p, 1);
    CurrentLineData(p).LineAnimationCode = 13;
  } else {
    error = ThrowBeatenToFirst(p, fielder);
  }
  NoteTickerHits(p);

  // Runners are moved from third back to first, so each base is empty before the man behind
  // arrives. On an error the runners from second and first take two bases instead of one.
  if (g.Runners.RunnerOnBase(3) != 0) {
    AppendShownLine(p, RunnerLastName(p, 3) + " " + TrimRight(PhraseText(p, 400, "scores")));
    AppendBatterNotation(p, ",3H ");
    AdvanceRunnerOneBase(p, 3);
    ScoreRunner(p, 4);
    // The run from third can end the game. The notation is then reduced to the plain single, and
    // neither the other runners nor the batter are moved.
    if (p.session.GameOver == "Y") {
      SetBatterNotation(p, "S ");
      return;
    }
  }
  if (g.Runners.RunnerOnBase(2) != 0) {
    std::string name = RunnerLastName(p, 2);
    if (!error) {
      AppendTextLine(p, name + " to third");
      AdvanceRunnerOneBase(p, 2);
      AppendBatterNotation(p, ",23 ");
    } else {
      AppendTextLine(p, name + " " + Trim(PhraseText(p, 400, "scores")));
      AdvanceRunnerOneBase(p, 2);
      AdvanceRunnerOneBase(p, 3);
      ScoreRunner(p, 4);
      AppendBatterNotation(p, ",2H ");
    }
    ShowPlayByPlayLine(p);
  }
  if (g.Runners.RunnerOnBase(1) != 0) {
    std::string name = RunnerLastName(p, 1);
    AppendTextLine(p, name + (error ? " to third" : " to second"));
    AdvanceRunnerOneBase(p, 1);
    if (error) AdvanceRunnerOneBase(p, 2);
    AppendBatterNotation(p, error ? ",13 " : ",12 ");
    ShowPlayByPlayLine(p);
  }
  PutBatterOnFirst(p, true);
  if (error) {
    AppendBatterNotation(p, "+e" + std::to_string(fielder) + " ");
    // The batter is moved to second before the error is charged, because the charge walks the
    // slots as they stand and should find him in slot 2.
    AdvanceRunnerOneBase(p, 1);
    ChargeThrowingError(p, fielder);
  }
  AppendShownLine(p, Draw(p, 10) <= 3 ? "base hit for " + g.BatterName : g.BatterName + " with an infield single");
  if (error) {
    AppendTextLine(p, g.BatterName + " ends up at 2nd on the error");
    SetLineBallTarget(p, 2);
    CurrentLineData(p).LineAnimationCode = 13;
    if (g.QuickPlayMode != 1) ShowPlayByPlayLine(p);
  }
}

}  // namespace

// Rolls for the risky play first and picks one of two endings: an out chance that comes in hands
// the ball to ResolveGroundBall, anything else goes to InfieldSingle. SafeChance[0] holds the
// chance of an out here, not of being safe.
void ResolveInfieldGrounder(Program& p) {
  GameState& g = GameOf(p);
  RunnerAdvanceFlags& r = g.play.runners;
  int fielder = g.play.FielderPosition;
  FielderNameOf(p) = FielderDisplayName(p, fielder);
  r.AdvancingRunnerSlot = 0;
  r.SafeChance[0] = RiskyPlayOutChance(p, fielder);
  bool risky = DecideRiskyPlay(p, r.SafeChance[0]);
  if (!risky) r.SafeChance[0] = 0;
  // The draw runs from 1 to 100, so a chance of 25 succeeds one time in four, and the zero stored
  // for a declined play can't succeed.
  if (Draw(p, 100) <= r.SafeChance[0]) {
    g.PlayResult = "GB";
    int before = g.PlayLineCount;
    ResolveGroundBall(p);
    ShowLinesAfter(p, before);
    g.PlayContinuation = "N";
    // Bases and outs are read after the ground ball is resolved, so they include what it changed.
    // The play at home follows only with a runner on third, at most one out, and both zoom and
    // quick play off.
    const Bases bases = g.BasesOccupied;
    bool thirdTaken = bases == Bases{3} || bases == Bases{1, 3} || bases == Bases{2, 3} || bases == Bases{1, 2, 3};
    if (thirdTaken && g.Outs <= 1 && g.ZoomMode == 0 && g.QuickPlayMode == 0) {
      g.PlayContinuation = "GB-CONTINUE";
      ResolveRunnerHomeOnGrounder(p);
    }
    return;
  }
  g.PlayResult = "S";
  g.InningResultCode.At(g.Inning, g.BattingSide, g.BatterIndex) = "S";
  InfieldSingle(p, risky);
}

}  // namespace bb
