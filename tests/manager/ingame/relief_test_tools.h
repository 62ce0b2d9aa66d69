// Shared set-up of the relief tests: the two fixture teams with their default
// profiles, both lineups placed, and the game under way with the home side in the
// field, its starter on the mound having faced a few batters.
#pragma once

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "manager/computer_lineups.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "../lineups/lineup_test_tools.h"

namespace bb::test {

inline constexpr int kHome = 2, kVisitors = 1;

inline PitchingTotalsLine& TodayLine(Program& p, int side, int r) {
  return p.working->PlayerTable[side][r].PitchingTotals[kGameKind - 1];
}

// A game in the third inning, 0-0, visitors batting at place 1 against the home
// starter, who has faced 9 batters and thrown 40 pitches; nobody on, nobody out.
inline void SetUpReliefGame(Program& p) {
  SetUpGame(p);
  SetBothComputerLineups(p);
  GameState& g = *p.game;
  p.session.GameUnderway = "Y";
  g.Inning = 3;
  g.Outs = 0;
  g.BattingSide = kVisitors;
  g.FieldingSide = kHome;
  g.driver.FieldingManagerKind = "C";
  g.driver.BattingManagerKind = "C";
  g.PlayResult = "S";
  g.PlayContinuation = "N";
  g.CurrentBattingPlace = {0, 1, 1};
  g.PitchersUsedCount = {0, 1, 1};
  for (int side = 1; side <= 2; ++side) {
    int starter = g.PlayerAtPosition[side][1];
    g.PitchersUsedList[side][1] = static_cast<std::uint8_t>(starter);
  }
  int starter = g.PlayerAtPosition[kHome][1];
  TodayLine(p, kHome, starter).BattersFaced = 9;
  TodayLine(p, kHome, starter).OutsPitched = 6;
  g.GamePitchCount[kHome][starter] = 40;
}

// The same game in inning `inning`, with the home side's and the visitors' runs.
inline GameState& SetUpReliefGameAt(Program& p, int inning, int homeRuns, int visitorRuns) {
  SetUpReliefGame(p);
  GameState& g = *p.game;
  g.Inning = inning;
  g.RunsBySide[kHome] = homeRuns;
  g.RunsBySide[kVisitors] = visitorRuns;
  return g;
}

inline int HomePitcher(Program& p) { return p.game->PlayerAtPosition[kHome][1]; }
inline PlayerRecord& HomePlayer(Program& p, int r) { return p.working->PlayerTable[kHome][r]; }
inline int CurrentVisitorBatter(Program& p) {
  const GameState& g = *p.game;
  return g.BattingOrder[kVisitors][g.CurrentBattingPlace[kVisitors]];
}

}  // namespace bb::test
