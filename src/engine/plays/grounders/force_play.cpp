// A grounder or bad bunt with a runner on first and no double play drawn: one out
// is made, on the batter at first or on a forced runner at second, third or home;
// the other runners move up, a relay to first comes too late, and a runner on
// third may score or hold.
#include "engine/driver/play_driver_state.h"
#include "engine/plays/ground_ball.h"
#include "engine/plays/grounders/grounder_plays.h"
#include "engine/plays/grounders/grounder_tools.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "engine/narration/fielding_narration.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// Resolves a grounder or bunt on which one out is tried, and moves the runners to match.
// ResolveForcePlay draws whether a relay to first follows, lets the runner on third break for
// home, and picks the base in two passes: one from the ball, one from the situation. It then hands
// over to OutAtFirst for base 1 or ForceAtBase for 2 to 4, and ClosingLines adds late remarks and
// runs. Force carries the decision between these steps, while GameState, the runner slots and the
// grounder flags are shared and changed in place. The base must be settled before the summary is
// built, and the summary before a runner's slot is cleared.
struct Force {
  int relay = 1;
  int base = 2;  // where the out is made
  std::string pivot, slider;
};

// CORNERS and IN-3RD count as in here, whereas DrawRelay and SetUpTheOut compare with "IN" alone,
// so this test cannot stand in for theirs.
bool InfieldIn(const GameState& g) {
  return g.InfieldDefense == "IN" || g.InfieldDefense == "IN-3RD" || g.InfieldDefense == "CORNERS";
}

// Whether a relay to first follows a force at a base.
int DrawRelay(Program& p) {
  // The relay starts at 1 and each rule can only clear it, so the order of the rules does not
  // change the result for given draws. It does change which draws are taken, because several are
  // skipped when the test before them fails.
  GameState& g = GameOf(p);
  const CallCode& d = g.InfieldDefense;
  int speed = BatterSpeed(p);
  int relay = 1;
  if (g.play.InitialFielderPosition > 6) relay = 0;
  if (Draw(p, 2) == 1) relay = 0;
  if (d == "IN") relay = 0;
  if (d == "HALFWAY" && Draw(p, 2) == 1) relay = 0;
  if (d == "HALFWAY" && HasRunner(p, 3)) relay = 0;
  if (g.PlayResult == "GOODBUNT") {
    if (Draw(p, 10) < 10) relay = 0;
    // With speed 9 a draw of 1 gives 9 > 8 and clears the relay, while a draw of 2 gives 9 > 9 and
    // leaves it.
    if (speed > Draw(p, 2) + 7) relay = 0;
  }
  if (g.PlayResult == "BADBUNT") {
    if (Draw(p, 10) < 5) relay = 0;
    if (Draw(p, 2) == 1 && speed > Draw(p, 2) + 7) relay = 0;
  }
  return relay;
}

// The runner on third goes on contact or holds.
void RunnerOnThirdDecides(Program& p, int relay) {
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  // This is a reference to the shared flag, so what is decided here is what OutAtFirst and
  // TellForce read later.
  Flag& goes = ThirdRunnerGoesOf(p);
  if (goes == "N") {
    const CallCode& d = g.InfieldDefense;
    // This gate applies only when the flag arrives as "N". Any other value goes straight on to the
    // runner check and the draws below.
    bool mayGo = d != "IN" && !(d == "IN-3RD" && f == 5) && !(d == "CORNERS" && (f == 3 || f == 5)) && relay == 1 &&
                 g.Inning < 9 && f != 1 && f != 5 && g.PlayResult != "GOODBUNT" && g.PlayResult != "BADBUNT";
    // Leaving here does not set ThirdRunnerHeldOnForce, so ClosingLines does not remark on a
    // runner who was never given the choice.
    if (!mayGo) return;
  }
  if (!HasRunner(p, 3)) return;
  if (goes != "Y") {
    int d100 = Draw(p, 100);
    if (d100 <= 99 && RunnerSpeed(p, 3) >= Draw(p, 3)) goes = "Y";
  }
  // This second draw can send a runner whom the speed test left behind. Only a draw of 10 keeps
  // the earlier answer.
  if (Draw(p, 10) <= 9) goes = "Y";
  // This has to follow the draws, since with two out it overrides whatever they decided.
  if (g.Outs > 1) goes = "N";
  // The runner leaves slot 3 for the home slot but has not scored yet. ForcedSlot may still find
  // him there for an out at the plate; otherwise ClosingLines scores him.
  if (goes == "Y") AdvanceRunnerOneBase(p, 3);
  else GrounderOf(p).ThirdRunnerHeldOnForce = 1;
}

