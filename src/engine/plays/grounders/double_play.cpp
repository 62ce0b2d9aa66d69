// A grounder or bad bunt with a runner on first on which a double play is drawn:
// the lead out at first, second, third or home, the relay, the double play's
// credits, the runners who move up, and a hard slide at second that may get the
// runner ejected for an illegal slide.
#include <algorithm>
#include <cstdlib>

#include "engine/driver/driver_tools.h"
#include "engine/driver/play_driver_state.h"
#include "engine/plays/ground_ball.h"
#include "engine/plays/grounders/grounder_plays.h"
#include "engine/plays/grounders/grounder_tools.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/manager_port.h"
#include "engine/session/manager_scratch.h"
#include "engine/session/scoring/scoring.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// Plays a double play through as a fixed chain of steps run by ResolveDoublePlay: choose the base
// of the lead out, choose who takes it, make that out, relay the ball, then close the line and
// settle any ejection. This record carries the choices from step to step, while the grounder flags
// and the game state hold what the scoring reads. The order matters because the steps change outs
// and base slots that later ones test. The marks and the charged fielder gathered on the way are
// turned into credits only when the relay succeeds.
struct DoublePlay {
  int base = 2;        // the lead out
  int receiver = 0;    // of the lead out
  int relayTo = 3;     // of the relay
  bool tagged = false;
  std::string pivot, slider;
};

const char* BaseText(int base) {
  static const char* const kBase[] = {"", "1st", "2nd", "3rd", "home"};
  // The clamp keeps the index inside the table: 5 gives "home" and -1 gives the empty text at
  // index 0.
  return kBase[std::clamp(base, 0, 4)];
}

void Mark(Program& p, int position) {
  // Positions outside 1 to 9 are ignored. Marking sets a flag and does not count, so a man marked
  // by both the lead out and the relay still gets one credit in CompleteDoublePlay.
  if (position >= 1 && position <= 9) GrounderOf(p).DoublePlayFielders[At(position)] = 1;
}

// Position and roster index are set together so that they name the same man. The last call before
// CompleteDoublePlay decides who gets the assist on the relay, normally the receiver of the lead
// out.
void SetCharged(Program& p, int position) {
  GrounderPlayFlags& s = GrounderOf(p);
  s.ErrorFielderPosition = position;
  s.ErrorFielderIndex = FielderIndexAt(p, position);
}

// A double play that ended a threat is kept among the game's notes.
void MaybeGameNote(Program& p) {
  GameState& g = GameOf(p);
  int runners = RunnersOnBase(g);
  int batting = g.RunsBySide[At(g.BattingSide)], fielding = g.RunsBySide[At(g.FieldingSide)];
  bool loaded = g.BasesOccupied == Bases{1, 2, 3};
  // This runs before the play adds its outs, so one out here means that a double play would end
  // the half inning.
  bool late = g.Inning > 6 && g.Outs == 1 && batting < fielding && runners >= 2;
  bool close = g.Outs == 1 && loaded && std::abs(batting - fielding) < 7;
  // No note when the runners on base could not have given the batting side the lead. Trailing 2 to
  // 4 with two on is skipped, since 4 >= 2 + 2, while 2 to 3 is kept.
  if (!(late || close) || fielding >= batting + runners) return;
  std::string message = loaded ? "bases loaded" : "with 2 on";
  AddGameNote(p, g.BattingSide, g.BatterIndex, "DP with " + message + ", end " + OrdinalName(g.Inning));
}

// The runner on third breaks for home or holds.
void RunnerOnThirdDecides(Program& p) {
  GameState& g = GameOf(p);
  if (!HasRunner(p, 3)) return;
  int f = g.play.FielderPosition;
  // A reference, so the choice made here is stored and LeadOutHimself can read it later. A "Y"
  // already present skips the whole decision.
  Flag& goes = ThirdRunnerGoesOf(p);
  if (goes != "Y") {
    const CallCode& d = g.InfieldDefense;
    bool free = d != "IN" && !(d == "CORNERS" && (f == 3 || f == 5)) && !(d == "IN-3RD" && f == 5) && g.Inning < 9 &&
                f != 1 && f != 5;
    // Leaves before both outcomes below: the runner neither advances nor is flagged as held, so
    // the remark about him still being on third is not made.
    if (!free) return;
    goes = "Y";
    if (Draw(p, 10) == 1) {
      // The second draw is made only if the first is not 1. A runner of speed 2 is then held on a
      // draw of 2 or 3, but not on 1.
      bool held = Draw(p, 1000) == 1 || RunnerSpeed(p, 3) <= Draw(p, 3);
      if (held) goes = "N";
    }
    // A diving or leaping play sends him even if the draws above held him.
    if (g.play.DivingPlayFlag == 1 || g.play.LeapingPlayFlag == 1) goes = "Y";
  }
  // He moves before any out is recorded. RecordLeadOut and ClosingLines later look for him in slot
  // 4, to put him out on a lead out at home or to score him otherwise.
  if (goes == "Y") AdvanceRunnerOneBase(p, 3);
  else GrounderOf(p).ThirdRunnerHeldOnForce = 1;
}

