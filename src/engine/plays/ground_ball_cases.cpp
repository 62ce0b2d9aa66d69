// The grounder cases whose play is at first: the bases empty, a runner on third,
// and runners on second and third. The bases-empty play at first is the model;
// with a runner on third the throw is not drawn for an error when the pitcher or
// the second baseman covers, and the out is told more plainly.
#include <algorithm>

#include "program/program.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_state.h"
#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/scoring/scoring.h"
#include "engine/narration/fielding_narration.h"
#include "engine/narration/narration_tools.h"
#include "platform/bytes/bytes.h"
#include "records/player/player_record.h"
#include "program/working_set.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// One set of steps serves all three cases, and this value switches the details: who may cover,
// whether a throw to a covering pitcher or second baseman is drawn for an error, which extra
// remarks are drawn, and whether an out writes the scoring summary.
enum class FirstBaseCase { BasesEmpty, RunnerOnThird, SecondAndThird };

bool IsBunt(const GameState& g) { return g.BuntOn; }

std::string GroundedWords(const GameState& g) { return IsBunt(g) ? " bunted to " : " grounded to "; }

// Callers use the result as it is for an out, or add a clause such as ", safe on throwing error".
// FielderWord has to be filled in before the play at first is resolved, since nothing here sets
// it.
std::string SummaryStart(Program& p) {
  GameState& g = GameOf(p);
  return BatterResultTextOf(p) + GroundedWords(g) + GrounderOf(p).FielderWord;
}

// Who takes the throw at first.
void ChooseReceiver(Program& p, FirstBaseCase kind) {
  // Starts from the first baseman and lets each later rule overwrite the earlier ones, so the
  // order of the tests is the order of precedence: a bunt beats the zone rules, and a drag bunt
  // beats the plain bunt.
  GameState& g = GameOf(p);
  int fielder = g.play.FielderPosition;
  int receiver = 3;
  if (g.BallLocation == 43) {
    if (fielder == 3) receiver = 1;
    // The draw comes before the fielder test, so it is taken even when the second baseman did not
    // field the ball. Swapping the two would change how many draws the play uses.
    if (kind == FirstBaseCase::BasesEmpty && Draw(p, 20) == 1 && fielder == 4) receiver = 1;
  }
  if (g.BallLocation == 3 && Draw(p, 7) == 1 && fielder != 1) receiver = 1;
  if (g.BallLocation == 30 && Draw(p, 15) == 1 && fielder != 1) receiver = 1;
  if (IsBunt(g)) receiver = 4;
  // With the bases empty or a runner on third, the pitcher takes the throw on a drag bunt unless
  // he fielded it himself; then the second baseman chosen above stays.
  if (g.play.DragBuntFlag == 1 && IsBunt(g)) {
    if (kind == FirstBaseCase::SecondAndThird || fielder != 1) receiver = 1;
  }
  // Kept in the play state because the throw, the drop draw, the out credit and the notation all
  // read it. LowThrow may write it again from the covering flags.
  g.play.ReceivingFielder = receiver;
  PlaceFielderAtBase(p, g.PlayLineCount, receiver, 1);
}

// The line of a covering fielder: "he flips to Smith covering", or "he throws to"
// after a throw from the catcher, third baseman or shortstop, a bunt or a dive.
void CoveringLine(Program& p, const std::string& flipName, const std::string& throwName,
                  const std::string& buntName) {
  GameState& g = GameOf(p);
  int fielder = g.play.FielderPosition;
  // One line is appended and then reworded in place, so the last matching rule wins. A shortstop
  // who dived passes through all three: flip, throw, then the throw with buntName.
  AppendTextLine(p, PhraseText(p, 166, "he flips to") + " " + flipName + " covering");
  if (fielder == 2 || fielder == 5 || fielder == 6) SetTextLine(p, PhraseText(p, 165, "he throws to") + " " + throwName + " covering");
  if (IsBunt(g) || g.play.DivingPlayFlag == 1) SetTextLine(p, PhraseText(p, 165, "he throws to") + " " + buntName + " covering");
  CurrentLineData(p).LineAnimationCode = 101;
}

