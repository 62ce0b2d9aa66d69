/*
 * Adds an at-bat, a sacrifice hit or a sacrifice fly to the totals kept for the current batter and
 * pitcher, and can take an at-bat back. PartiesOf gathers the records and table positions of the
 * matchup, and the crediting routines work from that set. A playoff game changes the playoff lines
 * alone; otherwise the split, day/night, opponent and home lines move together, and at-bats also
 * count by situation and month. Removal reads the same game flags as crediting, so they must not
 * change between the two.
 */
#include "engine/session/scoring/crediting.h"

#include <algorithm>

#include "program/program.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "engine/picker/matchup_splits.h"
#include "platform/numbers/numbers.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {
namespace {

// The players and lines of the plate appearance.
struct AtBatParties {
  PlayerRecord* batter = nullptr;
  PlayerRecord* pitcher = nullptr;
  PlayerExtraRecord* batterExtra = nullptr;
  PlayerExtraRecord* pitcherExtra = nullptr;
  PlayerVsTeamRecord* batterVs = nullptr;
  PlayerVsTeamRecord* pitcherVs = nullptr;
  PlayoffStatsRecord* batterPlayoff = nullptr;
  PlayoffStatsRecord* pitcherPlayoff = nullptr;
  // Stays below 0 when there is no entry for the opponent; UpAt and DownAt then skip the table.
  int batterOpponent = -1;  // element of the per-opponent tables
  int pitcherOpponent = -1;
  std::size_t dayNight = 0;  // 0 day, 1 night
  MatchupSplits splits;
  int month = 1;  // month index 1..6
};

// Each opponent element comes from the other side's team: with side 1 batting, batterOpponent is
// found from side 2's team number and pitcherOpponent from side 1's. Callers test the record
// pointers for null before they use them.
AtBatParties PartiesOf(Program& p) {
  GameState& g = *p.game;
  int B = g.BattingSide, F = g.FieldingSide;
  AtBatParties a;
  a.batter = GamePlayer(p, B, g.BatterIndex);
  a.pitcher = GamePlayer(p, F, g.PitcherIndex);
  a.batterExtra = GamePlayerExtra(p, B, g.BatterIndex);
  a.pitcherExtra = GamePlayerExtra(p, F, g.PitcherIndex);
  a.batterVs = GamePlayerVsTeam(p, B, g.BatterIndex);
  a.pitcherVs = GamePlayerVsTeam(p, F, g.PitcherIndex);
  a.batterPlayoff = GamePlayerPlayoff(p, B, g.BatterIndex);
  a.pitcherPlayoff = GamePlayerPlayoff(p, F, g.PitcherIndex);
  a.batterOpponent = VsTeamSlot(SlotTeamNumberOf(p, F));
  a.pitcherOpponent = VsTeamSlot(SlotTeamNumberOf(p, B));
  // Turns 1 or 2 into index 0 or 1. A number outside that range is pulled to the nearer end, so 0
  // counts as day and the index stays within the two entries.
  a.dayNight = static_cast<std::size_t>(std::clamp(g.GameDayNightNumber, 1, 2) - 1);
  a.splits = SplitsOfMatchup(p);
  a.month = MonthIndexOf(g.ScheduleMonth);
  return a;
}

template <class T>
void Up(T& v) {
  AddSaturating(v, 1);
}

// Lowers a count that is above 0.
template <class T>
void DownIfPositive(T& v) {
  // An unsigned byte at 0 would otherwise wrap to 255. The subtraction is done in int, hence the
  // cast back.
  if (v > 0) v = static_cast<T>(v - 1);
}

template <class Table>
void UpAt(Table& table, int slot) {
  if (slot >= 0) Up(table[static_cast<std::size_t>(slot)]);
}

template <class Table>
void DownAt(Table& table, int slot) {
  if (slot >= 0) DownIfPositive(table[static_cast<std::size_t>(slot)]);
}

// Returns a reference into the player's own record, so a change through it is stored at once. The
// batter must not be null.
StatLine& BatterLine(AtBatParties& a, int kind) {
  return BlockLine(a.batter->SplitBattingLines, a.splits.BatterSplit, kind);
}
StatLine& PitcherLine(AtBatParties& a, int kind) {
  return BlockLine(a.pitcher->SplitPitchingLines, a.splits.PitcherSplit, kind);
}

}  // namespace

