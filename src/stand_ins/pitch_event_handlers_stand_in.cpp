// Stand-in for the pitch-outcome, walk, strikeout and baserunning handlers until
// that subsystem is built: a walk forces the runners, a strikeout is an out, a wild
// pitch moves every runner a base, a steal succeeds or fails as the driver drew it.
#include "program/program.h"
#include "engine/session/crediting.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/plays/pitch_event_handlers.h"
#include "engine/session/scoring.h"
#include "platform/numbers.h"
#include "stand_ins/stand_in_plays.h"
#include "store/records/player_record.h"

namespace bb {

void NarrateBall(Program& p) { AddPlayLine(p, "ball"); }
void NarrateStrike(Program& p) { AddPlayLine(p, "strike"); }

void ResolveWalk(Program& p) {
  StandInBatterLine(p, "walks");
  CreditMatchupLines(p, [](StatLine& s) { AddSaturating(s.BasesOnBalls, 1); });
  AwardFirstBase(p);
}

void ResolveIntentionalWalk(Program& p) {
  StandInBatterLine(p, "is walked intentionally");
  CreditMatchupLines(p, [](StatLine& s) {
    AddSaturating(s.BasesOnBalls, 1);
    AddSaturating(s.IntentionalWalks, 1);
  });
  AwardFirstBase(p);
}

namespace {
void CountStrikeout(Program& p) {
  CreditAtBat(p);
  CreditMatchupLines(p, [](StatLine& s) { AddSaturating(s.Strikeouts, 1); });
}
}  // namespace

void ResolveStrikeout(Program& p) {
  StandInBatterLine(p, "strikes out");
  CountStrikeout(p);
  RecordOut(p);
}

void ResolveStrikeoutWildPitch(Program& p) {
  StandInBatterLine(p, "strikes out but reaches on the wild pitch");
  CountStrikeout(p);
  AwardFirstBase(p);
}

void ResolveStrikeoutError(Program& p) {
  StandInBatterLine(p, "strikes out but reaches on the error");
  CountStrikeout(p);
  AwardFirstBase(p);
}

void ResolveHitByPitch(Program& p) {
  StandInBatterLine(p, "is hit by the pitch");
  CreditMatchupLines(p, [](StatLine& s) { AddSaturating(s.HitByPitch, 1); });
  AwardFirstBase(p);
}

void ResolveWildPitch(Program& p) {
  GameState& g = Game(p);
  if (g.PlayResult == "BALL-WP") g.PlayResult = "WP";
  if (g.PlayResult == "BALL-PB") g.PlayResult = "PB";
  AddPlayLine(p, g.PlayResult == "PB" ? "passed ball" : g.PlayResult == "BK" ? "balk" : "wild pitch");
  MoveRunnersAhead(p, 1);
}

void ResolveStealAttempt(Program& p) {
  GameState& g = Game(p);
  int base = Driver(p).PlayedRunnerBase;
  if (base < 1 || base > 3 || g.Runners.RunnerOnBase(base) <= 0) {
    AddPlayLine(p, "nothing doing");
    return;
  }
  bool open = base == 3 || g.Runners.RunnerOnBase(base + 1) == 0;
  if (g.play.RunnerSafe == "Y" && open) {
    AddPlayLine(p, base == 3 ? "he steals home!" : "safe!");
    MoveOneRunner(p, base);
  } else if (g.play.RunnerSafe != "Y") {
    AddPlayLine(p, "caught stealing");
    ClearRunnerSlot(p, base);
    RecordOut(p);
  }
  RebuildBasesOccupied(g);
}

void ResolvePitcherPickoff(Program& p) { AddPlayLine(p, "throw over, back in time"); }
void ResolveCatcherPickoff(Program& p) { AddPlayLine(p, "the catcher throws behind the runner, safe"); }

void ResolveHiddenBallTrick(Program& p) {
  AddPlayLine(p, "the old hidden ball trick!");
  LeadRunnerOut(p);
}

void ResolveHiddenBallFail(Program& p) { AddPlayLine(p, "but he's safe"); }
void NarrateCatcherDinged(Program& p) {
  AddPlayLine(p, "foul tip off the catcher's mask");
  AddPlayLine(p, "foul ball");
}

void ResolveCatcherInterference(Program& p) {
  StandInBatterLine(p, "awarded first on catcher interference");
  GameState& g = Game(p);
  ++g.ErrorsBySide[g.FieldingSide];
  ++g.InningErrors[g.FieldingSide][InningRow(g.Inning)];
  AwardFirstBase(p);
}

void ResolveTimeOut(Program& p) { AddPlayLine(p, "time had been called"); }
void NarrateFieldDelay(Program& p) { AddPlayLine(p, "a short delay on the field"); }
void ClearStealState(Program& p) { AddPlayLine(p, PlayPhrase(p, 387, "nothing going")); }

}  // namespace bb
