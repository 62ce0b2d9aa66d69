/*
 * Connects the game to the rare-play converters. Each public function takes a snapshot of the
 * current play, lets its converter work on that, and copies back PlayResult alone, so a change the
 * converter makes to another field of the snapshot never reaches the game.
 */
#include "engine/play_rare_conversions.h"

#include "app/program.h"
#include "engine/game_inputs.h"
#include "engine/game_state.h"
#include "engine/rare_conversions.h"

namespace bb {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

InterruptionPlay InterruptionOf(Program& p) {
  GameState& g = *p.game;
  InterruptionPlay play;
  play.PlayResult = g.PlayResult;
  play.BasesOccupied = g.BasesOccupied;
  play.Outs = g.Outs;
  play.StealCalled = g.StealCalled == "Y";
  play.BuntOn = g.BuntOn == "Y";
  const int fs = g.FieldingSide;
  // The side is used as an array index, so it is checked first; without a catcher's record
  // CatcherRange keeps its default.
  if (fs >= 1 && fs <= 2)
    if (const PlayerRecord* c = GamePlayer(p, fs, g.PlayerAtPosition[At(fs)][2])) play.CatcherRange = c->FieldingRange[1];
  if (const PlayerRecord* b = GamePlayer(p, g.BattingSide, g.BatterIndex)) {
    // At-bats and walks of both split blocks are added, so a batter with no at-bats and one walk
    // today counts as having been up.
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
  InterruptionPlay play = InterruptionOf(p);
  ConvertRundownGrounderOn(p, play);
  p.game->PlayResult = play.PlayResult;
}

void ConvertOddBasesEmptyPlay(Program& p) {
  InterruptionPlay play = InterruptionOf(p);
  ConvertOddBasesEmptyPlayOn(p, play);
  p.game->PlayResult = play.PlayResult;
}

}  // namespace bb
