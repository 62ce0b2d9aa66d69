#include "engine/conversions/play_rare_conversions.h"

#include <algorithm>

#include "program/program.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/conversions/rare_conversions.h"
#include "program/rules_state.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {


InterruptionPlay InterruptionOf(Program& p) {
  GameState& g = *p.game;
  InterruptionPlay play;
  play.PlayResult = g.PlayResult;
  play.BasesOccupied = g.BasesOccupied;
  play.Outs = g.Outs;
  play.StealCalled = g.StealCalled;
  play.BuntOn = g.BuntOn;
  const int fs = g.FieldingSide;
  if (fs >= 1 && fs <= 2)
    if (const PlayerRecord* c = GamePlayer(p, fs, g.PlayerAtPosition[At(fs)][2])) play.CatcherRange = c->FieldingRange[1];
  if (const PlayerRecord* b = GamePlayer(p, g.BattingSide, g.BatterIndex)) {
    const StatLine& l = BlockLine(b->SplitBattingLines, 1, kGameKind);
    const StatLine& r = BlockLine(b->SplitBattingLines, 2, kGameKind);
    play.BatterHasBeenUp = l.AtBats + r.AtBats + l.BasesOnBalls + r.BasesOnBalls > 0;
  }
  return play;
}

}  // namespace

void DrawTimeHitRunnerInterference(Program& p) {
  InterruptionPlay play = InterruptionOf(p);
  DrawTimeHitRunnerInterferenceOn(p, play);
  p.game->PlayResult = play.PlayResult;
}

void ConvertRundownGrounder(Program& p) {
  // Only a grounder with fewer than two out can turn into a rundown (nothing else
  // draws or changes): the play is not gathered for every other result.
  const GameState& g = *p.game;
  if (g.PlayResult.View() != "GB" || g.Outs >= 2) return;
  InterruptionPlay play = InterruptionOf(p);
  ConvertRundownGrounderOn(p, play);
  p.game->PlayResult = play.PlayResult;
}

void ConvertOddBasesEmptyPlay(Program& p) {
  InterruptionPlay play = InterruptionOf(p);
  ConvertOddBasesEmptyPlayOn(p, play);
  p.game->PlayResult = play.PlayResult;
}

void DrawRainInterruption(Program& p) {
  GameState& g = *p.game;
  // Most plays are under a dry sky, which leaves the play as it is.
  if (!RainMayInterrupt(g.driver.DoubleheaderGame == 1, g.Weather.Precipitation)) return;
  // A sky that is neither dry nor wet (clear, cloudy, windy) draws the inning's checks
  // and no more: the delay odds are nil, so nothing else of the play is read.
  if (!SkyMayDelayPlay(g.Weather.Precipitation)) {
    PassRainInningChecks(p, g.Inning);
    return;
  }
  // The result is left out: the draw only ever replaces it, and then it is taken.
  RainPlay play;
  play.GameRainedOut = g.GameRainedOut;
  play.DoubleheaderGame = g.driver.DoubleheaderGame == 1;
  play.Precipitation = g.Weather.Precipitation;
  play.Inning = g.Inning;
  play.BattingSide = g.BattingSide;
  play.Outs = g.Outs;
  play.Balls = g.Balls;
  play.Strikes = g.Strikes;
  play.BasesEmpty = g.BasesOccupied.Empty();
  play.VisitorRuns = g.RunsBySide[1];
  play.HomeRuns = g.RunsBySide[2];
  if (g.BattingSide >= 1 && g.BattingSide <= 2)
    play.HalfInningRuns = g.InningRuns[At(g.BattingSide)][At(InningRow(g.Inning))];
  play.PlayoffGame = g.PlayoffGameFlag == "Y";
  play.InternetGame = g.InternetLocalSide > 0;
  play.StealCalled = g.StealCalled;
  play.BuntOn = g.BuntOn;
  const int fs = g.FieldingSide;
  if (fs >= 1 && fs <= 2) {
    int used = std::clamp(g.PitchersUsedCount[At(fs)], 0, kMaxPitchersUsed);
    if (const PlayerRecord* latest = GamePlayer(p, fs, g.PitchersUsedList[At(fs)][At(used)]))
      play.LatestPitcherBattersFaced = latest->PitchingTotals[2].BattersFaced;
  }
  play.RainDelaysRule = p.rules->LeagueRules.RainDelays == 1;
  play.RainoutsRule = p.rules->LeagueRules.Rainouts == 1;
  DrawRainInterruptionOn(p, play);
  if (!play.PlayResult.empty()) g.PlayResult = play.PlayResult;
  g.GameRainedOut = play.GameRainedOut;
}

}  // namespace bb
