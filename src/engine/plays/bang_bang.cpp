// Bang-bang plays: a grounder or bunt on which the batter and the throw reach first
// at almost the same moment. The handler sets up the ball, decides out or safe,
// tells the lead-in and hands the play to the out or the safe call; afterwards a
// runner who reached third may try to score.
#include <algorithm>

#include "program/program.h"
#include "engine/picker/batted_ball.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/scoring/scoring.h"
#include "engine/narration/fielding_narration.h"
#include "engine/narration/play_narration.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "program/working_set.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


bool IsBunt(const GameState& g) { return g.BuntOn; }

// The fielder, zone, hardness and depth of the grounder, drawn as the result picker
// draws them for a ball in play.
void PickGrounderDetail(Program& p) {
  GameState& g = GameOf(p);
  BattedBallContext c;
  c.PlayResult = g.PlayResult;
  c.BuntOn = IsBunt(g);
  c.SqueezeOn = SqueezeOnFlag(p);
  c.HitAndRunOn = HitAndRunFlag(p);
  c.RunAndHitOn = RunAndHitFlag(p);
  c.BangBang = true;
  c.InfieldDefense = g.InfieldDefense;
  c.OutfieldDefense = g.OutfieldDefense;
  c.BasesOccupied = g.BasesOccupied;
  c.Outs = g.Outs;
  c.BatterHand = g.PitcherSplit;
  c.Batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
  // A putout factor of zero or less is passed as 1, so the picker is never handed a factor that is
  // not positive.
  for (int pos = 1; pos <= 9; ++pos) {
    c.Fielders[At(pos)] = FielderAt(p, pos);
    c.RangeAtPosition[At(pos)] = FielderRangeAt(p, pos);
    c.OutfieldPutoutFactors[At(pos)] = g.OutfieldPutoutFactors[At(pos)] > 0 ? g.OutfieldPutoutFactors[At(pos)] : 1;
  }
  c.FlyBallFactor = g.FlyBallFactor;
  BattedBallDetail d;
  // The present fielder goes in as the starting value and is read back afterwards, because the
  // picker may replace him.
  d.FielderPosition = g.play.FielderPosition;
  PickBattedBallDetail(p, c, d);
  g.play.FielderPosition = d.FielderPosition;
  g.BallLocation = d.BallLocation;
  g.BallHardness = d.BallHardness;
  g.HitDepth = d.HitDepth;
}

// The batter as the announcer calls him: his name, or his first name alone when the
// announcer favours his side.
std::string CalledName(Program& p) {
  GameState& g = GameOf(p);
  // The draw is made only when the announcer favours the batting side. It is made afresh on each
  // call, so two remarks in one play can name the batter differently; without a record the usual
  // name is used.
  if (g.NarratorFavoredSide == g.BattingSide && Draw(p, 3) == 1) {
    if (const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex)) return Trim(r->FirstName);
  }
  return g.BatterName;
}

// The ball of a grounder (a bunt keeps the one the driver chose).
void SetUpBall(Program& p) {
  GameState& g = GameOf(p);
  if (!IsBunt(g)) {
    // The picker is shown a plain grounder; the result becomes BANG only after the ball is settled
    // and before the description begins.
    g.PlayResult = "GB";
    PickGrounderDetail(p);
  }
  // This replaces the hardness the picker drew. The tests that follow can only soften it: a 30
  // percent chance of M falls to 9 percent for fielders 1 to 4, since another 7 in 10 turn soft,
  // and to nothing for the pitcher or a bunt.
  g.BallHardness = Draw(p, 10) <= 7 ? "S" : "M";
  int fielder = g.play.FielderPosition;
  if (IsBunt(g) || fielder == 1) g.BallHardness = "S";
  if (fielder < 5 && Draw(p, 10) <= 7) g.BallHardness = "S";
  // With draws of 1 to 4 the limit runs from 4 to 7: a batter of speed 4 or less always gets a
  // soft ball, and one of speed 8 or more is unaffected.
  if (BatterSpeed(p) <= Draw(p, 4) + 3) g.BallHardness = "S";
  if (!IsBunt(g)) {
    // The rare hard ball through to right field. It has to come after the softening tests, which
    // would otherwise overwrite L+. A batter of speed 3 passes the inner speed test on 8 draws in
    // 10, one of speed 10 on 1 in 10.
    if (Draw(p, 135) == 1 && (Draw(p, 500) == 1 || BatterSpeed(p) <= Draw(p, 10))) {
      g.play.DivingPlayFlag = 0;
      g.BallHardness = "L+";
      g.play.FielderPosition = 9;
      g.BallLocation = 9;
    }
    g.PlayResult = "BANG";
    BeginGrounderDescription(p);
  }
}