// The ball, the zone and the outs.
int BaseByBall(Program& p) {
  // The rules run in order and a later one overwrites an earlier one, so moving a line changes the
  // odds. The result is 1, 2 or 3; home is chosen only in BaseBySituation.
  GameState& g = GameOf(p);
  const std::string& speed = g.BallHardness;
  int f = g.play.FielderPosition;
  int zone = g.BallLocation;
  bool bunt = AnyBuntPlay(p);
  int base = 2;
  if (speed == "S" && Draw(p, 10) <= 5) base = 1;
  if (speed == "M" && Draw(p, 10) <= 2) base = 1;
  if (zone == 1 && Draw(p, 3) == 1) base = 1;
  if (zone == 30) {
    base = 1;
    if (Draw(p, 5) == 1) base = 2;
  }
  if ((zone == 3 || zone == 43) && Draw(p, 5) == 1) base = 2;
  if (!BuntIsOn(p) && speed != "S") {
    if ((zone == 50 && Draw(p, 2) == 1) || (zone == 5 && Draw(p, 10) == 1) || (zone == 56 && f == 6 && Draw(p, 2) == 1)) {
      base = 3;
    }
  }
  if (base == 3) {
    if (bunt && f == 5) base = 1;
    // Third needs a runner on second to force, so without one the choice drops back to second
    // before the bunt and infield rules are applied.
    if (!HasRunner(p, 2)) base = 2;
    if (bunt) base = 2;
    if (InfieldIn(g)) base = 1;
  }
  // With two out the last matching rule wins. For a third baseman, a first draw of 7 picks first,
  // and a second draw of 6 then turns it to second. A pitcher or catcher ends on first whatever
  // was drawn.
  if (g.Outs == 2) {
    if (Draw(p, 10) <= 7) base = 1;
    if (f > 4 && Draw(p, 10) < 7) base = 2;
    if (speed == "S" && Draw(p, 10) <= 9) base = 1;
    if (f == 1 || f == 2) base = 1;
  }
  // Coming last, this overrides every rule above: with the runners already moving, the out goes to
  // first.
  if (RunnersMovingOnPitch(p)) base = 1;
  return base;
}

