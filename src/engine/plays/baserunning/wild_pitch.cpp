// Wild pitches, passed balls and balks ("WP", "PB", "BK"), and the ball that gets
// away from the catcher ("BALL-WP", "BALL-PB"). The event is charged to the pitcher
// or the catcher and every runner who can moves up a base; now and then the defence
// has a play at home on the runner from third, or throws out a runner trying for
// third. A ball that gets away is told as a ball and left to runner advancement.
#include <algorithm>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/baserunning/baserunning_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/plays/pitch_event_handlers.h"
#include "engine/plays/pitch_events/pitch_wordings.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/play_log.h"
#include "engine/session/scoring/scoring.h"
#include "engine/narration/play_narration.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// The crowd on the next line: a cheer when the home side bats, a groan when it
// fields, louder with the bases loaded.
void CueNextLineCrowd(Program& p) {
  GameState& g = GameOf(p);
  // The cue is set ahead of its text, so callers must run this before they append the line the
  // crowd should react to.
  PlayLinePresentation& next = NextLineData(p);
  next.LineSoundCue = g.BattingSide == 2 ? 60 : 70;
  next.LineSoundVolume = g.BasesOccupied == Bases{1, 2, 3} ? 0.8 : 0.5;
}

// The describer rewrites the message through the reference. If it leaves the text alone, the line
// simply reads "ball".
void AppendMessageLine(Program& p, void (*describe)(Program&, std::string&)) {
  std::string message = "ball";
  describe(p, message);
  AppendTextLine(p, message);
}

void LowBallLine(Program& p) {
  // One pitch in ten is plain low, four are low and inside, and five low and outside.
  int k = Roll(p, 10);
  AppendMessageLine(p, k == 1 ? DescribeLowBall : k <= 5 ? DescribeLowInsideBall : DescribeLowOutsideBall);
}

void BallPlaceLine(Program& p) {
  int k = Roll(p, 10);
  if (k == 1) AppendPhraseLine(p, 72, "ball high");
  else if (k == 2) AppendPhraseLine(p, 78, "low and away");
  else if (k == 3) AppendPhraseLine(p, 79, "high and away");
  else if (k == 4) AppendPhraseLine(p, 74, "ball inside");
  else if (k == 5) AppendPhraseLine(p, 75, "ball outside");
  else AppendPhraseLine(p, 73, "ball low");
}

// The catcher can't handle it, on a line that ends with "!".
void CatcherMissesLine(Program& p) {
  const std::string catcher = CatcherName(p);
  if (Roll(p, 2) == 1) AppendTextLine(p, catcher + " " + PhraseText(p, 120, "can't handle it"));
  else AppendTextLine(p, PhraseText(p, 121, "it gets past") + " " + catcher);
  // The line is read back, trimmed and stored again so that no trailing blank stands before the
  // exclamation mark.
  SetTextLine(p, Trim(CurrentLine(p)));
  EndLineWithExclamation(p);
}

// Tells the loose ball and charges nobody. The runners are left to the continuation code, which
// keeps the difference between the two kinds of ball.
void BallGetsAway(Program& p) {
  GameState& g = GameOf(p);
  // Out of 20 rolls, 14 put the ball in the dirt; the others spread over inside, outside, high and
  // low pitches.
  int k = Roll(p, 20);
  if (k == 1) {
    AppendMessageLine(p, DescribeWayInsideBall);
    if (OneIn(p, 10)) AppendPhraseLine(p, 47, "it almost hit him");
  } else if (k == 2) {
    AppendMessageLine(p, DescribeWayOutsideBall);
  } else if (k == 3) {
    AppendMessageLine(p, DescribeVeryHighBall);
  } else if (k <= 5) {
    LowBallLine(p);
  } else if (k == 6) {
    BallPlaceLine(p);
  } else {
    AppendMessageLine(p, DescribeBallInDirt);
  }
  CueNextLineCrowd(p);
  CatcherMissesLine(p);
  g.PlayContinuation = g.PlayResult == "BALL-WP" ? "CONTINUE-BALL-WP" : "CONTINUE-BALL-PB";
  // When the play isn't shown, the runners are advanced here at once, and the continuation is then
  // reset to "N" so that the code set above doesn't stay pending.
  if (!PlayShown(g)) {
    AdvanceOnBallNotInPlay(p);
    g.PlayContinuation = "N";
  }
}

