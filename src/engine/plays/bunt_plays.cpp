// Bunts played whole: the sacrifice (the bunter out at first, the runners on first
// and second moving up), a bad bunt popped up and caught with a runner perhaps
// doubled off, and a bunt single popped up that nobody could catch.
#include <algorithm>

#include "program/program.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/scoring/scoring.h"
#include "engine/narration/fielding_narration.h"
#include "engine/narration/short_pickers.h"
#include "records/player/player_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// A RunnerOnBase of 0 marks an empty base.
bool Occupied(const GameState& g, int base) { return g.Runners.slot[At(base)].RunnerOnBase != 0; }

// The sacrifice: who takes the throw at first.
void ChooseSacrificeReceiver(Program& p) {
  // The tests run in order and later ones override earlier ones. The second baseman covers by
  // default; a "BACK" infield gives the throw to the first baseman unless he fielded the ball; a
  // drag bunt sends it to the pitcher whatever came before.
  GameState& g = GameOf(p);
  int fielder = g.play.FielderPosition;
  g.play.ReceivingFielder = 4;
  g.play.SecondBasemanCoveringFirst = "Y";
  if (g.InfieldDefense == "BACK" && fielder != 3) {
    g.play.ReceivingFielder = 3;
    g.play.SecondBasemanCoveringFirst = "N";
  }
  if (g.play.DragBuntFlag == 1) {
    g.play.ReceivingFielder = 1;
    g.play.SecondBasemanCoveringFirst = "N";
    g.play.PitcherCoveringFirst = "Y";
  }
  // This clears just the covering flag. ReceivingFielder stays as chosen above, so the wording in
  // SacrificeThrow changes but not the man who gets the throw.
  if (g.InfieldDefense != "IN" && g.InfieldDefense != "CORNERS" && fielder != 3 && g.BallLocation != 30 &&
      g.BallLocation != 3) {
    g.play.SecondBasemanCoveringFirst = "N";
  }
}

// The sacrifice: the throw to first and the out call.
void SacrificeThrow(Program& p) {
  GameState& g = GameOf(p);
  int fielder = g.play.FielderPosition, receiver = g.play.ReceivingFielder;
  std::string name = FielderDisplayName(p, receiver);
  AppendTextLine(p, TrimRight(PhraseText(p, 157, "he throws to first")));
  // Kept because the scoop narration may add lines; the animation and the sound below must stay on
  // the throw's own line.
  int throwLine = g.PlayLineCount;
  // Each SetTextLine rewords the same throw line, so the last matching test wins. Fielder 5
  // throwing to a covering second baseman gets "he flips to" first and then "he throws to".
  if (g.play.SecondBasemanCoveringFirst == "Y") SetTextLine(p, PhraseText(p, 166, "he flips to") + " " + name + " covering");
  if (receiver != 3 && (fielder == 2 || fielder == 5 || fielder == 6)) {
    SetTextLine(p, PhraseText(p, 165, "he throws to") + " " + name + " covering");
  }
  if (receiver == 1 && (g.BuntOn || g.play.DivingPlayFlag == 1)) {
    SetTextLine(p, PhraseText(p, 165, "he throws to") + " " + g.PitcherName + " covering");
  }
  // Both numbers are drawn every time, even when the first already rules out the scoop, so the
  // count of random draws up to this point does not depend on the result.
  int d50 = Draw(p, 50), d10 = Draw(p, 10);
  if (d50 == 1 && FielderRangeAt(p, receiver) >= d10) NarrateThrowAndScoop(p);
  LineData(p, throwLine).LineAnimationCode = 101;
  // The receiver is put at first on the line before the throw, one line ahead of the throw's
  // animation.
  PlaceFielderAtBase(p, throwLine - 1, receiver, 1);
  LineData(p, throwLine).LineFieldSound = 3;
  NarrateOutAtFirst(p);
}

