// What the opening page's preparation keeps for the page, its panels and its
// lists: the lists' texts with the team numbers behind their entries, the hidden
// grids the panels rank from, the league totals worked out in the same pass, and
// the flags that keep the page from being rebuilt while code is busy with it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/grid/text_grid.h"

namespace bb {

// The entries of the page's three lists, each in list order.
struct OpeningPageLists {
  // "Both Leagues", then "1-" and "2-" with each league's name.
  std::vector<std::string> LeagueEntries;
  // The thirteen panel choices, then one entry per team in use (its city as stored).
  std::vector<std::string> PanelEntries;
  // The team number behind each team entry of PanelEntries, in the same order.
  std::vector<int> PanelTeamChoices;
  // The team list: year, city and nickname of every team in use.
  std::vector<std::string> TeamEntries;
  std::vector<int> OpeningTeamNumbers;
};

// One thread prepares and paints the page, so re-entry is held off by flags.
struct OpeningPageGuards {
  // 1: the next preparation returns at once and clears it (a window that knows the
  // page is current suppresses exactly one rebuild).
  int SkipNextPageRefresh = 0;
  // 1: the page lists' click handlers return at once while code sets their indexes.
  int ListClickSuppress = 0;
};

struct PageState {
  // 1 real, 2 replay: the statistics the page's grids and panels show.
  int PageStatSet = 1;
  // 1 when the in-use teams come from more than one season and the league shows years.
  int ShowTeamYears = 0;
  // The page's two real-life toggles.
  int ShowRealStandings = 0;
  int ShowRealLifeLeaders = 0;
  // The top of the first row of the page's panels, in the picture's units.
  double PageTopMargin = 0;
  // The player file's record count before combined entries were appended: a record
  // number above it is a combined entry held in memory only.
  std::int64_t FilePlayerCount = 0;
  // Element l - 1 is 1 when league l is shown.
  std::array<int, 2> ShownLeagueFlags{1, 1};
  // The league list's index (0 both leagues, 1, 2) and its text.
  int LeagueListIndex = 0;
  std::string LeagueListText;
  OpeningPageLists Lists;
  // By player record number: 1 when some team lists him on its roster.
  std::vector<char> OnRosterFlags;
  OpeningPageGuards Guards;

  // The hidden grids the panels sort and read (heading row 0, data rows from 1).
  TextGrid BatterGrid, PitcherGrid, TeamGrid, OpeningPlayerGrid, PlayoffBatterGrid, PlayoffPitcherGrid;
  // The league's replay batting, on-base, slugging and earned run averages worked
  // out in the same pass, leagues 1 and 2 at 1 and 2 (element 0 unused; 0 where a
  // league has no replay figures yet).
  std::array<double, 3> ReplayBattingAverage{}, ReplayOnBase{}, ReplaySlugging{}, ReplayEarnedRunAverage{};
  // The pitchers with no-hitters: the first three on one line, every one on its own.
  std::string NoHittersLine;
  std::string NoHittersList;
  // Preparations that got past the early returns, since the program started.
  int Preparations = 0;
};

}  // namespace bb
