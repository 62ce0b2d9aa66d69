// The dropped fly ball (result "FOE") and the dropped pop-up ("POE"): the fielder
// gets to the ball and drops it. The error is charged, the at-bat too; the runners
// move up on the drop and the batter reaches, unless the infield fly rule retired
// him. A fly dropped in foul territory is a dropped foul instead ("FOULE").
#include <algorithm>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hit_handlers.h"
#include "engine/plays/hits/air_ball_steps.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "program/random_draws.h"
#include "engine/narration/play_narration.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// Resolves a fly or pop-up that the fielder drops: it tells the play, charges the error and the
// at-bat, moves the runners and then places the batter. The runners go first, from third base back
// to first, so that each base is empty before someone else takes it. If a run ends the game, the
// batter is not placed. The fly's teller can turn the play foul through FlyToldFoul, which the
// resolver reads before any runner moves. Decisions about the batter use the bases as they stood
// at the start of the play, since the current ones have already changed.
bool HomeTrailsLate(const GameState& g) {
  return g.Inning > 8 && g.Outs == 2 && HomeBats(g) && g.RunsBySide[2] < g.RunsBySide[1];
}

// A runner moves up one base on the current (new) line: "name to 2nd" and the like.
void RunnerUpOne(Program& p, int base, const char* words, const char* notation) {
  // The name is read while the runner still holds the slot of `base`; after the advance that slot
  // no longer stands for him.
  AppendTextLine(p, RunnerLastName(p, base) + words);
  AdvanceRunnerOneBase(p, base);
  PlaceRunnerAtBase(p, base + 1);
  AppendBatterNotation(p, notation);
}

// The runner of `base` scores on the drop.
void RunnerScores(Program& p, int base, bool unearned) {
  GameState& g = Game(p);
  AppendTextLine(p, RunnerLastName(p, base) + " " + PhraseText(p, 400, "scores"));
  // A runner from second passes third on his way home, so the line before the scoring line shows
  // him there. The max keeps the index at 0 when there is no earlier line.
  if (base == 2) {
    PlayLinePresentation& before = LineData(p, std::max(g.PlayLineCount - 1, 0));
    before.LineRunnerLeft = BaseScreenLeft(3);
    before.LineRunnerTop = BaseScreenTop(3);
  }
  PlaceRunnerAtBase(p, 4);
  CurrentLineData(p).LineAnimationCode = 13;
  AppendBatterNotation(p, base == 3 ? ",3H " : ",2H ");
  // The earned mark has to be cleared before ScoreRunner, since the run is scored from this slot
  // and the slot is emptied right after.
  if (unearned) g.Runners.slot[At(base)].RunnerEarnedPitcher = 0;
  ScoreRunner(p, base);
  ClearRunnerSlot(p, base);
}

// The runners move `bases` (1 or 2) on the drop; `sacrifice` scores a run from
// third with fewer than two out as a sacrifice.
void MoveRunnersOnDrop(Program& p, int bases, bool unearned, bool sacrifice) {
  GameState& g = Game(p);
  // The lead runner goes first. With the bases loaded, one base gives 3H, 23 and 12; two bases
  // give 3H, 2H and 13. A runner on third scores in both cases.
  if (RunnerOn(g, 3)) {
    RunnerScores(p, 3, unearned);
    if (sacrifice) AppendSacrificeNotation(p, 4);
  }
  if (RunnerOn(g, 2)) {
    if (bases == 2) {
      RunnerScores(p, 2, unearned);
    } else {
      RunnerUpOne(p, 2, " to third", ",23 ");
    }
  }
  if (RunnerOn(g, 1)) {
    if (bases == 2) {
      AppendTextLine(p, RunnerLastName(p, 1) + " to third");
      // Two single steps take him through the slot of second base, which is free because the
      // runner there has already scored when `bases` is 2.
      AdvanceRunnerOneBase(p, 1);
      AdvanceRunnerOneBase(p, 2);
      PlaceRunnerAtBase(p, 3);
      AppendBatterNotation(p, ",13 ");
    } else {
      RunnerUpOne(p, 1, " to 2nd", ",12 ");
    }
  }
}

