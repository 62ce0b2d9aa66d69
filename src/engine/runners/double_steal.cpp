// The double steal with runners on first and third: whether the catcher throws to
// second, whether the throw is cut off to play on the runner breaking for home, the
// plays at second and at home told in lines, and the lone steal of home.
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/runners/base_coach.h"
#include "engine/runners/runner_advancement.h"
#include "engine/runners/shown_lines.h"
#include "engine/runners/steal_plays.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "engine/narration/short_pickers.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// Indexed by the base the runner leaves: 1 is the steal of second, 3 the steal of home.
int StealChance(const GameState& g, int base) { return g.StealSuccessChance[At(base)]; }

bool ShowStealChance(Program& p) { return p.rules->LeagueRules.ShowBaseStealingSuccess != 0; }

// A runner drawn seven tenths of the way from base `from` to base `to`.
void PlaceRunnerPartway(Program& p, int from, int to) {
  PlayLinePresentation& d = CurrentLineData(p);
  // Multiplies before dividing, since 7 / 10 alone is 0 in integers; a distance of 1000 gives 700.
  d.LineRunnerLeft = BaseScreenLeft(from) + (BaseScreenLeft(to) - BaseScreenLeft(from)) * 7 / 10;
  d.LineRunnerTop = BaseScreenTop(from) + (BaseScreenTop(to) - BaseScreenTop(from)) * 7 / 10;
}

// A fielder drawn `above` twips above a base on the current line.
void PlaceFielderAbove(Program& p, int position, int base, int above) {
  PlayLinePresentation& d = CurrentLineData(p);
  d.LineFielder = position;
  d.LineFielderLeft = BaseScreenLeft(base);
  d.LineFielderTop = BaseScreenTop(base) - above;
}

// The runner from third's chance at home if the throw is cut.
void ComputeHomeStealChance(Program& p) {
  GameState& g = GameOf(p);
  StealPlayFlags& s = g.play.steals;
  int s3 = StealChance(g, 3);
  // Adding 0.5 before the cast rounds to the nearest whole number. With a chance of 30 and a draw
  // of 2, 1.1 * 32 is 35.2 and gives 35; a double steal that is not delayed then makes it 40.
  int chance = static_cast<int>(0.5 + 1.1 * (s3 + Draw(p, 3)));
  if (Driver(p).DelayedDoubleSteal != 1) chance += 5;
  if (chance < Draw(p, 5)) chance = Draw(p, 5);
  // Keeps the result within the 1 to 100 draw it is later compared with.
  if (chance > 90) chance = 90 + Draw(p, 10);
  s.HomeStealChance = chance;
}

// The fielding side decides on the throw to second.
bool DecideThrowToSecond(Program& p) {
  GameState& g = GameOf(p);
  int s1 = StealChance(g, 1), s3 = StealChance(g, 3);
  if (PersonDecides(p, CoachQuestion::Throw)) {
    std::string q = "Throw to 2nd?";
    if (ShowStealChance(p)) q += " Safe chance " + std::to_string(s1) + "%.";
    return AskBaseCoachQuestion(p, CoachQuestion::Throw, q, g.play.runners.BaseCoachRunner);
  }
  // Both draws are taken before the test, so the random sequence does not depend on the first
  // comparison. With draws of 2 and 6 the throw is held only if the steal of second stands at 97
  // or more and the steal of home at 16 or more.
  int a = Draw(p, 5), b = Draw(p, 10);
  bool hold = s1 >= 95 + a && s3 >= 10 + b;
  g.play.BaseCoachChoice = hold ? "N" : "Y";
  return !hold;
}

