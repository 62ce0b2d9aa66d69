// The steal attempt ("STEAL", and "PITCHOUT" with runners going): the played
// runner, the chances of this pitch, the pitch itself (which may be strike three or
// ball four), the catcher's throw or no throw, a throwing error and the call at the
// base. The outcome is applied by ApplyStealOutcome.
#include <algorithm>
#include <string>

#include "engine/conversions/season_errors.h"
#include "engine/driver/driver_tools.h"
#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/baserunning/baserunning_tools.h"
#include "engine/plays/baserunning/steal_steps.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/plays/pitch_event_handlers.h"
#include "engine/runners/single_throws.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/play_log.h"
#include "program/random_draws.h"
#include "engine/narration/short_pickers.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "program/report_state.h"
#include "records/player/player_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// Returns a reference, so callers change the chance in place. The base is the one the runner
// leaves, clamped to 1 to 3, so a stray 0 or 4 reads the entry for first or third instead of
// running off the table.
int& Chance(GameState& g, int base) { return g.StealSuccessChance[At(std::clamp(base, 1, 3))]; }

bool Going(const GameState& g, int base) { return g.RunnerGoing[At(base)] == 1; }

bool RunnersMoving(Program& p) {
  GameState& g = GameOf(p);
  return g.driver.HitAndRunOn || g.driver.RunAndHitOn;
}

// Picks the base whose runner the play is about. The rules run from weak to strong and a later one
// overwrites an earlier one: occupied bases first, then hit-and-run, then squeeze, then the check
// that somebody really stands there. ResolveStealAttempt has already left when the bases are
// empty.
int PlayedBaseOf(Program& p) {
  GameState& g = GameOf(p);
  const Bases b = g.BasesOccupied;
  int base = g.driver.PlayedRunnerBase;
  if (b == Bases{1} || b == Bases{2} || b == Bases{3}) base = b.Lowest();
  else if (b == Bases{1, 2}) base = 2;
  else if (b == Bases{2, 3} || b == Bases{1, 2, 3}) base = 3;
  else if (b == Bases{1, 3}) {
    // With first and third occupied, a single runner going settles it. If neither is flagged as
    // going, the base the driver chose stands.
    if (Going(g, 1) && !Going(g, 3)) base = 1;
    else if (Going(g, 3) && !Going(g, 1)) base = 3;
    else if (Going(g, 1) && Going(g, 3)) {
      // With both going, a coin flip picks first or third and the tests below may overturn it. The
      // four draws are taken outside those tests, so their number does not depend on how the tests
      // fall.
      base = 3;
      if (Draw(p, 2) == 1) base = 1;
      int a = Draw(p, 2), c = Draw(p, 10);
      // A low chance at third pulls the play there half the time: the bound is 31 to 40, so a
      // chance of 35 qualifies when c is 6 or more.
      if (a == 1 && Chance(g, 3) < c + 30) base = 3;
      int d = Draw(p, 30);
      if (g.Outs == 2 && Chance(g, 1) < d + 10) base = 1;
      int B = g.BattingSide, F = g.FieldingSide;
      // After the sixth with the fielders one run ahead, or after the seventh with the score tied,
      // the runner on third is the tying or go-ahead run, so he is played whatever the draws said.
      if (g.Inning > 6 && g.RunsBySide[At(F)] - g.RunsBySide[At(B)] == 1) base = 3;
      if (g.Inning > 7 && g.RunsBySide[At(F)] == g.RunsBySide[At(B)]) base = 3;
    }
  }
  if (b == Bases{1, 3} && (RunnersMoving(p) || g.HitAndRunMissed == 1)) base = 1;
  if (g.driver.SqueezeOn) base = 3;
  // A base without a runner (the calls left nobody there) plays the lead runner.
  if (base < 1 || base > 3 || RunnerAt(p, base) == 0) {
    // Walks down from third and stops at 1 without testing it, so the result stays within 1 to 3.
    for (base = 3; base > 1 && RunnerAt(p, base) == 0; --base) {
    }
  }
  return base;
}

