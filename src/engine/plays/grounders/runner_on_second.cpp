// A grounder or bad bunt with only a runner on second: he is looked back and holds,
// or runs to third; the fielder throws to first for the batter or to third for the
// runner; the receiver may drop the throw and the thrower may throw it away.
#include <cstdlib>

#include "engine/plays/ground_ball.h"
#include "engine/plays/grounders/grounder_plays.h"
#include "engine/plays/grounders/grounder_tools.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "engine/narration/short_pickers.h"
#include "program/program.h"
#include "records/player/player_record.h"

namespace bb {
namespace {

// Carries one play's decisions from step to step; ResolveGrounderRunnerOnSecond builds it afresh
// for each grounder.
struct Lone {
  // With 1 he stays on second; with 0 he has already been moved to slot 3 before any throw is
  // chosen.
  int held = 0;
  // Fielding position of the man taking the throw: 1, 3 or 4 means a play at first, 5 or 6 a play
  // at third.
  int receiver = 3;
  int runner = 0;  // the runner who began on second
  std::string runnerName;
};

// The fielder looks the runner back, or he runs to third at once.
void RunnerHoldsOrRuns(Program& p, Lone& l) {
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  int rating = RunnerSpeed(p, 2);
  bool slow = g.BallHardness == "S";
  int held = 0;
  if (f == 5) {
    held = 1;
    // On a slow ball speed can beat the look back: a draw of 2 needs a rating of at least 5.
    if (slow && rating >= Draw(p, 5) + 3) held = 0;
  } else if (f == 6) {
    held = g.BallLocation != 64 ? 1 : 0;
    if (RunnersMovingOnPitch(p)) held = 0;
    if (Draw(p, 3) == 1 && slow && rating >= Draw(p, 5) + 5) held = 0;
  } else if (f == 1) {
    if (Draw(p, 10) < 10) held = 1;
    if (slow && rating >= Draw(p, 5) + 3) held = 0;
    if (RunnersMovingOnPitch(p)) held = 0;
  }
  // Comes after the fielder cases so that two outs or a bunt overrides any hold they chose.
  if (g.Outs > 1 || BuntIsOn(p)) held = 0;
  l.held = held;
  GrounderOf(p).RunnerOnSecondStep = held;
  // From here on a running man is in slot 3, which is why the later steps read his speed and name
  // from there.
  if (held == 0) AdvanceRunnerOneBase(p, 2);
  else if (g.play.DivingPlayFlag != 1) AppendPhraseLine(p, 385, "he looks the runner back to 2nd");
}

// Who takes the throw.
void ChooseReceiver(Program& p, Lone& l) {
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  // Later tests overwrite earlier ones, so their order is the priority: a drag bunt with the bunt
  // on beats the bad bunt, which beats the plain bunt.
  int r = 3;
  if (g.BallLocation == 3 && Draw(p, 7) == 1 && f != 1) r = 1;
  if (g.BallLocation == 30 && Draw(p, 15) == 1 && f != 1) r = 1;
  if (g.BallLocation == 43 && f == 3) r = 1;
  if (BuntIsOn(p)) r = f == 4 ? 1 : 4;
  // Sends the play to third, with the third baseman receiving when the shortstop fielded the ball
  // himself.
  if (g.PlayResult == "BADBUNT" && g.Outs < 2) r = f == 6 ? 5 : 6;
  if (g.play.DragBuntFlag == 1 && BuntIsOn(p)) r = 1;
  l.receiver = r;
}

// The fielder is inclined to throw the runner out at third.
bool InclinedToThrowToThird(Program& p, const Lone& l) {
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  int zone = g.BallLocation;
  bool bunt = BuntIsOn(p);
  int rating = RunnerSpeed(p, 3);
  bool flag = false;
  if (f == 3 && !bunt) flag = (zone == 3 && Draw(p, 40) == 1) || (zone == 43 && Draw(p, 10) == 1);
  if (f == 4) flag = (zone == 43 && Draw(p, 50) == 1) || (zone == 4 && Draw(p, 4) == 1) || (zone == 64 && Draw(p, 2) == 1);
  if (f == 6 && !bunt) flag = (zone == 56 && Draw(p, 2) == 1) || (zone == 6 && Draw(p, 5) == 1) || (zone == 64 && Draw(p, 10) == 1);
  // Without a bunt most inclinations are dropped again: a shortstop's ball in zone 56 that drew 1
  // still needs a draw of 8 or more here, then has to survive the speed test.
  if (!bunt) {
    if (Draw(p, 10) <= 7) flag = false;
    if (Draw(p, 2) == 1 && rating <= Draw(p, 9)) flag = false;
  }
  (void)l;
  return flag;
}

// The throw to third and its outcome.
void MaybeThrowToThird(Program& p, Lone& l) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  // Reset ahead of every early return, because ResultOfTheThrow reads it even when nobody throws
  // to third.
  s.ThrowToThirdOutcome = 0;
  if (l.held == 1) return;
  int f = g.play.FielderPosition;
  const PlayerRecord* fielder = FielderAt(p, f);
  // Without a fielder record, or outside positions 1 to 9, the range is 0 and only the coin draw
  // below can make him ready.
  int range = fielder != nullptr && f >= 1 && f <= 9 ? fielder->FieldingRange[static_cast<std::size_t>(f - 1)] : 0;
  int rating = RunnerSpeed(p, 3);
  bool ready = Draw(p, 2) == 1 || range >= Draw(p, 9) + 1;
  if (!ready || !(Draw(p, 3) == 1 || rating <= Draw(p, 9))) return;
  bool flag = InclinedToThrowToThird(p, l);
  const std::string& speed = g.BallHardness;
  if (!flag || g.Outs >= 2) return;
  if (!(StartsWith(speed, "L") || (speed == "M" && Draw(p, 3) == 1))) return;
  // The throw is given up only when the first draw is 1, the game is late and the margin is four
  // or more: with a second draw of 2, inning 7 is late and inning 6 is not.
  bool worth = Draw(p, 3) != 1 || g.Inning <= Draw(p, 4) + 4 || std::abs(g.RunsBySide[1] - g.RunsBySide[2]) < 4;
  if (!worth) return;
  l.receiver = 5;
  s.ThrowToThirdOutcome = 1;
  // The call is settled here and only told later: 1 is out, 2 is safe, and a fielder with good
  // range may turn a 2 back into 1.
  if (Draw(p, 3) == 1 && (Draw(p, 3) == 1 || rating >= Draw(p, 10))) {
    s.ThrowToThirdOutcome = 2;
    if (Draw(p, 2) == 1 && FielderRangeAt(p, f) >= Draw(p, 10)) s.ThrowToThirdOutcome = 1;
  }
}

// The throw, by receiver.
void TellTheThrow(Program& p, Lone& l) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  int f = g.play.FielderPosition;
  int r = l.receiver;
  if (r == 1 || r == 4) {
    if (r == 1) g.play.PitcherCoveringFirst = "Y";
    else g.play.SecondBasemanCoveringFirst = "Y";
    TellCoveringAtFirst(p, r);
    return;
  }
  if (r == 3 && f == 3) {
    AppendPhraseLine(p, 167, "he'll take it to 1st himself");
    g.play.UnassistedPlayFlag = 1;
    CurrentLineData(p).LineAnimationCode = 93;
    PlaceFielderAtBase(p, g.PlayLineCount, 3, 1);
    int d10 = Draw(p, 10);
    if (d10 == 1 && BatterSpeed(p) > Draw(p, 5) + 5) AnnounceRaceToBag(p);
    return;
  }
  if (r == 3) {
    // The thrower is recorded before the roll; MaybeTakeBackError later uses this position if the
    // error is withdrawn.
    s.ErrorFielderPosition = f;
    s.ErrorFielderIndex = FielderIndexAt(p, f);
    NarrateThrowToFirst(p);
    RollThrowingError(p);
    int d50 = Draw(p, 50);
    if (g.play.FieldingErrorFlag == "Y" || (d50 == 1 && FielderRangeAt(p, 3) >= Draw(p, 10))) NarrateThrowAndScoop(p);
    return;
  }
  std::string name = FielderDisplayName(p, f);
  // Copied before the new line is appended, since CurrentLine then means that new line. If the
  // earlier line began or ended with the fielder's name, the throw is told with "he" instead of
  // repeating it.
  const std::string before = CurrentLine(p);
  AppendTextLine(p, name + " throws to third");
  if (g.PlayResult != "BADBUNT") {
    bool named = !name.empty() && (StartsWith(before, name) || EndsWith(TrimRight(before), name));
    SetTextLine(p, named ? std::string("he throws to third!") : name + " throws to third!");
  }
  CurrentLineData(p).LineAnimationCode = 103;
}