// The sacrifice: the runners on second and first move up.
void RunnersMoveUp(Program& p) {
  // The runner on second goes first so that second is empty when the runner on first arrives. A
  // runner on third is not moved here.
  GameState& g = GameOf(p);
  if (Occupied(g, 2)) {
    AppendTextLine(p, RunnerLastName(p, 2) + " " + PhraseText(p, 109, "moves to third"));
    AdvanceRunnerOneBase(p, 2);
    AppendBatterNotation(p, ",23 ");
  }
  if (Occupied(g, 1)) {
    AppendTextLine(p, RunnerLastName(p, 1) + " " + PhraseText(p, 108, "moves to second"));
    AdvanceRunnerOneBase(p, 1);
    AppendBatterNotation(p, ",12 ");
  }
}

}  // namespace

void ResolveSacrificeBunt(Program& p) {
  GameState& g = GameOf(p);
  // Credit needs a runner on base when the play begins. It is taken back at the end if the
  // bunter's out is the third.
  if (!g.BasesOccupied.Empty()) g.play.SacrificeCredit = 1;
  bool tagged = false;
  // With two outs this block is skipped, so there is no tag and the play goes straight to the
  // throw.
  if (g.Outs < 2) {
    int d3 = Draw(p, 3);
    int fielder = g.play.FielderPosition;
    // The first baseman may make the out himself when he fielded the ball in zone 3 or 30, one
    // time in three.
    if (fielder == 3 && (g.BallLocation == 3 || g.BallLocation == 30) && d3 == 1) {
      tagged = true;
      g.play.FirstBasemanTag = 1;
      AppendTextLine(p, FielderDisplayName(p, 3) + " will tag " + g.BatterName + " for the out");
      CurrentLineData(p).LineAnimationCode = 13;
      // Making the receiver equal to the fielder marks an unassisted out: the notation below adds
      // "u " instead of a receiver number. A third baseman throwing to the second baseman adds "4
      // ".
      g.play.ReceivingFielder = fielder;
    } else {
      AppendTextLine(p, PhraseText(p, 106, "his only play is to first"));
      if (g.BasesOccupied.Empty()) SetTextLine(p, TrimRight(PhraseText(p, 157, "he throws to first")));
      GrounderOf(p).ThrowWordingDone = 1;
      CurrentLineData(p).LineAnimationCode = 101;
    }
  }
  if (!tagged) {
    ChooseSacrificeReceiver(p);
    SacrificeThrow(p);
  }

  int fielder = g.play.FielderPosition, receiver = g.play.ReceivingFielder;
  // The out is counted before the runners are looked at, so a third out leaves them where they
  // are.
  g.Outs += 1;
  g.ErrorAdjustedOuts += 1;
  if (g.QuickPlayMode != 1) CueCrowdForOut(p);
  g.ScoringSummaryText = BatterSummaryText(p) + " bunted out to " + GrounderOf(p).FielderWord;
  CreditThrowOut(p, fielder, receiver);
  if (fielder == 2 || receiver == 2) CreditCatcherGroundPlay(p);
  AppendBatterNotation(p, receiver == fielder ? "u " : std::to_string(receiver) + " ");
  if (g.Outs < 3) RunnersMoveUp(p);
  // The draw stands first in the test and is made whatever the number of outs. Swapping the two
  // conditions would shift the random draws that follow.
  if (Draw(p, 2) == 1 && g.Outs == 3) DescribeOutsRecorded(p);
  if (g.Outs == 3) g.play.SacrificeCredit = 0;
}

