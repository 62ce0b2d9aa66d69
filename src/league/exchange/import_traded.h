// The box lines of an imported game whose player is no longer on the team that
// played it: the member who exported the game played it before a trade or a
// release made here. The same person is looked up on the other teams by his names
// and age and the line is credited to his record there, and to the totals of the
// team that played the game.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace bb {

struct Program;
class Journal;
struct PlayerRecord;

// The league's players by first name, last name and age, read from the player
// file once, when an import run first needs it.
class TradedPlayerIndex {
 public:
  // The record the line of a player like `missing` goes to: the lowest record
  // number of the same names and age whose team is neither `team`, nor `team` + 100
  // (a former player of it), nor 0; 0 when there is none.
  int Find(Program& p, const PlayerRecord& missing, int team);
  // Builds the index from the player file now (Find builds it when first asked).
  void Build(Program& p);
  bool Built() const { return built_; }

 private:
  using Key = std::tuple<std::string, std::string, int>;
  struct Entry {
    int record = 0;
    int team = 0;
  };
  bool built_ = false;
  std::map<Key, std::vector<Entry>> players_;  // each list by record number
};

// For both sides of the game in GameState::BoxSet (both teams in slots 1 and 2, the
// lines of the players on them already taken): each line whose player is on
// neither roster is credited to the record `index` finds, in its slot when that
// player is loaded, else written to the player file in `j`; in a regular game the
// line also goes into the totals of the side's team. Returns the lines credited.
int CreditTradedPlayers(Program& p, Journal& j, TradedPlayerIndex& index);

}  // namespace bb
