// A grounder or bunt misplayed by an infielder: a boot or a bobble (perhaps with a
// late throw past first for a second error), or a wild throw into the outfield on a
// force try; how far the batter gets, every runner's move with the earned-run
// bookkeeping, the batter's try for second after a boot, the charges, the notation
// and the summary. The play is finished when it returns.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/driver/play_driver_state.h"
#include "engine/plays/ground_ball.h"
#include "engine/plays/grounders/grounder_tools.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "program/random_draws.h"
#include "engine/narration/play_narration.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// Plays out an infielder's error from the kind of misplay to the final charges. SetUp chooses
// between a wild throw and a boot or bobble, and OpenThePlay starts the notation and summary;
// WildThrow or BootOrBobble then tells the misplay and settles how many bases the batter gets. The
// runners are moved only after that, by RunnersMoveBatterOnFirst or BatterReachesSecond, and
// ChargeTheErrors comes last so that earlier steps see the inning's error count without this play.
// Misplay carries what the later steps need, including who stood on first and second before anyone
// moved.
struct Misplay {
  int errors = 1;
  bool fieldingPath = false;  // a boot or a bobble rather than a wild throw
  bool pastFirst = false;     // the late throw after a bobble went past first
  bool noPlayRemark = false;
  int onFirstAtStart = 0, onSecondAtStart = 0;
  std::string fielder;  // the fielder's name
};

bool Boot(const GameState& g) { return g.play.ErrorWording == "BOOT"; }

// Until ChargeTheErrors runs, this count leaves out the present play, so a test for more than 1
// means the fielding side already had two errors this inning.
int InningErrorsOfFielders(const GameState& g) {
  return g.InningErrors[At(g.FieldingSide)][At(InningRow(g.Inning))];
}

// Returns a reference into the game's runners, so writing through it changes the live slot. Slots
// 1 to 3 are the bases and 4 is home.
RunnerValues& Slot(GameState& g, int base) { return g.Runners.slot[At(base)]; }

// Set-up: the kind of error, the double-play ball, the bunt throw and
// the fielder.
void SetUp(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  bool bunt = BuntIsOn(p);
  g.play.SacrificeCredit = bunt && !g.BasesOccupied.Empty() ? 1 : 0;
  // Copied before a missing fielder is filled in below, so InitialFielderPosition stays 0 in that
  // case.
  g.play.InitialFielderPosition = g.play.FielderPosition;
  g.play.ErrorWording = Draw(p, 2) == 1 ? "BOBBLE" : "BOOT";
  g.play.ErrorRunnerBase = 1;
  g.play.ForcePlayResolved = "N";
  s.WildThrowErrorFlag = 0;
  int f = g.play.FielderPosition;
  const std::string& speed = g.BallHardness;
  bool firstTaken = g.BasesOccupied.Has(1);
  if (firstTaken && g.Outs < 2 && !bunt && !RunnersMovingOnPitch(p) && speed != "S" && g.play.FielderBobbled != 1 &&
      f > 3) {
    // Marks that a force was on, even if the error turns out to be a boot.
    // RunnersMoveBatterOnFirst reads it when choosing which runner becomes unearned.
    g.play.ForcePlayResolved = "Y";
    if (Draw(p, 10) <= 3) {
      int d3 = Draw(p, 3);
      // Only positions above 3 get here. A second baseman on an "M" ball also needs a d3 of 1,
      // while a shortstop or third baseman needs only the draw of 3 or less above.
      if (f > 4 || speed == "L" || speed == "L+" || (speed == "M" && d3 == 1)) s.WildThrowErrorFlag = 1;
    }
  }
  // A bunt can become a wild throw with first base empty, which is why WildThrow has wording for a
  // throw to first.
  if (bunt && g.Outs < 2 && Draw(p, 100) <= 75) s.WildThrowErrorFlag = 1;
  int d9 = Draw(p, 9);
  if (f > 0 && FielderRangeAt(p, f) <= d9) {
    int& reach = BallTravelDrawOf(p);
    // Scales the shared travel value in place and rounds halves to the even number: 5 times 0.5 is
    // 2.5, which becomes 2.
    reach = static_cast<int>(RoundHalfEven(reach * UniformDraw(p)));
  }
  if (f == 0) {
    // With no fielder known, one from 3 to 6 is drawn and the zone is set to match. This must be
    // done before OpenThePlay, which builds the notation and the fielder's name from the position.
    g.play.FielderPosition = Draw(p, 4) + 2;
    g.BallLocation = g.play.FielderPosition;
  }
}