// The throw, its error draw and a throw that is not clean.
void ThrowToReceiver(Program& p, int receiverPosition) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  int fielder = g.play.FielderPosition;
  // RollThrowingError takes the thrower from these two fields and gives up if either is 0;
  // ChargeFieldingError later charges the same man.
  s.ErrorFielderPosition = fielder;
  s.ErrorFielderIndex = FielderIndexAt(p, fielder);
  RollThrowingError(p);
  int d50 = Draw(p, 50), d10 = Draw(p, 10);
  // An error is told as a bad throw whatever the draws. A clean one gets the same treatment only
  // on d50 of 1 and enough range: with range 7, a d10 of 7 passes and 8 does not.
  if (g.play.FieldingErrorFlag == "Y" || (fielder != 3 && d50 == 1 && FielderRangeAt(p, receiverPosition) >= d10)) {
    NarrateThrowAndScoop(p);
  }
}

// The covering fielder, the throw and its error draw.
void CoverAndThrow(Program& p, FirstBaseCase kind) {
  GameState& g = GameOf(p);
  bool plain = kind == FirstBaseCase::BasesEmpty;
  int fielder = g.play.FielderPosition;
  int receiver = g.play.ReceivingFielder;
  std::string name = FielderDisplayName(p, receiver);
  if (receiver == 1) {
    // Set before the throw is resolved, because ReceiverCallName and LowThrow read the flag to
    // name the man at the bag. The second baseman's flag below follows the same rule.
    g.play.PitcherCoveringFirst = "Y";
    CoveringLine(p, g.PitcherName, name, g.PitcherName);
    if (plain) ThrowToReceiver(p, 3);
    return;
  }
  if (receiver == 4) {
    g.play.SecondBasemanCoveringFirst = "Y";
    CoveringLine(p, name, name, name);
    if (plain) ThrowToReceiver(p, 4);
    return;
  }
  if (fielder != 3) {
    if (plain) {
      int d3 = Draw(p, 3), d5 = Draw(p, 5);
      // A slow batter makes the remark likelier: at speed 4, d5 must be 3 or more, since 4 < 3 + 2
      // holds and 4 < 2 + 2 does not.
      if (g.play.InitialFielderPosition < 8 && g.BallHardness != "S" && d3 == 1 && BatterSpeed(p) < d5 + 2) {
        AppendTextLine(p, PhraseText(p, 285, "lots of time"));
      }
    }
    // The throw has to be worded first: NarrateThrowAndScoop adds its lines after it, and
    // NarrateOutAtFirst may later join the out to it.
    NarrateThrowToFirst(p);
    ThrowToReceiver(p, 3);
    return;
  }
  AppendTextLine(p, PhraseText(p, 167, "he'll take it to 1st himself"));
  if (plain && Draw(p, 5) == 1) SetTextLine(p, "steps on first for the out");
  // Marks that no throw is made. NarrateOutAtFirst then adds no out call, since the line above
  // already tells the play, unless a race to the bag is announced below.
  g.play.UnassistedPlayFlag = 1;
  CurrentLineData(p).LineAnimationCode = 93;
  PlaceFielderAtBase(p, g.PlayLineCount, 3, 1);
  int d10 = Draw(p, 10), d5 = Draw(p, 5);
  // Only a fast batter makes it a race: at speed 8, d5 must be 1 or 2, since 8 > 7 holds and 8 > 8
  // does not.
  if (d10 == 1 && BatterSpeed(p) > d5 + 5) AnnounceRaceToBag(p);
}

