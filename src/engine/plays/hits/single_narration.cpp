// The pieces that tell a single by the kind of ball: the line drive and its
// oddities, the bloop, the grounder through the infield, the pop-up that drops in,
// the high hop, the throw back in and the closing lines.
#include <algorithm>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/plays/hits/single_steps.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "program/random_draws.h"
#include "engine/narration/fielding_narration.h"
#include "engine/narration/play_narration.h"
#include "engine/narration/short_pickers.h"
#include "program/program.h"
#include "engine/narration/narration_tools.h"

namespace bb {
namespace {

int R(Program& p, int n) { return RandomInt(p, n); }
bool In(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// Slot 0 of the table is blank, so a position number indexes it directly: 4 gives "second
// baseman". A number outside 1 to 9 comes back as an empty string instead of reading past the
// table.
std::string PositionWords(int position) {
  static const char* const kNames[] = {"",           "pitcher",     "catcher",    "first baseman", "second baseman",
                                       "third baseman", "shortstop", "left fielder", "center fielder", "right fielder"};
  return position >= 1 && position <= 9 ? kNames[position] : "";
}


void GroanWhenHomeFields(Program& p) {
  if (HomeFields(*p.game)) CueCurrentLine(p, kGroanCue, 0.4);
}

// The ball goes on to an outfielder after an infielder's dive or leap.
int OutfielderBehind(Program& p, int loc) {
  // Zones 3 and 30 go to right field (9), 5 and 50 to left (7), while 6 and 56 split evenly
  // between center and left. The rest, 43 among them, go to center.
  if (loc == 3 || loc == 30) return 9;
  if (loc == 5 || loc == 50) return 7;
  if (loc == 6 || loc == 56) return OneIn(p, 2) ? 8 : 7;
  return 8;
}

void OutfielderCutsItOff(Program& p) {
  const std::string& name = NarrationOf(p).FielderName;
  if (OneIn(p, 2)) {
    AppendTextLine(p, name + " " + PhraseText(p, 395, "hustling over") + "..");
    AppendTextLine(p, "he cut it off");
    return;
  }
  int v = R(p, 10);
  if (v <= 2) AppendTextLine(p, "but " + name + " got to it");
  else if (v == 3) AppendTextLine(p, name + " cuts it off");
  else if (v <= 5) AppendTextLine(p, "cut off by " + name);
  else AppendTextLine(p, "but " + name + " cuts it off");
}

// Tells a liner whose outfielder is not charging. An infielder's dive or leap ends with the ball
// handed to an outfielder, and because fp is a reference the new position stays in the game state.
// The remark about the infielder must therefore come before that switch.
void LinerNotCharged(Program& p) {
  GameState& g = Game(p);
  NarrationPlayFlags& n = NarrationOf(p);
  int& fp = g.play.FielderPosition;
  PickBaseHitPhrase(p);
  if (g.BasesOccupied.Empty() && g.play.DivingPlayFlag == 1 && fp >= 3 && fp <= 6) {
    bool chance = OneIn(p, 5);
    // The weaker the range, the likelier the remark: a range of 2 passes on draws 2 to 6, and a
    // range above 6 never passes. The second draw is made only when the first one hits.
    if (chance && RangeAtPosition(p, fp) <= R(p, 6)) {
      AppendTextLine(p, "better " + PositionWords(fp) + " could have made that play");
    }
  }
  if ((g.play.LeapingPlayFlag == 1 || g.play.DivingPlayFlag == 1) && fp < 7) fp = OutfielderBehind(p, g.BallLocation);
  bool quarter = OneIn(p, 4);
  bool noFlags = g.play.LeapingPlayFlag == 0 && g.play.DivingPlayFlag == 0 && n.OutfielderCharging == 0;
  if (quarter && noFlags && RangeAtPosition(p, fp) > R(p, 4) + 5 && In(g.BallLocation, {70, 78, 89, 90})) {
    OutfielderCutsItOff(p);
  }
  SetHitCheer(p);
}

void LinerCharged(Program& p) {
  GameState& g = Game(p);
  NarrationPlayFlags& n = NarrationOf(p);
  if (g.OutfieldDefense == "NO-DOUBLES" && OneIn(p, 2)) {
    AppendTextLine(p, "he'll never get there");
    AppendPhraseLine(p, 69, "base hit");
    return;
  }
  if (OneIn(p, 3)) {
    AppendPhraseLine(p, 137, "it falls in for a base hit");
    // Setting BaseHitSaid makes both tests below fail, so this path goes straight to the one-hop
    // line. Without the flag the story could say "it falls in" twice.
    n.BaseHitSaid = 1;
  }
  if (n.BaseHitSaid != 1 && OneIn(p, 3)) {
    SetPhraseLine(p, 69, "base hit");
  } else if (n.BaseHitSaid != 1 && OneIn(p, 3)) {
    AppendPhraseLine(p, 68, "it falls in");
  } else {
    AppendPhraseLine(p, 342, "he plays it on one hop");
    PickBaseHitPhrase(p);
  }
}

std::string PopDirectionWords(Program& p, int loc) {
  switch (loc) {
    case 1: return PhraseText(p, 1, "back to the mound");
    case 2: return "behind home plate";
    case 3: return PhraseText(p, 3, "to first");
    case 4: return PhraseText(p, 4, "to second");
    case 5: return PhraseText(p, 5, "to third");
    case 6: return PhraseText(p, 6, "to short");
    case 30: return OneIn(p, 3) ? PhraseText(p, 36, "behind first") : PhraseText(p, 14, "down the first base line");
    case 43: return PhraseText(p, 13, "between 1st and 2nd");
    case 50: return OneIn(p, 3) ? PhraseText(p, 37, "behind third") : PhraseText(p, 10, "down the 3rd base line");
    case 56: return PhraseText(p, 11, "between 3rd and short");
    case 64: return PhraseText(p, 12, "up the middle");
    default: return "";  // a zone without direction words says none
  }
}

// The other fielder of a zone's pair (0 when the zone has no pair or the fielder is
// not one of it).
int PartnerOf(int zone, int fielder) {
  int a = 0, b = 0;
  // The two digits of a paired zone are the two positions: 78 with fielder 7 gives 8, with fielder
  // 8 gives 7, and with fielder 9 gives 0.
  switch (zone) {
    case 43: a = 4; b = 3; break;
    case 56: a = 5; b = 6; break;
    case 64: a = 6; b = 4; break;
    case 78: a = 7; b = 8; break;
    case 89: a = 8; b = 9; break;
    default: return 0;
  }
  if (fielder == a) return b;
  if (fielder == b) return a;
  return 0;
}

std::string ZoneWords(Program& p, int loc) {
  switch (loc) {
    case 7: return PhraseText(p, 7, "to left");
    case 8: return PhraseText(p, 8, "to center");
    case 9: return PhraseText(p, 9, "to right");
    case 78: return PhraseText(p, 16, "to left center");
    case 89: return PhraseText(p, 17, "to right center");
    default: return "";
  }
}

}  // namespace

// Settles which oddity a liner tells. A leap clears the dive and the charge, and a dive clears the
// charge, so LinerCharged is reached only when there was neither; the rest goes to
// LinerNotCharged.
void NarrateSingleOddities(Program& p) {
  GameState& g = Game(p);
  NarrationPlayFlags& n = NarrationOf(p);
  int& fp = g.play.FielderPosition;
  bool bird = OneIn(p, 10000);
  bool tenth = OneIn(p, 10);
  // Both draws must hit, 1 in 10,000 times 1 in 10, or once in 100,000 liners. The second is used
  // up even when the first misses.
  if (bird && tenth) {
    // A draw of 2 gives position 8, and the same number serves as the zone. Position, zone and
    // name are settled before the description begins, so that they agree with each other.
    fp = R(p, 3) + 6;
    g.BallLocation = fp;
    NameFielderAt(p, fp);
    BeginLineDriveDescription(p);
    AppendTextLine(p, OneIn(p, 10) ? "it hit a pigeon!" : "it hit a bird!");
    return;
  }
  BeginLineDriveDescription(p);
  if (g.play.LeapingPlayFlag == 1) {
    if (OneIn(p, 2)) {
      AppendPhraseLine(p, 65, "it's over his head");
      if (OneIn(p, 20)) SetPhraseLine(p, 258, "off his glove");
    }
    // LeapingPlayFlag itself stays at 1, because LinerNotCharged uses it to pass the ball from an
    // infielder to the outfielder behind him.
    g.play.DivingPlayFlag = 0;
    n.OutfielderCharging = 0;
  }
  if (g.play.DivingPlayFlag == 1) {
    if (OneIn(p, 2)) {
      AppendPhraseLine(p, 38, "he can't come up with it");
      if (OneIn(p, 30)) CurrentLineData(p).LineFielder = fp;
    }
    // Only a diving outfielder can trap the ball, but the one-in-50 draw stands first and so is
    // made for infielders too. The catch is announced and then taken back over the next lines.
    if (OneIn(p, 50) && fp >= 7 && fp <= 9) {
      SetPhraseLine(p, 33, "and makes a great catch!");
      AppendPhraseLine(p, 298, "wait a minute");
      AppendPhraseLine(p, 360, "he trapped it!");
      OpenLine(p);
      g.ErrorNotation = "H";
    }
    n.OutfielderCharging = 0;
  }
  if (n.OutfielderCharging != 1) LinerNotCharged(p);
  else LinerCharged(p);
}

void NarrateBloopSingle(Program& p) {
  GameState& g = Game(p);
  NarrationPlayFlags& n = NarrationOf(p);
  HitPlayFlags& h = HitsOf(p);
  int fp = g.play.FielderPosition;
  DescribeBlooper(p);
  if (HomeBats(g)) CueCurrentLine(p, kCheerCue, 0.4);
  g.play.DivingPlayFlag = g.play.LeapingPlayFlag = n.OutfielderCharging = 0;
  n.BallCouldDrop = 0;
  NameFielderAt(p, fp);
  int range = RangeAtPosition(p, fp);
  h.FielderRangeValue = range;
  int loc = g.BallLocation;
  if (loc == 1 || (loc >= 3 && loc <= 6)) {
    bool half = OneIn(p, 2);
    if (half && R(p, 10) > range) g.play.LeapingPlayFlag = 1;
  } else if (In(loc, {7, 8, 9, 78, 89})) {
    // Three separate chances, and one hit is enough. With a range of 7 and another alignment the
    // first two give 1 - 2/3 x 0.85, about 43 in 100; "NO-DOUBLES" raises that to about 72.
    if (OneIn(p, 3)) n.OutfielderCharging = 1;
    bool half = OneIn(p, 2);
    if (half && R(p, 10) > range) n.OutfielderCharging = 1;
    if (OneIn(p, 2) && g.OutfieldDefense == "NO-DOUBLES") n.OutfielderCharging = 1;
  }
  // One bloop in ten loses its leap or charge and may become a ball that falls between fielders.
  // That needs NarratorFavoredSide to differ from the batting side, and good range can still undo
  // it: a range of 7 does so in 1/5 x 6/10, or 12 in 100.
  if (OneIn(p, 10)) {
    if (g.NarratorFavoredSide != g.BattingSide) n.BallCouldDrop = 1;
    g.play.DivingPlayFlag = g.play.LeapingPlayFlag = n.OutfielderCharging = 0;
    bool fifth = OneIn(p, 5);
    if (fifth && range > R(p, 10)) n.BallCouldDrop = 0;
  }
  if (loc == 1 || fp == 1) n.BallCouldDrop = 0;
  if (n.BallCouldDrop == 1) {
    PickCouldBeTroublePhrase(p);
    if (OneIn(p, 3)) AppendPhraseLine(p, 264, "it drops in between them");
    PickBaseHitPhrase(p);
    SetHitCheer(p);
    GroanWhenHomeFields(p);
    return;
  }
  // There is no return after the leap: control goes on to the block below, which adds the base hit
  // phrase. OutfielderCharging is 0 at that point, because leaps are drawn for infield zones and
  // charges for outfield zones.
  if (g.play.LeapingPlayFlag == 1) {
    if (fp >= 7) {
      PickLeapPhrase(p);
    } else {
      int v = R(p, 10);
      if (v <= 2) {
        DescribeOutfielderGoingBack(p);
        PickLeapPhrase(p);
      } else if (v <= 5) {
        PickLeapPhrase(p);
      } else {
        DescribeOutfielderGoingBack(p);
      }
    }
    int v = R(p, 10);
    if (v == 1) AppendTextLine(p, "he can't get to it");
    else if (v == 2) AppendTextLine(p, "it drops in");
    else if (v == 3) AppendTextLine(p, "just out of reach");
    else AppendPhraseLine(p, 65, "it's over his head");
    if (OneIn(p, 20)) SetPhraseLine(p, 258, "off his glove");
    SetHitCheer(p);
    GroanWhenHomeFields(p);
  }
  if (n.OutfielderCharging != 1) {
    PickBaseHitPhrase(p);
    SetHitCheer(p);
    return;
  }
  DescribeOutfielderCharging(p);
  if (OneIn(p, 2)) {
    int v = R(p, 10);
    if (n.TwoFieldersConverge == 1) {
      AppendTextLine(p, v == 1 ? "it drops in" : v == 2 ? "it drops in front of them" : "they can't get to it");
    } else {
      if (v == 1) AppendTextLine(p, "he can't get to it");
      else if (v == 2) AppendTextLine(p, "it drops in front of him");
      else if (v == 3) AppendTextLine(p, "it drops in");
      else AppendPhraseLine(p, 358, "he takes it on the short hop");
      if (fp >= 7 && fp <= 9 && range <= R(p, 3) + 2 && OneIn(p, 2)) {
        SetTextLine(p, R(p, 10) <= 3 ? "he'll never get to it" : "he won't get to it");
      }
    }
  }
  PickBaseHitPhrase(p);
  SetHitCheer(p);
  GroanWhenHomeFields(p);
}

// Tells a grounder that gets through. When two infielders collide, fp, a reference, is handed to
// an outfielder, and NameFielderAt then names him, so the naming has to stay after that block.
void NarrateGroundBallSingle(Program& p) {
  GameState& g = Game(p);
  NarrationPlayFlags& n = NarrationOf(p);
  HitPlayFlags& h = HitsOf(p);
  int& fp = g.play.FielderPosition;
  BeginGrounderDescription(p);
  bool rare = OneIn(p, 1500);
  if (rare && g.play.DivingPlayFlag == 0 && g.play.LeapingPlayFlag == 0 && n.BaseHitSaid != 1) {
    int loc = g.BallLocation;
    OpenLine(p);
    if (loc == 56 || loc == 43) {
      int a = loc == 56 ? 5 : 4, b = loc == 56 ? 6 : 3;
      SetTextLine(p, FielderDisplayName(p, a) + " and " + FielderDisplayName(p, b) + " collided!");
      CurrentLineData(p).LineFieldSound = 37;
    }
    OpenLine(p);
    if (loc == 56) {
      SetTextLine(p, "the ball trickled into left field");
      fp = OneIn(p, 2) ? 8 : 7;
    } else if (loc == 43) {
      SetTextLine(p, "the ball trickled into right field");
      fp = OneIn(p, 2) ? 8 : 9;
    }
  }
  NameFielderAt(p, fp);
  if (g.play.DivingPlayFlag == 1) {
    if (OneIn(p, 2)) {
      AppendPhraseLine(p, 38, "he can't come up with it");
      if (OneIn(p, 10)) SetPhraseLine(p, 258, "off his glove");
      if (OneIn(p, 30)) CurrentLineData(p).LineFielder = fp;
    }
    if (OneIn(p, 20)) {
      SetPhraseLine(p, 310, "it rolls into the outfield");
      PickBaseHitPhrase(p);
      return;
    }
  }
  PickBaseHitPhrase(p);
  h.BallMarkerLine = g.PlayLineCount;
  SetHitCheer(p);
  if (HomeFields(g) && g.play.DivingPlayFlag == 1) CueCurrentLine(p, kGroanCue, 0.4);
}

// Tells a pop-up that looks like an out until both fielders call for it and it falls between them.
// BatterReaches ends the single for this kind, so the closing line about the batter is told here.
void NarratePopSingle(Program& p) {
  GameState& g = Game(p);
  NarrationPlayFlags& n = NarrationOf(p);
  int fp = g.play.FielderPosition;
  int loc = g.BallLocation;
  bool outfielder = fp > 6;
  if (outfielder) {
    g.HitDepth = OneIn(p, 2) ? "M" : "S";
    std::string words = g.HitDepth == "S" ? PhraseText(p, 25, "shallow fly ball") : PhraseText(p, 24, "fly ball");
    AppendTextLine(p, words + " " + ZoneWords(p, loc));
  } else {
    AppendPhraseLine(p, 19, "popped up");
  }
  // At this point the ball looks like an out, so the crowd cheers when the home side fields. Once
  // the ball drops, the cue further down turns the other way round.
  if (HomeFields(g)) CueCurrentLine(p, kCheerCue, 0.4);
  else CueCurrentLine(p, kGroanCue, 0.4);
  if (OneIn(p, 7)) {
    if (outfielder) AppendPhraseLine(p, 309, "high fly");
    else AppendPhraseLine(p, 292, "way up there");
  }
  if (!outfielder) {
    if (OneIn(p, 2)) AppendTextLine(p, "on the infield");
    AppendTextLine(p, PopDirectionWords(p, loc));
  }
  // Index 2 of RunsBySide is the home side and 1 the visitors. The line fits only when one more
  // out would finish the game: ninth inning or later, two out, home side batting and behind, say 3
  // to 4.
  if (g.Inning >= 9 && g.Outs == 2 && HomeBats(g) && g.RunsBySide[2] < g.RunsBySide[1]) {
    AppendPhraseLine(p, 237, "this should end it");
  }
  SetFielderName(p, n.FielderName, fp);
  const std::string& name = n.FielderName;
  AppendTextLine(p, name + " " + PhraseText(p, 260, "calls for it"));
  std::string partner = FielderDisplayName(p, PartnerOf(loc, fp));
  AppendTextLine(p, "now " + partner + " " + PhraseText(p, 260, "calls for it"));
  AppendPhraseLine(p, 263, "could be trouble");
  AppendTextLine(p, PhraseText(p, 264, "it drops in between them") + "!");
  if (OneIn(p, 25)) {
    SetTextLine(p, partner + " and " + name + " collided!");
    Game(p).driver.FieldersCollided = "Y";
    CurrentLineData(p).LineFieldSound = 37;
  }
  // Taken after the collision test, so the cue, animation and ball target land on the line that
  // tells of the drop, whichever wording it has. The reference is finished with before the next
  // line is added.
  PlayLinePresentation& line = CurrentLineData(p);
  line.LineSoundCue = HomeBats(g) ? kCheerCue : kGroanCue;
  line.LineSoundVolume = 0.4;
  line.LineAnimationCode = 13;
  SetLineBallTarget(p, 1);
  AppendTextLine(p, PhraseText(p, 306, "that's a cheap hit for") + " " + g.BatterName);
}

// The fielder gets the ball but has no play. NoThrowFlag records that, and CloseSingleNarration
// leaves this kind before it reaches its throw lines.
void NarrateHighHopSingle(Program& p) {
  GameState& g = Game(p);
  NarrationPlayFlags& n = NarrationOf(p);
  BeginGrounderDescription(p);
  SetFielderName(p, n.FielderName, g.play.FielderPosition);
  const std::string& name = n.FielderName;
  int v = R(p, 10);
  if (v == 1) AppendTextLine(p, PhraseText(p, 153, "fielded by") + " " + name);
  else if (v == 2) AppendTextLine(p, "fielded by " + name);
  else if (v == 3) AppendTextLine(p, name + " fields it");
  else if (v == 4) AppendTextLine(p, name + " bare hands it");
  else if (v <= 6) AppendTextLine(p, name + " charges it");
  else AppendTextLine(p, name + " " + PhraseText(p, 70, "fields it"));
  n.FielderNamed = 1;
  if (OneIn(p, 3)) AppendPhraseLine(p, 158, "he'll have to hurry");
  v = R(p, 10);
  if (v <= 3) AppendTextLine(p, "he won't have a play on " + g.BatterName);
  else if (v <= 9) AppendTextLine(p, "he " + PhraseText(p, 160, "won't even make a throw"));
  else AppendTextLine(p, PhraseText(p, 381, "there won't be a throw from") + " " + name);
  HitsOf(p).NoThrowFlag = 1;
}

void NarrateMissedCutoff(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  // Marks the throw as told, so that NarrateThrowBackIn, which tests this flag, does not tell a
  // second one.
  h.ThrowNarratedFlag = 1;
  SetFielderName(p, NarrationOf(p).FielderName, g.play.FielderPosition);
  const std::string& name = NarrationOf(p).FielderName;
  int v = R(p, 10);
  AppendTextLine(p, name + (v <= 2 ? " fires it back in" : v <= 4 ? " tosses it back to the infield" : " tosses it back in"));
  CurrentLineData(p).LineAnimationCode = 401;
  v = R(p, 10);
  if (v == 1) AppendTextLine(p, "and he air mailed the cut off!");
  else if (v <= 3) AppendTextLine(p, "and the throw skipped past the cut off!");
  else if (v == 4) AppendTextLine(p, "and the throw sailed over the cut off!");
  else AppendTextLine(p, "and he missed the cut off!");
  if (h.OutfieldErrorFlag) return;
  h.NoSingleForLineFlag = 1;
  // The batter already stands on first by now, so only second and third are tested; with both
  // empty he is the one who holds.
  bool runners = RunnerOn(g, 2) || RunnerOn(g, 3);
  AppendTextLine(p, runners ? std::string("but the runners hold") : "but " + g.BatterName + " holds");
}

// CloseSingleNarration and CloseSingle both call this. A cutoff fielder already picked, or a throw
// already told, makes it return at once, so a repeat call adds nothing.
void NarrateThrowBackIn(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  if (h.CutoffFielder > 0 || h.ThrowNarratedFlag == 1) return;
  h.ThrowBackInToldFlag = 1;
  int remark = g.play.runners.HoldLineNumber;
  if (remark > 0 && remark == g.PlayLineCount - 1) TakeBackLine(p);
  std::string& name = NarrationOf(p).FielderName;
  SetFielderName(p, name, g.play.FielderPosition);
  if (R(p, 10) <= 8) {
    int v = R(p, 10);
    AppendJoinedLine(p, name, v <= 5 ? " fires it back in" : v <= 7 ? " tosses it back to the infield" : " tosses it back in");
  } else {
    int v = R(p, 10);
    const char* first = v <= 2 ? " scoops it up" : v <= 4 ? " picks it up" : v == 5 ? " fields it" : " retrieves it";
    int w = R(p, 10);
    const char* second = w <= 2 ? " and fires it back in" : w <= 4 ? " and fires in" : " and tosses it back in";
    AppendJoinedLine(p, name, first, second);
  }
  CurrentLineData(p).LineBallReturn = 1;
  // The relay fielder must be picked before the next two lines read ReceivingFielder. Position 4
  // gives animation code 404, and a CutoffFielder above 0 is also what stops a second call.
  PickRelayFielder(p);
  CurrentLineData(p).LineAnimationCode = 400 + g.play.ReceivingFielder;
  h.CutoffFielder = g.play.ReceivingFielder;
}

void CloseSingleNarration(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  const std::string& B = g.BatterName;
  // This kind has its own throw to tell below, so it gets past a flag that holds back the closing
  // and, in the next test, past a runner on second.
  if (h.Kind == SingleKind::GrounderThrowRare) h.NoSingleForLineFlag = 0;
  if (h.NoSingleForLineFlag == 1) return;
  if (RunnerOn(g, 2) && h.Kind != SingleKind::HighHop && h.Kind != SingleKind::GrounderThrowRare) return;
  if (h.Kind == SingleKind::HighHop) {
    int v = R(p, 10);
    if (v == 1) AppendTextLine(p, "single for " + B);
    else if (v == 2) AppendTextLine(p, "it's a single for " + B);
    else if (v == 3) AppendTextLine(p, B + " with a single");
    else if (v == 4) AppendTextLine(p, "and " + B + " is on with a single");
    else if (v == 5) AppendTextLine(p, "that's a single for " + B);
    else AppendTextLine(p, "and " + B + " is aboard with a single");
    return;
  }
  if (h.Kind == SingleKind::OffWall) {
    AppendTextLine(p, B + " tripped around first!");
    if (BatterSpeed(p) <= R(p, 5)) {
      SetTextLine(p, B + " only made it to first!");
      AppendTextLine(p, "just a long single");
      return;
    }
    AppendTextLine(p, "and he'll be stuck there");
    CurrentLineData(p).LineAnimationCode = 102;
    SetLineBallTarget(p, 1);
    // Four times in five he is merely stuck. Otherwise the line is rewritten and the throw goes
    // behind him, with an out on 3 draws of 10: about 6 in 100 of the batters who get this far.
    if (!OneIn(p, 5)) return;
    int fp = g.play.FielderPosition;
    SetTextLine(p, "he's in trouble");
    AppendTextLine(p, FielderDisplayName(p, fp) + " throws to first!");
    if (R(p, 10) <= 3) {
      AppendTextLine(p, "and " + B + " is  out!");
      g.Outs += 1;
      g.ErrorAdjustedOuts += 1;
      if (g.QuickPlayMode != 1) CueCrowdForOut(p);
      g.play.ReceivingFielder = 3;
      CreditThrowOut(p, fp, 3);
      ClearRunnerSlot(p, 1);
    } else {
      AppendTextLine(p, "and " + B + " just made it back");
    }
    return;
  }
  if (h.Kind == SingleKind::GrounderThrowRare || (g.play.runners.SingleThrowMade == 0 && g.Outs < 3)) {
    NarrateThrowBackIn(p);
  }
  // Turns the throw just told into a throw at a base: the ball return is switched off again, the
  // name goes back to the first fielder and the text is overwritten. It therefore has to follow
  // NarrateThrowBackIn.
  if (h.Kind == SingleKind::GrounderThrowRare) {
    CurrentLineData(p).LineBallReturn = 0;
    SetFielderName(p, NarrationOf(p).FielderName, h.FirstFielderPosition);
    // The bases at the start of the play decide where the throw goes, because the runners have
    // moved by now. Codes 403, 404 and 405 are again 400 plus a position, and other base patterns
    // get no throw line.
    const Bases bases = g.driver.PlayStartBases;
    if (bases.Empty()) {
      SetTextLine(p, "fires it to 1st!");
      CurrentLineData(p).LineAnimationCode = 403;
      AppendTextLine(p, "but " + B + " is safe");
    } else if (bases == Bases{1}) {
      SetTextLine(p, "fires it to 2nd!");
      CurrentLineData(p).LineAnimationCode = 404;
      AppendTextLine(p, "but " + BattingPlayerLastName(p, g.RunnerAtPlayStart[1]) + " is safe");
    } else if (bases == Bases{1, 2}) {
      SetTextLine(p, "fires it to 3rd!");
      CurrentLineData(p).LineAnimationCode = 405;
      AppendTextLine(p, "but " + BattingPlayerLastName(p, g.RunnerAtPlayStart[2]) + " is safe");
    }
  }
  if (g.PlayContinuation != "N") return;
  PickSingleForPhrase(p);
  if (g.BasesOccupied.Empty() && HomeBats(g) && g.Inning == 9 && g.RunsBySide[1] - g.RunsBySide[2] == 1 &&
      g.Outs <= 2) {
    AppendTextLine(p, "there's the runner");
    AppendTextLine(p, "now we need a long ball");
  }
}

}  // namespace bb
