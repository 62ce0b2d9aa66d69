/*
 * Answers whether a pitching or designated-hitter change is allowed at this moment, from the game
 * state, the working tables and the league rules. The functions assign nothing to the game and
 * show no text, so a caller may combine them in whatever order it needs. The pitcher checks build
 * on today's batters, outs and steals, and the batter minimum also asks whether the half-inning
 * has begun. Sides are 1 and 2, and batting places and roster numbers start at 1, with 0 for
 * nobody.
 */
#include "manager/person/sub_rules.h"

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/index_cast.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/league_rules_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "store/league/league_rules.h"

namespace bb {

int LastPlaceAtPosition(const GameState& g, int side, int position) {
  // The scan does not stop at the first match: a position listed at places 3 and 7 gives 7.
  int found = 0;
  for (int place = 1; place <= 9; ++place)
    if (g.BattingOrderPosition[side][U(place)] == position) found = place;
  return found;
}

bool FacedNobody(Program& p, int side, int pitcher) {
  return pitcher > 0 && PitcherBattersFacedToday(p, side, pitcher) == 0 && PitcherOutsToday(p, side, pitcher) == 0;
}

bool HeldRunnersToday(Program& p, int side, int pitcher) {
  if (pitcher <= 0) return false;
  const PlayerRecord& r = SidePlayer(p, side, pitcher);
  constexpr auto game = static_cast<std::size_t>(kGameKind - 1);
  return r.PitcherStolenBasesAllowed[game] > 0 || r.PitcherCaughtStealing[game] > 0;
}

bool MustFaceABatter(Program& p, int side, int pitcher, bool injuryExempt, bool runnersCount) {
  const GameState& g = *p.game;
  // This test comes before the excuses, so one steal allowed or one runner caught settles the
  // answer even when no batter was faced.
  if (runnersCount && HeldRunnersToday(p, side, pitcher)) return false;
  return FacedNobody(p, side, pitcher) && g.RainDelayFlag == 0 && g.PitcherEjected != "Y" && !injuryExempt &&
         g.RainDelaySide != side;
}

bool HalfInningBegun(Program& p) {
  const GameState& g = *p.game;
  if (g.Strikes > 0 || g.Balls > 0 || g.Outs > 0) return true;
  if (g.Runners.RunnerOnBase(1) > 0 || g.Runners.RunnerOnBase(3) > 0) return true;
  // With nine regulation innings this holds from the tenth on. A lone runner on second then proves
  // nothing, while a count, an out or a run still does.
  const bool placedRunner = g.Inning > g.RegulationInnings &&
                            p.rules->LeagueRules.LeagueRuleOptions[rule_option::kExtraInningsRunnerOnSecond] == 1;
  if (g.Runners.RunnerOnBase(2) > 0 && !placedRunner) return true;
  // Catches a leadoff home run, after which the bases, the outs and the count are all empty again.
  return g.InningRuns[g.BattingSide][InningRow(g.Inning)] > 0;
}

int MinimumBattersKeeping(Program& p, int side, int pitcher) {
  const int minimum = p.rules->LeagueRules.LeagueRuleOptions[rule_option::kMinimumBattersFaced];
  if (!IsYes(p.session.GameUnderway) || minimum <= 0 || pitcher <= 0) return 0;
  if (p.working->PlayerUnavailable[side][U(pitcher)] == 1) return 0;
  // With a minimum of 3, a pitcher who has faced 2 is kept once the half-inning has begun, but may
  // leave before it starts.
  if (PitcherBattersFacedToday(p, side, pitcher) >= minimum || !HalfInningBegun(p)) return 0;
  return minimum;
}

int DhPlateAppearances(Program& p, int side, int player, bool playoffLines) {
  if (!playoffLines) return PlateAppearances(CombinedLine(SidePlayer(p, side, player).SplitBattingLines, kGameKind));
  const PlayoffStatsRecord& r = p.working->PlayerPlayoffTable[side][U(player)];
  return PlateAppearances(r.PlayoffBattingLines[0]) + PlateAppearances(r.PlayoffBattingLines[1]);
}

bool DhMustBat(Program& p, int side, int place, bool playoffLines) {
  const GameState& g = *p.game;
  if (side < 1 || side > 2 || place < 1 || place > 10) return false;
  const int other = side == 1 ? 2 : 1;
  if (g.BattingOrderPosition[side][U(place)] != 10 || g.PitchersUsedCount[other] != 1) return false;
  const int dh = g.BattingOrder[side][U(place)];
  if (g.BattingSlotPlayerCount[side][U(place)] > 1 || dh <= 0) return false;
  return DhPlateAppearances(p, side, dh, playoffLines) == 0;
}

bool ColdReliever(Program& p, int warmState, bool injuryExempt) {
  const GameState& g = *p.game;
  return p.rules->LeagueRules.BullpenWarmUpRule != 0 && g.RainDelayFlag == 0 && warmState != 2 && !injuryExempt &&
         g.PitcherEjected != "Y";
}

bool PulledPitcherMayStayAsDh(Program& p, int side) {
  const GameState& g = *p.game;
  if (g.driver.options.PitcherAsDhRule == 0 || g.DhInUse != "Y") return false;
  int slot = g.PitcherBattingSlot[side];
  // Slot 0 means no place is recorded, so the order is searched for the pitcher's position. A slot
  // of 10 fails the 1..9 test below.
  if (slot == 0) slot = LastPlaceAtPosition(g, side, 1);
  const int current = g.PlayerAtPosition[side][1];
  return slot >= 1 && slot <= 9 && current > 0 && BattingPlaceOf(g, side, current) > 0 &&
         !(g.DhBattingSlot[side] >= 1 && g.DhBattingSlot[side] <= 9);
}

bool LastPitcherHurt(Program& p, int side) {
  const GameState& g = *p.game;
  const int used = g.PitchersUsedCount[side];
  // The count doubles as the index of the last pitcher used, so it must lie within the list before
  // it is used.
  if (used <= 0 || used > kMaxPitchersUsed) return false;
  const int last = g.PitchersUsedList[side][U(used)];
  return last > 0 && (SidePlayer(p, side, last).InjuredUntilDay != 0 || p.working->PlayerUnavailable[side][U(last)] == 1);
}

}  // namespace bb
