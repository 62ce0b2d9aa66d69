// Stand-in until the default manager profiles are built: changes no setting.
#include "manager/default_manager.h"

namespace bb {

bool DefaultManagerBuilt() { return false; }
void SetDefaultUsageLimits(Program&, int) {}
void SetDefaultManagerTendencies(Program&, int) {}
void SetDefaultManagerEra(Program&, int) {}
void SetDefaultDepthChart(Program&, int) {}
void CreateDefaultLineups(Program&, int) {}
void SetDefaultPinchHitterOrder(Program&, int) {}
void SetDefaultPlayerManagerSettings(Program&, int, int) {}
void CopyRealUsageLimits(Program&, int) {}

}  // namespace bb