// Set-up, continued: the notation, the summary, the RBI rule, the at-bat and the
// opening lines.
void OpenThePlay(Program& p, Misplay& m) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  int f = g.play.FielderPosition;
  std::string digit = std::to_string(f);
  g.ErrorNotation = "E" + digit;
  BatterCell(p) += "E" + digit + " ";
  if (f >= 1 && f <= 6) s.FielderWord = FielderWordOf(f);
  g.ScoringSummaryText = BatterSummaryText(p) + GroundedWords(p) + s.FielderWord + ", safe on an error";
  bool normal = g.InfieldDefense == "NORMAL" || g.InfieldDefense == "HALFWAY";
  if (normal && !BuntIsOn(p) && g.Outs < 2 && HasRunner(p, 1)) {
    g.play.RbiGranted = 1;
    // This test has to come before the count is raised below. With one adjusted out the RBI stays
    // granted; after the increment the count would be 2 and the RBI would be lost.
    if (g.ErrorAdjustedOuts > 1) g.play.RbiGranted = 0;
  }
  // Counts the out the error cost, while Outs stays as it is. The two can therefore differ, and a
  // value above 2 later makes the batter unearned.
  g.ErrorAdjustedOuts += 1;
  CreditAtBat(p);
  if (BuntIsOn(p)) g.play.SacrificeCredit = 1;
  BeginGrounderDescription(p);
  g.PlayResult = "GBE";
  m.fielder = FielderDisplayName(p, f);
  FielderNameOf(p) = m.fielder;
  g.play.ErrorBases = 1;
}

// Wild-throw path: fielded cleanly, thrown into the outfield.
void WildThrow(Program& p, Misplay& m) {
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  // A reference to the shared narration flag: setting it below tells later lines that the
  // fielder's name has been given, so they can say "he".
  int& named = g.play.narration.FielderNamed;
  g.play.ErrorBases = 1;
  if (g.play.narration.FieldingLineSaid != 1) {
    int k = Draw(p, 10);
    if (named == 1) {
      AppendTextLine(p, k <= 2 ? "he fields it" : k == 3 ? "gloves it" : k == 4 ? "scoops it" : "fields it");
    } else {
      named = 1;
      if (k <= 2) AppendTextLine(p, PhraseText(p, 153, "fielded by") + " " + m.fielder);
      else if (k == 3) AppendTextLine(p, "fielded by " + m.fielder);
      else if (k == 4) AppendTextLine(p, m.fielder + " fields it");
      else AppendTextLine(p, m.fielder + " " + PhraseText(p, 70, "fields it"));
    }
  }
  bool firstTaken = HasRunner(p, 1);
  if (firstTaken && g.Outs < 2 && Draw(p, 3) == 1) {
    AppendPhraseLine(p, 269, "could be two");
    if (Draw(p, 4) == 1) SetTextLine(p, "should be two");
  }
  // Needs fewer than two out, a runner on first and another on second or third, and is read before
  // any runner moves.
  if (g.Outs < 2 && firstTaken && (HasRunner(p, 2) || HasRunner(p, 3))) g.play.ForceRbiCredit = 1;
  static const char* const kThrow[] = {"", "throws to second for one", "to second for one", "throws to second for one",
                                       "fires to second for one"};
  int k = Draw(p, 10);
  AppendTextLine(p, k <= 4 ? kThrow[k] : "tosses to second");
  CurrentLineData(p).LineAnimationCode = 102;
  if (!firstTaken) {
    // Without a runner on first there is no force at second, so the throw just told is replaced by
    // one to first, along with its animation.
    SetTextLine(p, "throws to first");
    CurrentLineData(p).LineAnimationCode = 101;
  }
  std::string place = f <= 2 ? "center field" : f <= 4 ? "left field" : "right field";
  // The place follows the line of the throw: a shortstop's throw ends in right field with 409, a
  // first baseman's in left with 407. Later lines may change the spoken place to the outfield, but
  // the code stays.
  int code = f <= 2 ? 408 : f <= 4 ? 407 : 409;
  if (!firstTaken) {
    place = f == 2 ? "right field" : "the outfield";
    code = 409;
  }
  if (Draw(p, 10) == 1) place = "the outfield";
  int w = Draw(p, 10);
  if (w <= 2) AppendTextLine(p, "the throw went to " + place + "!");
  else if (w <= 5) AppendTextLine(p, "the throw is in " + place + "!");
  else AppendTextLine(p, "the throw went into " + place + "!");
  CurrentLineData(p).LineAnimationCode = code;
}