// "should be two".
void DoublePlayRemark(Program& p) {
  GameState& g = GameOf(p);
  const std::string& speed = g.BallHardness;
  int f = g.play.FielderPosition;
  if (g.play.InitialFielderPosition >= 7 || BuntIsOn(p) || speed == "S" || g.Outs >= 2) return;
  bool drawn = Draw(p, 3) == 1;
  // An "L" ball gets a second try. With even draws that makes 1/3 + 2/3 * 1/2 = 2/3, against 1/3
  // for other hardnesses. Both draws come before the fielder test, so they are used up even when
  // no remark can follow.
  if (!drawn && speed == "L") drawn = Draw(p, 2) == 1;
  if (!drawn || g.PlayResult == "GOODBUNT" || (f != 4 && f != 6)) return;
  int k = Draw(p, 10);
  if (k <= 4) AppendTextLine(p, "should be two");
  else if (k == 5) AppendTextLine(p, "could be two");
  else AppendPhraseLine(p, 269, "could be two");
}

// The base of the lead out.
int LeadBase(Program& p) {
  GameState& g = GameOf(p);
  const Bases bases = g.BasesOccupied;
  const std::string& speed = g.BallHardness;
  int f = g.play.FielderPosition;
  int zone = g.BallLocation;
  bool bunt = AnyBuntPlay(p);
  bool throwHome = GrounderOf(p).ThrowHomeChosen == "Y";
  // Second is the default. The tests below run in order and later ones override earlier ones, so
  // reordering them changes both the base and the sequence of random draws.
  int base = 2;
  if (!BuntIsOn(p) && ((zone == 50 && Draw(p, 7) == 1) || (zone == 5 && Draw(p, 25) == 1) ||
                       (zone == 56 && f == 6 && Draw(p, 10) == 1))) {
    base = 3;
  }
  if (base == 3) {
    // Third survives only with exactly first and second occupied; bases loaded falls back to
    // second here.
    if (bases != Bases{1, 2}) base = 2;
    if (!HasRunner(p, 2)) base = 2;
    if (bunt) {
      base = 2;
      if (bases == Bases{1, 2} && Draw(p, 10) <= 9) base = 3;
    }
    const CallCode& d = g.InfieldDefense;
    if (d == "IN" || d == "IN-3RD" || d == "CORNERS") base = 2;
    if (bunt && f == 5) base = 2;
  }
  // Even then a shortstop seldom goes to third: a draw of 95 or lower out of 100 sends the play
  // back to second.
  if (base == 3 && f == 6 && bases == Bases{1, 2} && Draw(p, 100) <= 95) base = 2;
  if (bases == Bases{1, 2, 3} && g.play.DivingPlayFlag != 1 && throwHome) {
    if ((f == 1 && Draw(p, 3) <= 2) || ((f == 3 || f == 5) && Draw(p, 3) == 1) || ((f == 4 || f == 6) && Draw(p, 4) == 1)) {
      base = 4;
    }
  }
  if (throwHome && bases == Bases{1, 2, 3} && Draw(p, 100) <= 95) {
    if (g.PlayResult == "BADBUNT" || speed == "L+" || (speed == "L" && Draw(p, 10) <= 8) ||
        (speed == "M" && Draw(p, 10) <= 4)) {
      base = 4;
    }
  }
  int batting = g.RunsBySide[At(g.BattingSide)], fielding = g.RunsBySide[At(g.FieldingSide)];
  // Late, with nobody out and the bases loaded, the run matters most: home is forced when the
  // batting side is level or one behind. In the eighth, 4-4 or 3-4 goes home, but 5-4 or 2-4
  // leaves the base as chosen.
  if (bases == Bases{1, 2, 3} && g.Inning > 7 && g.Outs == 0 && g.RunnerAtPlayStart[3] != 0 && base != 4 &&
      (batting == fielding || batting == fielding - 1)) {
    base = 4;
  }
  if (base != 4 && f == 3 && !BuntIsOn(p) && (zone == 30 || (zone == 3 && Draw(p, 3) == 1))) {
    if ((speed == "M" && Draw(p, 4) == 1) || ((speed == "L" || speed == "L+") && Draw(p, 2) == 1)) base = 1;
  }
  return base;
}