// Lowers the stored chances in place, so a second call would lower them again. It has to follow
// PlayedBaseOf, which reads the unadjusted values, and precede the safe-or-out draw. On a pitchout
// with a hit-and-run, 70 becomes 56, perhaps 52 after the random cut, then 49, and finally 42.
void AdjustChances(Program& p) {
  GameState& g = GameOf(p);
  bool pitchout = g.PitchApproach == "PITCHOUT";
  if (pitchout) {
    for (int base = 1; base <= 3; ++base) {
      int& c = Chance(g, base);
      c = static_cast<int>(RoundHalfEven(0.8 * c));
      if (Draw(p, 10) <= 9) c -= Draw(p, 5);
      if (RunnersMoving(p)) c -= 3;
    }
  }
  if (RunnersMoving(p)) {
    for (int base = 1; base <= 3; ++base) {
      // The threshold keeps this cut from taking a chance below 14, since 21 is the smallest value
      // it touches.
      if (Chance(g, base) > 20) Chance(g, base) -= 7;
    }
  }
  // This replaces the chance at third instead of reducing it, so it must come last. A squeeze
  // caught by a pitchout leaves 1 to 3 in a hundred.
  if (pitchout && g.driver.SqueezeOn) Chance(g, 3) = Draw(p, 3);
}

// The pitchout against a bunt: a ball, the runners back (ball four walks the batter).
bool PitchoutAgainstBunt(Program& p) {
  GameState& g = GameOf(p);
  // The draw stands behind the pitchout and bunt tests, so other pitches do not use it up. One
  // qualifying pitchout in three ends here; the rest go on as a steal.
  if (g.PitchApproach != "PITCHOUT" || !g.BuntOn || Draw(p, 3) != 1 || g.driver.NoThrowOn == 1 ||
      g.driver.SqueezeOn) {
    return false;
  }
  int runners = RunnersOnBase(g);
  if (runners == 1) {
    int base = RunnerAt(p, 1) != 0 ? 1 : RunnerAt(p, 2) != 0 ? 2 : 3;
    std::string name = Trim(RunnerNameAt(p, base));
    AppendTextLine(p, Draw(p, 10) <= 3 ? name + " dives back safely" : name + " gets back safely");
  } else {
    AppendTextLine(p, "everybody gets back");
  }
  // Only the walk raises Balls here. On the other path PlayResult becomes BALL and Balls is left
  // as it was. PlayResult has to be set on both, because a true result makes ResolveStealAttempt
  // return without reaching ApplyStealOutcome.
  if (g.Balls + 1 >= g.BallsForWalk) {
    g.Balls += 1;
    g.PlayResult = "W";
    ResolveWalk(p);
  } else {
    g.PlayResult = "BALL";
  }
  return true;
}

// A remark on the jump, with no effect on the play. The chance must beat 71 to 100 and then win a
// coin flip: at 85 the first test passes for draws up to 14 of 30, so the line appears a little
// under a quarter of the time.
void JumpLine(Program& p, int base, const std::string& runner) {
  GameState& g = GameOf(p);
  if (base >= 3 || g.BuntOn || RunnerAt(p, base) == 0) return;
  int a = Draw(p, 30), b = Draw(p, 2);
  if (!(Chance(g, base) > a + 70 && b == 1)) return;
  // Looked up before anything is appended, because CurrentLine must still be the preceding line.
  // If that line opened with the runner's name, the wording below leaves the name out.
  bool namedBefore = LineCount(p) > 0 && StartsWith(CurrentLine(p), runner);
  int k = Draw(p, 10);
  std::string line = k == 1 ? "good jump by " + runner : k == 2 ? runner + " with a good jump" : runner + " " + PhraseText(p, 190, "gets a good jump");
  if (namedBefore) line = Draw(p, 10) == 1 ? "good jump" : "he has a good jump";
  AppendTextLine(p, line);
}