// The throw home, the game situation, bunts and the fielder.
int BaseBySituation(Program& p, int base) {
  // Takes the base from BaseByBall and lets the situation override it, again with the last
  // matching rule winning. The strongest rules therefore stand near the end, and the two checks
  // for a missing runner must stay after all of them.
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  const Bases bases = g.BasesOccupied;
  const std::string& speed = g.BallHardness;
  int f = g.play.FielderPosition;
  bool buntOn = BuntIsOn(p);
  const ResultCode& r = g.PlayResult;
  bool throwHome = s.ThrowHomeChosen == "Y";
  if (bases == Bases{1, 2, 3} && g.Outs < 2 && g.play.DivingPlayFlag != 1 && throwHome && Draw(p, 2) == 1) {
    if (f == 1 && !SqueezeOnFlag(p)) base = 4;
    else if ((f == 3 || f == 5) && Draw(p, 2) == 1) base = 4;
    else if ((f == 4 || f == 6) && Draw(p, 3) == 1) base = 4;
  }
  if (throwHome) base = 4;
  int batting = g.RunsBySide[At(g.BattingSide)], fielding = g.RunsBySide[At(g.FieldingSide)];
  // In a tie from the ninth inning on, with side 2 batting, second is preferred, though later
  // rules can still move the out elsewhere.
  if (g.Inning > 8 && batting == fielding && g.BattingSide == 2) base = 2;
  if (bases == Bases{1, 3} && buntOn) {
    if (r == "GOODBUNT") base = 1;
    if (r == "BADBUNT") base = 2;
  }
  if (bases == Bases{1, 2} && buntOn && r == "BADBUNT") {
    // Either draw is enough for third. The fielder check guards only the first one, so a third
    // baseman can still throw there through the second.
    if (Draw(p, 2) == 1 && f != 5) base = 3;
    if (Draw(p, 10) <= 8) base = 3;
  }
  if (bases == Bases{1} && buntOn) {
    if (r == "GOODBUNT") base = 1;
    if (r == "BADBUNT") base = 2;
  }
  if (!buntOn && Draw(p, 20) == 1) base = 1;
  if (bases == Bases{1, 2} && g.Outs < 3 && !InfieldIn(g)) {
    if ((f == 1 && Draw(p, 10) <= 3) || (f == 2 && Draw(p, 10) <= 2)) base = 3;
  }
  if (g.Outs == 2 && f >= 1 && f <= 3) base = 1;
  if (g.BallLocation == 30 || (g.BallLocation == 3 && Draw(p, 3) == 1)) {
    if (speed == "S") base = 1;
    else if (speed == "M" && Draw(p, 3) == 1) base = 1;
    else if ((speed == "L" || speed == "L+") && Draw(p, 5) == 1) base = 1;
    if (g.Outs == 2) base = 1;
  }
  if (Draw(p, 10) <= 4) {
    bool notHard = Draw(p, 2) == 1 || speed != "L";
    // A runner speed of 8 beats draws of 1 and 2 (6 and 7) but not 3 (8), so the quicker the
    // runner from first, the more often the out is taken at first instead.
    if (notHard && RunnerSpeed(p, 1) > Draw(p, 5) + 5) base = 1;
  }
  if (bases == Bases{1, 2, 3} && !StartsWith(speed, "L") && f == 1 && Draw(p, 2) == 1) base = 1;
  if (bases == Bases{1, 3} && g.InfieldDefense == "IN" && f >= 4 && f <= 6) base = 1;
  // Late in a close game with the bases full, the run matters more than the easier out. In the
  // eighth, batting 3 to 4 counts as close because 3 equals 4 - 1, but batting 4 to 3 does not.
  if (bases == Bases{1, 2, 3} && g.Inning > 7 && g.Outs < 2 && base != 4 && (batting == fielding || batting == fielding - 1)) {
    base = 4;
  }
  // A ball first played by position 8 or 7 resets the base to second or third, whatever came
  // before. HitBehindRunner is tested afterwards and so beats both.
  if (g.play.InitialFielderPosition == 8) base = 2;
  if (g.play.InitialFielderPosition == 7) base = 3;
  if (g.play.HitBehindRunner == 1) base = 1;
  if (s.ThrowHomeDeclined == 1 && !buntOn && g.play.DoublePlayChance > 0 && !throwHome && g.Outs < 2) base = 2;
  // A force needs a runner to force: none on second means none at third, and none
  // from third (in the home slot or still there) means none at home.
  if (base == 3 && g.RunnerAtPlayStart[2] == 0) base = 2;
  if (base == 4 && g.RunnerAtPlayStart[3] == 0) base = 2;
  return base;
}

// The runner forced at the base (the one on the base behind; at home the runner
// from third, who may already stand in the home slot).
int ForcedSlot(Program& p, int base) {
  if (base == 4 && HasRunner(p, 4)) return 4;
  return base - 1;
}

