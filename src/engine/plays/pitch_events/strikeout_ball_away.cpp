// Strikeouts where the ball gets away: on "KE" the third strike is a wild pitch or
// a passed ball and the batter reaches first with every runner moving up; on "KE2"
// the catcher's throw to first goes into right field and the batter tries for
// second (or third). The batter is charged with the strikeout and the at-bat; no
// out is made unless he is thrown out trying for the extra base.
#include <algorithm>
#include <array>
#include <string>

#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/pitch_event_handlers.h"
#include "engine/plays/pitch_events/pitch_wordings.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// The strikeout of batter and pitcher without an out; the clutch game counter
// only when `clutchCounter`.
void CreditStrikeoutWithoutOut(Program& p, bool clutchCounter) {
  GameState& g = *p.game;
  CreditSplitLines(p, PlayStat::Strikeout);
  CreditVenueLines(p, PlayStat::Strikeout);
  // CreditSituationLines works on the whole situational group and has no switch for this one
  // counter, so its value is saved here and put back afterwards when the caller does not want it
  // counted.
  int before = g.Situational.GameClutchStrikeouts[At(g.BattingSide)][At(std::clamp(g.BatterIndex, 0, kRosterSize))];
  CreditSituationLines(p, PlayStat::Strikeout);
  if (!clutchCounter) g.Situational.GameClutchStrikeouts[At(g.BattingSide)][At(std::clamp(g.BatterIndex, 0, kRosterSize))] = before;
  CreditAtBat(p);
}

// A playoff game charges the pitcher's playoff record and returns. Other games charge both his
// replay and his game totals. Without a record nothing is charged.
void ChargeWildPitch(Program& p) {
  GameState& g = *p.game;
  if (g.PlayoffGameFlag == "Y") {
    if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.FieldingSide, g.PitcherIndex)) AddSaturating(po->PlayoffPitchingTotals.WildPitches, 1);
    return;
  }
  if (PlayerRecord* r = GamePlayer(p, g.FieldingSide, g.PitcherIndex)) {
    // The kinds count from 1 and the array from 0, hence the minus one.
    for (int kind : {kReplayKind, kGameKind}) AddSaturating(r->PitchingTotals[At(kind - 1)].WildPitches, 1);
  }
}

// Follows the same split between playoff and other games as ChargeWildPitch, but charges the man
// playing catcher, who is looked up at the moment of the call.
void ChargePassedBall(Program& p) {
  GameState& g = *p.game;
  int catcher = CatcherIndex(p);
  if (g.PlayoffGameFlag == "Y") {
    if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.FieldingSide, catcher)) AddSaturating(po->PlayoffPassedBalls, 1);
    return;
  }
  if (PlayerRecord* r = GamePlayer(p, g.FieldingSide, catcher)) {
    for (int kind : {kReplayKind, kGameKind}) AddSaturating(r->PassedBalls[At(kind - 1)], 1);
  }
}

// Returns the wording without writing a line, so each caller decides where it goes. The name is
// trimmed because words can follow it. Half of the draws end in "drops the ball".
std::string BallGetsAwayText(Program& p) {
  std::string c = TrimRight(CatcherName(p));
  int k = Roll(p, 10);
  if (k == 1) return "and the ball gets away from " + c;
  if (k == 2) return "and " + c + " lost the ball";
  if (k == 3) return "and the ball gets past from " + c;
  if (k == 4) return "and " + c + " can't find the ball";
  if (k == 5) return c + " trapped the ball";
  return c + " drops the ball";
}

// Half of the time it is a wild pitch outright. Otherwise a 1-in-2 draw must come up and the
// pitcher's real wild pitches must reach a draw of 1 to 10. With none the chance is 50 percent,
// with 4 it is 60, and with 10 or more 75.
StrikeoutMisplay DrawMisplayKind(Program& p) {
  const GameState& g = *p.game;
  int d1 = Roll(p, 2), d2 = Roll(p, 10), d3 = Roll(p, 2);
  const PlayerRecord* pitcher = GamePlayer(p, g.FieldingSide, g.PitcherIndex);
  int realWildPitches = pitcher != nullptr ? pitcher->PitchingTotals[kRealKind - 1].WildPitches : 0;
  return d3 == 1 || (d1 == 1 && realWildPitches >= d2) ? StrikeoutMisplay::WildPitch : StrikeoutMisplay::PassedBall;
}