// How far a boot or bobble lets the batter go.
void BatterBasesOnFieldingError(Program& p, const Misplay& m) {
  GameState& g = GameOf(p);
  static const int kThreshold[] = {1, 1, 1, 11, 7, 15, 12, 1, 1, 1};
  int f = std::clamp(g.play.FielderPosition, 0, 9);
  // Each position has its own chance of giving up two bases. For a third baseman the limit is 15,
  // so a draw of 15 gives 2 and 16 gives 1. The tests that follow can only cut it back to 1.
  g.play.ErrorBases = Draw(p, 100) <= kThreshold[f] ? 2 : 1;
  int d3 = Draw(p, 3);
  if (m.onSecondAtStart != 0 && d3 == 1) g.play.ErrorBases = 1;
  if (InningErrorsOfFielders(g) > 1) g.play.ErrorBases = 1;
  // Drawn before the test, so the draw is used up for a boot too. Only a bobble loses the second
  // base through it.
  int d2 = Draw(p, 2);
  if (!Boot(g) && d2 == 1) g.play.ErrorBases = 1;
}

// The error told when the fielder has not been named yet.
void TellErrorNamingFielder(Program& p, const Misplay& m) {
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  const std::string& n = m.fielder;
  int k = Draw(p, 10);
  if (Boot(g)) {
    if (k <= 2) AppendTextLine(p, "off " + n + "'s glove");
    else if (k == 3) AppendTextLine(p, n + " kicked it");
    else if (k <= 5) AppendTextLine(p, "under the glove of " + n);
    else if (k <= 7) AppendTextLine(p, "under " + n + "'s glove");
    else AppendTextLine(p, "booted by " + n);
  } else {
    if (k == 1) AppendTextLine(p, n + " muffed it");
    else if (k == 2) AppendTextLine(p, n + " fumbles it");
    else if (k <= 4) AppendTextLine(p, n + " bobbles it");
    else if (k == 5) {
      AppendTextLine(p, "off the chest of " + n);
      bool hurtable = (f == 1 || f == 3 || f == 5) && StartsWith(g.BallHardness, "L");
      if (hurtable && Draw(p, 100) == 1) SetTextLine(p, "ouch, hit " + n + " in a bad spot!");
    } else if (k == 6) AppendTextLine(p, n + " fumbled it");
    else AppendTextLine(p, n + " bobbled it");
    CurrentLineData(p).LineFielder = f;
  }
  // The catcher's wording replaces whatever was chosen above. Entry 3 of the table is empty
  // because that draw is handled by its own branch.
  if (f == 2) {
    static const char* const kCatcher[] = {"", " kicked it", " kicked it", "", " dropped it", " muffed it", " fumbled it"};
    int c = Draw(p, 10);
    if (c == 3) SetTextLine(p, "booted by " + n);
    else if (c <= 6) SetTextLine(p, n + kCatcher[c]);
    else SetTextLine(p, n + " bobbled it");
    CurrentLineData(p).LineFielder = 2;
  }
  if (!Boot(g) && Draw(p, 5) == 1) AppendTextLine(p, "scrambles");
  g.play.narration.FielderNamed = 1;
}