// The catcher's throw, and the runner from third breaking on it.
void TellThrowToSecond(Program& p, bool delayed) {
  GameState& g = GameOf(p);
  StealPlayFlags& s = g.play.steals;
  std::string c = OtherFielderNameOf(p);
  switch (Draw(p, 10)) {
    case 1: AppendTextLine(p, c + " fires to 2nd"); break;
    case 2: AppendTextLine(p, c + " guns to 2nd"); break;
    case 3: AppendTextLine(p, c + " throws to 2nd"); break;
    default: AppendTextLine(p, c + " " + Trim(PhraseText(p, 320, "fires down to 2nd"))); break;
  }
  if (delayed) {
    // The caller cleared this flag just before, and reads it again after the play at second to see
    // whether the man on third may score behind the throw.
    g.RunnerGoing[3] = 1;
    ShowPlayByPlayLine(p);
    static const char* const kBreaks[] = {" is trying for the plate!", " is going for home!", " is running home!"};
    int k = Draw(p, 10);
    // The table holds three phrases, so only draws of 1 to 3 may index it; the others take the
    // plain wording.
    AppendTextLine(p, RunnerLastName(p, 3) + (k <= 3 ? kBreaks[k - 1] : " is going for home"));
  }
  PlayLinePresentation& d = CurrentLineData(p);
  d.LineAnimationCode = 105;
  PlaceFielderAbove(p, s.BackupInfielder, 2, 600);
  PlaceFielderAbove(p, g.play.ReceivingFielder, 2, 40);
  PlaceRunnerPartway(p, 1, 2);
  ShowPlayByPlayLine(p);
}

// The fielding side decides whether to cut the throw.
bool DecideCut(Program& p) {
  GameState& g = GameOf(p);
  int s1 = StealChance(g, 1), s3 = StealChance(g, 3);
  if (PersonDecides(p, CoachQuestion::Cut)) {
    std::string q = "Cut throw?";
    if (ShowStealChance(p)) {
      q += " Safe chance " + std::to_string(g.play.steals.HomeStealChance) + "% if cut and runner stealing home.";
    }
    return AskBaseCoachQuestion(p, CoachQuestion::Cut, q, g.Runners.RunnerOnBase(3));
  }
  bool cut = false;
  // Two separate coin flips, each with its own threshold. At a chance of 80 from third, the first
  // allows the cut whatever b is, while the second needs d to be 5 or less.
  int a = Draw(p, 2), b = Draw(p, 10);
  if (a == 1 && s3 >= 65 + b) cut = true;
  int c = Draw(p, 2), d = Draw(p, 10);
  if (c == 1 && s3 >= 75 + d) cut = true;
  // Placed last so that it overrules both flips: with two out and a fair chance of getting the man
  // at second, the throw goes through.
  if (g.Outs == 2 && s1 < 90) cut = false;
  g.play.BaseCoachChoice = cut ? "Y" : "N";
  return cut;
}

// The runner from third scores behind the throw to second.
void StealHomeBehindThrow(Program& p) {
  GameState& g = GameOf(p);
  // No draw is made, as nobody plays on him; the flag is set before RecordRunnerAtHome is called.
  g.play.RunnerSafe = "Y";
  int runner = g.Runners.RunnerOnBase(3);
  AppendTextLine(p, RunnerLastName(p, 3) + " stole home");
  CurrentLineData(p).LineAnimationCode = 104;
  PlaceRunnerAtBase(p, 4);
  CurrentLineData(p).LineRunnerTop -= 40;
  ShowPlayByPlayLine(p);
  AddGameNote(p, g.BattingSide, runner, "stole home");
  RecordRunnerAtHome(p);
}

// The runner from first takes second without a throw on him.
void StealSecondUncontested(Program& p) {
  GameState& g = GameOf(p);
  PlaceRunnerAtBase(p, 2);
  CurrentLineData(p).LineAnimationCode = 13;
  AppendShownLine(p, RunnerLastName(p, 1) + " steals 2nd");
  g.play.RunnerSafe = "Y";
  RecordRunnerAtSecond(p);
  AdvanceRunnerOneBase(p, 1);
}

// The lone steal of home: the runner from third against his steal chance.
void StealHomeAlone(Program& p) {
  // Uses the plain steal chance and not HomeStealChance, which is for a throw that is cut. The
  // result must be drawn first because the narration reads RunnerSafe.
  GameState& g = GameOf(p);
  g.play.RunnerSafe = Draw(p, 100) <= StealChance(g, 3) ? "Y" : "N";
  NarrateRunnerStealingHome(p);
  RecordRunnerAtHome(p);
}

}  // namespace

