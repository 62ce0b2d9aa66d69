// Stand-in until the box-score list is built: the team's played games, one plain
// line each, as wide as a game line of the list (a shorter line stands for no game).
#include "roster/manager_tab.h"

#include <algorithm>
#include <string_view>

#include "platform/grid/number_text.h"
#include "platform/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"

namespace bb {

TeamGamesList DisplayGames(Program& p) {
  TeamGamesList out;
  const int team = p.working->SlotTeamNumber[static_cast<std::size_t>(p.working->TeamSlot)];
  const CalendarState& c = *p.calendar;
  const int count = std::min<int>(c.GameResultCount, static_cast<int>(c.GameResultTable.size()) - 1);
  for (int g = 1; g <= count; ++g) {
    const GameResultRecord& r = c.GameResultTable[static_cast<std::size_t>(g)];
    if (r.GameTeamNumbers[1] != team && r.GameTeamNumbers[2] != team) continue;
    const int opponent = r.GameTeamNumbers[1] == team ? r.GameTeamNumbers[2] : r.GameTeamNumbers[1];
    const bool known = opponent < static_cast<int>(p.directory->TeamTable.size());
    const std::string city =
        known ? std::string(TrimmedView(p.directory->TeamTable[static_cast<std::size_t>(opponent)].TeamCity)) : "";
    std::string line = BareText(r.ScheduledMonth) + "/" + BareText(r.ScheduledDay) +
                       (r.GameTeamNumbers[1] == team ? " @ " : " vs ") + city + "   " + BareText(r.FinalRuns[1]) + "-" +
                       BareText(r.FinalRuns[2]);
    line.resize(std::max<std::size_t>(line.size(), 80), ' ');
    out.lines.push_back(line);
    out.resultIndex.push_back(g);
  }
  return out;
}

}  // namespace bb
