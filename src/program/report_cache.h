// Values the reports keep between runs of a report.
#pragma once

namespace bb {

struct Program;

// Forgets the cached career figures of the encyclopedia the league points at
// (called when the league's encyclopedia changes).
void ClearEncyclopediaReportCache(Program& p);

}  // namespace bb
