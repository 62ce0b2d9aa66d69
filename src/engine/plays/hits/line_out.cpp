// The line out (result "LO"): the liner placed and caught, a runner doubled off his
// base, the tag-up left to runner advancement; the catch told as an ordinary line
// out or as a blooper.
#include <algorithm>
#include <string>

#include "engine/conversions/forced_result.h"
#include "engine/driver/driver_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hit_handlers.h"
#include "engine/plays/hits/air_ball_steps.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/plays/hits/single_steps.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "engine/narration/fielding_narration.h"
#include "engine/narration/play_narration.h"
#include "engine/narration/short_pickers.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"
#include "records/player/player_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

// Draws run from 1 to n, so a test such as "at most 7 of 10" holds 7 times in 10.
int R(Program& p, int n) { return RandomInt(p, n); }

bool DiveAndRiskyRule(Program& p) { return p.rules->LeagueRules.DiveAndRiskyPlayOptions == 1; }
// The pitcher (1) and the catcher (2) count as infielders here.
bool Infielder(int position) { return position >= 1 && position <= 6; }
bool Outfielder(int position) { return position >= 7 && position <= 9; }

// Looks for a zone the fielder can plausibly reach. The first try judges the ball as already
// placed and later tries redraw it, so at most 39 redraws are made. A ball hit straight at the
// fielder is accepted at once.
void PlaceLiner(Program& p) {
  GameState& g = Game(p);
  int& fp = g.play.FielderPosition;
  bool risky = DiveAndRiskyRule(p);
  BallRedraws redraw(p, "LO");
  for (int tries = 0; tries < kMaxBallRedraws; ++tries) {
    if (tries > 0) redraw.Next();
    if (g.BallLocation == fp) return;
    bool a = OneIn(p, 3);
    // The draw comes before the rule test and is made either way. With the rule on, an infielder
    // of range 7 reaches a ball away from him on 1/3 x 1/3 x 7/10 of the tries, about 8 in 100;
    // with it off, on about 23 in 100.
    bool b = OneIn(p, 3) || !risky;
    bool c = R(p, 100) <= 35 || Infielder(fp);
    bool reach = a && b && c && RangeAtPosition(p, fp) >= R(p, 10);
    if (reach) return;
    // With the infield guarding the lines, a liner in zone 30 or 50 stands however the reach draws
    // came out.
    if (g.InfieldDefense == "GUARD" && (g.BallLocation == 30 || g.BallLocation == 50)) return;
  }
  g.BallLocation = fp;  // a ball at the fielder always stands
}

