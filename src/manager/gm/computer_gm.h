// The computer general manager: between games it shapes the active roster of the
// team in a working slot to the league's limits and the manager's roster wishes,
// one single move at a time, and counts players whose replay use runs ahead of
// their real season. It changes only the players' active state, their availability
// for the day and their demotion counts in memory; the caller saves the team.
#pragma once

#include <cstdint>

namespace bb {

struct Program;
struct ManagerRecord;

// How many of each kind of player the team should carry.
struct RosterTargets {
  double PitcherShare = 0;
  int PitchersWanted = 0;
  int StartersWanted = 0;
  int CatchersWanted = 0;
  int InfieldersWanted = 0;
  int OutfieldersWanted = 0;
};

// The targets for a team of `seasonYear` with `activePlayers` counted active, under
// the roster limit `rosterLimit` and pitcher limit `pitcherLimit` (101 = none), with
// the manager's wishes (0 = no wish). Draws the pitcher share and the tie of a
// 25-man roster.
RosterTargets ChooseRosterTargets(Program& p, int seasonYear, int activePlayers, int rosterLimit, int pitcherLimit,
                                  const ManagerRecord& wishes);

// What one run did, for the callers that report it and for tests.
struct ComputerGmRun {
  int passes = 0;
  bool stoppedAtLimitsCheck = false;  // a pass found nothing to do and ended the run
  RosterTargets targets;              // of the last pass
  int ActivePlayerCount = 0;          // by the last count
  int ActivePitcherCount = 0;
};

// Counts the team of `slot` (it becomes CurrentTeam) and runs the general manager
// for it. `forceRosterMoves` is the caller's own demand to make the moves whatever
// the limits and the manager's setting (roster-limit command, opening-day rosters);
// when the limits check raises it, it holds for this run only. Does nothing for a
// slot without a team, in an exhibition, or during a game after its first pitch.
ComputerGmRun RunComputerRosterMoves(Program& p, int slot, bool forceRosterMoves = false);

}  // namespace bb
