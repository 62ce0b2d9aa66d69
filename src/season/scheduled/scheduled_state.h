// What the scheduled-games window keeps between its repaints and visits: the date it
// moves to, the games that pass its league filter, the tiles of the shown date and
// the paint cache, the team lists, and the window's own flags. Plain data, so the
// rules that fill it are tested without a window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bb {

struct ScheduledGamesState {
  int NextShownMonth = 0, NextShownDay = 0;
  int CalendarSyncFlag = 0;
  int KeepScheduledGamesState = 0;
  int CalendarDateClicked = 0;
  int SkipNextActivate = 0;
  // Per schedule entry (index 0 not used).
  std::vector<std::uint8_t> GameInDisplay;
  std::vector<int> TileOfGame;
  std::vector<char> PaintedGameStatus;
  // Tile k (0-based) shows ShownGames[k].
  std::vector<int> ShownGames;
  std::vector<int> GameOfTile;
  int PaintedMonth = 0, PaintedDay = 0;

  int PlayedCount = 0, ToPlayCount = 0, UnplayedCount = 0;

  // Team numbers behind the items of the team lists.
  std::vector<int> SortedTeamNumbers;    // item i shows SortedTeamNumbers[i]
  std::vector<int> FavoriteTeamNumbers;  // item 0 "None" = 0
};

// Forgets what was painted, so every tile of the date is painted again.
void ClearPaintCache(ScheduledGamesState& s);
// Forgets the tiles themselves (they are rebuilt at the next repaint).
void ClearTileTables(ScheduledGamesState& s);

}  // namespace bb
