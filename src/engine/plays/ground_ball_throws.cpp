// The wordings of throws: the throw to first and a throw that is not clean, and
// the throws of forces, double plays and runner plays. None of them changes outs,
// runners or statistics.
#include <algorithm>

#include "program/program.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_state.h"
#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_tools.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/working_set.h"
#include "engine/narration/narration_tools.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// A line that begins with "he" loses it half the time ("he throws to first" becomes
// "throws to first").
void DropLeadingHe(Program& p) {
  const std::string& line = CurrentLine(p);
  // The cut takes three characters, "he" and its blank. The draw is made only for a line that
  // begins with "he"; others are left alone.
  if (StartsWith(line, "he") && Draw(p, 2) == 1) SetTextLine(p, line.size() > 3 ? line.substr(3) : std::string());
}

int CoveringFielderAtFirst(Program& p) {
  const GameState& g = GameOf(p);
  // CoverAndThrow sets at most one of these flags in a play, and with neither set the first
  // baseman has the bag.
  if (g.play.PitcherCoveringFirst == "Y") return 1;
  if (g.play.SecondBasemanCoveringFirst == "Y") return 4;
  return 3;
}

// A single-digit zone matches the position it is hit at: zone 6 is straight at the shortstop,
// while zone 56 matches no fielder.
bool HitStraightAt(const GameState& g) { return g.play.FielderPosition == g.BallLocation; }

// The throw to first: the throw joined to the fielder's own line.
bool JoinThrowToFieldersLine(Program& p) {
  GameState& g = GameOf(p);
  // Joining is tried only with two out or nobody on. A true result means the line is complete, and
  // NarrateThrowToFirst stops there.
  if (!(g.Outs > 1 || g.BasesOccupied.Empty())) return false;
  int d = Draw(p, 10);
  if (!HitStraightAt(g) || g.play.ChargingPlayFlag == 1 || g.play.LeapingPlayFlag == 1 ||
      g.play.DivingPlayFlag == 1 || d > 8) {
    return false;
  }
  SetFielderName(p, FielderNameOf(p), g.play.FielderPosition);
  const std::string& line = CurrentLine(p);
  if (FielderNameOf(p).empty()) return false;
  // The joined text replaces the whole line, so the line must already be the one that names this
  // fielder; otherwise something else would be lost.
  if (!StartsWith(line, FielderNameOf(p)) && !EndsWith(PadRight(line, 60), FielderNameOf(p))) return false;
  static const char* const kJoined[] = {"",
                                        " fires to first",
                                        " up with it and throws to first",
                                        " fields and throws to first",
                                        " scoops and throws to first"};
  int k = Draw(p, 10);
  // Draws 1 to 4 pick from the table, whose entry 0 is a filler, and higher ones fall to the plain
  // wording. A 3 gives the name followed by " fields and throws to first".
  SetTextLine(p, FielderNameOf(p) + (k <= 4 ? kJoined[k] : " throws to first"));
  CurrentLineData(p).LineAnimationCode = 101;
  return true;
}

void PlainThrowLine(Program& p) {
  int k = Draw(p, 10);
  if (k == 1) AppendTextLine(p, "fires to first");
  else if (k <= 3) AppendTextLine(p, "throws to first");
  else if (k <= 5) AppendTextLine(p, "the throw to first");
  else if (k == 6) AppendTextLine(p, "to first");
  else {
    AppendTextLine(p, PhraseText(p, 157, "he throws to first"));
    // Works on the line just appended, so it has to follow it directly.
    DropLeadingHe(p);
  }
}

// A long throw across the diamond, by how hard and where the ball was hit.
bool ThrowAcrossTheDiamond(Program& p) {
  const GameState& g = GameOf(p);
  const std::string& h = g.BallHardness;
  int zone = g.BallLocation;
  // The pairs of hardness and zone below exclude one another, so at most one can match and at most
  // one draw is taken. A pair that is not listed never counts as a long throw.
  bool decided = false;
  if (h == "L" && zone == 50) decided = Draw(p, 2) == 1;
  if (!decided && h == "M" && zone == 50) decided = Draw(p, 2) == 1;
  if (!decided && h == "L" && zone == 5) decided = Draw(p, 2) == 1;
  if (!decided && h == "L" && zone == 56) decided = true;
  if (!decided && h == "M" && zone == 56) decided = Draw(p, 2) == 1;
  // A dive overrules whatever was drawn: in zone 50 the throw is always told as a long one,
  // anywhere else never.
  if (g.play.DivingPlayFlag == 1) decided = zone == 50;
  return decided;
}

