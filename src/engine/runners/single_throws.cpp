/*
 * Plays out an outfielder's throw after a single, at a time when the runners already hold the base
 * the single gave them: the batter is in slot 1, and a lead runner who began on second is in slot
 * 3. One entry point lets the throw go through to the lead runner's base; the other has a relay
 * man cut it and play on the runner behind. A runner ahead moves before the one behind takes his
 * base. The steps share the play's runner flags, the base slots and the current text line, and a
 * winning run ends the sequence early.
 */
#include "engine/runners/single_throws.h"

#include <cstdlib>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/runners/race_narration.h"
#include "engine/runners/runner_advancement.h"
#include "engine/runners/throw_error.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "program/random_draws.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

// A draw moves the random stream on, so adding, dropping or reordering calls changes the rolls
// that follow.
int R(Program& p, int n) { return RandomInt(p, n); }
double F(Program& p) { return UniformDraw(p); }

bool Over(Program& p) { return IsYes(p.session.GameOver); }
bool WalkOffScored(const GameState& g) { return g.play.WalkOffRunScored == 1; }

// The runner now on `base` carries his own token on to `to`.
void CarryToken(Program& p, int base, char to) {
  // The runner is looked up by the base he still occupies, so this must run before
  // AdvanceRunnerOneBase moves him.
  RewriteRunnerToken(p, NotationFromPart(p, Game(p).Runners.RunnerOnBase(base)), to);
}

// The runner on third crosses the plate.
void ScoreFromThird(Program& p) {
  // The advance puts him in slot 4 first, and ScoreRunner then takes him from there.
  AdvanceRunnerOneBase(p, 3);
  ScoreRunner(p, 4);
}

// Sets up the picture on the current line; callers still move the runner in the base slots with
// AdvanceRunnerOneBase.
void AnimateRunnerTo(Program& p, int base) {
  CurrentLineData(p).LineAnimationCode = 13;
  PlaceRunnerAtBase(p, base);
}

// The thrower's arm and how his assists compare correct the roll.
void CorrectByArmAndAssists(Program& p, int s, bool& safe) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  ThrowerFacts t = ThrowerFactsOf(p, r.BallFielder);
  // Assists per game, left at 0 when there are no games to divide by; 12 assists in 120 games give
  // 0.1.
  double r1 = t.realGames > 0 ? static_cast<double>(t.realAssists) / t.realGames : 0;
  double r2 = t.replayGames > 0 ? static_cast<double>(t.replayAssists) / t.replayGames : 0;
  // Only an outfielder's throw that was going to be safe can be turned into an out here. The draw
  // comes last in the test, so it is taken only when the first two conditions hold.
  if (r.BallFielder >= 7 && safe && s <= 60 + R(p, 35)) {
    int armBar = 3 + R(p, 7);
    int gamesBar = 5 + R(p, 5);
    if (t.arm >= armBar && t.realGames >= gamesBar) {
      int a = R(p, 10), b = R(p, 25);
      if (a == 1 && s <= 50 + b) safe = false;
      double f = F(p);
      // The replay sample must be big enough to compare: more than 4 games and a share of the real
      // ones. With f at 0.5 and 100 real games the bar is 25 games. Below 10 replay games he also
      // needs at least one assist.
      if (t.replayGames > 4 && t.replayGames >= (0.15 + 0.2 * f) * t.realGames &&
          (t.replayGames > 9 || t.replayAssists > 0)) {
        // A replay rate behind the real one favours the out, which pulls his assists back toward
        // the real figure.
        if (R(p, 4) == 1 && r2 < r1) safe = false;
        int c = R(p, 4);
        double f2 = F(p), f3 = F(p);
        // A second chance needs a wider gap: with r1 at 0.10 and f2 at 0.5, r2 must be under 0.07.
        if (c == 1 && r2 < (0.5 + 0.4 * f2) * r1 && t.replayGames >= (0.4 + 0.4 * f3) * t.realGames) safe = false;
      }
    }
  }
  // Without games of both kinds the two rates stay equal at 1, so the comparisons below pass on
  // neutral values (1 >= 0.9 and 1 < 1.5).
  r.FielderAssistRate[1] = 1;
  r.FielderAssistRate[2] = 1;
  if (t.realGames > 0 && t.replayGames > 0) {
    r.FielderAssistRate[1] = r1;
    r.FielderAssistRate[2] = r2;
  }
  double rate1 = r.FielderAssistRate[1], rate2 = r.FielderAssistRate[2];
  {
    // A weak arm can turn an out into a safe call, even one made just above. The block after this
    // can reverse it again, so the order of the blocks decides which correction wins.
    int a = R(p, 3), b = R(p, 45);
    if (a == 1 && s >= 50 + b && t.arm <= 1 + R(p, 3) && rate2 >= 0.9 * rate1) safe = true;
  }
  {
    int a = R(p, 3), b = R(p, 35);
    if (a == 1 && s <= 60 + b) {
      int c = R(p, 5), d = R(p, 8);
      if (c == 1 && t.arm >= 2 + d) safe = false;
      if (rate2 > 0 && rate2 < 1.5 * rate1 && t.realAssists >= R(p, 5) && t.arm >= 3 + R(p, 7)) safe = false;
    }
  }
}