// Chooses ball or strike by successive draws, each able to overwrite the last. It also changes the
// stored chance, so it is more than a query and should run once per pitch.
std::string DrawPitchCall(Program& p, int base) {
  GameState& g = GameOf(p);
  std::string call = "BALL";
  if (Draw(p, 100) <= 70) call = "STRIKE";
  if (g.HitAndRunMissed == 1 && Draw(p, 10) <= 9) call = "STRIKE";
  if (g.driver.HitAndRunOn && Draw(p, 10) <= 7) call = "STRIKE";
  // With two strikes and fewer than two outs the chance drops by a fifth, 80 becoming 64.
  // RunnerSafe has been drawn by now, so the lower figure reaches NoThrow and TellCall, not that
  // draw.
  if (g.Outs < 2 && g.Strikes == g.StrikesForStrikeout - 1 && Chance(g, base) < 95) {
    Chance(g, base) = static_cast<int>(RoundHalfEven(0.8 * Chance(g, base)));
  }
  // Cleared after it has weighed on the call above, so with the bases loaded NarratePitch no
  // longer takes it as a reason to tell a swing.
  if (g.driver.SqueezeOn && g.BasesOccupied == Bases{1, 2, 3}) g.HitAndRunMissed = 0;
  // On a full count in this mode the call is drawn afresh. The ball draw comes second and wins
  // when both succeed.
  if (g.PitchByPitchMode == 1 && g.Balls == g.BallsForWalk - 1 && g.Strikes == g.StrikesForStrikeout - 1) {
    if (Draw(p, 2) == 1) call = "STRIKE";
    if (g.Outs < 2 && Draw(p, 3) == 1) call = "BALL";
  }
  CurrentLineData(p).LineFieldSound = 3;
  return call;
}

// The strikeout on the steal's pitch.
void StrikeThree(Program& p) {
  GameState& g = GameOf(p);
  int k = Draw(p, 10);
  if (k == 1) AppendTextLine(p, "strikeout");
  else if (k == 2) AppendTextLine(p, "strike three");
  else AppendPhraseLine(p, 89, "strikeout");
  g.Outs += 1;
  g.ErrorAdjustedOuts += 1;
  g.ScoringSummaryText = g.BatterName + " struck out";
  CreditPlayStat(p, PlayStat::Strikeout);
  CreditPitcherOuts(p, 1);
  CreditPutout(p, 2);
  CreditAtBat(p);
  g.PlayResult = "K";
  SetBatterNotation(p, "K ");
}

enum class PitchEnd { Goes, Over };

// The pitch narrated and counted: strike three may end the half-inning, ball four
// walks the batter and leaves a runner to play on only from second or third.
PitchEnd NarratePitch(Program& p, const std::string& call, StealCall& steal) {
  GameState& g = GameOf(p);
  // A pitchout passes straight on to the throw: this method neither tells it nor changes the count
  // for it.
  if (g.PitchApproach == "PITCHOUT") return PitchEnd::Goes;
  if (call == "STRIKE") {
    int k = Draw(p, 10);
    if (k == 1) AppendTextLine(p, "strike");
    else if (k == 2) AppendTextLine(p, "called strike");
    else AppendPhraseLine(p, 331, "the pitch is a strike");
    // The swing wording overwrites the strike line just appended, so the pitch is told once.
    if (RunnersMoving(p) || g.HitAndRunMissed == 1) {
      int j = Draw(p, 10);
      if (j == 1) SetTextLine(p, g.BatterName + " swings and misses");
      else if (j == 2) SetTextLine(p, "swing and a miss");
      else SetPhraseLine(p, 76, "swing and a miss");
    }
    g.Strikes += 1;
    if (g.Strikes >= g.StrikesForStrikeout) {
      // Set before the outs are checked, because Out needs it to recognise the double play. If the
      // strikeout is the third out, Over ends the attempt and the runner is neither credited nor
      // charged.
      steal.strikeThree = true;
      StrikeThree(p);
      if (g.Outs >= 3) return PitchEnd::Over;
    }
    return PitchEnd::Goes;
  }
  int k = Draw(p, 10);
  if (k == 1) AppendTextLine(p, "ball");
  else if (k == 2) AppendTextLine(p, "ball high");
  else if (k == 3) AppendTextLine(p, "ball low");
  else if (k == 4) AppendTextLine(p, "it's a ball");
  else AppendPhraseLine(p, 330, "the pitch is a ball");
  g.Balls += 1;
  if (g.Balls < g.BallsForWalk) return PitchEnd::Goes;
  g.PlayResult = "W";
  ResolveWalk(p);
  // The bases are read again because ResolveWalk may have moved runners. Only second, third, or
  // second and third together leave a play, and then the new PlayedRunnerBase is what
  // ResolveStealAttempt picks up on return.
  const Bases b = BaseStateOf(g);
  if (b.Empty() || b == Bases{1} || b == Bases{1, 2} || b == Bases{1, 3} || b == Bases{1, 2, 3}) return PitchEnd::Over;
  g.driver.PlayedRunnerBase = b == Bases{2} ? 2 : 3;
  return PitchEnd::Goes;
}

