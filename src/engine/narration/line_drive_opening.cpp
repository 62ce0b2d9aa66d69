// The first moment of a ball hit on a line: the liner word, where it goes, who hit
// it, whether it is well hit, and whether the fielder dives, leaps or comes in.
#include <string>

#include "engine/lines/play_lines.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "engine/narration/fielding_narration.h"
#include "engine/narration/narration_tools.h"
#include "engine/narration/play_narration.h"
#include "engine/narration/short_pickers.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "program/rules_state.h"

namespace bb {
namespace {

// The crowd of the line that comes next.
void CueNextLine(Program& p) {
  GameState& g = *p.game;
  const auto& r = g.PlayResult;
  int f = g.play.FielderPosition;
  // A lineout counts when an outfielder had to move for it, and a single just for side 2. Side 1
  // batting always gets the groan. For side 2 the ball must reach an outfielder or be a home run,
  // so its infield single is due here and still gets no cue.
  bool due = r == "D" || r == "T" || r == "HR" || (r == "LO" && f > 6 && g.BallLocation != f) ||
             (r == "S" && g.BattingSide == 2);
  if (!due) return;
  if (g.BattingSide == 1) NextLineData(p).LineSoundCue = kGroanCue;
  else if (f > 6 || r == "HR") NextLineData(p).LineSoundCue = kLoudCheerCue;
}

// The dive, leap and charge by result.
void RollLinerFlags(Program& p, int range) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  int& dives = g.play.DivingPlayFlag;
  int& leaps = g.play.LeapingPlayFlag;
  const auto& r = g.PlayResult;
  const std::string& depth = g.HitDepth;
  int f = g.play.FielderPosition;
  // The caller clears the three flags first and relies on this method raising at most one of them:
  // each branch either tests the ball's place or clears the others when it sets one.
  bool toHim = BallAtFielder(g);
  if (r == "FO" || r == "FOE") {
    // range >= Roll(p, 10) favors fielders with more range: a range of 7 passes seven times in
    // ten, so with the one in ten chance before it he dives on about 7 percent of these balls. On
    // hits the test is turned round, and less range makes the effort likelier.
    if (depth == "L" && !toHim && OneIn(p, 10) && range >= Roll(p, 10)) dives = 1;
    if (depth == "L+" && OneIn(p, 10) && range >= Roll(p, 10)) leaps = 1;
    if (depth == "L++") dives = leaps = 0;
  } else if (r == "LO" || r == "LOE") {
    if (toHim && f <= 6 && ((OneIn(p, 5) && range >= Roll(p, 10)) || OneIn(p, 10))) leaps = 1;
    if (!toHim && OneIn(p, 3)) dives = 1;
    if (f == 1 && dives != 1 && OneIn(p, 3) && range < Roll(p, 10)) leaps = 1;
    if (f > 6) {
      // Outfielders lose the effort 30 times in 100, and once more at the same rate when the
      // league option is 1. With the option on, 0.7 x 0.7, about 49 in 100, keep it.
      if (Roll(p, 100) <= 30) dives = leaps = 0;
      if (p.rules->LeagueRules.DiveAndRiskyPlayOptions == 1 && Roll(p, 100) <= 30) dives = leaps = 0;
    }
  } else if (r == "S") {
    if (OneIn(p, 5) || (f > 6 && OneIn(p, 2))) {
      // On a single an outfielder can charge but not dive. An infielder leaps for a ball hit at
      // him and dives for one away from him.
      if (f >= 7) {
        dives = 0;
        if (Roll(p, 100) <= 40 || (OneIn(p, 3) && range < Roll(p, 10))) n.OutfielderCharging = 1;
      } else if (toHim) {
        if (OneIn(p, 10) || (OneIn(p, 3) && range < Roll(p, 10))) leaps = 1;
      } else if (OneIn(p, 8) || (OneIn(p, 3) && range < Roll(p, 10)) || OneIn(p, 3)) {
        dives = 1;
      }
    }
  } else if (r == "D" || r == "T") {
    // Extra bases hit straight to an outfield zone, 7 to 9, start as a charge; a ball in a gap or
    // down a line, such as 78, does not. The dive below takes the charge's place.
    if (g.BallLocation >= 7 && g.BallLocation <= 9) n.OutfielderCharging = 1;
    if (OneIn(p, 3) && (OneIn(p, 4) || (OneIn(p, 5) && range < Roll(p, 10)))) {
      dives = 1;
      leaps = 0;
      n.OutfielderCharging = 0;
    }
  } else if (r == "HR") {
    if (OneIn(p, 10) || (OneIn(p, 3) && range <= Roll(p, 10))) {
      leaps = 1;
      dives = 0;
      n.OutfielderCharging = 0;
    }
  }
  // This comes last so that it overrides the dive drawn above; the charge flag is left alone.
  if (r == "D" && g.play.BallFlightKind == "HUSTLE") dives = leaps = 0;
}

// Some fielders' flags are damped.
void DampLinerFlags(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  static const int kDamping[] = {0, 10, 10, 25, 40, 50, 10, 15, 20, 0};
  int f = g.play.FielderPosition;
  // The table is indexed by position, and any other position gets 0, which no roll can meet. The
  // third baseman (5) loses his effort half the time, the right fielder (9) never through this
  // line.
  int percent = f >= 1 && f <= 9 ? kDamping[f] : 0;
  if (Roll(p, 100) <= percent) g.play.DivingPlayFlag = g.play.LeapingPlayFlag = n.OutfielderCharging = 0;
  // The pitcher is damped twice: he keeps a dive or leap 0.9 x 0.2, or 18 times in 100.
  if (f == 1 && Roll(p, 5) < 5) g.play.DivingPlayFlag = g.play.LeapingPlayFlag = 0;
  if (g.PlayResult == "S" && n.OutfielderCharging == 1) g.play.DivingPlayFlag = 0;
}

std::string LinerWord(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  std::string word;
  int v = Roll(p, 10);
  if (v <= 2) {
    word = "lined";
  } else if (v <= 4) {
    word = PhraseText(p, 370, "it's drilled");
  } else if (v <= 7) {
    static const char* const kLiners[] = {"",           "hard line drive", "it's roped hard", "line shot",
                                          "there's a shot", "it's ripped",  "it's lashed",     "it's drilled",
                                          "it's a rifle shot", "it's a bullet", "it's a screamer", "hard smash",
                                          "hard liner",  "laced",           "lashed"};
    int w = Roll(p, 20);
    // The table has wordings at 1 to 14; rolls 15 to 20 must not index it and read "lined".
    word = w <= 14 ? kLiners[w] : "lined";
  } else {
    word = PhraseText(p, 40, "line drive");
  }
  if (g.play.FielderPosition >= 7 && g.HitDepth != "S" && OneIn(p, 4)) {
    word = PhraseText(p, 252, "hammered");
    n.OutfieldLinerFlag = 'Y';
  }
  return word;
}

void TellLinerForm(Program& p, const std::string& word, std::string_view batterWord, int count) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  // batterWord is a view, so the name behind it has to stay unchanged until the last line here is
  // written. Once the batter has been named, "he" stands in for it.
  const std::string_view who = n.BatterNamed == 1 ? std::string_view("he") : batterWord;
  int f = g.play.FielderPosition;
  int v = Roll(p, 20);
  if (v == 1) {
    int w = Roll(p, 10);
    if (w == 1) SetJoinedLine(p, who, " hits a liner");
    else if (w == 2) SetJoinedLine(p, who, " lines it");
    else if (w == 3) SetJoinedLine(p, "lined by ", g.BatterName);
    else if (w == 4) SetJoinedLine(p, "line shot by ", g.BatterName);
    else if (w == 5) SetJoinedLine(p, who, " lines one");
    else SetJoinedLine(p, who, " ", PhraseTextView(p, 256, "hits a line drive"));
    // One time in five the favored side's batter gets the line again with his first name. It has
    // to come before the Append below, or it would write over the ball's direction.
    if (g.NarratorFavoredSide == g.BattingSide && OneIn(p, 5)) {
      std::string fn = BatterFirstName(p);
      int u = Roll(p, 10);
      if (u == 1) SetJoinedLine(p, fn, " hits a liner");
      else if (u == 2) SetJoinedLine(p, fn, " lines it");
      else if (u == 3) SetJoinedLine(p, "lined by ", fn);
      else if (u == 4) SetJoinedLine(p, fn, " hits a line shot");
      else if (u == 5) SetJoinedLine(p, fn, " lines one");
      else SetJoinedLine(p, fn, " ", PhraseTextView(p, 256, "hits a line drive"));
    }
    AppendTextLine(p, LPView(p));
  } else if (v == 2) {
    // An infielder's lineout is told in one line; any other ball gets the liner word with dots and
    // its direction on a second line.
    if (g.PlayResult != "LO" || f >= 7) {
      SetJoinedLine(p, word, "..");
      AppendTextLine(p, LPView(p));
    } else {
      SetJoinedLine(p, word, " ", LPView(p));
    }
  } else if (v == 3) {
    SetJoinedLine(p, word, " ", LPView(p));
    if (BallAtFielder(g)) {
      SetTextLine(p, word + (Roll(p, 10) == 1 ? " towards " : " to ") + n.FielderName);
      // The line now names the fielder, so a dive told after it says "he".
      n.FielderNamed = 1;
    }
  } else {
    SetJoinedLine(p, word, " ", LPView(p));
    // The roll is drawn before BatterNamed is tested, so a batter already named still uses a draw
    // whenever OneIn fails.
    if (OneIn(p, 3) || (Roll(p, 10) <= 7 && n.BatterNamed == 0)) {
      SetJoinedLine(p, who, " ", PhraseTextView(p, 256, "hits a line drive"), " ", LP(p));
    }
    // The base hit is given away early just when no dive, leap or charge is still to be told.
    // BaseHitSaid records it for the steps that follow.
    if (count == 0 && g.PlayResult == "S" && OneIn(p, 2)) {
      int u = Roll(p, 10);
      const char* verb = u == 1 ? "drills" : u == 2 ? "rips" : "lines";
      const char* object = Roll(p, 10) <= 3 ? "a single" : "a base hit";
      n.BaseHitSaid = 1;
      SetJoinedLine(p, who, " ", verb, " ", object, " ", LP(p));
    }
  }
}

