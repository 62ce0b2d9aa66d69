// The foul ball (result "FOUL"): what kind of foul it was, told with the usual
// openings, where the ball went for the field picture, and the incidents of fouls
// (a chase towards the dugout, a fan's catch, a foul tip off the mask, a bat check,
// a very rare odd play). Nothing is counted: the driver adds the strike.
// The dropped foul pop-up (result "FOULE") is told and charged as an error.
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hit_handlers.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "engine/narration/play_narration.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"

namespace bb {
namespace {


// Resolves a foul ball by drawing its kind, placing the ball, telling it in short lines and then
// adding the umpire's call and the crowd. ResolveFoulBall picks the kind and hands it to one
// teller per kind, while a bunt goes to FoulBunt and skips the rest. The tellers share the zone,
// the fielder and the depth kept in the game state, so a ball has to be placed before its
// description begins. ResolveFoulError is a separate entry for the dropped pop-up and charges the
// error before telling it.
bool Lefty(const GameState& g) { return g.PitcherSplit == 1; }

// Zone and fielder are set together so that the picture and the named fielder agree. FoulPop then
// changes the fielder alone when a neighbour takes the ball.
void Place(GameState& g, int zone, int fielder) {
  g.BallLocation = zone;
  g.play.FielderPosition = fielder;
}

// The infield's pull side: first-base side for a left-handed batter.
void PullInfield(GameState& g) {
  if (Lefty(g)) Place(g, 30, 3);
  else Place(g, 50, 5);
}

std::string FielderLastName(Program& p, int position) { return FielderDisplayName(p, position); }

// One draw of 100 splits the two stories: above 20 the ball is lined off the mound, 1 to 10 pops
// up on the first base side and 11 to 20 on the third base side. A draw of 14 therefore names the
// third baseman and the catcher.
void OddFoul(Program& p) {
  GameState& g = Game(p);
  int r = Roll(p, 100);
  if (r > 20) {
    AppendTextLine(p, "lined up the middle");
    AppendTextLine(p, Roll(p, 10) <= 2 ? "off the mound" : "off the rubber");
    AppendTextLine(p, "and into foul territory!");
    // Drawn before the bases are looked at, so the random sequence doesn't depend on who is on
    // base.
    bool rare = OneIn(p, 1000);
    if (rare && g.BasesOccupied.Empty()) {
      SetTextLine(p, "back to the catcher!");
      AppendTextLine(p, "throws to first");
      AppendTextLine(p, "out");
      if (g.QuickPlayMode != 1) CueCrowdForOut(p);
      AppendTextLine(p, "they're ruling that " + FielderLastName(p, 2) + " was in foul territory");
    }
    // Both the plain and the rare story end here, because even the apparent out at first is ruled
    // foul.
    AppendTextLine(p, "foul ball");
    return;
  }
  int f = r <= 10 ? 3 : 5;
  AppendTextLine(p, "popped up");
  AppendTextLine(p, "in foul territory");
  AppendTextLine(p, r <= 10 ? "first base side" : "third base side");
  AppendTextLine(p, FielderLastName(p, f) + " and " + FielderLastName(p, 2) + " are under it");
  AppendTextLine(p, "and it dropped between them!");
}

// Two of the four draws go to the pull side and one to each line, so a right-handed batter sends
// draws 1, 3 and 4 to left and only 2 to right. Zone and depth must be set before
// BeginFlyBallDescription is called.
void FoulFly(Program& p) {
  GameState& g = Game(p);
  int z = Roll(p, 4);
  if (z == 1) Place(g, 70, 7);
  else if (z == 2) Place(g, 90, 9);
  else if (Lefty(g)) Place(g, 90, 9);
  else Place(g, 70, 7);
  int d = Roll(p, 3);
  if (d == 1) {
    g.HitDepth = "S";
  } else if (d == 2) {
    g.HitDepth = "L";
    // The batter's home-run rate is the chance in 100 of a threatening drive, and half of those
    // become "L+". The second draw is made only when the first succeeds.
    bool power = Roll(p, 100) < g.picker.Rates.HomeRunRate;
    if (power && OneIn(p, 2)) g.HitDepth = "L+";
  } else {
    g.HitDepth = "M";
  }
  BeginFlyBallDescription(p);
  if (g.HitDepth == "L+") {
    if (Roll(p, 100) == 10) AppendPhraseLine(p, 43, "it's gone if it's fair");
    if (OneIn(p, 2)) AppendTextLine(p, "it is");
    AppendTextLine(p, "..");
  }
  int c = Roll(p, 10);
  if (c == 1 || c == 4) {
    AppendTextLine(p, "foul ball");
  } else if (c == 2) {
    AppendTextLine(p, "foul");
  } else if (c == 3) {
    AppendTextLine(p, "out of play");
  } else {
    std::string call = PhraseText(p, 29, "out of play");
    AppendTextLine(p, call);
    // The phrase table may return a call that doesn't say the ball was foul, so the plain words
    // follow unless the call already starts with "out".
    if (!StartsWith(call, "out")) AppendTextLine(p, "foul ball");
  }
  // Only a depth ending in "+" draws a groan here, and only with the home side at bat, since that
  // ball looked like a home run.
  if (HomeBats(g) && EndsWith(g.HitDepth, "+")) NextLineData(p).LineSoundCue = kGroanCue;
}

// Draws 1 to 4 give one zone each and the other six go to the infield's pull side, so a
// left-handed batter lines to first on seven draws of ten.
void FoulLiner(Program& p) {
  GameState& g = Game(p);
  int z = Roll(p, 10);
  if (z == 1) Place(g, 30, 3);
  else if (z == 2) Place(g, 50, 5);
  else if (z == 3) Place(g, 70, 7);
  else if (z == 4) Place(g, 90, 9);
  else PullInfield(g);
  BeginLineDriveDescription(p);
  bool outfield = g.BallLocation == 70 || g.BallLocation == 90;
  // The cue goes on the line about to be filled with the call. It is set again after the call for
  // the line that follows.
  if (HomeBats(g) && outfield) NextLineData(p).LineSoundCue = kGroanCue;
  AppendPhraseLine(p, 30, "foul ball");
  if (HomeBats(g) && outfield) NextLineData(p).LineSoundCue = kGroanCue;
}

// A foul pop-up; false when the chase ended the telling with "foul ball".
bool FoulPop(Program& p) {
  GameState& g = Game(p);
  int z = Roll(p, 4);
  if (z == 1) {
    Place(g, 50, 5);
    if (OneIn(p, 5)) g.play.FielderPosition = 6;
  } else if (z == 2) {
    Place(g, 30, 3);
    if (OneIn(p, 5)) g.play.FielderPosition = 4;
    // This can undo the first base placement, including the change to fielder 4. The draw comes
    // first in the test, so it is spent for left-handed batters too.
    if (OneIn(p, 2) && !Lefty(g)) Place(g, 50, 5);
  } else {
    Place(g, 20, 2);
  }
  AppendPhraseLine(p, 19, "popped up");
  int r = Roll(p, 10);
  bool territory = true;
  std::string where;
  if (g.BallLocation == 20) {
    // Balls hit straight back or to the screen (draws 1 to 4 and 7) can't be followed by the "foul
    // territory" line, and neither can those near a dugout in the branches below.
    territory = r >= 5 && r != 7;
    where = r <= 3 || r == 7 ? "straight back" : r == 4 ? "back towards the screen" : r == 5 ? "to the right of home plate"
            : r == 6                                    ? "to the left of home plate"
                                                        : "behind home plate";
  } else if (g.BallLocation == 30) {
    territory = r != 6;
    where = r <= 4 ? PhraseText(p, 36, "behind first") : r == 5 ? "halfway between home and 1st"
            : r == 6   ? "near the 1st base dugout"
                       : PhraseText(p, 14, "down the first base line");
  } else {
    territory = r != 6;
    where = r <= 4 ? PhraseText(p, 37, "behind third") : r == 5 ? "halfway between 3rd and home"
            : r == 6   ? "near the 3rd base dugout"
                       : PhraseText(p, 10, "down the 3rd base line");
  }
  AppendTextLine(p, where);
  if (territory && OneIn(p, 2)) AppendPhraseLine(p, 26, "foul territory");
  if (OneIn(p, 3)) {
    // A reference into the narration state, so the assignment also leaves the name there for later
    // narration.
    std::string& name = NarrationOf(p).FielderName;
    name = FielderLastName(p, g.play.FielderPosition);
    AppendTextLine(p, name + " " + PhraseText(p, 31, "giving chase"));
    int c = Roll(p, 10);
    if (c == 1) {
      AppendTextLine(p, name + " " + PhraseText(p, 32, "dives") + "..");
      AppendPhraseLine(p, 38, "he can't come up with it");
    } else if (c <= 3) {
      AppendPhraseLine(p, 27, "near the dugout");
      AppendTextLine(p, name + " " + PhraseText(p, 39, "leans over"));
      AppendPhraseLine(p, 38, "he can't come up with it");
    } else {
      AppendPhraseLine(p, 30, "foul ball");
      // The caller returns at once when this function gives false and never reaches CallAndCrowd,
      // so the umpire's sound has to be set here.
      CurrentLineData(p).LineUmpireSound = 60;
      return false;
    }
  }
  AppendPhraseLine(p, 29, "out of play");
  return true;
}

// Adds a rare remark about the seats after a fly, pop-up or liner. Other kinds leave without a
// line, though the 1 in 250 draw has been spent by then.
void FoulInTheStands(Program& p, const CallCode& kind) {
  GameState& g = Game(p);
  bool rare = OneIn(p, 250);
  if (!rare || g.BallLocation == 2 || !(kind == "FO" || kind == "PO" || kind == "LO")) return;
  int r = Roll(p, 10);
  if (r == 1) SetTextLine(p, "some spilled beer down there");
  else if (r == 2) SetTextLine(p, "almost hit a lady in the front row");
  else if (r == 3) SetTextLine(p, "mad scramble for the ball down there");
  else SetTextLine(p, "nice catch by a fan down there");
  if (g.play.FielderPosition == 2 && OneIn(p, 10)) {
    SetTextLine(p, "he ran into the batboy!");
    CurrentLineData(p).LineFieldSound = 37;
  }
}

// Draw 1 is the first base side, 2 the third base side, and 3 and 4 the pull side. The coach's
// grab reads the zone set here, so it names the coach on the ball's own side.
void GroundedFoul(Program& p) {
  GameState& g = Game(p);
  int z = Roll(p, 4);
  if (z == 1) Place(g, 30, 3);
  else if (z == 2) Place(g, 50, 5);
  else PullInfield(g);
  BeginGrounderDescription(p);
  AppendPhraseLine(p, 30, "foul ball");
  if (OneIn(p, 100)) {
    AppendTextLine(p, g.BallLocation == 30 ? "nice grab by the first base coach" : "nice grab by the third base coach");
  }
}

// Draws 1 to 4 have their own wording and anything else reads "fouled back", which makes that the
// commonest call on a draw of ten.
const char* FouledBackWords(int r) {
  return r == 1 ? "fouled out of play" : r == 2 ? "fouled away" : r == 3 ? "fouled off" : r == 4 ? "foul ball" : "fouled back";
}

// The incident is nested: one tip in ten strikes something, and one in ten of those goes on to the
// injury story, so about one tip in a hundred gets the full telling.
void FoulTip(Program& p) {
  GameState& g = Game(p);
  g.play.FielderPosition = 2;
  if (Roll(p, 10) <= 4) {
    AppendPhraseLine(p, 184, "he got a piece of it");
    AppendTextLine(p, "foul ball");
  } else {
    AppendTextLine(p, "foul tip");
  }
  if (!OneIn(p, 10)) return;
  int r = Roll(p, 10);
  AppendTextLine(p, r == 1 ? "off the umpire's mask" : r <= 7 ? "off his foot" : "off the catcher's mask");
  if (!OneIn(p, 10)) return;
  int v = Roll(p, 10);
  const char* verb = v <= 2 ? "nailed" : v <= 4 ? "drilled" : v <= 7 ? "hit" : "caught";
  const char* person = OneIn(p, 5) ? "umpire" : "catcher";
  int w = Roll(p, 10);
  const char* where = w <= 2 ? " in the neck" : w == 3 ? " in the shoulder" : " in a real bad spot";
  SetTextLine(p, std::string("it ") + verb + " the " + person + where);
  AppendTextLine(p, "he'll need a minute to recover");
  AppendTextLine(p, "..");
  AppendTextLine(p, "he's ready to go!");
}

// Runs after the teller, because it dresses the last line told and reads the zone and depth left
// in the game state.
void CallAndCrowd(Program& p, const CallCode& kind) {
  GameState& g = Game(p);
  // Taken before the bat-check lines are added, so the umpire and the crowd stay with the foul
  // call and don't move to the remarks after it.
  PlayLinePresentation& line = CurrentLineData(p);
  line.LineUmpireSound = kind == "TIP" ? 61 : 60;
  bool outfield = g.BallLocation == 70 || g.BallLocation == 90;
  if (HomeBats(g) && (outfield || kind == "LO")) {
    line.LineSoundCue = kGroanCue;
    line.LineSoundVolume = StartsWith(g.HitDepth, "L+") ? 0.7 : 0.4;
  }
  // A tip leaves before the 1 in 200 draw is made; the other kinds spend it.
  if (kind == "TIP" || !OneIn(p, 200)) return;
  AppendTextLine(p, g.BatterName + (Roll(p, 10) <= 2 ? " may have broken his bat" : " is checking his bat"));
  int r = Roll(p, 10);
  AppendTextLine(p, r == 1 ? "he'll stick with it" : r == 2 ? "he's satisfied it's okay" : r <= 4 ? "he'll need a new one"
                    : r == 5 ? "he'll need a new stick" : r <= 8 ? "he's heading to the dugout for a new one"
                             : "he'll need a new piece of lumber");
}

// Three bunts in four are fouled on the ground and the rest stay tips. This replaces the kind
// ResolveFoulBall drew, and both kind fields are kept equal. CallAndCrowd isn't run for bunts, so
// the umpire's sound is set at the end.
void FoulBunt(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  CurrentLineData(p).LineFieldSound = 4;
  h.FoulKind = "TIP";
  h.BuntFoulKind = "TIP";
  bool rolled = false;
  bool ground = Roll(p, 100) <= 75;
  if (ground) {
    h.BuntFoulKind = h.FoulKind = "GB";
    Place(g, 50, 5);
    if (OneIn(p, 2)) Place(g, 30, 3);
    int r = Roll(p, 10);
    AppendTextLine(p, r <= 3 ? "he lays it down" : r <= 5 ? "he gets it down" : "bunted on the ground");
    if (g.BallLocation == 30) {
      // Side 0 goes with first base and 1 with third, matching zones 30 and 50.
      h.BuntFoulSide = 0;
      AppendTextLine(p, OneIn(p, 2) ? "right side" : "first base line");
    } else {
      h.BuntFoulSide = 1;
      AppendTextLine(p, OneIn(p, 2) ? "third base line" : "left side");
    }
    if (OneIn(p, 2)) {
      // Remembered because the remark about a near hit makes sense only after a fielder let the
      // ball roll.
      rolled = true;
      std::string name = FielderLastName(p, g.play.FielderPosition);
      AppendTextLine(p, name + (Roll(p, 10) <= 3 ? " lets it roll" : " is letting it roll"));
    }
  }
  AppendTextLine(p, FouledBackWords(Roll(p, 10)));
  if (ground) {
    int r = Roll(p, 10);
    // A ball bunted on the ground gets a call of its own, since words such as "fouled back" don't
    // suit it.
    SetTextLine(p, r <= 2 ? "foul" : r == 3 ? "that's a foul ball" : "foul ball");
  }
  if (rolled && OneIn(p, 3)) AppendTextLine(p, g.BatterName + " almost had himself a hit");
  CurrentLineData(p).LineUmpireSound = 60;
}

}  // namespace

// The kind is settled by layers, each overriding the one before: the basic draw (1 to 3 pop-up, 4
// and 5 liner, 6 to 8 fly, 9 and 10 grounder), then "BACK", "TIP" and "ODD". A draw of 7 followed
// by a successful tip draw is told as a tip.
void ResolveFoulBall(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  h.FoulTerritoryFlag = 1;
  g.play.pitch.FoulStrikeFlag = 1;
  int r = Roll(p, 10);
  h.FoulKind = r <= 3 ? "PO" : r <= 5 ? "LO" : r <= 8 ? "FO" : "GB";
  // The draw is taken before the mode is tested, so the random sequence is the same in both modes.
  // The draw for the odd foul below is handled the same way.
  bool back = OneIn(p, 3);
  if (g.PitchByPitchMode == 1 && back) h.FoulKind = "BACK";
  if (OneIn(p, 10)) h.FoulKind = "TIP";
  bool odd = OneIn(p, 20000);
  if (g.driver.options.VideoChalkboardOn == 0 && odd) h.FoulKind = "ODD";
  if (g.BuntOn) {
    FoulBunt(p);
    return;
  }
  const CallCode kind = h.FoulKind;
  if (kind == "ODD") OddFoul(p);
  else if (kind == "FO") FoulFly(p);
  else if (kind == "LO") FoulLiner(p);
  else if (kind == "PO" && !FoulPop(p)) return;
  // Comes after the ball is placed and before the umpire's call, so a fan's catch is told as part
  // of the flight.
  FoulInTheStands(p, kind);
  if (kind == "GB") GroundedFoul(p);
  else if (kind == "BACK") AppendTextLine(p, FouledBackWords(Roll(p, 10)));
  else if (kind == "TIP") FoulTip(p);
  CallAndCrowd(p, kind);
}

// Sets the bookkeeping of the error apart from its telling. The position must be 1 to 9 by now;
// ResolveFoulError sees to that.
void ChargeDroppedFoul(Program& p, int position) {
  GameState& g = Game(p);
  HitsOf(p).FoulTerritoryFlag = 1;
  // The at-bat goes on after the drop. CreditHomeRun reads this flag and leaves the batter's run
  // unearned if he then homers.
  g.FoulErrorExtendedAtBat = 1;
  SetBatterNotation(p, "E" + std::to_string(position) + " ");
  g.ScoringSummaryText = "Foul ball dropped by " + PositionAbbreviation(position);
  // The catch would have been an out, so this count moves ahead while g.Outs stays as it is.
  g.ErrorAdjustedOuts += 1;
  ChargeFieldingErrorTo(p, position, FielderIndexAt(p, position));
}

void ResolveFoulError(Program& p) {
  GameState& g = Game(p);
  NarrationPlayFlags& n = NarrationOf(p);
  int fp = g.play.FielderPosition;
  // A position outside 1 to 9 becomes the catcher. It is written back to the play, so later
  // readers of FielderPosition see the same man who is charged.
  if (fp < 1 || fp > 9) fp = g.play.FielderPosition = 2;
  std::string name = FielderDisplayName(p, fp);
  n.FielderName = name;
  ChargeDroppedFoul(p, fp);
  int loc = g.BallLocation;
  std::string where = "behind home plate";
  if (loc == 30) where = OneIn(p, 3) ? PhraseText(p, 36, "behind first") : PhraseText(p, 14, "down the first base line");
  else if (loc == 50) where = OneIn(p, 3) ? PhraseText(p, 37, "behind third") : PhraseText(p, 10, "down the 3rd base line");
  else if (loc == 70) where = PhraseText(p, 15, "down the left field line");
  else if (loc == 90) where = PhraseText(p, 18, "down the right field line");
  bool windIn = StartsWith(g.Weather.WindDirection, "In");
  bool fifth = OneIn(p, 5);
  // The wind must beat 20 plus a draw of 20, so at a speed of 30 a draw of 9 passes and a draw of
  // 10 fails. Both draws are made before the wind's direction is tested.
  bool strong = g.Weather.WindSpeed > Roll(p, 20) + 20;
  if (windIn && fifth && strong && (loc == 30 || loc == 50)) {
    where = loc == 30 ? PhraseText(p, 18, "down the right field line") : PhraseText(p, 15, "down the left field line");
    AppendTextLine(p, PhraseText(p, 25, "shallow fly ball") + " " + where);
    AppendPhraseLine(p, 389, "the wind is holding it up");
  } else if (Roll(p, 10) <= 3) {
    AppendPhraseLine(p, 19, "popped up");
    if (OneIn(p, 5)) AppendTextLine(p, "on the infield");
    AppendTextLine(p, where);
  } else {
    AppendTextLine(p, PhraseText(p, 19, "popped up") + " " + where);
  }
  if (OneIn(p, 5)) AppendPhraseLine(p, 292, "way up there");
  AppendPhraseLine(p, 26, "foul territory");
  bool trailing = g.RunsBySide[2] < g.RunsBySide[1];
  // With two out in the ninth or later and the home side at bat and behind, a catch would end the
  // game.
  if (g.Inning > 8 && g.Outs == 2 && HomeBats(g) && trailing) AppendPhraseLine(p, 237, "this should end it");
  if (OneIn(p, 4)) AppendTextLine(p, name + " " + Trim(PhraseText(p, 260, "calls for it")));
  AppendTextLine(p, name + " " + PhraseText(p, 35, "is under it"));
  AppendPhraseLine(p, 45, "he dropped it!");
  if (OneIn(p, 20)) {
    // This replaces "he dropped it!" to hold back the ending, and the next line then tells the
    // drop. The fielder is named when two men converged, since it wouldn't be clear who had the
    // ball.
    if (n.TwoFieldersConverge == 1) SetTextLine(p, "and " + name + " makes the catch");
    else SetPhraseLine(p, 34, "and makes the catch");
    AppendPhraseLine(p, 133, "and then he dropped it!");
  }
}

}  // namespace bb
