// The pop out (result "PO"): the pop-up placed and worded, the putout, and the catch
// told with what pop-ups bring: foul territory near the stands, fan interference, a
// catch falling into the stands, the infield fly rule, the wind, two fielders
// calling for it, a bobble and a pop-up off one glove into another.
#include <string>

#include "engine/conversions/forced_result.h"
#include "engine/conversions/post_draw.h"
#include "engine/driver/driver_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hit_handlers.h"
#include "engine/plays/hits/air_ball_steps.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "program/random_draws.h"
#include "engine/narration/fielding_narration.h"
#include "program/program.h"
#include "records/team_record.h"

namespace bb {
namespace {

int R(Program& p, int n) { return RandomInt(p, n); }

// Zone 2 is not in this set, so OpeningLines never tells a pop near the plate as held up by the
// wind.
bool InfieldZone(int loc) {
  return (loc >= 3 && loc <= 6) || loc == 30 || loc == 43 || loc == 50 || loc == 56 || loc == 64;
}

// A fielder from 1 to 6 is answered from the table whatever the zone is. The switch is reached
// only by other fielder numbers, so fielder 7 at zone 78 gives "to shallow left center", while
// fielder 6 there would give "to short".
std::string PopWords(Program& p, int fp, int loc) {
  static const char* const kByFielder[] = {"", "to the pitcher", "to the catcher", "to first", "to second", "to third", "to short"};
  if (fp >= 1 && fp <= 6) return kByFielder[fp];
  switch (loc) {
    case 1: return PhraseText(p, 1, "back to the mound");
    case 2: {
      int v = R(p, 10);
      if (v <= 3) return "in front of home plate";
      if (v == 4) return "back towards the screen";
      if (v == 5) return "to the right of home plate";
      if (v == 6) return "to the left of home plate";
      if (v == 7) return "straight back ";
      return "behind home plate";
    }
    case 3: return PhraseText(p, 3, "to first");
    case 4: return PhraseText(p, 4, "to second");
    case 5: return PhraseText(p, 5, "to third");
    case 6: return PhraseText(p, 6, "to short");
    case 30: {
      int v = R(p, 10);
      if (v <= 4) return PhraseText(p, 36, "behind first");
      if (v == 5) return "halfway between home and 1st";
      if (v == 6) return "near the 1st base dugout";
      return PhraseText(p, 14, "down the first base line");
    }
    case 43: return PhraseText(p, 13, "between 1st and 2nd");
    case 50: {
      int v = R(p, 10);
      if (v <= 4) return PhraseText(p, 37, "behind third");
      if (v == 5) return "halfway between 3rd and home";
      if (v == 6) return "near the 3rd base dugout";
      return PhraseText(p, 10, "down the 3rd base line");
    }
    case 56: return PhraseText(p, 11, "between 3rd and short");
    case 64: return OneIn(p, 2) ? "in the middle of the infield" : "in the middle of the diamond";
    // An outfielder's pop-up in shallow outfield.
    case 7: case 70: return "to shallow left";
    case 8: return "to shallow center";
    case 9: case 90: return "to shallow right";
    case 78: return "to shallow left center";
    case 89: return "to shallow right center";
    default: return "to shallow center";
  }
}


// A later Set call replaces the line an earlier one wrote, so the last one to run wins. Away from
// zone 2 "near the dugout" comes up one time in three, but the final call turns it back to the
// stands for outfielders, fielder 7 and up.
void TellPlace(Program& p, int fp, int loc) {
  if (loc == 2) {
    SetPhraseLine(p, 28, "near the backstop");
    return;
  }
  SetPhraseLine(p, 348, "near the stands");
  if (OneIn(p, 3)) SetPhraseLine(p, 27, "near the dugout");
  if (fp >= 7) SetPhraseLine(p, 348, "near the stands");
}

void OpeningLines(Program& p, const std::string& words) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  int loc = g.BallLocation;
  bool windIn = StartsWith(g.Weather.WindDirection, "In");
  bool fifth = OneIn(p, 5);
  // The wind must beat a bar between 21 and 40. At speed 30 the draw has to be 9 or less, 9 in 20;
  // with the one in five above, an inward wind then holds up about 9 in 100 infield pops.
  bool strong = g.Weather.WindSpeed > 20 + R(p, 20);
  h.WindHoldingFlag = windIn && fifth && strong && InfieldZone(loc) ? 1 : 0;
  if (h.WindHoldingFlag == 1) {
    AppendTextLine(p, PhraseText(p, 25, "shallow fly ball") + " " + PopUpWindWords(p, loc));
    AppendPhraseLine(p, 389, "the wind is holding it up");
    return;
  }
  if (R(p, 10) == 1) {
    AppendPhraseLine(p, 19, "popped up");
    int v = R(p, 5);
    bool grass = false;
    if (v == 1) {
      AppendTextLine(p, "on the infield");
    } else if (v == 2 && g.play.FielderPosition > 2) {
      AppendTextLine(p, "on the outfield grass");
      g.HitDepth = "S";
      g.PlayContinuation = kTagUpContinuation;
      grass = true;
    }
    AppendTextLine(p, words);
    if (grass) {
      // Four times in five the tag-up is taken back, so it lasts for one grass pop in five, and
      // ResolvePopOut can still cancel it at its end.
      if (!OneIn(p, 5)) g.PlayContinuation = "N";
      int w = R(p, 10);
      AppendTextLine(p, w <= 3 ? "drifting back" : w == 4 ? "going back" : "back pedaling");
    }
    return;
  }
  int v = R(p, 10);
  const std::string& batter = g.BatterName;
  if (v == 1) {
    AppendTextLine(p, PhraseText(p, 19, "popped up") + " " + words);
  } else if (v <= 3) {
    SetTextLine(p, batter + (OneIn(p, 2) ? " popped it up" : " pops it up"));
    AppendTextLine(p, words);
  } else {
    SetTextLine(p, batter + (OneIn(p, 2) ? " popped it up " : " pops it up ") + words);
  }
}

// Every runner moves up a base after the catch falling into the stands.
void AwardEveryRunnerABase(Program& p) {
  // Runners move from third down to first, so each finds the base ahead already vacated. The name
  // of the man on third is read while he is still in slot 3; he is then moved up and scored from
  // slot 4.
  GameState& g = Game(p);
  AppendTextLine(p, "all runners will be awarded a base'");
  if (RunnerOn(g, 3)) {
    AppendTextLine(p, RunnerLastName(p, 3) + " scores");
    AdvanceRunnerOneBase(p, 3);
    ScoreRunner(p, 4);
    AppendTextLine(p, PhraseText(p, 347, "that's a sacrifice fly for") + " " + g.BatterName + "!");
    if (SideTeam(p, g.BattingSide).TeamSeasonYear >= 1954) {
      CreditSacrificeFly(p);
      AppendBatterNotation(p, "/SF ");
    }
  }
  if (RunnerOn(g, 2)) AdvanceRunnerOneBase(p, 2);
  if (RunnerOn(g, 1)) AdvanceRunnerOneBase(p, 1);
}

void FoulPopCatch(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  NarrationPlayFlags& n = NarrationOf(p);
  int fp = g.play.FielderPosition, loc = g.BallLocation;
  int range = RangeAtPosition(p, fp);
  const std::string& name = n.FielderName;
  AppendPhraseLine(p, 26, "foul territory");
  // A dive comes up as often as the range in 30 draws, and fielders other than the catcher lose
  // half of those. Range 6 gives the catcher 20 in 100 and the others 10 in 100. ResolvePopOut
  // reads the flag again for the great-play badge.
  g.play.DivingPlayFlag = R(p, 30) <= range ? 1 : 0;
  if (g.play.DivingPlayFlag == 1 && fp != 2 && OneIn(p, 2)) g.play.DivingPlayFlag = 0;
  bool chase = g.play.DivingPlayFlag == 1;
  if (!chase) chase = R(p, 50) <= range;
  if (!chase) chase = OneIn(p, 30);
  if (chase) AppendTextLine(p, name + " " + PhraseText(p, 31, "giving chase"));
  if (g.play.DivingPlayFlag == 1) {
    bool railing = R(p, 3) <= 2;
    if (!railing && fp == 2) railing = OneIn(p, 2);
    bool fans = fp != 2 && (loc == 30 || loc == 50) && OneIn(p, 100);
    if (fans) {
      h.FanInterferenceFlag = 1;
      TellPlace(p, fp, loc);
      AppendTextLine(p, name + " reaches in");
      AppendTextLine(p, "but can't make the play");
      CurrentLineData(p).LineFielder = fp;
      AppendTextLine(p, "..");
      AppendTextLine(p, "but they are calling fan interference");
      AppendTextLine(p, g.BatterName + " is out!");
      return;
    }
    if (railing) {
      n.FielderLeansIn = 1;
      TellPlace(p, fp, loc);
      AppendTextLine(p, name + " reaches in");
    } else {
      if (OneIn(p, 25)) TellPlace(p, fp, loc);
      DescribeDive(p);
    }
    DescribeRoutineCatch(p);
    if (OneIn(p, 50)) {
      AppendPhraseLine(p, 346, "while falling into the stands!");
      // ResolvePopOut has already counted this out, so the test sees the outs after the catch:
      // with two out before the pop-up the side is retired and nobody is moved.
      if (!g.BasesOccupied.Empty() && g.Outs < 3) AwardEveryRunnerABase(p);
    }
    return;
  }
  AppendTextLine(p, name + " " + PhraseText(p, 35, "is under it"));
  if (OneIn(p, 5)) TellPlace(p, fp, loc);
  if (fp == 2 && OneIn(p, 2)) AppendPhraseLine(p, 379, "flips his mask aside");
  n.FielderNamed = 1;
  DescribeOutfieldCatch(p);
  if (OneIn(p, 10)) {
    SetTextLine(p, "and puts it away for the out");
    h.OutCountToldFlag = 1;
  }
  if (OneIn(p, 1000)) {
    AppendPhraseLine(p, 45, "he dropped it!");
    AppendTextLine(p, "now he caught it!");
    AppendTextLine(p, "wow!");
    RecordThrowLine(p);
  }
}

// Gives the other fielder of a gap zone. At 43 fielder 3 gets 4 and fielder 4 gets 3; a fielder
// outside the pair, such as the pitcher, gets 0, and so does a zone that is not a gap.
int GapPartner(int loc, int fielder) {
  int a = 0, b = 0;
  if (loc == 43) { a = 3; b = 4; }
  else if (loc == 56) { a = 5; b = 6; }
  else if (loc == 64) { a = 6; b = 4; }
  else return 0;
  return fielder == a ? b : fielder == b ? a : 0;
}

void FairPopCatch(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  NarrationPlayFlags& n = NarrationOf(p);
  int fp = g.play.FielderPosition, loc = g.BallLocation;
  bool gap = loc == 43 || loc == 56 || loc == 64;
  if (OneIn(p, 4) || gap) {
    AppendTextLine(p, n.FielderName + " " + PhraseText(p, 260, "calls for it"));
    if (OneIn(p, 4) && gap) {
      int partner = GapPartner(loc, fp);
      if (partner != 0) {
        // Only the name used in the telling moves to the partner. FielderPosition stays as it is,
        // and the putout has already gone to that fielder.
        n.FielderName = FielderDisplayName(p, partner);
        AppendTextLine(p, "now " + n.FielderName + " " + PhraseText(p, 260, "calls for it"));
      }
    }
    if (OneIn(p, 10)) {
      AppendPhraseLine(p, 263, "could be trouble");
      n.BallCouldDrop = 1;
    }
    bool fiftieth = OneIn(p, 50);
    if (fiftieth && g.Weather.WindSpeed > 15 + R(p, 25)) {
      AppendPhraseLine(p, 391, "the wind is playing tricks with it");
      if (OneIn(p, 3)) SetTextLine(p, "the wind is making it difficult");
      if (OneIn(p, 3)) SetTextLine(p, "the wind is moving it around");
    }
    AppendPhraseLine(p, 132, "he's under it");
    if (n.BallCouldDrop == 1 && loc > 10) SetTextLine(p, FielderDisplayName(p, fp) + " is under it");
    n.FielderNamed = 1;
    DescribeOutfieldCatch(p);
    return;
  }
  std::string name = n.FielderName;
  if (g.NarratorFavoredSide == g.FieldingSide && OneIn(p, 5)) name = FielderFirstName(p, fp);
  AppendTextLine(p, name + " " + PhraseText(p, 35, "is under it"));
  DescribeOutfieldCatch(p);
  bool bobble = OneIn(p, 1000);
  if (!bobble && h.InfieldFlyFlag == 0 && EndsWith(g.Weather.Precipitation, "Rain")) bobble = OneIn(p, 100);
  if (!bobble) return;
  SetPhraseLine(p, 45, "he dropped it!");
  if (OneIn(p, 3)) SetTextLine(p, "and " + n.FielderName + " " + PhraseText(p, 174, "bobbles the ball"));
  CurrentLineData(p).LineFielder = fp;
  AppendTextLine(p, "but he's got it!");
  if (OneIn(p, 2)) SetTextLine(p, "but he held on!");
  if (OneIn(p, 3)) SetTextLine(p, "now he has it!");
  // The bobble opens the tag-up for a runner on third. ResolvePopOut closes it again after the
  // third out, under the infield fly rule or when third base is empty.
  g.PlayContinuation = kTagUpContinuation;
}

void DeflectedPop(Program& p) {
  GameState& g = Game(p);
  int loc = g.BallLocation;
  AppendTextLine(p, loc == 30 ? "popped to first" : loc == 50 ? "popped to third" : loc == 70 ? "popped behind third"
                                                                                              : "popped behind first");
  AppendTextLine(p, FielderDisplayName(p, HitsOf(p).DeflectingFielder) + " coming in");
  AppendTextLine(p, "and it's off his glove!");
  AppendTextLine(p, "caught by " + NarrationOf(p).FielderName + "!");
}

}  // namespace