// First settles the throw to second, then the cut, then whichever runners are left. A lone steal
// of home skips the first two and returns early. The decisions are kept as flags because the
// narration and later steps read them.
void ResolveFirstAndThirdDoubleSteal(Program& p) {
  GameState& g = GameOf(p);
  StealPlayFlags& s = g.play.steals;
  RunnerAdvanceFlags& r = g.play.runners;
  bool delayed = Driver(p).DelayedDoubleSteal == 1;
  s.ThrowToSecondDecision = "N";
  s.CutThrowDecision = "N";
  // Must come before DecideCut, whose question quotes this chance and whose "yes" is resolved by
  // it.
  ComputeHomeStealChance(p);

  bool firstGoing = g.RunnerGoing[1] != 0;
  // Taken now because RunnerGoing[3] is cleared further down.
  bool loneHome = !firstGoing && g.RunnerGoing[3] == 1;
  bool thrown = false;
  if (!loneHome) {
    PlayedRunnerBaseOf(p) = 1;
    r.BallFielder = 2;
    if (firstGoing) {
      r.BaseCoachRunner = g.Runners.RunnerOnBase(1);
      r.RunnerName = RunnerLastName(p, 1);
      g.play.grounder.BaseCoachPromptText = r.RunnerName + " is trying for 2nd";
      // One middle infielder covers the bag and the other backs him up, so 4 and 6 swap roles with
      // PitcherSplit.
      s.CoveringInfielder = g.PitcherSplit == 2 ? 4 : 6;
      g.play.ReceivingFielder = s.CoveringInfielder;
      s.BackupInfielder = s.CoveringInfielder == 4 ? 6 : 4;
    }
    g.play.BaseCoachChoice = "N";
    thrown = DecideThrowToSecond(p);
    s.ThrowToSecondDecision = thrown ? "Y" : "N";
    // Cleared before the throw is told: from here on the flag is set only when the man on third
    // breaks on a delayed steal.
    g.RunnerGoing[3] = 0;
    if (firstGoing && thrown) TellThrowToSecond(p, delayed);
  }

  r.RunnerName = RunnerLastName(p, 3);
  g.play.grounder.BaseCoachPromptText = r.RunnerName + " is trying for home";
  if (delayed) {
    PlayLinePresentation& d = CurrentLineData(p);
    // Leaves the 105 set with the throw to second in place; only a line without an animation gets
    // 13.
    if (d.LineAnimationCode == 0) d.LineAnimationCode = 13;
    PlaceFielderAbove(p, 2, 4, 40);
    PlaceRunnerPartway(p, 3, 4);
  }

  if (loneHome) {
    StealHomeAlone(p);
    return;
  }

  // Wipes the answer about the throw to second before the question about the cut can be put.
  g.play.BaseCoachChoice = "N";
  // The cut is asked about only if there is a throw to cut, since the short-circuit keeps
  // DecideCut from running otherwise.
  if (delayed && thrown && DecideCut(p)) s.CutThrowDecision = "Y";
  bool cut = s.CutThrowDecision == "Y";
  if (cut) {
    g.play.RunnerSafe = Draw(p, 100) <= s.HomeStealChance ? "Y" : "N";
    NarrateRunnerStealingHome(p);
    RecordRunnerAtHome(p);
  }
  // The throw went through to second, so the man from first is played on. Occupancy is tested
  // again in case the base has been emptied.
  if (firstGoing && thrown && !cut && g.Runners.RunnerOnBase(1) != 0) {
    g.play.RunnerSafe = Draw(p, 100) <= StealChance(g, 1) ? "Y" : "N";
    NarrateThrowToSecondOnSteal(p);
    RecordRunnerAtSecond(p);
    if (g.play.RunnerSafe == "Y") AdvanceRunnerOneBase(p, 1);
    // Outs are looked at after the play at second: if that made three, the man on third does not
    // score.
    if (g.Outs < 3 && g.RunnerGoing[3] == 1 && g.Runners.RunnerOnBase(3) != 0) StealHomeBehindThrow(p);
    return;
  }
  // Left are the steal with no throw and the one where the throw was cut. In the second case a
  // third out at the plate stops the man from first being credited.
  if (g.Outs < 3 && firstGoing && g.Runners.RunnerOnBase(1) != 0 && (!thrown || cut)) StealSecondUncontested(p);
}

