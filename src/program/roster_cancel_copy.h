// One side's lineup state as it stood when the roster window was opened during a
// game: everything the roster window's lineup changes write, so that its "Cancel
// Changes" puts the side back whole. The Program holds one (Program::rosterCancel)
// from the opening of the window until the next one or the next game.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "program/game_codes.h"

namespace bb {

struct RosterCancelCopy {
  static constexpr std::size_t kEntries = 99;  // players and pitchers 1..99
  bool held = false;
  int side = 0;
  std::string SideUsesDh = "N";
  int PitcherBattingSlot = 0, PitchersUsedCount = 0, DhBattingSlot = 0;
  std::array<int, 11> BattingOrder{}, BattingOrderPosition{}, PlayerAtPosition{};  // 1..10
  std::array<int, 11> BattingSlotPlayerCount{};                                    // places 1..10
  std::array<int, 4> RunnerOnBase{}, StealSuccessChance{};                         // bases 1..3
  std::array<int, kEntries + 1> LineupSpotCode{};
  std::array<PositionMark, kEntries + 1> SubstitutionMark{};
  std::array<std::uint8_t, kEntries + 1> PitchersUsed{};
  // Each player's marks of this game: games played (a pinch hitter's), games pitched
  // and games at pitcher, the warm-up state and count, the balls of his pitching.
  std::array<int, kEntries + 1> GamesPlayed{}, GamesPitched{}, GamesAtPitcher{}, PitcherBallCount{};
  std::array<std::uint8_t, kEntries + 1> BullpenWarmState{}, BullpenWarmCount{};
  int ColdRelieverPenalty = 0;
  std::array<int, 6> RecentPitchSpeeds{};
  // The game's values of the plate appearance and of the last change.
  int TwoStrikePinchHitFlag = 0, ReplacedBatterIndex = 0;
  int PinchHitterSent = 0, PitcherInjuryExemption = 0, MoundVisitCount = 0, LineupChangeCode = 0;
  int PitcherBackOnMound = 0, PitcherIndex = 0;
  int PlayLogCount = 0;   // the play log as it stood; the notes after it go with a cancel
  int PlayLineCount = 0;  // the play lines as they stood
  bool operator==(const RosterCancelCopy&) const = default;
};

}  // namespace bb