// A bunt down a line that the fielder lets roll, and it stays fair.
void MaybeLetItRoll(Program& p) {
  GameState& g = GameOf(p);
  // Only a bunt can arrive here with S, as SetUpBall has just left a grounder at BANG. Calling
  // this after the grounder's own safe-or-out draw would let grounders through as well.
  if (g.PlayResult != "S" || (g.BallLocation != 30 && g.BallLocation != 50) || Draw(p, 3) != 1) return;
  // The flag also silences the fielding description and the speed remarks later in the play.
  g.play.BuntLetRoll = 1;
  AppendTextLine(p, FielderDisplayName(p, g.play.FielderPosition) + (Draw(p, 10) <= 3 ? " lets it roll" : " is letting it roll"));
  CurrentLineData(p).LineAnimationCode = 13;
  SetLineBallTarget(p, 1);
  AppendTextLine(p, Draw(p, 10) <= 3 ? "the ball stayed fair" : "it stayed fair");
}

// The call may be offered for review.
void OfferReview(Program& p) {
  GameState& g = GameOf(p);
  // Made before the play is resolved, so ResolveBangBangPlay checks the two throw flags again at
  // the end and withdraws the offer if the play turned out to have no contest at first.
  if (g.Runners.slot[3].RunnerOnBase != 0 || g.play.ThrowToFirstMade == 1 || g.play.NoThrowMade == 1) return;
  if (Draw(p, 10) > 4) return;
  bool safe = g.PlayResult == "S";
  g.play.ReviewablePlayCode = safe ? "BANGBANG-SAFE" : "BANGBANG-OUT";
  // The side hurt by the call is the one that may challenge: the fielders on safe, the batters on
  // out.
  g.play.ChallengingSide = safe ? g.FieldingSide : g.BattingSide;
}

// The hurry and the batter's speed.
void SpeedRemarks(Program& p) {
  GameState& g = GameOf(p);
  if (g.play.BuntLetRoll == 1) return;
  if (g.play.FielderPosition < 7 && Draw(p, 3) == 1) AppendTextLine(p, PhraseText(p, 158, "he'll have to hurry"));
  p.working->RosterIndex = g.BatterIndex;
  int speed = BatterSpeed(p);
  // Speed 9 qualifies on half the draws and 10 on all of them, while the slow remark below needs a
  // speed under 4. The two can therefore never both be made about one batter.
  if (Draw(p, 3) == 1 && speed >= Draw(p, 2) + 8) {
    AppendTextLine(p, CalledName(p) + " " + PhraseText(p, 249, "has good speed"));
    g.play.RunnerSpeedRemarked = 1;
  }
  if (Draw(p, 5) == 1 && speed < Draw(p, 4)) {
    AppendTextLine(p, CalledName(p) + " " + PhraseText(p, 250, "is a slow runner"));
    g.play.RunnerSpeedRemarked = 1;
  }
}

