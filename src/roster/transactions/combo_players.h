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

// Scans LeaguePlayerTable as the caller read it from the player file (records
// 1..LeaguePlayerCount): two records of one player (same last and first name, age
// and statistics year) on two different league teams get a combined entry appended
// after the file's records (the first stint with the replay counts of both added),
// unless their replay games together exceed 180 or their replay runs 250. The
// combined entry takes team 701 (both teams in league 1), 702 (both in league 2) or
// 777; its stints are marked in ComboPartFlags. The result is kept in the report
// state as well, for the boards that read it later. A player on three or more
// teams is left as his stints.
ComboPlayerScan ScanComboPlayers(Program& p);

inline constexpr int kComboLeague1Team = 701;
inline constexpr int kComboLeague2Team = 702;
inline constexpr int kComboBothLeaguesTeam = 777;
inline constexpr int kComboGamesCap = 180;
inline constexpr int kComboRunsCap = 250;

}  // namespace bb