// Takes the base the runner leaves, not the one he is heading for. The results are scoring
// positions: second baseman or shortstop for a throw to second, third baseman for third, and the
// catcher himself for the plate.
int ReceivingFielderFor(const GameState& g, int base) {
  if (base == 1) return g.PitcherSplit == 2 ? 4 : 6;
  return base == 2 ? 5 : 2;
}

// Decides whether the catcher holds the ball. Apart from an ordered no-throw, that takes a runner
// from first already drawn safe, no bunt and nobody breaking from third. A chance of 80 or less
// never qualifies. At 90 it passes the first test half the time, then needs a coin flip, then a
// runner on third or a one-in-three draw, which makes one in twelve with third empty.
bool NoThrow(Program& p, int base) {
  GameState& g = GameOf(p);
  if (g.driver.NoThrowOn == 1) return true;
  if (g.play.RunnerSafe != "Y" || base != 1 || g.BuntOn || Going(g, 3)) return false;
  int c = Chance(g, 1);
  if (c < Draw(p, 20) + 80) return false;
  if (!(c >= Draw(p, 10) + 90 || Draw(p, 2) == 1)) return false;
  return c >= Draw(p, 10) + 90 || RunnerAt(p, 3) != 0 || Draw(p, 3) == 1;
}

void NoThrowLine(Program& p, int base) {
  GameState& g = GameOf(p);
  const std::string& catcher = g.picker.OtherFielderName;
  const std::string runner = RunnerNameAt(p, base);
  int k = Draw(p, 10);
  if (k == 1) AppendTextLine(p, "there will be no throw from " + catcher);
  else if (k == 2 || k == 4) AppendTextLine(p, "no throw from " + catcher);
  else if (k == 3) AppendTextLine(p, catcher + " won't even throw down there");
  else if (k == 5) AppendTextLine(p, runner + " is safe without a throw");
  else AppendTextLine(p, runner + " will be in without a throw");
  PlaceRunnerAtBase(p, std::min(base + 1, 4));
  CurrentLineData(p).LineAnimationCode = 13;
}

// Knows only second and third: a target other than 2 is worded as third. TellThrow therefore words
// a play at the plate itself.
std::string ThrowLine(Program& p, const std::string& catcher, int toBase) {
  int k = Draw(p, 10);
  const char* b = toBase == 2 ? "2nd" : "3rd";
  if (k == 1) return catcher + " fires to " + b;
  if (k == 2) return catcher + " guns to " + b;
  if (k == 3) return catcher + " throws to " + b;
  return catcher + " " + (toBase == 2 ? PhraseText(p, 320, "fires down to 2nd") : PhraseText(p, 321, "fires down to 3rd"));
}

void TellThrow(Program& p, int base) {
  GameState& g = GameOf(p);
  std::string catcher = g.picker.OtherFielderName;
  if (g.NarratorFavoredSide == g.FieldingSide && Draw(p, 4) == 1) catcher = Trim(FielderFirstName(p, 2));
  // A new line is opened first because the Set calls write over the current one, which still holds
  // the pitch.
  OpenLine(p);
  if (base < 3) {
    SetTextLine(p, ThrowLine(p, catcher, base + 1));
    return;
  }
  // A delayed break is told in order: the throw after the trailing runner if one is going, the
  // break for home, the relay, and then the shared line about the plate.
  if (g.driver.DelayedBreakForHome == 1) {
    const std::string& plain = g.picker.OtherFielderName;
    bool trailing = Going(g, 1) || Going(g, 2);
    if (trailing) {
      SetTextLine(p, ThrowLine(p, plain, Going(g, 2) ? 3 : 2));
      OpenLine(p);
    }
    static const char* kBreaks[] = {" is trying for the plate!", " is going for home!", " is running home!", " is going for home"};
    int k = Draw(p, 10);
    SetTextLine(p, Trim(PlayerFirstName(p, g.BattingSide, RunnerAt(p, 3))) + (k <= 4 ? kBreaks[k - 1] : " is breaking for the plate!"));
    if (trailing) {
      OpenLine(p);
      int relay = Going(g, 1) ? (g.PitcherSplit == 2 ? 6 : 4) : 5;
      SetTextLine(p, FielderDisplayName(p, relay) + " fires home");
    }
    OpenLine(p);
  }
  SetPhraseLine(p, 319, "here's the play at the plate");
}

