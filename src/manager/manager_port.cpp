#include "manager/manager_port.h"

#include "manager/computer_lineups.h"

namespace bb {

void ManagerPort::ChooseStartingPitcher(Program& p, int side) { ChooseComputerStartingPitcher(p, side); }

void ManagerPort::ChooseLineup(Program& p, int side) { SetComputerLineupsFromSaved(p, side); }

// With nobody at the screen the first choice stands: the lead runners go, and the
// throw goes to the lowest occupied base.
int ManagerPort::ChooseSteal(Program&, const std::vector<std::string>& choices) { return choices.empty() ? 0 : 1; }

int ManagerPort::ChoosePickoffBase(Program&, const std::vector<std::string>& choices) {
  return choices.empty() ? 0 : 1;
}

std::string ManagerPort::ChooseSqueezeKind(Program&) { return "SAFETY"; }

}  // namespace bb
