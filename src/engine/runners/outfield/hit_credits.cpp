/*
 * Counts doubles, triples and home runs, up or back down, in the records of the batter and pitcher
 * now in the game, and words the box score's note for a homer that stays in the park. FieldsOf
 * turns a number of bases into a set of member pointers, so one routine serves the three kinds of
 * hit. Sides, roster places, splits and situation flags are read from the game state, which must
 * still describe this play when a credit is given. A playoff game touches the playoff records
 * alone. The note reads totals back, so the homer has to be counted first.
 */
#include "engine/runners/outfield/hit_credits.h"

#include <algorithm>

#include "engine/driver/driver_tools.h"
#include "engine/runners/outfield/outfield_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {
namespace {


// Where one kind of hit is kept in each record that counts it. A null `line` marks a hit with no
// count of its own.
struct KindFields {
  std::uint8_t StatLine::*line = nullptr;
  VsTeamBytes PlayerVsTeamRecord::*batterVs = nullptr;
  VsTeamBytes PlayerVsTeamRecord::*pitcherVs = nullptr;
  BySideRoster<int> SituationalCounters::*pinch = nullptr;
  BySideRoster<int> SituationalCounters::*clutch = nullptr;
  BySideRoster<int> SituationalCounters::*clutchAllowed = nullptr;
};

KindFields FieldsOf(int bases) {
  switch (bases) {
    case 2:
      return {&StatLine::Doubles, &PlayerVsTeamRecord::VsTeamDoubles, &PlayerVsTeamRecord::VsTeamDoublesAllowed,
              &SituationalCounters::GamePinchDoubles, &SituationalCounters::GameClutchDoubles,
              &SituationalCounters::GameClutchPitchingDoubles};
    case 3:
      return {&StatLine::Triples, &PlayerVsTeamRecord::VsTeamTriples, &PlayerVsTeamRecord::VsTeamTriplesAllowed,
              &SituationalCounters::GamePinchTriples, &SituationalCounters::GameClutchTriples,
              &SituationalCounters::GameClutchPitchingTriples};
    case 4:
      return {&StatLine::HomeRuns, &PlayerVsTeamRecord::VsTeamHomeRuns, &PlayerVsTeamRecord::VsTeamHomeRunsAllowed,
              &SituationalCounters::GamePinchHomeRuns, &SituationalCounters::GameClutchHomeRuns,
              &SituationalCounters::GameClutchPitchingHomeRuns};
    default: return {};
  }
}

void Add(std::uint8_t& field, int by) { AddSaturating(field, by); }
// Taking a hit back stops at zero: a count of 0 with `by` -1 stays 0.
void Add(int& field, int by) { field = std::max(field + by, 0); }

// The opponent's team number picks the slot in the player's per-opponent array. With no record, or
// a negative slot, nothing is counted.
void AddVs(Program& p, int side, int rosterIndex, int opponentSide, VsTeamBytes PlayerVsTeamRecord::*bytes, int by) {
  int slot = VsTeamSlot(SlotTeamNumberOf(p, opponentSide));
  PlayerVsTeamRecord* vs = GamePlayerVsTeam(p, side, rosterIndex);
  if (vs == nullptr || slot < 0) return;
  Add((vs->*bytes)[At(slot)], by);
}

}  // namespace