// The error told when the fielder has been named.
void TellErrorOfNamedFielder(Program& p) {
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  int k = Draw(p, 10);
  if (Boot(g)) {
    static const char* const kBoot[] = {"", "off his glove", "under his glove", "off the heel of his glove", "he boots it"};
    if (k <= 4) AppendTextLine(p, kBoot[k]);
    else if (k <= 6) AppendTextLine(p, "he " + PhraseText(p, 312, "boots it!"));
    else if (k <= 8) {
      AppendTextLine(p, k == 7 ? "it's under his glove" : "it's off his glove");
      // This can raise the bases to 2 after BatterBasesOnFieldingError has settled them. A pitcher
      // or catcher is still cut to 1 at the end of BootOrBobble, and occupied bases cut it in
      // ResolveGroundBallError.
      if (Draw(p, 10) == 1 && !BuntIsOn(p)) g.play.ErrorBases = 2;
    } else {
      AppendPhraseLine(p, 313, "it's under his glove");
    }
    if (f == 2) SetTextLine(p, "he bobbled it");
    return;
  }
  if (k <= 2) AppendTextLine(p, "he muffed it");
  else if (k == 3) AppendTextLine(p, "he fumbled it");
  else if (k <= 5) AppendPhraseLine(p, 45, "he dropped it!");
  else if (k == 6) AppendTextLine(p, "he can't come up with it");
  else AppendTextLine(p, "he bobbled it");
  CurrentLineData(p).LineFielder = f;
}

// No play after a bobble.
void MaybeNoPlayRemark(Program& p, Misplay& m) {
  if (Boot(GameOf(p)) || Draw(p, 6) != 1) return;
  // Remembered because MaybeLateThrow must not have him throw once he has been said to have no
  // play.
  m.noPlayRemark = true;
  int k = Draw(p, 10);
  if (k == 1) AppendTextLine(p, "and he has no play");
  else if (k == 2) AppendTextLine(p, "and he won't have a play");
  else AppendPhraseLine(p, 311, "and he can't make a play");
  if (Draw(p, 5) != 1) return;
  int r = Draw(p, 10);
  if (r == 1) AppendTextLine(p, "he let the ball play him");
  else if (r == 2) AppendTextLine(p, "he can't find the handle");
  else if (r == 3) AppendTextLine(p, "it kicked off his glove");
  else AppendTextLine(p, "he let that ball play him");
}

// A late throw to first after a bobble, which may go past the bag.
void MaybeLateThrow(Program& p, Misplay& m) {
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  // With a runner on third and side 2 batting in the last regulation inning or later, the extra
  // throw is ruled out.
  bool walkOffGuard = HasRunner(p, 3) && g.BattingSide == 2 && g.Inning >= g.RegulationInnings;
  bool ready = InningErrorsOfFielders(g) < 2 && p.session.GameOver != "Y" && !BuntIsOn(p) && f > 3 &&
               g.play.ErrorBases == 1 && !m.noPlayRemark && !Boot(g);
  // Drawn whether or not the throw is possible, so the number of draws up to here does not depend
  // on the situation.
  int d30 = Draw(p, 30);
  if (!ready || d30 != 1 || walkOffGuard) return;
  AppendPhraseLine(p, 157, "he throws to first");
  CurrentLineData(p).LineAnimationCode = 101;
  double pct = FieldingPctOf(p, g.FieldingSide, FielderIndexAt(p, f), f);
  // The bar lies between 0.851 and about 1.002. A fielder at 0.950 falls below it once the uniform
  // draw passes roughly 0.66, and a d4 of 1 sends the throw past first whatever his percentage.
  double bar = 0.851 + 0.151 * UniformDraw(p);
  int d4 = Draw(p, 4);
  if (pct < bar || d4 == 1) {
    // These two must change together: pastFirst gives the runners the extra base, and errors makes
    // ChargeTheErrors record the second error.
    m.pastFirst = true;
    m.errors = 2;
    AppendTextLine(p, "and the throw went past first!");
  }
}