void WordThrowAcross(Program& p) {
  // Later steps read this: it rules out the from-his-knees wording and keeps NarrateOutAtFirst
  // from folding the out into the line.
  GrounderOf(p).ThrowAcrossWorded = 1;
  int k = Draw(p, 10);
  switch (k) {
    case 1: case 4: SetTextLine(p, "throws across the diamond"); break;
    case 2: case 5: SetTextLine(p, "throws across the infield"); break;
    case 3: SetTextLine(p, "the throw across to first"); break;
    case 6: SetTextLine(p, "the throw across"); break;
    default: SetTextLine(p, PhraseText(p, 248, "long throw to first")); break;
  }
  if (Draw(p, 2) == 1) AppendTextLine(p, "..");
}

// A name said at the start of two lines running is said once.
void DropRepeatedName(Program& p) {
  GameState& g = GameOf(p);
  const std::string& name = FielderNameOf(p);
  if (g.PlayLineCount <= 2 || name.empty()) return;
  const std::string& line = CurrentLine(p);
  // Lines count from 1 with the current one at PlayLineCount, so this is the line just above it.
  const std::string& before = g.PlayLines[At(g.PlayLineCount - 1)];
  if (!StartsWith(line, name) || !StartsWith(before, name)) return;
  std::string rest = line.substr(name.size());
  rest.erase(0, rest.find_first_not_of(' ') == std::string::npos ? rest.size() : rest.find_first_not_of(' '));
  // A line that holds nothing but the name is left as it is rather than blanked.
  if (!rest.empty()) SetTextLine(p, rest);
}

}  // namespace

void NarrateThrowToFirst(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  if (s.ThrowWordingDone == 1) return;
  // Set before the joined wording is tried, so NarrateOutAtFirst knows about the throw whichever
  // way it was told.
  s.ThrowToFirstWorded = 1;
  if (JoinThrowToFieldersLine(p)) return;

  int fielder = g.play.FielderPosition;
  // From here the throw has its own line, and the special wordings below replace its text in turn.
  // A later one wins, so their order is their precedence.
  PlainThrowLine(p);
  if (g.play.ReceivingFielder == 3 && Draw(p, 4) == 1) SetTextLine(p, "to " + FielderDisplayName(p, 3) + " at first");
  // An outfielder's throw tells the out as well, which is why NarrateOutAtFirst stays silent for
  // positions above 6.
  if (fielder > 6) {
    SetTextLine(p, FielderDisplayName(p, fielder) + " fires to first!");
    AppendTextLine(p, "and " + g.BatterName + " is out!");
  }
  PlaceFielderAtBase(p, g.PlayLineCount, CoveringFielderAtFirst(p), 1);
  CurrentLineData(p).LineAnimationCode = 101;

  if (ThrowAcrossTheDiamond(p)) WordThrowAcross(p);
  bool diving = g.play.DivingPlayFlag == 1;
  if (Draw(p, 10) == 1 && g.BallLocation == 4 && !diving) {
    int k = Draw(p, 10);
    if (k == 1) SetTextLine(p, "sidearms it to first");
    else if (k == 2) SetTextLine(p, "submarine throw to first");
    else if (k == 3) SetTextLine(p, "sidearms it to " + FielderDisplayName(p, 3));
    else SetTextLine(p, PhraseText(p, 293, "sidearm throw to first"));
  }
  // Both draws are taken even without a dive, so the number used does not depend on the play. With
  // range 6 the wording needs a knees10 of 6 or less.
  int knees3 = Draw(p, 3), knees10 = Draw(p, 10);
  if (diving && knees3 == 1 && s.ThrowAcrossWorded != 1 && FielderRangeAt(p, fielder) >= knees10) {
    if (Draw(p, 10) <= 3) {
      SetTextLine(p, "to first from his knees");
    } else {
      SetTextLine(p, PhraseText(p, 357, "he throws to first from his knees"));
      DropLeadingHe(p);
    }
  }
  // Kept for a charging play on a ball of hardness "S"; the draw comes first and is used up on
  // other plays too.
  if (Draw(p, 5) == 1 && g.play.ChargingPlayFlag == 1 && g.BallHardness == "S") {
    if (Draw(p, 10) == 1) {
      SetTextLine(p, "to first on the run");
    } else {
      SetTextLine(p, PhraseText(p, 375, "he throws to first on the run"));
      DropLeadingHe(p);
    }
  }
  if (ThirdRunnerGoesOf(p) == "Y") {
    // Placed after the colourful wordings so that it overrides them when the runner on third is
    // going. The line now opens with the fielder's name, which the next step drops if the line
    // above opens with it too.
    SetTextLine(p, FielderDisplayName(p, fielder) + (Draw(p, 10) <= 3 ? " fires to first" : " throws to first"));
  }
  DropRepeatedName(p);
}