// The summary now tells a runner reaching third: its completion after the play, which
// adds every runner's advance it finds untold, leaves him out.
void TellThirdBaseAdvance(Program& p) { Driver(p).ThirdBaseAdvanceTold = 1; }

// Shown once until the flag is reset. RunnersBehindOnTheThrow also reads PauseLineShown to decide
// whether the batter may follow to second, so the flag is more than a display guard.
void PauseLine(Program& p, int a) {
  RunnerAdvanceFlags& r = Game(p).play.runners;
  if (r.PauseLineShown == 1) return;
  r.PauseLineShown = 1;
  AppendTextLine(p, "..");
  CurrentLineData(p).LineThrowBase = a + 1;
  CurrentLineData(p).LineThrowFielder = Game(p).play.ReceivingFielder;
  ShowPlayByPlayLine(p);
}

// Expects the batter on first. The handled flag keeps RunnersBehindOnTheThrow from calling Hustle
// for him afterwards.
void BatterTakesSecond(Program& p, const std::string& line) {
  GameState& g = Game(p);
  g.play.runners.BatterToSecondHandled = 1;
  AppendTextLine(p, line);
  AppendBatterNotation(p, ",B2 ");
  SetLineBallTarget(p, 2);
  CurrentLineData(p).LineAnimationCode = 13;
  ShowPlayByPlayLine(p);
  AdvanceRunnerOneBase(p, 1);
}

// The lead runner's out or advance.
void ApplyLeadOutcome(Program& p, int a, bool error) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  // The ball came straight through without a cut-off man, so the relay fielder is emptied before
  // the out is recorded.
  if (g.play.RunnerSafe != "Y") {
    r.RelayFielder = 0;
    RecordOutOnBases(p, a, a + 1);
    return;
  }
  if (a == 3) {
    CarryToken(p, 3, 'H');
    ScoreFromThird(p);
    return;
  }
  // Speed is read while he is still in slot a; after the advance that slot no longer describes
  // him.
  int speed = RunnerSpeed(p, a);
  CarryToken(p, a, static_cast<char>('0' + a + 1));
  AdvanceRunnerOneBase(p, a);
  // Only a runner who began this throw in slot 2 can use the error to go on home; he is in slot 3
  // from here on.
  if (a != 2 || !error) return;
  bool home = R(p, 10) <= 5;
  if (!home) {
    int b = R(p, 10), c = R(p, 10);
    // The second chance compares speed with a draw: speed 7 goes on a draw of 7 and stays on 8.
    home = b <= 9 && speed >= c;
  }
  if (!home) return;
  r.ErrorExtraBase = 1;
  SetTextLine(p, "and " + RunnerLastName(p, 3) + " will score!");
  AnimateRunnerTo(p, 4);
  ShowPlayByPlayLine(p);
  // Set before ScoreFromThird, because that call is where the run is scored.
  r.NoRbiOnRun = 1;
  CarryToken(p, 3, 'H');
  ScoreFromThird(p);
}