// Boot-or-bobble path.
void BootOrBobble(Program& p, Misplay& m) {
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  m.fieldingPath = true;
  // The bases come first because the boot wording may raise them and the late throw requires
  // exactly one.
  BatterBasesOnFieldingError(p, m);
  if (g.play.narration.FielderNamed == 0) TellErrorNamingFielder(p, m);
  else TellErrorOfNamedFielder(p);
  MaybeNoPlayRemark(p, m);
  MaybeLateThrow(p, m);
  if (Boot(g)) CurrentLineData(p).LineClipMark = f;
  SetLineBallTarget(p, 1);
  PlaceRunnerAtBase(p, 2);
  if (CurrentLineData(p).LineAnimationCode == 0) CurrentLineData(p).LineAnimationCode = 13;
  CurrentLineData(p).LineSoundCue = g.BattingSide == 2 ? 60 : 70;
  CurrentLineData(p).LineSoundVolume = 0.4;
  // Comes last so that it also undoes a second base granted by the boot wording.
  if (f == 1 || f == 2) g.play.ErrorBases = 1;
}

// The batter safe at first; every runner moves, from third down.
void RunnersMoveBatterOnFirst(Program& p, Misplay& m) {
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  bool bunt = BuntIsOn(p);
  // After a wild throw each runner's move is spoken. After a boot or bobble only the notation and
  // the slots record it.
  bool told = !m.fieldingPath;
  if (HasRunner(p, 3)) {
    RunnerValues& v = Slot(g, 3);
    if (g.InfieldDefense != "NORMAL" && !bunt) v.RunnerMisplayBases += 1;
    const CallCode& d = g.InfieldDefense;
    // With the infield placed to cut off the run, or the pitcher fielding, the runner from third
    // loses his earned-run charge at once and his misplay bases are cleared.
    if (f == 1 || d == "IN" || d == "IN-3RD" || (d == "CORNERS" && (f == 3 || f == 5))) {
      v.RunnerEarnedPitcher = 0;
      v.RunnerMisplayBases = 0;
    }
    if (told) AppendTextLine(p, SlotRunnerName(p, 3) + " scores");
    AppendBatterNotation(p, ",3H ");
    AdvanceRunnerOneBase(p, 3);
    ScoreRunner(p, 4);
  }
  // A throw past first is worth two bases. Going from third down leaves the bases ahead empty, so
  // a runner from second can go through third to home and one from first can reach third.
  int gain = m.pastFirst ? 2 : 1;
  if (HasRunner(p, 2)) {
    if (!bunt) Slot(g, 2).RunnerMisplayBases += gain;
    if (told) AppendTextLine(p, SlotRunnerName(p, 2) + " goes to 3rd");
    AppendBatterNotation(p, m.pastFirst ? ",2h " : ",23 ");
    AdvanceRunnerOneBase(p, 2);
    if (m.pastFirst) {
      AdvanceRunnerOneBase(p, 3);
      ScoreRunner(p, 4);
    }
  }
  if (HasRunner(p, 1)) {
    if (!bunt) Slot(g, 1).RunnerMisplayBases += gain;
    if (told) AppendTextLine(p, SlotRunnerName(p, 1) + " goes to 2nd");
    AppendBatterNotation(p, m.pastFirst ? ",13 " : ",12 ");
    AdvanceRunnerOneBase(p, 1);
    if (m.pastFirst) AdvanceRunnerOneBase(p, 2);
  }
  const Bases bases = g.BasesOccupied;
  int unearned = 1;
  // The number names the base, after the moves, whose runner becomes unearned. With a runner on
  // first and a force on, that is slot 2, the runner who would have been out; with first and
  // second taken it is slot 3.
  if (GrounderOf(p).WildThrowErrorFlag == 1 || g.play.ForcePlayResolved == "Y") unearned = 2;
  if (bases == Bases{1, 2}) unearned = 3;
  if (bunt) unearned = bases == Bases{1} || bases == Bases{1, 3} ? 2 : bases == Bases{1, 2} ? 3 : 1;
  g.play.ErrorRunnerBase = unearned;

  PutBatterOnFirst(p, true);
  const RunnerValues& second = Slot(g, 2);
  // The batter is also unearned when the runner now on second has a pitcher of record but no
  // earned charge, or when the inning would already have been over without errors.
  if ((second.RunnerOnBase != 0 && second.RunnerPitcherOfRecord != 0 && second.RunnerEarnedPitcher == 0) ||
      g.ErrorAdjustedOuts > 2) {
    Slot(g, 1).RunnerEarnedPitcher = 0;
  }
  // Must follow both the runner moves and the batter's arrival, because the base number refers to
  // where they stand now.
  Slot(g, unearned).RunnerEarnedPitcher = 0;
  // The field holds one byte, so the index is limited first: -1 becomes 0 and 300 becomes 255.
  Slot(g, 1).RunnerPitcherOfRecord = static_cast<std::uint8_t>(std::clamp(g.PitcherIndex, 0, 255));

  if (m.pastFirst) {
    g.play.FieldingErrorFlag = "Y";
    // Second is free for the batter because a runner from first has already been taken on to
    // third.
    AdvanceRunnerOneBase(p, 1);
    AppendBatterNotation(p, ",B2 ");
    if (!bases.Empty()) {
      AppendTextLine(p, "and everyone will move up a base");
      g.ScoringSummaryText += ", to 2nd on throwing error ";
      // The names come from the starting identities, since these runners have left the slots they
      // began in.
      if (m.onFirstAtStart != 0) g.ScoringSummaryText += ", " + BattingPlayerLastName(p, m.onFirstAtStart) + " to 3rd";
      if (m.onSecondAtStart != 0) g.ScoringSummaryText += ", " + BattingPlayerLastName(p, m.onSecondAtStart) + " scores";
    } else {
      AppendTextLine(p, g.BatterName + " ends up at 2nd");
      g.ScoringSummaryText += ", to 2nd on throwing error ";
    }
    SetLineBallTarget(p, 2);
    PlaceRunnerAtBase(p, 3);
    if (CurrentLineData(p).LineAnimationCode == 0) CurrentLineData(p).LineAnimationCode = 13;
    g.driver.SecondBaseAdvanceTold = 1;
    if (m.onFirstAtStart != 0) g.driver.ThirdBaseAdvanceTold = 1;
    return;
  }
  AppendTextLine(p, g.BatterName + (told ? " to first" : " is safe"));
  AppendBatterNotation(p, ",B1 ");
}