// Who takes the lead out.
void ChooseLeadReceiver(Program& p, DoublePlay& dp) {
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  int zone = g.BallLocation;
  bool bunt = BuntIsOn(p);
  bool push = g.play.DragBuntFlag == 1 && bunt;
  int r = 0;
  switch (dp.base) {
    case 1:
      r = 3;
      if (zone == 43) r = 1;
      if (zone == 3 && Draw(p, 2) == 1) r = 1;
      if (bunt) r = push ? 1 : 4;
      if (f == 3 && r != 3) dp.base = 2;
      break;
    case 2:
      // Choices are layered, the last match winning: the partner at second, then the pitcher
      // split, then the ball's zone, then a bunt. With the third baseman fielding in zone 5 the
      // receiver is 4 whatever the split says, unless a bunt is on.
      r = f == 4 ? 6 : 4;
      if (g.PitcherSplit == 1) r = f == 6 ? 4 : 6;
      if (zone == 3 || zone == 4 || zone == 30 || zone == 43) r = 6;
      if (zone == 5 || zone == 6 || zone == 50 || zone == 56) r = 4;
      // A receiver equal to the fielder means he takes the out himself, which sends
      // ResolveDoublePlay to LeadOutHimself.
      if (zone == 64 && f == 4 && Draw(p, 40) == 1) r = 4;
      if (zone == 64 && f == 6 && Draw(p, 15) == 1) r = 6;
      if (bunt) r = push ? 1 : 6;
      break;
    case 3:
      r = 5;
      if (bunt) {
        r = 6;
        g.play.ShortstopCoversThird = "Y";
      }
      break;
    default:
      r = 2;
      break;
  }
  dp.receiver = r;
  // Relay overwrites this field with its own receiver, so later steps read the lead out's man from
  // dp.receiver.
  g.play.ReceivingFielder = r;
  Mark(p, f);
  Mark(p, r);
  PlaceFielderAtBase(p, g.PlayLineCount, r, dp.base);
  if (g.FieldingSide == 2) CurrentLineData(p).LineSoundCue = 60;
  GrounderOf(p).ThrowBaseText = BaseText(dp.base);
  OpenLine(p);
}

// The receiver makes the lead out himself, on the bag or with a tag.
void LeadOutHimself(Program& p, DoublePlay& dp) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  int f = g.play.FielderPosition;
  int zone = g.BallLocation;
  SetTextLine(p, "steps on " + s.ThrowBaseText + " for one");
  // Tells Relay to throw to second instead of first and CompleteDoublePlay to retire the runner
  // from first there.
  if (dp.base == 1) s.FirstToSecondDoublePlay = 1;
  if (Draw(p, 5) == 1) {
    if (dp.base == 3 && (zone == 50 || (zone == 56 && Draw(p, 5) == 1) || (zone == 56 && Draw(p, 10) == 1))) {
      // The name must be read before the slot is cleared on the next line.
      SetTextLine(p, "tags " + SlotRunnerName(p, 2) + " for one");
      ClearRunnerSlot(p, 2);
      dp.tagged = true;
    } else if (dp.base == 2 && Draw(p, 3) == 1 && (zone == 64 || (zone == 4 && Draw(p, 3) == 1))) {
      SetTextLine(p, "tags " + SlotRunnerName(p, 1) + " for one");
      ClearRunnerSlot(p, 1);
      dp.tagged = true;
    }
  }
  if (ThirdRunnerGoesOf(p) == "Y") {
    SetTextLine(p, FielderDisplayName(p, f) + " steps on " + s.ThrowBaseText + " for one");
    g.play.narration.FielderNamed = 1;
  }
  CurrentLineData(p).LineAnimationCode = dp.receiver + 90;
  if (dp.tagged) {
    // He meets the runner most of the way from the base behind.
    PlayLinePresentation& d = CurrentLineData(p);
    int from = dp.base - 1;
    d.LineFielder = dp.receiver;
    // He is drawn 85 percent of the way along. From 100 to 300 gives 100 + 200 * 85 / 100 = 270.
    // The multiplication comes first because 85 / 100 in whole numbers is 0.
    d.LineFielderLeft = BaseScreenLeft(from) + (BaseScreenLeft(dp.base) - BaseScreenLeft(from)) * 85 / 100;
    d.LineFielderTop = BaseScreenTop(from) + (BaseScreenTop(dp.base) - BaseScreenTop(from)) * 85 / 100;
    g.play.SecondBasemanCoveringFirst = "N";
  }
  SetCharged(p, f);
}