// Which runner the defence tries to double off (0 none).
int ChooseDoubleOff(Program& p, bool blooper) {
  // The tests run from weak to strong: a later match overrides an earlier one, so their order is
  // their priority. Many draw before they look at the base, so swapping the operands would change
  // the random numbers that follow.
  GameState& g = Game(p);
  int fp = g.play.FielderPosition, loc = g.BallLocation;
  bool on1 = RunnerOn(g, 1), on2 = RunnerOn(g, 2), on3 = RunnerOn(g, 3);
  bool moving = RunnersMovingOnPitch(p);
  // This first pick may name an empty base; the last check of the function turns such a choice
  // into 0.
  int base = R(p, 3);
  if (R(p, 10) <= 4 && on3) base = 3;
  if (R(p, 10) <= 9 && on1) base = 1;
  if (R(p, 10) <= 7 && on2) base = 2;
  if (moving && Infielder(fp) && on1) base = 1;
  if (fp == 5 && loc == 50 && on3 && R(p, 10) <= 7) base = 3;
  if (fp == 6 && loc == 56 && on3) base = 3;
  if (fp == 6 && loc == 64 && on2) base = 2;
  if (fp == 3 && (loc == 30 || loc == 3) && on1) base = 1;
  if (fp == 5 && loc == 56 && base == 3) base = 2;
  if (Infielder(fp) && OneIn(p, 2) && on1) base = 1;
  if (on2 && R(p, 10) <= 3) base = 2;
  // Repeats an earlier test because the two draws just above may have replaced third base; the
  // next line does the same for the first baseman.
  if (on3 && fp == 6 && loc == 56) base = 3;
  if (on1 && fp == 3) base = 1;
  // On a blooper the throw tends to the base in front of the outfielder: third from left, second
  // from centre, first from right, with another occupied base as second choice in left and right.
  if (blooper && Outfielder(fp) && R(p, 10) <= 7) {
    if (fp == 7) {
      if (on3) base = 3;
      else if (on2) base = 2;
    } else if (fp == 8) {
      if (on2 && OneIn(p, 5)) base = 2;
    } else {
      if (on1) base = 1;
      else if (on2) base = 2;
    }
    if (OneIn(p, 10)) base = 1;
    if ((fp == 8 || fp == 9) && OneIn(p, 3)) {
      if (on1 && OneIn(p, 2)) base = 1;
      if (on2) base = 2;
    }
  }
  // With the runners going, 7 times in 10 the occupied base nearest first is taken, whatever was
  // chosen above. With them holding, the next line drops the attempt just as often.
  if (moving && R(p, 10) <= 7) base = on1 ? 1 : on2 ? 2 : on3 ? 3 : base;
  if (!moving && R(p, 10) <= 7) base = 0;
  // Stands after the general drop, so a first baseman catching the ball in zone 30 still goes for
  // the runner on first.
  if (on1 && fp == 3 && loc == 30) base = 1;
  // The flag marks a blooper caught by an infielder and is set by ResolveLineOut before this call;
  // it leaves an attempt on holding runners only once in 100.
  if (HitsOf(p).InfieldLinerFlag == 1 && !moving && R(p, 100) <= 99) base = 0;
  // A runner of a steal on this pitch was going: a catch on the other side of the
  // diamond cannot double him off.
  if (!moving && g.StealCalled) {
    int stealBase = PlayedRunnerBaseOf(p);
    if (stealBase == 1 && ((fp == 5 && R(p, 100) <= 99) || (fp == 6 && R(p, 100) <= 95))) base = 0;
    if (stealBase == 3 && ((fp == 3 && R(p, 100) <= 99) || (fp == 4 && R(p, 100) <= 95))) base = 0;
  }
  if (base < 1 || base > 3 || !RunnerOn(g, base)) base = 0;
  return base;
}