// The batter goes on to second (first and second were empty).
void BatterReachesSecond(Program& p) {
  // Called only with first and second empty and the bases set to two, so only a runner on third
  // has to be moved before the batter's slot is written.
  GameState& g = GameOf(p);
  bool bunt = BuntIsOn(p);
  if (HasRunner(p, 3)) {
    if (!(g.InfieldDefense == "NORMAL" && bunt)) Slot(g, 3).RunnerMisplayBases += 2;
    AppendTextLine(p, SlotRunnerName(p, 3) + " scores");
    AppendBatterNotation(p, ",3H ");
    AdvanceRunnerOneBase(p, 3);
    ScoreRunner(p, 4);
  }
  RunnerValues& second = Slot(g, 2);
  // Resets the slot so that nothing from an earlier runner survives. Only the batter and the
  // pitcher of record are then filled in here.
  second = RunnerValues{};
  second.RunnerOnBase = g.BatterIndex;
  second.RunnerPitcherOfRecord = static_cast<std::uint8_t>(std::clamp(g.PitcherIndex, 0, 255));
  Slot(g, 1).RunnerEarnedPitcher = 0;
  std::string name = g.BatterName;
  if (g.NarratorFavoredSide == g.BattingSide && Draw(p, 3) == 1) name = PlayerFirstName(p, g.BattingSide, g.BatterIndex);
  int k = Draw(p, 10);
  const char* words = k == 1   ? " to second"
                      : k == 2 ? " coasts into to second"
                      : k == 5 ? " will go to second"
                      : k == 6 ? " makes it all the way to second"
                               : " gets all the way to second";
  AppendTextLine(p, name + words);
  SetLineBallTarget(p, 2);
  PlaceRunnerAtBase(p, 3);
  if (CurrentLineData(p).LineAnimationCode == 0) CurrentLineData(p).LineAnimationCode = 13;
  AppendBatterNotation(p, ",B2 ");
  if (!bunt && Slot(g, 4).RunnerOnBase != 0 && Slot(g, 4).RunnerMisplayBases > 0) Slot(g, 4).RunnerMisplayBases += 1;
}