// The catcher's throwing error (only with one runner on, on a throw to second or
// third); returns true when the throw is wild.
bool DrawThrowingError(Program& p, int base) {
  GameState& g = GameOf(p);
  if (base == 3) return false;
  int catcher = FielderIndexAt(p, 2);
  const PlayerRecord* c = FieldingPlayer(p, 2);
  double f = FieldingPctOf(p, g.FieldingSide, catcher, 2);
  // E is a chance out of 10000. A fielding percentage of .995 gives 15 * (50 + 1) = 765, or 7.65
  // percent, before the adjustments below.
  double E = 15 * ((1 - f) * 10000 + 1);
  if (NeedsRestOf(p, g.FieldingSide, catcher) == 1) E *= 1.5;
  // Fifteen times the catcher's errors per 10000 chances passes the bound of 1000
  // for any catcher under .9934: bounded after his own record's correction, every such
  // catcher threw away one steal throw in ten whatever his replay errors. Bounded
  // before it, the correction moves his chance either way.
  const bool bounded = c != nullptr && c->FieldingByPosition[At(FieldingIndex(kRealKind, 2))].GamesAtPosition > 0;
  // The bound applies only to a catcher with games at the position in his real record; for others
  // E goes on as computed.
  if (bounded && E > 1000) E = 1000;
  if (c != nullptr) {
    const FieldingLine& real = c->FieldingByPosition[At(FieldingIndex(kRealKind, 2))];
    const FieldingLine& replay = c->FieldingByPosition[At(FieldingIndex(kReplayKind, 2))];
    if (real.FieldingErrors > 0) {
      auto rate = [](const FieldingLine& l) {
        // The added 1 keeps the divisor above zero for an empty line. Five errors, 500 putouts and
        // 50 assists give 5 / 556, about .009.
        return static_cast<double>(l.FieldingErrors) / (l.FieldingErrors + l.Putouts + l.Assists + 1);
      };
      double rReplay = rate(replay), rReal = rate(real);
      double u = UniformDraw(p);
      double u2 = UniformDraw(p);
      // A replay line without errors has rate 0 and leaves E alone. Otherwise the chance is
      // steered toward the real rate: with .009 real and .012 in the replay the ratio is 1.33, and
      // 765 falls to 229.5.
      if (rReplay > 0 && rReal > 0) {
        double ratio = rReplay / rReal;
        if (ratio > 1 + 0.1 * u) E *= 0.3;
        else if (ratio < 1 - 0.1 * u2) E *= 1.7;
      }
    }
  }
  // A season whose catchers threw away more than the replay's so far: the league's
  // factor at catcher leans this throw's chance its way.
  E *= SeasonErrorFactor(g, 2);
  // One time in three the chance is lifted to at least 10 in 10000, so even a faultless record can
  // yield a wild throw.
  if (Draw(p, 3) == 1 && E < 10) E = 10;
  // Has to follow the minimum above, which would otherwise undo the zero. The forced entry comes
  // later still and beats both, since no draw exceeds 10000.
  if (RunnersOnBase(g) > 1 || g.driver.NoThrowOn == 1) E = 0;
  if (g.play.ForcedEntryUsed.ThrowError) E = 10000;
  if (Draw(p, 10000) > E) return false;
  g.play.FieldingErrorFlag = "Y";
  ChargeFieldingErrorTo(p, 2, catcher);
  CountThrowingError(*p.reports, 2);
  RaiseMisplayBases(g, 1);
  return true;
}

void AnimateThrow(Program& p, int base, bool error) {
  GameState& g = GameOf(p);
  if (base >= 3) return;
  // The runner is drawn 50 past the base's left position when safe and 251 to 350 when out.
  // ReceivingFielder and RunnerSafe must be set before this runs.
  int N = g.play.RunnerSafe == "Y" ? 50 : 250 + Draw(p, 100);
  PlayLinePresentation& line = CurrentLineData(p);
  line.LineAnimationCode = error ? (base == 1 ? 108 : 107) : 101 + base;
  line.LineFielder = g.play.ReceivingFielder;
  line.LineFielderLeft = BaseScreenLeft(base + 1);
  line.LineFielderTop = BaseScreenTop(base + 1) - 40;
  line.LineRunnerTop = BaseScreenTop(base + 1);
  line.LineRunnerLeft = BaseScreenLeft(base + 1) + N;
}

