// The player database's program-wide lists and values: the record numbers of the
// players its grid lists (release, delete and export act on them), the list kept
// for a combined search, the layout on screen, the last heading sort, and the
// playoff statistics the database read with the player file.
#pragma once

#include <vector>

#include "records/player/player_satellites.h"

namespace bb {

struct DatabaseState {
  // Record numbers of the grid's rows in the order they were added (FoundPlayerCount
  // entries from index 0).
  std::vector<int> FoundPlayerList;
  int FoundPlayerCount = 0;
  // The list as it stood when a combined search began.
  std::vector<int> PreviousFoundPlayerList;
  // 1 after "&Refresh" until the end of the next fill.
  int RefreshRequested = 0;
  // The layout on screen (0..89).
  int CurrentDatabaseLayout = 0;
  // The last heading sort: its order (1 ascending, 2 descending) and column.
  int LastSortOrder = 0;
  int LastSortColumn = 0;
  // Each player's playoff statistics by record number (element 0 unused), read with
  // the player file; a record the file lacks is all zeros.
  std::vector<PlayoffStatsRecord> PlayoffTable;
};

}  // namespace bb