void NarrateThrowToSecondOnSteal(Program& p) {
  GameState& g = GameOf(p);
  int s1 = StealChance(g, 1);
  AppendTextLine(p, "..");
  CurrentLineData(p).LineAnimationCode = 102;
  PlaceRunnerAtBase(p, 2);
  PlaceFielderAbove(p, g.play.ReceivingFielder, PlayedRunnerBaseOf(p) + 1, 40);
  ShowPlayByPlayLine(p);

  // A chance of 60 with a draw of 25 is below 65 and so close; from 90 up it cannot be close.
  bool close = s1 < 40 + Draw(p, 50);
  if (close) {
    if (Draw(p, 2) == 1) AppendShownLine(p, Trim(PhraseText(p, 114, "it'll be close")));
    if (Draw(p, 2) == 1) {
      std::string slide = Draw(p, 2) == 1 ? Trim(PhraseText(p, 227, "slides")) : Trim(PhraseText(p, 322, "with a head first dive"));
      AppendShownLine(p, RunnerLastName(p, 1) + " " + slide);
    }
    if (Draw(p, 30) == 1) {
      if (Draw(p, 10) <= 3) {
        AppendShownLine(p, Trim(PhraseText(p, 172, "low throw")));
        if (Draw(p, 5) == 1) AppendShownLine(p, " " + Trim(PhraseText(p, 168, "digs it out!")));
      } else {
        AppendShownLine(p, Trim(PhraseText(p, 171, "high throw")));
        if (Draw(p, 5) == 1) {
          AppendShownLine(p, " " + Trim(PhraseText(p, 64, "leaps")) + "..");
          AppendShownLine(p, Trim(PhraseText(p, 170, "and comes down with it!")));
        }
      }
    }
    CurrentLineData(p).LineFieldSound = 3;
  }
  int a = Draw(p, 20), b = Draw(p, 15), c = Draw(p, 4);
  // An easy steal is told without a tag: at 93, with a = 10 and b = 2, both 85 and 92 are met. A
  // close play does not skip it.
  bool skipTag = !close && s1 > 75 + a && (s1 >= 90 + b || c == 1);
  FielderNameOf(p) = FielderDisplayName(p, g.play.ReceivingFielder);
  if (!skipTag && (Draw(p, 5) == 1 || close)) {
    PickTagPhrase(p);
    ShowPlayByPlayLine(p);
  }
  // Drawn outside the condition so that the count of draws here does not depend on how close the
  // play was.
  int d10 = Draw(p, 10), d3 = Draw(p, 3);
  if ((!skipTag && d10 == 1) || (close && d3 == 1)) AppendShownLine(p, "he is..");
  AppendShownLine(p, g.play.RunnerSafe == "Y" ? "safe!" : "out!");
}

// Serves both the lone steal and the cut throw, told apart by CutThrowDecision. RunnerSafe must
// already be decided, and the man must still be on third, since the closing note looks him up
// there; the callers therefore record the result afterwards.
void NarrateRunnerStealingHome(Program& p) {
  GameState& g = GameOf(p);
  StealPlayFlags& s = g.play.steals;
  if (s.CutThrowDecision == "Y") {
    AppendTextLine(p, FielderDisplayName(p, s.CoveringInfielder) + " cuts the throw");
    CurrentLineData(p).LineAnimationCode = 102;
    ShowPlayByPlayLine(p);
    AppendShownLine(p, Draw(p, 10) <= 3 ? "fires home" : "throws home");
  }
  CurrentLineData(p).LineAnimationCode = 104;
  PlaceRunnerAtBase(p, 4);
  CurrentLineData(p).LineRunnerTop -= 40;
  if (Draw(p, 10) <= 7) {
    FielderNameOf(p) = OtherFielderNameOf(p);
    PickTagPhrase(p);
    ShowPlayByPlayLine(p);
  }
  const char* call = g.play.RunnerSafe == "Y" ? "safe!" : "out!";
  // Starts the line afresh if there is nothing to add to, otherwise the call follows the tag
  // phrase.
  if (g.PlayLineCount == 0 || CurrentLine(p).empty()) SetTextLine(p, call);
  else AppendTextLine(p, call);
  ShowPlayByPlayLine(p);
  AddGameNote(p, g.BattingSide, g.Runners.RunnerOnBase(3), g.play.RunnerSafe == "Y" ? "stole home" : "out stealing home");
}

}  // namespace bb