namespace {

// The receiver's name as the announcer calls it at first.
std::string ReceiverCallName(Program& p) {
  GameState& g = GameOf(p);
  std::string name = FielderDisplayName(p, 3);
  // The familiar first name is for an announcer who favours the fielding side. A covering pitcher
  // or second baseman replaces it below, so it is heard only for the first baseman.
  if (g.NarratorFavoredSide == g.FieldingSide && Draw(p, 3) == 1) name = FielderFirstName(p, 3);
  if (g.play.PitcherCoveringFirst == "Y") name = FielderDisplayName(p, 1);
  if (g.play.SecondBasemanCoveringFirst == "Y") name = FielderDisplayName(p, 4);
  return name;
}

std::string BlockWording(Program& p) {
  switch (Draw(p, 10)) {
    case 1: return " blocked it";
    case 2: return " keeps it in front of him";
    case 3: return " stops it with his body";
    case 4: return " keeps it from getting by him";
    default: return " knocks it down";
  }
}

std::string GrabWording(Program& p, const std::string& name, const std::string& comesUpLead) {
  // comesUpLead goes only with the first wording. A clean wide throw passes "but ", giving "but
  // ... comes up with it!", while an error passes nothing because the play is still lost.
  int k = Draw(p, 10);
  if (k <= 2) return comesUpLead + name + " comes up with it!";
  if (k <= 4) return "nice grab by " + name + " to stop it";
  if (k == 5) return "diving stop by " + name;
  return "nice grab by " + name;
}

void LowThrow(Program& p, bool error, const std::string& name) {
  GameState& g = GameOf(p);
  GrounderOf(p).ThrowKind = "LOW";
  int k = Draw(p, 10);
  // Fills the blank line that NarrateThrowAndScoop appended, as the wide and high throws do too.
  SetTextLine(p, k == 1 ? "the throw is in the dirt" : k == 2 ? "low throw" : PhraseText(p, 172, "low throw"));
  if (!error) {
    // Brings the receiver into line with the covering flags, since the out credit and the notation
    // that follow use ReceivingFielder.
    g.play.ReceivingFielder = g.play.SecondBasemanCoveringFirst == "Y" ? 4 : g.play.PitcherCoveringFirst == "Y" ? 1 : 3;
    AppendTextLine(p, "but " + name + " comes up with it");
    if (Draw(p, 3) == 1) {
      SetTextLine(p, name + BlockWording(p));
      CurrentLineData(p).LineFielder = g.play.ReceivingFielder;
    }
    if (g.NarratorFavoredSide == g.FieldingSide) {
      SetTextLine(p, TrimRight(CurrentLine(p)) + "!");
      if (Draw(p, 2) == 1) AppendTextLine(p, "nice play " + name + "!");
    }
    return;
  }
  // Three ways to lose the ball, and only the block, on 3 or 4, marks the receiver as pulled off
  // the bag.
  int e = Draw(p, 10);
  if (e <= 2) {
    AppendTextLine(p, name + " scoops");
    AppendTextLine(p, PhraseText(p, 169, "he can't dig it out"));
    CurrentLineData(p).LineClipMark = 3;
  } else if (e <= 4) {
    AppendTextLine(p, name + BlockWording(p));
    CurrentLineData(p).LineFielder = 3;
    AppendTextLine(p, "but " + g.BatterName + (Draw(p, 10) <= 2 ? " is safe" : " will be safe"));
    GrounderOf(p).PulledOffBag = 1;
  } else {
    AppendTextLine(p, name + " " + PhraseText(p, 384, "can't dig it out"));
    CurrentLineData(p).LineClipMark = 3;
  }
}

void WideThrow(Program& p, bool error, const std::string& name) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  s.ThrowKind = "WIDE";
  int k = Draw(p, 10);
  SetTextLine(p, k <= 3 ? "the throw is wide of first" : k == 4 ? "wide throw" : "bad throw");
  if (!error) {
    AppendTextLine(p, GrabWording(p, name, "but "));
    int f = Draw(p, 10);
    std::string foot = f <= 2 ? "and he kept a toe on the bag"
                       : f <= 4 ? "and he kept his foot on the bag"
                                : "and he kept a foot on the bag";
    AppendTextLine(p, g.NarratorFavoredSide == g.FieldingSide ? foot + "!" : foot);
    return;
  }
  // Half the time the error is told by the throw alone; the receiver's grab and the bag flags are
  // then left out.
  if (Draw(p, 2) != 1) return;
  AppendTextLine(p, GrabWording(p, name, ""));
  s.LeftTheBag = 1;
  int f = Draw(p, 10);
  AppendTextLine(p, f <= 2 ? "he had to leave the bag"
             : f == 3 ? "he can't hold the bag"
             : f == 4 ? "his foot came off the bag"
                      : "the throw pulled him off the bag");
  s.PulledOffBag = 1;
  g.play.ErrorBases = 1;
}