// Three draws in ten tell the swing in two steps with the batter's name, three tell a called
// strike, and four a plain swing and miss.
void NarrateSwing(Program& p, bool wildPitch) {
  GameState& g = *p.game;
  int k = Roll(p, 10);
  if (k <= 3) {
    // Recorded because this is the only branch here that speaks the batter's name.
    g.play.pitch.BatterNamedFlag = 1;
    int w = Roll(p, 10);
    if (w <= 3) AppendTextLine(p, g.BatterName + " swings..");
    else if (w == 4) AppendTextLine(p, g.BatterName + " cuts..");
    else AppendTextLine(p, g.BatterName + " " + Trim(PhraseText(p, 58, "swings")) + "..");
    AppendTextLine(p, "and misses");
  } else if (k <= 6) {
    AppendTextLine(p, "called strike" + NumberText(g.StrikesForStrikeout));
    // On a wild pitch the called strike is told as a swing and miss instead, since the ball has
    // just been described as in the dirt.
    if (wildPitch) SetTextLine(p, "swing and a miss");
  } else {
    AppendTextLine(p, "swing and a miss");
  }
}

// On a dropped third strike the runners move up one base each, the lead runner first.
void MoveRunnersOneBase(Program& p) {
  GameState& g = *p.game;
  int B = g.BattingSide;
  // The order from third to first matters: each runner moves into a base that the man ahead has
  // already left. The name is read before the move, while the slot still holds him.
  if (g.Runners.RunnerOnBase(3) > 0) {
    AppendTextLine(p, PlayerDisplayName(p, B, g.Runners.RunnerOnBase(3)) + " scores");
    AppendBatterNotation(p, ",3H ");
    ScoreRunner(p, 3);
  }
  if (g.Runners.RunnerOnBase(2) > 0) {
    AppendTextLine(p, PlayerDisplayName(p, B, g.Runners.RunnerOnBase(2)) + " to third");
    AppendBatterNotation(p, ",23 ");
    AdvanceRunnerOneBase(p, 2);
  }
  if (g.Runners.RunnerOnBase(1) > 0) {
    AppendTextLine(p, PlayerDisplayName(p, B, g.Runners.RunnerOnBase(1)) + " to second");
    AppendBatterNotation(p, ",12 ");
    AdvanceRunnerOneBase(p, 1);
  }
}

// Runners already on when the throw goes into right field stay ahead of the batter
// running to `target`: each goes at least one base and past the batter's base and
// the base of the runner behind him; one who would pass the plate scores.
void MoveRunnersAheadOf(Program& p, int target) {
  GameState& g = *p.game;
  int B = g.BattingSide;
  // Target base by starting base, with 4 for home. A 0 means that nobody stood there, which the
  // second loop uses to skip the base.
  std::array<int, 4> to{};
  int behind = target;
  // Targets are worked out from the rearmost runner forward, each at least one past the man
  // behind. With the batter going to second and men on first and second, the first goes to third
  // and the second scores. With the batter going to third, a man on first already has to score.
  for (int base = 1; base <= 3; ++base) {
    if (g.Runners.RunnerOnBase(base) <= 0) continue;
    to[At(base)] = std::min(std::max(base + 1, behind + 1), 4);
    behind = to[At(base)];
  }
  // The moves run the other way, lead runner first, so that no one is moved onto a base still
  // occupied.
  for (int base = 3; base >= 1; --base) {
    if (to[At(base)] == 0) continue;
    std::string name = PlayerDisplayName(p, B, g.Runners.RunnerOnBase(base));
    static const char* const kBase[] = {"", "1", "2", "3", "H"};
    AppendTextLine(p, to[At(base)] == 4 ? name + " scores" : name + (to[At(base)] == 3 ? " to third" : " to second"));
    AppendBatterNotation(p, "," + std::to_string(base) + kBase[to[At(base)]] + " ");
    // Advances one base at a time: from second to home it steps at 2 and at 3, which leaves the
    // runner in slot 4 to be scored by the next line.
    for (int at = base; at < to[At(base)]; ++at) AdvanceRunnerOneBase(p, at);
    if (to[At(base)] == 4) ScoreRunner(p, 4);
  }
}

// The batter running for `base` (2 or 3) after the throw got away.
void PlaceBatterAt(Program& p, int base) {
  // Overwrites the whole slot, so the runners must already have been moved on by
  // MoveRunnersAheadOf, or the man standing there would be lost.
  GameState& g = *p.game;
  RunnerValues& slot = g.Runners.slot[At(base)];
  // Resetting the slot first keeps marks of an earlier runner from passing to the batter.
  slot = RunnerValues{};
  slot.RunnerOnBase = g.BatterIndex;
  slot.RunnerPitcherOfRecord = ClampToByte(g.PitcherIndex);
  slot.RunnerEarnedPitcher = 0;
}

