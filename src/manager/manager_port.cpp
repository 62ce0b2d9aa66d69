#include "manager/manager_port.h"

#include "manager/computer_lineups.h"

namespace bb {

void ManagerPort::ChooseStartingPitcher(Program& p, int side) { ChooseComputerStartingPitcher(p, side); }

void ManagerPort::ChooseLineup(Program& p, int side) { SetComputerLineupsFromSaved(p, side); }

}  // namespace bb