void HighThrow(Program& p, bool error, const std::string& name) {
  GrounderOf(p).ThrowKind = "HIGH";
  SetTextLine(p, PhraseText(p, 171, "high throw"));
  // Told in steps: the throw, the leap with its trailing dots, then a separate line for the
  // outcome, which keeps the listener waiting.
  AppendTextLine(p, name + " " + PhraseText(p, 64, "leaps") + "..");
  if (!error) {
    AppendTextLine(p, PhraseText(p, 170, "and comes down with it!"));
    return;
  }
  AppendTextLine(p, PhraseText(p, 71, "he can't get it"));
  if (Draw(p, 2) == 1) SetTextLine(p, PhraseText(p, 65, "it's over his head"));
  CurrentLineData(p).LineClipMark = 3;
}

}  // namespace

void NarrateThrowAndScoop(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  // Without a throw there is nothing to scoop, so a first baseman who runs to the bag himself
  // never gets these lines.
  if (s.RaceToBag == 1 || g.play.UnassistedPlayFlag == 1) return;
  s.ThrowKind = "NORMAL";
  FielderNameOf(p) = ReceiverCallName(p);
  // A copy is kept because the shared name text can be rewritten by other steps while these lines
  // are being built.
  const std::string name = FielderNameOf(p);
  bool error = g.play.FieldingErrorFlag == "Y";
  // Stops NarrateOutAtFirst from taking back a line and joining the out to it; the current line
  // would be part of the scoop, not the throw.
  g.play.ScoopNarrated = 1;
  // Gives the chosen wording a fresh line to fill, so the throw line stays intact above it. A
  // clean throw on a draw of 1 takes the blank line back and adds nothing.
  AppendTextLine(p, "");
  int k = Draw(p, 10);
  if (k == 1) {
    if (!error) {
      TakeBackLine(p);
    } else {
      SetTextLine(p, "and the throw pulled " + name + " off the bag");
      s.PulledOffBag = 1;
      g.play.ErrorBases = 1;
    }
  } else if (k <= 5) {
    LowThrow(p, error, name);
  } else if (k <= 7) {
    WideThrow(p, error, name);
  } else {
    HighThrow(p, error, name);
  }
  if (error) {
    // Clears the highlight on all lines of the play, not just those of the bad throw.
    for (auto& line : g.LinePresentation) line.LineFieldingHighlight = 0;
    if (g.QuickPlayMode != 1) CueCrowdNoiseForLine(p, g.presentation.rng);
  } else {
    // A throw that had to be dug out ends the try for two. RunnerFromThirdScores also reads this
    // flag when it decides on a sacrifice for a bunt.
    g.play.DoublePlayAttempt = "N";
  }
}