// The batter out at first.
void OutAtFirst(Program& p, FirstBaseCase kind) {
  GameState& g = GameOf(p);
  bool plain = kind == FirstBaseCase::BasesEmpty;
  int fielder = g.play.FielderPosition, receiver = g.play.ReceivingFielder;
  CurrentLineData(p).LineFieldSound = 3;
  // Must run before the out is counted, because the joined wording numbers the out as Outs + 1.
  // Counting first would announce the second out as the third.
  NarrateOutAtFirst(p);
  if (plain) {
    int B = g.BattingSide;
    int place = std::clamp(g.CurrentBattingPlace[At(B)], 0, 10);
    // True when the batter's own position in his side's order is the position of the man who threw
    // him out, for example shortstop against shortstop.
    bool counterpart = g.BattingOrderPosition[At(B)][At(place)] == fielder;
    if (Draw(p, 100) == 1 && counterpart) SetTextLine(p, "and he throws out his counterpart");
  }
  g.Outs += 1;
  // Rises with Outs on a real out. The error draws raise it alone, so it also counts the outs that
  // misplays cost the defence.
  g.ErrorAdjustedOuts += 1;
  if (g.QuickPlayMode != 1) CueCrowdForOut(p);
  if (plain && Draw(p, 3) == 1) DescribeOutsRecorded(p);
  CreditThrowOut(p, fielder, receiver);
  if (kind != FirstBaseCase::RunnerOnThird && (fielder == 2 || receiver == 2)) CreditCatcherGroundPlay(p);
  AppendBatterNotation(p, receiver == fielder ? "u " : std::to_string(receiver) + " ");
  if (!plain) g.ScoringSummaryText = SummaryStart(p);
}

// The receiver dropped the throw; the batter is safe at first.
void DroppedThrowAtFirst(Program& p) {
  GameState& g = GameOf(p);
  int receiver = g.play.ReceivingFielder;
  // NarrateDroppedThrow takes the name from this shared text, which may still hold the man who
  // fielded the ball.
  SetFielderName(p, FielderNameOf(p), receiver);
  NarrateDroppedThrow(p);
  AppendTextLine(p, "and " + g.BatterName + " " + PhraseText(p, 282, "is safe at first"));
  PutBatterOnFirst(p, false);
  // The advance is written before ChargeCatchError adds its mark, so the batter's cell reads ",B1
  // /e3 " for a drop by the first baseman.
  AppendBatterNotation(p, ",B1 ");
  ChargeCatchError(p);
  std::string summary = SummaryStart(p);
  if (receiver == 1) summary += ", safe on dropped throw by pitcher";
  if (receiver == 3) summary += ", safe on dropped throw by first baseman";
  g.ScoringSummaryText = summary;
}

// What came of the throw.
void ResultAtFirst(Program& p, FirstBaseCase kind) {
  GameState& g = GameOf(p);
  if (g.play.FieldingErrorFlag != "Y") {
    // A fielder who takes the ball to the bag himself has no throw to drop, so no draw is made for
    // him.
    if (g.play.FielderPosition != g.play.ReceivingFielder) RollCatchError(p);
    if (g.play.CatchErrorFlag != "Y") OutAtFirst(p, kind);
    else DroppedThrowAtFirst(p);
    return;
  }
  g.ScoringSummaryText = SummaryStart(p) + ", safe on throwing error";
  ChargeFieldingError(p);
}