void CreditAtBat(Program& p) {
  GameState& g = *p.game;
  // A second call for the same batter index does nothing, so one plate appearance is not counted
  // twice. The mark is set before the null tests below, so a call that finds no records still uses
  // it up.
  if (g.BatterIndex == g.AtBatChargedFor) return;
  g.AtBatChargedFor = g.BatterIndex;
  if (p.session.GameOver == "Y") p.View().ShowNotice("Game Done");

  AtBatParties a = PartiesOf(p);
  // The split numbers start at 1, hence the subtraction for the array index. Batter and pitcher
  // are credited independently here, and the return keeps playoff at-bats out of all the totals
  // below.
  if (g.PlayoffGameFlag == "Y") {
    if (a.batterPlayoff)
      Up(a.batterPlayoff->PlayoffBattingLines[static_cast<std::size_t>(a.splits.BatterSplit - 1)].AtBats);
    if (a.pitcherPlayoff)
      Up(a.pitcherPlayoff->PlayoffPitchingLines[static_cast<std::size_t>(a.splits.PitcherSplit - 1)].AtBats);
    return;
  }
  if (a.batter == nullptr || a.pitcher == nullptr) return;
  int B = g.BattingSide, F = g.FieldingSide, b = g.BatterIndex;
  for (int kind : {kReplayKind, kGameKind}) {
    Up(BatterLine(a, kind).AtBats);
    Up(PitcherLine(a, kind).AtBats);
  }
  if (a.batterExtra) Up(a.batterExtra->DayNightBattingLines[a.dayNight].AtBats);
  if (a.pitcherExtra) Up(a.pitcherExtra->DayNightPitchingLines[a.dayNight].AtBats);
  if (a.batterVs) UpAt(a.batterVs->VsTeamAtBats, a.batterOpponent);
  if (a.pitcherVs) UpAt(a.pitcherVs->VsTeamAtBatsAgainst, a.pitcherOpponent);
  SituationalCounters& sc = g.Situational;
  if (g.PinchHitterBatting == 1) {
    Up(a.batter->PinchBattingLine.AtBats);
    sc.GamePinchAtBats[B][b] += 1;
  }
  // Distinct from TwoOutRispStatFlag below: this flag feeds the clutch lines of both batter and
  // pitcher, that one just the batter's two-out counts.
  if (g.TwoOutRispFlag == 1) {
    Up(a.batter->ClutchBattingLine.AtBats);
    Up(a.pitcher->ClutchPitchingLine.AtBats);
    sc.GameClutchAtBats[B][b] += 1;
    sc.GameClutchPitchingAtBats[F][g.PitcherIndex] += 1;
  }
  if (g.RispFlag == 1) {
    sc.GameRispAtBats[B][b] += 1;
    Up(a.batter->RispAtBats);
  }
  if (g.TwoOutRispStatFlag == 1) {
    sc.GameTwoOutRispAtBats[B][b] += 1;
    Up(a.batter->TwoOutRispAtBats);
  }
  if (g.BasesLoadedFlag == 1) {
    sc.GameLoadedAtBats[B][b] += 1;
    Up(a.batter->LoadedAtBats);
  }
  if (B == 2) Up(a.batter->HomeBattingLine.AtBats);
  if (F == 2) Up(a.pitcher->HomePitchingLine.AtBats);
  std::uint8_t& monthly = a.batter->MonthlyAtBats[static_cast<std::size_t>(a.month - 1)];
  // The count stops at 250: 249 still rises to 250, and 250 fails the test.
  if (monthly <= 249) monthly += 1;
}

// Mirrors CreditAtBat. In the regular branch every test that can refuse comes before the first
// subtraction, so a refusal leaves all totals as they were. AtBatChargedFor is not reset, so a
// later CreditAtBat for the same batter index does not put the at-bat back.
void RemoveAtBatForSacrifice(Program& p) {
  GameState& g = *p.game;
  AtBatParties a = PartiesOf(p);
  if (g.PlayoffGameFlag == "Y") {
    if (a.batterPlayoff == nullptr || a.pitcherPlayoff == nullptr) return;
    auto& bl = a.batterPlayoff->PlayoffBattingLines[static_cast<std::size_t>(a.splits.BatterSplit - 1)].AtBats;
    auto& pl = a.pitcherPlayoff->PlayoffPitchingLines[static_cast<std::size_t>(a.splits.PitcherSplit - 1)].AtBats;
    // Both lines must hold an at-bat or neither is lowered, which keeps batter and pitcher in
    // step.
    if (bl >= 1 && pl >= 1) {
      bl -= 1;
      pl -= 1;
    }
    return;
  }
  if (a.batter == nullptr || a.pitcher == nullptr || a.batterVs == nullptr || a.pitcherVs == nullptr) return;
  if (BatterLine(a, kGameKind).AtBats < 1 || PitcherLine(a, kGameKind).AtBats < 1) return;
  // Must come before the two table tests below: a negative element cast to std::size_t would
  // become a huge index.
  if (a.batterOpponent < 0 || a.pitcherOpponent < 0) return;
  if (a.batterVs->VsTeamAtBats[static_cast<std::size_t>(a.batterOpponent)] < 1) return;
  if (a.pitcherVs->VsTeamAtBatsAgainst[static_cast<std::size_t>(a.pitcherOpponent)] < 1) return;

  int B = g.BattingSide, F = g.FieldingSide, b = g.BatterIndex;
  for (int kind : {kReplayKind, kGameKind}) {
    StatLine& bl = BatterLine(a, kind);
    StatLine& pl = PitcherLine(a, kind);
    // The early test looked at the game lines only, so a replay line may still be 0 here; that
    // pair is then skipped while the other is lowered.
    if (bl.AtBats > 0 && pl.AtBats > 0) {
      bl.AtBats -= 1;
      pl.AtBats -= 1;
    }
  }
  if (a.batterExtra) DownIfPositive(a.batterExtra->DayNightBattingLines[a.dayNight].AtBats);
  if (a.pitcherExtra) DownIfPositive(a.pitcherExtra->DayNightPitchingLines[a.dayNight].AtBats);
  DownAt(a.batterVs->VsTeamAtBats, a.batterOpponent);
  DownAt(a.pitcherVs->VsTeamAtBatsAgainst, a.pitcherOpponent);
  SituationalCounters& sc = g.Situational;
  if (g.PinchHitterBatting == 1 && a.batter->PinchBattingLine.AtBats > 0) {
    a.batter->PinchBattingLine.AtBats -= 1;
    DownIfPositive(sc.GamePinchAtBats[B][b]);
  }
  // The clutch lines fall as a pair. If either is 0, both stay, and so do the two game counters.
  if (g.TwoOutRispFlag == 1 && a.batter->ClutchBattingLine.AtBats > 0 && a.pitcher->ClutchPitchingLine.AtBats > 0) {
    a.batter->ClutchBattingLine.AtBats -= 1;
    a.pitcher->ClutchPitchingLine.AtBats -= 1;
    DownIfPositive(sc.GameClutchAtBats[B][b]);
    DownIfPositive(sc.GameClutchPitchingAtBats[F][g.PitcherIndex]);
  }
  if (g.RispFlag == 1) {
    DownIfPositive(sc.GameRispAtBats[B][b]);
    DownIfPositive(a.batter->RispAtBats);
  }
  if (g.TwoOutRispStatFlag == 1) {
    DownIfPositive(sc.GameTwoOutRispAtBats[B][b]);
    DownIfPositive(a.batter->TwoOutRispAtBats);
  }
  if (g.BasesLoadedFlag == 1) {
    DownIfPositive(sc.GameLoadedAtBats[B][b]);
    DownIfPositive(a.batter->LoadedAtBats);
  }
  if (B == 2) DownIfPositive(a.batter->HomeBattingLine.AtBats);
  if (F == 2) DownIfPositive(a.pitcher->HomePitchingLine.AtBats);
  std::uint8_t& monthly = a.batter->MonthlyAtBats[static_cast<std::size_t>(a.month - 1)];
  // A count at the cap of 250 is left there, while 249 falls to 248.
  if (monthly >= 1 && monthly <= 249) monthly -= 1;
}