// Resets the whole slot before filling it, so anything else the slot should hold, such as
// RunnerMisplayBases, must be written after this call.
void PlaceBatter(Program& p, int base) {
  GameState& g = Game(p);
  RunnerValues& v = g.Runners.slot[At(base)];
  v = RunnerValues{};
  v.RunnerOnBase = g.BatterIndex;
  // The slot stores the pitcher in one byte. The clamp keeps an index outside 0 to 255 from
  // wrapping: -1 becomes 0 and 300 becomes 255.
  v.RunnerPitcherOfRecord = static_cast<std::uint8_t>(std::clamp(g.PitcherIndex, 0, 255));
  v.RunnerEarnedPitcher = 0;  // he reached on the error
}

// `words` must begin with a space: without runners the result is ", safe at 1st on an error", and
// with runners the batter's summary text goes between the comma and the words.
std::string SafeSummary(Program& p, const char* words, bool runnersOn) {
  return runnersOn ? ", " + BatterSummaryText(p) + words : std::string(",") + words;
}

// ---- The dropped fly told.

const char* DriftWord(int fp, int loc, bool right) {
  // Left and right are the fielder's own as he faces the plate: a ball on the left field line (70)
  // is to the left fielder's right. Pairs not in the table use the caller's random choice.
  if (fp == 7 && loc == 70) return "right";
  if (fp == 7 && loc == 78) return "left";
  if (fp == 8 && loc == 78) return "right";
  if (fp == 8 && loc == 89) return "left";
  if (fp == 9 && loc == 89) return "right";
  if (fp == 9 && loc == 90) return "left";
  return right ? "right" : "left";
}

// The drop line, written over by X or Y after converging fielders; with a
// `catchChance` above 0, one time in that many the catch is told and then the drop.
void DropLine(Program& p, bool converged, int catchChance) {
  std::string name = NarrationOf(p).FielderName;
  if (converged) AppendTextLine(p, "and " + name + " dropped it");
  else AppendPhraseLine(p, 45, "he dropped it!");
  // A chance of 0 makes no draw. Otherwise the drop line is overwritten by the catch and a new
  // drop line follows, so the telling still ends with the drop.
  if (catchChance <= 0 || !OneIn(p, catchChance)) return;
  if (converged) SetTextLine(p, "and " + name + " makes the catch");
  else SetPhraseLine(p, 34, "and makes the catch");
  AppendPhraseLine(p, 133, "and then he dropped it!");
}

// Run this after DropLine, because it rewrites the current line. 1 time in 10 it tells a catch and
// then the drop, 3 in 10 a bobble and then the drop, and 6 in 10 it leaves the line alone.
void BobbleOrDrop(Program& p, bool converged) {
  std::string name = NarrationOf(p).FielderName;
  int r = Roll(p, 10);
  if (r == 1) {
    if (converged) SetTextLine(p, "and " + name + " makes the catch");
    else SetPhraseLine(p, 34, "and makes the catch");
    AppendPhraseLine(p, 133, "and then he dropped it!");
  } else if (r <= 4) {
    if (converged) SetTextLine(p, "and " + name + " " + PhraseText(p, 174, "bobbles the ball"));
    else SetTextLine(p, "and he " + PhraseText(p, 174, "bobbles the ball"));
    AppendPhraseLine(p, 45, "he dropped it!");
  }
}