// What the choice of base brings.
void SetUpTheOut(Program& p, Force& f) {
  // Runs while Outs and the runner slots still show the state before the out. Only a runner from
  // third who broke for home has already moved.
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  int base = f.base;
  if (base == 2 && f.relay == 1 && HasRunner(p, 3) && g.Inning < 9 && g.Outs < 2 && g.InfieldDefense != "IN" &&
      g.InfieldDefense != "HALFWAY") {
    g.play.RunnersGoOnContact = 1;
  }
  if (BuntIsOn(p)) {
    if (base == 3) {
      g.play.ReceivingFielder = 6;
      g.play.ShortstopCoversThird = "Y";
    } else if (base == 2) {
      g.play.ReceivingFielder = 4;
      // For a bunt forced at second this flag also matters to MaybeHardSlide, which returns
      // without a slide when it reads "Y".
      g.play.SecondBasemanCoveringFirst = "Y";
    }
  }
  g.ScoringSummaryText = GroundedToSummary(p);
  static const char* const kAt[] = {"", "", " at second", " at third", " at home"};
  // The runner's name has to be taken now, because ForceAtBase empties his slot. For base 3,
  // ForcedSlot gives 2 and the text ends with the runner from second and " at third". Base 1 adds
  // nothing.
  if (base >= 2) g.ScoringSummaryText += ", forcing " + SlotRunnerName(p, ForcedSlot(p, base)) + kAt[base];
  static const char* const kBase[] = {"", "1st", "2nd", "3rd", "home"};
  s.ThrowBaseText = kBase[base];
}

// Who takes the throw at first.
int ReceiverAtFirst(Program& p) {
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  int receiver = 3;
  // The pitcher can cover first only if he did not field the ball himself, hence the check on
  // position 1.
  if (g.BallLocation == 3 && Draw(p, 7) == 1 && f != 1) receiver = 1;
  if (g.BallLocation == 30 && Draw(p, 15) == 1 && f != 1) receiver = 1;
  if (g.BallLocation == 43 && f == 3) receiver = 1;
  // On a bunt this replaces the zone results. The second baseman normally covers first, but when
  // he fielded the ball the pitcher goes instead; a drag bunt then sends the pitcher in either
  // case.
  if (BuntIsOn(p)) receiver = f == 4 ? 1 : 4;
  if (g.play.DragBuntFlag == 1 && BuntIsOn(p)) receiver = 1;
  return receiver;
}


// The first baseman takes it to the bag himself, and may step on
// it and throw on to second.
void FirstBasemanHimself(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  const std::string& speed = g.BallHardness;
  AppendPhraseLine(p, 167, "he'll take it to 1st himself");
  if (g.BallLocation == 30) {
    int a = Draw(p, 3), b = Draw(p, 3);
    if (a == 1 && b == 1) SetTextLine(p, Draw(p, 10) <= 3 ? "steps on the bag for the out" : "steps on 1st for the out");
  }
  g.play.UnassistedPlayFlag = 1;
  CurrentLineData(p).LineAnimationCode = 93;
  PlaceFielderAtBase(p, g.PlayLineCount, 3, 1);
  bool zone = g.BallLocation == 30 || (g.BallLocation == 3 && StartsWith(speed, "L"));
  // If OutAtFirst has already said his only play is to first, a throw on to second would
  // contradict it. With fewer than two out that leaves only hardness "L" to get past this point.
  if (s.OnlyPlayToFirstTold == 1 || !zone) return;
  bool hard = StartsWith(speed, "L") || (speed == "M" && Draw(p, 3) == 1);
  if (!hard || Draw(p, 10) > 7) return;
  SetTextLine(p, Draw(p, 10) <= 3 ? "steps on the bag" : "steps on 1st");
  if (g.Outs == 2) {
    if (!EndsWith(CurrentLine(p), " for the out")) SetTextLine(p, CurrentLine(p) + " for the out");
    return;
  }
  SetTextLine(p, "steps on 1st for one");
  if (Draw(p, 10) > 8) return;
  AppendTextLine(p, Draw(p, 10) <= 3 ? "fires to second" : "throws to second");
  // Marks the advance as told, so OutAtFirst moves the runner to second with empty text instead of
  // announcing it again. The runner slot itself is not changed here.
  g.driver.SecondBaseAdvanceTold = 1;
  int receiver = g.PitcherSplit == 2 ? 6 : 4;
  PlaceFielderAtBase(p, g.PlayLineCount, receiver, 1);
  CurrentLineData(p).LineAnimationCode = 102;
  PlaceRunnerAtBase(p, 2);
  AppendTextLine(p, "safe");
}