// The notation is the position number followed by E, so a center fielder's error reads "8E". It is
// set before the charge is made.
void ChargeErrorOnBases(Program& p, int thrower) {
  GameState& g = Game(p);
  g.ErrorNotation = std::to_string(thrower) + "E";
  ChargeOutfieldThrowError(p);
}

// The fielder who took the throw throws on to second at the batter.
void ThrowOnToSecond(Program& p, int a) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  // The ball is with whoever covered the lead runner's base: the third baseman when that was
  // third, otherwise the catcher.
  r.BallFielder = a == 2 ? 5 : 2;
  double pct = FieldingPctOf(p, g.FieldingSide, FielderIndexAt(p, r.BallFielder), r.BallFielder);
  // e is the highest roll that counts as a wild throw. It starts at 1, and the two fielding
  // percentage tests can raise it to 3.
  int e = 1;
  if (pct < 0.951 + 0.31 * F(p)) e += 1;
  if (pct < 0.931 + 0.31 * F(p)) e += 1;
  int roll = R(p, 100);
  // The bands are read in order. With e at 2 and SafeChance[1] at 60, a roll up to 2 is a wild
  // throw, 3 to 60 is safe and anything higher is out.
  enum { SafeError, Safe, Out, NoThrow } outcome = roll <= e ? SafeError : roll <= r.SafeChance[1] ? Safe : Out;
  bool close = std::abs(g.RunsBySide[1] - g.RunsBySide[2]) <= 2;
  // With a runner on third, a margin of at most two runs and the game in its last two regulation
  // innings or later, the fielder holds the ball whatever the roll said. In a nine-inning game
  // that starts with the eighth.
  if (g.Runners.RunnerOnBase(3) != 0 && close && g.Inning >= g.RegulationInnings - 1) outcome = NoThrow;
  std::string batter = g.BatterName;
  std::string thrower = FielderDisplayName(p, r.BallFielder);
  if (outcome == NoThrow) {
    BatterTakesSecond(p, batter + " " + PhraseText(p, 398, "goes to second"));
    g.play.ReceivingFielder = r.BallFielder;
    return;
  }
  g.play.ReceivingFielder = g.PitcherSplit == 2 ? 4 : 6;
  AppendTextLine(p, thrower + " fires to 2nd");
  SetLineBallTarget(p, 2);
  PlaceFielderAtBase(p, LineCount(p), g.play.ReceivingFielder, 2);
  ShowPlayByPlayLine(p);
  if (outcome == Safe) {
    r.BatterToSecondHandled = 1;
    AppendTextLine(p, batter + " is safe!");
    CurrentLineData(p).LineUmpireSound = 40;
    ShowPlayByPlayLine(p);
    AppendBatterNotation(p, ",B2 ");
    AdvanceRunnerOneBase(p, 1);
    return;
  }
  if (outcome == Out) {
    AppendTextLine(p, batter + " is out!");
    CurrentLineData(p).LineUmpireSound = 50;
    // The lead runner's arrival at third is written here so that it stands before the batter's out
    // in the summary.
    if (a == 2 && g.Runners.RunnerOnBase(3) != 0) {
      r.ThirdBaseAdvanceNoted = 1;
      TellThirdBaseAdvance(p);
      g.ScoringSummaryText += ", " + RunnerLastName(p, 3) + " to third";
    }
    g.ScoringSummaryText += ", " + batter + " out at 2nd";
    ShowPlayByPlayLine(p);
    AppendBatterNotation(p, ",B2" + std::to_string(g.play.ReceivingFielder) + " ");
    g.Outs += 1;
    // Slot 1 must be read before ClearRunnerSlot empties it below.
    if (g.Runners.slot[1].RunnerEarnedPitcher > 0) g.ErrorAdjustedOuts += 1;
    CreditThrowOut(p, r.BallFielder, g.play.ReceivingFielder);
    ClearRunnerSlot(p, 1);
    return;
  }
  // The wild throw gives the batter second now and third at the end of this function, one slot at
  // a time.
  AdvanceRunnerOneBase(p, 1);
  AppendTextLine(p, a == 2 ? "and the throw goes into right field!" : "and the throw goes into center field!");
  CurrentLineData(p).LineAnimationCode = a == 2 ? 109 : 108;
  ShowPlayByPlayLine(p);
  AppendBatterNotation(p, ",E" + std::to_string(r.BallFielder) + " ");
  g.play.MarkerFielderSlot = FielderIndexAt(p, r.BallFielder);
  // The error goes on the line score as well as on the thrower's line, or the
  // game's errors and its fielders' errors part ways.
  const std::size_t fs = static_cast<std::size_t>(g.FieldingSide);
  g.ErrorsBySide[fs] += 1;
  g.InningErrors[fs][static_cast<std::size_t>(InningRow(g.Inning))] += 1;
  CreditFieldingError(p, r.BallFielder);
  // Third has to be empty before the batter moves there: either it already is, or the runner on it
  // scores first.
  if (g.Runners.RunnerOnBase(3) == 0) {
    AppendTextLine(p, batter + " to third");
    RewriteRunnerToken(p, 'B', '3');
    if (a == 3) {
      g.ScoringSummaryText += ", catcher error, " + batter + " to 3rd on error";
      TellThirdBaseAdvance(p);
    }
    r.ThirdBaseAdvanceNoted = 1;
  } else {
    AppendTextLine(p, RunnerLastName(p, 3) + " scores");
    CarryToken(p, 3, 'H');
    RewriteRunnerToken(p, 'B', '3');
    // Cleared while he is still in slot 3, before the run is scored.
    g.Runners.slot[3].RunnerEarnedPitcher = 0;
    CurrentLineData(p).LineAnimationCode = 13;
    ScoreFromThird(p);
  }
  // The batter is in slot 2 at this point, so the misplayed base is counted before he moves to
  // third.
  g.Runners.slot[2].RunnerMisplayBases += 1;
  AppendTextLine(p, "");
  CurrentLineData(p).LineAnimationCode = 103;
  PlaceFielderAtBase(p, LineCount(p), 5, 3);
  AdvanceRunnerOneBase(p, 2);
  g.play.ReceivingFielder = 5;
}

