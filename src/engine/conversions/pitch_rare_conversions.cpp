/*
 * Each routine here copies what its draw needs from the game into a small play struct, calls the
 * matching "On" function, and writes back only the values that draw may change. The draws
 * therefore work on a snapshot: a new input must be filled in before the call, and a new output
 * must be copied back after it.
 */
#include "engine/conversions/pitch_rare_conversions.h"

#include <cstdlib>

#include "program/program.h"
#include "engine/session/game_inputs.h"
#include "engine/session/team_lookups.h"
#include "engine/session/game_state.h"
#include "engine/conversions/rare_conversions.h"
#include "program/rules_state.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {


// No error and no passed ball charged to the fielding side yet in this inning, and
// the batter's scoresheet cell for this turn still short.
bool QuietInningNow(const GameState& g) {
  // The inning is turned into a table row first, as both per-inning tables are indexed by row and
  // not by inning number.
  int row = InningRow(g.Inning);
  const int fs = g.FieldingSide, bs = g.BattingSide;
  if (g.InningErrors[At(fs)][At(row)] != 0 || g.InningPassedBalls[At(fs)][At(row)] != 0) return false;
  // Short means at most two characters in the cell.
  return g.ScoresheetNotation.At(g.BattingOrderCycle[At(bs)], bs, g.BatterIndex).size() < 3;
}

}  // namespace

void DrawBatteryMiscues(Program& p) {
  GameState& g = *p.game;
  const int fs = g.FieldingSide, bs = g.BattingSide;
  // Both sides index per-team tables below, so anything but 1 or 2 leaves the play as drawn.
  if (fs < 1 || fs > 2 || bs < 1 || bs > 2) return;
  BatteryMiscuePlay play;
  play.PlayResult = g.PlayResult;
  play.BallMiscueFlag = g.picker.BallMiscueFlag;
  play.BasesOccupied = g.BasesOccupied;
  play.Balls = g.Balls;
  play.BallsForWalk = g.BallsForWalk;
  play.Inning = g.Inning;
  play.BattingSide = bs;
  // The margin has no sign: 3 to 5 and 5 to 3 both give 2, so the draw cannot tell from it who
  // leads.
  play.RunMargin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  play.PitchByPitch = g.PitchByPitchMode == 1;
  play.ChancesOnly = g.ChancesOnly == "Y";
  play.StealCalled = g.StealCalled;
  play.BuntOn = g.BuntOn;
  play.Pitcher = GamePlayer(p, fs, g.PitcherIndex);
  int catcher = g.PlayerAtPosition[At(fs)][2];
  play.Catcher = GamePlayer(p, fs, catcher);
  play.BattingTeamYear = TeamSeasonYearOf(p, SlotTeamNumberOf(p, bs));
  // The null check comes first, so the rest and rule lookups are made only for a catcher who was
  // found.
  play.TiredCatcher = play.Catcher != nullptr && NeedsRestOf(p, fs, catcher) == 1 && GameRulesOf(p).CatcherFatigueRule == 1;
  // The pitcher's index is checked against the roster before it indexes the pitch counts; out of
  // range, the count keeps its default.
  if (g.PitcherIndex >= 1 && g.PitcherIndex <= kRosterSize) play.GamePitchCount = g.GamePitchCount[At(fs)][At(g.PitcherIndex)];
  // A null pointer means there is no limit to copy, and the field keeps its default.
  if (const int* limit = PitchCountLimitOf(p, fs, g.PitcherIndex)) play.PitchCountLimit = *limit;
  play.ColdRelieverPenalty = g.ColdRelieverPenalty[At(fs)];
  play.QuietInning = QuietInningNow(g);
  DrawBatteryMiscuesOn(p, play);
  g.PlayResult = play.PlayResult;
  g.picker.BallMiscueFlag = play.BallMiscueFlag;
}