// After a boot into the outfield the batter may try for second.
void BatterTriesForSecond(Program& p) {
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  int rating = BatterSpeed(p);
  int d3 = Draw(p, 3), d5 = Draw(p, 5);
  // Tested after the runners have moved, so a runner who began on first now stands on second and
  // stops the attempt. A rating of 8 passes with a d5 of 3 or less.
  if (!(d3 == 1 && Boot(g) && rating >= d5 + 5 && !HasRunner(p, 2) && !HasRunner(p, 3))) return;
  SetTextLine(p, Draw(p, 10) <= 2 ? "it's on the outfield grass" : "it's into the outfield");
  int a = Draw(p, 10), b = Draw(p, 7), c = Draw(p, 10);
  // Most draws keep him at first. With a at 8 or more, a rating of 6 is also held when b is 6 or 7
  // and c is 7 or less, while a rating of 8 is above any b and he goes.
  if (a <= 7 || (c <= 7 && rating <= b)) {
    int k = Draw(p, 10);
    AppendTextLine(p, g.BatterName + (k <= 2 ? " will hold" : k <= 4 ? " will stay put" : " will hold at first"));
    return;
  }
  AppendTextLine(p, g.BatterName + (Draw(p, 10) <= 2 ? " is trying for second" : " is going for second"));
  PlaceFielderAtBase(p, g.PlayLineCount, 4, 2);
  AppendTextLine(p, "the throw to second");
  SetLineBallTarget(p, 2);
  PlaceRunnerAtBase(p, 2);
  CurrentLineData(p).LineAnimationCode = 102;
  std::string& cell = BatterCell(p);
  // Takes off the "B1 " just written but leaves its comma, so ",B1 " becomes ",B2 " on a safe call
  // or ",64 " when the shortstop throws him out. A cell shorter than three characters is simply
  // emptied.
  cell.erase(cell.size() >= 3 ? cell.size() - 3 : 0);
  if (Draw(p, 10) <= 2) {
    AppendTextLine(p, "out!");
    g.Outs += 1;
    g.ErrorAdjustedOuts += 1;
    CueCrowdForOut(p);
    CurrentLineData(p).LineUmpireSound = 50;
    ClearRunnerSlot(p, 1);
    // The first or second baseman throws to the shortstop; anyone else throws to the second
    // baseman.
    int receiver = f == 3 || f == 4 ? 6 : 4;
    g.play.ReceivingFielder = receiver;
    cell += std::to_string(f) + std::to_string(receiver) + " ";
    CreditThrowOut(p, f, receiver);
    return;
  }
  AppendTextLine(p, "safe!");
  CueCrowdNoiseForLine(p);
  CurrentLineData(p).LineUmpireSound = 40;
  AdvanceRunnerOneBase(p, 1);
  cell += "B2 ";
}

