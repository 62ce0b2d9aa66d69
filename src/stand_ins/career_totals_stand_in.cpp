// Stand-in for the career totals of the league's career encyclopedia until they are
// loaded: no player has a career record, so no career milestone is told.
#include "store/league/career_totals.h"

namespace bb {

const CareerTotals* CareerTotalsOf(Program&, int) { return nullptr; }

bool LoadCareerTot(Program&) { return false; }

void ClearCareerTotals(Program&) {}

}  // namespace bb