// The throw for the lead out.
void LeadOutOnThrow(Program& p, DoublePlay& dp) {
  GameState& g = GameOf(p);
  // The code is 100 plus the target base, matching the 101 and 102 that Relay sets.
  CurrentLineData(p).LineAnimationCode = dp.base + 100;
  if (dp.base == 2) {
    NarrateThrowToSecond(p);
  } else if (dp.base == 3) {
    NarrateThrowToThird(p);
  } else {
    NarrateThrowHome(p);
    AppendTextLine(p, "out");
    if (g.QuickPlayMode != 1) CueCrowdForOut(p);
  }
  SetCharged(p, dp.receiver);
  Mark(p, dp.receiver);
}

// The runner from first slides hard into the pivot man.
void MaybeHardSlide(Program& p, DoublePlay& dp) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  // Must run before RecordLeadOut, which empties slot 1 and would leave no runner to slide. The
  // out count is also still the one before the lead out.
  if (g.Outs >= 2 || dp.base != 2 || !HasRunner(p, 1) || dp.tagged || g.play.SecondBasemanCoveringFirst == "Y") return;
  if (Draw(p, 10) != 1) return;
  // Set even when the draws below tell nothing more; the relay text, the closing remark and the
  // ejection all depend on it.
  s.SlideTakeoutRemark = 1;
  dp.pivot = FielderDisplayName(p, dp.receiver);
  dp.slider = SlotRunnerName(p, 1);
  if (Draw(p, 2) != 1) return;
  if (Draw(p, 10) <= 3) {
    g.driver.SlidingRunner = g.Runners.RunnerOnBase(1);
    g.driver.SlidingRunnerBase = 1;
  } else {
    g.driver.PivotFielder = FielderIndexAt(p, dp.receiver);
  }
  TellHardSlide(p, dp.slider, dp.pivot);
}

// The lead out is made.
void RecordLeadOut(Program& p, DoublePlay& dp) {
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  g.Outs += 1;
  bool earned = dp.base == 1 || g.Runners.slot[At(dp.base - 1)].RunnerEarnedPitcher != 0 ||
                (dp.base <= 3 && g.Runners.slot[At(dp.base)].RunnerEarnedPitcher != 0);
  // The adjusted count rises for an out on the batter at first, or when a runner on the base
  // behind or on the target base has an earned pitcher. For a lead out at second those are slots 1
  // and 2.
  if (earned) g.ErrorAdjustedOuts += 1;
  CreditThrowOut(p, f, dp.receiver);
  // An unassisted out is written "u ". Otherwise a throw to 6 adds "6 ", and a completed relay to
  // 3 then adds "3 " and "/dp ".
  AppendBatterNotation(p, dp.receiver == f ? "u " : std::to_string(dp.receiver) + " ");
  SetCharged(p, dp.receiver);
  // A lead out at first retires the batter, who has no slot to clear. At home the runner is in
  // slot 4 if he already broke, else still in slot 3.
  if (dp.base >= 2) ClearRunnerSlot(p, dp.base == 4 && HasRunner(p, 4) ? 4 : dp.base - 1);
}

