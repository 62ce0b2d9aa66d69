/*
 * Checks the trimmed font name in a manager record through the port and replaces it in memory when
 * refused; nothing is saved here.
 */
#include "store/team/font/team_font.h"

#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"

namespace bb {

void CheckTeamFont(Program& p, int team, const FontPort& fonts) {
  if (team < 1 || team > kTeamNumberCapacity) return;
  ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(team)];
  if (!fonts.FontUsable(std::string(TrimmedView(m.TeamFontName)))) m.TeamFontName = "Arial";
}

}  // namespace bb