// The error charged and remarked on.
void ChargeTheErrors(Program& p, const Misplay& m) {
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  const std::string& n = m.fielder;
  AppendTextLine(p, n + " " + PhraseText(p, 318, "will be charged with an error"));
  if (Draw(p, 2) == 1) SetTextLine(p, PhraseText(p, 401, "that's an error on") + " " + n);
  // SetTextLine replaces the single-error wording, so the line names one charge or the other and
  // not both.
  if (m.errors == 2) SetTextLine(p, n + " will be charged with two errors on the play");
  int d10 = Draw(p, 10), d4 = Draw(p, 4);
  if (m.errors == 2 || (d10 == 1 && FielderRangeAt(p, f) <= d4)) {
    AppendTextLine(p, Draw(p, 10) <= 3 ? std::string("bad play there") : "bad play there by " + n);
  }
  int who = FielderIndexAt(p, f);
  ChargeFieldingErrorTo(p, f, who);
  // The call above charges one error, so the second is added by hand to the side's total, the
  // inning's row and the fielder's credit. Leaving out one of the three would make them disagree.
  if (m.errors == 2) {
    g.ErrorsBySide[At(g.FieldingSide)] += 1;
    g.InningErrors[At(g.FieldingSide)][At(InningRow(g.Inning))] += 1;
    CreditFieldingError(p, f);
  }
  if (g.PlayoffGameFlag != "Y") {
    const PlayerRecord* r = GamePlayer(p, g.FieldingSide, who);
    // Read after the charges. A missing record or a position outside 1 to 9 counts as 0, which
    // keeps the index in range and skips the remark.
    int today = r != nullptr && f >= 1 && f <= 9 ? r->FieldingByPosition[At(FieldingIndex(kGameKind, f))].FieldingErrors : 0;
    if (today >= 3) {
      AppendTextLine(p, std::to_string(today) + " errors on the day for " + n + "!");
      if (today >= 4) g.HighlightMarked = "Y";
      if (g.FieldingSide == 2) CurrentLineData(p).LineSoundCue = 90;
    }
  }
  // Only for side 1 in the field and a close score: a margin of 2 needs a draw of 2 or 3. It comes
  // last and so replaces a cue set earlier on this line.
  if (g.FieldingSide == 1 && Draw(p, 2) == 1 && std::abs(g.RunsBySide[1] - g.RunsBySide[2]) <= Draw(p, 3)) {
    CurrentLineData(p).LineSoundCue = 60;
  }
}

}  // namespace

void ResolveGroundBallError(Program& p) {
  GameState& g = GameOf(p);
  Misplay m;
  // Taken before anything else because the moves empty these slots, and the summary and the base
  // limits still need to know who was there.
  m.onFirstAtStart = g.RunnerAtPlayStart[1];
  m.onSecondAtStart = g.RunnerAtPlayStart[2];
  SetUp(p);
  OpenThePlay(p, m);
  if (GrounderOf(p).WildThrowErrorFlag == 1) WildThrow(p, m);
  else BootOrBobble(p, m);
  // The runners have not moved yet, so this sees the bases as the batter found them. Someone on
  // first or second, or two earlier errors in the inning, holds him to one base.
  if (HasRunner(p, 1) || HasRunner(p, 2) || InningErrorsOfFielders(g) > 1) g.play.ErrorBases = 1;
  if (g.play.ErrorBases == 1) {
    RunnersMoveBatterOnFirst(p, m);
    // Only after a boot or bobble without a late throw: a throw past first has already put the
    // batter on second.
    if (m.fieldingPath && !m.pastFirst) BatterTriesForSecond(p);
  } else {
    BatterReachesSecond(p);
  }
  ChargeTheErrors(p, m);
  g.PlayResult = "GBE";
  g.PlayContinuation = "N";
}

}  // namespace bb