// Runners hustle into the base the throw left open.
void Hustle(Program& p, int a) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  bool moving = Driver(p).HitAndRunOn || Driver(p).RunAndHitOn;
  if (a == 3 && g.Runners.RunnerOnBase(2) != 0 && g.Runners.RunnerOnBase(3) == 0) {
    int speed = RunnerSpeed(p, 2);
    // Willingness comes first, from a draw, two outs or a runner already in motion, with speed as
    // a fallback. A runner who was not sent must then also pass a second draw against his speed.
    bool go = R(p, 10) <= 7 || g.Outs == 2 || moving;
    if (!go) go = speed >= R(p, 10);
    if (go) {
      bool also = r.TrailingRunnerSent;
      if (!also) {
        int b = R(p, 2), c = R(p, 10);
        also = b == 1 && speed >= c;
      }
      go = also;
    }
    if (go) {
      AppendTextLine(p, RunnerLastName(p, 2) + " hustles to third!");
      CarryToken(p, 2, '3');
      AnimateRunnerTo(p, 3);
      ShowPlayByPlayLine(p);
      AdvanceRunnerOneBase(p, 2);
    }
  }
  // Tested after the move to third, since that move may just have opened second for the batter.
  if (g.Runners.RunnerOnBase(2) == 0 && g.Runners.RunnerOnBase(1) != 0) {
    int speed = RunnerSpeed(p, 1);
    bool go = r.TrailingRunnerSent;
    if (!go) {
      int b = R(p, 2), c = R(p, 7);
      // An unsent batter has to pass two speed tests. Speed 7 passes this one for c up to 4.
      go = b == 1 && speed >= 3 + c;
    }
    if (go && !r.TrailingRunnerSent) {
      int b = R(p, 7);
      go = speed >= 3 + b || R(p, 10) == 1;
    }
    if (go) {
      std::string batter = g.BatterName;
      BatterTakesSecond(p, r.TrailingRunnerSent ? batter + " " + PhraseText(p, 398, "goes to second")
                                                : batter + " hustles to 2nd");
    }
  }
}