// A stretched hit calls this twice: a double made into a triple sends (3, +1) and then (2, -1).
// For a single made into a double the second call is (1, -1), which returns at once because
// FieldsOf has no fields for it.
void CreditHitKind(Program& p, int bases, int by, HitCreditLines whose) {
  GameState& g = Game(p);
  KindFields k = FieldsOf(bases);
  if (k.line == nullptr) return;
  int B = g.BattingSide, F = g.FieldingSide, b = g.BatterIndex;
  // No pitcher is found at roster place 0.
  int pi = whose == HitCreditLines::BatterOnly ? 0 : g.PitcherIndex;
  // Both splits are forced to 1 or 2 before they index anything. The playoff arrays count from 0,
  // so they take the split less 1; BlockLine takes it as it is.
  int bs = std::clamp(g.BatterSplit, 1, 2), ps = std::clamp(g.PitcherSplit, 1, 2);
  if (g.PlayoffGameFlag == "Y") {
    if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, B, b)) Add(po->PlayoffBattingLines[At(bs - 1)].*k.line, by);
    if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, F, pi)) Add(po->PlayoffPitchingLines[At(ps - 1)].*k.line, by);
    return;
  }
  PlayerRecord* batter = GamePlayer(p, B, b);
  PlayerRecord* pitcher = GamePlayer(p, F, pi);
  for (int kind : {kReplayKind, kGameKind}) {
    if (batter != nullptr) Add(BlockLine(batter->SplitBattingLines, bs, kind).*k.line, by);
    if (pitcher != nullptr) Add(BlockLine(pitcher->SplitPitchingLines, ps, kind).*k.line, by);
  }
  SituationalCounters& sc = g.Situational;
  if (g.PinchHitterBatting == 1) {
    if (batter != nullptr) Add(batter->PinchBattingLine.*k.line, by);
    // This counter goes by side and roster place, so it moves even when the batter's record was
    // not found.
    Add((sc.*k.pinch)[At(B)][At(b)], by);
  }
  if (g.TwoOutRispFlag == 1) {
    if (batter != nullptr) Add(batter->ClutchBattingLine.*k.line, by);
    if (pitcher != nullptr) Add(pitcher->ClutchPitchingLine.*k.line, by);
    Add((sc.*k.clutch)[At(B)][At(b)], by);
    // The pitcher test matters here: with BatterOnly `pi` is 0, and the counter at place 0 must
    // not collect the hit.
    if (pitcher != nullptr) Add((sc.*k.clutchAllowed)[At(F)][At(pi)], by);
  }
  // Side 2 is the home side, so at most one of these two lines counts.
  if (B == 2 && batter != nullptr) Add(batter->HomeBattingLine.*k.line, by);
  if (F == 2 && pitcher != nullptr) Add(pitcher->HomePitchingLine.*k.line, by);
  std::size_t dayNight = At(std::clamp(g.GameDayNightNumber, 1, 2) - 1);
  if (PlayerExtraRecord* x = GamePlayerExtra(p, B, b)) Add(x->DayNightBattingLines[dayNight].*k.line, by);
  if (PlayerExtraRecord* x = GamePlayerExtra(p, F, pi)) Add(x->DayNightPitchingLines[dayNight].*k.line, by);
  AddVs(p, B, b, F, k.batterVs, by);
  AddVs(p, F, pi, B, k.pitcherVs, by);
  if (bases == 4 && batter != nullptr) Add(batter->MonthlyHomeRuns[At(MonthIndexOf(g.ScheduleMonth) - 1)], by);
}

// The bases are not checked here; the caller must know that three runners were on when the ball
// was hit.
void CreditGrandSlam(Program& p) {
  GameState& g = Game(p);
  if (g.PlayoffGameFlag == "Y") {
    if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.BattingSide, g.BatterIndex)) Add(po->PlayoffBattingExtras.GrandSlams, 1);
    return;
  }
  if (PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex)) {
    for (int kind : {kReplayKind, kGameKind}) Add(batter->BattingExtrasByKind[At(kind - 1)].GrandSlams, 1);
  }
}

std::string BasesOnText(int runners) {
  if (runners <= 0) return "with bases empty";
  if (runners >= 3) return "with bases full";
  return "with " + std::to_string(runners) + " on base";
}

const char* HomeRunKindText(int runners) {
  static const char* const kKinds[] = {"solo", "two run", "three run", "grand slam"};
  // The text counts the batter too, so 1 runner on gives "two run" and 3 give "grand slam".
  return kKinds[std::clamp(runners, 0, 3)];
}

void AddInsideParkHomeRunLine(Program& p, int runners) {
  GameState& g = Game(p);
  int hit = 0, allowed = 0;
  if (g.PlayoffGameFlag == "Y") {
    if (const PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.BattingSide, g.BatterIndex)) {
      // The record keeps one line for each split, so the total is their sum: 2 and 1 give 3. A
      // missing record leaves the count at 0.
      hit = po->PlayoffBattingLines[0].HomeRuns + po->PlayoffBattingLines[1].HomeRuns;
    }
    if (const PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.FieldingSide, g.PitcherIndex)) {
      allowed = po->PlayoffPitchingLines[0].HomeRuns + po->PlayoffPitchingLines[1].HomeRuns;
    }
  } else {
    if (const PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex)) {
      hit = CombinedLine(batter->SplitBattingLines, kReplayKind).HomeRuns;
    }
    if (const PlayerRecord* pitcher = GamePlayer(p, g.FieldingSide, g.PitcherIndex)) {
      allowed = CombinedLine(pitcher->SplitPitchingLines, kReplayKind).HomeRuns;
    }
  }
  std::string line = g.BatterName + "(" + std::to_string(hit) + ")" + " off " + g.PitcherName + "(" +
                     std::to_string(allowed) + ")" + " in the " + g.driver.InningLabel + " " + BasesOnText(runners) +
                     ", inside park";
  g.BoxNotes.HomeRunNotes[At(g.BattingSide)].push_back(line);
}

}  // namespace bb