// ---- The charges, with the count held at 250 before one is added.
void RaiseCapped(std::uint8_t& v, int by) {
  if (by > 0 && v > 250) v = 250;
  // The sum is done in int, so taking 1 from a count of 0 gives -1 and is clamped to 0 instead of
  // wrapping to 255. Going up by one, a count stops at 251: 251 is first cut to 250, then raised.
  v = static_cast<std::uint8_t>(std::clamp(v + by, 0, 255));
}

// Returns the pitcher's game count after the change, for CountRemark. Playoff games keep their own
// record and return 0, as does a missing player, so no remark follows. A negative amount takes a
// charge back.
int ChargeWildPitch(Program& p, int by) {
  GameState& g = GameOf(p);
  if (InPlayoffGame(p)) {
    PlayoffStatsRecord* po = FieldingPlayoff(p, 1);
    if (po != nullptr) RaiseCapped(po->PlayoffPitchingTotals.WildPitches, by);
    return 0;
  }
  PlayerRecord* r = GamePlayer(p, g.FieldingSide, g.PitcherIndex);
  if (r == nullptr) return 0;
  // The replay and game totals must change together. The kinds count from 1 and the array from 0,
  // hence the minus one.
  for (int kind : {kReplayKind, kGameKind}) RaiseCapped(r->PitchingTotals[At(kind - 1)].WildPitches, by);
  return r->PitchingTotals[At(kGameKind - 1)].WildPitches;
}

// Works like ChargeWildPitch, with the same 0 for playoffs and missing records, but the charge
// goes to the player at position 2, the catcher.
int ChargePassedBall(Program& p, int by) {
  if (InPlayoffGame(p)) {
    PlayoffStatsRecord* po = FieldingPlayoff(p, 2);
    if (po != nullptr) RaiseCapped(po->PlayoffPassedBalls, by);
    return 0;
  }
  PlayerRecord* c = FieldingPlayer(p, 2);
  if (c == nullptr) return 0;
  for (int kind : {kReplayKind, kGameKind}) RaiseCapped(c->PassedBalls[At(kind - 1)], by);
  return c->PassedBalls[At(kGameKind - 1)];
}

// Unlike the other two charges it returns no count, since a balk draws no remark on the total.
void ChargeBalk(Program& p) {
  GameState& g = GameOf(p);
  if (InPlayoffGame(p)) {
    if (PlayoffStatsRecord* po = FieldingPlayoff(p, 1)) AddSaturating(po->PlayoffPitchingTotals.Balks, 1);
    return;
  }
  if (PlayerRecord* r = GamePlayer(p, g.FieldingSide, g.PitcherIndex)) {
    for (int kind : {kReplayKind, kGameKind}) AddSaturating(r->PitchingTotals[At(kind - 1)].Balks, 1);
  }
}

// The count remark of a third wild pitch or passed ball of the game: a highlight
// past four; the boos of the home crowd on the remark, with their volume.
void CountRemark(Program& p, int count, const std::string& what, const std::string& who) {
  GameState& g = GameOf(p);
  // This also stops the 0 that the charge functions return in a playoff game or when there is no
  // record.
  if (count <= 2) return;
  AppendTextLine(p, std::to_string(count) + what + who + " today!");
  if (count > 4) g.HighlightMarked = "Y";
  // Side 2 in the field means the home crowd is watching its own club fail. The cue goes on the
  // remark itself, so it is set after the line is appended.
  if (g.FieldingSide == 2) {
    CurrentLineData(p).LineSoundCue = 90;
    CurrentLineData(p).LineSoundVolume = g.BasesOccupied == Bases{1, 2, 3} ? 0.8 : 0.5;
  }
}

