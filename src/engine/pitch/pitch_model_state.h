// The pitch-by-pitch model's part of the game state: what each loaded player's real
// statistics say about balls in play and pitches per plate appearance (derived when
// his team is loaded), the chances of the pitch being thrown, the flags the play's
// conversions leave, the run chances and the game's running time.
#pragma once

#include <array>
#include <string>

#include "program/working_set.h"

namespace bb {

// A value by split (1 versus left-handers, 2 versus right-handers, 3 both; 0 unused).
using BySplit = std::array<double, 4>;
// [slot 1..4][roster place 1..100] (index 0 of either unused).
using PitchDataTable = std::array<std::array<BySplit, kRosterPlaces + 1>, kSlotCount + 1>;

struct PitchModelState {
  // Set at team load for every roster place of the slot.
  PitchDataTable BatterInPlayRate{};     // share of his plate appearances that end in play
  PitchDataTable PitcherInPlayRate{};    // the same against him, at most 1
  PitchDataTable BatterPitchesPerPa{};   // pitches a plate appearance takes when he bats
  PitchDataTable PitcherPitchesPerPa{};  // and when he pitches

  // The chances of the pitch in progress.
  double InPlayChance = 0;
  double StrikeChance = 0;  // 999: a strike for certain (the batter swings)
  int PitchInPlay = 0;
  double BatterNormPitchesPerPa = 0, PitcherNormPitchesPerPa = 0, GameNormPitchesPerPa = 0;
  double MatchupPitchesPerPa = 0;
  double BaseStrikeChance = 0;
  double BatterStrikeoutWalkRatio = 0, PitcherStrikeoutWalkRatio = 0;
  double BatterNormStrikeoutWalkRatio = 0, PitcherNormStrikeoutWalkRatio = 0;
  int HitAndRunMissPercent = 0;

  // 1 while the take sign in force is the computer's own for the pitch just drawn (a
  // batter taking on three balls, a stealer held): it is lifted before the next pitch.
  int ComputerTakeSign = 0;

  // The play's conversions.
  int BeanballFlag = 0;     // a retaliation pitch: a hit batsman comes on the first pitch
  std::string BuntHitCall;  // "BUNT-SAC" or "BUNT-HIT" for a bunt attempt

  // The run chances of a chances-only call in a game (percent; entries 1..4 runs).
  std::array<double, 5> RbiChance{};
  double TotalRbiChance = 0;

  // The game's running time from both teams' pitch counts.
  int GameSeasonYear = 0;
  int GameDurationMinutes = 0;
  std::string GameDurationMinutesText;
};

}  // namespace bb
