// What the opening page's preparation keeps for the page, its panels and its
// lists: the lists' texts with the team numbers behind their entries.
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

}  // namespace bb