// The announcer's shout after a diving play.
void GreatPlayShout(Program& p) {
  GameState& g = GameOf(p);
  bool clean = g.play.FieldingErrorFlag != "Y";
  int d2 = Draw(p, 2);
  if (!clean || g.NarratorFavoredSide == g.BattingSide || g.play.DivingPlayFlag != 1 || d2 != 1) return;
  int fielder = g.play.FielderPosition;
  std::string name = FielderFirstName(p, fielder);
  int d5 = Draw(p, 5);
  Draw(p, 3);
  if (d5 == 1) {
    int who = FielderIndexAt(p, fielder);
    std::string nick;
    // The nickname table is read only for a side of 1 or 2 and a roster index from 1 to
    // kRosterSize; otherwise the first name stays.
    if (who >= 1 && who <= kRosterSize && g.FieldingSide >= 1 && g.FieldingSide <= 2) {
      nick = p.working->PlayerNickname[At(g.FieldingSide)][At(who)];
    }
    // A nickname needs at least four characters that are not all blank, so a three-letter one is
    // passed over.
    if (nick.size() > 3 && !Trim(nick).empty()) name = nick;
  }
  int k = Draw(p, 10);
  std::string lead = k == 1 ? "sensational play by " : k == 2 ? "great play by " : "what a play by ";
  AppendTextLine(p, lead + name + "!");
}

// The runner on third may break for home on his own before the play at first.
void RunnerOnThirdMayBreak(Program& p) {
  GameState& g = GameOf(p);
  // Saved before the runner's own break can change the flag. It separates a runner who was already
  // sent from one who goes by himself, who gets the "breaking for home" line and the "!".
  g.play.ThirdRunnerSentBefore = ThirdRunnerGoesOf(p);
  int d3 = Draw(p, 3), d10 = Draw(p, 10);
  // At speed 9 the runner needs a d3 of 1 or 2 as well as a d10 of 1; below speed 8 he never goes
  // on his own.
  if (g.Inning < 9 && d10 == 1 && RunnerSpeed(p, 3) >= d3 + 7) ThirdRunnerGoesOf(p) = "Y";
  if (ThirdRunnerGoesOf(p) == "Y") AdvanceRunnerOneBase(p, 3);
}

// A runner at the plate waiting to score, other than the batter.
bool RunnerWaitingAtPlate(Program& p) {
  GameState& g = GameOf(p);
  // Slot 4 holds a runner who has left third but whose run has not been counted; 0 means nobody is
  // there.
  int who = g.Runners.slot[4].RunnerOnBase;
  return who != 0 && who != g.BatterIndex;
}

// With two out a dropped throw at first sends a runner who was holding at third home.
void TwoOutDroppedThrowScoresRunner(Program& p) {
  GameState& g = GameOf(p);
  // A drop adds no out, so 2 here is still the count from before the throw. Setting the flag also
  // lets the caller's scoring step pick the runner up.
  if (g.play.CatchErrorFlag == "Y" && g.Outs == 2 && g.Runners.slot[3].RunnerOnBase != 0 &&
      ThirdRunnerGoesOf(p) != "Y") {
    ThirdRunnerGoesOf(p) = "Y";
    AdvanceRunnerOneBase(p, 3);
  }
}

void BreakingForHomeLine(Program& p) {
  GrounderPlayFlags& s = GrounderOf(p);
  s.RunnerName = BattingPlayerLastName(p, GameOf(p).Runners.slot[4].RunnerOnBase);
  AppendTextLine(p, s.RunnerName + " is breaking for home!");
}

// The runner from third crosses the plate: his line, ",3H " and the run.
void RunnerFromThirdScores(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  s.RunnerName = BattingPlayerLastName(p, g.Runners.slot[4].RunnerOnBase);
  AppendTextLine(p, s.RunnerName + " scores");
  PlaceRunnerAtBase(p, 4);
  // Fills in a code only where the line has none, so one set by the step above is kept.
  if (CurrentLineData(p).LineAnimationCode == 0) CurrentLineData(p).LineAnimationCode = 199;
  if (g.play.ThirdRunnerSentBefore != "Y") SetTextLine(p, TrimRight(CurrentLine(p)) + "!");
  AppendBatterNotation(p, ",3H ");
  ScoreRunner(p, 4);
  if (IsBunt(g) && g.play.DoublePlayAttempt != "Y") g.play.SacrificeCredit = 1;
}

}  // namespace