// ---- Throws of forces, double plays and runner plays.

namespace {

std::string ReceiverName(Program& p) { return FielderDisplayName(p, GameOf(p).play.ReceivingFielder); }

// The named wordings' prefix: the thrower's name and a blank, none after a dive line.
std::string ThrowerPrefix(Program& p) {
  GameState& g = GameOf(p);
  // A dive line has already named the thrower, so repeating him would say the name twice running.
  return g.play.DiveDescribed == 1 ? std::string() : FielderDisplayName(p, g.play.FielderPosition) + " ";
}

void SetThrowerAsRosterIndex(Program& p) {
  p.working->RosterIndex = FielderIndexAt(p, GameOf(p).play.FielderPosition);
}

}  // namespace

void NarrateThrowToSecond(Program& p) {
  GameState& g = GameOf(p);
  bool twoOut = g.Outs == 2;
  // Outs is still the count before this play, so with two out the force ends the inning and "for
  // one" would make no sense.
  std::string forOne = twoOut ? "" : " for one";
  std::string r = ReceiverName(p);
  int zone = g.BallLocation;
  int k = Draw(p, 10);
  std::string text;
  switch (k) {
    case 1: text = "to second" + forOne; break;
    case 2: text = "to " + r + forOne; break;
    case 3: text = "to 2nd" + forOne; break;
    case 4: text = "throws to " + r + forOne; break;
    case 5: text = "throws to second" + forOne; break;
    case 6:
      if (zone == 64) text = twoOut ? "throws to second" : "to second for one";
      else text = "fires to second" + forOne;
      break;
    case 7: text = "to " + r + " at second" + forOne; break;
    default: text = PhraseText(p, 165, "he throws to") + " 2nd" + forOne; break;
  }
  SetTextLine(p, text);
  // The overrides below contain "for one" or add an out line of their own, so they are kept to
  // fewer than two out.
  if (!twoOut) {
    int thrower = g.play.FielderPosition;
    if (thrower == 8) {
      SetTextLine(p, FielderDisplayName(p, 8) + " fires to 2nd!");
      // The runner comes from the record made at the start of the play, because the live base
      // slots may have changed by now.
      AppendTextLine(p, "and " + BattingPlayerLastName(p, g.RunnerAtPlayStart[1]) + " is out!");
    } else if (thrower == 4 || thrower == 6) {
      // Within zone 64 a middle infielder flips the ball about half the time. The rare
      // behind-the-back line can replace that, and a bunt replaces both.
      if (zone == 64 && Draw(p, 2) == 1) SetTextLine(p, PhraseText(p, 166, "he flips to") + " 2nd for one");
      if (zone == 64 && Draw(p, 5000) == 1) {
        if (Draw(p, 10) <= 2) SetTextLine(p, "behind his back to 2nd for one");
        else SetTextLine(p, FielderNameOf(p) + " behind his back to 2nd for one");
      }
      if (g.BuntOn) SetTextLine(p, PhraseText(p, 165, "he throws to") + " 2nd for one");
    }
  }
  // Comes after the last rewording so that the line is in its final form when it is recorded.
  RecordThrowLine(p);
}

namespace {

void LeftFielderToThird(Program& p, const std::string& firstLine) {
  GameState& g = GameOf(p);
  SetTextLine(p, firstLine);
  AppendTextLine(p, "and " + BattingPlayerLastName(p, g.RunnerAtPlayStart[2]) + " is out!");
}

}  // namespace

void NarrateThrowToThird(Program& p) {
  GameState& g = GameOf(p);
  // Tested before anything is drawn: a ball that first went to the left fielder has its own two
  // lines, the second of which tells the out.
  if (g.play.InitialFielderPosition == 7) {
    LeftFielderToThird(p, FielderDisplayName(p, g.play.FielderPosition) + " fires to 3rd!");
    return;
  }
  std::string forOne = g.Outs == 2 ? "" : " for one";
  std::string r = ReceiverName(p);
  switch (Draw(p, 10)) {
    case 1: SetTextLine(p, "to third" + forOne); break;
    case 2: SetTextLine(p, "to " + r + forOne); break;
    case 3: SetTextLine(p, "to 3rd" + forOne); break;
    case 4: SetTextLine(p, "throws to " + r + forOne); break;
    case 5: SetTextLine(p, "throws to third" + forOne); break;
    case 6: SetTextLine(p, "fires to third" + forOne); break;
    case 7: SetTextLine(p, "to " + r + " at third" + forOne); break;
    default: SetTextLine(p, PhraseText(p, 165, "he throws to") + " 3rd" + forOne); break;
  }
}