void ChargeExtraBaseError(Program& p, int thrower) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  g.ErrorNotation.clear();
  if (r.ErrorExtraBase != 1) return;
  // ThrowOnToSecond may have changed BallFielder to the infielder or catcher, so the outfielder is
  // put back before he is charged.
  r.BallFielder = thrower;
  ChargeErrorOnBases(p, thrower);
  AppendBatterNotation(p, ",E" + std::to_string(thrower) + " ");
  std::string name = FielderDisplayName(p, thrower);
  g.play.narration.FielderName = name;
  AppendTextLine(p, name + " " + PhraseText(p, 318, "will be charged with an error"));
  if (R(p, 2) == 1) SetTextLine(p, PhraseText(p, 401, "that's an error on") + " " + name);
  ShowPlayByPlayLine(p);
  g.ScoringSummaryText += ", outfield error";
}

// The runners behind the lead runner on the throw.
void RunnersBehindOnTheThrow(Program& p, int a, int s, bool error, int thrower) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  bool sent = r.TrailingRunnerSent;
  // The runner on second goes first, which vacates the base for the batter. His pause line also
  // opens the next block to a batter who was sent.
  if (g.Outs < 3 && (sent || error) && a == 3 && g.Runners.RunnerOnBase(2) != 0 && !WalkOffScored(g)) {
    AppendTextLine(p, RunnerLastName(p, 2) + " " + PhraseText(p, 399, "goes to third"));
    CarryToken(p, 2, '3');
    AnimateRunnerTo(p, 3);
    ShowPlayByPlayLine(p);
    AdvanceRunnerOneBase(p, 2);
    PauseLine(p, a);
  }
  if (g.Outs < 3 && (sent || error) && g.Runners.RunnerOnBase(2) == 0 && g.Runners.RunnerOnBase(1) != 0 &&
      !WalkOffScored(g)) {
    // Without an error or a pause line the batter stays on first here, and his case is left to
    // ThrowOnToSecond or Hustle below.
    if (r.PauseLineShown == 1 || error) {
      BatterTakesSecond(p, g.BatterName + " " + PhraseText(p, 398, "goes to second"));
      // A runner who was sent would have taken the base anyway, so the error is held responsible
      // only when he was not.
      if (error && !sent) r.ErrorExtraBase = 1;
      if (error && g.Runners.RunnerOnBase(3) == 0) {
        bool go = R(p, 10) <= 5;
        if (!go) {
          int b = R(p, 2), c = R(p, 10);
          go = b == 1 && RunnerSpeed(p, 2) >= c;
        }
        if (go) {
          PauseLine(p, a);
          r.ErrorExtraBase = 1;
          SetTextLine(p, RunnerLastName(p, 2) + " ends up at third!");
          RewriteRunnerToken(p, 'B', '3');
          ShowPlayByPlayLine(p);
          g.Runners.slot[2].RunnerEarnedPitcher = 0;
          AdvanceRunnerOneBase(p, 2);
        }
      }
    }
  }
  // Applies when the runner now on third is the one who began the play on first, so the error has
  // him coming all the way round.
  if (g.Outs < 3 && error && R(p, 2) == 1 && a == 3 && g.Runners.RunnerOnBase(3) != 0 &&
      g.Runners.RunnerOnBase(3) == g.RunnerAtPlayStart[1] && !WalkOffScored(g)) {
    PauseLine(p, a);
    r.ErrorExtraBase = 1;
    // The name is taken first, because third no longer holds him once he has scored.
    std::string name = RunnerLastName(p, 3);
    CarryToken(p, 3, 'H');
    ScoreFromThird(p);
    AppendTextLine(p, name + " scores!");
    AnimateRunnerTo(p, 4);
    ShowPlayByPlayLine(p);
    g.ErrorNotation.clear();
    // If that run ended the game, the error is charged now, since the return skips
    // ChargeExtraBaseError at the end.
    if (Over(p)) {
      ChargeErrorOnBases(p, thrower);
      return;
    }
  }
  Closeness c = r.PlayCloseness;
  if (c == Closeness::Normal) {
    int a1 = R(p, 2), b1 = R(p, 30);
    if (a1 == 1 && s > 60 + b1) r.TagLineState = 1;
    int a2 = R(p, 10), b2 = R(p, 30);
    if (a2 == 1 && s > 40 + b2) r.TagLineState = 1;
  }
  if (c == Closeness::Easy) r.TagLineState = 1;
  // An out on the lead runner cancels the throw to second, whatever the draws above set.
  if (g.play.RunnerSafe != "Y") r.TagLineState = 0;
  // The batter must still be on first. The test that BatterIndex is above 0 keeps an empty base,
  // which reads 0, from matching.
  if (r.TagLineState == 1 && sent && r.TrailingRunnerSlot == 1 && g.Outs < 3 && !Over(p) && !error &&
      g.BatterIndex > 0 && g.Runners.RunnerOnBase(1) == g.BatterIndex && g.Runners.RunnerOnBase(2) == 0 &&
      !WalkOffScored(g)) {
    ThrowOnToSecond(p, a);
  }
  // After an out or a wild throw at second the flag is still 0, but first is then empty, so Hustle
  // finds no batter to send.
  if (r.BatterToSecondHandled == 0 && g.Outs < 3) Hustle(p, a);
  ChargeExtraBaseError(p, thrower);
}

}  // namespace