namespace {

// Of ten equal draws, 1 to 3 give the catcher (2), 4 to 6 the third baseman (5), 7 the pitcher (1)
// and 8 to 10 the first baseman (3).
int PopUpCatcher(Program& p) {
  int k = Draw(p, 10);
  return k <= 3 ? 2 : k <= 6 ? 5 : k == 7 ? 1 : 3;
}

// The position comes from PopUpCatcher, so the default case stands for the third baseman, 5.
std::string PopUpDirection(int position) {
  switch (position) {
    case 1: return "to the pitcher";
    case 2: return "to the catcher";
    case 3: return "to first";
    default: return "to third";
  }
}

void PoppedUpLine(Program& p) {
  int k = Draw(p, 10);
  AppendTextLine(p, k <= 2 ? "it's popped up!" : k <= 4 ? "popped up!" : "he pops it up!");
}

// The fielder going after the pop-up: "Smith charging.." ("chasing.." for the catcher).
void ChasingLine(Program& p, const std::string& name, int position) {
  AppendTextLine(p, name + (position == 2 ? " chasing.." : " charging.."));
}

// The runner doubled off after the caught pop-up: his base, or 0 for none.
int DoubledOffBase(Program& p) {
  // One base is drawn and counts if a runner stands there, so a lone runner on first is at risk
  // one time in three. A squeeze replaces the draw with third base, and an empty third then gives
  // 0.
  GameState& g = GameOf(p);
  int b = Draw(p, 3);
  if (!Occupied(g, b)) b = 0;
  if (SqueezeOnFlag(p)) b = 3;
  if (b == 0 || !Occupied(g, b)) return 0;
  return b;
}

// Here catcher means whoever caught the pop-up, not position 2. If he is the usual man at first or
// third, a neighbour takes the throw: 4 for a first baseman, 6 for a third baseman.
int DoubleOffReceiver(const GameState& g, int base, int catcher) {
  if (base == 1) return catcher == 3 ? 4 : 3;
  if (base == 2) return g.PitcherSplit == 1 ? 6 : 4;
  return catcher == 5 ? 6 : 5;
}

// The base must be 1 to 3 and occupied, as DoubledOffBase ensures for a nonzero result. The number
// indexes the base names and the runner slot.
void DoubleOffRunner(Program& p, int base, int catcher) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  static const char* const kBaseText[] = {"", "1st", "2nd", "3rd"};
  s.ThrowBaseText = kBaseText[base];
  int receiver = DoubleOffReceiver(g, base, catcher);
  AppendTextLine(p, "he fires to " + s.ThrowBaseText);
  if (Draw(p, 3) == 1) SetTextLine(p, "he throws to " + s.ThrowBaseText);
  // Half of the throws double the runner off; with the squeeze on, it is certain.
  bool doubled = Draw(p, 2) == 1 || SqueezeOnFlag(p);
  CurrentLineData(p).LineAnimationCode = 100 + base;
  // The third baseman made the catch, so the shortstop is shown at third, matching the 6 that
  // DoubleOffReceiver returns for this case.
  if (base == 3 && catcher == 5) {
    g.play.ShortstopCoversThird = "Y";
    PlaceFielderAtBase(p, g.PlayLineCount, 6, 3);
  }
  std::string runner = RunnerLastName(p, base);
  if (!doubled) {
    AppendTextLine(p, "but " + runner + (Draw(p, 10) <= 2 ? " dove back in" : " got back in time"));
    return;
  }
  AppendTextLine(p, "");
  AppendBatterNotation(p, std::to_string(receiver) + " ");
  s.RunnerName = runner;
  int k = Draw(p, 10);
  std::string lead = k <= 2 ? "and they got " : k <= 4 ? "and they caught " : k == 5 ? "to get " : "to double up ";
  SetTextLine(p, lead + runner + "!");
  g.ScoringSummaryText += ", " + runner + " out off " + s.ThrowBaseText;
  g.Outs += 1;
  // A runner whose RunnerEarnedPitcher is 0 still adds to Outs but not to ErrorAdjustedOuts, so
  // the two counts can drift apart.
  if (g.Runners.slot[At(base)].RunnerEarnedPitcher > 0) g.ErrorAdjustedOuts += 1;
  g.SideDoublePlays[At(g.FieldingSide)] += 1;
  CreditPitcherOuts(p, 1);
  if (catcher != receiver) {
    CreditAssist(p, catcher);
    CreditDoublePlay(p, catcher);
  }
  CreditPutout(p, receiver);
  CreditDoublePlay(p, receiver);
  AppendBatterNotation(p, "/dp ");
  // The slot is emptied last because the runner's name and RunnerEarnedPitcher are read from that
  // base above.
  ClearRunnerSlot(p, base);
}

}  // namespace