void TellFairDrop(Program& p) {
  GameState& g = Game(p);
  NarrationPlayFlags& n = NarrationOf(p);
  CueCurrentLine(p, HomeBats(g) ? kCheerCue : kGroanCue, 0.4);
  int loc = g.BallLocation, fp = g.play.FielderPosition;
  const std::string& depth = g.HitDepth;
  bool converged = false;
  // A ball at 78 draws the left and center fielders together, one at 89 the center and right
  // fielders, one time in three. The flag makes the later lines use a name, since "he" could mean
  // either man.
  if ((loc == 78 || loc == 89) && OneIn(p, 3)) {
    converged = true;
    std::string a = FielderDisplayName(p, loc == 78 ? 7 : 8), b = FielderDisplayName(p, loc == 78 ? 8 : 9);
    std::string words;
    if (depth == "S") words = loc == 78 ? " coming in" : " going for it";
    else if (depth == "M") words = " going for it";
    else if (depth == "L" || depth == "L+") words = " going back";
    AppendTextLine(p, a + " and " + b + words);
    if (depth == "L" || depth == "L+") AppendTextLine(p, "..");
  } else if (depth == "S") {
    AppendTextLine(p, n.FielderName + " " + PhraseText(p, 49, "comes in"));
  } else if (depth == "M") {
    AppendTextLine(p, n.FielderName + " " + PhraseText(p, 35, "is under it"));
    if (OneIn(p, 4)) {
      // Only the first letter of the drift word is tested, to pick between the two phrase lists.
      bool right = DriftWord(fp, loc, OneIn(p, 2))[0] == 'r';
      SetTextLine(p, n.FielderName + " " + (right ? PhraseText(p, 131, "drifts to his right") : PhraseText(p, 130, "drifts to his left")));
      AppendPhraseLine(p, 132, "he's under it");
    }
  }
  bool wind = OneIn(p, 25);
  // The limit varies from 16 to 30. A wind of 20 passes on rolls of 1 to 4 out of 15, a wind of 16
  // never does, and one above 30 always does.
  if (wind && g.Weather.WindSpeed > 15 + Roll(p, 15)) {
    AppendPhraseLine(p, 391, "the wind is playing tricks with it");
    // Both rewrites can happen, and the later one wins: the drawn phrase stays 4 times in 9,
    // "difficult" 2 in 9 and "moving it around" 3 in 9.
    if (OneIn(p, 3)) SetTextLine(p, "the wind is making it difficult");
    if (OneIn(p, 3)) SetTextLine(p, "the wind is moving it around");
  }
  CurrentLineData(p).LineFielder = fp;
  if (depth == "L") {
    AppendPhraseLine(p, 46, "on the track");
    // The chance is 0 here because BobbleOrDrop, called next, brings its own catch-then-drop
    // variant.
    DropLine(p, converged, 0);
    BobbleOrDrop(p, converged);
  } else if (depth == "L+") {
    if (OneIn(p, 3)) {
      g.play.LeapingPlayFlag = 1;
      AppendPhraseLine(p, 134, "at the wall");
      AppendTextLine(p, n.FielderName + " " + PhraseText(p, 64, "leaps") + "..");
    }
    DropLine(p, converged, 10);
  } else if (depth == "S" || depth == "M") {
    DropLine(p, converged, 10);
    if (converged) BobbleOrDrop(p, converged);
  }
  HitPlayFlags& h = HitsOf(p);
  if (h.OutOfPositionFlag == 0) return;
  const PlayerRecord* r = GamePlayer(p, g.FieldingSide, FielderIndexAt(p, fp));
  if (r != nullptr) {
    // A fielder with games at short or second is spared the remark about shaky play. Someone with
    // no record found is not.
    bool infielder = r->FieldingByPosition[At(FieldingIndex(kRealKind, 6))].GamesAtPosition > 0 ||
                     r->FieldingByPosition[At(FieldingIndex(kRealKind, 4))].GamesAtPosition > 0;
    if (infielder) return;
  }
  int w = Roll(p, 10);
  if (w <= 3) AppendTextLine(p, "it's an adventure for " + n.FielderName + " in the outfield");
  else if (w == 4) AppendTextLine(p, n.FielderName + " is pretty shaky out there");
  else AppendTextLine(p, n.FielderName + " looks pretty unsteady out there");
}