void ResolveThrowOnLeadRunner(Program& p) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  // The slot, chance and thrower are copied because later steps reassign BallFielder.
  int a = r.AdvancingRunnerSlot;
  int s = r.SafeChance[At(a)];
  int thrower = r.BallFielder;
  r.SingleThrowMade = 1;
  r.ErrorExtraBase = 0;
  g.ErrorNotation.clear();
  bool safe = R(p, 100) <= s;
  CorrectByArmAndAssists(p, s, safe);
  RollOutfieldThrowError(p);
  bool error = g.play.FieldingErrorFlag == "Y";
  // An error overrides both the roll and its corrections, so the lead runner is safe on it.
  if (error) safe = true;
  g.play.RunnerSafe = safe ? "Y" : "N";

  r.TargetBase = a + 1;
  g.play.ReceivingFielder = r.TargetBase == 2 ? 4 : r.TargetBase == 3 ? 5 : 2;
  // The code goes on the line that comes next, which has not been written yet.
  LineData(p, LineCount(p) + 1).LineAnimationCode = 100 + r.TargetBase;
  // Destinations are indexed by the base a runner started from, one below his slot. A lead runner
  // in slot 3 gives RunnerDestination[2] = 4.
  r.RunnerDestination[At(a - 1)] = r.TargetBase;
  r.ThrowTargetRunner = a - 1;
  NarrateRaceToBase(p);
  ApplyLeadOutcome(p, a, error);

  CheckWinningRunScored(p);
  g.ErrorNotation.clear();
  // Nobody else moves once the game is over, but an extra base already taken still needs its error
  // charged.
  if (Over(p)) {
    if (r.ErrorExtraBase == 1) ChargeErrorOnBases(p, thrower);
    return;
  }
  RunnersBehindOnTheThrow(p, a, s, error, thrower);
}

