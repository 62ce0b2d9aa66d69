// "Player Search": the active league's players found by the beginning of their names,
// a minimum of games, a minimum of games pitched and a fielding position, one line
// each, and the card of a found player. The search reads the player file once and
// keeps its own copy of the records it read: nothing it changes in them (free agents
// shown as such, the search's corrections, ranges cleared) reaches the league's
// tables or a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/player_card_request.h"
#include "records/player/player_record.h"

namespace bb {

struct Program;
struct TeamRecord;
struct HistoricalCorrectionTable;

struct PlayerSearchQuery {
  std::string first, last;           // FirstText, LastText as typed
  std::string games, gamesPitched;   // Gtext, GPtext as typed (not a number: 0)
  int position = 0;                  // PositionList: 0 "All", n fielding position n
};

struct PlayerSearchResult {
  std::vector<std::string> lines;   // List1, top to bottom
  std::vector<int> records;         // the record number behind each line
  // The search's copy of each listed record, as the search left it (element k for line k).
  std::vector<PlayerRecord> players;
};

// The list's entries: "All", then the nine fielding positions.
std::vector<std::string> PlayerSearchPositions();

// The search's corrections applied to `r`: `team1` is the league's team 1, which the
// rows' city and team-season tests read. True when a row hides the record.
bool ApplyPlayerSearchCorrections(const HistoricalCorrectionTable& table, PlayerRecord& r, TeamRecord& team1);

// A found player's line: primary position, name, season, team and games.
std::string PlayerSearchLine(const Program& p, const PlayerRecord& r);

PlayerSearchResult RunPlayerSearch(Program& p, const PlayerSearchQuery& query);

// The double click on line `line` (0-based): the found copy of the player into slot 1
// for the card, with the card's marks (nothing for no line). The league's tables stay
// as they are.
bool PlayerSearchCard(Program& p, const PlayerSearchResult& result, int line, PlayerCardRequest& request);

}  // namespace bb