// The out at first.
void OutAtFirst(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  int f = g.play.FielderPosition;
  int receiver = ReceiverAtFirst(p);
  g.play.ReceivingFielder = receiver;
  // Outs is still the count before this play, so these lines are told only when the out cannot end
  // the inning.
  if (g.Outs < 2) {
    if (HasRunner(p, 3) && ThirdRunnerGoesOf(p) == "N" && Draw(p, 3) == 1) {
      AppendTextLine(p, "looks " + SlotRunnerName(p, 3) + " back to third");
    }
    if (!(f == 3 && g.BallHardness == "L")) {
      AppendPhraseLine(p, 106, "his only play is to first");
      CurrentLineData(p).LineAnimationCode = 101;
      s.OnlyPlayToFirstTold = 1;
      s.ThrowWordingDone = 1;
    }
  }
  if (receiver == 1) {
    g.play.PitcherCoveringFirst = "Y";
    TellCoveringAtFirst(p, 1);
  } else if (receiver == 4) {
    g.play.SecondBasemanCoveringFirst = "Y";
    TellCoveringAtFirst(p, 4);
  } else if (f == 3) {
    FirstBasemanHimself(p);
  } else {
    FielderNameOf(p) = FielderDisplayName(p, 3);
    if (s.ThrowWordingDone != 1) AppendPhraseLine(p, 157, "he throws to first");
    CurrentLineData(p).LineAnimationCode = 101;
    s.ErrorFielderPosition = f;
    s.ErrorFielderIndex = FielderIndexAt(p, f);
  }
  if (g.Outs < 2 && Draw(p, 50) == 1 && FielderRangeAt(p, receiver) >= Draw(p, 10)) NarrateThrowAndScoop(p);
  // This is read after the scoop narration and before the out is counted. On an error the method
  // returns with Outs unchanged and no throw credited, and ClosingLines still runs and can score a
  // runner from the home slot.
  if (g.play.FieldingErrorFlag == "Y") {
    ChargeFieldingError(p);
    g.ScoringSummaryText = GroundedToSummary(p) + ", safe on throwing error";
    return;
  }
  NarrateOutAtFirst(p);
  g.Outs += 1;
  g.ErrorAdjustedOuts += 1;
  if (g.QuickPlayMode != 1) CueCrowdForOut(p);
  CreditThrowOut(p, f, receiver);
  AppendBatterNotation(p, receiver == f ? "u " : std::to_string(receiver) + " ");
  if (g.Outs >= 3) return;
  bool bunt = BuntIsOn(p);
  // Second must empty before the runner on first can take it. With first and second occupied both
  // move up; if a runner stays on third, the runner on second stays, and so does the one on first.
  if (HasRunner(p, 2) && !HasRunner(p, 3)) {
    MoveRunnerUp(p, 2, " goes to third");
    if (bunt) g.play.SacrificeCredit = 1;
  }
  if (HasRunner(p, 1) && !HasRunner(p, 2)) {
    MoveRunnerUp(p, 1, g.driver.SecondBaseAdvanceTold == 1 ? "" : " goes to second");
    PlaceRunnerAtBase(p, 2);
    if (CurrentLineData(p).LineAnimationCode == 0) CurrentLineData(p).LineAnimationCode = 199;
    if (bunt) g.play.SacrificeCredit = 1;
  }
}

// "could be two".
void DoublePlayRemark(Program& p) {
  GameState& g = GameOf(p);
  const std::string& speed = g.BallHardness;
  int f = g.play.FielderPosition;
  // Like the rest of this method, this reads Outs before ForceAtBase raises it. With two out there
  // can be no double play to remark on.
  if (BuntIsOn(p) || speed == "S" || g.Outs >= 2) return;
  bool drawn = Draw(p, 3) == 1;
  if (!drawn && speed == "L") drawn = Draw(p, 2) == 1;
  if (!drawn || g.PlayResult == "GOODBUNT") return;
  bool middle = f == 4 || f == 6 || (speed == "L" && f > 3);
  if (!middle || g.play.DivingPlayFlag == 1) return;
  if (g.FieldingSide == 2) CurrentLineData(p).LineSoundCue = 60;
  int k = Draw(p, 10);
  if (k == 1) AppendTextLine(p, "should be two");
  else if (k <= 5) AppendTextLine(p, "could be two");
  else AppendPhraseLine(p, 269, "could be two");
}

