// The hidden-ball trick: an infielder kept the ball and tags the runner off his
// base; the runner is out, or the trick fails and nothing changes. Both name the
// players by their short names.
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/baserunning/baserunning_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/pitch_event_handlers.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/play_log.h"
#include "engine/session/scoring/scoring.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {
namespace {

// The runner's base as the picker chose it, or the lead runner's when nobody
// stands there (0 with the bases empty).
int TrickBase(const GameState& g) {
  int base = g.picker.HiddenBallBase;
  if (base >= 1 && base <= 3 && g.Runners.RunnerOnBase(base) != 0) return base;
  for (base = 3; base >= 1; --base) {
    if (g.Runners.RunnerOnBase(base) != 0) return base;
  }
  return 0;
}

// The infielder's and the runner's short names; the first three lines' first.
void NameTrickPlayers(Program& p, std::string& fielder, std::string& runner) {
  GameState& g = GameOf(p);
  int base = TrickBase(g);
  fielder = PlayerShortName(p, g.FieldingSide, FielderIndexAt(p, g.play.FielderPosition));
  runner = PlayerShortName(p, g.BattingSide, RunnerAt(p, base));
  FielderNameOf(p) = fielder;
  AppendTextLine(p, fielder + " just tagged " + runner + "!");
}

}  // namespace

void ResolveHiddenBallTrick(Program& p) {
  GameState& g = GameOf(p);
  int base = TrickBase(g);
  if (base == 0) return;
  int position = g.play.FielderPosition;
  int runnerIndex = RunnerAt(p, base);
  SetBatterNotation(p, "CS" + std::to_string(base) + "(" + std::to_string(position) + "u) ");
  std::string fielder, runner;
  NameTrickPlayers(p, fielder, runner);
  AppendTextLine(p, "and he's out!");
  AppendTextLine(p, "the old hidden ball trick!");
  CurrentLineData(p).LineSoundCue = g.BattingSide == 2 ? 70 : 61;
  g.ScoringSummaryText = runner + " tagged out at " + BaseShortWord(base);
  StorePlayLogText(p, g.ScoringSummaryText);
  CountRunnerOut(p);
  CreditPitcherOuts(p, 1);
  CreditPutout(p, position);
  if (InPlayoffGame(p)) {
    if (PlayoffStatsRecord* r = BattingPlayoff(p, runnerIndex)) AddSaturating(r->PlayoffBattingExtras.CaughtStealing, 1);
  } else if (PlayerRecord* r = BattingPlayer(p, runnerIndex)) {
    for (int kind : {kReplayKind, kGameKind}) AddSaturating(r->BattingExtrasByKind[static_cast<std::size_t>(kind - 1)].CaughtStealing, 1);
  }
  ClearRunnerSlot(p, base);
  RebuildBasesOccupied(g);
}

void ResolveHiddenBallFail(Program& p) {
  GameState& g = GameOf(p);
  if (TrickBase(g) == 0) return;
  std::string fielder, runner;
  NameTrickPlayers(p, fielder, runner);
  AppendTextLine(p, "but he's safe");
  AppendTextLine(p, fielder + " tried old hidden ball trick");
  g.ScoringSummaryText = runner + " tagged, safe";
  StorePlayLogText(p, g.ScoringSummaryText);
}

}  // namespace bb
