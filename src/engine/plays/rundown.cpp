// Rundowns: a grounder on which a runner on second or third is caught off his base.
// The fielder of the grounder chases him; he is tagged out or gets back, and except
// on a double play the batter ends on first.
#include "program/program.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_state.h"
#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/scoring/scoring.h"
#include "engine/narration/fielding_narration.h"
#include "engine/narration/play_narration.h"

namespace bb {
namespace {

bool IsBunt(const GameState& g) { return g.BuntOn; }

std::string BaseWord(int base) { return base == 2 ? "2nd" : "3rd"; }

std::string DirectionWords(int position) {
  static const char* const kWords[] = {"", "to the pitcher", "to the catcher", "to first",
                                       "to second", "to third", "to short"};
  return position >= 1 && position <= 6 ? kWords[position] : "";
}

// The fielder of the rundown grounder and the base the runner is caught off.
void PickRundownFielder(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  int& fielder = g.play.FielderPosition;
  if (g.BasesOccupied == Bases{2}) {
    int k = Draw(p, 10);
    fielder = k == 1 ? 4 : k <= 5 ? 6 : 5;
    s.RundownBase = 2;
  } else {
    fielder = Draw(p, 3) == 1 ? 6 : 5;
    s.RundownBase = 3;
    if (g.BasesOccupied == Bases{2, 3} && g.Inning < 9 && Draw(p, 5) == 1) s.RundownBase = 2;
  }
  if (Draw(p, 20) == 1) fielder = Draw(p, 3) + 3;
  if (Draw(p, 3) == 1) fielder = 1;
  g.BallLocation = fielder;
}

// The batter reaches first on the play.
void PutBatterSafeAtFirst(Program& p) {
  GameState& g = GameOf(p);
  AppendTextLine(p, g.BatterName + " is safe at first");
  PutBatterOnFirst(p, true);
  AppendBatterNotation(p, ",B1 ");
  SetLineBallTarget(p, 1);
  CurrentLineData(p).LineAnimationCode = 199;
}

void CaughtOffLine(Program& p, int k, const std::string& runner, const std::string& base) {
  if (k == 1) SetTextLine(p, "they've got " + runner + " caught off " + base + "!");
  else SetTextLine(p, runner + " is caught off " + base + "!");
}

// After a tag of the runner off second the fielder may throw out the batter too.
void ThrowAfterTheTag(Program& p) {
  GameState& g = GameOf(p);
  int fielder = g.play.FielderPosition;
  AppendTextLine(p, "he throws to first");
  CurrentLineData(p).LineAnimationCode = 101;
  if (Draw(p, 2) != 1) {
    AppendTextLine(p, "safe");
    CueCrowdNoiseForLine(p);
    CurrentLineData(p).LineUmpireSound = 40;
    PutBatterOnFirst(p, true);
    return;
  }
  if (Draw(p, 5) == 1) {
    AppendTextLine(p, PhraseText(p, 138, "in time"));
    CurrentLineData(p).LineUmpireSound = 50;
  }
  AppendTextLine(p, PhraseText(p, 139, "double play"));
  g.Outs += 1;
  g.ErrorAdjustedOuts += 1;
  CueCrowdForOut(p);
  g.ScoringSummaryText += ", " + g.BatterName + " out at 1st";
  AppendBatterNotation(p, std::to_string(fielder) + "3/dp ");
  CreditPitcherOuts(p, 1);
  CreditAssist(p, fielder);
  CreditPutout(p, 3);
  CreditDoublePlay(p, fielder);
  CreditDoublePlay(p, 3);
  g.SideDoublePlays[static_cast<std::size_t>(g.FieldingSide)] += 1;
}

// A line of the chase: the chaser's throw to his partner (the line before gets the
// partner's move when it has none of its own).
void ChaseThrow(Program& p, int chaser, int partner, const std::string& runner, int code, int beforeCode, int partnerBase) {
  GameState& g = GameOf(p);
  if (Draw(p, 3) == 1) AppendTextLine(p, FielderDisplayName(p, chaser) + " is chasing " + runner);
  AppendTextLine(p, FielderDisplayName(p, chaser) + " throws to " + FielderDisplayName(p, partner));
  CurrentLineData(p).LineAnimationCode = code;
  g.play.ReceivingFielder = partner;
  int before = g.PlayLineCount - 1;
  if (before >= 1 && LineData(p, before).LineAnimationCode == 0) {
    LineData(p, before).LineAnimationCode = beforeCode;
    PlaceFielderAtBase(p, before, partner, partnerBase);
  }
}

void RundownOut(Program& p, int chaser, int partner, int base, const std::string& runner, int code) {
  GameState& g = GameOf(p);
  AppendTextLine(p, FielderDisplayName(p, partner) + " " + TrimRight(PhraseText(p, 232, "with the tag")));
  CurrentLineData(p).LineAnimationCode = code;
  AppendTextLine(p, runner + " is out");
  g.Outs += 1;
  g.ErrorAdjustedOuts += 1;
  if (g.QuickPlayMode != 1) CueCrowdForOut(p);
  g.ScoringSummaryText += ", " + runner + " out in rundown";
  CreditThrowOut(p, chaser, partner);
  ClearRunnerSlot(p, base);
}

bool RunnerBeatsRundown(Program& p, int base, int oneIn) {
  GameState& g = GameOf(p);
  g.play.RunnerSafe = "N";
  if (Draw(p, oneIn) == 1) g.play.RunnerSafe = "Y";
  if (Draw(p, 5) == 1 && RunnerSpeed(p, base) >= Draw(p, 5) + 5) g.play.RunnerSafe = "Y";
  return g.play.RunnerSafe == "Y";
}

void ResolveRundownOffSecond(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  int fielder = g.play.FielderPosition;
  const std::string runner = s.RunnerName;
  if ((fielder == 5 || fielder == 6) && Draw(p, 2) == 1) {
    AppendBatterNotation(p, "u ");
    g.ScoringSummaryText += ", " + runner + " tagged out";
    g.Outs += 1;
    g.ErrorAdjustedOuts += 1;
    CaughtOffLine(p, Draw(p, 10), runner, BaseWord(2));
    AppendTextLine(p, FielderDisplayName(p, fielder) + " tags him");
    if (g.QuickPlayMode != 1) CueCrowdForOut(p);
    CreditPitcherOuts(p, 1);
    CreditPutout(p, fielder);
    ClearRunnerSlot(p, 2);
    CurrentLineData(p).LineAnimationCode = 302 + 10 * fielder;
    if (g.Outs >= 3) return;
    if (Draw(p, 2) == 1) {
      PutBatterSafeAtFirst(p);
      return;
    }
    ThrowAfterTheTag(p);
    return;
  }
  int partner = fielder == 4 ? 6 : 4;
  ChaseThrow(p, fielder, partner, runner, 400 + partner, 90 + partner, 2);
  int code = 302 + 10 * partner;
  if (RunnerBeatsRundown(p, 2, 10)) {
    AppendTextLine(p, runner + " is safe at 2nd!");
    AppendBatterNotation(p, ",22 ");
    g.ScoringSummaryText += ", " + runner + " safe in rundown";
    CurrentLineData(p).LineAnimationCode = code;
  } else {
    AppendBatterNotation(p, std::to_string(fielder) + std::to_string(partner) + "u ");
    RundownOut(p, fielder, partner, 2, runner, code);
  }
  PutBatterSafeAtFirst(p);
}

void ResolveRundownOffThird(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  int chaser = g.play.FielderPosition;
  s.RunnerName = RunnerLastName(p, 3);
  const std::string runner = s.RunnerName;
  PlayLinePresentation& here = CurrentLineData(p);
  here.LineRunnerLeft = static_cast<int>(0.7 * BaseScreenLeft(3) + 0.3 * BaseScreenLeft(4));
  here.LineRunnerTop = static_cast<int>(0.7 * BaseScreenTop(3) + 0.3 * BaseScreenTop(4));
  ChaseThrow(p, chaser, 2, runner, 402, 92, 4);
  int before = g.PlayLineCount - 1;
  if (before >= 1 && LineData(p, before).LineAnimationCode == 92 && LineData(p, before).LineFielder == 2) {
    LineData(p, before).LineFielderLeft = (BaseScreenLeft(3) + BaseScreenLeft(4)) / 2;
    LineData(p, before).LineFielderTop = (BaseScreenTop(3) + BaseScreenTop(4)) / 2;
  }
  AppendBatterNotation(p, "2 ");
  if (RunnerBeatsRundown(p, 3, 20)) {
    AppendTextLine(p, runner + " is safe at 3rd!");
    g.ScoringSummaryText += ", " + runner + " safe in rundown";
    AppendBatterNotation(p, ",33 ");
    CurrentLineData(p).LineAnimationCode = 323;
  } else {
    AppendBatterNotation(p, "2u ");
    RundownOut(p, chaser, 2, 3, runner, 323);
  }
  PutBatterSafeAtFirst(p);
}

}  // namespace

void ResolveRundown(Program& p) {
  GameState& g = GameOf(p);
  const Bases bases = g.BasesOccupied;
  if (bases != Bases{2} && bases != Bases{3} && bases != Bases{2, 3}) {
    // Nobody can be caught off second or third: the ball is an ordinary grounder.
    g.PlayResult = "GB";
    ResolveGroundBall(p);
    return;
  }
  CreditAtBat(p);
  PickRundownFielder(p);
  int fielder = g.play.FielderPosition;
  AppendBatterNotation(p, "G" + std::to_string(fielder) + " ");
  g.BallHardness = "L";
  if (Draw(p, 3) == 1) g.BallHardness = "L+";
  if (Draw(p, 10) == 1) g.BallHardness = "M";
  BeginGrounderDescription(p);
  g.ScoringSummaryText = BatterSummaryText(p) + (IsBunt(g) ? " bunted " : " grounded ") + DirectionWords(fielder);
  GrounderPlayFlags& s = GrounderOf(p);
  s.RunnerName = RunnerLastName(p, s.RundownBase);
  std::string base = BaseWord(s.RundownBase);
  int k = Draw(p, 10);
  if (k == 1) AppendTextLine(p, "they've got " + s.RunnerName + " caught off " + base + "!");
  else if (k == 2) AppendTextLine(p, s.RunnerName + " is caught off " + base + "!");
  else if (k == 3) AppendTextLine(p, "they have " + s.RunnerName + " in a rundown!");
  else AppendTextLine(p, "they've got " + s.RunnerName + " in a rundown!");
  // The rundown follows the opening: the runner named as caught off his base is the
  // one run down.
  if (s.RundownBase == 2) ResolveRundownOffSecond(p);
  else ResolveRundownOffThird(p);
}

}  // namespace bb
