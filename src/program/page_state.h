// What the opening page's preparation keeps for the page, its panels and its
// lists: the lists' texts with the team numbers behind their entries, and the
// flags that keep the page from being rebuilt while code is busy with it.
#pragma once

#include <string>
#include <vector>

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

}  // namespace bb