// The catch is recorded completely before any throw is considered, and a third out on the catch
// ends the play. The ball's zone is set to the number of the position that caught it.
void ResolvePoppedBuntWithRunners(Program& p) {
  GameState& g = GameOf(p);
  int catcher = PopUpCatcher(p);
  g.play.FielderPosition = catcher;
  g.BallLocation = catcher;
  SetBatterNotation(p, "P" + std::to_string(catcher) + " ");
  g.ScoringSummaryText = BatterSummaryText(p) + " popped a bunt " + PopUpDirection(catcher);
  FielderNameOf(p) = FielderDisplayName(p, catcher);
  PoppedUpLine(p);
  if (Draw(p, 10) <= 3) {
    AppendTextLine(p, "caught by " + FielderNameOf(p));
  } else {
    ChasingLine(p, FielderNameOf(p), catcher);
    if (Draw(p, 3) == 1) AppendTextLine(p, "he dives");
    AppendTextLine(p, "and makes the catch");
    if (g.FieldingSide == 2) {
      CurrentLineData(p).LineSoundCue = 60;
      // Outs has not yet been raised for this catch, so the volume is 0.25 with none out, 0.5 with
      // one and 0.75 with two.
      CurrentLineData(p).LineSoundVolume = 0.25 * (g.Outs + 1);
    }
  }
  g.Outs += 1;
  g.ErrorAdjustedOuts += 1;
  CreditPitcherOuts(p, 1);
  CreditPutout(p, catcher);
  if (g.Outs == 3) return;
  int base = DoubledOffBase(p);
  if (base != 0) DoubleOffRunner(p, base, catcher);
}