void TellThrowingError(Program& p, int base) {
  GameState& g = GameOf(p);
  const std::string fielder = FielderDisplayName(p, g.play.ReceivingFielder);
  FielderNameOf(p) = fielder;
  if (Draw(p, 2) == 1) {
    // Yields 171 to 173, in step with the high, low and bad wordings chosen next.
    int e = 170 + Draw(p, 3);
    AppendPhraseLine(p, e, e == 171 ? "high throw" : e == 172 ? "low throw" : "bad throw");
    AppendTextLine(p, PhraseText(p, 175, "and it gets past") + " " + fielder + "!");
  } else {
    int k = Draw(p, 10);
    const char* lead = k <= 2 ? "the throw is into " : k == 3 ? "the throw went into " : k <= 5 ? "the throw sailed into " : k == 6 ? "the throw goes into to " : "and the throw went into ";
    // Only bases 1 and 2 get here, because DrawThrowingError refuses a play at the plate. A throw
    // to second runs into center and one to third into left.
    AppendTextLine(p, std::string(lead) + (base == 1 ? "center" : "left") + " field!");
  }
  int catcher = FielderIndexAt(p, 2);
  if (NeedsRestOf(p, g.FieldingSide, catcher) == 1) {
    const std::string name = g.picker.OtherFielderName;
    AppendTextLine(p, name + " looks a little tired");
    const PlayerRecord* c = FieldingPlayer(p, 2);
    AppendTextLine(p, "he's caught" + NumberText(c != nullptr ? c->ConsecutiveGamesCaught : 0) + " straight games");
  }
}

void Slides(Program& p, const std::string& runner, int base) {
  GameState& g = GameOf(p);
  int k = Draw(p, 2);
  AppendTextLine(p, runner + " " + (k == 2 ? PhraseText(p, 322, "with a head first dive") : PhraseText(p, 227, "slides")));
  g.driver.SlidingRunner = RunnerAt(p, base);
  g.driver.SlidingRunnerBase = base;
}

void HighOrLowThrow(Program& p, const std::string& fielder) {
  // The empty line gives the Set calls below something of their own to fill; without it they would
  // overwrite the text already told.
  AppendTextLine(p, "");
  if (Draw(p, 10) <= 3) {
    SetPhraseLine(p, 172, "low throw");
    if (Draw(p, 5) == 1) AppendTextLine(p, fielder + " " + PhraseText(p, 168, "digs it out!"));
  } else {
    SetPhraseLine(p, 171, "high throw");
    if (Draw(p, 5) == 1) {
      AppendTextLine(p, fielder + " " + PhraseText(p, 64, "leaps") + "..");
      AppendPhraseLine(p, 170, "and comes down with it!");
    }
  }
}