// At third: the slide, the tag and the call.
void PlayAtThird(Program& p, const Lone& l) {
  GameState& g = GameOf(p);
  int outcome = GrounderOf(p).ThrowToThirdOutcome;
  // Outcome 0 is an out as well: a bad bunt can get receiver 5 or 6 from ChooseReceiver without
  // the roll in MaybeThrowToThird. The name has to be read before ClearRunnerSlot empties slot 3.
  if (outcome <= 1) g.ScoringSummaryText += ", " + SlotRunnerName(p, 3) + " out at third";
  else g.ScoringSummaryText += ", " + g.BatterName + " safe at 1st";
  int d4 = Draw(p, 4);
  bool slide = d4 == 1;
  if (!slide && outcome >= 1) slide = Draw(p, 2) == 1;
  if (slide) {
    AppendTextLine(p, l.runnerName + " " + PhraseText(p, 227, "slides"));
    if (Draw(p, 2) == 1) {
      g.play.narration.FielderName = FielderDisplayName(p, l.receiver);
      PickTagPhrase(p);
    }
  }
  if (outcome <= 1) {
    AppendTextLine(p, "out!");
    CueCrowdForOut(p);
    CurrentLineData(p).LineUmpireSound = 50;
    ClearRunnerSlot(p, 3);
  } else {
    AppendTextLine(p, "safe!");
    CueCrowdNoiseForLine(p);
    CurrentLineData(p).LineUmpireSound = 40;
  }
  PutBatterOnFirst(p, true);
}

