// The trade: one or more players of the team in working slot 1 go to another team
// of the league. Nobody's record moves: each player gets a new record (with copies
// of his extra and pitch-count records) on the new team, and his old record stays
// on the old team as its former player, so each team keeps the figures compiled
// with it. The whole trade (both teams, the new records, the former players) is one
// commit, worked out in memory first.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;
struct RosterHandoff;

// What the trade window shows when it opens.
struct TradeWindowView {
  std::string Label1;        // "Trade <name> to what team?"
  std::string TradeCaption;  // the trade button
  std::vector<int> TeamListTeams;           // team behind each list line
  std::vector<std::string> TeamListLines;   // city and nickname
  int SelectedPlayerIndex = 0;              // the highest marked roster place
};
TradeWindowView ActivateTradeWindow(Program& p, const RosterHandoff& h);

// The open roster places of the team loaded in `slot`: the places whose player is
// not the team's, a former player counting only when he has no replay games.
int OpenRosterPlaces(const Program& p, int slot);

// The trade button with `destination` chosen in the list (0: none). Returns true
// when the window hides (the trade is made or could not be saved); a refusal or a No
// leaves the window open with nothing written.
bool TradeMarkedPlayers(Program& p, const RosterHandoff& h, int destination);

}  // namespace bb
