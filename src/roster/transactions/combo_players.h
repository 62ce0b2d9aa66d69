// Players listed by more than one team of the league: one person's records (one per
// team, or one that carries both teams' statistics after a trade) become one line of
// the league-wide lists, with his season's totals and the teams' abbreviations
// joined by "-". The draft and transactions area works them out; the leader boards,
// the player database and the opening page read them through ListedPlayer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "program/listed_players.h"

namespace bb {

struct Program;

// What a scan found, by listed record number (element 0 unused): the table's own
// records 1..Overlay.FileRecords, then the combined entries.
struct ComboPlayerScan {
  // The joined abbreviations, "---" for two teams of one abbreviation, or empty.
  std::vector<std::string> ComboTeamsText;
  std::vector<std::uint8_t> ComboPartFlags;  // 1 for a record matched into a same-league pair
  int CombinedEntries = 0;
  ListedPlayerOverlay Overlay;
};

// The scan over records 1..LeaguePlayerCount of LeaguePlayerTable as the caller read
// it, on the rosters of TeamTable. It changes nothing: neither the table nor a file.
//
// Persons (same trimmed last and first name, age and statistics year) are grouped
// once. A rostered record with replay games that carries its former team's
// statistics gets the teams' text and no entry; any other is paired with a later
// record of the person in the same league, and a combined entry (the first record
// with the second's replay counts added) is made unless the two are one team, or a
// former player's record repeats the other's figures or has more games than his
// team, or their games pass 180 or their runs 250. Texts take league codes (701, 702,
// 777 both leagues) from the person's other records, then move to his fullest record.
// Sums saturate at their fields' widths.
ComboPlayerScan ComputeComboPlayers(const Program& p);

// ComputeComboPlayers put in force for the lists (the report state's texts, pair
// flags and overlay), and returned.
ComboPlayerScan ScanComboPlayers(Program& p);
// No scan in force: the lists show the table's own records.
void ClearComboPlayers(Program& p);

inline constexpr int kComboLeague1Team = 701;
inline constexpr int kComboLeague2Team = 702;
inline constexpr int kComboBothLeaguesTeam = 777;
inline constexpr int kComboGamesCap = 180;
inline constexpr int kComboRunsCap = 250;

}  // namespace bb