void DescribeWildPitch(Program& p) {
  GameState& g = GameOf(p);
  const std::string catcher = CatcherName(p);
  // On an intentional walk the pitch can miss in one way only, so no roll is made for its place.
  if (g.IntentionalWalkOn) {
    AppendTextLine(p, g.PitcherName + " threw one over " + g.BatterName + "!");
    return;
  }
  int k = Roll(p, 10);
  if (k == 1) {
    AppendMessageLine(p, DescribeWayInsideBall);
    if (OneIn(p, 3)) AppendPhraseLine(p, 47, "it almost hit him");
  } else if (k == 2) {
    AppendMessageLine(p, DescribeWayOutsideBall);
  } else if (k == 3) {
    AppendMessageLine(p, DescribeVeryHighBall);
    AppendTextLine(p, PhraseText(p, 67, "over the head of") + " " + catcher);
  } else if (k <= 5) {
    LowBallLine(p);
  } else {
    AppendMessageLine(p, DescribeBallInDirt);
  }
}

// Returns false when the pitch went into the dugout or the stands (no backstop line).
bool TellWildPitch(Program& p) {
  GameState& g = GameOf(p);
  g.ErrorNotation = "WP";
  CueNextLineCrowd(p);
  // About one curve in 1000 is lost altogether, outside an intentional walk.
  if (g.pitchEvents.PitchType == "CURVE" && !g.IntentionalWalkOn && OneIn(p, 1000)) {
    AppendTextLine(p, "wow!");
    AppendTextLine(p, "he lost that pitch!");
    const PlayerRecord* pitcher = GamePlayer(p, g.FieldingSide, g.PitcherIndex);
    // With no record for the pitcher he is treated as right-handed, which sends the ball toward
    // third.
    bool lefty = pitcher != nullptr && pitcher->Throws == 'L';
    AppendTextLine(p, lefty ? "into the 1st base dugout!" : "into the 3rd base dugout!");
    // This replaces the dugout line just written, so one landing place is told and not two.
    if (OneIn(p, 10)) SetTextLine(p, "into the stands!");
    return false;
  }
  DescribeWildPitch(p);
  return true;
}

// The last throw over before a balk called for too many pickoff attempts.
void NarratePickoffThrowBeforeBalk(Program& p) {
  GameState& g = GameOf(p);
  // A pickoff base outside 1 to 3 is pulled to the nearest base, so 0 becomes first.
  int base = std::clamp(g.driver.PickoffBase, 1, 3);
  g.driver.PlayedRunnerBase = base;
  // First base is covered by fielder 3 and third by 5. At second the shortstop takes the throw one
  // time in three and the second baseman otherwise.
  int fielder = base == 1 ? 3 : base == 3 ? 5 : (OneIn(p, 3) ? 6 : 4);
  g.play.ReceivingFielder = fielder;
  g.picker.OtherFielderName = FielderDisplayName(p, 3);
  int v = Roll(p, 10);
  const char* verb = v <= 3 ? " throws to " : v == 4 ? " throws quickly to " : " fires to ";
  int k = Roll(p, 10);
  std::string word = BaseWord(base);
  if (k <= 2) AppendTextLine(p, "quick throw to " + word);
  else if (k == 3) AppendTextLine(p, "quick move to " + word);
  else AppendTextLine(p, g.PitcherName + verb + word);
  ShowThrowToBase(p, base, fielder);
  // The runner is safe on this throw without a roll, because the balk that follows moves him up.
  AppendTextLine(p, "safe");
}

