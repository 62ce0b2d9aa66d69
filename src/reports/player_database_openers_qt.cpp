/*
 * Prepares the data of a player window under the busy pointer and then opens the window through
 * the menu targets. The three openers differ in what they load and in the command they pass on.
 */
#include "reports/player_database_openers_qt.h"

#include <string>

#include "platform/prompt.h"
#include "program/program.h"
#include "reports/player_database_build.h"

namespace bb {
namespace {

// The busy pointer for the length of a build.
class Busy {
 public:
  // The destructor ends the busy state however the block is left, even by an exception; copying is
  // barred so that it ends only once.
  explicit Busy(Program& p) : p_(p) { p_.Prompt().SetBusy(true); }
  ~Busy() { p_.Prompt().SetBusy(false); }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  Program& p_;
};

void OpenOrTell(Program& p, QWidget* parent, const MenuTargets& targets, MenuTarget target, MenuCommand command,
                const std::string& missing) {
  // MenuTarget::None leads to the message even if the targets hold an entry for it.
  if (targets.Has(target) && target != MenuTarget::None) {
    targets.Open(target, p, parent, command);
    return;
  }
  p.Prompt().Message(missing, "Not available yet", PromptButtons::Ok);
}

}  // namespace

void OpenPlayerDatabaseViewer(Program& p, QWidget* parent, const MenuTargets& targets) {
  {
    // The inner block ends before the window opens, so the busy pointer does not stay on over it.
    const Busy busy(p);
    LoadDataBase(p);
  }
  OpenOrTell(p, parent, targets, MenuTarget::PlayerDatabase, MenuCommand::PlayerReport1, "The player database is not available yet.");
}

void OpenHubPlayerDatabase(Program& p, QWidget* parent, const MenuTargets& targets) {
  {
    const Busy busy(p);
    BuildHubPlayerDatabase(p);
  }
  OpenOrTell(p, parent, targets, MenuTarget::PlayerDatabase, MenuCommand::Rosters, "The player database is not available yet.");
}

void OpenLeaderBoards(Program& p, QWidget* parent, const MenuTargets& targets) {
  {
    const Busy busy(p);
    LoadLeaderBoardTables(p);
  }
  OpenOrTell(p, parent, targets, MenuTarget::LeaderBoards, MenuCommand::PlayerReport7, "The leader boards are not available yet.");
  // The next opening starts afresh.
  ReleaseLeaderBoardTables(p);
}

}  // namespace bb