// Settles the throw to the base where PlaceBatterAt has put the batter. He is safe two times in
// three.
void PlayAtBase(Program& p, int base) {
  GameState& g = *p.game;
  g.play.RunnerSafe = Roll(p, 3) == 1 ? "N" : "Y";
  if (g.play.RunnerSafe == "Y") {
    // Counts the bases gained beyond first: 1 when he stops at second, 2 at third.
    g.Runners.slot[At(base)].RunnerMisplayBases = base - 1;
    AppendTextLine(p, "safe!");
    CueCrowdNoiseForLine(p);
    CurrentLineData(p).LineUmpireSound = 40;
    AppendBatterNotation(p, base == 3 ? ",B3 " : ",B2 ");
    return;
  }
  // This is the only out the play can bring, because the strikeout itself was credited without
  // one.
  g.Outs += 1;
  AppendTextLine(p, "out!");
  if (base == 3 && g.QuickPlayMode != 1) CueCrowdForOut(p);
  AppendBatterNotation(p, base == 3 ? ",95 " : ",94 ");
  // The right fielder, position 9, gets the assist. The putout goes to the third baseman (5) at
  // third and to the second baseman (4) at second, matching the ",95" and ",94" notations.
  CreditAssist(p, 9);
  CreditPitcherOuts(p, 1);
  CreditPutout(p, base == 3 ? 5 : 4);
  // The batter was placed on the base before the throw was settled, so he has to be taken off
  // again when he is out.
  ClearRunnerSlot(p, base);
}

}  // namespace

// The strikeout is credited but Outs is not raised. The misplay is drawn first because the
// notation, the charge, the wording and the way the batter reaches first all depend on it.
void ResolveStrikeoutWildPitch(Program& p) {
  GameState& g = *p.game;
  int B = g.BattingSide, F = g.FieldingSide;
  // Taken before anyone moves, because once the batter is on first the bases can no longer tell
  // whether he had runners ahead of him.
  bool emptyAtStart = g.BasesOccupied.Empty();
  StrikeoutMisplay kind = DrawMisplayKind(p);
  g.play.pitch.StrikeoutMisplayKind = kind;
  bool wild = kind == StrikeoutMisplay::WildPitch;
  g.ErrorNotation = wild ? "WP" : "PB";
  if (!wild) {
    // Only the passed ball adds to the error-adjusted outs, as if the strikeout had ended the
    // batter's turn. A wild pitch leaves that tally alone.
    g.ErrorAdjustedOuts += 1;
    SetBatterNotation(p, "K/PB ");
    g.ScoringSummaryText = BatterSummaryText(p) + " struck out, to 1st on passed ball";
    g.InningPassedBalls[At(F)][At(InningRow(g.Inning))] += 1;
  } else {
    SetBatterNotation(p, "K/WP ");
    g.ScoringSummaryText = BatterSummaryText(p) + " struck out, to 1st on wild pitch";
  }
  CreditSplitLines(p, PlayStat::Strikeout);
  CreditVenueLines(p, PlayStat::Strikeout);
  CreditSituationLines(p, PlayStat::Strikeout);
  if (wild) ChargeWildPitch(p);
  else ChargePassedBall(p);
  CreditAtBat(p);
  if (wild) {
    OpenLine(p);
    std::string message;
    DescribeBallInDirt(p, message);
    SetTextLine(p, message);
  }
  NarrateSwing(p, wild);
  std::string c = TrimRight(CatcherName(p));
  OpenLine(p);
  CurrentLineData(p).LineAnimationCode = 13;
  SetLineBallTarget(p, 1);
  SetTextLine(p, BallGetsAwayText(p));
  if (wild) SetTextLine(p, "and the ball gets past " + c);
  int catcher = CatcherIndex(p);
  // The catcher index is tested before it is used to read the table, since it is 0 when there is
  // no catcher. The remark about a tired catcher belongs to a passed ball, which is his misplay.
  if (!wild && catcher > 0 && p.working->NeedsRest[At(F)][At(catcher)] != 0) {
    const PlayerRecord* r = GamePlayer(p, F, catcher);
    AppendTextLine(p, g.picker.OtherFielderName + " looks a little tired");
    AppendTextLine(p, "he's caught" + NumberText(r != nullptr ? r->ConsecutiveGamesCaught : 0) + " straight games");
  }
  // The runners go first so that first base is free when the batter is put on it.
  MoveRunnersOneBase(p);
  PutBatterOnFirst(p, wild);
  // Marked while the batter is still in slot 1, before the hustle below can move him to second.
  if (!wild) g.Runners.slot[1].RunnerPassedBallMark = 1;
  std::string last = TrimRight(PlayerDisplayName(p, B, g.BatterIndex));
  AppendTextLine(p, Roll(p, 10) == 1 ? g.BatterName + " winds up at first" : last + " is safe at first");
  AppendBatterNotation(p, ",B1 ");
  // The extra base is open only when nobody was on at the start, so no runner can be in his way.
  if (emptyAtStart) {
    bool hustle = Roll(p, 20) == 1;
    const PlayerRecord* batter = GamePlayer(p, B, g.BatterIndex);
    int speed = batter != nullptr ? batter->BaseRunningRating : 0;
    // The bar is 8, 9 or 10 and a separate 1-in-20 draw must also come up. A rating of 9 passes
    // two bars of three, so about one time in thirty; a rating of 7 or less does not pass.
    if (speed >= Roll(p, 3) + 7 && hustle) {
      AdvanceRunnerOneBase(p, 1);
      SetTextLine(p, Roll(p, 10) == 1 ? g.BatterName + " winds up at 2nd!" : last + " is safe at 2nd!");
      std::string& cell = BatterCell(p);
      cell = TrimRight(cell);
      // Rewrites the end of the notation just added: ",B1 " is trimmed to ",B1", loses its last
      // character and becomes ",B2 ".
      if (!cell.empty()) cell.pop_back();
      cell += "2 ";
      AppendTextLine(p, "what hustle!");
    }
  }
}