// The drop in foul territory. The ball is foul, so the telling always ends with the
// drop, also after the fielder seemed to have it at the railing.
void TellFoulDrop(Program& p) {
  NarrationPlayFlags& n = NarrationOf(p);
  // This flag is what makes ResolveFlyError end the play as "FOULE" instead of going on to the
  // runners and the batter.
  n.FlyToldFoul = 1;
  const std::string name = n.FielderName;
  AppendPhraseLine(p, 26, "foul territory");
  // A roll of 1 is a chase, with one in five of those reaching the railing; 2 is a dive; 3 and 4
  // give just the drop.
  int r = Roll(p, 4);
  if (r == 1) {
    AppendTextLine(p, name + " " + PhraseText(p, 31, "giving chase"));
    if (OneIn(p, 5)) {
      AppendPhraseLine(p, 41, "near the railing");
      AppendTextLine(p, name + " " + PhraseText(p, 39, "leans over"));
      AppendPhraseLine(p, 42, "he's got it!");
      AppendPhraseLine(p, 133, "and then he dropped it!");
    } else {
      DropLine(p, false, 20);
    }
  } else if (r == 2) {
    AppendTextLine(p, name + " " + PhraseText(p, 31, "giving chase"));
    AppendTextLine(p, name + " " + PhraseText(p, 32, "dives") + "..");
    DropLine(p, false, 10);
  } else {
    DropLine(p, false, 0);
  }
}

void NarrateDroppedFly(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  BeginFlyBallDescription(p);
  NarrationOf(p).FielderName = FielderDisplayName(p, g.play.FielderPosition);
  const PlayerRecord* r = GamePlayer(p, g.FieldingSide, FielderIndexAt(p, g.play.FielderPosition));
  // Starts as out of position and is cleared by a single game at any outfield spot, so a missing
  // record leaves it set.
  h.OutOfPositionFlag = 1;
  if (r != nullptr) {
    for (int pos = 7; pos <= 9; ++pos) {
      if (r->FieldingByPosition[At(FieldingIndex(kRealKind, pos))].GamesAtPosition > 0) h.OutOfPositionFlag = 0;
    }
  }
  // Outfield locations 7, 8 and 9 equal the position numbers, so equality means the ball was hit
  // straight at the fielder.
  bool atFielder = g.BallLocation == g.play.FielderPosition;
  if (HomeTrailsLate(g) && g.HitDepth != "L+" && g.HitDepth != "L++" && atFielder) {
    AppendPhraseLine(p, 237, "this should end it");
  }
  bool line = g.BallLocation == 70 || g.BallLocation == 90;
  // Only a ball on a foul line can turn foul, and then one time in five.
  if (line && OneIn(p, 5)) TellFoulDrop(p);
  else TellFairDrop(p);
}

// ---- The dropped pop-up's words.

std::string DroppedPopWords(Program& p, int fp, int loc) {
  // Entry 0 is a blank so that the position number is the index. Infielders take their words from
  // here whatever the location: position 4 with location 64 gives "to second". Only positions
  // outside 1 to 6 reach the switch, where 64 gives "up the middle".
  static const char* const kByFielder[] = {"", "to the pitcher", "to the catcher", "to first", "to second", "to third", "to short"};
  if (fp >= 1 && fp <= 6) return kByFielder[fp];
  switch (loc) {
    case 1: return PhraseText(p, 1, "back to the mound");
    case 2: return "in front of home plate";
    case 3: return PhraseText(p, 3, "to first");
    case 4: return PhraseText(p, 4, "to second");
    case 5: return PhraseText(p, 5, "to third");
    case 6: return PhraseText(p, 6, "to short");
    case 30: return OneIn(p, 3) ? PhraseText(p, 36, "behind first") : PhraseText(p, 14, "down the first base line");
    case 43: return PhraseText(p, 13, "between 1st and 2nd");
    case 50: return OneIn(p, 3) ? PhraseText(p, 37, "behind third") : PhraseText(p, 10, "down the 3rd base line");
    case 56: return PhraseText(p, 11, "between 3rd and short");
    case 64: return PhraseText(p, 12, "up the middle");
    default: return "in front of home plate";
  }
}

}  // namespace