// There are two kinds of balk. The one for too many pickoff attempts tells the last throw and then
// the rule; the other just names the balk, with a dropped ball one time in 1000.
void TellBalk(Program& p) {
  GameState& g = GameOf(p);
  bool limit = g.play.PickoffLimitBalk == 1;
  if (!limit && OneIn(p, 1000)) {
    AppendTextLine(p, g.PitcherName + " drops the ball");
    OpenLine(p);
  }
  if (limit) NarratePickoffThrowBeforeBalk(p);
  else AppendPhraseLine(p, 124, "he balked");
  if (Roll(p, 2) == 1) SetTextLine(p, g.PitcherName + " balked");
  if (limit) {
    // The count starts again once the limit has been called; left as it was, it would still hold
    // the attempts already punished.
    g.PickoffAttempts = 0;
    AppendTextLine(p, "too many pickoff attempts");
    AppendTextLine(p, "by rule, that's a balk");
  }
  // The crowd is cued on the next line, but the umpire's call belongs to the current one.
  CueNextLineCrowd(p);
  CurrentLineData(p).LineUmpireSound = 110;
  ChargeBalk(p);
}

void TellChargeLine(Program& p) {
  GameState& g = GameOf(p);
  const std::string catcher = CatcherName(p);
  if (g.PlayResult == "WP") {
    AppendPhraseLine(p, 122, "wild pitch");
      // The charge is made inside this argument, so dropping the remark would also drop the wild
      // pitch from the statistics. The passed ball below works the same way.
      CountRemark(p, ChargeWildPitch(p, 1), " wild pitches for ", g.PitcherName);
    return;
  }
  AppendPhraseLine(p, 123, "passed ball");
  CountRemark(p, ChargePassedBall(p, 1), " passed balls for ", catcher);
  int catcherIndex = CatcherIndex(p);
  // The remark needs both a catcher due for rest and the fatigue rule switched on.
  if (NeedsRestOf(p, g.FieldingSide, catcherIndex) == 1 && GameRulesOf(p).CatcherFatigueRule == 1) {
    AppendTextLine(p, catcher + " looks a little tired");
    const PlayerRecord* c = FieldingPlayer(p, 2);
    AppendTextLine(p, "he's caught" + NumberText(c != nullptr ? c->ConsecutiveGamesCaught : 0) + " straight games");
  }
}

// Sets the text and the animation only; the caller still has to move the runner with
// AdvanceRunnerOneBase. Base 4 is home.
void RunnerLine(Program& p, const std::string& text, int base) {
  AppendTextLine(p, text);
  PlaceRunnerAtBase(p, base);
  CurrentLineData(p).LineAnimationCode = 13;
}

// A passed ball gives a base on a misplay to the runners on second and third and to
// those past the plate who gained one already.
void PassedBallMisplays(GameState& g) {
  // Slots 2 and 3 count whenever they are occupied, but slot 4 only if it already holds a misplay
  // base. The result therefore depends on whether this runs before or after a runner is advanced.
  for (int s = 2; s <= 4; ++s) {
    RunnerValues& v = g.Runners.slot[At(s)];
    if (v.RunnerOnBase != 0 && (s <= 3 || v.RunnerMisplayBases > 0)) v.RunnerMisplayBases += 1;
  }
  for (PastPlateRunner& r : g.Runners.RunnersPastPlate) {
    if (r.values.RunnerMisplayBases > 0) r.values.RunnerMisplayBases += 1;
  }
}

// Rolls a chain of chances, each tried when the one before fails. A runner rated 0, or without a
// record, scores about 84 times in 100, and one rated 5 about 92 times.
bool ThirdRunnerScoresWithFirstAndThird(Program& p) {
  const PlayerRecord* r = BattingPlayer(p, RunnerAt(p, 3));
  int rating = r != nullptr ? r->BaseRunningRating : 0;
  bool a = Roll(p, 100) <= 95;
  bool b = a && (Roll(p, 10) <= 8 || rating >= Roll(p, 10));
  if (b) return true;
  if (OneIn(p, 3)) return true;
  bool c = OneIn(p, 3);
  return c && rating >= 3 + Roll(p, 4);
}