// The well-hit line and the outfielder going back.
void TellOutfieldRemarks(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  const auto& r = g.PlayResult;
  // This leaves fly outs, extra-base hits, home runs and errors to an outfielder. A dive or charge
  // then ends the method too, unless the ball is a home run.
  if (g.play.FielderPosition < 7 || r == "S" || r == "LO") return;
  bool busy = g.play.DivingPlayFlag == 1 || n.OutfielderCharging == 1;
  if (busy && r != "HR") return;
  const CallCode& flight = g.play.BallFlightKind;
  const std::string& tripleFlight = n.TripleFlightKind;
  if (!((r == "D" && flight != "FLY") || (r == "T" && tripleFlight == "FLY"))) {
    static const char* const kWell[] = {"", "well hit", "it's well hit", "this ball is well hit", "this one is well hit"};
    int v = Roll(p, 10);
    if (v <= 4) AppendTextLine(p, kWell[v]);
    else AppendPhraseLine(p, 56, "well hit");
  }
  bool back = false;
  if (r == "FO") back = OneIn(p, 2);
  else if (r == "HR") back = OneIn(p, 2) || Roll(p, 10) <= 9;
  else if (r == "D") back = flight == "FLY" && OneIn(p, 2);
  else if (r == "T") back = tripleFlight == "FLY" && OneIn(p, 2);
  if (back) DescribeOutfielderGoingBack(p);
}

}  // namespace

