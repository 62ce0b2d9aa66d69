/*
 * Opens the player database and the leader boards in the same two moves: the tables are built
 * under the busy pointer, then the window is opened through the menu registry. The main window and
 * the roster hub differ in the build they run and in the menu command they pass on. The leader
 * boards' tables are released once the opening call returns.
 */
#include "reports/database/player_database_openers_qt.h"

#include <string>

#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/report_state.h"
#include "reports/database/player_database_build.h"

namespace bb {
namespace {

// A build under the busy pointer (the builds pass over their own failures).
template <class Build>
void Busily(Program& p, Build build) {
  p.Prompt().SetBusy(true);
  build(p);
  p.Prompt().SetBusy(false);
}

// Shows `missing` when the registry has no such target or the target is None; the tables have been
// built by then in either case.
void OpenOrTell(Program& p, QWidget* parent, const MenuTargets& targets, MenuTarget target, MenuCommand command,
                const std::string& missing) {
  if (targets.Has(target) && target != MenuTarget::None) {
    targets.Open(target, p, parent, command);
    return;
  }
  p.Prompt().Message(missing, "Not available yet", PromptButtons::Ok);
}

// The release at the end follows the opening call whether the boards were shown or the message
// was, so the tables never outlast this function on its normal path.
void ShowLeaderBoards(Program& p, QWidget* parent, const MenuTargets& targets, LeaderBoardTeams teams,
                      MenuCommand command) {
  Busily(p, [teams](Program& q) { LoadLeaderBoardTables(q, teams); });
  OpenOrTell(p, parent, targets, MenuTarget::LeaderBoards, command, "The leader boards are not available yet.");
  // The next opening starts afresh.
  ReleaseLeaderBoardTables(p);
}

}  // namespace

void OpenPlayerDatabaseViewer(Program& p, QWidget* parent, const MenuTargets& targets) {
  Busily(p, [](Program& q) {
    LoadDataBase(q);
    // A report's choice of the teams kept under their number plus 100 does not
    // carry over into the database.
    auto& flags = q.reports->TeamSelectionFlags;
    // The flag of team 5 under this numbering is element 105, so 101..180 covers teams 1..80; the
    // second bound guards a shorter list.
    for (std::size_t team = 101; team <= 180 && team < flags.size(); ++team) flags[team] = 0;
  });
  OpenOrTell(p, parent, targets, MenuTarget::PlayerDatabase, MenuCommand::PlayerReport1, "The player database is not available yet.");
}

void OpenHubPlayerDatabase(Program& p, QWidget* parent, const MenuTargets& targets) {
  Busily(p, [](Program& q) { BuildHubPlayerDatabase(q); });
  OpenOrTell(p, parent, targets, MenuTarget::PlayerDatabase, MenuCommand::Rosters, "The player database is not available yet.");
}

void OpenLeaderBoards(Program& p, QWidget* parent, const MenuTargets& targets) {
  ShowLeaderBoards(p, parent, targets, LeaderBoardTeams::LeagueTeams, MenuCommand::PlayerReport7);
}

void OpenHubLeaderBoards(Program& p, QWidget* parent, const MenuTargets& targets) {
  ShowLeaderBoards(p, parent, targets, LeaderBoardTeams::EveryTeamNumber, MenuCommand::Rosters);
}

}  // namespace bb