// Who takes the throw at the base.
int ReceiverAtBase(Program& p, int base) {
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  if (base == 4) return 2;
  if (base == 3) {
    if (BuntIsOn(p)) {
      g.play.ShortstopCoversThird = "Y";
      return 6;
    }
    return 5;
  }
  if (BuntIsOn(p)) return 4;
  // The pitcher split gives a default that the ball's zone can replace: split 1 picks the
  // shortstop, but zone 56 switches to the second baseman. If the result is the fielder himself,
  // TellForce has him step on the base unassisted.
  int receiver = g.PitcherSplit == 1 ? 6 : 4;
  int zone = g.BallLocation;
  if (zone == 3 || zone == 4 || zone == 30 || zone == 43) receiver = 6;
  if (zone == 5 || zone == 6 || zone == 50 || zone == 56) receiver = 4;
  if (zone == 64 && f == 6 && Draw(p, 4) == 1) receiver = 6;
  return receiver;
}

// The receiver steps on the base, or the throw is told.
void TellForce(Program& p, int base, int receiver) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  int f = g.play.FielderPosition;
  bool goes = ThirdRunnerGoesOf(p) == "Y";
  if (receiver == f) {
    if (base == 4) {
      AppendTextLine(p, Draw(p, 10) <= 3 ? "tags the plate for the out" : "steps on the plate for the out");
    } else {
      AppendTextLine(p, base == 2 ? "steps on 2nd" : "steps on 3rd");
      bool tagZone = (base == 2 && g.BallLocation == 64) || (base == 3 && g.BallLocation == 50);
      // Each SetTextLine from here on replaces the wording before it, so the order decides which
      // version remains: a tag beats the plain step, and the named form used when the runner goes
      // home beats both.
      if (tagZone && g.BallHardness != "L" && Draw(p, 50) == 1) SetTextLine(p, "tags " + SlotRunnerName(p, base - 1));
      if (goes) SetTextLine(p, FielderDisplayName(p, f) + (base == 2 ? " steps on 2nd" : " steps on 3rd"));
      if (g.Outs < 2) SetTextLine(p, CurrentLine(p) + " for one");
    }
    // Unassisted plays use 90 plus the position, so the shortstop gives 96; thrown balls use 100
    // plus the base, so second gives 102.
    CurrentLineData(p).LineAnimationCode = receiver + 90;
    PlaceFielderAtBase(p, g.PlayLineCount, receiver, base);
    return;
  }
  OpenLine(p);
  if (base == 2) NarrateThrowToSecond(p);
  else if (base == 3) NarrateThrowToThird(p);
  else NarrateThrowHome(p);
  CurrentLineData(p).LineAnimationCode = base + 100;
  if (!goes) return;
  static const char* const kBase[] = {"", "1st", "2nd", "3rd", "home"};
  s.ThrowBaseText = kBase[base];
  if (base == 2) NarrateThrowToSecondNamed(p);
  else if (base == 3) NarrateThrowToThirdNamed(p);
  else NarrateThrowToPlate(p);
}