// A runner who went from second to third on the play tries to score.
void RunnerTriesToScore(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  int onThird = g.Runners.slot[3].RunnerOnBase;
  // Only before the last regulation inning, with an out to spare, and only for the man who began
  // the play on second and now stands on a third base that was empty at the start.
  if (g.Inning >= g.RegulationInnings || g.Outs >= 3 || g.RunnerAtPlayStart[3] != 0 || onThird == 0 ||
      onThird != g.RunnerAtPlayStart[2]) {
    return;
  }
  // The speed tests judge the runner on third.
  int speed = RunnerSpeed(p, 3);
  // The three tests must all pass. Speed 10 clears every speed limit, so he goes 5 times in 100
  // with two out, and 5 in 1000 with fewer, where the second test adds a 1 in 10 draw. Speed 7 or
  // less never goes.
  if (!(Draw(p, 100) <= 5 && speed >= Draw(p, 3) + 7)) return;
  if (!(g.Outs == 2 || (Draw(p, 10) == 1 && speed >= Draw(p, 3) + 7))) return;
  if (!(speed >= Draw(p, 5) + 5 || (Draw(p, 10) == 1 && speed >= Draw(p, 7) + 3))) return;
  s.RunnerName = RunnerLastName(p, 3);
  AppendTextLine(p, s.RunnerName + " is trying to score!");
  CurrentLineData(p).LineAnimationCode = 104;
  PlaceRunnerAtBase(p, 4);
  g.play.RunnerSafe = "N";
  // Two chances to be safe: 70 percent outright, then 80 percent times a speed draw. Speed 8 fails
  // both with 0.3 * (1 - 0.8 * 0.8), about 11 percent.
  if (Draw(p, 10) <= 7) g.play.RunnerSafe = "Y";
  if (Draw(p, 10) <= 8 && Draw(p, 10) <= speed) g.play.RunnerSafe = "Y";
  if (g.play.RunnerSafe != "Y") {
    g.ScoringSummaryText += ", " + s.RunnerName + " out at home";
    AppendTextLine(p, "he's out!");
    g.Outs += 1;
    ClearRunnerSlot(p, 3);
    // Whoever took the previous throw now makes this one, so after a 6 to 3 play the credit goes 3
    // to 2. The old receiver must be copied before the catcher overwrites him.
    g.play.FielderPosition = g.play.ReceivingFielder;
    g.play.ReceivingFielder = 2;
    CreditThrowOut(p, g.play.FielderPosition, 2);
    return;
  }
  AppendTextLine(p, "he's safe!");
  AppendBatterNotation(p, ",2H ");
  // The runner has to be moved from third to slot 4 first, since ScoreRunner is asked to score the
  // man in slot 4.
  AdvanceRunnerOneBase(p, 3);
  ScoreRunner(p, 4);
}

// The out: who takes the throw at first.
void ChooseBangBangReceiver(Program& p) {
  GameState& g = GameOf(p);
  int fielder = g.play.FielderPosition;
  // Leaving the receiver at 3 when the first baseman fielded the ball means he keeps it himself,
  // which ResolveBangBangOut reads as an unassisted race to the bag. The zone tests send the
  // pitcher over instead, and on a bunt the second baseman replaces either choice.
  g.play.ReceivingFielder = 3;
  if (fielder == 3) {
    if (g.BallLocation == 43) g.play.ReceivingFielder = 1;
    if (g.BallLocation == 3 && Draw(p, 2) == 1) g.play.ReceivingFielder = 1;
    if (g.BallLocation == 30 && Draw(p, 3) < 3) g.play.ReceivingFielder = 1;
    if (IsBunt(g)) g.play.ReceivingFielder = 4;
  }
  if (fielder == 1) {
    // The pitcher keeps the ball 1 time in 20; otherwise 1 time in 5 his range is tested against 2
    // to 10. With range 10 that totals 0.05 + 0.95 * 0.2, or 24 percent; with range 1 it stays at
    // 5.
    bool himself = Draw(p, 20) == 1;
    if (!himself && Draw(p, 5) == 1) {
      const PlayerRecord* pitcher = FielderAt(p, 1);
      himself = pitcher != nullptr && pitcher->FieldingRange[0] >= Draw(p, 9) + 1;
    }
    if (himself) {
      g.play.ReceivingFielder = 1;
      g.play.PitcherCoveringFirst = "N";
    }
  }
}

// The out: the throw to first.
void BangBangThrowLine(Program& p) {
  GameState& g = GameOf(p);
  int fielder = g.play.FielderPosition, receiver = g.play.ReceivingFielder;
  // One line is added here and the choices below rewrite its text, so the last one that applies
  // wins: a long throw from zone 50 replaces the mention of a covering fielder.
  AppendTextLine(p, TrimRight(PhraseText(p, 159, "throws to first")));
  if (receiver == 1) {
    g.play.PitcherCoveringFirst = "Y";
    SetTextLine(p, "he throws to " + FielderDisplayName(p, 1) + " covering");
  } else if (receiver == 4) {
    g.play.SecondBasemanCoveringFirst = "Y";
    SetTextLine(p, "he throws to " + FielderDisplayName(p, 4) + " covering");
  }
  if (g.BallLocation == 50 && g.BallHardness != "S" && Draw(p, 2) == 1) SetTextLine(p, PhraseText(p, 248, "long throw to first"));
  CurrentLineData(p).LineAnimationCode = 101;
  PlaceFielderAtBase(p, g.PlayLineCount, 3, 1);
  // An outfielder's throw gets an exclamation mark; trailing blanks are trimmed so that it sits
  // against the last word.
  if (fielder > 6) SetTextLine(p, TrimRight(CurrentLine(p)) + "!");
}

