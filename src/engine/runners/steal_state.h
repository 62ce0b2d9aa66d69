// The working state for one play of the runner on third's grounder, the pitch that
// got away and the double steal (who covers second, the throw and cut decisions,
// the chance at home), and the steal counts a game keeps for its box score (each
// runner's steals and caught stealing of second and home; the notes of the steals
// are the box score's own, in the game's BoxNotes).
#pragma once

#include <array>
#include <string>

#include "program/game_codes.h"

namespace bb {

struct StealPlayFlags {
  int HomeStealChance = 0;
  Flag ThrowToSecondDecision = "N";
  Flag CutThrowDecision = "N";
  int CoveringInfielder = 0;
  int BackupInfielder = 0;
  int StolenBaseMarkerRunner = 0;
  // The pitch of the steal was strike three (set by the steal handler).
  Flag StrikeThreeOnSteal = "N";
  // The catcher's throw at the runner on a pitch that got away went wild.
  Flag ExtraBaseOnThrowError = "N";
  // The runner on third of a grounder: the throw home was made, he went and the
  // defence played elsewhere, he was out at home (so an out at first is a double
  // play).
  int ThrewHomeOnGrounder = 0;
  int NoThrowHome = 0;
  Flag DoublePlayFlag = "N";
  friend bool operator==(const StealPlayFlags&, const StealPlayFlags&) = default;
};

struct StealGameCounts {
  static constexpr int kSides = 2, kRoster = 100;
  template <class T>
  using BySide = std::array<T, kSides + 1>;
  template <class T>
  using BySideRoster = BySide<std::array<T, kRoster + 1>>;
  BySideRoster<int> GameStealsOfSecond{}, GameStealsOfHome{}, GameCaughtStealingSecond{}, GameCaughtStealingHome{};
  BySideRoster<int> GameStealsOfThird{}, GameCaughtStealingThird{};
  // The latest steal outside the playoffs, for the milestone banner.
  int MilestoneStealCount = 0, MilestoneStealer = 0;
  friend bool operator==(const StealGameCounts&, const StealGameCounts&) = default;
};

}  // namespace bb
