// Stand-in until league maintenance is built: computes no salary value.
#include "store/team/salary_value.h"

namespace bb {

void SetSalaryValue(Program&, int, int, const PlayerRecord&) {}

}  // namespace bb
