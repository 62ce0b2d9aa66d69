// What the roster screens keep while they are open: the picked player, the slot the
// team windows open on, and the guards and choices of the roster window. The
// windows own one and hand it to the routines that read or change it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bb {

// The club's scheduled games as the manager tab last listed them: element n (from 1)
// is the n-th game of the club in schedule order.
struct TeamGameTables {
  std::vector<int> TeamGameMonth{0}, TeamGameDay{0};
  std::vector<int> TeamGameScheduleIndex{0};
  std::vector<int> TeamGameOpponent{0};
  std::vector<int> TeamGameOfDay{0};
  std::array<std::uint8_t, 241> OpponentListed{};  // by team number: 1 when the club plays it
  int Count() const { return static_cast<int>(TeamGameMonth.size()) - 1; }
};

// What the starters grid read of opponents' files (roster/daily_lineups.cpp).
struct OpponentLineups;
struct OpponentLineupsDrop {
  void operator()(OpponentLineups* o) const;
};

// Daily-lineup starts of the club's players over all its scheduled dates.
struct StartCounts {
  std::array<std::array<int, 101>, 11> StartsByPosition{};  // [position 0..10][roster index]
  std::array<int, 101> StartsTotal{};                       // [roster index]
};

struct RosterScreenState {
  int SelectedPlayerIndex = 0;  // the picked player's roster index (0 = none)
  // 1 when the row last pressed carries the usage warning mark (the lineup drop asks).
  int PickedPlayerUsageFlag = 0;
  // 1 while the player card is opened on its usage view.
  int PlayerCardUsageView = 0;
  int PreselectedTeamSlot = 0;  // the slot the team windows open on (0 = none)
  // While set, a request to rebuild the roster grid does nothing.
  int RosterScreenLoading = 0;
  // 1 while ResetDate recomputes the availability marks: a grid built meanwhile
  // keeps its cells and its order.
  int RosterDateResetRunning = 0;
  int RosterReturnQuickRefresh = 0;
  // While a report runs from the window, or around a tab switch, the manager tab's
  // displays keep what they show.
  int TeamReportsActive = 0;
  int SkipNextDepthChartRefresh = 0;
  int SkipNextTeamGamesList = 0;  // one-shot: the next team-games listing does nothing
  int SuppressDailyGameList = 0;
  // The daily lineup the manager tab shows (month 0: none picked) and the pre-set
  // lineup 1..10; a drop onto the daily lineup made since the game list was drawn.
  int DailyLineupMonth = 0, DailyLineupDay = 0, DailyLineupGame = 1;
  int PresetLineupNumber = 1;
  int LineupDropMade = 0;
  TeamGameTables TeamGames;
  StartCounts Starts;
  std::array<int, 11> DailyStarterPlayer{}, DailyStarterPosition{};  // by place 1..10
  // The opponents' records read for the starters grid, kept from redraw to redraw
  // until a team is saved or their files change (DropOpponentLineups).
  std::unique_ptr<OpponentLineups, OpponentLineupsDrop> KeptOpponents;
  std::string GameQuitFlag = "N";
  // The team number behind each entry of the team list.
  std::vector<int> TeamListTeams;
  int CurrentSortColumn = 0;
};

}  // namespace bb
