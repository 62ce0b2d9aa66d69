/*
 * Writes the text lines for runners breaking with the pitch and updates driver flags on the way.
 * When WritesGroupLine finds the runners moving together, one shared line is written and the call
 * ends, leaving DelayedBreakForHome as it was. Otherwise DecideDelayedBreak sets that flag first,
 * then each going runner gets his own line, from third base back to first. Draws pick both wording
 * and flag, so their order matters.
 */
#include "engine/runners/runners_going.h"

#include "program/program.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "records/player/player_record.h"

namespace bb {

namespace {

bool FullCountTwoOuts(const GameState& g) {
  // The limits belong to the game: with 4 balls and 3 strikes this is the 3-2 count.
  return g.Outs == 2 && g.Balls + 1 == g.BallsForWalk && g.Strikes + 1 == g.StrikesForStrikeout;
}

bool WritesGroupLine(const GameState& g, const PlayDriverState& d) {
  if (d.DelayedDoubleSteal == 1) return false;
  const Bases b = g.BasesOccupied;
  if (b.Count() < 2 || b == Bases{1, 3}) return false;
  // These runners are forced on a full count with two out, so RunnerGoing is not asked.
  if (FullCountTwoOuts(g) && (b == Bases{1, 2} || b == Bases{1, 2, 3})) return true;
  if (b == Bases{1, 2, 3} && g.RunnerGoing[1] == 1 && g.RunnerGoing[2] == 1) return true;
  if (b == Bases{1, 2} && g.RunnerGoing[1] == 1 && g.RunnerGoing[2] == 1) return true;
  if (b == Bases{2, 3} && g.RunnerGoing[2] == 1 && g.RunnerGoing[3] == 1) return true;
  return false;
}

void DecideDelayedBreak(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  const Bases b = g.BasesOccupied;
  d.DelayedBreakForHome = 0;
  if (b == Bases{3}) {
    if (RandomInt(p, 2) == 1) d.DelayedBreakForHome = 1;
  } else if (b == Bases{2, 3} || b == Bases{1, 2, 3}) {
    if (g.RunnerGoing[3] == 1 && g.RunnerGoing[2] != 1 && RandomInt(p, 2) == 1) d.DelayedBreakForHome = 1;
  } else if (b == Bases{1, 3}) {
    if (g.RunnerGoing[1] == 1 && g.RunnerGoing[3] == 1) d.DelayedBreakForHome = 1;
  }
  // Cleared last, so a hit-and-run still spends any draw made above.
  if (d.HitAndRunOn || d.RunAndHitOn) d.DelayedBreakForHome = 0;
}

std::string RunnerLine(Program& p, int base, const std::string& name) {
  std::string target = base == 3 ? (RandomInt(p, 2) == 1 ? "the plate!" : "home") : base == 2 ? "3rd" : "2nd";
  switch (RandomInt(p, 10)) {
    case 1: return name + " is trying for " + target;
    case 2: return name + " is breaking for " + target;
    case 3: return name + " is running";
    case 4: return name + " is going";
    default: return name + " is going for " + target;
  }
}

}  // namespace

void NarrateRunnersGoing(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  if (WritesGroupLine(g, d)) {
    int r = RandomInt(p, 10);
    AppendTextLine(p, r <= 3 ? "runners are off" : r == 4 ? "runners going" : "runners are off with the pitch");
    return;
  }
  DecideDelayedBreak(p);
  for (int base = 3; base >= 1; --base) {
    int runner = g.Runners.RunnerOnBase(base);
    if (runner <= 0) continue;
    bool going = g.RunnerGoing[base] == 1;
    // In a delayed double steal RunnerGoing is overruled: the runner on third goes unannounced,
    // the one on first is told as going.
    if (d.DelayedDoubleSteal == 1 && base == 3) going = false;
    if (d.DelayedDoubleSteal == 1 && base == 1) going = true;
    if (!going) continue;
    const PlayerRecord& r = SidePlayer(p, g.BattingSide, runner);
    bool favoured = g.NarratorFavoredSide == g.BattingSide;
    bool firstName = RandomInt(p, 4) == 1;
    std::string name = Trim(favoured && firstName ? r.FirstName : r.LastName);
    std::string line;
    if (base == 1 && FullCountTwoOuts(g)) {
      int k = RandomInt(p, 10);
      line = name + (k <= 3 ? " is off with the pitch" : k <= 5 ? " is off" : " is running");
      // Cleared before the test below, so this line is not turned into a "wow" or a question;
      // first base comes last, so the lines for third and second have already used the flag.
      d.RunnerStealsOnOwn = 0;
    } else {
      line = RunnerLine(p, base, name);
    }
    if (d.RunnerStealsOnOwn == 1) {
      std::string t = Trim(line);
      line = RandomInt(p, 10) <= 7 ? "wow, " + t + "!" : t + "?";
    }
    AppendTextLine(p, line);
  }
}

}  // namespace bb