// The runner from first slides hard into the pivot man.
void MaybeHardSlide(Program& p, Force& f, int receiver) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  if (f.base != 2 || g.Outs >= 2 || !HasRunner(p, 1)) return;
  if (Draw(p, 5) != 1 || g.play.SecondBasemanCoveringFirst == "Y") return;
  // The remark and both names are stored even when the slide is not told now, because ClosingLines
  // may mention it later. The runner's name must be read here, before his slot is cleared and the
  // batter takes first.
  s.SlideTakeoutRemark = 1;
  f.pivot = FielderDisplayName(p, receiver);
  f.slider = SlotRunnerName(p, 1);
  if (Draw(p, 2) != 1) return;
  if (Draw(p, 10) <= 3) {
    g.driver.SlidingRunner = g.Runners.RunnerOnBase(1);
    g.driver.SlidingRunnerBase = 1;
  } else {
    g.driver.PivotFielder = FielderIndexAt(p, receiver);
  }
  TellHardSlide(p, f.slider, f.pivot);
  // Clearing the relay makes ForceAtBase skip RelayTooLate, and lets ClosingLines blame the pivot
  // man for the missing throw.
  if (Draw(p, 2) == 1) f.relay = 0;
}

// The relay to first is too late.
void RelayTooLate(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  int f = g.play.FielderPosition;
  int receiver = 3;
  if (BuntIsOn(p)) receiver = f == 4 || g.play.DragBuntFlag == 1 ? 1 : 4;
  // Both covering flags are written either way, so values left by SetUpTheOut for the force do not
  // linger into the throw to first.
  g.play.PitcherCoveringFirst = receiver == 1 ? "Y" : "N";
  g.play.SecondBasemanCoveringFirst = receiver == 4 ? "Y" : "N";
  g.play.ReceivingFielder = receiver;
  NarrateRelayToFirst(p);
  CurrentLineData(p).LineAnimationCode = 101;
  PlaceFielderAtBase(p, g.PlayLineCount, receiver, 1);
  s.ErrorFielderPosition = receiver;
  s.ErrorFielderIndex = FielderIndexAt(p, receiver);
  CurrentLineData(p).LineFieldSound = 3;
  AppendPhraseLine(p, 162, "not in time");
  if (g.FieldingSide == 2) {
    CurrentLineData(p).LineSoundCue = 70;
    CurrentLineData(p).LineSoundVolume = 0.4;
  }
  if (Draw(p, 2) != 1) return;
  std::string beat = g.BatterName + " " + PhraseText(p, 163, "beat the relay");
  if (Draw(p, 2) == 1) AppendTextLine(p, beat);
  else SetTextLine(p, beat);
}

// The force at second, third or home.
void ForceAtBase(Program& p, Force& f) {
  // The order matters: the play is told and the slide checked while the forced runner is still in
  // his slot, then the slot is cleared, the out counted, the others moved up, and the batter put
  // on first.
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  int fielder = g.play.FielderPosition;
  DoublePlayRemark(p);
  int receiver = ReceiverAtBase(p, f.base);
  g.play.ReceivingFielder = receiver;
  if (f.base >= 3) PlaceFielderAtBase(p, g.PlayLineCount, receiver, f.base);
  TellForce(p, f.base, receiver);
  CurrentLineData(p).LineFieldSound = 3;
  MaybeHardSlide(p, f, receiver);

  g.ErrorAdjustedOuts += 1;
  ClearRunnerSlot(p, ForcedSlot(p, f.base));
  g.Outs += 1;
  if (g.Outs == 3) DescribeOutsRecorded(p);
  CreditThrowOut(p, fielder, receiver);
  AppendBatterNotation(p, receiver == fielder ? "u " : std::to_string(receiver) + " ");
  AppendBatterNotation(p, "/fo ");
  if (g.Outs < 3) {
    // The lead runner goes first to make room. In a force at third with runners on first and
    // second, slot 2 is already empty, so the runner from first moves into it and leaves first for
    // the batter.
    MoveRunnerUp(p, 2, "");
    MoveRunnerUp(p, 1, "");
  }
  // Not limited to fewer than three outs: a force at second empties first even on the third out. A
  // third out at another base leaves a runner on first in place, and the batter is not put there.
  if (!HasRunner(p, 1)) {
    RunnerValues& first = g.Runners.slot[1];
    first = RunnerValues{};
    first.RunnerOnBase = g.BatterIndex;
    // The batter inherits the pitcher charges and passed-ball mark that stood at first when the
    // play began, rather than being charged afresh to the current pitcher.
    first.RunnerEarnedPitcher = g.EarnedPitcherAtPlayStart[1];
    first.RunnerPitcherOfRecord = static_cast<std::uint8_t>(g.PitcherOfRecordAtPlayStart[1]);
    first.RunnerPassedBallMark = g.PassedBallMarkAtPlayStart[1];
  }
  g.play.DoublePlayAttempt = "N";
  if (g.Outs < 3) AppendBatterNotation(p, ",B1 ");
  s.ErrorFielderPosition = receiver;
  s.ErrorFielderIndex = FielderIndexAt(p, receiver);

  if (g.Outs < 3 && f.relay == 1) {
    RelayTooLate(p);
  } else if (g.Outs < 3 && (g.play.InitialFielderPosition < 7 || g.InfieldDefense == "IN")) {
    AppendTextLine(p, Draw(p, 10) <= 2 ? "no throw to first" : "there will be no throw to first");
    SetLineBallTarget(p, 1);
    if (CurrentLineData(p).LineAnimationCode == 0) CurrentLineData(p).LineAnimationCode = 199;
  }
  if (g.Outs < 3 && f.base == 2 && HasRunner(p, 2) && !HasRunner(p, 3)) {
    // The move is made in either case. Its text is left empty when the current line already ends
    // in "third", to avoid saying it twice.
    MoveRunnerUp(p, 2, EndsWith(CurrentLine(p), "third") ? "" : " goes to third");
  }
}

