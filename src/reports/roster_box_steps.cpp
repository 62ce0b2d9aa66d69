/*
 * Steps through the roster window's game list kept in the report state: BoxPrevNextMove picks the
 * entry from the current line and the list's size, and ViewBoxScore shows it.
 */
#include "reports/roster_box_steps.h"

#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/report_state.h"
#include "reports/box_view_layout.h"

namespace bb {

bool RosterBoxStepsShown(const Program& p) { return p.reports->BoxOpenedFromRoster == 1; }

RosterBoxScore StepRosterBoxScore(Program& p, bool previous, int sortOrder) {
  ReportState& r = *p.reports;
  if (r.BoxOpenedFromRoster != 1) return {};
  // A copy, so the list handed to ViewBoxScore stays whole even if the report state changes
  // meanwhile.
  const std::vector<int> games = r.RosterBoxListGames;
  const BoxListMove move = BoxPrevNextMove(sortOrder, previous, r.RosterBoxListLine, static_cast<int>(games.size()));
  if (!move.moves) {
    if (!move.message.empty()) p.Prompt().Message(move.message, kBoxListMoveTitle);
    return {};
  }
  return ViewBoxScore(p, games, move.entry, true);
}

}  // namespace bb
