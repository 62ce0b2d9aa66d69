// Stand-in until the draft and transactions area is built: the scan finds no player
// listed by two teams, so every record keeps its own team and nothing is appended.
#include "roster/transactions/combo_players.h"

#include "program/program.h"
#include "program/working_set.h"

namespace bb {

ComboPlayerScan ScanComboPlayers(Program& p) {
  ComboPlayerScan scan;
  const std::size_t records = p.working->LeaguePlayerTable.size();
  scan.ComboTeamsText.assign(records, std::string());
  scan.ComboPartFlags.assign(records, 0);
  return scan;
}

}  // namespace bb