// The runner held at third, the run from the home slot, the slide remark,
// and a runner on third who goes on the relay.
void ClosingLines(Program& p, const Force& f) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  if (s.ThirdRunnerHeldOnForce == 1 && g.Outs < 3 && HasRunner(p, 3)) {
    std::string name = SlotRunnerName(p, 3);
    int k = Draw(p, 10);
    if (k == 1) AppendTextLine(p, name + " is napping on third!");
    else if (k == 2) AppendTextLine(p, "why is " + name + " still on third?");
    else AppendTextLine(p, name + " is still on third!");
  }
  int home = g.Runners.RunnerOnBase(4);
  // Matching the identity against third base at the start of the play ensures that only that
  // runner scores here. If he was the one forced at home, ForceAtBase has already cleared the
  // slot.
  if (g.Outs < 3 && home != 0 && home == g.RunnerAtPlayStart[3]) ScoreRunnerFromHomeSlot(p, " scores");
  if (s.SlideTakeoutRemark == 1 && Draw(p, 3) == 1) {
    AppendTextLine(p, f.slider + " took " + f.pivot + " out");
    if (f.relay == 0) AppendTextLine(p, "and " + f.pivot + " couldn't make a good relay");
  }
  if (g.BasesOccupied == Bases{1, 3} && f.relay == 1 && HasRunner(p, 3) && f.base == 2 && g.Outs < 3) {
    int d10 = Draw(p, 10);
    // A draw of 9 or 10 does not hold the runner by itself: he still scores if his speed reaches a
    // second draw. A runner who went on contact has left slot 3 and is not scored twice.
    if (d10 <= 8 || RunnerSpeed(p, 3) >= Draw(p, 10)) ScoreRunnerFromThird(p, " scores");
    else AppendTextLine(p, SlotRunnerName(p, 3) + " held at 3rd");
  }
}

}  // namespace

void ResolveForcePlay(Program& p) {
  GameState& g = GameOf(p);
  g.play.ForcePlayResolved = "Y";
  g.play.ErrorGaveNoExtraBase = "Y";
  g.play.DoublePlayAttempt = "N";
  Force f;
  // The relay is drawn first because the runner on third looks at it, and he decides before the
  // base is chosen. A later hard slide can still clear it.
  f.relay = DrawRelay(p);
  RunnerOnThirdDecides(p, f.relay);
  f.base = BaseBySituation(p, BaseByBall(p));
  PlayedRunnerBaseOf(p) = f.base;
  SetUpTheOut(p, f);
  if (f.base == 1) OutAtFirst(p);
  else ForceAtBase(p, f);
  ClosingLines(p, f);
}

}  // namespace bb
