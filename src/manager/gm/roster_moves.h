// The single roster moves of the computer general manager: each scores the players of
// the team in a working slot by one fixed formula, activates the best inactive one or
// deactivates the weakest active one, and counts the roster again. No move reads or
// writes a file; the caller saves the team.
#pragma once

#include <array>
#include <cstdint>

#include "manager/gm/roster_count.h"

namespace bb {

struct Program;

// What the general manager tells the moves, and what they leave for it.
struct RosterMoves {
  int slot = 1;
  int PitchersWanted = 0;
  int CatchersWanted = 0;
  int InfieldersWanted = 0;
  bool StrictPrimaryMode = false;
  int PositionNumber = 0;  // the position a position move works on; 0 = the neediest
  int OverLimitFlag = 0;
  int UnderLimitFlag = 0;
  std::array<std::uint8_t, 101> Overused{};           // by roster index
  std::array<std::uint8_t, 101> InDailyLineupToday{};  // by roster index
  RosterCount count;       // the last count; its coverage is read through CoverageOf
  int BestRosterIndex = 0;  // the player the last move chose; 0 = none
  DeferredCoverage coverage;  // the coverage draws of the last count
  // The players' unchanging figures, taken by a caller whose moves change nothing
  // else about them; null counts from the records every time.
  const RosterFacts* facts = nullptr;
  // With the facts and tracked marks (coverage.marksTracked): the team's healthy
  // inactive players in roster order, as the marks stood at coverage.marksMoved =
  // marksAt. The activating moves visit these only; they are listed again once any
  // mark has moved.
  struct Reserve {
    bool valid = false;
    std::uint64_t marksAt = 0;
    int players = 0;
    std::array<std::uint8_t, 101> place{};
  };
  Reserve reserve;
};

// Counts the slot's roster again into m.count (strict or loose as m says).
void RecountRoster(Program& p, RosterMoves& m);
// Whether the slot's team has no healthy inactive player (with `pitchers`, no such
// pitcher), so that every activating move below (with `pitchers`, every activating
// pitcher move) finds nobody: it rates nobody, draws nothing and only counts the roster
// again.
bool NobodyToActivate(Program& p, RosterMoves& m, bool pitchers = false);
// The same as `times` calls of RecountRoster when each would give the last count again
// unread (see RepeatUnmovedCount); false, with nothing done, when the next would not.
bool RecountUnchangedRoster(Program& p, RosterMoves& m, int times);
// The coverage of m.count by position, worked out from its draws when first read.
const std::array<int, 10>& CoverageOf(Program& p, RosterMoves& m);
// Whether that coverage at position pos is below n, worked out only when its draws decide.
bool CoverageBelow(Program& p, RosterMoves& m, int pos, int n);

void ActivateStartingPitcher(Program& p, RosterMoves& m);
void DeactivateStartingPitcher(Program& p, RosterMoves& m);
void ActivateReliefPitcher(Program& p, RosterMoves& m);
void DeactivateReliefPitcher(Program& p, RosterMoves& m);
void DeactivateLeastUsedPitcher(Program& p, RosterMoves& m);
void ActivateBestPlayer(Program& p, RosterMoves& m);
void DeactivateWeakestPlayer(Program& p, RosterMoves& m);
void ActivateBestHitter(Program& p, RosterMoves& m);
void ActivatePlayerForPosition(Program& p, RosterMoves& m);
void DeactivatePlayerAtPosition(Program& p, RosterMoves& m);

}  // namespace bb