void UmpireCallsOut(Program& p) {
  CurrentLineData(p).LineUmpireSound = 50;
  CueCrowdForOut(p);
}

// The out: the call.
void CallTheOut(Program& p, bool close) {
  GameState& g = GameOf(p);
  // An empty line is opened first because each branch then fills in the current line instead of
  // adding one.
  AppendTextLine(p, "");
  CurrentLineData(p).LineUmpireSound = 50;
  // Of ten draws, 1 and 2 give the suspense version, 4 the throw in time, 5 and 6 the close call,
  // and the remaining five a plain out.
  int k = Draw(p, 10);
  if (k <= 2) {
    SetTextLine(p, "he is..");
    // The umpire must stay silent on the lead-in; his sound moves to the line that carries the
    // word out.
    CurrentLineData(p).LineUmpireSound = 0;
    AppendTextLine(p, "out!");
    UmpireCallsOut(p);
    // A reversed call, told only where replay reviews are off: 1 in 10 of the suspense cases, so 2
    // percent of calls. The cues already set for the out are wiped before the crowd reacts to
    // safe, then set again on the new out line. The batter is out either way.
    if (GameRulesOf(p).AllowReplayReviews != 1 && Draw(p, 10) == 1) {
      SetTextLine(p, "safe!");
      CurrentLineData(p).LineUmpireSound = 0;
      CurrentLineData(p).LineSoundCue = 0;
      CurrentLineData(p).LineSoundVolume = 0;
      CueCrowdNoiseForLine(p);
      AppendTextLine(p, "no");
      AppendTextLine(p, "out");
      UmpireCallsOut(p);
      AppendTextLine(p, "that's a bad call");
    }
  } else if (k == 4) {
    SetTextLine(p, PhraseText(p, 138, "in time"));
    AppendTextLine(p, TrimRight(PhraseText(p, 296, "to retire")) + " " + CalledName(p));
  } else if (k == 5 || k == 6) {
    SetTextLine(p, close ? std::string("out!") : CalledName(p) + " " + PhraseText(p, 295, "is out on a close call"));
    if (g.QuickPlayMode != 1) CueCrowdForOut(p);
  } else {
    SetTextLine(p, "out!");
  }
  RecordThrowLine(p);
  if (g.QuickPlayMode != 1) CueCrowdForOut(p);
  CurrentLineData(p).LineSoundVolume *= 1.5;
}

// The out: the fielder's great play.
void MaybeNicePlay(Program& p) {
  GameState& g = GameOf(p);
  int fielder = g.play.FielderPosition;
  // The first baseman's plays are left out. For the others, half pass the draw and the range must
  // then reach 7 to 10: range 7 earns praise on 1 draw in 8 overall, range 10 on 1 in 2.
  if (g.play.InitialFielderPosition == 3 || Draw(p, 2) != 1) return;
  if (RangeOf(p, g.FieldingSide, FielderIndexAt(p, fielder), g.play.InitialFielderPosition) < Draw(p, 4) + 6) return;
  AppendTextLine(p, TrimRight(PhraseText(p, 302, "nice play by")) + " " + FielderFirstName(p, fielder));
  CreditGreatPlay(p, fielder);
  CurrentLineData(p).LineFieldingHighlight = fielder;
}