// Needs an occupied base in DoubleOffBase. Tells the throw or the dive to the bag, decides whether
// the runner is out, and if so books the second out of the play and empties his base.
void TryDoubleOff(Program& p, bool blooper) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  NarrationPlayFlags& n = NarrationOf(p);
  int fp = g.play.FielderPosition, loc = g.BallLocation, base = h.DoubleOffBase;
  bool moving = RunnersMovingOnPitch(p);
  // Trying for the runner gives up the tag-up: ResolveLineOut advances runners only while the
  // continuation code is still set, even if this attempt fails.
  g.PlayContinuation = "N";
  bool made = false;
  // The chances are separate and one success is enough. A shortstop trying for a holding runner on
  // second has 1 in 2 and then 8 in 10, together 1 - 0.5 x 0.2 = 90 in 100, before the extra draws
  // for covering the bag himself.
  if (moving && R(p, 100) <= 95) made = true;
  if (fp == 3 && (loc == 30 || (loc == 3 && OneIn(p, 2))) && R(p, 10) <= 8) made = true;
  if (fp == 4 && base == 1 && OneIn(p, 2)) made = true;
  if (fp == 6 && OneIn(p, 2)) made = true;
  if (Outfielder(fp) && (g.play.DivingPlayFlag == 1 || g.play.LeapingPlayFlag == 1) && OneIn(p, 4)) made = true;
  if (Infielder(fp) && base == 1 && loc == fp && R(p, 10) <= 8) made = true;
  if (Infielder(fp) && R(p, 10) <= 8) made = true;
  if (Outfielder(fp) && OneIn(p, 30)) made = true;
  if (fp == 7 && base == 3 && OneIn(p, 6)) made = true;
  if (fp == 8 && base == 2 && OneIn(p, 12)) made = true;
  if (fp == 9 && base == 1 && OneIn(p, 6)) made = true;
  std::string baseText = base == 1 ? "1st" : base == 2 ? "2nd" : "3rd";
  std::string fielderName = FielderDisplayName(p, fp);
  n.FielderName = fielderName;
  int receiver = base == 1 ? 3 : base == 3 ? 5 : (g.PitcherSplit == 1 ? 6 : 4);
  // Split 1 sends the shortstop to cover second, otherwise the second baseman. If the one due to
  // cover made the catch in zone 56 or 43, the other takes the throw.
  if (base == 2 && receiver == 6 && fp == 6 && loc == 56) receiver = 4;
  if (base == 2 && receiver == 4 && fp == 4 && loc == 43) receiver = 6;
  g.play.ReceivingFielder = receiver;
  std::string runner = RunnerLastName(p, base);
  // The arithmetic pairs left field with third (7 - 6 = 4 - 3), centre with second and right with
  // first. It affects the wording only.
  if (blooper && Outfielder(fp) && n.OutfielderCharging == 1 && OneIn(p, 100) && fp - 6 == 4 - base) {
    AppendTextLine(p, "he's racing to the infield!");
  }
  if (receiver == fp) {
    AppendTextLine(p, "dives to " + baseText);
    // A fielder covering the bag himself gets a further 2 in 3 chance. For a ball in his own zone
    // a 1 in 2 draw settles it, and the wording of the dive is replaced by the tag or the step on
    // the base.
    if (R(p, 3) <= 2) made = true;
    bool ownLine = (fp == 3 && loc == 30) || ((fp == 4 || fp == 6) && loc == 64) || (fp == 5 && loc == 50);
    if (ownLine && OneIn(p, 2)) {
      SetTextLine(p, OneIn(p, 5) ? "tags " + runner : "steps on " + baseText);
      made = true;
    }
  } else {
    int v = R(p, 10);
    AppendTextLine(p, std::string(v <= 2 ? "fires to " : v <= 5 ? "to " : "throws to ") + baseText);
    PlaceFielderAtBase(p, g.PlayLineCount, receiver, base);
    CurrentLineData(p).LineAnimationCode = 100 + base;
  }
  // Stored for success and failure alike. On failure only the runner's return is told and the
  // catch stays the single out.
  h.DoubleOffMade = made;
  if (!made) {
    AppendTextLine(p, runner + (R(p, 10) <= 2 ? " dove back in" : " got back in time"));
    return;
  }
  OpenLine(p);
  RecordThrowLine(p);
  g.play.BattedOutRemark = "lined into a double play";
  AppendBatterNotation(p, receiver == fp ? "u " : std::to_string(receiver) + " ");
  g.play.runners.RunnerName = runner;
  int v = R(p, 10);
  if (v <= 2) SetTextLine(p, "and they got " + runner + "!");
  else if (v <= 4) SetTextLine(p, moving ? "to get " + runner + "!" : "and they caught " + runner + " napping!");
  else if (v == 5) SetTextLine(p, "to get " + runner + "!");
  else SetTextLine(p, "to double up " + runner + "!");
  if (Outfielder(fp) && OneIn(p, 2)) {
    const PlayerRecord* fielder = FielderAt(p, fp);
    int arm = fielder != nullptr ? fielder->OutfieldArm : 0;
    // The arm must reach a threshold drawn from 6 to 10, so an arm of 8 passes 3 times in 5. A
    // missing fielder record gives 0 and never passes. The new wording replaces the line just set.
    if (arm >= 5 + R(p, 5)) {
      int w = R(p, 10);
      SetTextLine(p, fielderName + (w <= 2 ? " throws him out" : w <= 4 ? " got him" : " guns him down"));
    }
  }
  g.ScoringSummaryText += ", " + runner + " caught off " + baseText;
  // The log entry was written at the catch, so it is written again with the runner added. It keeps
  // at most 120 characters, while the summary itself stays whole.
  CurrentPlayLogEntry(g).LogText = g.ScoringSummaryText.substr(0, 120);
  // The batter's out was counted by ResolveLineOut, so only the runner's is added here; it may be
  // the third.
  g.Outs += 1;
  g.ErrorAdjustedOuts += 1;
  g.SideDoublePlays[At(g.FieldingSide)] += 1;
  CreditPitcherOuts(p, 1);
  // A catcher of the ball who takes the bag himself gets no assist, and his share in the double
  // play is credited once, below.
  if (fp != receiver) {
    CreditAssist(p, fp);
    CreditDoublePlay(p, fp);
  }
  CreditPutout(p, receiver);
  CreditDoublePlay(p, receiver);
  AppendBatterNotation(p, "/dp ");
  // The pitchers charged with the runner are cleared along with the base, so that nothing of him
  // is left in the slot. His name was copied earlier for the texts.
  RunnerValues& slot = g.Runners.slot[At(base)];
  slot.RunnerOnBase = 0;
  slot.RunnerEarnedPitcher = 0;
  slot.RunnerPitcherOfRecord = 0;
}

}  // namespace