// Works from the lead runner back, because each runner moves only if the base ahead is empty by
// then. With first and third occupied, the man on third may stay while the man on first still
// takes second.
void MoveRunners(Program& p, bool passed) {
  GameState& g = GameOf(p);
  // This copy keeps the bases as they were at the pitch; the tests below need that picture after
  // runners have moved.
  const Bases bases = g.BasesOccupied;
  if (RunnerAt(p, 3) != 0) {
    bool scores = bases == Bases{3} || bases == Bases{2, 3} || bases == Bases{1, 2, 3} || g.PlayResult == "BK" ||
                  (bases == Bases{1, 3} && ThirdRunnerScoresWithFirstAndThird(p));
    if (scores) {
      RunnerLine(p, RunnerNameAt(p, 3) + " scores", 4);
      AppendBatterNotation(p, ",3H ");
      if (passed) PassedBallMisplays(g);
      AdvanceRunnerOneBase(p, 3);
      ScoreRunner(p, 4);
    }
  }
  bool firstAnimated = false;
  if (RunnerAt(p, 2) != 0 && RunnerAt(p, 3) == 0) {
    RunnerLine(p, RunnerNameAt(p, 2) + " to third", 3);
    if (RunnerAt(p, 1) != 0) {
      // A held runner still advances; he is only animated on his own line instead of together with
      // the man ahead. For a runner rated 3 that is one chance in five times three in five, or 12
      // in 100.
      bool held = bases == Bases{1, 2} && OneIn(p, 5);
      const PlayerRecord* r = BattingPlayer(p, RunnerAt(p, 1));
      held = held && (r != nullptr ? r->BaseRunningRating : 0) <= Roll(p, 5);
      firstAnimated = !held;
    }
    AppendBatterNotation(p, ",23 ");
    if (passed) g.Runners.slot[2].RunnerMisplayBases += 2;
    AdvanceRunnerOneBase(p, 2);
  }
  if (RunnerAt(p, 1) != 0 && RunnerAt(p, 2) == 0) {
    AppendTextLine(p, RunnerNameAt(p, 1) + " to second");
    if (!firstAnimated) {
      PlaceRunnerAtBase(p, 2);
      CurrentLineData(p).LineAnimationCode = 13;
    }
    AppendBatterNotation(p, ",12 ");
    if (passed) g.Runners.slot[1].RunnerMisplayBases = 2;
    AdvanceRunnerOneBase(p, 1);
    // This comes after the advance, when the runner from first is in slot 2, and it applies to
    // wild pitches and balks as well as passed balls.
    g.Runners.slot[2].RunnerMisplayBases += 1;
  }
}

// Runs after MoveRunners. A man on second with third empty then must have started on first, so
// this is a try for a second extra base on the same pitch.
void TryForThird(Program& p, bool passed) {
  GameState& g = GameOf(p);
  if (RunnerAt(p, 3) != 0 || RunnerAt(p, 2) == 0 || !OneIn(p, 100)) return;
  const PlayerRecord* r = BattingPlayer(p, RunnerAt(p, 2));
  // The bar is 7 to 10, so a runner rated 8 goes on half of the rolls and one rated 6 or less
  // stays put.
  if ((r != nullptr ? r->BaseRunningRating : 0) < 6 + Roll(p, 4)) return;
  const std::string runner = RunnerNameAt(p, 2);
  // The call is settled before the throw is told, and the lines below only report it.
  g.play.RunnerSafe = Roll(p, 100) <= 75 ? "Y" : "N";
  g.play.FielderPosition = 2;
  g.play.ReceivingFielder = 5;
  AppendTextLine(p, runner + " is going for third!");
  AppendTextLine(p, CatcherName(p) + " fires to third");
  ShowThrowToBase(p, 3, 5);
  CurrentLineData(p).LineAnimationCode = 103;
  if (OneIn(p, 3)) AppendTextLine(p, runner + " slides");
  if (g.play.RunnerSafe == "N") {
    AppendTextLine(p, "out!");
    ClearRunnerSlot(p, 2);
    CountRunnerOut(p);
    g.ScoringSummaryText += ", runner out";
    if (g.QuickPlayMode != 1) CueCrowdForOut(p);
    CreditPitcherOuts(p, 1);
    CreditPutout(p, 5);
    AppendBatterNotation(p, "/25 ");
    return;
  }
  AppendTextLine(p, "safe!");
  CueCrowdNoiseForLine(p);
  CurrentLineData(p).LineUmpireSound = 40;
  // The misplay base is added while he is still in slot 2, so it has to come before the advance.
  g.Runners.slot[2].RunnerMisplayBases += 1;
  AdvanceRunnerOneBase(p, 2);
  AppendBatterNotation(p, ",23 ");
  if (passed) PassedBallMisplays(g);
}

