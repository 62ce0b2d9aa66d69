// Players listed by more than one team of the league: the draft and transactions
// area matches their stints and builds a combined entry for the player database and
// the leader boards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bb {

struct Program;

// What a scan found, by record number of LeaguePlayerTable (element 0 unused).
struct ComboPlayerScan {
  std::vector<std::string> ComboTeamsText;   // the teams' abbreviations joined by "-", or empty
  std::vector<std::uint8_t> ComboPartFlags;  // 1 for a stint a combined entry stands for
  int CombinedEntries = 0;                   // entries appended after the file's records
};

// Scans LeaguePlayerTable as the caller read it from the player file.
ComboPlayerScan ScanComboPlayers(Program& p);

}  // namespace bb