// Runs the whole play in order: place the ball, book the batter's out, tell the catch, then try a
// triple play, a double-off or a tag-up. Credits and texts read the fielder and the zone, so the
// placement and the forced result have to come first.
void ResolveLineOut(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  h.InfieldLinerFlag = 0;
  PlaceLiner(p);
  int& fp = g.play.FielderPosition;
  // Applied on top of PlaceLiner: under the rule, 8 in 10 liners caught by an outfielder are put
  // right at him.
  if (DiveAndRiskyRule(p) && Outfielder(fp) && R(p, 100) <= 80) g.BallLocation = fp;
  ApplyForcedResult(p, true);
  CutFielderReach(p);
  NoteBattedOutFielder(p, fp);
  // The tag-up is only pencilled in here. A third out, an attempt to double a runner off or an
  // empty third base withdraws it further down.
  g.PlayContinuation = RunnerOn(g, 3) && Outfielder(fp) ? kTagUpContinuation : "N";
  g.HitDepth = "M";
  // Kept because the catch raises the out count next, and a triple play needs none out before the
  // pitch.
  int outsBefore = g.Outs;
  g.Outs += 1;
  g.ErrorAdjustedOuts += 1;
  CreditCatch(p, fp);
  CreditAtBat(p);
  SetBatterNotation(p, "L" + std::to_string(fp) + " ");
  g.ScoringSummaryText = BatterSummaryText(p) + " lined " + ZoneDirectionWords(g.BallLocation);
  CurrentPlayLogEntry(g).LogText = g.ScoringSummaryText.substr(0, 120);
  g.play.grounder.BaseCoachPromptText = g.ScoringSummaryText;
  bool blooper = OneIn(p, 3);
  if (blooper) {
    if (Infielder(fp)) h.InfieldLinerFlag = 1;
    NarrateBlooperCatch(p);
    g.HitDepth = "S";
  } else {
    NarrateDivingCatch(p);
  }
  if (g.BasesOccupied == Bases{1, 2} || g.BasesOccupied == Bases{1, 2, 3}) {
    // With the runners going, the chance is 1 in 40 plus 1 in 10 of the remaining 39, about 12 in
    // 100; a catch in the outfield keeps one tenth of that. The outs are tested last, so the draws
    // are made whatever their number.
    bool chance = OneIn(p, 40);
    if (!chance && RunnersMovingOnPitch(p)) chance = OneIn(p, 10);
    if (chance && Outfielder(fp) && R(p, 10) <= 9) chance = false;
    if (outsBefore != 0) chance = false;
    if (chance) {
      ResolveLineDriveTriplePlay(p);
      return;
    }
  }
  if (g.Outs >= 3) {
    g.PlayContinuation = "N";
    return;
  }
  h.DoubleOffMade = false;
  h.DoubleOffBase = ChooseDoubleOff(p, blooper);
  if (h.DoubleOffBase > 0) TryDoubleOff(p, blooper);
  // Checked again after the attempt, which may have made the third out or removed the runner on
  // third.
  if (g.Outs >= 3 || !RunnerOn(g, 3) || Infielder(fp)) {
    g.PlayContinuation = "N";
    return;
  }
  // Otherwise the code stays set for the presentation to carry on from.
  if (!PlayShown(g) && g.PlayContinuation == kTagUpContinuation) ResolveTagUps(p);
}