// The call at the base; returns whether it was told as close.
bool TellCall(Program& p, int base, const std::string& runner) {
  GameState& g = GameOf(p);
  const std::string fielder = FielderDisplayName(p, g.play.ReceivingFielder);
  int c = Chance(g, base);
  bool close = false;
  // Acts on whichever line is current when called, so it comes after the slide and throw lines. It
  // also puts the fielder's name in place before PickTagPhrase.
  auto sound = [&] {
    CurrentLineData(p).LineFieldSound = 3;
    FielderNameOf(p) = fielder;
  };
  if (g.play.RunnerSafe == "Y") {
    // The bound runs from 41 to 90. A runner safe at 60 gets the tight telling for draws above 20
    // of 50, three times in five; from 90 up he gets the easy one.
    if (c < Draw(p, 50) + 40) {
      if (Draw(p, 2) == 1) {
        AppendPhraseLine(p, 114, "it'll be close");
        close = true;
      }
      if (Draw(p, 2) == 1) Slides(p, runner, base);
      if (Draw(p, 30) == 1 && base < 3) HighOrLowThrow(p, fielder);
      sound();
      if (Draw(p, 5) == 1) PickTagPhrase(p);
      int k = Draw(p, 10);
      if (k <= 2) {
        AppendTextLine(p, "he is..");
        AppendTextLine(p, "safe!");
      } else if (k <= 5) {
        AppendTextLine(p, runner + " " + PhraseText(p, 294, "is safe on a close call"));
      } else if (k == 6) {
        AppendTextLine(p, "..");
        AppendTextLine(p, "safe!");
      } else {
        AppendTextLine(p, "safe!");
      }
    } else {
      CurrentLineData(p).LineFieldSound = 3;
      if (Draw(p, 10) <= 5) {
        int j = Draw(p, 10);
        std::string text = j == 1 ? "he's safe" : j == 2 ? "he's in there" : "safe";
        int a = Draw(p, 50), b = Draw(p, 2);
        if (c > a + 50 && b == 1) text = "he's in there easily";
        AppendTextLine(p, text);
      } else {
        AppendPhraseLine(p, 113, "they'll never get him");
        AppendTextLine(p, "safe");
      }
    }
    CueCrowdNoiseForLine(p);
    CurrentLineData(p).LineUmpireSound = 40;
    return close;
  }
  // The mirror case: an out is tight when the chance was high. The bound is 31 to 100, so 60
  // qualifies for draws below 30 of 70, and 31 or less never does.
  if (Draw(p, 70) + 30 < c) {
    if (Draw(p, 2) == 1) {
      close = true;
      AppendPhraseLine(p, 114, "it'll be close");
    }
    if (Draw(p, 2) == 1) {
      close = true;
      Slides(p, runner, base);
    }
    if (Draw(p, 30) == 1 && base < 3) HighOrLowThrow(p, fielder);
    sound();
    PickTagPhrase(p);
    int k = Draw(p, 10);
    if (k <= 2) {
      AppendTextLine(p, "he is..");
      AppendTextLine(p, "out");
    } else if (k <= 5) {
      AppendTextLine(p, runner + " " + PhraseText(p, 295, "is out on a close call"));
    } else if (k == 6) {
      AppendTextLine(p, "..");
      AppendTextLine(p, "out");
    } else {
      AppendTextLine(p, "out");
    }
  } else {
    if (Draw(p, 3) == 1 && c < 20) AppendPhraseLine(p, 115, "he's dead");
    sound();
    if (Draw(p, 5) == 1) PickTagPhrase(p);
    AppendTextLine(p, Draw(p, 10) == 1 ? "he's out" : "out");
    if (Draw(p, 3) == 1 && c < 20) {
      int k = Draw(p, 10);
      AppendTextLine(p, k == 1 ? "by a mile" : k == 2 ? "not even close" : "he never had a chance");
    }
    if (g.driver.RunnerStealsOnOwn == 1 && g.BasesOccupied == Bases{1}) {
      int k = Draw(p, 10);
      if (k <= 2) AppendTextLine(p, "odd decision by " + runner);
      else if (k <= 4) AppendTextLine(p, "not sure what " + runner + " was thinking");
      else if (k <= 8) AppendTextLine(p, runner + " may have missed a sign");
      else AppendTextLine(p, "strange decision by " + runner);
    }
  }
  // Written after the last line of text because it marks the current line; the safe branch does
  // the same with 40.
  CurrentLineData(p).LineUmpireSound = 50;
  if (g.QuickPlayMode != 1) CueCrowdForOut(p);
  return close;
}


}  // namespace