void ResolveGrounderBasesEmpty(Program& p) {
  ChooseReceiver(p, FirstBaseCase::BasesEmpty);
  CoverAndThrow(p, FirstBaseCase::BasesEmpty);
  ResultAtFirst(p, FirstBaseCase::BasesEmpty);
  // Comes last because the shout depends on whether the throw was an error, which is settled by
  // then.
  GreatPlayShout(p);
}

void ResolveGrounderRunnerOnThird(Program& p) {
  GameState& g = GameOf(p);
  RunnerOnThirdMayBreak(p);
  PlayedRunnerBaseOf(p) = 1;
  ChooseReceiver(p, FirstBaseCase::RunnerOnThird);
  CoverAndThrow(p, FirstBaseCase::RunnerOnThird);
  ResultAtFirst(p, FirstBaseCase::RunnerOnThird);
  TwoOutDroppedThrowScoresRunner(p);
  // When the batter is the third out, a runner already moved to the plate does not score and no
  // holding line is told.
  if (g.Outs > 2) return;
  if ((ThirdRunnerGoesOf(p) == "Y" || g.play.FieldingErrorFlag == "Y") && RunnerWaitingAtPlate(p)) {
    // Outs already includes the batter here: with none out before the play he makes it 1 and the
    // break is told, with one out he makes it 2 and it is not.
    if (g.play.ThirdRunnerSentBefore != "Y" && ThirdRunnerGoesOf(p) == "Y" && g.Outs < 2) BreakingForHomeLine(p);
    RunnerFromThirdScores(p);
  }
  if (g.Runners.slot[3].RunnerOnBase != 0 && g.play.RunnersGoOnContact != 1) {
    AppendTextLine(p, RunnerLastName(p, 3) + " holds at third");
  }
}

void ResolveGrounderRunnersOnSecondAndThird(Program& p) {
  GameState& g = GameOf(p);
  RunnerOnThirdMayBreak(p);
  PlayedRunnerBaseOf(p) = 1;
  ChooseReceiver(p, FirstBaseCase::SecondAndThird);
  CoverAndThrow(p, FirstBaseCase::SecondAndThird);
  // Here the break is told between the throw and its result, while Outs still has its value from
  // before the play. The flag prevents a second telling after the result.
  bool breakTold = false;
  if (g.Outs < 2 && ThirdRunnerGoesOf(p) == "Y" && g.play.ThirdRunnerSentBefore != "Y" && RunnerWaitingAtPlate(p)) {
    BreakingForHomeLine(p);
    breakTold = true;
  }
  ResultAtFirst(p, FirstBaseCase::SecondAndThird);
  if (g.Outs == 3) return;
  TwoOutDroppedThrowScoresRunner(p);
  if (RunnerWaitingAtPlate(p) && ThirdRunnerGoesOf(p) == "Y") {
    // Catches the break that was not told above because two were already out, when a throwing
    // error has kept the inning alive.
    if (!breakTold && g.play.ThirdRunnerSentBefore != "Y" && g.play.CatchErrorFlag != "Y") BreakingForHomeLine(p);
    RunnerFromThirdScores(p);
  }
  if (ThirdRunnerGoesOf(p) == "Y" && g.Runners.slot[2].RunnerOnBase != 0 && g.play.FieldingErrorFlag != "Y") {
    GrounderPlayFlags& s = GrounderOf(p);
    // The name is read while he is still in slot 2, before AdvanceRunnerOneBase moves him.
    s.RunnerName = RunnerLastName(p, 2);
    if (g.Runners.slot[3].RunnerOnBase != 0) {
      AppendTextLine(p, s.RunnerName + " holds second");
      return;
    }
    AppendTextLine(p, s.RunnerName + " goes to third");
    AppendBatterNotation(p, ",23 ");
    AdvanceRunnerOneBase(p, 2);
    if (IsBunt(g)) g.play.SacrificeCredit = 1;
  }
}

}  // namespace bb