// Tells an ordinary liner as well as a diving or leaping one; the narration flags choose among a
// great catch, a charging outfielder and a plain catch. The crowd cue is set last so that it falls
// on the final line told.
void NarrateDivingCatch(Program& p) {
  GameState& g = Game(p);
  NarrationPlayFlags& n = NarrationOf(p);
  int fp = g.play.FielderPosition;
  BeginLineDriveDescription(p);
  std::string name = FielderDisplayName(p, fp);
  n.FielderName = name;
  if (n.OutfieldLinerFlag == 'Y') {
    n.OutfielderCharging = 0;
    if (OneIn(p, 50) && g.play.DivingPlayFlag == 0 && g.play.LeapingPlayFlag == 0) {
      g.play.LeapingPlayFlag = 1;
      g.play.DivingPlayFlag = 0;
      PickLeapPhrase(p);
    }
  }
  bool great = g.play.DivingPlayFlag == 1 || g.play.LeapingPlayFlag == 1;
  if (great) {
    DescribeRoutineCatch(p);
    EndLineWithExclamation(p);
    bool often = R(p, 10) <= 8;
    // The first telling is taken back and replaced by a fuller sentence for 80 in 100 great
    // catches by infielders and 40 in 100 by outfielders.
    if (often && (OneIn(p, 2) || Infielder(fp))) {
      TakeBackLine(p);
      std::string w = g.play.DivingPlayFlag == 1 ? "diving" : "leaping";
      int v = R(p, 10);
      if (v <= 2 || v == 7) SetTextLine(p, w + " catch by " + name + "!");
      else if (v <= 5) SetTextLine(p, name + " makes a " + w + " grab!");
      else if (v == 6) SetTextLine(p, name + " with a " + w + " catch!");
      else SetTextLine(p, name + " makes a " + w + " catch!");
      if (OneIn(p, 10)) DescribeFielderAmazement(p);
    }
    // Wording only: the out was booked before the narration began.
    if (g.play.DivingPlayFlag == 1 && OneIn(p, 200)) {
      AppendPhraseLine(p, 298, "wait a minute");
      AppendPhraseLine(p, 360, "he trapped it!");
      AppendTextLine(p, "now the ump gives him the catch");
    }
    bool favoured = g.NarratorFavoredSide == g.FieldingSide || g.NarratorFavoredSide == 0;
    if (favoured && OneIn(p, 10)) PraiseFielderByExperience(p);
    if (HomeFields(g)) CurrentLineData(p).LineSoundCue = kCheerCue;
  } else if (n.OutfielderCharging == 1) {
    DescribeOutfieldCatch(p);
    RecordThrowLine(p);
  } else {
    if (OneIn(p, 500) && g.BallLocation >= 3 && g.BallLocation <= 6) {
      AppendTextLine(p, R(p, 10) <= 2 ? "at the feet of " + name : "right at the feet of " + name);
      DescribeOutfieldCatch(p);
      return;
    }
    if (g.BallLocation == fp && OneIn(p, 3)) {
      int v = R(p, 3);
      std::string hitAt = PhraseText(p, 261, "hit right at");
      if (v == 1) {
        AppendTextLine(p, hitAt + " " + name);
        // Records that the name has been said, so the remark on his positioning below can say
        // "he".
        n.FielderNamed = 1;
      } else if (v == 2) {
        switch (g.BallLocation) {
          case 1: AppendTextLine(p, "right at the pitcher"); break;
          case 3: AppendPhraseLine(p, 287, "right to the first baseman"); break;
          case 4: AppendPhraseLine(p, 288, "right to the second baseman"); break;
          case 5: AppendPhraseLine(p, 290, "right to the third baseman"); break;
          case 6: AppendPhraseLine(p, 289, "right to the shortstop"); break;
          case 7: case 8: case 9: AppendTextLine(p, "but " + hitAt + " " + name); break;
          default: break;
        }
      } else {
        AppendTextLine(p, "but " + hitAt + " " + name);
      }
    }
    if (Outfielder(fp) && g.BallLocation == fp && OneIn(p, 5) && n.GoingBackSaid == 0) {
      if (n.FielderNamed == 1) AppendPhraseLine(p, 343, "he had him played perfectly");
      else AppendTextLine(p, OneIn(p, 10) ? name + " was positioned perfectly" : name + " had him played perfectly");
    }
    DescribeOutfieldCatch(p);
  }
  // An ordinary catch outside the fielder's own zone, such as 7 catching in 78, counts as a range
  // play; a great one gets the badge instead.
  if (!great && fp != g.BallLocation) CreditRangePlay(p, fp);
  if (great) {
    bool fifth = OneIn(p, 5);
    // The range is drawn against only after the 1 in 5 draw succeeds, so a fielder of range 7 gets
    // the higher badge on 14 in 100 great catches.
    BadgeGreatPlay(p, fp, fifth && RangeAtPosition(p, fp) >= R(p, 10));
  }
  if (HomeFields(g)) {
    CurrentLineData(p).LineSoundCue = kCheerCue;
  } else {
    CurrentLineData(p).LineSoundCue = kGroanCue;
    if (great) CurrentLineData(p).LineSoundVolume = 0.4;
  }
}

