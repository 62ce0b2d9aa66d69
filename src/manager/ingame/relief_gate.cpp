// The relief gate: a cheap look, before a batter's first pitch, at whether the side
// in the field should weigh a pitching change at all. Most tests open the way for
// the change routine rather than demand a change.
#include "engine/driver/driver_tools.h"
#include "engine/driver/code_lists.h"
#include "engine/driver/driver_options.h"
#include "manager/in_game_decisions.h"
#include "manager/ingame/relief_tools.h"

namespace bb {

using namespace relief;

bool ShouldConsiderReliever(Program& p, int side) {
  GameState& g = *p.game;
  const DriverOptions& o = Driver(p).options;
  const int pitcher = g.PlayerAtPosition[side][1];
  if (pitcher <= 0) return true;
  if (g.Balls > 0 || g.Strikes > 0) return false;
  ManagerScratch& m = g.manager;
  const PitchingDay day = PitchingDayOf(p, side, pitcher);
  m.PitcherBattersFacedToday = day.battersFaced;
  m.PitcherOutsToday = day.outs;
  if (m.PitcherBattersFacedToday == 0) return false;
  const PlayerRecord& rec = SidePlayer(p, side, pitcher);
  int batter = CurrentBatter(g, Other(side));
  if (g.PinchHitterBatting == 1 && batter > 0 && SidePlayer(p, Other(side), batter).Bats == rec.Throws) return false;

  // The later tests overrule the earlier ones, so they are asked first and the
  // pitcher's own figures only when nothing overrules them.
  if (g.RainDelayFlag == 1) return true;
  if (OneOf(g.PlayResult, {"FOUL", "WP", "PB", "PITCHOUT", "PICKOFF", "HIDDEN", "HIDDEN-FAILED",
                                   "CATCHERPICKOFF", "BALL", "STRIKE"}))
    return false;
  const bool computer = g.SideManagerKind[side] == "C";
  if (computer && !o.HumanSubsOnly && o.ComputerManagesDefenses) return true;
  if (g.QuickPlayMode == 0 && computer && o.HumanSubsOnly) return false;
  const int thrown = g.GamePitchCount[side][pitcher];
  return p.working->PitchCountLimit[side][pitcher] < thrown + 10 || thrown > 90 ||
         day.earnedRuns > 3 || g.Inning > 4 || rec.DontPitchPastInning != 0 ||
         rec.OneBatterMax != 0 || g.QuickPlayMode == 1;
}

}  // namespace bb
