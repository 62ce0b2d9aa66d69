// The ground-ball handler: prepares the grounder's play state, plays the rare plays
// it owns (a bunt that hits the batter, a popped-up bunt, the smash to third for a
// triple play, an outfielder throwing out a slow runner), gives the opening lines,
// the batter's first notation and the fielder's credits, and hands the play to the
// grounder cases by base state, to the sacrifice bunt, or, with a runner on third
// and fewer than two out, to runner advancement.
#include <algorithm>
#include <cstdlib>

#include "program/program.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/scoring/play_log.h"
#include "program/random_draws.h"
#include "engine/runners/runner_advancement.h"
#include "engine/narration/fielding_narration.h"
#include "engine/narration/play_narration.h"
#include "engine/narration/narration_tools.h"
#include "platform/numbers/numbers.h"
#include "records/player/player_record.h"
#include "program/working_set.h"

namespace bb {
namespace {

bool IsBunt(const GameState& g) { return g.BuntOn; }
bool ThirdOccupiedAtStart(const GameState& g) { return g.BasesOccupied.Has(3); }

// The fielder of a bunt and the first flags of the play.
void PrepareGrounder(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  int& fielder = g.play.FielderPosition;
  if (IsBunt(g)) {
    if (fielder == 4) fielder = 3;
    if (fielder == 6) fielder = 5;
  }
  if (fielder == 0) fielder = 1;
  g.play.SecondBasemanCoveringFirst = "N";
  g.play.DivingPlayFlag = 0;
  g.play.RunnersGoOnContact = g.Outs == 2 ? 1 : 0;
  if (BatterResultTextOf(p).size() < 2) BatterResultTextOf(p) = g.BatterName;
  g.play.ErrorBases = 1;
  s.ThrowAcrossWorded = 0;
  s.ThrowToFirstWorded = 0;
  g.play.HitBehindRunner = 0;
}

// With a runner on first and nobody out, a right-handed contact hitter may
// push the ball to the right side behind the runner.
void MaybeHitBehindRunner(Program& p) {
  GameState& g = GameOf(p);
  int d6 = Draw(p, 6);
  int margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  if (g.BasesOccupied != Bases{1} || IsBunt(g) || g.Outs != 0 || g.PitcherSplit != 2 || !(margin < 3 || g.Inning <= d6)) {
    return;
  }
  double r = UniformDraw(p);
  int d3 = Draw(p, 3), d10 = Draw(p, 10);
  const PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
  bool contact = false;
  if (batter != nullptr) {
    const StatLine& line = batter->CombinedBattingLine;
    contact = 0.15 + 0.1 * r > static_cast<double>(line.Strikeouts) / (line.AtBats + 1);
  }
  if (d3 != 1 || !(d10 == 1 || contact)) return;
  g.play.HitBehindRunner = 1;
  g.play.FielderPosition = 3;
  g.BallHardness = "M";
  int zone = Draw(p, 10);
  g.BallLocation = zone <= 2 ? 30 : zone == 3 ? 43 : 3;
}

// A rare smash to third with runners on first and second and nobody out
// becomes a triple play.
void MaybeSetUpTriplePlay(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  g.play.TriplePlaySetUp = 0;
  g.play.ErrorRunnerBase = 1;
  s.ForcePlayErrorCounts = 0;
  s.RunnerOnSecondStep = 0;
  int d500 = Draw(p, 500), d9 = Draw(p, 9);
  if (d500 == 1 && BatterSpeed(p) <= d9 && g.BasesOccupied == Bases{1, 2} && g.PlayResult == "GB" && g.Outs == 0 &&
      !IsBunt(g) && !g.StealCalled && !RunnersMovingOnPitch(p)) {
    g.BallHardness = "L+";
    g.play.FielderPosition = 5;
    g.BallLocation = 50;
    g.play.TriplePlaySetUp = 1;
  }
}

// The fielder, the play's records and the runners as the play began.
void RecordFielderAndRunners(Program& p) {
  GameState& g = GameOf(p);
  int fielder = g.play.FielderPosition;
  p.working->RosterIndex = FielderIndexAt(p, fielder);
  if (FielderRangeAt(p, fielder) <= Draw(p, 9)) {
    BallTravelDrawOf(p) = static_cast<int>(RoundHalfEven(BallTravelDrawOf(p) * UniformDraw(p)));
  }
  g.InningFielderLog.At(g.Inning, g.BattingSide, g.BatterIndex) = fielder;
  g.play.InitialFielderPosition = fielder;
  GrounderOf(p).BallMarkerText = "GB";
  for (std::size_t base = 1; base <= 3; ++base) {
    const RunnerValues& v = g.Runners.slot[base];
    g.EarnedPitcherAtPlayStart[base] = v.RunnerEarnedPitcher;
    g.PitcherOfRecordAtPlayStart[base] = v.RunnerPitcherOfRecord;
    g.PassedBallMarkAtPlayStart[base] = v.RunnerPassedBallMark;
  }
}

// The bunt hits the batter: he is out, the catcher making the putout.
void ResolveBuntHitsBatter(Program& p) {
  GameState& g = GameOf(p);
  DescribeBunt(p);
  AppendTextLine(p, g.BatterName + (Draw(p, 10) == 1 ? " stepped on the ball" : " ran into the bunt"));
  AppendTextLine(p, "and he's out");
  g.Outs += 1;
  g.ErrorAdjustedOuts += 1;
  if (g.QuickPlayMode != 1) CueCrowdForOut(p);
  g.play.ReceivingFielder = 2;
  CreditPitcherOuts(p, 1);
  CreditPutout(p, 2);
}

// The rest of the grounder state is cleared.
void ClearGrounderState(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  g.play.FielderBobbled = 0;
  g.play.PoppedBuntCaught = 0;
  g.play.LeftSideBallFlag = 0;
  s.LeftTheBag = 0;
  s.ThirdRunnerHeldOnForce = 0;
  s.SlideTakeoutRemark = 0;
  s.RaceToBag = 0;
  g.play.SacrificeCredit = 0;
  s.ThrowWordingDone = 0;
  g.play.UnassistedPlayFlag = 0;
  g.play.DoublePlayAttempt = "N";
  g.play.ForcePlayResolved = "N";
  g.play.ErrorGaveNoExtraBase = "N";
}

// A bad bunt with runners on and fewer than two out may be popped up.
bool MaybePopUpBunt(Program& p) {
  GameState& g = GameOf(p);
  if (g.BasesOccupied.Empty() || g.Outs >= 2 || g.play.BuntDownDescribed == 1 || g.play.BuntOnGroundDescribed == 1) {
    return false;
  }
  int d12 = Draw(p, 12), d5 = Draw(p, 5);
  if (g.PlayResult != "BADBUNT" || !IsBunt(g) || !(d12 == 1 || (SqueezeOnFlag(p) && d5 == 1))) return false;
  ResolvePoppedBuntWithRunners(p);
  g.play.PoppedBuntCaught = 1;
  g.PlayResult = "PO";
  return true;
}

// A ball through the infield on which an outfielder throws out a slow runner.
void MaybeOutfielderForce(Program& p) {
  GameState& g = GameOf(p);
  if (g.BuntOn || Draw(p, 3000) != 1) return;
  int speed = 0, fielder = 0;
  bool out = false;
  if (g.BasesOccupied.Empty()) {
    speed = BatterSpeed(p);
    fielder = 9;
    int d3 = Draw(p, 3), d50 = Draw(p, 50), d5 = Draw(p, 5);
    out = speed <= d3 || (d50 == 1 && speed <= d5);
  } else if (g.BasesOccupied == Bases{1} || g.BasesOccupied == Bases{1, 2}) {
    bool first = g.BasesOccupied == Bases{1};
    speed = RunnerSpeed(p, first ? 1 : 2);
    fielder = first ? 8 : 7;
    int d5 = Draw(p, 5), d10 = Draw(p, 10), d8 = Draw(p, 8);
    out = speed <= d5 || (g.Outs < 2 && d10 == 1 && speed <= d8);
  }
  if (!out) return;
  g.play.FielderPosition = fielder;
  g.BallLocation = fielder;
  g.BallHardness = "L+";
  g.play.InitialFielderPosition = fielder;
}

// The summary and the sacrifice credit.
void OpenSummary(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  s.FielderWord = FielderWordOf(g.play.FielderPosition);
  g.ScoringSummaryText = BatterResultTextOf(p);
  g.ScoringSummaryText.append(IsBunt(g) ? " bunted to " : " grounded to ").append(s.FielderWord);
  s.BaseCoachPromptText = g.ScoringSummaryText;
  g.play.DivingPlayFlag = 0;
  s.PulledOffBag = 0;
  s.DoublePlayFielders.fill(0);
  g.play.CatchErrorFlag = "N";
  g.play.FieldingErrorFlag = "N";
  if (g.Outs <= 1 && (g.PlayResult == "GOODBUNT" || g.PlayResult == "BUNT-ERROR") && !g.BasesOccupied.Empty()) {
    g.play.SacrificeCredit = 1;
  }
}

// The opening lines, the batter's first notation and the fielder's name.
void OpenNarrationAndNotation(Program& p) {
  GameState& g = GameOf(p);
  int fielder = g.play.FielderPosition;
  if (!IsBunt(g)) BeginGrounderDescription(p);
  else DescribeBunt(p);
  if (fielder > 6) AppendTextLine(p, PhraseText(p, 69, "base hit"));
  std::string cell = IsBunt(g) ? "B" : g.play.DeflectedOffPitcher == "Y" ? "G1" : "G";
  cell.append(std::to_string(fielder)).append(" ");
  SetBatterNotation(p, cell);
  SetFielderName(p, FielderNameOf(p), fielder);
}

void MarkGreatPlay(Program& p, int fielder) {
  CreditGreatPlay(p, fielder);
  CurrentLineData(p).LineFieldingHighlight = fielder;
}

// Range plays, diving stops, the battery's great plays and the
// fielding line.
void CreditFielding(Program& p) {
  GameState& g = GameOf(p);
  int fielder = g.play.FielderPosition;
  if (g.play.DivingPlayFlag != 1 && fielder > 0 && fielder != g.BallLocation && g.PlayoffGameFlag != "Y") {
    CreditRangePlay(p, fielder);
  }
  if (g.play.DivingPlayFlag == 1) {
    if (Draw(p, 10) <= 7) {
      SetTextLine(p, PhraseText(p, 265, "diving stab by") + " " + FielderNameOf(p) + "!");
      g.play.DiveDescribed = 1;
    } else if (Draw(p, 10) <= 2) {
      AppendTextLine(p, "he's got it!");
    } else {
      AppendTextLine(p, PhraseText(p, 70, "fields it") + "!");
    }
    MarkGreatPlay(p, fielder);
    int d10 = Draw(p, 10), d7 = Draw(p, 7);
    if (d7 == 1 && FielderRangeAt(p, fielder) >= d10) CurrentLineData(p).LineFieldingHighlight = fielder + 100;
  }
  if (fielder <= 2 && g.play.DivingPlayFlag != 1 && g.play.LeapingPlayFlag != 1 &&
      !(fielder == g.BallLocation && g.BallHardness == "M")) {
    if (Draw(p, 2) == 1 && FielderRangeAt(p, fielder) > 9) MarkGreatPlay(p, fielder);
  }
  if (g.play.DivingPlayFlag != 1 && !IsBunt(g)) DescribeInfieldFielding(p);
}

// The 5-4-3 triple play of the smash to third with runners on first and second.
void ResolveGroundBallTriplePlay(Program& p) {
  GameState& g = GameOf(p);
  g.HighlightMarked = "Y";
  AppendTextLine(p, "steps on 3rd");
  PlaceFielderAtBase(p, g.PlayLineCount, 4, 2);
  AppendTextLine(p, "to second");
  CurrentLineData(p).LineAnimationCode = 102;
  PlaceFielderAtBase(p, g.PlayLineCount, 3, 1);
  AppendTextLine(p, "to first");
  CurrentLineData(p).LineAnimationCode = 101;
  AppendTextLine(p, "triple play!");
  g.play.TriplePlayMade = 1;
  g.hitGame.TriplePlaysBySide[static_cast<std::size_t>(g.FieldingSide)] += 1;
  g.ScoringSummaryText = BatterResultTextOf(p) + " ground into a triple play";
  AppendBatterNotation(p, "43/tp ");
  g.Outs += 3;
  g.ErrorAdjustedOuts += 3;
  CreditPitcherOuts(p, 3);
  for (int position : {5, 4}) {
    CreditPutout(p, position);
    CreditAssist(p, position);
    CreditTriplePlay(p, position);
  }
  CreditPutout(p, 3);
  CreditTriplePlay(p, 3);
}

// The play goes on by base state, as a sacrifice, or to runner advancement.
void HandOver(Program& p) {
  GameState& g = GameOf(p);
  if (g.play.TriplePlaySetUp == 1) {
    ResolveGroundBallTriplePlay(p);
    return;
  }
  if (ThirdOccupiedAtStart(g) && g.Outs <= 1) {
    g.PlayContinuation = "GB-CONTINUE";
    if (!PlayShown(g)) ResolveRunnerHomeOnGrounder(p);
    return;
  }
  if (g.Outs == 3) {
    g.play.SacrificeCredit = 0;
    return;
  }
  if (g.PlayResult == "GB" || g.PlayResult == "BADBUNT") ResolveGroundBallRunners(p);
  else if (g.PlayResult == "GOODBUNT") ResolveSacrificeBunt(p);
  StorePlayLogText(p, g.ScoringSummaryText);  // the log keeps the text's first kPlayLogTextWidth characters
  int d30 = Draw(p, 30);
  if (g.play.DivingPlayFlag == 1 && g.play.FieldingErrorFlag != "Y" && g.play.CatchErrorFlag != "Y" && d30 == 1) {
    DescribeFielderAmazement(p);
  }
}

}  // namespace

void ResolveGroundBall(Program& p) {
  GameState& g = GameOf(p);
  PrepareGrounder(p);
  MaybeHitBehindRunner(p);
  MaybeSetUpTriplePlay(p);
  RecordFielderAndRunners(p);
  g.play.DoublePlayChance = -99;
  ComputeDoublePlayChance(p);
  CreditAtBat(p);

  if (IsBunt(g) && Draw(p, 250) == 1) g.play.BuntHitsBatter = 1;
  if (g.play.BuntHitsBatter == 1) {
    ResolveBuntHitsBatter(p);
    g.ScoringSummaryText = BatterResultTextOf(p) + " hit by his bunt";
    SetBatterNotation(p, "B");
    SetBatterNotation(p, "2");
    SetBatterNotation(p, "u ");
    return;
  }
  ClearGrounderState(p);
  if (MaybePopUpBunt(p)) return;

  GrounderPlayFlags& s = GrounderOf(p);
  s.ErrorFielderPosition = g.play.FielderPosition;
  s.ErrorFielderIndex = FielderIndexAt(p, g.play.FielderPosition);
  MaybeOutfielderForce(p);
  OpenSummary(p);
  OpenNarrationAndNotation(p);
  CreditFielding(p);
  if (g.Outs == 2) g.InfieldDefense = "NORMAL";
  HandOver(p);
}

}  // namespace bb