// The relay to first (or to second after the first baseman's own out).
void Relay(Program& p, DoublePlay& dp) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  int f = g.play.FielderPosition;
  int r = 3;
  const CallCode& d = g.InfieldDefense;
  if (BuntIsOn(p) && f != 1 && f != 2 && g.BallLocation != 2 && (d == "IN" || d == "CORNERS")) {
    r = 1;
    g.play.PitcherCoveringFirst = "Y";
  }
  g.play.ReceivingFielder = r;
  NarrateRelayToFirst(p);
  if (s.SlideTakeoutRemark == 1) SetTextLine(p, "to first");
  CurrentLineData(p).LineAnimationCode = 101;
  if (r == 1) SetTextLine(p, "back to " + g.PitcherName + " covering first");
  int relayBase = 1;
  if (s.FirstToSecondDoublePlay == 1) {
    // The first baseman made the lead out and now throws, so the assist on the relay must go to
    // him.
    SetCharged(p, 3);
    SetTextLine(p, Draw(p, 10) <= 3 ? "fires to second" : "throws to second");
    r = g.PitcherSplit == 1 ? 6 : 4;
    g.play.ReceivingFielder = r;
    relayBase = 2;
    CurrentLineData(p).LineAnimationCode = 102;
  }
  dp.relayTo = r;
  // The charged fielder is the one who throws the relay, so he shares in the double play credits.
  Mark(p, s.ErrorFielderPosition);
  Mark(p, f);
  Mark(p, r);
  PlaceFielderAtBase(p, g.PlayLineCount, r, relayBase);
}

// The relay beats the batter (or the runner) and the double play is credited.
void CompleteDoublePlay(Program& p, const DoublePlay& dp) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  int f = g.play.FielderPosition;
  s.DoublePlayCompleted = 1;
  g.play.BattedOutRemark = "grounded into a double play";
  static const char* const kKind[] = {"", " first to second double play", " second to first double play",
                                      " third to first double play", " home to first double play"};
  // The table is indexed by the base of the lead out, so a lead out at home picks entry 4, "home
  // to first".
  int kind = s.FirstToSecondDoublePlay == 1 ? 1 : dp.base;
  g.ScoringSummaryText = GroundedToSummary(p) + "," + kKind[kind];
  CurrentLineData(p).LineFieldSound = 3;
  if (s.FirstToSecondDoublePlay == 1) {
    AppendTextLine(p, FielderDisplayName(p, dp.relayTo) + " with the tag");
    // RecordLeadOut clears no slot for an out at first, so the runner tagged at second is removed
    // here.
    ClearRunnerSlot(p, 1);
  }
  if (Draw(p, 5) == 1) AppendPhraseLine(p, 138, "in time");
  AppendTextLine(p, PhraseText(p, 139, "double play") + "!");
  if (Draw(p, 500) == 1) SetTextLine(p, "two for the price of one!");
  CurrentLineData(p).LineUmpireSound = 50;
  RecordThrowLine(p);
  int diff = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  if (g.FieldingSide == 2 && diff <= Draw(p, 3)) CurrentLineData(p).LineSoundCue = 60;

  g.Outs += 1;
  g.ErrorAdjustedOuts += 1;
  g.SideDoublePlays[At(g.FieldingSide)] += 1;
  CreditPitcherOuts(p, 1);
  // These credits cover the second out only: putout to the relay's receiver, assist to the
  // thrower. The lead out was credited in RecordLeadOut.
  CreditPutout(p, dp.relayTo);
  CreditAssist(p, s.ErrorFielderPosition);
  if (f == 2 || dp.receiver == 2 || dp.relayTo == 2) CreditCatcherGroundPlay(p);
  CreditGroundedIntoDoublePlay(p);
  AppendBatterNotation(p, std::to_string(dp.relayTo) + " ");
  AppendBatterNotation(p, "/dp ");
  for (int pos = 1; pos <= 9; ++pos) {
    if (s.DoublePlayFielders[At(pos)] == 1) CreditDoublePlayTurned(p, pos);
  }
}