// Turns an infield zone into an outfield direction on the same side for the wind line: 56, between
// third and short, gives "to left", and 64 reaches the last line, "to center".
std::string PopUpWindWords(Program& p, int loc) {
  if (loc == 3 || loc == 30) return PhraseText(p, 18, "down the right field line");
  if (loc == 4 || loc == 43) return PhraseText(p, 17, "to right center");
  if (loc == 5 || loc == 50) return PhraseText(p, 15, "down the left field line");
  if (loc == 6 || loc == 56) return PhraseText(p, 7, "to left");
  return PhraseText(p, 8, "to center");
}

void ResolvePopOut(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  NarrationPlayFlags& n = NarrationOf(p);
  // Kept from before this out is counted, because the third-out cheer, the infield fly rule and
  // the game-ending line all ask how many were out when the ball was hit.
  int outsBefore = g.Outs;
  {
    PlayLinePresentation& next = NextLineData(p);
    next.LineSoundCue = HomeFields(g) ? kCheerCue : kGroanCue;
    next.LineSoundVolume = 0.4;
    // The third out caught by the home side: the cheer, at full volume.
    if (HomeFields(g) && outsBefore == 2) next.LineSoundVolume = 1;
  }
  h.InfieldFlyFlag = 0;
  int& fp = g.play.FielderPosition;
  if (fp == 0) fp = 3;
  h.DeflectionCode = h.DeflectingFielder = 0;
  // One pop in 1500 goes off one glove into another. Draw 1 sends it from the right fielder to the
  // first baseman, draw 2 from left to third, and the other eight give it to the catcher off the
  // third or first baseman, evenly.
  if (OneIn(p, 1500)) {
    int v = R(p, 10);
    if (v == 1) {
      fp = 3;
      h.DeflectingFielder = 9;
      g.BallLocation = 90;
    } else if (v == 2) {
      fp = 5;
      h.DeflectingFielder = 7;
      g.BallLocation = 70;
    } else {
      fp = 2;
      h.DeflectingFielder = 5;
      g.BallLocation = 50;
      if (OneIn(p, 2)) {
        h.DeflectingFielder = 3;
        g.BallLocation = 30;
      }
    }
    h.DeflectionCode = v;
  }
  // Runs after the deflection draw and before the notation, the credits and loc are read, so all
  // of those use the fielder and zone it leaves.
  ApplyForcedResult(p, true);
  NoteBattedOutFielder(p, fp);
  g.HitDepth = "S";
  g.PlayContinuation = "N";
  n.BallCouldDrop = 0;
  // A pop to short is marked "P6 ". One off the right fielder's glove to first is "P93 ", with the
  // assist going to 9 and the catch to 3.
  std::string mark = "P";
  if (h.DeflectingFielder != 0) mark += std::to_string(h.DeflectingFielder);
  SetBatterNotation(p, mark + std::to_string(fp) + " ");
  CreditCatch(p, fp);
  if (h.DeflectingFielder != 0) CreditAssist(p, h.DeflectingFielder);
  if (fp == 2 || g.play.ReceivingFielder == 2) CreditCatcherGroundPlay(p);
  CreditAtBat(p);
  int loc = g.BallLocation;
  if (loc == 2 || loc == 30 || loc == 50) {
    bool half = OneIn(p, 2);
    // Either the even draw or the park can make the ball foul. With a foul-territory figure of 3
    // the park passes 3 times in 7, so the two together give 5 in 7; at zone 2 the extra nine in
    // ten leaves only 1 in 35 fair.
    bool park = FoulTerritoryOf(p) >= R(p, 7);
    if (half || park) h.FoulTerritoryFlag = 1;
    if (loc == 2 && R(p, 10) <= 9) h.FoulTerritoryFlag = 1;
  }
  n.FielderName = FielderDisplayName(p, fp);
  std::string words = PopWords(p, fp, loc);
  g.ScoringSummaryText = BatterSummaryText(p) + " popped " + words;
  g.play.grounder.BaseCoachPromptText = g.ScoringSummaryText;
  bool twoOnFirstTwo = (g.BasesOccupied == Bases{1, 2} || g.BasesOccupied == Bases{1, 2, 3}) && outsBefore < 2;
  bool foul = h.FoulTerritoryFlag == 1;
  if (h.DeflectingFielder != 0) {
    DeflectedPop(p);
    g.Outs += 1;
    g.ErrorAdjustedOuts += 1;
  } else {
    OpeningLines(p, words);
    if (twoOnFirstTwo && fp > 2 && loc != 30 && loc != 50 && !foul) {
      h.InfieldFlyFlag = 1;
      AppendPhraseLine(p, 382, "infield fly rule in effect");
      CurrentLineData(p).LineUmpireSound = 80;
    }
    if (OneIn(p, 2)) AppendTextLine(p, "..");
    if (OneIn(p, 3)) {
      AppendPhraseLine(p, 292, "way up there");
      if (OneIn(p, 2)) AppendTextLine(p, "..");
    }
    // The announcement above is limited to fielder 3 and up, but this test is not, so a fair pop
    // to the pitcher or catcher sets the flag without a line. The flag, not the line, decides
    // whether runners may go.
    if (twoOnFirstTwo && !foul && loc != 30 && loc != 50) h.InfieldFlyFlag = 1;
    // Side 2 is the home team. When it trails with two out in the ninth or later, the coming out
    // ends the game, so the line is told before the catch.
    if (g.Inning > 8 && outsBefore == 2 && HomeBats(g) && g.RunsBySide[2] < g.RunsBySide[1]) {
      AppendPhraseLine(p, 237, "this should end it");
    }
    // Counted before the catch is told, because FoulPopCatch looks at the new number of outs
    // before it awards bases.
    g.Outs += 1;
    g.ErrorAdjustedOuts += 1;
    if (foul) FoulPopCatch(p);
    else FairPopCatch(p);
  }
  if (g.play.DivingPlayFlag == 1 || g.play.LeapingPlayFlag == 1) {
    bool tenth = OneIn(p, 10);
    BadgeGreatPlay(p, fp, tenth && RangeAtPosition(p, fp) >= R(p, 10));
  }
  if (OneIn(p, 3)) DescribeOutsRecorded(p);
  // Has the last word on the tag-up: one set by the grass or bobble lines survives only with a
  // runner on third, fewer than three out and no infield fly.
  if (h.InfieldFlyFlag == 1 || g.Outs >= 3 || !RunnerOn(g, 3)) g.PlayContinuation = "N";
}

}  // namespace bb
