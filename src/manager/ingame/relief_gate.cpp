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

  const int thrown = g.GamePitchCount[side][pitcher];
  bool consider = p.working->PitchCountLimit[side][pitcher] < thrown + 10 || thrown > 90 ||
                  day.earnedRuns > 3 || g.Inning > 4 || rec.DontPitchPastInning != 0 ||
                  rec.OneBatterMax != 0 || g.QuickPlayMode == 1;
  const bool computer = g.SideManagerKind[side] == "C";
  if (g.QuickPlayMode == 0 && computer && o.HumanSubsOnly) consider = false;
  if (computer && !o.HumanSubsOnly && o.ComputerManagesDefenses) consider = true;
  if (OneOf(g.PlayResult, {"FOUL", "WP", "PB", "PITCHOUT", "PICKOFF", "HIDDEN", "HIDDEN-FAILED",
                                   "CATCHERPICKOFF", "BALL", "STRIKE"}))
    consider = false;
  if (g.RainDelayFlag == 1) consider = true;
  return consider;
}

}  // namespace bb