// The out: the runners move on the out at first.
void RunnersOnTheOut(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  // Runners are handled from third back to first, so that each base is vacated before the man
  // behind moves up. The caller skips all of this on the third out, so no run scores then.
  if (g.Runners.slot[3].RunnerOnBase != 0) {
    s.RunnerName = RunnerLastName(p, 3);
    AppendTextLine(p, s.RunnerName + " scores");
    AdvanceRunnerOneBase(p, 3);
    ScoreRunner(p, 4);
    AppendBatterNotation(p, ",3H ");
    if (IsBunt(g)) g.play.SacrificeCredit = 1;
    PlaceRunnerAtBase(p, 4);
  }
  if (g.Runners.slot[2].RunnerOnBase != 0) {
    s.RunnerName = RunnerLastName(p, 2);
    bool holds = false;
    // The runner may hold only if nobody was on first at the start, as a man behind him would need
    // second base. Outs already includes the batter here. At speed 5 he holds with 1 - 0.7 * 2/3,
    // about 53 percent.
    if (g.RunnerAtPlayStart[1] == 0 && g.play.FielderPosition > 4 && g.Outs < 2) {
      if (Draw(p, 2) == 1 && RunnerSpeed(p, 2) <= Draw(p, 10)) holds = true;
      if (Draw(p, 3) == 1) holds = true;
    }
    if (holds) {
      AppendTextLine(p, s.RunnerName + " holds at second");
      PlaceRunnerAtBase(p, 2);
    } else {
      AppendTextLine(p, s.RunnerName + " goes to third");
      AdvanceRunnerOneBase(p, 2);
      AppendBatterNotation(p, ",23 ");
      PlaceRunnerAtBase(p, 3);
    }
  }
  if (g.Runners.slot[1].RunnerOnBase != 0) {
    s.RunnerName = RunnerLastName(p, 1);
    AppendTextLine(p, s.RunnerName + " goes to 2nd");
    AdvanceRunnerOneBase(p, 1);
    AppendBatterNotation(p, ",12 ");
    if (IsBunt(g)) g.play.SacrificeCredit = 1;
  }
}

void DisputeTheCall(Program& p) {
  GameState& g = GameOf(p);
  if (g.NarratorFavoredSide != g.BattingSide || Draw(p, 2) != 1) return;
  static const char* const kDispute[] = {"",
                                         "questionable call there",
                                         "he looked safe from up here",
                                         "it looked like he was safe",
                                         "it looked like he should have been called safe",
                                         "I'm not sure about that call",
                                         "it looks like the ump missed that one",
                                         "I don't like that call"};
  // Draws 1 to 7 pick a phrase from the table, whose empty entry 0 is never reached; 8 to 10 share
  // the phrase outside it.
  int k = Draw(p, 10);
  AppendTextLine(p, k <= 7 ? kDispute[k] : "he looked safe from here");
}

// The batter out at first on the close play.
void ResolveBangBangOut(Program& p) {
  GameState& g = GameOf(p);
  g.play.BangBangFlag = "Y";
  int fielder = g.play.FielderPosition;
  AppendBatterNotation(p, "G" + std::to_string(fielder) + " ");
  g.Outs += 1;
  g.ErrorAdjustedOuts += 1;
  ChooseBangBangReceiver(p);
  int receiver = g.play.ReceivingFielder;
  CreditThrowOut(p, fielder, receiver);
  // Completes the scorebook entry begun above: shortstop to first reads G6 3, a first baseman
  // alone G3 u.
  AppendBatterNotation(p, receiver == fielder ? "u " : std::to_string(receiver) + " ");

  // Bunts never take this path. The race tells its own call, whereas the throw path needs
  // CallTheOut to finish it.
  bool race = !IsBunt(g) && fielder == receiver && (fielder == 3 || fielder == 1);
  if (race) {
    g.play.UnassistedPlayFlag = 1;
    AppendTextLine(p, PhraseText(p, 167, "he'll take it to 1st himself"));
    CurrentLineData(p).LineAnimationCode = fielder == 1 ? 91 : 93;
    PlaceFielderAtBase(p, g.PlayLineCount, fielder, 1);
    NarrateRaceToTheBag(p);
  } else {
    BangBangThrowLine(p);
    bool close = Draw(p, 5) == 1;
    if (close) {
      AppendTextLine(p, PhraseText(p, 114, "it'll be close"));
      if (fielder < 7 && Draw(p, 2) == 1) SetTextLine(p, PhraseText(p, 156, "bang-bang play"));
    }
    CallTheOut(p, close);
    if (Draw(p, 3) == 1 && BatterSpeed(p) <= Draw(p, 3) + 1) AppendTextLine(p, "a little slow down the line");
  }
  MaybeNicePlay(p);
  // The out was counted at the top, so this test sees the total including the batter.
  if (g.Outs < 3) RunnersOnTheOut(p);
  DisputeTheCall(p);
}

}  // namespace