void DrawClockViolation(Program& p) {
  GameState& g = *p.game;
  ClockViolationPlay play;
  play.PlayResult = g.PlayResult;
  play.PitchByPitch = g.PitchByPitchMode == 1;
  play.Balls = g.Balls;
  play.Strikes = g.Strikes;
  play.BallsForWalk = g.BallsForWalk;
  play.StrikesForStrikeout = g.StrikesForStrikeout;
  DrawClockViolationOn(p, play);
  g.PlayResult = play.PlayResult;
  // Both flags are written at every call, whatever the draw gave, so those of an earlier pitch do
  // not linger.
  g.picker.BatterClockViolation = play.BatterClockViolation;
  g.picker.PitcherClockViolation = play.PitcherClockViolation;
}

void HoldStealOnTakenPitch(Program& p) {
  GameState& g = *p.game;
  PlayDriverState& d = g.driver;
  HeldStealPlay play;
  play.PlayResult = g.PlayResult;
  play.TakeSign = g.TakeSign;
  play.StealHeldThisPa = g.StealHeldThisPa;
  play.StealCalled = g.StealCalled;
  play.HitAndRunOn = d.HitAndRunOn;
  play.RunAndHitOn = d.RunAndHitOn;
  play.RunnerGoing = g.RunnerGoing;
  play.Balls = g.Balls;
  play.Strikes = g.Strikes;
  play.BallsForWalk = g.BallsForWalk;
  play.StrikesForStrikeout = g.StrikesForStrikeout;
  // Only the runner on first is looked up; with that base empty the stolen bases keep their
  // default.
  if (const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.Runners.RunnerOnBase(1)))
    play.RunnerStolenBases = r->BattingExtrasByKind[0].StolenBases;
  play.PitchApproach = g.PitchApproach;
  HoldStealOnTakenPitchOn(p, play);
  // Seven values return, since holding the runner can touch the result, the take sign, the steal
  // and both hit-and-run calls; they are split between the game and its driver state.
  g.PlayResult = play.PlayResult;
  g.TakeSign = play.TakeSign;
  g.StealHeldThisPa = play.StealHeldThisPa;
  g.StealCalled = play.StealCalled;
  g.RunnerGoing = play.RunnerGoing;
  d.HitAndRunOn = play.HitAndRunOn;
  d.RunAndHitOn = play.RunAndHitOn;
}

void RaiseBeanballChance(Program& p) {
  GameState& g = *p.game;
  BeanballPlay play;
  play.HitByPitchRate = g.picker.Rates.HitByPitchRate;
  play.BeanballFlag = g.pitchModel.BeanballFlag;
  play.RunMargin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  // The batting place must be set before BeanballSituation is asked, as must the margin and
  // inning: the test sees only what has been filled in by then.
  if (g.BattingSide >= 1 && g.BattingSide <= 2) play.CurrentBattingPlace = g.CurrentBattingPlace[At(g.BattingSide)];
  play.Inning = g.Inning;
  // Asked before every plate appearance; mostly the score or the batter's place rules
  // a beanball out before the rest of the play is read.
  if (BeanballSituation(play)) {
    // The last result and the batter's home runs are filled in only when the situation allows a
    // beanball; otherwise RaiseBeanballChanceOn gets their defaults. The home runs are summed over
    // both split lines of this game, so one in each gives 2.
    play.LastPlayResult = g.driver.LastPlayResult;
    if (const PlayerRecord* b = GamePlayer(p, g.BattingSide, g.BatterIndex))
      play.BatterHomeRunsToday = BlockLine(b->SplitBattingLines, 1, kGameKind).HomeRuns +
                                 BlockLine(b->SplitBattingLines, 2, kGameKind).HomeRuns;
  }
  play.HalfInningHitBatsmen = g.HalfInningHitBatsmen;
  play.PlayoffGame = g.PlayoffGameFlag == "Y";
  play.ChancesOnly = g.ChancesOnly == "Y";
  RaiseBeanballChanceOn(p, play);
  // The rate goes back into the picker's own rates, so a raised chance stays there until something
  // sets that rate again.
  g.picker.Rates.HitByPitchRate = play.HitByPitchRate;
  g.pitchModel.BeanballFlag = play.BeanballFlag;
}

}  // namespace bb
