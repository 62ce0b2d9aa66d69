/*
 * Rolls the day's form, an extra speed step and a pitch limit for the team pitchers of one roster
 * slot. RollDailyPitcherForm writes neutral values for a roster place, then hands a team pitcher
 * to RollOne, which draws his form first because the speed and the limit depend on it. Results go
 * by reference straight into the working set's tables, so the estimated pitch counts must be there
 * beforehand.
 */
#include "store/gameday/pitcher_form.h"

#include <algorithm>

#include "program/program.h"
#include "program/random_draws.h"
#include "platform/numbers/numbers.h"
#include "program/working_set.h"

namespace bb {
namespace {

// R(n) - R(n'), the added draw first.
int DrawDifference(Program& p, int add, int subtract) {
  int plus = RandomInt(p, add);
  int minus = RandomInt(p, subtract);
  return plus - minus;
}

int DrawForm(Program& p) {
  // A draw up to 8 is a bad day, 9 to 24 a good one; a second draw of 1 doubles either.
  int r = RandomInt(p, 100);
  if (r <= 8) return RandomInt(p, 5) == 1 ? -2 : -1;
  if (r <= 24) return RandomInt(p, 5) == 1 ? 2 : 1;
  return 0;
}

// A pitcher the league sends out more (or less) often per start than his real team
// did goes a little shorter (or longer) today.
int UsageNudge(Program& p, const PlayerRecord& r, int form) {
  const PitchingTotalsLine& real = r.PitchingTotals[kRealKind - 1];
  const PitchingTotalsLine& replay = r.PitchingTotals[kReplayKind - 1];
  double g = real.GamesPitched, gs = real.GamesStarted, cg = real.CompleteGames;
  double rg = replay.GamesPitched, rgs = replay.GamesStarted;
  // The tests on starts guard the divisions below; the caller has already left out pitchers
  // without real games.
  if (RandomInt(p, 3) != 1 || form < -1 || rgs == 0 || cg == 0 || gs == 0 || rg <= g / (gs + 1) * 0.1) return 0;
  // Games per start, replay against real: 10 games with 8 starts against 40 with 20 is 1.25 / 2 =
  // 0.625, so he gets a longer limit.
  double q = (rg / rgs) / (g / gs);
  if (q < 1 - 0.2 * UniformDraw(p)) return RandomInt(p, 7);
  if (q > 1 + 0.2 * UniformDraw(p)) return -RandomInt(p, 7);
  return 0;
}

int FormSwing(Program& p, int form) {
  int change = 0;
  switch (form) {
    case -2:
      change -= RandomInt(p, 20);
      if (RandomInt(p, 3) == 1) change -= RandomInt(p, 7);
      if (RandomInt(p, 4) == 1) change -= RandomInt(p, 7);
      if (RandomInt(p, 5) == 1) change -= RandomInt(p, 7);
      if (RandomInt(p, 50) == 1) change -= RandomInt(p, 20);
      break;
    case -1:
      change -= RandomInt(p, 10);
      if (RandomInt(p, 3) == 1) change -= RandomInt(p, 10);
      if (RandomInt(p, 4) == 1) change -= RandomInt(p, 10);
      if (RandomInt(p, 50) == 1) change -= RandomInt(p, 10);
      break;
    case 1:
      change += RandomInt(p, 10);
      if (RandomInt(p, 3) == 1) change += RandomInt(p, 7);
      if (RandomInt(p, 4) == 1) change += RandomInt(p, 7);
      break;
    case 2:
      change += RandomInt(p, 20);
      if (RandomInt(p, 3) == 1) change += RandomInt(p, 7);
      if (RandomInt(p, 4) == 1) change += RandomInt(p, 7);
      if (RandomInt(p, 10) == 1) change += RandomInt(p, 7);
      break;
    default:
      break;
  }
  return change;
}

int BoundLimit(int limit, int epc) {
  limit = std::min(limit, epc + 25);
  limit = std::max(limit, epc - 25);
  // The percentage bounds matter for low counts: with epc 40 a limit of 10 is first raised to 15,
  // then to 65 percent, 26. An epc of 0 ends at a limit of 0.
  if (limit < 0.66 * epc) limit = static_cast<int>(RoundHalfEven(0.65 * epc));
  if (limit > 1.35 * epc) limit = static_cast<int>(RoundHalfEven(1.35 * epc));
  return limit;
}

// A second speed adjustment of the day, rolled with the form: now and then a tick
// either way, more often up on a good day and down on a bad one.
int DrawExtraSpeed(Program& p, int form) {
  int extra = 0;
  if (RandomInt(p, 15) == 1) extra += 1;
  if (RandomInt(p, 15) == 1) extra -= 1;
  if (form > 0 && RandomInt(p, 10) == 1) extra += 1;
  if (form < 0 && RandomInt(p, 5) == 1) extra -= 1;
  // Two steps down can stand on a bad day, but two steps up on a good day are cut to one.
  return std::clamp(extra, -2, 1);
}

void RollOne(Program& p, PlayerRecord& r, int& epc, int& limitOut, int& formOut, int& extraSpeedOut) {
  int limit = epc;
  int form = DrawForm(p);
  extraSpeedOut = DrawExtraSpeed(p, form);
  limit += DrawDifference(p, 8, 8);
  if (epc > 14) limit += DrawDifference(p, 10, 5);
  int a = RandomInt(p, 20);
  int b = RandomInt(p, 3);
  // Form touches the limit only when b is 1 and the count is high enough; otherwise the form is
  // still recorded and the limit keeps just the small draws above.
  if (b == 1 && epc >= a + 35) {
    if (RandomInt(p, 3) == 1) limit += DrawDifference(p, 10, 10);
    limit += UsageNudge(p, r, form);
    limit += FormSwing(p, form);
  }
  limit = BoundLimit(limit, epc);
  // This comes last so that it overrides the draws; epc refers to the estimated count in the
  // working set, so that changes too.
  if (r.PermanentEpc != 0) {
    limit = r.PermanentEpc;
    epc = r.PermanentEpc;
  }
  limitOut = limit;
  formOut = form;
}

}  // namespace

void RollDailyPitcherForm(Program& p, int slot) {
  if (slot < 1 || slot > kSlotCount) return;
  RollDailyPitcherForm(p, slot, p.working->SlotTeamNumber[static_cast<std::size_t>(slot)]);
}

void RollDailyPitcherForm(Program& p, int slot, int team) {
  if (slot < 1 || slot > kSlotCount) return;
  WorkingSet& w = *p.working;
  for (int i = 1; i <= kRosterPlaces; ++i) {
    int& epc = w.EstimatedPitchCount[slot][i];
    w.DailyPitcherForm[slot][i] = 0;
    w.PitcherExtraSpeed[slot][i] = 0;
    w.PitchCountLimit[slot][i] = epc;
    PlayerRecord& r = w.PlayerTable[slot][i];
    if (r.PlayerTeamNumber != team || r.PitchingTotals[kRealKind - 1].GamesPitched == 0) continue;
    RollOne(p, r, epc, w.PitchCountLimit[slot][i], w.DailyPitcherForm[slot][i], w.PitcherExtraSpeed[slot][i]);
  }
}

}  // namespace bb