namespace {

// The play at first of a popped bunt that fell in: the batter always beats it.
void PoppedBuntPlayAtFirst(Program& p) {
  GameState& g = GameOf(p);
  auto throwLine = [&]() {
    AppendTextLine(p, TrimRight(PhraseText(p, 159, "throws to first")));
    if (g.BallLocation == 50 && g.BallHardness != "S" && Draw(p, 2) == 1) SetTextLine(p, PhraseText(p, 248, "long throw to first"));
    PlaceFielderAtBase(p, g.PlayLineCount, 3, 1);
    CurrentLineData(p).LineAnimationCode = 101;
  };
  if (Draw(p, 3) == 1) {
    AppendTextLine(p, "he won't have a play");
    return;
  }
  // The second draw asks for a speed above 7, 8 or 9. Speed 8 passes on one of the three values,
  // speed 10 on each of them and speed 7 on none.
  if (Draw(p, 3) == 1 && BatterSpeed(p) > Draw(p, 3) + 6) {
    AppendTextLine(p, PhraseText(p, 113, "they'll never get him"));
    if (Draw(p, 2) == 1) SetTextLine(p, TrimRight(PhraseText(p, 154, "they'll never get")) + " " + g.BatterName);
    if (Draw(p, 3) == 1) {
      AppendTextLine(p, FielderDisplayName(p, g.play.FielderPosition) + " " + TrimRight(PhraseText(p, 160, "won't even make a throw")));
      g.play.NoThrowMade = 1;
    } else {
      throwLine();
      AppendTextLine(p, PhraseText(p, 162, "not in time"));
    }
    return;
  }
  // From here there is a throw and a call. The empty line added below is filled by one of the
  // wordings chosen by k.
  throwLine();
  bool close = Draw(p, 5) == 1;
  if (close) {
    AppendTextLine(p, PhraseText(p, 114, "it'll be close"));
    if (Draw(p, 2) == 1) SetTextLine(p, PhraseText(p, 156, "bang-bang play"));
  }
  AppendTextLine(p, "");
  CurrentLineData(p).LineUmpireSound = 40;
  int k = Draw(p, 10);
  if (k <= 2) {
    SetTextLine(p, "he is..");
    // The umpire's sound is taken off the "he is.." line and put on the next one, so that it comes
    // with the call.
    CurrentLineData(p).LineUmpireSound = 0;
    AppendTextLine(p, PhraseText(p, 164, "safe!"));
    CurrentLineData(p).LineUmpireSound = 40;
    // One time in thirty, when replay reviews are not allowed, the call is first given as "out!"
    // and then corrected. This is wording alone; the batter still takes first.
    if (GameRulesOf(p).AllowReplayReviews != 1 && Draw(p, 30) == 1) {
      SetTextLine(p, "out!");
      CurrentLineData(p).LineUmpireSound = 0;
      AppendTextLine(p, "no");
      AppendTextLine(p, "safe");
      CurrentLineData(p).LineUmpireSound = 40;
      AppendTextLine(p, "that's a bad call");
    }
  } else if (k == 3) {
    SetTextLine(p, g.BatterName + " " + TrimRight(PhraseText(p, 161, "beat the throw")));
  } else if (k == 4) {
    SetTextLine(p, PhraseText(p, 162, "not in time"));
  } else if (k == 5) {
    SetTextLine(p, close ? PhraseText(p, 164, "safe!") : g.BatterName + " " + TrimRight(PhraseText(p, 294, "is safe on a close call")));
  } else {
    SetTextLine(p, PhraseText(p, 164, "safe!"));
  }
  CueCrowdNoiseForLine(p);
  CurrentLineData(p).LineUmpireSound = 40;
}

// Every runner moves up one base ahead of the batter.
void AllRunnersMoveUp(Program& p) {
  // The lead runner moves first, so each base is empty before the runner behind reaches it.
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  if (Occupied(g, 3)) {
    s.RunnerName = RunnerLastName(p, 3);
    AppendTextLine(p, s.RunnerName + " scores");
    // Slot 4 stands for home: the runner is moved from 3 to 4, and ScoreRunner then counts him
    // from there.
    AdvanceRunnerOneBase(p, 3);
    ScoreRunner(p, 4);
    AppendBatterNotation(p, ",3H ");
  }
  if (Occupied(g, 2)) {
    s.RunnerName = RunnerLastName(p, 2);
    AppendTextLine(p, s.RunnerName + " goes to third");
    AdvanceRunnerOneBase(p, 2);
    AppendBatterNotation(p, ",23 ");
    PlaceRunnerAtBase(p, 3);
  }
  if (Occupied(g, 1)) {
    s.RunnerName = RunnerLastName(p, 1);
    AppendTextLine(p, s.RunnerName + " goes to 2nd");
    AdvanceRunnerOneBase(p, 1);
    AppendBatterNotation(p, ",12 ");
    PlaceRunnerAtBase(p, 2);
  }
}

}  // namespace

void ResolvePoppedBunt(Program& p) {
  GameState& g = GameOf(p);
  g.ScoringSummaryText = BatterSummaryText(p) + " popped a bunt single";
  CreditAtBat(p);
  CreditGrounderBaseHit(p);
  int fielder = PopUpCatcher(p);
  g.play.FielderPosition = fielder;
  std::string name = FielderDisplayName(p, fielder);
  PoppedUpLine(p);
  ChasingLine(p, name, fielder);
  if (Draw(p, 3) == 1) AppendTextLine(p, "he dives");
  AppendTextLine(p, "he can't make the catch");
  PoppedBuntPlayAtFirst(p);
  // The runners must move before the batter is put on first, or he would land on a base still
  // held.
  AllRunnersMoveUp(p);
  PutBatterOnFirst(p, true);
  PickBaseHitPhrase(p);
}

}  // namespace bb
