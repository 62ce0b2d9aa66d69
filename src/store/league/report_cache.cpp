// The reports' cached career figures: the all-time leaders built from the career
// totals are dropped with the totals themselves, so the next report reads both
// afresh from the encyclopedia the league now points at.
#include "program/report_cache.h"

#include "program/program.h"
#include "program/report_state.h"
#include "store/league/career_totals.h"

namespace bb {

void ClearEncyclopediaReportCache(Program& p) {
  for (auto& category : p.reports->AllTimeLeaderTable) category.clear();
  ClearCareerTotals(p);
}

}  // namespace bb
