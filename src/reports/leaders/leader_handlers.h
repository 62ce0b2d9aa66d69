// What the leader-board window's clicks do, without its widgets: the player a
// clicked row stands for and the card tab he opens on, and the "Opening Screen"
// choice. Each main board keeps its own places, so a main grid's row always gives
// the player listed on it, whichever board was built last.
#pragma once

#include "reports/leaders/leader_print.h"

namespace bb {

struct Program;

enum class LeaderGrid : unsigned char { BattingMain, PitchingMain, FieldingMain, BatSub, PitchSub, FieldSub, Mvp, CyYoung };

// The card finds a league-wide player's game and pitching logs by his record number,
// which the hand-over always gives it, so no board asks for them apart.
struct LeaderRowClick {
  int record = 0;   // the player's record number; 0 does nothing (a heading row, an empty place)
  int cardTab = 0;  // 0 batting, 1 pitching
};

// Row `row` of grid `grid` (row 0 the heading; `board` the secondary board's index).
LeaderRowClick LeaderRowPlayer(const LeaderBoardsShown& shown, LeaderGrid grid, int board, int row);

// "Opening Screen" ticked or cleared: the start-up screen becomes the boards' (4) or
// leaves them (0); the settings are saved only when that changes. True when saved.
inline constexpr int kLeaderStartUpScreen = 4;
bool SetLeaderOpeningScreen(Program& p, bool ticked);

}  // namespace bb