namespace {

// " for one" after a throw home: fewer than two out, and not a bases-loaded force at
// the plate that the runner beat.
void AddForOneAtHome(Program& p) {
  GameState& g = GameOf(p);
  if (g.Outs < 2 && (GrounderOf(p).LoadedForceAtPlate == 0 || g.play.RunnerSafe == "N")) {
    SetTextLine(p, TrimRight(CurrentLine(p)) + " for one");
  }
}

std::string CatcherTagsPlate(Program& p, const std::string& prefix) {
  return prefix + (Draw(p, 10) <= 3 ? "tags the plate" : "steps on the plate");
}

}  // namespace

void NarrateThrowHome(Program& p) {
  GameState& g = GameOf(p);
  std::string c = FielderDisplayName(p, 2);
  switch (Draw(p, 10)) {
    case 1: case 3: SetTextLine(p, "to the plate"); break;
    case 2: SetTextLine(p, "to " + c); break;
    case 4: SetTextLine(p, "throws to " + c); break;
    case 5: SetTextLine(p, "throws home"); break;
    case 6: SetTextLine(p, "fires home"); break;
    case 7: SetTextLine(p, "to " + c + " at home"); break;
    default: SetTextLine(p, PhraseText(p, 165, "he throws to") + " home"); break;
  }
  // A catcher who fielded the ball has nobody to throw to, so his step on the plate replaces the
  // throw just worded. " for one" is added afterwards to whichever text won.
  if (g.play.FielderPosition == 2) SetTextLine(p, CatcherTagsPlate(p, ""));
  AddForOneAtHome(p);
}

void NarrateThrowToSecondNamed(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  // Leaves the current line alone when the throw has already been worded in this play.
  if (s.ThrowWordingDone == 1) return;
  SetThrowerAsRosterIndex(p);
  bool twoOut = g.Outs == 2;
  // With two out the thrower's name is left off together with " for one", leaving a short line
  // such as "throws to second".
  std::string pre = twoOut ? "" : ThrowerPrefix(p);
  std::string forOne = twoOut ? "" : " for one";
  std::string r = ReceiverName(p);
  switch (Draw(p, 10)) {
    case 1: case 5: SetTextLine(p, pre + "throws to second" + forOne); break;
    case 2: SetTextLine(p, pre + "to " + r + forOne); break;
    case 3: SetTextLine(p, pre + "to second" + forOne); break;
    case 4: SetTextLine(p, pre + "throws to " + r + forOne); break;
    case 6:
      SetTextLine(p, pre + (g.BallLocation == 64 ? "throws to second" : "fires to second") + forOne);
      break;
    // ThrowBaseText must already hold the base, such as "2nd". This wording takes no " for one".
    default: SetTextLine(p, pre + "tosses to " + s.ThrowBaseText); break;
  }
  if (twoOut) RecordThrowLine(p);
}

void NarrateThrowToThirdNamed(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  // Comes ahead of the ThrowWordingDone test, so the left fielder's throw is told even if a
  // wording was already given.
  if (g.play.InitialFielderPosition == 7) {
    LeftFielderToThird(p, "he fires to 3rd!");
    return;
  }
  if (s.ThrowWordingDone == 1) return;
  SetThrowerAsRosterIndex(p);
  bool twoOut = g.Outs == 2;
  std::string pre = twoOut ? "" : ThrowerPrefix(p);
  std::string forOne = twoOut ? "" : " for one";
  std::string r = ReceiverName(p);
  switch (Draw(p, 10)) {
    case 1: case 5: SetTextLine(p, pre + "throws to third" + forOne); break;
    case 2: SetTextLine(p, pre + "to " + r + forOne); break;
    case 3: SetTextLine(p, pre + "to third" + forOne); break;
    case 4: SetTextLine(p, pre + "throws to " + r + forOne); break;
    case 6: SetTextLine(p, pre + "fires to third" + forOne); break;
    default: SetTextLine(p, pre + "tosses to " + s.ThrowBaseText); break;
  }
  if (twoOut) RecordThrowLine(p);
}