// The receiver holds the ball or drops it.
void ResultOfTheThrow(Program& p, const Lone& l) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  int f = g.play.FielderPosition;
  int r = l.receiver;
  bool atThird = r == 5 || r == 6;
  // Cleared first because the roll below is skipped when the fielder keeps the ball, on a bad bunt
  // and for receiver 5.
  g.play.CatchErrorFlag = "N";
  if (r != f && g.PlayResult != "BADBUNT" && r != 5) RollCatchError(p);
  if (g.play.CatchErrorFlag == "Y") {
    FielderNameOf(p) = FielderDisplayName(p, r);
    NarrateDroppedThrow(p);
    AppendTextLine(p, "and " + g.BatterName + " " + PhraseText(p, 282, "is safe at first"));
    PutBatterOnFirst(p, false);
    AppendBatterNotation(p, ",B1 ");
    ChargeCatchError(p);
    g.ScoringSummaryText = GroundedToSummary(p);
    if (r == 1) g.ScoringSummaryText += ", safe on dropped throw by pitcher";
    if (r == 3) g.ScoringSummaryText += ", safe on dropped throw by first baseman";
  } else {
    CurrentLineData(p).LineFieldSound = 3;
    // Must be set before PlayAtThird, which appends its ending to this text.
    g.ScoringSummaryText = GroundedToSummary(p);
    if (atThird) PlayAtThird(p, l);
    else NarrateOutAtFirst(p);
    // Outcome 2 means the runner beat the throw, so there is no out and no credit for the
    // fielders.
    if (s.ThrowToThirdOutcome != 2) {
      g.Outs += 1;
      g.ErrorAdjustedOuts += 1;
      if (g.QuickPlayMode != 1) CueCrowdForOut(p);
      CreditThrowOut(p, f, r);
    }
    AppendBatterNotation(p, r == f ? "u " : std::to_string(r) + " ");
  }
  // Tested after the out is added, so a third out stops the advance. He is normally in slot 3
  // already; this tells and shows the move. A runner put out at third has left the slot.
  if (g.Outs < 3 && HasRunner(p, 3) && s.ThrowToThirdOutcome == 0) {
    AppendTextLine(p, SlotRunnerName(p, 3) + " " + PhraseText(p, 109, "moves to third"));
    PlaceRunnerAtBase(p, 3);
    CurrentLineData(p).LineAnimationCode = 199;
    AppendBatterNotation(p, ",23 ");
    if (BuntIsOn(p)) g.play.SacrificeCredit = 1;
  }
  if (s.ThrowToThirdOutcome == 2) AppendBatterNotation(p, ",23 ");
  // Stays last, since the block above may just have given the credit when a bunt was on.
  if (g.PlayResult == "BADBUNT") g.play.SacrificeCredit = 0;
}

}  // namespace

void ResolveGrounderRunnerOnSecond(Program& p) {
  GameState& g = GameOf(p);
  Lone l;
  l.runner = g.Runners.RunnerOnBase(2);
  // Read before RunnerHoldsOrRuns, which may take him out of slot 2.
  l.runnerName = SlotRunnerName(p, 2);
  RunnerHoldsOrRuns(p, l);
  ChooseReceiver(p, l);
  // Runs after ChooseReceiver because it may replace the receiver with 5; only then is the choice
  // final and stored for the play.
  MaybeThrowToThird(p, l);
  g.play.ReceivingFielder = l.receiver;
  PlaceFielderAtBase(p, g.PlayLineCount, l.receiver, 1);
  TellTheThrow(p, l);
  if (g.play.FieldingErrorFlag == "Y") {
    ChargeFieldingError(p);
    // A runner who was held goes to third on the wild throw. The batter is not placed here;
    // SettleFieldingError puts him on first if that base is empty.
    if (HasRunner(p, 2)) AdvanceRunnerOneBase(p, 2);
    g.ScoringSummaryText = GroundedToSummary(p) + ", safe on throwing error";
  } else {
    ResultOfTheThrow(p, l);
  }
  bool threwToThird = l.receiver == 5 || l.receiver == 6;
  // PlayAtThird puts the batter on first without a notation, so it is added here, unless the play
  // made the third out. The dropped-throw branch writes its own, but it is not reached with
  // receiver 5 or 6.
  if (g.Runners.RunnerOnBase(1) == g.BatterIndex && g.Outs <= 2 && threwToThird) AppendBatterNotation(p, ",B1 ");
}

}  // namespace bb
