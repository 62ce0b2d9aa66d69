#include "engine/pitch/pitch_draw.h"

#include "program/program.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/pitch/pitch_chances.h"
#include "engine/conversions/pitch_rare_conversions.h"

namespace bb {

namespace {

PitchShortcutFacts ShortcutFacts(const GameState& g) {
  PitchShortcutFacts f;
  const int bs = g.BattingSide, fs = g.FieldingSide;
  if (bs < 1 || bs > 2 || fs < 1 || fs > 2) return f;
  f.BattingComputer = g.SideManagerKind[static_cast<std::size_t>(bs)] == "C";
  f.FieldingHuman = g.SideManagerKind[static_cast<std::size_t>(fs)] == "H";
  f.PitchByPitch = g.PitchByPitchMode == 1;
  f.Balls = g.Balls;
  f.Strikes = g.Strikes;
  f.BattingRuns = g.RunsBySide[static_cast<std::size_t>(bs)];
  f.FieldingRuns = g.RunsBySide[static_cast<std::size_t>(fs)];
  f.StealCalled = g.StealCalled;
  f.RunnerOnFirst = g.Runners.RunnerOnBase(1) > 0;
  f.SqueezeOn = g.driver.SqueezeOn;
  f.StealHeldThisPa = g.StealHeldThisPa;
  return f;
}

}  // namespace

bool TryPitchShortcuts(Program& p) {
  GameState& g = *p.game;
  // A take sign is a call for one pitch: the computer's own from the last pitch ends here.
  if (g.pitchModel.ComputerTakeSign == 1) {
    g.TakeSign = 0;
    g.pitchModel.ComputerTakeSign = 0;
  }
  // The first two shortcuts only draw: they read the same facts. A held steal
  // changes the calls, and the last shortcut then reads them afresh.
  const PitchShortcutFacts facts = ShortcutFacts(g);
  if (ThreeBallShortcut(p, facts)) return true;
  const bool held = HeldStealCandidate(p, facts);
  if (held) {
    HoldStealOnTakenPitch(p);
    if (g.TakeSign == 1) {
      g.pitchModel.ComputerTakeSign = 1;
      return true;
    }
  }
  if (g.QuickPlayMode == 0 && TakesOnThreeBalls(p, held ? ShortcutFacts(g) : facts)) {
    g.TakeSign = 1;
    g.pitchModel.ComputerTakeSign = 1;
  }
  return false;
}

bool DrawPitch(Program& p) {
  GameState& g = *p.game;
  // Without a batter and a pitcher there is no pitch to draw; the plate-appearance
  // draw then finds nobody either and ends the call.
  if (GamePlayer(p, g.BattingSide, g.BatterIndex) == nullptr || GamePlayer(p, g.FieldingSide, g.PitcherIndex) == nullptr)
    return true;
  SetPitchChances(p);
  if (g.pitchModel.PitchInPlay == 1) return true;
  PitchDrawFacts f;
  f.Balls = g.Balls;
  f.Strikes = g.Strikes;
  f.BallsForWalk = g.BallsForWalk;
  f.StrikesForStrikeout = g.StrikesForStrikeout;
  f.PaPitchCount = g.picker.PaPitchCount;
  f.TakeSign = g.TakeSign;
  g.PlayResult = DrawPitchNotInPlay(p, f, g.pitchModel);
  return false;
}

}  // namespace bb
