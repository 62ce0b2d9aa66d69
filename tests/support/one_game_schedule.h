// A schedule of one entry for the fixture teams: the visitors at the home team on
// June 15 (1985), unplayed, in memory and in the league's schedule file.
#pragma once

namespace bb {
struct Program;
}

namespace bb::test {

void LayOneGameSchedule(Program& p);

}  // namespace bb::test
