// How a double got through: a line drive that falls in, a hard grounder past a
// corner infielder, a fly off the wall, a fly that bounces over it, and a ball a fan
// reaches for. The pieces write lines and flags only; they place no runner.
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/plays/extra_bases/extra_base_steps.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "engine/narration/fielding_narration.h"
#include "engine/narration/play_narration.h"
#include "engine/narration/short_pickers.h"
#include "program/program.h"

namespace bb {
namespace {

// Tells a two-base hit as a run of play-by-play lines, with wording picked by random draws. An
// append call starts a new line and a set call writes over the newest one, so a variant can
// replace the line just told. Cues, animation codes and ball targets go on whatever line is
// current, which means they must be written before the next append. The dive, leap, charge and
// wall flags steer the wording, and some of these functions set such flags themselves. Where a
// ball goes past an infielder, he is named first and FielderPosition is changed to an outfielder
// only at the end.
bool OnALine(int loc) { return loc == 30 || loc == 50 || loc == 70 || loc == 90; }
bool InAGap(int loc) { return loc == 43 || loc == 56 || loc == 64 || loc == 78 || loc == 89; }

// After a leap, or an infielder's dive, the ball goes on to an outfielder.
void BallToOutfielder(Program& p) {
  GameState& g = Game(p);
  int loc = g.BallLocation;
  int& fp = g.play.FielderPosition;
  // Locations are position numbers or two-digit spots. A ball at 30 goes to the right fielder (9),
  // one at 50 to the left fielder (7), and one at 56 to either left or center on an even draw.
  if (loc == 3 || loc == 30) fp = 9;
  else if (loc == 5 || loc == 50) fp = 7;
  else if (loc == 6 || loc == 56) fp = OneIn(p, 2) ? 8 : 7;
  else fp = 8;
}

// One of the "that will be extra bases" lines; the line is kept as the wall line.
void ExtraBasesLine(Program& p) {
  GameState& g = Game(p);
  NarrationPlayFlags& n = NarrationOf(p);
  HitPlayFlags& h = HitsOf(p);
  int r = Roll(p, 10);
  if (r == 1) AppendTextLine(p, "he'll have extra bases");
  else if (r == 2) AppendTextLine(p, "that will be extra bases");
  else if (r == 3) AppendTextLine(p, "extra bases");
  else AppendPhraseLine(p, 59, "that will be extra bases");
  // Recorded right after the append, so the number belongs to the extra bases line. The rewrite
  // below changes its text but not its place.
  h.WallHitLine = g.PlayLineCount;
  // On a dive, leap, charge, crash or ball off the wall, the generic line always gives way to one
  // with the batter's name: 4 in 10 "extra bases for", 1 in 10 "that'll be", 5 in 10 "will have".
  bool special = g.play.DivingPlayFlag == 1 || g.play.LeapingPlayFlag == 1 || n.OutfielderCharging == 1 ||
                 g.driver.WallCrashFlag == 1 || h.OffTheWallFlag == 1;
  if (!special) return;
  int w = Roll(p, 10);
  if (w <= 3 || w == 5) SetTextLine(p, "extra bases for " + g.BatterName);
  else if (w == 4) SetTextLine(p, "that'll be extra bases for " + g.BatterName);
  else SetTextLine(p, g.BatterName + " will have extra bases");
}

// Meant for a ball on one of the line locations. Anything other than 50 or 70 is told as the right
// field corner, so a gap location passed here would be given the wrong side.
void CornerLine(Program& p) {
  int loc = Game(p).BallLocation;
  int r = Roll(p, 10);
  if (r == 1) AppendTextLine(p, "it's in the corner");
  else if (r <= 3) AppendTextLine(p, "in the corner");
  else if (r == 4) AppendTextLine(p, "down in the corner");
  else if (r <= 6) AppendTextLine(p, loc == 50 || loc == 70 ? "in the left field corner" : "in the right field corner");
  else if (r == 7) AppendTextLine(p, "all the way to the corner");
  else AppendPhraseLine(p, 61, "it's in the corner");
}

void FairBallLine(Program& p) {
  int r = Roll(p, 10);
  if (r == 1) AppendTextLine(p, "that's a fair ball");
  else if (r == 2) AppendTextLine(p, "fair ball");
  else if (r == 3) AppendTextLine(p, "it's fair");
  else AppendPhraseLine(p, 91, "fair ball");
  EndLineWithExclamation(p);
  // Half the time the drawn wording is replaced, and one in twenty of those is replaced again, so
  // the chalk line appears about once in 40 calls.
  if (OneIn(p, 2)) {
    SetTextLine(p, "fair ball!");
    if (OneIn(p, 20)) SetTextLine(p, "just inside the chalk!");
  }
}

// Three rare turns of a ball at the wall; true when one was told.
bool RareTurnAtTheWall(Program& p) {
  GameState& g = Game(p);
  // Shared ending for the first and third turns: 2 in 10 a short line, 3 in 10 the glove and the
  // live ball on two lines, 5 in 10 both on one line.
  auto inPlay = [&p]() {
    int r = Roll(p, 10);
    if (r <= 2) {
      AppendTextLine(p, "it's in play!");
    } else if (r <= 5) {
      AppendTextLine(p, "it's off his glove");
      AppendTextLine(p, "and in play!");
    } else {
      AppendTextLine(p, "it's off his glove and in play!");
    }
  };
  // Each turn has its own draw, made only if the one before failed, so together they come up about
  // 3 times in 1000.
  if (OneIn(p, 1000)) {
    SetPhraseLine(p, 44, "gone!");
    PickHoldOnPhrase(p);
    inPlay();
    if (OneIn(p, 3)) AppendTextLine(p, g.BatterName + " will need to hustle now");
    return true;
  }
  if (OneIn(p, 1000)) {
    SetPhraseLine(p, 44, "gone!");
    PickHoldOnPhrase(p);
    AppendTextLine(p, "off the top of the wall");
    AppendTextLine(p, "and in play");
    if (OneIn(p, 3)) AppendTextLine(p, g.BatterName + " will need to hustle to 2nd");
    return true;
  }
  if (OneIn(p, 1000)) {
    SetTextLine(p, "and makes the catch!");
    PickHoldOnPhrase(p);
    inPlay();
    return true;
  }
  return false;
}

}  // namespace

void NarrateLineDriveDouble(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  NarrationPlayFlags& n = NarrationOf(p);
  BeginLineDriveDescription(p);
  NamePlayFielder(p);
  h.ToTheWallFlag = 0;
  int fp = g.play.FielderPosition;
  // The higher the fielder's range, the less often the play counts as poor: a range of 8 is met by
  // rolls of 8, 9 and 10, so 3 times in 10.
  ChargePoorPlay(p, Roll(p, 10) >= RangeAtPosition(p, fp));
  bool diving = g.play.DivingPlayFlag == 1, leaping = g.play.LeapingPlayFlag == 1, charging = n.OutfielderCharging == 1;
  if (diving) {
    AppendPhraseLine(p, 38, "he can't come up with it");
    if (OneIn(p, 30)) CurrentLineData(p).LineFielder = fp;
    // Only an outfielder (7 to 9) can have the ball skip past him on a dive; this overwrites the
    // "can't come up with it" line.
    if (fp > 6 && OneIn(p, 4)) SetPhraseLine(p, 92, "it skipped past him");
  }
  if (leaping) {
    int r = Roll(p, 10);
    if (r <= 2) {
      if (n.FielderNamed == 1) AppendPhraseLine(p, 65, "it's over his head");
      else AppendTextLine(p, PhraseText(p, 67, "over the head of") + " " + FielderNameOf(p));
    } else if (r <= 4) {
      AppendPhraseLine(p, 38, "he can't come up with it");
    } else {
      AppendPhraseLine(p, 65, "it's over his head");
    }
  }
  if (charging) {
    if (Roll(p, 10) <= 2) AppendTextLine(p, "he can't come up with it");
    else AppendPhraseLine(p, 38, "he can't come up with it");
    if (OneIn(p, 2)) {
      g.play.DeepDoubleFlag = "Y";
      int r = Roll(p, 10);
      if (r == 1) SetTextLine(p, "it got past him");
      else if (r == 2) SetTextLine(p, "it skipped past him");
      else SetPhraseLine(p, 92, "it skipped past him");
    }
  }
  int loc = g.BallLocation;
  if (OnALine(loc)) FairBallLine(p);
  // Converging fielders are told only when no dive, leap or charge has already said what the
  // fielder did.
  if (!diving && !leaping && !charging && (loc == 78 || loc == 89) && OneIn(p, 3)) {
    DescribeFieldersConverge(p);
    g.play.DeepDoubleFlag = "Y";
  }
  if (InAGap(loc) && OneIn(p, 2)) {
    int r = Roll(p, 10);
    if (r <= 3) AppendTextLine(p, "in the gap");
    else if (r == 4) AppendTextLine(p, "it's in the gap");
    else if (r == 5) AppendTextLine(p, "in the alley");
    else AppendPhraseLine(p, 62, "it's in the gap");
    g.play.DeepDoubleFlag = "Y";
  }
  // The wall and the corner exclude each other. Half of all balls are first sent to the wall; a
  // ball on a line then has an even chance of being marked deep with the wall flag cleared, which
  // leads to the corner line instead.
  if (OneIn(p, 2)) h.ToTheWallFlag = 1;
  if (OnALine(loc) && OneIn(p, 2)) {
    g.play.DeepDoubleFlag = "Y";
    h.ToTheWallFlag = 0;
  }
  if (HomeBats(g)) CurrentLineData(p).LineSoundCue = kCheerCue;
  // This comes before the wall branch sets DeepDoubleFlag. A ball that is deep only because it
  // rolled to the wall therefore gets no extra bases line here, though it may get the "might be"
  // line below.
  if (g.play.DeepDoubleFlag == "Y") ExtraBasesLine(p);
  if (OneIn(p, 3) && g.play.DeepDoubleFlag != "Y") AppendPhraseLine(p, 344, "that might be extra bases");
  if (OnALine(loc) && g.play.DeepDoubleFlag == "Y" && h.ToTheWallFlag == 0) CornerLine(p);
  if (h.ToTheWallFlag == 1) {
    g.play.DeepDoubleFlag = "Y";
    if (Roll(p, 10) <= 2) AppendTextLine(p, "all the way to the wall");
    else AppendPhraseLine(p, 60, "all the way to the wall");
  }
  // Left to the end because the lines above speak of the fielder who missed the ball. An
  // outfielder who dived keeps the play.
  if (leaping || (diving && g.play.FielderPosition < 7)) BallToOutfielder(p);
  // A line holds one animation code, so if the current line already has one, a ".." line is added
  // to carry the code for the ball's path.
  if (CurrentLineData(p).LineAnimationCode != 0) AppendTextLine(p, "..");
  CurrentLineData(p).LineAnimationCode = 128;
  if (g.play.DeepDoubleFlag == "Y" || g.play.BallFlightKind == "FLY") {
    CurrentLineData(p).LineAnimationCode = 129;
    h.OffTheWallFlag = 1;
  }
}

void NarrateGroundDouble(Program& p) {
  GameState& g = Game(p);
  int& fp = g.play.FielderPosition;
  int loc = g.BallLocation;
  if (fp == 0) {
    // With no fielder chosen, the location decides: 3, 9, 30 and 90 go to first base, 5, 7, 50 and
    // 70 to third, and the rest to short.
    fp = 6;
    if (loc == 3 || loc == 9 || loc == 30 || loc == 90) fp = 3;
    else if (loc == 5 || loc == 7 || loc == 50 || loc == 70) fp = 5;
  }
  g.play.DivingPlayFlag = 0;
  // A dive needs a one in five draw together with a poor range roll, or else a separate one in
  // fifty draw that ignores range.
  bool fifth = OneIn(p, 5);
  bool poorRange = Roll(p, 10) >= RangeAtPosition(p, fp);
  if (fifth && poorRange) g.play.DivingPlayFlag = 1;
  if (OneIn(p, 50)) g.play.DivingPlayFlag = 1;
  NamePlayFielder(p);
  if (g.play.DivingPlayFlag == 1) {
    bool chance = OneIn(p, 5);
    bool poor = chance && Roll(p, 10) >= RangeAtPosition(p, fp);
    ChargePoorPlay(p, poor);
    DescribeDive(p);
    if (OneIn(p, 20)) AppendPhraseLine(p, 258, "off his glove");
    else AppendPhraseLine(p, 38, "he can't come up with it");
    if (OneIn(p, 30)) CurrentLineData(p).LineFielder = fp;
    if (OneIn(p, 20)) {
      SetPhraseLine(p, 310, "it rolls into the outfield");
      PickBaseHitPhrase(p);
    }
  } else {
    PickBaseHitPhrase(p);
  }
  // FielderPosition is a reference here, so this hands the play itself to the outfielder. It must
  // follow the naming and the dive, which concern the infielder.
  fp = loc == 30 ? 9 : 7;
}

void NarrateDoubleOffTheWall(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  BeginFlyBallDescription(p);
  if (g.play.LeapingPlayFlag == 1 || g.play.DivingPlayFlag == 1) {
    if (OneIn(p, 10)) AppendTextLine(p, "he can't get it");
    else AppendPhraseLine(p, 71, "he can't get it");
    // A rare turn ends the telling, so none of the usual wall lines, cues or flags below follow
    // it.
    if (RareTurnAtTheWall(p)) return;
  }
  if (OneIn(p, 10)) AppendTextLine(p, "it's off the wall");
  else AppendPhraseLine(p, 135, "off the wall!");
  bool crashed = g.driver.WallCrashFlag == 1;
  if (crashed) {
    // After a crash this overwrites the "off the wall" line, and the remark on the park's wall is
    // skipped as well.
    SetTextLine(p, Roll(p, 10) <= 3 ? "and can't make the play" : "and can't make the catch");
    if (OneIn(p, 10)) CurrentLineData(p).LineFielder = g.play.FielderPosition;
  }
  if (HomeBats(g)) CurrentLineData(p).LineSoundCue = kCheerCue;
  h.OffTheWallFlag = 1;
  // Taken before the park remark and the extra bases line, so that it keeps pointing at the line
  // where the ball meets the wall.
  h.WallHitLine = g.PlayLineCount;
  CurrentLineData(p).LineAnimationCode = 129;
  if (!crashed) RemarkOnNamedParkWall(p);
  if (OneIn(p, 5)) AppendPhraseLine(p, 59, "that will be extra bases");
}

void NarrateGroundRuleDouble(Program& p) {
  GameState& g = Game(p);
  BeginFlyBallDescription(p);
  NamePlayFielder(p);
  DescribeOutfielderGoingBack(p);
  AppendTextLine(p, "..");
  AppendPhraseLine(p, 71, "he can't get it");
  if (HomeBats(g)) CurrentLineData(p).LineSoundCue = kCheerCue;
  AppendPhraseLine(p, 368, "it bounced over the wall");
  AppendPhraseLine(p, 369, "ground rule double");
  // The target and code are set after the last append, so second base goes with the "ground rule
  // double" line.
  SetLineBallTarget(p, 2);
  CurrentLineData(p).LineAnimationCode = 13;
}

void NarrateFanInterferenceDouble(Program& p) {
  GameState& g = Game(p);
  NamePlayFielder(p);
  BeginLineDriveDescription(p);
  // Target and animation belong to one line, so they are set here for the drive and again below
  // for the line where the ball is picked up.
  SetLineBallTarget(p, 2);
  CurrentLineData(p).LineAnimationCode = 13;
  int r = Roll(p, 10);
  if (r == 1) AppendTextLine(p, "the ball girl scooped it up!");
  else if (r == 2) AppendTextLine(p, "the ball boy scooped it up!");
  else AppendTextLine(p, "a fan reached over and retrieved the ball!");
  SetLineBallTarget(p, 2);
  CurrentLineData(p).LineAnimationCode = 13;
  AppendTextLine(p, "ground rule double for " + g.BatterName);
}

}  // namespace bb