void ResolveCutoffOnTrailingRunner(Program& p) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  int a = r.AdvancingRunnerSlot;
  int u = r.TrailingRunnerSlot;
  g.play.FieldingErrorFlag = "N";
  g.ErrorNotation.clear();
  r.SingleThrowMade = 1;

  // The shortstop cuts throws from left field and those meant for third; the second baseman takes
  // the rest.
  r.RelayFielder = r.BallFielder == 7 || u == 2 ? 6 : 4;
  r.RelayFielderName = FielderDisplayName(p, r.RelayFielder);
  AppendTextLine(p, (R(p, 10) <= 2 ? "the throw is cut by " : "it's cut off by ") + r.RelayFielderName);
  CurrentLineData(p).LineAnimationCode = 400 + r.RelayFielder;
  ShowPlayByPlayLine(p);

  bool noThrow = false;
  {
    int b = R(p, 3), c = R(p, 30);
    // Holding the ball needs a likely safe runner and an inning before the last regulation one. A
    // chance of 75 qualifies for c up to 15.
    noThrow = b == 1 && r.SafeChance[At(u)] >= 60 + c && g.Inning < g.RegulationInnings;
  }
  if (noThrow) {
    AppendTextLine(p, R(p, 10) <= 2 ? "he won't risk a throw" : "he won't make a throw");
    ShowPlayByPlayLine(p);
    // Only the telling happens here; the runner himself is moved at the end, through the safe
    // branch.
    AppendTextLine(p, RunnerLastName(p, u) + (u == 1 ? " goes to 2nd" : " goes to 3rd"));
    AnimateRunnerTo(p, u + 1);
    ShowPlayByPlayLine(p);
  }

  // The run is scored before the play behind it, so a game-ending run stops the sequence and an
  // out afterwards comes too late to precede it.
  if (g.Runners.RunnerOnBase(3) != 0) {
    r.ScoringRunnerName = RunnerLastName(p, 3);
    CarryToken(p, 3, 'H');
    ScoreFromThird(p);
    AppendTextLine(p, r.ScoringRunnerName + " scores from third");
    ShowPlayByPlayLine(p);
    if (Over(p)) return;
  }
  // When the play is on the batter, the runner on second must clear that base before the batter is
  // moved there.
  if (u != 2 && g.Runners.RunnerOnBase(2) != 0) {
    std::string name = RunnerLastName(p, 2);
    CarryToken(p, 2, '3');
    AdvanceRunnerOneBase(p, 2);
    AppendTextLine(p, name + " goes to 3rd");
    g.ScoringSummaryText += ", " + name + " to 3rd";
    TellThirdBaseAdvance(p);
    ShowPlayByPlayLine(p);
  }

  // Stays true when no throw is made, so the trailing runner advances without a roll.
  bool safe = true;
  if (!noThrow) {
    safe = R(p, 100) <= r.SafeChance[At(u)];
    g.play.RunnerSafe = safe ? "Y" : "N";
    AppendTextLine(p, u == 1 ? "the throw to second.." : "the throw to third..");
    CurrentLineData(p).LineAnimationCode = 101 + u;
    r.RunnerDestination[At(a - 1)] = a + 1;
    r.RunnerDestination[At(u - 1)] = u + 1;
    if (u == 1) SetLineBallTarget(p, 2);
    r.PlayCloseness = Closeness::None;
    ShowPlayByPlayLine(p);
    r.TargetBase = u + 1;
    // At second the receiver is whichever middle infielder did not cut the ball; at third it is
    // the third baseman.
    g.play.ReceivingFielder = u == 1 ? (r.RelayFielder == 4 ? 6 : 4) : 5;
    NarrateRaceToBase(p);
  }
  if (safe) {
    CarryToken(p, u, static_cast<char>('0' + u + 1));
    AdvanceRunnerOneBase(p, u);
    return;
  }
  RecordOutOnBases(p, u, u + 1);
  CheckWinningRunScored(p);
}

ThrowerFacts ThrowerFactsOf(Program& p, int position) {
  ThrowerFacts t;
  const PlayerRecord* r = FielderAt(p, position);
  // Checked before the position is used as an index. The zeros returned lead to rates of 0 in
  // CorrectByArmAndAssists.
  if (r == nullptr || position < 1 || position > 9) return t;
  t.arm = r->OutfieldArm;
  const FieldingLine& real = r->FieldingByPosition[At(FieldingIndex(kRealKind, position))];
  const FieldingLine& replay = r->FieldingByPosition[At(FieldingIndex(kReplayKind, position))];
  t.realGames = real.GamesAtPosition;
  t.realAssists = real.Assists;
  t.replayGames = replay.GamesAtPosition;
  t.replayAssists = replay.Assists;
  return t;
}

}  // namespace bb
