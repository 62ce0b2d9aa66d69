// Stand-in until the reports are built: there is no cache to clear.
#include "program/report_cache.h"

namespace bb {

void ClearEncyclopediaReportCache(Program&) {}

}  // namespace bb