// The defence has a play at home on the runner from third.
void PlayAtHomeOnWildPitch(Program& p) {
  GameState& g = GameOf(p);
  const std::string runner = RunnerNameAt(p, 3);
  const std::string catcher = CatcherName(p);
  const std::string pitcher = FielderDisplayName(p, 1);
  bool onlyThird = g.BasesOccupied == Bases{3};
  AppendTextLine(p, "they'll have a play on " + runner);
  int k = Roll(p, 10);
  AppendTextLine(p, catcher + (k <= 2 ? " tosses to " : k <= 4 ? " fires to " : " flips to ") + pitcher);
  int s = Roll(p, 10);
  if (s == 1) AppendTextLine(p, runner + " slides");
  else if (s == 2) AppendTextLine(p, runner + " dives");
  else if (s == 3) AppendTextLine(p, pitcher + " dives to make a tag ");
  // The sliding runner is noted before the call, because an out empties slot 3.
  g.driver.SlidingRunner = RunnerAt(p, 3);
  g.driver.SlidingRunnerBase = 3;
  if (OneIn(p, 5)) {
    AppendTextLine(p, "..");
    if (OneIn(p, 5)) AppendTextLine(p, "..");
  }
  // Three times in ten he is out, with the putout to the pitcher covering and the assist to the
  // catcher.
  if (Roll(p, 10) <= 3) {
    AppendTextLine(p, "out!");
    CountRunnerOut(p);
    g.ScoringSummaryText += ", runner out";
    if (g.QuickPlayMode != 1) CueCrowdForOut(p);
    CreditPitcherOuts(p, 1);
    CreditPutout(p, 1);
    CreditAssist(p, 2);
    ClearRunnerSlot(p, 3);
    // After a third out no other runner moves up, so the charge TellChargeLine has already made is
    // taken back by charging -1.
    if (g.Outs >= 3 || onlyThird) {
      if (g.PlayResult == "WP") ChargeWildPitch(p, -1);
      else ChargePassedBall(p, -1);
    }
  } else {
    AppendTextLine(p, "safe!");
    CueCrowdNoiseForLine(p);
    CurrentLineData(p).LineUmpireSound = 40;
  }
  if (g.Outs >= 3) return;
  // A runner still in slot 3 was called safe. Whether he scored or was put out, third is free for
  // the man from second.
  if (RunnerAt(p, 3) != 0) {
    RunnerLine(p, runner + " scores", 4);
    AdvanceRunnerOneBase(p, 3);
    ScoreRunner(p, 4);
  }
  if (RunnerAt(p, 2) != 0) {
    RunnerLine(p, RunnerNameAt(p, 2) + " to third", 3);
    AdvanceRunnerOneBase(p, 2);
  }
  if (RunnerAt(p, 1) != 0) {
    RunnerLine(p, RunnerNameAt(p, 1) + " to second", 2);
    AdvanceRunnerOneBase(p, 1);
  }
}