// Two misplays are charged to the catcher, a passed ball for the pitch and an error for the throw.
// The credits are complete before the running starts, and the out or safe call comes last.
void ResolveStrikeoutError(Program& p) {
  GameState& g = *p.game;
  int catcher = CatcherIndex(p);
  g.ScoringSummaryText = BatterSummaryText(p) + " struck out, to 1st on passed ball, to 2nd on error";
  SetBatterNotation(p, "K+e2 ");
  ChargeFieldingErrorTo(p, 2, catcher);
  g.ErrorNotation = "PB";
  ChargePassedBall(p);
  // The inning keeps its passed balls as the catcher's line does (its earned runs and
  // its quiet-inning test read them).
  g.InningPassedBalls[At(g.FieldingSide)][At(InningRow(g.Inning))] += 1;
  // Passing false leaves the batter's clutch strikeout counter for the game as it was.
  CreditStrikeoutWithoutOut(p, false);
  int k = Roll(p, 10);
  if (k <= 3) {
    AppendTextLine(p, g.BatterName + " swings..");
    AppendTextLine(p, "and misses");
  } else if (k <= 6) {
    AppendTextLine(p, "called strike" + NumberText(g.StrikesForStrikeout));
  } else {
    AppendTextLine(p, "swing and a miss");
  }
  AppendTextLine(p, BallGetsAwayText(p));
  AppendTextLine(p, "he throws to first");
  CurrentLineData(p).LineAnimationCode = 109;
  SetLineBallTarget(p, 1);
  AppendTextLine(p, "and the throw is into right field!");
  std::string right = Trim(FielderDisplayName(p, 9));
  int B = g.BattingSide;
  // In 5 draws of 100 the batter tries for third; otherwise he tries for second.
  int base = Roll(p, 100) <= 5 ? 3 : 2;
  // The other runners are moved first, which empties the base that PlaceBatterAt then writes the
  // batter into.
  MoveRunnersAheadOf(p, base);
  PlaceBatterAt(p, base);
  // Going for third, he is told reaching second first, and the ball target moves from second to
  // third as the throw comes in.
  if (base == 3) {
    AppendTextLine(p, TrimRight(PlayerDisplayName(p, B, g.BatterIndex)) + " to second");
    SetLineBallTarget(p, 2);
    CurrentLineData(p).LineAnimationCode = 13;
    AppendTextLine(p, right + " chases it down");
    AppendTextLine(p, g.BatterName + " is going for third!");
    AppendTextLine(p, "here comes the throw");
    SetLineBallTarget(p, 3);
    CurrentLineData(p).LineAnimationCode = 103;
  } else {
    AppendTextLine(p, right + " chases it down");
    AppendTextLine(p, g.BatterName + " is going for second");
    SetLineBallTarget(p, 2);
    CurrentLineData(p).LineAnimationCode = 102;
    AppendTextLine(p, "here comes the throw");
  }
  // Leaves the sentence open for PlayAtBase, which finishes it with "safe!" or "out!".
  AppendTextLine(p, "he is..");
  PlayAtBase(p, base);
}

}  // namespace bb