void NarrateThrowToPlate(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  if (s.ThrowWordingDone == 1) return;
  SetThrowerAsRosterIndex(p);
  int thrower = g.play.FielderPosition;
  FielderNameOf(p) = FielderDisplayName(p, thrower);
  std::string pre = g.play.DiveDescribed == 1 ? std::string() : FielderNameOf(p) + " ";
  std::string current = Trim(CurrentLine(p));
  // The dive rule leaves the name out on the assumption that the current line has it. If the line
  // neither begins nor ends with it, the name is put back.
  if (!StartsWith(current, FielderNameOf(p)) && !EndsWith(current, FielderNameOf(p))) pre = FielderNameOf(p) + " ";
  std::string c = FielderDisplayName(p, 2);
  switch (Draw(p, 10)) {
    case 1: case 5: SetTextLine(p, pre + "throws home"); break;
    case 2: SetTextLine(p, pre + "to " + c); break;
    case 3: SetTextLine(p, pre + "to the plate"); break;
    case 4: SetTextLine(p, pre + "throws to " + c); break;
    case 6: SetTextLine(p, pre + "fires home"); break;
    default: {
      // Higher draws follow the base the play is on. A value other than 2, 3 or 4 leaves the
      // current line as it stands.
      int base = PlayedRunnerBaseOf(p);
      if (base == 2) SetTextLine(p, pre + "throws to 2nd");
      else if (base == 3) SetTextLine(p, pre + "throws to 3rd");
      else if (base == 4) SetTextLine(p, pre + "throws home");
      break;
    }
  }
  if (thrower == 2) SetTextLine(p, CatcherTagsPlate(p, pre));
  AddForOneAtHome(p);
}

namespace {

// The relay to first, on a new line or over the current one.
void WordRelayToFirst(Program& p, bool newLine) {
  GameState& g = GameOf(p);
  // newLine matters only for this first wording; the replacements further down rework the line it
  // produced.
  auto put = [&](const std::string& text) {
    if (newLine) AppendTextLine(p, text);
    else SetTextLine(p, text);
  };
  int k = Draw(p, 10);
  if (k == 1) put("to first");
  else if (k <= 3) put("on to first");
  else if (k <= 5) put("over to first");
  else if (k == 6) put("relay to first");
  else {
    put(PhraseText(p, 157, "he throws to first"));
    const std::string line = CurrentLine(p);
    bool keep = StartsWith(line, "he") && Draw(p, 2) == 1;
    if (!keep) SetTextLine(p, line.size() > 3 ? line.substr(3) : std::string());
  }
  if (Draw(p, 3) == 1) {
    // Names the first baseman, then corrects the name if the pitcher or second baseman has the
    // bag.
    SetTextLine(p, "to " + FielderDisplayName(p, 3) + " at first");
    if (g.play.PitcherCoveringFirst == "Y") SetTextLine(p, "to " + FielderDisplayName(p, 1) + " at first");
    if (g.play.SecondBasemanCoveringFirst == "Y") SetTextLine(p, "to " + FielderDisplayName(p, 4) + " at first");
  }
  // Overrides the wordings above when the first baseman started the play, as the ball is returning
  // to the base it came from.
  if (g.play.FielderPosition == 3) SetTextLine(p, "back to first");
  PlaceFielderAtBase(p, g.PlayLineCount, CoveringFielderAtFirst(p), 1);
  CurrentLineData(p).LineAnimationCode = 101;
}

}  // namespace

void NarrateRelayToFirst(Program& p) { WordRelayToFirst(p, true); }

void NarrateRelayWording(Program& p) {
  // Draws 2 to 4 go through the full relay, which also places the covering fielder and sets the
  // animation code. The other draws change only the text.
  int k = Draw(p, 10);
  if (k == 1) SetTextLine(p, "to first");
  else if (k <= 4) WordRelayToFirst(p, false);
  else SetTextLine(p, PhraseText(p, 140, "over to first"));
}

}  // namespace bb