void PitchRemarks(Program& p) {
  GameState& g = GameOf(p);
  const ResultCode& r = g.PlayResult;
  const std::string catcher = CatcherName(p);
  if (r == "WP") RollPitcherStruggleRemark(p);
  if (g.pitchEvents.PitchType == "KNUCKLE" && OneIn(p, 3)) {
    if (r == "PB") AppendTextLine(p, OneIn(p, 10) ? "that knuckler danced away from " + catcher : catcher + " lost that knuckler");
    else if (r == "WP") AppendTextLine(p, g.PitcherName + " lost that knuckler");
  }
  // The speed must beat 91 plus a roll of up to 100, so 93 is the slowest that can pass. At 98 the
  // rolls 1 to 6 pass, and with the one in three before it that makes 2 fastballs in 100.
  if (g.pitchEvents.PitchType == "FAST" && OneIn(p, 3) && g.pitchEvents.PitchSpeed > 91 + Roll(p, 100)) {
    std::string speed = NumberText(g.pitchEvents.PitchSpeed);
    if (r == "WP") AppendTextLine(p, "that was a wild" + speed + " mph fastball!");
    else if (r == "PB") AppendTextLine(p, catcher + " couldn't catch that" + speed + " mph fastball");
  }
}

}  // namespace

void ResolveWildPitch(Program& p) {
  GameState& g = GameOf(p);
  ClearPlayIncidents(p);
  // With third empty, about 28 in 100 of these pitches become a mere ball that gets away. The
  // count test keeps ball four out: with four balls for a walk, a count of three fails it.
  if ((g.PlayResult == "WP" || g.PlayResult == "PB") && g.Balls < g.BallsForWalk - 1 && RunnerAt(p, 3) == 0 && Roll(p, 1000) <= 276) {
    g.PlayResult = g.PlayResult == "WP" ? "BALL-WP" : "BALL-PB";
  }
  if (g.PlayResult == "BALL-WP" || g.PlayResult == "BALL-PB") {
    BallGetsAway(p);
    return;
  }
  const std::string code = g.PlayResult;
  bool passed = code == "PB";
  g.play.SacrificeCredit = 0;
  OpenPlayLogEntry(p);
  g.ScoringSummaryText = code == "WP" ? "Wild pitch" : passed ? "Passed ball" : "Balk";
  SetBatterNotation(p, code + " ");
  if (passed) g.InningPassedBalls[At(g.FieldingSide)][At(InningRow(g.Inning))] += 1;
  FielderNameOf(p) = CatcherName(p);
  // Stays true unless TellWildPitch sends the ball into the dugout or the stands, where "all the
  // way to the backstop" would contradict it.
  bool backstop = true;
  if (code == "WP") {
    backstop = TellWildPitch(p);
  } else if (passed) {
    g.ErrorNotation = "PB";
    CueNextLineCrowd(p);
    BallPlaceLine(p);
    CatcherMissesLine(p);
  }
  if (code != "BK") {
    if (backstop && OneIn(p, 5)) AppendPhraseLine(p, 119, "all the way to the backstop");
    TellChargeLine(p);
  } else {
    TellBalk(p);
  }
  const Bases bases = g.BasesOccupied;
  // A play at home needs third base and at least one other occupied, and a pitch other than a
  // balk. A runner rated 5 then draws one 6 times in 100: one in ten, times three rolls in five.
  if ((bases == Bases{1, 3} || bases == Bases{2, 3} || bases == Bases{1, 2, 3}) && code != "BK" && OneIn(p, 10)) {
    const PlayerRecord* r = BattingPlayer(p, RunnerAt(p, 3));
    if ((r != nullptr ? r->BaseRunningRating : 0) < 3 + Roll(p, 5)) {
      PlayAtHomeOnWildPitch(p);
      return;
    }
  }
  MoveRunners(p, passed);
  // This depends on the bases as MoveRunners leaves them, so the order matters. A balk gives one
  // base and no more.
  if (code != "BK") TryForThird(p, passed);
  PitchRemarks(p);
  CurrentLineData(p).LineAnimationCode = 13;
}

}  // namespace bb