// Starts from cleared dive, leap and charge flags and sets them again from the zone and the
// fielder's range; those flags then choose the wording.
void NarrateBlooperCatch(Program& p) {
  GameState& g = Game(p);
  NarrationPlayFlags& n = NarrationOf(p);
  int fp = g.play.FielderPosition, loc = g.BallLocation;
  DescribeBlooper(p);
  g.play.DivingPlayFlag = g.play.LeapingPlayFlag = n.OutfielderCharging = 0;
  std::string name = FielderDisplayName(p, fp);
  n.FielderName = name;
  int range = RangeAtPosition(p, fp);
  if (loc == 1 || (loc >= 3 && loc <= 6)) {
    bool tenth = OneIn(p, 10);
    // The range must reach a number from 4 to 10: range 7 passes on 4 of 7 draws, so with the 1 in
    // 10 draw a leap comes about 6 times in 100. A range of 3 or less never leaps.
    if (tenth && range >= 3 + R(p, 7)) g.play.LeapingPlayFlag = 1;
  } else if (loc == 7 || loc == 8 || loc == 9 || loc == 78 || loc == 89) {
    n.OutfielderCharging = 1;
    bool tenth = OneIn(p, 10);
    if (tenth && range >= 3 + R(p, 7)) g.play.DivingPlayFlag = 1;
  } else if (loc == 30 || loc == 43 || loc == 50 || loc == 56 || loc == 64) {
    // A ball in one of these infield gaps is a dive without any draw.
    g.play.DivingPlayFlag = 1;
  }
  if (Outfielder(fp)) {
    bool lose = R(p, 100) <= 25;
    // Under the rule an outfielder loses the dive or charge 85 times in 100: 25 at once and 80 in
    // 100 of the other 75. Without it he loses it 25 times in 100.
    if (!lose && DiveAndRiskyRule(p)) lose = R(p, 100) <= 80;
    if (lose) g.play.DivingPlayFlag = g.play.LeapingPlayFlag = n.OutfielderCharging = 0;
  }
  if (n.OutfielderCharging == 1) DescribeOutfielderCharging(p);
  bool greatCatch = false;
  if (g.NarratorFavoredSide != g.BattingSide && OneIn(p, 20)) {
    // The suspense telling replaces a dive, leap or charge. It is dropped again for the pitcher
    // and for one infielder in three, and the flags stay cleared, so the catch is then told
    // plainly.
    n.BallCouldDrop = 1;
    g.play.DivingPlayFlag = g.play.LeapingPlayFlag = n.OutfielderCharging = 0;
    if (Infielder(fp) && R(p, 3) == 3) n.BallCouldDrop = 0;
    if (fp == 1) n.BallCouldDrop = 0;
  }
  if (n.BallCouldDrop == 1) {
    PickCouldBeTroublePhrase(p);
    greatCatch = OneIn(p, 10);
    if (!greatCatch) {
      bool third = OneIn(p, 3);
      // Range 7 makes a great catch about 27 times in 100: 10 from the first draw, then 1/3 x 4/7
      // of the other 90.
      greatCatch = third && range >= 3 + R(p, 7);
    }
    if (!greatCatch) {
      SetTextLine(p, name + " " + PhraseText(p, 260, "calls for it"));
      DescribeOutfieldCatch(p);
      return;
    }
    bool tenth = OneIn(p, 10);
    BadgeGreatPlay(p, fp, tenth && range >= R(p, 10));
    if (Outfielder(fp)) {
      AppendTextLine(p, (n.FielderNamed == 1 ? std::string("he") : name) + " " + PhraseText(p, 227, "slides"));
      DescribeRoutineCatch(p);
      if (HomeFields(g)) CurrentLineData(p).LineSoundCue = kGreatCatchCue;
      bool favoured = g.NarratorFavoredSide == g.FieldingSide || g.NarratorFavoredSide == 0;
      if (favoured && OneIn(p, 10)) PraiseFielderByExperience(p);
      return;
    }
    if (loc < 11) DescribeRoutineCatch(p);
    else DescribeOutfieldCatch(p);
    return;
  }
  // Tested after the flags are final: a dive or leap earns no range credit here, a plain or
  // charging catch away from the fielder's zone does.
  if (g.play.DivingPlayFlag == 0 && g.play.LeapingPlayFlag == 0 && fp != loc) CreditRangePlay(p, fp);
  if (g.play.DivingPlayFlag == 1) {
    DescribeDive(p);
    DescribeOutfieldCatch(p);
    EndLineWithExclamation(p);
  } else if (g.play.LeapingPlayFlag == 1) {
    // One leap in ten tells both the run back and the jump, four only the run back and five only
    // the jump.
    int v = R(p, 10);
    if (v == 1) {
      DescribeOutfielderGoingBack(p);
      PickLeapPhrase(p);
    } else if (v <= 5) {
      DescribeOutfielderGoingBack(p);
    } else {
      PickLeapPhrase(p);
    }
    DescribeRoutineCatch(p);
    EndLineWithExclamation(p);
    if (OneIn(p, 100)) SetTextLine(p, "and makes the catch over his shoulder!");
  } else {
    if (n.OutfielderCharging != 1) {
      AppendTextLine(p, PhraseText(p, 261, "hit right at") + " " + name);
      n.FielderNamed = 1;
    }
    DescribeOutfieldCatch(p);
  }
}

}  // namespace bb