void BeginLineDriveDescription(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  CueNextLine(p);
  // The flags are cleared before the rolls because RollLinerFlags mostly just raises them; a value
  // left from earlier would be told as an effort on this ball.
  g.play.LeapingPlayFlag = g.play.DivingPlayFlag = n.OutfielderCharging = n.BallCouldDrop = 0;
  const std::string_view batterWord = FamiliarBatterName(p, 5);
  SetFielderName(p, n.FielderName, g.play.FielderPosition);
  int range = BallFielderRange(p);
  n.BallFielderRange = range;
  RollLinerFlags(p, range);
  DampLinerFlags(p);
  std::string word = LinerWord(p);
  // The sum is taken after the damping, so an effort that was drawn and then cancelled does not
  // hold back the base-hit wording.
  int count = g.play.DivingPlayFlag + g.play.LeapingPlayFlag + n.OutfielderCharging;
  // This must come before TellLinerForm, which writes over the current line and reads BatterNamed.
  // On a roll of 1 to 7, with at least two lines, the new line is taken back, the contact moves to
  // the line before it and BatterNamed returns to 0.
  PlaceContactLine(p, 7, true, true);
  TellLinerForm(p, word, batterWord, count);
  // A loud cheer already on this line is kept. Otherwise side 2 gets the ordinary cheer for a ball
  // not hit at a fielder, with a volume drawn from 0.22 up to about 0.47.
  if (!BallAtFielder(g) && g.BattingSide == 2 && CurrentLineData(p).LineSoundCue != kLoudCheerCue) {
    CurrentLineData(p).LineSoundCue = kCheerCue;
    CurrentLineData(p).LineSoundVolume = 0.22 + 0.25 * UniformDraw(p);
  }
  TellOutfieldRemarks(p);
  if (g.PlayResult == "HR" && g.BattingSide == 2) LineData(p, n.ContactLine).LineSoundCue = kLoudCheerCue;
  // The effort is told last, since the Set calls in TellLinerForm would write over it. At most one
  // of the three flags is up by now, so one of these calls runs or none.
  if (n.OutfielderCharging == 1) DescribeOutfielderCharging(p);
  if (g.play.DivingPlayFlag == 1) DescribeDive(p);
  if (g.play.LeapingPlayFlag == 1) PickLeapPhrase(p);
}

}  // namespace bb