// The runners left, the run from the home slot and the slide remark.
void ClosingLines(Program& p, const DoublePlay& dp) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  if (s.ThirdRunnerHeldOnForce == 1 && g.Outs < 3 && HasRunner(p, 3)) {
    std::string name = SlotRunnerName(p, 3);
    AppendTextLine(p, name + (Draw(p, 10) == 1 ? " is napping  on third!" : " is still on third!"));
  }
  int home = g.Runners.RunnerOnBase(4);
  // Scores only the man who began the play on third, and only if the inning goes on. A lead out at
  // home has already emptied the slot.
  if (g.Outs < 3 && home != 0 && home == g.RunnerAtPlayStart[3]) ScoreRunnerFromHomeSlot(p, " scores");
  if (g.Outs < 3) {
    // The runner on second goes first, so his base is free for the man behind him.
    MoveRunnerUp(p, 2, " goes to third");
    MoveRunnerUp(p, 1, " goes to 2nd");
  }
  if (s.SlideTakeoutRemark == 1 && Draw(p, 3) == 1) {
    AppendTextLine(p, dp.slider + " took " + dp.pivot + " out");
    AppendTextLine(p, "but " + dp.pivot + " made the relay!");
  }
  if (g.BasesOccupied == Bases{1, 3} && HasRunner(p, 3) && dp.base == 2 && g.Outs < 3) {
    int d10 = Draw(p, 10);
    // A draw of 9 or 10 still scores him if his speed matches a second draw: speed 7 scores on 7
    // or lower.
    if (d10 <= 8 || RunnerSpeed(p, 3) >= Draw(p, 10)) ScoreRunnerFromThird(p, " scores");
    else AppendTextLine(p, SlotRunnerName(p, 3) + " held at 3rd");
  }
}

// The runner who slid hard may be ejected for an illegal slide, when the
// league ejects players and his side has someone to take his place.
void MaybeEjectSlider(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  // Taken from the start of the play, because slot 1 was cleared when the lead out was made.
  int runner = g.RunnerAtPlayStart[1];
  if (!EjectionsAllowed(p) || s.SlideTakeoutRemark != 1 || runner == 0 || Draw(p, 50) != 1) return;
  int B = g.BattingSide;
  const PlayerRecord* r = GamePlayer(p, B, runner);
  int year = r != nullptr ? r->StatYear : 0;
  // Older seasons rarely pass. A 1985 player is under even the lowest limit, so only a 10 on the
  // first draw lets him through, while a season after 2010 always passes.
  if (Draw(p, 10) <= 9 && year <= 1990 + Draw(p, 20)) return;
  if (Draw(p, 10) <= 9 && year <= 1950 + Draw(p, 40)) return;
  if (g.PlayerAtPosition[At(B)][10] == runner) return;
  int place = BattingPlaceOf(g, B, runner);
  if (place > 0 && g.BattingOrderPosition[At(B)][At(place)] == 10) return;
  // Every test that can stop the ejection comes before the first change to notes, summary or
  // lineup, so a refusal leaves nothing half done.
  if (p.Manager().RateAvailableSubstitutes(p, B).NoBenchAvailable == 1) return;
  s.SlideEjectionFlag = 1;
  std::string shortName = PlayerShortName(p, B, runner);
  g.EjectionNoteText += " " + shortName + ", ";
  // Appends to the summary that CompleteDoublePlay assigns outright, so this step has to come
  // after it.
  g.ScoringSummaryText += ", " + PlayerDisplayName(p, B, runner) + " ejected";
  AppendTextLine(p, shortName + " has been ejected for an illegal slide!");
  RemoveEjectedPlayer(p, B, runner);
  g.EjectionThisPlay = "Y";
}

}  // namespace

void ResolveDoublePlay(Program& p) {
  GameState& g = GameOf(p);
  MaybeGameNote(p);
  g.play.ForcePlayResolved = "Y";
  g.play.ErrorGaveNoExtraBase = "Y";
  RunnerOnThirdDecides(p);
  DoublePlayRemark(p);
  DoublePlay dp;
  dp.base = LeadBase(p);
  ChooseLeadReceiver(p, dp);
  // Stored only now because ChooseLeadReceiver may move the base back to second.
  PlayedRunnerBaseOf(p) = dp.base;
  if (dp.receiver == g.play.FielderPosition) LeadOutHimself(p, dp);
  else LeadOutOnThrow(p, dp);
  CurrentLineData(p).LineFieldSound = 3;
  MaybeHardSlide(p, dp);
  RecordLeadOut(p, dp);
  Relay(p, dp);
  // With a fielding error only the lead out stands: no second out, no double play credits. The
  // closing lines still run and move the runners by the resulting out count.
  if (g.play.FieldingErrorFlag != "Y") CompleteDoublePlay(p, dp);
  ClosingLines(p, dp);
  MaybeEjectSlider(p);
}

}  // namespace bb
