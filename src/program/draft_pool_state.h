// The free-agent pool the draft screen works on: the second player file beside the
// whole-league player table, and the values the computer general managers choose by,
// per player record number (element 0 unused).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>


namespace bb {

// What the pool keeps of each player's second record (ZTPlayer2): a whole table of
// those records would hold some 300 MB for a large league, for two fields.
struct DraftExtraFields {
  std::uint8_t PitcherBuntStamp = 0;  // 123 once his sacrifice bunting was rated
  std::int32_t Salary = 0;
};

struct DraftPoolState {
  std::vector<DraftExtraFields> LeaguePlayerExtraTable;
  int LeaguePlayerCount = 0;
  std::string FreeAgentsLoaded = "N";  // "Y" once the pool is built
  std::vector<std::uint8_t> RosteredPlayerMark;  // 1 = held in some team's roster
  std::vector<int> DraftPrimaryPosition;         // 1..9 for each free agent
  std::vector<std::array<double, 10>> DraftPositionValue;  // positions 2..9
  std::vector<double> DraftStarterValue;
  std::vector<double> DraftRelieverValue;
  // The draft screen's chosen player and the team making a pick (0 = none).
  int SelectedPlayerIndex = 0;
  int DraftingTeam = 0;
};

}  // namespace bb