void ResolveFlyError(Program& p) {
  GameState& g = Game(p);
  int& fp = g.play.FielderPosition;
  // With no fielder chosen, 6 plus a roll of 1 to 3 picks one of the three outfielders.
  if (fp == 0) fp = 6 + Roll(p, 3);
  CutFielderReach(p);
  NarrateDroppedFly(p);
  // A fly dropped in foul territory is a foul ball: the error is charged, the batter
  // stays at the plate with the count's strike to come, and nobody moves.
  if (NarrationOf(p).FlyToldFoul == 1) {
    g.PlayResult = "FOULE";
    ChargeDroppedFoul(p, fp);
    return;
  }
  SetBatterNotation(p, std::string("E") + FlyDepthLetter(g.HitDepth) + std::to_string(fp) + " ");
  // A run scoring on the drop is batted in only on a fly that is not shallow.
  if (g.HitDepth == "S") g.play.RbiDenied = 1;
  // Read before the runners move, since a lone runner who scores would leave the bases empty and
  // change the summary's wording.
  bool runnersOn = !g.BasesOccupied.Empty();
  g.ScoringSummaryText = BatterSummaryText(p) + " flied " + FlySummaryWords(g.HitDepth, g.BallLocation) + FlyDirection(g.BallLocation);
  // The coach prompt takes the summary as it stands now, without the "safe at" ending added
  // further down.
  g.play.grounder.BaseCoachPromptText = g.ScoringSummaryText;
  // This counts the out a catch would have made, while Outs itself stays as it was.
  g.ErrorAdjustedOuts += 1;
  ChargeFieldingErrorTo(p, fp, FielderIndexAt(p, fp));
  CreditAtBat(p);
  int runnerBases = g.Outs == 2 ? 2 : 1;
  // A run from third is noted as a sacrifice only with fewer than two out, when a caught fly would
  // have left the inning alive.
  MoveRunnersOnDrop(p, runnerBases, false, g.Outs < 2);
  if (GameEndedOnPlay(p)) return;
  RaiseMisplayBases(g, runnerBases);
  // The batter takes more than one base only when first base was open at the start.
  const Bases start = g.driver.PlayStartBases;
  bool firstOpen = start.Empty() || start == Bases{2} || start == Bases{3} || start == Bases{2, 3};
  // The batter's base is always free. If first was taken, he stops there after that runner has
  // moved at least one base; if it was open, anyone on second has already left it.
  int bases = firstOpen ? runnerBases : 1;
  if (firstOpen) {
    int speed = BatterSpeed(p);
    // A speed of 4 succeeds 4 times in 7, and 7 or more always does. Any one of these four
    // conditions is enough for second base, whatever the number of outs.
    bool fast = speed >= Roll(p, 7);
    bool deep = StartsWith(g.HitDepth, "L");
    bool third = OneIn(p, 3);
    bool emptyHalf = start.Empty() && OneIn(p, 2);
    if (fast || deep || third || emptyHalf) bases = 2;
    // Third is possible only with the bases empty at the start, so there is no runner ahead whom
    // the batter could run into.
    if (start.Empty()) {
      bool tenth = OneIn(p, 10);
      // The roll asks for 8, 9 or 10: a speed of 7 never gets third, 8 does on one roll in three,
      // and 10 always passes.
      if (tenth && speed >= 7 + Roll(p, 3)) bases = 3;
      bool rare = OneIn(p, 30);
      if (rare && speed >= 7 + Roll(p, 3)) bases = 3;
    }
  }
  const std::string& b = g.BatterName;
  if (bases == 1) {
    AppendTextLine(p, b + " is safe at first");
    AppendBatterNotation(p, ",B1 ");
    PlaceBatter(p, 1);
    g.ScoringSummaryText += SafeSummary(p, " safe at 1st on an error", runnersOn);
  } else if (bases == 2) {
    AppendTextLine(p, b + " is safe at 2nd");
    AppendBatterNotation(p, ",B2 ");
    PlaceBatter(p, 2);
    // Holds the bases taken beyond first, 1 here and 2 for third. It must come after PlaceBatter,
    // which resets the slot.
    g.Runners.slot[2].RunnerMisplayBases = 1;
    g.ScoringSummaryText += SafeSummary(p, " safe at 2nd on an error", runnersOn);
    SetLineBallTarget(p, 2);
    int loc = g.BallLocation;
    // On a ball to the right side the shortstop covers second; otherwise the second baseman does.
    PlaceFielderAtBase(p, g.PlayLineCount, loc == 9 || loc == 89 || loc == 90 ? 6 : 4, 2);
    CurrentLineData(p).LineAnimationCode = 102;
  } else {
    AppendTextLine(p, b + " is rounding second");
    // The ball goes to second on this line and to third on the "safe!" line, so each target is set
    // straight after its own append.
    SetLineBallTarget(p, 2);
    CurrentLineData(p).LineAnimationCode = 13;
    AppendTextLine(p, "he's heading for third");
    AppendTextLine(p, "safe!");
    SetLineBallTarget(p, 3);
    PlaceFielderAtBase(p, g.PlayLineCount, 5, 3);
    CurrentLineData(p).LineAnimationCode = 103;
    CueCrowdNoiseForLine(p);
    CurrentLineData(p).LineUmpireSound = 40;
    AppendBatterNotation(p, ",B3 ");
    PlaceBatter(p, 3);
    g.Runners.slot[3].RunnerMisplayBases = 2;
    g.ScoringSummaryText += SafeSummary(p, " safe at 3rd on an error", runnersOn);
  }
}