namespace {

// One count of a sacrifice (hit or fly) added to the batter's and the pitcher's lines.
void AddSacrificeCount(Program& p, std::uint8_t StatLine::*count, VsTeamBytes PlayerVsTeamRecord::*batterVs,
                       VsTeamBytes PlayerVsTeamRecord::*pitcherVs) {
  // The member pointers let one body serve both kinds of sacrifice: `count` selects the field in
  // each StatLine, and the other two select the opponent tables. Situational and monthly counts
  // are not touched, as they hold at-bats.
  GameState& g = *p.game;
  AtBatParties a = PartiesOf(p);
  if (g.PlayoffGameFlag == "Y") {
    if (a.batterPlayoff) Up(a.batterPlayoff->PlayoffBattingLines[static_cast<std::size_t>(a.splits.BatterSplit - 1)].*count);
    if (a.pitcherPlayoff) {
      Up(a.pitcherPlayoff->PlayoffPitchingLines[static_cast<std::size_t>(a.splits.PitcherSplit - 1)].*count);
    }
    return;
  }
  if (a.batter == nullptr || a.pitcher == nullptr) return;
  for (int kind : {kReplayKind, kGameKind}) {
    Up(BatterLine(a, kind).*count);
    Up(PitcherLine(a, kind).*count);
  }
  if (a.batterExtra) Up(a.batterExtra->DayNightBattingLines[a.dayNight].*count);
  if (a.pitcherExtra) Up(a.pitcherExtra->DayNightPitchingLines[a.dayNight].*count);
  if (a.batterVs) UpAt(a.batterVs->*batterVs, a.batterOpponent);
  if (a.pitcherVs) UpAt(a.pitcherVs->*pitcherVs, a.pitcherOpponent);
  if (g.BattingSide == 2) Up(a.batter->HomeBattingLine.*count);
  if (g.FieldingSide == 2) Up(a.pitcher->HomePitchingLine.*count);
}

}  // namespace

// Leaves at-bats alone, unlike CreditSacrificeFly: one already charged stays unless
// RemoveAtBatForSacrifice is called as well.
void CreditSacrifice(Program& p) {
  AddSacrificeCount(p, &StatLine::SacrificeHits, &PlayerVsTeamRecord::VsTeamSacrificeHits,
                    &PlayerVsTeamRecord::VsTeamSacrificeHitsAllowed);
}

void CreditSacrificeFly(Program& p) {
  // Returns quietly when there is no at-bat to take back, and the fly is still counted.
  RemoveAtBatForSacrifice(p);
  AddSacrificeCount(p, &StatLine::SacrificeFlies, &PlayerVsTeamRecord::VsTeamSacrificeFlies,
                    &PlayerVsTeamRecord::VsTeamSacrificeFliesAllowed);
}

}  // namespace bb