// Runs one attempt from choice of runner to outcome. Who is safe is drawn early, and the pitch,
// throw and call are then told around it. Several exits return before ApplyStealOutcome: empty
// bases, a pitchout against a bunt, a pitch that ends the play, and the first-and-third
// continuation.
void ResolveStealAttempt(Program& p) {
  GameState& g = GameOf(p);
  if (RunnersOnBase(g) == 0) {
    ClearStealState(p);
    return;
  }
  g.PitcherName = PlayerDisplayName(p, g.FieldingSide, g.PitcherIndex);
  g.play.MarkerFielderSlot = 0;
  // Records who stood where before a walk, steal or error moves anyone.
  for (int s = 1; s <= 4; ++s) g.RunnerAtPlayStart[At(s)] = g.Runners.RunnerOnBase(s);
  if (g.driver.SqueezeOn) g.driver.DelayedBreakForHome = 0;
  g.play.PitcherCoveringFirst = g.play.DeflectedOffPitcher = g.play.SecondBasemanCoveringFirst = g.play.ShortstopCoversThird = "N";
  OpenPlayLogEntry(p);
  g.ScoringSummaryText.clear();

  int base = PlayedBaseOf(p);
  g.driver.PlayedRunnerBase = base;
  AdjustChances(p);
  g.play.RunnerSafe = Draw(p, 100) <= Chance(g, base) ? "Y" : "N";
  int a = Draw(p, 20), b = Draw(p, 100);
  // A second hurdle for all but the best chances, whose bound is 71 to 90. At 60 it applies every
  // time, so the real chance of being safe is 60 percent of 95 percent, or 57. The ordered
  // no-throw below comes last and overrides both draws.
  if (Chance(g, base) <= a + 70 && b <= 5) g.play.RunnerSafe = "N";
  if (g.driver.NoThrowOn == 1) g.play.RunnerSafe = "Y";
  StealCall steal;
  // Only from the eighth inning on does an ordered no-throw count as indifference; earlier the
  // runner is credited with a steal.
  steal.indifference = g.driver.NoThrowOn == 1 && g.Inning > 7;
  steal.wentOnOwn = g.picker.TookOffOnOwn == 1;
  if (PitchoutAgainstBunt(p)) return;

  g.PlayContinuation = "N";
  std::string runner = RunnerNameAt(p, base);
  JumpLine(p, base, runner);
  std::string call = DrawPitchCall(p, base);
  if (NarratePitch(p, call, steal) == PitchEnd::Over) return;
  // Ball four may have changed the played base, so base and name are fetched again. The runner is
  // stored now, before the outcome moves him off the base.
  base = g.driver.PlayedRunnerBase;
  runner = RunnerNameAt(p, base);
  steal.playedRunner = RunnerAt(p, base);

  // With first and third occupied the play stops here unless both managers are of kind C.
  // PlayContinuation names the step that takes over, and RunnerSafe and ReceivingFielder are
  // already set for it.
  if (BaseStateOf(g) == Bases{1, 3} &&
      !(g.SideManagerKind[1] == "C" && g.SideManagerKind[2] == "C")) {
    g.play.ReceivingFielder = ReceivingFielderFor(g, base);
    g.PlayContinuation = "STEAL-13";
    return;
  }
  if (NoThrow(p, base)) {
    NoThrowLine(p, base);
    g.play.RunnerSafe = "Y";
    g.play.FieldingErrorFlag = "N";
    ApplyStealOutcome(p, steal);
    return;
  }
  TellThrow(p, base);
  g.play.ReceivingFielder = ReceivingFielderFor(g, base);
  // Reset before the draw, because DrawThrowingError only ever sets the flag to Y.
  g.play.FieldingErrorFlag = "N";
  g.play.FielderPosition = 2;
  bool error = DrawThrowingError(p, base);
  AnimateThrow(p, base, error);
  bool close = false;
  if (error) {
    TellThrowingError(p, base);
  } else {
    // The squeeze with the bases loaded is drawn afresh on the baserunning rating of the man on
    // third, replacing the earlier result. Without a record the rating counts as 0 and he is out.
    if (g.PitchApproach == "PITCHOUT" && g.driver.SqueezeOn && g.BasesOccupied == Bases{1, 2, 3}) {
      const PlayerRecord* r = BattingPlayer(p, RunnerAt(p, 3));
      g.play.RunnerSafe = Draw(p, 100) <= (r != nullptr ? r->BaseRunningRating : 0) ? "Y" : "N";
      runner = RunnerNameAt(p, 3);
    }
    close = TellCall(p, base, Trim(runner));
  }
  if (Draw(p, 3) == 1 && !error && close && base == 1 && g.driver.NoThrowOn != 1) {
    g.play.ReviewablePlayCode = g.play.RunnerSafe == "N" ? "STEAL-OUT" : "STEAL-SAFE";
  }
  // A wild throw makes the runner safe even if he was drawn out.
  if (error) g.play.RunnerSafe = "Y";
  ApplyStealOutcome(p, steal);
}

}  // namespace bb