void NarrateRaceToTheBag(Program& p) {
  GameState& g = GameOf(p);
  // Any umpire call already attached to an earlier line is removed, so the call is heard only at
  // the end of the race. The limit keeps the line number within the stored lines.
  for (int n = 1; n <= std::min(g.PlayLineCount, kMaxPlayLines); ++n) LineData(p, n).LineUmpireSound = 0;
  AppendTextLine(p, PhraseText(p, 297, "it's a race to the bag"));
  int fielder = g.play.FielderPosition;
  // He dives on 1 draw in 10, or on half of the rest if his range beats a limit of 6 to 10; range
  // 6 or less gets only the first chance.
  if (Draw(p, 10) == 1 || (Draw(p, 2) == 1 && FielderRangeAt(p, fielder) > Draw(p, 5) + 5)) {
    AppendTextLine(p, FielderDisplayName(p, fielder) + " " + TrimRight(PhraseText(p, 300, "dives for the bag")));
  }
  PlaceFielderAtBase(p, g.PlayLineCount, 3, 1);
  bool safe = g.PlayResult == "S" || g.PlayResult == "BANGS";
  if (!safe) {
    AppendTextLine(p, "out!");
    CueCrowdForOut(p);
    CurrentLineData(p).LineUmpireSound = 50;
    RecordThrowLine(p);
  } else {
    AppendTextLine(p, "safe!");
    CueCrowdNoiseForLine(p);
    CurrentLineData(p).LineUmpireSound = 40;
  }
}

// Runs the whole play in a fixed order: ball, safe or out, summary text, lead-in remarks, then the
// safe or the out handler. A bunt comes in with its result decided and keeps it, whereas a
// grounder is decided here on an even draw. Later steps read PlayResult, so the draw must come
// before the review offer and the summary.
void ResolveBangBangPlay(Program& p) {
  GameState& g = GameOf(p);
  g.play.PitcherCoveringFirst = "N";
  g.play.SecondBasemanCoveringFirst = "N";
  if (BatterResultTextOf(p).size() < 2) BatterResultTextOf(p) = g.BatterName;
  g.play.BuntLetRoll = 0;
  // Stored before SetUpBall can choose another fielder; MaybeNicePlay judges by this earlier
  // position.
  g.play.InitialFielderPosition = g.play.FielderPosition;
  CreditAtBat(p);
  g.play.SacrificeCredit = 0;

  SetUpBall(p);
  MaybeLetItRoll(p);
  if (IsBunt(g) && g.play.BuntLetRoll != 1) DescribeInfieldFielding(p);
  if (!IsBunt(g) && Draw(p, 2) == 1) g.PlayResult = "S";
  bool safe = g.PlayResult == "S";
  if (IsBunt(g) && safe && g.PlayoffGameFlag != "Y") {
    if (PlayerExtraRecord* x = GamePlayerExtra(p, g.BattingSide, g.BatterIndex)) {
      // Each count stops at 255 instead of going past it, and playoff bunts are not added here.
      for (auto& count : x->BuntSingles) {
        if (count < 255) count += 1;
      }
    }
  }
  OfferReview(p);
  GrounderPlayFlags& s = GrounderOf(p);
  s.FielderWord = FielderWordOf(g.play.FielderPosition);
  if (safe) {
    g.ScoringSummaryText = BatterResultTextOf(p) + (IsBunt(g) ? " bunted for a single" : " singled on the infield");
  } else {
    g.ScoringSummaryText = BatterResultTextOf(p) + (IsBunt(g) ? " bunted out to " : " grounded to ") + s.FielderWord;
  }
  if (g.play.DivingPlayFlag == 1) DescribeDive(p);
  else if (!IsBunt(g)) DescribeInfieldFielding(p);
  SpeedRemarks(p);
  // The sound is added only where the current line has none, so a cue set by an earlier step is
  // kept.
  if (g.BattingSide == 2 && CurrentLineData(p).LineSoundCue == 0) {
    CurrentLineData(p).LineSoundCue = 60;
    CurrentLineData(p).LineSoundVolume = 0.6;
  }
  if (safe) ResolveBangBangSafe(p);
  else ResolveBangBangOut(p);
  // Only now is it known whether the handler ended the play without a contest at first, so an
  // offer made earlier is taken back here.
  if (g.play.ThrowToFirstMade == 1 || g.play.NoThrowMade == 1) {
    g.play.ReviewablePlayCode.clear();
    g.play.ChallengingSide = 0;
  }
  RunnerTriesToScore(p);
}

}  // namespace bb