void ResolvePopError(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  int& fp = g.play.FielderPosition;
  // Any position outside 1 to 9 falls to the catcher.
  if (fp < 1 || fp > 9) fp = 2;
  int loc = g.BallLocation;
  // No text of this play has been added yet, so the cue is put on the line about to come.
  PlayLinePresentation& next = NextLineData(p);
  next.LineSoundCue = HomeFields(g) ? (g.Outs == 2 ? 1 : kCheerCue) : kGroanCue;
  next.LineSoundVolume = 0.4;
  h.InfieldFlyFlag = 0;
  SetBatterNotation(p, "E" + std::to_string(fp) + " ");
  CreditAtBat(p);
  g.ErrorAdjustedOuts += 1;
  ChargeFieldingErrorTo(p, fp, FielderIndexAt(p, fp));
  std::string name = FielderDisplayName(p, fp);
  NarrationOf(p).FielderName = name;
  std::string words = DroppedPopWords(p, fp, loc);
  g.ScoringSummaryText = BatterSummaryText(p) + " popped " + words;
  g.play.grounder.BaseCoachPromptText = g.ScoringSummaryText;
  bool windIn = StartsWith(g.Weather.WindDirection, "In");
  bool fifth = OneIn(p, 5);
  // The limit runs from 21 to 40: a wind of 30 passes on rolls of 1 to 9 out of 20. The wind must
  // also blow in, the ball be on the infield and a one in five draw succeed.
  bool strong = g.Weather.WindSpeed > 20 + Roll(p, 20);
  bool infield = (loc >= 3 && loc <= 6) || loc == 30 || loc == 43 || loc == 50 || loc == 56 || loc == 64;
  if (windIn && fifth && strong && infield) {
    AppendTextLine(p, PhraseText(p, 25, "shallow fly ball") + " " + PopUpWindWords(p, loc));
    AppendPhraseLine(p, 389, "the wind is holding it up");
  } else if (Roll(p, 10) <= 3) {
    AppendPhraseLine(p, 19, "popped up");
    if (OneIn(p, 5)) AppendTextLine(p, "on the infield");
    AppendTextLine(p, words);
  } else {
    AppendTextLine(p, PhraseText(p, 19, "popped up") + " " + words);
  }
  if (OneIn(p, 5)) AppendPhraseLine(p, 292, "way up there");
  const Bases bases = g.BasesOccupied;
  // The rule needs runners on at least first and second and fewer than two out. This code also
  // leaves out pops to the pitcher or catcher and those down the lines at 30 and 50.
  if ((bases == Bases{1, 2} || bases == Bases{1, 2, 3}) && g.Outs < 2 && fp > 2 && loc != 30 && loc != 50) {
    AppendPhraseLine(p, 382, "infield fly rule in effect");
    CurrentLineData(p).LineUmpireSound = 80;
    h.InfieldFlyFlag = 1;
    // The out counts at once, so with one out before the pop-up the tests further down already see
    // two.
    g.Outs += 1;
    g.ErrorAdjustedOuts += 1;
    CreditCatch(p, fp);
  }
  // The flag test matters with one out: the infield fly raises Outs to 2, and without it the game
  // would be announced as about to end on a ball whose out is already recorded.
  if (HomeTrailsLate(g) && h.InfieldFlyFlag == 0) AppendPhraseLine(p, 237, "this should end it");
  NarrationPlayFlags& n = NarrationOf(p);
  bool gap = loc == 43 || loc == 56 || loc == 64;
  // A ball between two fielders is always called for, any other one time in four.
  if (OneIn(p, 4) || gap) {
    AppendTextLine(p, name + " " + PhraseText(p, 260, "calls for it"));
    if (gap && OneIn(p, 4)) {
      // Picks the partner who shares the gap: at 43 with the second baseman on the ball it is the
      // first baseman, and with anyone else it is the second baseman.
      int other = loc == 43 ? (fp == 4 ? 3 : 4) : loc == 56 ? (fp == 6 ? 5 : 6) : (fp == 6 ? 4 : 6);
      AppendTextLine(p, "now " + FielderDisplayName(p, other) + " " + PhraseText(p, 260, "calls for it"));
    }
    if (OneIn(p, 10)) {
      AppendPhraseLine(p, 263, "could be trouble");
      n.BallCouldDrop = 1;
    }
  }
  bool wind = OneIn(p, 25);
  if (wind && g.Weather.WindSpeed > 15 + Roll(p, 25)) {
    AppendPhraseLine(p, 391, "the wind is playing tricks with it");
    if (OneIn(p, 3)) SetTextLine(p, "the wind is making it difficult");
    if (OneIn(p, 3)) SetTextLine(p, "the wind is moving it around");
  }
  AppendTextLine(p, name + " " + PhraseText(p, 35, "is under it"));
  AppendTextLine(p, "he dropped it!");
  if (OneIn(p, 3)) SetPhraseLine(p, 45, "he dropped it!");
  // One time in twenty the drop line is replaced by a catch and the drop is told on a new line
  // after it.
  if (OneIn(p, 20)) {
    SetPhraseLine(p, 34, "and makes the catch");
    AppendPhraseLine(p, 133, "and then he dropped it!");
  }
  CueCurrentLine(p, HomeBats(g) ? kCheerCue : kGroanCue, 0.5);
  int runnerBases = 1;
  // With two out the runners take two bases one time in three; otherwise they take one.
  if (g.Outs == 2 && OneIn(p, 3)) runnerBases = 2;
  // Runs scoring on a dropped pop-up are unearned.
  MoveRunnersOnDrop(p, runnerBases, true, false);
  if (GameEndedOnPlay(p)) return;
  // With two out the batter takes second only when first base was open at the start.
  const Bases start = g.driver.PlayStartBases;
  bool firstOpen = start.Empty() || start == Bases{2} || start == Bases{3} || start == Bases{2, 3};
  int batterBases = firstOpen ? runnerBases : 1;
  // A speed of 6 gets the batter to second 6 times in 10, even when the runners moved only one
  // base.
  if (firstOpen && BatterSpeed(p) >= Roll(p, 10)) batterBases = 2;
  // Under the infield fly rule the batter is already out, so he gets no base, no reach notation
  // and no "safe" text, although the runners have moved.
  if (h.InfieldFlyFlag == 0) {
    if (batterBases == 1) {
      AppendTextLine(p, g.BatterName + " is safe at first");
      AppendBatterNotation(p, ",B1 ");
      PlaceBatter(p, 1);
      g.ScoringSummaryText += ", safe at 1st on an error";
    } else {
      AppendTextLine(p, g.BatterName + " is safe at 2nd");
      AppendBatterNotation(p, ",B2 ");
      PlaceBatter(p, 2);
      g.ScoringSummaryText += ", safe at 2nd on an error";
    }
  }
  g.Runners.slot[1].RunnerEarnedPitcher = 0;
}

}  // namespace bb
